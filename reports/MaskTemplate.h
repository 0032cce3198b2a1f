#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QTextDocument;
struct RtfPageSetup;

// The paper a sheet is printed on, as its template states it.
struct SheetPage
{
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The template's paper is used as it stands. A page that is wider than
// tall already lies across, so its landscape flag must not turn it again:
// the orientation is the flag for an upright page and its opposite for a
// wide one.
SheetPage PageOfTemplate(const RtfPageSetup &setup);

// Reads the RTF template at path into doc, which the caller has emptied.
// A missing or unreadable file leaves doc empty, page unchanged, and gives false.
bool LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page);
