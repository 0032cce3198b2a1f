#pragma once

#include "core/ModuleCalculation.h"

struct WindingValues;

// Quantities for winding slotted screen tubes: several filters are wound
// on one bar of surface wire over support rods and cut apart afterwards.
// Diameters and lengths, masses with and without surcharge, standard
// times, and the slot width tolerance bands of three customer classes.
class MengenCalculation : public ModuleCalculation
{
public:
    MengenCalculation();

    void PressEnter(const QString &sender, int &key) override;
    void BtnLeerenClick() override;
    void BtnBerechnenClick() override;
    void ButtonClick(const QString &sender) override;
    void ListChange(const QString &sender) override;
    // The tolerance page's own button.
    void BtnSWBerechnenClick();
    QString maskGroup() const override { return QStringLiteral("Mengenermittlung"); }

private:
    void calculate();
    void writeDimensions(WindingValues &v);
    void writeMasses(const WindingValues &v);
    void writeTimes(WindingValues &v);
    void writeTolerances();
    void fillReport(const WindingValues &v);
};
