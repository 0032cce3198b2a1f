/*
 * Tests FillMasks, which takes a text document, a group name and a list of entries (name, value,
 * colour) and works on the document in place. Placeholders are replaced regardless of letter case,
 * and the value keeps the placeholder's character format. %c_…% markers shade their table cell by
 * verdict, %t_…% markers become a verdict text, and trailing empty paragraphs are removed. Each
 * test builds a small document, calls FillMasks and compares text, blocks or cell colour.
 */
#include "reports/MaskFiller.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The cell colours expected for Failed and Passed.
const QColor LightRed(223, 102, 102);
const QColor LightGreen(160, 208, 159);

// A paragraph and a one-row table whose first cell holds cellText.
void MakeSheet(QTextDocument &doc, const QString &paragraph, const QString &cellText)
{
    doc.setHtml(QStringLiteral("<p>%1</p><table><tr><td>%2</td><td>rest</td></tr></table><p>end</p>")
                    .arg(paragraph, cellText));
}

QTextTable *FirstTable(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// Returns an invalid QColor for an unshaded cell, so QCOMPARE against QColor() means the cell is
// not shaded.
QColor CellBackground(const QTextDocument &doc)
{
    const QBrush brush = FirstTable(doc)->cellAt(0, 0).format().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// Selects from the cell's first to last cursor position. For the one-block cells built here that
// is exactly the cell's text.
QString CellText(const QTextDocument &doc, int column)
{
    const QTextTableCell cell = FirstTable(doc)->cellAt(0, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Walks every block in document order, table cell blocks included, so the paragraph before the
// table comes first.
QStringList Paragraphs(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

} // namespace

class TestMaskFilling : public QObject
{
    Q_OBJECT

private slots:
    // Three occurrences in mixed case in the paragraph plus one in the cell give four values.
    void replacesEveryOccurrenceIgnoringCase()
    {
        QTextDocument doc;
        MakeSheet(doc, QStringLiteral("Spalt %sw% mm, nochmals %SW% und %Sw%"), QStringLiteral("%sw%"));
        FillMasks(doc, QStringLiteral("Mechanik"), {{QStringLiteral("%sw%"), QStringLiteral("0,15"), 0}});
        QCOMPARE(doc.toPlainText().count(QStringLiteral("0,15")), 4);
        QVERIFY(!doc.toPlainText().contains(QStringLiteral("%sw%"), Qt::CaseInsensitive));
    }

    void valueTakesThePlaceholdersFormat()
    {
        QTextDocument doc;
        doc.setHtml(QStringLiteral("<p>vor <b><i>%mat%</i></b> nach</p>"));
        FillMasks(doc, QStringLiteral("Mechanik"), {{QStringLiteral("%mat%"), QStringLiteral("1.4571"), 0}});
        QCOMPARE(doc.toPlainText(), QStringLiteral("vor 1.4571 nach"));
        QTextCursor cursor(&doc);
        // Position 5 is "vor " (4 characters) plus one character of the value. The format read
        // there is the one of the inserted text.
        cursor.setPosition(5); // behind the first character of the value
        QVERIFY(cursor.charFormat().font().bold());
        QVERIFY(cursor.charFormat().font().italic());
        cursor.setPosition(doc.toPlainText().indexOf(QStringLiteral("nach")) + 1);
        QVERIFY(!cursor.charFormat().font().bold());
    }

    void valueHoldingItsOwnPlaceholderIsInsertedOnce()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("a %pod% b"));
        FillMasks(doc, QStringLiteral("Mechanik"), {{QStringLiteral("%pod%"), QStringLiteral("%POD% 2"), 0}});
        // The inserted value is not searched again, so its %POD% stays and nothing repeats.
        QCOMPARE(doc.toPlainText(), QStringLiteral("a %POD% 2 b"));
    }

    void valueBringingAPlaceholderAlongIsFilledLater()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Profil\nWerkstoff %mat%"));
        // The entry order matters: %mat% first brings in %K%, which the later %k% entry then
        // replaces, ignoring case.
        FillMasks(doc, QStringLiteral("Mechanik"),
                  {{QStringLiteral("%mat%"), QStringLiteral("%K%"), 0}, {QStringLiteral("%k%"), QStringLiteral("210"), 0}});
        QCOMPARE(doc.toPlainText(), QStringLiteral("Profil\nWerkstoff 210"));
    }

    void placeholdersStayWithoutValues()
    {
        QTextDocument doc;
        MakeSheet(doc, QStringLiteral("%sw% %c_pe% %t_pe%"), QStringLiteral("%pe%"));
        const QString before = doc.toPlainText();
        FillMasks(doc, QStringLiteral("Mechanik"), {});
        // Neither an empty list nor three default entries names any placeholder, so every
        // placeholder and marker stays as written.
        FillMasks(doc, QStringLiteral("Mechanik"), ReportList(3)); // free entries only
        QCOMPARE(doc.toPlainText(), before);
    }

    void colourMarkers_data()
    {
        QTest::addColumn<bool>("inTable");
        // The colour column holds Verdict values as quint32.
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QColor>("cellColor");
        QTest::addColumn<QString>("remaining");

        QTest::newRow("failed shades its cell") << true << Verdict::Failed << LightRed << QString("4,2");
        QTest::newRow("passed shades its cell") << true << Verdict::Passed << LightGreen << QString("4,2");
        QTest::newRow("neutral keeps the cell") << true << Verdict::Neutral << QColor() << QString("4,2");
        QTest::newRow("no colour keeps the marker") << true << Verdict::None << QColor() << QString("%c_pe%4,2");
        QTest::newRow("outside a table only the marker goes")
            << false << Verdict::Failed << QColor() << QString("4,2");
    }

    // In a table the %c_pe% marker goes away and, for Failed or Passed, its cell is shaded.
    // Verdict::None keeps the marker. Outside a table the marker goes away, and the checked cell
    // ("Zelle") stays unshaded.
    void colourMarkers()
    {
        QFETCH(bool, inTable);
        QFETCH(quint32, color);
        QFETCH(QColor, cellColor);
        QFETCH(QString, remaining);

        QTextDocument doc;
        const QString marked = QStringLiteral("%c_pe%%pe%");
        MakeSheet(doc, inTable ? QStringLiteral("Kopf") : marked, inTable ? marked : QStringLiteral("Zelle"));
        FillMasks(doc, QStringLiteral("Mechanik"), {{QStringLiteral("%pe%"), QStringLiteral("4,2"), color}});

        const QString text = inTable ? CellText(doc, 0) : Paragraphs(doc).first();
        QCOMPARE(text, remaining);
        QCOMPARE(CellBackground(doc), cellColor);
    }

    // The wording depends on group and name: %he2% in Mechanik and %bed% in Statik use the erfüllt
    // text, and every other case uses gültig. Failed and Neutral delete the marker, and None
    // leaves it.
    void verdictMarkers_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QString>("verdict");

        QTest::newRow("passed") << "Mechanik" << "%pe%" << Verdict::Passed << "gültig / valid";
        QTest::newRow("wall thickness in Mechanik")
            << "Mechanik" << "%he2%" << Verdict::Passed << "erfüllt / fullfilled";
        QTest::newRow("condition in Statik") << "Statik" << "%bed%" << Verdict::Passed << "erfüllt / fullfilled";
        QTest::newRow("he2 elsewhere") << "Statik" << "%he2%" << Verdict::Passed << "gültig / valid";
        QTest::newRow("bed elsewhere") << "Hydraulik" << "%bed%" << Verdict::Passed << "gültig / valid";
        QTest::newRow("failed is deleted") << "Mechanik" << "%he2%" << Verdict::Failed << "";
        QTest::newRow("neutral is deleted") << "Mechanik" << "%pe%" << Verdict::Neutral << "";
        QTest::newRow("no colour stays") << "Mechanik" << "%pe%" << Verdict::None << "%T_PE%";
    }

    void verdictMarkers()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(quint32, color);
        QFETCH(QString, verdict);

        QTextDocument doc;
        // typed in upper case to show that markers ignore letter case too
        MakeSheet(doc, QStringLiteral("Nachweis"), QStringLiteral("%T_") + name.mid(1).toUpper());
        FillMasks(doc, group, {{name, QStringLiteral("1"), color}});
        QCOMPARE(CellText(doc, 0), verdict);
    }

    // Only empty blocks at the end are removed. An all-empty document keeps its first block.
    void trailingEmptyParagraphs_data()
    {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("removed") << QStringList{"A", "", "", ""} << QStringList{"A"};
        QTest::newRow("inner kept") << QStringList{"A", "", "B", ""} << QStringList{"A", "", "B"};
        QTest::newRow("first kept") << QStringList{"", "", ""} << QStringList{""};
        QTest::newRow("nothing to remove") << QStringList{"A", "B"} << QStringList{"A", "B"};
    }

    void trailingEmptyParagraphs()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(QStringList, expected);

        QTextDocument doc;
        // Joining with newlines gives one block per list entry.
        doc.setPlainText(paragraphs.join(QLatin1Char('\n')));
        FillMasks(doc, QStringLiteral("Mechanik"), {});
        QCOMPARE(Paragraphs(doc), expected);
    }

    // The page-break block and the empty block after the table both go, while the table and "end"
    // stay.
    void emptyPageAfterTableGoes()
    {
        // An empty paragraph with a page break would start an empty page.
        QTextDocument doc;
        MakeSheet(doc, QStringLiteral("Kopf"), QStringLiteral("Zelle"));
        QTextCursor cursor(&doc);
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat pageBreak;
        pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(pageBreak);
        cursor.insertBlock();

        FillMasks(doc, QStringLiteral("Mechanik"), {});
        QCOMPARE(doc.lastBlock().text(), QStringLiteral("end"));
        QVERIFY(FirstTable(doc));
    }
};

QTEST_MAIN(TestMaskFilling)
#include "tst_maskfilling.moc"
