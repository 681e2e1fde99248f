#pragma once

#include <QColor>

namespace player {

// The colour behind the video: the clear colour of the video widget and the
// background of the video surface. The player's colours are the same in
// every theme, so the picture's surroundings never follow the theme.
QColor videoBackgroundColor();

} // namespace player
