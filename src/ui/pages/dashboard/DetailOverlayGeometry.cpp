/*
 * Computes overlay positions from sizes and points alone, without touching a widget or keeping
 * state, so callers must ask again after a resize.
 */
#include "ui/pages/dashboard/DetailOverlayGeometry.h"

#include <algorithm>

namespace xui::detail_overlay_geometry {

QRect expandedRect(const QSize &host)
{
    const int w = std::min(1280, host.width() - 48);
    const int h = std::min(720, host.height() - 48);
    // A 1000 x 800 host gives 952 x 720 at left 499 - 475 = 24 and top 399 - 359 = 40.
    const int left = (host.width() - 1) / 2 - (w - 1) / 2;
    const int top = (host.height() - 1) / 2 - (h - 1) / 2;
    return QRect(left, top, w, h);
}

QRect minimizedRect(const QPoint &pageTopLeft, const QSize &pageSize, int slot)
{
    const int x = pageTopLeft.x();
    const int y = pageTopLeft.y();
    const int right = x + pageSize.width() - 1;
    const int bottom = y + pageSize.height() - 1;
    const int w = std::min(std::max(pageSize.width() - 100, 240), 340);
    const int left = std::max(x, right - w - 50);
    const int top = std::max(y, bottom - 94 - 76 * slot);
    return QRect(left, top, w, 64);
}

QPoint clampedPillPos(const QPoint &pos, const QSize &pill, const QSize &host)
{
    // The floor of 0 keeps std::clamp's bounds in order when the pill is larger than the host.
    const int maxX = std::max(0, host.width() - pill.width());
    const int maxY = std::max(0, host.height() - pill.height());
    return QPoint(std::clamp(pos.x(), 0, maxX), std::clamp(pos.y(), 0, maxY));
}

} // namespace xui::detail_overlay_geometry
