#pragma once

#include "core/Platform.h"

#include <QDateTime>
#include <QProcess>
#include <QString>

// A clock that always reads the same day, so that "%date%" is known.
class FixedClock : public PlatformService
{
public:
    bool startProgram(const QString &, const QStringList &, bool) override { return false; }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 54)); }
};

class ScopedPlatform
{
public:
    explicit ScopedPlatform(PlatformService *service) { SetPlatform(service); }
    ~ScopedPlatform() { SetPlatform(nullptr); }
};

// The text of one page of a PDF file as poppler reads it, in reading order.
inline QString PdfPageText(const QString &path, int page)
{
    QProcess pdftotext;
    const QString number = QString::number(page);
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                  QStringLiteral("-l"), number, path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

inline int PdfPageCount(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished();
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}
