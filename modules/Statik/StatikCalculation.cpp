/*
 * Runs the statics module over three pages. Page 1 ("alt") does one single calculation chosen in
 * "auswahl", page 2 checks the surface wire and support rods of a screen, and page 3 checks the
 * struts. Pages 2 and 3 share eight inputs, which InputChange copies from the visible page to the
 * other. BtnBerechnenClick checks the visible page's required fields and runs that page's
 * calculation into a fresh StatikValues. It then fills the report from these values and from the
 * fields, whichever page was visible. auswahlChange relabels and hides the generic rows of page 1
 * according to the Layouts table.
 */
#include "modules/Statik/StatikCalculation.h"

#include "core/CalculationFailed.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// What one press computes; the sheet prints 0 for whatever stayed uncomputed.
struct StatikValues
{
    // a is the area designLoad spreads the loads over; e is the elastic modulus as the running
    // calculation scales it.
    long double a = 0, e = 0;
    // Surface wire (o) and support rod (s): width, centroid or height, and the table's lx value,
    // all read by calculateScreen.
    long double bo = 0, so = 0, io = 0, bs = 0, hs = 0, is = 0;
    // The load parts designLoad derives: fd from nDruck, fl from the mass or pressure entry, and
    // fw from the two own weights; fs is their sum and is the load the page 2 and 3 formulas use.
    long double fd = 0, fl = 0, fw = 0, fs = 0;
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double Gravity = 9.81L;
// Colour values that setColor takes instead of FieldColors::Result to mark a failed check:
// LightRed for the strut deflections, PureRed for a wall that is too thin.
constexpr quint32 LightRed = 6711007;
constexpr quint32 PureRed = 255;

// These are the texts of ComboBox1 and ComboBox2. shapeChange treats any text other than
// Rectangular as circular, while designLoad and fillReport test for Circular.
const QString Circular = u"Durchmesser"_s;
const QString Rectangular = u"Seitenlängen"_s;
const QString DeflectionTooLarge = u"Durchbiegung > zulässige Durchbiegung"_s;

// The items of the list "auswahl". calculateSingle and Layouts match them by exact text.
const QString EquivalentWall = u"Äquivalente Wandstärke Oberflächendraht"_s;
const QString BurstPressure = u"Berstdruck  Rohr/Gehäuse"_s;
const QString Triangle = u"Dreieckprofil"_s;
const QString Rectangle = u"Rechteckprofil"_s;
const QString Struts = u"Stützstreben"_s;

// the inputs the construction pages share: page "Sieb- konstruktion", page "Stützstreben"
const QList<std::pair<QString, QString>> SharedInputs = {
    {u"nAD"_s, u"n2AD"_s},           {u"nID"_s, u"n2ID"_s},           {u"nGSieb"_s, u"n2GSieb"_s},
    {u"nGStütz"_s, u"n2GStütz"_s},   {u"nWerkstoff"_s, u"n2Werkstoff"_s}, {u"nDruck"_s, u"n2Druck"_s},
    {u"nBeladung1"_s, u"n2Beladung1"_s}, {u"nBeladung2"_s, u"n2Beladung2"_s},
};

// One row of the page "alt": caption, field, unit; empty names where a row has none.
struct Row
{
    QString caption, field, unit;
};
// show skips empty names, so the profile and material rows get by without a unit widget.
const Row ProfileRow{u"Label16"_s, u"Profil"_s, QString()};
const Row MaterialRow{u"Label1"_s, u"Werkstoff"_s, QString()};
// arrange walks these arrays by index, so the counts 5 and 4 passed in auswahlChange must match
// their lengths.
const Row InputRows[] = {
    {u"Label2"_s, u"Eingabe1"_s, u"Label7"_s},  {u"Label3"_s, u"Eingabe2"_s, u"Label8"_s},
    {u"Label4"_s, u"Eingabe3"_s, u"Label9"_s},  {u"Label5"_s, u"Eingabe4"_s, u"Label10"_s},
    {u"Label6"_s, u"Eingabe5"_s, u"Label11"_s},
};
const Row OutputRows[] = {
    {u"Label12"_s, u"Ausgabe1"_s, u"Label14"_s}, {u"Label13"_s, u"Ausgabe2"_s, u"Label15"_s},
    {u"Label18"_s, u"Ausgabe3"_s, u"Label19"_s}, {u"Label20"_s, u"Ausgabe4"_s, u"Label21"_s},
};

struct Shown
{
    int row; // index into InputRows or OutputRows
    // The text written into the row's caption and unit widgets when the row is shown.
    QString caption, unit;
};
struct ItemLayout
{
    QString item;
    // Whether the profile row and the material row are shown for the item.
    bool profile, material;
    // Rows named in inputs and outputs are shown and relabelled; every other row of the array is
    // hidden.
    QList<Shown> inputs;
    bool headings; // "Biegespannung" and "Durchbiegung"
    QList<Shown> outputs;
};

// Built on the first call and kept. auswahlChange uses the entry whose item equals the chosen
// text.
const QList<ItemLayout> &Layouts()
{
    static const QList<ItemLayout> layouts = {
        {EquivalentWall, true, false, {{0, u"Spaltweite"_s, u"mm"_s}}, false, {{0, u"Äquivalente Wandstärke"_s, u"mm"_s}}},
        {BurstPressure, false, true,
         {{0, u"Temperatur"_s, u"°C"_s}, {1, u"Berechnungsdruck"_s, u"bar"_s}, {2, u"Außendurchmesser"_s, u"mm"_s},
          {3, u"Wandstärke"_s, u"mm"_s}},
         false, {{0, u"Wandstärke"_s, u"mm"_s}}},
        {Triangle, true, true,
         {{0, u"Belastung"_s, u"N/mm²"_s}, {1, u"ungestützte Länge"_s, u"mm"_s}, {2, u"Spaltweite"_s, u"mm"_s}},
         true,
         {{0, u"Oberflächendraht"_s, u"N/mm²"_s}, {1, u"Stützstab"_s, u"N/mm²"_s}, {2, u"Oberflächendraht"_s, u"mm"_s},
          {3, u"Stützstab"_s, u"mm"_s}}},
        {Rectangle, false, true,
         {{0, u"Belastung"_s, u"N/mm²"_s}, {1, u"ungestützte Länge"_s, u"mm"_s}, {2, u"Profilbreite"_s, u"mm"_s},
          {3, u"Profilhöhe"_s, u"mm"_s}, {4, u"Profilabstand"_s, u"mm"_s}},
         false, {{0, u"Streckgrenze"_s, u"N/mm²"_s}, {1, u"Durchbiegung"_s, u"mm"_s}}},
        {Struts, true, true,
         {{0, u"Belastung"_s, u"N/mm²"_s}, {1, u"ungestützte Länge"_s, u"mm"_s}, {2, u"Spaltweite"_s, u"mm"_s}},
         false,
         {{0, u"Biegespannung"_s, u"N/mm²"_s}, {2, u"Durchbiegung"_s, u"mm"_s}, {3, u"zulässig"_s, u"mm"_s}}},
    };
    return layouts;
}

// The yield column for a temperature as the single calculations read it:
// unrounded, and the last band has no upper limit.
QString UnboundedYieldColumn(long double t)
{
    // For t = 62.3 this gives Dehngrenze50, where YieldColumn gives Dehngrenze100. For t = 600 it
    // gives Dehngrenze500, where YieldColumn gives an empty column. Negative temperatures also
    // land in the first band.
    if (t <= 62.5L)
        return u"Dehngrenze50"_s;
    if (t <= 125)
        return u"Dehngrenze100"_s;
    if (t <= 225)
        return u"Dehngrenze200"_s;
    if (t <= 325)
        return u"Dehngrenze300"_s;
    if (t <= 425)
        return u"Dehngrenze400"_s;
    return u"Dehngrenze500"_s;
}

// A cube root of a negative value describes no profile.
long double CubeRoot(long double x)
{
    // The negated test also rejects NaN, as from 0/0, which a plain x < 0 would let through.
    if (!(x >= 0))
        throw CalculationFailed();
    return std::pow(x, 1.0L / 3);
}

long double Pow4(long double x)
{
    return x * x * x * x;
}
}

StatikCalculation::StatikCalculation() : ModuleCalculation(u"FrameStatik"_s)
{
}

void StatikCalculation::InputChange(const QString &sender)
{
    Q_UNUSED(sender)
    const int page = visiblePage();
    // Only the two construction pages hold the shared inputs, so on any other page nothing is
    // copied.
    if (page != 2 && page != 3)
        return;
    // Every pair is copied whatever the sender: from the screen field to the strut field on page
    // 2, and back on page 3.
    for (const auto &[screen, strut] : SharedInputs) {
        if (page == 2)
            setText(strut, text(screen));
        else
            setText(screen, text(strut));
    }
}

void StatikCalculation::ListChange(const QString &sender)
{
    // Any other sender, such as a material list, is handled like a typed input, so the shared
    // copies follow it.
    if (sender == u"auswahl")
        auswahlChange();
    else if (sender == u"ComboBox1" || sender == u"ComboBox2")
        shapeChange(sender);
    else
        InputChange(sender);
}

void StatikCalculation::shapeChange(const QString &sender)
{
    // The sender's text decides for both lists, so changing either shape list switches both pages.
    const bool rectangle = text(sender) == Rectangular;
    for (const QString &length : {u"varLabel1"_s, u"varLabel3"_s})
        setText(length, rectangle ? u"Länge"_s : u"Außen"_s);
    for (const QString &width : {u"varLabel2"_s, u"varLabel4"_s})
        setText(width, rectangle ? u"Breite"_s : u"Innen"_s);
    // Label48 and Label86 are shown only for a rectangle.
    fields().setHidden(u"Label48"_s, !rectangle);
    fields().setHidden(u"Label86"_s, !rectangle);
    // Both lists are set last, so the ComboBox1 that fillReport reads always matches ComboBox2.
    setText(u"ComboBox1"_s, rectangle ? Rectangular : Circular);
    setText(u"ComboBox2"_s, rectangle ? Rectangular : Circular);
}

void StatikCalculation::ButtonClick(const QString &sender)
{
    // Buttons 1 and 3 choose the mass entry, and buttons 2 and 4 the pressure entry, one of each
    // per construction page.
    if (sender == u"RadioButton1" || sender == u"RadioButton3")
        loadModeChange(true);
    else if (sender == u"RadioButton2" || sender == u"RadioButton4")
        loadModeChange(false);
}

void StatikCalculation::loadModeChange(bool massGiven)
{
    // both pages always work in the same mode
    fields().setChecked(u"RadioButton1"_s, massGiven);
    fields().setChecked(u"RadioButton3"_s, massGiven);
    fields().setChecked(u"RadioButton2"_s, !massGiven);
    fields().setChecked(u"RadioButton4"_s, !massGiven);
    // designLoad tests the read-only flag set here to tell which of mass and pressure was entered.
    // The other field becomes a result.
    for (const QString &mass : {u"nBeladung1"_s, u"n2Beladung1"_s}) {
        fields().setReadOnly(mass, !massGiven);
        setColor(mass, massGiven ? FieldColors::White : FieldColors::Result);
    }
    for (const QString &pressure : {u"nBeladung2"_s, u"n2Beladung2"_s}) {
        fields().setReadOnly(pressure, massGiven);
        setColor(pressure, massGiven ? FieldColors::Result : FieldColors::White);
    }
}

void StatikCalculation::auswahlChange()
{
    // The previous item's results are cleared first. If the chosen text matches no layout, the
    // rows keep their last arrangement.
    for (const Row &row : OutputRows)
        setText(row.field, QString());
    const QString item = text(u"auswahl"_s);
    for (const ItemLayout &layout : Layouts()) {
        if (layout.item != item)
            continue;
        auto show = [this](const Row &row, bool visible) {
            for (const QString &name : {row.caption, row.field, row.unit}) {
                if (!name.isEmpty())
                    fields().setHidden(name, !visible);
            }
        };
        // A row is shown only if some Shown entry names its index. When two entries name the same
        // row, the last one's caption and unit win.
        auto arrange = [&](const Row *rows, int count, const QList<Shown> &shown) {
            for (int i = 0; i < count; ++i) {
                bool visible = false;
                for (const Shown &s : shown) {
                    if (s.row != i)
                        continue;
                    visible = true;
                    setText(rows[i].caption, s.caption);
                    setText(rows[i].unit, s.unit);
                }
                show(rows[i], visible);
            }
        };
        show(ProfileRow, layout.profile);
        show(MaterialRow, layout.material);
        // For the rectangle all five input rows show; for the equivalent wall only row 0 shows and
        // rows 1 to 4 are hidden.
        arrange(InputRows, 5, layout.inputs);
        arrange(OutputRows, 4, layout.outputs);
        // Label17 and Label22 head the output pairs; only the triangle has headings set.
        fields().setHidden(u"Label17"_s, !layout.headings);
        fields().setHidden(u"Label22"_s, !layout.headings);
        if (layout.headings) {
            setText(u"Label17"_s, u"Biegespannung"_s);
            setText(u"Label22"_s, u"Durchbiegung"_s);
        }
        // the last three inputs are lengths whatever the item
        for (const QString &unit : {u"Label9"_s, u"Label10"_s, u"Label11"_s})
            setText(unit, u"mm"_s);
        // the struts name their hidden second row like the triangle
        if (item == Struts)
            setText(u"Label13"_s, u"Stützstab"_s);
    }
}

void StatikCalculation::BtnLeerenClick()
{
    const int page = visiblePage();
    // Page 0 clears the panel of page 1; every other page clears its own panel.
    ClearFields(fields(), PagePanelName(page == 0 ? 1 : page));
    // Restores the colours that wallUnderPressure and calculateStruts may have turned red.
    if (page == 1)
        setColor(u"Ausgabe1"_s, FieldColors::Result);
    if (page == 3) {
        setColor(u"n2SDB1"_s, FieldColors::Result);
        setColor(u"n2SDB2"_s, FieldColors::Result);
    }
}

void StatikCalculation::BtnBerechnenClick()
{
    // Holds zeros on each press, so the report never carries values from an earlier press.
    StatikValues v;
    const int page = visiblePage();
    // a file or a request sets the shared inputs of one page only
    InputChange(QString());
    // Only the visible page is checked and computed. Nothing is computed on a page outside 1 to 3,
    // or when a required field is empty.
    if (page == 1 && CheckRequiredFields(true, fields(), PagePanelName(1)))
        calculateProtected([&] { calculateSingle(v); });
    if (page == 2 && CheckRequiredFields(true, fields(), PagePanelName(2)))
        calculateProtected([&] { calculateScreen(v); });
    if (page == 3 && CheckRequiredFields(true, fields(), PagePanelName(3)))
        calculateProtected([&] { calculateStruts(v); });
    // The report is filled after every press, even when nothing was computed.
    fillReport(v);
}

void StatikCalculation::designLoad(StatikValues &v, int page)
{
    // Page 2 uses the n fields and ComboBox1; page 3 uses the n2 fields and ComboBox2.
    const QString p = page == 2 ? u"n"_s : u"n2"_s;
    const long double d1 = number(p + u"AD"_s);
    const long double d2 = number(p + u"ID"_s);
    const bool circle = text(page == 2 ? u"ComboBox1"_s : u"ComboBox2"_s) == Circular;
    // The area is a ring for a circle and d1 times d2 for a rectangle. For a circle with d1 = 1000
    // and d2 = 0, a is about 785398.
    v.a = circle ? d1 * d1 * Pi / 4 - d2 * d2 * Pi / 4 : d1 * d2;

    const QString massField = p + u"Beladung1"_s;
    const QString pressureField = p + u"Beladung2"_s;
    long double m = 0;
    // A read-only mass field means a pressure was entered, so the mass is derived from it and
    // written back; otherwise the pressure is derived from the mass. The two conversions invert
    // each other: with a = 1000000 and m = 100, the pressure is 100 × 9.81 / 1000000 × 1000000 =
    // 981.
    if (fields().isReadOnly(massField)) {
        m = number(pressureField) / 1000000 * v.a / Gravity;
        writeResult(massField, 2, m);
    } else {
        m = number(massField);
        writeResult(pressureField, 2, m * Gravity / v.a * 1000000);
    }
    // Copies the derived value to the other page. On page 3 this also brings up to date the n
    // fields read below, which always use page 2's names.
    InputChange(QString());

    v.fd = number(u"nDruck"_s) / 10;
    v.fl = m * Gravity / v.a;
    v.fw = (number(u"nGSieb"_s) + number(u"nGStütz"_s)) * Gravity / v.a;
    v.fs = v.fd + v.fl + v.fw;
}

void StatikCalculation::calculateScreen(StatikValues &v)
{
    const QString wire = text(u"nOProfil"_s);
    const QString rod = text(u"nSProfil"_s);
    v.bo = ProfileValue(u"Breite"_s, wire);
    v.so = ProfileValue(u"Schwerpunkt"_s, wire);
    v.io = ProfileValue(u"lx"_s, wire);
    v.bs = ProfileValue(u"Breite"_s, rod);
    v.hs = ProfileValue(u"Höhe"_s, rod);
    v.is = ProfileValue(u"lx"_s, rod);
    // The table's elastic modulus is scaled by 1000 here, as in calculateStruts.
    v.e = MaterialValue(u"EModul"_s, text(u"nWerkstoff"_s)) * 1000;
    designLoad(v, 2);

    const long double ls = number(u"nAStaebe"_s);
    const long double lt = number(u"nAStreben"_s);
    // ls from nAStaebe spans the wire, and lt from nAStreben spans the rod. For ls = 10, fs = 0.1,
    // bo = 2, so = 1 and io = 5, nOBS is 100 × 0.2 × 1 / 40 = 0.5.
    writeResult(u"nOBS"_s, 4, ls * ls * (v.fs * v.bo) * v.so / (v.io * 8));
    writeResult(u"nSBS"_s, 4, lt * lt * v.fs * 3 / (v.hs * v.hs * (v.bs * 2)));
    // The deflections grow with the fourth power of the span, so doubling ls makes nODB sixteen
    // times larger.
    writeResult(u"nODB"_s, 4, Pow4(ls) * (v.fs * v.bo) / (v.e * 192 * v.io));
    writeResult(u"nSDB"_s, 4, Pow4(lt) * (v.fs * v.bs) / (v.e * 192 * v.is));
}

void StatikCalculation::calculateStruts(StatikValues &v)
{
    // Only the material's modulus comes from the table; the strut's height and length are the
    // inputs n2SSH and n2SSL.
    v.e = MaterialValue(u"EModul"_s, text(u"n2Werkstoff"_s)) * 1000;
    designLoad(v, 3);

    const long double hb = number(u"n2SSH"_s);
    const long double lb = number(u"n2SSL"_s);
    writeResult(u"n2SBS"_s, 4, lb * lb * v.fs * 3 / (hb * hb * 4));
    writeResult(u"n2SDB1"_s, 4, Pow4(lb) * v.fs / (hb * hb * hb * (v.e * 32)));
    // The allowed deflection is a three-hundredth of the length, for example 2 for lb = 600.
    writeResult(u"n2SDB2"_s, 4, lb / 300);

    // the verdict is on the shown values
    const bool tooLarge = number(u"n2SDB1"_s) >= number(u"n2SDB2"_s);
    // Both deflection fields turn LightRed together once the deflection reaches the allowance;
    // equal values count as too large.
    for (const QString &deflection : {u"n2SDB1"_s, u"n2SDB2"_s})
        setColor(deflection, tooLarge ? LightRed : FieldColors::Result);
    // Called with false as well when the struts pass.
    ShowWarning(tooLarge, DeflectionTooLarge);
}

void StatikCalculation::calculateSingle(StatikValues &v)
{
    const QString item = text(u"auswahl"_s);
    if (item == EquivalentWall) {
        const long double b = ProfileValue(u"Breite"_s, text(u"Profil"_s));
        const long double h = ProfileValue(u"Höhe"_s, text(u"Profil"_s));
        const long double sw = number(u"Eingabe1"_s);
        // The equivalent wall is the cube root of h³·b/3 divided by sw + b. For b = 2, h = 3 and
        // sw = 1, i = 18 and the result is ∛6 ≈ 1.817.
        const long double i = h * h * h * (b / 3);
        writeResult(u"Ausgabe1"_s, -3, CubeRoot(i / (sw + b)));
    } else if (item == BurstPressure) {
        wallUnderPressure();
    } else if (item == Triangle) {
        const long double b = ProfileValue(u"Breite"_s, text(u"Profil"_s));
        const long double h = ProfileValue(u"Höhe"_s, text(u"Profil"_s));
        // Here v.e keeps the table's value, and the factor 1000 sits inside the deflection formula
        // instead.
        v.e = MaterialValue(u"EModul"_s, text(u"Werkstoff"_s));
        const long double q = number(u"Eingabe1"_s);
        const long double l = number(u"Eingabe2"_s);
        const long double sw = number(u"Eingabe3"_s);
        const long double i = h * h * h * (b / 3);
        // The triangle's stress uses the equivalent wall of its profile, computed as for the first
        // item.
        const long double t = CubeRoot(i / (sw + b));
        writeResult(u"Ausgabe1"_s, -3, l * l * q / (4 * t * t));
        writeResult(u"Ausgabe2"_s, -3, 3 * q * (sw + b) * Pow4(l) / (h * h * h * v.e * 32 * 1000 * b));
    } else if (item == Rectangle) {
        v.e = MaterialValue(u"EModul"_s, text(u"Werkstoff"_s));
        const long double q = number(u"Eingabe1"_s);
        const long double l = number(u"Eingabe2"_s);
        const long double b = number(u"Eingabe3"_s);
        const long double h = number(u"Eingabe4"_s);
        long double a = number(u"Eingabe5"_s);
        // A spacing below 1, including 0 or a negative entry, is raised to 1 and written back to
        // the field.
        if (a < 1) {
            setText(u"Eingabe5"_s, u"1"_s);
            a = 1;
        }
        writeResult(u"Ausgabe1"_s, -3, a * q * l * l / (4 * b * h * h));
        writeResult(u"Ausgabe2"_s, -3, a * q * Pow4(l) / (h * h * h * v.e * 32 * 1000 * b));
    }
    // "Stützstreben" computes nothing on this page
}

void StatikCalculation::wallUnderPressure()
{
    const QString material = text(u"Werkstoff"_s);
    const long double t = number(u"Eingabe1"_s);
    // Throws CalculationFailed for an unknown material. A value of 0 means the table holds no
    // yield strength for that temperature band.
    const long double k = YieldStrength(UnboundedYieldColumn(t), material);
    // Without a yield strength no wall is written, and the message shows the temperature as typed.
    if (k == 0) {
        ShowWarning(true, u"Fehler!"_s);
        Dialogs().message(MissingYieldMessage(material, text(u"Eingabe1"_s)));
        return;
    }
    const long double p = number(u"Eingabe2"_s);
    const long double da = number(u"Eingabe3"_s);
    // The required wall plus 0.1 mm: for p = 10, da = 100 and k = 150, the result is 1000 / (10 +
    // 1600) + 0.1 ≈ 0.721.
    writeResult(u"Ausgabe1"_s, -3, p * da / (p + k / 1.5L * 20 * 0.8L) + 0.1L);
    // The entered wall is compared with the result as written to the field; Ausgabe1 turns PureRed
    // when the entered wall is thinner.
    const bool tooThin = number(u"Eingabe4"_s) < number(u"Ausgabe1"_s);
    setColor(u"Ausgabe1"_s, tooThin ? PureRed : FieldColors::Result);
}

void StatikCalculation::fillReport(const StatikValues &v)
{
    const bool circle = text(u"ComboBox1"_s) == Circular;
    ReportWriter report(maskGroup(), 36);
    // nAD and nID go to %ad% and %id% for a circle and to %b% and %l% for a rectangle; the other
    // pair stays empty.
    report.set(u"%ad%"_s, circle ? text(u"nAD"_s) : QString());
    report.set(u"%id%"_s, circle ? text(u"nID"_s) : QString());
    report.set(u"%b%"_s, circle ? QString() : text(u"nAD"_s));
    report.set(u"%l%"_s, circle ? QString() : text(u"nID"_s));
    // Values from v are formatted here and print 0 when the page did not compute them. The rest
    // are the fields' texts as shown.
    report.set(u"%a%"_s, FormatNumber(2, v.a));
    report.set(u"%pod%"_s, text(u"nOProfil"_s));
    report.set(u"%pss%"_s, text(u"nSProfil"_s));
    report.set(u"%pitch%"_s, text(u"nAStaebe"_s));
    report.set(u"%mat%"_s, text(u"nWerkstoff"_s));
    report.set(u"%msi%"_s, text(u"nGSieb"_s));
    report.set(u"%hbar%"_s, text(u"n2SSH"_s));
    report.set(u"%lbar%"_s, text(u"n2SSL"_s));
    report.set(u"%pbar%"_s, text(u"nAStreben"_s));
    report.set(u"%mst%"_s, text(u"nGStütz"_s));
    report.set(u"%e%"_s, FormatNumber(1, v.e));
    report.set(u"%p%"_s, text(u"nDruck"_s));
    report.set(u"%m%"_s, text(u"nBeladung1"_s));
    report.set(u"%bo%"_s, FormatPlain(v.bo));
    report.set(u"%so%"_s, FormatPlain(v.so));
    report.set(u"%io%"_s, FormatPlain(v.io));
    report.set(u"%bs%"_s, FormatPlain(v.bs));
    report.set(u"%hs%"_s, FormatPlain(v.hs));
    report.set(u"%is%"_s, FormatPlain(v.is));
    report.set(u"%fd%"_s, FormatNumber(4, v.fd));
    report.set(u"%fl%"_s, FormatNumber(4, v.fl));
    report.set(u"%fw%"_s, FormatNumber(4, v.fw));
    report.set(u"%fs%"_s, FormatNumber(4, v.fs));
    report.set(u"%bsod%"_s, text(u"nOBS"_s));
    report.set(u"%bsss%"_s, text(u"nSBS"_s));
    report.set(u"%dbod%"_s, text(u"nODB"_s));
    report.set(u"%dbss%"_s, text(u"nSDB"_s));
    report.set(u"%bsbar%"_s, text(u"n2SBS"_s));
    report.set(u"%dbbar%"_s, text(u"n2SDB1"_s));
    report.set(u"%dbbarmax%"_s, text(u"n2SDB2"_s));

    // The verdict follows the same rule as calculateStruts, where equality fails. It is
    // NotApplicable while either field holds no number, as after clearing.
    const auto deflection = ParseNumber(text(u"n2SDB1"_s));
    const auto allowed = ParseNumber(text(u"n2SDB2"_s));
    quint32 bed = Verdict::NotApplicable;
    if (deflection && allowed)
        bed = *deflection >= *allowed ? Verdict::Failed : Verdict::Passed;
    report.set(u"%bed%"_s, QString(), bed);
}
