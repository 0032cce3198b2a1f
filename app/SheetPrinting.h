#pragma once

#include <QList>

class QPrinter;
class SheetRenderer;

// A sheet on a printer (the preview paints on one too), drawn edge to edge.
bool RenderOnPrinter(const SheetRenderer &renderer, QPrinter &printer, const QList<int> &pages,
                     bool marginLines = false);

// The printer's page range, copies and collation, under the job title
// "Spaltrix!"; a range of 0 to 0 means all counted pages.
bool PrintSheet(const SheetRenderer &renderer, QPrinter &printer);
