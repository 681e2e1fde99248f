#include "core/util/LogValue.h"

namespace util {

QString logValue(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    bool needsQuotes = value.isEmpty();
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control) {
            out += QLatin1Char(' ');
            needsQuotes = true;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
            needsQuotes = true;
        } else {
            if (c.isSpace())
                needsQuotes = true;
            out += c;
        }
    }
    if (needsQuotes)
        return QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

QString quotedLogValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace util
