#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

// Size and place rules of the detail page, kept pure so tables can test them.
namespace xui::detail_geometry {

// The player's 16:9 box in a host of hostWidth x hostHeight with `reserved`
// pixels kept below it: it fills the width (at least 320) unless the height
// left is smaller, in which case it fits that height; never below 180 px
// high. When `belowPlayerHeight` is given (the now-playing panel's height for
// a width), the height left is computed again with it.
QSize playerSlot(int hostWidth, int hostHeight, int reserved,
                 const std::function<int(int width)> &belowPlayerHeight = {});

// Whether a press-and-move of (dx, dy) has become a drag of the pill.
bool pillDragStarts(int dx, int dy);
// The pill's position for a drag, each coordinate kept within the parent.
QPoint clampPill(const QPoint &wanted, const QSize &parentSize, const QSize &pillSize);

} // namespace xui::detail_geometry
