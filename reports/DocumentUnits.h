#pragma once

#include <QGuiApplication>
#include <QScreen>

// Lengths in text formats (borders, paddings, frame margins) are laid out
// relative to the screen's logical resolution, which the document layout
// scales to its paint device.
inline qreal DocumentUnitsPerInch()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

inline qreal TwipsToDocumentUnits(qreal twips)
{
    return twips / 1440.0 * DocumentUnitsPerInch();
}

inline qreal MillimetresToDocumentUnits(qreal mm)
{
    return mm / 25.4 * DocumentUnitsPerInch();
}
