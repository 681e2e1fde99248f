#pragma once

namespace player {

// The overlay scale the player hands its cards: 1.0 in the inline look, 1.1
// in the fullscreen look. Every pixel size and font of a card passes through it.
struct OverlayMetrics
{
    double scale = 1.0;
};

} // namespace player
