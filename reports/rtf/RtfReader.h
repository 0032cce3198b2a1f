#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QTextDocument;

// Page of the first section, in millimetres.
struct RtfPageSetup
{
    QSizeF paperSizeMm{210, 297};
    QMarginsF marginsMm{25, 25, 25, 25};   // left, top, right, bottom
    bool landscape = false;
};

// Reads RTF into doc (doc is cleared first). Returns false for input that is
// not RTF (then doc is empty). Broken, truncated or hostile input gives what
// could be read, never a crash or hang. Lengths are converted to document
// units (reports/DocumentUnits.h).
bool ReadRtf(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page = nullptr);
bool ReadRtfFile(const QString &path, QTextDocument &doc, RtfPageSetup *page = nullptr);
