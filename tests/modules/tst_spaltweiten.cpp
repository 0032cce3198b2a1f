/*
 * Tests the slot-width calculation on its field model, without widgets, against profiles placed in
 * a reference fixture. Each test gets a fresh calculation with its profile lists filled and
 * BaseInputs entered. It then sets fields, calls the tab, button and Enter handlers and compares
 * field texts. Expected results are "name=text" strings checked by VerifyFields, where a "!="
 * entry holds the warning text. Results fill two groups of eight fields, p and m. The stopping
 * cases show the p group being written before the m group.
 */
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/Spaltweiten/SpaltweitenCalculation.h"

#include "modules/ModelDriver.h"
#include "modules/ReferenceFixture.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The inputs every test starts from, filled in init. requiredFields builds one row per entry from
// the name before '='.
const QStringList BaseInputs = {
    u"OProfil=V 25"_s, u"SProfil=T 30"_s, u"Dklein=300"_s, u"Dgroß=310"_s, u"Spaltweite=0,2"_s,
};
// The order results() reads the fields in. BaseResults and the stop expectations follow the same
// order, which the prefix arithmetic in stops() relies on.
const QStringList ResultFields = {
    u"pFSWmin"_s, u"pFSWmid"_s, u"pFSWmax"_s, u"pSWmin"_s, u"pSWmid"_s, u"pSWmax"_s, u"pBRmin"_s, u"pBRmax"_s,
    u"mFSWmin"_s, u"mFSWmid"_s, u"mFSWmax"_s, u"mSWmin"_s, u"mSWmid"_s, u"mSWmax"_s, u"mBRmin"_s, u"mBRmax"_s,
};
// the base case's results
const QStringList BaseResults = {
    u"pFSWmin=0,040"_s, u"pFSWmid=0,088"_s, u"pFSWmax=0,136"_s, u"pSWmin=0,202"_s, u"pSWmid=0,200"_s,
    u"pSWmax=0,198"_s, u"pBRmin=143,667"_s, u"pBRmax=148,667"_s, u"mFSWmin=0,260"_s, u"mFSWmid=0,312"_s,
    u"mFSWmax=0,364"_s, u"mSWmin=0,198"_s, u"mSWmid=0,200"_s, u"mSWmax=0,202"_s, u"mBRmin=156,333"_s,
    u"mBRmax=161,333"_s,
};
// The warning a run shows when it stops on bad input or unusable reference data.
const QString CheckInputs = u"Fehler! Bitte Eingaben überprüfen"_s;
}

// The expected values were worked out independently of the program, in
// exact rational arithmetic, rounded half up to the digits shown; none
// lies near a rounding boundary.
class SpaltweitenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void stops_data();
    void stops();
    void requiredFields_data();
    void requiredFields();
    void pageSwitchesLabel();
    void enterChecksThenCalculates();
    void clearsWholeFrame();

private:
    void verifyFields(const QStringList &expected) const { VerifyFields(m_calc->fields(), expected); }
    // Gives the sixteen result texts in ResultFields order, so a whole result set can be compared
    // with a list of empty strings.
    QStringList results() const;

    // Holds the test profiles. use() in initTestCase makes them the reference data every
    // calculation reads.
    ReferenceFixture m_database;
    std::unique_ptr<SpaltweitenCalculation> m_calc;
};

void SpaltweitenTest::initTestCase()
{
    // Values are passed as texts with decimal commas, as the profile table stores them.
    m_database.addProfile(u"V 25"_s, u"2,5"_s, u"4"_s, u"6,6"_s, u"8,0215"_s, u"1,6566"_s);
    m_database.addProfile(u"T 30"_s, u"3"_s, u"6"_s, u"13,5"_s, u"39"_s, u"2,6667"_s);
    m_database.addProfile(u"D 18"_s, u"1,8"_s, u"3,2"_s, u"4,1"_s, u"3"_s, u"1,4"_s);
    m_database.addProfile(u"T 45"_s, u"2,5"_s, u"4,5"_s, u"8,4"_s, u"12"_s, u"1,9"_s);
    // a rod whose neutral fibre lies 7 mm inside an outer surface (4 + 6 - 2 - 1)
    m_database.addProfile(u"S 6"_s, u"3"_s, u"6"_s, u"18"_s, u"54"_s, u"2"_s);
    // Repeats T 30 without its last value. The stop row "Stützstab ohne Schwerpunkt" relies on
    // that gap.
    m_database.addProfile(u"T 30 alt"_s, u"3"_s, u"6"_s, u"13,5"_s, u"39"_s);
    m_database.use();
    // "T 30 alt" is left out of the offered names, yet it can still be typed into a field.
    // startState expects the lists to equal this order.
    ReferenceNames().profiles = QStringList{u"D 18"_s, u"S 6"_s, u"T 30"_s, u"T 45"_s, u"V 25"_s};
}

void SpaltweitenTest::init()
{
    // A fresh calculation per test, so page, results, colours and warnings never carry over.
    m_calc = std::make_unique<SpaltweitenCalculation>();
    FillReferenceLists(m_calc->fields());
    ShowWarning(false);
    // Filled last, so every test starts from the base case with no results yet.
    FillFields(m_calc->fields(), BaseInputs);
}

QStringList SpaltweitenTest::results() const
{
    QStringList texts;
    for (const QString &name : ResultFields)
        texts << m_calc->fields().text(name);
    return texts;
}

void SpaltweitenTest::startState()
{
    const FieldModel &fields = m_calc->fields();
    // Page 1 is shown at start and Tab21, page 2's panel, is hidden.
    QCOMPARE(m_calc->visiblePage(), 1);
    QVERIFY(fields.isHidden(u"Tab21"_s));
    for (const QString &picture : {u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s})
        QVERIFY(fields.isHidden(picture));
    QCOMPARE(fields.text(u"Label1"_s), u"Außendurchmesser"_s);
    for (const QString &name : ResultFields) {
        QVERIFY(fields.isReadOnly(name));
        // Every result field is read-only and tinted as a result.
        QCOMPARE(fields.color(name), FieldColors::Result);
    }
    // the profile lists are filled from the database
    QCOMPARE(fields.items(u"OProfil"_s), ReferenceNames().profiles);
    QCOMPARE(fields.items(u"SProfil"_s), ReferenceNames().profiles);
}

void SpaltweitenTest::calculates_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Konus 300 bis 310") << QStringList{} << 1 << BaseResults;
    // the page shown changes nothing: both pages are filled
    QTest::newRow("Konus 300 bis 310, innen gezeigt") << QStringList{} << 2 << BaseResults;
    // forming exactly undoes the slot width set for the mean diameter
    QTest::newRow("Zylinder 500") << QStringList{u"Dklein=500"_s, u"Dgroß=500"_s} << 1
        << QStringList{u"pFSWmin=0,083"_s, u"pFSWmid=0,132"_s, u"pFSWmax=0,180"_s, u"pSWmin=0,200"_s,
                       u"pSWmid=0,200"_s, u"pSWmax=0,200"_s, u"pBRmin=243,667"_s, u"pBRmax=243,667"_s,
                       u"mFSWmin=0,217"_s, u"mFSWmid=0,268"_s, u"mFSWmax=0,320"_s, u"mSWmin=0,200"_s,
                       u"mSWmid=0,200"_s, u"mSWmax=0,200"_s, u"mBRmin=256,333"_s, u"mBRmax=256,333"_s};
    // On a steep cone the set widths stray far more from the mean width than in the base case:
    // 0,469 and 0,308 around 0,350 in one group, 0,249 and 0,390 in the other. The two groups run
    // in opposite directions, as they do in the base case (0,202/0,198 against 0,198/0,202).
    QTest::newRow("steiler Konus 150 bis 400") << QStringList{u"Dklein=150"_s, u"Dgroß=400"_s, u"Spaltweite=0,35"_s} << 1
        << QStringList{u"pFSWmin=0,171"_s, u"pFSWmid=0,219"_s, u"pFSWmax=0,266"_s, u"pSWmin=0,469"_s,
                       u"pSWmid=0,350"_s, u"pSWmax=0,308"_s, u"pBRmin=68,667"_s, u"pBRmax=193,667"_s,
                       u"mFSWmin=0,429"_s, u"mFSWmid=0,481"_s, u"mFSWmax=0,534"_s, u"mSWmin=0,249"_s,
                       u"mSWmid=0,350"_s, u"mSWmax=0,390"_s, u"mBRmin=81,333"_s, u"mBRmax=206,333"_s};
    // every profile value in use differs from the others; the rod's width does not count
    QTest::newRow("D 18 auf T 45") << QStringList{u"OProfil=D 18"_s, u"SProfil=T 45"_s, u"Dklein=612,5"_s,
                                                  u"Dgroß=640"_s, u"Spaltweite=0,125"_s} << 1
        << QStringList{u"pFSWmin=0,046"_s, u"pFSWmid=0,095"_s, u"pFSWmax=0,145"_s, u"pSWmin=0,126"_s,
                       u"pSWmid=0,125"_s, u"pSWmax=0,124"_s, u"pBRmin=301,450"_s, u"pBRmax=315,200"_s,
                       u"mFSWmin=0,104"_s, u"mFSWmid=0,155"_s, u"mFSWmax=0,205"_s, u"mSWmin=0,124"_s,
                       u"mSWmid=0,125"_s, u"mSWmax=0,126"_s, u"mBRmin=311,050"_s, u"mBRmax=324,800"_s};
}

void SpaltweitenTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    FillFields(m_calc->fields(), inputs);
    // page * 10 gives the header name Tab10 or Tab20.
    m_calc->TabClick(u"Tab%1"_s.arg(page * 10));
    QCOMPARE(m_calc->visiblePage(), page);
    m_calc->BtnBerechnenClick();
    QVERIFY2(!WarningLine::instance().isShown(), qPrintable(WarningLine::instance().text()));
    verifyFields(expected);
    // Running the calculation leaves the shown page unchanged.
    QCOMPARE(m_calc->visiblePage(), page);
}

void SpaltweitenTest::stops_data()
{
    // a run after the base case: results are "name=text" of what the
    // failing run leaves; all fields not named keep the base case's text
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // A profile name absent from the fixture stops the run before any result is written; the empty
    // expectation leaves all base results in place.
    QTest::newRow("Oberflächendraht unbekannt") << QStringList{u"OProfil=X 99"_s} << QStringList{};
    QTest::newRow("Stützstab unbekannt") << QStringList{u"SProfil=X 99"_s} << QStringList{};
    QTest::newRow("Stützstab ohne Schwerpunkt") << QStringList{u"SProfil=T 30 alt"_s} << QStringList{};
    QTest::newRow("Spaltweite keine Zahl") << QStringList{u"Spaltweite=0,2a"_s} << QStringList{};
    // A point in a diameter stops the run here. The Enter check in enterChecksThenCalculates turns
    // a point into a comma first.
    QTest::newRow("Durchmesser mit Punkt") << QStringList{u"Dgroß=310.5"_s} << QStringList{};
    // Diameters that sum to zero stop the run without writing results.
    QTest::newRow("Dk + Dg = 0") << QStringList{u"Dklein=300"_s, u"Dgroß=-300"_s} << QStringList{};
    // slots outside: the neutral radius is 0 at the small and mean radius 7;
    // the slot widths to set are written, then the run stops
    QTest::newRow("neutraler Radius außen 0") << QStringList{u"SProfil=S 6"_s, u"Dklein=14"_s, u"Dgroß=14"_s}
        << QStringList{u"pFSWmin=-2,500"_s, u"pFSWmid=-2,500"_s, u"pFSWmax=-2,500"_s};
    // slots inside at radius -7: the outside page is complete before the run stops
    QTest::newRow("neutraler Radius innen 0") << QStringList{u"SProfil=S 6"_s, u"Dklein=-14"_s, u"Dgroß=-14"_s}
        << QStringList{u"pFSWmin=2,800"_s, u"pFSWmid=2,900"_s, u"pFSWmax=3,000"_s, u"pSWmin=0,200"_s,
                       u"pSWmid=0,200"_s, u"pSWmax=0,200"_s, u"pBRmin=-14,000"_s, u"pBRmax=-14,000"_s,
                       u"mFSWmin=-2,500"_s, u"mFSWmid=-2,500"_s, u"mFSWmax=-2,500"_s};
}

void SpaltweitenTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    // A base run first fills every result field, so the failing run's partial writes can be told
    // apart from untouched fields.
    m_calc->BtnBerechnenClick();
    verifyFields(BaseResults);
    FillFields(m_calc->fields(), inputs);
    m_calc->BtnBerechnenClick();
    QVERIFY(WarningLine::instance().isShown());
    // The failing run writes from the start of ResultFields. So the first expected.size() base
    // results are replaced and the rest keep their text. For "neutraler Radius außen 0" that gives
    // three entries: pFSWmin..pFSWmax become -2,500 and BaseResults from pSWmin on stay, plus the
    // warning entry.
    verifyFields(BaseResults.mid(expected.size()) + expected + QStringList{u"!="_s + CheckInputs});
}

void SpaltweitenTest::requiredFields_data()
{
    QTest::addColumn<QString>("empty");
    // Row names are the field names, so a failing row shows which empty field went unnoticed.
    for (const QString &input : BaseInputs) {
        const QString name = input.left(input.indexOf(u'='));
        QTest::newRow(qPrintable(name)) << name;
    }
}

void SpaltweitenTest::requiredFields()
{
    QFETCH(QString, empty);
    // Only that one field is emptied; the other base inputs stay filled.
    FillFields(m_calc->fields(), {empty + u"="_s});
    m_calc->BtnBerechnenClick();
    verifyFields({u"!=Bitte alle Felder ausfüllen!"_s});
    // An incomplete input writes no result at all.
    QCOMPARE(results(), QStringList(ResultFields.size(), QString()));
}

void SpaltweitenTest::pageSwitchesLabel()
{
    const FieldModel &fields = m_calc->fields();
    // The header's image switches the page just like the header itself.
    m_calc->TabClick(u"Tab20Image"_s);
    QCOMPARE(m_calc->visiblePage(), 2);
    QVERIFY(fields.isHidden(u"Tab11"_s));
    QVERIFY(!fields.isHidden(u"Tab21"_s));
    QCOMPARE(fields.text(u"Label1"_s), u"Innendurchmesser"_s);
    // Clicking the current page's header again changes neither the page nor the caption.
    m_calc->TabClick(u"Tab20"_s);
    QCOMPARE(m_calc->visiblePage(), 2);
    QCOMPARE(fields.text(u"Label1"_s), u"Innendurchmesser"_s);
    // only the tab headers switch the page
    m_calc->TabClick(u"Tab21"_s);
    m_calc->TabClick(u"Label1"_s);
    QCOMPARE(m_calc->visiblePage(), 2);
    QCOMPARE(fields.text(u"Label1"_s), u"Innendurchmesser"_s);
    // Returning to page 1 shows its panel, hides page 2's panel and restores the outside caption.
    m_calc->TabClick(u"Tab10Image"_s);
    QCOMPARE(m_calc->visiblePage(), 1);
    QVERIFY(!fields.isHidden(u"Tab11"_s));
    QVERIFY(fields.isHidden(u"Tab21"_s));
    QCOMPARE(fields.text(u"Label1"_s), u"Außendurchmesser"_s);
    // the pictures stay hidden whichever page is shown
    QVERIFY(fields.isHidden(u"Image2"_s));
}

void SpaltweitenTest::enterChecksThenCalculates()
{
    // a point is turned into a comma by the check before the run
    FillFields(m_calc->fields(), {u"Spaltweite=0.2"_s});
    // Passed by reference. The handler resets it to 0 once it has handled the key, for a failing
    // check as well.
    int key = 13;
    m_calc->PressEnter(u"Spaltweite"_s, key);
    QCOMPARE(key, 0);
    // The base results plus the converted text show that the run used 0,2.
    verifyFields(BaseResults + QStringList{u"Spaltweite=0,2"_s});
    QVERIFY(!WarningLine::instance().isShown());

    // a field that fails its check calculates nothing
    m_calc->BtnLeerenClick();
    FillFields(m_calc->fields(), BaseInputs + QStringList{u"Dklein=3oo"_s});
    key = 13;
    m_calc->PressEnter(u"Dklein"_s, key);
    QCOMPARE(key, 0);
    verifyFields({u"!=Feld muss eine Zahl sein!"_s});
    QCOMPARE(results(), QStringList(ResultFields.size(), QString()));
}

void SpaltweitenTest::clearsWholeFrame()
{
    // Page 2 and a completed run before clearing, to show that clearing empties inputs and results
    // but keeps page and caption.
    m_calc->TabClick(u"Tab20"_s);
    m_calc->BtnBerechnenClick();
    m_calc->BtnLeerenClick();
    for (const QString &input : BaseInputs)
        QVERIFY2(m_calc->fields().text(input.left(input.indexOf(u'='))).isEmpty(), qPrintable(input));
    QCOMPARE(results(), QStringList(ResultFields.size(), QString()));
    // the page and its caption stay
    QCOMPARE(m_calc->visiblePage(), 2);
    QCOMPARE(m_calc->fields().text(u"Label1"_s), u"Innendurchmesser"_s);
}

QTEST_GUILESS_MAIN(SpaltweitenTest)
#include "tst_spaltweiten.moc"
