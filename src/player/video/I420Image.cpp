#include "player/video/I420Image.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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

// Per byte value, in fixed point: luma after range and adjustment, and each
// chroma sample's share in the red, green and blue channels. A picture is
// then summed from table lookups.
struct Tables
{
    std::array<int, 256> luma{};
    std::array<int, 256> redFromV{};
    std::array<int, 256> greenFromU{};
    std::array<int, 256> greenFromV{};
    std::array<int, 256> blueFromU{};
    std::array<uchar, 256> gamma{};

    explicit Tables(const PictureAdjust &a)
    {
        const bool full = a.fullRange();
        const bool adjust = a.enabled();
        const std::array<float, 4> m = a.matrix();
        const float lumaScale = full ? 1.0f : 255.0f / 219.0f;
        const float lumaOffset = full ? 0.0f : 16.0f / 255.0f;
        const float chromaScale = (full ? 1.0f : 255.0f / 224.0f) * (adjust ? a.saturation() : 1.0f);
        const float contrast = adjust ? a.contrast() : 1.0f;
        const float brightness = adjust ? a.brightness() : 1.0f;
        gamma = gammaTable(adjust ? a.gamma() : 1.0f);
        for (int i = 0; i < 256; ++i) {
            const float y = (i / 255.0f - lumaOffset) * lumaScale;
            luma[i] = toFixed(((y - 0.5f) * contrast + 0.5f) * brightness);
            const float c = (i / 255.0f - 128.0f / 255.0f) * chromaScale;
            redFromV[i] = toFixed(m[0] * c);
            greenFromU[i] = toFixed(m[1] * c);
            greenFromV[i] = toFixed(m[2] * c);
            blueFromU[i] = toFixed(m[3] * c);
        }
    }

    // One pixel from its luma's table entry and its chroma's shares.
    QRgb pixel(int y, int red, int green, int blue) const
    {
        return qRgb(gamma[toLevel(y + red)], gamma[toLevel(y - green)], gamma[toLevel(y + blue)]);
    }
    QRgb pixel(uchar y, uchar u, uchar v) const
    {
        return pixel(luma[y], redFromV[v], greenFromU[u] + greenFromV[v], blueFromU[u]);
    }
};

// Where each of `out` positions samples a row or column of `in` samples, as
// OpenGL's linear filtering of a texture does: the two samples around the
// position's centre and the second one's weight in 1/256.
struct Taps
{
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> weight;

    Taps(int out, int in)
        : first(size_t(out))
        , second(size_t(out))
        , weight(size_t(out))
    {
        const float step = float(in) / float(out);
        for (int i = 0; i < out; ++i) {
            const float at = std::clamp((float(i) + 0.5f) * step - 0.5f, 0.0f, float(in - 1));
            const int below = int(at);
            first[size_t(i)] = below;
            second[size_t(i)] = std::min(below + 1, in - 1);
            weight[size_t(i)] = int(std::lround((at - float(below)) * 256.0f));
        }
    }
};

inline int blend(int a, int b, int weight)
{
    return a + (((b - a) * weight + 128) >> 8);
}

// A row of a plane between two of its rows: each sample blended by the
// lower row's weight (the first half of the linear filter, over whole rows
// so that the compiler can vectorise it).
void blendRows(const uchar *upper, const uchar *lower, int weight, int count, uchar *out)
{
    for (int i = 0; i < count; ++i)
        out[i] = uchar(blend(upper[i], lower[i], weight));
}

// The second half: the blended row sampled at an output column.
inline uchar sampleRow(const uchar *row, const Taps &columns, size_t x)
{
    return uchar(blend(row[columns.first[x]], row[columns.second[x]], columns.weight[x]));
}

bool hasPicture(const VideoFrameStore::View &view)
{
    return !view.visible.isEmpty() && view.y && view.u && view.v;
}

void prepare(QImage &image, const QSize &size)
{
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
}

// The image's rows, written from several threads at once: its pixels are
// detached once, here, before any band begins.
class Rows
{
public:
    explicit Rows(QImage &image)
        : m_bits(image.bits())
        , m_stride(image.bytesPerLine())
    {}
    QRgb *row(int row) const { return reinterpret_cast<QRgb *>(m_bits + qsizetype(row) * m_stride); }

private:
    uchar *m_bits;
    qsizetype m_stride;
};

// Rows in bands of at least this many, one band per core at most.
constexpr int kRowsPerBand = 64;

// A pool of the conversion's own: the application's shared pool may be busy
// with other work (artwork, catalogue reads) while the window's thread waits
// for the picture.
QThreadPool &bandPool()
{
    static QThreadPool pool;
    return pool;
}

// Runs `convert(from, to)` over `rows` rows, split into bands that run on
// every core at once; returns when every band is done.
template <typename Convert> void inBands(int rows, Convert convert)
{
    QThreadPool &pool = bandPool();
    const int bands = std::clamp(rows / kRowsPerBand, 1, std::max(1, pool.maxThreadCount()));
    if (bands == 1) {
        convert(0, rows);
        return;
    }
    std::vector<std::pair<int, int>> ranges;
    for (int band = 0; band < bands; ++band)
        ranges.emplace_back(rows * band / bands, rows * (band + 1) / bands);
    QtConcurrent::blockingMap(
        &pool, ranges, [&convert](const std::pair<int, int> &range) { convert(range.first, range.second); });
}

// The picture at its own size: two pixels per chroma sample, no sampling.
void convertAtOwnSize(const VideoFrameStore::View &view, QImage &image)
{
    const QSize size = view.visible;
    prepare(image, size);
    const Tables t(view.adjust);
    const I420Layout &l = view.layout;
    const int width = size.width();
    Rows out(image);
    inBands(size.height(), [&](int from, int to) {
        // Two pixels per chroma sample.
        for (int row = from; row < to; ++row) {
            const uchar *yRow = view.y + qsizetype(row) * l.lumaPitch;
            const uchar *uRow = view.u + qsizetype(row / 2) * l.chromaPitch;
            const uchar *vRow = view.v + qsizetype(row / 2) * l.chromaPitch;
            QRgb *pixels = out.row(row);
            for (int x = 0; x < width; x += 2) {
                const int red = t.redFromV[vRow[x / 2]];
                const int green = t.greenFromU[uRow[x / 2]] + t.greenFromV[vRow[x / 2]];
                const int blue = t.blueFromU[uRow[x / 2]];
                pixels[x] = t.pixel(t.luma[yRow[x]], red, green, blue);
                if (x + 1 < width)
                    pixels[x + 1] = t.pixel(t.luma[yRow[x + 1]], red, green, blue);
            }
        }
    });
}

} // namespace

void convertI420(const VideoFrameStore::View &view, const QSize &target, QImage &image)
{
    if (!hasPicture(view) || target.isEmpty()) {
        image = QImage();
        return;
    }
    if (target == view.visible) {
        convertAtOwnSize(view, image);
        return;
    }
    prepare(image, target);
    const Tables t(view.adjust);
    const I420Layout &l = view.layout;
    const QSize luma = view.visible;
    const QSize chroma((luma.width() + 1) / 2, (luma.height() + 1) / 2);
    const Taps lumaColumns(target.width(), luma.width());
    const Taps lumaRows(target.height(), luma.height());
    const Taps chromaColumns(target.width(), chroma.width());
    const Taps chromaRows(target.height(), chroma.height());
    Rows out(image);
    inBands(target.height(), [&](int from, int to) {
        std::vector<uchar> yBlend(size_t(luma.width()));
        std::vector<uchar> uBlend(size_t(chroma.width()));
        std::vector<uchar> vBlend(size_t(chroma.width()));
        for (int row = from; row < to; ++row) {
            const size_t r = size_t(row);
            const qsizetype yUpper = qsizetype(lumaRows.first[r]) * l.lumaPitch;
            const qsizetype yLower = qsizetype(lumaRows.second[r]) * l.lumaPitch;
            const qsizetype cUpper = qsizetype(chromaRows.first[r]) * l.chromaPitch;
            const qsizetype cLower = qsizetype(chromaRows.second[r]) * l.chromaPitch;
            blendRows(view.y + yUpper, view.y + yLower, lumaRows.weight[r], luma.width(), yBlend.data());
            blendRows(view.u + cUpper, view.u + cLower, chromaRows.weight[r], chroma.width(), uBlend.data());
            blendRows(view.v + cUpper, view.v + cLower, chromaRows.weight[r], chroma.width(), vBlend.data());
            QRgb *pixels = out.row(row);
            for (int x = 0; x < target.width(); ++x) {
                const size_t c = size_t(x);
                pixels[x] = t.pixel(sampleRow(yBlend.data(), lumaColumns, c),
                                    sampleRow(uBlend.data(), chromaColumns, c),
                                    sampleRow(vBlend.data(), chromaColumns, c));
            }
        }
    });
}

} // namespace player
