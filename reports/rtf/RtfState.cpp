/*
 * Converts the reader's character and paragraph state into Qt text formats. RtfCharState::format
 * looks up its font and colour indexes in the header tables and sets only the properties that
 * differ from the defaults. RtfParagraphState::format turns twip lengths into pixels through
 * RtfUnits, maps the line spacing word onto Qt's line height kinds and builds the tab stops. For a
 * hanging indent it adds a left tab at the left indent. addTab appends stops in the order the
 * words arrive, each with the type that a preceding tab type word set.
 */
#include "reports/rtf/RtfState.h"

#include "reports/rtf/RtfHeaderTables.h"

#include <algorithm>

namespace {

// Caps the tab stops kept for one paragraph; later positions are dropped.
constexpr qsizetype MaxTabs = 64;
// Height of one single-spaced line in twips, the base when lineMultiple is set: a lineSpacing of
// 360 gives 360 * 100 / 240 = 150 percent.
constexpr int SingleLineTwips = 240;

} // namespace

QTextCharFormat RtfCharState::format(const RtfFontTable &fonts, const RtfColorTable &colors) const
{
    QTextCharFormat format;
    // An index the table lacks, or a font without a family, leaves the family unset.
    if (const RtfFont *entry = fonts.find(font); entry && !entry->family.isEmpty()) {
        format.setFontFamilies({entry->family});
        if (entry->styleHint != QFont::AnyStyle)
            format.setFontStyleHint(entry->styleHint);
    }
    // Sizes are in half points: the default 24 gives 12 points.
    format.setFontPointSize(halfPoints / 2.0);
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    if (strikeOut)
        format.setFontStrikeOut(true);
    if (underline != QTextCharFormat::NoUnderline)
        format.setUnderlineStyle(underline);
    if (verticalAlignment != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(verticalAlignment);
    if (capitalization != QFont::MixedCase)
        format.setFontCapitalization(capitalization);
    // A colour is applied only when the table gives a valid one for the index.
    if (const QColor color = colors.color(foreground); color.isValid())
        format.setForeground(color);
    if (const QColor color = colors.color(background); color.isValid())
        format.setBackground(color);
    return format;
}

void RtfParagraphState::addTab(int positionTwips)
{
    // Past MaxTabs the position is dropped, but the pending type is still reset below.
    if (tabs.size() < MaxTabs)
        tabs.append(RtfTabStop{positionTwips, nextTabType});
    // A tab type word affects only the next position, so each later stop starts as a left tab
    // again.
    nextTabType = QTextOption::LeftTab;
}

QTextBlockFormat RtfParagraphState::format(RtfUnits units, const RtfColorTable &colors) const
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLeftMargin(units.pixels(leftIndent));
    format.setRightMargin(units.pixels(rightIndent));
    format.setTextIndent(units.pixels(firstLineIndent));
    format.setTopMargin(units.pixels(spaceBefore));
    format.setBottomMargin(units.pixels(spaceAfter));
    // With lineMultiple only the magnitude counts, as a share of a single line, so 360 and -360
    // both give 150 percent. Otherwise a positive value is a minimum height and a negative one an
    // exact height, in twips. Zero sets no line height.
    if (lineSpacing != 0 && lineMultiple)
        format.setLineHeight(std::abs(lineSpacing) * 100.0 / SingleLineTwips, QTextBlockFormat::ProportionalHeight);
    else if (lineSpacing > 0)
        format.setLineHeight(units.pixels(lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (lineSpacing < 0)
        format.setLineHeight(units.pixels(-lineSpacing), QTextBlockFormat::FixedHeight);
    if (pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (const QColor color = colors.color(shading); color.isValid())
        format.setBackground(color);
    // A copy, because the method is const and the implicit tab must not join the stored stops.
    QList<RtfTabStop> allTabs = tabs;
    // A hanging indent stops the first line's tab, as in word processors:
    // a list's number or bullet is followed by its text at the indent.
    const int firstLineStart = leftIndent + firstLineIndent;
    // Example: leftIndent 720 and firstLineIndent -360 start the first line at 360; unless a stop
    // already lies in (360, 720], a left tab at 720 is added so text after a number lines up with
    // the lines below.
    if (firstLineIndent < 0 && std::none_of(tabs.begin(), tabs.end(), [&](const RtfTabStop &tab) {
            return tab.positionTwips > firstLineStart && tab.positionTwips <= leftIndent;
        })) {
        allTabs.append(RtfTabStop{leftIndent, QTextOption::LeftTab});
        // Keeps the stops in ascending position after the append.
        std::sort(allTabs.begin(), allTabs.end(),
                  [](const RtfTabStop &a, const RtfTabStop &b) { return a.positionTwips < b.positionTwips; });
    }
    if (!allTabs.isEmpty()) {
        QList<QTextOption::Tab> stops;
        for (const RtfTabStop &tab : allTabs)
            stops.append(QTextOption::Tab(units.pixels(tab.positionTwips), tab.type,
                                          tab.type == QTextOption::DelimiterTab ? QChar(u',') : QChar()));
        format.setTabPositions(stops);
    }
    return format;
}
