/*
 * Checks how mask templates become printable sheets. PageOfPaper maps an RTF paper setup onto a
 * SheetPage, and MaskPath resolves a stored template location. LoadTemplate reads an RTF file into
 * one QTextDocument and splits sections on other paper into separate SheetSection documents,
 * capped at MaxLaterSections. Fixtures come from the source tree named by the SPALTRIX_SOURCE_DIR
 * environment variable, which must be set when the tests run.
 */
#include "core/Folders.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskTemplate.h"
#include "reports/rtf/RtfReader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

QString Fixture(const QString &name)
{
    // With the variable unset the prefix is empty, and the path then starts at the file system
    // root.
    return qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/tests/reports/rtf/") + name;
}

// A fixture's first part into doc, its later sections on other paper into later.
void LoadSections(const QString &fixture, QTextDocument &doc, std::vector<SheetSection> &later)
{
    // The QVERIFY and QCOMPARE here only leave this helper; each fixture used with it is expected
    // to start on upright paper.
    SheetPage page;
    QVERIFY(LoadTemplate(Fixture(fixture), doc, page, nullptr, &later));
    QCOMPARE(page.orientation, QPageLayout::Portrait);
}

} // namespace

class TestMaskTemplates : public QObject
{
    Q_OBJECT

private slots:
    // The paper stays as the template has it; only its orientation follows
    // the landscape flag, turned round for a page that is already wide.
    void orientationFromTheTemplate_data()
    {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<bool>("landscapeFlag");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("printedWide");

        // A 210 x 297 page flagged landscape turns to Landscape and prints wide. A 297 x 210 page
        // flagged landscape turns back to Portrait, because its size is already wide, and still
        // prints wide. A square page flagged becomes Landscape, but width equals height, so
        // printedWide is false.
        QTest::newRow("upright") << QSizeF(210, 297) << false << int(QPageLayout::Portrait) << false;
        QTest::newRow("upright, flagged") << QSizeF(210, 297) << true << int(QPageLayout::Landscape) << true;
        QTest::newRow("wide, flagged") << QSizeF(297, 210) << true << int(QPageLayout::Portrait) << true;
        QTest::newRow("wide, not flagged") << QSizeF(297, 210) << false << int(QPageLayout::Landscape) << false;
        QTest::newRow("square, flagged") << QSizeF(200, 200) << true << int(QPageLayout::Landscape) << false;
    }

    void orientationFromTheTemplate()
    {
        QFETCH(QSizeF, paper);
        QFETCH(bool, landscapeFlag);
        QFETCH(int, orientation);
        QFETCH(bool, printedWide);

        RtfPaper setup;
        setup.sizeMm = paper;
        setup.landscape = landscapeFlag;
        const SheetPage page = PageOfPaper(setup);
        QCOMPARE(int(page.orientation), orientation);
        // fullRect applies the orientation to the page size, giving the paper as it will come out
        // of the printer.
        const QSizeF printed = QPageLayout(page.size, page.orientation, QMarginsF()).fullRect().size();
        QCOMPARE(printed.width() > printed.height(), printedWide);
    }

    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("inMaskFolder");

        // A bare name or a relative sub folder counts as inside MaskFolder. A Unix full path and a
        // Windows drive path are both kept as they are, whichever platform runs the test.
        QTest::newRow("file name") << "Mechanik ostrel.rtf" << true;
        QTest::newRow("sub folder") << "alt/Mechanik.rtf" << true;
        QTest::newRow("full path") << "/srv/masken/Mechanik.rtf" << false;
        QTest::newRow("drive") << "D:\\Masken\\Mechanik.rtf" << false;
    }

    void locations()
    {
        QFETCH(QString, location);
        QFETCH(bool, inMaskFolder);
        // The home only has to fix MaskFolder for the expected path.
        SetFolderPaths(QStringLiteral("/home/user/Spaltrix"));
        QCOMPARE(MaskPath(location), inMaskFolder ? MaskFolder() + location : location);
    }

    // Sections on other paper become documents of their own, each starting
    // with its first paragraph or table; the document before keeps no
    // trace of them.
    void sectionsOnOtherPaperAreSplitOff()
    {
        QTextDocument doc;
        std::vector<SheetSection> later;
        LoadSections(QStringLiteral("word-landscape-section.rtf"), doc, later);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Nachweis Spaltsieb\nSpaltweite %sw% mm"));
        QCOMPARE(later.size(), size_t(2));

        QTextDocument &wide = *later[0].doc;
        // The wide section keeps Portrait with a 297 x 210 page size: its wide shape lies in the
        // size, not in the orientation.
        QCOMPARE(later[0].page.orientation, QPageLayout::Portrait);
        QCOMPARE(later[0].page.size.size(QPageSize::Millimeter).toSize(), QSize(297, 210));
        auto *table = qobject_cast<QTextTable *>(wide.rootFrame()->childFrames().value(0));
        QVERIFY(table);
        QCOMPARE(table->columns(), 6);
        QCOMPARE(table->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("%mat%"));
        QString image;
        // Stops at the first image format found; its name is the key of the image resource.
        for (QTextBlock block = wide.begin(); block.isValid() && image.isEmpty(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat())
                    image = it.fragment().charFormat().toImageFormat().name();
            }
        }
        QVERIFY(!image.isEmpty());
        // The picture must resolve among wide's own resources, so images travel with the section
        // they belong to.
        QVERIFY(!wide.resource(QTextDocument::ImageResource, QUrl(image)).value<QImage>().isNull());

        QTextDocument &upright = *later[1].doc;
        QCOMPARE(later[1].page.orientation, QPageLayout::Portrait);
        QCOMPARE(upright.toPlainText(), QStringLiteral("Anhang hochkant"));
        // The appendix keeps its centring but loses the page break before it, since it now begins
        // a document of its own.
        QCOMPARE(upright.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!(upright.begin().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    }

    // Sections on the same paper stay together, with their page break.
    void sectionsOnThePaperBeforeStayTogether()
    {
        QTextDocument doc;
        std::vector<SheetSection> later;
        LoadSections(QStringLiteral("libreoffice-sections.rtf"), doc, later);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Teil A: Eingaben"));
        // Part B's paper differs from part A's, so it starts the one later document; part C is on
        // B's paper and joins it.
        QCOMPARE(later.size(), size_t(1));
        QCOMPARE(later[0].doc->toPlainText(), QStringLiteral("Teil B: Ergebnisse\nTeil C: Bemerkungen"));
    }

    // A template that turns the paper with every paragraph keeps all its
    // text, in a bounded number of documents.
    void endlessPaperChangesAreBounded()
    {
        // Odd sections ask for landscape and even ones return to the document's paper through
        // \sectd, so each of the 500 \sect changes the paper.
        QByteArray rtf = "{\\rtf1\\ansi\\paperw11906\\paperh16838 Teil 0";
        for (int i = 1; i <= 500; ++i)
            rtf += (i % 2 ? "\\sect\\sectd\\lndscpsxn Teil " : "\\sect\\sectd Teil ") + QByteArray::number(i);
        rtf += "}";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quer.rtf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size());
        file.close();

        QTextDocument doc;
        SheetPage page;
        std::vector<SheetSection> later;
        QVERIFY(LoadTemplate(path, doc, page, nullptr, &later));
        // The later documents stop at MaxLaterSections. Sections past the cap still arrive,
        // appended to the last document, which therefore ends with "Teil 500".
        QCOMPARE(later.size(), MaxLaterSections);
        QString text = doc.toPlainText();
        for (const SheetSection &section : later)
            text += QLatin1Char('\n') + section.doc->toPlainText();
        // 501 is Teil 0 in doc plus Teil 1 through Teil 500 across the later documents, so no text
        // is dropped.
        QCOMPARE(text.count(QStringLiteral("Teil ")), 501);
        QVERIFY(later.back().doc->toPlainText().endsWith(QStringLiteral("Teil 500")));
    }

    void missingTemplateLeavesAnEmptySheet()
    {
        QTemporaryDir dir;
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("alt"));
        SheetPage page;
        page.orientation = QPageLayout::Landscape;
        // A missing file clears the old text but leaves page as it was, so the Landscape set
        // before is still there.
        QVERIFY(!LoadTemplate(dir.filePath(QStringLiteral("fehlt.rtf")), doc, page));
        QVERIFY(doc.isEmpty());
        QCOMPARE(page.orientation, QPageLayout::Landscape);
    }
};

QTEST_MAIN(TestMaskTemplates)
#include "tst_masktemplates.moc"
