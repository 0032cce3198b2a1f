#include "reports/MaskTemplate.h"

#include "reports/rtf/RtfReader.h"

#include <QTextDocument>

SheetPage PageOfTemplate(const RtfPageSetup &setup)
{
    SheetPage page;
    const QSizeF paper = setup.paperSizeMm;
    if (paper.width() <= 0 || paper.height() <= 0)
        return page;
    page.size = QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const bool wide = paper.width() > paper.height();
    const bool landscape = wide ? !setup.landscape : setup.landscape;
    page.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return page;
}

bool LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page)
{
    RtfPageSetup setup;
    if (!ReadRtfFile(path, doc, &setup)) {
        doc.clear();
        return false;
    }
    page = PageOfTemplate(setup);
    return true;
}
