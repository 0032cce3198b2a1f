/*
 * Drives a TestFrame through real focus and key events to check the shared field checks. Leaving a
 * number or list field validates it and reports through the warning line, and Enter validates and
 * then calculates. The required-field, prefix, clear and reference-list helpers work on one tab
 * page or on the whole frame. init builds and shows a fresh frame for every test and hides any
 * warning, and cleanup deletes it, so no test sees another test's input or warning.
 */
#include "TestFrame.h"

#include "core/FieldChecks.h"
#include "core/Warning.h"

#include <QApplication>
#include <QTest>

class TestFieldChecks : public QObject
{
    Q_OBJECT

    TestFrame *frame = nullptr;

    QLineEdit *edit(const char *name) { return frame->findChild<QLineEdit *>(QLatin1String(name)); }
    QComboBox *list() { return frame->findChild<QComboBox *>(QStringLiteral("lProfil")); }

    // Types text into a field and then moves focus to nB, so the check tied to leaving that field
    // runs. The window must be active for focus to arrive. A line edit is cleared first; any other
    // field is treated as an editable combo box.
    void leave(QWidget *field, const QString &typed)
    {
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        if (auto *line = qobject_cast<QLineEdit *>(field)) {
            line->clear();
            QTest::keyClicks(line, typed);
        } else {
            auto *combo = static_cast<QComboBox *>(field);
            combo->setEditText(QString());
            QTest::keyClicks(combo, typed);
        }
        edit("nB")->setFocus(Qt::TabFocusReason);
        // Delivers the pending focus events, so the check has run before the caller reads the text
        // and the warning.
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        frame = new TestFrame;
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // The warning line is shared by all frames, so one left from an earlier test is hidden
        // first.
        ShowWarning(false);
    }
    void cleanup() { delete frame; }

    void leavingANumberField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // A typed point becomes a comma and an exponent is accepted. An empty field passes, and
        // text that fails the check stays exactly as typed.
        QTest::newRow("point becomes comma") << "2.5" << "2,5" << true;
        QTest::newRow("two commas") << "2,5,1" << "2,5,1" << false;
        QTest::newRow("letters") << "abc" << "abc" << false;
        QTest::newRow("empty") << "" << "" << true;
        QTest::newRow("exponent") << "1E3" << "1E3" << true;
    }
    void leavingANumberField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        leave(edit("nA"), typed);
        QCOMPARE(edit("nA")->text(), text);
        QCOMPARE(WarningLine::instance().isShown(), !passes);
        if (!passes) {
            QCOMPARE(WarningLine::instance().text(), QStringLiteral("Feld muss eine Zahl sein!"));
            // A failed check puts focus back into the field; QTRY_COMPARE keeps polling, so a
            // refocus that arrives through later events still counts.
            QTRY_COMPARE(QApplication::focusWidget(), edit("nA"));
        }
    }

    void leavingAResultFieldKeepsTheWarning()
    {
        // rC is a read-only result field: leaving it must neither hide nor replace a warning that
        // is already shown.
        edit("rC")->setFocus(Qt::TabFocusReason);
        ShowWarning(true, QStringLiteral("Feld muss eine Zahl sein!"));
        edit("nB")->setFocus(Qt::TabFocusReason);
        QVERIFY(WarningLine::instance().isShown());
    }

    void leavingAListField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        // Matching ignores case only for A to Z, so "profil x" matches "Profil X" but "Profil Ä"
        // does not match "Profil ä". An empty entry passes.
        QTest::newRow("other case of A to Z") << "profil x" << true;
        QTest::newRow("umlauts must match exactly") << "Profil Ä" << false;
        QTest::newRow("unknown") << "Profil Y" << false;
        QTest::newRow("empty") << "" << true;
    }
    void leavingAListField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        frame->fields().setItems(frame->fields().indexOf(QStringLiteral("lProfil")),
                                 {QStringLiteral("Profil X"), QStringLiteral("Profil ä")});
        leave(list(), typed);
        QCOMPARE(WarningLine::instance().isShown(), !passes);
        if (!passes)
            QCOMPARE(WarningLine::instance().text(), QStringLiteral("Nicht in Datenbank vorhanden!"));
    }

    void enterChecksThenCalculates()
    {
        edit("nA")->setFocus();
        QTest::keyClicks(edit("nA"), QStringLiteral("2.5"));
        // Return first runs the field check, which turns 2.5 into 2,5, and then calculates once.
        // After an x is appended the check fails, so the count stays at 1.
        QTest::keyClick(edit("nA"), Qt::Key_Return);
        QCOMPARE(edit("nA")->text(), QStringLiteral("2,5"));
        QCOMPARE(frame->calculations(), 1);

        QTest::keyClicks(edit("nA"), QStringLiteral("x"));
        QTest::keyClick(edit("nA"), Qt::Key_Return);
        QCOMPARE(frame->calculations(), 1);

        // Enter in a read-only result field calculates too
        edit("nA")->setText(QStringLiteral("1"));
        // The keypad Enter key counts like Return.
        QTest::keyClick(edit("rC"), Qt::Key_Enter);
        QCOMPARE(frame->calculations(), 2);
    }

    void requiredFields()
    {
        FieldModel &fields = frame->fields();
        edit("nA")->setText(QStringLiteral("1"));
        list()->setEditText(QStringLiteral("X"));
        edit("T1x")->setText(QStringLiteral("1"));
        // T2x lies on the hidden page and still counts for the whole frame
        QVERIFY(!CheckRequiredFields(false, fields));
        // With false as first argument the failed check shows no warning. The call with true on
        // Tab21 below shows "Bitte alle Felder ausfüllen!".
        QVERIFY(!WarningLine::instance().isShown());
        // Limited to page Tab11 the check passes because T1x is filled. Limited to Tab21 it fails
        // until T2x gets a value.
        QVERIFY(CheckRequiredFields(true, fields, QStringLiteral("Tab11")));
        QVERIFY(!CheckRequiredFields(true, fields, QStringLiteral("Tab21")));
        QCOMPARE(WarningLine::instance().text(), QStringLiteral("Bitte alle Felder ausfüllen!"));
        edit("T2x")->setText(QStringLiteral("1"));
        // the optional field nB and the result field rC may stay empty
        QVERIFY(CheckRequiredFields(true, fields));
    }

    void prefixFields()
    {
        FieldModel &fields = frame->fields();
        edit("T1x")->setText(QStringLiteral("1"));
        // True for prefix T1 because the filled T1x starts with it; false for T2 while T2x is
        // empty.
        QVERIFY(CheckPrefixFields(fields, QString(), QStringLiteral("T1")));
        QVERIFY(!CheckPrefixFields(fields, QString(), QStringLiteral("T2")));
        // the optional hint plays no part here
        QVERIFY(!CheckPrefixFields(fields, QString(), QStringLiteral("nB")));
    }

    void clearingAPageLeavesTheRest()
    {
        FieldModel &fields = frame->fields();
        edit("nA")->setText(QStringLiteral("1"));
        edit("T1x")->setText(QStringLiteral("2"));
        edit("T2x")->setText(QStringLiteral("3"));
        ShowWarning(true, QStringLiteral("x"));
        // Clearing page Tab11 hides the warning and empties T1x, giving it the result colour,
        // while T2x and nA keep their text.
        ClearFields(fields, QStringLiteral("Tab11"));
        QVERIFY(!WarningLine::instance().isShown());
        QCOMPARE(edit("T1x")->text(), QString());
        QCOMPARE(frame->color(QStringLiteral("T1x")), FieldColors::Result);
        QCOMPARE(edit("T2x")->text(), QStringLiteral("3"));
        QCOMPARE(edit("nA")->text(), QStringLiteral("1"));

        // An empty page name clears every page except the names listed, so nA keeps 1. T2x here
        // ends up white, unlike T1x after the page-only clear.
        ClearFields(fields, QString(), {QStringLiteral("nA")});
        QCOMPARE(edit("nA")->text(), QStringLiteral("1"));
        QCOMPARE(edit("T2x")->text(), QString());
        QCOMPARE(frame->color(QStringLiteral("T2x")), FieldColors::White);
    }

    void referenceListsAreFilledOnce()
    {
        ReferenceNames().profiles = {QStringLiteral("P 1"), QStringLiteral("P 2")};
        // The first fill adds both names but leaves nothing selected.
        FillReferenceLists(frame->fields());
        QCOMPARE(list()->count(), 2);
        QCOMPARE(list()->currentText(), QString());
        list()->setEditText(QStringLiteral("P 2"));
        ReferenceNames().profiles << QStringLiteral("P 3");
        // A list that already has items is not filled again: the added third name is not taken and
        // the typed P 2 stays.
        FillReferenceLists(frame->fields());
        QCOMPARE(list()->count(), 2);
        QCOMPARE(list()->currentText(), QStringLiteral("P 2"));
    }

    void tabClickShowsItsPage()
    {
        QCOMPARE(frame->visiblePage(), 1);
        // Clicking the second tab's label hides the first page and draws that label in the active
        // colour.
        QTest::mouseClick(frame->findChild<QWidget *>(QStringLiteral("Tab20Label")), Qt::LeftButton);
        QCOMPARE(frame->visiblePage(), 2);
        QVERIFY(frame->findChild<QWidget *>(QStringLiteral("Tab11"))->isHidden());
        const QColor active = frame->findChild<QLabel *>(QStringLiteral("Tab20Label"))->palette().color(QPalette::WindowText);
        QCOMPARE(active, QColor(0, 0, 153));
    }
};

QTEST_MAIN(TestFieldChecks)
#include "tst_fieldchecks.moc"
