#pragma once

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

// The message box text when a material has no yield strength at a temperature.
inline QString MissingYieldMessage(const QString &material, const QString &temperature)
{
    return QStringLiteral("Für den Werkstoff ") + material + QStringLiteral(" ist keine Dehngrenze bei ") + temperature
        + QStringLiteral("°C vorhanden.\n\rBitte Datenbank erweitern!");
}
