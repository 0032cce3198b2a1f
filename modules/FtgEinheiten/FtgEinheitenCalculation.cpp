/*
 * Calculates manufacturing units for a machined ring on up to MaxPages pages, one per entry of
 * Ways, each a different way of making the ring's stock. Fields of page p carry the prefix "T<p>".
 * Leaving a field fills empty recesses and proposes stock sizes. The calculate button checks the
 * visible page's required fields, computes that way's stock terms, lets the RingMachining
 * functions add their terms and writes the results as minutes divided by the unit. Afterwards the
 * report of the page's way is filled from the fields and the MachiningTerms gathered, whatever
 * point calculatePage reached.
 */
#include "modules/FtgEinheiten/FtgEinheitenCalculation.h"

#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "modules/FtgEinheiten/RingMachining.h"
#include "reports/ReportVariables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
// Largest stock outer diameter on page 1; a larger value warns and takes back the focus but is
// kept.
constexpr long double MaxTubeDiameter = 250;  // mm
// A cut longer than this turns T1Lz red with a warning, but the length is still written and used.
constexpr long double MaxCutLength = 300;     // mm
constexpr quint32 Red = 255;

// Block B of a sheet: a placeholder and the field it shows; a sheet disc
// has no field for the rings per blank, it is always one.
struct StockVariable
{
    QString name;
    QString field;
};

struct Way
{
    QString group;
    int ownTimes; // the way's own time terms before turning and welding
    // Placeholders of the way's stock block, each with the field it shows.
    QList<StockVariable> stock;
};

// Indexed by page minus 1, so entry k serves page k + 1 and must follow the order calculatePage
// dispatches in; ownTimes is 3 for the first two ways and 5 for the bending ways.
const Way Ways[] = {
    {u"FE Hohlstahl Rohr"_s, 3,
     {{u"%nsz%"_s, u"nZ"_s}, {u"%nsg%"_s, u"nS"_s}, {u"%nz%"_s, u"n"_s}, {u"%adv%"_s, u"ADv"_s},
      {u"%idv%"_s, u"IDv"_s}, {u"%sv%"_s, u"sv"_s}, {u"%lz%"_s, u"Lz"_s}, {u"%lg%"_s, u"MB"_s}}},
    {u"FE Blech Ronde"_s, 3,
     {{u"%nsz%"_s, QString()}, {u"%nsg%"_s, u"nS"_s}, {u"%adv%"_s, u"ADv"_s}, {u"%idv%"_s, u"IDv"_s},
      {u"%hv%"_s, u"Hv"_s}, {u"%az%"_s, u"FZ"_s}, {u"%ag%"_s, u"MB"_s}}},
    {u"FE Stabstahl"_s, 5,
     {{u"%nsz%"_s, u"nZ"_s}, {u"%nsg%"_s, u"nS"_s}, {u"%nz%"_s, u"n"_s}, {u"%adv%"_s, u"ADv"_s},
      {u"%idv%"_s, u"IDv"_s}, {u"%hv%"_s, u"sv"_s}, {u"%bv%"_s, u"Bv"_s}, {u"%lz%"_s, u"Lz"_s},
      {u"%lg%"_s, u"MB"_s}}},
    {u"FE Blech Rohr"_s, 5,
     {{u"%nsz%"_s, u"nZ"_s}, {u"%nsg%"_s, u"nS"_s}, {u"%nz%"_s, u"n"_s}, {u"%adv%"_s, u"ADv"_s},
      {u"%idv%"_s, u"IDv"_s}, {u"%sv%"_s, u"sv"_s}, {u"%lv%"_s, u"Lv"_s}, {u"%bv%"_s, u"Bv"_s},
      {u"%az%"_s, u"Fz"_s}, {u"%ag%"_s, u"MB"_s}}},
};

// The fields of page p are named "T<p>" and the common name.
QString Field(int page, const QString &name)
{
    // Page 1 and name "ADr" give "T1ADr".
    return u"T%1"_s.arg(page) + name;
}

QString HeightField(int page)
{
    // Page 1 names the ring height "Lr", the other pages "Hr".
    return Field(page, page == 1 ? u"Lr"_s : u"Hr"_s);
}

// Page of a field name, 0 for a component that belongs to no page.
int PageOf(const QString &field)
{
    // Only the second character is read as the page, so "T3sv" gives 3; a name not starting with
    // T, only two characters long, or with a page outside 1..MaxPages gives 0.
    const int page = field.size() > 2 && field.startsWith(u'T') ? field.mid(1, 1).toInt() : 0;
    return page >= 1 && page <= MaxPages ? page : 0;
}

// A result in minutes as manufacturing units; nothing where there is no unit to divide by.
QString PerUnit(long double minutes, long double unit)
{
    // Unit 0 gives an empty text instead of a division, and an infinite or NaN quotient is empty
    // too.
    if (unit == 0)
        return QString();
    const long double units = minutes / unit;
    return std::isfinite(units) ? FormatNumber(2, units) : QString();
}
}

FtgEinheitenCalculation::FtgEinheitenCalculation() : ModuleCalculation(u"FrameFtgEinheiten"_s)
{
    // Pages 2 up to MaxPages start hidden.
    for (int page = 2; page <= MaxPages; ++page)
        fields().setHidden(PagePanelName(page), true);
}

QString FtgEinheitenCalculation::maskGroup() const
{
    // With visiblePage 0 or above MaxPages the clamp picks the first or the last page's way, so
    // Ways is not indexed outside 1..MaxPages.
    return Ways[std::clamp(visiblePage(), 1, MaxPages) - 1].group;
}

void FtgEinheitenCalculation::FieldExit(const QString &sender)
{
    // a field that failed its check keeps the focus; nothing is derived from it
    if (!CheckField(fields(), sender))
        return;
    // A component outside the pages ends here; otherwise left is the common name after "T<p>",
    // e.g. "ADr" from "T3ADr".
    const int page = PageOf(sender);
    if (page == 0)
        return;
    const QString left = sender.mid(2);
    // Only page 1's stock diameter has a limit; the warning leaves the value in place.
    if (sender == u"T1ADv") {
        if (const auto diameter = ParseNumber(text(sender)); diameter && *diameter > MaxTubeDiameter) {
            ShowWarning(true, u"max 250mm"_s);
            fields().requestFocus(fields().indexOf(sender));
        }
    } else if (left == u"ADr") {
        fillEmptyRecesses(page, u"EaAD"_s, u"EaH"_s, text(sender));
    } else if (left == u"IDr") {
        fillEmptyRecesses(page, u"EiID"_s, u"EiH"_s, text(sender));
    }
    // Runs for every page field; proposeStock ignores names other than ADr, IDr, Hr and nZ.
    proposeStock(page, left);
}

// A recess whose diameter and height are both empty is no recess: it takes
// the ring's own diameter and the height 0.
void FtgEinheitenCalculation::fillEmptyRecesses(int page, const QString &diameter, const QString &height,
                                                const QString &source)
{
    // Recesses 1 and 2 on each side: with ADr 120 and both EaAD1 and EaH1 empty, they become 120
    // and 0; a recess with only one of the two filled is left alone.
    for (int k = 1; k <= 2; ++k) {
        const QString diameterField = Field(page, diameter + QString::number(k));
        const QString heightField = Field(page, height + QString::number(k));
        if (text(diameterField).isEmpty() && text(heightField).isEmpty()) {
            setText(diameterField, source);
            setText(heightField, u"0"_s);
        }
    }
}

// Bent and rolled rings propose their stock from the ring once both source
// fields hold numbers; the user may change the proposal.
void FtgEinheitenCalculation::proposeStock(int page, const QString &left)
{
    // value() is empty for a text that is no number, so nothing is proposed until both sources
    // parse.
    const auto value = [this, page](const QString &name) { return ParseNumber(text(Field(page, name))); };
    const auto propose = [this, page](const QString &target, long double basis) {
        if (std::isfinite(basis))
            setText(Field(page, target), FormatNumber(2, UpToMultipleOfFive(basis)));
    };
    // Pages 3 and up: ADr 100 and IDr 60 give a wall of 20, so page 3 proposes 20 + 3 = 23 through
    // UpToMultipleOfFive into sv, and the other pages add 2.
    if (page >= 3 && (left == u"ADr" || left == u"IDr")) {
        const auto outer = value(u"ADr"_s);
        const auto inner = value(u"IDr"_s);
        // bar: wall plus 3 mm, sheet: wall plus 2 mm
        if (outer && inner)
            propose(u"sv"_s, (*outer - *inner) / 2 + (page == 3 ? 3 : 2));
    } else if (page == 3 && (left == u"Hr" || left == u"nZ")) {
        // Page 3's bar width: Hr 10 and nZ 4 give (10 + 5) * 4 + 5 = 65 before UpToMultipleOfFive.
        const auto height = value(u"Hr"_s);
        const auto perCut = value(u"nZ"_s);
        if (height && perCut)
            propose(u"Bv"_s, (*height + 5) * *perCut + 5);
    }
}

void FtgEinheitenCalculation::PressEnter(const QString &sender, int &key)
{
    Q_UNUSED(sender)
    calculateOnEnter(key);
}

void FtgEinheitenCalculation::TabClick(const QString &sender)
{
    // Hides any shown warning, such as the cut length warning, before the tab changes.
    ShowWarning(false);
    ModuleCalculation::TabClick(sender);
}

void FtgEinheitenCalculation::BtnLeerenClick()
{
    clearVisiblePage({Field(std::max(visiblePage(), 1), u"FE"_s)});
}

void FtgEinheitenCalculation::BtnBerechnenClick()
{
    // Required fields of the page's panel are checked first; a missing one stops before anything
    // is computed or reported.
    const int page = std::clamp(visiblePage(), 1, MaxPages);
    if (!CheckRequiredFields(true, fields(), PagePanelName(page)))
        return;
    MachiningTerms terms;
    // terms starts at its defaults and holds whatever calculatePage got to; fillReport runs
    // afterwards with it in any case.
    calculateProtected([&] { calculatePage(page, terms); });
    fillReport(page, terms);
}

void FtgEinheitenCalculation::calculatePage(int page, MachiningTerms &terms)
{
    // The default covers page 4 and any later page up to MaxPages.
    switch (page) {
    case 1:
        calculateHollowSteel(terms);
        break;
    case 2:
        calculateSheetDisc(terms);
        break;
    case 3:
        calculateBarSteel(terms);
        break;
    default:
        calculateRolledSheet(terms);
        break;
    }
}

RingShape FtgEinheitenCalculation::readRing(int page) const
{
    RingShape ring;
    ring.outer = number(Field(page, u"ADr"_s));
    ring.inner = number(Field(page, u"IDr"_s));
    ring.height = number(HeightField(page));
    // Recess indexes 0 and 1 read the fields with suffixes 1 and 2.
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        ring.innerRecessDiameter[k] = number(Field(page, u"EiID"_s + n));
        ring.innerRecessHeight[k] = number(Field(page, u"EiH"_s + n));
        ring.outerRecessDiameter[k] = number(Field(page, u"EaAD"_s + n));
        ring.outerRecessHeight[k] = number(Field(page, u"EaH"_s + n));
    }
    return ring;
}

void FtgEinheitenCalculation::writeWall(int page, const RingShape &ring)
{
    // Wall thickness is half the diameter difference: ADr 100 and IDr 60 give 20.
    writeResult(Field(page, u"s"_s), 2, (ring.outer - ring.inner) / 2);
}

// The base time without welding, then with each way of welding, then the
// set-up time it includes.
void FtgEinheitenCalculation::writeUnits(int page, const MachiningTerms &terms, long double base, long double setUp,
                                         long double unit)
{
    writeResult(Field(page, u"FE0"_s), 2, Divide(base, unit));
    // k 0..3 fill FE1..FE4, one per welding term, so FE0 is the only unit result without welding.
    for (int k = 0; k < 4; ++k)
        writeResult(Field(page, u"FE%1"_s.arg(k + 1)), 2, Divide(base + terms.welding[k], unit));
    writeResult(Field(page, u"FE5"_s), 2, Divide(setUp, unit));
}

void FtgEinheitenCalculation::calculateHollowSteel(MachiningTerms &terms)
{
    const RingShape ring = readRing(1);
    const long double unit = number(u"T1FE"_s);
    const long double perCut = number(u"T1nZ"_s);
    const long double rings = number(u"T1nS"_s);
    const long double stockOuter = number(u"T1ADv"_s);
    const long double stockInner = number(u"T1IDv"_s);

    // Number of cut pieces: 40 rings at 4 rings per cut give 10.
    const long double pieces = Divide(rings, perCut);
    auto &t = terms.stock;
    // Stock terms grow with the stock diameter: ADv 100 gives 100 * 1.5 / 10 = 15 for t[0] and
    // half of that, 7.5, for t[1] before Ceiling.
    t[0] = Ceiling(stockOuter * 1.5L / 10);
    t[1] = Ceiling(stockOuter * 1.5L / 10 * 0.5L);
    // t[2] is the set-up term, spread over the pieces and raised by AtLeastOneUnit; it is written
    // again alone as FE5.
    t[2] = AtLeastOneUnit(Ceiling(Divide(stockOuter * 0.3L, pieces)), unit);
    // Runs after t[0..2] are set and before base, which reads terms.turning.
    AddSharedTerms(ring, stockOuter, stockInner, terms);

    writeResult(u"T1n"_s, 0, pieces);
    writeWall(1, ring);
    writeResult(u"T1sv"_s, 2, (stockOuter - stockInner) / 2);
    // Each ring takes its height plus 5 mm, and the cut adds 20 mm: 4 rings of 10 mm give 4 * 15 +
    // 20 = 80 mm.
    const long double cutLength = perCut * (ring.height + 5) + 20;
    writeResult(u"T1Lz"_s, 2, Ceiling(cutLength));
    if (cutLength > MaxCutLength) {
        setColor(u"T1Lz"_s, Red);
        ShowWarning(true, u"Länge Zuschnitt max 300mm!"_s);
    } else {
        setColor(u"T1Lz"_s, FieldColors::Result);
    }
    // Material length rounded up to whole centimetres: 10 pieces of 83.5 mm give 835 and so 840.
    writeResult(u"T1MB"_s, 2, 10 * Ceiling(Divide(rings, perCut) * cutLength / 10));

    // Each stock term times pieces over rings spreads it per ring: with 4 rings per cut a term of
    // 8 counts 2.
    const long double base =
        Divide(t[2] * pieces, rings) + (Divide(t[1] * pieces, rings) + Divide(t[0] * pieces, rings)) + terms.turning;
    writeUnits(1, terms, base, t[2], unit);
}

void FtgEinheitenCalculation::calculateSheetDisc(MachiningTerms &terms)
{
    const RingShape ring = readRing(2);
    const long double unit = number(u"T2FE"_s);
    const long double rings = number(u"T2nS"_s);

    // a square blank 6 mm beyond the ring on either diameter
    const long double blankOuter = ring.outer + 6;
    const long double blankInner = ring.inner - 6;
    // Sheet thickness is the ring height plus 5 mm through UpToMultipleOfFive.
    const long double sheet = UpToMultipleOfFive(ring.height + 5);
    const long double area = blankOuter * blankOuter / 1000000; // m²
    auto &t = terms.stock;
    // Cutting uses the mean circumference of the blank's two diameters: ADr 120, IDr 60 and sheet
    // 15 give (126 + 54) * Pi / 2100 * 15 / 5, about 0.81, before Ceiling.
    const long double cutting = (blankOuter + blankInner) * Pi / 2100 * sheet / 5;
    t[0] = Ceiling(cutting);
    t[1] = Ceiling(cutting * 0.2L);
    t[2] = AtLeastOneUnit(Ceiling(blankOuter * 0.3L), unit);
    AddSharedTerms(ring, blankOuter, blankInner, terms);

    writeWall(2, ring);
    writeResult(u"T2ADv"_s, 2, blankOuter);
    writeResult(u"T2IDv"_s, 2, blankInner);
    writeResult(u"T2Hv"_s, 2, sheet);
    writeResult(u"T2FZ"_s, 3, area);
    writeResult(u"T2MB"_s, 3, rings * area);

    // Every blank is one ring here, so the terms are added as they are, without spreading over
    // pieces.
    writeUnits(2, terms, ((t[0] + t[1]) + t[2]) + terms.turning, t[2], unit);
}

void FtgEinheitenCalculation::calculateBarSteel(MachiningTerms &terms)
{
    const RingShape ring = readRing(3);
    const long double unit = number(u"T3FE"_s);
    const long double perCut = number(u"T3nZ"_s);
    const long double rings = number(u"T3nS"_s);
    const long double barHeight = number(u"T3sv"_s);
    const long double barWidth = number(u"T3Bv"_s);

    const long double pieces = Divide(rings, perCut);
    const long double bentOuter = BentOuterDiameter(ring, barHeight);
    const long double bentInner = BentInnerDiameter(ring, barHeight);
    // Bar length in metres: the bent outer circumference plus 20 mm.
    const long double cutLength = (Pi * bentOuter + 20) / 1000; // m
    auto &t = terms.stock;
    t[0] = Ceiling(barHeight * barWidth / 50);
    t[1] = Ceiling((barHeight + barWidth) * 2 * 0.1L);
    AddBendingTerms(ring, barHeight, barWidth, bentOuter, pieces, terms);
    AddSharedTerms(ring, bentOuter, bentInner, terms);

    writeResult(u"T3n"_s, 0, pieces);
    writeWall(3, ring);
    writeResult(u"T3ADv"_s, 2, bentOuter);
    writeResult(u"T3IDv"_s, 2, bentInner);
    writeResult(u"T3Lz"_s, 3, cutLength);
    // Material in metres rounded up to whole centimetres: 3 pieces of 0.337 m give 1.011 and so
    // 1.02.
    writeResult(u"T3MB"_s, 2, Ceiling(cutLength * pieces * 100) / 100);

    // FE5 shows t[4] on the bending ways, not t[2] as on pages 1 and 2.
    writeUnits(3, terms, BentBaseTime(terms, pieces, rings), t[4], unit);
}

void FtgEinheitenCalculation::calculateRolledSheet(MachiningTerms &terms)
{
    const RingShape ring = readRing(4);
    const long double unit = number(u"T4FE"_s);
    const long double perCut = number(u"T4nZ"_s);
    const long double rings = number(u"T4nS"_s);
    const long double thickness = number(u"T4sv"_s);

    const long double rolledOuter = BentOuterDiameter(ring, thickness);
    const long double rolledInner = BentInnerDiameter(ring, thickness);
    // Blank width: ring height plus 8 mm per ring plus 20 mm, so 4 rings of 10 mm give 92 mm.
    const long double width = perCut * (ring.height + 8) + 20;
    writeResult(u"T4Bv"_s, 2, width);
    writeResult(u"T4Lv"_s, 2, Ceiling(rolledOuter * Pi + 20));
    const long double pieces = Divide(rings, perCut);
    // the blank goes on with the whole length shown
    const long double length = number(u"T4Lv"_s);
    const long double area = length * width / 1000000; // m²
    // The blank's perimeter over 2100 gives the cutting time together with the thickness.
    const long double edges = (length + width) * 2 / 2100;
    auto &t = terms.stock;
    t[0] = Ceiling(thickness * edges / 5);
    t[1] = Ceiling((length + width) * 2 / 250);
    AddBendingTerms(ring, thickness, width, rolledOuter, pieces, terms);
    AddSharedTerms(ring, rolledOuter, rolledInner, terms);

    writeResult(u"T4n"_s, 0, pieces);
    writeWall(4, ring);
    writeResult(u"T4ADv"_s, 2, rolledOuter);
    writeResult(u"T4IDv"_s, 2, rolledInner);
    writeResult(u"T4Fz"_s, 3, area);
    writeResult(u"T4MB"_s, 2, Ceiling(area * pieces * 100) / 100);

    writeUnits(4, terms, BentBaseTime(terms, pieces, rings), t[4], unit);
}

// Filled after every calculation that got past the required fields, from
// the fields as they stand and the terms computed so far.
void FtgEinheitenCalculation::fillReport(int page, const MachiningTerms &terms)
{
    const Way &way = Ways[page - 1];
    // The way's own stock terms plus turning and four welding terms give 3 + 5 = 8 or 5 + 5 = 10
    // time values.
    const int times = way.ownTimes + 5;
    constexpr int RingVariables = 13;
    constexpr int CutVariables = 7;
    constexpr int ResultVariables = 10;
    // Variable count for ReportWriter: 13 ring values, the stock block, 7 cut values, two per time
    // and 10 results; page 1 gives 13 + 8 + 7 + 16 + 10 = 54.
    ReportWriter report(way.group, RingVariables + int(way.stock.size()) + CutVariables + 2 * times + ResultVariables);
    const auto shown = [this, page](const QString &name) { return text(Field(page, name)); };

    report.set(u"%fe%"_s, shown(u"FE"_s));
    report.set(u"%adr%"_s, shown(u"ADr"_s));
    report.set(u"%idr%"_s, shown(u"IDr"_s));
    report.set(u"%hr%"_s, text(HeightField(page)));
    report.set(u"%s%"_s, shown(u"s"_s));
    report.set(u"%id1%"_s, shown(u"EiID1"_s));
    report.set(u"%h1%"_s, shown(u"EiH1"_s));
    report.set(u"%id2%"_s, shown(u"EiID2"_s));
    report.set(u"%h2%"_s, shown(u"EiH2"_s));
    report.set(u"%ad1%"_s, shown(u"EaAD1"_s));
    report.set(u"%h3%"_s, shown(u"EaH1"_s));
    report.set(u"%ad2%"_s, shown(u"EaAD2"_s));
    report.set(u"%h4%"_s, shown(u"EaH2"_s));

    for (const StockVariable &variable : way.stock)
        report.set(variable.name, variable.field.isEmpty() ? u"1"_s : shown(variable.field));

    // %n1% to %n6% take the six cut counts, and %n12% is the sum of the first two.
    for (int k = 0; k < 6; ++k)
        report.set(u"%n%1%"_s.arg(k + 1), FormatNumber(0, terms.cuts[k]));
    report.set(u"%n12%"_s, FormatNumber(0, terms.cuts[0] + terms.cuts[1]));

    // a unit that is no number counts as 0, like a term not computed
    const long double unit = ParseNumber(shown(u"FE"_s)).value_or(0);
    // Minutes in report order are the own stock terms, then turning, then the four welding terms,
    // so %t4% is turning on a way with three own terms and %t6% on one with five.
    QList<long double> minutes(terms.stock.begin(), terms.stock.begin() + way.ownTimes);
    minutes << terms.turning;
    minutes.append(QList<long double>(terms.welding.begin(), terms.welding.end()));
    for (int k = 0; k < times; ++k) {
        report.set(u"%t%1%"_s.arg(k + 1), FormatNumber(0, minutes[k]));
        report.set(u"%t%1fe%"_s.arg(k + 1), PerUnit(minutes[k], unit));
    }

    // %fe<k>% turns the shown result back into minutes, unit times FE<k>: unit 12 and a shown FE1
    // of 3 give 36; FE5 is not reported.
    for (int k = 0; k <= 4; ++k) {
        const QString result = shown(u"FE%1"_s.arg(k));
        report.set(u"%fe%1%"_s.arg(k), FormatNumber(2, unit * ParseNumber(result).value_or(0)));
        report.set(u"%fe%1fe%"_s.arg(k), result);
    }
}
