/*
 * Drives the repair unit against a ReleaseFixture served over HTTP on loopback. Repair finds which
 * listed files are absent from the program and per-user folders, RunRepair fetches and verifies
 * them, and RecordingView keeps what it reports. The fixture is built once, while init gives each
 * test fresh folders, a fresh view, and an emptied request log and override map. Overrides in
 * server.files take precedence over the release folder, which is how the tests serve tampered
 * bytes. The last test checks OfferRepair with scripted dialog answers and a RecordingPlatform
 * that records program starts.
 */
#include "RecordingPlatform.h"
#include "ReleaseFixture.h"

#include "core/Dialogs.h"
#include "core/Platform.h"

#include <QTest>

namespace {
// Stands in for the repair window: it keeps every file name shown, every failure message, and only
// the last progress pair.
class RecordingView : public RepairView
{
public:
    void setFile(const QString &name) override { files << name; }
    void setProgress(qint64 value, qint64 maximum) override { lastProgress = {value, maximum}; }
    void fileFailed(const QString &message) override { failures << message; }
    QStringList files;
    QStringList failures;
    QPair<qint64, qint64> lastProgress;
};

const QString Harzfaenger = QStringLiteral("Masken/Harzfänger ostrel.rtf");
}

// The missing-file check and the verified downloads of the repair unit.
class TestRepair : public QObject
{
    Q_OBJECT

    ReleaseFixture fixture;
    // Created in init and deleted in cleanup, so each test starts with empty program and home
    // folders.
    QTemporaryDir *folders = nullptr;
    RecordingView view;

    QString program() const { return folders->filePath(QStringLiteral("program/")); }
    QString home() const { return folders->filePath(QStringLiteral("home/Spaltrix/")); }

    // The tests treat the result as the number of refused files, so 0 means full success.
    int repair()
    {
        Repair unit(program(), home());
        return RunRepair(unit, fixture.source(), view);
    }

private slots:
    void initTestCase() { QVERIFY(fixture.make()); }
    void init()
    {
        folders = new QTemporaryDir;
        // Reassigning clears the lists left by the previous test.
        view = RecordingView();
        fixture.server.requested.clear();
        // Removing the overrides means later tests are served the signed release again.
        fixture.server.files.clear();
    }
    void cleanup() { delete folders; }

    void aFreshInstallationIsRepairedWithEveryFileVerified()
    {
        Repair unit(program(), home());
        QVERIFY(unit.checkFiles());
        // With empty folders, every listed file counts as missing.
        QCOMPARE(unit.filesToGet().size(), ListOfFiles().size());

        QCOMPARE(repair(), 0);
        QVERIFY(view.failures.isEmpty());
        for (const RepairFile &file : ListOfFiles())
            QCOMPARE(ReadAll((file.perUser ? home() : program()) + file.relativePath), file.relativePath.toUtf8());
        // The update script must come out executable, not just with the right content.
        QVERIFY(QFileInfo(program() + QStringLiteral("spaltrix_update.sh")).isExecutable());
        // checkFiles returned true while files were missing, so after the repair it must return
        // false.
        QVERIFY(!unit.checkFiles());
    }

    void oneMissingTemplateIsFetchedFromItsEncodedAddress()
    {
        QVERIFY(InstallAllBut(program(), home(), {Harzfaenger}));
        QCOMPARE(repair(), 0);
        // Only the manifest, its signature and the one missing file are fetched, in that order.
        // The path is requested percent-encoded as UTF-8 with the space as %20, and LocalServer
        // decodes it to find the file.
        QCOMPARE(fixture.server.requested,
                 (QStringList{"/manifest.sha256", "/manifest.sha256.sig", "/Masken/Harzf%C3%A4nger%20ostrel.rtf"}));
        // The view is given the bare file name, without its folder.
        QCOMPARE(view.files, QStringList{QStringLiteral("Harzfänger ostrel.rtf")});
        // Progress ends exactly at its maximum.
        QCOMPARE(view.lastProgress.first, view.lastProgress.second);
        QCOMPARE(ReadAll(home() + Harzfaenger), Harzfaenger.toUtf8());
    }

    void nothingMissingFetchesNothing()
    {
        QVERIFY(InstallAllBut(program(), home(), {}));
        QCOMPARE(repair(), 0);
        // When nothing is missing, not even the manifest is requested.
        QVERIFY(fixture.server.requested.isEmpty());
    }

    void refusedFilesAreNamedAndNotWritten_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("tampered file") << QStringLiteral("/data/data1") << QByteArray("[Masks]\r\nevil")
                                       << QStringList{"data/data1"};
        QTest::newRow("tampered program") << QStringLiteral("/spaltrix_update.sh") << QByteArray("rm -rf /")
                                          << QStringList{"spaltrix_update.sh"};
        // An empty bytes column means the file is moved out of the release instead of overridden,
        // so the server answers 404.
        QTest::newRow("missing on the server") << QStringLiteral("/data/data1") << QByteArray()
                                               << QStringList{"data/data1"};
        // A bad manifest signature refuses all three missing files, reported in the order of the
        // missing list.
        QTest::newRow("bad manifest signature") << QStringLiteral("/manifest.sha256.sig") << QByteArray(64, 'x')
                                                << QStringList{"spaltrix_update.sh", "data/data0", "data/data1"};
    }
    void refusedFilesAreNamedAndNotWritten()
    {
        QFETCH(QString, served);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, refused);
        const QStringList missing{"spaltrix_update.sh", "data/data0", "data/data1"};
        QVERIFY(InstallAllBut(program(), home(), missing));
        // served.mid(1) drops the leading slash to give the path inside the release folder.
        if (bytes.isEmpty())
            QVERIFY(QFile::rename(fixture.release.filePath(served.mid(1)), folders->filePath(QStringLiteral("away"))));
        else
            fixture.server.files.insert(served, bytes);

        QCOMPARE(repair(), refused.size());
        // The file is moved back so that the fixture shared by all tests is complete again.
        if (bytes.isEmpty())
            QVERIFY(QFile::rename(folders->filePath(QStringLiteral("away")), fixture.release.filePath(served.mid(1))));

        QStringList expected;
        for (const QString &path : refused)
            expected << RepairTexts::FileRefused(path);
        QCOMPARE(view.failures, expected);
        for (const QString &path : missing) {
            // In this list the data/ paths are per-user. Refused files must not exist, and every
            // other file must have been written.
            const bool perUser = path.startsWith(QStringLiteral("data/"));
            QCOMPARE(QFile::exists((perUser ? home() : program()) + path), !refused.contains(path));
        }
    }

    void theMainProgramOffersTheRepair_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("elevated");
        // started means the repair tool was launched and OfferRepair returned true. A missing
        // program file asks for elevation; a missing template does not.
        QTest::newRow("nothing missing") << QStringList() << true << false << false;
        QTest::newRow("template missing") << QStringList{Harzfaenger} << true << true << false;
        QTest::newRow("program file missing") << QStringList{"spaltrix_update.sh"} << true << true << true;
        QTest::newRow("answered No") << QStringList{Harzfaenger} << false << false << false;
    }
    void theMainProgramOffersTheRepair()
    {
        QFETCH(QStringList, missing);
        QFETCH(bool, answer);
        QFETCH(bool, started);
        QFETCH(bool, elevated);
        QVERIFY(InstallAllBut(program(), home(), missing));
        AnsweringDialogs dialogs;
        // One scripted answer for the single confirmation the offer may show.
        dialogs.confirmations = {answer};
        ScopedDialogs scoped(&dialogs);
        RecordingPlatform platform;
        // The recording platform is in place only around OfferRepair and is reset right after.
        SetPlatform(&platform);
        const bool ends = OfferRepair(program(), home());
        SetPlatform(nullptr);

        QCOMPARE(ends, started);
        // The question is shown only when something is missing.
        QCOMPARE(dialogs.shown, missing.isEmpty() ? QStringList() : QStringList{RepairTexts::OfferRepair});
        QCOMPARE(platform.started, started ? QStringList{program() + QStringLiteral("spaltrix_fix")} : QStringList());
        if (started) {
            // The tool gets the home folder as its only argument.
            QCOMPARE(platform.startedArguments, QStringList{home()});
            QCOMPARE(platform.startedElevated, elevated);
        }
    }
};

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
