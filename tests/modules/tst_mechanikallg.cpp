/*
 * Drives MechanikAllgCalculation through its four pages (Boden, Hebeösen, Klemmring,
 * Knicksicherheit) against a reference database seeded with four test materials. initTestCase
 * seeds the database once and routes dialogs into m_dialogs. QtTest calls init before each test
 * function and data row, and init builds a fresh calculation. A typical test shows a page, fills
 * it from Inputs with "field=text" overrides, marks that page's results with Old and presses
 * calculate. It then compares field texts, colours, the warning line, the recorded dialogs and the
 * page's report variables. The visible page decides which fields are required and which group is
 * reported.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/ModuleCatalog.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/MechanikAllg/MechanikAllgCalculation.h"
#include "reports/ReportVariables.h"

#include "modules/ModelDriver.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using Values = FieldValues;

// yields 250 (50 °C), 200, 180, 160, 140, 120 (500 °C); E 210 kN/mm²
const QString Steel = u"MA-Stahl"_s;
// no yield at 500 °C (NULL), a yield of 0 at 400 °C
const QString Gaps = u"MA-Lücke"_s;
// a yield at 50 °C and a modulus that are no numbers
const QString Broken = u"MA-kaputt"_s;
// no modulus (NULL)
const QString NoModulus = u"MA-ohneE"_s;

// Warning-line texts: CheckInputs after a calculation fault, FillAll when a required field of the
// visible page is empty.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
const QString FillAll = u"Bitte alle Felder ausfüllen!"_s;
// Written into result fields before calculating, so a result still reading Old proves the
// calculation did not overwrite it.
const QString Old = u"alt"_s;
// Colours compared with result fields: Green after a passing check, Red after a failing one, Grey
// at start and after clearing.
constexpr quint32 Green = 10473632;
constexpr quint32 Red = 6711007;
constexpr quint32 Grey = 15724527;

// Indexed by page − 1; each entry is both the report-variable group and the mask group of that
// page.
const QStringList Groups = {
    u"Mechanik Allgemein Boden"_s, u"Mechanik Allgemein Hebeösen"_s, u"Mechanik Allgemein Klemmring"_s,
    u"Mechanik Allgemein Knicksicherheit"_s,
};
// Result fields per page, indexed by page − 1; setOld, faults and missingYield expect exactly
// these to keep Old on failure.
const QList<QStringList> Results = {
    {u"T1WS"_s, u"T1HS"_s},
    {u"T2A"_s, u"T2Sigma"_s, u"T2Mmax"_s},
    {u"T3s1"_s, u"T3p1"_s},
    {u"T4imin"_s, u"T4dmin"_s, u"T4lambda"_s, u"T4fk"_s, u"T4s"_s},
};
// Valid inputs per page, indexed by page − 1. Pages 1 to 3 carry a temperature field and page 4
// does not, so temperatureBands loops over pages 1 to 3 only.
const QList<Values> Inputs = {
    {{u"T1bAD"_s, u"500"_s}, {u"T1bWS"_s, u"10"_s}, {u"T1sID"_s, u"480"_s}, {u"T1sH"_s, u"30"_s},
     {u"T1Werkstoff"_s, Steel}, {u"T1Druck"_s, u"10"_s}, {u"T1Temp"_s, u"20"_s}},
    {{u"T2Breite"_s, u"60"_s}, {u"T2Länge"_s, u"80"_s}, {u"T2Stärke"_s, u"10"_s}, {u"T2LDM"_s, u"20"_s},
     {u"T2Abstand"_s, u"30"_s}, {u"T2Werkstoff"_s, Steel}, {u"T2Temp"_s, u"20"_s}, {u"T2Anzahl"_s, u"2"_s},
     {u"T2Gewicht"_s, u"1000"_s}},
    {{u"T3KFAD"_s, u"300"_s}, {u"T3KFWS"_s, u"5"_s}, {u"T3Werkstoff"_s, Steel}, {u"T3Druck"_s, u"16"_s},
     {u"T3Temp"_s, u"100"_s}},
    {{u"T4d"_s, u"20"_s}, {u"T4l"_s, u"1000"_s}, {u"T4Werkstoff"_s, Steel}, {u"T4p"_s, u"10"_s},
     {u"T4lambda0"_s, u"100"_s}},
};

// Takes page as 1 to 4 and looks up its group; there is no range check, so 0 or 5 indexes outside
// Groups.
QString ReportValue(int page, const QString &name)
{
    return ReportValue(Groups[page - 1], name);
}
}

// Expected texts from tests/modules/expected/mechanikallg.py.
class MechanikAllgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void temperatureBands_data();
    void temperatureBands();
    void missingYield_data();
    void missingYield();
    void faults_data();
    void faults();
    void requiredFieldsOfVisiblePageOnly();
    void reportLists();
    void clearsVisiblePage();
    void printsVisiblePageGroup();
    void enterCalculates();

private:
    // changes holds "field=text" entries that override or add to the page's Inputs.
    void fillPage(int page, const QStringList &changes = {});
    void setOld(int page);

    // Kept for the whole run, because initTestCase seeds it only once.
    std::unique_ptr<ReferenceTestDatabase> m_database;
    AnsweringDialogs m_dialogs;
    // Installed over m_dialogs for the whole run; the tests read the texts of shown dialogs from
    // m_dialogs.shown.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Replaced by init, so no state carries over between test functions or data rows.
    std::unique_ptr<MechanikAllgCalculation> m_calc;
};

void MechanikAllgTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    m_database->connect(Fstuffn());
    // Column order matters: name, modulus, then yields at 50, 100, 200, 300, 400 and 500 °C, as
    // the rows below fill them.
    const QString insert = u"INSERT INTO werkstoffe (Werkstoff, EModul, Dehngrenze50, Dehngrenze100, Dehngrenze200, "
                           "Dehngrenze300, Dehngrenze400, Dehngrenze500) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s;
    m_database->execute(insert, {Steel, 210, 250, 200, 180, 160, 140, 120});
    // A yield of 0 at 400 °C and NULL at 500 °C, both of which must count as missing (see
    // missingYield).
    m_database->execute(insert, {Gaps, 200, 250, 200, 180, 160, 0, QVariant()});
    // Strings in the modulus and 50 °C yield columns feed the "keine Zahl" fault rows.
    m_database->execute(insert, {Broken, u"x"_s, u"abc"_s, 200, 180, 160, 140, 120});
    m_database->execute(insert, {NoModulus, QVariant(), 250, 200, 180, 160, 140, 120});
    // startState expects every Werkstoff list to equal exactly this list, in this order.
    ReferenceNames().materials = {Steel, Gaps, Broken, NoModulus};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void MechanikAllgTest::init()
{
    m_calc = std::make_unique<MechanikAllgCalculation>();
    // Fills the material lists of the new calculation; without this, T*Werkstoff would offer no
    // items.
    FillReferenceLists(m_calc->fields());
    // Hides the warning line, so a warning from the previous test does not satisfy or break the
    // next one's isShown check.
    ShowWarning(false);
    m_dialogs.shown.clear();
}

// insert replaces defaults that have the same key. QVERIFY2 names the field, so a misspelt
// override fails instead of setting a field that does not exist.
void MechanikAllgTest::fillPage(int page, const QStringList &changes)
{
    Values values = Inputs[page - 1];
    values.insert(ParseAssignments(changes));
    for (auto it = values.begin(); it != values.end(); ++it) {
        QVERIFY2(m_calc->fields().contains(it.key()), qPrintable(it.key()));
        m_calc->fields().setText(it.key(), it.value());
    }
}

void MechanikAllgTest::setOld(int page)
{
    for (const QString &field : Results[page - 1])
        m_calc->fields().setText(field, Old);
}

// Only page 1 is visible at start, so the tab containers of pages 2 to 4 must be hidden.
void MechanikAllgTest::startState()
{
    const FieldModel &fields = m_calc->fields();
    QCOMPARE(m_calc->visiblePage(), 1);
    for (const QString &page : {u"Tab21"_s, u"Tab31"_s, u"Tab41"_s})
        QVERIFY(fields.isHidden(page));
    for (const QString &list : {u"T1Werkstoff"_s, u"T2Werkstoff"_s, u"T3Werkstoff"_s, u"T4Werkstoff"_s})
        QCOMPARE(fields.items(list), ReferenceNames().materials);
    for (const QStringList &page : Results)
        for (const QString &field : page)
            QCOMPARE(fields.color(field), Grey);
    // The module catalog must be able to build this calculation from its frame name.
    QVERIFY(CreateModuleCalculation(u"FrameMechanikAllg"_s) != nullptr);
}

void MechanikAllgTest::calculates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    // A "#" prefix compares the field colour and a "%" prefix reads the report variable of the
    // page's group. Numbers use decimal commas and two places.
    QTest::addColumn<QStringList>("expected"); // "field=text", "#field=colour", "%var%=text"

    QTest::newRow("Boden: zu dünn, zu niedrig") << 1 << QStringList{}
        << QStringList{u"T1WS=14,87"_s, u"T1HS=44,62"_s, u"#T1WS=6711007"_s, u"#T1HS=6711007"_s, u"%k%=250"_s};
    // the shown thickness is rounded down from the required one
    QTest::newRow("Boden: Wand gleich angezeigtem Wert") << 1 << QStringList{u"T1bWS=14,87"_s, u"T1sH=44,62"_s}
        << QStringList{u"T1WS=14,87"_s, u"T1HS=44,62"_s, u"#T1WS=6711007"_s, u"#T1HS=10473632"_s};
    // One hundredth above the shown values both checks pass, unlike the row above.
    QTest::newRow("Boden: etwas dicker") << 1 << QStringList{u"T1bWS=14,88"_s, u"T1sH=44,63"_s}
        << QStringList{u"#T1WS=10473632"_s, u"#T1HS=10473632"_s};
    // At 100 °C the Steel yield of the 100 °C column (200) is used, so the required sizes grow.
    QTest::newRow("Boden: 100 °C") << 1 << QStringList{u"T1Temp=100"_s, u"T1bWS=20"_s, u"T1sH=60"_s}
        << QStringList{u"T1WS=16,63"_s, u"T1HS=49,88"_s, u"#T1WS=10473632"_s, u"%k%=200"_s};
    // The A values in these rows match (Abstand − LDM/2) × Stärke: (30 − 10) × 10 = 200 and (25,5
    // − 8,5) × 12 = 204.
    QTest::newRow("Hebeösen") << 2 << QStringList{}
        << QStringList{u"T2A=200,00"_s, u"T2Sigma=24,53"_s, u"T2Mmax=3397,89"_s, u"%a%=200,00"_s, u"%k%=250"_s};
    QTest::newRow("Hebeösen: 200 °C") << 2 << QStringList{u"T2Stärke=12"_s, u"T2Abstand=25,5"_s, u"T2LDM=17"_s, u"T2Anzahl=3"_s, u"T2Gewicht=2500"_s, u"T2Temp=200"_s}
        << QStringList{u"T2A=204,00"_s, u"T2Sigma=40,07"_s, u"T2Mmax=2495,41"_s, u"%k%=180"_s};
    QTest::newRow("Klemmring") << 3 << QStringList{}
        << QStringList{u"T3s1=2,75"_s, u"T3p1=31,00"_s, u"#T3s1=10473632"_s, u"#T3p1=10473632"_s, u"%k%=200"_s};
    QTest::newRow("Klemmring: zu dünn") << 3 << QStringList{u"T3KFWS=2,7"_s}
        << QStringList{u"T3s1=2,75"_s, u"T3p1=15,67"_s, u"#T3s1=6711007"_s, u"#T3p1=6711007"_s};
    // Thickness and pressure exactly at their limits still colour green, so equality counts as
    // passing.
    QTest::newRow("Klemmring: beide Grenzen gleich") << 3 << QStringList{u"T3KFAD=100"_s, u"T3KFWS=1,35"_s, u"T3Druck=20"_s}
        << QStringList{u"T3s1=1,35"_s, u"T3p1=20,00"_s, u"#T3s1=10473632"_s, u"#T3p1=10473632"_s};
    // 550 °C still rounds into the 500 °C column, giving k = 120.
    QTest::newRow("Klemmring: 550 °C") << 3 << QStringList{u"T3Temp=550"_s}
        << QStringList{u"T3s1=4,35"_s, u"T3p1=18,60"_s, u"%k%=120"_s};
    // %e% is the modulus in N/mm², 210 kN/mm² × 1000. Here and in the next row %i% equals π·d⁴/64:
    // 20 → 7853,98 and 35 → 73661,76.
    QTest::newRow("Knicksicherheit") << 4 << QStringList{}
        << QStringList{u"T4imin=151,58"_s, u"T4dmin=7,45"_s, u"T4lambda=536,59"_s, u"T4fk=16278,30"_s, u"T4s=52"_s,
                       u"%e%=210000"_s, u"%i%=7853,98"_s, u"%f%=314,16"_s, u"%lambda0%=100"_s};
    QTest::newRow("Knicksicherheit 2") << 4 << QStringList{u"T4d=35"_s, u"T4l=2500"_s, u"T4p=6,5"_s, u"T4Werkstoff=MA-Lücke"_s}
        << QStringList{u"T4imin=1980,11"_s, u"T4dmin=14,17"_s, u"T4lambda=705,62"_s, u"T4fk=23264,40"_s, u"T4s=37"_s,
                       u"%e%=200000"_s, u"%i%=73661,76"_s, u"%f%=625,37"_s};
}

// Results are preset to Old, so every compared text must have been freshly written, and neither a
// warning nor a dialog may appear.
void MechanikAllgTest::calculates()
{
    QFETCH(int, page);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    fillPage(page, changes);
    setOld(page);
    m_calc->BtnBerechnenClick();
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());
    for (const QString &e : expected) {
        const QString name = e.section(u'=', 0, 0);
        const QString want = e.section(u'=', 1);
        if (name.startsWith(u'#'))
            QCOMPARE(m_calc->fields().color(name.mid(1)), want.toUInt());
        else if (name.startsWith(u'%'))
            QCOMPARE(ReportValue(page, name), want);
        else
            QCOMPARE(m_calc->fields().text(name), want);
    }
}

// The yield column is chosen from the rounded temperature: up to 62 → 50 °C, 63–125 → 100, 126–225
// → 200, 226–325 → 300, 326–425 → 400, 426–550 → 500. For example, 62,5 rounds to 63 and gives
// 200, and −0,9 becomes 0 and gives 250.
void MechanikAllgTest::temperatureBands_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("k");

    // rounded half up; toward zero below 0
    QTest::newRow("-0,9") << u"-0,9"_s << u"250"_s;
    QTest::newRow("62,4") << u"62,4"_s << u"250"_s;
    QTest::newRow("62,5") << u"62,5"_s << u"200"_s;
    QTest::newRow("125,4") << u"125,4"_s << u"200"_s;
    QTest::newRow("125,5") << u"125,5"_s << u"180"_s;
    QTest::newRow("225,4") << u"225,4"_s << u"180"_s;
    QTest::newRow("225,5") << u"225,5"_s << u"160"_s;
    QTest::newRow("325,5") << u"325,5"_s << u"140"_s;
    QTest::newRow("425,4") << u"425,4"_s << u"140"_s;
    QTest::newRow("425,5") << u"425,5"_s << u"120"_s;
    QTest::newRow("550,4") << u"550,4"_s << u"120"_s;
}

// init runs once per row, so the three pages share one calculation here. %t% must echo the entered
// text unchanged, commas included.
void MechanikAllgTest::temperatureBands()
{
    QFETCH(QString, temperature);
    QFETCH(QString, k);
    // each page reads its own temperature field
    for (int page = 1; page <= 3; ++page) {
        m_calc->showPage(page);
        fillPage(page, {u"T%1Temp=%2"_s.arg(page).arg(temperature)});
        m_calc->BtnBerechnenClick();
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(ReportValue(page, u"%k%"_s), k);
        QCOMPARE(ReportValue(page, u"%t%"_s), temperature);
    }
}

// Temperatures just past the table (550,5 rounds to 551; −1) and the 0 and NULL yields of Gaps
// must all report a missing yield.
void MechanikAllgTest::missingYield_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("temperature");

    QTest::newRow("Boden: über 550 °C") << 1 << Steel << u"550,5"_s;
    QTest::newRow("Hebeösen: unter 0 °C") << 2 << Steel << u"-1"_s;
    QTest::newRow("Klemmring: 551 °C") << 3 << Steel << u"551"_s;
    QTest::newRow("Klemmring: Dehngrenze 0") << 3 << Gaps << u"400"_s;
    QTest::newRow("Klemmring: Dehngrenze NULL") << 3 << Gaps << u"500"_s;
    QTest::newRow("Boden: Dehngrenze NULL") << 1 << Gaps << u"500"_s;
}

// The first, valid calculation writes a report as a baseline. The second, with the bad material or
// temperature, must leave both the Old results and every report value unchanged, and show exactly
// one dialog naming the material and the entered temperature text.
void MechanikAllgTest::missingYield()
{
    QFETCH(int, page);
    QFETCH(QString, material);
    QFETCH(QString, temperature);
    m_calc->showPage(page);
    fillPage(page);
    m_calc->BtnBerechnenClick();
    const ReportList before = ReportVariables(Groups[page - 1]);
    fillPage(page, {u"T%1Werkstoff=%2"_s.arg(page).arg(material), u"T%1Temp=%2"_s.arg(page).arg(temperature)});
    setOld(page);
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), u"Fehler!"_s);
    QCOMPARE(m_dialogs.shown, QStringList{u"Für den Werkstoff "_s + material + u" ist keine Dehngrenze bei "_s
                                          + temperature + u"°C vorhanden.\n\rBitte Datenbank erweitern!"_s});
    for (const QString &field : Results[page - 1])
        QCOMPARE(m_calc->fields().text(field), Old);
    // no report variable is written
    const ReportList &after = ReportVariables(Groups[page - 1]);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after[i].VarValue, before[i].VarValue);
}

// An empty expected list means nothing is written before the fault; "keine Zahl" rows do not even
// check %k%. A %k% or %e% of 0 shows a lookup that failed yet was reported. T3s1 = 0,35 at Da = 0
// equals the %c2% value in reportLists.
void MechanikAllgTest::faults_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("expected"); // results written before the fault, "%var%=text"

    QTest::newRow("Boden: Werkstoff unbekannt") << 1 << QStringList{u"T1Werkstoff=1.0000"_s} << QStringList{u"%k%=0"_s};
    QTest::newRow("Boden: Dehngrenze keine Zahl") << 1 << QStringList{u"T1Werkstoff=MA-kaputt"_s} << QStringList{};
    QTest::newRow("Boden: negativer Druck") << 1 << QStringList{u"T1Druck=-1"_s} << QStringList{u"%k%=250"_s};
    QTest::newRow("Boden: Temperatur keine Zahl") << 1 << QStringList{u"T1Temp=heiß"_s} << QStringList{};
    QTest::newRow("Hebeösen: n = 0") << 2 << QStringList{u"T2Anzahl=0"_s} << QStringList{u"T2A=200,00"_s, u"%a%=200,00"_s};
    QTest::newRow("Hebeösen: A = 0") << 2 << QStringList{u"T2Abstand=10"_s} << QStringList{u"T2A=0,00"_s};
    QTest::newRow("Klemmring: Da = 0") << 3 << QStringList{u"T3KFAD=0"_s} << QStringList{u"T3s1=0,35"_s, u"#T3s1=10473632"_s};
    QTest::newRow("Knick: d = 0") << 4 << QStringList{u"T4d=0"_s} << QStringList{u"%e%=210000"_s};
    QTest::newRow("Knick: l = 0") << 4 << QStringList{u"T4l=0"_s} << QStringList{};
    QTest::newRow("Knick: E-Modul NULL") << 4 << QStringList{u"T4Werkstoff=MA-ohneE"_s} << QStringList{u"%e%=0"_s};
    QTest::newRow("Knick: E-Modul keine Zahl") << 4 << QStringList{u"T4Werkstoff=MA-kaputt"_s} << QStringList{u"%e%=0"_s};
    QTest::newRow("Knick: Werkstoff unbekannt") << 4 << QStringList{u"T4Werkstoff=1.0000"_s} << QStringList{u"%f%=0,00"_s};
}

// Any result field not named in expected must still read Old, which want.value(field, Old)
// enforces. Plain field keys are checked only through that loop.
void MechanikAllgTest::faults()
{
    QFETCH(int, page);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    fillPage(page, changes);
    setOld(page);
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
    QVERIFY(m_dialogs.shown.isEmpty());
    const Values want = ParseAssignments(expected);
    for (const QString &field : Results[page - 1])
        QCOMPARE(m_calc->fields().text(field), want.value(field, Old));
    for (auto it = want.begin(); it != want.end(); ++it) {
        if (it.key().startsWith(u'#'))
            QCOMPARE(m_calc->fields().color(it.key().mid(1)), it.value().toUInt());
        else if (it.key().startsWith(u'%'))
            QCOMPARE(ReportValue(page, it.key()), it.value());
    }
    // the report is written after a fault
    QCOMPARE(ReportValue(page, u"%mat%"_s), m_calc->fields().text(u"T%1Werkstoff"_s.arg(page)));
}

// init is called by hand because QtTest calls it only once for this test function, and each page
// needs a fresh calculation.
void MechanikAllgTest::requiredFieldsOfVisiblePageOnly()
{
    // every other page empty: the visible one calculates
    for (int page = 1; page <= 4; ++page) {
        init();
        m_calc->showPage(page);
        fillPage(page);
        m_calc->BtnBerechnenClick();
        QVERIFY2(!WarningLine::instance().isShown(), qPrintable(WarningLine::instance().text()));
        QVERIFY(m_calc->fields().text(Results[page - 1].first()) != QString());
    }
    // a page with one empty field does not, though every other page is filled;
    // its report is still written
    for (int page = 1; page <= 4; ++page) {
        init();
        for (int other = 1; other <= 4; ++other)
            fillPage(other);
        // Blanks the page's last input in key order, so a different required field is emptied on
        // each page.
        const QString missing = Inputs[page - 1].lastKey();
        m_calc->fields().setText(missing, QString());
        m_calc->showPage(page);
        setOld(page);
        m_calc->BtnBerechnenClick();
        QCOMPARE(WarningLine::instance().text(), FillAll);
        for (const QString &field : Results[page - 1])
            QCOMPARE(m_calc->fields().text(field), Old);
        QCOMPARE(ReportValue(page, u"%mat%"_s), m_calc->fields().text(u"T%1Werkstoff"_s.arg(page)));
        // Page 4 has no yield value k, so its failed lookup shows as %e% = 0.
        QCOMPARE(ReportValue(page, page == 4 ? u"%e%"_s : u"%k%"_s), u"0"_s);
    }
}

// Checks the order, names and texts of each page's report variables after a valid calculation, all
// with colour 0. Page 3 reports k = 200 because its input temperature is 100 °C.
void MechanikAllgTest::reportLists()
{
    const QList<QStringList> names = {
        {u"%ad%"_s, u"%th%"_s, u"%id%"_s, u"%h%"_s, u"%mat%"_s, u"%k%"_s, u"%t%"_s, u"%p%"_s, u"%s%"_s, u"%c%"_s,
         u"%thmin%"_s, u"%hmin%"_s},
        {u"%b%"_s, u"%l%"_s, u"%s%"_s, u"%d%"_s, u"%l1%"_s, u"%n%"_s, u"%m%"_s, u"%mat%"_s, u"%k%"_s, u"%t%"_s,
         u"%sf%"_s, u"%g%"_s, u"%a%"_s, u"%sigma%"_s, u"%mmax%"_s},
        {u"%ad%"_s, u"%th%"_s, u"%mat%"_s, u"%k%"_s, u"%t%"_s, u"%p%"_s, u"%s%"_s, u"%c1%"_s, u"%c2%"_s,
         u"%thmin%"_s, u"%pmax%"_s},
        {u"%d%"_s, u"%l%"_s, u"%mat%"_s, u"%e%"_s, u"%p%"_s, u"%i%"_s, u"%f%"_s, u"%imin%"_s, u"%dmin%"_s,
         u"%lambda%"_s, u"%lambda0%"_s, u"%fk%"_s, u"%s%"_s},
    };
    const QList<QStringList> values = {
        {u"500"_s, u"10"_s, u"480"_s, u"30"_s, Steel, u"250"_s, u"20"_s, u"10"_s, u"1,5"_s, u"0,4"_s, u"14,87"_s,
         u"44,62"_s},
        {u"60"_s, u"80"_s, u"10"_s, u"20"_s, u"30"_s, u"2"_s, u"1000"_s, Steel, u"250"_s, u"20"_s, u"1,5"_s,
         u"9,81"_s, u"200,00"_s, u"24,53"_s, u"3397,89"_s},
        {u"300"_s, u"5"_s, Steel, u"200"_s, u"100"_s, u"16"_s, u"2"_s, u"0"_s, u"0,35"_s, u"2,75"_s, u"31,00"_s},
        {u"20"_s, u"1000"_s, Steel, u"210000"_s, u"10"_s, u"7853,98"_s, u"314,16"_s, u"151,58"_s, u"7,45"_s,
         u"536,59"_s, u"100"_s, u"16278,30"_s, u"52"_s},
    };
    for (int page = 1; page <= 4; ++page) {
        m_calc->showPage(page);
        fillPage(page);
        m_calc->BtnBerechnenClick();
        const ReportList &list = ReportVariables(Groups[page - 1]);
        QCOMPARE(list.size(), names[page - 1].size());
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i].VarName, names[page - 1][i]);
            QCOMPARE(list[i].VarValue, values[page - 1][i]);
            QCOMPARE(list[i].VarColor, 0u);
        }
    }
}

// Page 3 turns red with a too thin wall, and page 1 turns red with its defaults, as in the first
// calculates row.
void MechanikAllgTest::clearsVisiblePage()
{
    for (int page = 1; page <= 4; ++page)
        fillPage(page);
    m_calc->showPage(3);
    m_calc->fields().setText(u"T3KFWS"_s, u"2,7"_s);
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->fields().color(u"T3s1"_s), Red);
    m_calc->showPage(1);
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->fields().color(u"T1WS"_s), Red);

    // Clearing affects only the visible page, page 1: inputs, material selection, results and
    // their colours.
    m_calc->BtnLeerenClick();
    for (const QString &field : {u"T1bAD"_s, u"T1Druck"_s, u"T1WS"_s, u"T1HS"_s}) {
        QCOMPARE(m_calc->fields().text(field), QString());
        QCOMPARE(m_calc->fields().color(field), Grey);
    }
    QCOMPARE(m_calc->fields().text(u"T1Werkstoff"_s), QString());
    // the other pages keep their texts and verdicts
    QCOMPARE(m_calc->fields().text(u"T3s1"_s), u"2,75"_s);
    QCOMPARE(m_calc->fields().color(u"T3s1"_s), Red);
    QCOMPARE(m_calc->fields().text(u"T2Breite"_s), u"60"_s);

    // A tab's label switches pages just as the tab itself does, so the second clear hits page 3
    // and leaves page 4.
    m_calc->TabClick(u"Tab30Label"_s);
    m_calc->BtnLeerenClick();
    QCOMPARE(m_calc->fields().text(u"T3s1"_s), QString());
    QCOMPARE(m_calc->fields().color(u"T3s1"_s), Grey);
    QCOMPARE(m_calc->fields().color(u"T3p1"_s), Grey);
    QCOMPARE(m_calc->fields().text(u"T4d"_s), u"20"_s);
}

// Calculating without showPage uses page 1, the start page. Tabs are clicked alternately by tab
// and by label name.
void MechanikAllgTest::printsVisiblePageGroup()
{
    for (int page = 1; page <= 4; ++page)
        fillPage(page);
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->maskGroup(), Groups[0]);
    const QStringList tabs = {u"Tab10"_s, u"Tab20Label"_s, u"Tab30"_s, u"Tab40Label"_s};
    for (int page = 1; page <= 4; ++page) {
        m_calc->TabClick(tabs[page - 1]);
        QCOMPARE(m_calc->visiblePage(), page);
        QCOMPARE(m_calc->maskGroup(), Groups[page - 1]);
    }
}

void MechanikAllgTest::enterCalculates()
{
    m_calc->showPage(2);
    fillPage(2);
    // 13 is the carriage-return key code. PressEnter takes the key by reference and must set it to
    // 0 while running the page 2 calculation.
    int key = 13;
    m_calc->PressEnter(u"T2Gewicht"_s, key);
    QCOMPARE(key, 0);
    QCOMPARE(m_calc->fields().text(u"T2Mmax"_s), u"3397,89"_s);
}

// Runs without a GUI application. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(MechanikAllgTest)
#include "tst_mechanikallg.moc"
