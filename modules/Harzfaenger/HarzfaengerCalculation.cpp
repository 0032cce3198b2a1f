/*
 * Sizes a resin trap from a table row picked by a pipe size and a pressure stage. Fix fills both
 * lists. Once both hold an item, ListChange fills the type's fields and writes a report without
 * figures. On calculate, the type is read again from the table together with its parsed
 * construction. From flow, slot width and density the calculation derives the filter, pipe,
 * housing and installed lengths and the pressure loss of slots plus pipe friction times the safety
 * factor. writeReport then takes most of its values from the field texts, so it runs after the
 * results are written.
 */
#include "modules/Harzfaenger/HarzfaengerCalculation.h"

#include "core/CalculationFailed.h"
#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <cmath>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
const QString Table = u"harzfaenger"_s;
const QString SizeList = u"Rohrgröße"_s;
const QString StageList = u"Druckstufe"_s;
const QString Flow = u"Durchfluss"_s;
const QString SlotWidth = u"Spaltweite"_s;
const QString Density = u"Dichte"_s;
const QString TypeNotFound = u"Harzfänger nicht gefunden"_s;
const QString ConstructionUnreadable = u"Konstruktion konnte nicht verarbeitet werden."_s;
constexpr int ReportLength = 49;

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double SafetyFactor = 1.5L;   // on the pressure loss
constexpr long double InletAddition = 0.04L; // on the slot's inlet loss
constexpr long double PipeRoughness = 0.15L; // mm
constexpr long double SlotVelocity = 1.5L;   // m/s
constexpr long double SealAllowance = 3;     // mm on the installed length

// How a type column is shown in its field.
enum class Shown { Text, SquareMetres, PlusFive };

// One type field and the table column it is filled from.
struct TypeField
{
    QString field;
    QString column;
    Shown shown = Shown::Text;
};

// In the order the look-up fills them.
const QList<TypeField> &typeFields()
{
    static const QList<TypeField> fields = {
        {u"Konstruktion"_s, u"Filter_Konstruktion"_s},
        {u"ADFilter"_s, u"Filter_AD"_s},
        {u"IDFilter"_s, u"Filter_ID"_s},
        {u"QSRohr"_s, u"Rohr_Querschnitt"_s, Shown::SquareMetres},
        {u"ADKlemmflansch"_s, u"Klemmflansch_AD"_s},
        {u"HKlemmflansch"_s, u"Klemmflansch_Höhe"_s},
        {u"ADSchweißring"_s, u"Schweißring_AD"_s},
        {u"HSchweißring"_s, u"Schweißring_Höhe"_s},
        {u"ADRohrkappe"_s, u"Rohrkappe_AD"_s},
        {u"hRohrkappe"_s, u"Rohrkappe_Höhe"_s},
        {u"ADFlansch"_s, u"Flansch_AD"_s},
        // the flange slides over the weld ring with 5 mm play
        {u"IDFlansch"_s, u"Schweißring_AD"_s, Shown::PlusFive},
        {u"ADRohr"_s, u"Rohr_AD"_s},
        {u"IDRohr"_s, u"Rohr_ID"_s},
        {u"WSRohr"_s, u"Rohr_Wandstärke_min"_s},
        {u"LKD"_s, u"Lochkreisdurchmesser"_s},
        {u"BAnzahl"_s, u"Bohrungen_Anzahl"_s},
        {u"BGewinde"_s, u"Bohrungen_Gewinde"_s},
        {u"TSackloch"_s, u"Sackloch_Tiefe"_s},
        {u"HFlansch"_s, u"Flansch_Höhe"_s},
    };
    return fields;
}

// "V12/T20x10": surface wire V 12 over 10 support rods T 20.
struct Construction
{
    QString surfaceProfile;
    QString rodProfile;
    int rods = 0;
};

// The profile names carry a blank after their letter.
QString profileName(QString part)
{
    // Example: "V12" becomes "V 12"; an empty part becomes a single blank.
    return part.insert(std::min<qsizetype>(1, part.size()), u' ');
}

std::optional<Construction> parseConstruction(const QString &text)
{
    const qsizetype slash = text.indexOf(u'/');
    const qsizetype times = text.indexOf(u'x');
    // The slash must exist and the first x must follow it; a missing x (-1) fails too.
    if (slash < 0 || times < slash)
        return std::nullopt;
    bool integer = false;
    const int rods = text.mid(times + 1).toInt(&integer);
    if (!integer)
        return std::nullopt;
    // For "V12/T20x10": slash at 3, x at 7; the parts "V12" and "T20" and the count 10.
    return Construction{profileName(text.left(slash)), profileName(text.mid(slash + 1, times - slash - 1)), rods};
}

}

// What the calculation reads of the chosen type, fresh from the tables.
struct HarzfaengerCalculation::TrapType
{
    long double filterOuter = 0, filterInner = 0;                                 // mm
    long double clampHeight = 0, ringHeight = 0, capHeight = 0, flangeHeight = 0; // mm
    Construction construction;
    long double surfaceWidth = 0, rodWidth = 0; // profile widths b1, b2, mm
};

std::optional<HarzfaengerCalculation::TrapType> HarzfaengerCalculation::readType(const QStringList &key)
{
    const auto value = [&key](const QString &column) {
        return Fstuffn().SQLgetFloat(Table, column, {SizeList, StageList}, key);
    };
    // Any CalculationFailed while reading the row or a profile width means the type is unusable,
    // reported as no value.
    try {
        TrapType type;
        type.filterOuter = value(u"Filter_AD"_s);
        type.filterInner = value(u"Filter_ID"_s);
        type.clampHeight = value(u"Klemmflansch_Höhe"_s);
        type.ringHeight = value(u"Schweißring_Höhe"_s);
        type.capHeight = value(u"Rohrkappe_Höhe"_s);
        type.flangeHeight = value(u"Flansch_Höhe"_s);
        const auto construction =
            parseConstruction(Fstuffn().SQLgetString(Table, u"Filter_Konstruktion"_s, {SizeList, StageList}, key));
        if (!construction)
            return std::nullopt;
        type.construction = *construction;
        type.surfaceWidth = ProfileValue(u"Breite"_s, construction->surfaceProfile);
        type.rodWidth = ProfileValue(u"Breite"_s, construction->rodProfile);
        return type;
    } catch (const CalculationFailed &) {
        return std::nullopt;
    }
}

HarzfaengerCalculation::HarzfaengerCalculation() : ModuleCalculation(u"FrameHarzfaenger"_s)
{
    fields().setHidden(u"Tab21"_s, true);
}

void HarzfaengerCalculation::Fix()
{
    for (const QString &list : {SizeList, StageList})
        fields().setItems(fields().indexOf(list), Fstuffn().SQLgetList(Table, list));
}

void HarzfaengerCalculation::BtnLeerenClick()
{
    ClearFields(fields(), QString(), {Density});
}

QStringList HarzfaengerCalculation::typeKey() const
{
    QStringList key;
    for (const QString &list : {SizeList, StageList}) {
        // A list text that matches none of its items yields an empty key, which every caller
        // treats as an unknown type.
        const std::optional<QString> item = MatchingItem(fields(), list);
        if (!item)
            return {};
        key << *item;
    }
    return key;
}

void HarzfaengerCalculation::ListChange(const QString &sender)
{
    // Only the two lists trigger a look-up, and only once both have text.
    if ((sender != SizeList && sender != StageList) || text(SizeList).isEmpty() || text(StageList).isEmpty())
        return;
    const QStringList key = typeKey();
    if (key.isEmpty()) {
        ShowWarning(true, TypeNotFound);
        return;
    }
    ClearFields(fields(), QString(), {SizeList, StageList, Flow, SlotWidth, Density});
    lookUpType(key);
}

void HarzfaengerCalculation::lookUpType(const QStringList &key)
{
    const QStringList keyColumns = {SizeList, StageList};
    try {
        // The fields are filled in list order; if a look-up fails, the fields set so far keep
        // their new texts and no report is written.
        for (const TypeField &type : typeFields()) {
            switch (type.shown) {
            case Shown::Text:
                setText(type.field, Fstuffn().SQLgetString(Table, type.column, keyColumns, key));
                break;
            case Shown::SquareMetres:
                // The column is divided by 1 000 000, as from mm² to m².
                setText(type.field, FormatNumber(4, Fstuffn().SQLgetFloat(Table, type.column, keyColumns, key) / 1000000));
                break;
            case Shown::PlusFive:
                // Example: a weld ring of 219 gives a flange bore of 224.
                setText(type.field, FormatPlain(Fstuffn().SQLgetFloat(Table, type.column, keyColumns, key) + 5));
                break;
            }
        }
    } catch (const CalculationFailed &) {
        // a pair of list items without a usable row: no such type
        ShowWarning(true, TypeNotFound);
        return;
    }
    // Empty figures leave the report's profile and loss variables blank.
    writeReport({});
}

void HarzfaengerCalculation::BtnBerechnenClick()
{
    if (!CheckRequiredFields(true, fields()))
        return;
    const QStringList key = typeKey();
    if (key.isEmpty()) {
        ShowWarning(true, TypeNotFound);
        const QString zero = FormatNumber(4, 0);
        // Blank profiles, zero counts and widths, and eight zero losses, one per loss variable of
        // the report.
        writeReport({QString(), QString(), u"0"_s, u"0"_s, u"0"_s, QStringList(8, zero)});
        return;
    }
    // The type comes fresh from the table, so edited type fields never enter the calculation; only
    // flow, slot width and density are read from the screen.
    const std::optional<TrapType> type = readType(key);
    if (!type) {
        Dialogs().message(ConstructionUnreadable);
        return;
    }
    calculateProtected([&] { calculate(*type); });
}

void HarzfaengerCalculation::calculate(const TrapType &type)
{
    const long double q = number(Flow);         // m³/h
    const long double s = number(SlotWidth);    // mm
    const long double rho = number(Density);    // kg/m³
    const long double b1 = type.surfaceWidth;
    const long double ad = type.filterOuter;
    const long double id = type.filterInner;

    // open slot per metre of filter: the circumference less the rods,
    // passed at the slot velocity
    const long double slotFlow = (s * SlotVelocity / 1000)
        * (Pi * ad / 1000 - (type.rodWidth / 1000) * type.construction.rods);
    // Rods covering the whole circumference, or a slot of 0, would give no flow or a negative one.
    if (!(slotFlow > 0))
        throw CalculationFailed();
    // Flow over the open flow per metre, widened by the pitch (s + b1), in whole mm. Example: 36
    // m³/h, s 0.2, b1 1.8, ad 100 and 10 rods of 3 give 0.01 · 0.002 / 0.0000852 = 0.2346 m, so
    // 235 mm.
    const long double length = std::ceil(q / 3600 * (s / 1000 + b1 / 1000) / slotFlow * 1000);
    writeResult(u"LFilter"_s, -3, length);
    const long double total = length + type.clampHeight + type.ringHeight + type.capHeight;
    writeResult(u"BLgesamt"_s, -3, total);
    // The pipe runs from the clamp flange to the housing flange and reaches 0.6 filter diameters
    // past the filter.
    const long double pipe = total - type.clampHeight - type.flangeHeight + 0.6L * ad;
    writeResult(u"LRohr"_s, -3, pipe);
    const long double housing = 2 * type.flangeHeight + pipe;
    writeResult(u"BLGehäuse"_s, -3, housing);
    writeResult(u"EBLHarzfänger"_s, -3, housing + type.clampHeight + SealAllowance);

    // The closed share b1 / (s + b1), squared. Example: s 0.2, b1 1.8 give 0.9 and ε = 0.81.
    const long double closed = 1 - s / (s + b1);
    const long double epsilon = closed * closed;
    // Dynamic pressure times the loss coefficient in Pa, over 100 000 in bar. With ρ 1000 and ε
    // 0.81: 0.85 · 0.5 · 2.25 · 1000 = 956 Pa.
    const long double slotLoss = rho * ((epsilon + InletAddition) * 0.5L) * (SlotVelocity * SlotVelocity) / 100000;
    const long double section = (id / 1000) * (id / 1000) * Pi / 4;
    const long double velocity = q / 3600 / section;
    // Rough-pipe law 1/√λ = 2 log10(d/k) + 1.14, with bore and roughness both in mm.
    const long double friction = 2 * std::log10(id / PipeRoughness) + 1.14L;
    const long double lambda = 1 / (friction * friction);
    // Darcy–Weisbach over the filter length in the pipe bore, both in metres, in bar.
    const long double frictionLoss =
        rho * (lambda * length / 1000 * 0.5L) / (id / 1000) * (velocity * velocity) / 100000;
    writeResult(u"Druckverlust"_s, 4, (slotLoss + frictionLoss) * SafetyFactor);

    const Construction &construction = type.construction;
    // Each loss is listed in Pa (times 100 000) beside its value in bar.
    writeReport({construction.surfaceProfile, construction.rodProfile, FormatPlain(construction.rods),
                 FormatPlain(b1), FormatPlain(type.rodWidth),
                 {FormatNumber(4, epsilon), FormatNumber(4, slotLoss * 100000), FormatNumber(4, slotLoss),
                  FormatNumber(4, section), FormatNumber(4, velocity), FormatNumber(4, lambda),
                  FormatNumber(4, frictionLoss * 100000), FormatNumber(4, frictionLoss)}});
}

void HarzfaengerCalculation::writeReport(const SheetFigures &figures)
{
    ReportWriter report(maskGroup(), ReportLength);
    report.set(u"%dn%"_s, text(SizeList));
    report.set(u"%pn%"_s, text(StageList));
    report.set(u"%q%"_s, text(Flow));
    report.set(u"%sw%"_s, text(SlotWidth));
    report.set(u"%p%"_s, text(u"Druckverlust"_s));
    report.set(u"%s%"_s, FormatPlain(SafetyFactor));
    report.set(u"%ea%"_s, FormatPlain(InletAddition));
    report.set(u"%k%"_s, FormatPlain(PipeRoughness));
    report.set(u"%vs%"_s, FormatPlain(SlotVelocity));
    report.set(u"%d%"_s, FormatPlain(SealAllowance));
    report.set(u"%const%"_s, text(u"Konstruktion"_s));
    report.set(u"%pod%"_s, figures.profile1);
    report.set(u"%pss%"_s, figures.profile2);
    report.set(u"%ass%"_s, figures.count);
    report.set(u"%bo%"_s, figures.b1);
    report.set(u"%bs%"_s, figures.b2);
    static const QList<std::pair<QString, QString>> fieldVariables = {
        {u"%adf%"_s, u"ADFilter"_s},        {u"%idf%"_s, u"IDFilter"_s},       {u"%ar%"_s, u"QSRohr"_s},
        {u"%adkf%"_s, u"ADKlemmflansch"_s}, {u"%hkf%"_s, u"HKlemmflansch"_s},  {u"%adsr%"_s, u"ADSchweißring"_s},
        {u"%hsr%"_s, u"HSchweißring"_s},    {u"%adrk%"_s, u"ADRohrkappe"_s},   {u"%hrk%"_s, u"hRohrkappe"_s},
        {u"%adgr%"_s, u"ADRohr"_s},         {u"%idgr%"_s, u"IDRohr"_s},        {u"%wgr%"_s, u"WSRohr"_s},
        {u"%adgf%"_s, u"ADFlansch"_s},      {u"%idgf%"_s, u"IDFlansch"_s},     {u"%hgf%"_s, u"HFlansch"_s},
        {u"%lkd%"_s, u"LKD"_s},             {u"%n%"_s, u"BAnzahl"_s},          {u"%g%"_s, u"BGewinde"_s},
        {u"%hsl%"_s, u"TSackloch"_s},       {u"%lf%"_s, u"LFilter"_s},         {u"%lfg%"_s, u"BLgesamt"_s},
        {u"%lgr%"_s, u"LRohr"_s},           {u"%lg%"_s, u"BLGehäuse"_s},       {u"%lh%"_s, u"EBLHarzfänger"_s},
    };
    for (const auto &[variable, field] : fieldVariables)
        report.set(variable, text(field));
    static const QStringList lossVariables = {u"%ep%"_s,     u"%ps%"_s, u"%psbar%"_s, u"%aq%"_s,
                                              u"%vr%"_s,     u"%lambda%"_s, u"%pf%"_s, u"%pfbar%"_s};
    // QList::value gives an empty string past the end, so missing figures leave their variables
    // blank.
    for (qsizetype i = 0; i < lossVariables.size(); ++i)
        report.set(lossVariables[i], figures.losses.value(i));
}
