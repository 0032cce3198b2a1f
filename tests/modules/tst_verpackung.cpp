/*
 * Checks VerpackungCalculation, which turns a part's size, count and arrangement, a wood density
 * and two prices into stacking, dimension, weight and cost fields. init builds a new calculation
 * before every test and fills BaseInputs, so each row lists only the inputs it changes. Density
 * and prices keep the defaults the constructor sets. Tests press Berechnen, Enter, Leeren or the
 * choice buttons, then compare fields with fixed expected lists, the warning line and the record
 * of shown dialogs. The last test saves a finished calculation and loads it into a second one.
 */
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Warning.h"
#include "modules/Verpackung/VerpackungCalculation.h"

#include "modules/ModelDriver.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Every field the calculation writes; each must start empty, read-only and in the Result colour.
const QStringList ResultFields = {
    u"übereinander"_s, u"KiLänge"_s, u"KaLänge"_s, u"KiBreite"_s, u"KaBreite"_s, u"KiHöhe"_s, u"KaHöhe"_s,
    u"KiFläche"_s, u"KaFläche"_s, u"KiVolumen"_s, u"KaVolumen"_s, u"GewichtDB"_s, u"GewichtFR"_s,
    u"GewichtRL"_s, u"Gewicht"_s, u"KostenH"_s, u"KostenV"_s, u"KostenA"_s, u"KostenGN"_s, u"KostenGB"_s,
    u"KostenK"_s,
};
// Every field the user types into; requiredFields empties each one in turn.
const QStringList InputFields = {
    u"BTLänge"_s, u"BTBreite"_s, u"BTHöhe"_s, u"gesamt"_s, u"nebeneinander"_s, u"hintereinander"_s,
    u"Dichte"_s, u"unbehandelt"_s, u"behandelt"_s,
};
// seven parts of 500 × 300 × 200 mm, two side by side and two behind
const QStringList BaseInputs = {
    u"BTLänge=500"_s, u"BTBreite=300"_s, u"BTHöhe=200"_s, u"gesamt=7"_s, u"nebeneinander=2"_s,
    u"hintereinander=2"_s,
};
// Results for BaseInputs: 2 × 2 parts fit on a layer, so 7 parts need ceil(7/4) = 2 layers.
// KiFläche is 1,02 · 0,62 = 0,6324 and KiVolumen is 1,02 · 0,62 · 0,42 = 0,2656.
const QStringList BaseResults = {u"übereinander=2"_s, u"KiLänge=1,02"_s, u"KiBreite=0,62"_s, u"KiHöhe=0,42"_s,
                       u"KiFläche=0,6324"_s, u"KiVolumen=0,2656"_s, u"KaLänge=1,07"_s, u"KaBreite=0,67"_s,
                       u"KaFläche=0,7134"_s, u"GewichtDB=10,796"_s, u"GewichtFR=7,563"_s, u"GewichtRL=4,731"_s,
                       u"KaHöhe=0,47"_s, u"KaVolumen=0,3339"_s, u"Gewicht=46,179"_s, u"KostenH=24,28"_s,
                       u"KostenV=4,86"_s, u"KostenA=12,69"_s, u"KostenGN=41,82"_s, u"KostenGB=60,64"_s,
                       u"KostenK=18,61"_s};
// Feet change only KaHöhe (0,47 → 0,57) and what follows from it: KaVolumen, Gewicht, KostenH,
// KostenA, KostenGN and KostenGB. The Ki values and KostenV stay as in BaseResults.
const QStringList FeetResults = {u"übereinander=2"_s, u"KiLänge=1,02"_s, u"KiBreite=0,62"_s, u"KiHöhe=0,42"_s,
                       u"KiFläche=0,6324"_s, u"KiVolumen=0,2656"_s, u"KaLänge=1,07"_s, u"KaBreite=0,67"_s,
                       u"KaFläche=0,7134"_s, u"GewichtDB=10,796"_s, u"GewichtFR=7,563"_s, u"GewichtRL=4,731"_s,
                       u"KaHöhe=0,57"_s, u"KaVolumen=0,4052"_s, u"Gewicht=49,642"_s, u"KostenH=26,10"_s,
                       u"KostenV=4,86"_s, u"KostenA=15,40"_s, u"KostenGN=46,36"_s, u"KostenGB=67,21"_s,
                       u"KostenK=18,61"_s};
// Treated wood raises KostenH and KostenV by the price ratio 280/255, e.g. 24,28 · 280/255 ≈
// 26,66. KostenA and all weights and dimensions stay as in BaseResults.
const QStringList TreatedResults = {u"übereinander=2"_s, u"KiLänge=1,02"_s, u"KiBreite=0,62"_s, u"KiHöhe=0,42"_s,
                       u"KiFläche=0,6324"_s, u"KiVolumen=0,2656"_s, u"KaLänge=1,07"_s, u"KaBreite=0,67"_s,
                       u"KaFläche=0,7134"_s, u"GewichtDB=10,796"_s, u"GewichtFR=7,563"_s, u"GewichtRL=4,731"_s,
                       u"KaHöhe=0,47"_s, u"KaVolumen=0,3339"_s, u"Gewicht=46,179"_s, u"KostenH=26,66"_s,
                       u"KostenV=5,33"_s, u"KostenA=12,69"_s, u"KostenGN=44,68"_s, u"KostenGB=64,79"_s,
                       u"KostenK=18,61"_s};
// Both choices together: the feet's KaHöhe 0,57 with treated prices, e.g. KostenH 26,10 · 280/255
// ≈ 28,66.
const QStringList TreatedFeetResults = {u"übereinander=2"_s, u"KiLänge=1,02"_s, u"KiBreite=0,62"_s, u"KiHöhe=0,42"_s,
                       u"KiFläche=0,6324"_s, u"KiVolumen=0,2656"_s, u"KaLänge=1,07"_s, u"KaBreite=0,67"_s,
                       u"KaFläche=0,7134"_s, u"GewichtDB=10,796"_s, u"GewichtFR=7,563"_s, u"GewichtRL=4,731"_s,
                       u"KaHöhe=0,57"_s, u"KaVolumen=0,4052"_s, u"Gewicht=49,642"_s, u"KostenH=28,66"_s,
                       u"KostenV=5,33"_s, u"KostenA=15,40"_s, u"KostenGN=49,39"_s, u"KostenGB=71,62"_s,
                       u"KostenK=18,61"_s};
}

// The expected values were worked out independently of the program in
// exact arithmetic modelling the 80-bit steps, rounded half up to the
// digits shown.
class VerpackungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startState();
    void calculates_data();
    void calculates();
    void woodAndFeetRecalculate_data();
    void woodAndFeetRecalculate();
    void choiceWithEmptyFieldStaysSilent();
    void requiredFields_data();
    void requiredFields();
    void stops_data();
    void stops();
    void enterChecksThenCalculates();
    void clearKeepsPrices();
    void openingKeepsLoadedChoice();

private:
    void fill(const QStringList &assignments) { SetValues(m_calc->fields(), assignments); }
    void verifyFields(const QStringList &expected) const { VerifyFields(m_calc->fields(), expected); }
    // checked defaults to true; passing false models unticking a box.
    void click(const QString &button, bool checked = true);

    AnsweringDialogs m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Recreated by init and prefilled with BaseInputs, so every test starts from the same complete
    // base.
    std::unique_ptr<VerpackungCalculation> m_calc;
};

void VerpackungTest::initTestCase()
{
    // Installed once so that every test's dialogs land in m_dialogs, whose shown list the tests
    // expect to stay empty.
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void VerpackungTest::init()
{
    m_calc = std::make_unique<VerpackungCalculation>();
    ShowWarning(false);
    m_dialogs.shown.clear();
    fill(BaseInputs);
}

// What the screen does on a user's click: the model changes, then the handler runs.
void VerpackungTest::click(const QString &button, bool checked)
{
    m_calc->fields().setChecked(button, checked);
    m_calc->ButtonClick(button);
}

void VerpackungTest::startState()
{
    // A local, unfilled calculation, since m_calc already holds BaseInputs from init.
    const VerpackungCalculation fresh;
    const FieldModel &fields = fresh.fields();
    QCOMPARE(fresh.visiblePage(), 0);
    QCOMPARE(fields.text(u"Dichte"_s), u"485"_s);
    QCOMPARE(fields.text(u"unbehandelt"_s), u"255"_s);
    QCOMPARE(fields.text(u"behandelt"_s), u"280"_s);
    QVERIFY(fields.isChecked(u"RBunbehandelt"_s));
    QVERIFY(!fields.isChecked(u"RBbehandelt"_s));
    QVERIFY(!fields.isChecked(u"Füße"_s));
    // Both wood choices belong to one button group.
    QCOMPARE(fields.definition(fields.indexOf(u"RBunbehandelt"_s)).group,
             fields.definition(fields.indexOf(u"RBbehandelt"_s)).group);
    for (const QString &name : ResultFields) {
        QVERIFY2(fields.isReadOnly(name), qPrintable(name));
        QCOMPARE(fields.color(name), FieldColors::Result);
        QVERIFY2(fields.text(name).isEmpty(), qPrintable(name));
    }
    for (const QString &name : InputFields)
        QVERIFY2(!fields.isReadOnly(name), qPrintable(name));
    QVERIFY(!fields.contains(u"BtnPrint"_s));
}

void VerpackungTest::calculates_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    // 7, 8 and 9 parts on layers of four
    QTest::newRow("7 parts, 2 layers") << QStringList() << BaseResults;
    QTest::newRow("8 parts, 2 layers") << QStringList{u"gesamt=8"_s} << BaseResults;
    // Nine parts need three layers: KiHöhe, the weights that depend on it and KostenK grow, while
    // length, width and GewichtDB stay.
    QTest::newRow("9 parts, 3 layers") << QStringList{u"gesamt=9"_s} << QStringList{u"übereinander=3"_s, u"KiLänge=1,02"_s, u"KiBreite=0,62"_s, u"KiHöhe=0,63"_s,
                       u"KiFläche=0,6324"_s, u"KiVolumen=0,3984"_s, u"KaLänge=1,07"_s, u"KaBreite=0,67"_s,
                       u"KaFläche=0,7134"_s, u"GewichtDB=10,796"_s, u"GewichtFR=10,957"_s, u"GewichtRL=6,853"_s,
                       u"KaHöhe=0,68"_s, u"KaVolumen=0,4837"_s, u"Gewicht=57,212"_s, u"KostenH=30,08"_s,
                       u"KostenV=6,02"_s, u"KostenA=18,38"_s, u"KostenGN=54,48"_s, u"KostenGB=78,99"_s,
                       u"KostenK=23,06"_s};
    QTest::newRow("feet") << QStringList{u"Füße=1"_s} << FeetResults;
    QTest::newRow("treated") << QStringList{u"RBbehandelt=1"_s} << TreatedResults;
    QTest::newRow("treated with feet") << QStringList{u"RBbehandelt=1"_s, u"Füße=1"_s} << TreatedFeetResults;
    // 25 parts at 3 × 1 per layer need ceil(25/3) = 9 layers; every field, density and prices
    // included, gets a decimal comma value.
    QTest::newRow("fractions, one row of three")
        << QStringList{u"BTLänge=1234,5"_s, u"BTBreite=87,25"_s, u"BTHöhe=640"_s, u"gesamt=25"_s,
                       u"nebeneinander=3"_s, u"hintereinander=1"_s, u"Dichte=512,5"_s, u"unbehandelt=262,4"_s,
                       u"behandelt=301"_s}
        << QStringList{u"übereinander=9"_s, u"KiLänge=1,24"_s, u"KiBreite=0,29"_s, u"KiHöhe=5,85"_s,
                       u"KiFläche=0,3631"_s, u"KiVolumen=2,1240"_s, u"KaLänge=1,29"_s, u"KaBreite=0,34"_s,
                       u"KaFläche=0,4391"_s, u"GewichtDB=7,022"_s, u"GewichtFR=121,894"_s, u"GewichtRL=32,041"_s,
                       u"KaHöhe=5,90"_s, u"KaVolumen=2,5900"_s, u"Gewicht=321,915"_s, u"KostenH=164,82"_s,
                       u"KostenV=32,96"_s, u"KostenA=98,42"_s, u"KostenGN=296,20"_s, u"KostenGB=429,50"_s,
                       u"KostenK=126,36"_s};
}

void VerpackungTest::calculates()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    fill(inputs);
    m_calc->BtnBerechnenClick();
    verifyFields(expected);
    QVERIFY(!WarningLine::instance().isShown());
    QVERIFY(m_dialogs.shown.isEmpty());
}

// With everything filled, the wood choice and the feet box recalculate at
// once; the cardboard box keeps its untreated price.
void VerpackungTest::woodAndFeetRecalculate_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("treated") << QStringList{u"RBbehandelt"_s} << TreatedResults;
    QTest::newRow("feet") << QStringList{u"Füße"_s} << FeetResults;
    QTest::newRow("treated, then feet") << QStringList{u"RBbehandelt"_s, u"Füße"_s} << TreatedFeetResults;
    QTest::newRow("treated and back") << QStringList{u"RBbehandelt"_s, u"RBunbehandelt"_s} << BaseResults;
    QTest::newRow("feet and off again") << QStringList{u"Füße"_s, u"-Füße"_s} << BaseResults;
}

void VerpackungTest::woodAndFeetRecalculate()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    // Berechnen first fills every result, so each following click works from a complete
    // calculation.
    m_calc->BtnBerechnenClick();
    for (const QString &button : clicks) {
        // Emptying KostenGN before each click shows that the click itself recalculated, not the
        // Berechnen run before the loop.
        m_calc->fields().setText(u"KostenGN"_s, QString());
        // A leading '-' unticks the named box instead of ticking it.
        if (button.startsWith(u'-'))
            click(button.mid(1), false);
        else
            click(button);
        QVERIFY2(!m_calc->fields().text(u"KostenGN"_s).isEmpty(), qPrintable(button + u" did not recalculate"_s));
    }
    verifyFields(expected);
    QCOMPARE(m_calc->fields().text(u"KostenK"_s), u"18,61"_s);
}

void VerpackungTest::choiceWithEmptyFieldStaysSilent()
{
    // With BTHöhe empty, the choice buttons neither calculate nor warn, unlike Berechnen with an
    // empty field (see requiredFields).
    fill({u"BTHöhe="_s});
    for (const QString &button : {u"RBbehandelt"_s, u"Füße"_s, u"RBunbehandelt"_s}) {
        click(button);
        QVERIFY(!WarningLine::instance().isShown());
        for (const QString &name : ResultFields)
            QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));
    }
}

void VerpackungTest::requiredFields_data()
{
    QTest::addColumn<QString>("field");
    // One row per input field; the others hold BaseInputs or the constructor's defaults, so each
    // row leaves exactly one field empty.
    for (const QString &name : InputFields)
        QTest::newRow(qPrintable(name)) << name;
}

void VerpackungTest::requiredFields()
{
    QFETCH(QString, field);
    fill({field + u"="_s});
    m_calc->BtnBerechnenClick();
    // The fill-in-all message must appear, and no result may be written.
    verifyFields({u"!=Bitte alle Felder ausfüllen!"_s});
    for (const QString &name : ResultFields)
        QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));
}

// A fault ends the run; what was written before it stays.
void VerpackungTest::stops_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("lastWritten");
    // An empty lastWritten means the fault comes before any result; firstMissing is the first
    // field that must stay empty.
    QTest::addColumn<QString>("firstMissing");

    // A zero count per layer, or a part height that is not a number, fails before übereinander is
    // written.
    QTest::newRow("no part side by side") << QStringList{u"nebeneinander=0"_s} << QString() << u"übereinander"_s;
    QTest::newRow("no part behind") << QStringList{u"hintereinander=0"_s} << QString() << u"übereinander"_s;
    QTest::newRow("part height no number") << QStringList{u"BTHöhe=2,0,0"_s} << QString() << u"übereinander"_s;
    // The dimension results up to KaFläche are written before the unreadable density stops the run
    // at GewichtDB.
    QTest::newRow("density no number") << QStringList{u"Dichte=abc"_s} << u"KaFläche"_s << u"GewichtDB"_s;
    // weightless wood: the weights are 0, its price per kilogram is not
    QTest::newRow("density zero") << QStringList{u"Dichte=0"_s} << u"GewichtRL"_s << u"KaHöhe"_s;
}

void VerpackungTest::stops()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, lastWritten);
    QFETCH(QString, firstMissing);
    fill(inputs);
    m_calc->BtnBerechnenClick();
    verifyFields({u"!=Fehler! Bitte Eingaben überprüfen"_s});
    if (!lastWritten.isEmpty())
        QVERIFY(!m_calc->fields().text(lastWritten).isEmpty());
    QVERIFY(m_calc->fields().text(firstMissing).isEmpty());
    // No stopped run reaches KostenK.
    QVERIFY(m_calc->fields().text(u"KostenK"_s).isEmpty());
}

void VerpackungTest::enterChecksThenCalculates()
{
    fill({u"BTLänge=500.0"_s});
    // Any key but Enter is handed back unchanged and neither checks nor calculates.
    int key = u'x';
    m_calc->PressEnter(u"BTLänge"_s, key);
    QCOMPARE(key, int(u'x'));
    QVERIFY(m_calc->fields().text(u"KostenGN"_s).isEmpty());

    key = 13;
    // Enter is consumed (set to 0), 500.0 is rewritten with a decimal comma, and the complete
    // BaseInputs give BaseResults.
    m_calc->PressEnter(u"BTLänge"_s, key);
    QCOMPARE(key, 0);
    QCOMPARE(m_calc->fields().text(u"BTLänge"_s), u"500,0"_s);
    verifyFields(BaseResults);

    // a field that fails its check calculates nothing
    m_calc->fields().setText(u"KostenGN"_s, QString());
    fill({u"BTBreite=3x"_s});
    key = 13;
    m_calc->PressEnter(u"BTBreite"_s, key);
    verifyFields({u"!=Feld muss eine Zahl sein!"_s, u"KostenGN="_s});
}

void VerpackungTest::clearKeepsPrices()
{
    // Custom prices must survive Leeren.
    fill({u"unbehandelt=260"_s, u"behandelt=290"_s});
    m_calc->BtnBerechnenClick();
    // Forced on so the next step can show that Leeren hides it.
    ShowWarning(true, u"alt"_s);
    m_calc->BtnLeerenClick();
    QVERIFY(!WarningLine::instance().isShown());
    // Dichte is emptied with the other inputs even though it starts with a default, while both
    // prices keep the values entered.
    verifyFields({u"unbehandelt=260"_s, u"behandelt=290"_s, u"Dichte="_s});
    for (const QString &name : ResultFields + QStringList{u"BTLänge"_s, u"BTBreite"_s, u"BTHöhe"_s, u"gesamt"_s,
                                                          u"nebeneinander"_s, u"hintereinander"_s})
        QVERIFY2(m_calc->fields().text(name).isEmpty(), qPrintable(name));
}

// Opening a file sets the stored choices without recalculating or clearing.
void VerpackungTest::openingKeepsLoadedChoice()
{
    // The folder and the file saved in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kiste.sprx"_s);
    // Both choices are ticked and saved together with their results.
    fill({u"RBbehandelt=1"_s, u"Füße=1"_s});
    m_calc->BtnBerechnenClick();
    QVERIFY(SaveCalculation(m_calc->fields(), path));

    // A separate calculation, so every checked value must come from the file.
    VerpackungCalculation opened;
    LoadCalculation(opened.fields(), path);
    QVERIFY(opened.fields().isChecked(u"RBbehandelt"_s));
    QVERIFY(opened.fields().isChecked(u"Füße"_s));
    for (const QString &expectation : TreatedFeetResults) {
        // Each expected entry is split at its first '=' into the field name and its text.
        const qsizetype equals = expectation.indexOf(u'=');
        QCOMPARE(opened.fields().text(expectation.left(equals)), expectation.mid(equals + 1));
    }
    // Saving and loading raise no dialog.
    QVERIFY(m_dialogs.shown.isEmpty());
}

QTEST_GUILESS_MAIN(VerpackungTest)
#include "tst_verpackung.moc"
