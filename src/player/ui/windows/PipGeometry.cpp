/*
 * Does the arithmetic for a small window that is dragged, resized, snapped to screen edges and
 * restored. The functions keep no state and touch no widget. The edge code from edgeAt is the
 * input of cursorFor and resized, while dragged and resized start from the geometry at the press
 * and the whole movement since, so rounding does not pile up. QRect's right() and bottom() are
 * left + width - 1 and top + height - 1, hence the ones added and taken away.
 */
#include "player/ui/windows/PipGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace player::pip {

int roundHalfAway(double value)
{
    return int(std::round(value)); // std::round rounds halves away from zero
}

// A corner is two edges combined with OR. In a window too small for both zones left and top win,
// and a point away from the edges gives EdgeMove, not EdgeNone.
int edgeAt(const QPoint &point, const QSize &size)
{
    int code = EdgeNone;
    if (point.x() <= kEdgeZone)
        code |= EdgeLeft;
    else if (point.x() >= size.width() - kEdgeZone)
        code |= EdgeRight;
    if (point.y() <= kEdgeZone)
        code |= EdgeTop;
    else if (point.y() >= size.height() - kEdgeZone)
        code |= EdgeBottom;
    return code == EdgeNone ? EdgeMove : code;
}

Qt::CursorShape cursorFor(int edges)
{
    switch (edges) {
    case EdgeLeft:
    case EdgeRight:
        return Qt::SizeHorCursor;
    case EdgeTop:
    case EdgeBottom:
        return Qt::SizeVerCursor;
    case EdgeTop | EdgeLeft:
    case EdgeBottom | EdgeRight:
        return Qt::SizeFDiagCursor;
    case EdgeTop | EdgeRight:
    case EdgeBottom | EdgeLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect dragged(const QRect &pressGeometry, const QPoint &delta, const QRect &available)
{
    QRect r = pressGeometry.translated(delta);
    if (available.isNull())
        return r;
    // Sideways the window may leave the area except for a strip set by kKeepVisibleX; its top may
    // not rise above the area.
    int x = std::min(r.x(), available.right() - kKeepVisibleX);
    x = std::max(x, available.left() - r.width() + kKeepVisibleX);
    int y = std::min(r.y(), available.bottom() - kKeepVisibleY);
    y = std::max(y, available.top());
    r.moveTo(x, y);
    return r;
}

// The width leads and the height follows from aspect, which must not be zero. A corner uses only
// delta.x(). From 320x180 at 16:9, pulling the top edge up by 18 gives height 198 and width 352,
// with the bottom edge fixed.
QRect resized(const QRect &pressGeometry, int edges, const QPoint &delta, double aspect)
{
    const int L = pressGeometry.left();
    const int T = pressGeometry.top();
    const int R = pressGeometry.right();
    const int B = pressGeometry.bottom();
    const int W0 = R - L + 1;
    const int H0 = B - T + 1;
    int width = 0;
    bool rightStays = false;
    if (edges & EdgeRight) {
        width = W0 + delta.x();
    } else if (edges & EdgeLeft) {
        width = W0 - delta.x();
        rightStays = true;
    } else {
        const int height = (edges & EdgeBottom) ? H0 + delta.y() : H0 - delta.y();
        width = roundHalfAway(aspect * height);
    }
    // Limited before the height is derived, so the ratio also holds at the minimum.
    width = std::max(width, kMinWidth);
    const int height = roundHalfAway(width / aspect);
    // Keeps the right edge in place: with R at 499 and width 200, left becomes 300.
    const int left = rightStays ? R - width + 1 : L;
    const int top = (edges & EdgeTop) ? B - height + 1 : T;
    return QRect(left, top, width, height);
}

QRect snapped(const QRect &window, const QRect &available)
{
    QRect r = window;
    if (std::abs(r.left() - available.left()) <= kSnapReach) {
        r.moveLeft(available.left());
        // Measured after the move to the left edge. If both edges are in reach, the right one
        // wins; the size never changes.
        if (std::abs(r.right() - available.right()) <= kSnapReach)
            r.moveRight(available.right());
    } else if (std::abs(r.right() - available.right()) <= kSnapReach) {
        r.moveRight(available.right());
    }
    if (std::abs(r.top() - available.top()) <= kSnapReach) {
        r.moveTop(available.top());
        if (std::abs(r.bottom() - available.bottom()) <= kSnapReach)
            r.moveBottom(available.bottom());
    } else if (std::abs(r.bottom() - available.bottom()) <= kSnapReach) {
        r.moveBottom(available.bottom());
    }
    return r;
}

// A stored value that is no size converts to -1x-1 and is raised to the minimum.
QSize restoredSize(const QVariant &storedSize, double aspect)
{
    const QSize stored = storedSize.isValid() ? storedSize.toSize() : kDefaultSize;
    return QSize(std::max(kMinWidth, stored.width()),
                 std::max(roundHalfAway(kMinWidth / aspect), stored.height()));
}

// For 320x180 in a 1920x1040 area at 0,0 this is 1599,859 less kScreenGap each way.
QPoint defaultPosition(const QSize &size, const QRect &area)
{
    return QPoint(area.right() - size.width() - kScreenGap, area.bottom() - size.height() - kScreenGap);
}

QPoint restoredPosition(const QVariant &storedPos, const QSize &size, const QRect &area,
                        const QList<QRect> &screens)
{
    const QPoint fallback = defaultPosition(size, area);
    // Anything but a QPoint, a missing value included, gives the default corner.
    if (storedPos.metaType().id() != QMetaType::QPoint)
        return fallback;
    const QRect candidate(storedPos.toPoint(), size);
    // Any overlap with one screen is enough to keep the stored place.
    const bool onSomeScreen =
        std::any_of(screens.begin(), screens.end(), [&](const QRect &s) { return s.intersects(candidate); });
    return onSomeScreen ? candidate.topLeft() : fallback;
}

} // namespace player::pip
