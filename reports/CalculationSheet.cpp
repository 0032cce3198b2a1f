/*
 * Holds one calculation sheet: a main document, its band variants and the sections that follow,
 * all laid out by one renderer. load resets everything and reads the mask template. fill and
 * replacePlaceholder then work on every document at once. paginate counts the pages, and
 * CountedPages corrects that count for hydraulics. WriteSheetPdf runs these steps in order and
 * returns an error text, or an empty string on success.
 */
#include "reports/CalculationSheet.h"

#include "reports/MaskCatalog.h"
#include "reports/MaskFiller.h"
#include "reports/MaskTemplate.h"

CalculationSheet::CalculationSheet() : m_renderer(m_doc, &m_bands)
{
    // Undo is turned off in every document, so the bulk edits of loading and filling keep no
    // history.
    m_doc.setUndoRedoEnabled(false);
    for (QTextDocument &band : m_bands.variants)
        band.setUndoRedoEnabled(false);
    m_doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Spaltrix!"));
    m_renderer.setLaterSections(&m_laterSections);
}

QList<QTextDocument *> CalculationSheet::documents()
{
    // The main document comes first, then every band variant, then the later sections. Filling and
    // replacing reach all of them.
    QList<QTextDocument *> docs{&m_doc};
    for (QTextDocument &band : m_bands.variants)
        docs << &band;
    for (const SheetSection &section : m_laterSections)
        docs << section.doc.get();
    return docs;
}

void CalculationSheet::load(const std::optional<MaskEntry> &mask)
{
    // All previous content, bands, sections and any earlier error are dropped before the next mask
    // is read.
    m_doc.clear();
    m_bands.clear();
    m_laterSections.clear();
    m_loadError.clear();
    // With a null page size the layout waits for paginate instead of
    // following every single edit of loading and filling.
    m_doc.setPageSize(QSizeF(0, 0));
    SheetPage page;
    // Without a mask, the sheet stays empty and no load error is set.
    if (mask)
        m_loadError = LoadTemplate(MaskPath(mask->location), m_doc, page, &m_bands, &m_laterSections).error;
    m_renderer.setPage(page);
}

void CalculationSheet::fill(const QString &group, const ReportList &variables)
{
    for (QTextDocument *doc : documents())
        FillMasks(*doc, group, variables);
}

void CalculationSheet::replacePlaceholder(const QString &placeholder, const QString &text)
{
    for (QTextDocument *doc : documents())
        ReplacePlaceholder(*doc, placeholder, text);
}

int CalculationSheet::paginate(const QString &group)
{
    // The renderer is given the corrected count, so it uses that number rather than its own layout
    // count.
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
    // For hydraulics, an empty entry 42 drops one page from the count: 5 laid-out pages count as
    // 4. The list must have more than 42 entries, or the count stays unchanged.
    if (hydraulics.size() > PipeDiameterEntry && hydraulics[PipeDiameterEntry].VarValue.isEmpty())
        return pages - 1;
    return pages;
}

QString WriteSheetPdf(const QString &group, const QString &path)
{
    const std::optional<MaskEntry> mask = StandardMask(group);
    if (!mask)
        return QStringLiteral("Für \u201E%1\u201C ist keine Druckmaske eingetragen.").arg(group);
    CalculationSheet sheet;
    sheet.load(mask);
    if (!sheet.loadError().isEmpty())
        return sheet.loadError();
    // Groups without mask variables get no filling, and their sheet is printed as it was loaded.
    if (MaskGroups().contains(group))
        sheet.fill(group, ReportVariables(group));
    // The page setup is read from the user settings before pagination, since it decides the
    // layout.
    sheet.renderer().setPageSetup(PageSetup::read(UserSettings()));
    sheet.paginate(group);
    // Pages without any of the sheet's content mean a layout that went wrong.
    const QList<int> blank = sheet.renderer().blankPages();
    if (!blank.isEmpty())
        return QStringLiteral("Das Berechnungsblatt hat leere Seiten (Seite %1).").arg(blank.first());
    if (!sheet.renderer().writePdf(path))
        return QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden.");
    return {};
}
