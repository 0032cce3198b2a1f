/*
 * Tests ReadRtf and ReadRtfFile, which parse RTF bytes into a QTextDocument and, when given an
 * RtfPageSetup, report the paper, margins and later sections. Most cases wrap a body in Rtf so
 * that a known font and colour table is in place. They then inspect the result through helpers
 * that walk blocks, fragments and child frames. Sizes are compared through TwipsToDocumentUnits
 * rather than fixed numbers. The last group feeds broken, huge, truncated and random input and
 * requires only that the reader returns true and keeps the readable text.
 */
#include "reports/DocumentUnits.h"
#include "reports/rtf/RtfReader.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// A document with two fonts (f1 is Cyrillic) and colours 1 red, 2 blue, 3 grey.
QByteArray Rtf(const QByteArray &body)
{
    // Colour index 0 is the empty automatic entry before the first semicolon, so \cf1 is red, \cf2
    // blue and \cf3 grey. \deff0 makes Arial the default font. No \fs is given, and the format
    // tests expect 12 points.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\froman\\fcharset204 Times Cyr;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red204\\green204\\blue204;}\n"
           + body + "}";
}

QByteArray Fixture(const QString &name)
{
    // qFatal ends the whole run on a missing fixture, since fixtures are also loaded from data
    // functions, where a single row can't be failed.
    QFile file(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + "/tests/reports/rtf/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// One fragment of text with its character format; Qt merges neighbouring text of equal format into
// one fragment, so a run ends where the format changes.
struct Run
{
    QString text;
    QTextCharFormat format;
};

QList<Run> Runs(const QTextDocument &doc)
{
    QList<Run> runs;
    // Block iteration covers every block of the document, including those inside table cells.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append(Run{it.fragment().text(), it.fragment().charFormat()});
    }
    return runs;
}

// The format of the run that holds text; fails the test when there is none.
QTextCharFormat FormatOf(const QTextDocument &doc, const QString &text)
{
    for (const Run &run : Runs(doc)) {
        if (run.text.contains(text))
            return run.format;
    }
    // The default format has no bold, colour or family, so the caller's check fails, and the
    // warning shows the text that was searched.
    qWarning() << "no run with" << text << "in" << doc.toPlainText();
    return QTextCharFormat();
}

QTextBlock BlockWith(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(text))
            return block;
    }
    // An invalid block when nothing matches: isValid is false and blockFormat reads as defaults.
    return QTextBlock();
}

QList<QTextTable *> Tables(const QTextFrame *frame)
{
    QList<QTextTable *> tables;
    // Only direct children are returned. Nested tables are reached by passing a table back in as
    // the frame.
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.append(table);
    }
    return tables;
}

QString CellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects from the cell's first to its last position. selectedText gives a paragraph break
    // inside the cell as QChar::ParagraphSeparator.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

QColor CellColor(QTextTable *table, int row, int column)
{
    const QTextCharFormat format = table->cellAt(row, column).format();
    // An invalid QColor when no background is set, which keeps "no shading" apart from any colour.
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : QColor();
}

int ImageCount(const QTextDocument &doc)
{
    int count = 0;
    for (const Run &run : Runs(doc)) {
        if (run.format.isImageFormat()) {
            ++count;
            // Warns without failing when an image run names a resource the document doesn't hold.
            if (doc.resource(QTextDocument::ImageResource, QUrl(run.format.toImageFormat().name())).isNull())
                qWarning() << "image without resource";
        }
    }
    return count;
}

QByteArray PngBytes()
{
    // A real PNG made by Qt gives picture data that the reader must be able to decode; the colour
    // plays no part in the checks.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray JpegBytes()
{
    // 16 x 16 pixels with no size in the RTF. readsPictures expects 15 twips per pixel, 240 twips
    // each way.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void rejectsInputThatIsNotRtf_data();
    void rejectsInputThatIsNotRtf();
    void readsMissingFileAsEmpty();
    void keepsPlaceholderInOneRun_data();
    void keepsPlaceholderInOneRun();
    void readsCharacterFormats_data();
    void readsCharacterFormats();
    void readsParagraphFormats_data();
    void readsParagraphFormats();
    void readsTabStops();
    void readsDefaultTabStop_data();
    void readsDefaultTabStop();
    void readsBreaks();
    void decodesText_data();
    void decodesText();
    void skipsDestinations_data();
    void skipsDestinations();
    void readsTableGrid();
    void readsCellShadingAndBorders();
    void readsMergedCells();
    void keepsNestedTablesApart_data();
    void keepsNestedTablesApart();
    void readsPictures_data();
    void readsPictures();
    void readsPageSetup_data();
    void readsPageSetup();
    void recordsLaterSections();
    void readsLibreOfficeSheet();
    void readsLibreOfficeLandscape();
    void readsWordDocument();
    void survivesHostileInput_data();
    void survivesHostileInput();
    void survivesEveryTruncation();
    void flattensTablesBeyondTheLimit();
    void survivesRandomBytes();
};

void TestRtfReader::rejectsInputThatIsNotRtf_data()
{
    QTest::addColumn<QByteArray>("input");
    // "almost" stops short of the full header, and "html" holds a header that isn't at the start,
    // so only input beginning with the header is accepted.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Hallo Welt");
    QTest::newRow("html") << QByteArray("<html><body>{\\rtf1}</body></html>");
    QTest::newRow("almost") << QByteArray("{\\rt");
    QTest::newRow("binary") << QByteArray(64, '\0');
}

void TestRtfReader::rejectsInputThatIsNotRtf()
{
    QFETCH(QByteArray, input);
    QTextDocument doc;
    doc.setPlainText("old content");
    RtfPageSetup page;
    page.paper.landscape = true;
    // A rejected input still empties doc and resets page to A4 upright, whatever they held before.
    QVERIFY(!ReadRtf(input, doc, &page));
    QVERIFY(doc.isEmpty());
    QCOMPARE(page.paper.sizeMm, QSizeF(210, 297));
    QVERIFY(!page.paper.landscape);
}

void TestRtfReader::readsMissingFileAsEmpty()
{
    QTextDocument doc;
    doc.setPlainText("old content");
    // A missing file is reported as RtfError::Missing, and doc is cleared as well.
    QCOMPARE(ReadRtfFile("/nonexistent/mask.rtf", doc), RtfError::Missing);
    QVERIFY(doc.isEmpty());
}

void TestRtfReader::keepsPlaceholderInOneRun_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each body breaks %sw% apart in the source: across groups, with different revision ids, with
    // an escaped letter, or with a format switched on and off in the middle. The resulting format
    // is bold throughout each time.
    QTest::newRow("split groups") << QByteArray("Wert {\\b %s}{\\b w%} mm\\par");
    QTest::newRow("revision marks") << QByteArray("Wert {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b\\insrsid1 %}"
                                                  "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b\\insrsid2 sw%} mm\\par");
    QTest::newRow("escaped letter") << QByteArray("Wert {\\b %\\'73w%} mm\\par");
    QTest::newRow("format toggled back") << QByteArray("Wert \\b %s\\i\\i0 w%\\b0  mm\\par");
}

void TestRtfReader::keepsPlaceholderInOneRun()
{
    QFETCH(QByteArray, body);
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf(body), doc));
    QCOMPARE(doc.toPlainText(), "Wert %sw% mm");
    const QList<Run> runs = Runs(doc);
    // The whole placeholder must come out as one fragment, which happens only when the formats on
    // both sides of each break end up equal.
    const auto placeholder = std::find_if(runs.begin(), runs.end(), [](const Run &run) { return run.text == "%sw%"; });
    QVERIFY(placeholder != runs.end());
    QVERIFY(placeholder->format.fontWeight() == QFont::Bold);
}

void TestRtfReader::readsCharacterFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");

    // QColor() stands for "no brush set". \fs counts half points, so \fs33 gives 16.5 points. \cf0
    // returns to automatic, which sets no foreground at all. \highlight, \cb and \chcbpat all give
    // a background from the colour table. \plain resets the character format but not the
    // paragraph.
    const QColor none;
    QTest::newRow("bold") << QByteArray("\\b fett\\b0 normal") << "fett" << true << false << false << none << none
                          << "Arial" << 12.0;
    QTest::newRow("bold off") << QByteArray("\\b fett\\b0 normal") << "normal" << false << false << false << none
                              << none << "Arial" << 12.0;
    QTest::newRow("italic") << QByteArray("\\i kursiv") << "kursiv" << false << true << false << none << none
                            << "Arial" << 12.0;
    QTest::newRow("underline") << QByteArray("\\ul unter\\ulnone  ohne") << "unter" << false << false << true << none
                               << none << "Arial" << 12.0;
    QTest::newRow("ulnone") << QByteArray("\\ul unter\\ulnone  ohne") << "ohne" << false << false << false << none
                            << none << "Arial" << 12.0;
    QTest::newRow("ul0") << QByteArray("\\ul unter\\ul0  ohne") << "ohne" << false << false << false << none << none
                         << "Arial" << 12.0;
    QTest::newRow("colour") << QByteArray("{\\cf1 rot} schwarz") << "rot" << false << false << false
                            << QColor(255, 0, 0) << none << "Arial" << 12.0;
    QTest::newRow("automatic colour") << QByteArray("\\cf1 rot\\cf0  auto") << "auto" << false << false << false
                                      << none << none << "Arial" << 12.0;
    QTest::newRow("highlight") << QByteArray("\\highlight3 markiert") << "markiert" << false << false << false << none
                               << QColor(204, 204, 204) << "Arial" << 12.0;
    QTest::newRow("cb") << QByteArray("\\cb2 blau") << "blau" << false << false << false << none
                        << QColor(0, 0, 255) << "Arial" << 12.0;
    QTest::newRow("chcbpat") << QByteArray("\\chcbpat1 rot") << "rot" << false << false << false << none
                             << QColor(255, 0, 0) << "Arial" << 12.0;
    QTest::newRow("font and size") << QByteArray("\\f1\\fs33 gross") << "gross" << false << false << false << none
                                   << none << "Times Cyr" << 16.5;
    QTest::newRow("group restores") << QByteArray("{\\b\\i\\fs40 innen} aussen") << "aussen" << false << false
                                    << false << none << none << "Arial" << 12.0;
    QTest::newRow("plain resets") << QByteArray("\\b\\f1\\cf1 x\\plain  einfach") << "einfach" << false << false
                                  << false << none << none << "Arial" << 12.0;
}

void TestRtfReader::readsCharacterFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf(body), doc));
    const QTextCharFormat format = FormatOf(doc, text);
    // QTEST compares with the column of the same name in the current data row.
    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(), "foreground");
    QTEST(format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : QColor(), "background");
    QTEST(format.fontFamilies().toStringList().value(0), "family");
    QTEST(format.fontPointSize(), "points");
}

void TestRtfReader::readsParagraphFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QList<int>>("twips");   // left, right, first line, before, after
    QTest::addColumn<int>("lineHeightType");
    QTest::addColumn<double>("lineHeight");

    const QList<int> zero{0, 0, 0, 0, 0};
    QTest::newRow("left") << QByteArray("\\ql Absatz\\par") << int(Qt::AlignLeft) << zero
                          << int(QTextBlockFormat::SingleHeight) << 0.0;
    QTest::newRow("centre") << QByteArray("\\qc Absatz\\par") << int(Qt::AlignHCenter) << zero
                            << int(QTextBlockFormat::SingleHeight) << 0.0;
    QTest::newRow("right") << QByteArray("\\qr Absatz\\par") << int(Qt::AlignRight) << zero
                           << int(QTextBlockFormat::SingleHeight) << 0.0;
    QTest::newRow("justified") << QByteArray("\\qj Absatz\\par") << int(Qt::AlignJustify) << zero
                               << int(QTextBlockFormat::SingleHeight) << 0.0;
    // \pard drops the centring and indent of the paragraph before, so the second one is plain
    // left.
    QTest::newRow("pard resets") << QByteArray("\\qc\\li720 Eins\\par\\pard Absatz\\par") << int(Qt::AlignLeft)
                                 << zero << int(QTextBlockFormat::SingleHeight) << 0.0;
    // Paragraph properties belong to the paragraph ended by the next \par, even when set after its
    // text.
    QTest::newRow("set at the end") << QByteArray("Absatz\\qr\\par") << int(Qt::AlignRight) << zero
                                    << int(QTextBlockFormat::SingleHeight) << 0.0;
    QTest::newRow("indents") << QByteArray("\\li720\\ri360\\fi-360\\sb240\\sa120 Absatz\\par") << int(Qt::AlignLeft)
                             << QList<int>{720, 360, -360, 240, 120} << int(QTextBlockFormat::SingleHeight) << 0.0;
    // \sl with \slmult1 is a multiple of single spacing, 240 twips: 360 / 240 = 1.5, stored as 150
    // percent. With \slmult0 a positive \sl is a minimum height, and a negative one is exactly its
    // absolute value, here 300 twips.
    QTest::newRow("line multiple") << QByteArray("\\sl360\\slmult1 Absatz\\par") << int(Qt::AlignLeft) << zero
                                   << int(QTextBlockFormat::ProportionalHeight) << 150.0;
    QTest::newRow("line at least") << QByteArray("\\sl480\\slmult0 Absatz\\par") << int(Qt::AlignLeft) << zero
                                   << int(QTextBlockFormat::MinimumHeight) << TwipsToDocumentUnits(480);
    QTest::newRow("line exactly") << QByteArray("\\sl-300\\slmult0 Absatz\\par") << int(Qt::AlignLeft) << zero
                                  << int(QTextBlockFormat::FixedHeight) << TwipsToDocumentUnits(300);
}

void TestRtfReader::readsParagraphFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, twips);
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf(body), doc));
    const QTextBlockFormat format = BlockWith(doc, "Absatz").blockFormat();
    QTEST(int(format.alignment() & Qt::AlignHorizontal_Mask), "alignment");
    QCOMPARE(format.leftMargin(), TwipsToDocumentUnits(twips[0]));
    QCOMPARE(format.rightMargin(), TwipsToDocumentUnits(twips[1]));
    QCOMPARE(format.textIndent(), TwipsToDocumentUnits(twips[2]));
    QCOMPARE(format.topMargin(), TwipsToDocumentUnits(twips[3]));
    QCOMPARE(format.bottomMargin(), TwipsToDocumentUnits(twips[4]));
    QTEST(format.lineHeightType(), "lineHeightType");
    QTEST(format.lineHeight(), "lineHeight");
}

void TestRtfReader::readsTabStops()
{
    QTextDocument doc;
    // A kind such as \tqc, \tqr or \tqdec applies to the \tx that follows it; a plain \tx is a
    // left tab. A decimal tab becomes a delimiter tab on a comma.
    QVERIFY(ReadRtf(Rtf("\\tx1000\\tqc\\tx3000\\tqr\\tx5000\\tqdec\\tx7000 a\\tab b\\tab c\\par"), doc));
    const QTextBlock block = doc.begin();
    QCOMPARE(block.text(), "a\tb\tc");
    const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 4);
    QCOMPARE(tabs[0].type, QTextOption::LeftTab);
    QCOMPARE(tabs[1].type, QTextOption::CenterTab);
    QCOMPARE(tabs[2].type, QTextOption::RightTab);
    QCOMPARE(tabs[2].position, TwipsToDocumentUnits(5000));
    QCOMPARE(tabs[3].type, QTextOption::DelimiterTab);
    QCOMPARE(tabs[3].delimiter, QChar(u','));
}

void TestRtfReader::readsDefaultTabStop_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("twips");
    // Without \deftab the RTF default of 720 twips applies.
    QTest::newRow("rtf default") << Rtf("a\\tab b") << 720;
    QTest::newRow("deftab") << QByteArray("{\\rtf1\\deftab1134 a\\tab b}") << 1134;
}

void TestRtfReader::readsDefaultTabStop()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, twips);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QCOMPARE(doc.defaultTextOption().tabStopDistance(), TwipsToDocumentUnits(twips));
}

void TestRtfReader::readsBreaks()
{
    QTextDocument doc;
    // \line stays inside the block as a line separator, and \page ends the paragraph with a page
    // break before the next one. The closing \par\par leaves an empty last block, giving four
    // blocks: Eins/Zwei, Drei, Vier and the empty one.
    QVERIFY(ReadRtf(Rtf("Eins\\line Zwei\\par Drei\\page Vier\\par\\par"), doc));
    QCOMPARE(doc.blockCount(), 4);
    QCOMPARE(doc.begin().text(), QString("Eins") + QChar::LineSeparator + "Zwei");
    QCOMPARE(BlockWith(doc, "Drei").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    QCOMPARE(BlockWith(doc, "Vier").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(doc.lastBlock().text(), QString());
}

void TestRtfReader::decodesText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Without \ansicpg the code page is Windows-1252. \fcharset204 changes how \' escapes decode
    // only inside that font, as the escape after the group shows.
    QTest::newRow("windows-1252") << Rtf("Caf\\'e9 \\'fcber 5\\'80") << "Café über 5€";
    QTest::newRow("default code page") << QByteArray("{\\rtf1 \\'e9\\'80}") << "é€";
    QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}") << "Аб";
    QTest::newRow("font charset") << Rtf("{\\f1 \\'c0\\'e1} \\'c0") << "Аб À";
    QTest::newRow("unicode skips one") << Rtf("\\u8364\\'80 Euro") << "€ Euro";
    QTest::newRow("unicode skips two") << Rtf("\\uc2\\u8364\\'80\\'80x") << "€x";
    QTest::newRow("unicode skips none") << Rtf("\\uc0\\u8364 x") << "€x";
    QTest::newRow("unicode skip ends with group") << Rtf("{\\uc3\\u8364}x") << "€x";
    QTest::newRow("skip count in group") << Rtf("{\\uc2 \\u8364??}\\u8364?x") << "€€x";
    QTest::newRow("negative") << Rtf("\\u-3913\\'3f") << QString(QChar(0xF0B7));
    QTest::newRow("surrogate pair") << Rtf("\\u-10179?\\u-8704?") << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("control symbols") << Rtf("a\\~b\\-c\\_d\\{\\}\\\\") << "a\u00A0b\u00ADc\u2011d{}\\";
    QTest::newRow("typography") << Rtf("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
                                << "\u2014\u2013\u2022\u2018\u2019\u201C\u201D";
    // Line breaks in the source are not text, so the two halves join.
    QTest::newRow("line breaks in source") << Rtf("ge\r\nteilt") << "geteilt";
}

void TestRtfReader::decodesText()
{
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    QTEST(doc.toRawText(), "text");
}

void TestRtfReader::skipsDestinations_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("text");

    // Each group hides GEHEIM in a destination that must produce no text, and simplified closes
    // the gap it leaves. In "binary braces", \bin3 takes the three raw bytes after its space,
    // braces included, and the group of the following text closes the blob. Fields are the
    // exception: \fldinst is dropped but \fldrslt is shown, with or without \*.
    const QString plain = "vorher nachher";
    QTest::newRow("unknown ignorable") << QByteArray("{\\*\\unbekannt GEHEIM}") << plain;
    QTest::newRow("info") << QByteArray("{\\info{\\title GEHEIM}{\\author GEHEIM}}") << plain;
    QTest::newRow("stylesheet") << QByteArray("{\\stylesheet{\\s1\\b GEHEIM;}}") << plain;
    QTest::newRow("listtable") << QByteArray("{\\*\\listtable{\\list{\\listname GEHEIM;}}}") << plain;
    QTest::newRow("listoverridetable") << QByteArray("{\\listoverridetable{\\listoverride GEHEIM}}") << plain;
    QTest::newRow("rsidtbl") << QByteArray("{\\*\\rsidtbl \\rsid123 GEHEIM}") << plain;
    QTest::newRow("generator") << QByteArray("{\\*\\generator GEHEIM;}") << plain;
    QTest::newRow("themedata") << QByteArray("{\\*\\themedata 504b0304GEHEIM}") << plain;
    QTest::newRow("colorschememapping") << QByteArray("{\\*\\colorschememapping 3c3fGEHEIM}") << plain;
    QTest::newRow("latentstyles") << QByteArray("{\\*\\latentstyles{\\lsdlockedexcept GEHEIM;}}") << plain;
    QTest::newRow("datastore") << QByteArray("{\\*\\datastore 0105GEHEIM}") << plain;
    QTest::newRow("xmlnstbl") << QByteArray("{\\*\\xmlnstbl {\\xmlns1 GEHEIM}}") << plain;
    QTest::newRow("pgdsctbl") << QByteArray("{\\*\\pgdsctbl{\\pgdsc0 GEHEIM;}}") << plain;
    QTest::newRow("header") << QByteArray("{\\header \\pard GEHEIM\\par}") << plain;
    QTest::newRow("footer") << QByteArray("{\\footerr \\pard GEHEIM\\par}") << plain;
    QTest::newRow("pnseclvl") << QByteArray("{\\*\\pnseclvl1\\pnucrm{\\pntxta GEHEIM}}") << plain;
    QTest::newRow("bookmark") << QByteArray("{\\*\\bkmkstart GEHEIM}{\\bkmkend GEHEIM}") << plain;
    QTest::newRow("nonshppict") << QByteArray("{\\nonshppict{\\pict\\wmetafile8 0102}}") << plain;
    QTest::newRow("binary braces") << QByteArray("{\\*\\blob \\bin3 }}{GEHEIM}") << plain;
    QTest::newRow("field result") << QByteArray("{\\field{\\*\\fldinst HYPERLINK GEHEIM}{\\fldrslt Ergebnis }}")
                                  << "vorher Ergebnis nachher";
    QTest::newRow("field without star") << QByteArray("{\\field{\\fldinst PAGE GEHEIM}{\\fldrslt {\\b 1} }}")
                                        << "vorher 1 nachher";
    QTest::newRow("hidden text") << QByteArray("{\\v GEHEIM}") << plain;
}

void TestRtfReader::skipsDestinations()
{
    QFETCH(QByteArray, group);
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf("vorher " + group + "nachher\\par"), doc));
    QTEST(doc.toPlainText().simplified(), "text");
}

void TestRtfReader::readsTableGrid()
{
    QTextDocument doc;
    // \cellx gives each cell's right edge in twips, so the widths are the differences: 2000, 5000
    // - 2000 = 3000 and 6000 - 5000 = 1000. A \par inside a cell adds a paragraph to that cell,
    // and an empty \cell stays an empty cell.
    QVERIFY(ReadRtf(Rtf("Davor\\par"
                        "\\trowd\\trgaph108\\cellx2000\\cellx5000\\cellx6000"
                        "\\pard\\intbl A1\\cell B1\\par zweite\\cell C1\\cell\\row"
                        "\\trowd\\trgaph108\\cellx2000\\cellx5000\\cellx6000"
                        "\\pard\\intbl A2\\cell\\cell C2\\cell\\row"
                        "\\pard Danach\\par"),
                    doc));
    const QList<QTextTable *> tables = Tables(doc.rootFrame());
    QCOMPARE(tables.size(), 1);
    QTextTable *table = tables.first();
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(CellText(table, 0, 0), "A1");
    QCOMPARE(CellText(table, 0, 1), QString("B1") + QChar::ParagraphSeparator + "zweite");
    QCOMPARE(CellText(table, 1, 1), QString());
    QCOMPARE(CellText(table, 1, 2), "C2");

    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths[0], QTextLength(QTextLength::FixedLength, TwipsToDocumentUnits(2000)));
    QCOMPARE(widths[1], QTextLength(QTextLength::FixedLength, TwipsToDocumentUnits(3000)));
    QCOMPARE(widths[2], QTextLength(QTextLength::FixedLength, TwipsToDocumentUnits(1000)));
    // \trgaph108 becomes the cells' left padding.
    QCOMPARE(table->cellAt(0, 0).format().toTableCellFormat().leftPadding(), TwipsToDocumentUnits(108));

    QCOMPARE(doc.begin().text(), "Davor");
    QCOMPARE(doc.lastBlock().text(), "Danach");
}

void TestRtfReader::readsCellShadingAndBorders()
{
    QTextDocument doc;
    // \clshdng is in hundredths of a percent and mixes the pattern colour into the background.
    // With neither colour set, 2500 gives 255 x 0.75 = 191 for each channel. 5000 of blue over
    // grey (204,204,204) gives (102, 102, 229.5 rounded to 230). The first cell is plain red, and
    // the last, with nothing set, has no colour.
    QVERIFY(ReadRtf(Rtf("\\trowd\\clbrdrt\\brdrs\\brdrw30\\brdrcf2\\clbrdrb\\brdrdb\\brdrw10\\clcbpat1\\cellx2000"
                        "\\clshdng2500\\cellx4000"
                        "\\clcfpat2\\clcbpat3\\clshdng5000\\clvertalc\\cellx6000\\cellx8000"
                        "\\pard\\intbl rot\\cell grau\\cell mix\\cell ohne\\cell\\row"),
                    doc));
    QTextTable *table = Tables(doc.rootFrame()).value(0);
    QVERIFY(table);
    QCOMPARE(CellColor(table, 0, 0), QColor(255, 0, 0));
    QCOMPARE(CellColor(table, 0, 1), QColor(191, 191, 191));
    QCOMPARE(CellColor(table, 0, 2), QColor(102, 102, 230));
    QCOMPARE(CellColor(table, 0, 3), QColor());

    const QTextTableCellFormat bordered = table->cellAt(0, 0).format().toTableCellFormat();
    // \brdrw is in twips and \brdrcf2 picks blue. \brdrs is solid and \brdrdb double, and a side
    // without a border stays 0.
    QCOMPARE(bordered.topBorder(), TwipsToDocumentUnits(30));
    QCOMPARE(bordered.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(bordered.topBorderBrush().color(), QColor(0, 0, 255));
    QCOMPARE(bordered.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    QCOMPARE(bordered.leftBorder(), 0.0);
    QCOMPARE(table->cellAt(0, 2).format().verticalAlignment(), QTextCharFormat::AlignMiddle);
}

void TestRtfReader::readsMergedCells()
{
    QTextDocument doc;
    // The third row's edge at 3000 joins the first row's 2000, 4000 and 6000 into the grid 2000,
    // 3000, 4000, 6000, four columns. So "breit", 0 to 4000, spans three columns, "hoch" from 4000
    // to 6000 spans two rows, "b" covers 2000 to 4000, two columns, and "links" and "rechts" take
    // two each.
    QVERIFY(ReadRtf(Rtf("\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\clvmgf\\cellx6000"
                        "\\pard\\intbl breit\\cell\\cell hoch\\cell\\row"
                        "\\trowd\\cellx2000\\cellx4000\\clvmrg\\cellx6000"
                        "\\pard\\intbl a\\cell b\\cell\\cell\\row"
                        // a row with other cell edges: the grid gets their union
                        "\\trowd\\cellx3000\\cellx6000"
                        "\\pard\\intbl links\\cell rechts\\cell\\row"),
                    doc));
    QTextTable *table = Tables(doc.rootFrame()).value(0);
    QVERIFY(table);
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 4);
    const QTextTableCell wide = table->cellAt(0, 0);
    QCOMPARE(wide.columnSpan(), 3);
    QCOMPARE(CellText(table, 0, 0), "breit");
    const QTextTableCell tall = table->cellAt(0, 3);
    QCOMPARE(tall.rowSpan(), 2);
    QCOMPARE(CellText(table, 0, 3), "hoch");
    QCOMPARE(CellText(table, 1, 0), "a");
    QCOMPARE(table->cellAt(1, 1).columnSpan(), 2);
    QCOMPARE(CellText(table, 1, 1), "b");
    QCOMPARE(table->cellAt(2, 0).columnSpan(), 2);
    QCOMPARE(CellText(table, 2, 0), "links");
    QCOMPARE(table->cellAt(2, 2).columnSpan(), 2);
    QCOMPARE(CellText(table, 2, 2), "rechts");
}

void TestRtfReader::keepsNestedTablesApart_data()
{
    // Both forms must give the same structure.
    QTest::addColumn<QByteArray>("rtf");
    // Word's form: inner rows end with \nestrow after their properties.
    QTest::newRow("word") << Rtf("\\pard\\intbl\\itap1 Aussen A\\par"
                                 "\\pard\\intbl\\itap2 Innen 1\\nestcell Innen 2\\nestcell"
                                 "{\\*\\nesttableprops\\trowd\\cellx1500\\cellx3000\\nestrow}{\\nonesttables\\par}"
                                 "\\pard\\intbl\\itap1 \\cell Aussen B\\cell"
                                 "\\trowd\\cellx4000\\cellx8000\\row"
                                 "\\pard Ende\\par");
    // LibreOffice ends the outer row with a stray empty \cell.
    QTest::newRow("libreoffice") << Fixture("libreoffice-nested.rtf");
}

void TestRtfReader::keepsNestedTablesApart()
{
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    const QList<QTextTable *> tables = Tables(doc.rootFrame());
    // The inner cells must end up in a table inside the outer first cell, and the outer row keeps
    // exactly two cells, without an extra one from the inner row's end.
    QCOMPARE(tables.size(), 1);
    QTextTable *outer = tables.first();
    QCOMPARE(outer->rows(), 1);
    QCOMPARE(outer->columns(), 2);
    QCOMPARE(CellText(outer, 0, 1), "Aussen B");
    const QList<QTextTable *> inner = Tables(outer);
    QCOMPARE(inner.size(), 1);
    QCOMPARE(inner.first()->columns(), 2);
    QCOMPARE(CellText(inner.first(), 0, 0), "Innen 1");
    QCOMPARE(CellText(inner.first(), 0, 1), "Innen 2");
    QVERIFY(CellText(outer, 0, 0).startsWith("Aussen A"));
    QCOMPARE(doc.lastBlock().text(), "Ende");
}

void TestRtfReader::readsPictures_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("images");
    QTest::addColumn<QSizeF>("twips");

    const QByteArray png = PngBytes();
    const QByteArray jpeg = JpegBytes();
    // \picwgoal and \pichgoal are in twips, scaled by \picscalex and \picscaley in percent: 1200 x
    // 50% = 600 and 900 x 200% = 1800. Hex data may hold spaces and line breaks, and \bin takes
    // the raw bytes. Metafiles, undecodable data and cut-off hex give no image.
    QTest::newRow("png hex") << "{\\pict\\pngblip\\picwgoal1200\\pichgoal900 " + png.toHex() + "}" << 1
                             << QSizeF(1200, 900);
    QTest::newRow("png scaled") << "{\\pict\\pngblip\\picwgoal1200\\pichgoal900\\picscalex50\\picscaley200\n"
                                       + png.toHex(' ') + "}"
                                << 1 << QSizeF(600, 1800);
    QTest::newRow("jpeg binary") << "{\\pict\\jpegblip\\bin" + QByteArray::number(jpeg.size()) + " " + jpeg + "}" << 1
                                 << QSizeF(16 * 15, 16 * 15);
    // Only the \shppict picture is taken, with its picprop and blipuid groups skipped. The
    // \nonshppict fallback is dropped, so the count stays 1.
    QTest::newRow("shppict") << "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv b}}}\\pngblip"
                                "{\\*\\blipuid 00ff}\\picwgoal300\\pichgoal300 "
                                    + png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}"
                             << 1 << QSizeF(300, 300);
    QTest::newRow("metafile") << QByteArray("{\\pict\\wmetafile8\\picwgoal300\\pichgoal300 0100090000}") << 0
                              << QSizeF();
    QTest::newRow("broken png") << QByteArray("{\\pict\\pngblip 89504e470d0a1a0a0000}") << 0 << QSizeF();
    QTest::newRow("truncated") << "{\\pict\\pngblip " + png.toHex().left(40) << 0 << QSizeF();
}

void TestRtfReader::readsPictures()
{
    QFETCH(QByteArray, picture);
    QFETCH(int, images);
    QFETCH(QSizeF, twips);
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf("Bild " + picture + " danach\\par"), doc));
    QCOMPARE(ImageCount(doc), images);
    // Rows without an image only check that nothing was inserted.
    if (images == 0)
        return;
    QVERIFY(doc.toPlainText().startsWith("Bild "));
    QVERIFY(doc.toPlainText().endsWith(" danach"));
    for (const Run &run : Runs(doc)) {
        if (run.format.isImageFormat()) {
            QCOMPARE(run.format.toImageFormat().width(), TwipsToDocumentUnits(twips.width()));
            QCOMPARE(run.format.toImageFormat().height(), TwipsToDocumentUnits(twips.height()));
        }
    }
}

void TestRtfReader::readsPageSetup_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<bool>("landscape");

    // Twips become millimetres as x 25.4 / 1440: 11906 gives 210.009 and 567 gives 10.001. Without
    // settings, A4 with 25 mm margins applies. QMarginsF runs left, top, right, bottom, so
    // \margr567 lands third. The first section's own keywords override the document's, while later
    // sections change nothing here.
    QTest::newRow("defaults") << Rtf("Text") << QSizeF(210, 297) << QMarginsF(25, 25, 25, 25) << false;
    QTest::newRow("document") << Rtf("\\paperw11906\\paperh16838\\margl1134\\margr567\\margt1701\\margb1417 Text")
                              << QSizeF(210.009, 297.004) << QMarginsF(20.003, 30.004, 10.001, 24.994) << false;
    QTest::newRow("landscape") << Rtf("\\paperw16838\\paperh11906\\landscape Text") << QSizeF(297.004, 210.009)
                               << QMarginsF(25, 25, 25, 25) << true;
    QTest::newRow("section") << Rtf("\\paperw11906\\paperh16838\\margl1134\\sectd\\lndscpsxn\\pgwsxn16838"
                                    "\\pghsxn11906\\marglsxn567 Text")
                             << QSizeF(297.004, 210.009) << QMarginsF(10.001, 25, 25, 25) << true;
    QTest::newRow("later sections ignored") << Rtf("\\margl1134 Eins\\sect\\sectd\\lndscpsxn\\marglsxn567 Zwei")
                                            << QSizeF(210, 297) << QMarginsF(20.003, 25, 25, 25) << false;
}

void TestRtfReader::readsPageSetup()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QSizeF, paper);
    QFETCH(QMarginsF, margins);
    QTextDocument doc;
    RtfPageSetup page;
    QVERIFY(ReadRtf(rtf, doc, &page));
    // Compared in hundredths of a millimetre, enough to absorb the rounding of twips into
    // millimetres.
    QCOMPARE(qRound(page.paper.sizeMm.width() * 100), qRound(paper.width() * 100));
    QCOMPARE(qRound(page.paper.sizeMm.height() * 100), qRound(paper.height() * 100));
    QCOMPARE(qRound(page.marginsMm.left() * 100), qRound(margins.left() * 100));
    QCOMPARE(qRound(page.marginsMm.top() * 100), qRound(margins.top() * 100));
    QCOMPARE(qRound(page.marginsMm.right() * 100), qRound(margins.right() * 100));
    QCOMPARE(qRound(page.marginsMm.bottom() * 100), qRound(margins.bottom() * 100));
    QTEST(page.paper.landscape, "landscape");
}

// Each later section of the body with the paper it has: \sectd returns
// to the document's paper, a section without it keeps the one before.
void TestRtfReader::recordsLaterSections()
{
    QTextDocument doc;
    RtfPageSetup page;
    // The \sect inside the header and the one inside a table cell start no section, so only Zwei,
    // Drei and Vier count. Drei has no \sectd and keeps Zwei's landscape paper.
    QVERIFY(ReadRtf(Rtf("\\paperw11906\\paperh16838 Eins\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 Zwei"
                        "\\sect Drei\\sect\\sectd Vier"
                        "{\\header Kopf\\sect Kopf}"
                        "\\par\\trowd\\cellx2000\\pard\\intbl A\\sect B\\cell\\row"),
                    doc, &page));
    QCOMPARE(page.paper.sizeMm.toSize(), QSize(210, 297));
    QCOMPARE(page.laterSections.size(), 3);
    const QStringList texts{"Zwei", "Drei", "Vier"};
    const QList<QSize> papers{QSize(297, 210), QSize(297, 210), QSize(210, 297)};
    const QList<bool> landscape{true, true, false};
    for (qsizetype i = 0; i < page.laterSections.size(); ++i) {
        const RtfSectionStart &section = page.laterSections[i];
        // Each position must be exactly the start of a block, and that block begins with the
        // section's first text.
        QCOMPARE(doc.findBlock(section.position).position(), section.position);
        QVERIFY(doc.findBlock(section.position).text().startsWith(texts[i]));
        QCOMPARE(section.paper.sizeMm.toSize(), papers[i]);
        QCOMPARE(section.paper.landscape, landscape[i]);
    }
}

void TestRtfReader::readsLibreOfficeSheet()
{
    QTextDocument doc;
    RtfPageSetup page;
    // A LibreOffice sheet with title, placeholders, special characters, a shaded table with merged
    // cells and one picture. The stylesheet's style names must not leak into the text.
    QVERIFY(ReadRtf(Fixture("libreoffice-sheet.rtf"), doc, &page));
    QCOMPARE(doc.begin().text(), "Berechnungsblatt Mechanik");
    QCOMPARE(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(FormatOf(doc, "%sw%").fontWeight() == QFont::Bold);
    QVERIFY(BlockWith(doc, "Preis 5 €, Café über Straße.").isValid());
    QVERIFY(FormatOf(doc, "rechtsbündig kursiv").fontItalic());
    QCOMPARE(FormatOf(doc, "rot").foreground().color(), QColor(255, 0, 0));
    QVERIFY(FormatOf(doc, "unterstrichen").fontUnderline());
    QVERIFY(!doc.toPlainText().contains("Heading"));

    QTextTable *table = Tables(doc.rootFrame()).value(0);
    QVERIFY(table);
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(CellText(table, 0, 0), "Größe");
    QCOMPARE(CellColor(table, 0, 0), QColor(221, 221, 221));
    QCOMPARE(CellText(table, 1, 1), "%sw%");
    QCOMPARE(table->cellAt(2, 0).columnSpan(), 2);
    QCOMPARE(CellText(table, 2, 0), "Ergebnis %c_sw%");
    QCOMPARE(table->cellAt(3, 0).rowSpan(), 2);
    QCOMPARE(CellText(table, 4, 1), "unten");
    QCOMPARE(ImageCount(doc), 1);
    QCOMPARE(qRound(page.marginsMm.left()), 20);
}

void TestRtfReader::readsLibreOfficeLandscape()
{
    QTextDocument doc;
    RtfPageSetup page;
    QVERIFY(ReadRtf(Fixture("libreoffice-landscape.rtf"), doc, &page));
    QVERIFY(page.paper.landscape);
    QCOMPARE(qRound(page.paper.sizeMm.width()), 297);
    QCOMPARE(qRound(page.paper.sizeMm.height()), 210);
    QCOMPARE(qRound(page.marginsMm.top()), 12);
    QCOMPARE(qRound(page.marginsMm.right()), 16);
    QVERIFY(FormatOf(doc, "%bed%").fontWeight() == QFont::Bold);
    QTextTable *table = Tables(doc.rootFrame()).value(0);
    QVERIFY(table);
    QCOMPARE(CellColor(table, 0, 0), QColor(0xff, 0x99, 0x99));
    QCOMPARE(CellText(table, 0, 1), "%c_bed%%t_bed%");
    QCOMPARE(doc.lastBlock().text(), "Schluss");
}

void TestRtfReader::readsWordDocument()
{
    QTextDocument doc;
    RtfPageSetup page;
    // Text marked SECRET sits in parts that must be skipped. The first table row must come out as
    // a header row, and the page is landscape.
    QVERIFY(ReadRtf(Fixture("word-style.rtf"), doc, &page));
    QVERIFY(!doc.toPlainText().contains("SECRET"));
    QCOMPARE(doc.begin().text(), "Nachweis Mechanik");
    QCOMPARE(FormatOf(doc, "Nachweis Mechanik").fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(FormatOf(doc, "Nachweis Mechanik").fontPointSize(), 16.0);
    QVERIFY(BlockWith(doc, "Spaltweite\t%sw%\tmm \u2013 Preis 3€ \u201CZitat\u201D").isValid());
    QVERIFY(FormatOf(doc, "Verweis").fontUnderline());
    QVERIFY(BlockWith(doc, "Aufzählung").isValid());
    QVERIFY(page.paper.landscape);
    QCOMPARE(qRound(page.paper.sizeMm.width()), 297);

    QTextTable *table = Tables(doc.rootFrame()).value(0);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(table->format().headerRowCount(), 1);
    QCOMPARE(CellText(table, 0, 0), "Größe");
    QCOMPARE(CellColor(table, 0, 1), QColor(217, 217, 217));
    QCOMPARE(CellColor(table, 1, 0), QColor(191, 191, 191));
    QCOMPARE(CellText(table, 1, 1), "%c_bed%");
    QCOMPARE(ImageCount(doc), 1);
}

void TestRtfReader::survivesHostileInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Each row must return true without running away, and must keep the readable text; an empty
    // expected text would skip the comparison. 200000 unclosed braces test nesting depth, "extra
    // closing braces" shows that text after the outer group ends is ignored, and "huge bin" asks
    // for far more bytes than exist.
    QTest::newRow("deep nesting") << "{\\rtf1 Anfang" + QByteArray(200000, '{') + "x" << "Anfang";
    QTest::newRow("deep nesting closed") << "{\\rtf1 A" + QByteArray(5000, '{') + QByteArray(5000, '}') + "B}"
                                         << "AB";
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 A}}}}B") << "A";
    QTest::newRow("truncated text") << QByteArray("{\\rtf1 Hallo Welt") << "Hallo Welt";
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 Hallo\\'e") << "Hallo";
    QTest::newRow("truncated word") << QByteArray("{\\rtf1 Hallo\\") << "Hallo";
    QTest::newRow("truncated table") << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl A\\cell B")
                                     << "A B";
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 A{\\pict\\pngblip\\bin2147483647 abc}}") << "A";
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 A{\\pict\\bin-5 }B}") << "AB";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999\\li-99999999999\\cf99999\\f-7"
                                                "\\u-99999999999?\\uc999999 A}")
                                  << "A";
    QTest::newRow("deep table nesting") << QByteArray("{\\rtf1\\intbl\\itap5000 tief\\nestcell\\nestrow}")
                                        << "tief";
    QTest::newRow("row without cells") << QByteArray("{\\rtf1\\row\\cell\\nestrow\\nestcell A}") << "A";
    QTest::newRow("structural characters") << QByteArray("{\\rtf1 A\\u64976?\\u65532?\\u8233?\\u0?B}") << "AB";
    QTest::newRow("nested pictures") << QByteArray("{\\rtf1{\\pict\\pngblip{\\pict{\\pict 00}}}A}") << "A";
    // Switches the code page 2999 times, pages 1 to 2999, each followed by one escaped byte that
    // must still come out as A.
    QTest::newRow("many code pages") << "{\\rtf1" + [] {
        QByteArray words;
        for (int page = 1; page < 3000; ++page)
            words += "\\ansicpg" + QByteArray::number(page) + " \\'41";
        return words;
    }() + "}" << QString(2999, u'A');
}

void TestRtfReader::survivesHostileInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    // Rows with an empty text check only that reading succeeds.
    if (!text.isEmpty())
        QCOMPARE(doc.toPlainText().simplified(), text);
}

void TestRtfReader::survivesEveryTruncation()
{
    const QByteArray rtf = Fixture("word-style.rtf");
    // Cuts the Word fixture every 53 bytes from byte 5 on, so the cuts fall at many different
    // places in the syntax.
    for (qsizetype length = 5; length < rtf.size(); length += 53) {
        QTextDocument doc;
        QVERIFY(ReadRtf(rtf.left(length), doc));
    }
}

void TestRtfReader::flattensTablesBeyondTheLimit()
{
    // Every table makes Qt's next one slower; past 500 only the text is kept.
    QByteArray body;
    // 600 tables of one row each, with a paragraph between them, so that none merges with the one
    // before.
    for (int i = 0; i < 600; ++i)
        body += "\\trowd\\cellx1000\\cellx2000\\intbl z" + QByteArray::number(i) + "\\cell w\\cell\\row\\pard\\par";
    QTextDocument doc;
    QVERIFY(ReadRtf(Rtf(body), doc));
    // The first 500 stay tables, the last holding z499. From z500 on the cell text comes out as
    // plain blocks.
    QCOMPARE(Tables(doc.rootFrame()).size(), 500);
    QCOMPARE(CellText(Tables(doc.rootFrame()).last(), 0, 0), "z499");
    QVERIFY(BlockWith(doc, "z500").isValid());
    QVERIFY(BlockWith(doc, "z599").isValid());
}

void TestRtfReader::survivesRandomBytes()
{
    // A fixed seed keeps the 200 inputs the same on every run, so a failure can be repeated. The
    // backslash appears three times in the alphabet to make control words frequent.
    QRandomGenerator random(20240601);
    const QByteArray alphabet = "{}\\\\\\'0af9 ;\r\nabcdeflqrstuvwxyz-*";
    for (int round = 0; round < 200; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 400; ++i)
            rtf += alphabet.at(random.bounded(int(alphabet.size())));
        QTextDocument doc;
        QVERIFY(ReadRtf(rtf, doc));
    }
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
