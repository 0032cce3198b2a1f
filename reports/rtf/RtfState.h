/*
 * Declares the state that control words change while a group is open: character properties,
 * paragraph properties with tab stops and table nesting, the row definition being built and the
 * current destination. RtfGroupState bundles all of them into one value, so a reader can save a
 * group's state as a whole and put it back. The format methods turn the character and paragraph
 * parts into Qt formats with the help of the font and colour tables.
 */
#pragma once

#include "reports/rtf/RtfSink.h"
#include "reports/rtf/RtfTable.h"

#include <QFont>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextOption>

class RtfColorTable;
class RtfFontTable;

struct RtfCharState
{
    // Index into the font table; -1 means no font word has been seen.
    int font = -1;
    // Font size in half points, as the RTF stream gives it; 24 is 12 points.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment verticalAlignment = QTextCharFormat::AlignNormal;
    QFont::Capitalization capitalization = QFont::MixedCase;
    int foreground = 0;   // colour table indexes; 0 is automatic
    int background = 0;

    QTextCharFormat format(const RtfFontTable &fonts, const RtfColorTable &colors) const;
};

struct RtfTabStop
{
    int positionTwips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

struct RtfParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;    // twips
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;   // \sl: 0 single, > 0 at least, < 0 exactly
    // When set, lineSpacing is a share of a single line rather than a height in twips.
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    int shading = 0;       // colour table index
    QList<RtfTabStop> tabs;
    // Type for the next addTab, set by a tab type word and reset to left after each tab.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool inTable = false;
    int nesting = 0;       // \itap

    // A table flag without a nesting count is level 1, and a nesting count above zero is the level
    // even without the flag. Example: inTable with nesting 0 gives 1, nesting 2 gives 2, and
    // neither gives 0.
    int tableLevel() const { return inTable || nesting > 0 ? std::max(nesting, 1) : 0; }
    void addTab(int positionTwips);
    QTextBlockFormat format(RtfUnits units, const RtfColorTable &colors) const;
};

enum class RtfDestination { Text, FontTable, ColorTable, Picture, ListText, FieldInstruction };

// Everything a group saves on '{' and restores on '}'.
struct RtfGroupState
{
    RtfDestination destination = RtfDestination::Text;
    RtfCharState chars;
    RtfParagraphState paragraph;
    RtfRowState row;
    int unicodeSkip = 1;
};
