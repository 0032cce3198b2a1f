#pragma once

#include "core/ModuleCalculation.h"

// Gas flow at normal conditions converted to process conditions: for the
// mean of the process range and for the worst case.
class VolumenstromCalculation : public ModuleCalculation
{
public:
    VolumenstromCalculation();

    void BtnBerechnenClick() override;
    QString maskGroup() const override { return QStringLiteral("Volumenstrom"); }

private:
    void fillReport();
};
