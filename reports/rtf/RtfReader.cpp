#include "reports/rtf/RtfReader.h"

#include "core/RegularFile.h"
#include "reports/DocumentUnits.h"
#include "reports/rtf/RtfParser.h"

namespace {

bool LooksLikeRtf(const QByteArray &data)
{
    return data.trimmed().startsWith("{\\rtf");
}

RtfError FileError(RegularFileError error)
{
    switch (error) {
    case RegularFileError::None: return RtfError::None;
    case RegularFileError::Missing: return RtfError::Missing;
    case RegularFileError::NotRegular: return RtfError::NotRegular;
    case RegularFileError::TooLarge: return RtfError::TooLarge;
    case RegularFileError::Unreadable: break;
    }
    return RtfError::Unreadable;
}

void Clear(QTextDocument &doc, RtfPageSetup *page, RtfBands *bands)
{
    doc.clear();
    if (page)
        *page = RtfPageSetup{};
    if (bands) {
        bands->header.clear();
        bands->footer.clear();
    }
}

} // namespace

RtfError ReadRtfDocument(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page, RtfBands *bands)
{
    Clear(doc, page, bands);
    if (!LooksLikeRtf(rtf))
        return RtfError::NotRtf;

    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    RtfParser parser(doc, RtfUnits{DocumentUnitsPerInch()});
    parser.parse(rtf);
    doc.setUndoRedoEnabled(undo);
    if (parser.tableTooWide()) {
        Clear(doc, page, bands);
        return RtfError::TableTooWide;
    }
    if (page)
        *page = parser.pageSetup();
    if (bands) {
        parser.readBand(RtfBand::Header, bands->header);
        parser.readBand(RtfBand::Footer, bands->footer);
    }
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
