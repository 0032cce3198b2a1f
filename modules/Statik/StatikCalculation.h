#pragma once

#include "core/ModuleCalculation.h"

struct StatikValues;

// Statics of a flat or circular screen: surface wire on support rods on
// struts under pressure, load and own weight, plus a page of single
// calculations (equivalent wall, wall under internal pressure, profile bars).
class StatikCalculation : public ModuleCalculation
{
public:
    StatikCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    // the four load options
    void ButtonClick(const QString &sender) override;
    // the shape lists, the item list of the page "alt" and the material lists
    void ListChange(const QString &sender) override;
    QString maskGroup() const override { return QStringLiteral("Statik"); }

    // Keeps the inputs the two construction pages share equal, copying
    // from the page that is visible.
    void InputChange(const QString &sender);
    // Empties the results of the page "alt" and arranges its rows for the chosen item.
    void auswahlChange();

private:
    void shapeChange(const QString &sender);
    void loadModeChange(bool massGiven);
    void calculateSingle(StatikValues &v);
    void calculateScreen(StatikValues &v);
    void calculateStruts(StatikValues &v);
    void designLoad(StatikValues &v, int page);
    void wallUnderPressure();
    void fillReport(const StatikValues &v);
};
