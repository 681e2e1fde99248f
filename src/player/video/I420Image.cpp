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

// Fixed point for the per-byte tables: a channel value in 1/65536 steps of
// one of its 256 levels, so that a pixel is summed and rounded in integers.
constexpr int kFractionBits = 16;
constexpr float kLevelScale = 255.0f * float(1 << kFractionBits);
constexpr int kHalf = 1 << (kFractionBits - 1);

// The adjustments' own ranges keep every term within a few channel widths;
// the bound only keeps a stray value from overflowing the sums.
constexpr float kTermBound = 16.0f;

inline int toFixed(float v)
{
    return int(std::lround(std::clamp(v, -kTermBound, kTermBound) * kLevelScale));
}

// The 8-bit level of a fixed-point channel value, rounded half up and
// clamped, as v * 255 + 0.5 truncated would be.
inline uchar toLevel(int fixed)
{
    return uchar(std::clamp((fixed + kHalf) >> kFractionBits, 0, 255));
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

    // Per byte value, in fixed point: luma after range and adjustment, and
    // each chroma sample's share in the red, green and blue channels. Every
    // picture is then summed from table lookups, two pixels per chroma
    // sample (pictures are painted on the window's thread).
    std::array<int, 256> luma{};
    std::array<int, 256> redFromV{};
    std::array<int, 256> greenFromU{};
    std::array<int, 256> greenFromV{};
    std::array<int, 256> blueFromU{};
    for (int i = 0; i < 256; ++i) {
        const float y = (i / 255.0f - lumaOffset) * lumaScale;
        luma[i] = toFixed(((y - 0.5f) * contrast + 0.5f) * brightness);
        const float c = (i / 255.0f - 128.0f / 255.0f) * chromaScale;
        redFromV[i] = toFixed(m[0] * c);
        greenFromU[i] = toFixed(m[1] * c);
        greenFromV[i] = toFixed(m[2] * c);
        blueFromU[i] = toFixed(m[3] * c);
    }
    const auto pixel = [&gamma](int y, int red, int green, int blue) {
        return qRgb(gamma[toLevel(y + red)], gamma[toLevel(y - green)], gamma[toLevel(y + blue)]);
    };

    const I420Layout &l = view.layout;
    const int width = size.width();
    for (int row = 0; row < size.height(); ++row) {
        const uchar *yRow = view.y + qsizetype(row) * l.lumaPitch;
        const uchar *uRow = view.u + qsizetype(row / 2) * l.chromaPitch;
        const uchar *vRow = view.v + qsizetype(row / 2) * l.chromaPitch;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < width; x += 2) {
            const int red = redFromV[vRow[x / 2]];
            const int green = greenFromU[uRow[x / 2]] + greenFromV[vRow[x / 2]];
            const int blue = blueFromU[uRow[x / 2]];
            out[x] = pixel(luma[yRow[x]], red, green, blue);
            if (x + 1 < width)
                out[x + 1] = pixel(luma[yRow[x + 1]], red, green, blue);
        }
    }
}

} // namespace player
