/*
 * Computes the winding quantities of screen tubes. calculate reads profile and material table
 * values into WindingValues, then calls writeDimensions, writeMasses, writeTimes, writeTolerances
 * and fillReport in that order. Later steps use the v members set earlier (kh, ad, lf, ls) and
 * read back fields written earlier, such as Fahrlaenge, Stablaenge and Richten, so the order must
 * stay. The slot width tolerance bands can also be written alone, by their own button or by
 * changing the customer class. Enter in the slot width field and a variant change after a first
 * run both start the full calculation.
 */
#include "modules/Mengen/MengenCalculation.h"

#include "core/CalculationFailed.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "modules/ReferenceValues.h"
#include "reports/ReportVariables.h"

#include <numbers>

using namespace Qt::StringLiterals;

// Everything one run computes and the calculation sheet prints.
struct WindingValues
{
    long double bo = 0, ho = 0, ao = 0; // surface wire profile
    long double bs = 0, hs = 0, as = 0; // support rod profile
    long double po = 0, ps = 0;         // densities
    // Construction heights of the four variants, one per radio button 1 to 4.
    long double h = 0, hmin = 0, hmax = 0, hrev = 0;
    // kh is the height of the checked variant; ad is the inner diameter plus twice kh, and the
    // masses and times use ad.
    long double kh = 0, ad = 0;
    // Travel and rod lengths, read back from their fields, so they carry the two written decimals.
    long double lf = 0, ls = 0;
    bool iProfile = false;
    // Base feed, the feed after its reductions, and the computed travel time.
    long double f = 0, fbed = 0, tsw = 0;
    bool cut = false; // above 150 mm the cutting and deburring times are computed
    // Cutting and deburring times; they stay 0 when cut is false.
    long double tsn = 0, te = 0;
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double MaxTravelLength = 6100;
constexpr long double TwoPersonsFromRodLength = 2500;
constexpr quint32 Red = Verdict::Failed;

// The nominal width comes first, then the min/max pairs of SW1 to SW4; writeTolerances writes
// Band.f[i] to Limits[i + 1].
const QStringList Limits = {u"SWnominal"_s, u"SW1min"_s, u"SW1max"_s, u"SW2min"_s, u"SW2max"_s,
                            u"SW3min"_s,    u"SW3max"_s, u"SW4min"_s, u"SW4max"_s};

// Throws only on an exact zero divisor.
long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0)
        throw CalculationFailed();
    return dividend / divisor;
}
}

MengenCalculation::MengenCalculation() : ModuleCalculation(u"FrameMengen"_s)
{
    for (int page = 2; page <= MaxPages; ++page)
        fields().setHidden(PagePanelName(page), true);
    fields().setNeutralColor(u"SW4min"_s, Red);
    fields().setNeutralColor(u"SW4max"_s, Red);
}

void MengenCalculation::PressEnter(const QString &sender, int &key)
{
    // Every Enter is swallowed by setting key to 0, but only the slot width field, once it passes
    // its field check, runs the calculation.
    if (key != 13)
        return;
    key = 0;
    if (sender == u"Spaltweite"_s && CheckField(fields(), sender))
        BtnBerechnenClick();
}

void MengenCalculation::BtnLeerenClick()
{
    // the customer class is no input of one calculation: emptied, it would
    // fail every later run as a required field the user cannot see
    ClearFields(fields(), QString(), {u"ComboBox1"_s});
    // The run may have painted the travel length red, so clearing restores the result color.
    setColor(u"Fahrlaenge"_s, FieldColors::Result);
    // These nine labels hold the surcharge and profile texts written by writeDimensions.
    for (int label = 1; label <= 9; ++label)
        setText(u"varLabel%1"_s.arg(label), QString());
}

void MengenCalculation::ButtonClick(const QString &sender)
{
    // a new variant after a first run recalculates at once
    if (sender.startsWith(u"RadioButton"_s) && !text(u"Aussendurchmesser"_s).isEmpty())
        BtnBerechnenClick();
}

void MengenCalculation::ListChange(const QString &sender)
{
    if (sender != u"ComboBox1"_s)
        return;
    const bool wells = text(u"ComboBox1"_s) == u"Brunnenbau"_s;
    // Brunnenbau gets the shares 90/9/1%; the other classes get 80/20% and an empty third share.
    setText(u"SW1"_s, wells ? u"90%"_s : u"80%"_s);
    setText(u"SW2"_s, wells ? u"9%"_s : u"20%"_s);
    setText(u"SW3"_s, wells ? u"1%"_s : QString());
    // With a slot width, the bands are recomputed for the new class; without one, all nine limits
    // are emptied.
    if (!text(u"Spaltweite"_s).isEmpty()) {
        BtnSWBerechnenClick();
        return;
    }
    for (const QString &limit : Limits)
        setText(limit, QString());
}

void MengenCalculation::BtnSWBerechnenClick()
{
    if (text(u"Spaltweite"_s).isEmpty()) {
        ShowWarning(true, u"Bitte Spaltweite ausfüllen!"_s);
        fields().requestFocus(fields().indexOf(u"Spaltweite"_s));
        return;
    }
    calculateProtected([this] { writeTolerances(); });
}

void MengenCalculation::writeTolerances()
{
    // With Brunnenbau and sw = 0.5, the nominal is empty and the pairs are 0.35/0.55, 0.3/0.6,
    // 0.2/0.65 and 0.195/0.655, each written with 3 decimals.
    const long double sw = number(u"Spaltweite"_s);
    const QString group = text(u"ComboBox1"_s);
    struct Band
    {
        long double nominalOffset; // below sw; negative: no nominal width
        long double f[8];          // SW1min .. SW4max as multiples of sw; 0: empty
    };
    Band band;
    if (group == u"Brunnenbau"_s)
        band = {-1, {0.7L, 1.1L, 0.6L, 1.2L, 0.4L, 1.3L, 0.39L, 1.31L}};
    else if (group == u"ZORARIR"_s && sw <= 0.1L)
        band = {0.03L, {0.52L, 0.82L, 0.4L, 1.0L, 0, 0, 0.38L, 1.02L}};
    else if (group == u"ZORARIR"_s)
        band = {0.05L, {0.68L, 0.92L, 0.6L, 1.0L, 0, 0, 0.58L, 1.02L}};
    else if (group == u"Verfahrenstechnik"_s)
        band = {0.02L, {0.8L, 1.12L, 0.72L, 1.2L, 0, 0, 0.7L, 1.22L}};
    else
        return;
    if (band.nominalOffset < 0)
        setText(Limits[0], QString());
    else
        writeResult(Limits[0], 3, sw - band.nominalOffset);
    for (int i = 0; i < 8; ++i) {
        // A zero factor empties the field, so the ZORARIR and Verfahrenstechnik bands have no SW3
        // pair.
        if (band.f[i] == 0)
            setText(Limits[i + 1], QString());
        else
            writeResult(Limits[i + 1], 3, band.f[i] * sw);
    }
}

void MengenCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

void MengenCalculation::calculate()
{
    // Everything in v starts at 0. Only fields written before fillReport, and the members set
    // before it, reach the sheet.
    WindingValues v;
    const QString wireProfile = text(u"O_Profil"_s);
    const QString rodProfile = text(u"S_Profil"_s);
    v.bo = ProfileValue(u"Breite"_s, wireProfile);
    v.ho = ProfileValue(u"Höhe"_s, wireProfile);
    v.ao = ProfileValue(u"Fläche"_s, wireProfile);
    v.bs = ProfileValue(u"Breite"_s, rodProfile);
    v.hs = ProfileValue(u"Höhe"_s, rodProfile);
    v.as = ProfileValue(u"Fläche"_s, rodProfile);
    v.po = MaterialValue(u"Dichte"_s, text(u"O_Werkstoff"_s));
    v.ps = MaterialValue(u"Dichte"_s, text(u"S_Werkstoff"_s));

    writeDimensions(v);
    writeMasses(v);
    writeTimes(v);
    writeTolerances();
    fillReport(v);
}

void MengenCalculation::writeDimensions(WindingValues &v)
{
    const long double di = number(u"Innen"_s);
    // With di = 100, hs = 3 and ho = 2, the outer diameters are 108.8, 108 (min), 109 (max), and
    // 109.1 for AD_Um.
    writeResult(u"Aussendurchmesser"_s, 2, di + 2 * v.hs + 1.4L * v.ho);
    writeResult(u"AD_Min"_s, 2, di + 2 * v.hs + 1.0L * v.ho);
    writeResult(u"AD_Max"_s, 2, di + 2 * v.hs + 1.5L * v.ho);
    writeResult(u"AD_Um"_s, 2, di + 1.7L * v.hs + 2 * v.ho);

    // With the same profiles, the heights are h = 4.4, hmin = 4, hmax = 4.5 and hrev = 4.55.
    v.h = 0.7L * v.ho + v.hs;
    v.hmin = 0.5L * v.ho + v.hs;
    v.hmax = 0.75L * v.ho + v.hs;
    v.hrev = 0.85L * v.hs + v.ho;
    const long double heights[] = {v.h, v.hmin, v.hmax, v.hrev};
    // With no radio button checked, kh stays 0; the last checked button in order wins.
    v.kh = 0;
    for (int variant = 0; variant < 4; ++variant) {
        if (fields().isChecked(u"RadioButton%1"_s.arg(variant + 1)))
            v.kh = heights[variant];
    }
    writeResult(u"Konstruktionshoehe"_s, 2, v.kh);
    v.ad = di + 2 * v.kh;

    const long double lc = number(u"Schnittlaenge"_s);
    const long double nfs = number(u"Filter_pro_S"_s);
    // With lc = 1000 and 5 filters per bar, the travel length is 1008·5 + 50 = 5090; that is at
    // most 6100, so it keeps the result color.
    writeResult(u"Fahrlaenge"_s, 2, (lc + 8) * nfs + 50);
    v.lf = number(u"Fahrlaenge"_s);
    setColor(u"Fahrlaenge"_s, v.lf <= MaxTravelLength ? FieldColors::Result : Red);

    // I profiles need a longer allowance to be clamped in the machine
    v.iProfile = text(u"S_Profil"_s).left(1).toUpper() == u"I"_s;
    writeResult(u"Stablaenge"_s, 2, (lc + 8) * nfs + (v.iProfile ? 750 : 350));
    v.ls = number(u"Stablaenge"_s);

    // The number of bars times the filters per bar, rounded to 2 decimals.
    const long double nf = RoundDecimals(2, number(u"Anzahl_S"_s) * nfs);
    setText(u"Filter_gesamt"_s, FormatPlain(nf));

    const QString surcharge = u"+ "_s + text(u"Zuschlag"_s) + u"%"_s;
    // Labels 1–3 show the surcharge, 4–6 the wire profile and 7–9 the rod profile.
    for (int block = 1; block <= 3; ++block) {
        setText(u"varLabel%1"_s.arg(block), surcharge);
        setText(u"varLabel%1"_s.arg(block + 3), text(u"O_Profil"_s));
        setText(u"varLabel%1"_s.arg(block + 6), text(u"S_Profil"_s));
    }
}

void MengenCalculation::writeMasses(const WindingValues &v)
{
    const long double sw = number(u"Spaltweite"_s);
    const long double nst = number(u"Anzahl"_s);
    const long double lc = number(u"Schnittlaenge"_s);
    const long double ns = number(u"Anzahl_S"_s);
    const long double pitch = sw + v.bo;
    // The wire mass divides by this pitch, so a zero slot width with a zero wire width would
    // divide by zero.
    if (pitch == 0)
        throw CalculationFailed();
    // wire: turns over the length times the mass of one turn
    const auto wire = [&](long double length) { return length * Pi * v.ad / pitch * v.ao * v.po / 1e9L; };
    const auto rods = [&](long double length) { return length * nst * v.as * v.ps / 1e9L; };

    const long double mS1 = wire(v.lf);
    const long double mS2 = rods(v.ls);
    // Rows are MS (one bar: travel length for the wire, rod length for the rods), MF (one filter
    // at the cut length) and MG (all bars, ns times the first row).
    const long double masses[3][2] = {
        {mS1, mS2},
        {wire(lc), rods(lc)},
        {ns * mS1, ns * mS2},
    };
    const QString blocks[] = {u"MS"_s, u"MF"_s, u"MG"_s};
    for (int b = 0; b < 3; ++b) {
        const long double m1 = masses[b][0];
        const long double m2 = masses[b][1];
        writeResult(blocks[b] + u"1"_s, 2, m1);
        writeResult(blocks[b] + u"2"_s, 2, m2);
        writeResult(blocks[b] + u"S"_s, 2, m1 + m2);
        // The surcharge is a percentage; 10 gives the factor 1.1.
        writeResult(blocks[b] + u"1Z"_s, 2, (number(u"Zuschlag"_s) / 100 + 1) * m1);
        writeResult(blocks[b] + u"2Z"_s, 2, (number(u"Zuschlag"_s) / 100 + 1) * m2);
        writeResult(blocks[b] + u"SZ"_s, 2, (number(u"Zuschlag"_s) / 100 + 1) * (m1 + m2));
    }
}

void MengenCalculation::writeTimes(WindingValues &v)
{
    // 0.2 per 1000 of rod length; a 5390 rod gives 1.078.
    const long double tr = v.ls * 0.2L / 1000;
    writeResult(u"Richten"_s, 2, tr);
    // Faedeln copies Richten when that is at least 1 or the rods are at most 3.5 high; otherwise
    // it is the fixed 1,00.
    setText(u"Faedeln"_s, tr >= 1 || v.hs <= 3.5L ? text(u"Richten"_s) : u"1,00"_s);
    setText(u"Personen"_s, v.ls >= TwoPersonsFromRodLength ? u"2"_s : u"1"_s);

    const long double nst = number(u"Anzahl"_s);
    // With ad = 108.8, f = 22.28. With 12 rods, the spacing π·108.8/12 = 28.48 exceeds 25, so the
    // feed is halved to 11.14.
    v.f = 25 - 0.025L * v.ad;
    v.fbed = v.f;
    if (Divide(Pi * v.ad, nst) > 25)
        v.fbed /= 2;
    // the gap between the rods at the inner diameter
    if (Divide(Pi * (v.ad - 2 * v.kh), nst) - v.bs < 3.5L)
        v.fbed *= 0.6L;
    if (fields().isChecked(u"Umgekehrt"_s))
        v.fbed *= 0.75L;

    const long double sw = number(u"Spaltweite"_s);
    // Wire turns over the travel length divided by the feed, plus 1. For 5090 / 2.5 / 11.14 + 1 ≈
    // 183.8. Any result under 5 is shown as 5,00.
    v.tsw = Divide(Divide(v.lf, sw + v.bo), v.fbed) + 1;
    if (v.tsw < 5)
        setText(u"Fahren"_s, u"5,00"_s);
    else
        writeResult(u"Fahren"_s, 2, v.tsw);

    // Up to and including 150 mm, cutting and deburring take the fixed 5,00 and 3,00.
    v.cut = v.ad > 150;
    if (!v.cut) {
        setText(u"Schneiden"_s, u"5,00"_s);
        setText(u"Entgraten"_s, u"3,00"_s);
        return;
    }
    // For ad = 200, the cutting time is 8.38 and deburring 4.19, which is shown as the minimum
    // 5,00.
    v.tsn = Pi * v.ad / 150 * 2;
    writeResult(u"Schneiden"_s, 2, v.tsn);
    v.te = v.tsn / 2;
    if (v.te <= 5)
        setText(u"Entgraten"_s, u"5,00"_s);
    else
        writeResult(u"Entgraten"_s, 2, v.te);
}

void MengenCalculation::fillReport(const WindingValues &v)
{
    const auto d2 = [](long double value) { return FormatNumber(2, value); };
    const auto d4 = [](long double value) { return FormatNumber(4, value); };
    const bool reversed = fields().isChecked(u"Umgekehrt"_s);
    // The second argument matches the 50 placeholders set below.
    ReportWriter report(maskGroup(), 50);
    report.set(u"%umgekehrt_ja%"_s, reversed ? u"Umgekehrt Verschweißt!"_s : QString());
    report.set(u"%umgekehrt_nein%"_s, reversed ? QString() : u"Normal Verschweißt"_s);
    // the rod allowance beyond the travel length
    report.set(u"%lsadd%"_s, v.iProfile ? u"700"_s : u"300"_s);
    report.set(u"%id%"_s, text(u"Innen"_s));
    report.set(u"%l%"_s, text(u"Schnittlaenge"_s));
    report.set(u"%pod%"_s, text(u"O_Profil"_s));
    report.set(u"%matod%"_s, text(u"O_Werkstoff"_s));
    report.set(u"%pss%"_s, text(u"S_Profil"_s));
    report.set(u"%matss%"_s, text(u"S_Werkstoff"_s));
    report.set(u"%ass%"_s, text(u"Anzahl"_s));
    report.set(u"%sw%"_s, text(u"Spaltweite"_s));
    report.set(u"%nfs%"_s, text(u"Filter_pro_S"_s));
    report.set(u"%ns%"_s, text(u"Anzahl_S"_s));
    report.set(u"%nf%"_s, text(u"Filter_gesamt"_s));
    report.set(u"%p%"_s, text(u"Personen"_s));
    report.set(u"%mz%"_s, text(u"Zuschlag"_s));
    report.set(u"%bo%"_s, FormatPlain(v.bo));
    report.set(u"%ho%"_s, FormatPlain(v.ho));
    report.set(u"%ao%"_s, FormatPlain(v.ao));
    report.set(u"%po%"_s, FormatPlain(v.po));
    report.set(u"%bs%"_s, FormatPlain(v.bs));
    report.set(u"%hs%"_s, FormatPlain(v.hs));
    report.set(u"%as%"_s, FormatPlain(v.as));
    report.set(u"%ps%"_s, FormatPlain(v.ps));
    report.set(u"%h%"_s, d2(v.h));
    report.set(u"%hmax%"_s, d2(v.hmax));
    report.set(u"%hmin%"_s, d2(v.hmin));
    report.set(u"%hrev%"_s, d2(v.hrev));
    report.set(u"%ad%"_s, d2(v.ad));
    // The field's color goes with the text, so a red over-long travel length also shows on the
    // sheet.
    report.set(u"%lf%"_s, text(u"Fahrlaenge"_s), color(u"Fahrlaenge"_s));
    report.set(u"%ls%"_s, text(u"Stablaenge"_s));
    report.set(u"%mof%"_s, text(u"MF1"_s));
    report.set(u"%mofz%"_s, text(u"MF1Z"_s));
    report.set(u"%msf%"_s, text(u"MF2"_s));
    report.set(u"%msfz%"_s, text(u"MF2Z"_s));
    report.set(u"%mss%"_s, text(u"MFS"_s));
    report.set(u"%mog%"_s, text(u"MG1"_s));
    report.set(u"%mogz%"_s, text(u"MG1Z"_s));
    report.set(u"%msg%"_s, text(u"MG2"_s));
    report.set(u"%msgz%"_s, text(u"MG2Z"_s));
    report.set(u"%tr%"_s, text(u"Richten"_s));
    report.set(u"%tfbed%"_s, text(u"Faedeln"_s));
    report.set(u"%f%"_s, d4(v.f));
    report.set(u"%fbed%"_s, d4(v.fbed));
    report.set(u"%tsw%"_s, d2(v.tsw));
    report.set(u"%tswbed%"_s, text(u"Fahren"_s));
    // computed times beside the applied ones; up to 150 mm only the minimums apply
    report.set(u"%tsn%"_s, d2(v.cut ? v.tsn : 0));
    report.set(u"%tsnbed%"_s, text(u"Schneiden"_s));
    report.set(u"%te%"_s, d2(v.cut ? v.te : 0));
    report.set(u"%tebed%"_s, text(u"Entgraten"_s));
}
