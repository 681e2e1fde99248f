#pragma once

#include <QColor>

namespace theme {

// Reads a token's colour text: the functional rgb/rgba form
// ("rgba(0, 0, 0, 0.45)", alpha as a fraction) or anything the toolkit's
// colour-name parser reads ("#RRGGBB", "#AARRGGBB", names). Null gives an
// invalid colour.
QColor toColor(const char *text);

} // namespace theme
