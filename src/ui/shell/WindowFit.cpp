/*
 * Computes window sizes and positions with no state and no window calls: each function gets the
 * screen area and frame margins as values and returns a result. A first opening goes through
 * initialClientSize and centredTopLeft; a restored geometry can be checked with needsRecentre and
 * reduced with fittedClientSize. Frame margins are the total per axis, and client sizes exclude
 * them.
 */
#include "ui/shell/WindowFit.h"

#include <algorithm>

namespace shell::fit {

namespace {
constexpr int kMinimumWidth = 1200;
constexpr int kMinimumHeight = 680;
constexpr int kMaximumFitWidth = 1680;
constexpr int kMaximumFitHeight = 960;
constexpr int kScreenReserve = 48;
constexpr double kWidthShare = 0.778;
constexpr double kHeightShare = 0.82;
} // namespace

QSize minimumClientSize(const std::optional<QRect> &available, QSize frameMargins)
{
    if (!available)
        return {kMinimumWidth, kMinimumHeight};
    return {std::min(kMinimumWidth, available->width() - frameMargins.width()),
            std::min(kMinimumHeight, available->height() - frameMargins.height())};
}

// Works on the area left after the 48 px reserve. For 1920 x 1040 that is 1872 x 992, giving 1456
// x 813; the 1366 x 768 fallback gives 1062 x 629, raised to 1200 x 680.
QSize initialClientSize(const std::optional<QSize> &primaryAvailable)
{
    int w = 1366;
    int h = 768;
    if (primaryAvailable) {
        w = primaryAvailable->width() > kScreenReserve ? primaryAvailable->width() - kScreenReserve : 0;
        h = primaryAvailable->height() > kScreenReserve ? primaryAvailable->height() - kScreenReserve : 0;
    }
    int width = static_cast<int>(w * kWidthShare);
    width = std::min(std::max(width, kMinimumWidth), kMaximumFitWidth);
    // Comes after the minimum, so a narrow screen wins over 1200.
    width = std::min(width, w);
    int height = static_cast<int>(h * kHeightShare);
    height = std::max(height, kMinimumHeight);
    height = std::min({height, h, kMaximumFitHeight});
    return {width, height};
}

QPoint centredTopLeft(const QRect &available, QSize client, QSize frameMargins)
{
    return {available.x() + (available.width() - client.width() - frameMargins.width()) / 2,
            available.y() + (available.height() - client.height() - frameMargins.height()) / 2};
}

QSize fittedClientSize(QSize client, const QRect &available, QSize frameMargins)
{
    return {std::min(client.width(), available.width() - frameMargins.width()),
            std::min(client.height(), available.height() - frameMargins.height())};
}

bool needsRecentre(const QRect &available, QPoint restoredTopLeft)
{
    // Only the corner is tested, not the whole window.
    return !available.contains(restoredTopLeft);
}

} // namespace shell::fit
