#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Rounding and number text for every module. All numbers the user types or
// reads use the decimal comma, whatever the machine's locale says.

// Half up for values of zero and above; negative values are cut toward zero
// (the fraction is negative there), which the modules rely on.
long double RoundDecimals(int16_t decimals, long double value);

// Result text: rounded to |decimals| places; for decimals > 0 padded with
// zeros to exactly that many places (never shortened).
QString FormatNumber(int16_t decimals, long double value);

// The shortest general text of a value with at most 15 significant digits,
// decimal comma, exponent form only below 1e-4 or above 15 integer digits.
QString FormatPlain(long double value);

// Optional sign, digits with at most one comma, optional exponent; blanks
// around the number are allowed, thousands separators are not.
std::optional<long double> ParseNumber(const QString &text);
