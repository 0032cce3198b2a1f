/*
 * Runs the command-line calculation program as a separate process with --save and --open on files
 * in temporary folders, and checks the JSON object it prints (ok, warning, messages, and fields
 * with their text) together with the files left on disk. For concurrent access a second helper
 * program is started that pauses at a chosen point and prints "waiting"; the test runs the main
 * program during that pause and then writes a line to the helper so it goes on. m_dir lives as
 * long as the test object, so its files carry over between test functions; tests that need an
 * empty folder create their own QTemporaryDir.
 */
#include "ArchiveEntries.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>


#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Saved calculations recalculated and stored in batch by spaltrix-calc.
class TestCalcFileCli : public QObject
{
    Q_OBJECT

private slots:
    void saveThenOpenRecalculates();
    void failedOpenStopsBeforeCalculating_data();
    void failedOpenStopsBeforeCalculating();

    void concurrentSaveKeepsTheOtherEntry();
    void lockedFileIsLeftToItsWriter();
    void killedSaveIsCleanedUpByTheNext();
    void protectedFilesAreLeftAlone_data();
    void protectedFilesAreLeftAlone();
    void savingThroughALinkWritesItsTarget();

private:
    // Waits up to 60 seconds, compares the exit code and parses standard output as one JSON
    // object; output that is not a JSON object gives an empty object.
    QJsonObject run(const QStringList &arguments, int expectedExit);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // One folder shared by all test functions of this class, removed when the object is destroyed.
    QTemporaryDir m_dir;
};

QJsonObject TestCalcFileCli::run(const QStringList &arguments, int expectedExit)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_DATA_HOME both point into the temporary folder, so whatever the program puts
    // under those locations stays there.
    environment.insert(u"HOME"_s, m_dir.path());
    environment.insert(u"XDG_DATA_HOME"_s, m_dir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SPALTRIX_CALC), arguments);
    // QVERIFY and QCOMPARE return from the enclosing function on failure; inside a lambda that
    // return only leaves the lambda, which lets them be used in a function returning a value. A
    // failure is still recorded and run goes on to parse the output.
    [&] { QVERIFY(process.waitForFinished(60000)); }();
    [&] { QCOMPARE(process.exitCode(), expectedExit); }();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

namespace {
// Follows fields, then the named field, then text; a missing level at any step yields an empty
// string.
QString fieldText(const QJsonObject &result, const QString &name)
{
    return result.value(u"fields"_s).toObject().value(name).toObject().value(u"text"_s).toString();
}

// Decimal values use a comma, as the program's fields expect.
const QStringList VolumeFlowInputs{u"nVSmax=100"_s,      u"nVSmin=80"_s,      u"nDichte=1,2"_s,
                                   u"pDruckMax=3"_s, u"pDruckMin=2"_s, u"pTempMax=40"_s,
                                   u"pTempMin=20"_s};

// changes are appended after the fixed inputs, and a later pair for the same field wins: saving
// with nVSmax=120 after nVSmax=100 reopens as 120.
QStringList saveVolumeFlow(const QString &file, const QStringList &changes = {})
{
    return QStringList{u"--save"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs + changes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only files are listed, hidden ones included and sorted by name, so locks and temporary files
// next to a calculation file are counted.
QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Entry names in name order.
QStringList sortedEntries(const QString &path)
{
    QStringList names = ArchiveEntries(path);
    names.sort();
    return names;
}

// Kind, mode and contents of everything in a folder.
QStringList folderState(const QString &folder)
{
    QStringList state;
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                        | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QFileInfo &info : entries) {
        // A symbolic link is described by its target without being followed; isFile is false for a
        // FIFO, so a FIFO is never opened and reading cannot block.
        const QString kind = info.isSymLink() ? u"link to "_s + info.symLinkTarget()
            : info.isFile()                   ? QString::fromLatin1(readAll(info.filePath()).toHex())
                                              : u"other"_s;
        // Permissions are written in hexadecimal, so any change of mode changes the line.
        state << u"%1 %2 %3"_s.arg(info.fileName(), kind).arg(int(info.permissions()), 0, 16);
    }
    return state;
}

// calcfile_writer, the second program: started, it says when it stopped.
bool startWriter(QProcess &writer, const QStringList &arguments)
{
    writer.start(QStringLiteral(CALCFILE_WRITER), arguments);
    // Waits for a whole line; false if nothing arrives within 60 seconds.
    while (!writer.canReadLine())
        if (!writer.waitForReadyRead(60000))
            return false;
    // Anything other than exactly "waiting" counts as a failed start.
    return writer.readLine() == "waiting\n";
}

int finishWriter(QProcess &writer)
{
    // The newline ends the writer's wait on standard input; closing the channel afterwards lets it
    // see end of input as well.
    writer.write("\n");
    writer.closeWriteChannel();
    // -1 when the writer does not finish within 60 seconds.
    return writer.waitForFinished(60000) ? writer.exitCode() : -1;
}
}

void TestCalcFileCli::saveThenOpenRecalculates()
{
    const QString file = path(u"Auftrag.sprx"_s);
    const QJsonObject first = run(QStringList{u"--save"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs, 0);
    // a second save replaces the entry without asking
    const QJsonObject saved = run(QStringList{u"--save"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs
                                      + QStringList{u"nVSmax=120"_s},
                                  0);
    // No messages means no replace question was asked for the existing entry.
    QVERIFY(saved.value(u"messages"_s).toArray().isEmpty());
    // Raising nVSmax to 120 must change the computed volume flow, otherwise the comparisons below
    // could not tell the two saves apart.
    QVERIFY(fieldText(first, u"pVS"_s) != fieldText(saved, u"pVS"_s));

    const QJsonObject opened = run({u"--open"_s, file, u"FrameVolumenstrom"_s}, 0);
    // Opening recalculates from the stored inputs and yields exactly the fields of the second
    // save.
    QCOMPARE(opened.value(u"fields"_s), saved.value(u"fields"_s));

    // pairs on the command line win over the file
    const QJsonObject changed = run({u"--open"_s, file, u"FrameVolumenstrom"_s, u"nVSmax=100"_s}, 0);
    // Opening with nVSmax=100 gives the fields of the first save again.
    QCOMPARE(changed.value(u"fields"_s), first.value(u"fields"_s));
}

void TestCalcFileCli::failedOpenStopsBeforeCalculating_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("message");

    // A file that is no archive gives a warning and no message; an archive without this module's
    // entry gives a message and no warning.
    QTest::newRow("not a ZIP archive") << "kein Archiv"_ba << u"Fehler beim Lesen der Datei"_s << QString();
    QTest::newRow("no entry for the module") << QByteArray() << QString()
                                             << u"Datensatz für Menüpunkt \"Volumensstrom\" nicht vorhanden"_s;
}

void TestCalcFileCli::failedOpenStopsBeforeCalculating()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(QString, message);

    const QString file = path(u"Fremd.sprx"_s);
    // m_dir is shared, so a file from an earlier row is removed before the new one is written.
    QFile::remove(file);
    // Empty content stands for a valid ZIP archive that holds only an entry for the mechanics
    // module.
    if (content.isEmpty()) {
        int error = 0;
        zip_t *archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE, &error);
        QVERIFY(archive);
        QVERIFY(zip_file_add(archive, "Fremd.mechanik", zip_source_buffer(archive, "", 0, 0), 0) >= 0);
        QCOMPARE(zip_close(archive), 0);
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // The inputs are passed too, yet the exit code 1 and the empty pVS show that nothing was
    // calculated.
    const QJsonObject result = run(QStringList{u"--open"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs, 1);
    QCOMPARE(result.value(u"ok"_s).toBool(), false);
    QCOMPARE(result.value(u"warning"_s).toString(), warning);
    QCOMPARE(result.value(u"messages"_s).toArray(), message.isEmpty() ? QJsonArray() : QJsonArray{message});
    QCOMPARE(fieldText(result, u"pVS"_s), QString());
}

// Two programs save into the same file: one is paused after reading it, while the other adds a
// second module; after the first goes on, both entries must still be there.
void TestCalcFileCli::concurrentSaveKeepsTheOtherEntry()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"Gemeinsam.sprx"_s);
    run(saveVolumeFlow(file), 0);
    // one program has read the file and waits at the replace question ...
    QProcess first;
    QVERIFY(startWriter(first, QStringList{u"ask"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs
                                   + QStringList{u"nVSmax=120"_s}));
    // ... while another one saves a second module into it
    run({u"--save"_s, file, u"FrameMengen"_s}, 1);
    QCOMPARE(sortedEntries(file), (QStringList{u"Gemeinsam.mengen"_s, u"Gemeinsam.vstrom"_s}));

    QCOMPARE(finishWriter(first), 0);
    // The paused writer replaced only its own entry, so the file it wrote includes the entry added
    // while it waited.
    QCOMPARE(sortedEntries(file), (QStringList{u"Gemeinsam.mengen"_s, u"Gemeinsam.vstrom"_s}));
    QCOMPARE(fieldText(run({u"--open"_s, file, u"FrameVolumenstrom"_s}, 0), u"nVSmax"_s), u"120"_s);
}

void TestCalcFileCli::lockedFileIsLeftToItsWriter()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"Gesperrt.sprx"_s);
    run(saveVolumeFlow(file), 0);
    const QByteArray before = readAll(file);
    QProcess holder;
    // The writer now holds the lock and has written its temporary file with the unchanged
    // contents.
    QVERIFY(startWriter(holder, {u"hold"_s, file}));
    const QStringList whileHeld = files(dir.path());
    QCOMPARE(whileHeld.size(), 3); // the file, its lock and the writer's temporary file

    // A second save while the lock is held is refused and neither adds nor removes any file in the
    // folder.
    const QJsonObject refused = run(saveVolumeFlow(file, {u"nVSmax=130"_s}), 1);
    QCOMPARE(refused.value(u"warning"_s).toString(), u"Fehler beim Speichern"_s);
    QCOMPARE(files(dir.path()), whileHeld);

    QCOMPARE(finishWriter(holder), 0);
    // The holder commits the contents it read, so the file is byte for byte as before, and its
    // lock and temporary file are gone.
    QCOMPARE(readAll(file), before);
    QCOMPARE(files(dir.path()), QStringList{u"Gesperrt.sprx"_s});
}

void TestCalcFileCli::killedSaveIsCleanedUpByTheNext()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"Abgebrochen.sprx"_s);
    // A temporary file named after a different calculation file must survive the cleanup below.
    const QString otherFiles = u"Anderes.sprx.spaltrix-a1b2c3.tmp"_s;
    run(saveVolumeFlow(file), 0);
    QFile other(dir.filePath(otherFiles));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    QProcess writer;
    QVERIFY(startWriter(writer, {u"hold"_s, file}));
    // Killing the writer while it pauses leaves its lock and temporary file behind.
    writer.kill();
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(files(dir.path()).size(), 4); // the file, the lock and the temporary file left behind

    // The next save of the same file succeeds and removes that file's leftovers, but not those
    // belonging to the other file.
    run(saveVolumeFlow(file, {u"nVSmax=120"_s}), 0);
    QCOMPARE(files(dir.path()), (QStringList{u"Abgebrochen.sprx"_s, otherFiles}));
    QCOMPARE(fieldText(run({u"--open"_s, file, u"FrameVolumenstrom"_s}, 0), u"nVSmax"_s), u"120"_s);
}

void TestCalcFileCli::protectedFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("write-protected") << u"protected"_s;
    QTest::newRow("link without target") << u"dangling"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
}

void TestCalcFileCli::protectedFilesAreLeftAlone()
{
    QFETCH(QString, kind);

    const QTemporaryDir dir;
    const QString file = dir.filePath(u"Auftrag.sprx"_s);
    // Three kinds of path a save must not touch: a read-only file, a link whose folder does not
    // exist, and a FIFO.
    if (kind == u"protected") {
        run(saveVolumeFlow(file), 0);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(dir.filePath(u"fehlt/Auftrag.sprx"_s), file));
    } else {
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    const QStringList before = folderState(dir.path());

    const QJsonObject result = run(saveVolumeFlow(file, {u"nVSmax=120"_s}), 1);
    QCOMPARE(result.value(u"warning"_s).toString(), u"Fehler beim Speichern"_s);
    // The folder listing, including kinds, modes, link targets and contents, is identical before
    // and after the refused save.
    QCOMPARE(folderState(dir.path()), before);
}

void TestCalcFileCli::savingThroughALinkWritesItsTarget()
{
    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Ablage"_s));
    const QString target = dir.filePath(u"Ablage/Auftrag.sprx"_s);
    const QString link = dir.filePath(u"Verweis.sprx"_s);
    run(saveVolumeFlow(target), 0);
    // The link is created after the target already holds an entry named Auftrag.vstrom.
    QVERIFY(QFile::link(target, link));

    run(saveVolumeFlow(link, {u"nVSmax=120"_s}), 0);
    // The link is still a link afterwards; its target was written, not the link replaced by a
    // file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    // the entry is named after the file the user chose
    QCOMPARE(sortedEntries(target), (QStringList{u"Auftrag.vstrom"_s, u"Verweis.vstrom"_s}));
    // No temporary file or lock is left in the target's folder.
    QCOMPARE(files(dir.filePath(u"Ablage"_s)), QStringList{u"Auftrag.sprx"_s});
    QCOMPARE(fieldText(run({u"--open"_s, link, u"FrameVolumenstrom"_s}, 0), u"nVSmax"_s), u"120"_s);
}

QTEST_MAIN(TestCalcFileCli)
#include "tst_calcfile_cli.moc"
