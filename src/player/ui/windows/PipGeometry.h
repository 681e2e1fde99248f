#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <Qt>

// The picture-in-picture window's size and position rules as plain
// functions: which edge a point is on, how a drag and an edge resize move
// the window, how a released window snaps to the screen's edges and where
// the window opens. Rectangles use QRect's right() and bottom(), the last
// pixel column and row.
namespace player::pip {

enum Edge {
    EdgeNone = 0,
    EdgeLeft = 1,
    EdgeRight = 2,
    EdgeTop = 4,
    EdgeBottom = 8,
    EdgeMove = 16, // no edge near: the gesture moves the window
};

constexpr int kMinWidth = 448;
constexpr double kDefaultAspect = 16.0 / 9.0;
constexpr int kEdgeZone = 8;      // px from an edge that still count as the edge
constexpr int kSnapReach = 19;    // px within which a released edge snaps
constexpr int kKeepVisibleX = 96; // px of the window that stay over the screen sideways
constexpr int kKeepVisibleY = 48; // px that stay above the screen's bottom
constexpr int kScreenGap = 32;    // default gap to the right and bottom (33 px free)
const QSize kDefaultSize(480, 270);

// Rounds to the nearest integer, halves away from zero.
int roundHalfAway(double value);

// Edge code of a point in window coordinates for a window of `size`.
int edgeAt(const QPoint &point, const QSize &size);
// The cursor that an edge code shows.
Qt::CursorShape cursorFor(int edges);

// The window after a drag by `delta` from `pressGeometry`; with an available
// area, at least 96 px stay over it sideways, the top never leaves it upward
// and 48 px stay above its bottom (null area: no clamping).
QRect dragged(const QRect &pressGeometry, const QPoint &delta, const QRect &available);
// The window after an edge resize by `delta` from `pressGeometry`, keeping
// `aspect` and a width of at least 448; corners follow the horizontal motion.
QRect resized(const QRect &pressGeometry, int edges, const QPoint &delta, double aspect);
// The window moved (never resized) so edges within 19 px of the area's edges
// sit on them; the right and bottom edges win when both are in reach.
QRect snapped(const QRect &window, const QRect &available);

// The size the window opens with: the stored "pip/size" (480 x 270 when
// missing) raised to 448 x round(448 / aspect).
QSize restoredSize(const QVariant &storedSize, double aspect);
// The default top-left corner: 32 px from the area's last column and row.
QPoint defaultPosition(const QSize &size, const QRect &area);
// The stored "pip/pos" when it is a point and the window there meets one of
// `screens`; else the default position in `area`.
QPoint restoredPosition(const QVariant &storedPos, const QSize &size, const QRect &area,
                        const QList<QRect> &screens);

} // namespace player::pip
