/*
 * Sizes a wooden crate for identical parts and prices it. calculate reads the inputs, derives the
 * layer count, the inner and outer dimensions, the board weights and the costs, and writes each
 * result to its field. The radio buttons and the feet box reach calculate only through
 * ButtonClick, and only when every required field is filled. BtnBerechnenClick goes through
 * calculateIfComplete instead.
 */
#include "modules/Verpackung/VerpackungCalculation.h"

#include "core/FieldChecks.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr long double Clearance = 10;           // mm around each part
constexpr long double BoardAllowance = 0.048L;  // m, two 24 mm boards per dimension
constexpr long double LidFactor = 0.0312L;      // lid and bottom boards
constexpr long double BoardThickness = 24;      // mm, side boards
constexpr long double SideFactor = 1.3L;
constexpr long double FeetSurcharge = 1.075L;   // weight and wood for the feet
constexpr long double FeetHeight = 0.1L;        // m
constexpr long double LabourPerCubicMetre = 20;
constexpr long double LabourFactor = 1.9L;
constexpr long double ConsumablesShare = 0.2L;
constexpr long double GrossFactor = 1.45L;
constexpr long double CardboardFactor = 1.15L;
}

VerpackungCalculation::VerpackungCalculation() : ModuleCalculation(u"FrameVerpackung"_s)
{
}

void VerpackungCalculation::BtnLeerenClick()
{
    ClearFields(fields(), QString(), {u"behandelt"_s, u"unbehandelt"_s});
}

void VerpackungCalculation::ButtonClick(const QString &sender)
{
    // Other senders are ignored, so only the wood choice and the feet box trigger a recalculation.
    if (sender != u"RBunbehandelt" && sender != u"RBbehandelt" && sender != u"Füße")
        return;
    // an incomplete crate is no reason to complain while the user is choosing
    if (CheckRequiredFields(false, fields()))
        BtnBerechnenClick();
}

void VerpackungCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

void VerpackungCalculation::calculate()
{
    const long double l = number(u"BTLänge"_s);
    const long double b = number(u"BTBreite"_s);
    const long double h = number(u"BTHöhe"_s);
    const long double n = number(u"gesamt"_s);
    const long double nb = number(u"nebeneinander"_s);
    const long double nl = number(u"hintereinander"_s);

    // Layers are rounded up so that every part fits: 10 parts, 2 side by side and 2 behind each
    // other give ceil(10 / 4) = 3 layers.
    writeResult(u"übereinander"_s, 0, std::ceil(n / (nb * nl)));
    // The layer count is taken back from the field just written, not from the local result.
    const long double nh = number(u"übereinander"_s);

    // Each part gets its clearance before it is multiplied by the count, and mm become m: a 190 mm
    // part, two in a row, gives (190 + 10) * 2 / 1000 = 0.4 m.
    const long double li = (l + Clearance) * nl / 1000;
    const long double bi = (b + Clearance) * nb / 1000;
    const long double hi = (h + Clearance) * nh / 1000;
    // This works out to li * bi, the inner floor area in m².
    const long double ai = (l + Clearance) * (nl * bi) / 1000;
    writeResult(u"KiLänge"_s, 2, li);
    writeResult(u"KiBreite"_s, 2, bi);
    writeResult(u"KiHöhe"_s, 2, hi);
    writeResult(u"KiFläche"_s, 4, ai);
    writeResult(u"KiVolumen"_s, 4, hi * ai);

    // The same allowance is added to each outer dimension: 0.4 m inside becomes 0.448 m outside.
    const long double la = li + BoardAllowance;
    const long double ba = bi + BoardAllowance;
    const long double ha = hi + BoardAllowance;
    const long double aa = la * ba;
    writeResult(u"KaLänge"_s, 2, la);
    writeResult(u"KaBreite"_s, 2, ba);
    writeResult(u"KaFläche"_s, 4, aa);

    const long double rho = number(u"Dichte"_s);
    // Lid and bottom use one factor for the whole board. Front and side boards use the board
    // thickness in m times the side factor. Each kind of board appears twice in the total weight.
    const long double lidWeight = rho * la * ba * LidFactor;
    const long double frontWeight = rho * la * ha * BoardThickness / 1000 * SideFactor;
    const long double sideWeight = rho * ba * ha * BoardThickness / 1000 * SideFactor;
    const long double weight = 2 * lidWeight + 2 * frontWeight + 2 * sideWeight;
    writeResult(u"GewichtDB"_s, 3, lidWeight);
    writeResult(u"GewichtFR"_s, 3, frontWeight);
    writeResult(u"GewichtRL"_s, 3, sideWeight);

    const long double pu = number(u"unbehandelt"_s);
    const long double pt = number(u"behandelt"_s);
    // weight / rho turns the weight back into wood volume, so pu and pt are prices per unit of
    // that volume. The feet variants add the same 7.5 % surcharge that the weight gets.
    const long double untreated = pu * weight / rho;
    const long double untreatedFeet = pu * (weight * FeetSurcharge / rho);
    const long double treated = pt * weight / rho;
    const long double treatedFeet = pt * (weight * FeetSurcharge / rho);
    const bool treatedWood = fields().isChecked(u"RBbehandelt"_s);

    long double labour = 0;
    long double consumables = 0;
    long double net = 0;
    // Without feet, the outer height is used as it is. With feet, 0.1 m is added to the height and
    // the volume, and the weight and the wood cost carry the surcharge.
    if (!fields().isChecked(u"Füße"_s)) {
        writeResult(u"KaHöhe"_s, 2, ha);
        writeResult(u"KaVolumen"_s, 4, ha * aa);
        writeResult(u"Gewicht"_s, 3, weight);
        // Labour scales with the outer volume: 0.5 m³ gives 0.5 * 20 * 1.9 = 19.
        labour = ha * aa * LabourPerCubicMetre * LabourFactor;
        const long double wood = treatedWood ? treated : untreated;
        consumables = wood * ConsumablesShare;
        // The net cost is wood plus labour plus consumables, and the gross cost below is net times
        // 1.45.
        net = wood + labour + consumables;
        writeResult(u"KostenH"_s, 2, wood);
    } else {
        writeResult(u"KaHöhe"_s, 2, ha + FeetHeight);
        writeResult(u"KaVolumen"_s, 4, (ha + FeetHeight) * aa);
        writeResult(u"Gewicht"_s, 3, weight * FeetSurcharge);
        labour = (ha + FeetHeight) * aa * LabourPerCubicMetre * LabourFactor;
        // the consumables stay those of the crate without feet
        consumables = (treatedWood ? treated : untreated) * ConsumablesShare;
        // Only the wood cost switches to the feet variant. Labour already uses the taller volume.
        const long double wood = treatedWood ? treatedFeet : untreatedFeet;
        net = wood + labour + consumables;
        writeResult(u"KostenH"_s, 2, wood);
    }
    writeResult(u"KostenV"_s, 2, consumables);
    writeResult(u"KostenA"_s, 2, labour);
    writeResult(u"KostenGN"_s, 2, net);
    writeResult(u"KostenGB"_s, 2, net * GrossFactor);
    // the box is priced from untreated wood, feet or not
    writeResult(u"KostenK"_s, 2, untreated / 3 * 2 * CardboardFactor);
}
