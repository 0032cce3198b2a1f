#pragma once

#include "core/ModuleCalculation.h"

struct PanelBending;

// The slot width to make a flat screen panel with, so that the slots have
// the wanted width once the panel is rolled into a (conical) basket: with
// the slots outside, forming widens them; with the slots inside, it
// narrows them. Both are computed; the tab chooses which one is shown.
class SpaltweitenCalculation : public ModuleCalculation
{
public:
    SpaltweitenCalculation();

    void BtnBerechnenClick() override;
    void TabClick(const QString &sender) override;

private:
    void calculate();
    void writePage(const QString &prefix, const PanelBending &panel, long double (*neutralRadius)(const PanelBending &, long double));
};
