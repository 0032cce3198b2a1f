/*
 * Runs CalculationSheet against RTF templates from outside the program. Fixture files from the
 * source tree, or RTF written on the spot, are loaded, filled with two Mechanik values and an
 * order number, paginated and written to PDF. The PDF pages are then checked for headers, footers,
 * paper orientation and body text. Other tests feed in unreadable paths, oversized files, tables
 * with too many columns, extreme font sizes and spacing, and a paragraph with 100000 placeholders.
 * They check the error text, the page count, the blank pages and the replacement count. One
 * temporary directory, kept for the whole run, holds every output file.
 */
#include "SheetTestSupport.h"
#include "reports/CalculationSheet.h"
#include "reports/MaskFiller.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <sys/stat.h>

namespace {

QString FixturePath(const QString &name)
{
    // Absolute paths pass through unchanged, so tests can load RTF they write into the temporary
    // directory as well as fixtures from tests/reports/rtf.
    if (QDir::isAbsolutePath(name))
        return name;
    return qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/tests/reports/rtf/") + name;
}

MaskEntry Mask(const QString &path)
{
    // Every test sheet loads as a user mask in the Mechanik group, the same group that writeSheet
    // fills and paginates.
    return {QStringLiteral("eigene"), QStringLiteral("Mechanik"), path};
}

QString PlainText(const QTextDocument &doc)
{
    return doc.toPlainText();
}

} // namespace

// Templates as users bring them from word processors and converters.
class TestUserTemplates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The sheet of a fixture, filled and laid out with the default page setup.
    void writeSheet(CalculationSheet &sheet, const QString &fixture, const QString &pdf)
    {
        // On a load error, QVERIFY returns only from this helper, so the calling test goes on and
        // then fails on its own checks.
        sheet.load(Mask(FixturePath(fixture)));
        QVERIFY2(sheet.loadError().isEmpty(), qPrintable(sheet.loadError()));
        // Both values get colour 0; "%sw%" becomes "0,15" and "%mat%" becomes "1.4571", which are
        // texts that later tests look for in the output.
        sheet.fill(QStringLiteral("Mechanik"), {{QStringLiteral("%sw%"), QStringLiteral("0,15"), 0},
                                                {QStringLiteral("%mat%"), QStringLiteral("1.4571"), 0}});
        // headerAndFooterOnEveryPage expects this number as "Auftrag 4711" on every PDF page.
        sheet.replacePlaceholder(QStringLiteral("%ordernumber%"), QStringLiteral("4711"));
        // Pagination must come before writePdf, so the PDF is written from the laid-out pages.
        sheet.paginate(QStringLiteral("Mechanik"));
        QVERIFY(sheet.renderer().writePdf(pdf));
    }

private slots:
    // Every test writes its output into m_dir, so an unusable temporary directory stops the run
    // before any test starts.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void headerAndFooterOnEveryPage()
    {
        // The clock and the platform are declared before the sheet, so they are destroyed after it
        // and stay in place for the sheet's whole lifetime.
        FixedClock clock;
        ScopedPlatform platform(&clock);
        CalculationSheet sheet;
        const QString pdf = m_dir.filePath(QStringLiteral("bands.pdf"));
        writeSheet(sheet, QStringLiteral("word-header-footer.rtf"), pdf);
        QCOMPARE(PdfPageCount(pdf), 2);
        for (int page = 1; page <= 2; ++page) {
            // simplified folds the line breaks of the extracted text into single spaces, so
            // phrases such as "Seite 1 von 2" match however the extraction breaks lines.
            const QString text = PdfPageText(pdf, page).simplified();
            QVERIFY2(text.contains(QStringLiteral("Auftrag 4711")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Seite %1 von 2").arg(page)), qPrintable(text));
            // the program's own footer line stays beside the template's
            QVERIFY2(text.contains(QStringLiteral("page %1 of 2").arg(page)), qPrintable(text));
        }
        // The header text must reach the PDF without ending up in the body document's plain text.
        QVERIFY(!PlainText(sheet.document()).contains(QStringLiteral("Auftrag")));
    }

    // A title page shows its own header and footer on the first page, facing
    // pages the left-hand header on even pages; without those settings the
    // variants stay unused.
    void headerVariantsOfFirstAndLeftPages_data()
    {
        // In RTF, \titlepg gives the first page its own header and footer, \facingp switches on
        // separate left and right headers, and \sectd resets the section to its defaults.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("headers");   // pages 1 to 3
        QTest::addColumn<QString>("firstFooter");

        const QString first = QStringLiteral("Kopf Erste");
        const QString left = QStringLiteral("Kopf Links");
        const QString right = QStringLiteral("Kopf Rechts");
        // With both settings, page 1 takes the first-page header, even page 2 the left header and
        // page 3 the right one; without \titlepg, page 1 falls back to the right header.
        QTest::newRow("title page, facing pages") << QByteArray("\\facingp\\sectd\\titlepg")
                                                  << QStringList{first, left, right} << QStringLiteral("Fuß Erste");
        QTest::newRow("title page") << QByteArray("\\sectd\\titlepg") << QStringList{first, right, right}
                                    << QStringLiteral("Fuß Erste");
        QTest::newRow("facing pages") << QByteArray("\\facingp\\sectd") << QStringList{right, left, right}
                                      << QStringLiteral("Fuß Folgende");
        QTest::newRow("neither") << QByteArray("\\sectd") << QStringList{right, right, right}
                                 << QStringLiteral("Fuß Folgende");
    }

    void headerVariantsOfFirstAndLeftPages()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, headers);
        QFETCH(QString, firstFooter);
        const QString path = m_dir.filePath(QStringLiteral("variants.rtf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The settings bytes are spliced in between the paper size and the header groups, so rows
        // differ only in their section flags; the two \page breaks give three pages.
        file.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838" + settings
                   + "{\\headerf Kopf Erste\\par}{\\headerl Kopf Links\\par}{\\headerr Kopf Rechts\\par}"
                     "{\\footerf Fu\\'df Erste\\par}{\\footer Fu\\'df Folgende\\par}"
                     "\\pard Eins\\page Zwei\\page Drei\\par}");
        file.close();

        CalculationSheet sheet;
        const QString pdf = m_dir.filePath(QStringLiteral("variants.pdf"));
        writeSheet(sheet, path, pdf);
        QCOMPARE(PdfPageCount(pdf), 3);
        const QStringList all{QStringLiteral("Kopf Erste"), QStringLiteral("Kopf Links"), QStringLiteral("Kopf Rechts")};
        for (int page = 1; page <= 3; ++page) {
            const QString text = PdfPageText(pdf, page);
            for (const QString &header : all)
                QVERIFY2(text.contains(header) == (header == headers[page - 1]), qPrintable(text));
        }
        // Page 1 carries the first-page footer only with \titlepg, while page 2 uses the following
        // footer in every row.
        QVERIFY(PdfPageText(pdf, 1).contains(firstFooter));
        QVERIFY(PdfPageText(pdf, 2).contains(QStringLiteral("Fuß Folgende")));
    }

    void bodyTextOfAWordTemplate_data()
    {
        QTest::addColumn<QString>("text");
        // Each text comes from the filled word-header-footer fixture; the footnote-mark row reads
        // "0,15 mm1" because the filled "%sw%" value is followed directly by the mark's digit.
        QTest::newRow("numbered heading") << QStringLiteral("1.\tNachweis Spaltsieb");
        QTest::newRow("bullet") << QStringLiteral("\u2022\tWerkstoff 1.4571");
        QTest::newRow("footnote mark") << QStringLiteral("Spaltweite 0,15 mm1 gemessen.");
        QTest::newRow("footnote") << QStringLiteral("1 Nach DIN 4189.");
        QTest::newRow("text frame") << QStringLiteral("Rahmentext Prüfer");
    }

    void bodyTextOfAWordTemplate()
    {
        QFETCH(QString, text);
        CalculationSheet sheet;
        writeSheet(sheet, QStringLiteral("word-header-footer.rtf"), m_dir.filePath(QStringLiteral("body.pdf")));
        const QStringList paragraphs = PlainText(sheet.document()).split(QChar(u'\n'));
        // A text matches as a whole paragraph or anywhere in the plain text; on failure, the
        // message lists every paragraph joined by " | ".
        QVERIFY2(paragraphs.contains(text) || PlainText(sheet.document()).contains(text),
                 qPrintable(paragraphs.join(QStringLiteral(" | "))));
        // The frame's text must appear exactly once, so it is not repeated in both the frame and
        // the body.
        QCOMPARE(PlainText(sheet.document()).count(QStringLiteral("Rahmentext")), 1);
    }

    // Section breaks start pages; a section on other paper prints on it,
    // and the page count runs through all of them.
    void sectionsKeepTheirPaper_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<bool>>("wide");
        QTest::addColumn<QStringList>("texts");   // one text of each page

        // "(?s)" lets the dot cross line breaks, so "Teil B" and "Teil C" may sit on different
        // lines of the same landscape second page; the second fixture has a landscape page between
        // two portrait ones.
        QTest::newRow("LibreOffice") << QStringLiteral("libreoffice-sections.rtf") << QList<bool>{false, true}
                                     << QStringList{"Teil A", "(?s)Teil B.*Teil C"};
        QTest::newRow("Word, landscape table") << QStringLiteral("word-landscape-section.rtf")
                                               << QList<bool>{false, true, false}
                                               << QStringList{"Spaltweite 0,15 mm", "Pos\\..*Querformat-Spalte",
                                                              "Anhang hochkant"};
    }

    void sectionsKeepTheirPaper()
    {
        QFETCH(QString, fixture);
        QFETCH(QList<bool>, wide);
        QFETCH(QStringList, texts);
        CalculationSheet sheet;
        const QString pdf = m_dir.filePath(QStringLiteral("sections.pdf"));
        writeSheet(sheet, fixture, pdf);
        // PdfPagesWide gives one flag per page, so the comparison also fixes the page count.
        QCOMPARE(PdfPagesWide(pdf), wide);
        for (int page = 1; page <= texts.size(); ++page) {
            const QString text = PdfPageText(pdf, page);
            QVERIFY2(QRegularExpression(texts[page - 1]).match(text).hasMatch(), qPrintable(text));
            // The program's footer must count the pages of all sections together, for example
            // "page 2 of 3" on the landscape page of the second fixture.
            QVERIFY2(text.contains(QStringLiteral("page %1 of %2").arg(page).arg(texts.size())), qPrintable(text));
        }
    }

    // Placeholders of a later section are filled like the rest.
    void laterSectionsAreFilled()
    {
        CalculationSheet sheet;
        const QString pdf = m_dir.filePath(QStringLiteral("filled.pdf"));
        writeSheet(sheet, QStringLiteral("word-landscape-section.rtf"), pdf);
        // Page 2 is the landscape section, and "1.4571" is the "%mat%" value from writeSheet, so
        // placeholders after the section break were replaced.
        QVERIFY(PdfPageText(pdf, 2).contains(QStringLiteral("1.4571")));
        QCOMPARE(sheet.renderer().blankPages(), QList<int>{});
    }

    void wideTableIsScaledToTheTextWidth()
    {
        CalculationSheet sheet;
        const QString pdf = m_dir.filePath(QStringLiteral("table.pdf"));
        writeSheet(sheet, QStringLiteral("html-wide-table.rtf"), pdf);
        QTextTable *table = nullptr;
        // Once a table is found, the ternary keeps it, so later child frames are ignored and the
        // first QTextTable of the root frame is the one measured.
        for (QTextFrame *frame : sheet.document().rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable *>(frame);
        QVERIFY(table);
        const QRectF tableRect = sheet.document().documentLayout()->frameBoundingRect(table);
        const QTextFrameFormat root = sheet.document().rootFrame()->frameFormat();
        const QRectF rootRect = sheet.document().documentLayout()->frameBoundingRect(sheet.document().rootFrame());
        QVERIFY(tableRect.width() > 0);
        // The table's right edge may not pass the page width less the root frame's left offset,
        // with one unit of slack.
        QVERIFY2(tableRect.right() <= sheet.document().pageSize().width() - rootRect.left() + 1,
                 qPrintable(QStringLiteral("%1 > %2").arg(tableRect.right()).arg(sheet.document().pageSize().width())));
        QVERIFY(root.isValid());
        const QString text = PdfPageText(pdf, 1);
        // Text from inside the scaled table must still print on page 1.
        QVERIFY2(text.contains(QStringLiteral("Summe 249,00")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Gesamtpreis")));
    }

    void unusableTemplateIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // Every unreadable path shares one message; only the oversize and too-many-columns cases
        // have their own.
        QTest::newRow("missing") << QStringLiteral("fehlt.rtf") << QStringLiteral("konnte nicht gelesen werden");
        QTest::newRow("folder") << QStringLiteral("ordner.rtf") << QStringLiteral("konnte nicht gelesen werden");
        QTest::newRow("fifo") << QStringLiteral("fifo.rtf") << QStringLiteral("konnte nicht gelesen werden");
        QTest::newRow("not rtf") << QStringLiteral("text.rtf") << QStringLiteral("konnte nicht gelesen werden");
        QTest::newRow("too large") << QStringLiteral("gross.rtf") << QStringLiteral("größer als 20 MB");
        QTest::newRow("too many columns") << QStringLiteral("spalten.rtf") << QStringLiteral("mehr als 63 Spalten");
    }

    void unusableTemplateIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(file);
        // Each case builds its file under m_dir, except the missing case, which builds nothing.
        if (file == QLatin1String("ordner.rtf")) {
            QVERIFY(QDir().mkpath(path));
        } else if (file == QLatin1String("fifo.rtf")) {
            // mkfifo is POSIX, hence the sys/stat.h include; it creates a named pipe that only the
            // owner may read and write.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (file != QLatin1String("fehlt.rtf")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (file == QLatin1String("text.rtf"))
                out.write("Kein RTF");
            if (file == QLatin1String("gross.rtf")) {
                out.write("{\\rtf1 ");
                // 21 × 1024 × 1024 bytes lies above the limit named in the expected message, while
                // only the short RTF header is actually written.
                QVERIFY(out.resize(21 * 1024 * 1024)); // sparse: nothing is read
            }
            if (file == QLatin1String("spalten.rtf")) {
                QByteArray row = "{\\rtf1\\trowd";
                // 3200 cell boundaries spaced 100 twips apart give one row of 3200 cells, far past
                // the 63 columns of the expected message.
                for (int cell = 1; cell <= 3200; ++cell)
                    row += "\\cellx" + QByteArray::number(cell * 100);
                row += "\\pard\\intbl " + QByteArray("1\\cell ").repeated(3200) + "\\row}";
                out.write(row);
            }
        }
        CalculationSheet sheet;
        sheet.load(Mask(path));
        // The error must name both the reason and the file, and a refused template must leave the
        // document empty.
        QVERIFY2(sheet.loadError().contains(reason), qPrintable(sheet.loadError()));
        QVERIFY(sheet.loadError().contains(file));
        QVERIFY(sheet.document().isEmpty());
    }

    void tooManyColumnsAreRefusedEarly()
    {
        QTextDocument doc;
        // The 20000 boundaries all sit at the same position, with 20000 cells in the row; the raw
        // reader, used here without a CalculationSheet, must return TableTooWide and leave the
        // document empty.
        const QByteArray rtf = "{\\rtf1\\trowd" + QByteArray("\\cellx10").repeated(20000) + "\\intbl"
            + QByteArray("x\\cell").repeated(20000) + "\\row}";
        QCOMPARE(ReadRtfDocument(rtf, doc), RtfError::TableTooWide);
        QVERIFY(doc.isEmpty());
    }

    void absurdSizesStillFillPages_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        // \fs counts half points, so 32000 asks for 16000 points; the loop below requires every
        // run to end up at no more than 200 points.
        QTest::newRow("font size") << QByteArray("{\\rtf1\\fs32000 Riesig %sw%\\par}");
        // \sb and \sa set the spacing before and after a paragraph, and \li and \ri its indents,
        // all in twips and all far beyond a page.
        QTest::newRow("spacing") << QByteArray("{\\rtf1\\sb999999\\sa999999 Abstand\\par Noch einer\\par}");
        QTest::newRow("indents") << QByteArray("{\\rtf1\\li99999\\ri99999 Eingezogen\\par}");
    }

    void absurdSizesStillFillPages()
    {
        QFETCH(QByteArray, rtf);
        CalculationSheet sheet;
        QVERIFY(ReadRtf(rtf, sheet.document()));
        const int pages = sheet.paginate(QStringLiteral("Mechanik"));
        // Layout must still give at least one page and no blank pages.
        QVERIFY(pages >= 1);
        QCOMPARE(sheet.renderer().blankPages(), QList<int>{});
        for (QTextBlock block = sheet.document().begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange &range : block.textFormats())
                QVERIFY(range.format.fontPointSize() <= 200);
        }
    }

    void blankPagesAreFound()
    {
        CalculationSheet sheet;
        // Page 1 holds "Eins", page 2 only the empty paragraph between the two breaks, and page 3
        // "Vier"; blankPages counts pages from 1, so it reports page 2.
        QVERIFY(ReadRtf("{\\rtf1 Eins\\page\\par\\page Vier\\par}", sheet.document()));
        QCOMPARE(sheet.paginate(QStringLiteral("Mechanik")), 3);
        QCOMPARE(sheet.renderer().blankPages(), QList<int>{2});
    }

    void everyPlaceholderOfAHugeParagraphIsReplaced()
    {
        QTextDocument doc;
        const QByteArray chunk = "Wert %sw% und %SW%; ";
        // 50000 chunks put 50000 "%sw%" and 50000 "%SW%" into a single paragraph.
        QVERIFY(ReadRtf("{\\rtf1 " + chunk.repeated(50000) + "\\par}", doc));
        // A count of 100000 means the upper-case form is matched too. Because the replacement
        // itself contains "%sw%", the exact count also shows that inserted text is not searched
        // again.
        QCOMPARE(ReplacePlaceholder(doc, QStringLiteral("%sw%"), QStringLiteral("%sw%=0,15")), 100000);
        QCOMPARE(doc.toPlainText().count(QStringLiteral("%sw%=0,15")), 100000);
        QCOMPARE(doc.toPlainText().count(QStringLiteral("%SW%")), 0);
    }
};

QTEST_MAIN(TestUserTemplates)
#include "tst_usertemplates.moc"
