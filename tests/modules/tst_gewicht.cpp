/*
 * Tests GewichtCalculation against a reference test database and answering dialogs; page 1 holds
 * the RR and SR groups, page 2 the FM and SP groups. Each BtnBerechnenClick calculates only the
 * groups of the shown page, in order: a group with an empty input is skipped without a warning,
 * while a faulty group shows CheckInputs and leaves its own results and those of the groups after
 * it unwritten. init marks the result fields with Old, so compareResults can require every field
 * not listed to keep it, and it checks that each shown total agrees with its two parts. Further
 * tests cover Enter, field exit checks, tab switching and clearing.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Gewicht/GewichtCalculation.h"

#include "modules/ModelDriver.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Every result field of both pages; fields absent from an expectation must still show Old.
const QStringList ResultFields = {
    u"RRGewicht"_s, u"SRGewicht"_s, u"SRGewichtSS"_s, u"SRSGewicht"_s,
    u"FMGewicht"_s, u"SPGewicht"_s, u"SPGewichtSS"_s, u"SPSGewicht"_s,
};
// what a result field shows before the calculation under test
const QString Old = u"alt"_s;
// The only warning text a faulty group may show.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;

// Complete inputs of every group. Sample data: V 25 width 2,5 mm and
// cross-section 6,6 mm², V 15 1,5 mm and 2,5 mm², T 30 13,5 mm², T 20 6 mm²;
// densities 1.4301 7900, 1.4571 8000, 1.0345 7850 kg/m³.
const QStringList Ring = {u"RRWerkstoff=1.4301"_s, u"RRAD=60,3"_s, u"RRID=54,5"_s, u"RRHöhe=100"_s};
// SRSW is added to the V 25 width of 2,5, which is how the Teilung 0 case brings the pitch to 0.
const QStringList Disc = {u"SROProfil=V 25"_s, u"SRSProfil=T 30"_s, u"SRWerkstoff=1.4301"_s,
                          u"SRDurchmesser=500"_s, u"SRSW=0,5"_s, u"SRSSA=50"_s};
// 1000 × 500 × 10 mm³ is 0,005 m³; times 7850 kg/m³ this gives the 39,250 of BlockResults.
const QStringList Block = {u"FMWerkstoff=1.0345"_s, u"FMLänge=1000"_s, u"FMBreite=500"_s, u"FMHöhe=10"_s};
const QStringList Plate = {u"SPOProfil=V 15"_s, u"SPSProfil=T 20"_s, u"SPWerkstoff=1.4571"_s, u"SPLänge=1000"_s,
                           u"SPBreite=500"_s, u"SPSW=0,3"_s, u"SPSSA=40"_s};

// π/4 × (60,3² − 54,5²) × 100 ≈ 0,785398 × 665,84 × 100 ≈ 52 295 mm³; times 7900 kg/m³ this gives
// 0,413 kg.
const QStringList RingResults = {u"RRGewicht=0,413"_s};
// The total is not the sum of the parts shown, 3,413 + 0,419 = 3,832, but lies within the gap
// compareResults allows.
const QStringList DiscResults = {u"SRGewicht=3,413"_s, u"SRGewichtSS=0,419"_s, u"SRSGewicht=3,831"_s};
const QStringList BlockResults = {u"FMGewicht=39,250"_s};
const QStringList PlateResults = {u"SPGewicht=5,556"_s, u"SPGewichtSS=0,600"_s, u"SPSGewicht=6,156"_s};
// All three disc results when the diameter is 0.
const QStringList DiscZero = {u"SRGewicht=0,000"_s, u"SRGewichtSS=0,000"_s, u"SRSGewicht=0,000"_s};

// NAME=VALUE with NAME's value replaced, or added
QStringList with(QStringList inputs, const QString &assignment)
{
    // Matching name= rather than name alone keeps a longer name with the same start from being
    // removed.
    const QString name = assignment.section(u'=', 0, 0) + u'=';
    inputs.removeIf([&](const QString &given) { return given.startsWith(name); });
    inputs << assignment;
    return inputs;
}

QStringList without(QStringList inputs, const QString &name)
{
    // After init the dropped field stays empty, so its group has a missing input and is skipped.
    inputs.removeIf([&](const QString &given) { return given.startsWith(name + u'='); });
    return inputs;
}
}

// Expected weights were worked out apart from the program in exact
// rational arithmetic with the same operations (pi/4 as
// 0,78539816339744830963 for the ring, 0,7853982 for the disc), rounded
// half up to three places. Cases near a rounding edge are there on purpose
// and still lie far beyond the reach of floating-point error.
class GewichtTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once: the database, the reference names and the dialogs stay in place for all test
    // functions.
    void initTestCase();
    void init();

    void startsOnRoundPage();
    void calculates_data();
    void calculates();
    void stops_data();
    void stops();
    void enterCalculatesWithoutCheck();
    void clearsVisiblePageOnly();

private:
    void compareResults(const QStringList &expected);

    std::unique_ptr<ReferenceTestDatabase> m_database;
    AnsweringDialogs m_dialogs;
    // Members are destroyed in reverse order: m_calc first, then m_scopedDialogs before the
    // m_dialogs it was given, and the database last.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    std::unique_ptr<GewichtCalculation> m_calc;
};

void GewichtTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    m_database->connect(Fstuffn());
    // Adds a profile whose area is NULL, for the Stützstab ohne Fläche case.
    m_database->execute(u"INSERT INTO profile (Profil, Breite, `Fläche`) VALUES (?, ?, NULL)"_s,
                        {u"ohne Fläche"_s, 2});
    // The names the lists must offer; startsOnRoundPage compares the items against them in this
    // order.
    ReferenceNames().profiles = {u"V 15"_s, u"V 25"_s, u"T 20"_s, u"T 30"_s, u"ohne Fläche"_s};
    ReferenceNames().materials = {u"1.4301"_s, u"1.4571"_s, u"1.0345"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void GewichtTest::init()
{
    // as the frame is first shown: the lists filled and empty
    m_calc = std::make_unique<GewichtCalculation>();
    // Fills the selection lists the way the frame does when it is first shown.
    FillReferenceLists(m_calc->fields());
    // Every result field gets Old so that unwritten results can be told apart.
    for (const QString &field : ResultFields)
        m_calc->fields().setText(field, Old);
    ShowWarning(false);
    // Cleared so that calculates can require that no dialog appeared during its own run.
    m_dialogs.shown.clear();
}

void GewichtTest::compareResults(const QStringList &expected)
{
    // Fields listed in expected must show those texts; all other result fields must still show
    // Old.
    CompareResults(m_calc->fields(), ResultFields, Old, expected);
    // a total is the rounded sum of the unrounded parts: at most one in
    // the last place away from the sum of the two parts shown
    for (const QString &group : {u"SR"_s, u"SP"_s}) {
        const QString total = m_calc->fields().text(group + u"SGewicht"_s);
        // A group that was not written has nothing to add up.
        if (total == Old)
            continue;
        const auto sum = ParseNumber(total);
        const auto wires = ParseNumber(m_calc->fields().text(group + u"Gewicht"_s));
        const auto rods = ParseNumber(m_calc->fields().text(group + u"GewichtSS"_s));
        // All three texts must parse before their values are dereferenced below.
        QVERIFY(sum && wires && rods);
        // Each shown part is off by at most 0,0005 and the total by at most 0,0005, so 0,0015
        // bounds the gap; e.g. 0,231 + 0,057 = 0,288 against a total of 0,287.
        QVERIFY2(std::abs(*sum - (*wires + *rods)) < 0.0015L, qPrintable(group));
    }
}

void GewichtTest::startsOnRoundPage()
{
    FieldModel &fields = m_calc->fields();
    // After construction page 1 is shown and the frame Tab21 of page 2 is hidden.
    QCOMPARE(m_calc->visiblePage(), 1);
    QVERIFY(fields.isHidden(u"Tab21"_s));
    // Material lists start with nothing selected but offer every reference material.
    for (const QString &list : {u"RRWerkstoff"_s, u"SRWerkstoff"_s, u"FMWerkstoff"_s, u"SPWerkstoff"_s}) {
        QCOMPARE(fields.text(list), QString());
        QCOMPARE(fields.items(list), ReferenceNames().materials);
    }
    for (const QString &list : {u"SROProfil"_s, u"SRSProfil"_s, u"SPOProfil"_s, u"SPSProfil"_s}) {
        QCOMPARE(fields.text(list), QString());
        QCOMPARE(fields.items(list), ReferenceNames().profiles);
    }
    // Results are read-only and carry the result colour from the start.
    for (const QString &field : ResultFields) {
        QVERIFY(fields.isReadOnly(field));
        QCOMPARE(fields.color(field), FieldColors::Result);
    }
    // Switching to page 2 hides page 1's frame Tab11, and switching back hides Tab21 again.
    m_calc->TabClick(u"Tab20Label"_s);
    QCOMPARE(m_calc->visiblePage(), 2);
    QVERIFY(fields.isHidden(u"Tab11"_s));
    m_calc->TabClick(u"Tab10Label"_s);
    QCOMPARE(m_calc->visiblePage(), 1);
    QVERIFY(fields.isHidden(u"Tab21"_s));
}

void GewichtTest::calculates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // No input at all: every group is skipped silently, so all results keep Old and no warning
    // shows.
    QTest::newRow("nichts eingegeben") << 1 << QStringList{} << QStringList{};
    QTest::newRow("Ring und Ronde") << 1 << Ring + Disc << RingResults + DiscResults;
    QTest::newRow("nur Ronde") << 1 << Disc << DiscResults;
    // The ring lacks its height and is skipped without a warning, while the disc is still
    // calculated.
    QTest::newRow("Ring ohne Höhe, Ronde") << 1 << without(Ring, u"RRHöhe"_s) + Disc << DiscResults;
    QTest::newRow("Ring, Ronde ohne Stützstab") << 1 << Ring + without(Disc, u"SRSProfil"_s) << RingResults;
    // Equal diameters leave no wall, and a diameter of 0 zeros all three disc results; zero is a
    // valid result here, not a fault.
    QTest::newRow("Ring ohne Wand, Ronde ohne Durchmesser")
        << 1 << with(Ring, u"RRID=60,3"_s) + with(Disc, u"SRDurchmesser=0"_s)
        << QStringList{u"RRGewicht=0,000"_s} + DiscZero;
    // Diameters are not checked for order: π/4 × (20² − 30²) × 50 ≈ −19 635 mm³, and times 7900
    // kg/m³ this is −0,155.
    QTest::newRow("Innen größer als außen")
        << 1 << QStringList{u"RRWerkstoff=1.4301"_s, u"RRAD=20"_s, u"RRID=30"_s, u"RRHöhe=50"_s}
        << QStringList{u"RRGewicht=-0,155"_s};
    // 3089,94138: with 0,7853982 in place of pi/4 it would be 3089,94152
    QTest::newRow("Ring mit genauem pi/4")
        << 1 << QStringList{u"RRWerkstoff=1.4301"_s, u"RRAD=1003"_s, u"RRID=100"_s, u"RRHöhe=500"_s}
        << QStringList{u"RRGewicht=3089,941"_s};
    // 61,26550: with the exact pi/4 it would be 61,26499
    QTest::newRow("Ronde mit 0,7853982")
        << 1 << with(with(with(Disc, u"SRDurchmesser=1847"_s), u"SRSW=0,2"_s), u"SRSSA=30"_s)
        << QStringList{u"SRGewicht=51,741"_s, u"SRGewichtSS=9,525"_s, u"SRSGewicht=61,266"_s};
    // 0,23069 + 0,05662 = 0,28731, while the shown parts add up to 0,288
    QTest::newRow("Summe aus ungerundeten Teilen")
        << 1 << with(with(Disc, u"SRDurchmesser=130"_s), u"SRSSA=25"_s)
        << QStringList{u"SRGewicht=0,231"_s, u"SRGewichtSS=0,057"_s, u"SRSGewicht=0,287"_s};
    // Square groups typed on page 1 are not calculated while page 1 is shown.
    QTest::newRow("eckige Gruppen auf Seite 1 ignoriert") << 1 << Block + Plate << QStringList{};

    QTest::newRow("Block und Platte") << 2 << Block + Plate << BlockResults + PlateResults;
    // Ring and disc typed on page 2 are ignored, and the block, not typed, is skipped.
    QTest::newRow("runde Gruppen auf Seite 2 ignoriert") << 2 << Ring + Disc + Plate << PlateResults;
    QTest::newRow("Block ohne Werkstoff, Platte") << 2 << without(Block, u"FMWerkstoff"_s) + Plate << PlateResults;
    QTest::newRow("Block, Platte ohne Spaltweite") << 2 << Block + without(Plate, u"SPSW"_s) << BlockResults;
    // 123,4 × 56,7 × 8,9 ≈ 62 271 mm³; times 7900 kg/m³ this is 0,492.
    QTest::newRow("Block krumm") << 2
                                 << QStringList{u"FMWerkstoff=1.4301"_s, u"FMLänge=123,4"_s, u"FMBreite=56,7"_s,
                                                u"FMHöhe=8,9"_s}
                                 << QStringList{u"FMGewicht=0,492"_s};
    QTest::newRow("Block Höhe 0, Platte Breite 0")
        << 2 << with(Block, u"FMHöhe=0"_s) + with(Plate, u"SPBreite=0"_s)
        << QStringList{u"FMGewicht=0,000"_s, u"SPGewicht=0,000"_s, u"SPGewichtSS=0,000"_s, u"SPSGewicht=0,000"_s};
}

void GewichtTest::calculates()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    compareResults(expected);
    QVERIFY(!WarningLine::instance().isShown());
    // A good run shows neither a warning nor a dialog.
    QVERIFY(m_dialogs.shown.isEmpty());

    // once more with the same inputs: the same texts
    m_calc->BtnBerechnenClick();
    compareResults(expected);
}

void GewichtTest::stops_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // The ring fails first, and the disc after it is not calculated either, so nothing is written.
    QTest::newRow("unbekannter Werkstoff, danach Ronde") << 1 << with(Ring, u"RRWerkstoff=1.9999"_s) + Disc
                                                         << QStringList{};
    // The ring is written before the disc fails, so only the ring result changes.
    QTest::newRow("unbekanntes Profil") << 1 << Ring + with(Disc, u"SROProfil=V 99"_s) << RingResults;
    QTest::newRow("Stützstab ohne Fläche") << 1 << Ring + with(Disc, u"SRSProfil=ohne Fläche"_s) << RingResults;
    // A support spacing of 0 is a fault, unlike a diameter of 0 in calculates.
    QTest::newRow("Stützstababstand 0") << 1 << Ring + with(Disc, u"SRSSA=0"_s) << RingResults;
    // the wire width 2,5 plus the slot -2,5 leaves no pitch
    QTest::newRow("Teilung 0") << 1 << Ring + with(Disc, u"SRSW=-2,5"_s) << RingResults;
    // A diameter of 0 alone gives zero weights, but with a spacing of 0 as well the run still
    // stops.
    QTest::newRow("Durchmesser und Abstand 0")
        << 1 << Ring + with(with(Disc, u"SRDurchmesser=0"_s), u"SRSSA=0"_s) << RingResults;
    // A non-number in the first group of page 2 stops the run before the plate is reached.
    QTest::newRow("Höhe keine Zahl") << 2 << with(Block, u"FMHöhe=abc"_s) + Plate << QStringList{};
    QTest::newRow("Platte Stützstababstand 0") << 2 << Block + with(Plate, u"SPSSA=0"_s) << BlockResults;
    // The V 15 width of 1,5 plus a slot of -1,5 leaves no pitch, as on the disc.
    QTest::newRow("Platte Teilung 0") << 2 << Block + with(Plate, u"SPSW=-1,5"_s) << BlockResults;
}

void GewichtTest::stops()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    // Groups before the fault are written, and the rest keep Old.
    compareResults(expected);
    QVERIFY(WarningLine::instance().isShown());
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
}

void GewichtTest::enterCalculatesWithoutCheck()
{
    // the point stays as typed: the number does not read
    FillFields(m_calc->fields(), Ring + with(Disc, u"SRSW=0.5"_s));
    // 13 is Enter; the handler sets it to 0 when it consumes the key.
    int key = 13;
    m_calc->PressEnter(u"SRSW"_s, key);
    QCOMPARE(key, 0);
    // Enter calculates without the field exit check, so the point stays, the disc fails and only
    // the ring is written.
    QCOMPARE(m_calc->fields().text(u"SRSW"_s), u"0.5"_s);
    compareResults(RingResults);
    QCOMPARE(WarningLine::instance().text(), CheckInputs);

    // Enter in a result field calculates as well
    FillFields(m_calc->fields(), {u"SRSW=0,5"_s});
    key = 13;
    // A result field also reacts to Enter; with a comma the disc now succeeds and the warning is
    // hidden.
    m_calc->PressEnter(u"SRSGewicht"_s, key);
    compareResults(RingResults + DiscResults);
    QVERIFY(!WarningLine::instance().isShown());

    // other keys pass through untouched
    FillFields(m_calc->fields(), {u"RRHöhe=200"_s});
    key = 'a';
    // RRHöhe=200 would change the ring weight if the key 'a' had calculated, so the unchanged
    // RingResults show that it did not.
    m_calc->PressEnter(u"RRHöhe"_s, key);
    QCOMPARE(key, int('a'));
    compareResults(RingResults + DiscResults);

    // leaving the field still checks it
    FillFields(m_calc->fields(), {u"SRSW=0.5"_s});
    // Leaving the field runs its check, which turns the point into a comma.
    m_calc->FieldExit(u"SRSW"_s);
    QCOMPARE(m_calc->fields().text(u"SRSW"_s), u"0,5"_s);
    // Two commas do not read as a number, so the exit warns.
    m_calc->fields().setText(u"SRSW"_s, u"2,5,1"_s);
    m_calc->FieldExit(u"SRSW"_s);
    QCOMPARE(WarningLine::instance().text(), u"Feld muss eine Zahl sein!"_s);
}

void GewichtTest::clearsVisiblePageOnly()
{
    FieldModel &fields = m_calc->fields();
    // The ring is typed on page 1, the block and plate on page 2.
    FillFields(m_calc->fields(), Ring + Block + Plate);
    m_calc->showPage(2);
    // Only the square groups are calculated, so RRGewicht keeps Old.
    m_calc->BtnBerechnenClick();
    // Raised by hand to show that clearing hides it.
    ShowWarning(true, CheckInputs);

    m_calc->BtnLeerenClick();
    QVERIFY(!WarningLine::instance().isShown());
    // Inputs, list selections and results of page 2 are emptied and all take the result colour.
    for (const QString &field : {u"FMWerkstoff"_s, u"FMLänge"_s, u"FMGewicht"_s, u"SPOProfil"_s, u"SPSSA"_s, u"SPSGewicht"_s}) {
        QCOMPARE(fields.text(field), QString());
        QCOMPARE(fields.color(field), FieldColors::Result);
    }
    // the lists keep their items; the round page is untouched
    QCOMPARE(fields.items(u"SPOProfil"_s), ReferenceNames().profiles);
    QCOMPARE(fields.text(u"RRAD"_s), u"60,3"_s);
    QCOMPARE(fields.color(u"RRAD"_s), FieldColors::White);
    // The ring result still holds Old because page 1 was never calculated.
    QCOMPARE(fields.text(u"RRGewicht"_s), Old);

    m_calc->showPage(1);
    m_calc->BtnLeerenClick();
    // Clearing page 1 empties both the inputs and the results there.
    QCOMPARE(fields.text(u"RRAD"_s), QString());
    QCOMPARE(fields.text(u"RRGewicht"_s), QString());
    // SRSSA, never typed in this test, also shows the result colour after clearing.
    QCOMPARE(fields.color(u"SRSSA"_s), FieldColors::Result);
}

QTEST_GUILESS_MAIN(GewichtTest)
#include "tst_gewicht.moc"
