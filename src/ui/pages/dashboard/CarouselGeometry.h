#pragma once

#include <QPoint>
#include <QSize>

// Where the carousel puts its cards: one row, 20 px apart, centred when the
// row fits the viewport and starting 12 px into a wider track when it does
// not. Pure functions so that the rule can be checked with tables.
namespace xui::carousel_geometry {

inline constexpr int kGap = 20;
inline constexpr int kDefaultStep = 260;
inline constexpr int kCardHeight = 280;
inline constexpr int kTrackPadding = 24;

struct Layout
{
    int step = kDefaultStep;
    int content = 0;
    QSize track;
    int x0 = 0;
    int y = 0;

    QPoint cardPosition(int index) const { return {x0 + index * step, y}; }
};

// The layout of `count` cards of width `cardWidth` in a viewport.
Layout layoutFor(int count, int cardWidth, QSize viewport);

// One step of the animated move: start + (target - start) * t on each axis,
// rounded half away from zero.
QPoint interpolate(QPoint start, QPoint target, double t);

} // namespace xui::carousel_geometry
