#include "player/video/I420Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace player {
namespace {

// The 8-bit result of the adjustment's gamma for each 8-bit channel value.
std::array<uchar, 256> gammaTable(float gamma)
{
    std::array<uchar, 256> table{};
    const double exponent = 1.0 / std::max(double(gamma), 0.1);
    for (int i = 0; i < 256; ++i)
        table[i] = uchar(std::lround(std::pow(i / 255.0, exponent) * 255.0));
    return table;
}

inline uchar toByte(float v)
{
    return uchar(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void convertI420(const VideoFrameStore::View &view, QImage &image)
{
    const QSize size = view.visible;
    if (size.isEmpty() || !view.y || !view.u || !view.v) {
        image = QImage();
        return;
    }
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);

    const PictureAdjust &a = view.adjust;
    const bool full = a.fullRange();
    const bool adjust = a.enabled();
    const std::array<float, 4> m = a.matrix();
    const float lumaScale = full ? 1.0f : 255.0f / 219.0f;
    const float lumaOffset = full ? 0.0f : 16.0f / 255.0f;
    const float chromaScale = (full ? 1.0f : 255.0f / 224.0f) * (adjust ? a.saturation() : 1.0f);
    const float contrast = adjust ? a.contrast() : 1.0f;
    const float brightness = adjust ? a.brightness() : 1.0f;
    const std::array<uchar, 256> gamma = gammaTable(adjust ? a.gamma() : 1.0f);

    // Luma per byte value, after range and adjustment.
    std::array<float, 256> luma{};
    for (int i = 0; i < 256; ++i) {
        float y = (i / 255.0f - lumaOffset) * lumaScale;
        luma[i] = ((y - 0.5f) * contrast + 0.5f) * brightness;
    }
    // Chroma per byte value, centred and scaled.
    std::array<float, 256> chroma{};
    for (int i = 0; i < 256; ++i)
        chroma[i] = (i / 255.0f - 128.0f / 255.0f) * chromaScale;

    const I420Layout &l = view.layout;
    for (int row = 0; row < size.height(); ++row) {
        const uchar *yRow = view.y + qsizetype(row) * l.lumaPitch;
        const uchar *uRow = view.u + qsizetype(row / 2) * l.chromaPitch;
        const uchar *vRow = view.v + qsizetype(row / 2) * l.chromaPitch;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < size.width(); ++x) {
            const float y = luma[yRow[x]];
            const float u = chroma[uRow[x / 2]];
            const float v = chroma[vRow[x / 2]];
            const uchar r = toByte(y + m[0] * v);
            const uchar g = toByte(y - m[1] * u - m[2] * v);
            const uchar b = toByte(y + m[3] * u);
            out[x] = qRgb(gamma[r], gamma[g], gamma[b]);
        }
    }
}

} // namespace player
