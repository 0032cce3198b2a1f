#include "modules/Umrechnung/UmrechnungCalculation.h"

#include "core/CalculationFailed.h"
#include "modules/ReferenceValues.h"

using namespace Qt::StringLiterals;

namespace {
constexpr long double QuarterPi = 0.78539816339744830963L;
constexpr long double MillimetresPerMetre = 1000;

// The groups of each page in the order they are calculated; a group's
// fields all begin with its two letters.
const QStringList RoundGroups = {u"SR"_s, u"HS"_s};
const QStringList SquareGroups = {u"SF"_s, u"WS"_s, u"BR"_s};
}

UmrechnungCalculation::UmrechnungCalculation() : ModuleCalculation(u"FrameUmrechnung"_s)
{
    fields().setHidden(u"Tab21"_s, true);
}

void UmrechnungCalculation::BtnBerechnenClick()
{
    calculateCompleteGroups({RoundGroups, SquareGroups}, [this](const QString &group) { calculateGroup(group); });
}

void UmrechnungCalculation::BtnLeerenClick()
{
    clearVisiblePage();
}

void UmrechnungCalculation::calculateGroup(const QString &group)
{
    const long double density = MaterialValue(u"Dichte"_s, text(group + u"Werkstoff"_s)); // kg/m³
    writeResult(group + u"UR1"_s, 5, density * crossSection(group));
    // from the inputs again, not from the rounded first factor
    writeResult(group + u"UR2"_s, 5, 1 / (density * crossSection(group)));
}

long double UmrechnungCalculation::metres(const QString &field) const
{
    return number(field) / MillimetresPerMetre;
}

long double UmrechnungCalculation::crossSection(const QString &group) const
{
    if (group == u"SR")
        return metres(u"SRDurchmesser"_s) * metres(u"SRDurchmesser"_s) * QuarterPi;
    if (group == u"HS")
        return (metres(u"HSAD"_s) * metres(u"HSAD"_s) - metres(u"HSID"_s) * metres(u"HSID"_s)) * QuarterPi;
    if (group == u"SF")
        return metres(u"SFBreite"_s) * metres(u"SFHöhe"_s);
    if (group == u"WS") {
        // first leg over its full width, the second without the corner
        return metres(u"WSBreite1"_s) * metres(u"WSWandstärke"_s)
            + (metres(u"WSBreite2"_s) - metres(u"WSWandstärke"_s)) * metres(u"WSWandstärke"_s);
    }
    if (group == u"BR")
        return metres(u"BRHöhe"_s);
    throw CalculationFailed();
}
