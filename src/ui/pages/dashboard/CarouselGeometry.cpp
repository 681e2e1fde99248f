/*
 * Computes where the cards of a single row stand and the points between two positions during a
 * move.
 */
#include "ui/pages/dashboard/CarouselGeometry.h"

#include <algorithm>
#include <cmath>

namespace xui::carousel_geometry {

Layout layoutFor(int count, int cardWidth, QSize viewport)
{
    Layout layout;
    layout.step = count >= 1 ? cardWidth + kGap : kDefaultStep;
    // The last card has no gap after it: three 240 px cards give 3 * 260 - 20 = 760, so a 700 px
    // viewport gets a 784 px track.
    layout.content = count >= 1 ? count * layout.step - kGap : 0;
    layout.track = QSize(std::max(viewport.width(), layout.content + kTrackPadding), viewport.height());
    layout.y = std::max(0, (viewport.height() - kCardHeight) / 2);
    layout.x0 = (layout.track.width() - layout.content) / 2;
    return layout;
}

QPoint interpolate(QPoint start, QPoint target, double t)
{
    const auto axis = [t](int from, int to) { return from + int(std::round((to - from) * t)); };
    return {axis(start.x(), target.x()), axis(start.y(), target.y())};
}

} // namespace xui::carousel_geometry
