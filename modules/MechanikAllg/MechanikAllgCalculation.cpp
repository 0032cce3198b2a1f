/*
 * Runs one of four strength checks, chosen by the visible tab page and clamped to 1–4. It writes
 * the results and pass/fail colors into that page's fields, then fills the page's calculation
 * sheet from those fields and from PartValues. BtnBerechnenClick checks the page's required
 * fields, runs calculatePage under calculateProtected, and calls fillReport last. A missing yield
 * strength stops the run before the sheet is filled. When required fields are missing, the
 * calculation is skipped but the sheet is still filled, and PartValues stays at 0.
 */
#include "modules/MechanikAllg/MechanikAllgCalculation.h"

#include "core/CalculationFailed.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "data/TFstuffn.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// What the sheets print besides the fields; 0 until a page reads it.
struct PartValues
{
    // Set by pages 1 to 3 from the yield table; page 4 leaves it 0.
    long double k = 0;    // yield strength, N/mm²
    // Only page 4 sets this, as the table's modulus times 1000.
    long double e = 0;    // modulus, N/mm²
    // Only page 4 sets this, as π·d⁴/64 of the entered diameter.
    long double i = 0;    // second moment of area of the shaft, mm⁴
    long double f = 0;    // axial force on the shaft, N
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double Gravity = 9.81L;
// The sheets print these factors as fixed text ("1,5", "0,4", "2", "0", "0,35") in fillReport, so
// a change here must be made there too.
constexpr long double SafetyBottom = 1.5L;
constexpr long double BottomFactor = 0.4L;
constexpr long double SafetyLugs = 1.5L;
constexpr long double SafetyClampRing = 2;
constexpr long double AllowanceC1 = 0;
constexpr long double AllowanceC2 = 0.35L;

// Indexed by page − 1, so the order must stay bottom, lugs, clamp ring, buckling, as in
// calculatePage.
const QString Groups[] = {
    u"Mechanik Allgemein Boden"_s,
    u"Mechanik Allgemein Hebeösen"_s,
    u"Mechanik Allgemein Klemmring"_s,
    u"Mechanik Allgemein Knicksicherheit"_s,
};

quint32 VerdictColor(bool passed)
{
    return passed ? Verdict::Passed : Verdict::Failed;
}
}

MechanikAllgCalculation::MechanikAllgCalculation() : ModuleCalculation(u"FrameMechanikAllg"_s)
{
    for (int page = 2; page <= 4; ++page)
        fields().setHidden(PagePanelName(page), true);
}

QString MechanikAllgCalculation::maskGroup() const
{
    // Clamping maps any page index outside 1–4 to the first or last group.
    return Groups[std::clamp(visiblePage(), 1, 4) - 1];
}

void MechanikAllgCalculation::BtnLeerenClick()
{
    clearVisiblePage();
    // Only pages 1 and 3 paint verdict colors, so only their verdict fields get the plain result
    // color back after clearing.
    const QStringList verdicts = visiblePage() == 1   ? QStringList{u"T1WS"_s, u"T1HS"_s}
                                 : visiblePage() == 3 ? QStringList{u"T3s1"_s, u"T3p1"_s}
                                                      : QStringList{};
    for (const QString &field : verdicts)
        setColor(field, FieldColors::Result);
}

void MechanikAllgCalculation::BtnBerechnenClick()
{
    const int page = std::clamp(visiblePage(), 1, 4);
    // Stays all 0 when the required field check fails, and the sheet is then filled with those
    // zeros.
    PartValues v;
    if (CheckRequiredFields(true, fields(), PagePanelName(page))) {
        bool yieldKnown = true;
        // yieldKnown starts true; a false return from calculatePage, which comes after the
        // missing-yield message, skips the sheet.
        calculateProtected([&] { yieldKnown = calculatePage(page, v); });
        if (!yieldKnown)
            return;
    }
    fillReport(page, v);
}

bool MechanikAllgCalculation::calculatePage(int page, PartValues &v)
{
    switch (page) {
    case 1:
        return calculateBottom(v);
    case 2:
        return calculateLugs(v);
    case 3:
        return calculateClampRing(v);
    // Buckling reads the modulus rather than a yield strength, so it cannot end with the
    // missing-yield message.
    default:
        calculateBuckling(v);
        return true;
    }
}

long double MechanikAllgCalculation::yieldStrength(const QString &materialField, const QString &temperatureField)
{
    const QString material = text(materialField);
    // The temperature is rounded to whole degrees before the table column is chosen, so 149.6
    // looks up the same column as 150.
    const QString column = YieldColumn(RoundDecimals(0, number(temperatureField)));
    const long double k = YieldStrength(column, material);
    if (k == 0) {
        ShowWarning(true, u"Fehler!"_s);
        Dialogs().message(MissingYieldMessage(material, text(temperatureField)));
    }
    return k;
}

bool MechanikAllgCalculation::calculateBottom(PartValues &v)
{
    v.k = yieldStrength(u"T1Werkstoff"_s, u"T1Temp"_s);
    if (v.k == 0)
        return false;
    const long double di = number(u"T1sID"_s);
    const long double p = number(u"T1Druck"_s);
    // The pressure is scaled by 0.1 (bar to N/mm²). With di = 1000, p = 10 and k = 150, the
    // radicand is 0.01, sMin = 0.4·1000·0.1 = 40 and the required height is 120.
    const long double radicand = p * 0.1L * SafetyBottom / v.k;
    // Written as a negated comparison, so a NaN radicand fails as well as a negative one.
    if (!(radicand >= 0))
        throw CalculationFailed();
    const long double sMin = BottomFactor * di * std::sqrt(radicand);
    writeResult(u"T1WS"_s, 2, sMin);
    writeResult(u"T1HS"_s, 2, 3 * sMin);
    // Both checks need the entered value strictly above the minimum; a bottom exactly 40 thick
    // against sMin = 40 is painted as failed.
    setColor(u"T1WS"_s, VerdictColor(number(u"T1bWS"_s) > sMin));
    setColor(u"T1HS"_s, VerdictColor(number(u"T1sH"_s) > 3 * sMin));
    return true;
}

bool MechanikAllgCalculation::calculateLugs(PartValues &v)
{
    v.k = yieldStrength(u"T2Werkstoff"_s, u"T2Temp"_s);
    if (v.k == 0)
        return false;
    // Thickness times the distance less half the hole diameter. For example, 10·(30 − 20/2) = 200
    // mm².
    const long double a = number(u"T2Stärke"_s) * (number(u"T2Abstand"_s) - number(u"T2LDM"_s) / 2);
    writeResult(u"T2A"_s, 2, a);
    const long double force = number(u"T2Gewicht"_s) * Gravity;
    // The weight is in kg times g, spread over the lug count. With 1000 kg on 2 lugs of 200 mm²,
    // this gives 9810 / 400 = 24.53.
    writeResult(u"T2Sigma"_s, 2, force / (number(u"T2Anzahl"_s) * a));
    // The yield strength over the safety factor, times a, divided back by g. With k = 235 and a =
    // 200, this gives 156.67·200/9.81 ≈ 3194. This page sets no verdict color.
    writeResult(u"T2Mmax"_s, 2, v.k / SafetyLugs * a / Gravity);
    return true;
}

bool MechanikAllgCalculation::calculateClampRing(PartValues &v)
{
    v.k = yieldStrength(u"T3Werkstoff"_s, u"T3Temp"_s);
    if (v.k == 0)
        return false;
    const long double da = number(u"T3KFAD"_s);
    const long double s = number(u"T3KFWS"_s);
    const long double pd = number(u"T3Druck"_s) / 10;
    // The ×2 in the divisor cancels the safety factor 2, so s1 = da·pd/k + 0.35. With da = 500, 10
    // bar (pd = 1) and k = 200, s1 = 2.5 + 0.35 = 2.85.
    const long double s1 = da * pd / (v.k / SafetyClampRing * 2) + AllowanceC1 + AllowanceC2;
    writeResult(u"T3s1"_s, 2, s1);
    // Passes when the entered thickness is at least s1; equality passes.
    setColor(u"T3s1"_s, VerdictColor(!(s < s1)));
    // The inverse of s1, back in bar (×10). For s = 3, k = 200 and da = 500, p1 = 2.65·200/500·10
    // = 10.6; 10 bar then passes.
    const long double p1 = (s - AllowanceC1 - AllowanceC2) * 2 * v.k / SafetyClampRing / da * 10;
    writeResult(u"T3p1"_s, 2, p1);
    setColor(u"T3p1"_s, VerdictColor(number(u"T3Druck"_s) <= p1));
    return true;
}

void MechanikAllgCalculation::calculateBuckling(PartValues &v)
{
    v.e = MaterialValue(u"EModul"_s, text(u"T4Werkstoff"_s)) * 1000;
    const long double d = number(u"T4d"_s);
    const long double l = number(u"T4l"_s);
    const long double area = d * d * Pi / 4;
    // The pressure in bar over the shaft's cross-section, divided by 10, gives the force. For d =
    // 20 and 10 bar, f = 314.16.
    v.f = number(u"T4p"_s) * area / 10;
    // The Euler load solved for the second moment that would just carry f. dMin then inverts I =
    // π·d⁴/64, and lambda uses d/4 as the radius of gyration.
    const long double iMin = l * l * v.f / (Pi * Pi * v.e);
    const long double radicand = iMin * 64 / Pi;
    if (!(radicand >= 0))
        throw CalculationFailed();
    const long double dMin = std::pow(radicand, 0.25L);
    const long double lambda = l * 4 / dMin;
    v.i = d * d * d * d * Pi / 64;
    // The Euler load of the actual shaft. With d = 20, l = 1000 and E = 210000, I = 7853.98, fk ≈
    // 16278 and safety ≈ 51.8, which is written as 52.
    const long double fk = Pi * Pi * v.e * v.i / (l * l);
    const long double safety = fk / v.f;
    writeResult(u"T4imin"_s, 2, iMin);
    writeResult(u"T4dmin"_s, 2, dMin);
    writeResult(u"T4lambda"_s, 2, lambda);
    writeResult(u"T4fk"_s, 2, fk);
    writeResult(u"T4s"_s, 0, safety);
}

void MechanikAllgCalculation::fillReport(int page, const PartValues &v)
{
    // page is 1–4 here, because BtnBerechnenClick clamps it before calling.
    const QString group = Groups[page - 1];
    switch (page) {
    case 1: {
        // The second argument matches the number of set calls in each case: 12, 15, 11 and 13.
        ReportWriter report(group, 12);
        report.set(u"%ad%"_s, text(u"T1bAD"_s));
        report.set(u"%th%"_s, text(u"T1bWS"_s));
        report.set(u"%id%"_s, text(u"T1sID"_s));
        report.set(u"%h%"_s, text(u"T1sH"_s));
        report.set(u"%mat%"_s, text(u"T1Werkstoff"_s));
        report.set(u"%k%"_s, FormatPlain(v.k));
        report.set(u"%t%"_s, text(u"T1Temp"_s));
        report.set(u"%p%"_s, text(u"T1Druck"_s));
        report.set(u"%s%"_s, u"1,5"_s);
        report.set(u"%c%"_s, u"0,4"_s);
        report.set(u"%thmin%"_s, text(u"T1WS"_s));
        report.set(u"%hmin%"_s, text(u"T1HS"_s));
        break;
    }
    case 2: {
        ReportWriter report(group, 15);
        report.set(u"%b%"_s, text(u"T2Breite"_s));
        report.set(u"%l%"_s, text(u"T2Länge"_s));
        report.set(u"%s%"_s, text(u"T2Stärke"_s));
        report.set(u"%d%"_s, text(u"T2LDM"_s));
        report.set(u"%l1%"_s, text(u"T2Abstand"_s));
        report.set(u"%n%"_s, text(u"T2Anzahl"_s));
        report.set(u"%m%"_s, text(u"T2Gewicht"_s));
        report.set(u"%mat%"_s, text(u"T2Werkstoff"_s));
        report.set(u"%k%"_s, FormatPlain(v.k));
        report.set(u"%t%"_s, text(u"T2Temp"_s));
        report.set(u"%sf%"_s, u"1,5"_s);
        report.set(u"%g%"_s, u"9,81"_s);
        report.set(u"%a%"_s, text(u"T2A"_s));
        report.set(u"%sigma%"_s, text(u"T2Sigma"_s));
        report.set(u"%mmax%"_s, text(u"T2Mmax"_s));
        break;
    }
    case 3: {
        ReportWriter report(group, 11);
        report.set(u"%ad%"_s, text(u"T3KFAD"_s));
        report.set(u"%th%"_s, text(u"T3KFWS"_s));
        report.set(u"%mat%"_s, text(u"T3Werkstoff"_s));
        report.set(u"%k%"_s, FormatPlain(v.k));
        report.set(u"%t%"_s, text(u"T3Temp"_s));
        report.set(u"%p%"_s, text(u"T3Druck"_s));
        report.set(u"%s%"_s, u"2"_s);
        report.set(u"%c1%"_s, u"0"_s);
        report.set(u"%c2%"_s, u"0,35"_s);
        report.set(u"%thmin%"_s, text(u"T3s1"_s));
        report.set(u"%pmax%"_s, text(u"T3p1"_s));
        break;
    }
    default: {
        ReportWriter report(group, 13);
        report.set(u"%d%"_s, text(u"T4d"_s));
        report.set(u"%l%"_s, text(u"T4l"_s));
        report.set(u"%mat%"_s, text(u"T4Werkstoff"_s));
        report.set(u"%e%"_s, FormatPlain(v.e));
        report.set(u"%p%"_s, text(u"T4p"_s));
        report.set(u"%i%"_s, FormatNumber(2, v.i));
        report.set(u"%f%"_s, FormatNumber(2, v.f));
        report.set(u"%imin%"_s, text(u"T4imin"_s));
        report.set(u"%dmin%"_s, text(u"T4dmin"_s));
        report.set(u"%lambda%"_s, text(u"T4lambda"_s));
        report.set(u"%lambda0%"_s, text(u"T4lambda0"_s));
        report.set(u"%fk%"_s, text(u"T4fk"_s));
        report.set(u"%s%"_s, text(u"T4s"_s));
        break;
    }
    }
}
