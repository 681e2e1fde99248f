/*
 * Strips control characters in two passes: the first only looks, so a value without them is
 * returned without being rebuilt.
 */
#include "core/util/HeaderValue.h"

namespace util {

QString sanitizeHeaderValue(const QString &value)
{
    bool clean = true;
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control) {
            clean = false;
            break;
        }
    }
    if (clean)
        return value;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Tabs go too, and nothing takes a dropped character's place.
        if (c.category() != QChar::Other_Control)
            out += c;
    }
    return out;
}

} // namespace util
