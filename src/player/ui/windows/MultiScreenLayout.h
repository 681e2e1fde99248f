#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

// The multi-screen window's grid and geometry rules as plain functions, so the
// window only applies them and tests can walk them with tables.
namespace player::multiscreen {

constexpr int kLimit = 4;          // tiles at most
constexpr int kGridMargin = 4;     // grid page margins on every side
constexpr int kGridSpacing = 4;    // between cells
constexpr int kCellMinWidth = 576; // a cell's smallest useful picture
constexpr int kCellMinHeight = 324;
constexpr int kWindowMinWidth = 640;
constexpr int kWindowMinHeight = 420;

// One column for a single tile, two otherwise.
int columnsFor(int tiles);
// Rows used by that many tiles (count / columns rounded up); 0 without tiles.
int rowsFor(int tiles);
// Row and column (as x = column, y = row) of tile `index` among `tiles`.
QPoint cellOf(int index, int tiles);
// The window's minimum size for that many tiles: 640 x 420 empty or with one,
// 1164 x 420 with two, 1164 x 660 with three or four.
QSize minimumSizeFor(int tiles);

// Where the window opens: the stored size (unless missing or negative, then
// 72 % of the area) raised to `minimum`; the stored position, moved as little
// as keeps it inside the screen it meets most, unless the window placed there
// meets none of `screens`, else centred in `area`.
QRect restoredGeometry(const QVariant &storedPos, const QVariant &storedSize, const QRect &area,
                       const QList<QRect> &screens, const QSize &minimum);

// The top-left corner that keeps `frame` inside `area`, moved as little as
// that takes: back from the right and bottom edges first, then to the left
// and top edges (a frame larger than the area shows its top-left part).
QPoint keptInside(const QRect &frame, const QRect &area);

// Where a window opened for the first time goes, as its frame: `frame` size
// (its width brought down to the room, never below `minimumFrame`) inside
// `area`, beside `keepFree` (the list the person picks channels from) on the
// side with more room and centred there, vertically centred in the area.
// Where neither side holds the smallest frame, it stands at the far edge of
// the wider one and covers as little of `keepFree` as it must. An empty
// `keepFree` (or one outside the area) centres it in the area.
QRect placedBeside(QSize frame, QSize minimumFrame, const QRect &area, const QRect &keepFree);

} // namespace player::multiscreen
