#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Painting and style-sheet helpers shared by every card and widget drawn over
// the video. The builders read the theme in force on every call; callers run
// them again after an appearance change.
namespace player::overlay {

// The card background: a rounded fill of the shade token at `fillAlpha` and a
// 2 px ring of the primary text token at `borderAlpha` (none at 0 or less).
// Shapes are filled, never stroked; the painter's pen, brush and hints are left
// as they were.
void paintCardSurface(QPainter &painter, const QRect &rect, double radius, int fillAlpha, int borderAlpha);

QString scrollAreaQss();
QString titleLabelQss();
QString bodyLabelQss();
QString emptyLabelQss();
QString accentButtonQss(int radius);

} // namespace player::overlay
