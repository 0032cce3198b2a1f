#pragma once

#include "reports/rtf/RtfKeywords.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <array>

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

// The headers and footers a document repeats on its pages. Page fields
// read "%page%" and "%pages%".
struct RtfBands
{
    std::array<QTextDocument, RtfBandVariants> variants;
    std::array<bool, RtfBandVariants> written{};   // the template has the variant, if empty
    bool facingPages = false;   // even pages show the left-hand variant the template has
    bool titlePage = false;     // the first page shows the first-page variant

    const QTextDocument &variant(RtfBand band, RtfBandPages pages) const { return variants[Index(band, pages)]; }
    // The header or footer of a page (1-based).
    const QTextDocument &on(RtfBand band, int page) const;
    // The variants some page shows.
    QList<const QTextDocument *> shown(RtfBand band) const;
    void clear();

    static size_t Index(RtfBand band, RtfBandPages pages) { return size_t(band) + 2 * size_t(pages); }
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
