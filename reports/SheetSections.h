#pragma once

#include "reports/rtf/RtfReader.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTextDocument>

#include <memory>
#include <vector>

// The paper a part of a sheet is printed on, as its template states it.
struct SheetPage
{
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    friend bool operator==(const SheetPage &a, const SheetPage &b)
    {
        return a.size == b.size && a.orientation == b.orientation;
    }
};

// The template's paper is used as it stands. A page that is wider than
// tall already lies across, so its landscape flag must not turn it again:
// the orientation is the flag for an upright page and its opposite for a
// wide one.
SheetPage PageOfPaper(const RtfPaper &paper);

// A later part of a sheet, printed on paper of its own.
struct SheetSection
{
    std::unique_ptr<QTextDocument> doc;
    SheetPage page;
};

// Real sheets change paper a few times; a template that does so endlessly
// keeps the rest of its text on the last paper instead of a document per
// section.
constexpr size_t MaxLaterSections = 50;

// Moves every later section whose paper differs from the paper before it
// out of doc into a document of its own; sections on the same paper stay
// together. A section that starts inside a table, or holds nothing, is
// no part of its own.
std::vector<SheetSection> SplitSections(QTextDocument &doc, const SheetPage &first,
                                        const QList<RtfSectionStart> &laterSections);
