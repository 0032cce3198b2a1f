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
