/*
 * Checks each module screen against its field model. A recursive walk lists the screen's named
 * widgets in creation order, each tagged with a kind string, and kindName maps the model's field
 * kinds onto the same strings so the two lists can be compared directly. The other tests drive
 * single screens through their widgets and the model's setters. They check that typed text reaches
 * the model, that text, colours and item lists set on the model reach the widgets, and that
 * conversions and clearing happen only on a user's click. A reference database is created and
 * connected once, before any test runs.
 */
#include "app/ModuleFrame.h"
#include "app/ModuleScreens.h"
#include "core/ModuleCatalog.h"
#include "data/ReferenceTestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Compares meta objects for identity, so a subclass never matches: a QLabel, which derives from
// QFrame, is not taken for a frame, and a subclassed line edit falls through to "other".
template<typename T>
bool isExactly(const QObject *object)
{
    return object->metaObject() == &T::staticMetaObject;
}

// The named components a screen holds, in creation order, containers before
// what they hold, with the kind the calculation files know them by.
void collect(const QWidget *parent, QStringList &into)
{
    // Children come in creation order, and a container's own entry is appended before its
    // recursion, which gives the parent-before-children order the model is expected to follow.
    for (const QObject *child : parent->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        // Unnamed widgets and Qt's internal "qt_" children are not part of any model and are
        // skipped.
        if (!widget || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;
        const char *kind = isExactly<QLineEdit>(widget) ? "number"
            : isExactly<QComboBox>(widget)              ? "list"
            : isExactly<QLabel>(widget)                 ? "label"
            : isExactly<QCheckBox>(widget)              ? "check"
            : isExactly<QRadioButton>(widget)           ? "radio"
                                                        : "other";
        // Plain widgets, frames and group boxes are recorded as "other" and then searched in turn;
        // every other widget, a table included, is a leaf whose own children are not visited.
        const bool container = isExactly<QWidget>(widget) || isExactly<QFrame>(widget) || isExactly<QGroupBox>(widget);
        into << widget->objectName() + u':' + QLatin1String(container ? "other" : kind);
        if (container)
            collect(widget, into);
    }
}

// Text and Number fields both appear as line edits, so both map to "number". Tables and panels
// have no kind of their own in collect, so like Other they become "other".
QString kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::Text:
        return u"number"_s;
    case FieldKind::List:
        return u"list"_s;
    case FieldKind::Label:
        return u"label"_s;
    case FieldKind::CheckBox:
        return u"check"_s;
    case FieldKind::RadioButton:
        return u"radio"_s;
    case FieldKind::Table:
    case FieldKind::Panel:
    case FieldKind::Other:
        break;
    }
    return u"other"_s;
}
}

// Every screen shows exactly the fields of its model, and the two stay
// alike whichever side changes.
class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_database = ReferenceTestDatabase::create();
        m_database->connect(Fstuffn());
    }

    void modelHoldsEveryComponent_data()
    {
        QTest::addColumn<QString>("frame");
        for (const ModuleInfo &module : Modules())
            QTest::newRow(qPrintable(module.frame)) << module.frame;
    }
    void modelHoldsEveryComponent()
    {
        QFETCH(QString, frame);
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(frame));
        QStringList shown;
        collect(screen.get(), shown);
        QStringList modelled;
        // The comparison needs the same names, kinds and order on both sides; a field missing,
        // extra or moved on either side fails it.
        const FieldModel &fields = screen->fields();
        for (int i = 0; i < fields.count(); ++i)
            modelled << fields.definition(i).name + u':' + kindName(fields.definition(i).kind);
        QCOMPARE(modelled, shown);
        for (int i = 0; i < fields.count(); ++i) {
            const auto *edit = qobject_cast<const QLineEdit *>(screen->field(fields.definition(i).name));
            // Only line edits the model treats as number or list fields are checked, and only for
            // their starting text and read-only state.
            if (edit && fields.isNumberOrList(i)) {
                QCOMPARE(fields.state(i).text, edit->text());
                QCOMPARE(fields.state(i).readOnly, edit->isReadOnly());
            }
        }
    }

    void typingReachesTheModelAndResultsReachTheScreen()
    {
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(u"FrameHydraulik"_s));
        // The value is typed with a comma as decimal separator and must reach the model character
        // for character, unconverted.
        auto *flow = qobject_cast<QLineEdit *>(screen->field(u"Volumenstrom"_s));
        QTest::keyClicks(flow, u"12,5"_s);
        QCOMPARE(screen->fields().text(u"Volumenstrom"_s), u"12,5"_s);

        auto *profile = qobject_cast<QComboBox *>(screen->field(u"O_Profil"_s));
        profile->setEditText(u"V 25"_s);
        QCOMPARE(screen->fields().text(u"O_Profil"_s), u"V 25"_s);

        screen->fields().setText(u"FOTI_Druckverlust"_s, u"0,1234"_s);
        // The integer is read with its lowest byte as red, so 0x9FD0A0 becomes red 0xA0, green
        // 0xD0 and blue 0x9F, as the next comparison expects.
        screen->fields().setColor(u"FOTI_Druckverlust"_s, 10473632); // 0x009FD0A0
        auto *loss = qobject_cast<QLineEdit *>(screen->field(u"FOTI_Druckverlust"_s));
        QCOMPARE(loss->text(), u"0,1234"_s);
        QCOMPARE(loss->palette().color(QPalette::Base), QColor(0xA0, 0xD0, 0x9F));

        // Replacing the items leaves nothing selected, so the combo box shows an empty current
        // text.
        screen->fields().setItems(screen->fields().indexOf(u"S_Profil"_s), {u"T 30"_s, u"T 40"_s});
        auto *rod = qobject_cast<QComboBox *>(screen->field(u"S_Profil"_s));
        QCOMPARE(rod->count(), 2);
        QCOMPARE(rod->currentText(), QString());

        screen->showPage(2);
        QVERIFY(screen->findChild<QWidget *>(u"Tab11"_s)->isHidden());
        QVERIFY(!screen->findChild<QWidget *>(u"Tab21"_s)->isHidden());
    }

    void pickingARangeShowsItsSaddles()
    {
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(u"FrameSattelliste"_s));
        auto *range = qobject_cast<QComboBox *>(screen->field(u"auswahl"_s));
        auto *table = qobject_cast<QTableWidget *>(screen->field(u"Liste1"_s));
        QCOMPARE(range->currentText(), QString()); // nothing chosen at start
        QCOMPARE(table->rowCount(), 0);
        range->setCurrentIndex(range->findText(u"600 - 850"_s));
        // setCurrentIndex alone does not emit activated, which Qt raises only for user
        // interaction, so the signal is emitted by hand to stand for the user's pick.
        emit range->activated(range->currentIndex());
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), u"ID"_s);
        QCOMPARE(table->item(0, 1)->text(), u"S042"_s);
        QCOMPARE(table->item(0, 5)->text(), u"15,97"_s);
        QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    }

    // the unit switch converts on the user's choice only, once
    void choosingARadioButtonIsOneClick()
    {
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(u"FrameBogensiebe"_s));
        auto *perSecond = qobject_cast<QRadioButton *>(screen->field(u"ls"_s));
        auto *perHour = qobject_cast<QRadioButton *>(screen->field(u"mh"_s));
        // Clicking perSecond turns 36 into 10,000 (36 divided by 3.6, three decimals, comma).
        // Clicking it again while checked must not divide a second time, and perHour multiplies
        // back to 36,000.
        screen->setText(u"Durchsatz"_s, u"36"_s);
        perSecond->click();
        QCOMPARE(screen->text(u"Durchsatz"_s), u"10,000"_s);
        perSecond->click();
        QCOMPARE(screen->text(u"Durchsatz"_s), u"10,000"_s);
        perHour->click();
        QCOMPARE(screen->text(u"Durchsatz"_s), u"36,000"_s);
        // what a calculation file sets is no click
        screen->fields().setChecked(u"ls"_s, true);
        QVERIFY(perSecond->isChecked());
        QCOMPARE(screen->text(u"Durchsatz"_s), u"36,000"_s);
    }

    // the basket's bottom option and mode clear on the user's choice only;
    // a loaded mode brings its captions without clearing
    void conicalBasketClearsOnUserChoiceOnly()
    {
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(u"FrameKonKorb"_s));
        FieldModel &fields = screen->fields();
        fields.setText(u"input_sw"_s, u"0,2"_s);
        fields.setValue(fields.indexOf(u"mSiebboden"_s), u"1"_s);
        fields.setValue(fields.indexOf(u"ComboBox1"_s), u"Korbhöhe"_s);
        // Lets any queued updates from the model reach the widgets before they are inspected.
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<QRadioButton *>(screen->field(u"mSiebboden"_s))->isChecked());
        QCOMPARE(screen->text(u"input_sw"_s), u"0,2"_s);
        QCOMPARE(qobject_cast<QLabel *>(screen->field(u"varLabel1"_s))->text(), u"Faktor freie Siebfläche"_s);
        QVERIFY(screen->field(u"UnitHoehe"_s)->isHidden());
        QVERIFY(!screen->field(u"UnitEingabe"_s)->isHidden());

        // Choosing the other radio button clears the entered value, while the combo box's choice
        // stays.
        qobject_cast<QRadioButton *>(screen->field(u"oSiebboden"_s))->click();
        QCOMPARE(screen->text(u"input_sw"_s), QString());
        QCOMPARE(screen->text(u"ComboBox1"_s), u"Korbhöhe"_s);
    }

private:
    std::unique_ptr<ReferenceTestDatabase> m_database;
};

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
