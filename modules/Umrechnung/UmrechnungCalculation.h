#pragma once

#include "core/ModuleCalculation.h"

// Mass per metre (per square metre for sheet) of semi-finished steel and
// its inverse, from the cross-section and the material's density. Each
// page holds independent groups; every complete group of the visible page
// is calculated.
class UmrechnungCalculation : public ModuleCalculation
{
public:
    UmrechnungCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;

private:
    void calculateGroup(const QString &group);
    // Cross-section in m² (thickness in m for sheet), read afresh from the inputs.
    long double crossSection(const QString &group) const;
    long double metres(const QString &field) const;
};
