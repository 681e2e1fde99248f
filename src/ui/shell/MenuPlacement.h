#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a menu opened from a button of the top bar goes, as plain arithmetic.
namespace shell::menu_place {

// The top-left corner of a menu of `menu` size hung under `anchor` (both in
// screen coordinates): its edge on the button's side that faces the middle
// of the window lines up with the button (the right edge left to right, the
// left edge right to left), and it opens above the button where the space
// below is too short. The result lies inside `available` (the screen's work
// area) whenever the menu fits it; an invalid area leaves it unbounded.
QPoint underAnchor(const QRect &anchor, QSize menu, const QRect &available, Qt::LayoutDirection direction);

} // namespace shell::menu_place
