#pragma once

#include "core/ModuleCalculation.h"

// A sieve bend: a curved slotted screen the suspension runs over by
// gravity. From the surface wire, the slot width, the fall height and the
// throughput come the open area, the separation size for four slopes and
// the screen length for six standard widths and one of the user's choice.
class BogensiebeCalculation : public ModuleCalculation
{
public:
    BogensiebeCalculation();

    void BtnBerechnenClick() override;
    void ButtonClick(const QString &sender) override;
    // The user chose the other throughput unit: the throughput follows it.
    void DurchsatzClick(const QString &sender);

private:
    void calculate();
};
