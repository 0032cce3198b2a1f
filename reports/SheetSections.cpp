#include "reports/SheetSections.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <optional>

namespace {

// A section as a piece of the document: from its first block, or from the
// frame of a table it starts with, to the end.
struct SectionPiece
{
    int start = 0;
    int firstBlock = 0;
    bool startsWithTable = false;
};

struct Cut
{
    SectionPiece piece;
    SheetPage page;
};

std::optional<SectionPiece> SectionStart(const QTextDocument &doc, int position)
{
    const int end = doc.characterCount() - 1;
    if (position <= 0 || position >= end)
        return std::nullopt;
    const QTextBlock block = doc.findBlock(position);
    if (block.position() != position)
        return std::nullopt;
    const QTextCursor cursor(block);
    QTextFrame *frame = cursor.currentFrame();
    if (frame == doc.rootFrame())
        return SectionPiece{position, position, false};
    // only a table of the body that the section starts with
    if (qobject_cast<QTextTable *>(frame) && frame->parentFrame() == doc.rootFrame()
        && frame->firstPosition() == position)
        return SectionPiece{position - 1, position, true};
    return std::nullopt;
}

std::vector<Cut> CutsWhereThePaperChanges(const QTextDocument &doc, const SheetPage &first,
                                          const QList<RtfSectionStart> &laterSections)
{
    std::vector<Cut> starts;
    for (const RtfSectionStart &section : laterSections) {
        const std::optional<SectionPiece> piece = SectionStart(doc, section.position);
        if (!piece)
            continue;
        // of empty sections at one place, the last one's paper counts
        const Cut cut{*piece, PageOfPaper(section.paper)};
        if (!starts.empty() && starts.back().piece.start == cut.piece.start)
            starts.back() = cut;
        else
            starts.push_back(cut);
    }
    std::vector<Cut> cuts;
    SheetPage paper = first;
    for (const Cut &cut : starts) {
        if (cut.page == paper || cuts.size() == MaxLaterSections)
            continue;
        cuts.push_back(cut);
        paper = cut.page;
    }
    return cuts;
}

void CopyImages(const QTextDocument &from, QTextDocument &to)
{
    for (QTextBlock block = to.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            to.addResource(QTextDocument::ImageResource, name, from.resource(QTextDocument::ImageResource, name));
        }
    }
}

// The piece of doc up to its end, as a document of its own.
std::unique_ptr<QTextDocument> TakeTail(QTextDocument &doc, SectionPiece piece)
{
    QTextCursor tail(&doc);
    tail.setPosition(piece.start);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);

    // The part starts a page of its own anyway.
    QTextCursor first(&doc);
    first.setPosition(piece.firstBlock);
    QTextBlockFormat format = first.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    first.setBlockFormat(format);

    auto part = std::make_unique<QTextDocument>();
    part->setUndoRedoEnabled(false);
    part->setPageSize(QSizeF(0, 0));
    part->setDefaultFont(doc.defaultFont());
    part->setDefaultTextOption(doc.defaultTextOption());
    part->setMetaInformation(QTextDocument::DocumentTitle, doc.metaInformation(QTextDocument::DocumentTitle));
    QTextCursor start(part.get());
    start.insertFragment(tail.selection());
    CopyImages(doc, *part);
    start.movePosition(QTextCursor::Start);
    if (piece.startsWithTable) {
        // the empty block a document keeps before a leading table takes no room
        QTextBlockFormat empty;
        empty.setLineHeight(0, QTextBlockFormat::FixedHeight);
        start.setBlockFormat(empty);
    } else {
        // a fragment brings no format for the block it is inserted into
        start.setBlockFormat(format);
    }

    // The block before the section loses its end with the rest; a table's
    // frame is that end itself.
    tail.setPosition(piece.startsWithTable ? piece.start : piece.start - 1);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    return part;
}

} // namespace

SheetPage PageOfPaper(const RtfPaper &paper)
{
    SheetPage page;
    const QSizeF size = paper.sizeMm;
    if (size.width() <= 0 || size.height() <= 0)
        return page;
    page.size = QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const bool wide = size.width() > size.height();
    const bool landscape = wide ? !paper.landscape : paper.landscape;
    page.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return page;
}

std::vector<SheetSection> SplitSections(QTextDocument &doc, const SheetPage &first,
                                        const QList<RtfSectionStart> &laterSections)
{
    const std::vector<Cut> cuts = CutsWhereThePaperChanges(doc, first, laterSections);
    // Taken from the end, so every character is copied once.
    std::vector<SheetSection> sections(cuts.size());
    for (size_t i = cuts.size(); i-- > 0;)
        sections[i] = SheetSection{TakeTail(doc, cuts[i].piece), cuts[i].page};
    return sections;
}
