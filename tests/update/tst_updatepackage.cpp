/*
 * Builds zip packages in memory with libzip and checks that UnpackUpdatePackage either unpacks
 * every entry into the update folder or refuses the whole package. Each row pairs one good program
 * entry with one entry that should be rejected by its path, kind or size. The test then checks
 * that the folder's old content was kept or replaced, and that nothing appeared beside the update
 * folder. A second test feeds bytes that are not a valid zip.
 */
#include "LocalServer.h"

#include "update/UpdatePackage.h"

#include <QTest>

#include <sys/stat.h>
#include <zip.h>

namespace {
// One zip member: its raw name bytes, its content, and the Unix mode stored in its external
// attributes, a plain 0644 file by default.
struct Entry
{
    QByteArray name;
    QByteArray data;
    unsigned mode = S_IFREG | 0644;
};

// A package made with libzip, with the Unix modes that a link or program carries.
QByteArray makeZip(const QList<Entry> &entries)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("p.zip")).toLocal8Bit();
    int error = 0;
    // ZIP_TRUNCATE starts an empty archive. The temporary folder and file disappear when folder
    // goes out of scope, after the bytes have been read.
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const Entry &entry : entries) {
        // A last argument of 0 tells libzip not to free the buffer. Each entry's data belongs to
        // entries, which outlives zip_close, where libzip reads it.
        zip_source_t *source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        // ZIP_FL_ENC_RAW stores the name bytes without encoding conversion.
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        // Unix keeps st_mode in the upper 16 bits of the external attributes, so 0755 marks a
        // program and S_IFLNK marks a link whose data is its target.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(entry.mode) << 16);
    }
    zip_close(archive);
    return ReadAll(QString::fromLocal8Bit(path));
}
}

// Unpacking is all or nothing: a hostile or damaged package leaves the
// update folder as it was.
class TestUpdatePackage : public QObject
{
    Q_OBJECT

private slots:
    void packagesAreUnpackedOrRefusedWhole_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<bool>("unpacked");
        // good is stored with mode 0755; the test checks it is executable after unpacking.
        const Entry good{"spaltrix", "program", S_IFREG | 0755};
        const Entry nested{"data/data0", "[misc]"};
        QTest::newRow("program and data") << QList<Entry>{good, nested} << true;
        QTest::newRow("absolute path") << QList<Entry>{good, {"/etc/evil", "x"}} << false;
        QTest::newRow("parent folder") << QList<Entry>{good, {"data/../../evil", "x"}} << false;
        QTest::newRow("backslash parent") << QList<Entry>{good, {"..\\evil", "x"}} << false;
        QTest::newRow("drive") << QList<Entry>{good, {"C:/evil", "x"}} << false;
        QTest::newRow("symbolic link") << QList<Entry>{good, {"link", "/etc/passwd", S_IFLNK | 0777}} << false;
        // 5000 bytes is above the 4096-byte entry limit set in the test.
        QTest::newRow("too large") << QList<Entry>{good, {"big", QByteArray(5000, 'x')}} << false;
    }
    void packagesAreUnpackedOrRefusedWhole()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(bool, unpacked);
        QTemporaryDir app;
        const QString update = app.filePath(QStringLiteral("update"));
        // The old file stands for earlier content: it must survive a refusal and be gone after a
        // successful unpack.
        QVERIFY(WriteAll(update + QStringLiteral("/old"), "waiting"));

        UnpackLimits limits;
        limits.maxEntrySize = 4096;
        QCOMPARE(UnpackUpdatePackage(makeZip(entries), update, limits), unpacked);

        QCOMPARE(QFile::exists(update + QStringLiteral("/old")), !unpacked);
        QCOMPARE(ReadAll(update + QStringLiteral("/spaltrix")), unpacked ? QByteArray("program") : QByteArray());
        if (unpacked) {
            QCOMPARE(ReadAll(update + QStringLiteral("/data/data0")), QByteArray("[misc]"));
            QVERIFY(QFileInfo(update + QStringLiteral("/spaltrix")).isExecutable());
        }
        // No entry may escape into the parent folder, and only the update folder may remain beside
        // it.
        QVERIFY(!QFile::exists(app.filePath(QStringLiteral("evil"))));
        QCOMPARE(QDir(app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"update"});
    }

    void damagedArchivesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray zip = makeZip({{"spaltrix", QByteArray(2000, 'p')}});
        QTest::newRow("no archive") << QByteArray("not a zip");
        // Half of a valid archive loses the central directory, which zip stores at the end.
        QTest::newRow("cut short") << zip.left(zip.size() / 2);
        QByteArray flipped = zip;
        flipped[40] = char(flipped[40] ^ 0x5a); // inside the entry's data: its checksum fails
        QTest::newRow("damaged data") << flipped;
    }
    void damagedArchivesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir app;
        // Default limits are used here. On refusal the update folder must not even be created.
        QVERIFY(!UnpackUpdatePackage(bytes, app.filePath(QStringLiteral("update"))));
        QVERIFY(QDir(app.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUpdatePackage)
#include "tst_updatepackage.moc"
