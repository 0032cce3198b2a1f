/*
 * Runs whole update searches against a loopback HTTPS server. Each test checks the requests made,
 * the labels and dialogs, what lands in the update folder and what the recording platform was
 * asked to start. initTestCase builds one signed package for all tests. init gives each test fresh
 * folders and a fresh server serving that package and its signature, and resets the recorded
 * state. search() builds a controller from the current fields and waits for exactly one finished
 * signal. Some tests then run the real update script to check that it installs only what the
 * release signed.
 */
#include "RecordingPlatform.h"
#include "LocalServer.h"
#include "TestCertificates.h"

#include "core/Dialogs.h"
#include "core/Platform.h"
#include "core/Warning.h"
#include "update/UpdateSearch.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {
const QString PackagePath = QStringLiteral("/updates/main/2.97/update.zip");
const QString Offer297 = QStringLiteral("Folgende neue Versionen gefunden:\nSpaltrix: 2.97\nAktualisieren?");
const QString InstallQuestion =
    QStringLiteral("Spaltrix wird beim nächsten Programmstart aktualisiert.\nJetzt Spaltrix schließen und aktualisieren?");
}

// Searches against an HTTPS server on loopback whose certificate comes from
// a test authority that only these runs trust.
class TestUpdateSearch : public QObject
{
    Q_OBJECT

    TestCertificates certificates;
    // Holds the release key pair: release.key signs the package and release.pub verifies it.
    QTemporaryDir keys;
    // The package built once in initTestCase; init serves it again for every test.
    QByteArray package;
    // Recreated in init and deleted in cleanup, so no test sees another test's update folder.
    QTemporaryDir *folders = nullptr;
    LocalServer *server = nullptr;
    // Records which programs a run asked to start, with their arguments and elevation, instead of
    // starting them.
    RecordingPlatform platform;
    // Answers each dialog from its confirmations list and records the text of every dialog it
    // showed.
    AnsweringDialogs dialogs;
    QStringList labels;
    bool closeRequested = false;
    // When false, search() adds no extra authority, so the client trusts only the system's roots.
    bool trustTestCa = true;

    // Ends with a slash because callers append file names directly, as the script's argument also
    // does.
    QString appFolder() const { return folders->filePath(QStringLiteral("app")) + QLatin1Char('/'); }
    QString programFolder() const { return folders->filePath(QStringLiteral("program")) + QLatin1Char('/'); }
    // Has no trailing slash, so callers add "/" before each file name.
    QString updateFolder() const { return appFolder() + QStringLiteral("update"); }

    // An installed 2.96: the program, the update script and the release key.
    void installScript()
    {
        QVERIFY(QDir().mkpath(programFolder()));
        QVERIFY(QFile::copy(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/update/spaltrix_update.sh"),
                            programFolder() + QStringLiteral("spaltrix_update.sh")));
        QVERIFY(QFile::copy(keys.filePath(QStringLiteral("release.pub")), programFolder() + QStringLiteral("release.pub")));
        QVERIFY(WriteAll(programFolder() + QStringLiteral("spaltrix"), "old program 2.96"));
    }

    void serveVersion(const QByteArray &main)
    {
        // Uses CRLF line endings; ReadServerVersion trims each line, so the trailing \r does not
        // end up in the version text.
        server->files.insert(QStringLiteral("/version"), "[version]\r\nmain=" + main + "\r\n");
    }

    // One search from start to end, as the page runs it.
    void search(UpdateTrigger trigger = UpdateTrigger::Search, const std::function<void(UpdateController &)> &hook = {})
    {
        UpdateSource source;
        // When a test has closed the server, a fixed loopback https address is used instead; that
        // test expects NoConnection.
        source.base = server->isListening() ? server->base(QStringLiteral("https")) : QUrl(QStringLiteral("https://127.0.0.1:9"));
        source.publicKeyPem = ReadAll(keys.filePath(QStringLiteral("release.pub")));
        source.appFolder = appFolder();
        source.programFolder = programFolder();
        if (trustTestCa)
            source.extraCa = {certificates.ca};
        UpdateController controller(source);
        connect(&controller, &UpdateController::labelChanged, this, [this](const QString &text) { labels << text; });
        connect(&controller, &UpdateController::closeRequested, this, [this] { closeRequested = true; });
        // The hook runs before start so that any connections it makes catch the run's first
        // signals.
        if (hook)
            hook(controller);
        // The spy exists before start, so even an immediate finish is counted.
        QSignalSpy finished(&controller, &UpdateController::finished);
        controller.start(trigger);
        controller.start(trigger); // a second start while one runs is ignored
        QVERIFY(finished.wait(60000));
        // Exactly one finished signal shows that the second start made no second run.
        QCOMPARE(finished.size(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(certificates.make());
        QVERIFY(MakeReleaseKeys(keys.path()));
        QTemporaryDir release;
        QVERIFY(WriteAll(release.filePath(QStringLiteral("content/spaltrix")), "new program 2.97"));
        // incompressible, so that the package is large enough to stop its download midway
        QByteArray data0(300000, Qt::Uninitialized);
        // fillRange counts quint32 words, so size/4 gives 75000 words covering all 300000 bytes.
        // The fixed seed makes the package the same on every run.
        QRandomGenerator(2026).fillRange(reinterpret_cast<quint32 *>(data0.data()), data0.size() / 4);
        QVERIFY(WriteAll(release.filePath(QStringLiteral("content/data/data0")), data0));
        QProcess pack;
        // The packing script takes the content folder, the release key and the output path; only
        // exit code 0 counts as success.
        pack.start(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/scripts/make-update-package.sh"),
                   {release.filePath(QStringLiteral("content")), keys.filePath(QStringLiteral("release.key")),
                    release.filePath(QStringLiteral("update.zip"))});
        QVERIFY(pack.waitForFinished(60000) && pack.exitCode() == 0);
        package = ReadAll(release.filePath(QStringLiteral("update.zip")));
        QVERIFY(!package.isEmpty());
        // Installs the recorder and the scripted dialogs globally for every test; cleanupTestCase
        // removes them again.
        SetPlatform(&platform);
        SetDialogs(&dialogs);
    }
    void cleanupTestCase()
    {
        SetPlatform(nullptr);
        SetDialogs(nullptr);
    }

    void init()
    {
        folders = new QTemporaryDir;
        server = new LocalServer;
        server->useTls(certificates.server, certificates.key);
        QVERIFY(server->start());
        QTemporaryDir signing;
        // The signature is made per test in a temporary folder and served at PackagePath plus
        // ".sig", the address that fetchPackage derives from the package address.
        QVERIFY(WriteAll(signing.filePath(QStringLiteral("update.zip")), package));
        QVERIFY(SignRelease(signing.path(), keys.filePath(QStringLiteral("release.key"))));
        server->files.insert(PackagePath, package);
        server->files.insert(PackagePath + QStringLiteral(".sig"), ReadAll(signing.filePath(QStringLiteral("update.zip.sig"))));
        // Resets the recorded state so each test's checks see only its own run.
        platform = RecordingPlatform();
        dialogs = AnsweringDialogs();
        labels.clear();
        closeRequested = false;
        trustTestCa = true;
        // Hides the warning line so that isShown reflects only this test's run.
        ShowWarning(false);
    }
    void cleanup()
    {
        // The server goes first; the folders follow.
        delete server;
        delete folders;
    }

    void serverVersionDecidesTheOffer_data()
    {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QString>("offer");
        // "2,96" is expected to draw no offer. "3" is a whole number and counts as newer.
        // "../../etc" fails the number pattern, so its value is 0, it is never newer, and it never
        // reaches the package address.
        QTest::newRow("same version") << QByteArray("2,96") << QString();
        QTest::newRow("newer") << QByteArray("2,97") << Offer297;
        QTest::newRow("whole number") << QByteArray("3")
                                      << QStringLiteral("Folgende neue Versionen gefunden:\nSpaltrix: 3\nAktualisieren?");
        QTest::newRow("no number") << QByteArray("../../etc") << QString();
    }
    void serverVersionDecidesTheOffer()
    {
        QFETCH(QByteArray, main);
        QFETCH(QString, offer);
        serveVersion(main);
        // A single answer of false cancels at the offer, so only /version is requested.
        dialogs.confirmations = {false}; // Cancel
        search();
        QCOMPARE(server->requested, QStringList{"/version"});
        QCOMPARE(dialogs.shown, offer.isEmpty() ? QStringList() : QStringList{offer});
        QCOMPARE(labels, (QStringList{UpdateTexts::CheckingVersion,
                                      offer.isEmpty() ? UpdateTexts::NoNewVersion : UpdateTexts::Cancelled}));
        QVERIFY(!WarningLine::instance().isShown());
    }

    void anUpdateIsVerifiedUnpackedAndInstalled()
    {
        serveVersion("2,97");
        // No answers are scripted here, and the run goes on to download and hand over. This shows
        // both questions counted as accepted.
        search();
        // The order is fixed: version text, then package, then its signature, which is only
        // fetched after the package arrived.
        QCOMPARE(server->requested, (QStringList{"/version", PackagePath, PackagePath + ".sig"}));
        QCOMPARE(dialogs.shown, (QStringList{Offer297, InstallQuestion}));
        QCOMPARE(labels, (QStringList{UpdateTexts::CheckingVersion, UpdateTexts::Downloading, UpdateTexts::Unpacking,
                                      UpdateTexts::Finished}));
        QCOMPARE(ReadAll(updateFolder() + QStringLiteral("/spaltrix")), QByteArray("new program 2.97"));
        // handOver starts the program folder's script, elevated, with the app folder as its only
        // argument.
        QCOMPARE(platform.started, QStringList{programFolder() + QStringLiteral("spaltrix_update.sh")});
        QCOMPARE(platform.startedArguments, QStringList{appFolder()});
        QVERIFY(platform.startedElevated);
        QVERIFY(closeRequested);

        // the script installs the unpacked files over the program folder and removes the update folder
        installScript();
        // Exit code 0 means the script copied the program and the 300000-byte data file, and
        // removed both the manifest and the update folder.
        QCOMPARE(QProcess::execute(programFolder() + QStringLiteral("spaltrix_update.sh"), {appFolder()}), 0);
        QCOMPARE(ReadAll(programFolder() + QStringLiteral("spaltrix")), QByteArray("new program 2.97"));
        QCOMPARE(ReadAll(programFolder() + QStringLiteral("data/data0")).size(), 300000);
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("manifest.sha256")));
        QVERIFY(!QFile::exists(updateFolder()));
    }

    // The update folder is the user's: whatever changed in it after the
    // download is refused by the script, which runs as administrator, and
    // the folder goes so that the next start runs normally.
    void theScriptInstallsOnlyWhatTheReleaseSigned_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("file changed") << QStringLiteral("spaltrix");
        QTest::newRow("file added") << QStringLiteral("plugins/extra.so");
        QTest::newRow("manifest changed") << QStringLiteral("manifest.sha256");
        // An empty change means that the manifest and its signature are both removed.
        QTest::newRow("no manifest") << QString();
    }

    void theScriptInstallsOnlyWhatTheReleaseSigned()
    {
        QFETCH(QString, change);
        serveVersion("2,97");
        // The first answer accepts the offer and the second declines the install, so the unpacked
        // folder stays behind to be altered.
        dialogs.confirmations = {true, false};
        search();
        QVERIFY(QFile::exists(updateFolder() + QStringLiteral("/spaltrix")));
        if (change.isEmpty()) {
            QVERIFY(QFile::remove(updateFolder() + QStringLiteral("/manifest.sha256")));
            QVERIFY(QFile::remove(updateFolder() + QStringLiteral("/manifest.sha256.sig")));
        } else if (change == QLatin1String("manifest.sha256")) {
            // the list of a planted file, without the release's signature over it
            QVERIFY(WriteAll(updateFolder() + QStringLiteral("/spaltrix"), "planted"));
            QProcess digests;
            digests.setWorkingDirectory(updateFolder());
            // Writes a correct digest list for the planted file, so the only thing wrong is the
            // missing release signature over the new manifest.
            digests.start(QStringLiteral("sh"), {"-c", "sha256sum spaltrix data/data0 > manifest.sha256"});
            QVERIFY(digests.waitForFinished() && digests.exitCode() == 0);
        } else {
            QVERIFY(WriteAll(updateFolder() + QLatin1Char('/') + change, "planted"));
        }
        installScript();
        // Exit code 1, an unchanged program, no new data or plugins, and a removed update folder
        // together show the refusal.
        QCOMPARE(QProcess::execute(programFolder() + QStringLiteral("spaltrix_update.sh"), {appFolder()}), 1);
        QCOMPARE(ReadAll(programFolder() + QStringLiteral("spaltrix")), QByteArray("old program 2.96"));
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("data/data0")));
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("plugins")));
        QVERIFY(!QFile::exists(updateFolder()));
    }

    void answeringNoLeavesTheUpdateWaiting()
    {
        serveVersion("2,97");
        // The offer is accepted and the install question declined, so the files wait in the update
        // folder.
        dialogs.confirmations = {true, false};
        search();
        QVERIFY(QFile::exists(updateFolder() + QStringLiteral("/spaltrix")));
        QVERIFY(platform.started.isEmpty());
        QVERIFY(!closeRequested);
        QCOMPARE(labels.last(), UpdateTexts::Finished);
    }

    void aDatabaseButtonOnlyFetchesTheVersion()
    {
        serveVersion("2,97");
        // A Database trigger returns right after the version fetch: there is no offer and no
        // dialog, and the only label is CheckingVersion.
        search(UpdateTrigger::Database);
        QCOMPARE(server->requested, QStringList{"/version"});
        QCOMPARE(labels, QStringList{UpdateTexts::CheckingVersion});
        QVERIFY(dialogs.shown.isEmpty());
    }

    void failedRequestsReportNoConnection_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no server") << QStringLiteral("closed");
        QTest::newRow("certificate for another host") << QStringLiteral("otherHost");
        QTest::newRow("untrusted authority") << QStringLiteral("untrusted");
    }
    void failedRequestsReportNoConnection()
    {
        QFETCH(QString, failure);
        serveVersion("2,97");
        // Each row breaks the connection differently: a closed port, a certificate for another
        // host, or an authority the client does not trust.
        if (failure == QStringLiteral("closed"))
            server->close();
        if (failure == QStringLiteral("otherHost"))
            server->useTls(certificates.otherHost, certificates.otherKey);
        trustTestCa = failure != QStringLiteral("untrusted"); // else the system's roots only
        search();
        QCOMPARE(WarningLine::instance().text(), UpdateTexts::NoConnection);
        QVERIFY(WarningLine::instance().isShown());
        // A failed fetch leaves an empty text, whose value 0 is never newer, so the label is
        // NoNewVersion and no offer is made.
        QCOMPARE(labels, (QStringList{UpdateTexts::CheckingVersion, UpdateTexts::NoNewVersion}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void aTamperedPackageIsNotUnpacked()
    {
        serveVersion("2,97");
        QByteArray tampered = package;
        // The replacement has the same length, and the served signature stays the one made over
        // the original in init, so verification fails.
        tampered.replace("new program 2.97", "bad program 6.66");
        server->files.insert(PackagePath, tampered);
        search();
        // The refusal comes as a message after the offer; no install question follows.
        QCOMPARE(dialogs.shown, (QStringList{Offer297, UpdateTexts::PackageRefused}));
        QVERIFY(!QFile::exists(updateFolder()));
        QVERIFY(platform.started.isEmpty());
    }

    void stoppingDuringTheDownloadUnpacksNothing()
    {
        serveVersion("2,97");
        // Per the comment below, the server holds back the rest of this path's data until
        // release() is called.
        server->holdPath = PackagePath;
        QList<qint64> progress;
        search(UpdateTrigger::Search, [&](UpdateController &controller) {
            connect(&controller, &UpdateController::progressChanged, this,
                    [&progress](qint64 value, qint64) { progress << value; });
            // the rest of the package is sent only after the stop request
            connect(server, &LocalServer::heldBack, this, [this, &controller] {
                // Stop is requested before the rest is released, so the transfer still has data
                // pending when it sees the flag.
                controller.requestStop();
                server->release();
            });
        });
        QCOMPARE(labels.last(), UpdateTexts::Cancelled);
        QVERIFY(labels.contains(UpdateTexts::Downloading));
        QVERIFY(!labels.contains(UpdateTexts::Unpacking));
        // The last progress value is 0 because PageProgress::stopRequested resets the bar when it
        // finds the flag set.
        QCOMPARE(progress.last(), 0);
        QVERIFY(!QFile::exists(updateFolder()));
        QCOMPARE(dialogs.shown, QStringList{Offer297});
    }
};

QTEST_GUILESS_MAIN(TestUpdateSearch)
#include "tst_updatesearch.moc"
