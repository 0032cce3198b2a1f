/*
 * Drives MengenCalculation through its field model the way a user would. Each test fills named
 * input fields from string maps, ticks radio buttons or the Umgekehrt box, and calls a click or
 * key handler. It then compares field texts, colours, the warning line and the "Mengenermittlung"
 * report list against fixed expectations. initTestCase adds two profiles and fixes the name lists
 * once, while init builds a fresh calculation before each test and writes Old into every result
 * field, so expect() can tell which results a run wrote. The tests expect the report list to
 * survive replacing the calculation object, and failures() and clears() compare it across such a
 * replacement.
 */
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Mengen/MengenCalculation.h"
#include "reports/ReportVariables.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using Values = QMap<QString, QString>;

// Sample data: V 25 2,5 x 4 mm, 6,6 mm²; T 30 3 x 6 mm, 13,5 mm²;
// 1.4301 7900 kg/m³, 1.4571 8000 kg/m³. I 40 and i 35 are added below.
const Values Base = {
    {u"O_Werkstoff"_s, u"1.4301"_s}, {u"O_Profil"_s, u"V 25"_s},    {u"Spaltweite"_s, u"0,5"_s},
    {u"S_Werkstoff"_s, u"1.4571"_s}, {u"S_Profil"_s, u"T 30"_s},    {u"Anzahl"_s, u"24"_s},
    {u"Innen"_s, u"200"_s},          {u"Schnittlaenge"_s, u"1000"_s}, {u"Filter_pro_S"_s, u"5"_s},
    {u"Anzahl_S"_s, u"3"_s},         {u"Zuschlag"_s, u"10"_s},
};

// Result fields in the order expect() and failures() walk them; init() fills each with Old. The
// last nine names are the slot-width tolerances, which Tolerances slices off.
const QStringList Results = {
    u"Aussendurchmesser"_s, u"AD_Min"_s, u"AD_Max"_s, u"AD_Um"_s, u"Konstruktionshoehe"_s, u"Stablaenge"_s,
    u"Fahrlaenge"_s, u"Filter_gesamt"_s, u"MS1"_s, u"MS1Z"_s, u"MS2"_s, u"MS2Z"_s, u"MSS"_s, u"MSSZ"_s,
    u"MF1"_s, u"MF1Z"_s, u"MF2"_s, u"MF2Z"_s, u"MFS"_s, u"MFSZ"_s, u"MG1"_s, u"MG1Z"_s, u"MG2"_s, u"MG2Z"_s,
    u"MGS"_s, u"MGSZ"_s, u"Richten"_s, u"Faedeln"_s, u"Personen"_s, u"Fahren"_s, u"Schneiden"_s,
    u"Entgraten"_s, u"SWnominal"_s, u"SW1min"_s, u"SW1max"_s, u"SW2min"_s, u"SW2max"_s, u"SW3min"_s,
    u"SW3max"_s, u"SW4min"_s, u"SW4max"_s,
};
// Slices from SWnominal to the end, giving nine names: SWnominal, then SW1min, SW1max, and so on
// up to SW4max. These line up by index with the nine values of each tolerances_data row.
const QStringList Tolerances = Results.mid(Results.indexOf(u"SWnominal"_s));

// Warning expected when a value cannot be parsed or a lookup fails, as against the empty-field
// warning checked in requiredFields.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
// Marker init() writes into every result field; a field still holding it after a run was not
// written by that run.
const QString Old = u"alt"_s;
// Colour of SW4min and SW4max from the start, and of Fahrlaenge and its %lf% report entry once it
// exceeds 6100 (6100,01 in limits_data).
constexpr quint32 Red = 6711007;
// Colour of SW1min at start, and of Fahrlaenge up to exactly 6100,00 and again after
// BtnLeerenClick.
constexpr quint32 Grey = 15724527;

// "NAME=VALUE" pairs as a map
Values parse(const QStringList &pairs)
{
    // The name is the text before the first '=' and the value is everything after it, so
    // "SWnominal=" yields an empty value. A string without '=' becomes a name with an empty value,
    // and a repeated name keeps its last value.
    Values values;
    for (const QString &pair : pairs)
        values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return values;
}

// Works on a copy and overlays the parsed changes, replacing keys already present. For example,
// with(Base, {"S_Profil=I 40"}) keeps the other ten Base inputs, and Base itself stays unchanged.
Values with(Values values, const QStringList &changes)
{
    values.insert(parse(changes));
    return values;
}

// The whole base run, worked out in tests/modules/expected/mengen.py.
const Values BaseResults = parse({
    u"Aussendurchmesser=217,60"_s, u"AD_Min=216,00"_s, u"AD_Max=218,00"_s, u"AD_Um=218,20"_s,
    u"Konstruktionshoehe=8,80"_s, u"Fahrlaenge=5090,00"_s, u"Stablaenge=5390,00"_s, u"Filter_gesamt=15"_s,
    u"MS1=60,48"_s, u"MS2=13,97"_s, u"MSS=74,45"_s, u"MS1Z=66,52"_s, u"MS2Z=15,37"_s, u"MSSZ=81,89"_s,
    u"MF1=11,88"_s, u"MF2=2,59"_s, u"MFS=14,47"_s, u"MF1Z=13,07"_s, u"MF2Z=2,85"_s, u"MFSZ=15,92"_s,
    u"MG1=181,43"_s, u"MG2=41,91"_s, u"MGS=223,34"_s, u"MG1Z=199,57"_s, u"MG2Z=46,10"_s, u"MGSZ=245,67"_s,
    u"Richten=1,08"_s, u"Faedeln=1,08"_s, u"Personen=2"_s, u"Fahren=174,48"_s, u"Schneiden=9,11"_s,
    u"Entgraten=5,00"_s, u"SWnominal="_s, u"SW1min=0,350"_s, u"SW1max=0,550"_s, u"SW2min=0,300"_s,
    u"SW2max=0,600"_s, u"SW3min=0,200"_s, u"SW3max=0,650"_s, u"SW4min=0,195"_s, u"SW4max=0,655"_s,
});
}

// Qt Test runs each private slot as a test function in declaration order, calling init() before
// each one; the members below are the state init() resets.
class MengenTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests.
    void initTestCase();
    // Qt Test calls this before every test function; reportsEveryVariable, requiredFields and
    // failures also call it by hand to start over within one function.
    void init();

    void startState();
    // Each *_data slot supplies the rows for the test slot of the same name without the suffix.
    void calculates_data();
    void calculates();
    void limits_data();
    void limits();
    void reportsEveryVariable();
    void tolerances_data();
    void tolerances();
    void toleranceClassChange();
    void requiredFields();
    void failures_data();
    void failures();
    void enterOnlyInSlotWidth();
    void variantRecalculatesAfterFirstRun();
    void clears();
    void fileKeepsEverythingItHolds();

private:
    // Writes text into input fields and fails on names the field model does not hold.
    void fill(const Values &inputs);
    // Compares all result fields, treating unnamed ones as expected to still read Old.
    void expect(const Values &expected);

    // Reference database opened in initTestCase and kept for the whole run.
    std::unique_ptr<ReferenceTestDatabase> m_database;
    // Its shown list is cleared before each test.
    AnsweringDialogs m_dialogs;
    // Built from a pointer to m_dialogs; members are destroyed in reverse declaration order, so
    // this goes before the m_dialogs it points to.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Replaced in init, which destroys the previous test's calculation.
    std::unique_ptr<MengenCalculation> m_calc;
};

void MengenTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    // The two profiles inserted below go into the database connected here.
    m_database->connect(Fstuffn());
    const QString insert = u"INSERT INTO profile (Profil, Breite, `Höhe`, `Fläche`) VALUES (?, ?, ?, ?)"_s;
    // I 40 is 4 wide and 8 high, 2 higher than T 30; the I-profile rows rely on that height.
    m_database->execute(insert, {u"I 40"_s, 4, 8, 24});
    // The lowercase name lets the "i-Profil klein geschrieben" row check that it gets the same rod
    // length as I 40.
    m_database->execute(insert, {u"i 35"_s, 3.5, 7, 18.55});
    // startState and clears expect the S_Profil items to equal this list, and startState checks
    // O_Werkstoff against the material list below.
    ReferenceNames().profiles = {u"V 15"_s, u"V 25"_s, u"T 20"_s, u"T 30"_s, u"R 30"_s, u"I 40"_s, u"i 35"_s};
    ReferenceNames().materials = {u"1.4301"_s, u"1.4571"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void MengenTest::init()
{
    // A new object per test, so page, radio and colour state never carry over from the previous
    // test.
    m_calc = std::make_unique<MengenCalculation>();
    // Fills the profile and material list fields in the new calculation.
    FillReferenceLists(m_calc->fields());
    // Writing Old into every result lets later checks see which results a run left alone.
    for (const QString &field : Results)
        m_calc->fields().setText(field, Old);
    // Hides the warning line so isShown and text checks see only warnings raised in the current
    // test.
    ShowWarning(false);
    m_dialogs.shown.clear();
}

void MengenTest::fill(const Values &inputs)
{
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        // A misspelt input name in a data row fails here, with the name as message, instead of
        // silently doing nothing.
        QVERIFY2(m_calc->fields().contains(it.key()), qPrintable(it.key()));
        m_calc->fields().setText(it.key(), it.value());
    }
}

// Result fields not named keep their old text.
void MengenTest::expect(const Values &expected)
{
    // Every expected key must be a result field or a varLabel name, or the test fails naming the
    // key.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(Results.contains(it.key()) || it.key().startsWith(u"varLabel"_s), qPrintable(it.key()));
    for (const QString &field : Results) {
        // An absent name means the field must still read Old, so expect({}) asserts the run wrote
        // no result at all.
        const QString want = expected.value(field, Old);
        const QString shown = m_calc->fields().text(field);
        // The message reads "field: shown statt want".
        QVERIFY2(shown == want, qPrintable(u"%1: %2 statt %3"_s.arg(field, shown, want)));
    }
}

void MengenTest::startState()
{
    const FieldModel &fields = m_calc->fields();
    // The calculation opens on page 1 with the other tab pages hidden.
    QCOMPARE(m_calc->visiblePage(), 1);
    for (const QString &page : {u"Tab21"_s, u"Tab31"_s, u"Tab41"_s})
        QVERIFY(fields.isHidden(page));
    QVERIFY(fields.isChecked(u"RadioButton1"_s));
    QVERIFY(fields.isHidden(u"RadioButton4"_s));
    QVERIFY(fields.isHidden(u"AD_Um"_s));
    // "Brunnenbau" is the preselected class of the three offered.
    QCOMPARE(fields.text(u"ComboBox1"_s), u"Brunnenbau"_s);
    QCOMPARE(fields.items(u"ComboBox1"_s), QStringList({u"Brunnenbau"_s, u"ZORARIR"_s, u"Verfahrenstechnik"_s}));
    // The outer tolerance limits start out Red while SW1min is Grey.
    QCOMPARE(fields.color(u"SW4min"_s), Red);
    QCOMPARE(fields.color(u"SW4max"_s), Red);
    QCOMPARE(fields.color(u"SW1min"_s), Grey);
    QCOMPARE(fields.items(u"S_Profil"_s), ReferenceNames().profiles);
    QCOMPARE(fields.items(u"O_Werkstoff"_s), ReferenceNames().materials);
    // This group name is the one ReportVariables is queried with throughout.
    QCOMPARE(m_calc->maskGroup(), u"Mengenermittlung"_s);
    // Clicking the tab-4 image switches the visible page and hides the first tab.
    m_calc->TabClick(u"Tab40Image"_s);
    QCOMPARE(m_calc->visiblePage(), 4);
    QVERIFY(fields.isHidden(u"Tab11"_s));
}

// Expected values from tests/modules/expected/mengen.py; each row checks
// the fields it names, over the whole base run.
void MengenTest::calculates_data()
{
    // Each row gives the inputs, the radio button number, the Umgekehrt state, the expected
    // results and the colour of Fahrlaenge.
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<Values>("expected");
    QTest::addColumn<quint32>("travelColor");

    // Checks Aussendurchmesser = Innen + 2 × Konstruktionshoehe: 200 + 2 × 8,80 = 217,60. AD_Min
    // (216) and AD_Max (218) follow the same rule with 8 and 9.
    QTest::newRow("Standard") << Base << 1 << false << BaseResults << Grey;
    // RadioButton2 uses the minimum height 8,00, which is why AD_Min is 216; only height-dependent
    // masses and times change, while the diameters stay as in BaseResults.
    QTest::newRow("Minimum") << Base << 2 << false
                             << with(BaseResults, {u"Konstruktionshoehe=8,00"_s, u"MS1=60,03"_s, u"MSS=74,00"_s,
                                                   u"MS1Z=66,03"_s, u"MSSZ=81,40"_s, u"MF1=11,79"_s, u"MFS=14,39"_s,
                                                   u"MF1Z=12,97"_s, u"MFSZ=15,82"_s, u"MG1=180,09"_s, u"MGS=222,00"_s,
                                                   u"MG1Z=198,10"_s, u"MGSZ=244,20"_s, u"Fahren=174,13"_s,
                                                   u"Schneiden=9,05"_s})
                             << Grey;
    // RadioButton3 uses the maximum height 9,00, matching AD_Max 218 = 200 + 2 × 9.
    QTest::newRow("Maximum") << Base << 3 << false
                             << with(BaseResults, {u"Konstruktionshoehe=9,00"_s, u"MS1=60,59"_s, u"MSS=74,56"_s,
                                                   u"MS1Z=66,64"_s, u"MSSZ=82,01"_s, u"MF1=11,90"_s, u"MFS=14,49"_s,
                                                   u"MF1Z=13,09"_s, u"MFSZ=15,94"_s, u"MG1=181,76"_s, u"MGS=223,67"_s,
                                                   u"MG1Z=199,93"_s, u"MGSZ=246,04"_s, u"Fahren=174,57"_s,
                                                   u"Schneiden=9,13"_s})
                             << Grey;
    // Reversed welding changes only Fahren, from 174,48 to 232,31.
    QTest::newRow("umgekehrt verschweißt: langsamer") << Base << 1 << true
                                                      << with(BaseResults, {u"Fahren=232,31"_s}) << Grey;
    // I 40 is 2 higher than T 30, so Konstruktionshoehe rises from 8,80 to 10,80 and
    // Aussendurchmesser to 200 + 2 × 10,80 = 221,60.
    QTest::newRow("I-Profil: Stablänge + 750")
        << with(Base, {u"S_Profil=I 40"_s}) << 1 << false
        << with(BaseResults, {u"Aussendurchmesser=221,60"_s, u"AD_Min=220,00"_s, u"AD_Max=222,00"_s,
                              u"AD_Um=221,60"_s, u"Konstruktionshoehe=10,80"_s, u"Stablaenge=5790,00"_s,
                              u"MS1=61,59"_s, u"MS2=26,68"_s, u"MSS=88,27"_s, u"MS1Z=67,75"_s, u"MS2Z=29,35"_s,
                              u"MSSZ=97,09"_s, u"MF1=12,10"_s, u"MF2=4,61"_s, u"MFS=16,71"_s, u"MF1Z=13,31"_s,
                              u"MF2Z=5,07"_s, u"MFSZ=18,38"_s, u"MG1=184,76"_s, u"MG2=80,04"_s, u"MGS=264,80"_s,
                              u"MG1Z=203,24"_s, u"MG2Z=88,05"_s, u"MGSZ=291,28"_s, u"Richten=1,16"_s,
                              u"Faedeln=1,16"_s, u"Fahren=175,37"_s, u"Schneiden=9,28"_s})
        << Grey;
    // i 35 is 7 high, one more than T 30, so the height becomes 9,80. Its Stablaenge matches I
    // 40's 5790.
    QTest::newRow("i-Profil klein geschrieben")
        << with(Base, {u"S_Profil=i 35"_s}) << 1 << false
        << with(BaseResults, {u"Aussendurchmesser=219,60"_s, u"AD_Min=218,00"_s, u"AD_Max=220,00"_s,
                              u"AD_Um=219,90"_s, u"Konstruktionshoehe=9,80"_s, u"Stablaenge=5790,00"_s,
                              u"MS1=61,03"_s, u"MS2=20,62"_s, u"MSS=81,65"_s, u"MS1Z=67,13"_s, u"MS2Z=22,68"_s,
                              u"MSSZ=89,82"_s, u"MF1=11,99"_s, u"MF2=3,56"_s, u"MFS=15,55"_s, u"MF1Z=13,19"_s,
                              u"MF2Z=3,92"_s, u"MFSZ=17,11"_s, u"MG1=183,09"_s, u"MG2=61,86"_s, u"MGS=244,96"_s,
                              u"MG1Z=201,40"_s, u"MG2Z=68,05"_s, u"MGSZ=269,45"_s, u"Richten=1,16"_s,
                              u"Faedeln=1,16"_s, u"Fahren=174,93"_s, u"Schneiden=9,20"_s})
        << Grey;
    // Fahrlaenge steps by 1008 per filter in these rows: 5090 for 5, 6098 for 6 and 7106 for 7.
    QTest::newRow("Fahrlänge 6098: normal")
        << with(Base, {u"Filter_pro_S=6"_s}) << 1 << false
        << with(BaseResults, {u"Fahrlaenge=6098,00"_s, u"Stablaenge=6398,00"_s, u"Filter_gesamt=18"_s,
                              u"MS1=72,45"_s, u"MS2=16,58"_s, u"MSS=89,03"_s, u"MS1Z=79,70"_s, u"MS2Z=18,24"_s,
                              u"MSSZ=97,94"_s, u"MG1=217,35"_s, u"MG2=49,75"_s, u"MGS=267,10"_s, u"MG1Z=239,09"_s,
                              u"MG2Z=54,73"_s, u"MGSZ=293,82"_s, u"Richten=1,28"_s, u"Faedeln=1,28"_s,
                              u"Fahren=208,84"_s})
        << Grey;
    // 7106 is above the 6100 limit, so Fahrlaenge turns Red.
    QTest::newRow("Fahrlänge 7106: rot")
        << with(Base, {u"Filter_pro_S=7"_s}) << 1 << false
        << with(BaseResults, {u"Fahrlaenge=7106,00"_s, u"Stablaenge=7406,00"_s, u"Filter_gesamt=21"_s,
                              u"MS1=84,43"_s, u"MS2=19,20"_s, u"MSS=103,62"_s, u"MS1Z=92,87"_s, u"MS2Z=21,12"_s,
                              u"MSSZ=113,99"_s, u"MG1=253,28"_s, u"MG2=57,59"_s, u"MGS=310,87"_s, u"MG1Z=278,61"_s,
                              u"MG2Z=63,35"_s, u"MGSZ=341,96"_s, u"Richten=1,48"_s, u"Faedeln=1,48"_s,
                              u"Fahren=243,19"_s})
        << Red;
    // small basket: one person, threading minimum, cutting minimums, slow
    // feed neither halved nor reduced; hmax 5,875 rounds up
    QTest::newRow("klein")
        << with(Base, {u"Innen=50"_s, u"O_Profil=V 15"_s, u"S_Profil=T 20"_s, u"Anzahl=12"_s,
                       u"Schnittlaenge=500"_s, u"Filter_pro_S=2"_s, u"Spaltweite=0,2"_s})
        << 1 << false
        << with(BaseResults, {u"Aussendurchmesser=61,50"_s, u"AD_Min=60,50"_s, u"AD_Max=61,75"_s,
                              u"AD_Um=61,80"_s, u"Konstruktionshoehe=5,75"_s, u"Fahrlaenge=1066,00"_s,
                              u"Stablaenge=1366,00"_s, u"Filter_gesamt=6"_s, u"MS1=2,39"_s, u"MS2=0,79"_s,
                              u"MSS=3,18"_s, u"MS1Z=2,63"_s, u"MS2Z=0,87"_s, u"MSSZ=3,50"_s, u"MF1=1,12"_s,
                              u"MF2=0,29"_s, u"MFS=1,41"_s, u"MF1Z=1,23"_s, u"MF2Z=0,32"_s, u"MFSZ=1,55"_s,
                              u"MG1=7,18"_s, u"MG2=2,36"_s, u"MGS=9,54"_s, u"MG1Z=7,90"_s, u"MG2Z=2,60"_s,
                              u"MGSZ=10,49"_s, u"Richten=0,27"_s, u"Faedeln=1,00"_s, u"Personen=1"_s,
                              u"Fahren=27,73"_s, u"Schneiden=5,00"_s, u"Entgraten=3,00"_s, u"SW1min=0,140"_s,
                              u"SW1max=0,220"_s, u"SW2min=0,120"_s, u"SW2max=0,240"_s, u"SW3min=0,080"_s,
                              u"SW3max=0,260"_s, u"SW4min=0,078"_s, u"SW4max=0,262"_s})
        << Grey;
}

void MengenTest::calculates()
{
    QFETCH(Values, inputs);
    QFETCH(int, variant);
    QFETCH(bool, reversed);
    QFETCH(Values, expected);
    QFETCH(quint32, travelColor);
    fill(inputs);
    // Checks only the chosen radio button and relies on the calculation to use it.
    m_calc->fields().setChecked(u"RadioButton%1"_s.arg(variant), true);
    m_calc->fields().setChecked(u"Umgekehrt"_s, reversed);
    m_calc->BtnBerechnenClick();
    expect(expected);
    // A successful run must leave the warning line hidden.
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(m_calc->fields().color(u"Fahrlaenge"_s), travelColor);
    // With Zuschlag 10 the surcharge label reads "+ 10%".
    const QString surcharge = u"+ "_s + inputs.value(u"Zuschlag"_s) + u"%"_s;
    // Labels 1–3 show the surcharge, 4–6 the O_Profil name and 7–9 the S_Profil name, one per
    // block.
    for (int block = 1; block <= 3; ++block) {
        QCOMPARE(m_calc->fields().text(u"varLabel%1"_s.arg(block)), surcharge);
        QCOMPARE(m_calc->fields().text(u"varLabel%1"_s.arg(block + 3)), inputs.value(u"O_Profil"_s));
        QCOMPARE(m_calc->fields().text(u"varLabel%1"_s.arg(block + 6)), inputs.value(u"S_Profil"_s));
    }
}

// Limits and branches, each row checking only the fields and report
// variables it names (values from tests/modules/expected/mengen.py).
void MengenTest::limits_data()
{
    // Inputs are NAME=VALUE overrides of Base. Expected entries naming a %variable% are looked up
    // in the report list instead of the fields.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<quint32>("travelColor");

    QTest::newRow("Fahrlänge 5090") << QStringList{} << 1 << QStringList{u"Fahrlaenge=5090,00"_s} << Grey;
    // Schnittlaenge 1202 gives Fahrlaenge exactly 6100,00, still Grey; the next row's 1202,002
    // gives 6100,01 and Red, so the limit is exclusive.
    QTest::newRow("Fahrlänge genau 6100") << QStringList{u"Schnittlaenge=1202"_s} << 1
                                          << QStringList{u"Fahrlaenge=6100,00"_s, u"%lf%=6100,00"_s} << Grey;
    QTest::newRow("Fahrlänge 6100,01") << QStringList{u"Schnittlaenge=1202,002"_s} << 1
                                       << QStringList{u"Fahrlaenge=6100,01"_s, u"%lf%=6100,01"_s} << Red;
    // With one filter per rod, Schnittlaenge 2142 puts Stablaenge exactly at 2500, which still
    // takes two persons; 2499,99 takes one.
    QTest::newRow("Stablänge genau 2500")
        << QStringList{u"Schnittlaenge=2142"_s, u"Filter_pro_S=1"_s} << 1
        << QStringList{u"Stablaenge=2500,00"_s, u"Personen=2"_s, u"%p%=2"_s} << Grey;
    QTest::newRow("Stablänge 2499,99")
        << QStringList{u"Schnittlaenge=2141,99"_s, u"Filter_pro_S=1"_s} << 1
        << QStringList{u"Stablaenge=2499,99"_s, u"Personen=1"_s, u"%p%=1"_s} << Grey;
    // Variant 2 gives the diameter Innen + 2 × 8, so Innen 134 yields exactly 150. At 150 only the
    // minimums 5,00 and 3,00 apply, and the computed %tsn% stays 0.
    QTest::newRow("Wickeldurchmesser genau 150")
        << QStringList{u"Innen=134"_s} << 2
        << QStringList{u"Schneiden=5,00"_s, u"Entgraten=3,00"_s, u"%ad%=150,00"_s, u"%tsn%=0,00"_s} << Grey;
    // 134,02 gives 150,02, so cutting is computed as 6,28 and deburring as its half 3,14, which is
    // shown raised to 5,00.
    QTest::newRow("Wickeldurchmesser 150,02")
        << QStringList{u"Innen=134,02"_s} << 2
        << QStringList{u"Schneiden=6,28"_s, u"Entgraten=5,00"_s, u"%tsn%=6,28"_s, u"%te%=3,14"_s} << Grey;
    // At Innen 400 both computed times exceed their minimums and are shown as they are.
    QTest::newRow("Entgraten über 5 min")
        << QStringList{u"Innen=400"_s} << 2 << QStringList{u"Schneiden=17,43"_s, u"Entgraten=8,71"_s} << Grey;
    // A tiny basket winds in 1,97 min, which is shown raised to 5,00.
    QTest::newRow("Wickelzeit unter 5 min")
        << QStringList{u"Schnittlaenge=10"_s, u"Filter_pro_S=1"_s, u"Innen=50"_s, u"Anzahl=12"_s} << 1
        << QStringList{u"Fahrlaenge=68,00"_s, u"Fahren=5,00"_s, u"%tsw%=1,97"_s, u"%tswbed%=5,00"_s,
                       u"%fbed%=23,3100"_s}
        << Grey;
    // With 150 rods the feed 19,56 is multiplied by 0,6 to give 11,736, where Base halves it to
    // 9,78.
    QTest::newRow("enge Stäbe: Vorschub * 0,6")
        << QStringList{u"Anzahl=150"_s} << 1
        << QStringList{u"%f%=19,5600"_s, u"%fbed%=11,7360"_s, u"Fahren=145,57"_s} << Grey;
    // For the flat R 30 rod, Faedeln takes the Richten value 0,27.
    QTest::newRow("flacher Stab: Einfädeln wie Richten")
        << QStringList{u"S_Profil=R 30"_s, u"Schnittlaenge=500"_s, u"Filter_pro_S=2"_s} << 1
        << QStringList{u"Richten=0,27"_s, u"Faedeln=0,27"_s} << Grey;
    // Filter_gesamt = Anzahl_S × Filter_pro_S: 3 × 4 = 12, shown without decimals.
    QTest::newRow("12 Filter ohne Nachkommastellen")
        << QStringList{u"Anzahl_S=3"_s, u"Filter_pro_S=4"_s} << 1
        << QStringList{u"Filter_gesamt=12"_s, u"%nf%=12"_s} << Grey;
    // 3 × 2,5 = 7,5 keeps its decimal.
    QTest::newRow("halbe Filter") << QStringList{u"Anzahl_S=3"_s, u"Filter_pro_S=2,5"_s} << 1
                                  << QStringList{u"Filter_gesamt=7,5"_s} << Grey;
    // 3 × 0,333 = 0,999 is shown as 1.
    QTest::newRow("Filterzahl gerundet") << QStringList{u"Anzahl_S=3"_s, u"Filter_pro_S=0,333"_s} << 1
                                         << QStringList{u"Filter_gesamt=1"_s} << Grey;
}

void MengenTest::limits()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, variant);
    QFETCH(QStringList, expected);
    QFETCH(quint32, travelColor);
    // Inputs not overridden come from Base.
    fill(with(Base, inputs));
    m_calc->fields().setChecked(u"RadioButton%1"_s.arg(variant), true);
    m_calc->BtnBerechnenClick();
    QVERIFY(!WarningLine::instance().isShown());
    // Taken by reference after the run, so it reflects this run's report values.
    const ReportList &list = ReportVariables(u"Mengenermittlung"_s);
    for (const QString &e : expected) {
        const QString name = e.section(u'=', 0, 0);
        const QString want = e.section(u'=', 1);
        QString shown = m_calc->fields().text(name);
        // Report names start with '%'; for them the report value replaces the field text read
        // above.
        if (name.startsWith(u'%')) {
            const auto entry = std::find_if(list.begin(), list.end(), [&](const TVariablen &v) { return v.VarName == name; });
            QVERIFY2(entry != list.end(), qPrintable(name));
            shown = entry->VarValue;
            // Only %lf% carries a colour, which must match the Fahrlaenge field colour.
            if (name == u"%lf%"_s)
                QCOMPARE(entry->VarColor, travelColor);
        }
        QVERIFY2(shown == want, qPrintable(u"%1: %2 statt %3"_s.arg(name, shown, want)));
    }
    QCOMPARE(m_calc->fields().color(u"Fahrlaenge"_s), travelColor);
}

void MengenTest::reportsEveryVariable()
{
    // One run: inputs, radio number, Umgekehrt state, the report entries that differ from base,
    // and the %lf% colour.
    struct Case
    {
        Values inputs;
        int variant;
        bool reversed;
        QStringList report; // NAME=VALUE of the variables that differ from the base
        quint32 travelColor;
    };
    // computed by tests/modules/expected/mengen.py
    const QStringList base = {
        u"%umgekehrt_ja%="_s, u"%umgekehrt_nein%=Normal Verschweißt"_s, u"%lsadd%=300"_s, u"%id%=200"_s,
        u"%l%=1000"_s, u"%pod%=V 25"_s, u"%matod%=1.4301"_s, u"%pss%=T 30"_s, u"%matss%=1.4571"_s, u"%ass%=24"_s,
        u"%sw%=0,5"_s, u"%nfs%=5"_s, u"%ns%=3"_s, u"%nf%=15"_s, u"%p%=2"_s, u"%mz%=10"_s, u"%bo%=2,5"_s,
        u"%ho%=4"_s, u"%ao%=6,6"_s, u"%po%=7900"_s, u"%bs%=3"_s, u"%hs%=6"_s, u"%as%=13,5"_s, u"%ps%=8000"_s,
        u"%h%=8,80"_s, u"%hmax%=9,00"_s, u"%hmin%=8,00"_s, u"%hrev%=9,10"_s, u"%ad%=217,60"_s,
        u"%lf%=5090,00"_s, u"%ls%=5390,00"_s, u"%mof%=11,88"_s, u"%mofz%=13,07"_s, u"%msf%=2,59"_s,
        u"%msfz%=2,85"_s, u"%mss%=14,47"_s, u"%mog%=181,43"_s, u"%mogz%=199,57"_s, u"%msg%=41,91"_s,
        u"%msgz%=46,10"_s, u"%tr%=1,08"_s, u"%tfbed%=1,08"_s, u"%f%=19,5600"_s, u"%fbed%=9,7800"_s,
        u"%tsw%=174,48"_s, u"%tswbed%=174,48"_s, u"%tsn%=9,11"_s, u"%tsnbed%=9,11"_s, u"%te%=4,56"_s,
        u"%tebed%=5,00"_s};
    // The first case expects base unchanged. The reversed case sets %fbed% to 19,56 × 0,375 =
    // 7,335.
    const QList<Case> cases = {
        {Base, 1, false, {}, Grey},
        {Base, 1, true, {u"%umgekehrt_ja%=Umgekehrt Verschweißt!"_s, u"%umgekehrt_nein%="_s, u"%fbed%=7,3350"_s,
                         u"%tsw%=232,31"_s, u"%tswbed%=232,31"_s}, Grey},
        // the rod of an I profile is 700 longer than the travel
        {with(Base, {u"S_Profil=I 40"_s, u"Filter_pro_S=7"_s}), 2, false,
         {u"%lsadd%=700"_s, u"%pss%=I 40"_s, u"%nfs%=7"_s, u"%nf%=21"_s, u"%bs%=4"_s, u"%hs%=8"_s, u"%as%=24"_s,
          u"%h%=10,80"_s, u"%hmax%=11,00"_s, u"%hmin%=10,00"_s, u"%hrev%=10,80"_s, u"%ad%=220,00"_s,
          u"%lf%=7106,00"_s, u"%ls%=7806,00"_s, u"%mof%=12,01"_s, u"%mofz%=13,21"_s, u"%msf%=4,61"_s,
          u"%msfz%=5,07"_s, u"%mss%=16,62"_s, u"%mog%=256,08"_s, u"%mogz%=281,68"_s, u"%msg%=107,91"_s,
          u"%msgz%=118,70"_s, u"%tr%=1,56"_s, u"%tfbed%=1,56"_s, u"%f%=19,5000"_s, u"%fbed%=9,7500"_s,
          u"%tsw%=243,94"_s, u"%tswbed%=243,94"_s, u"%tsn%=9,22"_s, u"%tsnbed%=9,22"_s, u"%te%=4,61"_s},
         Red},
        // up to 150 mm only the minimum times apply: no computed times
        {with(Base, {u"Innen=134"_s}), 2, false,
         {u"%id%=134"_s, u"%ad%=150,00"_s, u"%mof%=8,19"_s, u"%mofz%=9,01"_s, u"%mss%=10,78"_s,
          u"%mog%=125,06"_s, u"%mogz%=137,57"_s, u"%f%=21,2500"_s, u"%fbed%=21,2500"_s, u"%tsw%=80,84"_s,
          u"%tswbed%=80,84"_s, u"%tsn%=0,00"_s, u"%tsnbed%=5,00"_s, u"%te%=0,00"_s, u"%tebed%=3,00"_s},
         Grey},
    };
    // The test function runs once, so each case calls init() for a fresh calculation with Old
    // results.
    for (const Case &c : cases) {
        init();
        fill(c.inputs);
        m_calc->fields().setChecked(u"RadioButton%1"_s.arg(c.variant), true);
        m_calc->fields().setChecked(u"Umgekehrt"_s, c.reversed);
        m_calc->BtnBerechnenClick();
        QVERIFY(!WarningLine::instance().isShown());
        const ReportList &list = ReportVariables(u"Mengenermittlung"_s);
        // The list is compared by position against base's 50 names, so order matters;
        // variantRecalculatesAfterFirstRun reads %ad% at index 28 and clears reads %lf% at 29.
        QCOMPARE(list.size(), 50);
        const Values changed = parse(c.report);
        for (int i = 0; i < base.size(); ++i) {
            const QString name = base[i].section(u'=', 0, 0);
            // Names the case does not list must keep their base value.
            const QString want = changed.value(name, base[i].section(u'=', 1));
            QCOMPARE(list[i].VarName, name);
            QVERIFY2(list[i].VarValue == want, qPrintable(u"%1: %2 statt %3"_s.arg(name, list[i].VarValue, want)));
            // Every entry other than %lf% has colour 0.
            QCOMPARE(list[i].VarColor, name == u"%lf%"_s ? c.travelColor : 0u);
        }
    }
}

void MengenTest::tolerances_data()
{
    // Customer class, slot width, and the nine expected tolerance texts in Tolerances order.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("expected"); // SWnominal, SW1min ... SW4max
    // Brunnenbau leaves SWnominal empty but fills all four limit pairs.
    QTest::newRow("Brunnenbau") << u"Brunnenbau"_s << u"0,5"_s
                                << QStringList{u""_s, u"0,350"_s, u"0,550"_s, u"0,300"_s, u"0,600"_s,
                                               u"0,200"_s, u"0,650"_s, u"0,195"_s, u"0,655"_s};
    // ZORARIR leaves SW3min and SW3max empty.
    QTest::newRow("ZORARIR 0,1") << u"ZORARIR"_s << u"0,1"_s
                                 << QStringList{u"0,070"_s, u"0,052"_s, u"0,082"_s, u"0,040"_s, u"0,100"_s,
                                                u""_s, u""_s, u"0,038"_s, u"0,102"_s};
    QTest::newRow("ZORARIR 0,11") << u"ZORARIR"_s << u"0,11"_s
                                  << QStringList{u"0,060"_s, u"0,075"_s, u"0,101"_s, u"0,066"_s, u"0,110"_s,
                                                 u""_s, u""_s, u"0,064"_s, u"0,112"_s};
    QTest::newRow("Verfahrenstechnik") << u"Verfahrenstechnik"_s << u"0,5"_s
                                       << QStringList{u"0,480"_s, u"0,400"_s, u"0,560"_s, u"0,360"_s, u"0,600"_s,
                                                      u""_s, u""_s, u"0,350"_s, u"0,610"_s};
}

void MengenTest::tolerances()
{
    QFETCH(QString, group);
    QFETCH(QString, slot);
    QFETCH(QStringList, expected);
    // Only the class and the slot width are set; the other inputs stay empty, which the tolerance
    // button does not need.
    m_calc->fields().setText(u"ComboBox1"_s, group);
    m_calc->fields().setText(u"Spaltweite"_s, slot);
    m_calc->BtnSWBerechnenClick();
    // Compared by index, so each row must list exactly nine values.
    for (int i = 0; i < Tolerances.size(); ++i)
        QCOMPARE(m_calc->fields().text(Tolerances[i]), expected[i]);
    // computing them alone touches nothing else
    QCOMPARE(m_calc->fields().text(u"Aussendurchmesser"_s), Old);
    // A tolerance-only run raises no warning.
    QVERIFY(!WarningLine::instance().isShown());
}

void MengenTest::toleranceClassChange()
{
    FieldModel &fields = m_calc->fields();
    // without a slot width: a warning for the button, emptied limits for the list
    m_calc->BtnSWBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), u"Bitte Spaltweite ausfüllen!"_s);
    QCOMPARE(fields.text(u"SW1min"_s), Old);
    fields.setText(u"ComboBox1"_s, u"ZORARIR"_s);
    // A list change sets the percentage labels for the class, 80%/20%/empty for ZORARIR, and
    // empties all nine tolerance fields while no slot width is set.
    m_calc->ListChange(u"ComboBox1"_s);
    QCOMPARE(fields.text(u"SW1"_s), u"80%"_s);
    QCOMPARE(fields.text(u"SW2"_s), u"20%"_s);
    QCOMPARE(fields.text(u"SW3"_s), QString());
    for (const QString &limit : Tolerances)
        QCOMPARE(fields.text(limit), QString());

    // With a slot width present, the list change recomputes the limits at once (SW3max 0,650, as
    // in the Brunnenbau row) without running the main calculation.
    fields.setText(u"Spaltweite"_s, u"0,5"_s);
    fields.setText(u"ComboBox1"_s, u"Brunnenbau"_s);
    m_calc->ListChange(u"ComboBox1"_s);
    QCOMPARE(fields.text(u"SW1"_s), u"90%"_s);
    QCOMPARE(fields.text(u"SW2"_s), u"9%"_s);
    QCOMPARE(fields.text(u"SW3"_s), u"1%"_s);
    QCOMPARE(fields.text(u"SW3max"_s), u"0,650"_s);
    QCOMPARE(fields.text(u"Aussendurchmesser"_s), Old);

    // An unparsable width gives the general input warning and keeps the previous limits.
    fields.setText(u"Spaltweite"_s, u"abc"_s);
    m_calc->BtnSWBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
    QCOMPARE(fields.text(u"SW3max"_s), u"0,650"_s);
}

void MengenTest::requiredFields()
{
    // Blanks each of the eleven Base inputs in turn, with a fresh calculation and full inputs each
    // time.
    for (auto it = Base.begin(); it != Base.end(); ++it) {
        init();
        fill(Base);
        m_calc->fields().setText(it.key(), QString());
        m_calc->BtnBerechnenClick();
        QVERIFY2(WarningLine::instance().text() == u"Bitte alle Felder ausfüllen!"_s, qPrintable(it.key()));
        // The empty-field check must stop the run before any result is written.
        expect({});
        // The block labels are left unset too.
        QVERIFY(m_calc->fields().text(u"varLabel1"_s).isEmpty());
    }
    // the customer class on the tolerance page counts too
    init();
    fill(Base);
    // The class chosen on the tolerance page is required as well.
    m_calc->fields().setText(u"ComboBox1"_s, QString());
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), u"Bitte alle Felder ausfüllen!"_s);
    expect({});
}

void MengenTest::failures_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<QStringList>("written"); // results the run wrote before the fault
    // The first eight results, written before the slot width is used.
    const QStringList diameters = {u"Aussendurchmesser"_s, u"AD_Min"_s, u"AD_Max"_s, u"AD_Um"_s,
                                   u"Konstruktionshoehe"_s, u"Fahrlaenge"_s, u"Stablaenge"_s, u"Filter_gesamt"_s};
    // A failed profile or material lookup, or an unparsable Innen, stops the run before any result
    // is written.
    QTest::newRow("unbekanntes Profil") << with(Base, {u"O_Profil=V 99"_s}) << QStringList{};
    QTest::newRow("unbekannter Werkstoff") << with(Base, {u"S_Werkstoff=1.9999"_s}) << QStringList{};
    QTest::newRow("Innen keine Zahl") << with(Base, {u"Innen=2,0,0"_s}) << QStringList{};
    // The slot width fails only after the diameter block has been written.
    QTest::newRow("Spaltweite keine Zahl") << with(Base, {u"Spaltweite=abc"_s}) << diameters;
    QTest::newRow("Teilung 0") << with(Base, {u"Spaltweite=-2,5"_s}) << diameters;
    // With no rods the run gets through masses, Richten, Faedeln and Personen before failing.
    QTest::newRow("keine Stützstäbe")
        << with(Base, {u"Anzahl=0"_s})
        << diameters + QStringList{u"MS1"_s, u"MS2"_s, u"MSS"_s, u"MS1Z"_s, u"MS2Z"_s, u"MSSZ"_s, u"MF1"_s,
                                   u"MF2"_s, u"MFS"_s, u"MF1Z"_s, u"MF2Z"_s, u"MFSZ"_s, u"MG1"_s, u"MG2"_s,
                                   u"MGS"_s, u"MG1Z"_s, u"MG2Z"_s, u"MGSZ"_s, u"Richten"_s, u"Faedeln"_s,
                                   u"Personen"_s};
}

void MengenTest::failures()
{
    QFETCH(Values, inputs);
    QFETCH(QStringList, written);
    // the list of an earlier run stays as it was
    fill(Base);
    m_calc->BtnBerechnenClick();
    const ReportList before = ReportVariables(u"Mengenermittlung"_s);
    // Replaces the calculation; the report list from the base run must survive.
    init();
    fill(inputs);
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
    for (const QString &field : Results)
        QVERIFY2((m_calc->fields().text(field) != Old) == written.contains(field), qPrintable(field));
    const ReportList &after = ReportVariables(u"Mengenermittlung"_s);
    // A failed run must leave the earlier report values untouched.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after[i].VarValue, before[i].VarValue);
}

void MengenTest::enterOnlyInSlotWidth()
{
    // A point as decimal separator, which only the Enter path is shown to rewrite.
    fill(with(Base, {u"Spaltweite=0.5"_s}));
    for (const QString &field : {u"Innen"_s, u"O_Profil"_s, u"Umgekehrt"_s, u"Aussendurchmesser"_s}) {
        // 13 is the carriage-return key code that the handler treats as Enter.
        int key = 13;
        // Enter outside the slot width is swallowed (key set to 0) and computes nothing.
        m_calc->PressEnter(field, key);
        QCOMPARE(key, 0);
        expect({});
    }
    // Other keys in the slot width pass through unchanged and trigger nothing.
    int key = 'x';
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(key, int('x'));
    expect({});

    // Enter in the slot width is consumed, rewrites "0.5" as "0,5" and runs the full calculation.
    key = 13;
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(key, 0);
    QCOMPARE(m_calc->fields().text(u"Spaltweite"_s), u"0,5"_s);
    expect(BaseResults);

    // a slot width that is no number is checked, not calculated
    init();
    fill(with(Base, {u"Spaltweite=0,5,1"_s}));
    key = 13;
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(WarningLine::instance().text(), u"Feld muss eine Zahl sein!"_s);
    expect({});
}

void MengenTest::variantRecalculatesAfterFirstRun()
{
    FieldModel &fields = m_calc->fields();
    fill(Base);
    // Empty results instead of Old make the radio click look like a calculation that has never
    // run.
    for (const QString &field : Results)
        fields.setText(field, QString());
    fields.setChecked(u"RadioButton3"_s, true);
    // Before any run, clicking a variant computes nothing, so the height stays empty.
    m_calc->ButtonClick(u"RadioButton3"_s);
    QCOMPARE(fields.text(u"Konstruktionshoehe"_s), QString());

    m_calc->BtnBerechnenClick();
    QCOMPARE(fields.text(u"Konstruktionshoehe"_s), u"9,00"_s);
    fields.setChecked(u"RadioButton2"_s, true);
    // After a run, a variant click recalculates: the height becomes 8,00 and %ad% 200 + 2 × 8 =
    // 216,00.
    m_calc->ButtonClick(u"RadioButton2"_s);
    QCOMPARE(fields.text(u"Konstruktionshoehe"_s), u"8,00"_s);
    QCOMPARE(ReportVariables(u"Mengenermittlung"_s)[28].VarValue, u"216,00"_s); // %ad%
    // ticking the check box alone runs nothing
    fields.setChecked(u"Umgekehrt"_s, true);
    // Fahren keeps the variant-2 value 174,13 rather than the reversed one.
    m_calc->ButtonClick(u"Umgekehrt"_s);
    QCOMPARE(fields.text(u"Fahren"_s), u"174,13"_s);
}

void MengenTest::clears()
{
    FieldModel &fields = m_calc->fields();
    // 7 filters per rod push Fahrlaenge to 7106, so it is Red before clearing.
    fill(with(Base, {u"Filter_pro_S=7"_s}));
    fields.setText(u"ComboBox1"_s, u"ZORARIR"_s);
    m_calc->BtnBerechnenClick();
    QCOMPARE(fields.color(u"Fahrlaenge"_s), Red);
    const QString lower = fields.text(u"SW4min"_s);
    const ReportList before = ReportVariables(u"Mengenermittlung"_s);

    // Clearing empties inputs and results but keeps the reference lists, the class and the report
    // list.
    m_calc->BtnLeerenClick();
    for (auto it = Base.begin(); it != Base.end(); ++it)
        QCOMPARE(fields.text(it.key()), QString());
    // SW4min and SW4max are exempt, and SW4min keeps the value it had before clearing.
    for (const QString &field : Results) {
        if (field != u"SW4min"_s && field != u"SW4max"_s)
            QVERIFY2(fields.text(field).isEmpty(), qPrintable(field));
    }
    QCOMPARE(fields.text(u"SW4min"_s), lower);
    // The outer limits go back to their start colour Red, and Fahrlaenge to Grey.
    QCOMPARE(fields.color(u"SW4min"_s), Red);
    QCOMPARE(fields.color(u"SW4max"_s), Red);
    QCOMPARE(fields.color(u"Fahrlaenge"_s), Grey);
    for (int label = 1; label <= 9; ++label)
        QCOMPARE(fields.text(u"varLabel%1"_s.arg(label)), QString());
    QCOMPARE(fields.items(u"S_Profil"_s), ReferenceNames().profiles);
    // the customer class stays chosen, so the next run needs no hidden field
    QCOMPARE(fields.text(u"ComboBox1"_s), u"ZORARIR"_s);
    // %lf% (index 29) still holds the value of the run before clearing.
    QCOMPARE(ReportVariables(u"Mengenermittlung"_s)[29].VarValue, before[29].VarValue);
    // Because the class survived clearing, refilled Base inputs are enough for a run without
    // warning.
    fill(Base);
    m_calc->BtnBerechnenClick();
    QVERIFY(!WarningLine::instance().isShown());
}

void MengenTest::fileKeepsEverythingItHolds()
{
    // The directory and the saved file are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"mengen.sprx"_s);
    FieldModel &fields = m_calc->fields();
    fill(with(Base, {u"Filter_pro_S=7"_s}));
    fields.setText(u"ComboBox1"_s, u"Verfahrenstechnik"_s);
    fields.setChecked(u"RadioButton3"_s, true);
    fields.setChecked(u"Umgekehrt"_s, true);
    m_calc->BtnBerechnenClick();
    // Saves text and check states after a run with class, variant and Umgekehrt set, so results
    // are saved as well.
    QVERIFY(SaveCalculation(fields, path, ExistingEntry::Replace));

    // A separate calculation, so loaded values cannot come from the one that saved them.
    MengenCalculation loaded;
    LoadCalculation(loaded.fields(), path);
    // Each field the model defines must match by name, in both text and checked state.
    for (int i = 0; i < fields.count(); ++i) {
        const QString &name = fields.definition(i).name;
        QVERIFY2(loaded.fields().text(name) == fields.text(name), qPrintable(name));
        QVERIFY2(loaded.fields().isChecked(name) == fields.isChecked(name), qPrintable(name));
    }
    // 0,480 is the Verfahrenstechnik nominal for slot width 0,5, which shows a full run also fills
    // the tolerances.
    QCOMPARE(loaded.fields().text(u"SWnominal"_s), u"0,480"_s);
    // The maximum height of RadioButton3 survives the round trip.
    QCOMPARE(loaded.fields().text(u"Konstruktionshoehe"_s), u"9,00"_s);
}

// Builds a main that runs MengenTest without a GUI application.
QTEST_GUILESS_MAIN(MengenTest)
#include "tst_mengen.moc"
