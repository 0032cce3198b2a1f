/*
 * Turns an RTF byte stream into a QTextDocument. Tokens go through handle(), and a stack of group
 * states carries the current destination and the character, paragraph and row formatting; '{'
 * copies the top entry and '}' pops it. Text is gathered as pending bytes and decoded text for one
 * run of equal format, then flushed into the sink, which is the body cursor or the innermost open
 * table's current cell. Paragraph nesting levels open and close table collectors, and a finished
 * table goes into the sink around it. Header, footer and footnote groups are skipped at first and
 * their raw RTF is kept; child parsers, which copy the font, colour and code-page state, read them
 * later.
 */
#include "reports/rtf/RtfParser.h"

#include <QAtomicInt>
#include <QUrl>

namespace {

// Limits against hostile input; real documents stay far below them.
constexpr std::size_t MaxGroupDepth = 1000;
constexpr int MaxTableNesting = 8;
// Each table costs Qt time in proportion to the number of tables before it.
constexpr int MaxTables = 500;
constexpr int MaxTwips = 1'000'000;
// 200 pt: a line still fits on a page.
constexpr int MaxHalfPoints = 400;
// Spacing and indents beyond these would push the text off the page or
// leave pages empty.
constexpr int MaxSpaceTwips = 5760;
constexpr int MaxIndentTwips = 4320;
constexpr int MaxUnicodeSkip = 16;
constexpr qsizetype MaxFieldInstruction = 256;

int Twips(int value) { return std::clamp(value, -MaxTwips, MaxTwips); }
int Space(int value) { return std::clamp(value, -MaxSpaceTwips, MaxSpaceTwips); }
int Indent(int value) { return std::clamp(value, -MaxIndentTwips, MaxIndentTwips); }
// A twip is 1/1440 inch and an inch is 25.4 mm, so 1440 twips give 25.4 mm and 567 twips about
// 10.0 mm; the input is clamped to ±MaxTwips first.
double Millimetres(int twips) { return Twips(twips) * 25.4 / 1440.0; }
// A toggle word without a parameter, or with a nonzero one, turns its property on: \b → true, \b0
// → false, \b2 → true.
bool Flag(const RtfToken &token) { return !token.hasParameter || token.parameter != 0; }

// \itap99 becomes 8 nested tables, and a negative level becomes none.
int ClampLevel(int level) { return std::clamp(level, 0, MaxTableNesting); }

// Characters that would break the document's block and frame structure.
bool IsStructural(QChar c)
{
    // Tab passes, but other C0 controls such as '\n' are removed. U+2028 from \line is not in the
    // list, so line breaks survive.
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::ParagraphSeparator
           || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1 || c == QChar::ObjectReplacementCharacter;
}

// Page fields become the placeholders that the renderer fills on every page.
QString FieldPlaceholder(const QByteArray &instruction)
{
    // Takes the first word, uppercased: " page \* MERGEFORMAT " gives "PAGE" and so "%page%". An
    // empty instruction gives an empty name and no placeholder.
    const QByteArray name = instruction.simplified().split(' ').value(0).toUpper();
    if (name == "PAGE")
        return QStringLiteral("%page%");
    if (name == "NUMPAGES" || name == "SECTIONPAGES")
        return QStringLiteral("%pages%");
    return {};
}

// Word writes list bullets as Symbol or Wingdings characters in the
// private use area, which other fonts do not show.
QChar ListCharacter(QChar c)
{
    // Only U+F000 to U+F0FF is replaced; every character in that range becomes U+2022, and others
    // pass unchanged.
    return c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF ? QChar(0x2022) : c;
}

QString NextImageName()
{
    // The counter is shared by the whole process, so image names stay distinct across documents
    // and threads; fetchAndAdd returns the old value, so the first name is "rtf-image-1".
    static QAtomicInt counter;
    return QStringLiteral("rtf-image-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

// The top-level parser writes from the start of the document. The bottom stack entry is the base
// state; groupEnd and skipGroup never pop it.
RtfParser::RtfParser(QTextDocument &doc, RtfUnits units)
    : m_doc(doc), m_units(units), m_body(QTextCursor(&doc), units)
{
    m_stack.emplace_back();
}

// Builds a child parser for a captured band or footnote. It writes at cursor and inherits the
// document-wide tables and defaults. It does not capture flows itself, so a band or footnote group
// inside it is only skipped.
RtfParser::RtfParser(const RtfParser &outer, const QTextCursor &cursor)
    : m_doc(*cursor.document()), m_units(outer.m_units), m_body(cursor, outer.m_units),
      m_capturesFlows(false)
{
    m_codePage = outer.m_codePage;
    m_defaultFont = outer.m_defaultFont;
    m_defaultTab = outer.m_defaultTab;
    m_fonts = outer.m_fonts;
    m_colors = outer.m_colors;
    m_stack.emplace_back();
    // The fresh state starts in the \deff font, as \plain would set it.
    state().chars.font = m_defaultFont;
}

void RtfParser::readBands(RtfBands &bands) const
{
    // Each non-empty band variant is parsed into its own document with page fields on, so PAGE
    // fields and \chpgn turn into placeholders there.
    bands.clear();
    bands.facingPages = m_facingPages;
    bands.titlePage = m_titlePage;
    for (size_t i = 0; i < m_bands.size(); ++i) {
        if (m_bands[i].isEmpty())
            continue;
        bands.written[i] = true;
        RtfParser flow(*this, QTextCursor(&bands.variants[i]));
        flow.m_pageFields = true;
        flow.parse(m_bands[i]);
    }
}

// List label text is written like body text; only its bullets are mapped differently.
bool RtfParser::inText() const
{
    const RtfDestination destination = m_stack.back().destination;
    return destination == RtfDestination::Text || destination == RtfDestination::ListText;
}

void RtfParser::parse(QByteArrayView rtf)
{
    RtfTokenizer tokenizer(rtf);
    RtfToken token;
    // Inside a skipped group, tokens only move m_skipDepth. When it returns to 0 with a capture
    // pending, the tokenizer's position lies just past the group's '}'. m_finished stops the loop
    // once the outer group closes or a table is too wide.
    while (!m_finished && tokenizer.next(token)) {
        if (m_skipDepth > 0) {
            skipToken(token);
            if (m_skipDepth == 0 && m_capture)
                endCapture(rtf, tokenizer.position());
        } else {
            // Recorded before handling, so capture() knows where a band's content begins, which is
            // just after its keyword.
            m_position = tokenizer.position();
            handle(token);
        }
    }
    // Runs even after an early stop, so open paragraphs and tables are still closed.
    finish();
}

void RtfParser::handle(const RtfToken &token)
{
    switch (token.kind) {
    case RtfToken::Kind::GroupStart: groupStart(); break;
    case RtfToken::Kind::GroupEnd: groupEnd(); break;
    case RtfToken::Kind::ControlWord: controlWord(token); break;
    case RtfToken::Kind::ControlSymbol: controlSymbol(token.symbol); break;
    case RtfToken::Kind::HexByte: hexByte(token.symbol); break;
    case RtfToken::Kind::Text: text(token.bytes); break;
    case RtfToken::Kind::Binary: binary(token.bytes); break;
    }
}

// Only braces are counted; text, control words and binary data in between are dropped.
void RtfParser::skipToken(const RtfToken &token)
{
    if (token.kind == RtfToken::Kind::GroupStart)
        ++m_skipDepth;
    else if (token.kind == RtfToken::Kind::GroupEnd)
        --m_skipDepth;
}

void RtfParser::groupStart()
{
    m_unicodePending = 0;
    // Past MaxGroupDepth the group is not pushed but skipped whole; its '}' is taken by skipToken,
    // so the stack stays balanced.
    if (m_stack.size() > MaxGroupDepth) {
        m_skipDepth = 1;
        return;
    }
    m_stack.push_back(m_stack.back());
}

void RtfParser::groupEnd()
{
    m_unicodePending = 0;
    // A \* that no control word followed in its group is dropped.
    m_ignorableNext = false;
    // The base entry is kept, so a stray '}' pops nothing.
    if (m_stack.size() <= 1)
        return;
    // A grouped entry without a closing ';' is finished at its own brace. If a ';' already
    // finished it, the current id is -1 and this call adds nothing.
    if (state().destination == RtfDestination::FontTable && m_stack.size() == m_fontGroupDepth)
        m_fonts.finishFont(m_decoder, m_codePage);
    m_stack.pop_back();
    m_formatDirty = true;
    // m_pictureDepth is the stack size inside the \pict group. When a pop falls below it, the
    // picture is complete and is inserted with the enclosing group's state; for example, depth 3
    // triggers on the pop to 2.
    if (m_pictureDepth > m_stack.size()) {
        m_pictureDepth = 0;
        insertPicture();
    }
    // Closing the outermost group brings the stack back to its base entry and ends parsing; any
    // trailing bytes are ignored.
    if (m_stack.size() == 1)
        m_finished = true;
}

// The group's content is ignored up to its closing brace.
void RtfParser::skipGroup()
{
    // At the base level nothing is popped or skipped, and m_skipDepth stays 0.
    if (m_stack.size() <= 1)
        return;
    // The group's state is popped at once. The skip loop then counts its '}' as the brace that
    // takes m_skipDepth back to 0.
    m_stack.pop_back();
    m_formatDirty = true;
    // A picture started in the skipped group is abandoned without being inserted.
    if (m_pictureDepth > m_stack.size())
        m_pictureDepth = 0;
    m_skipDepth = 1;
}

void RtfParser::text(QByteArrayView bytes)
{
    while (m_unicodePending > 0 && !bytes.isEmpty()) {
        bytes = bytes.sliced(1);
        --m_unicodePending;
    }
    if (bytes.isEmpty())
        return;
    switch (state().destination) {
    case RtfDestination::Text:
    case RtfDestination::ListText:
        appendBytes(bytes);
        break;
    case RtfDestination::FontTable:
        m_fonts.addNameBytes(bytes, m_decoder, m_codePage);
        break;
    case RtfDestination::ColorTable:
        // Only ';' matters here, since the components arrive as words. With
        // "\colortbl;\red255\green0\blue0;", index 0 is the automatic colour and index 1 is
        // QColor(255, 0, 0).
        for (const char c : bytes) {
            if (c == ';')
                m_colors.finishColor();
        }
        break;
    case RtfDestination::Picture:
        m_picture.addHex(bytes);
        break;
    case RtfDestination::FieldInstruction:
        // Text is appended only while the stored instruction is under the limit, and each chunk is
        // cut to the limit, so the instruction can reach just under twice MaxFieldInstruction.
        if (m_fieldInstruction.size() < MaxFieldInstruction)
            m_fieldInstruction += bytes.first(std::min(bytes.size(), MaxFieldInstruction));
        break;
    }
}

void RtfParser::hexByte(char byte)
{
    if (consumesSkippedCharacter())
        return;
    if (inText())
        appendBytes(QByteArrayView(&byte, 1));
    else if (state().destination == RtfDestination::FontTable)
        m_fonts.addNameBytes(QByteArrayView(&byte, 1), m_decoder, m_codePage);
}

void RtfParser::binary(QByteArrayView data)
{
    if (consumesSkippedCharacter())
        return;
    // \bin data is kept only for pictures; elsewhere it is dropped.
    if (state().destination == RtfDestination::Picture)
        m_picture.addBinary(data);
}

bool RtfParser::consumesSkippedCharacter()
{
    if (m_unicodePending <= 0)
        return false;
    --m_unicodePending;
    return true;
}

void RtfParser::controlSymbol(char symbol)
{
    // Marks only the next control word; groupEnd or that word's own handling clears the mark.
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    // A control symbol also counts as one skipped fallback character.
    if (consumesSkippedCharacter() || !inText())
        return;
    switch (symbol) {
    case '~': appendString(QString(QChar(0x00A0))); break;
    case '-': appendString(QString(QChar(0x00AD))); break;
    case '_': appendString(QString(QChar(0x2011))); break;
    case '{':
    case '}':
    // Escaped braces and backslashes are literal bytes, decoded in the current code page.
    case '\\': appendBytes(QByteArrayView(&symbol, 1)); break;
    case '\n':
    // A backslash before a line break acts like \par.
    case '\r': closeParagraph(); break;
    default: break;
    }
}

void RtfParser::controlWord(const RtfToken &token)
{
    // Reads and clears the \* mark, so it covers exactly this word.
    const bool ignorable = std::exchange(m_ignorableNext, false);
    const RtfKeyword keyword = LookUpKeyword(token.bytes);
    if (keyword.word == RtfWord::Unicode) {
        m_unicodePending = 0;
        if (inText()) {
            const QChar c(char16_t(static_cast<unsigned>(token.parameter)));
            appendString(QString(state().destination == RtfDestination::ListText ? ListCharacter(c) : c));
        }
        // The next unicodeSkip bytes, symbols or words are the fallback for this character.
        m_unicodePending = state().unicodeSkip;
        return;
    }
    // Any other word also counts as one skipped fallback character.
    if (consumesSkippedCharacter() || destination(keyword, ignorable))
        return;
    switch (state().destination) {
    case RtfDestination::FontTable: fontTableWord(keyword, token); return;
    case RtfDestination::ColorTable: colorTableWord(keyword, token); return;
    case RtfDestination::Picture: pictureWord(keyword, token); return;
    case RtfDestination::FieldInstruction: return;
    case RtfDestination::Text:
    case RtfDestination::ListText: break;
    }
    // The word kinds are tried in order; each returns false for words it does not handle, and
    // documentWord ignores whatever is left.
    if (!characterWord(keyword, token) && !paragraphWord(keyword, token) && !tableWord(keyword, token))
        documentWord(keyword, token);
}

// Returns true when the word started a destination or skipped its group.
bool RtfParser::destination(RtfKeyword keyword, bool ignorable)
{
    // Destination changes touch only the current group's state, so the destination ends at that
    // group's '}'.
    switch (keyword.word) {
    case RtfWord::SkipDestination:
        skipGroup();
        return true;
    case RtfWord::ReadDestination:
        // The current destination stays, so the group's text joins the body.
        return true;
    case RtfWord::FontTable:
        state().destination = RtfDestination::FontTable;
        return true;
    case RtfWord::ColorTable:
        state().destination = RtfDestination::ColorTable;
        return true;
    case RtfWord::Picture:
        // A \pict nested in a picture group does not restart the picture.
        if (state().destination != RtfDestination::Picture) {
            state().destination = RtfDestination::Picture;
            m_picture = RtfPicture{};
            m_pictureDepth = m_stack.size();
        }
        return true;
    case RtfWord::ListText:
        state().destination = RtfDestination::ListText;
        return true;
    case RtfWord::PageBand:
    case RtfWord::Footnote:
        capture(keyword);
        return true;
    case RtfWord::Field:
        // Clears the instruction, so an earlier field's text cannot choose this field's
        // placeholder.
        m_fieldInstruction.clear();
        return true;
    case RtfWord::FieldInstruction:
        state().destination = RtfDestination::FieldInstruction;
        return true;
    case RtfWord::FieldResult:
        fieldResult();
        return true;
    default:
        // Any other word after \* skips its group. Without \*, an unknown word is ignored and its
        // group's text is still read.
        if (ignorable)
            skipGroup();
        return ignorable;
    }
}

// The group is skipped now and read as a flow of its own later.
void RtfParser::capture(RtfKeyword keyword)
{
    skipGroup();
    // m_skipDepth is 1 only if skipGroup really skipped the group; at the base level nothing is
    // captured.
    if (m_capturesFlows && m_skipDepth == 1)
        m_capture = Capture{keyword, m_position};
}

void RtfParser::endCapture(QByteArrayView rtf, qsizetype end)
{
    // The kept RTF is '{' followed by everything after the band's keyword up to and including its
    // '}', so the flow's parser reads the content as plain text in a group of its own.
    const Capture capture = *std::exchange(m_capture, std::nullopt);
    // The group's own brace opens it again for the flow's parser.
    QByteArray group = '{' + rtf.sliced(capture.start, end - capture.start).toByteArray();
    if (capture.keyword.word == RtfWord::Footnote) {
        // The number is the count after the last \chftn in the body, so it matches the reference
        // mark written just before the footnote.
        m_footnotes.push_back(Footnote{m_footnoteCount, std::move(group)});
        return;
    }
    // The modulo keeps any value inside m_bands. Only the first group of each variant is kept, and
    // only during the first section.
    QByteArray &band = m_bands[size_t(capture.keyword.value) % m_bands.size()];
    if (band.isEmpty() && m_page.laterSections.isEmpty())
        band = std::move(group);
}

// In a header or footer, a page field shows its placeholder instead of the
// number the writer saved.
void RtfParser::fieldResult()
{
    // Outside page bands, or for other fields, the saved result text is read as usual.
    const QString placeholder = m_pageFields ? FieldPlaceholder(m_fieldInstruction) : QString();
    if (placeholder.isEmpty())
        return;
    appendString(placeholder);
    // The saved result is skipped; the placeholder takes its place.
    skipGroup();
}

void RtfParser::fontTableWord(RtfKeyword keyword, const RtfToken &token)
{
    switch (keyword.word) {
    case RtfWord::Font:
        m_fonts.beginFont(token.parameter);
        // Remembered so that groupEnd finishes the entry only at the brace of the group that named
        // it.
        m_fontGroupDepth = m_stack.size();
        break;
    case RtfWord::FontCharset: m_fonts.setCharset(token.parameter); break;
    case RtfWord::FontCodePage: m_fonts.setCodePage(token.parameter); break;
    case RtfWord::FontFamily: m_fonts.setStyleHint(QFont::StyleHint(keyword.value)); break;
    default: break;
    }
}

void RtfParser::colorTableWord(RtfKeyword keyword, const RtfToken &token)
{
    switch (keyword.word) {
    case RtfWord::Red: m_colors.setRed(token.parameter); break;
    case RtfWord::Green: m_colors.setGreen(token.parameter); break;
    case RtfWord::Blue: m_colors.setBlue(token.parameter); break;
    default: break;
    }
}

void RtfParser::pictureWord(RtfKeyword keyword, const RtfToken &token)
{
    switch (keyword.word) {
    case RtfWord::PictureFormat: m_picture.setFormat(RtfPicture::Format(keyword.value)); break;
    case RtfWord::PictureGoalWidth: m_picture.setGoalWidth(Twips(token.parameter)); break;
    case RtfWord::PictureGoalHeight: m_picture.setGoalHeight(Twips(token.parameter)); break;
    // Picture scales are clamped to 0..10000.
    case RtfWord::PictureScaleX: m_picture.setScaleX(std::clamp(token.parameter, 0, 10000)); break;
    case RtfWord::PictureScaleY: m_picture.setScaleY(std::clamp(token.parameter, 0, 10000)); break;
    default: break;
    }
}

bool RtfParser::characterWord(RtfKeyword keyword, const RtfToken &token)
{
    RtfCharState &chars = state().chars;
    switch (keyword.word) {
    case RtfWord::Plain:
        // Resets all character state, then sets the \deff font.
        chars = RtfCharState{};
        chars.font = m_defaultFont;
        break;
    case RtfWord::Font: chars.font = token.parameter; break;
    case RtfWord::FontSize:
        // \fs without a positive value gives 24 half-points, and larger values are capped: \fs0 →
        // 24, \fs1000 → 400.
        chars.halfPoints = token.hasParameter && token.parameter > 0 ? std::min(token.parameter, MaxHalfPoints) : 24;
        break;
    case RtfWord::Bold: chars.bold = Flag(token); break;
    case RtfWord::Italic: chars.italic = Flag(token); break;
    case RtfWord::StrikeOut: chars.strikeOut = Flag(token); break;
    case RtfWord::Hidden: chars.hidden = Flag(token); break;
    case RtfWord::Underline:
        chars.underline = Flag(token) ? QTextCharFormat::UnderlineStyle(keyword.value) : QTextCharFormat::NoUnderline;
        break;
    case RtfWord::UnderlineNone: chars.underline = QTextCharFormat::NoUnderline; break;
    case RtfWord::VerticalAlignment:
        chars.verticalAlignment = QTextCharFormat::VerticalAlignment(keyword.value);
        break;
    case RtfWord::Capitalization:
        chars.capitalization = Flag(token) ? QFont::Capitalization(keyword.value) : QFont::MixedCase;
        break;
    case RtfWord::Foreground: chars.foreground = token.parameter; break;
    case RtfWord::Background: chars.background = token.parameter; break;
    case RtfWord::UnicodeSkip: state().unicodeSkip = std::clamp(token.parameter, 0, MaxUnicodeSkip); return true;
    case RtfWord::Character: appendString(QString(QChar(char16_t(keyword.value)))); return true;
    case RtfWord::PageNumber:
        if (m_pageFields)
            appendString(QStringLiteral("%page%"));
        return true;
    case RtfWord::FootnoteMark:
        // In the body, each \chftn numbers the next footnote: 1, 2, and so on. In a footnote flow,
        // m_footnoteMark is set, and every mark there shows that footnote's number.
        appendString(QString::number(m_footnoteMark > 0 ? m_footnoteMark : ++m_footnoteCount));
        return true;
    default: return false;
    }
    // Makes prepareText compare the run format again at the next text.
    m_formatDirty = true;
    return true;
}

bool RtfParser::paragraphWord(RtfKeyword keyword, const RtfToken &token)
{
    RtfParagraphState &paragraph = state().paragraph;
    switch (keyword.word) {
    case RtfWord::ParagraphDefault: {
        // List labels reset their paragraph but stay in the table cell.
        const RtfParagraphState previous = paragraph;
        paragraph = RtfParagraphState{};
        if (state().destination == RtfDestination::ListText) {
            paragraph.inTable = previous.inTable;
            paragraph.nesting = previous.nesting;
        }
        break;
    }
    case RtfWord::Paragraph: closeParagraph(); break;
    case RtfWord::PageBreak: pageBreak(); break;
    case RtfWord::Alignment: paragraph.alignment = Qt::Alignment(keyword.value); break;
    case RtfWord::LeftIndent: paragraph.leftIndent = Indent(token.parameter); break;
    case RtfWord::RightIndent: paragraph.rightIndent = Indent(token.parameter); break;
    case RtfWord::FirstLineIndent: paragraph.firstLineIndent = Indent(token.parameter); break;
    case RtfWord::SpaceBefore: paragraph.spaceBefore = Space(token.parameter); break;
    case RtfWord::SpaceAfter: paragraph.spaceAfter = Space(token.parameter); break;
    case RtfWord::LineSpacing: paragraph.lineSpacing = Space(token.parameter); break;
    case RtfWord::LineMultiple: paragraph.lineMultiple = Flag(token); break;
    case RtfWord::TabPosition: paragraph.addTab(Twips(token.parameter)); break;
    // Bar tabs are kept as left tabs at the position that follows.
    case RtfWord::BarTab: paragraph.nextTabType = QTextOption::LeftTab; break;
    case RtfWord::TabType: paragraph.nextTabType = QTextOption::TabType(keyword.value); break;
    case RtfWord::PageBreakBefore: paragraph.pageBreakBefore = Flag(token); break;
    case RtfWord::ParagraphShading: paragraph.shading = token.parameter; break;
    // Only marks the paragraph; its table opens when text or a cell end first needs the paragraph.
    case RtfWord::InTable: paragraph.inTable = true; break;
    case RtfWord::NestingLevel: paragraph.nesting = ClampLevel(token.parameter); break;
    default: return false;
    }
    return true;
}

bool RtfParser::tableWord(RtfKeyword keyword, const RtfToken &token)
{
    RtfRowState &row = state().row;
    switch (keyword.word) {
    case RtfWord::RowDefaults: row = RtfRowState{}; break;
    case RtfWord::CellEdge:
        // The column that reaches RtfMaxColumns stops the whole parse; it is still added to the
        // row definition.
        if (row.def.cells.size() >= RtfMaxColumns)
            tooWide();
        row.addCell(Twips(token.parameter), m_colors);
        break;
    case RtfWord::Cell: endCell(1); break;
    case RtfWord::Row: endRow(1); break;
    // A nested cell is at least level 2, or the paragraph's own level when that is higher.
    case RtfWord::NestedCell: endCell(std::max(2, state().paragraph.tableLevel())); break;
    case RtfWord::NestedRow: endRow(std::max(2, state().paragraph.tableLevel())); break;
    case RtfWord::RowLeft: row.def.leftTwips = Twips(token.parameter); break;
    // \trgaph sets both side paddings, and negative values become 0.
    case RtfWord::RowGap: row.def.paddingLeft = row.def.paddingRight = std::max(Twips(token.parameter), 0); break;
    case RtfWord::RowPaddingLeft: row.def.paddingLeft = std::max(Twips(token.parameter), 0); break;
    case RtfWord::RowPaddingRight: row.def.paddingRight = std::max(Twips(token.parameter), 0); break;
    case RtfWord::RowPaddingTop: row.def.paddingTop = std::max(Twips(token.parameter), 0); break;
    case RtfWord::RowPaddingBottom: row.def.paddingBottom = std::max(Twips(token.parameter), 0); break;
    case RtfWord::RowAlignment: row.def.alignment = Qt::Alignment(keyword.value); break;
    case RtfWord::RowHeader: row.def.header = true; break;
    case RtfWord::CellBorder: row.borderSide = RtfRowState::BorderSide(keyword.value); break;
    case RtfWord::OtherBorder: row.borderSide = RtfRowState::BorderSide::None; break;
    case RtfWord::BorderStyle:
        if (RtfBorder *border = row.border())
            border->style = QTextFrameFormat::BorderStyle(keyword.value);
        break;
    case RtfWord::BorderWidth:
        if (RtfBorder *border = row.border())
            border->widthTwips = std::clamp(token.parameter, 0, 1440);
        break;
    case RtfWord::BorderColor:
        if (RtfBorder *border = row.border())
            border->color = m_colors.color(token.parameter);
        break;
    case RtfWord::CellPaddingLeft: row.cell.padding.setLeft(std::max(Twips(token.parameter), 0)); break;
    case RtfWord::CellPaddingRight: row.cell.padding.setRight(std::max(Twips(token.parameter), 0)); break;
    case RtfWord::CellPaddingTop: row.cell.padding.setTop(std::max(Twips(token.parameter), 0)); break;
    case RtfWord::CellPaddingBottom: row.cell.padding.setBottom(std::max(Twips(token.parameter), 0)); break;
    case RtfWord::CellBackground: row.cellBackground = token.parameter; break;
    case RtfWord::CellPattern: row.cellPattern = token.parameter; break;
    case RtfWord::CellShading: row.cellShading = token.parameter; break;
    case RtfWord::CellMerge: row.cell.horizontalMerge = RtfCellDef::Merge(keyword.value); break;
    case RtfWord::CellVerticalMerge: row.cell.verticalMerge = RtfCellDef::Merge(keyword.value); break;
    case RtfWord::CellVerticalAlignment: row.cell.verticalAlignment = Qt::Alignment(keyword.value); break;
    default: return false;
    }
    return true;
}

void RtfParser::documentWord(RtfKeyword keyword, const RtfToken &token)
{
    // Section margins count only before the first \sect.
    const bool firstSection = m_sections == 0;
    const int twips = Twips(token.parameter);
    switch (keyword.word) {
    case RtfWord::Ansi: m_codePage = keyword.value; break;
    case RtfWord::AnsiCodePage:
        // Overrides the code page that \ansi, \mac, \pc or \pca set; a value of 0 or below is
        // ignored.
        if (token.parameter > 0)
            m_codePage = token.parameter;
        break;
    case RtfWord::DefaultTab:
        if (twips > 0)
            m_defaultTab = twips;
        break;
    case RtfWord::DefaultFont:
        m_defaultFont = token.parameter;
        // Also applies to the current group, since that state was copied before \deff was seen.
        state().chars.font = token.parameter;
        m_formatDirty = true;
        break;
    case RtfWord::PaperWidth:
        if (twips > 0) {
            // Kept as the document paper too, which \sectd restores for later sections.
            m_documentPaper.sizeMm.setWidth(Millimetres(twips));
            m_page.paper.sizeMm.setWidth(Millimetres(twips));
        }
        break;
    case RtfWord::PaperHeight:
        if (twips > 0) {
            m_documentPaper.sizeMm.setHeight(Millimetres(twips));
            m_page.paper.sizeMm.setHeight(Millimetres(twips));
        }
        break;
    case RtfWord::Landscape:
        m_documentPaper.landscape = true;
        m_page.paper.landscape = true;
        break;
    case RtfWord::MarginLeft: m_page.marginsMm.setLeft(Millimetres(twips)); break;
    case RtfWord::MarginRight: m_page.marginsMm.setRight(Millimetres(twips)); break;
    case RtfWord::MarginTop: m_page.marginsMm.setTop(Millimetres(twips)); break;
    case RtfWord::MarginBottom: m_page.marginsMm.setBottom(Millimetres(twips)); break;
    case RtfWord::SectionPaperWidth:
        if (twips > 0)
            sectionPaper().sizeMm.setWidth(Millimetres(twips));
        break;
    case RtfWord::SectionPaperHeight:
        if (twips > 0)
            sectionPaper().sizeMm.setHeight(Millimetres(twips));
        break;
    case RtfWord::SectionLandscape: sectionPaper().landscape = true; break;
    case RtfWord::SectionMarginLeft:
        if (firstSection)
            m_page.marginsMm.setLeft(Millimetres(twips));
        break;
    case RtfWord::SectionMarginRight:
        if (firstSection)
            m_page.marginsMm.setRight(Millimetres(twips));
        break;
    case RtfWord::SectionMarginTop:
        if (firstSection)
            m_page.marginsMm.setTop(Millimetres(twips));
        break;
    case RtfWord::SectionMarginBottom:
        if (firstSection)
            m_page.marginsMm.setBottom(Millimetres(twips));
        break;
    case RtfWord::SectionDefaults:
        // a later section starts from the document's paper again
        if (!m_page.laterSections.isEmpty())
            sectionPaper() = m_documentPaper;
        break;
    case RtfWord::Section:
        // The open paragraph is closed first, so the pending break falls on the next paragraph.
        if (m_paragraphOpen)
            closeParagraph();
        ++m_sections;
        // Each \sect sets a break; a \sbknone after it in the new section's properties clears it
        // again.
        m_sectionBreakPending = true;
        startSection();
        break;
    case RtfWord::TitlePage:
        // A \titlepg counts only in the first section.
        if (m_page.laterSections.isEmpty())
            m_titlePage = true;
        break;
    case RtfWord::FacingPages: m_facingPages = true; break;
    case RtfWord::SectionBreak:
        if (keyword.value == 0)
            m_sectionBreakPending = false;
        break;
    default: break;
    }
}

RtfPaper &RtfParser::sectionPaper()
{
    // Before any later section is recorded, section words change the first section's paper;
    // afterwards they change the latest recorded section.
    return m_page.laterSections.isEmpty() ? m_page.paper : m_page.laterSections.back().paper;
}

// Only the body's own sections can start on other paper; a break inside
// a table or a header stays a page break.
void RtfParser::startSection()
{
    // Child parsers, and sections inside an open table, record no new paper.
    if (!m_capturesFlows || !m_tables.empty())
        return;
    // The new section starts where the next body paragraph will go, on a copy of the previous
    // section's paper that its own words then change.
    m_page.laterSections.push_back(RtfSectionStart{m_body.nextParagraphPosition(), sectionPaper()});
}

int RtfParser::currentCodePage() const
{
    // The font's own code page wins. An unknown font id, or a code page of 0, falls back to the
    // document's code page.
    const RtfFont *font = m_fonts.find(m_stack.back().chars.font);
    return font && font->codePage > 0 ? font->codePage : m_codePage;
}

QTextCharFormat RtfParser::charFormat() const
{
    return m_stack.back().chars.format(m_fonts, m_colors);
}

QTextBlockFormat RtfParser::blockFormat() const
{
    QTextBlockFormat format = m_stack.back().paragraph.format(m_units, m_colors);
    if (m_paragraphPageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

RtfSink &RtfParser::sink()
{
    // Text goes to the innermost open table's current cell, or to the body when no table is open.
    return m_tables.empty() ? static_cast<RtfSink &>(m_body) : m_tables.back()->currentCell();
}

void RtfParser::appendBytes(QByteArrayView bytes)
{
    // Hidden text is dropped before any paragraph or run is opened for it.
    if (state().chars.hidden)
        return;
    prepareText();
    const int codePage = currentCodePage();
    // Bytes of one code page are decoded together, since a multibyte character can be split over
    // several tokens or \'hh escapes. A change of code page decodes the earlier bytes first.
    if (codePage != m_pendingCodePage)
        decodePendingBytes();
    m_pendingCodePage = codePage;
    m_pendingBytes += bytes;
}

void RtfParser::appendString(const QString &string)
{
    if (state().chars.hidden)
        return;
    prepareText();
    // Pending bytes are decoded first, so they keep their place before the string.
    decodePendingBytes();
    m_pendingText += string;
}

// Text of equal format stays one run, so that placeholders like "%sw%" are
// found in one piece even when the writer split them into groups.
void RtfParser::prepareText()
{
    ensureParagraph();
    // The format is rebuilt only after a word changed it, and the run is flushed only if the
    // result differs.
    if (!m_formatDirty)
        return;
    m_formatDirty = false;
    const QTextCharFormat format = charFormat();
    if (format != m_pendingFormat) {
        flushText();
        m_pendingFormat = format;
    }
}

void RtfParser::decodePendingBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    m_pendingText += m_decoder.decode(m_pendingCodePage, m_pendingBytes);
    m_pendingBytes.clear();
}

void RtfParser::flushText()
{
    decodePendingBytes();
    if (m_pendingText.isEmpty())
        return;
    m_pendingText.removeIf(IsStructural);
    if (!m_pendingText.isEmpty())
        sink().insertText(m_pendingText, m_pendingFormat);
    m_pendingText.clear();
}

void RtfParser::insertPicture()
{
    // Resets the picture for the next one; the optional is empty when take() yields no image.
    const std::optional<RtfImage> picture = std::exchange(m_picture, RtfPicture{}).take();
    // A hidden picture, or one outside text, is dropped before its resource is added.
    if (!picture || state().chars.hidden || !inText())
        return;
    const QString name = NextImageName();
    // The image is registered under a unique name, which the image format then refers to.
    m_doc.addResource(QTextDocument::ImageResource, QUrl(name), picture->image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(m_units.pixels(picture->sizeTwips.width()));
    format.setHeight(m_units.pixels(picture->sizeTwips.height()));
    // Opens the paragraph and flushes pending text, so the image lands after the text that came
    // before it.
    prepareText();
    flushText();
    sink().insertImage(format);
}

void RtfParser::ensureParagraph()
{
    if (!m_paragraphOpen)
        openParagraph(ClampLevel(state().paragraph.tableLevel()));
}

void RtfParser::openParagraph(int level)
{
    syncTables(level);
    // A page break and a section break both become a break before this paragraph; exchange
    // consumes them, so only one paragraph gets the break.
    m_paragraphPageBreak = std::exchange(m_pageBreakPending, false);
    m_paragraphPageBreak |= std::exchange(m_sectionBreakPending, false);
    // syncTables ran first, so sink() is the cell at this paragraph's level.
    sink().startParagraph(blockFormat(), charFormat());
    m_paragraphOpen = true;
    m_paragraphLevel = level;
}

void RtfParser::closeParagraph()
{
    // \par with no text still opens and closes an empty paragraph, so blank lines survive.
    ensureParagraph();
    flushText();
    // The block format is taken again at the end, so paragraph words after the text, such as \qc
    // before \par, still apply.
    sink().endParagraph(blockFormat());
    m_paragraphOpen = false;
}

void RtfParser::pageBreak()
{
    if (m_paragraphOpen)
        closeParagraph();
    m_pageBreakPending = true;
}

// Opens or closes tables so that text goes to the given nesting level;
// a closed table goes into the flow around it.
void RtfParser::syncTables(int level)
{
    // Tables deeper than level are closed, innermost first. After pop_back, sink() is the
    // enclosing cell or the body, which receives the table.
    while (int(m_tables.size()) > level) {
        std::unique_ptr<RtfTableModel> table = m_tables.back()->finish(state().row.def);
        m_tables.pop_back();
        // A collector may yield no table; nothing is inserted then.
        if (!table)
            continue;
        // After MaxTables tables, later ones are dissolved: their cells' content goes straight
        // into the surrounding flow.
        if (m_tableCount++ < MaxTables)
            sink().insertTable(std::move(table));
        else
            table->moveCellsInto(sink());
    }
    while (int(m_tables.size()) < level)
        m_tables.push_back(std::make_unique<RtfTableCollector>());
}

void RtfParser::endCell(int level)
{
    level = ClampLevel(level);
    // If the open paragraph belongs to another level, such as body text followed by \cell, it is
    // closed there, and a fresh paragraph is opened at the cell's level.
    if (m_paragraphOpen && m_paragraphLevel != level)
        closeParagraph();
    if (!m_paragraphOpen)
        openParagraph(level);
    // Every \cell ends with a closed paragraph, even in an empty cell; openParagraph synced the
    // tables to level 1 or more, so m_tables.back() exists.
    closeParagraph();
    if (m_tables.back()->cellCount() >= RtfMaxColumns)
        tooWide();
    m_tables.back()->endCell();
}

// Columns beyond what a page can show would vanish; the template is refused.
void RtfParser::tooWide()
{
    m_tableTooWide = true;
    m_finished = true;
}

void RtfParser::endRow(int level)
{
    level = ClampLevel(level);
    if (m_paragraphOpen)
        closeParagraph();
    // Opens the table at this level even when no paragraph did, as in a row of empty cells.
    syncTables(level);
    m_tables.back()->endRow(state().row.def);
    // A full collector is closed and a fresh one opened at the same level, so a long table is
    // split into parts that go into the flow one after another.
    if (m_tables.back()->isFull()) {
        syncTables(level - 1);
        syncTables(level);
    }
}

void RtfParser::finish()
{
    m_unicodePending = 0;
    if (m_paragraphOpen)
        closeParagraph();
    // Closes every open table into the body.
    syncTables(0);
    appendFootnotes();
    QTextOption option = m_doc.defaultTextOption();
    // The \deftab distance, in twips, becomes the document's default tab stop distance in pixels.
    option.setTabStopDistance(m_units.pixels(m_defaultTab));
    m_doc.setDefaultTextOption(option);
}

// Footnotes follow the body, each in its own paragraphs.
void RtfParser::appendFootnotes()
{
    // Each footnote is parsed after the body, at the document's end.
    for (const Footnote &footnote : m_footnotes) {
        QTextCursor end(&m_doc);
        end.movePosition(QTextCursor::End);
        // The inserted empty block gives the footnote a paragraph of its own; the child's first
        // paragraph takes that block.
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        RtfParser flow(*this, end);
        // A footnote before any \chftn has number 0 and is shown as 1.
        flow.m_footnoteMark = std::max(footnote.number, 1);
        flow.parse(footnote.rtf);
    }
    m_footnotes.clear();
}
