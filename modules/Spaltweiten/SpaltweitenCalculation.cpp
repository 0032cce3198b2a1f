#include "modules/Spaltweiten/SpaltweitenCalculation.h"

#include "modules/ReferenceValues.h"

using namespace Qt::StringLiterals;

// The panel and the basket it is rolled into, all in mm.
struct PanelBending
{
    long double bo = 0, ho = 0; // surface wire width and height
    long double hs = 0, ys = 0; // support rod height and centroid
    long double sw = 0;         // wanted slot width
    long double dk = 0, dg = 0; // small and large diameter
};

namespace {
// The slot width the flat panel is made with may lie this far off.
constexpr long double Tolerance = 0.05L;
// The neutral fibre lies this far beyond the rod's centroid, towards the wires.
constexpr long double NeutralShift = 1;

// Slots outside: r is an outer radius.
long double outsideSlots(const PanelBending &p, long double r)
{
    return p.ys + (r - p.ho - p.hs) + NeutralShift;
}

// Slots inside: r is an inner radius.
long double insideSlots(const PanelBending &p, long double r)
{
    return p.hs + (p.ho + r) - p.ys - NeutralShift;
}
}

SpaltweitenCalculation::SpaltweitenCalculation() : ModuleCalculation(u"FrameSpaltweiten"_s)
{
    // the pictures the tab headers take theirs from are never shown
    for (const QString &picture : {u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s})
        fields().setHidden(picture, true);
    fields().setHidden(u"Tab21"_s, true);
}

void SpaltweitenCalculation::TabClick(const QString &sender)
{
    ModuleCalculation::TabClick(sender);
    // the diameters are outer ones for slots outside, inner ones for slots inside
    if (visiblePage() == 1)
        setText(u"Label1"_s, u"Außendurchmesser"_s);
    else if (visiblePage() == 2)
        setText(u"Label1"_s, u"Innendurchmesser"_s);
}

void SpaltweitenCalculation::BtnBerechnenClick()
{
    calculateIfComplete([this] { calculate(); });
}

void SpaltweitenCalculation::calculate()
{
    PanelBending panel;
    panel.bo = ProfileValue(u"Breite"_s, text(u"OProfil"_s));
    panel.ho = ProfileValue(u"Höhe"_s, text(u"OProfil"_s));
    panel.hs = ProfileValue(u"Höhe"_s, text(u"SProfil"_s));
    panel.ys = ProfileValue(u"Schwerpunkt"_s, text(u"SProfil"_s));
    panel.dk = number(u"Dklein"_s);
    panel.dg = number(u"Dgroß"_s);
    panel.sw = number(u"Spaltweite"_s);

    writePage(u"p"_s, panel, &outsideSlots);
    writePage(u"m"_s, panel, &insideSlots);
}

// The slot width to set is chosen so that forming at the mean radius gives
// the wanted width exactly; the small and large ends then deviate from it.
void SpaltweitenCalculation::writePage(const QString &prefix, const PanelBending &panel,
                                       long double (*neutralRadius)(const PanelBending &, long double))
{
    const long double bo = panel.bo;
    const long double rm = (panel.dk + panel.dg) / 4;
    const long double rk = panel.dk / 2;
    const long double rg = panel.dg / 2;
    const long double toFlat = neutralRadius(panel, rm) / rm;

    writeResult(prefix + u"FSWmin"_s, 3, (bo + (panel.sw - Tolerance)) * toFlat - bo);
    const long double flat = (bo + panel.sw) * toFlat - bo;
    writeResult(prefix + u"FSWmid"_s, 3, flat);
    writeResult(prefix + u"FSWmax"_s, 3, (bo + (panel.sw + Tolerance)) * toFlat - bo);

    writeResult(prefix + u"SWmin"_s, 3, rk / neutralRadius(panel, rk) * (bo + flat) - bo);
    writeResult(prefix + u"SWmid"_s, 3, (bo + flat) * (rm / neutralRadius(panel, rm)) - bo);
    writeResult(prefix + u"SWmax"_s, 3, rg / neutralRadius(panel, rg) * (bo + flat) - bo);

    writeResult(prefix + u"BRmin"_s, 3, neutralRadius(panel, rk));
    writeResult(prefix + u"BRmax"_s, 3, neutralRadius(panel, rg));
}
