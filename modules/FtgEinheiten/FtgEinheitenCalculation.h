#pragma once

#include "core/ModuleCalculation.h"

struct MachiningTerms;
struct RingShape;

// Machining time in manufacturing units (FE) and stock material of one
// ring, made in one of four ways, one tab page each: turned from hollow
// steel, cut from a sheet disc, bent from bar steel or rolled from sheet.
// Each page has its own calculation sheet.
class FtgEinheitenCalculation : public ModuleCalculation
{
public:
    FtgEinheitenCalculation();

    void FieldExit(const QString &sender) override;
    void PressEnter(const QString &sender, int &key) override;
    void TabClick(const QString &sender) override;
    void BtnLeerenClick() override;
    void BtnBerechnenClick() override;
    QString maskGroup() const override;

private:
    void fillEmptyRecesses(int page, const QString &diameter, const QString &height, const QString &source);
    void proposeStock(int page, const QString &left);

    void calculatePage(int page, MachiningTerms &terms);
    void calculateHollowSteel(MachiningTerms &terms);
    void calculateSheetDisc(MachiningTerms &terms);
    void calculateBarSteel(MachiningTerms &terms);
    void calculateRolledSheet(MachiningTerms &terms);
    RingShape readRing(int page) const;
    void writeWall(int page, const RingShape &ring);
    void writeUnits(int page, const MachiningTerms &terms, long double base, long double setUp, long double unit);
    void fillReport(int page, const MachiningTerms &terms);
};
