#include "ui/pages/browse/TitleElide.h"

#include "kit/draw/LayoutBound.h"
#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace xui::title_elide {

namespace {

// A short bracketed part at the very end of a title, with the spaces before it.
const QRegularExpression &trailingBracket()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\s*(\\([^()\\[\\]]{1,12}\\)|\\[[^()\\[\\]]{1,12}\\])\\s*$"));
    return pattern;
}

} // namespace

QString elided(const QFontMetrics &metrics, const QString &title, int width)
{
    if (metrics.horizontalAdvance(title) <= width)
        return title;
    const QRegularExpressionMatch match = trailingBracket().match(title);
    if (match.hasMatch() && match.capturedStart() > 0) {
        const QString tail = QLatin1Char(' ') + match.captured(1);
        const int headRoom = width - metrics.horizontalAdvance(tail);
        const QString head = text_utils::elidedLine(metrics, title.left(match.capturedStart()),
                                                    Qt::ElideRight, std::max(0, headRoom));
        // At least one letter of the title besides the ellipsis, else the
        // bracket would stand in for the whole title.
        if (head.size() > 1)
            return head + tail;
    }
    return text_utils::elidedLine(metrics, title, Qt::ElideRight, width);
}

} // namespace xui::title_elide
