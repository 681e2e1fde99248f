#pragma once

#include "player/video/VideoFrameStore.h"

#include <QImage>

#include <array>
#include <vector>

struct SwsContext;

namespace player {

// The picture of a frame store's view as an RGB image of `target` size, for
// players that paint without OpenGL (none for widgets, or only a software
// renderer). It runs where the picture is handed over (libVLC's output
// thread) or on the painted picture's worker, never on the window's thread
// (PaintedPicture). libswscale scales it (bilinear) and, with the picture
// adjustments off, converts it in the same pass: range expansion and the
// colour matrix of the view, the YUV shaders' own coefficients. With the
// adjustments on, libswscale only scales the planes (when the picture is not
// shown at its own size) and the colour is summed from per-byte tables over
// every core, as the shaders do it.
//
// What libswscale could and could not take over: its contrast, brightness
// and saturation (sws_setColorspaceDetails) are a gain and an offset on luma
// and a gain on chroma, which can express the affine part of the adjustment
// ((y - 0.5) * c + 0.5) * b, that is a gain of c * b and an offset of
// b * (1 - c) / 2; gamma, a curve applied to each RGB channel after the
// clamp, has no place in it and needs a table. The tables do both in one
// pass over the scaled planes, so an adjusted picture is still scaled once
// and converted once.
//
// One converter per painted widget: it keeps its libswscale context while
// the picture's size, the size shown and the way stay the same, and is used
// by one thread at a time (the caller holds the painted picture's buffer
// mutex while it runs).
class I420Converter
{
public:
    I420Converter() = default;
    ~I420Converter();
    I420Converter(const I420Converter &) = delete;
    I420Converter &operator=(const I420Converter &) = delete;

    // `image` is reused when it already has the size (one allocation per
    // stream and size, not per picture); a view without a picture, an empty
    // target or a size libswscale refuses leaves it null.
    void convert(const VideoFrameStore::View &view, const QSize &target, QImage &image);

private:
    // The context for `source` to `target` in `format` (an AVPixelFormat),
    // made anew only when one of them changed; null when libswscale refuses.
    SwsContext *context(const QSize &source, const QSize &target, int format);
    void toRgb(const VideoFrameStore::View &view, QImage &image);
    void toRgbAdjusted(const VideoFrameStore::View &view, QImage &image);

    SwsContext *m_context = nullptr;
    QSize m_source;
    QSize m_target;
    int m_format = -1;
    // The colour the context converts with, set again when it changes.
    std::array<float, 12> m_colour{};
    bool m_colourSet = false;
    // The planes scaled to the size shown, when the adjustments are on.
    std::vector<uchar> m_planes;
};

} // namespace player
