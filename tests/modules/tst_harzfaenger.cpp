/*
 * Tests the Harzfänger calculation against a reference database, mostly through
 * HarzfaengerCalculation directly and, in the last test, through the TFrameHarzfaenger screen.
 * initTestCase opens the database once and adds variant rows copied from DN 50 / PN 16, each with
 * one column spoiled, so every failure case has its own pipe size. init then builds a fresh
 * calculation, runs Fix and clears the shared report group, the warning and the dialog log. Each
 * test fills fields, calls ListChange, BtnBerechnenClick, BtnLeerenClick or PressEnter, and
 * compares field texts, the "!" warning entry, the 49-entry report and the dialogs shown.
 */
#include "core/Dialogs.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "modules/Harzfaenger/HarzfaengerCalculation.h"
#include "modules/Harzfaenger/TFrameHarzfaenger.h"
#include "reports/ReportVariables.h"

#include "modules/ModelDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Report group read through ReportVariables; init clears it before every test because it is not
// rebuilt with the calculation and would otherwise carry over.
const QString Group = u"Harzfänger"_s;
// Warning expected whenever the chosen size and stage give no row at lookup, or a listed text is
// missing at calculation.
const QString NotFound = u"Harzfänger nicht gefunden"_s;
// Text of the single dialog raised when the type row cannot be turned into numbers at calculation;
// failures at lookup raise no dialog.
const QString Unreadable = u"Konstruktion konnte nicht verarbeitet werden."_s;
// Warning for faults met during the calculation itself, after the required-field check has passed.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
// The five computed lengths; together with the pressure loss they are every result that a lookup
// empties.
const QStringList LengthFields = {u"LFilter"_s, u"BLgesamt"_s, u"LRohr"_s, u"BLGehäuse"_s, u"EBLHarzfänger"_s};
const QStringList ResultFields = LengthFields + QStringList{u"Druckverlust"_s};
// DN 50 / PN 16 of the sample data
const QStringList SmallType = {
    u"Konstruktion=V12/T20x10"_s, u"ADFilter=46"_s,       u"IDFilter=33,6"_s,     u"QSRohr=0,0023"_s,
    u"ADKlemmflansch=102"_s,      u"HKlemmflansch=10"_s,  u"ADSchweißring=56"_s,  u"HSchweißring=8"_s,
    u"ADRohrkappe=46"_s,          u"hRohrkappe=12"_s,     u"ADFlansch=165"_s,     u"IDFlansch=61"_s,
    u"ADRohr=60,3"_s,             u"IDRohr=54,5"_s,       u"WSRohr=2,9"_s,        u"LKD=125"_s,
    u"BAnzahl=4"_s,               u"BGewinde=M16"_s,      u"TSackloch=24"_s,      u"HFlansch=28"_s,
};
// Inputs for a full DN 50 / PN 16 run; Dichte is absent, yet the calculates row passes, so that
// field is not empty after construction and Fix.
const QStringList SmallInputs = {u"Rohrgröße=DN 50"_s, u"Druckstufe=PN 16"_s, u"Durchfluss=10"_s,
                                 u"Spaltweite=0,2"_s};
// For this type each length follows LFilter by fixed steps: BLgesamt = LFilter + 30, LRohr =
// LFilter + 19,6, BLGehäuse = LRohr + 56, EBLHarzfänger = BLGehäuse + 13, so 105 gives 135, 124,6,
// 180,6 and 193,6.
const QStringList SmallResults = {u"LFilter=105"_s,       u"BLgesamt=135"_s,           u"LRohr=124,6"_s,
                                  u"BLGehäuse=180,6"_s,   u"EBLHarzfänger=193,6"_s,    u"Druckverlust=0,0198"_s};

// Field names of name=value assignments, taken as the text before the first '='.
QStringList names(const QStringList &assignments)
{
    QStringList out;
    for (const QString &assignment : assignments)
        out << assignment.section(u'=', 0, 0);
    return out;
}
}

// The expected values were worked out apart from the program with 50-digit
// arithmetic and rounded half up to the digits shown.
class HarzfaengerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fixListsEachValueOnce();
    void lookUpFillsType();
    void lookUpNeedsBothLists();
    void lookUpFailures_data();
    void lookUpFailures();
    void calculates_data();
    void calculates();
    void fillsReport();
    void typeNotInLists();
    void constructionUnreadable_data();
    void constructionUnreadable();
    void stops_data();
    void stops();
    void requiredFields_data();
    void requiredFields();
    void clearKeepsDensity();
    void enterInTextResultCalculates();
    void screenTypingLooksUpAndTabsSwitch();

private:
    // verify checks only the names it is given, so each test lists just the fields it cares about
    // and leaves the rest unchecked.
    void fill(const QStringList &assignments) { FillFields(m_calc->fields(), assignments); }
    void verify(const QStringList &expected) const { VerifyFields(m_calc->fields(), expected); }
    // A copy of DN 50 / PN 16 as another pipe size, with one column changed.
    void addVariant(const QString &size, const QString &column, const QVariant &value);

    std::unique_ptr<ReferenceTestDatabase> m_database;
    // Collects the texts of dialogs raised while m_scopedDialogs exists; declared before it so it
    // is destroyed after the scope that points at it.
    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Rebuilt in init so that no field text carries over between tests.
    std::unique_ptr<HarzfaengerCalculation> m_calc;
};

// Copies the DN 50 / PN 16 row through a temporary table, renames its size and overwrites one
// column, then inserts it back; the column name is placed in the SQL text because it is an
// identifier, while the values are bound. Dropping the table lets the next call create it again.
void HarzfaengerTest::addVariant(const QString &size, const QString &column, const QVariant &value)
{
    m_database->execute(u"CREATE TEMP TABLE variant AS SELECT * FROM harzfaenger "
                        "WHERE `Rohrgröße` = 'DN 50' AND Druckstufe = 'PN 16'"_s);
    m_database->execute(u"UPDATE variant SET `Rohrgröße` = ?, `%1` = ?"_s.arg(column), {size, value});
    m_database->execute(u"INSERT INTO harzfaenger SELECT * FROM variant"_s);
    m_database->execute(u"DROP TABLE variant"_s);
}

void HarzfaengerTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    // Checked before addVariant inserts any rows into this database.
    QVERIFY(!m_database->isServer());
    m_database->connect(Fstuffn());
    // Each variant names its fault in its size text, which is how the data rows below select it.
    addVariant(u"T ohne Strich"_s, u"Filter_Konstruktion"_s, u"V12T20x10"_s);
    addVariant(u"T ohne x"_s, u"Filter_Konstruktion"_s, u"V12/T2010"_s);
    addVariant(u"T x vor Strich"_s, u"Filter_Konstruktion"_s, u"V12xT20/10"_s);
    addVariant(u"T Anzahl 1,5"_s, u"Filter_Konstruktion"_s, u"V12/T20x1,5"_s);
    addVariant(u"T Profil fehlt"_s, u"Filter_Konstruktion"_s, u"V99/T20x10"_s);
    addVariant(u"T AD Text"_s, u"Filter_AD"_s, u"groß"_s);
    addVariant(u"T Querschnitt Text"_s, u"Rohr_Querschnitt"_s, u"n. b."_s);
    // 73 rods of 2 mm take more than the 144,5 mm around the filter
    addVariant(u"T Stäbe zu viele"_s, u"Filter_Konstruktion"_s, u"V12/T20x73"_s);
    // A zero filter bore reads fine as a type and only stops the calculation partway, after the
    // lengths (see the bore 0 row of stops).
    addVariant(u"T ID 0"_s, u"Filter_ID"_s, 0);
    // a size only in PN 25: its pair with PN 16 has no row
    addVariant(u"DN 65"_s, u"Druckstufe"_s, u"PN 25"_s);
    // Installed after all setup, so from here on every dialog raised by the tests is recorded in
    // m_dialogs.shown.
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void HarzfaengerTest::init()
{
    m_calc = std::make_unique<HarzfaengerCalculation>();
    // Loads the size and stage lists that lookups and the list checks compare against.
    m_calc->Fix();
    ReportVariables(Group).clear();
    // Hides any warning left by the previous test, so a warning seen later comes from this test.
    ShowWarning(false);
    m_dialogs.shown.clear();
}

void HarzfaengerTest::fixListsEachValueOnce()
{
    // A second Fix, after the one in init, must not add entries again: the 16 sizes stay distinct,
    // which the set size below confirms.
    m_calc->Fix();
    const QStringList sizes = m_calc->fields().items(u"Rohrgröße"_s);
    QCOMPARE(sizes.size(), 16);
    QCOMPARE(QSet<QString>(sizes.begin(), sizes.end()).size(), sizes.size());
    QVERIFY(sizes.contains(u"DN 250"_s));
    QCOMPARE(m_calc->fields().items(u"Druckstufe"_s).size(), 3);
}

void HarzfaengerTest::lookUpFillsType()
{
    fill({u"Durchfluss=10"_s, u"Spaltweite=0,2"_s, u"Dichte=1000"_s, u"LFilter=7"_s, u"Druckverlust=1,0000"_s});
    ShowWarning(true, u"alt"_s);
    // the letter case of the list texts does not matter, as in the list check
    fill({u"Rohrgröße=dn 50"_s, u"Druckstufe=pn 16"_s});
    // Once both lists hold listed texts, a change to either one looks up the type; the typed
    // letter case is kept in Rohrgröße and later in %dn%.
    m_calc->ListChange(u"Druckstufe"_s);
    verify(SmallType);
    // The lookup clears the older warning and keeps the process inputs, while every result field
    // is emptied.
    verify({u"!="_s, u"Durchfluss=10"_s, u"Spaltweite=0,2"_s, u"Dichte=1000"_s, u"Rohrgröße=dn 50"_s});
    for (const QString &name : ResultFields)
        QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));

    const ReportList &report = ReportVariables(Group);
    // The lookup already writes all 49 entries, the last without a name; the construction parts at
    // 11 to 15, the lengths at 35 and 39 and the loss terms at 40 and 47 stay empty, while the
    // constants at 5 to 9 and the flange bore at 29 (IDFlansch 61) are filled.
    QCOMPARE(report.size(), 49);
    QCOMPARE(report[0].VarName, u"%dn%"_s);
    QCOMPARE(report[0].VarValue, u"dn 50"_s);
    QCOMPARE(report[4].VarName, u"%p%"_s);
    QVERIFY(report[4].VarValue.isEmpty());
    const QStringList constants = {u"1,5"_s, u"0,04"_s, u"0,15"_s, u"1,5"_s, u"3"_s};
    for (int i = 0; i < constants.size(); ++i)
        QCOMPARE(report[5 + i].VarValue, constants[i]);
    QCOMPARE(report[10].VarValue, u"V12/T20x10"_s);
    for (int i : {11, 12, 13, 14, 15, 35, 39, 40, 47})
        QVERIFY2(report[i].VarValue.isEmpty(), qPrintable(report[i].VarName));
    QCOMPARE(report[29].VarName, u"%idgf%"_s);
    QCOMPARE(report[29].VarValue, u"61"_s);
    QVERIFY(report[48].VarName.isEmpty());
}

void HarzfaengerTest::lookUpNeedsBothLists()
{
    // With only the size chosen no lookup happens: dimensions keep their text, no warning shows
    // and no report is written.
    fill({u"Rohrgröße=DN 50"_s, u"ADFilter=1"_s});
    m_calc->ListChange(u"Rohrgröße"_s);
    verify({u"ADFilter=1"_s, u"Konstruktion="_s, u"!="_s});
    QVERIFY(ReportVariables(Group).isEmpty());
}

void HarzfaengerTest::lookUpFailures_data()
{
    // Each row gives the list choice and the fields expected afterwards; texts missing from a list
    // leave the old dimensions, while a pair without a row empties them.
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("size not in the list") << QStringList{u"Rohrgröße=DN 51"_s, u"Druckstufe=PN 16"_s}
                                          << QStringList{u"ADFilter=1"_s, u"LFilter=7"_s};
    QTest::newRow("stage not in the list") << QStringList{u"Rohrgröße=DN 50"_s, u"Druckstufe=PN 6"_s}
                                           << QStringList{u"ADFilter=1"_s, u"LFilter=7"_s};
    // both listed, but not as a pair
    QTest::newRow("pair without a row") << QStringList{u"Rohrgröße=DN 65"_s, u"Druckstufe=PN 16"_s}
                                        << QStringList{u"Konstruktion="_s, u"ADFilter="_s, u"QSRohr="_s, u"LFilter="_s};
    // what was read before the cross-section stays
    QTest::newRow("cross-section no number")
        << QStringList{u"Rohrgröße=T Querschnitt Text"_s, u"Druckstufe=PN 16"_s}
        << QStringList{u"Konstruktion=V12/T20x10"_s, u"ADFilter=46"_s, u"IDFilter=33,6"_s, u"QSRohr="_s,
                       u"HFlansch="_s, u"LFilter="_s};
}

void HarzfaengerTest::lookUpFailures()
{
    QFETCH(QStringList, choice);
    QFETCH(QStringList, expected);
    // ADFilter and LFilter hold old values so each row can show whether its failure empties them;
    // Durchfluss must survive every failure.
    fill({u"ADFilter=1"_s, u"LFilter=7"_s, u"Durchfluss=10"_s});
    fill(choice);
    m_calc->ListChange(u"Rohrgröße"_s);
    // Every lookup failure ends in the NotFound warning, with no report and no dialog; the same DN
    // 65 pair at calculation raises the Unreadable dialog instead.
    verify(expected + QStringList{u"!="_s + NotFound, u"Durchfluss=10"_s});
    QVERIFY(ReportVariables(Group).isEmpty());
    QVERIFY(m_dialogs.shown.isEmpty());
}

void HarzfaengerTest::calculates_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("DN 50 PN 16") << SmallInputs << SmallResults;
    QTest::newRow("DN 150 PN 40")
        << QStringList{u"Rohrgröße=DN 150"_s, u"Druckstufe=PN 40"_s, u"Durchfluss=120"_s, u"Spaltweite=0,5"_s,
                       u"Dichte=998,2"_s}
        << QStringList{u"LFilter=265"_s, u"BLgesamt=323"_s, u"LRohr=360,6"_s, u"BLGehäuse=436,6"_s,
                       u"EBLHarzfänger=451,6"_s, u"Druckverlust=0,0131"_s};
    // Lower-case list texts are accepted at calculation as well as at lookup.
    QTest::newRow("DN 250 PN 16, list texts in small letters")
        << QStringList{u"Rohrgröße=dn 250"_s, u"Druckstufe=pn 16"_s, u"Durchfluss=400"_s, u"Spaltweite=0,15"_s}
        << QStringList{u"LFilter=2021"_s, u"BLgesamt=2109"_s, u"LRohr=2209,2"_s, u"BLGehäuse=2281,2"_s,
                       u"EBLHarzfänger=2299,2"_s, u"Druckverlust=0,0244"_s};
    // the length is rounded up to the next whole millimetre
    QTest::newRow("395,0003 mm: 396") << SmallInputs + QStringList{u"Durchfluss=37,941"_s}
                                      << QStringList{u"LFilter=396"_s, u"BLgesamt=426"_s, u"Druckverlust=0,3792"_s};
    // 395,0003 and 395,9998 both give 396, and the other lengths follow it: 396 + 19,6 + 56 + 13 =
    // 484,6 for EBLHarzfänger.
    QTest::newRow("395,9998 mm: 396") << SmallInputs + QStringList{u"Durchfluss=38,037"_s}
                                      << QStringList{u"LFilter=396"_s, u"EBLHarzfänger=484,6"_s,
                                                     u"Druckverlust=0,3810"_s};
    // Just below a whole number still rounds up: 376,9999 gives 377, and LRohr becomes 377 + 19,6
    // = 396,6.
    QTest::newRow("376,9999 mm: 377") << SmallInputs + QStringList{u"Durchfluss=36,212"_s}
                                      << QStringList{u"LFilter=377"_s, u"LRohr=396,6"_s, u"Druckverlust=0,3306"_s};
}

void HarzfaengerTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    // No ListChange is called here: BtnBerechnenClick finds the type row from the two list texts
    // on its own.
    fill(inputs);
    m_calc->BtnBerechnenClick();
    verify(expected + QStringList{u"!="_s});
    QVERIFY(m_dialogs.shown.isEmpty());
}

void HarzfaengerTest::fillsReport()
{
    fill(SmallInputs);
    m_calc->ListChange(u"Druckstufe"_s);
    fill({u"Dichte=999,97"_s});
    m_calc->BtnBerechnenClick();
    // Expected report in entry order; V12/T20x10 is split into %pod% V 12, %pss% T 20 and %ass%
    // 10. The nameless entry at index 48 is not compared.
    const QStringList expected = {
        u"%dn%=DN 50"_s,   u"%pn%=PN 16"_s,       u"%q%=10"_s,           u"%sw%=0,2"_s,       u"%p%=0,0198"_s,
        u"%s%=1,5"_s,      u"%ea%=0,04"_s,        u"%k%=0,15"_s,         u"%vs%=1,5"_s,       u"%d%=3"_s,
        u"%const%=V12/T20x10"_s, u"%pod%=V 12"_s, u"%pss%=T 20"_s,       u"%ass%=10"_s,       u"%bo%=1,2"_s,
        u"%bs%=2"_s,       u"%adf%=46"_s,         u"%idf%=33,6"_s,       u"%ar%=0,0023"_s,    u"%adkf%=102"_s,
        u"%hkf%=10"_s,     u"%adsr%=56"_s,        u"%hsr%=8"_s,          u"%adrk%=46"_s,      u"%hrk%=12"_s,
        u"%adgr%=60,3"_s,  u"%idgr%=54,5"_s,      u"%wgr%=2,9"_s,        u"%adgf%=165"_s,     u"%idgf%=61"_s,
        u"%hgf%=28"_s,     u"%lkd%=125"_s,        u"%n%=4"_s,            u"%g%=M16"_s,        u"%hsl%=24"_s,
        u"%lf%=105"_s,     u"%lfg%=135"_s,        u"%lgr%=124,6"_s,      u"%lg%=180,6"_s,     u"%lh%=193,6"_s,
        u"%ep%=0,7347"_s,  u"%ps%=871,5045"_s,    u"%psbar%=0,0087"_s,   u"%aq%=0,0009"_s,    u"%vr%=3,1328"_s,
        u"%lambda%=0,0293"_s, u"%pf%=449,5372"_s, u"%pfbar%=0,0045"_s,
    };
    const ReportList &report = ReportVariables(Group);
    QCOMPARE(report.size(), 49);
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(report[i].VarName + u'=' + report[i].VarValue, expected[i]);
        // No entry carries a colour after a clean calculation.
        QCOMPARE(report[i].VarColor, 0u);
    }
}

void HarzfaengerTest::typeNotInLists()
{
    // DN 51 is not in the size list, while Konstruktion and LFilter are set by hand.
    fill(SmallInputs + QStringList{u"Rohrgröße=DN 51"_s, u"Konstruktion=V12/T20x10"_s, u"LFilter=7"_s});
    m_calc->BtnBerechnenClick();
    verify({u"!="_s + NotFound, u"LFilter=7"_s, u"Druckverlust="_s});
    // The report is still written, all 49 entries, from the field texts: the typed size, the
    // construction and LFilter 7 appear, the parts at 11 and 12 are empty, 13 to 15 read 0 and the
    // loss terms 40 to 47 read 0,0000.
    const ReportList &report = ReportVariables(Group);
    QCOMPARE(report.size(), 49);
    QCOMPARE(report[0].VarValue, u"DN 51"_s);
    QCOMPARE(report[10].VarValue, u"V12/T20x10"_s);
    QCOMPARE(report[35].VarValue, u"7"_s);
    for (int i : {11, 12})
        QVERIFY(report[i].VarValue.isEmpty());
    for (int i : {13, 14, 15})
        QCOMPARE(report[i].VarValue, u"0"_s);
    for (int i = 40; i < 48; ++i)
        QCOMPARE(report[i].VarValue, u"0,0000"_s);
}

void HarzfaengerTest::constructionUnreadable_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("stage");
    // The six spoiled variants, each of which must make the type unreadable at calculation.
    for (const QString &size : {u"T ohne Strich"_s, u"T ohne x"_s, u"T x vor Strich"_s, u"T Anzahl 1,5"_s,
                                u"T Profil fehlt"_s, u"T AD Text"_s})
        QTest::newRow(qPrintable(size)) << size << u"PN 16"_s;
    // Unlike at lookup, a pair without a row takes the same path as an unreadable row when
    // calculating.
    QTest::newRow("pair without a row") << u"DN 65"_s << u"PN 16"_s;
}

void HarzfaengerTest::constructionUnreadable()
{
    QFETCH(QString, size);
    QFETCH(QString, stage);
    // An earlier one-entry report, which must survive the failure unchanged.
    ReportVariables(Group) = ReportList{{u"%dn%"_s, u"früher"_s, 0}};
    fill(SmallInputs + QStringList{u"Rohrgröße="_s + size, u"Druckstufe="_s + stage, u"LFilter=7"_s});
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_dialogs.shown, QStringList{Unreadable});
    verify({u"LFilter=7"_s, u"Druckverlust="_s});
    QCOMPARE(ReportVariables(Group).size(), 1);
    QCOMPARE(ReportVariables(Group).first().VarValue, u"früher"_s);
}

// A fault keeps the lengths written before it and the type's dimensions;
// results it did not reach keep their texts; the report stays as it was.
void HarzfaengerTest::stops_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // Rows that stop before any result is written keep the prefilled 7, 7 and 1,0000.
    const QStringList none = {u"LFilter=7"_s, u"BLgesamt=7"_s, u"Druckverlust=1,0000"_s};
    // 1O ends in a letter, so the flow is not a number.
    QTest::newRow("flow no number") << QStringList{u"Durchfluss=1O"_s} << none;
    QTest::newRow("slot width 0") << QStringList{u"Spaltweite=0"_s} << none;
    QTest::newRow("negative slot width") << QStringList{u"Spaltweite=-0,2"_s} << none;
    // This variant keeps ADFilter 46 but sets 73 rods; at %bs% 2 mm each they need 146 mm, more
    // than π · 46 ≈ 144,5 mm.
    QTest::newRow("rods wider than the filter")
        << QStringList{u"Rohrgröße=T Stäbe zu viele"_s} << none;
    // With a zero bore the five lengths are written and only the loss keeps its old text.
    QTest::newRow("bore 0") << QStringList{u"Rohrgröße=T ID 0"_s}
                            << SmallResults.mid(0, 5) + QStringList{u"Druckverlust=1,0000"_s};
}

void HarzfaengerTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    ReportVariables(Group) = ReportList{{u"%dn%"_s, u"früher"_s, 0}};
    // The row's inputs come last, so they replace the matching SmallInputs and SmallType values.
    fill(SmallInputs + SmallType + QStringList{u"LFilter=7"_s, u"BLgesamt=7"_s, u"Druckverlust=1,0000"_s} + inputs);
    m_calc->BtnBerechnenClick();
    // SmallType must still be in place: a fault leaves the dimensions alone.
    verify(expected + SmallType + QStringList{u"!="_s + CheckInputs});
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(ReportVariables(Group).size(), 1);
}

void HarzfaengerTest::requiredFields_data()
{
    QTest::addColumn<QString>("field");
    // Dichte is added because SmallInputs lacks it; it starts non-empty, so emptying it must still
    // be refused.
    for (const QString &name : names(SmallInputs) + QStringList{u"Dichte"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void HarzfaengerTest::requiredFields()
{
    QFETCH(QString, field);
    fill(SmallInputs + QStringList{field + u'='});
    m_calc->BtnBerechnenClick();
    // The required-field check runs before any result or report entry is written.
    verify({u"!=Bitte alle Felder ausfüllen!"_s, u"LFilter="_s});
    QVERIFY(ReportVariables(Group).isEmpty());
}

void HarzfaengerTest::clearKeepsDensity()
{
    fill(SmallInputs + QStringList{u"Dichte=1000"_s});
    m_calc->ListChange(u"Rohrgröße"_s);
    m_calc->BtnBerechnenClick();
    // Clearing empties the list texts, dimensions, inputs and results, but keeps Dichte, the list
    // entries and the report written by the calculation.
    m_calc->BtnLeerenClick();
    verify({u"Dichte=1000"_s, u"Rohrgröße="_s, u"Druckstufe="_s, u"Durchfluss="_s, u"Konstruktion="_s,
            u"HFlansch="_s, u"LFilter="_s, u"Druckverlust="_s});
    QCOMPARE(m_calc->fields().items(u"Druckstufe"_s).size(), 3);
    QCOMPARE(ReportVariables(Group).size(), 49);
}

// The construction and the thread are texts: Enter there calculates too.
void HarzfaengerTest::enterInTextResultCalculates()
{
    fill(SmallInputs);
    m_calc->ListChange(u"Rohrgröße"_s);
    // Both fields hold text, not numbers, yet Enter in them calculates just as in the number
    // fields.
    for (const QString &field : {u"Konstruktion"_s, u"BGewinde"_s}) {
        // LFilter is emptied on each pass, so the second field's Enter must compute it again.
        m_calc->fields().setText(u"LFilter"_s, QString());
        // Enter's key code; PressEnter sets it to 0 once it has handled the key.
        int key = 13;
        m_calc->PressEnter(field, key);
        QCOMPARE(key, 0);
        verify(SmallResults);
    }
}

void HarzfaengerTest::screenTypingLooksUpAndTabsSwitch()
{
    TFrameHarzfaenger screen;
    // The screen owns its own calculation; Fix fills the size box with the same 16 entries.
    screen.Fix();
    QCOMPARE(screen.visiblePage(), 1);
    auto *stage = qobject_cast<QComboBox *>(screen.field(u"Druckstufe"_s));
    auto *size = qobject_cast<QComboBox *>(screen.field(u"Rohrgröße"_s));
    QCOMPARE(size->count(), 16);
    stage->setCurrentIndex(stage->findText(u"PN 16"_s));
    // Typing into the size box triggers the lookup; DN 9 matches no size, so the NotFound warning
    // shows.
    QTest::keyClicks(size, u"DN 9"_s);
    QCOMPARE(WarningLine::instance().text(), NotFound);
    size->lineEdit()->clear();
    // A full match hides the warning and fills the type's construction.
    QTest::keyClicks(size, u"DN 80"_s);
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(screen.text(u"Konstruktion"_s), u"V15/T25x14"_s);

    // Choosing the second tab by its label switches the page, hides Tab11 and colours the chosen
    // label dark blue while the other turns black.
    screen.calculation().TabClick(u"Tab20Label"_s);
    QCOMPARE(screen.visiblePage(), 2);
    QVERIFY(screen.fields().isHidden(u"Tab11"_s));
    auto *housing = screen.findChild<QLabel *>(u"Tab20Label"_s);
    QCOMPARE(housing->palette().color(QPalette::WindowText), QColor(0, 0, 153));
    QCOMPARE(screen.findChild<QLabel *>(u"Tab10Label"_s)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

QTEST_MAIN(HarzfaengerTest)
#include "tst_harzfaenger.moc"
