/*
 * Checks the mask list kept in data1 through MaskTable and the free functions beside it, each test
 * inside a fresh temporary home that init sets up. Most tests seed data1 with WriteMaskList
 * through tableOf, act on a MaskTable, then compare both the table's rows and what ReadMaskList
 * reads back, so every change must reach the file as well as memory. The restore tests put backups
 * under DataFolder, each made with Reverse from a recognisable template text. They then check the
 * templates that RestoreDefaultMasks writes into MaskFolder and the message it returns.
 */
#include "core/CalcRecord.h"
#include "core/Folders.h"
#include "reports/MaskBackups.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskTable.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The settings' mask list: the rules for a new mask, moving, what data1
// receives, and restoring the standard templates from their backups.
class TestMaskList : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

    // QVERIFY only leaves this helper when the open fails; the calling test goes on, with the
    // failure recorded.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that can't be opened reads as an empty array, so a missing template shows up as a
    // QCOMPARE mismatch rather than as an error.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The settings file holding the mask list, in the DataFolder that init sets through
    // SetFolderPaths.
    static QString data1() { return DataFolder() + u"data1"_s; }

    // A table loaded from a data1 holding rows of "group/name", each with
    // its template "group name.rtf" in MaskFolder.
    static MaskTable tableOf(const QStringList &rows)
    {
        QList<MaskEntry> entries;
        for (const QString &row : rows) {
            // section 0 is the text before the first slash and section 1 everything after it. For
            // example, "Mechanik/ostrel" gives group Mechanik, name ostrel and location "Mechanik
            // ostrel.rtf".
            const QString group = row.section(u'/', 0, 0);
            const QString name = row.section(u'/', 1);
            entries.append({name, group, group + u' ' + name + u".rtf"_s});
        }
        // The list goes to data1 before load, so the table starts from the file just as a stored
        // list would be read.
        WriteMaskList(entries);
        MaskTable table;
        table.load();
        return table;
    }
    static QStringList namesIn(const QList<MaskEntry> &entries)
    {
        // Renders entries in the same group/name shape that tableOf takes, so expected lists can
        // be written alike for the table and the file.
        QStringList names;
        for (const MaskEntry &entry : entries)
            names << entry.group + u'/' + entry.name;
        return names;
    }
    // The backup of a standard template, made from a recognisable text.
    static QByteArray templateText(const DefaultMask &mask) { return ("{\\rtf1 " + mask.templateFile + "}").toUtf8(); }
    // Writes backups only for the first count standard masks, in DefaultMasks order, each as
    // Reverse of its template text; a smaller count leaves the later backups missing.
    static void writeBackups(qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i) {
            const DefaultMask &mask = DefaultMasks()[i];
            writeFile(DataFolder() + mask.backupFile, Reverse(templateText(mask)));
        }
    }

private slots:
    void init()
    {
        // Assigning a new QTemporaryDir destroys the previous one, which removes its directory, so
        // no test sees another test's data1 or templates.
        m_home = std::make_unique<QTemporaryDir>();
        SetFolderPaths(m_home->path());
        QVERIFY(QDir().mkpath(DataFolder()));
        QVERIFY(QDir().mkpath(MaskFolder()));
    }

    // The list already holds Mechanik/ostrel and Mechanik/Bezeichnung. The rows show that the
    // duplicate check is per group and case-sensitive: ostrel in Statik and Ostrel in Mechanik
    // both pass. The name Bezeichnung counts as the placeholder left in place, even in a group
    // where it doesn't exist yet.
    void newMaskRefusals_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("warnings");

        const QString file = u"x.rtf"_s;
        QTest::newRow("placeholder left") << "Statik" << "Bezeichnung" << file
                                          << QStringList{u"Bitte Bezeichnung eingeben"_s};
        QTest::newRow("no file") << "Statik" << "Neu" << "" << QStringList{u"Bitte Maske auswählen"_s};
        QTest::newRow("twice in one group") << "Mechanik" << "ostrel" << file
                                            << QStringList{u"Maske mit dieser Bezeichnung bereits vorhanden!"_s};
        QTest::newRow("same name, other group") << "Statik" << "ostrel" << file << QStringList();
        QTest::newRow("name differs in case") << "Mechanik" << "Ostrel" << file << QStringList();
        QTest::newRow("all three, last one shown last")
            << "Mechanik" << "Bezeichnung" << ""
            << QStringList{u"Bitte Bezeichnung eingeben"_s, u"Bitte Maske auswählen"_s,
                           u"Maske mit dieser Bezeichnung bereits vorhanden!"_s};
    }

    // refusals takes a MaskEntry in the order name, group, location, as tableOf builds it, and
    // returns every warning that applies: placeholder, then missing file, then duplicate.
    void newMaskRefusals()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QStringList, warnings);
        const MaskTable table = tableOf({u"Mechanik/ostrel"_s, u"Mechanik/Bezeichnung"_s});
        QCOMPARE(table.refusals({name, group, location}), warnings);
    }

    // Rows and newRow are indexes in the list a, b, c, d. A move that can't go further keeps the
    // order and returns the same row. For example, row 2 (c) to Top gives "cabd" and returns 0,
    // and row 1 (b) to Bottom gives "acdb" and returns 3.
    void moves_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("newRow");

        QTest::newRow("first up") << 0 << int(MaskMove::Up) << "abcd" << 0;
        QTest::newRow("first to top") << 0 << int(MaskMove::Top) << "abcd" << 0;
        QTest::newRow("last down") << 3 << int(MaskMove::Down) << "abcd" << 3;
        QTest::newRow("last to bottom") << 3 << int(MaskMove::Bottom) << "abcd" << 3;
        QTest::newRow("up") << 2 << int(MaskMove::Up) << "acbd" << 1;
        QTest::newRow("down") << 1 << int(MaskMove::Down) << "acbd" << 2;
        QTest::newRow("to top") << 2 << int(MaskMove::Top) << "cabd" << 0;
        QTest::newRow("to bottom") << 1 << int(MaskMove::Bottom) << "acdb" << 3;
    }

    void moves()
    {
        QFETCH(int, row);
        QFETCH(int, step);
        QFETCH(QString, order);
        QFETCH(int, newRow);
        MaskTable table = tableOf({u"G/a"_s, u"G/b"_s, u"G/c"_s, u"G/d"_s});
        // move returns the index where the entry ends up.
        QCOMPARE(table.move(row, MaskMove(step)), newRow);
        QStringList expected;
        for (QChar name : order)
            expected << u"G/"_s + name;
        QCOMPARE(namesIn(table.rows()), expected);
        // The move is written to data1 at once, so the file must show the same order as the table.
        QCOMPARE(namesIn(ReadMaskList()), expected);
    }

    // Inside MaskFolder the file name is stored, elsewhere the full path; the
    // preview's look-up finds both templates again.
    void storedLocationsAreFoundByThePreview()
    {
        const QString inside = MaskFolder() + u"Eigene.rtf"_s;
        const QString outside = m_home->filePath(u"anderswo/Fremd.rtf"_s);
        MaskTable table;
        table.load();
        table.append({u"Eigene"_s, u"Statik"_s, inside});
        table.append({u"Fremd"_s, u"Statik"_s, outside});

        // Keys are numbered from 1 per entry in table order: Mask1Name, Mask1Group and
        // Mask1Location belong to the first row.
        SettingsFile file = MaskList();
        QCOMPARE(file.readString(u"Masks"_s, u"Mask1Location"_s), u"Eigene.rtf"_s);
        QCOMPARE(file.readString(u"Masks"_s, u"Mask2Location"_s), outside);
        QCOMPARE(file.readString(u"Masks"_s, u"Mask2Name"_s), u"Fremd"_s);
        QCOMPARE(file.readString(u"Masks"_s, u"Mask2Group"_s), u"Statik"_s);
        // MaskByName finds the entry by group and name without the table. MaskPath turns the
        // stored bare name back into a path under MaskFolder and keeps a full path as it is.
        QCOMPARE(MaskPath(MaskByName(u"Statik"_s, u"Eigene"_s)->location), inside);
        QCOMPARE(MaskPath(MaskByName(u"Statik"_s, u"Fremd"_s)->location), outside);

        // a shorter list leaves no entries of the longer one behind
        table.remove(0);
        QCOMPARE(ReadMaskList().size(), 1);
        QVERIFY(!file.hasKey(u"Masks"_s, u"Mask2Name"_s));
        // After row 0 is removed, the outside entry becomes the first row and still holds its full
        // path.
        QCOMPARE(table.rows().first().location, outside);
    }

    // Groups stored as glued words such as "MechanikAllgemein Boden" come out with the space
    // restored, while a plain Mechanik stays as it is. Relative locations become full paths under
    // MaskFolder in memory but stay bare names in the file. The [Other] section shows that
    // rewriting the list keeps the rest of data1. The lines end in CRLF.
    void loadingGivesFullPathsAndCorrectsOldGroups()
    {
        writeFile(data1(),
                  QByteArray("[Other]\r\nKeep=1\r\n[Masks]\r\n"
                             "Mask1Name=ostrel\r\nMask1Group=MechanikAllgemein Boden\r\nMask1Location=a.rtf\r\n"
                             "Mask2Name=alt\r\nMask2Group=MechanikAllgemein Knicksicherheit\r\n"
                             "Mask2Location=/m/b.rtf\r\n"
                             "Mask3Name=x\r\nMask3Group=Mechanik\r\nMask3Location=c.rtf\r\n"));
        MaskTable table;
        table.load();
        QCOMPARE(namesIn(table.rows()), (QStringList{u"Mechanik Allgemein Boden/ostrel"_s,
                                                     u"Mechanik Allgemein Knicksicherheit/alt"_s, u"Mechanik/x"_s}));
        QCOMPARE(table.rows()[0].location, MaskFolder() + u"a.rtf"_s);
        QCOMPARE(table.rows()[1].location, u"/m/b.rtf"_s);
        // corrected in the file itself, the rest of it as it was
        QCOMPARE(namesIn(ReadMaskList()), namesIn(table.rows()));
        QCOMPARE(ReadMaskList()[0].location, u"a.rtf"_s);
        QCOMPARE(MaskList().readString(u"Other"_s, u"Keep"_s), u"1"_s);
    }

    // Mechanik/ostrel, listed first and with a template changed by the user, is expected only
    // among the standard masks at the end, after the user's own Statik/Eigene. Its template must
    // be overwritten from the backup, and a second restore must add no duplicates.
    void restoringTwiceKeepsEachStandardMaskOnceAtTheEnd()
    {
        writeBackups(DefaultMasks().size());
        writeFile(MaskFolder() + u"Mechanik ostrel.rtf"_s, "{\\rtf1 changed by the user}");
        MaskTable table = tableOf({u"Mechanik/ostrel"_s, u"Statik/Eigene"_s});

        // An empty string means every template was restored; otherwise the returned text describes
        // the failure.
        QCOMPARE(RestoreDefaultMasks(table), QString());
        QCOMPARE(RestoreDefaultMasks(table), QString());

        QStringList expected = {u"Statik/Eigene"_s};
        for (const DefaultMask &mask : DefaultMasks()) {
            expected << mask.group + u'/' + mask.name;
            QCOMPARE(readFile(MaskFolder() + mask.templateFile), templateText(mask));
        }
        QCOMPARE(namesIn(table.rows()), expected);
        QCOMPARE(namesIn(ReadMaskList()), expected);
        // A standard mask is stored with its bare templateFile as location, since it lies in
        // MaskFolder.
        QCOMPARE(ReadMaskList().last().location, DefaultMasks().last().templateFile);
    }

    // Only the first three backups exist, so the restore stops at the fourth. The three before it
    // are written and listed, the fourth template keeps its content, and the message gives the
    // missing backup's path with native separators.
    void missingBackupStopsTheRestoreAndNamesTheFile()
    {
        writeBackups(3);
        writeFile(MaskFolder() + DefaultMasks()[3].templateFile, "kept");
        MaskTable table = tableOf({});

        const QString failure = RestoreDefaultMasks(table);
        QVERIFY2(failure.contains(QDir::toNativeSeparators(DataFolder() + DefaultMasks()[3].backupFile)),
                 qPrintable(failure));
        QCOMPARE(table.rows().size(), 3);
        QCOMPARE(ReadMaskList().size(), 3);
        QCOMPARE(readFile(MaskFolder() + DefaultMasks()[2].templateFile), templateText(DefaultMasks()[2]));
        QCOMPARE(readFile(MaskFolder() + DefaultMasks()[3].templateFile), QByteArray("kept"));
    }

    // A directory stands where the first backup should be, so reading it fails at once and no row
    // is added.
    void unreadableBackupIsNamedToo()
    {
        QVERIFY(QDir().mkpath(DataFolder() + DefaultMasks().first().backupFile));
        MaskTable table = tableOf({});
        const QString failure = RestoreDefaultMasks(table);
        QVERIFY2(failure.contains(DefaultMasks().first().backupFile), qPrintable(failure));
        QVERIFY(table.rows().isEmpty());
    }

    // WriteDefaultMaskBackups stores each template of MaskFolder so that Reverse of the backup
    // gives the template back. When one template is missing, its file name appears in the returned
    // message.
    void backupsReadBackAsTheirTemplates()
    {
        for (const DefaultMask &mask : DefaultMasks())
            writeFile(MaskFolder() + mask.templateFile, templateText(mask));
        QCOMPARE(WriteDefaultMaskBackups(), QString());
        for (const DefaultMask &mask : DefaultMasks())
            QCOMPARE(Reverse(readFile(DataFolder() + mask.backupFile)), templateText(mask));

        QFile::remove(MaskFolder() + DefaultMasks()[5].templateFile);
        QVERIFY(WriteDefaultMaskBackups().contains(DefaultMasks()[5].templateFile));
    }

    void questionListsEveryTemplate()
    {
        // The question has a heading, one line per standard mask and two closing lines. lines[20]
        // is the last template and mid(21) holds just the two closing lines, so 23 lines = 1 + 20
        // + 2 and DefaultMasks has twenty entries.
        const QStringList lines = RestoreQuestion().split(u'\n');
        QCOMPARE(lines.first(), u"Folgende Masken werden wiederhergestellt:"_s);
        QCOMPARE(lines.size(), 1 + DefaultMasks().size() + 2);
        QCOMPARE(lines[1], u"/Masken/Harzfänger ostrel.rtf"_s);
        QCOMPARE(lines[20], u"/Masken/FE Blech Rohr ostrel.rtf"_s);
        QCOMPARE(lines.mid(21), (QStringList{u"Existierende Dateien werden überschrieben!"_s, u"Fortfahren?"_s}));
    }
};

// No GUI application object is needed, as these tests only read and write files.
QTEST_GUILESS_MAIN(TestMaskList)
#include "tst_masklist.moc"
