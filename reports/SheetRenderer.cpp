/*
 * Lays the sheet's documents out against one fixed 1200-dpi image device, then paints their pages
 * on any paged device by scaling down from that resolution. paginate builds one Part for the main
 * document and one for each later section. It lays each Part out with its paper, its margins and
 * the room its header and footer bands need, and numbers their pages one after another; partOf
 * then maps a page number to its Part. paintPage draws that page's slice of the document, then the
 * header and footer lines, then the template bands. paginate must run before painting or
 * blankPages, and setPageCount sets the count that "%pages%" shows.
 */
#include "reports/SheetRenderer.h"

#include "core/Platform.h"
#include "reports/DocumentUnits.h"
#include "reports/MaskFiller.h"
#include "reports/rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <memory>

namespace {

// Every measurement and drawing coordinate uses this resolution, and renderPages scales it to the
// output device's logical dpi, so line breaks do not depend on the output.
constexpr int LayoutDpi = 1200;

// The document and the lines are measured against this device, whatever
// they are drawn on later.
QPaintDevice &LayoutDevice()
{
    // Built once on first use and shared by all layouts; its dots per metre are LayoutDpi /
    // 0.0254, which is 47244 after rounding at 1200 dpi.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(LayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

qreal MillimetresToLayout(qreal mm)
{
    // One inch is 25.4 mm, so 10 mm gives 10 / 25.4 * 1200 ≈ 472.4 layout units.
    return mm / 25.4 * LayoutDpi;
}

QFont LineFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(bold);
    // The font is bound to the layout device, so its metrics are those at LayoutDpi rather than
    // those of the screen.
    return QFont(font, &LayoutDevice());
}

// One line of text measured at the layout resolution.
class TextLine
{
public:
    // The whole text is laid out as one line with no width limit, so width() is the natural width
    // of the full string.
    TextLine(const QString &text, bool bold) : m_layout(text, LineFont(bold), &LayoutDevice())
    {
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }
    // An empty layout yields no valid line, and its width counts as 0.
    qreal width() const { return m_line.isValid() ? m_line.naturalTextWidth() : 0; }
    void draw(QPainter &painter, QPointF topLeft) const { m_layout.draw(&painter, topLeft); }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

int LineHeight(bool bold)
{
    // Rounded up to whole layout units; paintLines uses it to place lines above and below the
    // print area.
    return qCeil(QFontMetricsF(LineFont(bold), &LayoutDevice()).height());
}

QPageLayout LayoutOf(const SheetPage &page)
{
    // No margins, because the page is drawn edge to edge and printArea applies the setup's margins
    // itself.
    return QPageLayout(page.size, page.orientation, QMarginsF());
}

// The paper in layout units.
QRectF PageRect(const SheetPage &page)
{
    const QSizeF mm = LayoutOf(page).fullRect(QPageLayout::Millimeter).size();
    // The paper size in millimetres is converted to layout units: A4 portrait, 210 × 297 mm, gives
    // about 9921 × 14031 units.
    return QRectF(0, 0, MillimetresToLayout(mm.width()), MillimetresToLayout(mm.height()));
}

// Space between a template's header or footer and the body.
constexpr qreal BandGapMm = 2;

qreal LayoutToDocumentUnits(qreal length)
{
    // One inch of layout units (1200) becomes DocumentUnitsPerInch(), the unit of the document's
    // frame margins and table widths.
    return length * DocumentUnitsPerInch() / LayoutDpi;
}

void UseLayoutDevice(QTextDocument &doc)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    if (layout->paintDevice() != &LayoutDevice())
        layout->setPaintDevice(&LayoutDevice());
    // Design metrics make the text layout use the font's unhinted metrics, so positions do not
    // snap to device pixels.
    doc.setUseDesignMetrics(true);
}

// Tables imported from HTML are often laid out wider than the page; such a
// table is scaled to the text width and keeps its column proportions.
void FitTablesToWidth(QTextDocument &doc, qreal width)
{
    // Only tables that sit directly in the root frame are checked; nested tables keep their
    // format.
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const QList<QTextLength> columns = format.columnWidthConstraints();
        const bool fixed = std::all_of(columns.begin(), columns.end(), [](const QTextLength &column) {
            return column.type() == QTextLength::FixedLength;
        });
        qreal columnsWidth = 0;
        for (const QTextLength &column : columns)
            columnsWidth += column.rawValue();
        // A table is rewritten only when every column is fixed, the widths sum to more than 0, and
        // left margin plus that sum exceeds the width. An empty column list counts as fixed but
        // sums to 0, so it is skipped.
        if (!fixed || columnsWidth <= 0 || format.leftMargin() + columnsWidth <= width)
            continue;
        QList<QTextLength> shares;
        for (const QTextLength &column : columns)
            shares << QTextLength(QTextLength::PercentageLength, column.rawValue() / columnsWidth * 100);
        format.setColumnWidthConstraints(shares);
        // The table then spans the full text width with no left margin, so all columns shrink in
        // the same proportion.
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setLeftMargin(0);
        table->setFormat(format);
    }
}

// A template's header or footer as it reads on one page.
std::unique_ptr<QTextDocument> BandOnPage(const QTextDocument &band, qreal width, const QString &date, int page,
                                          int pages)
{
    // Placeholders are filled in a clone, so the shared band keeps them for the next page.
    std::unique_ptr<QTextDocument> doc(band.clone());
    doc->setUndoRedoEnabled(false);
    ReplacePlaceholder(*doc, QStringLiteral("%date%"), date);
    ReplacePlaceholder(*doc, QStringLiteral("%page%"), QString::number(page));
    ReplacePlaceholder(*doc, QStringLiteral("%pages%"), QString::number(pages));
    UseLayoutDevice(*doc);
    doc->setDocumentMargin(0);
    // With no document margin and the given width, the band is exactly as wide as the body's print
    // area.
    doc->setTextWidth(width);
    return doc;
}

} // namespace

// bands may be null, and then layOut reserves no band space and paintBands draws nothing.
SheetRenderer::SheetRenderer(QTextDocument &doc, RtfBands *bands) : m_doc(doc), m_bands(bands)
{
}

void SheetRenderer::setPage(const SheetPage &page)
{
    m_page = page;
}

void SheetRenderer::setPageSetup(const PageSetup &setup)
{
    m_setup = setup;
}

QPageLayout SheetRenderer::pageLayout(int page) const
{
    // A page before every Part, or any page before paginate has built the parts, falls back to the
    // document's own paper.
    const Part *part = partOf(page);
    return LayoutOf(part ? part->page : m_page);
}

QRectF SheetRenderer::printArea(const SheetPage &page) const
{
    const QMarginsF &mm = m_setup.marginsMm;
    // The print area is the paper minus the setup's millimetre margins, all in layout units;
    // header and footer lines go in the strips outside it.
    return PageRect(page).marginsRemoved(QMarginsF(MillimetresToLayout(mm.left()), MillimetresToLayout(mm.top()),
                                                   MillimetresToLayout(mm.right()), MillimetresToLayout(mm.bottom())));
}

const SheetRenderer::Part *SheetRenderer::partOf(int page) const
{
    const Part *found = nullptr;
    // Parts are in page order, so the last one starting at or before the page holds it; a page
    // past the end maps to the last part.
    for (const Part &part : m_parts) {
        if (part.firstPage <= page)
            found = &part;
    }
    return found;
}

int SheetRenderer::paginate()
{
    // The parts are rebuilt on every call, so a changed paper, setup or section list takes effect;
    // the main document is always first.
    m_parts.clear();
    m_parts.push_back(Part{&m_doc, m_page});
    if (m_laterSections) {
        for (const SheetSection &section : *m_laterSections)
            m_parts.push_back(Part{section.doc.get(), section.page});
    }
    int pages = 0;
    for (Part &part : m_parts) {
        // Numbering continues across parts: parts of 3 and 2 pages start at pages 1 and 4, and 5
        // is returned.
        layOut(part);
        part.firstPage = pages + 1;
        pages += part.pages;
    }
    return pages;
}

void SheetRenderer::layOut(Part &part) const
{
    QTextDocument &doc = *part.doc;
    // A null page size keeps the layout idle until the real one is set:
    // the document is laid out once, not after every step.
    doc.setPageSize(QSizeF(0, 0));
    UseLayoutDevice(doc);

    // Tables are fitted against the print width in document units, the unit their fixed column
    // widths compare with.
    const qreal width = printArea(part.page).width();
    FitTablesToWidth(doc, LayoutToDocumentUnits(width));
    // The bands take the top and bottom of the print area, so the body
    // starts below the header and ends above the footer.
    qreal headerSpace = 0;
    qreal footerSpace = 0;
    if (m_bands) {
        const QString date = QLocale().toString(Platform().now().date(), QLocale::ShortFormat);
        for (QTextDocument &band : m_bands->variants)
            FitTablesToWidth(band, LayoutToDocumentUnits(width));
        // the body leaves room for the highest variant a page shows
        const auto space = [&](RtfBand kind) {
            qreal height = 0;
            for (const QTextDocument *band : m_bands->shown(kind)) {
                if (!band->isEmpty())
                    height = std::max(height, BandOnPage(*band, width, date, 1, 1)->size().height());
            }
            // A band with any height reserves that height plus a 2 mm gap; when every band is
            // empty the space is 0 and the body keeps only the margin.
            return height > 0 ? height + MillimetresToLayout(BandGapMm) : 0;
        };
        headerSpace = space(RtfBand::Header);
        footerSpace = space(RtfBand::Footer);
    }

    // The root frame's margins repeat on every page; the layout scales them
    // from document units to its device.
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    const QMarginsF &mm = m_setup.marginsMm;
    // Root frame margins take document units, so both the millimetre margin and the band space,
    // which is in layout units, are converted before they are added.
    root.setTopMargin(MillimetresToDocumentUnits(mm.top()) + LayoutToDocumentUnits(headerSpace));
    root.setBottomMargin(MillimetresToDocumentUnits(mm.bottom()) + LayoutToDocumentUnits(footerSpace));
    root.setLeftMargin(MillimetresToDocumentUnits(mm.left()));
    root.setRightMargin(MillimetresToDocumentUnits(mm.right()));
    root.setPadding(0);
    root.setBorder(0);
    doc.rootFrame()->setFrameFormat(root);
    // The real page size is set last, so the layout runs with every format in place; pageCount
    // then counts this part alone.
    doc.setPageSize(PageRect(part.page).size());
    part.pages = doc.pageCount();
}

QString SheetRenderer::lineText(const QString &text, int page, const QString &date) const
{
    QString line = text;
    // Matching ignores case, so "%Date%" is filled too; "%pages%" shows m_pageCount from
    // setPageCount, not the paginated total.
    line.replace(QLatin1String("%date%"), date, Qt::CaseInsensitive);
    line.replace(QLatin1String("%page%"), QString::number(page), Qt::CaseInsensitive);
    line.replace(QLatin1String("%pages%"), QString::number(m_pageCount), Qt::CaseInsensitive);
    return line;
}

void SheetRenderer::paintLines(QPainter &painter, const Part &part, int page, const QString &date, bool header) const
{
    const QRectF paper = PageRect(part.page);
    const QRectF area = printArea(part.page);
    const PageLinePlace left = header ? PageLinePlace::HeaderLeft : PageLinePlace::FooterLeft;
    const PageLinePlace mid = header ? PageLinePlace::HeaderMid : PageLinePlace::FooterMid;
    const PageLinePlace right = header ? PageLinePlace::HeaderRight : PageLinePlace::FooterRight;

    // The header strip runs from the paper's top to the print area's top, and the footer strip
    // from the area's bottom to the paper's bottom, both as wide as the area; filling them white
    // covers whatever was drawn there before.
    const QRectF band = header ? QRectF(QPointF(area.left(), paper.top()), QPointF(area.right(), area.top()))
                               : QRectF(QPointF(area.left(), area.bottom()), QPointF(area.right(), paper.bottom()));
    painter.fillRect(band, Qt::white);

    auto draw = [&](PageLinePlace place, auto leftEdge) {
        const PageLine &line = m_setup.line(place);
        const QString text = lineText(line.text, page, date);
        if (text.isEmpty())
            return;
        const int h = LineHeight(line.bold);
        // A header line starts one and a half line heights above the area, a footer line half a
        // height below it: with h = 200 and the area's top at 1000, the header line starts at 700.
        const qreal top = header ? int(area.top()) - h * 3 / 2 : int(area.bottom()) + h / 2;
        const TextLine textLine(text, line.bold);
        textLine.draw(painter, QPointF(leftEdge(textLine.width()), top));
    };
    painter.setPen(Qt::black);
    draw(left, [&](qreal) { return area.left(); });
    draw(right, [&](qreal width) { return area.right() - width; });
    // The middle line is centred on the paper, not on the print area, so unequal side margins do
    // not shift it.
    draw(mid, [&](qreal width) { return (paper.left() + paper.right() - width) / 2; });
}

void SheetRenderer::paintBands(QPainter &painter, const Part &part, int page, const QString &date) const
{
    if (!m_bands)
        return;
    const QRectF area = printArea(part.page);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (RtfBand kind : {RtfBand::Header, RtfBand::Footer}) {
        // The band that on() picks for this page is filled with its page number and the shared
        // count; a footer's bottom meets the print area's bottom.
        const QTextDocument &band = m_bands->on(kind, page);
        if (band.isEmpty())
            continue;
        const std::unique_ptr<QTextDocument> doc = BandOnPage(band, area.width(), date, page, m_pageCount);
        const qreal top = kind == RtfBand::Header ? area.top() : area.bottom() - doc->size().height();
        painter.save();
        painter.translate(area.left(), top);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

QList<int> SheetRenderer::blankPages() const
{
    // One flag per counted page; a negative count gives an empty result.
    std::vector<bool> used(size_t(std::max(m_pageCount, 0)), false);
    for (const Part &part : m_parts) {
        const QTextDocument &doc = *part.doc;
        const qreal pageHeight = doc.pageSize().height();
        const QAbstractTextDocumentLayout *layout = doc.documentLayout();
        // A page height of 0 ends the loop at once, so the page division below never divides by
        // zero.
        for (QTextBlock block = doc.begin(); block.isValid() && pageHeight > 0; block = block.next()) {
            const QTextLayout *lines = block.layout();
            // Empty blocks, whose length 1 is just the separator, and blocks without a layout mark
            // no page.
            if (block.length() <= 1 || !lines)
                continue;
            const QPointF origin = layout->blockBoundingRect(block).topLeft();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                // The line's document y divided by the page height gives its page within the part:
                // with height 1000, a line at y 2500 in a part starting at page 4 marks index 5,
                // page 6.
                const qsizetype page = part.firstPage - 1 + qsizetype((origin.y() + line.y()) / pageHeight);
                if (line.textLength() > 0 && page >= 0 && page < qsizetype(used.size()))
                    used[size_t(page)] = true;
            }
        }
    }
    QList<int> blank;
    for (size_t page = 0; page < used.size(); ++page) {
        if (!used[page])
            blank << int(page) + 1;
    }
    return blank;
}

void SheetRenderer::paintPage(QPainter &painter, int page, const QString &date, bool marginLines) const
{
    const Part *part = partOf(page);
    if (!part)
        return;
    const QRectF paper = PageRect(part->page);
    // The painter is shifted up by the slice offset and the clip is shifted down by the same
    // amount in document coordinates, so only this page's slice is drawn.
    const qreal offset = (page - part->firstPage) * part->doc->pageSize().height();

    painter.save();
    painter.setClipRect(paper);
    painter.translate(0, -offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = paper.translated(0, offset);
    context.palette.setColor(QPalette::Text, Qt::black);
    part->doc->documentLayout()->draw(&painter, context);
    painter.restore();

    // Lines and bands are painted after the body, so they lie over it; paintLines clears its
    // strips first.
    paintLines(painter, *part, page, date, true);
    paintLines(painter, *part, page, date, false);
    paintBands(painter, *part, page, date);

    if (marginLines) {
        painter.save();
        painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        painter.drawRect(printArea(part->page));
        painter.restore();
    }
}

bool SheetRenderer::renderPages(QPagedPaintDevice &device, const QList<int> &pages, bool marginLines) const
{
    if (pages.isEmpty())
        return true;
    // The first page's paper is set before the painter opens the device.
    device.setPageLayout(pageLayout(pages.first()));

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn in layout units, and this scale maps them to the device: at 300 dpi the
    // factor is 0.25.
    painter.scale(qreal(device.logicalDpiX()) / LayoutDpi, qreal(device.logicalDpiY()) / LayoutDpi);

    // Only a PDF engine takes other paper while it paints; a new paper
    // applies from the next page on.
    const bool paperCanChange = device.paintEngine() && device.paintEngine()->type() == QPaintEngine::Pdf;
    const QString date = QLocale().toString(Platform().now().date(), QLocale::ShortFormat);
    bool first = true;
    for (int page : pages) {
        if (!first) {
            const QPageLayout layout = pageLayout(page);
            // Other engines keep the first page's paper for the whole run; the layout changes only
            // when size or orientation differ.
            if (paperCanChange && !SamePaper(layout, device.pageLayout()))
                device.setPageLayout(layout);
            device.newPage();
        }
        first = false;
        paintPage(painter, page, date, marginLines);
    }
    // Returns whether the painter could finish on the device.
    return painter.end();
}

bool SheetRenderer::writePdf(const QString &path) const
{
    if (m_pageCount <= 0)
        return false; // a PDF file needs at least one page
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Spaltrix!"));
    writer.setCreator(QStringLiteral("Spaltrix"));
    QList<int> pages;
    for (int page = 1; page <= m_pageCount; ++page)
        pages << page;
    return renderPages(writer, pages);
}

bool SamePaper(const QPageLayout &a, const QPageLayout &b)
{
    // Margins are ignored, and isEquivalentTo compares the page sizes' dimensions rather than
    // their names or ids.
    return a.pageSize().isEquivalentTo(b.pageSize()) && a.orientation() == b.orientation();
}

QList<int> PrintOrder(int from, int to, int copies, bool collate)
{
    QList<int> order;
    // Zero or negative copies still give one set.
    const int sets = std::max(copies, 1);
    // Collated copies repeat the range, so pages 1..2 twice give 1 2 1 2, while uncollated ones
    // give 1 1 2 2; if from is above to, the list is empty.
    if (collate) {
        for (int copy = 0; copy < sets; ++copy)
            for (int page = from; page <= to; ++page)
                order << page;
    } else {
        for (int page = from; page <= to; ++page)
            for (int copy = 0; copy < sets; ++copy)
                order << page;
    }
    return order;
}
