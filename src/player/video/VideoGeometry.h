#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace player {

// The display aspect ratio of a "W:H" text: both parts numbers and the
// second above 0; anything else (empty, "Default", "4:0", "a:b") is 0, which
// means the picture's own ratio.
float parseAspectRatio(const QString &text);

// The centred viewport in a target of `target` pixels for a picture of
// `picture` pixels shown at `aspect` (0 or less: the picture's own ratio),
// touching the target on the side that limits it. Empty when either size is.
QRect letterboxViewport(const QSize &target, float aspect, const QSize &picture);

} // namespace player
