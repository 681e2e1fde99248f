#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <climits>
#include <cmath>

namespace backend {

// A JSON number with a whole value that fits an int; the fallback for
// anything else (text, a fraction, a value out of range).
inline int wholeInt(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // The range first: converting a double outside it to an integer is undefined.
    if (!(d >= double(INT_MIN) && d <= double(INT_MAX)) || d != double(int(d)))
        return fallback;
    return int(d);
}

// A JSON number cut to its whole part (towards zero) as a 64-bit integer; the
// fallback for anything else: text, NaN, infinities and values beyond the
// 64-bit range, whose conversion would be undefined.
inline qint64 truncatedInt64(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // 2^63 is exact as a double; the 64-bit range is [-2^63, 2^63).
    constexpr double kLimit = 9223372036854775808.0;
    if (!(d >= -kLimit && d < kLimit))
        return fallback;
    return qint64(d);
}

// As truncatedInt64, rounded to the nearest whole number first (halves away
// from zero).
inline qint64 roundedInt64(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    return truncatedInt64(QJsonValue(std::round(value.toDouble())), fallback);
}

} // namespace backend
