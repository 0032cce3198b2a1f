/*
 * Computes the pressure loss of a slotted screen basket for both flow directions from one set of
 * inputs. calculate reads the profile sizes and writes each diameter to both pages through
 * writeBoth. It then works out the slot inlet for outside-in flow, the friction inside the basket
 * that both directions share, and the rod inlet for inside-out flow. writeDirection adds friction,
 * the total loss and, when a pipe diameter is given, the loss coefficients for each page.
 * Intermediate values gather in one ScreenRun, which fillReport prints alongside the page fields.
 */
#include "modules/Hydraulik/HydraulikCalculation.h"

#include "core/Numbers.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <cmath>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

// Inlet through the slots (outside in) or between the rods (inside out).
struct SlotFlow
{
    // This is the bare factor; finishSlot adds InletAddition before using it.
    long double epsilon = 0;   // inlet loss factor
    long double surface = 0;   // filter surface, m²
    long double openShare = 0; // share of the surface that is open
    long double openArea = 0;  // m²
    long double velocity = 0;  // inlet velocity, m/s
    long double loss = 0;      // bar
};

// Everything one run computes and the calculation sheet prints.
struct ScreenRun
{
    // Widths and heights in mm from the reference table: bo and ho for the O_Profil wire, bs and
    // hs for the S_Profil rod.
    long double bo = 0, ho = 0, bs = 0, hs = 0; // profiles, mm
    long double sw = 0, density = 0;
    // Example: sw 0.5 and bo 2 give 0.5 / 2.5 = 0.2.
    long double slotShare = 0; // sw / (sw + bo)
    // friction inside the basket
    long double section = 0;  // inner cross-section, m²
    long double velocity = 0; // mean flow velocity, m/s
    long double lambda = 0;
    long double frictionLoss = 0; // bar
    // the connecting pipe, when its diameter is given
    std::optional<long double> pipeSection; // m²
    long double pipeVelocity = 0;           // m/s
    // Kept separately because the report prints epsilon and openShare for both directions.
    SlotFlow outsideIn, insideOut;
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double QuarterPi = 0.78539816339744830963L;
// Multiplies the summed inlet and friction loss in writeDirection.
constexpr long double SafetyFactor = 1.5L;
constexpr long double InletAddition = 0.04L;
constexpr long double PipeRoughness = 0.15L; // mm

long double Squared(long double x)
{
    return x * x;
}
}

HydraulikCalculation::HydraulikCalculation() : ModuleCalculation(u"FrameHydraulik"_s)
{
    // the pictures the tab headers take theirs from are never shown
    for (const QString &picture : {u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s})
        fields().setHidden(picture, true);
    fields().setHidden(u"Tab21"_s, true);
}

void HydraulikCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

// Writes the value on the outside-in page, then copies that field's formatted text to the
// inside-out page, so both pages show the same rounding.
void HydraulikCalculation::writeBoth(const QString &name, int16_t decimals, long double value)
{
    writeResult(u"FOTI_"_s + name, decimals, value);
    setText(u"FITO_"_s + name, text(u"FOTI_"_s + name));
}

void HydraulikCalculation::calculate()
{
    ScreenRun run;
    run.bo = ProfileValue(u"Breite"_s, text(u"O_Profil"_s));
    run.ho = ProfileValue(u"Höhe"_s, text(u"O_Profil"_s));
    run.bs = ProfileValue(u"Breite"_s, text(u"S_Profil"_s));
    run.hs = ProfileValue(u"Höhe"_s, text(u"S_Profil"_s));

    writeBoth(u"ADk"_s, 2, number(u"ADklein"_s));
    // The outer diameter is read back from the written field, so every later step uses the
    // two-decimal value the page shows.
    const long double ad1 = number(u"FOTI_ADk"_s);
    writeBoth(u"ADg"_s, 2, number(u"ADgroß"_s));
    const long double ad2 = number(u"FOTI_ADg"_s);
    // Inner diameter is the outer diameter less twice the rod height and 1.4 times the wire
    // height. Example: 500 − 2·5 − 1.4·3 = 485.8.
    writeBoth(u"IDk"_s, 2, ad1 - 2 * run.hs - 1.4L * run.ho);
    writeBoth(u"IDg"_s, 2, ad2 - 2 * run.hs - 1.4L * run.ho);
    const long double adm = (ad2 + ad1) / 2;
    // The inner diameters are recomputed here rather than read back from their fields, so idm is
    // not rounded to two decimals first.
    const long double id1 = ad1 - 2 * run.hs - 1.4L * run.ho;
    const long double idm = (ad2 - 2 * run.hs - 1.4L * run.ho + id1) / 2;
    writeBoth(u"ADm"_s, 2, adm);
    writeBoth(u"IDm"_s, 2, idm);

    const long double nss = number(u"Anzahl"_s);
    // Rod pitch on the mean inner circumference. Example: idm 485.8 mm with 24 rods gives 1526.2 /
    // 24 ≈ 63.59 mm.
    const long double pitch = idm * Pi / nss;
    writeResult(u"Abstand"_s, 2, pitch);

    run.sw = number(u"Spaltweite"_s);
    run.density = number(u"Dichte"_s);
    const long double length = number(u"Laenge"_s);
    const long double flow = number(u"Volumenstrom"_s);
    // The basket length divided by one wire pitch (sw + bo); the /1000 conversions cancel out.
    // Example: length 1000, sw 0.5 and bo 2 give 400.
    const long double turns = (length / 1000) / (run.sw / 1000 + run.bo / 1000);
    run.slotShare = run.sw / (run.sw + run.bo);
    // Shared tail of both directions. The open area comes from the open share. Velocity is the
    // m³/h flow divided by 3600 and by that area. The loss is ρ·(ε + 0.04)/2·v² in Pa, divided by
    // 100000 to give bar.
    const auto finishSlot = [&](SlotFlow &slot) {
        slot.openArea = slot.surface * slot.openShare;
        slot.velocity = flow / 3600 / slot.openArea;
        slot.loss = run.density * ((slot.epsilon + InletAddition) * 0.5L) * Squared(slot.velocity) / 100000;
    };

    // outside in: the medium enters through the slots between the wires
    SlotFlow &outsideIn = run.outsideIn;
    // Example: a slot share of 0.2 gives ε = 0.8² = 0.64.
    outsideIn.epsilon = Squared(1 - run.slotShare);
    // The outside surface is taken on the mean outer diameter.
    outsideIn.surface = length / 1000 * (adm / 1000 * Pi);
    const long double blocked = nss * turns * run.bs / 1000;
    // The slot share of the surface, less the term built from the rod count, the turns and the rod
    // width, all taken as a share of the surface.
    outsideIn.openShare =
        ((run.sw / 1000) / (run.sw / 1000 + run.bo / 1000) * outsideIn.surface - run.sw * blocked / 1000)
        / outsideIn.surface;
    finishSlot(outsideIn);
    writeResult(u"FOTI_Oberflaeche"_s, 4, outsideIn.surface);
    writeResult(u"FOTI_Eintrittsflaeche"_s, 4, outsideIn.openArea);
    writeResult(u"FOTI_EintrittsflaecheP"_s, 4, run.slotShare * 100);
    writeResult(u"FOTI_Eintrittsgeschwindigkeit"_s, 4, outsideIn.velocity);
    writeResult(u"FOTI_sDruckverlust"_s, 4, outsideIn.loss);

    // friction inside the basket, the same for both directions
    run.section = Squared(idm / 1000) * Pi / 4;
    run.velocity = flow / 3600 / run.section;
    run.lambda = 1 / Squared(2 * std::log10(idm / PipeRoughness) + 1.14L);
    run.frictionLoss =
        run.density * (length * run.lambda / 1000 * 0.5L) / (idm / 1000) * Squared(run.velocity) / 100000;
    // writeDirection reads only the friction values and this slot, so it can run before the
    // inside-out values exist.
    writeDirection(u"FOTI_"_s, run, outsideIn);

    // inside out: the medium enters between the support rods
    SlotFlow &insideOut = run.insideOut;
    // Example: pitch 63.59 and bs 3 give 63.59 / 60.59 ≈ 1.0495, so ε ≈ 0.0495² ≈ 0.00245.
    insideOut.epsilon = Squared(1 - pitch / (pitch - run.bs));
    // The inside surface is taken on the mean inner diameter.
    insideOut.surface = length / 1000 * (idm / 1000 * Pi);
    insideOut.openShare =
        ((pitch - run.bs) / pitch * insideOut.surface - nss * turns * run.bo / 1000 * (pitch / 1000 - run.bs / 1000))
        / insideOut.surface;
    finishSlot(insideOut);
    writeResult(u"FITO_Oberflaeche"_s, 4, insideOut.surface);
    writeResult(u"FITO_Eintrittsflaeche"_s, 4, insideOut.openArea);
    // Both pages show the same slot share as a percentage.
    writeResult(u"FITO_EintrittsflaecheP"_s, 4, run.slotShare * 100);
    writeResult(u"FITO_Eintrittsgeschwindigkeit"_s, 4, insideOut.velocity);
    writeResult(u"FITO_sDruckverlust"_s, 4, insideOut.loss);
    writeDirection(u"FITO_"_s, run, insideOut);

    fillReport(run);
}

// The friction results, the total loss and the loss coefficients of one page.
void HydraulikCalculation::writeDirection(const QString &prefix, ScreenRun &run, const SlotFlow &slot)
{
    writeResult(prefix + u"Stroemungsgeschwindigkeit"_s, 4, run.velocity);
    writeResult(prefix + u"fDruckverlust"_s, 4, run.frictionLoss);
    // Example: an inlet loss of 0.002 bar and a friction loss of 0.003 bar give (0.005)·1.5 =
    // 0.0075 bar.
    const long double total = (slot.loss + run.frictionLoss) * SafetyFactor;
    writeResult(prefix + u"Druckverlust"_s, 4, total);
    // With no pipe diameter the zeta fields are blanked and pipeSection stays empty, so the report
    // leaves the pipe values blank.
    if (text(u"IDRohr"_s).isEmpty()) {
        setText(prefix + u"ZetaA"_s, QString());
        setText(prefix + u"ZetaB"_s, QString());
        return;
    }
    // run is passed as non-const so that these pipe values survive for fillReport. The second call
    // writes the same values again.
    run.pipeSection = Squared(number(u"IDRohr"_s) / 1000) * QuarterPi;
    run.pipeVelocity = number(u"Volumenstrom"_s) / 3600 / *run.pipeSection;
    // ζ = 2·Δp/(ρ·v²), with the bar total scaled to Pa. ZetaA refers to the basket velocity and
    // ZetaB to the pipe velocity.
    writeResult(prefix + u"ZetaA"_s, 3, total * 2 * 100000 / (run.density * Squared(run.velocity)));
    writeResult(prefix + u"ZetaB"_s, 3, total * 2 * 100000 / (run.density * Squared(run.pipeVelocity)));
}

void HydraulikCalculation::fillReport(const ScreenRun &run)
{
    // Used for values that no field shows; those with a field are copied as displayed.
    const auto d4 = [](long double value) { return FormatNumber(4, value); };
    // The 49 matches the number of variables set below.
    ReportWriter report(maskGroup(), 49);
    report.set(u"%ad1%"_s, text(u"FOTI_ADk"_s));
    report.set(u"%id1%"_s, text(u"FOTI_IDk"_s));
    report.set(u"%ad2%"_s, text(u"FOTI_ADg"_s));
    report.set(u"%id2%"_s, text(u"FOTI_IDg"_s));
    report.set(u"%adm%"_s, text(u"FOTI_ADm"_s));
    report.set(u"%idm%"_s, text(u"FOTI_IDm"_s));
    report.set(u"%l%"_s, text(u"Laenge"_s));
    report.set(u"%pod%"_s, text(u"O_Profil"_s));
    report.set(u"%pss%"_s, text(u"S_Profil"_s));
    report.set(u"%ass%"_s, text(u"Anzahl"_s));
    report.set(u"%pitch%"_s, text(u"Abstand"_s));
    report.set(u"%sw%"_s, text(u"Spaltweite"_s));
    report.set(u"%q%"_s, text(u"Volumenstrom"_s));
    report.set(u"%p%"_s, text(u"Dichte"_s));
    // These texts repeat SafetyFactor, InletAddition and PipeRoughness as fixed strings. They do
    // not follow the constants by themselves.
    report.set(u"%s%"_s, u"1,50"_s);
    report.set(u"%ea%"_s, u"0,04"_s);
    report.set(u"%k%"_s, u"0,15"_s);
    report.set(u"%bo%"_s, FormatPlain(run.bo));
    report.set(u"%ho%"_s, FormatPlain(run.ho));
    report.set(u"%bs%"_s, FormatPlain(run.bs));
    report.set(u"%hs%"_s, FormatPlain(run.hs));
    report.set(u"%epio%"_s, d4(run.insideOut.epsilon));
    report.set(u"%epoi%"_s, d4(run.outsideIn.epsilon));
    report.set(u"%afilterio%"_s, text(u"FITO_Oberflaeche"_s));
    report.set(u"%afilteroi%"_s, text(u"FOTI_Oberflaeche"_s));
    report.set(u"%kffio%"_s, d4(run.insideOut.openShare));
    report.set(u"%kffoi%"_s, d4(run.outsideIn.openShare));
    report.set(u"%aopenio%"_s, text(u"FITO_Eintrittsflaeche"_s));
    report.set(u"%aopenoi%"_s, text(u"FOTI_Eintrittsflaeche"_s));
    report.set(u"%vsio%"_s, text(u"FITO_Eintrittsgeschwindigkeit"_s));
    report.set(u"%vsoi%"_s, text(u"FOTI_Eintrittsgeschwindigkeit"_s));
    // The sheet shows the slot losses in Pa as well, so the bar values are scaled back by 100000.
    report.set(u"%psio%"_s, d4(run.insideOut.loss * 100000));
    report.set(u"%psoi%"_s, d4(run.outsideIn.loss * 100000));
    report.set(u"%psbario%"_s, text(u"FITO_sDruckverlust"_s));
    report.set(u"%psbaroi%"_s, text(u"FOTI_sDruckverlust"_s));
    report.set(u"%aq%"_s, d4(run.section));
    report.set(u"%vr%"_s, d4(run.velocity));
    report.set(u"%lambda%"_s, d4(run.lambda));
    report.set(u"%pf%"_s, d4(run.frictionLoss * 100000));
    report.set(u"%pfbar%"_s, d4(run.frictionLoss));
    report.set(u"%pio%"_s, text(u"FITO_Druckverlust"_s));
    report.set(u"%poi%"_s, text(u"FOTI_Druckverlust"_s));
    report.set(u"%idr%"_s, text(u"IDRohr"_s));
    // without a pipe there is no pipe section to print
    report.set(u"%aidr%"_s, run.pipeSection ? FormatNumber(3, *run.pipeSection) : QString());
    report.set(u"%vidr%"_s, run.pipeSection ? FormatNumber(2, run.pipeVelocity) : QString());
    report.set(u"%zetaaio%"_s, text(u"FITO_ZetaA"_s));
    report.set(u"%zetabio%"_s, text(u"FITO_ZetaB"_s));
    report.set(u"%zetaaoi%"_s, text(u"FOTI_ZetaA"_s));
    report.set(u"%zetaboi%"_s, text(u"FOTI_ZetaB"_s));
}
