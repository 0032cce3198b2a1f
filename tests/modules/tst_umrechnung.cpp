/*
 * Drives UmrechnungCalculation through its field model and checks the conversion factors it writes
 * for five cross sections: round bar, tube, flat bar, angle and sheet, spread over two pages.
 * initTestCase connects a reference database once and adds a material without a density. init
 * builds a new calculation before every test, fills its material lists and sets each result field
 * to Old, so a field still reading Old shows the calculation did not write it. Each test sets
 * inputs, presses a button or Enter, then checks the result fields, the warning line and the
 * recorded dialogs.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Umrechnung/UmrechnungCalculation.h"

#include "modules/ModelDriver.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QStringList ResultFields = {
    u"SRUR1"_s, u"SRUR2"_s, u"HSUR1"_s, u"HSUR2"_s, u"SFUR1"_s,
    u"SFUR2"_s, u"WSUR1"_s, u"WSUR2"_s, u"BRUR1"_s, u"BRUR2"_s,
};
// what a result field shows before the calculation under test
const QString Old = u"alt"_s;
// Warning text expected whenever a group's values make the run stop.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;

// Complete inputs of every group; densities from the sample data:
// 1.4301 7900, 1.4571 8000, 1.0345 7850 kg/m³.
const QStringList RoundBar = {u"SRWerkstoff=1.4301"_s, u"SRDurchmesser=20"_s};
const QStringList Tube = {u"HSWerkstoff=1.4571"_s, u"HSAD=60,3"_s, u"HSID=54,5"_s};
const QStringList FlatBar = {u"SFWerkstoff=1.0345"_s, u"SFBreite=40"_s, u"SFHöhe=5"_s};
const QStringList Angle = {u"WSWerkstoff=1.0345"_s, u"WSBreite1=50"_s, u"WSBreite2=30"_s, u"WSWandstärke=5"_s};
const QStringList Sheet = {u"BRWerkstoff=1.4301"_s, u"BRHöhe=2"_s};

// Round bar: 7900 · pi/4 · 0,020² = 2,48186 kg/m, and 1 / 2,48186 = 0,40292.
const QStringList RoundBarResults = {u"SRUR1=2,48186"_s, u"SRUR2=0,40292"_s};
// Tube: 8000 · pi/4 · (0,0603² − 0,0545²) = 8000 · 0,00052295 m² = 4,18360.
const QStringList TubeResults = {u"HSUR1=4,18360"_s, u"HSUR2=0,23903"_s};
// Flat bar: 7850 · 0,040 · 0,005 = 1,57000, inverse 0,63694.
const QStringList FlatBarResults = {u"SFUR1=1,57000"_s, u"SFUR2=0,63694"_s};
// Angle: both legs less the shared corner, (50 + 30 − 5) · 5 = 375 mm², and 7850 · 0,000375 =
// 2,94375.
const QStringList AngleResults = {u"WSUR1=2,94375"_s, u"WSUR2=0,33970"_s};
// Sheet: 7900 · 0,002 = 15,8 per square metre, inverse 0,06329.
const QStringList SheetResults = {u"BRUR1=15,80000"_s, u"BRUR2=0,06329"_s};

// NAME=VALUE with NAME's value replaced, or added
QStringList with(QStringList inputs, const QString &assignment)
{
    // The '=' appended to the name keeps the prefix match to that exact name. For example,
    // with(Tube, "HSAD=20") drops "HSAD=60,3" and appends the new assignment at the end.
    const QString name = assignment.section(u'=', 0, 0) + u'=';
    inputs.removeIf([&](const QString &given) { return given.startsWith(name); });
    inputs << assignment;
    return inputs;
}
}

// Expected factors were worked out apart from the program in exact
// rational arithmetic (rho * A and 1 / (rho * A) with pi/4 as
// 0,78539816339744830963), rounded half up to five places, negative values
// cut toward zero; no case lies near a rounding edge.
class UmrechnungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsOnRoundPage();
    void calculates_data();
    void calculates();
    void stopsAtFailingGroup_data();
    void stopsAtFailingGroup();
    void enterChecksThenCalculates();
    void clearsVisiblePageOnly();
    void noDatabase();

private:
    void compareResults(const QStringList &expected);

    std::unique_ptr<ReferenceTestDatabase> m_database;
    // Receives the dialogs raised while m_scopedDialogs is installed; tests expect its shown list
    // to stay empty.
    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Recreated by init before every test function and data row.
    std::unique_ptr<UmrechnungCalculation> m_calc;
};

void UmrechnungTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    m_database->connect(Fstuffn());
    // This NULL density row feeds the "Werkstoff ohne Dichte" case of stopsAtFailingGroup.
    m_database->execute(u"INSERT INTO werkstoffe (Werkstoff, Dichte) VALUES (?, NULL)"_s, {u"ohne Dichte"_s});
    // The list every Werkstoff field must offer, in this order.
    ReferenceNames().materials = {u"1.4301"_s, u"1.4571"_s, u"1.0345"_s, u"ohne Dichte"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void UmrechnungTest::init()
{
    // as the frame is first shown: the material lists filled and empty
    m_calc = std::make_unique<UmrechnungCalculation>();
    FillReferenceLists(m_calc->fields());
    // Old in every result field lets compareResults tell written fields from unwritten ones.
    for (const QString &field : ResultFields)
        m_calc->fields().setText(field, Old);
    // The warning line and the dialog record are shared by all tests, so both are reset here.
    ShowWarning(false);
    m_dialogs.shown.clear();
}

void UmrechnungTest::compareResults(const QStringList &expected)
{
    // Passes Old so that fields not named in expected can be checked as left unwritten.
    CompareResults(m_calc->fields(), ResultFields, Old, expected);
}

void UmrechnungTest::startsOnRoundPage()
{
    FieldModel &fields = m_calc->fields();
    // Page 1 is shown first with Tab21 hidden; clicking Tab20Label switches to page 2 and hides
    // Tab11.
    QCOMPARE(m_calc->visiblePage(), 1);
    QVERIFY(fields.isHidden(u"Tab21"_s));
    for (const QString &list : {u"SRWerkstoff"_s, u"HSWerkstoff"_s, u"SFWerkstoff"_s, u"WSWerkstoff"_s, u"BRWerkstoff"_s}) {
        QCOMPARE(fields.text(list), QString());
        QCOMPARE(fields.items(list), ReferenceNames().materials);
    }
    for (const QString &field : ResultFields) {
        QVERIFY(fields.isReadOnly(field));
        QCOMPARE(fields.color(field), FieldColors::Result);
    }
    m_calc->TabClick(u"Tab20Label"_s);
    QCOMPARE(m_calc->visiblePage(), 2);
    QVERIFY(fields.isHidden(u"Tab11"_s));
}

void UmrechnungTest::calculates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nichts eingegeben") << 1 << QStringList{} << QStringList{};
    QTest::newRow("rund und Rohr") << 1 << RoundBar + Tube << RoundBarResults + TubeResults;
    QTest::newRow("nur Rohr") << 1 << Tube << TubeResults;
    // Incomplete groups are skipped without a warning, unlike groups whose values fail (see
    // stopsAtFailingGroup).
    QTest::newRow("Rohr, rund ohne Durchmesser") << 1 << Tube + QStringList{u"SRWerkstoff=1.4301"_s} << TubeResults;
    QTest::newRow("rund, Rohr ohne Werkstoff") << 1 << RoundBar + QStringList{u"HSAD=60,3"_s, u"HSID=54,5"_s}
                                               << RoundBarResults;
    // An outer diameter of 20 below an inner one of 30 is not rejected: 7900 · pi/4 · (0,020² −
    // 0,030²) = −3,10232.
    QTest::newRow("Innen größer als außen") << 1 << with(Tube, u"HSWerkstoff=1.4301"_s) + QStringList{u"HSAD=20"_s, u"HSID=30"_s}
                                            << QStringList{u"HSUR1=-3,10232"_s, u"HSUR2=-0,32233"_s};
    // 1,55e-5 kg/m: below the exponent limit, still fixed notation
    QTest::newRow("sehr dünner Rundstab") << 1 << with(RoundBar, u"SRDurchmesser=0,05"_s)
                                          << QStringList{u"SRUR1=0,00002"_s, u"SRUR2=64467,82505"_s};
    // Page 1 runs only the round bar and tube groups.
    QTest::newRow("eckige Gruppen auf Seite 1 ignoriert") << 1 << FlatBar + Angle + Sheet << QStringList{};

    QTest::newRow("alle eckigen") << 2 << FlatBar + Angle + Sheet << FlatBarResults + AngleResults + SheetResults;
    QTest::newRow("runde Gruppen auf Seite 2 ignoriert") << 2 << RoundBar + Tube + Sheet << SheetResults;
    // Angle.mid(0, 2) keeps only the material and the first leg, so the angle is skipped while the
    // sheet still runs.
    QTest::newRow("Winkel ohne Breite 2, Blech vollständig")
        << 2 << Angle.mid(0, 2) + QStringList{u"WSWandstärke=5"_s} + Sheet << SheetResults;
    // FlatBar.mid(1) drops the flat bar's material.
    QTest::newRow("flach ohne Werkstoff, Winkel vollständig") << 2 << FlatBar.mid(1) + Angle << AngleResults;
    // 9,717e-5 rounds to exactly the exponent limit
    QTest::newRow("dünnes Blech") << 2 << with(Sheet, u"BRHöhe=0,0000123"_s)
                                  << QStringList{u"BRUR1=0,00010"_s, u"BRUR2=10291,24215"_s};
}

void UmrechnungTest::calculates()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    compareResults(expected);
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());

    // once more with the same inputs: the same texts
    m_calc->BtnBerechnenClick();
    compareResults(expected);
}

void UmrechnungTest::stopsAtFailingGroup_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // An unknown material ends the run at once: the round bar writes nothing and the complete tube
    // is never reached.
    QTest::newRow("unbekannter Werkstoff, danach Rohr") << 1 << with(RoundBar, u"SRWerkstoff=1.9999"_s) + Tube
                                                        << QStringList{};
    QTest::newRow("Werkstoff ohne Dichte") << 1 << RoundBar + with(Tube, u"HSWerkstoff=ohne Dichte"_s)
                                           << RoundBarResults;
    // A zero diameter writes SRUR1 = 0 and stops before SRUR2, so the tube does not run.
    QTest::newRow("Durchmesser 0") << 1 << with(RoundBar, u"SRDurchmesser=0"_s) + Tube
                                   << QStringList{u"SRUR1=0,00000"_s};
    // Equal diameters give an area of 0: HSUR1 becomes 0 and HSUR2 stays Old.
    QTest::newRow("Rohr ohne Wand") << 1 << RoundBar + with(with(Tube, u"HSAD=30"_s), u"HSID=30"_s)
                                    << RoundBarResults + QStringList{u"HSUR1=0,00000"_s};
    // A width that is not a number stops page 2 before any group writes.
    QTest::newRow("Breite keine Zahl") << 2 << with(FlatBar, u"SFBreite=abc"_s) + Angle + Sheet << QStringList{};
    // groups run flat, angle, sheet: the sheet after the failing angle stays
    QTest::newRow("Wandstärke 0") << 2 << FlatBar + with(Angle, u"WSWandstärke=0"_s) + Sheet
                                  << FlatBarResults + QStringList{u"WSUR1=0,00000"_s};
    QTest::newRow("Blechdicke 0") << 2 << FlatBar + Angle + with(Sheet, u"BRHöhe=0"_s)
                                  << FlatBarResults + AngleResults + QStringList{u"BRUR1=0,00000"_s};
}

void UmrechnungTest::stopsAtFailingGroup()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    compareResults(expected);
    // Every row must end with the check-inputs warning, whatever was written before the stop.
    QVERIFY(WarningLine::instance().isShown());
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
}

void UmrechnungTest::enterChecksThenCalculates()
{
    FillFields(m_calc->fields(), RoundBar);
    m_calc->fields().setText(u"SRDurchmesser"_s, u"2.5"_s);
    // 13 is Enter; once handled, the key comes back as 0 and the field's decimal point becomes a
    // comma.
    int key = 13;
    m_calc->PressEnter(u"SRDurchmesser"_s, key);
    QCOMPARE(key, 0);
    QCOMPARE(m_calc->fields().text(u"SRDurchmesser"_s), u"2,5"_s);
    // 7900 * 0,0025² * pi/4 = 0,0387790...; its inverse 25,787130...
    compareResults({u"SRUR1=0,03878"_s, u"SRUR2=25,78713"_s});

    // Enter in a result field calculates as well
    FillFields(m_calc->fields(), {u"SRDurchmesser=20"_s});
    key = 13;
    m_calc->PressEnter(u"SRUR2"_s, key);
    compareResults(RoundBarResults);

    // a field that fails its check calculates nothing
    FillFields(m_calc->fields(), {u"SRDurchmesser=2,5,1"_s, u"SRUR1=alt"_s, u"SRUR2=alt"_s});
    key = 13;
    m_calc->PressEnter(u"SRDurchmesser"_s, key);
    QCOMPARE(WarningLine::instance().text(), u"Feld muss eine Zahl sein!"_s);
    compareResults({});
}

void UmrechnungTest::clearsVisiblePageOnly()
{
    FieldModel &fields = m_calc->fields();
    FillFields(m_calc->fields(), RoundBar + FlatBar + Sheet);
    m_calc->showPage(2);
    m_calc->BtnBerechnenClick();
    // Forced on so the next step can show that BtnLeerenClick hides it.
    ShowWarning(true, CheckInputs);

    m_calc->BtnLeerenClick();
    QVERIFY(!WarningLine::instance().isShown());
    // Inputs and results of every page-2 group are emptied and given the Result colour, including
    // WSBreite1, which was never filled.
    for (const QString &field : {u"SFWerkstoff"_s, u"SFBreite"_s, u"SFHöhe"_s, u"SFUR1"_s, u"BRHöhe"_s, u"BRUR2"_s, u"WSBreite1"_s}) {
        QCOMPARE(fields.text(field), QString());
        QCOMPARE(fields.color(field), FieldColors::Result);
    }
    // the lists keep their items; the round page is untouched
    QCOMPARE(fields.items(u"SFWerkstoff"_s), ReferenceNames().materials);
    QCOMPARE(fields.text(u"SRDurchmesser"_s), u"20"_s);
    QCOMPARE(fields.color(u"SRDurchmesser"_s), FieldColors::White);
    QCOMPARE(fields.text(u"SRUR1"_s), Old);

    m_calc->showPage(1);
    m_calc->BtnLeerenClick();
    // Clearing page 1 empties the round inputs and results; HSAD is recoloured even though it was
    // never filled.
    QCOMPARE(fields.text(u"SRDurchmesser"_s), QString());
    QCOMPARE(fields.text(u"SRUR1"_s), QString());
    QCOMPARE(fields.color(u"HSAD"_s), FieldColors::Result);
}

void UmrechnungTest::noDatabase()
{
    FillFields(m_calc->fields(), RoundBar);
    // With the connection closed, the material lookup fails; the calculation reports this as the
    // check-inputs warning and writes no result.
    Fstuffn().close();
    m_calc->BtnBerechnenClick();
    // Reconnects before comparing, because a failing QCOMPARE returns from the test and would
    // leave the shared connection closed for later tests.
    m_database->connect(Fstuffn());
    compareResults({});
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
}

QTEST_GUILESS_MAIN(UmrechnungTest)
#include "tst_umrechnung.moc"
