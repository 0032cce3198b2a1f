/*
 * Loads an RTF template into a document and turns each read error into the message shown to the
 * user. On success, the page comes from the template's paper, and later sections are split off
 * into a separate list when the caller asks for them.
 */
#include "reports/MaskTemplate.h"

#include "core/RegularFile.h"
#include "reports/rtf/RtfReader.h"
#include "reports/rtf/RtfTable.h"

#include <QDir>
#include <QTextDocument>

TemplateLoad LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page, RtfBands *bands,
                          std::vector<SheetSection> *laterSections)
{
    RtfPageSetup setup;
    const QString name = QDir::toNativeSeparators(path);
    switch (ReadRtfFile(path, doc, &setup, bands)) {
    case RtfError::None:
        page = PageOfPaper(setup.paper);
        // SplitSections receives the page that was just derived from the first section's paper.
        if (laterSections)
            *laterSections = SplitSections(doc, page, setup.laterSections);
        return {};
    case RtfError::TooLarge:
        // The limit is shown in whole megabytes, using integer division.
        return {QStringLiteral("Die Druckmaske \u201E%1\u201C ist größer als %2 MB und wird nicht geladen.")
                    .arg(name).arg(TemplateFileLimit / (1024 * 1024))};
    case RtfError::TableTooWide:
        return {QStringLiteral("Die Druckmaske \u201E%1\u201C enthält eine Tabelle mit mehr als %2 Spalten und "
                               "wird nicht geladen.")
                    .arg(name).arg(RtfMaxColumns)};
    // These errors, like any value not listed, fall through to the generic message after the
    // switch.
    case RtfError::NotRtf:
    case RtfError::Missing:
    case RtfError::NotRegular:
    case RtfError::Unreadable: break;
    }
    return {QStringLiteral("Die Druckmaske \u201E%1\u201C konnte nicht gelesen werden.").arg(name)};
}
