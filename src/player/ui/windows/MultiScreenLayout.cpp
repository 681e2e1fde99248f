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
    return (tiles + columns - 1) / columns;
}

QPoint cellOf(int index, int tiles)
{
    const int columns = columnsFor(tiles);
    return QPoint(index % columns, index / columns);
}

QSize minimumSizeFor(int tiles)
{
    if (tiles <= 0)
        return QSize(kWindowMinWidth, kWindowMinHeight);
    const int columns = columnsFor(tiles);
    const int rows = rowsFor(tiles);
    const int width = kCellMinWidth * columns + 2 * kGridMargin + kGridSpacing * (columns - 1);
    const int height = kCellMinHeight * rows + 2 * kGridMargin + kGridSpacing * (rows - 1);
    return QSize(std::max(kWindowMinWidth, width), std::max(kWindowMinHeight, height));
}

QRect restoredGeometry(const QVariant &storedPos, const QVariant &storedSize, const QRect &area,
                       const QList<QRect> &screens, const QSize &minimum)
{
    QSize size;
    const QSize stored = storedSize.isValid() ? storedSize.toSize() : QSize();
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
        if (!shared.isEmpty() && area > bestShared) {
            best = &screen;
            bestShared = area;
        }
    }
    return QRect(best ? keptInside(candidate, *best) : centred, size);
}

QPoint keptInside(const QRect &frame, const QRect &area)
{
    int x = std::min(frame.left(), area.right() + 1 - frame.width());
    int y = std::min(frame.top(), area.bottom() + 1 - frame.height());
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    return QPoint(x, y);
}

} // namespace player::multiscreen
