#pragma once

#include "reports/ReportVariables.h"
#include "reports/SheetRenderer.h"
#include "reports/rtf/RtfReader.h"
#include "settings/SettingsFile.h"

#include <QTextDocument>
#include <optional>

// A calculation sheet: a mask template with its header and footer, filled
// from a report variable list and laid out on pages.
class CalculationSheet
{
public:
    CalculationSheet();

    // The sheet's first part; later sections on other paper follow it.
    QTextDocument &document() { return m_doc; }
    const QTextDocument &document() const { return m_doc; }
    SheetRenderer &renderer() { return m_renderer; }
    const SheetRenderer &renderer() const { return m_renderer; }

    // Empties the sheet and loads the mask's template; a missing mask or
    // template leaves the sheet empty.
    void load(const std::optional<MaskEntry> &mask);
    // Why the last template could not be loaded; empty when it was, or
    // when there was no mask to load.
    const QString &loadError() const { return m_loadError; }

    // FillMasks on the body, the header and the footer.
    void fill(const QString &group, const ReportList &variables);
    // Replaces a placeholder everywhere on the sheet.
    void replacePlaceholder(const QString &placeholder, const QString &text);

    // Lays the sheet out and sets the pages it shows and prints.
    int paginate(const QString &group);

private:
    QList<QTextDocument *> documents();

    QTextDocument m_doc;
    RtfBands m_bands;
    std::vector<SheetSection> m_laterSections;
    SheetRenderer m_renderer;
    QString m_loadError;
};

// The hydraulics sheet keeps its pipe page last; without a pipe diameter
// ("%idr%", entry 43 of the group's list) that page is not counted.
int CountedPages(int pages, const QString &group);

// Writes the filled sheet of the group's standard mask with the stored
// page setup; returns why it could not, empty on success.
QString WriteSheetPdf(const QString &group, const QString &path);
