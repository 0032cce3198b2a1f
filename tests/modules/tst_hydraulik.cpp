/*
 * Tests the Hydraulik frame end to end through its widgets, against a reference fixture holding
 * two profiles. Each test gets a new frame filled with BaseInputs by init and driven through
 * FrameDriver clicks, fills and Enter presses; results are read back as field texts and as the 49
 * Hydraulik report entries. calculates changes a few inputs against the base case, stops checks
 * which results a fault writes and that the report stays unchanged, and the remaining tests cover
 * the optional pipe bore, Enter in a result field, tab pictures, clearing and Fix.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/Hydraulik/TFrameHydraulik.h"
#include "reports/ReportVariables.h"

#include "modules/FrameDriver.h"
#include "modules/ReferenceFixture.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Base case: V 25 and T 30 profiles, Anzahl 40, outside diameters 300 and 310, length 1000 and the
// optional pipe bore IDRohr 150.
const QStringList BaseInputs = {
    u"O_Profil=V 25"_s, u"S_Profil=T 30"_s, u"Anzahl=40"_s, u"Volumenstrom=1200"_s, u"Dichte=1000"_s,
    u"ADklein=300"_s, u"ADgroß=310"_s, u"Laenge=1000"_s, u"Spaltweite=0,2"_s, u"IDRohr=150"_s,
};
// Result fields in the order results() returns them; stops finds entries here by name, so each
// name appears once. The FOTI and FITO sets share the diameters and pipe flow values but differ in
// surface, entry area and losses.
const QStringList ResultFields = {u"Abstand"_s, u"FOTI_ADk"_s, u"FOTI_ADm"_s, u"FOTI_ADg"_s, u"FOTI_IDk"_s, u"FOTI_IDm"_s, u"FOTI_IDg"_s, u"FOTI_Oberflaeche"_s, u"FOTI_Eintrittsflaeche"_s, u"FOTI_EintrittsflaecheP"_s, u"FOTI_Eintrittsgeschwindigkeit"_s, u"FOTI_sDruckverlust"_s, u"FOTI_Stroemungsgeschwindigkeit"_s, u"FOTI_fDruckverlust"_s, u"FOTI_Druckverlust"_s, u"FOTI_ZetaA"_s, u"FOTI_ZetaB"_s, u"FITO_ADk"_s, u"FITO_ADm"_s, u"FITO_ADg"_s, u"FITO_IDk"_s, u"FITO_IDm"_s, u"FITO_IDg"_s, u"FITO_Oberflaeche"_s, u"FITO_Eintrittsflaeche"_s, u"FITO_EintrittsflaecheP"_s, u"FITO_Eintrittsgeschwindigkeit"_s, u"FITO_sDruckverlust"_s, u"FITO_Stroemungsgeschwindigkeit"_s, u"FITO_fDruckverlust"_s, u"FITO_Druckverlust"_s, u"FITO_ZetaA"_s, u"FITO_ZetaB"_s};
}

// The expected values were worked out independently of the program, with
// exact rational arithmetic rounded to the 64-bit mantissa of the extended
// format after every operation (tests/modules/expected prints these rows).
class HydraulikTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculates_data();
    void calculates();
    void stops_data();
    void stops();
    void enterInResultCalculates();
    void optionalPipeOnly();
    void tabPictures();
    void clearsWholeFrame();
    void fixSetsHeight();

private:
    QStringList results() const { return m_driver->texts(ResultFields); }

    // Holds the profile rows added in initTestCase for the whole run.
    ReferenceFixture m_database;
    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    std::unique_ptr<TFrameHydraulik> m_frame;
    // Built on m_frame, so cleanup resets it first.
    std::unique_ptr<FrameDriver> m_driver;
};

void HydraulikTest::initTestCase()
{
    // The first two numbers of each profile appear in the report as %bo%/%ho% (2,5 and 4 for V 25)
    // and %bs%/%hs% (3 and 6 for T 30).
    m_database.addProfile(u"V 25"_s, u"2,5"_s, u"4"_s, u"6,6"_s, u"8"_s);
    m_database.addProfile(u"T 30"_s, u"3"_s, u"6"_s, u"15"_s, u"40"_s);
    m_database.use();
    // Names that FillReferenceLists puts into the frame's profile lists in init.
    ReferenceNames().profiles = QStringList{u"T 30"_s, u"V 25"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void HydraulikTest::init()
{
    m_frame = std::make_unique<TFrameHydraulik>();
    m_driver = std::make_unique<FrameDriver>(*m_frame);
    FillReferenceLists(m_frame->fields());
    m_frame->show();
    ShowWarning(false);
    // Every test starts from these inputs on a fresh, shown frame.
    m_driver->fill(BaseInputs);
}

void HydraulikTest::cleanup()
{
    // The driver goes first because it was built on the frame.
    m_driver.reset();
    m_frame.reset();
}

void HydraulikTest::calculates_data()
{
    // inputs that differ from the base case, and the expected texts
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // Checks on the base row: Abstand = π · IDm / Anzahl = π · 287,40 / 40 ≈ 22,57;
    // EintrittsflaecheP = 0,2 / (0,2 + 2,5) · 100 ≈ 7,4074; %aidr% = π/4 · 0,15² ≈ 0,018 and
    // %vidr% = 1200 / 3600 / 0,01767 ≈ 18,86.
    QTest::newRow("Grundfall") << QStringList{}
        << QStringList{u"Abstand=22,57"_s, u"FOTI_ADk=300,00"_s, u"FOTI_ADm=305,00"_s, u"FOTI_ADg=310,00"_s, u"FOTI_IDk=282,40"_s, u"FOTI_IDm=287,40"_s, u"FOTI_IDg=292,40"_s, u"FOTI_Oberflaeche=0,9582"_s, u"FOTI_Eintrittsflaeche=0,0621"_s, u"FOTI_EintrittsflaecheP=7,4074"_s, u"FOTI_Eintrittsgeschwindigkeit=5,3687"_s, u"FOTI_sDruckverlust=0,1293"_s, u"FOTI_Stroemungsgeschwindigkeit=5,1383"_s, u"FOTI_fDruckverlust=0,0077"_s, u"FOTI_Druckverlust=0,2056"_s, u"FOTI_ZetaA=1,557"_s, u"FOTI_ZetaB=0,116"_s, u"FITO_ADk=300,00"_s, u"FITO_ADm=305,00"_s, u"FITO_ADg=310,00"_s, u"FITO_IDk=282,40"_s, u"FITO_IDm=287,40"_s, u"FITO_IDg=292,40"_s, u"FITO_Oberflaeche=0,9029"_s, u"FITO_Eintrittsflaeche=0,0580"_s, u"FITO_EintrittsflaecheP=7,4074"_s, u"FITO_Eintrittsgeschwindigkeit=5,7479"_s, u"FITO_sDruckverlust=0,0105"_s, u"FITO_Stroemungsgeschwindigkeit=5,1383"_s, u"FITO_fDruckverlust=0,0077"_s, u"FITO_Druckverlust=0,0273"_s, u"FITO_ZetaA=0,207"_s, u"FITO_ZetaB=0,015"_s, u"%ad1%=300,00"_s, u"%id1%=282,40"_s, u"%ad2%=310,00"_s, u"%id2%=292,40"_s, u"%adm%=305,00"_s, u"%idm%=287,40"_s, u"%l%=1000"_s, u"%pod%=V 25"_s, u"%pss%=T 30"_s, u"%ass%=40"_s, u"%pitch%=22,57"_s, u"%sw%=0,2"_s, u"%q%=1200"_s, u"%p%=1000"_s, u"%s%=1,50"_s, u"%ea%=0,04"_s, u"%k%=0,15"_s, u"%bo%=2,5"_s, u"%ho%=4"_s, u"%bs%=3"_s, u"%hs%=6"_s, u"%epio%=0,0235"_s, u"%epoi%=0,8573"_s, u"%afilterio%=0,9029"_s, u"%afilteroi%=0,9582"_s, u"%kffio%=0,0642"_s, u"%kffoi%=0,0648"_s, u"%aopenio%=0,0580"_s, u"%aopenoi%=0,0621"_s, u"%vsio%=5,7479"_s, u"%vsoi%=5,3687"_s, u"%psio%=1048,8709"_s, u"%psoi%=12932,1559"_s, u"%psbario%=0,0105"_s, u"%psbaroi%=0,1293"_s, u"%aq%=0,0649"_s, u"%vr%=5,1383"_s, u"%lambda%=0,0168"_s, u"%pf%=773,7349"_s, u"%pfbar%=0,0077"_s, u"%pio%=0,0273"_s, u"%poi%=0,2056"_s, u"%idr%=150"_s, u"%aidr%=0,018"_s, u"%vidr%=18,86"_s, u"%zetaaio%=0,207"_s, u"%zetabio%=0,015"_s, u"%zetaaoi%=1,557"_s, u"%zetaboi%=0,116"_s};
    // Without IDRohr the zeta values and pipe entries are emptied, while the total loss stays
    // 0,2056.
    QTest::newRow("ohne Rohrdurchmesser") << QStringList{u"IDRohr="_s}
        << QStringList{u"FOTI_ZetaA="_s, u"FOTI_ZetaB="_s, u"FITO_ZetaA="_s, u"FITO_ZetaB="_s, u"FOTI_Druckverlust=0,2056"_s, u"%idr%="_s, u"%aidr%="_s, u"%vidr%="_s, u"%zetaaoi%="_s, u"%zetabio%="_s};
    // Equal outside diameters make the small, mean and large values the same.
    QTest::newRow("ADklein = ADgroß") << QStringList{u"ADklein=305"_s, u"ADgroß=305"_s}
        << QStringList{u"FOTI_ADk=305,00"_s, u"FOTI_ADm=305,00"_s, u"FOTI_ADg=305,00"_s, u"FITO_ADk=305,00"_s, u"FITO_ADm=305,00"_s, u"FITO_ADg=305,00"_s, u"FOTI_IDk=287,40"_s, u"FOTI_IDm=287,40"_s, u"FOTI_IDg=287,40"_s, u"FOTI_Oberflaeche=0,9582"_s, u"FITO_Oberflaeche=0,9029"_s};
    // IDk stays 17,60 below ADk in every row: 300,126 gives 282,526, shown as 282,53.
    QTest::newRow("Außendurchmesser mit drei Nachkommastellen") << QStringList{u"ADklein=300,126"_s}
        << QStringList{u"FOTI_ADk=300,13"_s, u"FITO_ADk=300,13"_s, u"FOTI_IDk=282,53"_s, u"FOTI_ADm=305,07"_s, u"FOTI_IDm=287,47"_s, u"FOTI_Oberflaeche=0,9584"_s, u"FITO_Oberflaeche=0,9031"_s, u"%adm%=305,07"_s, u"%idm%=287,47"_s};
    // A zero density is accepted when IDRohr is empty and only zeroes the losses; with IDRohr
    // filled it stops instead (see stops).
    QTest::newRow("Dichte 0 ohne Rohrdurchmesser") << QStringList{u"Dichte=0"_s, u"IDRohr="_s}
        << QStringList{u"FOTI_sDruckverlust=0,0000"_s, u"FOTI_fDruckverlust=0,0000"_s, u"FOTI_Druckverlust=0,0000"_s, u"FITO_Druckverlust=0,0000"_s, u"FITO_ZetaA="_s, u"%psoi%=0,0000"_s, u"%pf%=0,0000"_s};
    // 37 gives a pitch of π · 287,40 / 37 ≈ 24,40, which changes the FITO entry values.
    QTest::newRow("Stützstabteilung ungerundet") << QStringList{u"Anzahl=37"_s}
        << QStringList{u"Abstand=24,40"_s, u"FITO_Eintrittsflaeche=0,0587"_s, u"FITO_Eintrittsgeschwindigkeit=5,6826"_s, u"FITO_sDruckverlust=0,0096"_s, u"%epio%=0,0196"_s, u"%kffio%=0,0650"_s, u"%psio%=963,0638"_s};
}

void HydraulikTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    // from the base case's results, so that emptied fields show
    m_driver->click(u"BtnBerechnen"_s);
    m_driver->fill(inputs);
    m_driver->click(u"BtnBerechnen"_s);

    // Any warning text appears in the failure message.
    QVERIFY2(!WarningLine::instance().isShown(), qPrintable(WarningLine::instance().text()));
    QVERIFY(m_dialogs.shown.isEmpty());
    m_driver->verify(u"Hydraulik"_s, expected, 49);
    // %idr% sits at index 42, including in rows where it is empty.
    QCOMPARE(ReportVariables(u"Hydraulik"_s).at(42).VarName, u"%idr%"_s);
    for (const TVariablen &entry : ReportVariables(u"Hydraulik"_s))
        QCOMPARE(entry.VarColor, 0u);
}

void HydraulikTest::stops_data()
{
    // inputs that differ from the base case, and the results written
    // before the fault
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");

    // With IDRohr present a zero density stops after the FOTI losses, which are written as 0,0000,
    // while the same density without IDRohr succeeds in calculates.
    QTest::newRow("Dichte 0 mit Rohrdurchmesser") << QStringList{u"Dichte=0"_s}
        << QStringList{u"FOTI_ADk=300,00"_s, u"FITO_ADk=300,00"_s, u"FOTI_ADg=310,00"_s, u"FITO_ADg=310,00"_s, u"FOTI_IDk=282,40"_s, u"FITO_IDk=282,40"_s, u"FOTI_IDg=292,40"_s, u"FITO_IDg=292,40"_s, u"FOTI_ADm=305,00"_s, u"FITO_ADm=305,00"_s, u"FOTI_IDm=287,40"_s, u"FITO_IDm=287,40"_s, u"Abstand=22,57"_s, u"FOTI_Oberflaeche=0,9582"_s, u"FOTI_Eintrittsflaeche=0,0621"_s, u"FOTI_EintrittsflaecheP=7,4074"_s, u"FOTI_Eintrittsgeschwindigkeit=5,3687"_s, u"FOTI_sDruckverlust=0,0000"_s, u"FOTI_Stroemungsgeschwindigkeit=5,1383"_s, u"FOTI_fDruckverlust=0,0000"_s, u"FOTI_Druckverlust=0,0000"_s};
    // A zero pipe bore gets through all the FOTI values before it stops.
    QTest::newRow("Rohrdurchmesser 0") << QStringList{u"IDRohr=0"_s}
        << QStringList{u"FOTI_ADk=300,00"_s, u"FITO_ADk=300,00"_s, u"FOTI_ADg=310,00"_s, u"FITO_ADg=310,00"_s, u"FOTI_IDk=282,40"_s, u"FITO_IDk=282,40"_s, u"FOTI_IDg=292,40"_s, u"FITO_IDg=292,40"_s, u"FOTI_ADm=305,00"_s, u"FITO_ADm=305,00"_s, u"FOTI_IDm=287,40"_s, u"FITO_IDm=287,40"_s, u"Abstand=22,57"_s, u"FOTI_Oberflaeche=0,9582"_s, u"FOTI_Eintrittsflaeche=0,0621"_s, u"FOTI_EintrittsflaecheP=7,4074"_s, u"FOTI_Eintrittsgeschwindigkeit=5,3687"_s, u"FOTI_sDruckverlust=0,1293"_s, u"FOTI_Stroemungsgeschwindigkeit=5,1383"_s, u"FOTI_fDruckverlust=0,0077"_s, u"FOTI_Druckverlust=0,2056"_s};
    // Anzahl 0 stops right after the diameters, before Abstand, which divides by it.
    QTest::newRow("Anzahl 0") << QStringList{u"Anzahl=0"_s}
        << QStringList{u"FOTI_ADk=300,00"_s, u"FITO_ADk=300,00"_s, u"FOTI_ADg=310,00"_s, u"FITO_ADg=310,00"_s, u"FOTI_IDk=282,40"_s, u"FITO_IDk=282,40"_s, u"FOTI_IDg=292,40"_s, u"FITO_IDg=292,40"_s, u"FOTI_ADm=305,00"_s, u"FITO_ADm=305,00"_s, u"FOTI_IDm=287,40"_s, u"FITO_IDm=287,40"_s};
    // Spaltweite -2,5 plus the V 25 width 2,5 gives 0, so the stop comes after Abstand and before
    // the entry-area share that divides by this sum.
    QTest::newRow("Spaltweite + Breite = 0") << QStringList{u"Spaltweite=-2,5"_s}
        << QStringList{u"FOTI_ADk=300,00"_s, u"FITO_ADk=300,00"_s, u"FOTI_ADg=310,00"_s, u"FITO_ADg=310,00"_s, u"FOTI_IDk=282,40"_s, u"FITO_IDk=282,40"_s, u"FOTI_IDg=292,40"_s, u"FITO_IDg=292,40"_s, u"FOTI_ADm=305,00"_s, u"FITO_ADm=305,00"_s, u"FOTI_IDm=287,40"_s, u"FITO_IDm=287,40"_s, u"Abstand=22,57"_s};
    // An outside diameter of 15 gives 15 - 17,6 = -2,60 inside and a pitch of π · -2,60 / 40 ≈
    // -0,20; these negatives run through several FOTI values before the stop.
    QTest::newRow("Innendurchmesser negativ") << QStringList{u"ADklein=15"_s, u"ADgroß=15"_s}
        << QStringList{u"FOTI_ADk=15,00"_s, u"FITO_ADk=15,00"_s, u"FOTI_ADg=15,00"_s, u"FITO_ADg=15,00"_s, u"FOTI_IDk=-2,60"_s, u"FITO_IDk=-2,60"_s, u"FOTI_IDg=-2,60"_s, u"FITO_IDg=-2,60"_s, u"FOTI_ADm=15,00"_s, u"FITO_ADm=15,00"_s, u"FOTI_IDm=-2,60"_s, u"FITO_IDm=-2,60"_s, u"Abstand=-0,20"_s, u"FOTI_Oberflaeche=0,0471"_s, u"FOTI_Eintrittsflaeche=-0,0053"_s, u"FOTI_EintrittsflaecheP=7,4074"_s, u"FOTI_Eintrittsgeschwindigkeit=-61,7486"_s, u"FOTI_sDruckverlust=17,1073"_s};
    // An unknown profile stops before any result is written.
    QTest::newRow("Profil nicht in der Datenbank") << QStringList{u"O_Profil=V 99"_s}
        << QStringList{};
}

void HydraulikTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    m_driver->click(u"BtnBerechnen"_s);
    const QStringList before = results();
    const QStringList report = FrameDriver::report(u"Hydraulik"_s);

    m_driver->fill(inputs);
    m_driver->click(u"BtnBerechnen"_s);

    QCOMPARE(WarningLine::instance().text(), u"Fehler! Bitte Eingaben überprüfen"_s);
    QVERIFY(WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());
    // Start from the base results and overwrite each written field, found by the text before '='.
    QStringList expected = before;
    for (const QString &result : written)
        expected[ResultFields.indexOf(result.left(result.indexOf(u'=')))] = result;
    QCOMPARE(results(), expected);
    // A fault must leave the report exactly as the base calculation wrote it.
    QCOMPARE(FrameDriver::report(u"Hydraulik"_s), report);
}

void HydraulikTest::enterInResultCalculates()
{
    // Enter in Abstand, a result field, runs the whole calculation.
    m_driver->pressEnter(u"Abstand"_s);
    QCOMPARE(m_frame->text(u"Abstand"_s), u"22,57"_s);
    QCOMPARE(m_frame->text(u"FITO_Druckverlust"_s).isEmpty(), false);
}

void HydraulikTest::optionalPipeOnly()
{
    // An empty IDRohr alone is allowed, but Dichte is required: the warning appears and nothing is
    // written.
    m_driver->fill({u"IDRohr="_s, u"Dichte="_s});
    m_driver->click(u"BtnBerechnen"_s);
    QCOMPARE(WarningLine::instance().text(), u"Bitte alle Felder ausfüllen!"_s);
    QCOMPARE(m_frame->text(u"FOTI_ADk"_s), QString());

    m_driver->fill({u"Dichte=1000"_s});
    m_driver->click(u"BtnBerechnen"_s);
    QVERIFY(!WarningLine::instance().isShown());
    QCOMPARE(m_frame->text(u"FOTI_ADk"_s), u"300,00"_s);
}

void HydraulikTest::tabPictures()
{
    // Pictures are compared by pixmap cache key, so equal keys mean the tab label shows the same
    // pixmap as the source label.
    const auto picture = [this](const QString &name) {
        return m_frame->findChild<QLabel *>(name)->pixmap().cacheKey();
    };
    QCOMPARE(m_frame->visiblePage(), 1);
    QCOMPARE(picture(u"Tab10Image"_s), picture(u"Image2"_s));
    QCOMPARE(picture(u"Tab20Image"_s), picture(u"Image3"_s));

    // Clicking the second tab's picture swaps both tab pictures to the page-2 set, while the four
    // source labels stay hidden.
    QTest::mouseClick(m_frame->findChild<QLabel *>(u"Tab20Image"_s), Qt::LeftButton);
    QCOMPARE(m_frame->visiblePage(), 2);
    QCOMPARE(picture(u"Tab10Image"_s), picture(u"Image1"_s));
    QCOMPARE(picture(u"Tab20Image"_s), picture(u"Image4"_s));
    for (const QString &image : {u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s})
        QVERIFY(m_frame->findChild<QLabel *>(image)->isHidden());
}

void HydraulikTest::clearsWholeFrame()
{
    // Calculate first, so that clearing must empty the results too, not only the inputs.
    m_driver->click(u"BtnBerechnen"_s);
    m_driver->click(u"BtnLeeren"_s);
    for (const QString &field : ResultFields + QStringList{u"O_Profil"_s, u"S_Profil"_s, u"Anzahl"_s, u"IDRohr"_s})
        QCOMPARE(m_frame->text(field), QString());
}

void HydraulikTest::fixSetsHeight()
{
    m_frame->Fix();
    QCOMPARE(m_frame->height(), 500);
}

QTEST_MAIN(HydraulikTest)
#include "tst_hydraulik.moc"
