/*
 * Tests the konischer-Korb calculation model without any widgets. Each test gets a new
 * KonKorbCalculation in init, with the Profil list filled from ReferenceNames and BaseInputs
 * written into its field model. The test then calls the handlers a screen would call
 * (BtnBerechnenClick, ListChange, ButtonClick, PressEnter) and checks field texts, captions, the
 * warning line, recorded dialogs and the report list kept under Group. initTestCase stores two
 * profiles in the reference database and routes dialogs to m_dialogs for the whole run, so init
 * only resets the report, the warning line and the recorded dialogs. Expected values are
 * "name=value" strings, and each data row lists only what differs from BaseInputs.
 */
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/KonKorb/KonKorbCalculation.h"
#include "reports/ReportVariables.h"

#include "modules/ModelDriver.h"
#include "modules/ReferenceFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Mask group of the calculation, also the key of its report list, which init clears and the tests
// read back.
const QString Group = u"Konischer Korb"_s;
// First entry of ComboBox1 and its default; a fill assignment must match this text exactly to
// select it.
const QString RatioMode = u"Faktor freie Siebfläche"_s;
const QString HeightMode = u"Korbhöhe"_s;
// Every output field, which startState requires to be read-only with the result colour and which
// the failure tests require to stay empty.
const QStringList ResultFields = {
    u"output_qs"_s, u"output_fsf"_s, u"output_fsf_p"_s, u"output_of"_s, u"output_fb"_s, u"output_mf"_s,
    u"output_variable1"_s, u"output_seg"_s, u"output_stu"_s, u"output_sh"_s, u"output_dm1"_s, u"output_dm2"_s,
    u"output_dm3"_s,
};
// Input fields the user must fill; each becomes a row of requiredFields, and a mode or bottom
// change must blank them all.
const QStringList InputFields = {
    u"Profil"_s, u"input_sw"_s, u"input_ad_max"_s, u"input_ad_min"_s, u"input_id"_s, u"input_variable1"_s,
};
// V 25 with a 0,2 mm slot, 600 to 300 mm in a pipe of 400 mm
const QStringList BaseInputs = {
    u"Profil=V 25"_s, u"input_sw=0,2"_s, u"input_ad_max=600"_s, u"input_ad_min=300"_s, u"input_id=400"_s,
    u"input_variable1=1,5"_s,
};
// a steeper cone: 400 to 250 mm in a pipe of 300 mm, heights given
const QStringList SmallInputs = {
    u"input_ad_max=400"_s, u"input_ad_min=250"_s, u"input_id=300"_s, u"ComboBox1=Korbhöhe"_s,
};
// Replaces every BaseInputs value except input_variable1 and also ticks the bottom disc, so rows
// append only their own input_variable1.
const QStringList BigInputs = {
    u"Profil=D 18"_s, u"input_sw=0,35"_s, u"input_ad_max=1200"_s, u"input_ad_min=700"_s, u"input_id=1000"_s,
    u"mSiebboden=1"_s,
};
// Results for BaseInputs in ratio mode; enterCalculatesFromListAndOptions expects them whichever
// field Enter is pressed in.
const QStringList RatioResults = {u"output_qs=0,1257"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1885"_s, u"output_of=2,5447"_s,
                u"output_fb=0,0000"_s, u"output_mf=2,5447"_s, u"output_seg=4"_s, u"output_stu=3"_s,
                u"output_sh=597,91"_s, u"output_dm1=400,00"_s, u"output_dm2=500,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1794"_s};
// Shared by a calculates row and openingKeepsLoadedFields, which checks that saving and loading
// keeps these results and reproduces them.
const QStringList HeightBottomResults = {u"output_qs=0,1257"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1628"_s, u"output_of=2,1972"_s,
                u"output_fb=0,0661"_s, u"output_mf=2,1312"_s, u"output_seg=4"_s, u"output_stu=3"_s,
                u"output_sh=500,00"_s, u"output_dm1=400,00"_s, u"output_dm2=500,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,30"_s};
}

// The expected values were worked out independently of the program in
// exact arithmetic modelling the 80-bit steps, rounded half up to the
// digits shown.
class KonKorbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void fillsReport_data();
    void fillsReport();
    void requiredFields_data();
    void requiredFields();
    void stops_data();
    void stops();
    void modeChangeClearsAndSwitchesCaptions_data();
    void modeChangeClearsAndSwitchesCaptions();
    void bottomChoiceClears_data();
    void bottomChoiceClears();
    void openingKeepsLoadedFields();
    void enterCalculatesFromListAndOptions_data();
    void enterCalculatesFromListAndOptions();

private:
    // Writes "name=value" texts into the model only; tests that need a handler's reaction call
    // ListChange or ButtonClick themselves afterwards.
    void fill(const QStringList &assignments) { SetValues(m_calc->fields(), assignments); }
    void verifyFields(const QStringList &expected) const { VerifyFields(m_calc->fields(), expected); }
    void verifyEmpty(const QStringList &names) const { VerifyEmpty(m_calc->fields(), names); }

    // Reference database filled once in initTestCase and used by every calculation of the run.
    ReferenceFixture m_database;
    AnsweringDialogs m_dialogs;
    // Created once in initTestCase, so every dialog of every test lands in m_dialogs.shown, which
    // init clears.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Replaced in init, so no field state from one test reaches the next.
    std::unique_ptr<KonKorbCalculation> m_calc;
};

void KonKorbTest::initTestCase()
{
    // The second argument of a profile reaches the sheet as %bo%: 2,5 for V 25 and 1,8 for D 18 in
    // fillsReport.
    m_database.addProfile(u"V 25"_s, u"2,5"_s, u"4"_s, u"6,6"_s, u"8,0215"_s);
    m_database.addProfile(u"D 18"_s, u"1,8"_s, u"3,2"_s, u"4,1"_s, u"3"_s);
    m_database.use();
    // X 1 is offered in the Profil list but has no database row, which is what the stops row for a
    // missing profile relies on.
    ReferenceNames().profiles = QStringList{u"D 18"_s, u"V 25"_s, u"X 1"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void KonKorbTest::init()
{
    // The old calculation is destroyed here, before the shared report and warning state below are
    // reset.
    m_calc = std::make_unique<KonKorbCalculation>();
    FillReferenceLists(m_calc->fields());
    // Emptied so fillsReport can compare the list size exactly and requiredFields can show that
    // nothing was written.
    ReportVariables(Group).clear();
    ShowWarning(false);
    m_dialogs.shown.clear();
    // Every test starts from the V 25 case in ratio mode; data rows add only their differences.
    fill(BaseInputs);
}

void KonKorbTest::startState()
{
    // A separate object is used because m_calc already carries BaseInputs; only the Profil list is
    // checked on m_calc, since FillReferenceLists filled that one.
    const KonKorbCalculation fresh;
    const FieldModel &fields = fresh.fields();
    QCOMPARE(fresh.maskGroup(), Group);
    QCOMPARE(fields.text(u"ComboBox1"_s), RatioMode);
    QCOMPARE(fields.items(u"ComboBox1"_s), (QStringList{RatioMode, HeightMode}));
    QVERIFY(!fields.definition(fields.indexOf(u"ComboBox1"_s)).editable);
    QVERIFY(fields.isChecked(u"oSiebboden"_s));
    QVERIFY(!fields.isChecked(u"mSiebboden"_s));
    QCOMPARE(fields.definition(fields.indexOf(u"oSiebboden"_s)).group,
             fields.definition(fields.indexOf(u"mSiebboden"_s)).group);
    // In ratio mode the caption names the height that the calculation returns in output_variable1,
    // and its unit sits beside the result.
    QCOMPARE(fields.text(u"varLabel1"_s), u"Höhe"_s);
    QVERIFY(!fields.isHidden(u"UnitHoehe"_s));
    QVERIFY(fields.isHidden(u"UnitEingabe"_s));
    QCOMPARE(fields.text(u"Profil"_s), u"Profil"_s);
    // Each result must be read-only and coloured as a result; QVERIFY2 names the failing field.
    for (const QString &name : ResultFields) {
        QVERIFY2(fields.isReadOnly(name), qPrintable(name));
        QCOMPARE(fields.color(name), FieldColors::Result);
    }
    for (const QString &name : InputFields)
        QVERIFY2(!fields.isReadOnly(name), qPrintable(name));
    QCOMPARE(m_calc->fields().items(u"Profil"_s), ReferenceNames().profiles);
}

void KonKorbTest::calculates_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // No extra inputs: ratio 1,5 gives a height of 1794 mm. The diameters 400 and 500 split 600 to
    // 300 mm in three steps of (600 − 300) / 3 = 100 mm.
    QTest::newRow("ratio") << QStringList() << RatioResults;
    // The bottom disc area fb is taken off the mantle: 2,5447 − 0,0661 = 2,4786 for mf, and the
    // shown height drops from 1794 to 1747.
    QTest::newRow("ratio, bottom disc") << QStringList{u"mSiebboden=1"_s} << QStringList{u"output_qs=0,1257"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1885"_s, u"output_of=2,5447"_s,
                u"output_fb=0,0661"_s, u"output_mf=2,4786"_s, u"output_seg=4"_s, u"output_stu=3"_s,
                u"output_sh=582,28"_s, u"output_dm1=400,00"_s, u"output_dm2=500,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1747"_s};
    // With a height given and no bottom disc, of equals mf, and output_variable1 returns the ratio
    // as 1,26.
    QTest::newRow("height") << QStringList{u"ComboBox1=Korbhöhe"_s, u"input_variable1=1500"_s} << QStringList{u"output_qs=0,1257"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1579"_s, u"output_of=2,1312"_s,
                u"output_fb=0,0000"_s, u"output_mf=2,1312"_s, u"output_seg=4"_s, u"output_stu=3"_s,
                u"output_sh=500,00"_s, u"output_dm1=400,00"_s, u"output_dm2=500,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,26"_s};
    // With the bottom disc, mf stays at 2,1312 as in the row above while of rises to about mf +
    // fb, and the ratio rises to 1,30.
    QTest::newRow("height, bottom disc")
        << QStringList{u"ComboBox1=Korbhöhe"_s, u"input_variable1=1500"_s, u"mSiebboden=1"_s} << HeightBottomResults;
    // the height shown for a ratio of 1,5 gives that ratio back
    QTest::newRow("height shown for ratio 1,5") << QStringList{u"ComboBox1=Korbhöhe"_s, u"input_variable1=1794"_s}
                                                << QStringList{u"output_qs=0,1257"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1885"_s, u"output_of=2,5451"_s,
                u"output_fb=0,0000"_s, u"output_mf=2,5451"_s, u"output_seg=4"_s, u"output_stu=3"_s,
                u"output_sh=598,00"_s, u"output_dm1=400,00"_s, u"output_dm2=500,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,50"_s};
    // Eight segments and four steps; the diameters step by (1200 − 700) / 4 = 125 mm: 825, 950 and
    // 1075.
    QTest::newRow("large, ratio, bottom disc") << BigInputs + QStringList{u"input_variable1=2,4"_s} << QStringList{u"output_qs=0,7854"_s, u"output_fsf_p=16,28"_s, u"output_fsf=1,8850"_s,
                u"output_of=11,5790"_s, u"output_fb=0,3739"_s, u"output_mf=11,2051"_s, u"output_seg=8"_s,
                u"output_stu=4"_s, u"output_sh=936,52"_s, u"output_dm1=825,00"_s, u"output_dm2=950,00"_s,
                u"output_dm3=1075,00"_s, u"output_variable1=3746"_s};
    QTest::newRow("large, height, bottom disc")
        << BigInputs + QStringList{u"ComboBox1=Korbhöhe"_s, u"input_variable1=2612,4"_s} << QStringList{u"output_qs=0,7854"_s, u"output_fsf_p=16,28"_s, u"output_fsf=1,3359"_s,
                u"output_of=8,2063"_s, u"output_fb=0,3739"_s, u"output_mf=7,8324"_s, u"output_seg=8"_s,
                u"output_stu=4"_s, u"output_sh=653,10"_s, u"output_dm1=825,00"_s, u"output_dm2=950,00"_s,
                u"output_dm3=1075,00"_s, u"output_variable1=1,70"_s};
    // steps change above 1,2, 2,2 and 3,2 times 0,65 m
    QTest::newRow("780 mm: 1 step") << SmallInputs + QStringList{u"input_variable1=780"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,0593"_s, u"output_of=0,8001"_s,
                u"output_fb=0,0000"_s, u"output_mf=0,8001"_s, u"output_seg=3"_s, u"output_stu=1"_s,
                u"output_sh=780,00"_s, u"output_dm1=0,00"_s, u"output_dm2=0,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=0,84"_s};
    // One millimetre past 780 = 1,2 × 650 adds a step: the step height is 781 / 2 = 390,50 and the
    // one diameter is 250 + 150 / 2 = 325.
    QTest::newRow("781 mm: 2 steps") << SmallInputs + QStringList{u"input_variable1=781"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,0593"_s, u"output_of=0,8011"_s,
                u"output_fb=0,0000"_s, u"output_mf=0,8011"_s, u"output_seg=3"_s, u"output_stu=2"_s,
                u"output_sh=390,50"_s, u"output_dm1=325,00"_s, u"output_dm2=0,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=0,84"_s};
    // 1430 = 2,2 × 650 is still two steps, each 1430 / 2 = 715,00 mm high.
    QTest::newRow("1430 mm: 2 steps") << SmallInputs + QStringList{u"input_variable1=1430"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1083"_s, u"output_of=1,4621"_s,
                u"output_fb=0,0000"_s, u"output_mf=1,4621"_s, u"output_seg=3"_s, u"output_stu=2"_s,
                u"output_sh=715,00"_s, u"output_dm1=325,00"_s, u"output_dm2=0,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,53"_s};
    // Three steps of 1431 / 3 = 477 mm, with diameters stepping by (400 − 250) / 3 = 50: 300 and
    // 350.
    QTest::newRow("1431 mm: 3 steps") << SmallInputs + QStringList{u"input_variable1=1431"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1084"_s, u"output_of=1,4631"_s,
                u"output_fb=0,0000"_s, u"output_mf=1,4631"_s, u"output_seg=3"_s, u"output_stu=3"_s,
                u"output_sh=477,00"_s, u"output_dm1=300,00"_s, u"output_dm2=350,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,53"_s};
    // 2080 = 3,2 × 650 keeps three steps of 2080 / 3 = 693,33 mm.
    QTest::newRow("2080 mm: 3 steps") << SmallInputs + QStringList{u"input_variable1=2080"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1574"_s, u"output_of=2,1251"_s,
                u"output_fb=0,0000"_s, u"output_mf=2,1251"_s, u"output_seg=3"_s, u"output_stu=3"_s,
                u"output_sh=693,33"_s, u"output_dm1=300,00"_s, u"output_dm2=350,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=2,23"_s};
    // Four steps of 2081 / 4 = 520,25 mm, diameters stepping by 150 / 4 = 37,5: 287,50, 325,00 and
    // 362,50.
    QTest::newRow("2081 mm: 4 steps") << SmallInputs + QStringList{u"input_variable1=2081"_s} << QStringList{u"output_qs=0,0707"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,1575"_s, u"output_of=2,1261"_s,
                u"output_fb=0,0000"_s, u"output_mf=2,1261"_s, u"output_seg=3"_s, u"output_stu=4"_s,
                u"output_sh=520,25"_s, u"output_dm1=287,50"_s, u"output_dm2=325,00"_s,
                u"output_dm3=362,50"_s, u"output_variable1=2,23"_s};
    // 2π · 0,1 rounds to 1: still three segments
    QTest::newRow("100 mm: 3 segments")
        << QStringList{u"input_ad_max=100"_s, u"input_ad_min=80"_s, u"input_id=90"_s, u"ComboBox1=Korbhöhe"_s,
                       u"input_variable1=500"_s}
        << QStringList{u"output_qs=0,0064"_s, u"output_fsf_p=7,41"_s, u"output_fsf=0,0105"_s, u"output_of=0,1414"_s,
                u"output_fb=0,0000"_s, u"output_mf=0,1414"_s, u"output_seg=3"_s, u"output_stu=1"_s,
                u"output_sh=500,00"_s, u"output_dm1=0,00"_s, u"output_dm2=0,00"_s, u"output_dm3=0,00"_s,
                u"output_variable1=1,65"_s};
}

// Besides the result texts, a good run must neither show the warning line nor raise a dialog.
void KonKorbTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    fill(inputs);
    m_calc->BtnBerechnenClick();
    verifyFields(expected);
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());
}

// Both the typed and the computed quantity reach the sheet.
void KonKorbTest::fillsReport_data()
{
    // Rows give extra inputs and the exact, ordered report entries as "%name%=value".
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // %h% holds the height as a whole number of millimetres and %z% the ratio with two decimals,
    // whichever of them was typed.
    QTest::newRow("ratio") << QStringList()
                           << QStringList{u"%adg%=600"_s, u"%adk%=300"_s, u"%idr%=400"_s, u"%pod%=V 25"_s,
                                          u"%sw%=0,2"_s, u"%bo%=2,5"_s, u"%aidr%=0,1257"_s, u"%am%=2,5447"_s,
                                          u"%oakonstr%=7,41"_s, u"%oakonus%=0,1885"_s, u"%ab%=0,0000"_s,
                                          u"%akt%=2,5447"_s, u"%h%=1794"_s, u"%z%=1,50"_s};
    // The typed 1500,4 appears as %h%=1500, but the areas follow the unrounded height: %am% is
    // 2,1317 here against 2,1312 for exactly 1500.
    QTest::newRow("height, bottom disc, typed height rounded")
        << QStringList{u"ComboBox1=Korbhöhe"_s, u"input_variable1=1500,4"_s, u"mSiebboden=1"_s}
        << QStringList{u"%adg%=600"_s, u"%adk%=300"_s, u"%idr%=400"_s, u"%pod%=V 25"_s, u"%sw%=0,2"_s,
                       u"%bo%=2,5"_s, u"%aidr%=0,1257"_s, u"%am%=2,1317"_s, u"%oakonstr%=7,41"_s,
                       u"%oakonus%=0,1628"_s, u"%ab%=0,0661"_s, u"%akt%=2,1978"_s, u"%h%=1500"_s, u"%z%=1,30"_s};
    QTest::newRow("large profile") << BigInputs + QStringList{u"input_variable1=2,4"_s}
                                   << QStringList{u"%adg%=1200"_s, u"%adk%=700"_s, u"%idr%=1000"_s,
                                                  u"%pod%=D 18"_s, u"%sw%=0,35"_s, u"%bo%=1,8"_s,
                                                  u"%aidr%=0,7854"_s, u"%am%=11,2051"_s, u"%oakonstr%=16,28"_s,
                                                  u"%oakonus%=1,8850"_s, u"%ab%=0,3739"_s, u"%akt%=11,5790"_s,
                                                  u"%h%=3746"_s, u"%z%=2,40"_s};
}

// The report must hold exactly the expected entries in the same order, each with colour 0.
void KonKorbTest::fillsReport()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    fill(inputs);
    m_calc->BtnBerechnenClick();
    const ReportList &report = ReportVariables(Group);
    QCOMPARE(report.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // The name ends at the first '=', so everything after it, including further '=', is the
        // expected value.
        const qsizetype equals = expected[i].indexOf(u'=');
        QCOMPARE(report[i].VarName, expected[i].left(equals));
        QCOMPARE(report[i].VarValue, expected[i].mid(equals + 1));
        QCOMPARE(report[i].VarColor, 0u);
    }
}

// One row per input field, named after the field.
void KonKorbTest::requiredFields_data()
{
    QTest::addColumn<QString>("field");
    for (const QString &name : InputFields)
        QTest::newRow(qPrintable(name)) << name;
}

void KonKorbTest::requiredFields()
{
    QFETCH(QString, field);
    // "name=" blanks just that field; the remaining BaseInputs stay filled.
    fill({field + u"="_s});
    m_calc->BtnBerechnenClick();
    // Only the warning line is checked; the report was emptied in init, so an empty list means the
    // failed run wrote nothing.
    verifyFields({u"!=Bitte alle Felder ausfüllen!"_s});
    verifyEmpty(ResultFields);
    QVERIFY(ReportVariables(Group).isEmpty());
}

// A fault ends the run before any result; the report stays as it was.
void KonKorbTest::stops_data()
{
    // Each row is one input change from BaseInputs that must abort the run.
    QTest::addColumn<QStringList>("inputs");

    QTest::newRow("profile not in the database") << QStringList{u"Profil=X 1"_s};
    // The letter O in place of zeros makes the text unreadable as a number.
    QTest::newRow("text that is no number") << QStringList{u"input_ad_min=3OO"_s};
    QTest::newRow("pipe of 0 mm, height given") << QStringList{u"input_id=0"_s, u"ComboBox1=Korbhöhe"_s};
    QTest::newRow("slot of 0 mm, ratio given") << QStringList{u"input_sw=0"_s};
    QTest::newRow("no diameters, ratio given") << QStringList{u"input_ad_max=0"_s, u"input_ad_min=0"_s};
    // the mantle is shorter than the cone's flank allows
    QTest::newRow("ratio too small for the cone") << QStringList{u"input_variable1=0,01"_s};
}

void KonKorbTest::stops()
{
    QFETCH(QStringList, inputs);
    // A single earlier entry stands in the report so the test can see that a failed run neither
    // clears nor replaces it.
    ReportVariables(Group) = ReportList{{u"%adg%"_s, u"earlier"_s, 0}};
    fill(inputs);
    m_calc->BtnBerechnenClick();
    verifyFields({u"!=Fehler! Bitte Eingaben überprüfen"_s});
    verifyEmpty(ResultFields);
    QCOMPARE(ReportVariables(Group).size(), 1);
    QCOMPARE(ReportVariables(Group).first().VarValue, u"earlier"_s);
}

void KonKorbTest::modeChangeClearsAndSwitchesCaptions_data()
{
    // The mode to select, the input caption expected afterwards, and whether the unit sits beside
    // the result (UnitHoehe) rather than the input (UnitEingabe).
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("unitBesideResult");

    // In height mode the caption names the ratio, the quantity then returned in output_variable1.
    QTest::newRow("to height") << HeightMode << u"Faktor freie Siebfläche"_s << false;
    QTest::newRow("back to ratio") << RatioMode << u"Höhe"_s << true;
}

void KonKorbTest::modeChangeClearsAndSwitchesCaptions()
{
    QFETCH(QString, mode);
    QFETCH(QString, caption);
    QFETCH(bool, unitBesideResult);
    // To switch back to ratio, height mode is selected first; that switch blanks the inputs, so
    // BaseInputs are filled again before calculating.
    if (mode == RatioMode) {
        fill({u"ComboBox1=Korbhöhe"_s});
        m_calc->ListChange(u"ComboBox1"_s);
        fill(BaseInputs);
    }
    m_calc->BtnBerechnenClick();
    QVERIFY(!m_calc->fields().text(u"output_qs"_s).isEmpty());
    // A visible warning with other text, so the test can check that the mode change hides it.
    ShowWarning(true, u"alt"_s);

    // the screen sets the model, then reports the user's choice
    fill({u"ComboBox1="_s + mode});
    // Only ListChange clears; the preceding fill just sets the combo text as the screen would.
    m_calc->ListChange(u"ComboBox1"_s);
    QCOMPARE(m_calc->fields().text(u"ComboBox1"_s), mode);
    QCOMPARE(m_calc->fields().text(u"varLabel1"_s), caption);
    QCOMPARE(m_calc->fields().isHidden(u"UnitHoehe"_s), !unitBesideResult);
    QCOMPARE(m_calc->fields().isHidden(u"UnitEingabe"_s), unitBesideResult);
    verifyEmpty(ResultFields + InputFields);
    QVERIFY(!WarningLine::instance().isShown());
    // clearing leaves the sheet's values alone
    QCOMPARE(ReportVariables(Group).size(), 14);
}

void KonKorbTest::bottomChoiceClears_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("mit Siebboden") << u"mSiebboden"_s;
    QTest::newRow("ohne Siebboden") << u"oSiebboden"_s;
}

// For the oSiebboden row the bottom disc is ticked first, so the click always changes the choice
// away from the calculated state.
void KonKorbTest::bottomChoiceClears()
{
    QFETCH(QString, option);
    fill({u"ComboBox1=Korbhöhe"_s, u"input_variable1=1500"_s});
    if (option == u"oSiebboden")
        fill({u"mSiebboden=1"_s});
    m_calc->BtnBerechnenClick();
    QVERIFY(!m_calc->fields().text(u"output_qs"_s).isEmpty());

    // As on the screen, the model gets the new check state first, then the handler is told which
    // button was clicked.
    m_calc->fields().setChecked(option, true);
    m_calc->ButtonClick(option);
    verifyEmpty(ResultFields + InputFields);
    // Clearing keeps both the clicked option and the height mode chosen before it.
    QVERIFY(m_calc->fields().isChecked(option));
    QCOMPARE(m_calc->fields().text(u"ComboBox1"_s), HeightMode);
}

// Opening a file sets the stored choices without the handlers that clear.
void KonKorbTest::openingKeepsLoadedFields()
{
    // The state is built through the user's handlers, each of which clears, so BaseInputs and the
    // height are filled again after every one before calculating and saving.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"korb.sprx"_s);
    fill({u"input_variable1=1500"_s, u"mSiebboden=1"_s, u"ComboBox1=Korbhöhe"_s});
    m_calc->ListChange(u"ComboBox1"_s); // the user's choice clears
    fill(BaseInputs);
    fill({u"input_variable1=1500"_s});
    m_calc->fields().setChecked(u"mSiebboden"_s, true);
    m_calc->ButtonClick(u"mSiebboden"_s);
    fill(BaseInputs);
    fill({u"input_variable1=1500"_s});
    m_calc->BtnBerechnenClick();
    verifyFields(HeightBottomResults);
    QVERIFY(SaveCalculation(m_calc->fields(), path));

    // A new calculation with only its reference lists stands in for a newly opened window before
    // loading.
    m_calc = std::make_unique<KonKorbCalculation>();
    FillReferenceLists(m_calc->fields());
    LoadCalculation(m_calc->fields(), path);
    // Loading sets the stored choices without raising any dialog.
    QVERIFY(m_dialogs.shown.isEmpty());
    QVERIFY(m_calc->fields().isChecked(u"mSiebboden"_s));
    QCOMPARE(m_calc->fields().text(u"ComboBox1"_s), HeightMode);
    QCOMPARE(m_calc->fields().text(u"varLabel1"_s), u"Faktor freie Siebfläche"_s);
    // BaseInputs.mid(0, 5) drops input_variable1=1,5, which the typed height 1500 replaces; every
    // stored result must come back with the inputs.
    verifyFields(BaseInputs.mid(0, 5) + QStringList{u"input_variable1=1500"_s} + HeightBottomResults);

    // Calculating after loading gives the same results and puts the unit beside the input, as
    // height mode does.
    m_calc->BtnBerechnenClick();
    verifyFields(HeightBottomResults);
    QVERIFY(m_calc->fields().isHidden(u"UnitHoehe"_s));
    QVERIFY(!m_calc->fields().isHidden(u"UnitEingabe"_s));
}

void KonKorbTest::enterCalculatesFromListAndOptions_data()
{
    QTest::addColumn<QString>("sender");
    // A list, an option button, an input field and an output field: Enter in any of them must
    // calculate.
    for (const QString &name : {u"ComboBox1"_s, u"oSiebboden"_s, u"input_id"_s, u"output_dm3"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void KonKorbTest::enterCalculatesFromListAndOptions()
{
    QFETCH(QString, sender);
    // Passed by reference; PressEnter sets it to 0 to mark the key as handled.
    int key = 13;
    m_calc->PressEnter(sender, key);
    QCOMPARE(key, 0);
    verifyFields(RatioResults);
}

// QTEST_GUILESS_MAIN runs the tests without a widget application, which a model-only test can do.
QTEST_GUILESS_MAIN(KonKorbTest)
#include "tst_konkorb.moc"
