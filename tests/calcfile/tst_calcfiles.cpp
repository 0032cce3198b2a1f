/*
 * Exercises the calculation files in process: the fixed 387-byte record and its byte substitution,
 * the entry names derived from frame and file name, and saving and opening through the BtnSave and
 * BtnOpen buttons of the real volume-flow frame and of a ControlsFrame registered under the
 * mechanics module's name. File choices and replace answers come from AnsweringDialogs: a test
 * queues a path in files and, when needed, an answer in confirmations, and reads the questions
 * asked from shown. A FixedClock replaces the platform so the entry time can be compared. Damaged
 * and foreign archives are written directly with libzip and patched byte by byte to check what
 * opening reports and which field values remain.
 */
#include "ArchiveEntries.h"
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/ModuleCatalog.h"
#include "app/ModuleFrame.h"
#include "app/ModuleScreens.h"
#include "ui_TFrameControls.h"
#include "core/Platform.h"
#include "core/Warning.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zip.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A module frame with one control of every kind the files know, one of them
// inside a panel, and change handlers that count what loading sets. It
// stands in for the mechanics frame, whose entry it writes.
class ControlsFrame : public ModuleFrame
{
public:
    // The name decides which entry the frame writes and reads; the ui resource supplies the
    // controls the calculation's fields are built from.
    explicit ControlsFrame(const QString &name)
        : ModuleFrame(std::make_unique<ModuleCalculation>(name, u":/frames/TFrameControls.ui"_s))
    {
        ui.setupUi(this);
        finishSetup();
        // Counts every text change of nDa and every toggle of Mantel, so a test can see what
        // loading set through the widgets.
        connect(ui.nDa, &QLineEdit::textChanged, this, [this] { ++textChanges; });
        connect(ui.Mantel, &QCheckBox::toggled, this, [this] { ++toggles; });
    }

    template<typename T>
    T *get(const QString &name) const { return findChild<T *>(name); }

    // Tests reset both counters before opening so that only the loading is counted.
    int textChanges = 0;
    int toggles = 0;

private:
    Ui::TFrameControls ui;
};

class FixedClock : public PlatformService
{
public:
    // startProgram always reports failure; now returns a constant, which
    // entryHeadersFollowTheFormat compares with the time stored in the archive.
    bool startProgram(const QString &, const QStringList &, bool) override { return false; }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 54)); }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper on failure; the calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes an archive with the given entries as another ZIP tool would.
void writeArchive(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    int error = 0;
    // ZIP_TRUNCATE replaces any existing file instead of adding to it.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    for (const auto &[name, data] : entries) {
        // libzip does not copy buffer sources; the data has to stay valid until zip_close, which
        // holds because entries outlives that call.
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        QVERIFY(zip_file_add(archive, name.constData(), source, 0) >= 0);
    }
    QCOMPARE(zip_close(archive), 0);
}

// Concatenates the encoded records, 387 bytes each, without the byte substitution.
QByteArray records(const QList<CalcRecord> &list)
{
    QByteArray data;
    for (const CalcRecord &record : list)
        data += record.encode();
    return data;
}

// Overwrites a 32-bit field of the single entry's local header and central
// directory record, as a damaged or hostile archive would carry it.
void patchEntryField(QByteArray &archive, int localOffset, int centralOffset, quint32 value)
{
    // Takes the first local header and the first central directory record, which is correct only
    // for a single-entry archive.
    const qsizetype local = archive.indexOf("PK\x03\x04");
    const qsizetype central = archive.indexOf("PK\x01\x02");
    QVERIFY(local >= 0 && central > local);
    // Both copies get the same value, so the headers agree with each other and only disagree with
    // the data.
    qToLittleEndian(value, archive.data() + local + localOffset);
    qToLittleEndian(value, archive.data() + central + centralOffset);
}

// Offsets of the CRC-32 and of the uncompressed size within a local file header and a central
// directory record, as the ZIP format lays them out.
constexpr int CrcLocal = 14, CrcCentral = 16;
constexpr int SizeLocal = 22, SizeCentral = 24;
}

class TestCalcFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordLayout_data();
    void recordLayout();
    void substitutionIsAFixedInvolution();
    void entryNames_data();
    void entryNames();

    void buttonsSaveAndOpenTheRealFrame();
    void controlsComeBack();
    void checkedExactlyFromOne_data();
    void checkedExactlyFromOne();
    void twoModulesShareOneFile();
    void savingAgainAsksAndReplaces();
    void cancelKeepsTheFile();
    void otherExtensionSharesOneEntry();
    void generalMechanicsUsesTheFileName();
    void missingEntryIsReported();
    void cancelledDialogsDoNothing();

    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
    void readOnlyFolderKeepsTheFile();
    void damagedFilesAreReported_data();
    void damagedFilesAreReported();
    void hostileNamesAreJustNames();

    void ordinaryZipToolsReadTheFile();
    void entryHeadersFollowTheFormat();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void saveWith(ModuleFrame *frame, const QString &file);
    void openWith(ModuleFrame *frame, const QString &file);

    // Each test gets a new instance of all of these in init; cleanup destroys them in reverse
    // order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scope;
    // Created through CreateModuleFrame, the same factory that builds the module elsewhere.
    std::unique_ptr<ModuleFrame> m_volume; // the real volume-flow module
    std::unique_ptr<ControlsFrame> m_mechanik;
    FixedClock m_clock;
};

void TestCalcFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs = std::make_unique<AnsweringDialogs>();
    // The scope keeps m_dialogs in use for the whole test; cleanup releases the scope before the
    // dialogs it points to.
    m_scope = std::make_unique<ScopedDialogs>(m_dialogs.get());
    m_volume.reset(CreateModuleFrame(u"FrameVolumenstrom"_s));
    m_mechanik = std::make_unique<ControlsFrame>(u"FrameMechanik"_s);
    SetPlatform(&m_clock);
    ShowWarning(false);
}

void TestCalcFiles::cleanup()
{
    // The platform is reset first, so nothing keeps pointing at m_clock; frames go before the
    // dialogs they may ask, and the folder goes last.
    SetPlatform(nullptr);
    m_mechanik.reset();
    m_volume.reset();
    m_scope.reset();
    m_dialogs.reset();
    m_dir.reset();
}

// A replace question is answered with OK unless the test queued another answer.
void TestCalcFiles::saveWith(ModuleFrame *frame, const QString &file)
{
    // The queued path answers the file dialog that the button click opens.
    m_dialogs->files << file;
    frame->findChild<QAbstractButton *>(u"BtnSave"_s)->click();
}

void TestCalcFiles::openWith(ModuleFrame *frame, const QString &file)
{
    m_dialogs->files << file;
    frame->findChild<QAbstractButton *>(u"BtnOpen"_s)->click();
}

void TestCalcFiles::recordLayout_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");

    // Columns: the field value, the bytes expected in the value slot, and the text that decodes
    // back.
    QTest::newRow("plain") << u"2,5"_s << "2,5"_ba << u"2,5"_s;
    QTest::newRow("empty") << QString() << QByteArray() << QString();
    QTest::newRow("windows-1252") << u"Größe €"_s << "Gr\xF6\xDF" "e \x80"_ba << u"Größe €"_s;
    // Characters outside the code page become one '?' per code point: the emoji is two UTF-16
    // units but one '?'.
    QTest::newRow("not in the code page") << u"Ж😀x"_s << "??x"_ba << u"??x"_s;
    // Longer text is cut at 128 bytes, the size of the slot.
    QTest::newRow("cut to 128") << QString(200, u'7') << QByteArray(128, '7') << QString(128, u'7');
}

// A record is three 129-byte slots, each a length byte followed by 128 bytes: frame at 0, name at
// 129 and value at 258, so 3 * 129 = 387. The frame slot begins with 0x11 = 17, the length of
// FrameVolumenstrom, and unused bytes after the value are zero.
void TestCalcFiles::recordLayout()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);

    const QByteArray bytes = CalcRecord{u"FrameVolumenstrom"_s, u"nVSmax"_s, value}.encode();
    QCOMPARE(bytes.size(), 387);
    QCOMPARE(bytes.left(18), "\x11" "FrameVolumenstrom"_ba);
    QCOMPARE(bytes.mid(129, 7), "\x06nVSmax"_ba);
    QCOMPARE(int(quint8(bytes[258])), stored.size());
    QCOMPARE(bytes.mid(259, stored.size()), stored);
    QCOMPARE(bytes.mid(259 + stored.size()), QByteArray(128 - stored.size(), '\0'));

    const CalcRecord back = CalcRecord::decode(bytes.constData());
    QCOMPARE(back.frame, u"FrameVolumenstrom"_s);
    QCOMPARE(back.name, u"nVSmax"_s);
    QCOMPARE(back.value, readBack);
}

void TestCalcFiles::substitutionIsAFixedInvolution()
{
    // All 256 byte values once each.
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(char(byte));
    // Applying the substitution twice gives the input back, and the sorted output equals the
    // input, so each byte maps to exactly one other byte.
    const QByteArray substituted = Reverse(every);
    QCOMPARE(Reverse(substituted), every);
    QByteArray sorted = substituted;
    std::sort(sorted.begin(), sorted.end(), [](char a, char b) { return quint8(a) < quint8(b); });
    QCOMPARE(sorted, every);
    // saved files depend on the table: it must never change
    QCOMPARE(Reverse("Frame"_ba).toHex(), "e80a4018d3"_ba);
    // The zero padding of a record is substituted as well, so it is not stored as zeros.
    QCOMPARE(Reverse(QByteArray(3, '\0')).toHex(), "191919"_ba);
}

void TestCalcFiles::entryNames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("displayName");

    // The folder part may contain .sprx; only the file name is changed.
    QTest::newRow("volume flow") << u"FrameVolumenstrom"_s << u"/auf.sprx/Auftrag 17.sprx"_s << u"Auftrag 17.vstrom"_s
                                 << u"Volumensstrom"_s;
    // The suffix is recognised in any case and replaced by the module's extension.
    QTest::newRow("suffix in capitals") << u"FrameMechanik"_s << u"/a/B.SpRx"_s << u"B.mechanik"_s << u"Mechanik"_s;
    // Every .sprx in the file name is replaced, not only the last.
    QTest::newRow("every .sprx") << u"FrameKonKorb"_s << u"/a/x.sprx.sprx"_s << u"x.konkorb.konkorb"_s
                                 << u"Konische Körbe"_s;
    // Another extension is kept, so all modules share the same entry name.
    QTest::newRow("other extension") << u"FrameHarzfaenger"_s << u"/a/Auftrag.dat"_s << u"Auftrag.dat"_s
                                     << u"Harzfänger"_s;
    // For general mechanics the entry is the bare base name and there is no display name.
    QTest::newRow("general mechanics") << u"FrameMechanikAllg"_s << u"/a/Auftrag 17.sprx"_s << u"Auftrag 17"_s
                                       << QString();
    // Frame names are looked up case-sensitively; an unknown frame gets the bare base name and no
    // display name.
    QTest::newRow("case-sensitive frame") << u"framemechanik"_s << u"/a/B.sprx"_s << u"B"_s << QString();
    QTest::newRow("slot width") << u"FrameSpaltweiten"_s << u"/a/S.sprx"_s << u"S.spaltweite"_s
                                << u"neue Spaltpaltweite"_s;
}

void TestCalcFiles::entryNames()
{
    QFETCH(QString, frame);
    QFETCH(QString, file);
    QFETCH(QString, entry);
    QFETCH(QString, displayName);

    QCOMPARE(CalcEntryName(frame, file), entry);
    QCOMPARE(CalcDisplayName(frame), displayName);
}

void TestCalcFiles::buttonsSaveAndOpenTheRealFrame()
{
    const QStringList names{u"nVSmax"_s, u"nVSmin"_s, u"nDichte"_s, u"pDruckMax"_s,
                            u"pDruckMin"_s, u"pTempMax"_s, u"pTempMin"_s};
    // Each field gets its position plus one followed by ",5", from 1,5 to 7,5.
    for (const QString &name : names)
        m_volume->setText(name, QString::number(names.indexOf(name) + 1) + u",5"_s);
    m_volume->calculation().BtnBerechnenClick();
    const QString result = m_volume->text(u"pVS"_s);
    QVERIFY(!result.isEmpty());

    saveWith(m_volume.get(), path(u"Auftrag 17.sprx"_s));
    QCOMPARE(ArchiveEntries(path(u"Auftrag 17.sprx"_s)), QStringList{u"Auftrag 17.vstrom"_s});

    // Clearing and then typing 99 means the values below can only come from the file.
    m_volume->calculation().BtnLeerenClick();
    m_volume->setText(u"nVSmax"_s, u"99"_s);
    openWith(m_volume.get(), path(u"Auftrag 17.sprx"_s));
    for (const QString &name : names)
        QCOMPARE(m_volume->text(name), QString::number(names.indexOf(name) + 1) + u",5"_s);
    // Opening also recalculates, giving the same volume flow as before saving.
    QCOMPARE(m_volume->text(u"pVS"_s), result);
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs->shown.isEmpty());
}

void TestCalcFiles::controlsComeBack()
{
    ControlsFrame &frame = *m_mechanik;
    frame.setText(u"nDa"_s, u"1200"_s);
    frame.setText(u"Werkstoff"_s, u"1.4571"_s);
    frame.setText(u"pDruck"_s, u"2,5"_s);
    frame.get<QCheckBox>(u"Mantel"_s)->setChecked(true);
    frame.get<QRadioButton>(u"rAussen"_s)->setChecked(true);
    frame.setText(u"varErgebnis"_s, u"ok"_s);
    saveWith(&frame, path(u"a.sprx"_s));

    // Every control is changed after saving, so each value checked below has to be put back by
    // loading.
    frame.get<QCheckBox>(u"Mantel"_s)->setChecked(false);
    frame.get<QRadioButton>(u"rInnen"_s)->setChecked(true);
    frame.setText(u"varErgebnis"_s, QString());
    // Label1 is changed to a text that must survive the loading.
    frame.setText(u"Label1"_s, u"Innendurchmesser"_s);
    frame.textChanges = frame.toggles = 0;
    openWith(&frame, path(u"a.sprx"_s));

    QCOMPARE(frame.text(u"nDa"_s), u"1200"_s);
    QCOMPARE(frame.text(u"Werkstoff"_s), u"1.4571"_s);
    QCOMPARE(frame.text(u"pDruck"_s), u"2,5"_s);
    QVERIFY(frame.get<QCheckBox>(u"Mantel"_s)->isChecked());
    QVERIFY(frame.get<QRadioButton>(u"rAussen"_s)->isChecked());
    QVERIFY(!frame.get<QRadioButton>(u"rInnen"_s)->isChecked());
    QCOMPARE(frame.text(u"varErgebnis"_s), u"ok"_s);
    QCOMPARE(frame.get<QLabel>(u"varErgebnis"_s)->text(), u"ok"_s);
    QCOMPARE(frame.text(u"Label1"_s), u"Innendurchmesser"_s); // only "var" labels are restored
    QVERIFY(frame.textChanges > 0);
    // Mantel goes from unchecked to checked exactly once; loading does not toggle it more often.
    QCOMPARE(frame.toggles, 1);
}

void TestCalcFiles::checkedExactlyFromOne_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");

    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("0") << u"0"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("true") << u"true"_s << false;
    QTest::newRow("01") << u"01"_s << false;
}

void TestCalcFiles::checkedExactlyFromOne()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);

    const QString file = path(u"c.sprx"_s);
    // Mantel and rInnen both get the row's text, while rAussen gets "0".
    const QByteArray data = records({{u"FrameMechanik"_s, u"Mantel"_s, stored},
                                     {u"FrameMechanik"_s, u"rInnen"_s, stored},
                                     {u"FrameMechanik"_s, u"rAussen"_s, u"0"_s}});
    QVERIFY(WriteCalcEntry(data, u"FrameMechanik"_s, file, true));
    // Mantel starts opposite to the expected state, so the result can only come from loading.
    m_mechanik->get<QCheckBox>(u"Mantel"_s)->setChecked(!checked);
    m_mechanik->get<QRadioButton>(u"rAussen"_s)->setChecked(true);
    LoadCalculation(m_mechanik->fields(), file);

    QCOMPARE(m_mechanik->get<QCheckBox>(u"Mantel"_s)->isChecked(), checked);
    QCOMPARE(m_mechanik->get<QRadioButton>(u"rInnen"_s)->isChecked(), checked);
    // rAussen ends unchecked in every row, also when rInnen stays unchecked.
    QVERIFY(!m_mechanik->get<QRadioButton>(u"rAussen"_s)->isChecked());
}

void TestCalcFiles::twoModulesShareOneFile()
{
    const QString file = path(u"Auftrag.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    m_mechanik->setText(u"nDa"_s, u"1200"_s);
    saveWith(m_volume.get(), file);
    saveWith(m_mechanik.get(), file);
    // Entries follow the order of saving, and the second save into the file asked no question.
    QCOMPARE(ArchiveEntries(file), (QStringList{u"Auftrag.vstrom"_s, u"Auftrag.mechanik"_s}));
    QVERIFY(m_dialogs->shown.isEmpty());

    m_volume->setText(u"nVSmax"_s, u"5"_s);
    m_mechanik->setText(u"nDa"_s, u"6"_s);
    openWith(m_mechanik.get(), file);
    QCOMPARE(m_mechanik->text(u"nDa"_s), u"1200"_s);
    // Opening the mechanics entry leaves the volume-flow frame untouched.
    QCOMPARE(m_volume->text(u"nVSmax"_s), u"5"_s);
    openWith(m_volume.get(), file);
    QCOMPARE(m_volume->text(u"nVSmax"_s), u"100"_s);
}

void TestCalcFiles::savingAgainAsksAndReplaces()
{
    const QString file = path(u"Auftrag.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    m_mechanik->setText(u"nDa"_s, u"1200"_s);
    saveWith(m_volume.get(), file);
    saveWith(m_mechanik.get(), file);

    m_volume->setText(u"nVSmax"_s, u"250"_s);
    saveWith(m_volume.get(), file);
    // The question names the module by its display name.
    QCOMPARE(m_dialogs->shown,
             QStringList{u"Datensatz für Menüpunkt \"Volumensstrom\" bereits vorhanden! Ersetzen?"_s});
    // the old entry is gone, the one after it moved down, the new one is last
    QCOMPARE(ArchiveEntries(file), (QStringList{u"Auftrag.mechanik"_s, u"Auftrag.vstrom"_s}));

    m_volume->setText(u"nVSmax"_s, QString());
    m_mechanik->setText(u"nDa"_s, QString());
    openWith(m_volume.get(), file);
    openWith(m_mechanik.get(), file);
    QCOMPARE(m_volume->text(u"nVSmax"_s), u"250"_s);
    QCOMPARE(m_mechanik->text(u"nDa"_s), u"1200"_s);
    QVERIFY(!WarningLine::instance().isShown());
}

void TestCalcFiles::cancelKeepsTheFile()
{
    const QString file = path(u"Auftrag.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    saveWith(m_volume.get(), file);
    const QByteArray before = readAll(file);

    m_volume->setText(u"nVSmax"_s, u"250"_s);
    m_dialogs->confirmations << false;
    // No queued path is needed here, as SaveCalculation gets the file directly; the queued false
    // answers the replace question.
    QVERIFY(SaveCalculation(m_volume->fields(), file)); // cancelling still counts as done
    QCOMPARE(m_dialogs->shown.size(), 1);
    QCOMPARE(readAll(file), before);
    QVERIFY(!WarningLine::instance().isShown());
}

// With another extension both modules map to the entry Auftrag.dat, so the mechanics save asks to
// replace the volume-flow entry and the archive keeps one entry.
void TestCalcFiles::otherExtensionSharesOneEntry()
{
    const QString file = path(u"Auftrag.dat"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    m_mechanik->setText(u"nDa"_s, u"1200"_s);
    saveWith(m_volume.get(), file);
    saveWith(m_mechanik.get(), file);

    QCOMPARE(m_dialogs->shown, QStringList{u"Datensatz für Menüpunkt \"Mechanik\" bereits vorhanden! Ersetzen?"_s});
    QCOMPARE(ArchiveEntries(file), QStringList{u"Auftrag.dat"_s});
    m_mechanik->setText(u"nDa"_s, QString());
    openWith(m_mechanik.get(), file);
    QCOMPARE(m_mechanik->text(u"nDa"_s), u"1200"_s);
}

void TestCalcFiles::generalMechanicsUsesTheFileName()
{
    ControlsFrame general(u"FrameMechanikAllg"_s);
    general.setText(u"nDa"_s, u"800"_s);
    saveWith(&general, path(u"Auftrag 17.sprx"_s));
    // The entry has the plain base name, without any extension.
    QCOMPARE(ArchiveEntries(path(u"Auftrag 17.sprx"_s)), QStringList{u"Auftrag 17"_s});

    general.setText(u"nDa"_s, QString());
    openWith(&general, path(u"Auftrag 17.sprx"_s));
    QCOMPARE(general.text(u"nDa"_s), u"800"_s);
}

void TestCalcFiles::missingEntryIsReported()
{
    const QString file = path(u"Auftrag.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    saveWith(m_volume.get(), file);

    m_mechanik->setText(u"nDa"_s, u"1200"_s);
    openWith(m_mechanik.get(), file);
    // A missing entry is reported as a dialog message, not on the warning line.
    QCOMPARE(m_dialogs->shown, QStringList{u"Datensatz für Menüpunkt \"Mechanik\" nicht vorhanden"_s});
    // unsaved work is not lost
    QCOMPARE(m_mechanik->text(u"nDa"_s), u"1200"_s);
}

// Nothing is queued in files, which both calls treat as a cancelled file dialog: both return
// false, the field keeps its text and no file is created.
void TestCalcFiles::cancelledDialogsDoNothing()
{
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    QVERIFY(!SaveOrOpenCalculation(m_volume->fields(), u"BtnSave"_s));
    QVERIFY(!SaveOrOpenCalculation(m_volume->fields(), u"BtnOpen"_s));
    QCOMPARE(m_volume->text(u"nVSmax"_s), u"100"_s);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestCalcFiles::failedSaveKeepsTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("existing");

    // Rows: a folder that does not exist, a text file, and a file that begins with a ZIP signature
    // but holds nothing more.
    QTest::newRow("folder missing") << u"fehlt/Auftrag.sprx"_s << QByteArray();
    QTest::newRow("not a ZIP archive") << u"Notiz.sprx"_s << "Nur Text, kein Archiv\n"_ba;
    QTest::newRow("looks like ZIP, is not") << u"Kaputt.sprx"_s << "PK\x03\x04 und dann nichts mehr"_ba;
}

void TestCalcFiles::failedSaveKeepsTheFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, existing);

    if (!existing.isEmpty())
        writeAll(path(file), existing);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    QVERIFY(!SaveCalculation(m_volume->fields(), path(file)));
    QCOMPARE(WarningLine::instance().text(), u"Fehler beim Speichern"_s);
    QCOMPARE(readAll(path(file)), existing);
    // No temporary or new file is left: the folder holds only the file that existed before, or
    // nothing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), existing.isEmpty() ? 0 : 1);
}

void TestCalcFiles::readOnlyFolderKeepsTheFile()
{
    QDir folder(m_dir->path());
    QVERIFY(folder.mkdir(u"nurlesen"_s));
    const QString file = path(u"nurlesen/Auftrag.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    // The first save goes to a still writable folder and must succeed.
    QVERIFY(SaveCalculation(m_volume->fields(), file));
    const QByteArray before = readAll(file);

    QFile::setPermissions(path(u"nurlesen"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Write permission is given back on every exit from the test, so the temporary folder can be
    // removed.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(path(u"nurlesen"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Writing into a read-only folder still succeeds for such a user, which would make the test
    // meaningless.
    if (QFileInfo(path(u"nurlesen"_s)).isWritable())
        QSKIP("this user may write into read-only folders (root)");

    m_volume->setText(u"nVSmax"_s, u"250"_s);
    // The file keeps its own write permission and only the folder is read-only, yet the save fails
    // and the bytes stay as they were.
    QVERIFY(!SaveCalculation(m_volume->fields(), file));
    QCOMPARE(WarningLine::instance().text(), u"Fehler beim Speichern"_s);
    QCOMPARE(readAll(file), before);
}

void TestCalcFiles::damagedFilesAreReported_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("warning");
    // The last column is nDa after opening; it is set to 1 before each opening.
    QTest::addColumn<QString>("nDa");

    // a file that cannot be read leaves the work on screen as it was
    QTest::newRow("garbage") << u"garbage"_s << u"Fehler beim Lesen der Datei"_s << u"1"_s;
    QTest::newRow("missing file") << u"missing"_s << u"Fehler beim Lesen der Datei"_s << u"1"_s;
    QTest::newRow("truncated") << u"truncated"_s << u"Fehler beim Lesen der Datei"_s << u"1"_s;
    // For the checksum and size rows the field ends at 1200 and for the partial row without a
    // warning; for the 64 MiB entry it ends empty.
    QTest::newRow("wrong checksum") << u"crc"_s << u"Fehler beim Laden"_s << u"1200"_s;
    QTest::newRow("zip bomb") << u"bomb"_s << u"Fehler beim Laden"_s << QString();
    QTest::newRow("size understated") << u"understated"_s << u"Fehler beim Laden"_s << u"1200"_s;
    QTest::newRow("size overstated") << u"overstated"_s << u"Fehler beim Laden"_s << u"1200"_s;
    QTest::newRow("partial record") << u"partial"_s << QString() << u"1200"_s;
}

void TestCalcFiles::damagedFilesAreReported()
{
    QFETCH(QString, damage);
    QFETCH(QString, warning);
    QFETCH(QString, nDa);

    const QString file = path(u"Auftrag.sprx"_s);
    // A single mechanics record with nDa 1200, substituted as it is stored in a file.
    const QByteArray valid = Reverse(records({{u"FrameMechanik"_s, u"nDa"_s, u"1200"_s}}));
    if (damage == u"bomb") {
        // 64 MiB of zeros after the record.
        writeArchive(file, {{"Auftrag.mechanik", valid + QByteArray(64 * 1024 * 1024, '\0')}});
    } else if (damage == u"partial") {
        // 200 extra bytes, fewer than one 387-byte record.
        writeArchive(file, {{"Auftrag.mechanik", valid + QByteArray(200, 'x')}});
    } else if (damage != u"missing") {
        writeArchive(file, {{"Auftrag.mechanik", valid + QByteArray(64 * 1024, '\0')}});
        QByteArray bytes = readAll(file);
        // The remaining kinds of damage start from a valid archive; garbage replaces it entirely,
        // truncated drops its second half.
        if (damage == u"garbage")
            bytes = QByteArray(4096, '\x5A');
        else if (damage == u"truncated")
            bytes.chop(bytes.size() / 2);
        else if (damage == u"crc")
            patchEntryField(bytes, CrcLocal, CrcCentral, 0x12345678);
        else if (damage == u"understated")
            patchEntryField(bytes, SizeLocal, SizeCentral, 387);
        else if (damage == u"overstated")
            patchEntryField(bytes, SizeLocal, SizeCentral, 1024 * 1024);
        writeAll(file, bytes);
    }

    m_mechanik->setText(u"nDa"_s, u"1"_s);
    openWith(m_mechanik.get(), file);
    // An absent warning compares as an empty string, matching the row without a warning.
    QCOMPARE(WarningLine::instance().isShown() ? WarningLine::instance().text() : QString(), warning);
    QCOMPARE(m_mechanik->text(u"nDa"_s), nDa);
    // Every kind of damage is reported on the warning line only, never as a dialog.
    QVERIFY(m_dialogs->shown.isEmpty());
}

void TestCalcFiles::hostileNamesAreJustNames()
{
    const QString file = path(u"Auftrag.sprx"_s);
    const auto entry = [](const QString &value) {
        return Reverse(records({{u"FrameMechanik"_s, u"nDa"_s, value}}));
    };
    // Names with folder parts do not match the entry; AUFTRAG.MECHANIK matches despite its case
    // and supplies nDa 4.
    writeArchive(file, {{"../Auftrag.mechanik", entry(u"1"_s)},
                        {"/tmp/Auftrag.mechanik", entry(u"2"_s)},
                        {"sub/Auftrag.mechanik", entry(u"3"_s)},
                        {"AUFTRAG.MECHANIK", entry(u"4"_s)}});
    openWith(m_mechanik.get(), file);
    QCOMPARE(m_mechanik->text(u"nDa"_s), u"4"_s);
    // Opening writes nothing to disk: the folder still holds only the archive.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"Auftrag.sprx"_s});

    // With only the ../ entry present, the module's entry counts as missing.
    writeArchive(file, {{"../Auftrag.mechanik", entry(u"1"_s)}});
    openWith(m_mechanik.get(), file);
    QCOMPARE(m_dialogs->shown, QStringList{u"Datensatz für Menüpunkt \"Mechanik\" nicht vorhanden"_s});
}

void TestCalcFiles::ordinaryZipToolsReadTheFile()
{
    const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
    if (unzip.isEmpty())
        QSKIP("unzip is not installed");
    // A non-ASCII file name also gives a non-ASCII entry name for unzip to handle.
    const QString file = path(u"Größe 1.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    m_mechanik->setText(u"nDa"_s, u"1200"_s);
    saveWith(m_volume.get(), file);
    saveWith(m_mechanik.get(), file);

    QProcess test;
    // unzip -t checks every entry's data against its checksum and exits with 0 only if all pass.
    test.start(unzip, {u"-t"_s, file});
    QVERIFY(test.waitForFinished());
    QCOMPARE(test.exitCode(), 0);

    QProcess extract;
    // -p writes the mechanics entry's data to standard output; Reverse undoes the substitution
    // before the records are decoded.
    extract.start(unzip, {u"-p"_s, file, u"*.mechanik"_s});
    QVERIFY(extract.waitForFinished());
    QCOMPARE(extract.exitCode(), 0);
    const QList<CalcRecord> stored = CalcRecords(Reverse(extract.readAllStandardOutput()));
    // One record for each field of the frame.
    QCOMPARE(stored.size(), m_mechanik->fields().count());
    const auto nDa = std::find_if(stored.cbegin(), stored.cend(), [](const CalcRecord &r) { return r.name == u"nDa"_s; });
    QVERIFY(nDa != stored.cend());
    QCOMPARE(nDa->frame, u"FrameMechanik"_s);
    QCOMPARE(nDa->value, u"1200"_s);
}

void TestCalcFiles::entryHeadersFollowTheFormat()
{
    const QString file = path(u"Größe.sprx"_s);
    m_volume->setText(u"nVSmax"_s, u"100"_s);
    saveWith(m_volume.get(), file);

    int error = 0;
    // ZIP_CHECKCONS makes libzip check the archive's headers for consistency when opening it.
    zip_t *archive = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    QVERIFY(archive);
    zip_stat_t stat;
    QCOMPARE(zip_stat_index(archive, 0, 0, &stat), 0);
    zip_discard(archive);
    QCOMPARE(stat.comp_method, zip_uint16_t(ZIP_CM_DEFLATE));
    // The entry's modification time is the one the FixedClock reports.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(stat.mtime), m_clock.now());
    // The uncompressed size is one 387-byte record per field.
    QCOMPARE(stat.size, zip_uint64_t(m_volume->fields().count() * 387));

    // general-purpose bit 11: the name is UTF-8, in the local and the central header
    const QByteArray bytes = readAll(file);
    const QByteArray name = u"Größe.vstrom"_s.toUtf8();
    const qsizetype local = bytes.indexOf("PK\x03\x04");
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    // The flags field lies at offset 6 of a local header and at offset 8 of a central directory
    // record.
    QVERIFY(qFromLittleEndian<quint16>(bytes.constData() + local + 6) & 0x0800);
    QVERIFY(qFromLittleEndian<quint16>(bytes.constData() + central + 8) & 0x0800);
    // The file name starts right after the 30-byte fixed part of the local header.
    QCOMPARE(bytes.mid(local + 30, name.size()), name);
}

QTEST_MAIN(TestCalcFiles)
#include "tst_calcfiles.moc"
