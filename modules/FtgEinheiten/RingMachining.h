#pragma once

#include <array>

// A finished ring in mm: its diameters, its height and up to two recesses
// turned into its bore and two onto its outside.
struct RingShape
{
    long double outer = 0;
    long double inner = 0;
    long double height = 0;
    std::array<long double, 2> innerRecessDiameter{};
    std::array<long double, 2> innerRecessHeight{};
    std::array<long double, 2> outerRecessDiameter{};
    std::array<long double, 2> outerRecessHeight{};
};

// The machining terms of one ring as its sheet lists them, times in
// minutes. A term the calculation did not get to stays 0.
struct MachiningTerms
{
    std::array<long double, 6> cuts{};    // turning cuts z1 to z6
    std::array<long double, 5> stock{};   // the way's own times t1 ... (three or five of them)
    long double turning = 0;              // tR
    std::array<long double, 4> welding{}; // one layer outside, inside; two layers outside, inside
};

// The smallest whole number not below value; a value that is no finite
// number fails the calculation.
long double Ceiling(long double value);
// Fails the calculation for a divisor of 0 instead of going on with infinity.
long double Divide(long double dividend, long double divisor);
// value rounded up to a multiple of 5 (stock sizes, sheet thicknesses)
long double UpToMultipleOfFive(long double value);
// A set-up time below one manufacturing unit counts as one unit.
long double AtLeastOneUnit(long double setUp, long double unit);

// Cut counts, turning time and welding times of a ring turned from stock
// with the given outer and inner diameter.
void AddSharedTerms(const RingShape &ring, long double stockOuter, long double stockInner, MachiningTerms &terms);

// Rings bent from bar or rolled from sheet: the stock thickness beyond the
// ring wall is added outside and inside.
long double BentOuterDiameter(const RingShape &ring, long double thickness);
long double BentInnerDiameter(const RingShape &ring, long double thickness);
// Times t3 to t5 of a bent or rolled ring from stock of the given
// thickness and width; the set-up time t5 is spread over the cut pieces.
void AddBendingTerms(const RingShape &ring, long double thickness, long double width, long double stockOuter,
                     long double pieces, MachiningTerms &terms);
// Base time of one bent or rolled ring: the own times of all cut pieces
// shared by all rings, plus turning.
long double BentBaseTime(const MachiningTerms &terms, long double pieces, long double rings);
