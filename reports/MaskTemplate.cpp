#include "reports/MaskTemplate.h"

#include "core/RegularFile.h"
#include "reports/rtf/RtfReader.h"
#include "reports/rtf/RtfTable.h"

#include <QDir>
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

TemplateLoad LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page, RtfBands *bands)
{
    RtfPageSetup setup;
    const QString name = QDir::toNativeSeparators(path);
    switch (ReadRtfFile(path, doc, &setup, bands)) {
    case RtfError::None:
        page = PageOfTemplate(setup);
        return {};
    case RtfError::TooLarge:
        return {QStringLiteral("Die Druckmaske \u201E%1\u201C ist größer als %2 MB und wird nicht geladen.")
                    .arg(name).arg(TemplateFileLimit / (1024 * 1024))};
    case RtfError::TableTooWide:
        return {QStringLiteral("Die Druckmaske \u201E%1\u201C enthält eine Tabelle mit mehr als %2 Spalten und "
                               "wird nicht geladen.")
                    .arg(name).arg(RtfMaxColumns)};
    case RtfError::NotRtf:
    case RtfError::Missing:
    case RtfError::NotRegular:
    case RtfError::Unreadable: break;
    }
    return {QStringLiteral("Die Druckmaske \u201E%1\u201C konnte nicht gelesen werden.").arg(name)};
}
