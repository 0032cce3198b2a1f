#pragma once

#include "core/ModuleCalculation.h"

// A wooden crate for a number of identical parts: inner and outer size,
// board weights and costs, with or without feet, and the price of a
// cardboard box instead.
class VerpackungCalculation : public ModuleCalculation
{
public:
    VerpackungCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    // the wood choice and the feet box recalculate when everything is filled
    void ButtonClick(const QString &sender) override;

private:
    void calculate();
};
