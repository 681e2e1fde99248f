/*
 * Computes the grid shape, the minimum size and the window placement from plain values, without
 * touching a widget. cellOf and minimumSizeFor both build on columnsFor, so cells and window size
 * agree on the grid. The two placement functions settle the size first, then the position, and use
 * keptInside to pull the result into an area. QRect's right() and bottom() are the last pixel
 * inside, hence the + 1 wherever an edge is needed.
 */
#include "player/ui/windows/MultiScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace player::multiscreen {

int columnsFor(int tiles)
{
    return tiles <= 1 ? 1 : 2;
}

int rowsFor(int tiles)
{
    if (tiles <= 0)
        return 0;
    const int columns = columnsFor(tiles);
    // Integer division rounded up: three tiles in two columns give (3 + 1) / 2 = 2 rows.
    return (tiles + columns - 1) / columns;
}

QPoint cellOf(int index, int tiles)
{
    const int columns = columnsFor(tiles);
    // Cells fill row by row from index 0, so index 2 of three tiles lands in column 0, row 1.
    return QPoint(index % columns, index / columns);
}

QSize minimumSizeFor(int tiles)
{
    if (tiles <= 0)
        return QSize(kWindowMinWidth, kWindowMinHeight);
    const int columns = columnsFor(tiles);
    const int rows = rowsFor(tiles);
    // Two columns need 576 * 2 + 2 * 4 + 4 = 1164; a single one needs 584, which the window
    // minimum then raises to 640.
    const int width = kCellMinWidth * columns + 2 * kGridMargin + kGridSpacing * (columns - 1);
    const int height = kCellMinHeight * rows + 2 * kGridMargin + kGridSpacing * (rows - 1);
    return QSize(std::max(kWindowMinWidth, width), std::max(kWindowMinHeight, height));
}

QRect restoredGeometry(const QVariant &storedPos, const QVariant &storedSize, const QRect &area,
                       const QList<QRect> &screens, const QSize &minimum)
{
    QSize size;
    const QSize stored = storedSize.isValid() ? storedSize.toSize() : QSize();
    // A valid variant that holds no size converts to -1 x -1, so it also falls through to the
    // default, 1382 x 778 on a 1920 x 1080 area.
    if (storedSize.isValid() && stored.width() >= 0 && stored.height() >= 0)
        size = stored;
    else
        size = QSize(int(std::round(area.width() * 0.72)), int(std::round(area.height() * 0.72)));
    size = size.expandedTo(minimum);

    const QPoint centred(area.left() + (area.width() - size.width()) / 2,
                         area.top() + (area.height() - size.height()) / 2);
    if (!storedPos.isValid())
        return QRect(centred, size);
    const QPoint pos = storedPos.toPoint();
    const QRect candidate(pos, size);
    const QRect *best = nullptr;
    qint64 bestShared = 0;
    for (const QRect &screen : screens) {
        const QRect shared = screen.intersected(candidate);
        const qint64 area = qint64(shared.width()) * shared.height();
        // Strictly greater: when two screens share equally much with the window, the earlier one
        // in the list wins.
        if (!shared.isEmpty() && area > bestShared) {
            best = &screen;
            bestShared = area;
        }
    }
    return QRect(best ? keptInside(candidate, *best) : centred, size);
}

QPoint keptInside(const QRect &frame, const QRect &area)
{
    // With an area 1920 wide from 0, a frame 400 wide at 1800 moves to 1520. The left and top
    // limits come last, so a frame 2000 wide ends at 0 and not at -80.
    int x = std::min(frame.left(), area.right() + 1 - frame.width());
    int y = std::min(frame.top(), area.bottom() + 1 - frame.height());
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    return QPoint(x, y);
}

QRect placedBeside(QSize frame, QSize minimumFrame, const QRect &area, const QRect &keepFree)
{
    const QRect kept = keepFree.intersected(area);
    if (kept.isEmpty()) {
        const QRect centred(QPoint(area.left() + (area.width() - frame.width()) / 2,
                                   area.top() + (area.height() - frame.height()) / 2),
                            frame);
        return QRect(keptInside(centred, area), frame);
    }
    const int before = kept.left() - area.left();
    const int after = area.right() - kept.right();
    const bool toTheRight = after >= before;
    const int room = toTheRight ? after : before;
    QSize size = frame;
    // With 720 pixels of room, a frame 900 wide and a minimum of 640, the width becomes 720; with
    // 600 of room it stays at 640 and overlaps the kept area by 40.
    size.setWidth(std::max(minimumFrame.width(), std::min(frame.width(), room)));
    int x = 0;
    if (size.width() <= room)
        x = toTheRight ? kept.right() + 1 + (room - size.width()) / 2
                       : area.left() + (room - size.width()) / 2;
    else
        x = toTheRight ? area.right() + 1 - size.width() : area.left();
    const int y = area.top() + (area.height() - size.height()) / 2;
    return QRect(keptInside(QRect(QPoint(x, y), size), area), size);
}

} // namespace player::multiscreen
