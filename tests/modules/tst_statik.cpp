/*
 * Tests the static calculation on its field model against a reference test database. initTestCase
 * fills the database with test profiles and materials, some of them deliberately unusable. One
 * dialog stub stays installed for the whole run. init builds a fresh calculation, fills its lists
 * and clears the "Statik" report variables, the warning line and the recorded dialogs. Page 1
 * holds the single calculations chosen by "auswahl". Page 2, shown at start, is the screen page
 * with the n-fields, and page 3 the struts with the n2-fields. Tests switch pages, set values,
 * call the handlers and compare texts, colours, warnings and report entries.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Statik/StatikCalculation.h"
#include "reports/ReportVariables.h"

#include "modules/ModelDriver.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Name of the report-variable group. The calculation also reports it as its mask group.
const QString Group = u"Statik"_s;
// A complete screen-page input. Rows append entries that override or empty single names.
const QStringList ScreenInputs = {
    u"nOProfil=ST 30"_s, u"nSProfil=ST 60"_s, u"nAD=1000"_s, u"nID=200"_s, u"nAStaebe=25"_s, u"nAStreben=400"_s,
    u"nGSieb=50"_s, u"nGStütz=30"_s, u"nWerkstoff=ST-Stahl"_s, u"nDruck=2"_s, u"nBeladung1=100"_s,
};
// A complete strut-page input using side lengths. Both Gewicht fields are 0 here.
const QStringList StrutInputs = {
    u"n2AD=1000"_s, u"n2ID=500"_s, u"ComboBox2=Seitenlängen"_s, u"n2SSH=20"_s, u"n2SSL=600"_s, u"n2GSieb=0"_s,
    u"n2GStütz=0"_s, u"n2Werkstoff=ST-Stahl"_s, u"n2Druck=7"_s,
};
// The four outputs of the single-calculation page. singleCalculations expects each to be empty
// unless a row names it.
const QStringList SingleResults = {u"Ausgabe1"_s, u"Ausgabe2"_s, u"Ausgabe3"_s, u"Ausgabe4"_s};
}

// Expected values worked out independently in high-precision arithmetic
// and rounded half up to the digits shown.
class StatikTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startState();
    void screenPage_data();
    void screenPage();
    void strutVerdict_data();
    void strutVerdict();
    void reportAfterStrutPage();
    void reportOnSinglePage();
    void sharedInputsFollowVisiblePage();
    void loadModeOnBothPages();
    void shapeCaptions();
    void requiredCheckSeesOwnPage();
    void referenceFaults_data();
    void referenceFaults();
    void itemRows_data();
    void itemRows();
    void singleCalculations_data();
    void singleCalculations();
    void missingYield_data();
    void missingYield();
    void clearsVisiblePage();

private:
    void fill(const QStringList &assignments) { SetValues(m_calc->fields(), assignments); }
    // Returns "<missing>" for a name that is not reported, so an absent entry never passes as an
    // empty one.
    QString report(const QString &name, quint32 *color = nullptr) const;

    std::unique_ptr<ReferenceTestDatabase> m_database;
    AnsweringDialogs m_dialogs;
    // A member rather than a local, so the stub stays installed from initTestCase until the run
    // ends.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    std::unique_ptr<StatikCalculation> m_calc;
};

void StatikTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    m_database->connect(Fstuffn());
    // Columns in order: Profil, Breite, Höhe, Fläche, Schwerpunkt, lx. The profile values reported
    // by screenPage (%bo%=3, %so%=2, %io%=20) come from the ST 30 row.
    const QString profile = u"INSERT INTO profile (Profil, Breite, `Höhe`, `Fläche`, Schwerpunkt, lx) VALUES (?, ?, ?, ?, ?, ?)"_s;
    m_database->execute(profile, {u"ST 30"_s, 3, 5, 9, 2, 20});
    m_database->execute(profile, {u"ST 60"_s, 6, 12, 50, 6, 800});
    // ST 0 has lx 0 and ST X a centroid that is no number, for the "lx 0" and "centroid no number"
    // fault rows.
    m_database->execute(profile, {u"ST 0"_s, 3, 5, 9, 2, 0});
    m_database->execute(profile, {u"ST X"_s, 3, 5, 9, u"x"_s, 20});
    const QString material = u"INSERT INTO werkstoffe (Werkstoff, EModul, Dehngrenze50, Dehngrenze100, Dehngrenze200, "
                             "Dehngrenze300, Dehngrenze400, Dehngrenze500) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // A modulus of 200 and yield values falling from 200 at 50 °C to 150 at 500 °C.
    m_database->execute(material, {u"ST-Stahl"_s, 200, 200, 190, 180, 170, 160, 150});
    // yield 0 below 62,5 °C, none (NULL) up to 125 °C, no number above 425 °C
    m_database->execute(material, {u"ST-Leer"_s, QVariant(), 0, QVariant(), 180, 170, 160, u"x"_s});
    // ST 99 and ST-Fehlt are offered in the lists but have no row in the tables, for the
    // unknown-profile and unknown-material cases.
    ReferenceNames().profiles = {u"ST 30"_s, u"ST 60"_s, u"ST 0"_s, u"ST X"_s, u"ST 99"_s};
    ReferenceNames().materials = {u"ST-Stahl"_s, u"ST-Leer"_s, u"ST-Fehlt"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void StatikTest::init()
{
    m_calc = std::make_unique<StatikCalculation>();
    FillReferenceLists(m_calc->fields());
    // Emptied before each test, so counts such as 36 entries come only from that test's runs.
    ReportVariables(Group).clear();
    ShowWarning(false);
    // Collects the texts of dialogs raised since init; tests compare it with the expected
    // messages.
    m_dialogs.shown.clear();
}

QString StatikTest::report(const QString &name, quint32 *color) const
{
    // A linear search by VarName that takes the first match and reports its colour only when
    // asked.
    for (const auto &entry : ReportVariables(Group)) {
        if (entry.VarName == name) {
            if (color)
                *color = entry.VarColor;
            return entry.VarValue;
        }
    }
    return u"<missing>"_s;
}

void StatikTest::startState()
{
    const FieldModel &f = m_calc->fields();
    QCOMPARE(m_calc->maskGroup(), Group);
    // The calculation opens on the screen page; the single-calculation and strut panels are
    // hidden.
    QCOMPARE(m_calc->visiblePage(), 2);
    QVERIFY(f.isHidden(u"Tab11"_s));
    QVERIFY(f.isHidden(u"Tab31"_s));
    QCOMPARE(f.text(u"ComboBox1"_s), u"Durchmesser"_s);
    QCOMPARE(f.items(u"ComboBox2"_s), (QStringList{u"Durchmesser"_s, u"Seitenlängen"_s}));
    QVERIFY(f.text(u"auswahl"_s).isEmpty());
    // Two spaces inside the item text; missingYield and singleCalculations select it with exactly
    // this spelling.
    QCOMPARE(f.items(u"auswahl"_s).value(1), u"Berstdruck  Rohr/Gehäuse"_s);
    QVERIFY(f.isChecked(u"RadioButton3"_s) && f.isChecked(u"RadioButton1"_s));
    // In mass mode the mass is typed and the load is a read-only result.
    QVERIFY(!f.isReadOnly(u"nBeladung1"_s) && f.isReadOnly(u"nBeladung2"_s));
    QCOMPARE(f.color(u"nBeladung2"_s), FieldColors::Result);
    for (const QString &name : {u"nOBS"_s, u"nSBS"_s, u"nODB"_s, u"nSDB"_s, u"n2SBS"_s, u"n2SDB1"_s, u"n2SDB2"_s, u"Ausgabe1"_s}) {
        QVERIFY2(f.isReadOnly(name), qPrintable(name));
        QCOMPARE(f.color(name), FieldColors::Result);
    }
    // page "alt" before any item: the wall row and the deflection of the wire
    for (const QString &shown : {u"Profil"_s, u"Eingabe1"_s, u"Ausgabe1"_s, u"Label22"_s, u"Ausgabe3"_s})
        QVERIFY2(!f.isHidden(shown), qPrintable(shown));
    for (const QString &hidden : {u"Werkstoff"_s, u"Eingabe2"_s, u"Ausgabe2"_s, u"Ausgabe4"_s, u"Label17"_s})
        QVERIFY2(f.isHidden(hidden), qPrintable(hidden));
    QCOMPARE(f.text(u"Label12"_s), u"Äquivalente Wandstärke"_s);
    QCOMPARE(f.text(u"Label18"_s), u"Oberflächendraht"_s);
}

void StatikTest::screenPage_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("reported");

    // Area of the annulus: π/4 · (1000² − 200²) = 753982,24 mm². Load: mass · 9,81 over the area
    // in m², 100 · 9,81 / 0,753982 = 1301,09.
    QTest::newRow("annulus, mass") << QStringList()
        << QStringList{u"nBeladung2=1301,09"_s, u"nOBS=4,7424"_s, u"nSBS=56,2061"_s, u"nODB=0,0003"_s, u"nSDB=1,0117"_s}
        << QStringList{u"%a%=753982,24"_s, u"%ad%=1000"_s, u"%id%=200"_s, u"%b%="_s, u"%l%="_s, u"%fd%=0,2000"_s,
                       u"%fl%=0,0013"_s, u"%fw%=0,0010"_s, u"%fs%=0,2023"_s, u"%e%=200000,0"_s, u"%bo%=3"_s,
                       u"%so%=2"_s, u"%io%=20"_s, u"%bs%=6"_s, u"%hs%=12"_s, u"%is%=800"_s, u"%m%=100"_s,
                       u"%bsod%=4,7424"_s, u"%dbss%=1,0117"_s, u"%dbbar%="_s};
    // nID 0 gives the full circle π/4 · 1000² = 785398,16 mm², so the load falls to 981 / 0,785398
    // = 1249,05.
    QTest::newRow("full circle") << QStringList{u"nID=0"_s}
        << QStringList{u"nBeladung2=1249,05"_s, u"nOBS=4,7402"_s, u"nSBS=56,1801"_s, u"nSDB=1,0112"_s}
        << QStringList{u"%a%=785398,16"_s};
    // Side lengths 1000 by 500 give 500000 mm² and a load of 981 / 0,5 = 1962,00. It shows on both
    // pages' load fields.
    QTest::newRow("rectangle, mass") << QStringList{u"ComboBox1=Seitenlängen"_s, u"nID=500"_s}
        << QStringList{u"nBeladung2=1962,00"_s, u"n2Beladung2=1962,00"_s, u"nOBS=4,7703"_s, u"nSBS=56,5366"_s, u"nSDB=1,0177"_s}
        << QStringList{u"%a%=500000,00"_s, u"%ad%="_s, u"%id%="_s, u"%b%=1000"_s, u"%l%=500"_s, u"%fl%=0,0020"_s,
                       u"%fs%=0,2035"_s};
}

void StatikTest::screenPage()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, reported);
    fill(ScreenInputs + inputs);
    m_calc->BtnBerechnenClick();
    QVERIFY2(!WarningLine::instance().isShown(), qPrintable(WarningLine::instance().text()));
    for (const QString &e : expected)
        QCOMPARE(m_calc->fields().text(e.section(u'=', 0, 0)), e.section(u'=', 1));
    // After a run the group always holds 36 entries; faulty and single-page runs below keep the
    // same count.
    QCOMPARE(ReportVariables(Group).size(), qsizetype(36));
    for (const QString &r : reported)
        QCOMPARE(report(r.section(u'=', 0, 0)), r.section(u'=', 1));
    quint32 color = 0;
    QCOMPARE(report(u"%bed%"_s, &color), QString());
    // The strut verdict does not apply on the screen page: the entry is empty and coloured as not
    // applicable.
    QCOMPARE(color, Verdict::NotApplicable);
}

void StatikTest::strutVerdict_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("deflection");
    QTest::addColumn<bool>("tooLarge");
    // fs = 0,7 + load/10⁶: at 90123 N/m² the deflection shows 2,0000, the allowed value
    QTest::newRow("equal is too large") << u"90123"_s << u"4593,43"_s << u"2,0000"_s << true;
    // Mass from load on the 0,5 m² strut area: 90000 · 0,5 / 9,81 = 4587,16. The other row gives
    // 90123 · 0,5 / 9,81 = 4593,43.
    QTest::newRow("below") << u"90000"_s << u"4587,16"_s << u"1,9997"_s << false;
}

void StatikTest::strutVerdict()
{
    QFETCH(QString, load);
    QFETCH(QString, mass);
    QFETCH(QString, deflection);
    QFETCH(bool, tooLarge);
    m_calc->TabClick(u"Tab30"_s);
    fill(StrutInputs);
    // Switches to load mode, so the load below is the input and the mass becomes the result.
    m_calc->ButtonClick(u"RadioButton2"_s);
    fill({u"n2Beladung2="_s + load});
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->fields().text(u"n2Beladung1"_s), mass);
    // The derived mass is copied to the screen page's mass field as well.
    QCOMPARE(m_calc->fields().text(u"nBeladung1"_s), mass);
    QCOMPARE(m_calc->fields().text(u"n2SDB1"_s), deflection);
    QCOMPARE(m_calc->fields().text(u"n2SDB2"_s), u"2,0000"_s);
    // Both deflection fields turn red once the deflection reaches the allowed value, not only when
    // it exceeds it.
    const quint32 colour = tooLarge ? Verdict::Failed : FieldColors::Result;
    QCOMPARE(m_calc->fields().color(u"n2SDB1"_s), colour);
    QCOMPARE(m_calc->fields().color(u"n2SDB2"_s), colour);
    QCOMPARE(WarningLine::instance().isShown(), tooLarge);
    if (tooLarge)
        QCOMPARE(WarningLine::instance().text(), u"Durchbiegung > zulässige Durchbiegung"_s);
    quint32 bed = 0;
    report(u"%bed%"_s, &bed);
    // The report's verdict colour follows the same boundary as the field colours.
    QCOMPARE(bed, tooLarge ? Verdict::Failed : Verdict::Passed);
}

void StatikTest::reportAfterStrutPage()
{
    m_calc->TabClick(u"Tab30"_s);
    fill({u"n2AD=1000"_s, u"n2ID=200"_s, u"n2SSH=50"_s, u"n2SSL=600"_s, u"n2GSieb=50"_s, u"n2GStütz=30"_s,
          u"n2Werkstoff=ST-Stahl"_s, u"n2Druck=2"_s, u"n2Beladung1=100"_s});
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->fields().text(u"n2SBS"_s), u"21,8529"_s);
    QCOMPARE(m_calc->fields().text(u"n2SDB1"_s), u"0,0328"_s);
    QCOMPARE(m_calc->fields().text(u"n2Beladung2"_s), u"1301,09"_s);
    // the copies on the other page follow
    QCOMPARE(m_calc->fields().text(u"nDruck"_s), u"2"_s);
    // After a strut-page run the report carries 0 for every profile value, while area and
    // deflection entries are filled.
    for (const QString &profileValue : {u"%bo%"_s, u"%so%"_s, u"%io%"_s, u"%bs%"_s, u"%hs%"_s, u"%is%"_s})
        QCOMPARE(report(profileValue), u"0"_s);
    QCOMPARE(report(u"%a%"_s), u"753982,24"_s);
    QCOMPARE(report(u"%fs%"_s), u"0,2023"_s);
    // The strut bending stress on the report equals the n2SBS field shown above.
    QCOMPARE(report(u"%bsbar%"_s), u"21,8529"_s);
    QCOMPARE(report(u"%dbbarmax%"_s), u"2,0000"_s);
    QCOMPARE(report(u"%hbar%"_s), u"50"_s);
    quint32 bed = 0;
    report(u"%bed%"_s, &bed);
    QCOMPARE(bed, Verdict::Passed);
}

void StatikTest::reportOnSinglePage()
{
    // Screen inputs are set, but the run happens on page 1, so the screen results stay empty.
    fill(ScreenInputs);
    m_calc->TabClick(u"Tab10"_s);
    fill({u"auswahl=Rechteckprofil"_s});
    m_calc->auswahlChange();
    fill({u"Werkstoff=ST-Stahl"_s, u"Eingabe1=0,5"_s, u"Eingabe2=200"_s, u"Eingabe3=3"_s, u"Eingabe4=10"_s, u"Eingabe5=2"_s});
    m_calc->BtnBerechnenClick();
    QVERIFY(m_calc->fields().text(u"nOBS"_s).isEmpty());
    QCOMPARE(ReportVariables(Group).size(), qsizetype(36));
    // The same material reports 200,0 here against 200000,0 after a screen-page run.
    QCOMPARE(report(u"%e%"_s), u"200,0"_s);
    // Computed screen values are zeroed, while the plain screen inputs (%pod%, %p%) are still
    // reported.
    QCOMPARE(report(u"%a%"_s), u"0,00"_s);
    QCOMPARE(report(u"%fs%"_s), u"0,0000"_s);
    QCOMPARE(report(u"%bo%"_s), u"0"_s);
    QCOMPARE(report(u"%pod%"_s), u"ST 30"_s);
    QCOMPARE(report(u"%p%"_s), u"2"_s);
}

void StatikTest::sharedInputsFollowVisiblePage()
{
    fill({u"nDruck=3"_s});
    // InputChange copies a shared input to its twin on the other page.
    m_calc->InputChange(u"nDruck"_s);
    QCOMPARE(m_calc->fields().text(u"n2Druck"_s), u"3"_s);
    // The header's label also switches to the strut page, which the copy back relies on.
    m_calc->TabClick(u"Tab30Label"_s);
    fill({u"n2Druck=4"_s, u"n2Werkstoff=ST-Stahl"_s});
    m_calc->InputChange(u"n2Druck"_s);
    QCOMPARE(m_calc->fields().text(u"nDruck"_s), u"4"_s);
    QCOMPARE(m_calc->fields().text(u"nWerkstoff"_s), u"ST-Stahl"_s);
    // the strut length is no shared input
    fill({u"n2SSL=600"_s});
    m_calc->InputChange(u"n2SSL"_s);
    QVERIFY(m_calc->fields().text(u"nAStreben"_s).isEmpty());
}

void StatikTest::loadModeOnBothPages()
{
    const FieldModel &f = m_calc->fields();
    // RadioButton4 on the strut page also checks its twin RadioButton2, so both pages share one
    // load mode.
    m_calc->ButtonClick(u"RadioButton4"_s);
    QVERIFY(f.isChecked(u"RadioButton2"_s) && f.isChecked(u"RadioButton4"_s));
    QVERIFY(!f.isChecked(u"RadioButton1"_s) && !f.isChecked(u"RadioButton3"_s));
    for (const QString &mass : {u"nBeladung1"_s, u"n2Beladung1"_s}) {
        QVERIFY(f.isReadOnly(mass));
        QCOMPARE(f.color(mass), FieldColors::Result);
    }
    for (const QString &load : {u"nBeladung2"_s, u"n2Beladung2"_s}) {
        QVERIFY(!f.isReadOnly(load));
        QCOMPARE(f.color(load), FieldColors::White);
    }
    // nBeladung1 is emptied, so the 100,00 below can only come from the load: 1962 · 0,5 / 9,81.
    fill(ScreenInputs + QStringList{u"ComboBox1=Seitenlängen"_s, u"nID=500"_s, u"nBeladung1="_s, u"nBeladung2=1962"_s});
    m_calc->BtnBerechnenClick();
    QCOMPARE(f.text(u"nBeladung1"_s), u"100,00"_s);
    QCOMPARE(f.text(u"nOBS"_s), u"4,7703"_s);
    // Back to mass mode on both pages: RadioButton3 is checked and the strut load is read-only
    // again.
    m_calc->ButtonClick(u"RadioButton1"_s);
    QVERIFY(f.isChecked(u"RadioButton3"_s) && !f.isReadOnly(u"nBeladung1"_s) && f.isReadOnly(u"n2Beladung2"_s));
}

void StatikTest::shapeCaptions()
{
    const FieldModel &f = m_calc->fields();
    fill({u"ComboBox2=Seitenlängen"_s});
    // The two shape boxes mirror each other. Captions switch between Länge/Breite and Außen/Innen,
    // and Label48 and Label86 show only for side lengths.
    m_calc->ListChange(u"ComboBox2"_s);
    QCOMPARE(f.text(u"ComboBox1"_s), u"Seitenlängen"_s);
    for (const QString &l : {u"varLabel1"_s, u"varLabel3"_s})
        QCOMPARE(f.text(l), u"Länge"_s);
    for (const QString &b : {u"varLabel2"_s, u"varLabel4"_s})
        QCOMPARE(f.text(b), u"Breite"_s);
    QVERIFY(!f.isHidden(u"Label48"_s) && !f.isHidden(u"Label86"_s));
    fill({u"ComboBox1=Durchmesser"_s});
    m_calc->ListChange(u"ComboBox1"_s);
    QCOMPARE(f.text(u"ComboBox2"_s), u"Durchmesser"_s);
    QCOMPARE(f.text(u"varLabel3"_s), u"Außen"_s);
    QCOMPARE(f.text(u"varLabel2"_s), u"Innen"_s);
    QVERIFY(f.isHidden(u"Label48"_s) && f.isHidden(u"Label86"_s));
}

void StatikTest::requiredCheckSeesOwnPage()
{
    // the strut page's own fields are empty: the screen page still calculates
    fill(ScreenInputs);
    m_calc->BtnBerechnenClick();
    QCOMPARE(m_calc->fields().text(u"nOBS"_s), u"4,7424"_s);
    // Emptying one screen-page field now stops the run with the required-fields warning.
    fill({u"nAStreben="_s});
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), u"Bitte alle Felder ausfüllen!"_s);
    QCOMPARE(ReportVariables(Group).size(), qsizetype(36));
    // The failed run resets %fs% to 0,0000, against 0,2023 after the successful run above.
    QCOMPARE(report(u"%fs%"_s), u"0,0000"_s);
    // on the strut page the screen page's strut spacing plays no part
    m_calc->TabClick(u"Tab30"_s);
    // Hides the earlier warning, so the strut-page run starts from none.
    ShowWarning(false);
    fill({u"n2SSH=50"_s, u"n2SSL=600"_s});
    m_calc->BtnBerechnenClick();
    // The allowed deflection is computed although nAStreben is still empty.
    QCOMPARE(m_calc->fields().text(u"n2SDB2"_s), u"2,0000"_s);
}

void StatikTest::referenceFaults_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("unknown profile") << QStringList{u"nSProfil=ST 99"_s};
    QTest::newRow("centroid no number") << QStringList{u"nOProfil=ST X"_s};
    QTest::newRow("no modulus (NULL)") << QStringList{u"nWerkstoff=ST-Leer"_s};
    QTest::newRow("unknown material") << QStringList{u"nWerkstoff=ST-Fehlt"_s};
    QTest::newRow("lx 0") << QStringList{u"nOProfil=ST 0"_s};
    // An inner diameter equal to the outer one leaves an annulus of zero area.
    QTest::newRow("area 0") << QStringList{u"nID=1000"_s};
    // Two commas make the text no number.
    QTest::newRow("input no number") << QStringList{u"nAStaebe=2,5,1"_s};
}

void StatikTest::referenceFaults()
{
    QFETCH(QStringList, inputs);
    fill(ScreenInputs + inputs);
    m_calc->BtnBerechnenClick();
    QCOMPARE(WarningLine::instance().text(), u"Fehler! Bitte Eingaben überprüfen"_s);
    QVERIFY(WarningLine::instance().isShown());
    // A faulty run leaves the screen results empty yet still writes the full report set.
    QVERIFY(m_calc->fields().text(u"nOBS"_s).isEmpty());
    QCOMPARE(ReportVariables(Group).size(), qsizetype(36));
}

void StatikTest::itemRows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("shown");  // "field=caption|unit"
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("equivalent wall") << u"Äquivalente Wandstärke Oberflächendraht"_s
        << QStringList{u"Profil=Profil|"_s, u"Eingabe1=Spaltweite|mm"_s, u"Ausgabe1=Äquivalente Wandstärke|mm"_s}
        << QStringList{u"Werkstoff"_s, u"Eingabe2"_s, u"Eingabe3"_s, u"Eingabe4"_s, u"Eingabe5"_s, u"Ausgabe2"_s,
                       u"Ausgabe3"_s, u"Ausgabe4"_s, u"Label17"_s, u"Label22"_s};
    QTest::newRow("burst pressure") << u"Berstdruck  Rohr/Gehäuse"_s
        << QStringList{u"Werkstoff=Werkstoff|"_s, u"Eingabe1=Temperatur|°C"_s, u"Eingabe2=Berechnungsdruck|bar"_s,
                       u"Eingabe3=Außendurchmesser|mm"_s, u"Eingabe4=Wandstärke|mm"_s, u"Ausgabe1=Wandstärke|mm"_s}
        << QStringList{u"Profil"_s, u"Eingabe5"_s, u"Ausgabe2"_s, u"Ausgabe3"_s, u"Ausgabe4"_s, u"Label17"_s, u"Label22"_s};
    QTest::newRow("triangle") << u"Dreieckprofil"_s
        << QStringList{u"Profil=Profil|"_s, u"Werkstoff=Werkstoff|"_s, u"Eingabe1=Belastung|N/mm²"_s,
                       u"Eingabe2=ungestützte Länge|mm"_s, u"Eingabe3=Spaltweite|mm"_s,
                       u"Ausgabe1=Oberflächendraht|N/mm²"_s, u"Ausgabe2=Stützstab|N/mm²"_s,
                       u"Ausgabe3=Oberflächendraht|mm"_s, u"Ausgabe4=Stützstab|mm"_s}
        << QStringList{u"Eingabe4"_s, u"Eingabe5"_s};
    QTest::newRow("rectangle") << u"Rechteckprofil"_s
        << QStringList{u"Werkstoff=Werkstoff|"_s, u"Eingabe1=Belastung|N/mm²"_s, u"Eingabe2=ungestützte Länge|mm"_s,
                       u"Eingabe3=Profilbreite|mm"_s, u"Eingabe4=Profilhöhe|mm"_s, u"Eingabe5=Profilabstand|mm"_s,
                       u"Ausgabe1=Streckgrenze|N/mm²"_s, u"Ausgabe2=Durchbiegung|mm"_s}
        << QStringList{u"Profil"_s, u"Ausgabe3"_s, u"Ausgabe4"_s, u"Label17"_s, u"Label22"_s};
    QTest::newRow("struts") << u"Stützstreben"_s
        << QStringList{u"Profil=Profil|"_s, u"Werkstoff=Werkstoff|"_s, u"Eingabe1=Belastung|N/mm²"_s,
                       u"Eingabe2=ungestützte Länge|mm"_s, u"Eingabe3=Spaltweite|mm"_s,
                       u"Ausgabe1=Biegespannung|N/mm²"_s, u"Ausgabe3=Durchbiegung|mm"_s, u"Ausgabe4=zulässig|mm"_s}
        << QStringList{u"Eingabe4"_s, u"Eingabe5"_s, u"Ausgabe2"_s, u"Label17"_s, u"Label22"_s};
}

void StatikTest::itemRows()
{
    QFETCH(QString, item);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Maps each field to its caption label and its unit label. Profil and Werkstoff have no unit
    // label.
    static const QHash<QString, std::pair<QString, QString>> labels = {
        {u"Profil"_s, {u"Label16"_s, {}}}, {u"Werkstoff"_s, {u"Label1"_s, {}}},
        {u"Eingabe1"_s, {u"Label2"_s, u"Label7"_s}}, {u"Eingabe2"_s, {u"Label3"_s, u"Label8"_s}},
        {u"Eingabe3"_s, {u"Label4"_s, u"Label9"_s}}, {u"Eingabe4"_s, {u"Label5"_s, u"Label10"_s}},
        {u"Eingabe5"_s, {u"Label6"_s, u"Label11"_s}}, {u"Ausgabe1"_s, {u"Label12"_s, u"Label14"_s}},
        {u"Ausgabe2"_s, {u"Label13"_s, u"Label15"_s}}, {u"Ausgabe3"_s, {u"Label18"_s, u"Label19"_s}},
        {u"Ausgabe4"_s, {u"Label20"_s, u"Label21"_s}},
    };
    const FieldModel &f = m_calc->fields();
    m_calc->TabClick(u"Tab10"_s);
    // Outputs are prefilled so the test shows that choosing an item empties all four results.
    fill({u"Ausgabe1=9"_s, u"Ausgabe4=9"_s, u"auswahl="_s + item});
    m_calc->ListChange(u"auswahl"_s);
    for (const QString &result : SingleResults)
        QVERIFY(f.text(result).isEmpty());
    for (const QString &row : shown) {
        const QString field = row.section(u'=', 0, 0);
        const auto [caption, unit] = labels.value(field);
        QVERIFY2(!f.isHidden(field) && !f.isHidden(caption), qPrintable(row));
        QCOMPARE(f.text(caption), row.section(u'=', 1).section(u'|', 0, 0));
        // Fields without a unit label skip the unit check, whatever follows '|' in the row.
        if (!unit.isEmpty()) {
            QVERIFY2(!f.isHidden(unit), qPrintable(row));
            QCOMPARE(f.text(unit), row.section(u'|', 1));
        }
    }
    for (const QString &field : hidden) {
        QVERIFY2(f.isHidden(field), qPrintable(field));
        // A hidden field must take its caption with it; unit labels are not checked here.
        if (labels.contains(field))
            QVERIFY2(f.isHidden(labels.value(field).first), qPrintable(field));
    }
}

void StatikTest::singleCalculations_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected"); // the results not named stay empty
    QTest::addColumn<quint32>("colour");

    const QString burst = u"Berstdruck  Rohr/Gehäuse"_s;
    // Pipe inputs shared by the burst-pressure rows. Each row adds only the temperature in
    // Eingabe1.
    const QStringList pipe = {u"Werkstoff=ST-Stahl"_s, u"Eingabe2=10"_s, u"Eingabe3=100"_s, u"Eingabe4=1"_s};
    QTest::newRow("equivalent wall") << u"Äquivalente Wandstärke Oberflächendraht"_s
                                     << QStringList{u"Profil=ST 30"_s, u"Eingabe1=0,5"_s} << QStringList{u"Ausgabe1=3,293"_s}
                                     << FieldColors::Result;
    // Row names give the yield column used: up to 62,5 °C (and -10 °C) the 50 column, up to 125 °C
    // the 100 column, 125,1 °C the 200 column, 600 °C the 500 column. The required wall grows as
    // yield falls: 0,567, 0,591, 0,618, 0,721.
    QTest::newRow("62,5 °C: 50") << burst << pipe + QStringList{u"Eingabe1=62,5"_s} << QStringList{u"Ausgabe1=0,567"_s} << FieldColors::Result;
    QTest::newRow("-10 °C: 50") << burst << pipe + QStringList{u"Eingabe1=-10"_s} << QStringList{u"Ausgabe1=0,567"_s} << FieldColors::Result;
    QTest::newRow("62,6 °C: 100") << burst << pipe + QStringList{u"Eingabe1=62,6"_s} << QStringList{u"Ausgabe1=0,591"_s} << FieldColors::Result;
    QTest::newRow("125 °C: 100") << burst << pipe + QStringList{u"Eingabe1=125"_s} << QStringList{u"Ausgabe1=0,591"_s} << FieldColors::Result;
    QTest::newRow("125,1 °C: 200") << burst << pipe + QStringList{u"Eingabe1=125,1"_s} << QStringList{u"Ausgabe1=0,618"_s} << FieldColors::Result;
    QTest::newRow("600 °C: 500") << burst << pipe + QStringList{u"Eingabe1=600"_s} << QStringList{u"Ausgabe1=0,721"_s} << FieldColors::Result;
    // A wall of 0,5 below the required 0,567 colours Ausgabe1 255.
    QTest::newRow("wall 0,5: red") << burst << pipe + QStringList{u"Eingabe1=20"_s, u"Eingabe4=0,5"_s}
                                   << QStringList{u"Ausgabe1=0,567"_s} << quint32(255);
    // A wall equal to the shown requirement keeps the result colour, so only a smaller wall is
    // flagged.
    QTest::newRow("wall as shown: grey") << burst << pipe + QStringList{u"Eingabe1=20"_s, u"Eingabe4=0,567"_s}
                                         << QStringList{u"Ausgabe1=0,567"_s} << FieldColors::Result;
    QTest::newRow("triangle") << u"Dreieckprofil"_s
                              << QStringList{u"Profil=ST 30"_s, u"Werkstoff=ST-Stahl"_s, u"Eingabe1=0,5"_s, u"Eingabe2=100"_s, u"Eingabe3=0,5"_s}
                              << QStringList{u"Ausgabe1=115,261"_s, u"Ausgabe2=0,219"_s} << FieldColors::Result;
    QTest::newRow("rectangle") << u"Rechteckprofil"_s
                               << QStringList{u"Werkstoff=ST-Stahl"_s, u"Eingabe1=0,5"_s, u"Eingabe2=200"_s, u"Eingabe3=3"_s, u"Eingabe4=10"_s, u"Eingabe5=1"_s}
                               << QStringList{u"Ausgabe1=16,667"_s, u"Ausgabe2=0,042"_s} << FieldColors::Result;
    // A spacing of 0,5 is raised to 1 in the field itself, and the results match the previous row
    // with spacing 1.
    QTest::newRow("rectangle, spacing 0,5 becomes 1") << u"Rechteckprofil"_s
                               << QStringList{u"Werkstoff=ST-Stahl"_s, u"Eingabe1=0,5"_s, u"Eingabe2=200"_s, u"Eingabe3=3"_s, u"Eingabe4=10"_s, u"Eingabe5=0,5"_s}
                               << QStringList{u"Ausgabe1=16,667"_s, u"Ausgabe2=0,042"_s, u"Eingabe5=1"_s} << FieldColors::Result;
    // This item yields no result and no warning.
    QTest::newRow("struts: nothing") << u"Stützstreben"_s
                                     << QStringList{u"Profil=ST 30"_s, u"Werkstoff=ST-Stahl"_s, u"Eingabe1=0,5"_s, u"Eingabe2=100"_s, u"Eingabe3=0,5"_s}
                                     << QStringList() << FieldColors::Result;
}

void StatikTest::singleCalculations()
{
    QFETCH(QString, item);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(quint32, colour);
    m_calc->TabClick(u"Tab10"_s);
    fill({u"auswahl="_s + item});
    m_calc->ListChange(u"auswahl"_s);
    fill(inputs);
    m_calc->BtnBerechnenClick();
    QVERIFY2(!WarningLine::instance().isShown(), qPrintable(WarningLine::instance().text()));
    for (const QString &result : SingleResults + QStringList{u"Eingabe5"_s}) {
        // Eingabe5 is an input, so by default it must keep its text; only an entry naming it
        // overrides that.
        QString want = result == u"Eingabe5" ? m_calc->fields().text(result) : QString();
        for (const QString &e : expected) {
            if (e.startsWith(result + u'='))
                want = e.section(u'=', 1);
        }
        QCOMPARE(m_calc->fields().text(result), want);
    }
    QCOMPARE(m_calc->fields().color(u"Ausgabe1"_s), colour);
    // None of the successful single calculations raises a dialog.
    QVERIFY(m_dialogs.shown.isEmpty());
}

void StatikTest::missingYield_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("yield 0") << u"20"_s << true;
    QTest::newRow("yield NULL") << u"100"_s << true;
    // From ST-Leer, 20 °C reads a stored 0 and 100 °C a NULL, and both raise the missing-yield
    // dialog. At 500 °C the value is no number, which is treated as an input fault without a
    // dialog.
    QTest::newRow("yield no number") << u"500"_s << false;
}

void StatikTest::missingYield()
{
    QFETCH(QString, temperature);
    QFETCH(bool, dialog);
    m_calc->TabClick(u"Tab10"_s);
    fill({u"auswahl=Berstdruck  Rohr/Gehäuse"_s});
    m_calc->ListChange(u"auswahl"_s);
    fill({u"Werkstoff=ST-Leer"_s, u"Eingabe1="_s + temperature, u"Eingabe2=10"_s, u"Eingabe3=100"_s, u"Eingabe4=1"_s});
    m_calc->BtnBerechnenClick();
    QVERIFY(m_calc->fields().text(u"Ausgabe1"_s).isEmpty());
    if (dialog) {
        // The message repeats the temperature exactly as typed.
        QCOMPARE(m_dialogs.shown, QStringList{u"Für den Werkstoff ST-Leer ist keine Dehngrenze bei "_s + temperature
                                              + u"°C vorhanden.\n\rBitte Datenbank erweitern!"_s});
        QCOMPARE(WarningLine::instance().text(), u"Fehler!"_s);
    } else {
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(WarningLine::instance().text(), u"Fehler! Bitte Eingaben überprüfen"_s);
    }
    // an unknown material is an input fault, not a missing yield
    m_dialogs.shown.clear();
    fill({u"Werkstoff=ST-Fehlt"_s});
    m_calc->BtnBerechnenClick();
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(WarningLine::instance().text(), u"Fehler! Bitte Eingaben überprüfen"_s);
}

void StatikTest::clearsVisiblePage()
{
    // Both pages are filled, and a deflection field is marked as failed, to check what clearing
    // resets.
    fill(ScreenInputs + StrutInputs + QStringList{u"n2SDB1=1"_s});
    m_calc->fields().setColor(u"n2SDB1"_s, Verdict::Failed);
    // On the screen page clearing empties its own inputs and leaves the strut page's fields
    // untouched.
    m_calc->BtnLeerenClick();
    QVERIFY(m_calc->fields().text(u"nAD"_s).isEmpty());
    QCOMPARE(m_calc->fields().color(u"nAD"_s), FieldColors::Result);
    QCOMPARE(m_calc->fields().text(u"n2SSL"_s), u"600"_s);
    m_calc->TabClick(u"Tab30"_s);
    m_calc->BtnLeerenClick();
    QVERIFY(m_calc->fields().text(u"n2SSL"_s).isEmpty());
    // Clearing the strut page empties its inputs and resets the failed colour.
    QCOMPARE(m_calc->fields().color(u"n2SDB1"_s), FieldColors::Result);
    m_calc->TabClick(u"Tab10"_s);
    fill({u"Eingabe1=3"_s});
    // The same red the wall check sets, reset by clearing page 1.
    m_calc->fields().setColor(u"Ausgabe1"_s, 255);
    m_calc->BtnLeerenClick();
    QVERIFY(m_calc->fields().text(u"Eingabe1"_s).isEmpty());
    QCOMPARE(m_calc->fields().color(u"Ausgabe1"_s), FieldColors::Result);
}

QTEST_GUILESS_MAIN(StatikTest)
#include "tst_statik.moc"
