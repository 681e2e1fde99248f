/*
 * Builds one log value in a single pass, escaping what could end the quotes or the line and noting
 * on the way whether quotes are needed.
 */
#include "core/util/LogValue.h"

namespace util {

namespace {

bool breaksTheLine(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

QString logValue(const QString &value, LogQuotes quotes)
{
    QString out;
    out.reserve(value.size() + 2);
    bool needsQuotes = quotes == LogQuotes::Always || value.isEmpty();
    for (const QChar c : value) {
        // The backslash is escaped as well, so a backslash followed by n in the text reads
        // differently from an escaped line feed.
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
            needsQuotes = true;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
            needsQuotes = true;
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
            needsQuotes = true;
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
            needsQuotes = true;
        } else if (breaksTheLine(c)) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            needsQuotes = true;
        } else {
            // A blank stays as it is but forces the quotes, since it would otherwise seem to end
            // the value.
            needsQuotes = needsQuotes || c.isSpace();
            out += c;
        }
    }
    if (needsQuotes)
        return u'"' + out + u'"';
    return out;
}

} // namespace util
