#include "modules/Bogensiebe/BogensiebeCalculation.h"

#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "modules/ReferenceValues.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr long double HoursPerSecondInLitres = 3.6L; // 1 l/s is 3.6 m³/h
constexpr long double TwiceGravity = 19.62L;         // 2 g in m/s²
constexpr long double LowestFall = 0.5L;             // m
// a screen width in mm times this is its width factor in the flow formula
constexpr long double FactorPerMillimetre = 52.0L;

struct StandardWidth
{
    const char16_t *field;
    long double factor;
};
constexpr StandardWidth StandardWidths[] = {
    {u"Laenge_500", 26}, {u"Laenge_750", 39}, {u"Laenge_1000", 52},
    {u"Laenge_1500", 78}, {u"Laenge_2000", 104}, {u"Laenge_2500", 130},
};
}

BogensiebeCalculation::BogensiebeCalculation() : ModuleCalculation(u"FrameBogensiebe"_s)
{
}

void BogensiebeCalculation::ButtonClick(const QString &sender)
{
    if (sender == u"mh" || sender == u"ls")
        DurchsatzClick(sender);
}

// Only a click of the user arrives here; a file or a request that chooses
// the unit brings its throughput in that unit already.
void BogensiebeCalculation::DurchsatzClick(const QString &sender)
{
    const QString field = u"Durchsatz"_s;
    if (!fields().isChecked(sender) || text(field).isEmpty())
        return;
    // a text that is no number stays as typed, with the field's own warning
    if (!CheckField(fields(), field))
        return;
    const long double throughput = number(field);
    const long double converted =
        sender == u"ls" ? throughput / HoursPerSecondInLitres : throughput * HoursPerSecondInLitres;
    if (std::isfinite(converted))
        setText(field, FormatNumber(3, converted));
}

void BogensiebeCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

void BogensiebeCalculation::calculate()
{
    const long double bo = ProfileValue(u"Breite"_s, text(u"O_Profil"_s));
    const long double h = number(u"Fallhoehe"_s);
    // only a hint: a lower fall still gives lengths
    if (h < LowestFall)
        Dialogs().message(u"Fallhöhe muss größer als 0,5 m sein!"_s);

    const long double sw = number(u"Spaltweite"_s);
    const long double openArea = sw / (bo + sw) * 100;
    writeResult(u"Filterflaeche"_s, 3, openArea);

    writeResult(u"Trenn_30"_s, 3, sw * 0.875L);
    writeResult(u"Trenn_45"_s, 3, sw * 0.75L);
    writeResult(u"Trenn_60"_s, 3, sw / 2);
    writeResult(u"Trenn_75"_s, 3, sw / 4);

    const long double q = number(u"Durchsatz"_s);
    const long double litresPerSecond = fields().isChecked(u"ls"_s) ? q : q / HoursPerSecondInLitres;
    const long double fallSpeed = std::sqrt(h * TwiceGravity);
    const auto length = [&](long double factor) {
        return litresPerSecond * 1000 * 100 / (openArea * factor * fallSpeed);
    };

    if (!text(u"optional_Breite"_s).isEmpty())
        writeResult(u"optional_Laenge"_s, 3, length(number(u"optional_Breite"_s) * FactorPerMillimetre / 1000));
    for (const StandardWidth &width : StandardWidths)
        writeResult(QString::fromUtf16(width.field), 3, length(width.factor));
}
