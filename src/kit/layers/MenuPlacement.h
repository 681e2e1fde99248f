#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a popup menu goes, as plain arithmetic: every menu of the program is
// placed by these, so each stays inside the screen's work area in both
// directions of writing.
//
// `available` is the work area of the screen the menu opens on (screen
// coordinates). A menu that fits it lies wholly inside it; a menu wider or
// taller keeps its start edge inside it. An invalid area leaves the place
// unbounded.
namespace xui::menu_place {

// The top-left corner of a menu of `menu` size hung `gap` px under `anchor`
// (a button, in screen coordinates): its edge on the button's end side lines
// up with the button (the right edge left to right, the left edge right to
// left), so it opens toward the window's middle; it opens above the button
// where the space below is too short.
QPoint underAnchor(const QRect &anchor, QSize menu, const QRect &available, Qt::LayoutDirection direction,
                   int gap = 0);

// The top-left corner of a context menu opened at `point` (the pointer):
// the menu starts there and runs in the direction of writing (to the right,
// or to the left right to left); where it would leave the area it opens on
// the point's other side, above or before it.
QPoint atPoint(QPoint point, QSize menu, const QRect &available, Qt::LayoutDirection direction);

// `placed` moved the least that puts it inside `available`.
QPoint inside(const QRect &placed, const QRect &available);

} // namespace xui::menu_place
