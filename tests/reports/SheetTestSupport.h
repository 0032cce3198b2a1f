#pragma once

#include "core/Platform.h"

#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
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

// Whether each page of a PDF file is wider than tall, as poppler reads it.
inline QList<bool> PdfPagesWide(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("9999"), path});
    pdfinfo.waitForFinished();
    QList<bool> wide;
    static const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([0-9.]+) x ([0-9.]+)"));
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = size.match(line);
        if (match.hasMatch())
            wide << (match.captured(1).toDouble() > match.captured(2).toDouble());
    }
    return wide;
}
