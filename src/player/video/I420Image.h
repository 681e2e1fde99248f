#pragma once

#include "player/video/VideoFrameStore.h"

#include <QImage>

namespace player {

// The picture of a frame store's view as an RGB image of `target` size,
// computed on the CPU the way the YUV shaders compute it on the GPU: range
// expansion, the optional picture adjustment and the colour matrix of the
// stream's standard, each pixel sampled from the planes with linear
// filtering as OpenGL samples the picture's textures (taken as they are at
// the picture's own size), so the cost follows the pixels shown, not the
// stream's resolution. For players that paint without OpenGL (none for
// widgets, or only a software renderer), on the window's thread: integer
// sums of per-byte tables, the rows in bands over every core.
//
// `image` is reused when it already has the size (one allocation per stream
// and size, not per picture). The caller holds the store's mutex.
void convertI420(const VideoFrameStore::View &view, const QSize &target, QImage &image);

} // namespace player
