/*
 * Computes the player's size, the drag threshold and the pill's bounds by integer arithmetic,
 * without keeping state.
 */
#include "ui/pages/detail/DetailGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace xui::detail_geometry {

namespace {

QSize fit(int available, int wb, int h)
{
    const int a0 = std::max(available, 0);
    int height = h;
    int width = wb;
    // For wb = 1000, h is 562; with 450 px available the box becomes 800 x 450. An available
    // height of 0 or less keeps the full-width size instead of shrinking.
    if (available >= 1 && a0 < h) {
        height = a0;
        width = a0 * 16 / 9;
    }
    return {width, std::max(height, 180)};
}

} // namespace

QSize playerSlot(int hostWidth, int hostHeight, int reserved,
                 const std::function<int(int width)> &belowPlayerHeight)
{
    const int wb = hostWidth > 320 ? hostWidth : 320;
    const int h = wb * 9 / 16;
    QSize size = fit(hostHeight - reserved, wb, h);
    // The panel's height is measured at the first pass's width, and the second result is final.
    if (belowPlayerHeight)
        size = fit(hostHeight - reserved - belowPlayerHeight(size.width()), wb, h);
    return size;
}

bool pillDragStarts(int dx, int dy)
{
    return std::abs(dx) + std::abs(dy) >= 7;
}

QPoint clampPill(const QPoint &wanted, const QSize &parentSize, const QSize &pillSize)
{
    // Stops at 0 when the pill is larger than its parent, as std::clamp needs ordered bounds.
    const int maxX = std::max(0, parentSize.width() - pillSize.width());
    const int maxY = std::max(0, parentSize.height() - pillSize.height());
    return {std::clamp(wanted.x(), 0, maxX), std::clamp(wanted.y(), 0, maxY)};
}

} // namespace xui::detail_geometry
