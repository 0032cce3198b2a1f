#pragma once

#include "core/ModuleCalculation.h"

#include <QStringList>

#include <optional>

// A resin trap: a slotted filter tube in a pipe housing. The type chosen by
// pipe size and pressure stage gives every dimension; flow, slot width and
// density give the filter length, the housing lengths and the pressure loss.
class HarzfaengerCalculation : public ModuleCalculation
{
public:
    HarzfaengerCalculation();

    // Fills the two type lists from the reference table afresh.
    void Fix() override;
    void BtnBerechnenClick() override;
    // The density stays: it rarely changes between calculations.
    void BtnLeerenClick() override;
    // Either list chosen: the type look-up.
    void ListChange(const QString &sender) override;
    QString maskGroup() const override { return QStringLiteral("Harzfänger"); }

private:
    // The figures of the sheet that no field shows.
    struct SheetFigures
    {
        QString profile1, profile2, count, b1, b2;
        QStringList losses; // ε, pS in Pa and bar, A, v, λ, pF in Pa and bar
    };

    struct TrapType;

    // The reference keys of the chosen type, spelt as the table spells
    // them; empty when either list text names no item.
    QStringList typeKey() const;
    void lookUpType(const QStringList &key);
    // Empty when the type's data or its construction text cannot be read.
    static std::optional<TrapType> readType(const QStringList &key);
    void calculate(const TrapType &type);
    void writeReport(const SheetFigures &figures);
};
