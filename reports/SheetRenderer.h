#pragma once

#include "reports/MaskTemplate.h"
#include "reports/PageSetup.h"

#include <QList>
#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;
struct RtfBands;

// Lays a sheet out on pages and draws them with their header and footer
// lines: one implementation for the preview, the printer and PDF files.
// The layout is made at one fixed resolution, so every output shows the
// same lines on the same pages. A template's own header and footer take
// the top and bottom of the print area on every page.
class SheetRenderer
{
public:
    explicit SheetRenderer(QTextDocument &doc, RtfBands *bands = nullptr);

    void setPage(const SheetPage &page);
    const SheetPage &page() const { return m_page; }
    void setPageSetup(const PageSetup &setup);
    const PageSetup &pageSetup() const { return m_setup; }

    // Lays the document out with the current paper and margins; returns the
    // number of pages it fills. Tables wider than the text are scaled to it.
    int paginate();

    // Pages (1-based, up to the page count) on which nothing is drawn but
    // the header and footer.
    QList<int> blankPages() const;

    // The pages that are shown, printed and counted by "%pages%".
    void setPageCount(int count) { m_pageCount = count; }
    int pageCount() const { return m_pageCount; }

    // Draws the given pages (1-based), one per device page. marginLines
    // adds the dotted print area the preview shows. False when the device
    // could not be opened; no pages leave the device untouched. A printer
    // must print the full page, as the layout is drawn edge to edge.
    bool renderPages(QPagedPaintDevice &device, const QList<int> &pages, bool marginLines = false) const;

    // False without counted pages or when the file cannot be written.
    bool writePdf(const QString &path) const;

    // The paper with the sheet's size and orientation, drawn edge to edge.
    QPageLayout pageLayout() const;

    // A line's text on one page: "%date%", "%page%" and "%pages%" filled in.
    QString lineText(const QString &text, int page, const QString &date) const;

private:
    void paintPage(QPainter &painter, int page, const QString &date, bool marginLines) const;
    void paintLines(QPainter &painter, int page, const QString &date, bool header) const;
    void paintBands(QPainter &painter, int page, const QString &date) const;
    QRectF pageRect() const;
    QRectF printArea() const;

    QTextDocument &m_doc;
    RtfBands *m_bands;
    qreal m_footerHeight = 0;   // layout units
    SheetPage m_page;
    PageSetup m_setup;
    int m_pageCount = 0;
};

// The order in which pages from..to go to a printer that cannot make
// copies itself.
QList<int> PrintOrder(int from, int to, int copies, bool collate);
