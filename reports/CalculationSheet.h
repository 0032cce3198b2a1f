#pragma once

#include "reports/ReportVariables.h"
#include "reports/SheetRenderer.h"
#include "settings/SettingsFile.h"

#include <QTextDocument>
#include <optional>

// A calculation sheet: a mask template, filled from a report variable
// list and laid out on pages.
class CalculationSheet
{
public:
    CalculationSheet();

    QTextDocument &document() { return m_doc; }
    const QTextDocument &document() const { return m_doc; }
    SheetRenderer &renderer() { return m_renderer; }
    const SheetRenderer &renderer() const { return m_renderer; }

    // Empties the sheet and loads the mask's template; a missing mask or
    // template leaves the sheet empty.
    void load(const std::optional<MaskEntry> &mask);

    // Lays the sheet out and sets the pages it shows and prints.
    int paginate(const QString &group);

private:
    QTextDocument m_doc;
    SheetRenderer m_renderer;
};

// The hydraulics sheet keeps its pipe page last; without a pipe diameter
// ("%idr%", entry 43 of the group's list) that page is not counted.
int CountedPages(int pages, const QString &group);

// The filled sheet of the group's standard mask with the stored page setup.
bool WriteSheetPdf(const QString &group, const QString &path);
