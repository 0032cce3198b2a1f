/*
 * Tests start-up preparation and the settings-file layer against a temporary root that holds a
 * "program" folder and a per-user "home". A recording platform replaces the real one for each
 * test, so the script that PrepareStart starts is recorded rather than run. The tests check that
 * installation folders move to the per-user application folder only when missing there, and that
 * mask paths in the moved settings are rewritten once and stay stable. Further tests check that a
 * waiting update hands over to the update script, and how settings files and the single-byte text
 * encoding read, write and refuse unusual files.
 */
#include "update/RecordingPlatform.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "core/StartUp.h"
#include "settings/AnsiText.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestStartUp : public QObject
{
    Q_OBJECT

    QTemporaryDir *root = nullptr;
    RecordingPlatform platform;

    QString program() const { return root->filePath(QStringLiteral("program")) + QLatin1Char('/'); }
    QString home() const { return root->filePath(QStringLiteral("home")); }
    // The per-user application folder lies under home; PrepareStart is expected to point AppFolder
    // and the other folders into it.
    QString appFolder() const { return home() + QStringLiteral("/Spaltrix/"); }

    void installFolders(const QStringList &names)
    {
        for (const QString &name : names)
            writeFile(program() + name + QStringLiteral("/marker"), name.toUtf8());
    }

private slots:
    void init()
    {
        root = new QTemporaryDir;
        platform = RecordingPlatform();
        SetPlatform(&platform);
    }
    void cleanup()
    {
        SetPlatform(nullptr);
        delete root;
    }

    void firstStartMovesTheInstallationFolders()
    {
        installFolders({"Datenbanken", "data", "Masken"});
        QVERIFY(PrepareStart(program(), home()));
        QCOMPARE(AppFolder(), appFolder());
        QCOMPARE(MaskFolder(), appFolder() + QStringLiteral("Masken/"));
        for (const char *name : {"Datenbanken", "data", "Masken"}) {
            QCOMPARE(readFile(appFolder() + QLatin1String(name) + QStringLiteral("/marker")), QByteArray(name));
            // The folders are moved rather than copied: nothing is left in the program folder.
            QVERIFY(!QDir(program() + QLatin1String(name)).exists());
        }
        QVERIFY(platform.started.isEmpty());
    }

    void onlyMissingFoldersAreMoved()
    {
        installFolders({"data", "Masken"});
        writeFile(appFolder() + QStringLiteral("data/marker"), "mine");
        QVERIFY(PrepareStart(program(), home()));
        // The user's existing data folder wins over the installed one, and the installed one stays
        // in place because it was not moved.
        QCOMPARE(readFile(appFolder() + QStringLiteral("data/marker")), QByteArray("mine"));
        QCOMPARE(readFile(appFolder() + QStringLiteral("Masken/marker")), QByteArray("Masken"));
        QVERIFY(QDir(program() + QStringLiteral("data")).exists());
    }

    void nothingToMoveKeepsThePerUserPaths()
    {
        QVERIFY(PrepareStart(program(), home()));
        QCOMPARE(DataFolder(), appFolder() + QStringLiteral("data/"));
        // The folder paths point into the per-user folder even though nothing was moved there and
        // it was never created.
        QVERIFY(!QDir(appFolder()).exists());
    }

    void maskPathsAreRewritten()
    {
        // The lowercase "masken" shows that the relative prefix is matched without regard to case.
        // The trailing byte is read through the single-byte encoding and comes back as "ä".
        writeFile(program() + QStringLiteral("data/data0"), "[PgSetup]\r\nHeaderLeft=.\\masken\\x.rtf \xe4\r\n");
        const QString maskFolder = appFolder() + QStringLiteral("Masken/");
        writeFile(program() + QStringLiteral("data/data1"),
                  "[Masks]\r\nMask1Location=.\\Masken\\a.rtf\r\nMask2Location=" + maskFolder.toUpper().toUtf8()
                      + "b.rtf\r\nMask3Location=/elsewhere/c.rtf\r\n");
        QVERIFY(PrepareStart(program(), home()));

        const SettingsFile data0(DataFolder() + QStringLiteral("data0"));
        QCOMPARE(data0.readString(QStringLiteral("PgSetup"), QStringLiteral("HeaderLeft")),
                 maskFolder + QStringLiteral("x.rtf ä"));
        const QByteArray data1 = readFile(DataFolder() + QStringLiteral("data1"));
        QVERIFY(data1.contains("Mask1Location=a.rtf\r\n"));
        QVERIFY(data1.contains("Mask2Location=b.rtf\r\n"));
        QVERIFY(data1.contains("Mask3Location=/elsewhere/c.rtf\r\n"));

        // running the rewrite on its own output changes nothing
        const QByteArray once = readFile(DataFolder() + QStringLiteral("data0"));
        QVERIFY(PrepareStart(program(), home()));
        QCOMPARE(readFile(DataFolder() + QStringLiteral("data0")), once);
        QCOMPARE(readFile(DataFolder() + QStringLiteral("data1")), data1);
    }

    void aWaitingUpdateHandsOverToTheScript()
    {
        QDir().mkpath(appFolder() + QStringLiteral("update"));
        // An "update" folder in the application folder makes PrepareStart return false and start
        // the update script, elevated, with the application folder as its argument.
        QVERIFY(!PrepareStart(program(), home()));
        QCOMPARE(platform.started, QStringList{program() + QStringLiteral("spaltrix_update.sh")});
        QCOMPARE(platform.startedArguments, QStringList{appFolder()});
        QVERIFY(platform.startedElevated);
    }

    void settingsFileDefaultsAndForms()
    {
        const QString path = root->filePath(QStringLiteral("data0"));
        SettingsFile file(path);
        QVERIFY(!file.exists());
        // A missing file yields the given defaults.
        QCOMPARE(file.readNumber(QStringLiteral("PgSetup"), QStringLiteral("MarginTop"), 19), 19.0);
        QCOMPARE(file.readBool(QStringLiteral("misc"), QStringLiteral("head"), true), true);

        writeFile(path, "[misc]\r\nhead=2\r\nbad=x\r\n[PgSetup]\r\nMarginTop=12,5\r\n");
        // "2" reads as true and the unparsable "x" falls back to the default. Section and key
        // names match without regard to case, and a comma is read as the decimal separator.
        QCOMPARE(file.readBool(QStringLiteral("misc"), QStringLiteral("head"), false), true);
        QCOMPARE(file.readBool(QStringLiteral("misc"), QStringLiteral("bad"), false), false);
        QCOMPARE(file.readNumber(QStringLiteral("pgsetup"), QStringLiteral("margintop"), 19), 12.5);

        QVERIFY(file.writeNumber(QStringLiteral("PgSetup"), QStringLiteral("MarginLeft"), 7.25));
        QVERIFY(file.writeString(QStringLiteral("PgSetup"), QStringLiteral("FooterLeft"), QStringLiteral("Größe €")));
        QVERIFY(file.writeBool(QStringLiteral("misc"), QStringLiteral("head"), false));
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.contains("MarginLeft=7,25\r\n"));
        // Numbers are written with a comma and booleans as 0, and text is stored in the
        // single-byte encoding that EncodeAnsi produces rather than as UTF-8.
        QVERIFY(bytes.contains("FooterLeft=Gr\xf6\xdf" "e \x80\r\n"));
        QVERIFY(bytes.contains("[misc]\r\nhead=0\r\n"));
        QCOMPARE(SettingsFile(path).readString(QStringLiteral("PgSetup"), QStringLiteral("FooterLeft")),
                 QStringLiteral("Größe €"));
    }

    // What would block or exhaust memory reads as missing and is not written over.
    void oddSettingsFilesReadAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("endless device") << QStringLiteral("device");
        QTest::newRow("larger than a settings file") << QStringLiteral("large");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void oddSettingsFilesReadAsMissing()
    {
        QFETCH(QString, kind);
        const QString path = root->filePath(QStringLiteral("data0"));
        const QByteArray head = "[misc]\r\nhead=0\r\n";
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // A link to /dev/zero gives an endless read.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("large")) {
            writeFile(path, head);
            // Resizing pads the file to 5 MiB.
            QVERIFY(QFile::resize(path, 5 * 1024 * 1024));
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        // Records the link flag, the file flag and the size, so it can be shown that a refused
        // write left the path untouched.
        const auto state = [&path] {
            const QFileInfo info(path);
            return QStringLiteral("%1 %2 %3").arg(info.isSymLink()).arg(info.isFile()).arg(info.size());
        };
        const QString before = state();

        SettingsFile file(path);
        QVERIFY(!file.exists());
        // The file reads as empty, so the default comes back and no section is found, and the
        // write is refused.
        QCOMPARE(file.readBool(QStringLiteral("misc"), QStringLiteral("head"), true), true);
        QVERIFY(file.readSection(QStringLiteral("misc")).isEmpty());
        QVERIFY(!file.writeBool(QStringLiteral("misc"), QStringLiteral("head"), true));
        QCOMPARE(state(), before);
    }

    void maskListEndsAtTheFirstGap()
    {
        SetFolderPaths(root->path());
        writeFile(DataFolder() + QStringLiteral("data1"),
                  "[Masks]\r\nMask1Name=A\r\nMask1Group=Mechanik\r\nMask1Location=a.rtf\r\n"
                  "Mask2Name=B\r\nMask2Group=Hydraulik\r\nMask2Location=b.rtf\r\n"
                  "Mask4Name=D\r\nMask4Group=Statik\r\nMask4Location=d.rtf\r\n");
        const QList<MaskEntry> masks = ReadMaskList();
        // Mask3 is missing, so reading stops after entry 2 and Mask4 is never reached.
        QCOMPARE(masks.size(), 2);
        QCOMPARE(masks[1].name, QStringLiteral("B"));
        QCOMPARE(masks[1].group, QStringLiteral("Hydraulik"));
        QCOMPARE(masks[1].location, QStringLiteral("b.rtf"));
    }

    void ansiTextReplacesMissingCharacters()
    {
        // Characters the single-byte encoding cannot hold, such as the check mark, become "?".
        QCOMPARE(EncodeAnsi(QStringLiteral("a€ü✓b")), QByteArray("a\x80\xfc?b"));
        QCOMPARE(DecodeAnsi(QByteArray("\x80\xfc")), QStringLiteral("€ü"));
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
