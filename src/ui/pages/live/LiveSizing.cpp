/*
 * Derives pixel sizes from the space available by integer arithmetic and clamping, keeping no
 * state between calls.
 */
#include "ui/pages/live/LiveSizing.h"

#include <algorithm>

namespace xui::live_sizing {

QSize inlinePlayerSize(const QSize &column, int reservedInfo)
{
    if (column.width() < 1)
        return QSize();
    int limit = 640;
    if (column.height() >= 1)
        limit = std::min(std::max(column.height() - reservedInfo - 24, 280), 640);
    const int width = std::max(column.width(), 320);
    // For a 640 by 500 column with 100 reserved, the limit is 376 and 9 * 640 / 16 = 360 fits,
    // giving 640 by 360.
    const int height = std::min(std::max(9 * width / 16, 280), limit);
    return QSize(width, height);
}

int leftColumnWidth(int paneWidth)
{
    return 308 + std::min(50, std::max(0, (paneWidth - 880) / 10));
}

QRect switcherRail(const QSize &parent)
{
    const int width = std::clamp(int(0.3 * parent.width()), 360, 460);
    const int height = std::max(parent.height(), 184) - 24;
    return QRect(parent.width() - width - 12, 12, width, height);
}

} // namespace xui::live_sizing
