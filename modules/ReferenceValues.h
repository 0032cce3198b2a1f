#pragma once

#include "core/CalculationFailed.h"
#include "core/Numbers.h"
#include "data/TFstuffn.h"

#include <QString>

// The reference values the modules read by key: one number of a profile or
// of a material. A missing value throws CalculationFailed.

inline long double ProfileValue(const QString &column, const QString &profile)
{
    return Fstuffn().SQLgetFloat(QStringLiteral("profile"), column, QStringLiteral("Profil"), profile);
}

inline long double MaterialValue(const QString &column, const QString &material)
{
    return Fstuffn().SQLgetFloat(QStringLiteral("werkstoffe"), column, QStringLiteral("Werkstoff"), material);
}

// The yield strength column of the materials table for a temperature in
// whole degrees; empty outside the table, where no yield strength is known.
inline QString YieldColumn(long double t)
{
    struct Band
    {
        long double upTo;
        QString column;
    };
    static const Band bands[] = {
        {62, QStringLiteral("Dehngrenze50")},   {125, QStringLiteral("Dehngrenze100")}, {225, QStringLiteral("Dehngrenze200")},
        {325, QStringLiteral("Dehngrenze300")}, {425, QStringLiteral("Dehngrenze400")}, {550, QStringLiteral("Dehngrenze500")},
    };
    if (t < 0)
        return {};
    for (const Band &band : bands) {
        if (t <= band.upTo)
            return band.column;
    }
    return {};
}

// The yield strength of a material in a column of the materials table; 0
// where the table knows none: no column for the temperature, no value
// (NULL) or a stored 0. An unknown material is a wrong input and throws
// CalculationFailed.
inline long double YieldStrength(const QString &column, const QString &material)
{
    if (column.isEmpty())
        return 0;
    const QString table = QStringLiteral("werkstoffe");
    const QString key = QStringLiteral("Werkstoff");
    const QString stored = Fstuffn().SQLgetString(table, column, key, material);
    if (stored.trimmed().isEmpty()) {
        if (Fstuffn().SQLgetString(table, key, key, material).isEmpty())
            throw CalculationFailed();
        return 0;
    }
    const std::optional<long double> value = ParseNumber(stored);
    if (!value)
        throw CalculationFailed();
    return *value;
}

// The message box text when a material has no yield strength at a temperature.
inline QString MissingYieldMessage(const QString &material, const QString &temperature)
{
    return QStringLiteral("Für den Werkstoff ") + material + QStringLiteral(" ist keine Dehngrenze bei ") + temperature
        + QStringLiteral("°C vorhanden.\n\rBitte Datenbank erweitern!");
}
