#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Size and layout rules of a toast, apart from the widget.
namespace xui::toast_geometry {

// The widest a toast gets, whatever the host.
inline constexpr int kMaximumAvailable = 528;
// Icon, gaps and close button take this much of the width beside the text.
inline constexpr int kChromeWidth = 134;
inline constexpr int kMinimumTextHeight = 18;
// Distance of the resting toast from the host's bottom edge.
inline constexpr int kBottomGap = 40;

struct Layout
{
    QSize size;
    QRect icon;
    QRect close;
    QRect text;
};

// The width of the box the text is wrapped in on a host of that width.
int textBoxWidth(int hostWidth);

// The toast's size and inner rectangles for a host width and the measured
// size of the wrapped text.
Layout layoutFor(int hostWidth, QSize textSize);

// Where a toast of that size rests on the host: centred, 40 px above the
// bottom.
QPoint restingPosition(QSize hostSize, QSize toastSize);

} // namespace xui::toast_geometry
