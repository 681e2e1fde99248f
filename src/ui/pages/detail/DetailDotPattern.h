#pragma once

#include <QColor>

class QPainter;

// The faint dot grid behind the top of the detail panels: rows every 24 px,
// odd rows shifted by half a step, fading in over the first quarter of the
// height and out after 60 %.
namespace xui::detail_pattern {

// Alpha of a row at y in a pattern of the given height (0..0.1).
double rowAlpha(int y, int height);
// Paints the dots in `base` over width x height; nothing below 1 px of width
// or 13 px of height.
void paint(QPainter &painter, int width, int height, const QColor &base);

} // namespace xui::detail_pattern
