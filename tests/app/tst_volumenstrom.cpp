/*
 * Drives the volume-flow frame through its widgets as a user would: each test gets a freshly shown
 * frame, types into the seven input fields by object name, starts the calculation with Return, a
 * button click or a direct call, and reads the four result fields back as text. Besides the
 * fields, the tests check state that lives outside the frame and is set by calculating, failing,
 * clearing or printing: the warning line, the report variables stored under "Volumenstrom" and the
 * current mask group.
 */
#include "modules/Volumenstrom/TFrameVolumenstrom.h"

#include "core/Warning.h"
#include "reports/ReportVariables.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestVolumenstrom : public QObject
{
    Q_OBJECT

    TFrameVolumenstrom *frame = nullptr;

    // findChild returns null for an unknown name, so every name passed here must match an object
    // name in the frame.
    QLineEdit *edit(const QString &name) { return frame->findChild<QLineEdit *>(name); }

    // Fills the inputs in this fixed order; values.value(i) yields an empty string past the end of
    // the list, so a shorter list leaves the remaining fields empty after clear(). keyClicks sends
    // the text as key events rather than setting it directly.
    void type(const QStringList &values)
    {
        static const QStringList inputs = {"nVSmax", "nVSmin", "nDichte", "pDruckMax", "pDruckMin", "pTempMax", "pTempMin"};
        for (int i = 0; i < inputs.size(); ++i) {
            edit(inputs[i])->clear();
            QTest::keyClicks(edit(inputs[i]), values.value(i));
        }
    }
    // Reads pVS, pDichte, pVSwc and pDichtewc in this order, which every expected list below
    // follows.
    QStringList results()
    {
        return {edit("pVS")->text(), edit("pDichte")->text(), edit("pVSwc")->text(), edit("pDichtewc")->text()};
    }

private slots:
    // A new frame for each test; waiting for exposure makes sure the key and mouse events sent
    // later reach it.
    void init()
    {
        frame = new TFrameVolumenstrom;
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        ShowWarning(false);
    }
    // Only the frame is deleted; what WarningLine::instance(), ReportVariables and
    // CurrentMaskGroup hold stays as the last test left it.
    void cleanup() { delete frame; }

    // Each row gives the seven inputs in the order type() fills them and the four results in the
    // order results() reads them. In the second row the density 5,380 is 1,29 * 5 / 1,0133 *
    // 273,15 / 323,15 at mean pressure and temperature, and the worst case pairs the maximum flow
    // with 4 bar and 80 °C: 200 / (4 / 1,0133) * 353,15 / 273,15 ≈ 65,504 and 1,29 * 4 / 1,0133 *
    // 273,15 / 353,15 ≈ 3,939.
    void calculates_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // With equal flows, density 1, pressure 1,0133 and 0 °C the results equal the inputs,
        // written with three decimals and a comma separator.
        QTest::newRow("normal conditions") << QStringList{"100", "100", "1", "1,0133", "1,0133", "0", "0"}
                                           << QStringList{"100,000", "1,000", "100,000", "1,000"};
        // mean: 150 / (5 / 1,0133) * 323,15 / 273,15 = 35,9635...; worst case at 4 bar and 80 °C
        QTest::newRow("process range") << QStringList{"200", "100", "1,29", "6", "4", "80", "20"}
                                       << QStringList{"35,964", "5,380", "65,504", "3,939"};
    }
    void calculates()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        type(inputs);
        // Return in the last input starts the calculation; no button is used here.
        QTest::keyClick(edit("pTempMin"), Qt::Key_Return);
        QCOMPARE(results(), expected);
        QVERIFY(!WarningLine::instance().isShown());
    }

    void pointTurnsIntoCommaBeforeCalculating()
    {
        // The maximum pressure is typed with a point while the minimum already has a comma.
        type({"100", "100", "1", "1.0133", "1,0133", "0", "0"});
        // Return in that field both rewrites the point as a comma and calculates, which the two
        // comparisons below check.
        QTest::keyClick(edit("pDruckMax"), Qt::Key_Return);
        QCOMPARE(edit("pDruckMax")->text(), QStringLiteral("1,0133"));
        QCOMPARE(edit("pVS")->text(), QStringLiteral("100,000"));
    }

    void emptyInputStopsBeforeCalculating()
    {
        // The minimum pressure is left empty.
        type({"100", "100", "1", "1,0133", "", "0", "0"});
        QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("BtnBerechnen")), Qt::LeftButton);
        QCOMPARE(WarningLine::instance().text(), QStringLiteral("Bitte alle Felder ausfüllen!"));
        // QStringList(4) is four empty strings: no result field was written.
        QCOMPARE(results(), QStringList(4));
    }

    // A first valid run fills the report; the second uses a minimum pressure of 0 and a doubled
    // maximum, so any value taken from it would differ. The calculation rejects it with an error,
    // and both the screen results and the stored report values stay those of the first run.
    void zeroMinimumPressureKeepsTheMeanResults()
    {
        type({"100", "100", "1", "1,0133", "1,0133", "0", "0"});
        QTest::keyClick(edit("pTempMin"), Qt::Key_Return);
        const ReportList before = ReportVariables(QStringLiteral("Volumenstrom"));

        type({"100", "100", "1", "2,0266", "0", "0", "0"});
        QTest::keyClick(edit("pTempMin"), Qt::Key_Return);
        QCOMPARE(WarningLine::instance().text(), QStringLiteral("Fehler! Bitte Eingaben überprüfen"));
        QCOMPARE(results(), (QStringList{"100,000", "1,000", "100,000", "1,000"}));
        const ReportList after = ReportVariables(QStringLiteral("Volumenstrom"));
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].VarValue, before[i].VarValue);
    }

    void textThatIsNoNumberFailsTheCalculation()
    {
        // as a calculation file may leave it: never checked on leaving
        type({"100", "100", "1", "1,0133", "1,0133", "0", "0"});
        // setText puts the point in without the conversion that leaving or Return in a field
        // performs.
        edit("nDichte")->setText(QStringLiteral("1.5"));
        frame->calculation().BtnBerechnenClick();
        QCOMPARE(WarningLine::instance().text(), QStringLiteral("Fehler! Bitte Eingaben überprüfen"));
        // The flow result is written and the density result is not, so the failure comes after pVS
        // is set and before pDichte.
        QCOMPARE(edit("pVS")->text(), QStringLiteral("100,000"));
        QCOMPARE(edit("pDichte")->text(), QString());
    }

    // Calculating twice still leaves 15 entries, so a recalculation replaces the report entries
    // instead of appending to them.
    void reportListHoldsFifteenEntriesInOrder()
    {
        type({"100", "100", "1", "1,0133", "1,0133", "0", "0"});
        frame->calculation().BtnBerechnenClick();
        frame->calculation().BtnBerechnenClick();
        const ReportList &list = ReportVariables(QStringLiteral("Volumenstrom"));
        QCOMPARE(list.size(), 15);
        // Names and values are matched by position, so the order of the entries is part of what is
        // checked.
        const QStringList names = {"%vnmax%", "%vnmin%", "%pn%", "%tn1%", "%tn2%", "%pn1%", "%pn2%", "%ppmax%",
                                   "%ppmin%", "%tpmax%", "%tpmin%", "%vp%", "%pp%", "%vpwc%", "%ppwc%"};
        const QStringList values = {"100", "100", "1", "0", "273,15", "1", "1,0133", "1,0133",
                                    "1,0133", "0", "0", "100,000", "1,000", "100,000", "1,000"};
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(list[i].VarName, names[i]);
            QCOMPARE(list[i].VarValue, values[i]);
            QCOMPARE(list[i].VarColor, 0u);
        }
    }

    // Clearing empties every line edit, inputs and results alike, resets the background colours
    // and leaves the stored report untouched.
    void clearingEmptiesAllFieldsAndKeepsTheReport()
    {
        type({"100", "100", "1", "1,0133", "1,0133", "0", "0"});
        frame->calculation().BtnBerechnenClick();
        QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("BtnLeeren")), Qt::LeftButton);
        for (QLineEdit *field : frame->findChildren<QLineEdit *>())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        // 0x00EFEFEF and white, as the screen shows them
        QCOMPARE(edit("pVS")->palette().color(QPalette::Base), QColor(0xEF, 0xEF, 0xEF));
        // Input fields go back to a white background.
        QCOMPARE(edit("nVSmax")->palette().color(QPalette::Base), QColor(Qt::white));
        // Entry 11 is %vp%, the volume flow from the calculation before clearing.
        QCOMPARE(ReportVariables(QStringLiteral("Volumenstrom")).value(11).VarValue, QStringLiteral("100,000"));
    }

    void printButtonChoosesTheMaskGroup()
    {
        // Cleared first, so the comparison can only pass if the click sets the group.
        CurrentMaskGroup().clear();
        QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("BtnPrint")), Qt::LeftButton);
        QCOMPARE(CurrentMaskGroup(), QStringLiteral("Volumenstrom"));
    }
};

QTEST_MAIN(TestVolumenstrom)
#include "tst_volumenstrom.moc"
