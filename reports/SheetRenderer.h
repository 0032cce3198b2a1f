#pragma once

#include "reports/PageSetup.h"
#include "reports/SheetSections.h"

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
// the top and bottom of the print area on every page. Later sections on
// paper of their own follow the document's pages, each on its paper.
class SheetRenderer
{
public:
    explicit SheetRenderer(QTextDocument &doc, RtfBands *bands = nullptr);

    // The paper of the document's pages.
    void setPage(const SheetPage &page);
    const SheetPage &page() const { return m_page; }
    // Parts of the sheet laid out after the document, each on its own paper;
    // they must outlive the renderer's use.
    void setLaterSections(const std::vector<SheetSection> *sections) { m_laterSections = sections; }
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

    // The paper of a page (1-based) with its size and orientation, drawn
    // edge to edge.
    QPageLayout pageLayout(int page = 1) const;

    // A line's text on one page: "%date%", "%page%" and "%pages%" filled in.
    QString lineText(const QString &text, int page, const QString &date) const;

private:
    // A document of the sheet with its paper and its place among the pages.
    struct Part
    {
        QTextDocument *doc = nullptr;
        SheetPage page;
        int firstPage = 1;
        int pages = 0;
    };

    void layOut(Part &part) const;
    const Part *partOf(int page) const;
    void paintPage(QPainter &painter, int page, const QString &date, bool marginLines) const;
    void paintLines(QPainter &painter, const Part &part, int page, const QString &date, bool header) const;
    void paintBands(QPainter &painter, const Part &part, int page, const QString &date) const;
    QRectF printArea(const SheetPage &page) const;

    QTextDocument &m_doc;
    RtfBands *m_bands;
    SheetPage m_page;
    const std::vector<SheetSection> *m_laterSections = nullptr;
    std::vector<Part> m_parts;
    PageSetup m_setup;
    int m_pageCount = 0;
};

// Whether two layouts put a page on the same paper, whatever their margins.
bool SamePaper(const QPageLayout &a, const QPageLayout &b);

// The order in which pages from..to go to a printer that cannot make
// copies itself.
QList<int> PrintOrder(int from, int to, int copies, bool collate);
