#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

// The paper of a section, in millimetres.
struct RtfPaper
{
    QSizeF sizeMm{210, 297};
    bool landscape = false;
};

// A later section of the body: the position of its first character in the
// document and its paper.
struct RtfSectionStart
{
    int position = 0;
    RtfPaper paper;
};

// The first section's paper and margins (millimetres), and where the later
// sections of the body start.
struct RtfPageSetup
{
    RtfPaper paper;
    QMarginsF marginsMm{25, 25, 25, 25};   // left, top, right, bottom
    QList<RtfSectionStart> laterSections;
};

// The header and footer a document repeats on every page. Page fields
// read "%page%" and "%pages%".
struct RtfBands
{
    QTextDocument header;
    QTextDocument footer;
};

enum class RtfError { None, NotRtf, Missing, NotRegular, TooLarge, Unreadable, TableTooWide };

// Reads RTF into doc (doc and bands are cleared first). Input that is not
// RTF, or whose tables are wider than a page can show, leaves doc empty.
// Broken, truncated or hostile input gives what could be read, never a
// crash or hang. Lengths are converted to document units
// (reports/DocumentUnits.h).
RtfError ReadRtfDocument(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page = nullptr,
                         RtfBands *bands = nullptr);
bool ReadRtf(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page = nullptr);
// Only a regular file up to TemplateFileLimit (core/RegularFile.h) is read.
RtfError ReadRtfFile(const QString &path, QTextDocument &doc, RtfPageSetup *page = nullptr,
                     RtfBands *bands = nullptr);
