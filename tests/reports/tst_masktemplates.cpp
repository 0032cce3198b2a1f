#include "core/Folders.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskTemplate.h"
#include "reports/rtf/RtfReader.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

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

        RtfPageSetup setup;
        setup.paperSizeMm = paper;
        setup.landscape = landscapeFlag;
        const SheetPage page = PageOfTemplate(setup);
        QCOMPARE(int(page.orientation), orientation);
        const QSizeF printed = QPageLayout(page.size, page.orientation, QMarginsF()).fullRect().size();
        QCOMPARE(printed.width() > printed.height(), printedWide);
    }

    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("inMaskFolder");

        QTest::newRow("file name") << "Mechanik ostrel.rtf" << true;
        QTest::newRow("sub folder") << "alt/Mechanik.rtf" << true;
        QTest::newRow("full path") << "/srv/masken/Mechanik.rtf" << false;
        QTest::newRow("drive") << "D:\\Masken\\Mechanik.rtf" << false;
    }

    void locations()
    {
        QFETCH(QString, location);
        QFETCH(bool, inMaskFolder);
        SetFolderPaths(QStringLiteral("/home/user/Spaltrix"));
        QCOMPARE(MaskPath(location), inMaskFolder ? MaskFolder() + location : location);
    }

    void missingTemplateLeavesAnEmptySheet()
    {
        QTemporaryDir dir;
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("alt"));
        SheetPage page;
        page.orientation = QPageLayout::Landscape;
        QVERIFY(!LoadTemplate(dir.filePath(QStringLiteral("fehlt.rtf")), doc, page));
        QVERIFY(doc.isEmpty());
        QCOMPARE(page.orientation, QPageLayout::Landscape);
    }
};

QTEST_MAIN(TestMaskTemplates)
#include "tst_masktemplates.moc"
