#include "app/TFormDrucken.h"
#include "app/TFormMain.h"
#include "app/TFrameEinstellungen.h"
#include "core/CalcRecord.h"
#include "core/Dialogs.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "core/Warning.h"
#include "reports/MaskCatalog.h"
#include "reports/ReportVariables.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Records the folders the page asks to show instead of starting a file manager.
class WatchedPlatform : public SystemPlatform
{
public:
    // Reports success without starting anything, so the page behaves as if the folder had been
    // shown.
    bool openFolder(const QString &folder) override
    {
        openedFolders << folder;
        return true;
    }
    QStringList openedFolders;
};

// Creates the parent folders first so files can be placed anywhere under the temporary home.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

// The settings page in the main window, driven through its controls.
class TestSettingsFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    WatchedPlatform m_platform;
    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    std::unique_ptr<TFormMain> m_window;

    // the settings' own controls first: module frames use some of their names too
    template <typename T = QWidget>
    T *child(const char *name)
    {
        // Searching the settings frame first means a name also used by a module frame still
        // resolves to the settings control.
        T *found = frame()->findChild<T *>(QLatin1String(name));
        if (!found)
            found = m_window->findChild<T *>(QLatin1String(name));
        // QVERIFY2 returns from its enclosing function, which must return void; wrapping it in a
        // lambda records the failure while child still returns the null pointer to its caller.
        [&] { QVERIFY2(found, name); }();
        return found;
    }
    // Clicks the centre of the widget, so the widget must be laid out and visible for the click to
    // land.
    void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }
    void click(const char *name) { click(child(name)); }
    // Looked up anew on each call because startWindow replaces the window, and with it the frame.
    TFrameEinstellungen *frame() { return m_window->findChild<TFrameEinstellungen *>(); }
    QTableWidget *grid() { return child<QTableWidget>("StringGrid1"); }

    void startWindow()
    {
        m_window = std::make_unique<TFormMain>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Polls, up to QTest's default timeout, until the window reports that its start sequence
        // has finished, because controls are filled in during that sequence.
        QTRY_VERIFY(m_window->startSequenceDone());
    }
    void openSettings()
    {
        m_window->openMenu();
        // Opens the menu first, since its entries are clicked as labels inside it.
        click("Menu5Label");
    }
    void openMasksPage()
    {
        openSettings();
        QTreeWidget *tree = child<QTreeWidget>("TreeView1");
        // Top-level item 1 is the "Druckmasken" entry, following the captions checked in
        // menuShowsThePagesOfTheTree.
        const QRect item = tree->visualItemRect(tree->topLevelItem(1));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(child("PanelMasks")->isVisible());
    }
    QStringList gridRows()
    {
        QStringList rows;
        for (int row = 0; row < grid()->rowCount(); ++row)
            rows << grid()->item(row, 0)->text() + u'/' + grid()->item(row, 1)->text();
        return rows;
    }
    QStringList storedRows()
    {
        QStringList rows;
        // Reads the list as stored on disk, so comparing it with gridRows shows that each change
        // was saved.
        for (const MaskEntry &entry : ReadMaskList())
            rows << entry.group + u'/' + entry.name;
        return rows;
    }
    void selectRow(int row)
    {
        // Clicks the name cell of the row, which makes it the grid's current row for the move and
        // delete buttons.
        const QRect cell = grid()->visualItemRect(grid()->item(row, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Chooses a file through the dialog, types a name and presses "Hinzufügen".
    void addMask(const QString &group, const QString &name, const QString &file)
    {
        // An empty file skips the dialog, leaving whatever mask location is already set.
        if (!file.isEmpty()) {
            // The answer is queued before the button is pressed, so the file dialog returns it at
            // once.
            m_dialogs.files << file;
            click("JvImgBtn1");
        }
        child<QComboBox>("MaskGroup")->setCurrentText(group);
        QLineEdit *edit = child<QLineEdit>("MaskName");
        // Clicking the field removes the "Bezeichnung" placeholder, and selectAll makes sure any
        // text left over is replaced by the typed name.
        click(edit);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        click("BtnMaskAdd");
    }

private slots:
    void init()
    {
        // Each test gets its own home, so files written by one test never reach the next.
        m_home = std::make_unique<QTemporaryDir>();
        SetFolderPaths(m_home->path());
        QVERIFY(QDir().mkpath(DataFolder()));
        QVERIFY(QDir().mkpath(MaskFolder()));
        SetPlatform(&m_platform);
        // Resets the scripted answers and the recorded calls before a new dialog scope is opened
        // over them.
        m_dialogs = AnsweringDialogs();
        m_platform.openedFolders.clear();
        m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
        ShowWarning(false);
    }
    void cleanup()
    {
        // The window is destroyed first, while its dialogs and platform are still installed, and
        // only then are they removed.
        m_window.reset();
        m_scopedDialogs.reset();
        SetPlatform(nullptr);
    }

    void menuShowsThePagesOfTheTree()
    {
        startWindow();
        openSettings();
        QCOMPARE(m_window->CurrentFrame(), frame());
        QCOMPARE(m_window->headline(), u"Einstellungen"_s);
        QCOMPARE(frame()->size(), QSize(680, 500));
        QTreeWidget *tree = child<QTreeWidget>("TreeView1");
        QStringList captions;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            captions << tree->topLevelItem(i)->text(0);
        QCOMPARE(captions, (QStringList{u"Allgemein"_s, u"Druckmasken"_s, u"Update"_s, u"Über"_s}));
        QVERIFY(child("Panel1")->isVisible());
        QVERIFY(!child("PanelMasks")->isVisible());
        QVERIFY(!child("BtnCreateMaskBackup")->isVisible());

        // The Menu6 entry opens the same settings frame directly at its update page.
        m_window->openMenu();
        click("Menu6Label");
        QCOMPARE(m_window->CurrentFrame(), frame());
        QVERIFY(child("PanelUpdate")->isVisible());
        QVERIFY(!child("Panel1")->isVisible());
        QCOMPARE(frame()->updatePage(), child("PanelUpdate"));

        // Top-level item 3 is the "Über" page, which shows the version labels and the current
        // user's name.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(3)).center());
        QVERIFY(child("PanelAbout")->isVisible());
        QCOMPARE(child<QLabel>("LabelVersion")->text(), u"2.96"_s);
        QCOMPARE(child<QLabel>("Label7")->text(), u"2.96"_s);
        QCOMPARE(child<QLabel>("LabelUsername")->text(), CurrentUserName());
    }

    void buildDateOfTheProgram()
    {
        const QDateTime built(QDate(2026, 12, 3), QTime(7, 5, 9), Qt::UTC);
        // The build time is set before the window starts, because the label takes its text at
        // start-up, and cleared afterwards so later tests see none.
        SetProgramBuildTime(built);
        startWindow();
        SetProgramBuildTime({});
        // The expected text uses German month names and local time, so the check holds in any time
        // zone.
        QCOMPARE(child<QLabel>("Label6")->text(),
                 QLocale(QLocale::German).toString(built.toLocalTime(), u"dd MMM yyyy  hh:mm:ss"_s));
        QVERIFY(child<QLabel>("Label6")->text().startsWith(u"03 Dez"_s));
    }

    void backupButtonOnlyForDevelopers()
    {
        startWindow();
        openMasksPage();
        // Passing "dev" shows the backup button and "admin" hides it again.
        frame()->Fix(u"dev"_s);
        QVERIFY(!child("BtnCreateMaskBackup")->isHidden());
        frame()->Fix(u"admin"_s);
        QVERIFY(child("BtnCreateMaskBackup")->isHidden());
    }

    void headerPictureFollowsAndSurvivesARestart()
    {
        // A stored head=1 shows up as the second header option being checked. The [Masks] section
        // here is a decoy: the mask list is read only from data1.
        WriteFile(DataFolder() + u"data0"_s, "[misc]\r\nhead=1\r\n[Masks]\r\nMask1Name=alt\r\n");
        startWindow();
        openSettings();
        QVERIFY(child<QRadioButton>("RBHead2")->isChecked());

        // Clicking the picture selects the first header and stores head as false; the default of
        // true passed to readBool shows the value was actually written.
        click("Image1");
        QVERIFY(child<QRadioButton>("RBHead1")->isChecked());
        QVERIFY(child("Header1")->isVisible());
        QVERIFY(!child("Header2")->isVisible());
        QCOMPARE(UserSettings().readBool(u"misc"_s, u"head"_s, true), false);
        // the mask list lives in data1 only
        QVERIFY(UserSettings().readSection(u"Masks"_s).isEmpty());

        // Starting a new window reloads the stored setting, so the chosen header must still be
        // shown.
        startWindow();
        QVERIFY(child("Header1")->isVisible());
        QVERIFY(!child("Header2")->isVisible());
        openSettings();
        QVERIFY(child<QRadioButton>("RBHead1")->isChecked());
        click("RBHead2");
        QVERIFY(child("Header2")->isVisible());
        QCOMPARE(UserSettings().readBool(u"misc"_s, u"head"_s, false), true);
    }

    void namePlaceholderComesAndGoes()
    {
        startWindow();
        openMasksPage();
        QLineEdit *name = child<QLineEdit>("MaskName");
        QCOMPARE(name->text(), u"Bezeichnung"_s);
        click(name);
        QCOMPARE(name->text(), QString());
        click("MaskLocation");
        // Leaving the field while it is empty restores the placeholder text.
        QCOMPARE(name->text(), u"Bezeichnung"_s);
    }

    void addingChecksAndStoresTheList()
    {
        const QString inside = MaskFolder() + u"Statik eigen.rtf"_s;
        const QString outside = m_home->filePath(u"anderswo/Statik fremd.rtf"_s);
        WriteFile(inside, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Eigene Statik\par})");
        WriteFile(outside, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Fremde Statik\par})");
        WriteFile(DataFolder() + u"data1"_s, "[Masks]\r\nMask1Name=ostrel\r\nMask1Group=Statik\r\n"
                                             "Mask1Location=Statik ostrel.rtf\r\n");
        startWindow();
        openMasksPage();
        QCOMPARE(gridRows(), QStringList{u"Statik/ostrel"_s});

        // nothing typed, nothing chosen: both warnings, the last one stays
        click("BtnMaskAdd");
        QCOMPARE(WarningLine::instance().text(), u"Bitte Maske auswählen"_s);
        // Typing the placeholder text itself counts as no name, so the name warning replaces the
        // mask warning.
        addMask(u"Statik"_s, u"Bezeichnung"_s, inside);
        // The file dialog opens in the mask folder.
        QCOMPARE(m_dialogs.openFolders.last(), MaskFolder());
        QCOMPARE(child<QLineEdit>("MaskLocation")->text(), inside);
        QVERIFY(WarningLine::instance().isShown());
        QCOMPARE(WarningLine::instance().text(), u"Bitte Bezeichnung eingeben"_s);
        // A name already used in the same group is refused and the list stays at one row; the same
        // name in another group is accepted.
        addMask(u"Statik"_s, u"ostrel"_s, inside);
        QCOMPARE(WarningLine::instance().text(), u"Maske mit dieser Bezeichnung bereits vorhanden!"_s);
        QCOMPARE(gridRows().size(), 1);

        addMask(u"Mechanik"_s, u"ostrel"_s, inside);
        QVERIFY(!WarningLine::instance().isShown());
        addMask(u"Statik"_s, u"eigen"_s, inside);
        addMask(u"Statik"_s, u"fremd"_s, outside);
        const QStringList expected = {u"Statik/ostrel"_s, u"Mechanik/ostrel"_s, u"Statik/eigen"_s, u"Statik/fremd"_s};
        QCOMPARE(gridRows(), expected);
        QCOMPARE(grid()->currentRow(), 3);
        QCOMPARE(storedRows(), expected);
        // A file inside the mask folder is stored by its bare file name, while one outside it
        // keeps its full path.
        QCOMPARE(ReadMaskList()[2].location, u"Statik eigen.rtf"_s);
        QCOMPARE(ReadMaskList()[3].location, outside);

        // the preview follows the list at its next opening
        selectRow(2);
        // Moves "eigen" to the top, so the preview's list for group Statik starts with it. Its
        // three Statik masks are then eigen, ostrel and fremd, and index 2 picks fremd.
        click("BtnMaskTop");
        CurrentMaskGroup() = u"Statik"_s;
        auto *preview = m_window->findChild<TFormDrucken *>();
        preview->open();
        auto *masks = preview->findChild<QComboBox *>(u"CBMask"_s);
        QCOMPARE(masks->count(), 3);
        QCOMPARE(masks->itemText(0), u"eigen"_s);
        QVERIFY(preview->sheet().document().toPlainText().contains(u"Eigene Statik"_s));
        masks->setCurrentIndex(2);
        preview->CBMaskChange();
        QVERIFY(preview->sheet().document().toPlainText().contains(u"Fremde Statik"_s));
        preview->close();
    }

    void moveAndDeleteButtons()
    {
        WriteFile(DataFolder() + u"data1"_s,
                  "[Masks]\r\nMask1Name=a\r\nMask1Group=G\r\nMask1Location=a.rtf\r\n"
                  "Mask2Name=b\r\nMask2Group=G\r\nMask2Location=b.rtf\r\n"
                  "Mask3Name=c\r\nMask3Group=G\r\nMask3Location=c.rtf\r\n");
        startWindow();
        openMasksPage();
        const QStringList start = {u"G/a"_s, u"G/b"_s, u"G/c"_s};

        // Moving the first row up or to the top, and the last row down or to the bottom, changes
        // nothing.
        selectRow(0);
        click("BtnMaskUp");
        click("BtnMaskTop");
        QCOMPARE(gridRows(), start);
        selectRow(2);
        click("BtnMaskDown");
        click("BtnMaskBottom");
        QCOMPARE(gridRows(), start);

        // Row 2 ("c") is still current, so "Up" swaps it with "b" and the selection follows it to
        // row 1.
        click("BtnMaskUp");
        QCOMPARE(gridRows(), (QStringList{u"G/a"_s, u"G/c"_s, u"G/b"_s}));
        QCOMPARE(grid()->currentRow(), 1);
        click("BtnMaskTop");
        QCOMPARE(storedRows(), (QStringList{u"G/c"_s, u"G/a"_s, u"G/b"_s}));
        click("BtnMaskBottom");
        QCOMPARE(storedRows(), (QStringList{u"G/a"_s, u"G/b"_s, u"G/c"_s}));
        QCOMPARE(grid()->currentRow(), 2);
        selectRow(0);
        click("BtnMaskDown");
        QCOMPARE(storedRows(), (QStringList{u"G/b"_s, u"G/a"_s, u"G/c"_s}));

        // The current row is 1 ("a") after the last move down, so deleting it leaves b and c. The
        // stored entries are renumbered, and c becomes the second entry.
        click("BtnMaskDel");
        QCOMPARE(gridRows(), (QStringList{u"G/b"_s, u"G/c"_s}));
        QCOMPARE(storedRows(), gridRows());
        QCOMPARE(ReadMaskList()[1].location, u"c.rtf"_s);
    }

    void restoringAsksAndReplacesTheTemplates()
    {
        for (const DefaultMask &mask : DefaultMasks())
            WriteFile(DataFolder() + mask.backupFile, Reverse(mask.templateFile.toUtf8()));
        WriteFile(MaskFolder() + u"Mechanik ostrel.rtf"_s, "changed");
        WriteFile(DataFolder() + u"data1"_s, "[Masks]\r\nMask1Name=ostrel\r\nMask1Group=Mechanik\r\n"
                                             "Mask1Location=Mechanik ostrel.rtf\r\n");
        startWindow();
        openMasksPage();

        // The first confirmation is refused, which only shows the list of masks to restore and
        // leaves the grid as it was.
        m_dialogs.confirmations = {false};
        click("BtnMaskRel");
        QVERIFY(m_dialogs.shown.last().startsWith(u"Folgende Masken werden wiederhergestellt:\n"_s));
        QVERIFY(m_dialogs.shown.last().contains(u"/Masken/FE Blech Rohr ostrel.rtf\n"_s));
        QCOMPARE(gridRows(), QStringList{u"Mechanik/ostrel"_s});

        // The later presses are not refused and replace the list with one entry per default mask,
        // the last one current, overwriting the changed template file.
        click("BtnMaskRel");
        click("BtnMaskRel");
        QCOMPARE(gridRows().size(), DefaultMasks().size());
        QCOMPARE(gridRows().first(), u"Harzfänger/ostrel"_s);
        QCOMPARE(gridRows().last(), u"FE Blech Rohr/ostrel"_s);
        QCOMPARE(grid()->currentRow(), grid()->rowCount() - 1);
        QCOMPARE(storedRows(), gridRows());
        QFile restored(MaskFolder() + u"Mechanik ostrel.rtf"_s);
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QCOMPARE(restored.readAll(), QByteArray("Mechanik ostrel.rtf"));
    }

    void missingBackupIsReported()
    {
        startWindow();
        openMasksPage();
        click("BtnMaskRel");
        // With no backup files, the two messages end with one naming the missing backup, and the
        // list stays empty.
        QCOMPARE(m_dialogs.shown.size(), 2);
        QVERIFY(m_dialogs.shown.last().contains(u"mH1os.data"_s));
        QCOMPARE(grid()->rowCount(), 0);
    }

    void developerWritesTheBackups()
    {
        for (const DefaultMask &mask : DefaultMasks())
            WriteFile(MaskFolder() + mask.templateFile, mask.name.toUtf8());
        startWindow();
        openMasksPage();
        frame()->Fix(u"dev"_s);
        click("BtnCreateMaskBackup");
        QVERIFY(m_dialogs.shown.isEmpty());
        QFile backup(DataFolder() + DefaultMasks()[12].backupFile);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(Reverse(backup.readAll()), QByteArray("Brivan"));
    }

    void folderButtonShowsTheMaskFolder()
    {
        startWindow();
        openMasksPage();
        // The folder is handed to the platform instead of a file manager, and the recorded list
        // shows it was the mask folder.
        click("JvImgBtn2");
        QCOMPARE(m_platform.openedFolders, QStringList{MaskFolder()});
    }
};

QTEST_MAIN(TestSettingsFrame)
#include "tst_settingsframe.moc"
