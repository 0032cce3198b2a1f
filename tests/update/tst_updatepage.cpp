/*
 * Drives the update page as a user would. initTestCase writes a settings file with start=1 and
 * DBP=7 before any page exists. The first test checks that the idle page shows those values and
 * disabled buttons, and that unticking the start box stores false. The second test points the
 * page's controller at a loopback HTTPS server offering the same version, clicks the search
 * button, and expects a quiet end with no dialog.
 */
#include "LocalServer.h"
#include "TestCertificates.h"

#include "app/UpdatePage.h"
#include "core/Dialogs.h"
#include "core/Folders.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The page "Update": its controls follow a search and store their choices.
class TestUpdatePage : public QObject
{
    Q_OBJECT

    QTemporaryDir app;

private slots:
    void initTestCase()
    {
        // Folders are set before any page is built, so every UpdatePage in this run sees the
        // settings file written on the next line.
        SetFolderPaths(app.path() + QLatin1Char('/'));
        QVERIFY(WriteAll(DataFolder() + QStringLiteral("data0"), "[Update]\r\nstart=1\r\n[DBver]\r\nDBP=7\r\n"));
    }

    void controlsShowAndStoreTheSettings()
    {
        UpdatePage page;
        QVERIFY(page.searchAtStart());
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("DBverP"))->text(), QStringLiteral("Lokale Version: 7"));
        // No search is running yet, so both BtnUpdH and BtnUpdAbort are expected to start
        // disabled.
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("BtnUpdH"))->isEnabled());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("BtnUpdAbort"))->isEnabled());
        // The box starts ticked because start=1. One click unticks it, and the stored value must
        // then read false even though the default passed to readBool is true.
        QTest::mouseClick(page.findChild<QCheckBox *>(QStringLiteral("CBUpSt")), Qt::LeftButton);
        QVERIFY(!UserSettings().readBool(QStringLiteral("Update"), QStringLiteral("start"), true));
    }

    void theSearchButtonRunsASearch()
    {
        TestCertificates certificates;
        QVERIFY(certificates.make());
        LocalServer server;
        server.useTls(certificates.server, certificates.key);
        server.files.insert(QStringLiteral("/version"), "[version]\nmain=2,96\n");
        QVERIFY(server.start());
        AnsweringDialogs dialogs;
        ScopedDialogs scoped(&dialogs);

        UpdatePage page;
        UpdateSource source;
        // setSource only takes effect at the next start, so the source is set before the click.
        // extraCa makes the run trust the test authority.
        source.base = server.base(QStringLiteral("https"));
        source.appFolder = AppFolder();
        source.extraCa = {certificates.ca};
        page.controller().setSource(source);
        // The spy is made before the click so that a fast finish is not missed.
        QSignalSpy finished(&page.controller(), &UpdateController::finished);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("BtnUpd")), Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        // The server's 2,96 is not newer than the build, so the search ends with NoNewVersion, no
        // dialog is shown and abort is disabled again.
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("LabelCurrent"))->text(), UpdateTexts::NoNewVersion);
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("BtnUpdAbort"))->isEnabled());
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestUpdatePage)
#include "tst_updatepage.moc"
