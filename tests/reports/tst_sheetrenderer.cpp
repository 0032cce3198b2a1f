/*
 * Tests how a CalculationSheet paginates, writes its pages to PDF with header and footer lines,
 * and prints through PrintSheet. The print tests cover page ranges, copies, collation and paper
 * that changes from page to page. PrintOrder and CountedPages are checked on their own with
 * data-driven rows. MakePages builds documents with a known page count, and NonEmptyLines
 * normalises text extracted from a PDF page. Output files go to m_dir, which initTestCase requires
 * to be valid.
 */
#include "SheetTestSupport.h"
#include "app/SheetPrinting.h"
#include "reports/CalculationSheet.h"

#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// One paragraph per page, each page after the first started by a break.
void MakePages(QTextDocument &doc, const QStringList &pageTexts)
{
    doc.clear();
    QTextCursor cursor(&doc);
    for (int i = 0; i < pageTexts.size(); ++i) {
        if (i > 0) {
            QTextBlockFormat pageBreak;
            pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(pageBreak);
        }
        cursor.insertText(pageTexts[i]);
    }
}

// Drops whitespace-only lines and collapses runs of spaces, so comparisons ignore the spacing the
// PDF text extraction produces.
QStringList NonEmptyLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// Header lines only; %PAGE% becomes the page number, so page 2 reads Blatt 2.
PageSetup Lines()
{
    PageSetup setup;
    setup.line(PageLinePlace::HeaderLeft).text = QStringLiteral("Kopf links");
    setup.line(PageLinePlace::HeaderMid).text = QStringLiteral("Mitte");
    setup.line(PageLinePlace::HeaderRight).text = QStringLiteral("Blatt %PAGE%");
    return setup;
}

} // namespace

class TestSheetRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pdfPagesCarryTheirHeaderAndFooter()
    {
        // The fixed clock keeps the date printed in the footer stable for comparison.
        FixedClock clock;
        ScopedPlatform platform(&clock);
        CalculationSheet sheet;
        MakePages(sheet.document(), {"Inhalt eins", "Inhalt zwei", "Inhalt drei"});
        sheet.renderer().setPageSetup(Lines());
        // The forced page breaks give one page per paragraph, so three pages.
        QCOMPARE(sheet.paginate(QStringLiteral("Mechanik")), 3);

        const QString pdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(sheet.renderer().writePdf(pdf));
        QCOMPARE(PdfPageCount(pdf), 3);

        const QString date = QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
        const QStringList lines = NonEmptyLines(PdfPageText(pdf, 2));
        // Exactly three lines: the three header texts joined on one line, the body, and the
        // footer.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Kopf links Mitte Blatt 2"));
        QCOMPARE(lines[1], QStringLiteral("Inhalt zwei"));
        QCOMPARE(lines[2], QStringLiteral("Ostrelwerk - dept. project engineering %1, page 2 of 3").arg(date));
    }

    void marginsDecideThePages()
    {
        CalculationSheet sheet;
        QTextCursor cursor(&sheet.document());
        for (int i = 0; i < 120; ++i)
            cursor.insertText(QStringLiteral("Zeile %1\n").arg(i));
        PageSetup setup;
        // This first count uses the sheet's default setup; setup is only applied after it.
        const int narrow = sheet.paginate(QString());
        // Top and bottom margins of 100 mm shrink the printable height, so the same 120 lines need
        // more pages.
        setup.marginsMm = QMarginsF(19, 100, 19, 100);
        sheet.renderer().setPageSetup(setup);
        const int wide = sheet.paginate(QString());
        QVERIFY2(narrow >= 2 && wide > narrow, qPrintable(QStringLiteral("%1 / %2").arg(narrow).arg(wide)));
    }

    void printerGetsRangeCopiesAndCollation()
    {
        CalculationSheet sheet;
        MakePages(sheet.document(), {"Inhalt eins", "Inhalt zwei", "Inhalt drei"});
        sheet.renderer().setPageSetup(Lines());
        sheet.paginate(QString());

        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(pdf);
        // Pages 2 to 3 twice, collated, give four pages in the order 2, 3, 2, 3.
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
        printer.setCollateCopies(true);
        QVERIFY(PrintSheet(sheet.renderer(), printer));

        QCOMPARE(PdfPageCount(pdf), 4);
        const QStringList expected = {"Inhalt zwei", "Inhalt drei", "Inhalt zwei", "Inhalt drei"};
        for (int page = 1; page <= 4; ++page)
            QVERIFY(PdfPageText(pdf, page).contains(expected[page - 1]));
    }

    // A printer changes paper between pages as the sheet's sections do.
    void printerFollowsThePaperOfEachPage()
    {
        CalculationSheet sheet;
        // This RTF has a landscape section, and the printed pages 2 and 3 must come out wide, then
        // narrow.
        sheet.load(MaskEntry{QStringLiteral("eigene"), QStringLiteral("Mechanik"),
                             qEnvironmentVariable("SPALTRIX_SOURCE_DIR")
                                 + QStringLiteral("/tests/reports/rtf/word-landscape-section.rtf")});
        QVERIFY(sheet.loadError().isEmpty());
        sheet.paginate(QString());

        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = m_dir.filePath(QStringLiteral("papers.pdf"));
        printer.setOutputFileName(pdf);
        printer.setFromTo(2, 3);
        QVERIFY(PrintSheet(sheet.renderer(), printer));
        QCOMPARE(PdfPagesWide(pdf), (QList<bool>{true, false}));
        QVERIFY(PdfPageText(pdf, 1).contains(QStringLiteral("Querformat-Spalte")));
    }

    void printOrder_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("order");

        QTest::newRow("one copy") << 1 << true << QList<int>{2, 3, 4};
        QTest::newRow("collated") << 2 << true << QList<int>{2, 3, 4, 2, 3, 4};
        QTest::newRow("not collated") << 2 << false << QList<int>{2, 2, 3, 3, 4, 4};
    }

    void printOrder()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, order);
        // PrintOrder(2, 4, copies, collate) lists the pages to print in sequence. For example, two
        // uncollated copies repeat each page before moving on: 2, 2, 3, 3, 4, 4.
        QCOMPARE(PrintOrder(2, 4, copies, collate), order);
    }

    void hydraulicsPipePage_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("pipeDiameter");
        QTest::addColumn<int>("counted");

        // Only the Hydraulik group with 49 entries and an empty value at index 42 loses a page. An
        // empty list, a filled value or another group keeps all 3.
        QTest::newRow("before the first calculation") << "Hydraulik" << 0 << "" << 3;
        QTest::newRow("without pipe") << "Hydraulik" << 49 << "" << 2;
        QTest::newRow("with pipe") << "Hydraulik" << 49 << "150" << 3;
        QTest::newRow("other group") << "Mechanik" << 49 << "" << 3;
    }

    void hydraulicsPipePage()
    {
        QFETCH(QString, group);
        QFETCH(int, entries);
        QFETCH(QString, pipeDiameter);
        QFETCH(int, counted);

        // ReportVariables returns a reference to a list that persists between rows, so each row
        // replaces it entirely before counting.
        ReportList &hydraulics = ReportVariables(QStringLiteral("Hydraulik"));
        hydraulics = ReportList(entries);
        // Index 42 exists only when the list is longer than 42, so the empty-list row sets
        // nothing.
        if (entries > 42)
            hydraulics[42] = {QStringLiteral("%idr%"), pipeDiameter, 0};
        QCOMPARE(CountedPages(3, group), counted);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSheetRenderer)
#include "tst_sheetrenderer.moc"
