/*
 * Prints a calculation sheet's pages through a QPrinter, either a given page list or the page
 * range, copies and collation the printer was set to.
 */
#include "app/SheetPrinting.h"

#include "reports/SheetRenderer.h"

#include <QPrinter>

bool RenderOnPrinter(const SheetRenderer &renderer, QPrinter &printer, const QList<int> &pages, bool marginLines)
{
    printer.setFullPage(true);
    return renderer.renderPages(printer, pages, marginLines);
}

bool PrintSheet(const SheetRenderer &renderer, QPrinter &printer)
{
    const int pageCount = renderer.pageCount();
    if (pageCount <= 0)
        return true;
    // A range of 0 means open. For example, fromPage 0, toPage 8 and 5 counted pages give pages 1
    // to 5; fromPage 6 gives from 6 > to 5, and nothing is printed.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) : pageCount;
    if (from > to)
        return true;
    printer.setDocName(QStringLiteral("Spaltrix!"));
    // When the printer makes copies itself, the page list asks PrintOrder for a single copy;
    // otherwise the list carries every copy, collated or not.
    const bool byPrinter = printer.supportsMultipleCopies();
    return RenderOnPrinter(renderer, printer,
                           PrintOrder(from, to, byPrinter ? 1 : printer.copyCount(), printer.collateCopies()));
}
