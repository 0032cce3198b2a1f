#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QTextDocument;
struct RtfBands;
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

// Why a template could not be loaded, as the user is told; empty when it was.
struct TemplateLoad
{
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

// Reads the RTF template at path into doc (and its header and footer into
// bands, if given). A template that cannot be read leaves doc empty and
// page unchanged.
TemplateLoad LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page, RtfBands *bands = nullptr);
