#pragma once

#include "core/ModuleCalculation.h"

struct BasketValues;

// Strength of a cylindrical screen basket: surface wire over support rods,
// stiffened by rings. Equivalent wall, buckling, plastic and internal
// pressure limits with their verdicts, and the forces of the rods.
class MechanikCalculation : public ModuleCalculation
{
public:
    MechanikCalculation();

    void FieldExit(const QString &sender) override;
    void TemperaturExit(const QString &sender);
    void PressEnter(const QString &sender, int &key) override;
    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    QString maskGroup() const override { return QStringLiteral("Mechanik"); }

private:
    bool temperatureWithinLimit();
    void calculate();
    bool readMaterials(BasketValues &v);
    void reportMissingYield(const QString &materialField);
    void writeDimensions(BasketValues &v);
    bool checkBuckling(BasketValues &v);
    void writeStrengths(BasketValues &v);
    void fillReport(const BasketValues &v);
};
