/*
 * Rebuilds a value character by character into quoted text that fits one log line.
 */
#include "backend/LogQuote.h"

namespace backend {

QString quotedLogValue(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        // The text a"b, a line feed and c comes out as "a\"b c".
        if (c.category() == QChar::Other_Control) {
            out += QLatin1Char(' ');
        } else {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace backend
