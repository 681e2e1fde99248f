#include "player/video/I420Converter.h"

#include "core/thread/BackgroundWork.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <utility>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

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
        const std::array<float, 4> m = a.matrix();
        const float lumaScale = full ? 1.0f : 255.0f / 219.0f;
        const float lumaOffset = full ? 0.0f : 16.0f / 255.0f;
        const float chromaScale = (full ? 1.0f : 255.0f / 224.0f) * a.saturation();
        gamma = gammaTable(a.gamma());
        for (int i = 0; i < 256; ++i) {
            const float y = (i / 255.0f - lumaOffset) * lumaScale;
            luma[i] = toFixed(((y - 0.5f) * a.contrast() + 0.5f) * a.brightness());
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
};

// Rows in bands of at least this many, one band per core at most.
constexpr int kRowsPerBand = 64;

// A pool of the conversion's own: the application's shared pool may be busy
// with other work (artwork, catalogue reads) while the window's thread waits
// for the picture. Owned by the program's end, which waits for its jobs and
// its threads; never destroyed, so no static destructor joins a thread.
QThreadPool &bandPool()
{
    static QThreadPool *const pool = [] {
        auto *one = new QThreadPool;
        core::addThreadPool(one);
        return one;
    }();
    return *pool;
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

// libswscale's inverse table (red from V, blue from U, green from U, green
// from V, 16.16) for a matrix of the shaders' order (red from V, green from
// U, green from V, blue from U). libswscale keeps its coefficients for
// limited-range chroma and scales them back itself for full range.
std::array<int, 4> inverseTable(const std::array<float, 4> &m)
{
    const auto fixed = [](float v) { return int(std::lround(double(v) * 255.0 / 224.0 * 65536.0)); };
    return {fixed(m[0]), fixed(m[3]), fixed(m[1]), fixed(m[2])};
}

bool hasPicture(const VideoFrameStore::View &view)
{
    return !view.visible.isEmpty() && view.y && view.u && view.v;
}

} // namespace

I420Converter::~I420Converter()
{
    sws_freeContext(m_context);
}

SwsContext *I420Converter::context(const QSize &source, const QSize &target, int format)
{
    if (m_context && source == m_source && target == m_target && format == m_format)
        return m_context;
    sws_freeContext(m_context);
    m_context =
        sws_getContext(source.width(), source.height(), AV_PIX_FMT_YUV420P, target.width(), target.height(),
                       AVPixelFormat(format), SWS_BILINEAR, nullptr, nullptr, nullptr);
    m_source = source;
    m_target = target;
    m_format = format;
    m_colourSet = false;
    return m_context;
}

void I420Converter::convert(const VideoFrameStore::View &view, const QSize &target, QImage &image)
{
    if (!hasPicture(view) || target.isEmpty()) {
        image = QImage();
        return;
    }
    if (image.size() != target || image.format() != QImage::Format_RGB32)
        image = QImage(target, QImage::Format_RGB32);
    if (view.adjust.enabled())
        toRgbAdjusted(view, image);
    else
        toRgb(view, image);
}

void I420Converter::toRgb(const VideoFrameStore::View &view, QImage &image)
{
    // The scaled planes serve only the adjusted conversion: not kept
    // while the adjustments are off.
    if (!m_planes.empty())
        std::vector<uchar>().swap(m_planes);
    // AV_PIX_FMT_RGB32 is 0xAARRGGBB in the machine's own order, as
    // QImage::Format_RGB32 (libswscale writes the alpha opaque).
    SwsContext *scaler = context(view.visible, image.size(), AV_PIX_FMT_RGB32);
    if (!scaler) {
        image = QImage();
        return;
    }
    if (!m_colourSet || view.adjust.block != m_colour) {
        const std::array<int, 4> table = inverseTable(view.adjust.matrix());
        sws_setColorspaceDetails(scaler, table.data(), view.adjust.fullRange() ? 1 : 0, table.data(), 1, 0,
                                 1 << 16, 1 << 16);
        m_colour = view.adjust.block;
        m_colourSet = true;
    }
    const uchar *planes[3] = {view.y, view.u, view.v};
    const int pitches[3] = {view.layout.lumaPitch, view.layout.chromaPitch, view.layout.chromaPitch};
    uchar *out[1] = {image.bits()};
    const int outPitch[1] = {int(image.bytesPerLine())};
    sws_scale(scaler, planes, pitches, 0, view.visible.height(), out, outPitch);
}

void I420Converter::toRgbAdjusted(const VideoFrameStore::View &view, QImage &image)
{
    const QSize size = image.size();
    // The planes to convert: the view's own when shown at its size, else
    // libswscale's scaling of them to the size shown, still 4:2:0 and in
    // their own range and values.
    const uchar *planes[3] = {view.y, view.u, view.v};
    int pitches[3] = {view.layout.lumaPitch, view.layout.chromaPitch, view.layout.chromaPitch};
    if (size != view.visible) {
        SwsContext *scaler = context(view.visible, size, AV_PIX_FMT_YUV420P);
        if (!scaler) {
            image = QImage();
            return;
        }
        const int chromaWidth = (size.width() + 1) / 2;
        const qsizetype luma = qsizetype(size.width()) * size.height();
        const qsizetype chroma = qsizetype(chromaWidth) * ((size.height() + 1) / 2);
        m_planes.resize(size_t(luma + 2 * chroma));
        uchar *scaled[3] = {m_planes.data(), m_planes.data() + luma, m_planes.data() + luma + chroma};
        const int scaledPitches[3] = {size.width(), chromaWidth, chromaWidth};
        sws_scale(scaler, planes, pitches, 0, view.visible.height(), scaled, scaledPitches);
        for (int p = 0; p < 3; ++p) {
            planes[p] = scaled[p];
            pitches[p] = scaledPitches[p];
        }
    }

    const Tables t(view.adjust);
    // The image's rows are written from several threads at once: its pixels
    // are detached once, here, before any band begins.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    inBands(size.height(), [&](int from, int to) {
        // Each chroma sample serves two pixels of two rows: its shares are
        // looked up once for the pair.
        const int width = size.width();
        for (int row = from; row < to; ++row) {
            const uchar *y = planes[0] + qsizetype(row) * pitches[0];
            const uchar *u = planes[1] + qsizetype(row / 2) * pitches[1];
            const uchar *v = planes[2] + qsizetype(row / 2) * pitches[2];
            auto *pixels = reinterpret_cast<QRgb *>(bits + qsizetype(row) * stride);
            for (int x = 0; x < width; x += 2) {
                const int red = t.redFromV[v[x / 2]];
                const int green = t.greenFromU[u[x / 2]] + t.greenFromV[v[x / 2]];
                const int blue = t.blueFromU[u[x / 2]];
                pixels[x] = t.pixel(t.luma[y[x]], red, green, blue);
                if (x + 1 < width)
                    pixels[x + 1] = t.pixel(t.luma[y[x + 1]], red, green, blue);
            }
        }
    });
}

} // namespace player
