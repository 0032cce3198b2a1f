/*
 * Tests the Mechanik frame through its real widgets. Each test builds a new TFrameMechanik, shows
 * and activates it, fills its reference lists and types BaseInputs into it through a FrameDriver.
 * The test then clicks BtnBerechnen or BtnLeeren, or types and leaves fields, and checks the
 * result texts, field colours, the "Mechanik" report, the warning line and any recorded message
 * box. initTestCase stores profiles and materials in the reference database, including materials
 * with missing or equal yield strengths that lead to the edge cases of stops and calculates.
 * cleanup destroys the driver before the frame it was built on.
 */
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/Mechanik/TFrameMechanik.h"
#include "reports/ReportVariables.h"

#include "modules/FrameDriver.h"
#include "modules/ReferenceFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Base case; the data rows of calculates and stops list only the fields that differ from it.
const QStringList BaseInputs = {
    u"nOProfil=OD 2,5x4"_s, u"nOWerkstoff=1.4301"_s, u"nSProfil=SS 3x6"_s, u"nSWerkstoff=1.4571"_s,
    u"nASS=40"_s, u"nASR=3"_s, u"nBSR=10"_s, u"nAD1=300"_s, u"nAD2=310"_s,
    u"nLaenge=1000"_s, u"nSW=0,2"_s, u"nTemp=20"_s, u"nDruck=5"_s,
};
// Order matters: results() returns the texts in this order, and stops finds a field's slot with
// ResultFields.indexOf.
const QStringList ResultFields = {
    u"nADk"_s, u"nADm"_s, u"nADg"_s, u"nIDk"_s, u"nIDm"_s, u"nIDg"_s, u"nLaengeU"_s, u"Abstand"_s, u"äAD"_s,
    u"äID"_s, u"äWSi"_s, u"äWSs"_s, u"eV"_s, u"pV"_s, u"iÜ"_s, u"ZSt"_s, u"BK"_s,
};
// Both the warning text and the marker calculates looks for in its expected list.
const QString TemperatureTooHigh = u"Maximaler Wert für Temperatur ist 550°C"_s;
}

// The expected values were worked out independently of the program, with
// exact rational arithmetic rounded to the 64-bit mantissa of the extended
// format after every operation (tests/modules/expected prints these rows).
class MechanikTest : public QObject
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
    void temperatureLimit_data();
    void temperatureLimit();
    void requiredFields();
    void clearsVisiblePage();

private:
    // Texts of the result fields as "name=value" strings in ResultFields order; clearsVisiblePage
    // strips the "name=" part again.
    QStringList results() const { return m_driver->texts(ResultFields); }

    ReferenceFixture m_database;
    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // FrameDriver is built on a reference to this frame, so the frame must outlive it.
    std::unique_ptr<TFrameMechanik> m_frame;
    std::unique_ptr<FrameDriver> m_driver;
};


void MechanikTest::initTestCase()
{
    // The shown sheet maps these values: %bo%=2,5, %ho%=4 and %lo%=8,2000 for OD 2,5x4, and
    // %bs%=3, %hs%=6 and %ls%=40,0000 for SS 3x6.
    m_database.addProfile(u"OD 2,5x4"_s, u"2,5"_s, u"4"_s, u"7,5"_s, u"8,2"_s);
    m_database.addProfile(u"OD schwer"_s, u"2,5"_s, u"4"_s, u"10"_s, u"11000"_s);
    m_database.addProfile(u"SS 3x6"_s, u"3"_s, u"6"_s, u"15"_s, u"40"_s);
    // A material's second value appears on the sheet as %e%=200000; the list holds one yield
    // strength per temperature column, and at 20 °C the first, 230, is used.
    m_database.addMaterial(u"1.4301"_s, u"200"_s, u"520"_s, {u"230"_s, u"191"_s, u"157"_s, u"127"_s, u"110"_s, u"98"_s});
    m_database.addMaterial(u"1.4571"_s, u"195"_s, u"540"_s, {u"240"_s, u"211"_s, u"185"_s, u"167"_s, u"155"_s, u"145"_s});
    // the same yield strength as 1.4301 at 50 °C, none at 500 °C
    m_database.addMaterial(u"1.4404"_s, u"190"_s, u"500"_s, {u"230"_s, u"200"_s, u"170"_s, u"150"_s, u"130"_s, u"0"_s});
    // no yield strength stored (NULL) at 400 °C
    m_database.addMaterial(u"1.4435"_s, u"190"_s, u"500"_s, {u"230"_s, u"200"_s, u"170"_s, u"150"_s, QString(), u"120"_s});
    // a modulus that makes the elastic limit show the plastic one's value
    m_database.addMaterial(u"Prüfstahl"_s, u"108,1826"_s, u"520"_s, {u"230"_s, u"191"_s, u"157"_s, u"127"_s, u"110"_s, u"98"_s});
    // The fixture becomes the database the frame reads from.
    m_database.use();
    // SS 9x9, used in stops, is neither offered here nor stored in the database.
    ReferenceNames().profiles = QStringList{u"OD 2,5x4"_s, u"OD schwer"_s, u"SS 3x6"_s};
    ReferenceNames().materials = QStringList{u"1.4301"_s, u"1.4571"_s, u"1.4404"_s, u"1.4435"_s, u"Prüfstahl"_s};
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void MechanikTest::init()
{
    m_frame = std::make_unique<TFrameMechanik>();
    m_driver = std::make_unique<FrameDriver>(*m_frame);
    FillReferenceLists(m_frame->fields());
    // Shown and made active so that key clicks and focus checks, as in temperatureLimit, work on
    // real widgets.
    m_frame->show();
    QApplication::setActiveWindow(m_frame.get());
    m_dialogs.shown.clear();
    ShowWarning(false);
    // Typed through the driver after the reference lists exist, so list fields can take the chosen
    // names.
    m_driver->fill(BaseInputs);
}

void MechanikTest::cleanup()
{
    // The driver goes first because it holds a reference to the frame.
    m_driver.reset();
    m_frame.reset();
}

void MechanikTest::calculates_data()
{
    // inputs that differ from the base case; expected texts: a field's
    // name, "#" and a field's name for its colour, a placeholder, or "!"
    // for the warning line
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // The full base case; nLaengeU = (1000 − 3 × 10) / 4 = 242,50, and Abstand matches π × 287,40
    // / 40 ≈ 22,57.
    QTest::newRow("Grundfall") << QStringList{}
        << QStringList{u"nADk=300,00"_s, u"nADm=305,00"_s, u"nADg=310,00"_s, u"nIDk=282,40"_s, u"nIDm=287,40"_s, u"nIDg=292,40"_s, u"nLaengeU=242,50"_s, u"Abstand=22,57"_s, u"äAD=300,90"_s, u"äID=291,50"_s, u"äWSi=4,7007"_s, u"äWSs=0,6761"_s, u"eV=63,6825"_s, u"pV=34,4467"_s, u"iÜ=40,5015"_s, u"ZSt=11,01"_s, u"BK=33,04"_s, u"#eV=6711007"_s, u"#pV=10473632"_s, u"#iÜ=10473632"_s, u"#äWSs=10473632"_s, u"%ad1%=300,00"_s, u"%id1%=282,40"_s, u"%ad2%=310,00"_s, u"%id2%=292,40"_s, u"%adm%=305,00"_s, u"%idm%=287,40"_s, u"%l%=1000"_s, u"%nsr%=3"_s, u"%bsr%=10"_s, u"%lu%=242,50"_s, u"%tol%=0,5"_s, u"%pod%=OD 2,5x4"_s, u"%pss%=SS 3x6"_s, u"%nss%=40"_s, u"%pitch%=22,57"_s, u"%sw%=0,2"_s, u"%mat%=1.4301"_s, u"%e%=200000"_s, u"%k%=230"_s, u"%t%=20"_s, u"%p%=5"_s, u"%q%=0,3"_s, u"%s1%=3"_s, u"%s2%=1,6"_s, u"%s3%=1,5"_s, u"%v%=0,85"_s, u"%c1%=0"_s, u"%c2%=0,1"_s, u"%bo%=2,5"_s, u"%ho%=4"_s, u"%bs%=3"_s, u"%hs%=6"_s, u"%lo%=8,2000"_s, u"%ls%=40,0000"_s, u"%hoe%=3,3155"_s, u"%hsw%=2,7705"_s, u"%hsw50%=1,3852"_s, u"%he1%=4,7007"_s, u"%ade%=300,90"_s, u"%ide%=291,50"_s, u"%z%=1,9756"_s, u"%n1%=5,2162"_s, u"%n2%=6"_s, u"%pe%=63,6825"_s, u"%u%=0,3479"_s, u"%pp%=34,4467"_s, u"%adeide%=1,0323"_s, u"%pi%=40,5015"_s, u"%he2%=0,6761"_s};
    // Up to 62,4 °C the first column, 230, is used; from 62,5 °C the second, 191, lowering pV from
    // 34,4467 to 28,6057.
    QTest::newRow("62,4 °C: Dehngrenze50") << QStringList{u"nTemp=62,4"_s}
        << QStringList{u"%k%=230"_s, u"%t%=62,4"_s, u"pV=34,4467"_s};
    QTest::newRow("62,5 °C: Dehngrenze100") << QStringList{u"nTemp=62,5"_s}
        << QStringList{u"%k%=191"_s, u"%t%=62,5"_s, u"pV=28,6057"_s};
    // 550 °C is still accepted and uses the last column, 98.
    QTest::newRow("550 °C: Dehngrenze500") << QStringList{u"nTemp=550"_s}
        << QStringList{u"%k%=98"_s, u"pV=14,6773"_s};
    // 550,4 °C shows the temperature warning, yet the click still calculates with the last column.
    QTest::newRow("550,4 °C geklickt: Dehngrenze500") << QStringList{u"nTemp=550,4"_s}
        << QStringList{u"!=Maximaler Wert für Temperatur ist 550°C"_s, u"%k%=98"_s, u"%t%=550,4"_s, u"pV=14,6773"_s};
    // With equal yield strengths at this temperature, the sheet names the surface wire material
    // 1.4301.
    QTest::newRow("gleiche Dehngrenzen: Oberflächendraht maßgebend") << QStringList{u"nSWerkstoff=1.4404"_s}
        << QStringList{u"%mat%=1.4301"_s, u"%e%=200000"_s, u"%k%=230"_s, u"eV=63,6825"_s};
    // Here the support rod's 1.4301 is the weaker material and is the one the sheet names; ZSt
    // drops to 10,55.
    QTest::newRow("Stützstab schwächer") << QStringList{u"nOWerkstoff=1.4571"_s, u"nSWerkstoff=1.4301"_s}
        << QStringList{u"%mat%=1.4301"_s, u"%e%=200000"_s, u"%k%=230"_s, u"eV=63,6825"_s, u"ZSt=10,55"_s};
    // An outer diameter with three decimals is shown rounded to two, 300,13, while the results use
    // the full value.
    QTest::newRow("nAD1 mit drei Nachkommastellen") << QStringList{u"nAD1=300,126"_s, u"nAD2=310"_s}
        << QStringList{u"nADk=300,13"_s, u"nADm=305,07"_s, u"nIDm=287,47"_s, u"äAD=300,97"_s, u"%z%=1,9761"_s, u"eV=63,6479"_s, u"pV=34,4390"_s, u"iÜ=40,4917"_s};
    // In these rows n2 is the next whole number at or above n1: 1,2003 gives 2, 3,0000 gives 3 and
    // 3,0105 gives 4.
    QTest::newRow("n1 = 1,2") << QStringList{u"nASR=0"_s, u"nLaenge=4580"_s}
        << QStringList{u"%n1%=1,2003"_s, u"%n2%=2"_s, u"eV=4,2397"_s};
    QTest::newRow("n1 = 3,0") << QStringList{u"nASR=0"_s, u"nLaenge=733,13"_s}
        << QStringList{u"%n1%=3,0000"_s, u"%n2%=3"_s, u"eV=17,3143"_s};
    QTest::newRow("n1 = 3,01") << QStringList{u"nASR=0"_s, u"nLaenge=728"_s}
        << QStringList{u"%n1%=3,0105"_s, u"%n2%=4"_s, u"eV=22,8764"_s};
    // The length is written out in full so that z lands exactly on n2, which still calculates; the
    // shorter length in stops puts z just above n2.
    QTest::newRow("z = n2") << QStringList{u"nAD1=300,04"_s, u"nAD2=300,04"_s, u"nASR=0"_s, u"nLaenge=33,66440927796719868869690373003322747536003589630126953125"_s}
        << QStringList{u"%z%=14,0000"_s, u"%n2%=14"_s, u"eV=598,4314"_s, u"pV=60,5415"_s};
    // tol is 0,5 at dm 120,2, where (129 + 111,4) / 2 = 120,2, and 0,3 at dm 120,0 in the next
    // row.
    QTest::newRow("dm = 120,2") << QStringList{u"nAD1=129"_s, u"nAD2=129"_s}
        << QStringList{u"%tol%=0,5"_s, u"%u%=0,8977"_s, u"pV=87,4646"_s};
    QTest::newRow("dm = 120,0") << QStringList{u"nAD1=128,8"_s, u"nAD2=128,8"_s}
        << QStringList{u"%tol%=0,3"_s, u"%u%=0,5396"_s, u"pV=96,6137"_s};
    // eV and pV show the same text, but the two fields still get different colours.
    QTest::newRow("eV und pV gleich angezeigt") << QStringList{u"nOWerkstoff=Prüfstahl"_s}
        << QStringList{u"eV=34,4467"_s, u"pV=34,4467"_s, u"#eV=6711007"_s, u"#pV=10473632"_s, u"%pe%=34,4467"_s, u"%pp%=34,4467"_s};
    // The iÜ colour changes between %adeide% 1,5023 and 1,4990, on either side of 1,5.
    QTest::newRow("ade/ide = 1,5 bei adm 199") << QStringList{u"nOProfil=OD schwer"_s, u"nAD1=199"_s, u"nAD2=199"_s}
        << QStringList{u"%adeide%=1,5023"_s, u"iÜ=522,1596"_s, u"#iÜ=6711007"_s};
    QTest::newRow("ade/ide = 1,5 bei adm 200") << QStringList{u"nOProfil=OD schwer"_s, u"nAD1=200"_s, u"nAD2=200"_s}
        << QStringList{u"%adeide%=1,4990"_s, u"iÜ=519,3869"_s, u"#iÜ=10473632"_s};
    // Without rings the whole length of 1000 mm is one unsupported length.
    QTest::newRow("nsr = 0") << QStringList{u"nASR=0"_s}
        << QStringList{u"nLaengeU=1000,00"_s, u"%lu%=1000,00"_s, u"eV=13,2364"_s};
    QTest::newRow("Stabkräfte: zwei Teiler") << QStringList{u"nASS=46"_s}
        << QStringList{u"ZSt=12,66"_s, u"BK=38,00"_s};
    // A high pressure changes the colour of the wall-thickness result äWSs, and the sheet gets the
    // same value in %he2%.
    QTest::newRow("Wandstärke reicht nicht") << QStringList{u"nDruck=1000"_s}
        << QStringList{u"äWSs=83,5290"_s, u"#äWSs=6711007"_s, u"%he2%=83,5290"_s};
}

void MechanikTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    // Only the row's differences are typed; init has already filled the base case.
    m_driver->fill(inputs);
    m_driver->click(u"BtnBerechnen"_s);

    // leaving nTemp above 550 warns, but the button calculates all the same
    const bool warned = expected.contains(u"!="_s + TemperatureTooHigh);
    // The warning line must show only for the rows whose expected list holds the warning marker.
    QCOMPARE(WarningLine::instance().isShown(), warned);
    if (warned)
        QCOMPARE(WarningLine::instance().text(), TemperatureTooHigh);
    QVERIFY(m_dialogs.shown.isEmpty());
    m_driver->verify(u"Mechanik"_s, expected, 49);
    // the four verdicts carry their field's colour onto the sheet
    const QHash<QString, QString> verdicts = {
        {u"%pe%"_s, u"eV"_s}, {u"%pp%"_s, u"pV"_s}, {u"%pi%"_s, u"iÜ"_s}, {u"%he2%"_s, u"äWSs"_s}};
    // Only the four verdict entries carry their field's colour onto the sheet; every other entry
    // must have colour 0.
    for (const TVariablen &entry : ReportVariables(u"Mechanik"_s))
        QCOMPARE(entry.VarColor, verdicts.contains(entry.VarName) ? m_frame->color(verdicts[entry.VarName]) : 0u);
}

void MechanikTest::stops_data()
{
    // inputs that differ from the base case, the warning, the message box
    // and the results written before the stop
    QTest::addColumn<QStringList>("inputs");
    // Text of the warning line, the single message box text or empty for none, and the results
    // written before the stop.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("written");

    // The message is built from two lines joined by "\n\r", exactly as the frame shows it.
    QTest::newRow("550,6 °C geklickt") << QStringList{u"nTemp=550,6"_s}
        << u"Fehler!"_s << u"Für den Werkstoff 1.4301 ist keine Dehngrenze bei 550,6°C vorhanden."_s + u"\n\r"_s + u"Bitte Datenbank erweitern!"_s
        << QStringList{};
    QTest::newRow("negative Temperatur") << QStringList{u"nTemp=-10"_s}
        << u"Fehler!"_s << u"Für den Werkstoff 1.4301 ist keine Dehngrenze bei -10°C vorhanden."_s + u"\n\r"_s + u"Bitte Datenbank erweitern!"_s
        << QStringList{};
    QTest::newRow("keine Dehngrenze des Stützstabs") << QStringList{u"nSWerkstoff=1.4404"_s, u"nTemp=500"_s}
        << u"Fehler!"_s << u"Für den Werkstoff 1.4404 ist keine Dehngrenze bei 500°C vorhanden."_s + u"\n\r"_s + u"Bitte Datenbank erweitern!"_s
        << QStringList{};
    QTest::newRow("keine Dehngrenze gespeichert (NULL)") << QStringList{u"nOWerkstoff=1.4435"_s, u"nTemp=400"_s}
        << u"Fehler!"_s << u"Für den Werkstoff 1.4435 ist keine Dehngrenze bei 400°C vorhanden."_s + u"\n\r"_s + u"Bitte Datenbank erweitern!"_s
        << QStringList{};
    // With z just above n2, the fields written before the check keep their new values while all
    // others keep the base results.
    QTest::newRow("z knapp über n2") << QStringList{u"nAD1=300,04"_s, u"nAD2=300,04"_s, u"nASR=0"_s, u"nLaenge=33,6644092779"_s}
        << u"Fehler! Bitte Eingaben überprüfen"_s << u"Fehler: Hilfswert (Z) > Anzahl Einbeulwellen (n)"_s
        << QStringList{u"nADk=300,04"_s, u"nADg=300,04"_s, u"nIDk=282,44"_s, u"nIDg=282,44"_s, u"nADm=300,04"_s, u"nIDm=282,44"_s, u"nLaengeU=33,66"_s, u"Abstand=22,18"_s, u"äWSi=4,7088"_s, u"äAD=295,95"_s, u"äID=286,53"_s};
    // A negative ring count stops right after the diameters are written.
    QTest::newRow("nsr = -1") << QStringList{u"nASR=-1"_s}
        << u"Fehler! Bitte Eingaben überprüfen"_s << QString()
        << QStringList{u"nADk=300,00"_s, u"nADg=310,00"_s, u"nIDk=282,40"_s, u"nIDg=292,40"_s, u"nADm=305,00"_s, u"nIDm=287,40"_s};
    QTest::newRow("nss = 0") << QStringList{u"nASS=0"_s}
        << u"Fehler! Bitte Eingaben überprüfen"_s << QString()
        << QStringList{u"nADk=300,00"_s, u"nADg=310,00"_s, u"nIDk=282,40"_s, u"nIDg=292,40"_s, u"nADm=305,00"_s, u"nIDm=287,40"_s, u"nLaengeU=242,50"_s};
    QTest::newRow("sw + bo negativ") << QStringList{u"nSW=-3"_s}
        << u"Fehler! Bitte Eingaben überprüfen"_s << QString()
        << QStringList{u"nADk=300,00"_s, u"nADg=310,00"_s, u"nIDk=282,40"_s, u"nIDg=292,40"_s, u"nADm=305,00"_s, u"nIDm=287,40"_s, u"nLaengeU=242,50"_s, u"Abstand=22,57"_s};
    QTest::newRow("Profil nicht in der Datenbank") << QStringList{u"nSProfil=SS 9x9"_s}
        << u"Fehler! Bitte Eingaben überprüfen"_s << QString()
        << QStringList{};
}

// The base case is calculated first, so the test can check that a failed run keeps the earlier
// results and leaves the report as it was.
void MechanikTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, warning);
    QFETCH(QString, message);
    QFETCH(QStringList, written);
    m_driver->click(u"BtnBerechnen"_s);
    const QStringList before = results();
    const QStringList report = FrameDriver::report(u"Mechanik"_s);

    m_driver->fill(inputs);
    m_driver->click(u"BtnBerechnen"_s);

    QCOMPARE(WarningLine::instance().text(), warning);
    QVERIFY(WarningLine::instance().isShown());
    // A stop raises either exactly one message box with this text or none at all.
    QCOMPARE(m_dialogs.shown, message.isEmpty() ? QStringList() : QStringList{message});
    // Expected texts are the earlier results, with the fields named in written replaced by their
    // new values.
    QStringList expected = before;
    for (const QString &result : written) {
        const QString name = result.left(result.indexOf(u'='));
        expected[ResultFields.indexOf(name)] = result;
    }
    QCOMPARE(results(), expected);
    QCOMPARE(FrameDriver::report(u"Mechanik"_s), report);
}

void MechanikTest::temperatureLimit_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("withEnter");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("calculated");

    QTest::newRow("550,6 verlassen") << u"550,6"_s << false << TemperatureTooHigh << false;
    QTest::newRow("550 verlassen") << u"550"_s << false << QString() << false;
    // A dot in place of the comma still counts as above 550 and warns.
    QTest::newRow("550.6 verlassen") << u"550.6"_s << false << TemperatureTooHigh << false;
    QTest::newRow("550,6 mit Enter") << u"550,6"_s << true << TemperatureTooHigh << false;
    // Of these rows only Enter with an allowed temperature calculates; leaving the field never
    // does.
    QTest::newRow("550 mit Enter") << u"550"_s << true << QString() << true;
}

void MechanikTest::temperatureLimit()
{
    QFETCH(QString, temperature);
    QFETCH(bool, withEnter);
    QFETCH(QString, warning);
    QFETCH(bool, calculated);
    // Typed key by key, so the line edit's own editing signals fire as they would for a user.
    auto *nTemp = m_frame->findChild<QLineEdit *>(u"nTemp"_s);
    nTemp->clear();
    QTest::keyClicks(nTemp, temperature);
    if (withEnter)
        m_driver->pressEnter(u"nDruck"_s);
    else
        FrameDriver::leave(nTemp);

    QCOMPARE(WarningLine::instance().isShown(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(WarningLine::instance().text(), warning);
        // With the warning shown, focus goes back to nTemp.
        QCOMPARE(QApplication::focusWidget(), nTemp);
    }
    QCOMPARE(!m_frame->text(u"eV"_s).isEmpty(), calculated);
    QVERIFY(m_dialogs.shown.isEmpty());
}

void MechanikTest::requiredFields()
{
    // Blanking nBSR alone is enough to stop the run with the fill-in warning.
    m_driver->fill({u"nBSR="_s});
    m_driver->click(u"BtnBerechnen"_s);
    QCOMPARE(WarningLine::instance().text(), u"Bitte alle Felder ausfüllen!"_s);
    // The frame is new, so an empty nADk shows the run stopped before writing any result.
    QCOMPARE(m_frame->text(u"nADk"_s), QString());
}

// Clearing depends on the visible page: page 2 clears only the strength results, page 1 clears
// every result.
void MechanikTest::clearsVisiblePage()
{
    m_driver->click(u"BtnBerechnen"_s);
    const QStringList calculated = results();
    QTest::mouseClick(m_frame->findChild<QLabel *>(u"Tab20Label"_s), Qt::LeftButton);
    // Clicking Tab20Label makes page 2 the visible page.
    QCOMPARE(m_frame->visiblePage(), 2);

    m_driver->click(u"BtnLeeren"_s);
    const QStringList strengths = {u"eV"_s, u"pV"_s, u"iÜ"_s, u"ZSt"_s, u"BK"_s};
    for (qsizetype i = 0; i < ResultFields.size(); ++i) {
        const QString &name = ResultFields[i];
        // On page 2 only eV, pV, iÜ, ZSt and BK are blanked; the other results keep their
        // calculated texts.
        QCOMPARE(m_frame->text(name), strengths.contains(name) ? QString() : calculated[i].mid(name.size() + 1));
    }
    // äWSs keeps its text, yet its colour is reset along with the cleared fields.
    for (const QString &name : {u"eV"_s, u"pV"_s, u"iÜ"_s, u"äWSs"_s, u"ZSt"_s})
        QCOMPARE(m_frame->color(name), FieldColors::Result);
    // Inputs stay untouched by clearing.
    QCOMPARE(m_frame->text(u"nAD1"_s), u"300"_s);

    QTest::mouseClick(m_frame->findChild<QLabel *>(u"Tab10Label"_s), Qt::LeftButton);
    m_driver->click(u"BtnLeeren"_s);
    // On page 1 every result is blanked, while profile and pressure inputs stay as typed.
    for (const QString &name : ResultFields)
        QCOMPARE(m_frame->text(name), QString());
    QCOMPARE(m_frame->text(u"nOProfil"_s), u"OD 2,5x4"_s);
    QCOMPARE(m_frame->text(u"nDruck"_s), u"5"_s);
}

// QTEST_MAIN sets up the application object that the frame's widgets need.
QTEST_MAIN(MechanikTest)
#include "tst_mechanik.moc"
