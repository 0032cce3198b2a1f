#pragma once

#include "core/ModuleCalculation.h"

struct PartValues;

// Four independent strength checks of housing and drive parts, one per tab
// page: flat bottom, lifting lugs, clamp ring and shaft buckling. Each page
// has its own calculation sheet.
class MechanikAllgCalculation : public ModuleCalculation
{
public:
    MechanikAllgCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    QString maskGroup() const override;

private:
    // false when the page ended with the missing yield message
    bool calculatePage(int page, PartValues &v);
    bool calculateBottom(PartValues &v);
    bool calculateLugs(PartValues &v);
    bool calculateClampRing(PartValues &v);
    void calculateBuckling(PartValues &v);
    // The yield strength for the page's material and temperature; 0 when
    // none is known, after the message that asks for it.
    long double yieldStrength(const QString &materialField, const QString &temperatureField);
    void fillReport(int page, const PartValues &v);
};
