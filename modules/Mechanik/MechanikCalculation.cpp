/*
 * Checks the mechanical strength of a slotted screen basket. calculate runs readMaterials,
 * writeDimensions, checkBuckling, writeStrengths and fillReport in that order, all sharing one
 * BasketValues. It stops after a warning when a yield strength is missing or the buckling check
 * fails. Root throws CalculationFailed on a negative radicand. The temperature is checked against
 * a 550 °C limit when the field is left and on Enter. Verdict fields are coloured passed or
 * failed, and those colours carry over to the report sheet.
 */
#include "modules/Mechanik/MechanikCalculation.h"

#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/CalculationFailed.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// Everything one run computes and the calculation sheet prints.
struct BasketValues
{
    long double bo = 0, lo = 0, ho = 0;        // surface wire profile
    long double bs = 0, hs = 0, fs = 0, ls = 0; // support rod profile
    // eo and es are the moduli and ko and ks the yield strengths at temperature of wire and rod;
    // rm is the rod's tensile strength.
    long double eo = 0, ko = 0, es = 0, rm = 0, ks = 0;
    long double k = 0, e = 0; // governing yield strength and modulus
    QString governingMaterial;
    // These are filled by writeDimensions, and the line below by checkBuckling and writeStrengths.
    long double adm = 0, idm = 0, tol = 0, lu = 0, nss = 0;
    long double hoe = 0, hsw = 0, he1 = 0, ade = 0, ide = 0;
    long double s = 0, z = 0, n1 = 0, n2 = 0, u = 0;
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
// design factors printed on the sheet
constexpr long double Poisson = 0.3L;
constexpr long double SafetyBuckling = 3;
constexpr long double SafetyPlastic = 1.6L;
constexpr long double SafetyInternal = 1.5L;
constexpr long double WeldFactor = 0.85L;
constexpr long double AllowanceC1 = 0;
constexpr long double AllowanceC2 = 0.1L;
constexpr long double NewtonPerTonne = 9806.65L;
// the breaking force has always been divided by this figure
constexpr long double NewtonPerTonneBreaking = 9806.5L;

// Checked only when the temperature text parses as a number; exactly 550 still passes.
constexpr long double TemperatureLimit = 550;
const QString TemperatureTooHigh = u"Maximaler Wert für Temperatur ist 550°C"_s;

// Permitted out-of-roundness of a diameter, by its whole millimetres.
long double DiameterTolerance(long double dm)
{
    // Bands are tested in rising order, so each return covers values above the previous limit. A
    // negative input and anything above 2000 both take 2.0. Example: 490 gives 0.8.
    if (dm < 0)
        return 2.0L;
    if (dm <= 3)
        return 0;
    if (dm <= 6)
        return 0.1L;
    if (dm <= 30)
        return 0.2L;
    if (dm <= 120)
        return 0.3L;
    if (dm <= 400)
        return 0.5L;
    if (dm <= 1000)
        return 0.8L;
    if (dm <= 2000)
        return 1.2L;
    return 2.0L;
}

// A negative radicand means inputs that describe no basket.
long double Root(long double radicand, int degree)
{
    // The negated test also rejects NaN, which a plain < 0 would let through.
    if (!(radicand >= 0))
        throw CalculationFailed();
    return std::pow(radicand, 1.0L / degree);
}

quint32 VerdictColor(bool passed)
{
    return passed ? Verdict::Passed : Verdict::Failed;
}
}

MechanikCalculation::MechanikCalculation() : ModuleCalculation(u"FrameMechanik"_s)
{
    fields().setHidden(u"Tab21"_s, true);
}

void MechanikCalculation::FieldExit(const QString &sender)
{
    // Only the temperature field gets its own exit check; every other field goes to the base
    // handler.
    if (sender == u"nTemp"_s)
        TemperaturExit(sender);
    else
        ModuleCalculation::FieldExit(sender);
}

void MechanikCalculation::TemperaturExit(const QString &sender)
{
    // The warning is cleared only when both checks pass; temperatureWithinLimit shows its own
    // warning when the limit fails.
    if (CheckField(fields(), sender) && temperatureWithinLimit())
        ShowWarning(false);
}

void MechanikCalculation::PressEnter(const QString &sender, int &key)
{
    if (key != 13)
        return;
    // Enter is consumed before the checks, so it is swallowed even when they fail.
    key = 0;
    if (!CheckField(fields(), sender) || !temperatureWithinLimit())
        return;
    ShowWarning(false);
    BtnBerechnenClick();
}

bool MechanikCalculation::temperatureWithinLimit()
{
    const auto temperature = ParseNumber(text(u"nTemp"_s));
    // An empty or unparsable temperature passes here.
    if (!temperature || *temperature <= TemperatureLimit)
        return true;
    ShowWarning(true, TemperatureTooHigh);
    fields().requestFocus(fields().indexOf(u"nTemp"_s));
    return false;
}

void MechanikCalculation::BtnLeerenClick()
{
    // Only the visible page's panel is cleared. Page 2 also resets the four verdict colours that
    // writeStrengths sets.
    if (visiblePage() == 1) {
        ClearFields(fields(), PagePanelName(1));
        return;
    }
    ClearFields(fields(), PagePanelName(2));
    for (const QString &verdictField : {u"eV"_s, u"pV"_s, u"iÜ"_s, u"äWSs"_s})
        setColor(verdictField, FieldColors::Result);
}

void MechanikCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

void MechanikCalculation::calculate()
{
    BasketValues v;
    if (!readMaterials(v))
        return;
    writeDimensions(v);
    if (!checkBuckling(v))
        return;
    writeStrengths(v);
    fillReport(v);
}

bool MechanikCalculation::readMaterials(BasketValues &v)
{
    const QString wireProfile = text(u"nOProfil"_s);
    const QString rodProfile = text(u"nSProfil"_s);
    const QString wireMaterial = text(u"nOWerkstoff"_s);
    const QString rodMaterial = text(u"nSWerkstoff"_s);

    // this order lets consecutive reads of one row share one request
    v.bo = ProfileValue(u"Breite"_s, wireProfile);
    v.lo = ProfileValue(u"lx"_s, wireProfile);
    v.ho = ProfileValue(u"Höhe"_s, wireProfile);
    v.bs = ProfileValue(u"Breite"_s, rodProfile);
    v.hs = ProfileValue(u"Höhe"_s, rodProfile);
    v.fs = ProfileValue(u"Fläche"_s, rodProfile);
    v.ls = ProfileValue(u"lx"_s, rodProfile);
    v.eo = MaterialValue(u"EModul"_s, wireMaterial);
    // The yield column is chosen by the temperature rounded to whole degrees.
    const QString yieldColumn = YieldColumn(RoundDecimals(0, number(u"nTemp"_s)));
    v.ko = YieldStrength(yieldColumn, wireMaterial);
    // A zero yield strength counts as no value for that temperature. The run stops before any
    // result is written.
    if (v.ko == 0) {
        reportMissingYield(wireMaterial);
        return false;
    }
    v.es = MaterialValue(u"EModul"_s, rodMaterial);
    v.rm = MaterialValue(u"Zugfestigkeit"_s, rodMaterial);
    v.ks = YieldStrength(yieldColumn, rodMaterial);
    if (v.ks == 0) {
        reportMissingYield(rodMaterial);
        return false;
    }

    // the weaker material governs; on a tie the surface wire's
    const bool wireGoverns = v.ko <= v.ks;
    v.k = wireGoverns ? v.ko : v.ks;
    v.e = (wireGoverns ? v.eo : v.es) * 1000;
    v.governingMaterial = wireGoverns ? wireMaterial : rodMaterial;
    return true;
}

void MechanikCalculation::reportMissingYield(const QString &material)
{
    ShowWarning(true, u"Fehler!"_s);
    Dialogs().message(MissingYieldMessage(material, text(u"nTemp"_s)));
}

void MechanikCalculation::writeDimensions(BasketValues &v)
{
    // The diameters are written first and read back, so later steps use their displayed
    // two-decimal values.
    writeResult(u"nADk"_s, 2, number(u"nAD1"_s));
    writeResult(u"nADg"_s, 2, number(u"nAD2"_s));
    const long double ad1 = number(u"nADk"_s);
    const long double ad2 = number(u"nADg"_s);
    // Example: 500 − 2·5 − 1.4·3 = 485.8.
    const long double id1 = ad1 - 2 * v.hs - 1.4L * v.ho;
    writeResult(u"nIDk"_s, 2, id1);
    const long double id2 = ad2 - 2 * v.hs - 1.4L * v.ho;
    writeResult(u"nIDg"_s, 2, id2);
    v.adm = (ad1 + ad2) / 2;
    writeResult(u"nADm"_s, 2, v.adm);
    v.idm = (id1 + id2) / 2;
    writeResult(u"nIDm"_s, 2, v.idm);

    // The tolerance band is chosen by the mean of adm and idm, rounded up to whole millimetres.
    v.tol = DiameterTolerance(std::ceil((v.adm + v.idm) / 2));

    const long double nsr = number(u"nASR"_s);
    // The length less nASR times nBSR, shared among nASR + 1 spans. Example: 1000 with 2 and 20
    // gives (1000 − 40) / 3 = 320.
    v.lu = (number(u"nLaenge"_s) - nsr * number(u"nBSR"_s)) / (nsr + 1);
    writeResult(u"nLaengeU"_s, 2, v.lu);
    v.nss = number(u"nASS"_s);
    const long double pitch = Pi * v.idm / v.nss;
    writeResult(u"Abstand"_s, 2, pitch);

    // the two profile layers as one solid wall of equal stiffness
    const long double sw = number(u"nSW"_s);
    // Height of a solid strip with the same lx: ∛(12·lx / width). The width is the wire pitch sw +
    // bo for the wires and the rod pitch for the rods.
    v.hoe = Root(12 * v.lo / (sw + v.bo), 3);
    v.hsw = Root(12 * v.ls / pitch, 3);
    // The wall counts the wire layer fully and half of the rod layer; ade and ide lie that far
    // either side of the mean diameter.
    v.he1 = v.hoe + v.hsw / 2;
    writeResult(u"äWSi"_s, 4, v.he1);
    const long double meanDiameter = (v.adm + v.idm) / 2;
    v.ade = meanDiameter + v.he1;
    writeResult(u"äAD"_s, 2, v.ade);
    v.ide = meanDiameter - v.he1;
    writeResult(u"äID"_s, 2, v.ide);
}

bool MechanikCalculation::checkBuckling(BasketValues &v)
{
    // The wall less the two allowances, 0 and 0.1.
    v.s = v.he1 - AllowanceC1 - AllowanceC2;
    v.z = (Pi / 2) * v.adm / v.lu;
    v.n1 = 1.63L * Root(v.adm * v.adm * v.adm / (v.lu * v.lu * v.s), 4);
    // Example: n1 3.2 gives 4 lobes, and n1 1.5 is raised to 2.
    v.n2 = std::max(std::ceil(v.n1), 2.0L);
    // A helper value above the lobe count stops the run with a warning and a dialog, before any
    // strength is written.
    if (v.z > v.n2) {
        ShowWarning(true, Messages::CheckInputs);
        Dialogs().message(u"Fehler: Hilfswert (Z) > Anzahl Einbeulwellen (n)"_s);
        return false;
    }
    return true;
}

void MechanikCalculation::writeStrengths(BasketValues &v)
{
    // elastic buckling into n2 lobes
    const long double r = v.s / v.adm;
    // w and lobes are the terms (n2/z)² + 1 and n2² − 1 shared by both parts of the buckling sum.
    const long double w = (v.n2 / v.z) * (v.n2 / v.z) + 1;
    const long double lobes = v.n2 * v.n2 - 1;
    const long double a = 20 * r / (lobes * w * w);
    const long double b = (20.0L / 3) * (1 - Poisson * Poisson) * (lobes + (2 * v.n2 * v.n2 - 1 - Poisson) / w) * r * r * r;
    // The buckling sum times the governing modulus, divided by the safety factor 3.
    writeResult(u"eV"_s, 4, (a + b) * v.e / SafetyBuckling);

    // plastic deformation of the out-of-round basket
    const long double dMax = v.idm + v.tol;
    const long double dMin = v.idm - v.tol;
    // Out-of-roundness in percent from the tolerance band. Example: idm 485.8 and tol 0.5 give
    // 2·1/971.6·100 ≈ 0.206.
    v.u = 2 * (dMax - dMin) / (dMax + dMin) * 100;
    writeResult(u"pV"_s, 4,
                (20 * v.k / SafetyPlastic) * r / (1 + 1.5L * v.u * (1 - 0.2L * v.adm / v.lu) * v.adm / (100 * v.s)));
    // The two fields are compared as displayed. The lower one governs and is marked passed and the
    // other failed; on a tie pV passes.
    const bool plasticGoverns = number(u"pV"_s) <= number(u"eV"_s);
    setColor(u"pV"_s, VerdictColor(plasticGoverns));
    setColor(u"eV"_s, VerdictColor(!plasticGoverns));

    writeResult(u"iÜ"_s, 4,
                20 * v.k * WeldFactor * v.s / (SafetyInternal * (v.ade - v.he1 - AllowanceC1 - AllowanceC2)));
    const long double wallRatio = v.ade / v.ide;
    // The wall counts as thin at a ratio up to 1.2, or up to 1.7 when adm is at least 200.
    const bool thinWall = wallRatio <= 1.2L || (v.adm >= 200 && wallRatio <= 1.7L);
    setColor(u"iÜ"_s, VerdictColor(thinWall));

    const long double p = number(u"nDruck"_s);
    // The required wall for pressure p; it passes when it does not exceed he1.
    const long double required = p * v.ade / (20 * v.k * WeldFactor / SafetyInternal + p) + AllowanceC1 + AllowanceC2;
    writeResult(u"äWSs"_s, 4, required);
    setColor(u"äWSs"_s, VerdictColor(required <= v.he1));

    // The permitted tensile force takes the lower of ks and rm, times 0.75, converted to tonnes;
    // the breaking force takes rm alone.
    writeResult(u"ZSt"_s, 2, v.nss * v.fs * std::min(v.ks, v.rm) / NewtonPerTonne * 0.75L);
    writeResult(u"BK"_s, 2, v.nss * v.fs * v.rm / NewtonPerTonneBreaking);
}

void MechanikCalculation::fillReport(const BasketValues &v)
{
    const auto d4 = [](long double value) { return FormatNumber(4, value); };
    // The 49 matches the number of variables set below.
    ReportWriter report(maskGroup(), 49);
    report.set(u"%ad1%"_s, text(u"nADk"_s));
    report.set(u"%id1%"_s, text(u"nIDk"_s));
    report.set(u"%ad2%"_s, text(u"nADg"_s));
    report.set(u"%id2%"_s, text(u"nIDg"_s));
    report.set(u"%adm%"_s, text(u"nADm"_s));
    report.set(u"%idm%"_s, text(u"nIDm"_s));
    report.set(u"%l%"_s, text(u"nLaenge"_s));
    report.set(u"%nsr%"_s, text(u"nASR"_s));
    report.set(u"%bsr%"_s, text(u"nBSR"_s));
    report.set(u"%lu%"_s, text(u"nLaengeU"_s));
    report.set(u"%tol%"_s, FormatPlain(v.tol));
    report.set(u"%pod%"_s, text(u"nOProfil"_s));
    report.set(u"%pss%"_s, text(u"nSProfil"_s));
    report.set(u"%nss%"_s, text(u"nASS"_s));
    report.set(u"%pitch%"_s, text(u"Abstand"_s));
    report.set(u"%sw%"_s, text(u"nSW"_s));
    report.set(u"%mat%"_s, v.governingMaterial);
    report.set(u"%e%"_s, FormatPlain(v.e));
    report.set(u"%k%"_s, FormatPlain(v.k));
    report.set(u"%t%"_s, text(u"nTemp"_s));
    report.set(u"%p%"_s, text(u"nDruck"_s));
    // These texts repeat the design factors as fixed strings. They do not follow the constants by
    // themselves.
    report.set(u"%q%"_s, u"0,3"_s);
    report.set(u"%s1%"_s, u"3"_s);
    report.set(u"%s2%"_s, u"1,6"_s);
    report.set(u"%s3%"_s, u"1,5"_s);
    report.set(u"%v%"_s, u"0,85"_s);
    report.set(u"%c1%"_s, u"0"_s);
    report.set(u"%c2%"_s, u"0,1"_s);
    report.set(u"%bo%"_s, FormatPlain(v.bo));
    report.set(u"%ho%"_s, FormatPlain(v.ho));
    report.set(u"%bs%"_s, FormatPlain(v.bs));
    report.set(u"%hs%"_s, FormatPlain(v.hs));
    report.set(u"%lo%"_s, d4(v.lo));
    report.set(u"%ls%"_s, d4(v.ls));
    report.set(u"%hoe%"_s, d4(v.hoe));
    report.set(u"%hsw%"_s, d4(v.hsw));
    report.set(u"%hsw50%"_s, d4(v.hsw * 0.5L));
    report.set(u"%he1%"_s, d4(v.he1));
    report.set(u"%ade%"_s, text(u"äAD"_s));
    report.set(u"%ide%"_s, text(u"äID"_s));
    report.set(u"%z%"_s, d4(v.z));
    report.set(u"%n1%"_s, d4(v.n1));
    report.set(u"%n2%"_s, FormatPlain(v.n2));
    // The field colour is passed along so the sheet shows the same verdict.
    report.set(u"%pe%"_s, text(u"eV"_s), color(u"eV"_s));
    report.set(u"%u%"_s, d4(v.u));
    report.set(u"%pp%"_s, text(u"pV"_s), color(u"pV"_s));
    report.set(u"%adeide%"_s, d4(v.ade / v.ide));
    report.set(u"%pi%"_s, text(u"iÜ"_s), color(u"iÜ"_s));
    report.set(u"%he2%"_s, text(u"äWSs"_s), color(u"äWSs"_s));
}
