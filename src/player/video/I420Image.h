#pragma once

#include "player/video/VideoFrameStore.h"

#include <QImage>

namespace player {

// The picture of a frame store's view as an RGB image, computed on the CPU
// the way the YUV shaders compute it on the GPU: range expansion, the
// optional picture adjustment and the colour matrix of the stream's
// standard. For players that paint without OpenGL (none for widgets, or
// only a software renderer), on the window's thread: integer sums of
// per-byte tables, about 8 ms for a 1080p picture.
//
// `image` is reused when it already has the picture's size (one allocation
// per stream, not per picture). The caller holds the store's mutex.
void convertI420(const VideoFrameStore::View &view, QImage &image);

} // namespace player
