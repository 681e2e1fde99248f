/*
 * Pure functions that turn a scene count into grid and dialog sizes, and a position into a time
 * stamp.
 */
#include "ui/dialogs/SceneGrid.h"

#include <algorithm>

namespace xui::scene_grid {

int columns(int count)
{
    return count <= 16 ? 4 : 6;
}

QSize tileSize(int count)
{
    const int w = count <= 16 ? 208 : 148;
    return {w, w * 9 / 16};
}

int gridWidth(int count)
{
    // Tiles plus gaps: 4 * 208 + 3 * 8 = 856 and 6 * 148 + 5 * 8 = 928.
    return columns(count) == 4 ? 856 : 928;
}

int areaMinimumHeight(int count)
{
    const int n = std::max(count, 1);
    // Rounds up, so a part-filled row counts: 8 scenes need 2 rows and 242 px, 36 need 6 rows and
    // 538 px.
    const int rows = (n + columns(n) - 1) / columns(n);
    return std::min(rows * (tileSize(n).height() + kSpacing) - kSpacing, kMaxAreaHeight);
}

int dialogWidth(int count)
{
    return gridWidth(count) + 40;
}

QString timestamp(qint64 positionMs)
{
    const qint64 totalSecs = positionMs / 1000;
    const qint64 hours = positionMs / 3600000;
    const qint64 minutes = (totalSecs - hours * 3600) / 60;
    const qint64 seconds = totalSecs - (positionMs / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace xui::scene_grid
