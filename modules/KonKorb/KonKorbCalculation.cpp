/*
 * Sizes a conical slotted basket against its pipe. The mode list decides what input_variable1
 * holds. Given the height in mm, the ratio of free screen area to pipe section follows; given that
 * ratio, the height follows. Clearing and a change of mode both wipe every field except the mode
 * list. Captions are set again before each calculation, because the mode may have been set without
 * the list's handler. The calculation writes areas, segment and step counts and step diameters,
 * then fills the report sheet.
 */
#include "modules/KonKorb/KonKorbCalculation.h"

#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr long double Pi = 3.1415926535897932385L;
constexpr long double QuarterPi = 0.78539816339744830963L;
constexpr long double HalfPi = 1.5707963267948966193L;
constexpr long double DiscUndersize = 0.01L; // m, the bottom disc is smaller than the small end
constexpr long double StepHeight = 0.65L;    // m of basket height per step
// The floor for the segment count. Example: dg 0.3 m gives 2π·0.3 ≈ 1.885, which is raised to 3;
// dg 1.0 m gives 6.283, which rounds to 6.
constexpr long double MinSegments = 3;

const QString ModeList = u"ComboBox1"_s;
const QString HeightMode = u"Korbhöhe"_s;
}

KonKorbCalculation::KonKorbCalculation() : ModuleCalculation(u"FrameKonKorb"_s)
{
}

// The mode is read from the list's text, so it must match HeightMode exactly.
bool KonKorbCalculation::heightGiven() const
{
    return text(ModeList) == HeightMode;
}

void KonKorbCalculation::BtnLeerenClick()
{
    // the mode stays: the captions follow it
    ClearFields(fields(), QString(), {ModeList});
}

void KonKorbCalculation::ButtonClick(const QString &sender)
{
    if (sender == u"oSiebboden" || sender == u"mSiebboden")
        BtnLeerenClick();
}

void KonKorbCalculation::ListChange(const QString &sender)
{
    if (sender != ModeList)
        return;
    BtnLeerenClick();
    showModeCaptions();
}

void KonKorbCalculation::showModeCaptions()
{
    const bool height = heightGiven();
    setText(u"varLabel1"_s, height ? u"Faktor freie Siebfläche"_s : u"Höhe"_s);
    fields().setHidden(u"UnitHoehe"_s, height);
    fields().setHidden(u"UnitEingabe"_s, !height);
}

void KonKorbCalculation::BtnBerechnenClick()
{
    // a file or a request may have set the mode without the list's handler
    showModeCaptions();
    calculateIfComplete([this] { calculate(); });
}

void KonKorbCalculation::calculate()
{
    const long double dr = number(u"input_id"_s);
    const long double dkMm = number(u"input_ad_min"_s);
    const long double dgMm = number(u"input_ad_max"_s);
    const long double sw = number(u"input_sw"_s);
    const bool height = heightGiven();
    // In height mode the input is the height in mm, kept here in m. Otherwise it is the wanted
    // ratio z, and h is derived below.
    long double h = height ? number(u"input_variable1"_s) / 1000 : 0;
    long double z = height ? 0 : number(u"input_variable1"_s);
    const long double bo = ProfileValue(u"Breite"_s, text(u"Profil"_s));

    const long double dk = dkMm / 1000;
    const long double dg = dgMm / 1000;
    // Example: dk 0.2 m gives 0.19²·π/4 ≈ 0.02835 m².
    const long double disc = (dk - DiscUndersize) * (dk - DiscUndersize) * Pi / 4;
    // The disc counts only when mSiebboden is checked.
    const long double bottom = fields().isChecked(u"mSiebboden"_s) ? disc : 0;

    const long double pipe = (dr / 1000) * (dr / 1000) * QuarterPi;
    // Example: sw 0.5 and bo 2 give an open share of 0.2.
    const long double openShare = (sw / 1000) / (sw / 1000 + bo / 1000);
    // Half the diameter difference, the horizontal leg under the slant.
    const long double s = (dg - dk) / 2;

    long double mantle = 0;
    long double surface = 0;
    long double freeArea = 0;
    if (height) {
        // Frustum mantle: slant length √(s² + h²) times π·(dk + dg)/2.
        mantle = std::sqrt(s * s + h * h) * (dk + dg) * HalfPi;
        surface = bottom + mantle;
        freeArea = openShare * surface;
        z = freeArea / pipe;
    } else {
        // The reverse path. The ratio gives the free area, the open share gives the total surface,
        // and removing the bottom leaves the mantle. Mantle over π times the mean diameter gives
        // the slant, and with s that gives h.
        freeArea = z * pipe;
        surface = freeArea / openShare;
        mantle = surface - bottom;
        const long double slant = mantle / Pi / ((dk + dg) / 2);
        h = std::sqrt(slant * slant - s * s);
    }

    const long double around = RoundDecimals(0, 2 * Pi * dg);
    const long double segments = around <= MinSegments ? MinSegments : around;
    const long double perStep = h / StepHeight;
    // Example: h 1.5 m gives 1.5 / 0.65 ≈ 2.31, which is above 2.2, so 3 steps. Anything above 3.2
    // gives 4.
    const int steps = perStep <= 1.2L ? 1 : perStep <= 2.2L ? 2 : perStep <= 3.2L ? 3 : 4;

    writeResult(u"output_qs"_s, 4, pipe);
    writeResult(u"output_fsf_p"_s, 2, openShare * 100);
    writeResult(u"output_fsf"_s, 4, freeArea);
    writeResult(u"output_of"_s, 4, surface);
    writeResult(u"output_fb"_s, 4, bottom);
    writeResult(u"output_mf"_s, 4, mantle);
    writeResult(u"output_seg"_s, 0, segments);
    writeResult(u"output_stu"_s, 0, steps);
    writeResult(u"output_sh"_s, 2, h / steps * 1000);

    // Step diameters are spaced evenly from dk towards dg. Fields beyond the step count get 0.
    // Example: dk 0.2, dg 0.5 and 3 steps give c 0.1, so 300 and 400 mm with dm3 at 0.
    const long double c = (dg - dk) / steps;
    writeResult(u"output_dm1"_s, 2, steps >= 2 ? (dk + c) * 1000 : 0);
    writeResult(u"output_dm2"_s, 2, steps >= 3 ? (dk + 2 * c) * 1000 : 0);
    writeResult(u"output_dm3"_s, 2, steps == 4 ? (dk + 3 * c) * 1000 : 0);
    // The output shows the quantity the mode did not take: the ratio to two decimals, or the
    // height in whole mm.
    writeResult(u"output_variable1"_s, height ? 2 : 0, height ? z : h * 1000);

    // The 14 matches the number of variables set below.
    ReportWriter report(maskGroup(), 14);
    report.set(u"%adg%"_s, text(u"input_ad_max"_s));
    report.set(u"%adk%"_s, text(u"input_ad_min"_s));
    report.set(u"%idr%"_s, text(u"input_id"_s));
    report.set(u"%pod%"_s, text(u"Profil"_s));
    report.set(u"%sw%"_s, text(u"input_sw"_s));
    report.set(u"%bo%"_s, FormatPlain(bo));
    report.set(u"%aidr%"_s, text(u"output_qs"_s));
    report.set(u"%am%"_s, text(u"output_mf"_s));
    report.set(u"%oakonstr%"_s, text(u"output_fsf_p"_s));
    report.set(u"%oakonus%"_s, text(u"output_fsf"_s));
    report.set(u"%ab%"_s, text(u"output_fb"_s));
    report.set(u"%akt%"_s, text(u"output_of"_s));
    report.set(u"%h%"_s, FormatNumber(0, h * 1000));
    report.set(u"%z%"_s, FormatNumber(2, z));
}
