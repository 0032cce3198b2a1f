/*
 * Tests the Bogensiebe calculation through its field model alone, without a window. A reference
 * database with three profiles is built once, and an AnsweringDialogs object records each message
 * shown. Every test starts from a new calculation with the reference lists and the V 25 inputs
 * filled and the warning line hidden. Tests call the click and Enter handlers directly and compare
 * field texts, warnings and messages with precomputed values, covering unit switches, saving and
 * loading, and clearing.
 */
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/Bogensiebe/BogensiebeCalculation.h"

#include "modules/ModelDriver.h"
#include "modules/ReferenceFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The twelve read-only fields the calculation writes.
const QStringList ResultFields = {
    u"Filterflaeche"_s, u"Trenn_30"_s, u"Trenn_45"_s, u"Trenn_60"_s, u"Trenn_75"_s,
    u"Laenge_500"_s, u"Laenge_750"_s, u"Laenge_1000"_s, u"Laenge_1500"_s, u"Laenge_2000"_s,
    u"Laenge_2500"_s, u"optional_Laenge"_s,
};
const QStringList InputFields = {
    u"O_Profil"_s, u"Spaltweite"_s, u"Fallhoehe"_s, u"Durchsatz"_s, u"optional_Breite"_s,
};
// 36 m³/h over V 25 with a 0,2 mm slot and a fall of 1 m
const QStringList BaseInputs = {
    u"O_Profil=V 25"_s, u"Spaltweite=0,2"_s, u"Fallhoehe=1"_s, u"Durchsatz=36"_s, u"optional_Breite=1000"_s,
};
// Results for BaseInputs; optional_Laenge matches Laenge_1000 because the optional width is 1000.
const QStringList BaseResults = {
    u"Filterflaeche=7,407"_s, u"Trenn_30=0,175"_s, u"Trenn_45=0,150"_s, u"Trenn_60=0,100"_s,
    u"Trenn_75=0,050"_s, u"optional_Laenge=586,112"_s, u"Laenge_500=1172,225"_s, u"Laenge_750=781,483"_s,
    u"Laenge_1000=586,112"_s, u"Laenge_1500=390,742"_s, u"Laenge_2000=293,056"_s, u"Laenge_2500=234,445"_s,
};
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
const QString LowFall = u"Fallhöhe muss größer als 0,5 m sein!"_s;
}

// The expected values were worked out independently of the program, in
// exact arithmetic modelling the 80-bit steps, rounded half up to the
// digits shown.
class BogensiebeTest : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before all tests, init before each one.
    void initTestCase();
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void litresPerSecondMatchCubicMetresPerHour();
    void emptyOptionalWidthKeepsItsLength();
    void fallHeightLimit_data();
    void fallHeightLimit();
    void stops_data();
    void stops();
    void requiredFields_data();
    void requiredFields();
    void unitSwitch_data();
    void unitSwitch();
    void unitSwitchLeavesOddTexts();
    void savedLitresPerSecondStayUnconverted();
    void enterChecksThenCalculates();
    void clearsWholeFrame();

private:
    void verifyFields(const QStringList &expected) const { VerifyFields(m_calc->fields(), expected); }
    void chooseUnit(const QString &unit);

    ReferenceFixture m_database;
    AnsweringDialogs m_dialogs;
    // Made in initTestCase with a pointer to m_dialogs; declared after it, so it is destroyed
    // before the object it points to.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Replaced in init before every test.
    std::unique_ptr<BogensiebeCalculation> m_calc;
};

void BogensiebeTest::initTestCase()
{
    m_database.addProfile(u"V 25"_s, u"2,5"_s, u"4"_s, u"6,6"_s, u"8,0215"_s);
    m_database.addProfile(u"D 18"_s, u"1,8"_s, u"3,2"_s, u"4,1"_s, u"3"_s);
    // no width at all: open area from a zero slot is 0/0
    m_database.addProfile(u"N 0"_s, u"0"_s, u"3"_s, u"1"_s, u"1"_s);
    m_database.use();
    // Sorted names; each calculation's profile list is filled from this and compared with it.
    ReferenceNames().profiles = QStringList{u"D 18"_s, u"N 0"_s, u"V 25"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void BogensiebeTest::init()
{
    // A new calculation per test, so no text or unit choice carries over.
    m_calc = std::make_unique<BogensiebeCalculation>();
    FillReferenceLists(m_calc->fields());
    // The warning line is one shared instance, so a warning left by the previous test is hidden
    // first.
    ShowWarning(false);
    m_dialogs.shown.clear();
    FillFields(m_calc->fields(), BaseInputs);
}

// What the screen does on a user's click: the model changes, then the handler runs.
void BogensiebeTest::chooseUnit(const QString &unit)
{
    // Checking the button before calling the handler lets the handler see the new unit as chosen.
    m_calc->fields().setChecked(unit, true);
    m_calc->ButtonClick(unit);
}

void BogensiebeTest::startState()
{
    // Built separately from m_calc, so the state is seen before init's fills.
    const BogensiebeCalculation fresh;
    const FieldModel &fields = fresh.fields();
    QCOMPARE(fresh.visiblePage(), 0);
    QVERIFY(fields.isChecked(u"mh"_s));
    QVERIFY(!fields.isChecked(u"ls"_s));
    QCOMPARE(fields.text(u"O_Profil"_s), u"Profil"_s);
    for (const QString &name : ResultFields) {
        QVERIFY2(fields.isReadOnly(name), qPrintable(name));
        QCOMPARE(fields.color(name), FieldColors::Result);
    }
    for (const QString &name : InputFields)
        QVERIFY2(!fields.isReadOnly(name), qPrintable(name));
    QVERIFY(fields.definition(fields.indexOf(u"optional_Breite"_s)).optional);
    // the two units exclude each other
    QCOMPARE(fields.definition(fields.indexOf(u"mh"_s)).group, fields.definition(fields.indexOf(u"ls"_s)).group);
    // the profile list was filled from the reference names
    QCOMPARE(m_calc->fields().items(u"O_Profil"_s), ReferenceNames().profiles);
}

void BogensiebeTest::calculates_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // No extra inputs: BaseInputs alone.
    QTest::newRow("V 25, 36 m³/h") << QStringList() << BaseResults;
    // half-way cases in the last digit: 0,30625, 0,0875, 0,3125 and 1,09375
    QTest::newRow("D 18, 10 l/s, fall at the limit")
        << QStringList{u"O_Profil=D 18"_s, u"Spaltweite=0,35"_s, u"Fallhoehe=0,5"_s, u"Durchsatz=10"_s,
                       u"ls=1"_s, u"optional_Breite=1200"_s}
        << QStringList{u"Filterflaeche=16,279"_s, u"Trenn_30=0,306"_s, u"Trenn_45=0,263"_s, u"Trenn_60=0,175"_s,
                       u"Trenn_75=0,088"_s, u"optional_Laenge=314,305"_s, u"Laenge_500=754,332"_s,
                       u"Laenge_750=502,888"_s, u"Laenge_1000=377,166"_s, u"Laenge_1500=251,444"_s,
                       u"Laenge_2000=188,583"_s, u"Laenge_2500=150,866"_s};
    QTest::newRow("D 18, 450,5 m³/h")
        << QStringList{u"O_Profil=D 18"_s, u"Spaltweite=1,25"_s, u"Fallhoehe=2,75"_s, u"Durchsatz=450,5"_s,
                       u"optional_Breite=3000"_s}
        << QStringList{u"Filterflaeche=40,984"_s, u"Trenn_30=1,094"_s, u"Trenn_45=0,938"_s, u"Trenn_60=0,625"_s,
                       u"Trenn_75=0,313"_s, u"optional_Laenge=266,466"_s, u"Laenge_500=1598,796"_s,
                       u"Laenge_750=1065,864"_s, u"Laenge_1000=799,398"_s, u"Laenge_1500=532,932"_s,
                       u"Laenge_2000=399,699"_s, u"Laenge_2500=319,759"_s};
}

void BogensiebeTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    for (const QString &input : inputs) {
        // FillFields only sets texts; the unit radio button takes "1" through setValue, as a
        // loaded file sets it.
        if (input == u"ls=1")
            m_calc->fields().setValue(m_calc->fields().indexOf(u"ls"_s), u"1"_s);
        else
            FillFields(m_calc->fields(), {input});
    }
    m_calc->BtnBerechnenClick();
    verifyFields(expected);
    // A successful run leaves the warning hidden and shows no dialog.
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());
}

// 10 l/s are 36 m³/h; only the unit is read, the text is taken as it stands
void BogensiebeTest::litresPerSecondMatchCubicMetresPerHour()
{
    FillFields(m_calc->fields(), {u"Durchsatz=10"_s});
    // 10 l/s × 3600 s/h ÷ 1000 l/m³ = 36 m³/h, so BaseResults apply; checking ls without calling
    // ButtonClick leaves the text "10" unconverted.
    m_calc->fields().setChecked(u"ls"_s, true);
    m_calc->BtnBerechnenClick();
    verifyFields(BaseResults);
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), u"10"_s);
}

void BogensiebeTest::emptyOptionalWidthKeepsItsLength()
{
    // With the optional width empty, optional_Laenge keeps its earlier text while the other
    // results are still written.
    FillFields(m_calc->fields(), {u"optional_Breite="_s, u"optional_Laenge=earlier"_s});
    m_calc->BtnBerechnenClick();
    QStringList expected = BaseResults;
    expected.replace(expected.indexOf(u"optional_Laenge=586,112"_s), u"optional_Laenge=earlier"_s);
    verifyFields(expected);
    QVERIFY(!WarningLine::instance().isShown());
}

// below 0,5 m the calculation warns and still goes on
void BogensiebeTest::fallHeightLimit_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("length1000");

    // 0,4 and 0,4999 bring the message and 0,5 does not, so the limit itself passes; "0,50" shows
    // trailing zeros make no difference. The area results stay the same in every row, and
    // optional_Laenge matches Laenge_1000 through the width of 1000.
    QTest::newRow("0,4") << u"0,4"_s << QStringList{LowFall} << u"926,725"_s;
    QTest::newRow("0,4999") << u"0,4999"_s << QStringList{LowFall} << u"828,971"_s;
    QTest::newRow("0,5") << u"0,5"_s << QStringList() << u"828,888"_s;
    QTest::newRow("0,50") << u"0,50"_s << QStringList() << u"828,888"_s;
}

void BogensiebeTest::fallHeightLimit()
{
    QFETCH(QString, height);
    QFETCH(QStringList, messages);
    QFETCH(QString, length1000);
    FillFields(m_calc->fields(), {u"Fallhoehe="_s + height});
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_dialogs.shown, messages);
    verifyFields({u"Filterflaeche=7,407"_s, u"Trenn_75=0,050"_s, u"Laenge_1000="_s + length1000,
                  u"optional_Laenge="_s + length1000});
    QVERIFY(!WarningLine::instance().isShown());
}

// Faults end the run with the warning; what was written before stays.
void BogensiebeTest::stops_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");

    // When the fault comes before any result is written, the sampled results all keep "old".
    const QStringList untouched = {u"Filterflaeche=old"_s, u"Trenn_30=old"_s, u"Laenge_500=old"_s,
                                   u"optional_Laenge=old"_s, u"Laenge_2500=old"_s};
    QTest::newRow("profile not in the database")
        << QStringList{u"O_Profil=X 99"_s} << untouched << QStringList();
    // FillFields does no leave check, so the point is never turned into a comma and the text is
    // not read as a number.
    QTest::newRow("fall height no number")
        << QStringList{u"Fallhoehe=1.5"_s} << untouched << QStringList();
    QTest::newRow("profile and slot both zero wide")
        << QStringList{u"O_Profil=N 0"_s, u"Spaltweite=0"_s} << untouched << QStringList();
    // A zero slot with V 25: the area results are written as 0,000, and the run stops before the
    // lengths, which keep "old".
    QTest::newRow("no slot: no open area")
        << QStringList{u"Spaltweite=0"_s}
        << QStringList{u"Filterflaeche=0,000"_s, u"Trenn_30=0,000"_s, u"Trenn_75=0,000"_s,
                       u"optional_Laenge=old"_s, u"Laenge_500=old"_s}
        << QStringList();
    // Zero or a negative fall stops after the area results with the low-fall message, unlike 0,4
    // in fallHeightLimit, which warns and goes on.
    QTest::newRow("no fall")
        << QStringList{u"Fallhoehe=0"_s}
        << QStringList{u"Filterflaeche=7,407"_s, u"Trenn_75=0,050"_s, u"optional_Laenge=old"_s,
                       u"Laenge_500=old"_s}
        << QStringList{LowFall};
    QTest::newRow("negative fall")
        << QStringList{u"Fallhoehe=-1"_s}
        << QStringList{u"Filterflaeche=7,407"_s, u"Trenn_75=0,050"_s, u"optional_Laenge=old"_s,
                       u"Laenge_500=old"_s}
        << QStringList{LowFall};
    QTest::newRow("throughput no number")
        << QStringList{u"Durchsatz=36 m³"_s}
        << QStringList{u"Filterflaeche=7,407"_s, u"Trenn_75=0,050"_s, u"optional_Laenge=old"_s,
                       u"Laenge_500=old"_s}
        << QStringList();
    QTest::newRow("optional width no number")
        << QStringList{u"optional_Breite=1 m"_s}
        << QStringList{u"Filterflaeche=7,407"_s, u"Trenn_75=0,050"_s, u"optional_Laenge=old"_s,
                       u"Laenge_500=old"_s}
        << QStringList();
}

void BogensiebeTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    // Every result starts as "old", so results never written can be told apart from those written
    // before the stop.
    for (const QString &name : ResultFields)
        m_calc->fields().setText(name, u"old"_s);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_dialogs.shown, messages);
    verifyFields(expected);
    // Each stop leaves the check-inputs warning on the warning line.
    verifyFields({u"!="_s + CheckInputs});
}

void BogensiebeTest::requiredFields_data()
{
    QTest::addColumn<QString>("empty");
    // optional_Breite is not among the required fields.
    for (const QString &name : {u"O_Profil"_s, u"Spaltweite"_s, u"Fallhoehe"_s, u"Durchsatz"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void BogensiebeTest::requiredFields()
{
    QFETCH(QString, empty);
    // One required field emptied gives the fill-all warning; the results start empty, since init
    // does not calculate, and must stay so.
    FillFields(m_calc->fields(), {empty + u"="_s});
    m_calc->BtnBerechnenClick();
    verifyFields({u"!=Bitte alle Felder ausfüllen!"_s});
    for (const QString &name : ResultFields)
        QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));
}

// Choosing the other unit shows the throughput in it, with three decimals.
void BogensiebeTest::unitSwitch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inLitres");
    QTest::addColumn<QString>("back");

    // 36 ÷ 3,6 = 10,000 and back 36,000. Each switch rounds to three decimals, so a round trip can
    // drift: 100 gives 27,778, and 27,778 × 3,6 = 100,0008 shows as 100,001. Likewise 123,456
    // gives 34,293, then 123,4548, shown as 123,455.
    QTest::newRow("36") << u"36"_s << u"10,000"_s << u"36,000"_s;
    QTest::newRow("100") << u"100"_s << u"27,778"_s << u"100,001"_s;
    QTest::newRow("0,1") << u"0,1"_s << u"0,028"_s << u"0,101"_s;
    QTest::newRow("123,456") << u"123,456"_s << u"34,293"_s << u"123,455"_s;
    // A point is read as a decimal separator too; an empty text stays empty both ways.
    QTest::newRow("typed with a point") << u"36.0"_s << u"10,000"_s << u"36,000"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
}

void BogensiebeTest::unitSwitch()
{
    QFETCH(QString, typed);
    QFETCH(QString, inLitres);
    QFETCH(QString, back);
    FillFields(m_calc->fields(), {u"Durchsatz="_s + typed});
    chooseUnit(u"ls"_s);
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), inLitres);
    // The two units share a group, so choosing ls unchecks mh.
    QVERIFY(!m_calc->fields().isChecked(u"mh"_s));
    chooseUnit(u"mh"_s);
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), back);
    QVERIFY(!WarningLine::instance().isShown());
}

void BogensiebeTest::unitSwitchLeavesOddTexts()
{
    FillFields(m_calc->fields(), {u"Durchsatz=viel"_s});
    chooseUnit(u"ls"_s);
    // Text that is not a number is left as typed and the number warning is shown.
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), u"viel"_s);
    verifyFields({u"!=Feld muss eine Zahl sein!"_s});
    // other components pass through without effect
    FillFields(m_calc->fields(), {u"Durchsatz=36"_s});
    m_calc->ButtonClick(u"BtnBerechnen"_s);
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), u"36"_s);
}

// A throughput stored in l/s comes back as it was stored: loading is no click.
void BogensiebeTest::savedLitresPerSecondStayUnconverted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"bogen.sprx"_s);
    FillFields(m_calc->fields(), {u"Durchsatz=36"_s});
    chooseUnit(u"ls"_s);
    QCOMPARE(m_calc->fields().text(u"Durchsatz"_s), u"10,000"_s);
    QVERIFY(SaveCalculation(m_calc->fields(), path, ExistingEntry::Replace));

    BogensiebeCalculation opened;
    // Loading sets the unit and text without running the click handler, so 10,000 is not converted
    // again and no dialog comes up.
    LoadCalculation(opened.fields(), path);
    QCOMPARE(opened.fields().text(u"Durchsatz"_s), u"10,000"_s);
    QVERIFY(opened.fields().isChecked(u"ls"_s));
    QVERIFY(!opened.fields().isChecked(u"mh"_s));
    QVERIFY(m_dialogs.shown.isEmpty());

    opened.BtnBerechnenClick();
    QCOMPARE(opened.fields().text(u"Durchsatz"_s), u"10,000"_s);
    // Compared field by field because verifyFields reads m_calc, not opened; 10 l/s is the base 36
    // m³/h, so BaseResults apply.
    for (const QString &expectation : BaseResults) {
        const qsizetype equals = expectation.indexOf(u'=');
        QCOMPARE(opened.fields().text(expectation.left(equals)), expectation.mid(equals + 1));
    }
}

void BogensiebeTest::enterChecksThenCalculates()
{
    // a failing check keeps the calculation from running
    FillFields(m_calc->fields(), {u"Spaltweite=0,2,1"_s});
    // Passed by reference; the handler sets it to 0 when it takes the key, even when the check
    // fails.
    int key = 13;
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(key, 0);
    // An empty Filterflaeche shows no calculation ran.
    verifyFields({u"!=Feld muss eine Zahl sein!"_s, u"Filterflaeche="_s});

    // the check turns the point into a comma, then Enter calculates
    FillFields(m_calc->fields(), {u"Spaltweite=0.2"_s});
    key = 13;
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(key, 0);
    QCOMPARE(m_calc->fields().text(u"Spaltweite"_s), u"0,2"_s);
    verifyFields(BaseResults);
    QVERIFY(!WarningLine::instance().isShown());

    // Enter in a unit button calculates as well
    m_calc->fields().setText(u"Filterflaeche"_s, QString());
    key = 13;
    m_calc->PressEnter(u"ls"_s, key);
    QCOMPARE(key, 0);
    verifyFields({u"Filterflaeche=7,407"_s});

    // other keys are not swallowed
    key = u'a';
    m_calc->PressEnter(u"Durchsatz"_s, key);
    QCOMPARE(key, int(u'a'));
}

void BogensiebeTest::clearsWholeFrame()
{
    // Results, the unit ls and a shown warning are set up first, so the clear has something of
    // each kind to act on.
    m_calc->BtnBerechnenClick();
    chooseUnit(u"ls"_s);
    ShowWarning(true, CheckInputs);
    m_calc->BtnLeerenClick();
    for (const QString &name : ResultFields + InputFields) {
        QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));
    }
    // List items and the result colour survive the clear, and the unit choice stays at ls.
    QCOMPARE(m_calc->fields().items(u"O_Profil"_s), ReferenceNames().profiles);
    QCOMPARE(m_calc->fields().color(u"Filterflaeche"_s), FieldColors::Result);
    QVERIFY(m_calc->fields().isChecked(u"ls"_s));
    QVERIFY(!WarningLine::instance().isShown());
}

// Expands to a main that runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(BogensiebeTest)
#include "tst_bogensiebe.moc"
