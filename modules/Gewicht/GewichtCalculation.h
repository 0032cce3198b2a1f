#pragma once

#include "core/ModuleCalculation.h"

// Mass of a ring or tube, a round screen disc, a block of flat material and
// a rectangular screen plate. Each page holds independent groups; every
// complete group of the visible page is calculated.
class GewichtCalculation : public ModuleCalculation
{
public:
    GewichtCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    // Enter calculates with the texts as they stand, without a field check.
    void PressEnter(const QString &sender, int &key) override;

private:
    void calculateGroup(const QString &group);
    void calculateScreen(const QString &group);
    long double metres(const QString &field) const;
};
