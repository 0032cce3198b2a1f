/*
 * Drives FtgEinheitenCalculation through its four pages, one per entry of Groups, and checks field
 * texts, field colours, the warning line and each page's report list against expected values. Each
 * test function gets a fresh calculation from init. For most tests, fillPage types the shared Ring
 * plus the page's Stock row and any changes, setOld marks every read-only result and unit field
 * with alt, and a click on BtnBerechnenClick then shows which fields the run wrote. verify reads
 * one compact list whose entries address a field text, a field colour (#) or a report variable
 * (%). Other tests call FieldExit, PressEnter, TabClick and BtnLeerenClick directly to cover
 * proposals, checks, tab switching and clearing.
 */
#include "core/FieldChecks.h"
#include "core/ModuleCatalog.h"
#include "core/Warning.h"
#include "modules/FtgEinheiten/FtgEinheitenCalculation.h"
#include "reports/ReportVariables.h"

#include "modules/ModelDriver.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using Values = FieldValues;

// Warning texts compared verbatim with WarningLine::instance().text(): CheckInputs after a fault
// in the calculation, FillAll when an input is empty, TooLong when a cut is longer than its limit.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
const QString FillAll = u"Bitte alle Felder ausfüllen!"_s;
const QString TooLong = u"Länge Zuschnitt max 300mm!"_s;
const QString Old = u"alt"_s;
// Colours compared with FieldModel::color: Grey is what every unit field shows at start and after
// clearing, and Red marks the cut field of a too-long cut.
constexpr quint32 Grey = 15724527;
constexpr quint32 Red = 255;

// Report group of each page: page p uses Groups[p - 1], and maskGroup must return the same name
// while that page is shown.
const QStringList Groups = {u"FE Hohlstahl Rohr"_s, u"FE Blech Ronde"_s, u"FE Stabstahl"_s, u"FE Blech Rohr"_s};

// the same ring on every page, with one recess of each kind
const Values Ring = {{u"ADr"_s, u"200"_s},  {u"IDr"_s, u"160"_s}, {u"EiID1"_s, u"170"_s}, {u"EiH1"_s, u"10"_s},
                     {u"EiID2"_s, u"160"_s}, {u"EiH2"_s, u"0"_s},   {u"EaAD1"_s, u"190"_s}, {u"EaH1"_s, u"5"_s},
                     {u"EaAD2"_s, u"200"_s}, {u"EaH2"_s, u"0"_s},   {u"FE"_s, u"15"_s}};
// Per-page inputs added on top of Ring, indexed by page - 1, with keys written without the T<page>
// prefix. Only page 1 types ADv and IDv; on pages 3 and 4 they appear in Results instead.
const QList<Values> Stock = {
    {{u"Lr"_s, u"30"_s}, {u"nZ"_s, u"3"_s}, {u"nS"_s, u"12"_s}, {u"ADv"_s, u"210"_s}, {u"IDv"_s, u"150"_s}},
    {{u"Hr"_s, u"15"_s}, {u"nS"_s, u"4"_s}},
    {{u"Hr"_s, u"30"_s}, {u"nZ"_s, u"2"_s}, {u"nS"_s, u"8"_s}, {u"sv"_s, u"25"_s}, {u"Bv"_s, u"75"_s}},
    {{u"Hr"_s, u"30"_s}, {u"nZ"_s, u"3"_s}, {u"nS"_s, u"9"_s}, {u"sv"_s, u"25"_s}},
};
// Result fields of each page, again without prefix; setOld and faults visit these together with
// Units and skip any field the model does not report as read-only.
const QList<QStringList> Results = {
    {u"s"_s, u"sv"_s, u"Lz"_s, u"n"_s, u"MB"_s},
    {u"s"_s, u"ADv"_s, u"IDv"_s, u"Hv"_s, u"FZ"_s, u"MB"_s},
    {u"s"_s, u"Lz"_s, u"n"_s, u"MB"_s, u"ADv"_s, u"IDv"_s},
    {u"s"_s, u"Bv"_s, u"Lv"_s, u"Fz"_s, u"n"_s, u"MB"_s, u"ADv"_s, u"IDv"_s},
};
// Unit fields carried by every page; startState expects all of them Grey on all four pages.
const QStringList Units = {u"FE0"_s, u"FE1"_s, u"FE2"_s, u"FE3"_s, u"FE4"_s, u"FE5"_s};

// The whole report list of each page's first case in slot order, from
// tests/modules/expected/ftgeinheiten.py.
const QList<QStringList> Sheets = {
    // 54 entries
    {u"%fe%=15"_s, u"%adr%=200"_s, u"%idr%=160"_s, u"%hr%=30"_s, u"%s%=20,00"_s, u"%id1%=170"_s, u"%h1%=10"_s,
     u"%id2%=160"_s, u"%h2%=0"_s, u"%ad1%=190"_s, u"%h3%=5"_s, u"%ad2%=200"_s, u"%h4%=0"_s, u"%nsz%=3"_s,
     u"%nsg%=12"_s, u"%nz%=4"_s, u"%adv%=210"_s, u"%idv%=150"_s, u"%sv%=30,00"_s, u"%lz%=125,00"_s, u"%lg%=500,00"_s,
     u"%n1%=3"_s, u"%n2%=3"_s, u"%n3%=3"_s, u"%n4%=3"_s, u"%n5%=0"_s, u"%n6%=0"_s, u"%n12%=6"_s, u"%t1%=32"_s,
     u"%t1fe%=2,13"_s, u"%t2%=16"_s, u"%t2fe%=1,07"_s, u"%t3%=16"_s, u"%t3fe%=1,07"_s, u"%t4%=85"_s,
     u"%t4fe%=5,67"_s, u"%t5%=19"_s, u"%t5fe%=1,27"_s, u"%t6%=16"_s, u"%t6fe%=1,07"_s, u"%t7%=29"_s,
     u"%t7fe%=1,93"_s, u"%t8%=23"_s, u"%t8fe%=1,53"_s, u"%fe0%=106,35"_s, u"%fe0fe%=7,09"_s, u"%fe1%=125,40"_s,
     u"%fe1fe%=8,36"_s, u"%fe2%=122,40"_s, u"%fe2fe%=8,16"_s, u"%fe3%=135,30"_s, u"%fe3fe%=9,02"_s,
     u"%fe4%=129,30"_s, u"%fe4fe%=8,62"_s},
    // 53 entries
    {u"%fe%=15"_s, u"%adr%=200"_s, u"%idr%=160"_s, u"%hr%=15"_s, u"%s%=20,00"_s, u"%id1%=170"_s, u"%h1%=10"_s,
     u"%id2%=160"_s, u"%h2%=0"_s, u"%ad1%=190"_s, u"%h3%=5"_s, u"%ad2%=200"_s, u"%h4%=0"_s, u"%nsz%=1"_s,
     u"%nsg%=4"_s, u"%adv%=206,00"_s, u"%idv%=154,00"_s, u"%hv%=20,00"_s, u"%az%=0,042"_s, u"%ag%=0,170"_s,
     u"%n1%=2"_s, u"%n2%=2"_s, u"%n3%=3"_s, u"%n4%=3"_s, u"%n5%=0"_s, u"%n6%=0"_s, u"%n12%=4"_s, u"%t1%=3"_s,
     u"%t1fe%=0,20"_s, u"%t2%=1"_s, u"%t2fe%=0,07"_s, u"%t3%=62"_s, u"%t3fe%=4,13"_s, u"%t4%=40"_s, u"%t4fe%=2,67"_s,
     u"%t5%=19"_s, u"%t5fe%=1,27"_s, u"%t6%=16"_s, u"%t6fe%=1,07"_s, u"%t7%=29"_s, u"%t7fe%=1,93"_s, u"%t8%=23"_s,
     u"%t8fe%=1,53"_s, u"%fe0%=106,05"_s, u"%fe0fe%=7,07"_s, u"%fe1%=124,95"_s, u"%fe1fe%=8,33"_s, u"%fe2%=121,95"_s,
     u"%fe2fe%=8,13"_s, u"%fe3%=135,00"_s, u"%fe3fe%=9,00"_s, u"%fe4%=129,00"_s, u"%fe4fe%=8,60"_s},
    // 59 entries
    {u"%fe%=15"_s, u"%adr%=200"_s, u"%idr%=160"_s, u"%hr%=30"_s, u"%s%=20,00"_s, u"%id1%=170"_s, u"%h1%=10"_s,
     u"%id2%=160"_s, u"%h2%=0"_s, u"%ad1%=190"_s, u"%h3%=5"_s, u"%ad2%=200"_s, u"%h4%=0"_s, u"%nsz%=2"_s,
     u"%nsg%=8"_s, u"%nz%=4"_s, u"%adv%=205,00"_s, u"%idv%=155,00"_s, u"%hv%=25"_s, u"%bv%=75"_s, u"%lz%=0,664"_s,
     u"%lg%=2,66"_s, u"%n1%=2"_s, u"%n2%=2"_s, u"%n3%=3"_s, u"%n4%=3"_s, u"%n5%=0"_s, u"%n6%=0"_s, u"%n12%=4"_s,
     u"%t1%=38"_s, u"%t1fe%=2,53"_s, u"%t2%=20"_s, u"%t2fe%=1,33"_s, u"%t3%=12"_s, u"%t3fe%=0,80"_s, u"%t4%=18"_s,
     u"%t4fe%=1,20"_s, u"%t5%=16"_s, u"%t5fe%=1,07"_s, u"%t6%=62"_s, u"%t6fe%=4,13"_s, u"%t7%=19"_s,
     u"%t7fe%=1,27"_s, u"%t8%=16"_s, u"%t8fe%=1,07"_s, u"%t9%=29"_s, u"%t9fe%=1,93"_s, u"%t10%=23"_s,
     u"%t10fe%=1,53"_s, u"%fe0%=114,00"_s, u"%fe0fe%=7,60"_s, u"%fe1%=133,05"_s, u"%fe1fe%=8,87"_s,
     u"%fe2%=130,05"_s, u"%fe2fe%=8,67"_s, u"%fe3%=142,95"_s, u"%fe3fe%=9,53"_s, u"%fe4%=136,95"_s,
     u"%fe4fe%=9,13"_s},
    // 60 entries
    {u"%fe%=15"_s, u"%adr%=200"_s, u"%idr%=160"_s, u"%hr%=30"_s, u"%s%=20,00"_s, u"%id1%=170"_s, u"%h1%=10"_s,
     u"%id2%=160"_s, u"%h2%=0"_s, u"%ad1%=190"_s, u"%h3%=5"_s, u"%ad2%=200"_s, u"%h4%=0"_s, u"%nsz%=3"_s,
     u"%nsg%=9"_s, u"%nz%=3"_s, u"%adv%=205,00"_s, u"%idv%=155,00"_s, u"%sv%=25"_s, u"%lv%=665,00"_s,
     u"%bv%=134,00"_s, u"%az%=0,089"_s, u"%ag%=0,27"_s, u"%n1%=2"_s, u"%n2%=2"_s, u"%n3%=3"_s, u"%n4%=3"_s,
     u"%n5%=0"_s, u"%n6%=0"_s, u"%n12%=4"_s, u"%t1%=4"_s, u"%t1fe%=0,27"_s, u"%t2%=7"_s, u"%t2fe%=0,47"_s,
     u"%t3%=12"_s, u"%t3fe%=0,80"_s, u"%t4%=29"_s, u"%t4fe%=1,93"_s, u"%t5%=21"_s, u"%t5fe%=1,40"_s, u"%t6%=62"_s,
     u"%t6fe%=4,13"_s, u"%t7%=19"_s, u"%t7fe%=1,27"_s, u"%t8%=16"_s, u"%t8fe%=1,07"_s, u"%t9%=29"_s,
     u"%t9fe%=1,93"_s, u"%t10%=23"_s, u"%t10fe%=1,53"_s, u"%fe0%=86,40"_s, u"%fe0fe%=5,76"_s, u"%fe1%=105,30"_s,
     u"%fe1fe%=7,02"_s, u"%fe2%=102,30"_s, u"%fe2fe%=6,82"_s, u"%fe3%=115,35"_s, u"%fe3fe%=7,69"_s,
     u"%fe4%=109,35"_s, u"%fe4fe%=7,29"_s},
};

// Builds the model name of a page field, e.g. Field(3, "sv") gives "T3sv".
QString Field(int page, const QString &name)
{
    return u"T%1"_s.arg(page) + name;
}

// The QString passed on selects the overload that takes a group name, so page 2 reads its report
// value from Groups[1].
QString ReportValue(int page, const QString &name)
{
    return ReportValue(Groups[page - 1], name);
}

// Remembers where the program put the focus.
class FocusSpy : public FieldObserver
{
public:
    // Only focus requests are recorded; field changes are ignored.
    void fieldChanged(int) override {}
    void focusRequested(int index) override { focused = index; }
    // Stays -1 until the model requests focus, so tubeDiameterLimit can tell that an accepted
    // value moved no focus.
    int focused = -1;
};
}

// Expected texts from tests/modules/expected/ftgeinheiten.py.
class FtgEinheitenTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so no test sees fields, colours or warnings left by
    // another.
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void faults_data();
    void faults();
    void missingInputTouchesNothing();
    void reportLists();
    void recessDefaults();
    void stockProposals_data();
    void stockProposals();
    void tubeDiameterLimit();
    void clearsShownPageOnly();
    void tabsAndPrintGroup();
    void enterCalculatesWithoutCheck();

private:
    // Shortcut to the model of the current m_calc; valid only after init has created it.
    FieldModel &fields() { return m_calc->fields(); }
    // Types a complete page: Ring, the page's Stock row, then the changes written as name=text.
    void fillPage(int page, const QStringList &changes = {});
    // Marks the read-only result and unit fields of a page with Old, so a later check can tell
    // written fields from untouched ones.
    void setOld(int page);
    // "name=text" for fields of the page, "#name=colour", "%var%=text"
    void verify(int page, const QStringList &expected);

    // Replaced in each init, which destroys the previous calculation and its model.
    std::unique_ptr<FtgEinheitenCalculation> m_calc;
};

void FtgEinheitenTest::init()
{
    m_calc = std::make_unique<FtgEinheitenCalculation>();
    // The warning line is reached through instance() and shared by all tests, so it is hidden here
    // to start each test without a warning.
    ShowWarning(false);
}

void FtgEinheitenTest::fillPage(int page, const QStringList &changes)
{
    // Later inserts replace earlier keys: a change such as nS=10 overrides Stock's 12, and "EaH2="
    // empties a Ring value.
    Values values = Ring;
    values.insert(Stock[page - 1]);
    values.insert(ParseAssignments(changes));
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Each key must name an existing field of this page; a misspelt key fails here, and the
        // message names it.
        QVERIFY2(fields().contains(Field(page, it.key())), qPrintable(it.key()));
        fields().setText(Field(page, it.key()), it.value());
    }
}

void FtgEinheitenTest::setOld(int page)
{
    for (const QString &field : Results[page - 1] + Units) {
        // Only read-only fields are marked, so the inputs typed by fillPage stay as they are.
        if (fields().isReadOnly(Field(page, field)))
            fields().setText(Field(page, field), Old);
    }
}

void FtgEinheitenTest::verify(int page, const QStringList &expected)
{
    for (const QString &e : expected) {
        const QString name = e.section(u'=', 0, 0);
        // section(u'=', 1) keeps everything after the first '=', so "%t1fe%=" yields an empty
        // expected text.
        const QString want = e.section(u'=', 1);
        // The prefix picks the check: '#' compares the colour as an unsigned number, '%' a report
        // value looked up with the %var% name as it stands, and anything else the field text.
        if (name.startsWith(u'#'))
            QCOMPARE(fields().color(Field(page, name.mid(1))), want.toUInt());
        else if (name.startsWith(u'%'))
            QCOMPARE(ReportValue(page, name), want);
        else
            QCOMPARE(fields().text(Field(page, name)), want);
    }
}

void FtgEinheitenTest::startState()
{
    // Page 1 is shown first, and the frames Tab21, Tab31 and Tab41 of the other pages are hidden.
    QCOMPARE(m_calc->visiblePage(), 1);
    for (const QString &page : {u"Tab21"_s, u"Tab31"_s, u"Tab41"_s})
        QVERIFY(fields().isHidden(page));
    // Every page starts with FE at 15, the value that the per-unit numbers in the expected data
    // are divided by.
    for (int page = 1; page <= 4; ++page) {
        QCOMPARE(fields().text(Field(page, u"FE"_s)), u"15"_s);
        for (const QString &field : Units)
            QCOMPARE(fields().color(Field(page, field)), Grey);
    }
    // the bar's and the sheet's thickness are inputs on their pages
    QVERIFY(!fields().isReadOnly(u"T3sv"_s));
    // On page 4 sv is typed while Bv is read-only; page 3 types both, as its Stock row shows.
    QVERIFY(!fields().isReadOnly(u"T4sv"_s));
    QVERIFY(fields().isReadOnly(u"T4Bv"_s));
    QCOMPARE(m_calc->maskGroup(), Groups[0]);
    // The module must also be creatable from its frame name through the catalog.
    QVERIFY(CreateModuleCalculation(u"FrameFtgEinheiten"_s) != nullptr);
}

void FtgEinheitenTest::calculates_data()
{
    // warning is the expected text of the warning line, or an empty string when none may be shown.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("expected");

    // Default page 1 inputs: the expected n of 4 equals nS / nZ = 12 / 3. Across the expected data
    // each ...fe value is the minute value divided by FE, e.g. %t1% 32 / 15 = 2,13, and on this
    // page FE5 follows %t3%: 16 / 15 = 1,07.
    QTest::newRow("Hohlstahl") << 1 << QStringList{} << QString()
        << QStringList{u"n=4"_s, u"s=20,00"_s, u"sv=30,00"_s, u"Lz=125,00"_s, u"#Lz=15724527"_s, u"MB=500,00"_s,
                       u"FE0=7,09"_s, u"FE1=8,36"_s, u"FE2=8,16"_s, u"FE3=9,02"_s, u"FE4=8,62"_s, u"FE5=1,07"_s};
    // the count shown is rounded, the calculation goes on with 2,5
    QTest::newRow("Hohlstahl: 2,5 Zuschnitte") << 1 << QStringList{u"nS=10"_s, u"nZ=4"_s} << QString()
        << QStringList{u"n=3"_s, u"Lz=160,00"_s, u"MB=400,00"_s, u"FE0=6,90"_s, u"FE5=1,73"_s, u"%t3%=26"_s};
    // nZ=10 gives 12 / 10, shown as n=1, and Lz 370,00, above the 300 mm named in TooLong: the
    // results are still written, Lz turns Red and the warning shows.
    QTest::newRow("Hohlstahl: Zuschnitt 370 mm") << 1 << QStringList{u"nZ=10"_s} << TooLong
        << QStringList{u"n=1"_s, u"Lz=370,00"_s, u"#Lz=255"_s, u"MB=450,00"_s, u"FE0=6,34"_s, u"FE4=7,87"_s,
                       u"FE5=3,53"_s};
    // a set-up time of 1 min is raised to one unit
    QTest::newRow("Hohlstahl: Rüstzeit eine FE") << 1 << QStringList{u"nS=300"_s} << QString()
        << QStringList{u"n=100"_s, u"MB=12500,00"_s, u"FE0=7,07"_s, u"FE5=1,00"_s, u"%t3%=15"_s, u"%t3fe%=1,00"_s};
    // Halving FE doubles the per-unit values while the minutes stay: %t1% 32 / 7,5 = 4,27 and FE5
    // 16 / 7,5 = 2,13.
    QTest::newRow("Hohlstahl: FE 7,5 min") << 1 << QStringList{u"FE=7,5"_s} << QString()
        << QStringList{u"FE0=14,18"_s, u"FE1=16,71"_s, u"FE5=2,13"_s, u"%fe1%=125,33"_s, u"%t1fe%=4,27"_s};
    // Page 2 has no nZ; here FE5 follows %t3%: 62 / 15 = 4,13.
    QTest::newRow("Ronde") << 2 << QStringList{} << QString()
        << QStringList{u"s=20,00"_s, u"ADv=206,00"_s, u"IDv=154,00"_s, u"Hv=20,00"_s, u"FZ=0,042"_s, u"MB=0,170"_s,
                       u"FE0=7,07"_s, u"FE1=8,33"_s, u"FE2=8,13"_s, u"FE3=9,00"_s, u"FE4=8,60"_s, u"FE5=4,13"_s};
    // the sheet is the height plus 5 mm, up to the next 5 mm
    QTest::newRow("Ronde: Höhe 16") << 2 << QStringList{u"Hr=16"_s} << QString()
        << QStringList{u"Hv=25,00"_s, u"FE0=7,13"_s, u"%t4%=41"_s};
    // 20 + 5 = 25 is already a multiple of 5 and stays 25; the default 15 gives 20, and 16 gives
    // 21, which is raised to 25.
    QTest::newRow("Ronde: Höhe 20") << 2 << QStringList{u"Hr=20"_s} << QString()
        << QStringList{u"Hv=25,00"_s, u"FE0=7,53"_s, u"%t4%=47"_s};
    // With nS=0 MB becomes 0,000, but FE0 keeps its default 7,07 and no warning shows, unlike page
    // 1, where nS=0 is a fault.
    QTest::newRow("Ronde: keine Ringe") << 2 << QStringList{u"nS=0"_s} << QString()
        << QStringList{u"MB=0,000"_s, u"FE0=7,07"_s};
    // With FE=100 the set-up minutes %t3%, 62 by default, are shown as 100, exactly one unit, so
    // FE5 reads 1,00.
    QTest::newRow("Ronde: Rüstzeit eine FE") << 2 << QStringList{u"FE=100"_s} << QString()
        << QStringList{u"FE0=1,44"_s, u"FE3=1,73"_s, u"FE5=1,00"_s, u"%t3%=100"_s};
    // Page 3 defaults: the expected n of 4 equals 8 / 2, and FE5 follows %t5%: 16 / 15 = 1,07.
    QTest::newRow("Stabstahl") << 3 << QStringList{} << QString()
        << QStringList{u"n=4"_s, u"s=20,00"_s, u"ADv=205,00"_s, u"IDv=155,00"_s, u"Lz=0,664"_s, u"MB=2,66"_s,
                       u"FE0=7,60"_s, u"FE1=8,87"_s, u"FE2=8,67"_s, u"FE3=9,53"_s, u"FE4=9,13"_s, u"FE5=1,07"_s};
    // no rule raises the set-up time of a bar
    QTest::newRow("Stabstahl: Rüstzeit unter einer FE") << 3 << QStringList{u"nS=80"_s} << QString()
        << QStringList{u"n=40"_s, u"MB=26,57"_s, u"FE0=7,13"_s, u"FE5=0,13"_s, u"%t5%=2"_s};
    // Page 4 defaults: the expected n of 3 equals 9 / 3; FE5 follows %t5%: 21 / 15 = 1,40, and Bv
    // and Lv are written as results.
    QTest::newRow("Blech Rohr") << 4 << QStringList{} << QString()
        << QStringList{u"Bv=134,00"_s, u"Lv=665,00"_s, u"n=3"_s, u"s=20,00"_s, u"ADv=205,00"_s, u"IDv=155,00"_s,
                       u"Fz=0,089"_s, u"MB=0,27"_s, u"FE0=5,76"_s, u"FE1=7,02"_s, u"FE2=6,82"_s, u"FE3=7,69"_s,
                       u"FE4=7,29"_s, u"FE5=1,40"_s};
}

void FtgEinheitenTest::calculates()
{
    QFETCH(int, page);
    QFETCH(QStringList, changes);
    QFETCH(QString, warning);
    QFETCH(QStringList, expected);
    // The page is shown before typing, so the click calculates that page.
    m_calc->showPage(page);
    fillPage(page, changes);
    // Marking comes after typing, so every read-only result holds alt when the button is clicked.
    setOld(page);
    m_calc->BtnBerechnenClick();
    // An empty expectation requires the line to be hidden; a shown line with any text fails it.
    QCOMPARE(WarningLine::instance().isShown() ? WarningLine::instance().text() : QString(), warning);
    verify(page, expected);
}

void FtgEinheitenTest::faults_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    // results written before the fault (the others keep their texts), report values
    QTest::addColumn<QStringList>("expected");

    // With FE=0 the lengths and %t1% are written, %t1fe% is empty, %fe0% is 0,00 and %fe0fe% is
    // expected as alt, the text setOld put in the unit fields.
    QTest::newRow("Hohlstahl: FE 0") << 1 << QStringList{u"FE=0"_s}
        << QStringList{u"n=4"_s, u"s=20,00"_s, u"sv=30,00"_s, u"Lz=125,00"_s, u"MB=500,00"_s, u"%t1%=32"_s,
                       u"%t1fe%="_s, u"%t4%=85"_s, u"%fe0%=0,00"_s, u"%fe0fe%=alt"_s};
    // nS=0 is a fault on page 1: no result field is written, while the report already holds the
    // cut times %t1% and %t2% and 0 for %t3%, %t4% and %n1%.
    QTest::newRow("Hohlstahl: keine Ringe") << 1 << QStringList{u"nS=0"_s}
        << QStringList{u"%t1%=32"_s, u"%t1fe%=2,13"_s, u"%t2%=16"_s, u"%t3%=0"_s, u"%t4%=0"_s, u"%n1%=0"_s};
    // nZ=0 stops before any result is written and leaves %t1% and %t8% at 0.
    QTest::newRow("Hohlstahl: 0 Stück pro Zuschnitt") << 1 << QStringList{u"nZ=0"_s}
        << QStringList{u"%t1%=0"_s, u"%t1fe%=0,00"_s, u"%t8%=0"_s};
    // A point is not accepted as decimal sign: "2.5" fails, and the report keeps the text as
    // typed.
    QTest::newRow("Hohlstahl: keine Zahl") << 1 << QStringList{u"ADv=2.5"_s}
        << QStringList{u"%t1%=0"_s, u"%adv%=2.5"_s};
    // As on page 1 with FE=0, the lengths are written; %t3% has its minutes and an empty per-unit
    // text.
    QTest::newRow("Ronde: FE 0") << 2 << QStringList{u"FE=0"_s}
        << QStringList{u"s=20,00"_s, u"ADv=206,00"_s, u"IDv=154,00"_s, u"Hv=20,00"_s, u"FZ=0,042"_s, u"MB=0,170"_s,
                       u"%t3%=62"_s, u"%t3fe%="_s};
    QTest::newRow("Stabstahl: keine Ringe") << 3 << QStringList{u"nS=0"_s}
        << QStringList{u"%t4%=18"_s, u"%t5%=0"_s, u"%t6%=0"_s};
    QTest::newRow("Stabstahl: 0 Stück pro Zuschnitt") << 3 << QStringList{u"nZ=0"_s}
        << QStringList{u"%t1%=0"_s};
    // Bv is written as 20,00 before the fault, not the 134,00 of the normal run, while Lv and %lv%
    // already hold 665,00.
    QTest::newRow("Blech Rohr: 0 Stück pro Zuschnitt") << 4 << QStringList{u"nZ=0"_s}
        << QStringList{u"Bv=20,00"_s, u"Lv=665,00"_s, u"%t1%=0"_s, u"%lv%=665,00"_s};
    QTest::newRow("Blech Rohr: keine Ringe") << 4 << QStringList{u"nS=0"_s}
        << QStringList{u"Bv=134,00"_s, u"Lv=665,00"_s, u"%t1%=4"_s, u"%t4%=29"_s, u"%t5%=0"_s};
}

void FtgEinheitenTest::faults()
{
    QFETCH(int, page);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    m_calc->showPage(page);
    fillPage(page, changes);
    setOld(page);
    m_calc->BtnBerechnenClick();
    // Every row is a fault, so the warning text is always CheckInputs.
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
    // The parsed map also holds the % entries; they match no field name and are checked by verify
    // below.
    const Values want = ParseAssignments(expected);
    // Read-only fields absent from expected must still show Old; the name is prefixed on both
    // sides so that a failure names the field.
    for (const QString &field : Results[page - 1] + Units) {
        if (fields().isReadOnly(Field(page, field)))
            QCOMPARE(field + u'=' + fields().text(Field(page, field)), field + u'=' + want.value(field, Old));
    }
    verify(page, expected.filter(QRegularExpression(u"^%"_s)));
    // A fault still leaves the group's report list at the full length of the successful first
    // case.
    QCOMPARE(ReportVariables(Groups[page - 1]).size(), Sheets[page - 1].size());
}

void FtgEinheitenTest::missingInputTouchesNothing()
{
    for (int page = 1; page <= 4; ++page) {
        m_calc->showPage(page);
        // A complete run first, so the report list holds values a second run could change.
        fillPage(page);
        m_calc->BtnBerechnenClick();
        // Copied by value before the second click, so the comparison below is made against the
        // first run's values.
        const ReportList before = ReportVariables(Groups[page - 1]);
        // An empty EaH2 is missing input; nS=99 would change results and reports if the run went
        // on.
        fillPage(page, {u"EaH2="_s, u"nS=99"_s});
        setOld(page);
        m_calc->BtnBerechnenClick();
        // FillAll, not CheckInputs: the empty field is caught before anything is written, so FE0
        // keeps alt.
        QCOMPARE(WarningLine::instance().text(), FillAll);
        QCOMPARE(fields().text(Field(page, u"FE0"_s)), Old);
        const ReportList &after = ReportVariables(Groups[page - 1]);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].VarValue, before[i].VarValue);
    }
}

void FtgEinheitenTest::reportLists()
{
    for (int page = 1; page <= 4; ++page) {
        m_calc->showPage(page);
        fillPage(page);
        m_calc->BtnBerechnenClick();
        // The default inputs of every page must calculate without a warning before the list is
        // compared.
        QVERIFY(!WarningLine::instance().isShown());
        const ReportList &list = ReportVariables(Groups[page - 1]);
        QCOMPARE(list.size(), Sheets[page - 1].size());
        for (int i = 0; i < list.size(); ++i) {
            // Compared in order, entry by entry, as name=value against Sheets, whose lists hold
            // 54, 53, 59 and 60 entries.
            QCOMPARE(list[i].VarName + u'=' + list[i].VarValue, Sheets[page - 1][i]);
            // No report entry carries a colour after a run without a warning.
            QCOMPARE(list[i].VarColor, 0u);
        }
    }
    // each page writes its own list: the disc always has one ring per blank
    QCOMPARE(ReportValue(2, u"%nsz%"_s), u"1"_s);
}

void FtgEinheitenTest::recessDefaults()
{
    // Page 1 is the page shown after init, so no showPage is needed.
    fields().setText(u"T1ADr"_s, u"200"_s);
    fields().setText(u"T1EaH2"_s, u"4"_s);
    // Leaving ADr fills an empty recess pair: EaAD1 takes the outer diameter and EaH1 takes 0.
    m_calc->FieldExit(u"T1ADr"_s);
    QCOMPARE(fields().text(u"T1EaAD1"_s), u"200"_s);
    QCOMPARE(fields().text(u"T1EaH1"_s), u"0"_s);
    // a pair with one field filled is a recess being entered
    QCOMPARE(fields().text(u"T1EaAD2"_s), QString());
    QCOMPARE(fields().text(u"T1EaH2"_s), u"4"_s);
    // Leaving ADr does not touch the Ei pairs; page 2 below shows that they follow IDr.
    QCOMPARE(fields().text(u"T1EiID1"_s), QString());

    m_calc->showPage(2);
    // Typed with a point; the exit check rewrites it as 160,5 before it is passed on.
    fields().setText(u"T2IDr"_s, u"160.5"_s);
    m_calc->FieldExit(u"T2IDr"_s);
    for (const QString &k : {u"1"_s, u"2"_s}) {
        // Both Ei pairs were empty and both receive the inner diameter, while the Ea pairs stay
        // empty.
        QCOMPARE(fields().text(u"T2EiID"_s + k), u"160,5"_s);
        QCOMPARE(fields().text(u"T2EiH"_s + k), u"0"_s);
        QCOMPARE(fields().text(u"T2EaAD"_s + k), QString());
    }
    // a field that fails its check passes nothing on
    fields().setText(u"T3ADr"_s, u"abc"_s);
    // The field lies on page 3 while page 2 is shown, and its exit is still checked.
    m_calc->FieldExit(u"T3ADr"_s);
    QCOMPARE(WarningLine::instance().text(), u"Feld muss eine Zahl sein!"_s);
    QCOMPARE(fields().text(u"T3EaAD1"_s), QString());
    QCOMPARE(fields().text(u"T3EaH1"_s), QString());
}

void FtgEinheitenTest::stockProposals_data()
{
    // inputs are full field names with their texts, left is the field whose exit is simulated, and
    // expected lists full field names with the texts they must then show.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("expected");

    // bar: wall 20 + 3 up to 25; sheet: wall 20 + 2 up to 25, wall 18 + 2 stays 20
    QTest::newRow("Stabstahl Höhe") << QStringList{u"T3ADr=200"_s, u"T3IDr=160"_s} << u"T3IDr"_s
                                    << QStringList{u"T3sv=25,00"_s, u"T3Bv="_s};
    // Wall (194 - 160) / 2 = 17, plus 3 is 20, already a multiple of 5.
    QTest::newRow("Stabstahl Höhe, Wand 17") << QStringList{u"T3ADr=194"_s, u"T3IDr=160"_s} << u"T3ADr"_s
                                             << QStringList{u"T3sv=20,00"_s};
    // Leaving nZ proposes Bv from Hr and nZ and leaves sv empty.
    QTest::newRow("Stabstahl Breite") << QStringList{u"T3Hr=30"_s, u"T3nZ=2"_s} << u"T3nZ"_s
                                      << QStringList{u"T3Bv=75,00"_s, u"T3sv="_s};
    // The same Hr with nZ=3 gives 110,00 instead of 75,00.
    QTest::newRow("Stabstahl Breite, Vielfaches") << QStringList{u"T3Hr=30"_s, u"T3nZ=3"_s} << u"T3Hr"_s
                                                  << QStringList{u"T3Bv=110,00"_s};
    // Without nZ nothing is proposed, and the typed 60 stays unformatted.
    QTest::newRow("Stabstahl ohne Stückzahl") << QStringList{u"T3Hr=30"_s, u"T3Bv=60"_s} << u"T3Hr"_s
                                              << QStringList{u"T3Bv=60"_s};
    // Wall (200 - 160) / 2 = 20, plus 2 is 22, raised to 25.
    QTest::newRow("Blech Rohr Wandstärke") << QStringList{u"T4ADr=200"_s, u"T4IDr=160"_s} << u"T4ADr"_s
                                           << QStringList{u"T4sv=25,00"_s};
    // Wall (196 - 160) / 2 = 18, plus 2 is exactly 20.
    QTest::newRow("Blech Rohr Wandstärke, Wand 18") << QStringList{u"T4ADr=196"_s, u"T4IDr=160"_s} << u"T4IDr"_s
                                                    << QStringList{u"T4sv=20,00"_s};
    // Unlike page 3, Hr and nZ on page 4 propose neither Bv nor sv.
    QTest::newRow("Blech Rohr, Höhe schlägt nichts vor") << QStringList{u"T4Hr=30"_s, u"T4nZ=2"_s} << u"T4nZ"_s
                                                         << QStringList{u"T4Bv="_s, u"T4sv="_s};
    // Without IDr no wall is known, so the typed 7 stays.
    QTest::newRow("Blech Rohr ohne Innendurchmesser") << QStringList{u"T4ADr=200"_s, u"T4sv=7"_s} << u"T4ADr"_s
                                                      << QStringList{u"T4sv=7"_s};
    // a proposal overwrites what the field held
    QTest::newRow("Vorschlag überschreibt") << QStringList{u"T4ADr=200"_s, u"T4IDr=160"_s, u"T4sv=7"_s}
                                            << u"T4IDr"_s << QStringList{u"T4sv=25,00"_s};
}

void FtgEinheitenTest::stockProposals()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, left);
    QFETCH(QStringList, expected);
    // Texts are set straight on the model; no check runs until FieldExit.
    for (const QString &input : inputs)
        fields().setText(input.section(u'=', 0, 0), input.section(u'=', 1));
    // Only this one exit is simulated, so every proposal must come from it.
    m_calc->FieldExit(left);
    for (const QString &e : expected)
        QCOMPARE(fields().text(e.section(u'=', 0, 0)), e.section(u'=', 1));
}

void FtgEinheitenTest::tubeDiameterLimit()
{
    // Lives on the stack, which is why the observer is reset to nullptr at the end of the test.
    FocusSpy spy;
    fields().setObserver(&spy);
    fields().setText(u"T1ADv"_s, u"250"_s);
    // 250 is accepted: no warning and no focus request.
    m_calc->FieldExit(u"T1ADv"_s);
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(spy.focused, -1);
    fields().setText(u"T1ADv"_s, u"250.1"_s);
    m_calc->FieldExit(u"T1ADv"_s);
    QCOMPARE(WarningLine::instance().text(), u"max 250mm"_s);
    // On a rejected value the focus goes back to the field, identified by its index in the model.
    QCOMPARE(spy.focused, fields().indexOf(u"T1ADv"_s));
    // The value is kept and only reformatted with a comma; the limit does not clear it.
    QCOMPARE(fields().text(u"T1ADv"_s), u"250,1"_s);
    fields().setObserver(nullptr);
}

void FtgEinheitenTest::clearsShownPageOnly()
{
    // All pages get FE=20 so that the checks below can see that clearing keeps FE and reaches no
    // other page.
    for (int page = 1; page <= 4; ++page)
        fillPage(page, {u"FE=20"_s});
    // nZ=10 lengthens the cut to 370, so Lz turns Red and the clearing has a colour to reset.
    fillPage(1, {u"FE=20"_s, u"nZ=10"_s});
    m_calc->BtnBerechnenClick();
    QCOMPARE(fields().color(u"T1Lz"_s), Red);

    m_calc->BtnLeerenClick();
    QVERIFY(!WarningLine::instance().isShown());
    // Inputs, a result, a unit and a recess field all lose their text and return to Grey.
    for (const QString &field : {u"T1ADr"_s, u"T1ADv"_s, u"T1Lz"_s, u"T1FE0"_s, u"T1EaH2"_s}) {
        QCOMPARE(fields().text(field), QString());
        QCOMPARE(fields().color(field), Grey);
    }
    QCOMPARE(fields().text(u"T1FE"_s), u"20"_s);
    // Page 2 still shows the ring typed by fillPage.
    QCOMPARE(fields().text(u"T2ADr"_s), u"200"_s);

    // Switching by the label of tab 3 makes page 3 the page that BtnLeerenClick clears.
    m_calc->TabClick(u"Tab30Label"_s);
    m_calc->BtnLeerenClick();
    QCOMPARE(fields().text(u"T3sv"_s), QString());
    QCOMPARE(fields().text(u"T3FE"_s), u"20"_s);
    // T4sv keeps 25 from Stock: clearing page 3 did not reach page 4.
    QCOMPARE(fields().text(u"T4sv"_s), u"25"_s);
}

void FtgEinheitenTest::tabsAndPrintGroup()
{
    fillPage(1);
    // A warning is raised by hand so that the tab click can be seen to hide it.
    ShowWarning(true, TooLong);
    // Clicking the tab of the page already shown still hides the warning and keeps page 1.
    m_calc->TabClick(u"Tab10Label"_s);
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(m_calc->visiblePage(), 1);

    // Both the tab name and its label name switch pages, and the list mixes the two.
    const QStringList tabs = {u"Tab10"_s, u"Tab20Label"_s, u"Tab30"_s, u"Tab40Label"_s};
    // Out of order, so each switch starts from a different page.
    for (int page : {3, 2, 4, 1}) {
        m_calc->TabClick(tabs[page - 1]);
        QCOMPARE(m_calc->visiblePage(), page);
        for (int other = 1; other <= 4; ++other)
            QCOMPARE(fields().isHidden(u"Tab%1"_s.arg(other * 10 + 1)), other != page);
        QCOMPARE(m_calc->maskGroup(), Groups[page - 1]);
    }
    // Switching pages keeps the texts typed on page 1, such as ADv 210 from Stock.
    QCOMPARE(fields().text(u"T1ADv"_s), u"210"_s);
}

void FtgEinheitenTest::enterCalculatesWithoutCheck()
{
    m_calc->showPage(3);
    fillPage(3);
    ShowWarning(true, CheckInputs);
    // 13 is the Enter key code; PressEnter takes it by reference.
    int key = 13;
    // Enter in the unit field FE4 also calculates: the key is consumed (set to 0), the earlier
    // warning is hidden and FE0 shows the Stabstahl value 7,60.
    m_calc->PressEnter(u"T3FE4"_s, key);
    QCOMPARE(key, 0);
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(fields().text(u"T3FE0"_s), u"7,60"_s);
    // no check on the way: the text stays as typed
    fields().setText(u"T3nS"_s, u"8.0"_s);
    key = 13;
    m_calc->PressEnter(u"T3nS"_s, key);
    QCOMPARE(fields().text(u"T3nS"_s), u"8.0"_s);
    // The unchecked point then makes the calculation fail.
    QCOMPARE(WarningLine::instance().text(), CheckInputs);
}

QTEST_GUILESS_MAIN(FtgEinheitenTest)
#include "tst_ftgeinheiten.moc"
