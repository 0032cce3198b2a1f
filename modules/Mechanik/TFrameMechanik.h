#pragma once

#include "app/ModuleFrame.h"

#include <memory>

struct BasketValues;
namespace Ui {
class TFrameMechanik;
}

// Strength of a cylindrical screen basket: surface wire over support rods,
// stiffened by rings. Equivalent wall, buckling, plastic and internal
// pressure limits with their verdicts, and the forces of the rods.
class TFrameMechanik : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameMechanik(QWidget *parent = nullptr);
    ~TFrameMechanik() override;

    void FieldExit(QWidget *sender) override;
    void TemperaturExit(QWidget *sender);
    void PressEnter(QWidget *sender, int &key) override;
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

    std::unique_ptr<Ui::TFrameMechanik> ui;
};
