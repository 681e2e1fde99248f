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

// Whether a picture of `picture` pixels can be the one a decoder offers in a
// buffer of `buffer` pixels: each side equal, or rounded up to a multiple of
// 8 to 64 with two rows or columns to spare, as decoders pad their buffers
// (480x290 for 480x270, 336x258 for 322x242). A size libVLC reports for an
// earlier part of a stream whose picture size has changed does not fit the
// new part's buffer, so it is not taken for it.
bool pictureFitsBuffer(const QSize &picture, const QSize &buffer);

} // namespace player
