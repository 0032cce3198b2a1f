#pragma once

#include <stdexcept>

// Thrown inside a calculation when an input or a reference value does not
// convert or an operation fails; the calculation turns it into the warning line.
class CalculationFailed : public std::runtime_error
{
public:
    CalculationFailed() : std::runtime_error("calculation failed") {}
};
