#pragma once

#include <QByteArrayView>

// What a control word does; words of one kind share a handler and carry
// their detail (a character, a style) in RtfKeyword::value.
enum class RtfWord {
    Unknown,
    // destinations
    SkipDestination, ReadDestination, FontTable, ColorTable, Picture, ListText,
    PageBand, Footnote, Field, FieldInstruction, FieldResult, FootnoteMark, PageNumber,
    // document and section
    Ansi, AnsiCodePage, DefaultFont, DefaultTab, UnicodeSkip, Unicode,
    PaperWidth, PaperHeight, MarginLeft, MarginRight, MarginTop, MarginBottom, Landscape,
    SectionPaperWidth, SectionPaperHeight, SectionMarginLeft, SectionMarginRight,
    SectionMarginTop, SectionMarginBottom, SectionLandscape, SectionDefaults, Section, SectionBreak,
    TitlePage, FacingPages,
    // font and colour tables
    Font, FontCharset, FontCodePage, FontFamily, Red, Green, Blue,
    // characters
    Plain, FontSize, Bold, Italic, Underline, UnderlineNone, StrikeOut, Hidden,
    VerticalAlignment, Capitalization, Foreground, Background,
    // paragraphs
    ParagraphDefault, Paragraph, Alignment, LeftIndent, RightIndent, FirstLineIndent,
    SpaceBefore, SpaceAfter, LineSpacing, LineMultiple, TabPosition, BarTab, TabType,
    PageBreakBefore, ParagraphShading, InTable, NestingLevel, Character, PageBreak,
    // tables
    RowDefaults, CellEdge, Cell, Row, NestedCell, NestedRow, RowLeft, RowGap,
    RowPaddingLeft, RowPaddingRight, RowPaddingTop, RowPaddingBottom, RowAlignment, RowHeader,
    CellBorder, OtherBorder, BorderStyle, BorderWidth, BorderColor,
    CellPaddingLeft, CellPaddingRight, CellPaddingTop, CellPaddingBottom,
    CellBackground, CellPattern, CellShading, CellMerge, CellVerticalMerge, CellVerticalAlignment,
    // pictures
    PictureFormat, PictureGoalWidth, PictureGoalHeight, PictureScaleX, PictureScaleY,
};

// The text a template repeats on its pages.
enum class RtfBand { Header, Footer };
// The pages a header or footer is for: every page (the right-hand ones with
// facing pages), the left-hand ones, or the first one of a title page.
enum class RtfBandPages { Every, Left, First };
constexpr int RtfBandVariants = 6;   // band + 2 * pages

struct RtfKeyword
{
    RtfWord word = RtfWord::Unknown;
    int value = 0;
};

RtfKeyword LookUpKeyword(QByteArrayView name);
