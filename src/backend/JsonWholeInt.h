#pragma once

#include <QJsonValue>

#include <climits>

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

} // namespace backend
