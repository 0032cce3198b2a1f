#include "reports/CalculationSheet.h"

#include "reports/MaskCatalog.h"
#include "reports/MaskFiller.h"

CalculationSheet::CalculationSheet() : m_renderer(m_doc)
{
    m_doc.setUndoRedoEnabled(false);
    m_doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Spaltrix!"));
}

void CalculationSheet::load(const std::optional<MaskEntry> &mask)
{
    m_doc.clear();
    // With a null page size the layout waits for paginate instead of
    // following every single edit of loading and filling.
    m_doc.setPageSize(QSizeF(0, 0));
    SheetPage page;
    if (mask)
        LoadTemplate(MaskPath(mask->location), m_doc, page);
    m_renderer.setPage(page);
}

int CalculationSheet::paginate(const QString &group)
{
    const int pages = CountedPages(m_renderer.paginate(), group);
    m_renderer.setPageCount(pages);
    return pages;
}

int CountedPages(int pages, const QString &group)
{
    constexpr int PipeDiameterEntry = 42;
    if (group != QLatin1String("Hydraulik"))
        return pages;
    const ReportList &hydraulics = ReportVariables(group);
    if (hydraulics.size() > PipeDiameterEntry && hydraulics[PipeDiameterEntry].VarValue.isEmpty())
        return pages - 1;
    return pages;
}

bool WriteSheetPdf(const QString &group, const QString &path)
{
    CalculationSheet sheet;
    sheet.load(StandardMask(group));
    if (MaskGroups().contains(group))
        FillMasks(sheet.document(), group, ReportVariables(group));
    sheet.renderer().setPageSetup(PageSetup::read(UserSettings()));
    sheet.paginate(group);
    return sheet.renderer().writePdf(path);
}
