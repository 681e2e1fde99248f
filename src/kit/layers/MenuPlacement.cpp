/*
 * Computes the top-left corner for a popup menu from rectangles alone, with no widget or screen
 * access. Each opening rule first picks its preferred corner, then tries the opposite side if the
 * menu would overrun, and last passes the result through the clamp. QRect's right() and bottom()
 * name the last pixel inside, hence the + 1 wherever an edge is needed.
 */
#include "kit/layers/MenuPlacement.h"

#include <algorithm>

namespace xui::menu_place {

QPoint inside(const QRect &placed, const QRect &available)
{
    if (!available.isValid())
        return placed.topLeft();
    // A menu wider or taller than the area keeps its start edge inside it.
    const int x = std::clamp(placed.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - placed.width()));
    const int y = std::clamp(placed.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - placed.height()));
    return {x, y};
}

QPoint underAnchor(const QRect &anchor, QSize menu, const QRect &available, Qt::LayoutDirection direction,
                   int gap)
{
    const int x = direction == Qt::RightToLeft ? anchor.left() : anchor.right() + 1 - menu.width();
    int y = anchor.bottom() + 1 + gap;
    // Flips only if the whole menu fits above. With a work area ending at 1039, an anchor from
    // 1000 to 1031, gap 4 and height 100, y goes from 1036 to 896.
    if (available.isValid() && y + menu.height() > available.bottom() + 1 &&
        anchor.top() - gap - menu.height() >= available.top())
        y = anchor.top() - gap - menu.height();
    return inside(QRect(QPoint(x, y), menu), available);
}

QPoint atPoint(QPoint point, QSize menu, const QRect &available, Qt::LayoutDirection direction)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    int x = rightToLeft ? point.x() + 1 - menu.width() : point.x();
    int y = point.y();
    if (available.isValid()) {
        // The other side of the point, where the menu fits there.
        if (!rightToLeft && x + menu.width() > available.right() + 1 &&
            point.x() + 1 - menu.width() >= available.left())
            x = point.x() + 1 - menu.width();
        else if (rightToLeft && x < available.left() && point.x() + menu.width() <= available.right() + 1)
            x = point.x();
        if (y + menu.height() > available.bottom() + 1 && point.y() + 1 - menu.height() >= available.top())
            y = point.y() + 1 - menu.height();
    }
    return inside(QRect(QPoint(x, y), menu), available);
}

} // namespace xui::menu_place
