/*
 * Maps RTF control word names to the handler kind and detail value the parser acts on. The map is
 * built once, on first use, and looked up by exact name. A word not in it yields a default
 * RtfKeyword whose word is Unknown. Words of one kind share an RtfWord and differ only in value: a
 * character code, a Qt format enum, a band slot or a picture format. Several spellings map to the
 * same entry where the parser treats them alike.
 */
#include "reports/rtf/RtfKeywords.h"

#include "reports/rtf/RtfPicture.h"
#include "reports/rtf/RtfTable.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextOption>

#include <string_view>
#include <unordered_map>

namespace {

using W = RtfWord;
using Merge = RtfCellDef::Merge;
using Side = RtfRowState::BorderSide;

// Shorthand for one map entry. The value defaults to 0 for words whose handler reads the token's
// own parameter instead, such as \fs, \cellx or \red. For the rest it carries the detail: a
// character code, a Qt enum value cast to int, a band slot or a picture format.
RtfKeyword K(RtfWord word, int value = 0) { return RtfKeyword{word, value}; }

// A function-local static, so the map is built on the first lookup and shared by every later one.
// C++ runs that first initialisation once, even with concurrent callers, so parsers on several
// threads can share the map.
const std::unordered_map<std::string_view, RtfKeyword> &Keywords()
{
    static const std::unordered_map<std::string_view, RtfKeyword> keywords = {
        // Destinations whose content is not part of the document body.
        {"info", K(W::SkipDestination)}, {"stylesheet", K(W::SkipDestination)},
        {"listtable", K(W::SkipDestination)}, {"listoverridetable", K(W::SkipDestination)},
        {"rsidtbl", K(W::SkipDestination)}, {"generator", K(W::SkipDestination)},
        {"themedata", K(W::SkipDestination)}, {"colorschememapping", K(W::SkipDestination)},
        {"latentstyles", K(W::SkipDestination)}, {"datastore", K(W::SkipDestination)},
        {"xmlnstbl", K(W::SkipDestination)}, {"pgdsctbl", K(W::SkipDestination)},
        {"pnseclvl", K(W::SkipDestination)},
        {"pn", K(W::SkipDestination)}, {"bkmkstart", K(W::SkipDestination)},
        {"bkmkend", K(W::SkipDestination)}, {"nonshppict", K(W::SkipDestination)},
        {"nonesttables", K(W::SkipDestination)}, {"objdata", K(W::SkipDestination)},
        {"annotation", K(W::SkipDestination)},
        {"atnid", K(W::SkipDestination)}, {"atnauthor", K(W::SkipDestination)},
        {"ftnsep", K(W::SkipDestination)}, {"ftnsepc", K(W::SkipDestination)},
        {"ftncn", K(W::SkipDestination)}, {"aftnsep", K(W::SkipDestination)},
        {"aftnsepc", K(W::SkipDestination)}, {"aftncn", K(W::SkipDestination)},
        {"revtbl", K(W::SkipDestination)}, {"filetbl", K(W::SkipDestination)},
        {"template", K(W::SkipDestination)}, {"userprops", K(W::SkipDestination)},
        {"docvar", K(W::SkipDestination)}, {"background", K(W::SkipDestination)},
        {"xe", K(W::SkipDestination)}, {"tc", K(W::SkipDestination)},
        {"txe", K(W::SkipDestination)}, {"do", K(W::SkipDestination)},
        {"author", K(W::SkipDestination)}, {"operator", K(W::SkipDestination)},
        {"title", K(W::SkipDestination)}, {"subject", K(W::SkipDestination)},
        {"keywords", K(W::SkipDestination)}, {"comment", K(W::SkipDestination)},
        {"doccomm", K(W::SkipDestination)}, {"company", K(W::SkipDestination)},
        {"panose", K(W::SkipDestination)}, {"falt", K(W::SkipDestination)},
        {"mmathPr", K(W::SkipDestination)}, {"sp", K(W::SkipDestination)},
        // Destinations after \* whose text belongs to the body.
        {"shppict", K(W::ReadDestination)}, {"nesttableprops", K(W::ReadDestination)},
        {"shprslt", K(W::ReadDestination)}, {"shpinst", K(W::ReadDestination)},
        {"shptxt", K(W::ReadDestination)},
        {"field", K(W::Field)}, {"fldinst", K(W::FieldInstruction)}, {"fldrslt", K(W::FieldResult)},
        // Page bands: the value is the band plus twice its pages.
        {"header", K(W::PageBand, int(RtfBand::Header))}, {"headerr", K(W::PageBand, int(RtfBand::Header))},
        {"headerl", K(W::PageBand, int(RtfBand::Header) + 2)}, {"headerf", K(W::PageBand, int(RtfBand::Header) + 4)},
        {"footer", K(W::PageBand, int(RtfBand::Footer))}, {"footerr", K(W::PageBand, int(RtfBand::Footer))},
        {"footerl", K(W::PageBand, int(RtfBand::Footer) + 2)}, {"footerf", K(W::PageBand, int(RtfBand::Footer) + 4)},
        {"footnote", K(W::Footnote)},
        {"fonttbl", K(W::FontTable)}, {"colortbl", K(W::ColorTable)}, {"pict", K(W::Picture)},
        {"listtext", K(W::ListText)}, {"pntext", K(W::ListText)},

        {"ansi", K(W::Ansi, 1252)}, {"mac", K(W::Ansi, 10000)}, {"pc", K(W::Ansi, 437)},
        {"pca", K(W::Ansi, 850)}, {"ansicpg", K(W::AnsiCodePage)}, {"deff", K(W::DefaultFont)},
        {"deftab", K(W::DefaultTab)},
        {"uc", K(W::UnicodeSkip)}, {"u", K(W::Unicode)},
        {"paperw", K(W::PaperWidth)}, {"paperh", K(W::PaperHeight)},
        {"margl", K(W::MarginLeft)}, {"margr", K(W::MarginRight)},
        {"margt", K(W::MarginTop)}, {"margb", K(W::MarginBottom)}, {"landscape", K(W::Landscape)},
        {"pgwsxn", K(W::SectionPaperWidth)}, {"pghsxn", K(W::SectionPaperHeight)},
        {"marglsxn", K(W::SectionMarginLeft)}, {"margrsxn", K(W::SectionMarginRight)},
        {"margtsxn", K(W::SectionMarginTop)}, {"margbsxn", K(W::SectionMarginBottom)},
        {"lndscpsxn", K(W::SectionLandscape)}, {"sectd", K(W::SectionDefaults)},
        {"titlepg", K(W::TitlePage)}, {"facingp", K(W::FacingPages)}, {"sect", K(W::Section)},
        {"sbknone", K(W::SectionBreak, 0)}, {"sbkpage", K(W::SectionBreak, 1)},
        {"sbkcol", K(W::SectionBreak, 1)}, {"sbkeven", K(W::SectionBreak, 1)}, {"sbkodd", K(W::SectionBreak, 1)},
        {"chftn", K(W::FootnoteMark)}, {"chpgn", K(W::PageNumber)},

        {"f", K(W::Font)}, {"fcharset", K(W::FontCharset)}, {"cpg", K(W::FontCodePage)},
        {"fnil", K(W::FontFamily, QFont::AnyStyle)}, {"froman", K(W::FontFamily, QFont::Serif)},
        {"fswiss", K(W::FontFamily, QFont::SansSerif)}, {"fmodern", K(W::FontFamily, QFont::Monospace)},
        {"fscript", K(W::FontFamily, QFont::Cursive)}, {"fdecor", K(W::FontFamily, QFont::Decorative)},
        {"ftech", K(W::FontFamily, QFont::AnyStyle)},
        {"red", K(W::Red)}, {"green", K(W::Green)}, {"blue", K(W::Blue)},

        {"plain", K(W::Plain)}, {"fs", K(W::FontSize)}, {"b", K(W::Bold)}, {"i", K(W::Italic)},
        {"ul", K(W::Underline, QTextCharFormat::SingleUnderline)},
        {"ulw", K(W::Underline, QTextCharFormat::SingleUnderline)},
        {"uldb", K(W::Underline, QTextCharFormat::SingleUnderline)},
        {"ulth", K(W::Underline, QTextCharFormat::SingleUnderline)},
        {"uld", K(W::Underline, QTextCharFormat::DotLine)},
        {"uldash", K(W::Underline, QTextCharFormat::DashUnderline)},
        {"uldashd", K(W::Underline, QTextCharFormat::DashDotLine)},
        {"uldashdd", K(W::Underline, QTextCharFormat::DashDotDotLine)},
        {"ulwave", K(W::Underline, QTextCharFormat::WaveUnderline)},
        {"ulnone", K(W::UnderlineNone)}, {"strike", K(W::StrikeOut)}, {"striked", K(W::StrikeOut)},
        {"v", K(W::Hidden)},
        {"super", K(W::VerticalAlignment, QTextCharFormat::AlignSuperScript)},
        {"sub", K(W::VerticalAlignment, QTextCharFormat::AlignSubScript)},
        {"nosupersub", K(W::VerticalAlignment, QTextCharFormat::AlignNormal)},
        {"caps", K(W::Capitalization, QFont::AllUppercase)},
        {"scaps", K(W::Capitalization, QFont::SmallCaps)},
        {"cf", K(W::Foreground)}, {"highlight", K(W::Background)}, {"cb", K(W::Background)},
        {"chcbpat", K(W::Background)},

        {"pard", K(W::ParagraphDefault)}, {"par", K(W::Paragraph)},
        {"ql", K(W::Alignment, Qt::AlignLeft)}, {"qc", K(W::Alignment, Qt::AlignHCenter)},
        {"qr", K(W::Alignment, Qt::AlignRight)}, {"qj", K(W::Alignment, Qt::AlignJustify)},
        {"qd", K(W::Alignment, Qt::AlignJustify)},
        {"li", K(W::LeftIndent)}, {"lin", K(W::LeftIndent)}, {"ri", K(W::RightIndent)},
        {"rin", K(W::RightIndent)}, {"fi", K(W::FirstLineIndent)},
        {"sb", K(W::SpaceBefore)}, {"sa", K(W::SpaceAfter)}, {"sl", K(W::LineSpacing)},
        {"slmult", K(W::LineMultiple)}, {"tx", K(W::TabPosition)}, {"tb", K(W::BarTab)},
        {"tqr", K(W::TabType, QTextOption::RightTab)}, {"tqc", K(W::TabType, QTextOption::CenterTab)},
        {"tqdec", K(W::TabType, QTextOption::DelimiterTab)},
        {"pagebb", K(W::PageBreakBefore)}, {"cbpat", K(W::ParagraphShading)},
        {"intbl", K(W::InTable)}, {"itap", K(W::NestingLevel)},
        {"line", K(W::Character, QChar::LineSeparator)}, {"tab", K(W::Character, u'\t')},
        {"emdash", K(W::Character, 0x2014)}, {"endash", K(W::Character, 0x2013)},
        {"bullet", K(W::Character, 0x2022)}, {"lquote", K(W::Character, 0x2018)},
        {"rquote", K(W::Character, 0x2019)}, {"ldblquote", K(W::Character, 0x201C)},
        {"rdblquote", K(W::Character, 0x201D)}, {"emspace", K(W::Character, 0x2003)},
        {"enspace", K(W::Character, 0x2002)}, {"qmspace", K(W::Character, 0x2005)},
        {"zwj", K(W::Character, 0x200D)}, {"zwnj", K(W::Character, 0x200C)},
        {"ltrmark", K(W::Character, 0x200E)}, {"rtlmark", K(W::Character, 0x200F)},
        {"page", K(W::PageBreak)},

        {"trowd", K(W::RowDefaults)}, {"cellx", K(W::CellEdge)}, {"cell", K(W::Cell)},
        {"row", K(W::Row)}, {"nestcell", K(W::NestedCell)}, {"nestrow", K(W::NestedRow)},
        {"trleft", K(W::RowLeft)}, {"trgaph", K(W::RowGap)},
        {"trpaddl", K(W::RowPaddingLeft)}, {"trpaddr", K(W::RowPaddingRight)},
        {"trpaddt", K(W::RowPaddingTop)}, {"trpaddb", K(W::RowPaddingBottom)},
        {"trql", K(W::RowAlignment, Qt::AlignLeft)}, {"trqc", K(W::RowAlignment, Qt::AlignHCenter)},
        {"trqr", K(W::RowAlignment, Qt::AlignRight)}, {"trhdr", K(W::RowHeader)},
        {"clbrdrt", K(W::CellBorder, int(Side::Top))}, {"clbrdrl", K(W::CellBorder, int(Side::Left))},
        {"clbrdrb", K(W::CellBorder, int(Side::Bottom))}, {"clbrdrr", K(W::CellBorder, int(Side::Right))},
        {"trbrdrt", K(W::OtherBorder)}, {"trbrdrl", K(W::OtherBorder)}, {"trbrdrb", K(W::OtherBorder)},
        {"trbrdrr", K(W::OtherBorder)}, {"trbrdrh", K(W::OtherBorder)}, {"trbrdrv", K(W::OtherBorder)},
        {"brdrt", K(W::OtherBorder)}, {"brdrl", K(W::OtherBorder)}, {"brdrb", K(W::OtherBorder)},
        {"brdrr", K(W::OtherBorder)}, {"box", K(W::OtherBorder)}, {"brdrbtw", K(W::OtherBorder)},
        {"brdrs", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Solid)},
        {"brdrth", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Solid)},
        {"brdrhair", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Solid)},
        {"brdrsh", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Solid)},
        {"brdrdb", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Double)},
        {"brdrdot", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Dotted)},
        {"brdrdash", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Dashed)},
        {"brdrdashsm", K(W::BorderStyle, QTextFrameFormat::BorderStyle_Dashed)},
        {"brdrdashd", K(W::BorderStyle, QTextFrameFormat::BorderStyle_DotDash)},
        {"brdrdashdd", K(W::BorderStyle, QTextFrameFormat::BorderStyle_DotDotDash)},
        {"brdrnone", K(W::BorderStyle, QTextFrameFormat::BorderStyle_None)},
        {"brdrnil", K(W::BorderStyle, QTextFrameFormat::BorderStyle_None)},
        {"brdrw", K(W::BorderWidth)}, {"brdrcf", K(W::BorderColor)},
        {"clpadl", K(W::CellPaddingLeft)}, {"clpadr", K(W::CellPaddingRight)},
        {"clpadt", K(W::CellPaddingTop)}, {"clpadb", K(W::CellPaddingBottom)},
        {"clcbpat", K(W::CellBackground)}, {"clcfpat", K(W::CellPattern)}, {"clshdng", K(W::CellShading)},
        {"clmgf", K(W::CellMerge, int(Merge::First))}, {"clmrg", K(W::CellMerge, int(Merge::Continued))},
        {"clvmgf", K(W::CellVerticalMerge, int(Merge::First))},
        {"clvmrg", K(W::CellVerticalMerge, int(Merge::Continued))},
        {"clvertalt", K(W::CellVerticalAlignment, Qt::AlignTop)},
        {"clvertalc", K(W::CellVerticalAlignment, Qt::AlignVCenter)},
        {"clvertalb", K(W::CellVerticalAlignment, Qt::AlignBottom)},

        {"pngblip", K(W::PictureFormat, int(RtfPicture::Format::Png))},
        {"jpegblip", K(W::PictureFormat, int(RtfPicture::Format::Jpeg))},
        {"emfblip", K(W::PictureFormat, int(RtfPicture::Format::Unsupported))},
        {"wmetafile", K(W::PictureFormat, int(RtfPicture::Format::Unsupported))},
        {"macpict", K(W::PictureFormat, int(RtfPicture::Format::Unsupported))},
        {"dibitmap", K(W::PictureFormat, int(RtfPicture::Format::Unsupported))},
        {"wbitmap", K(W::PictureFormat, int(RtfPicture::Format::Unsupported))},
        {"picwgoal", K(W::PictureGoalWidth)}, {"pichgoal", K(W::PictureGoalHeight)},
        {"picscalex", K(W::PictureScaleX)}, {"picscaley", K(W::PictureScaleY)},
    };
    // Returned by reference, so no lookup copies the map.
    return keywords;
}

} // namespace

// Matches the name bytes exactly as given, so case counts. A name not in the map gives
// RtfWord::Unknown with value 0. The parser skips the group when such a word follows \*, and
// otherwise ignores it, since none of its handler switches has a case for Unknown.
RtfKeyword LookUpKeyword(QByteArrayView name)
{
    // QByteArrayView need not end in a zero byte, so the view is built from data and size; it only
    // borrows the caller's bytes for the duration of the call.
    const auto found = Keywords().find(std::string_view(name.data(), std::size_t(name.size())));
    // Keywords() returns the same static map each time, so comparing with the end() of a second
    // call is valid; a match is returned by copy.
    return found == Keywords().end() ? RtfKeyword{} : found->second;
}
