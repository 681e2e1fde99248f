#pragma once

#include "player/video/VideoFrameStore.h"

#include <QImage>

namespace player {

// The picture of a frame store's view as an RGB image, computed on the CPU
// the way the YUV shaders compute it on the GPU: range expansion, the
// optional picture adjustment and the colour matrix of the stream's
// standard. For players that paint without OpenGL (none for widgets, or
// only a software renderer), on the window's thread: integer sums of
// per-byte tables.
//
// `image` is reused when it already has the picture's size (one allocation
// per stream, not per picture). The caller holds the store's mutex.
void convertI420(const VideoFrameStore::View &view, QImage &image);
// The same picture at `target` size, each pixel sampled from the planes
// with linear filtering as OpenGL samples the picture's textures: the cost
// follows the pixels shown, not the stream's resolution.
void convertI420(const VideoFrameStore::View &view, const QSize &target, QImage &image);

} // namespace player
