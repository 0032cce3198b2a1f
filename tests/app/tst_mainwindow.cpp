/*
 * Tests the main window as a whole: its start sequence, switching modules through the side
 * buttons, the warning line, and the main menu with its click-outside behaviour. initTestCase
 * points the folders at a fresh temporary directory and installs a platform whose clock always
 * returns the same moment, so the year in the version line is fixed. Each test waits for a new
 * window's start sequence to finish before clicking, and cleanup deletes the window.
 */
#include "app/ModuleFrame.h"
#include "core/Platform.h"
#include "app/TFormMain.h"
#include "core/Warning.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/Folders.h"

namespace {
class FixedClock : public SystemPlatform
{
public:
    // Only now is overridden; everything else behaves as in SystemPlatform.
    QDateTime now() const override { return QDateTime(QDate(2031, 3, 4), QTime(9, 0)); }
};
}

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    FixedClock clock;
    TFormMain *window = nullptr;

    QLabel *button(const char *name) { return window->moduleButton(QLatin1String(name)); }
    void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }

private slots:
    void initTestCase()
    {
        // Both are set once, before init builds the first window.
        SetFolderPaths(home.path());
        SetPlatform(&clock);
    }

    void init()
    {
        window = new TFormMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The start sequence completes after the window is shown, so this polls until it reports
        // done.
        QTRY_VERIFY(window->startSequenceDone());
    }
    void cleanup() { delete window; }

    void startSequenceRunsOnce()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Spaltrix!  -  2.96"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label_Version"))->text(),
                 QStringLiteral("Version 2.96  -  2031"));
        QVERIFY(button("BtnMechanik")->isEnabled());
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("lock"))->isHidden());
        // Hiding and showing the window again must not rerun the start sequence, so the title
        // stays the same.
        window->hide();
        window->show();
        QApplication::processEvents();
        QCOMPARE(window->windowTitle(), QStringLiteral("Spaltrix!  -  2.96"));
    }

    void moduleButtonShowsAndSecondClickCloses()
    {
        // The first click shows the module's frame, sets the headline and makes the button bold
        // and underlined. A second click on the same button closes the frame again.
        click(button("BtnVolumenstrom"));
        QWidget *frame = window->moduleFrame(QStringLiteral("FrameVolumenstrom"));
        QCOMPARE(window->CurrentFrame(), frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(window->headline(), QStringLiteral("Umrechnung  -  Volumenstrom"));
        QVERIFY(button("BtnVolumenstrom")->font().bold());
        QVERIFY(button("BtnVolumenstrom")->font().underline());

        click(button("BtnVolumenstrom"));
        QCOMPARE(window->CurrentFrame(), nullptr);
        QVERIFY(!frame->isVisible());
        QCOMPARE(window->headline(), QString());
        QVERIFY(!button("BtnVolumenstrom")->font().bold());
    }

    void switchingKeepsInputsAndHidesTheWarning()
    {
        click(button("BtnVolumenstrom"));
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("nVSmax"));
        field->setText(QStringLiteral("42"));
        ShowWarning(true, QStringLiteral("Feld muss eine Zahl sein!"));
        // Switching modules hides the warning. The earlier frame is only hidden, so the typed 42
        // is still there when the user returns to it.
        click(button("BtnMechanik"));
        QVERIFY(!WarningLine::instance().isShown());
        QCOMPARE(window->CurrentFrame(), window->moduleFrame(QStringLiteral("FrameMechanik")));
        QVERIFY(!button("BtnVolumenstrom")->font().bold());
        click(button("BtnVolumenstrom"));
        QCOMPARE(field->text(), QStringLiteral("42"));
    }

    void warningLineFollowsShowWarning()
    {
        auto *warning = window->findChild<QLabel *>(QStringLiteral("Warning"));
        ShowWarning(true, QStringLiteral("Bitte alle Felder ausfüllen!"));
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QStringLiteral("Bitte alle Felder ausfüllen!"));
        ShowWarning(false);
        QVERIFY(!warning->isVisible());
    }

    void settingsFromTheMenuToggleAndUpdateNeverCloses()
    {
        click(button("BtnVolumenstrom"));
        window->openMenu();
        // Menu item 5 opens the settings frame, closes the menu and drops the bold mark from the
        // module button.
        click(window->findChild<QWidget *>(QStringLiteral("Menu5Label")));
        QVERIFY(!window->isMenuOpen());
        QCOMPARE(window->CurrentFrame(), window->settingsFrame());
        QCOMPARE(window->headline(), QStringLiteral("Einstellungen"));
        QVERIFY(!button("BtnVolumenstrom")->font().bold());

        window->openMenu();
        // A click on Menu6 leaves the settings frame shown.
        click(window->findChild<QWidget *>(QStringLiteral("Menu6")));
        QCOMPARE(window->CurrentFrame(), window->settingsFrame());

        // the item's panel outside its label counts as the item too
        window->openMenu();
        // A second click on item 5, this time on its panel away from the label, closes the
        // settings frame.
        QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Menu5")), Qt::LeftButton, {}, QPoint(4, 17));
        QCOMPARE(window->CurrentFrame(), nullptr);
    }

    void outsideClickClosesTheMenuAndStillActs()
    {
        // Opening through the button also shows the shadow. The click on a module button then
        // closes the menu and still opens that module.
        click(window->findChild<QWidget *>(QStringLiteral("MainMenuButton")));
        QVERIFY(window->isMenuOpen());
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("MainMenuShadow"))->isVisible());
        click(button("BtnVolumenstrom"));
        QVERIFY(!window->isMenuOpen());
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("MainMenuShadow"))->isVisible());
        QCOMPARE(window->CurrentFrame(), window->moduleFrame(QStringLiteral("FrameVolumenstrom")));
    }

    void clicksInsideTheMenuKeepItOpen()
    {
        window->openMenu();
        QWidget *menu = window->findChild<QWidget *>(QStringLiteral("MainMenu"));
        // An empty spot inside the menu must not count as an outside click.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 245));
        QVERIFY(window->isMenuOpen());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
