#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the playlist page puts its detail overlays. All rectangles are in the
// overlay host's coordinates; integer division truncates.
namespace xui::detail_overlay_geometry {

// The expanded detail: at most 1280 x 720, 24 px clear of every host edge,
// centred on the host.
QRect expandedRect(const QSize &host);
// The compact pill of a slot at the page's bottom right: slot 0 sits 30 px
// above the page's bottom and 50 px inside its right edge, each further slot
// 76 px higher; never left of or above the page's top-left corner.
QRect minimizedRect(const QPoint &pageTopLeft, const QSize &pageSize, int slot);
// A dragged pill moved back inside the host, per axis.
QPoint clampedPillPos(const QPoint &pos, const QSize &pill, const QSize &host);

} // namespace xui::detail_overlay_geometry
