#pragma once

#include "reports/rtf/RtfCodePages.h"
#include "reports/rtf/RtfCursorSink.h"
#include "reports/rtf/RtfHeaderTables.h"
#include "reports/rtf/RtfKeywords.h"
#include "reports/rtf/RtfPicture.h"
#include "reports/rtf/RtfReader.h"
#include "reports/rtf/RtfState.h"
#include "reports/rtf/RtfTokenizer.h"

#include <QTextDocument>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The RTF reading machine: a group stack of states, the destinations, and the
// text flow into the document body or the cells of open tables. It works in
// one pass with no recursion on the input's nesting.
class RtfParser
{
public:
    RtfParser(QTextDocument &doc, RtfUnits units);

    void parse(QByteArrayView rtf);
    const RtfPageSetup &pageSetup() const { return m_page; }
    // True when a table row had more columns than a sheet can show; parsing
    // stopped there.
    bool tableTooWide() const { return m_tableTooWide; }
    // Reads the template's headers and footers into bands (cleared first).
    void readBands(RtfBands &bands) const;

private:
    // A flow of its own (header, footer, footnote) written at cursor, with
    // the fonts and colours of the outer document.
    RtfParser(const RtfParser &outer, const QTextCursor &cursor);

    // A header, footer or footnote group, kept as RTF until the body is read.
    struct Capture
    {
        RtfKeyword keyword;
        qsizetype start = 0;
    };
    struct Footnote
    {
        int number = 0;
        QByteArray rtf;
    };

    RtfGroupState &state() { return m_stack.back(); }
    bool inText() const;

    void handle(const RtfToken &token);
    void skipToken(const RtfToken &token);
    void groupStart();
    void groupEnd();
    void skipGroup();
    void text(QByteArrayView bytes);
    void hexByte(char byte);
    void binary(QByteArrayView data);
    void controlSymbol(char symbol);
    void controlWord(const RtfToken &token);
    bool destination(RtfKeyword keyword, bool ignorable);
    void documentWord(RtfKeyword keyword, const RtfToken &token);
    RtfPaper &sectionPaper();
    void startSection();
    void fontTableWord(RtfKeyword keyword, const RtfToken &token);
    void colorTableWord(RtfKeyword keyword, const RtfToken &token);
    void pictureWord(RtfKeyword keyword, const RtfToken &token);
    bool characterWord(RtfKeyword keyword, const RtfToken &token);
    bool paragraphWord(RtfKeyword keyword, const RtfToken &token);
    bool tableWord(RtfKeyword keyword, const RtfToken &token);
    bool consumesSkippedCharacter();
    void capture(RtfKeyword keyword);
    void endCapture(QByteArrayView rtf, qsizetype end);
    void fieldResult();
    void appendFootnotes();

    int currentCodePage() const;
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    RtfSink &sink();

    void appendBytes(QByteArrayView bytes);
    void appendString(const QString &string);
    void prepareText();
    void decodePendingBytes();
    void flushText();
    void insertPicture();

    void ensureParagraph();
    void openParagraph(int level);
    void closeParagraph();
    void pageBreak();
    void syncTables(int level);
    void endCell(int level);
    void endRow(int level);
    void tooWide();
    void finish();

    QTextDocument &m_doc;
    RtfUnits m_units;
    RtfCursorSink m_body;
    std::vector<RtfGroupState> m_stack;
    int m_skipDepth = 0;
    bool m_ignorableNext = false;
    bool m_finished = false;
    int m_unicodePending = 0;

    int m_codePage = 1252;
    int m_defaultFont = -1;
    int m_defaultTab = 720;   // twips
    RtfTextDecoder m_decoder;
    RtfFontTable m_fonts;
    std::size_t m_fontGroupDepth = 0;
    RtfColorTable m_colors;
    RtfPicture m_picture;
    std::size_t m_pictureDepth = 0;
    RtfPageSetup m_page;
    RtfPaper m_documentPaper;
    int m_sections = 0;
    bool m_sectionBreakPending = false;
    bool m_tableTooWide = false;

    bool m_capturesFlows = true;   // only the body keeps headers, footers and footnotes
    bool m_pageFields = false;     // page numbers are filled per page in headers and footers
    qsizetype m_position = 0;      // input offset behind the current token
    std::optional<Capture> m_capture;
    std::array<QByteArray, RtfBandVariants> m_bands;   // the first section's, as RTF
    bool m_facingPages = false;
    bool m_titlePage = false;
    std::vector<Footnote> m_footnotes;
    int m_footnoteCount = 0;
    int m_footnoteMark = 0;        // the number \chftn shows inside a footnote
    QByteArray m_fieldInstruction;

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    QString m_pendingText;
    QTextCharFormat m_pendingFormat;
    bool m_formatDirty = true;

    bool m_paragraphOpen = false;
    int m_paragraphLevel = 0;
    bool m_paragraphPageBreak = false;
    bool m_pageBreakPending = false;
    std::vector<std::unique_ptr<RtfTableCollector>> m_tables;
    int m_tableCount = 0;
};
