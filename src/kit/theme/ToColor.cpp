/*
 * Turns colour text into a QColor, splitting the functional forms by hand and leaving the rest to
 * Qt's name parser.
 */
#include "kit/theme/ToColor.h"

#include <QByteArray>
#include <QList>

namespace theme {

QColor toColor(const char *text)
{
    if (!text)
        return {};
    const QByteArray utf8(text);
    const qsizetype open = utf8.indexOf('(');
    const qsizetype close = utf8.lastIndexOf(')');
    if (open >= 0 && close > open) {
        // The word before the parenthesis is not examined: rgb and rgba read alike.
        const QList<QByteArray> parts = utf8.mid(open + 1, close - open - 1).split(',');
        // Only a fourth part carries alpha: "rgba(0, 0, 0, 0.45)" gives black at 0.45. Any other
        // count falls through to the name parser.
        if (parts.size() == 3 || parts.size() == 4) {
            QColor color(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
            if (parts.size() == 4)
                color.setAlphaF(parts[3].trimmed().toFloat());
            return color;
        }
    }
    return QColor(QString::fromUtf8(utf8));
}

} // namespace theme
