#include "reports/SheetRenderer.h"

#include "core/Platform.h"
#include "reports/DocumentUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

namespace {

constexpr int LayoutDpi = 1200;

// The document and the lines are measured against this device, whatever
// they are drawn on later.
QPaintDevice &LayoutDevice()
{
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
    return mm / 25.4 * LayoutDpi;
}

QFont LineFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(bold);
    return QFont(font, &LayoutDevice());
}

// One line of text measured at the layout resolution.
class TextLine
{
public:
    TextLine(const QString &text, bool bold) : m_layout(text, LineFont(bold), &LayoutDevice())
    {
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }
    qreal width() const { return m_line.isValid() ? m_line.naturalTextWidth() : 0; }
    void draw(QPainter &painter, QPointF topLeft) const { m_layout.draw(&painter, topLeft); }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

int LineHeight(bool bold)
{
    return qCeil(QFontMetricsF(LineFont(bold), &LayoutDevice()).height());
}

} // namespace

SheetRenderer::SheetRenderer(QTextDocument &doc) : m_doc(doc)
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

QPageLayout SheetRenderer::pageLayout() const
{
    return QPageLayout(m_page.size, m_page.orientation, QMarginsF());
}

QRectF SheetRenderer::pageRect() const
{
    const QSizeF mm = pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QRectF(0, 0, MillimetresToLayout(mm.width()), MillimetresToLayout(mm.height()));
}

QRectF SheetRenderer::printArea() const
{
    const QMarginsF &mm = m_setup.marginsMm;
    return pageRect().marginsRemoved(QMarginsF(MillimetresToLayout(mm.left()), MillimetresToLayout(mm.top()),
                                               MillimetresToLayout(mm.right()), MillimetresToLayout(mm.bottom())));
}

int SheetRenderer::paginate()
{
    // A null page size keeps the layout idle until the real one is set:
    // the sheet is laid out once, not after every step.
    m_doc.setPageSize(QSizeF(0, 0));
    QAbstractTextDocumentLayout *layout = m_doc.documentLayout();
    if (layout->paintDevice() != &LayoutDevice())
        layout->setPaintDevice(&LayoutDevice());
    m_doc.setUseDesignMetrics(true);

    // The root frame's margins repeat on every page; the layout scales them
    // from document units to its device.
    QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
    const QMarginsF &mm = m_setup.marginsMm;
    root.setTopMargin(MillimetresToDocumentUnits(mm.top()));
    root.setBottomMargin(MillimetresToDocumentUnits(mm.bottom()));
    root.setLeftMargin(MillimetresToDocumentUnits(mm.left()));
    root.setRightMargin(MillimetresToDocumentUnits(mm.right()));
    root.setPadding(0);
    root.setBorder(0);
    m_doc.rootFrame()->setFrameFormat(root);
    m_doc.setPageSize(pageRect().size());
    return m_doc.pageCount();
}

QString SheetRenderer::lineText(const QString &text, int page, const QString &date) const
{
    QString line = text;
    line.replace(QLatin1String("%date%"), date, Qt::CaseInsensitive);
    line.replace(QLatin1String("%page%"), QString::number(page), Qt::CaseInsensitive);
    line.replace(QLatin1String("%pages%"), QString::number(m_pageCount), Qt::CaseInsensitive);
    return line;
}

void SheetRenderer::paintLines(QPainter &painter, int page, const QString &date, bool header) const
{
    const QRectF paper = pageRect();
    const QRectF area = printArea();
    const PageLinePlace left = header ? PageLinePlace::HeaderLeft : PageLinePlace::FooterLeft;
    const PageLinePlace mid = header ? PageLinePlace::HeaderMid : PageLinePlace::FooterMid;
    const PageLinePlace right = header ? PageLinePlace::HeaderRight : PageLinePlace::FooterRight;

    const QRectF band = header ? QRectF(QPointF(area.left(), paper.top()), QPointF(area.right(), area.top()))
                               : QRectF(QPointF(area.left(), area.bottom()), QPointF(area.right(), paper.bottom()));
    painter.fillRect(band, Qt::white);

    auto draw = [&](PageLinePlace place, auto leftEdge) {
        const PageLine &line = m_setup.line(place);
        const QString text = lineText(line.text, page, date);
        if (text.isEmpty())
            return;
        const int h = LineHeight(line.bold);
        const qreal top = header ? int(area.top()) - h * 3 / 2 : int(area.bottom()) + h / 2;
        const TextLine textLine(text, line.bold);
        textLine.draw(painter, QPointF(leftEdge(textLine.width()), top));
    };
    painter.setPen(Qt::black);
    draw(left, [&](qreal) { return area.left(); });
    draw(right, [&](qreal width) { return area.right() - width; });
    draw(mid, [&](qreal width) { return (paper.left() + paper.right() - width) / 2; });
}

void SheetRenderer::paintPage(QPainter &painter, int page, const QString &date, bool marginLines) const
{
    const QRectF paper = pageRect();
    const qreal offset = (page - 1) * m_doc.pageSize().height();

    painter.save();
    painter.setClipRect(paper);
    painter.translate(0, -offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = paper.translated(0, offset);
    context.palette.setColor(QPalette::Text, Qt::black);
    m_doc.documentLayout()->draw(&painter, context);
    painter.restore();

    paintLines(painter, page, date, true);
    paintLines(painter, page, date, false);

    if (marginLines) {
        painter.save();
        painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        painter.drawRect(printArea());
        painter.restore();
    }
}

bool SheetRenderer::renderPages(QPagedPaintDevice &device, const QList<int> &pages, bool marginLines) const
{
    if (pages.isEmpty())
        return true;
    device.setPageLayout(pageLayout());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(device.logicalDpiX()) / LayoutDpi, qreal(device.logicalDpiY()) / LayoutDpi);

    const QString date = QLocale().toString(Platform().now().date(), QLocale::ShortFormat);
    bool first = true;
    for (int page : pages) {
        if (!first)
            device.newPage();
        first = false;
        paintPage(painter, page, date, marginLines);
    }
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

QList<int> PrintOrder(int from, int to, int copies, bool collate)
{
    QList<int> order;
    const int sets = std::max(copies, 1);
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
