#include "ui/shell/MenuPlacement.h"

#include <algorithm>

namespace shell::menu_place {

QPoint underAnchor(const QRect &anchor, QSize menu, const QRect &available, Qt::LayoutDirection direction)
{
    int x = direction == Qt::RightToLeft ? anchor.left() : anchor.right() + 1 - menu.width();
    int y = anchor.bottom() + 1;
    if (!available.isValid())
        return {x, y};
    const int bottom = available.bottom() + 1;
    if (y + menu.height() > bottom && anchor.top() - menu.height() >= available.top())
        y = anchor.top() - menu.height();
    // A menu wider or taller than the area keeps its start edge inside it.
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - menu.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), bottom - menu.height()));
    return {x, y};
}

} // namespace shell::menu_place
