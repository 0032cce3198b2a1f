/*
 * Tests the repair tool in two ways. First, its window runs in-process with scripted dialogs and a
 * RecordingPlatform against a ReleaseFixture. Second, the installed binary runs as a child process
 * with --no-window against a release that cmake --install produced and fresh keys signed. The
 * child-process test depends on run() waiting through a QSignalSpy, which runs the event loop so
 * the LocalServer in this process keeps answering the child. QTEST_MAIN provides the QApplication
 * the window needs.
 */
#include "RecordingPlatform.h"
#include "ReleaseFixture.h"

#include "core/Dialogs.h"
#include "core/Platform.h"
#include "repair/TFormRepair.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The repair tool: its window offscreen, and the installed program without
// a window against a release made by "cmake --install".
class TestRepairTool : public QObject
{
    Q_OBJECT

    QTemporaryDir folders;

    // Runs a program while the test's servers keep answering.
    int run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
            QByteArray *errors = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(program, arguments);
        // QSignalSpy::wait spins an event loop, unlike QProcess::waitForFinished, so the server's
        // sockets are serviced meanwhile. No finish within two minutes gives -1.
        if (!finished.wait(120000))
            return -1;
        // Standard error is read only after the process has finished.
        if (errors)
            *errors = process.readAllStandardError();
        // A crash also gives -1, so it can never look like a success or a refusal count.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void theWindowAsksAtTheEnd_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes starts the main program") << true;
        QTest::newRow("No only closes") << false;
    }
    void theWindowAsksAtTheEnd()
    {
        QFETCH(bool, answer);
        ReleaseFixture fixture;
        QVERIFY(fixture.make());
        QTemporaryDir install;
        const QString program = install.filePath(QStringLiteral("program/"));
        const QString home = install.filePath(QStringLiteral("home/"));
        const QString harzfaenger = QStringLiteral("Masken/Harzfänger ostrel.rtf");
        // Only one per-user file is missing, so the window downloads exactly one file.
        QVERIFY(InstallAllBut(program, home, {harzfaenger}));

        AnsweringDialogs dialogs;
        // One answer for the closing question; Yes should start the main program.
        dialogs.confirmations = {answer};
        ScopedDialogs scoped(&dialogs);
        RecordingPlatform platform;
        SetPlatform(&platform);
        TFormRepair window(program, home, fixture.source());
        QStringList shownFiles;
        connect(&window, &TFormRepair::fileChanged, this, [&](const QString &text) { shownFiles << text; });
        window.show();
        // The window closes itself when done. QTRY polls with the event loop running for up to a
        // minute, which lets the download and the closing dialog happen.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 60000);
        SetPlatform(nullptr);

        // The window reports each file as "Download: " followed by the bare file name.
        QCOMPARE(shownFiles, QStringList{QStringLiteral("Download: Harzfänger ostrel.rtf")});
        QCOMPARE(window.currentFileText(), shownFiles.last());
        QCOMPARE(ReadAll(home + harzfaenger), harzfaenger.toUtf8());
        QCOMPARE(dialogs.shown, QStringList{RepairTexts::AllDownloaded});
        // After the repair it is the main program that starts, not elevated, with the home folder
        // as argument.
        QCOMPARE(platform.started, answer ? QStringList{program + QStringLiteral("spaltrix")} : QStringList());
        if (answer) {
            QCOMPARE(platform.startedArguments, QStringList{home});
            QVERIFY(!platform.startedElevated);
        }
    }

    void theInstalledToolRepairsAFreshInstallation()
    {
        // the release is the installation itself, signed
        ReleaseFixture fixture;
        // Only the keys are made here, because cmake --install fills the release folder instead of
        // fixture.make().
        QVERIFY(MakeReleaseKeys(fixture.keys.path()));
        const QString release = fixture.release.path();
        // Installs the build tree named by the compile-time macro into the release folder.
        QCOMPARE(run(QStringLiteral("cmake"),
                     {"--install", QStringLiteral(SPALTRIX_INSTALL_BUILD), "--prefix", release},
                     QProcessEnvironment::systemEnvironment()),
                 0);
        // Signing happens only after the install, so the signatures are made over the installed
        // bytes.
        QVERIFY(SignRelease(release, fixture.keys.filePath(QStringLiteral("release.key"))));
        fixture.server.root = release;
        QVERIFY(fixture.server.start());

        // the administrator's copy of it lost a program file; the user has no files yet
        const QString program = folders.filePath(QStringLiteral("program/"));
        QCOMPARE(run(QStringLiteral("cp"), {"-a", release + QStringLiteral("/."), program},
                     QProcessEnvironment::systemEnvironment()),
                 0);
        // The copy must hold the main program, the tool, the update script and a public key before
        // the test takes some of them away.
        for (const char *name : {"spaltrix", "spaltrix_fix", "spaltrix_update.sh", "release.pub"})
            QVERIFY2(QFileInfo(program + QString::fromLatin1(name)).isFile(), name);
        QVERIFY(QFile::remove(program + QStringLiteral("spaltrix_update.sh")));
        // The installed release.pub is replaced by the public key just made, so that the tool can
        // verify this release.
        QVERIFY(QFile::remove(program + QStringLiteral("release.pub")));
        QVERIFY(QFile::copy(fixture.keys.filePath(QStringLiteral("release.pub")), program + QStringLiteral("release.pub")));
        // The ini points the tool at the loopback server, with a trailing slash after the address.
        QVERIFY(WriteAll(program + QStringLiteral("spaltrix.ini"),
                         "[Reparatur]\nAdresse=" + fixture.server.base(QStringLiteral("http")).toEncoded() + "/\n"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The per-user folder is then created below this test folder, which is what appFolder
        // names.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folders.filePath(QStringLiteral("home")));
        // PKEXEC_UID, which pkexec sets, is removed so that the child cannot inherit one from the
        // test's own environment.
        environment.remove(QStringLiteral("PKEXEC_UID"));
        const QString appFolder = folders.filePath(QStringLiteral("home/Spaltrix/"));
        const QString tool = program + QStringLiteral("spaltrix_fix");
        // Exit code 0 means nothing was refused, so every listed file must now equal its release
        // copy.
        QCOMPARE(run(tool, {"--no-window"}, environment), 0);
        for (const RepairFile &file : ListOfFiles())
            QCOMPARE(ReadAll((file.perUser ? appFolder : program) + file.relativePath),
                     ReadAll(release + QLatin1Char('/') + file.relativePath));

        // a file changed on the server is refused, named, and stays missing
        QVERIFY(QFile::remove(appFolder + QStringLiteral("data/data0")));
        // The override serves different bytes for this path, so they no longer match the signed
        // manifest.
        fixture.server.files.insert(QStringLiteral("/data/data0"), "[misc]\r\nhead=0\r\n");
        QByteArray errors;
        // Exit code 1 counts the one refused file, and its path must appear on standard error.
        QCOMPARE(run(tool, {"--no-window"}, environment, &errors), 1);
        QVERIFY(errors.contains("data/data0"));
        QVERIFY(!QFile::exists(appFolder + QStringLiteral("data/data0")));
    }
};

QTEST_MAIN(TestRepairTool)
#include "tst_repairtool.moc"
