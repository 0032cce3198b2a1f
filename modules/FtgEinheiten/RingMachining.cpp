/*
 * Machining arithmetic of the ring sheets. Ceiling and Divide stop the calculation with
 * CalculationFailed where a value would otherwise become infinite or not a number. AddSharedTerms
 * writes the cut counts, turning time and welding times that every way of making the ring shares.
 * The bending functions give the widened stock diameters and the own times of bent and rolled
 * rings. BentBaseTime only sums what the terms already hold, so it must come after AddBendingTerms
 * and AddSharedTerms.
 */
#include "modules/FtgEinheiten/RingMachining.h"

#include "core/CalculationFailed.h"

#include <cmath>
#include <numbers>

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;

// A quarter of the difference: each cut takes 2 mm off the radius. Halved
// twice, as the sheets have always computed it.
long double cutsBetween(long double larger, long double smaller)
{
    // Example: stock 100 over a ring of 90 gives 10 / 4 = 2.5, so 3 cuts.
    return Ceiling((larger - smaller) / 2 / 2);
}

long double meanCircumference(long double a, long double b)
{
    // Mean diameter times pi, the path length of a cut lying between two diameters.
    return (a + b) / 2 * Pi;
}
}

long double Ceiling(long double value)
{
    // This catches the infinity or NaN left by an earlier step, so it never reaches a field as a
    // number.
    if (!std::isfinite(value))
        throw CalculationFailed();
    return std::ceil(value);
}

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0)
        throw CalculationFailed();
    return dividend / divisor;
}

long double UpToMultipleOfFive(long double value)
{
    // 12 becomes 5 · ceil(2.4) = 15; an exact multiple such as 15 stays 15.
    return 5 * Ceiling(value / 5);
}

long double AtLeastOneUnit(long double setUp, long double unit)
{
    // Example: a set-up of 0.4 against a unit of 1 gives 1; a set-up of 2.5 stays 2.5.
    return setUp < unit ? unit : setUp;
}

void AddSharedTerms(const RingShape &ring, long double stockOuter, long double stockInner, MachiningTerms &terms)
{
    auto &z = terms.cuts;
    // z1 and z2 take the stock down to the ring's diameters; z3 to z6 turn the recesses from the
    // finished bore and outside.
    z[0] = cutsBetween(stockOuter, ring.outer);
    z[1] = cutsBetween(ring.inner, stockInner);
    z[2] = cutsBetween(ring.innerRecessDiameter[0], ring.inner);
    z[3] = cutsBetween(ring.outer, ring.outerRecessDiameter[0]);
    z[4] = cutsBetween(ring.innerRecessDiameter[1], ring.inner);
    z[5] = cutsBetween(ring.outer, ring.outerRecessDiameter[1]);

    const long double c0 = meanCircumference(ring.inner, ring.outer);
    const long double c1 = meanCircumference(ring.inner, ring.innerRecessDiameter[0]);
    const long double c2 = meanCircumference(ring.outerRecessDiameter[0], ring.outer);
    const long double c3 = meanCircumference(ring.inner, ring.innerRecessDiameter[1]);
    const long double c4 = meanCircumference(ring.outerRecessDiameter[1], ring.outer);
    // Each cut count is weighted by its height and mean circumference, and the summed volume over
    // 1500 is rounded up to whole minutes.
    long double volume = ring.height * c0 * (z[0] + z[1]);
    volume = ring.innerRecessHeight[0] * c1 * z[2] + volume;
    volume = ring.outerRecessHeight[0] * c2 * z[3] + volume;
    volume = ring.innerRecessHeight[1] * c3 * z[4] + volume;
    terms.turning = Ceiling((ring.outerRecessHeight[1] * c4 * z[5] + volume) / 1500);

    // Circumference in metres times 30 for one layer and 45 for two, outside and inside.
    terms.welding[0] = Ceiling(ring.outer * Pi / 1000 * 30);
    terms.welding[1] = Ceiling(ring.inner * Pi / 1000 * 30);
    terms.welding[2] = Ceiling(ring.outer * Pi / 1000 * 45);
    terms.welding[3] = Ceiling(ring.inner * Pi / 1000 * 45);
}

long double BentOuterDiameter(const RingShape &ring, long double thickness)
{
    // The stock thickness minus the ring wall is added to the outer diameter. Example: outer 200,
    // inner 180 (wall 10) and thickness 15 give 205; the inner side gives 175.
    return (thickness - (ring.outer - ring.inner) / 2) + ring.outer;
}

long double BentInnerDiameter(const RingShape &ring, long double thickness)
{
    return ring.inner - (thickness - (ring.outer - ring.inner) / 2);
}

void AddBendingTerms(const RingShape &ring, long double thickness, long double width, long double stockOuter,
                     long double pieces, MachiningTerms &terms)
{
    terms.stock[2] = Ceiling(ring.inner * 0.05L * 1.5L);
    terms.stock[3] = Ceiling((thickness + width) * 2 / 1000 * 60 * 1.5L);
    // Divide fails for 0 pieces instead of spreading the set-up over nothing.
    terms.stock[4] = Ceiling(Divide(stockOuter * 0.3L, pieces));
}

long double BentBaseTime(const MachiningTerms &terms, long double pieces, long double rings)
{
    const auto &t = terms.stock;
    // The five own times count once per cut piece and are shared over the rings; Divide fails when
    // no ring is made.
    return Divide((((((t[0] + t[1]) + t[2]) + t[3]) + t[4]) * pieces), rings) + terms.turning;
}
