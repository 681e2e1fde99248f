#pragma once

#include <QFont>

namespace ui::fonts {

enum Weight : int { Regular = 0, Semibold = 1, Bold = 2 };
// Tabular: the OpenType feature "tnum" (a no-op before Qt 6.7). Monospace:
// the monospace family in front of the UI families.
enum Feature : int { None = 0, Tabular = 1, Monospace = 2 };

// Sets the application font to the 13 px regular interface font; only the
// first call does anything. Start-up calls it.
void initialize();

// The cached font for a pixel size (below 1 counts as 1), weight and
// feature. Runs initialize() first when that has not happened.
QFont get(int pixelSize, Weight weight = Regular, Feature feature = None);

// Builds the font without the cache.
QFont build(int pixelSize, Weight weight, Feature feature);

// The UI family list: the default UI family, the platform substitutes, then
// the Debian sans-serif families as the last fallbacks.
QStringList uiFamilies();

} // namespace ui::fonts
