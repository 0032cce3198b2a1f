/*
 * Converts between long double values and the decimal-comma text shown in fields. RoundDecimals
 * scales by a power of ten, rounds and scales back. FormatPlain writes the 15-digit general form
 * and rewrites its exponent. FormatNumber combines the two and pads the fraction, and ParseNumber
 * turns the comma form into the text std::from_chars reads, rejecting anything else.
 */
#include "core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

long double RoundDecimals(int16_t decimals, long double value)
{
    // Example: decimals 1 and value 1.25 give scale 10, scaled 12.5, fraction 0.5, rounded 13 and
    // result 1.3. For -1.25 the fraction is -0.5, so the result is -12 / 10 = -1.2.
    long double scale = 1.0L;
    for (int i = 0; i < std::abs(int(decimals)); ++i)
        scale *= 10.0L;
    const long double scaled = value * scale;
    const long double whole = std::trunc(scaled);
    const long double fraction = scaled - whole;
    const long double rounded = fraction >= 0.5L ? whole + 1.0L : whole;
    return rounded / scale;
}

QString FormatPlain(long double value)
{
    // NaN is written as 0, and so is a zero of either sign, so -0 never shows as "-0".
    if (value == 0.0L || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    // the same text as printf's "%.15Lg", without the cost of printf
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);

    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1.5e-05" becomes "1,5E-5", "1e+16" becomes "1E16"
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        QString sign;
        if (exponent.startsWith(QLatin1Char('-')))
            sign = QStringLiteral("-");
        exponent.remove(0, exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+')) ? 1 : 0);
        // Leading zeros of the exponent are removed, but one digit always stays.
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = mantissa + QLatin1Char('E') + sign + exponent;
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString FormatNumber(int16_t decimals, long double value)
{
    const long double rounded = RoundDecimals(decimals, value);
    QString text = FormatPlain(rounded);
    // Example: decimals 5 and 0.00001 give "1E-5", which is replaced by the fixed text "0,00001".
    if (decimals > 0 && text.contains(QLatin1Char('E'))) {
        // an exponent with a padded fraction ("1E-5,00000") reads back as no
        // number: small values are written fixed, large ones unpadded
        if (std::fabs(rounded) >= 1)
            return text;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*Lf", int(decimals), rounded);
        return QString::fromLatin1(buffer).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (decimals > 0) {
        qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma < 0) {
            text += QLatin1Char(',');
            comma = text.size() - 1;
        }
        // Example: decimals 2 and value 3 give "3", then "3," and then "3,00". Text that already
        // has more places is left as it is.
        while (text.size() - comma - 1 < decimals)
            text += QLatin1Char('0');
    }
    return text;
}

std::optional<long double> ParseNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    std::string plain;
    plain.reserve(size_t(trimmed.size()));
    qsizetype i = 0;
    // A leading '+' is dropped, because std::from_chars accepts a minus sign but no plus sign
    // before the number.
    if (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')) {
        if (trimmed[i] == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    int digits = 0;
    bool comma = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += char(c.unicode());
            ++digits;
        } else if (c == QLatin1Char(',') && !comma) {
            plain += '.';
            comma = true;
        } else {
            // Example: "-1,5e3" stops here at 'e' with plain "-1.5", and the exponent part below
            // makes it "-1.5e3", read as -1500. "1.000" stops at the dot and is refused.
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < trimmed.size()) {
        if (trimmed[i] != QLatin1Char('e') && trimmed[i] != QLatin1Char('E'))
            return std::nullopt;
        plain += 'e';
        ++i;
        if (i < trimmed.size() && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
            plain += char(trimmed[i++].unicode());
        int exponentDigits = 0;
        for (; i < trimmed.size() && trimmed[i] >= QLatin1Char('0') && trimmed[i] <= QLatin1Char('9'); ++i) {
            plain += char(trimmed[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0 || i < trimmed.size())
            return std::nullopt;
    }

    long double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A range error, such as "1e5000", or characters left unread give no number.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
