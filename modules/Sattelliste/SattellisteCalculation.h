#pragma once

#include "core/ModuleCalculation.h"

#include <optional>
#include <utility>

// The saddles available for a range of inner diameters: the range choice
// and the read-only table of matching rows of the reference table.
class SattellisteCalculation : public ModuleCalculation
{
public:
    SattellisteCalculation();

    void ListChange(const QString &sender) override;
    void auswahlChange();
};

// The bounds of a range item such as "100 - 120"; nothing for any other text.
std::optional<std::pair<int, int>> SaddleRange(const QString &item);
