#pragma once

#include "core/ModuleCalculation.h"

#include <cstdint>

struct SlotFlow;
struct ScreenRun;

// Pressure loss of a slotted screen basket, for flow from the outside in
// (FOTI) and from the inside out (FITO) side by side, with the loss
// coefficients of the connecting pipe when its diameter is given.
class HydraulikCalculation : public ModuleCalculation
{
public:
    HydraulikCalculation();

    void BtnBerechnenClick() override;
    QString maskGroup() const override { return QStringLiteral("Hydraulik"); }
    QString preferredMask() const override { return visiblePage() == 2 ? QStringLiteral("FITO") : QStringLiteral("FOTI"); }

private:
    void calculate();
    void writeBoth(const QString &name, int16_t decimals, long double value);
    void writeDirection(const QString &prefix, ScreenRun &run, const SlotFlow &slot);
    void fillReport(const ScreenRun &run);
};
