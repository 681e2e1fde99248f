#pragma once

namespace ui::fonts {

// Makes a 13-pixel, regular-weight font over the interface font families the
// application font. Only the first call in the process does anything.
void initialize();

} // namespace ui::fonts
