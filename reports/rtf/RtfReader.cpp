/*
 * Provides the entry points that read RTF, from bytes or from a file, into a QTextDocument, along
 * with optional page setup and header and footer bands. Each path clears its outputs before
 * reading, so a failure leaves them empty. ReadRtfFile maps file errors to RtfError, and
 * ReadRtfDocument checks the signature, parses with undo turned off and throws the result away if
 * a table was too wide. RtfBands picks the variant each page shows.
 */
#include "reports/rtf/RtfReader.h"

#include "core/RegularFile.h"
#include "reports/DocumentUnits.h"
#include "reports/rtf/RtfParser.h"

namespace {

bool LooksLikeRtf(const QByteArray &data)
{
    // Trimming allows whitespace before the signature.
    return data.trimmed().startsWith("{\\rtf");
}

RtfError FileError(RegularFileError error)
{
    switch (error) {
    case RegularFileError::None: return RtfError::None;
    case RegularFileError::Missing: return RtfError::Missing;
    case RegularFileError::NotRegular: return RtfError::NotRegular;
    case RegularFileError::TooLarge: return RtfError::TooLarge;
    // Unreadable, and any value not listed, falls through to RtfError::Unreadable.
    case RegularFileError::Unreadable: break;
    }
    return RtfError::Unreadable;
}

void Clear(QTextDocument &doc, RtfPageSetup *page, RtfBands *bands)
{
    doc.clear();
    if (page)
        *page = RtfPageSetup{};
    if (bands)
        bands->clear();
}

} // namespace

const QTextDocument &RtfBands::on(RtfBand band, int page) const
{
    // The first-page variant wins on page 1; with facing pages, page 2 shows Left only when the
    // template wrote it.
    if (titlePage && page == 1)
        return variant(band, RtfBandPages::First);
    if (facingPages && page % 2 == 0 && written[Index(band, RtfBandPages::Left)])
        return variant(band, RtfBandPages::Left);
    return variant(band, RtfBandPages::Every);
}

QList<const QTextDocument *> RtfBands::shown(RtfBand band) const
{
    // Every is always listed first, and the other variants follow only when some page can show
    // them.
    QList<const QTextDocument *> docs{&variant(band, RtfBandPages::Every)};
    if (facingPages && written[Index(band, RtfBandPages::Left)])
        docs << &variant(band, RtfBandPages::Left);
    if (titlePage)
        docs << &variant(band, RtfBandPages::First);
    return docs;
}

void RtfBands::clear()
{
    for (QTextDocument &doc : variants)
        doc.clear();
    written.fill(false);
    facingPages = false;
    titlePage = false;
}

RtfError ReadRtfDocument(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page, RtfBands *bands)
{
    Clear(doc, page, bands);
    if (!LooksLikeRtf(rtf))
        return RtfError::NotRtf;

    const bool undo = doc.isUndoRedoEnabled();
    // Undo is turned off so the parser's edits are not recorded as undo steps, and the caller's
    // setting is restored afterwards.
    doc.setUndoRedoEnabled(false);
    RtfParser parser(doc, RtfUnits{DocumentUnitsPerInch()});
    parser.parse(rtf);
    doc.setUndoRedoEnabled(undo);
    if (parser.tableTooWide()) {
        // A table that is too wide discards everything parsed so far, including the page setup and
        // bands.
        Clear(doc, page, bands);
        return RtfError::TableTooWide;
    }
    if (page)
        *page = parser.pageSetup();
    if (bands)
        parser.readBands(*bands);
    return RtfError::None;
}

bool ReadRtf(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page)
{
    return ReadRtfDocument(rtf, doc, page) == RtfError::None;
}

RtfError ReadRtfFile(const QString &path, QTextDocument &doc, RtfPageSetup *page, RtfBands *bands)
{
    const RegularFileContent file = ReadRegularFile(path, TemplateFileLimit);
    if (!file.ok()) {
        Clear(doc, page, bands);
        return FileError(file.error);
    }
    return ReadRtfDocument(file.bytes, doc, page, bands);
}
