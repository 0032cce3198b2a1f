#include "modules/Gewicht/GewichtCalculation.h"

#include "core/CalculationFailed.h"
#include "modules/ReferenceValues.h"

using namespace Qt::StringLiterals;

namespace {
constexpr long double QuarterPi = 0.78539816339744830963L;
// the screen disc has always used this shorter value
constexpr long double DiscQuarterPi = 0.7853982L;
constexpr long double Thousand = 1000;

// The groups of each page in the order they are calculated; a group's
// fields all begin with its two letters.
const QStringList RoundGroups = {u"RR"_s, u"SR"_s};
const QStringList SquareGroups = {u"FM"_s, u"SP"_s};

// A pitch or spacing of zero is an input error, not an infinite weight.
long double divide(long double dividend, long double divisor)
{
    if (divisor == 0)
        throw CalculationFailed();
    return dividend / divisor;
}
}

GewichtCalculation::GewichtCalculation() : ModuleCalculation(u"FrameGewicht"_s)
{
    fields().setHidden(u"Tab21"_s, true);
}

void GewichtCalculation::BtnBerechnenClick()
{
    calculateCompleteGroups({RoundGroups, SquareGroups}, [this](const QString &group) { calculateGroup(group); });
}

void GewichtCalculation::BtnLeerenClick()
{
    clearVisiblePage();
}

void GewichtCalculation::PressEnter(const QString &sender, int &key)
{
    Q_UNUSED(sender)
    calculateOnEnter(key);
}

long double GewichtCalculation::metres(const QString &field) const
{
    return number(field) / Thousand;
}

void GewichtCalculation::calculateGroup(const QString &group)
{
    if (group == u"SR" || group == u"SP") {
        calculateScreen(group);
        return;
    }
    const long double density = MaterialValue(u"Dichte"_s, text(group + u"Werkstoff"_s)); // kg/m³
    if (group == u"RR") {
        const long double outer = metres(u"RRAD"_s);
        const long double inner = metres(u"RRID"_s);
        writeResult(u"RRGewicht"_s, 3, density * ((outer * outer - inner * inner) * QuarterPi * metres(u"RRHöhe"_s)));
    } else {
        writeResult(u"FMGewicht"_s, 3,
                    density * (metres(u"FMLänge"_s) * metres(u"FMBreite"_s) * metres(u"FMHöhe"_s)));
    }
}

// Wire length times cross-section times density; the wire length is the
// covered area divided by the pitch (wire width plus slot, or rod spacing).
void GewichtCalculation::calculateScreen(const QString &group)
{
    const long double density = MaterialValue(u"Dichte"_s, text(group + u"Werkstoff"_s)); // kg/m³
    const QString wire = text(group + u"OProfil"_s);
    const long double wireWidth = ProfileValue(u"Breite"_s, wire);     // mm
    const long double wireSection = ProfileValue(u"Fläche"_s, wire);   // mm²
    const long double rodSection = ProfileValue(u"Fläche"_s, text(group + u"SProfil"_s)); // mm²
    const long double slot = number(group + u"SW"_s);
    const long double spacing = number(group + u"SSA"_s);
    const long double wirePerMetre = wireSection * (density / Thousand) / Thousand; // kg/m
    const long double rodPerMetre = rodSection * (density / Thousand) / Thousand;   // kg/m

    long double wires = 0;
    long double rods = 0;
    if (group == u"SR") {
        const long double diameter = number(u"SRDurchmesser"_s);
        wires = divide(diameter, wireWidth + slot) * diameter / Thousand * wirePerMetre * DiscQuarterPi;
        rods = divide(diameter, spacing) * diameter / Thousand * rodPerMetre * DiscQuarterPi;
    } else {
        const long double length = number(u"SPLänge"_s);  // along the slots
        const long double width = number(u"SPBreite"_s);  // along the support rods
        wires = divide(length, wireWidth + slot) * width / Thousand * wirePerMetre;
        rods = divide(width, spacing) * length / Thousand * rodPerMetre;
    }
    writeResult(group + u"Gewicht"_s, 3, wires);
    writeResult(group + u"GewichtSS"_s, 3, rods);
    // from the unrounded parts
    writeResult(group + u"SGewicht"_s, 3, wires + rods);
}
