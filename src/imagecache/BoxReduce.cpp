/*
 * Shrinks a picture by a whole factor as its pixels come in. The constructor settles the output
 * size and allocates either a plain image, for factor 1, or zeroed 32-bit sums of four channels
 * per output pixel. add() then copies or accumulates in whatever order rows arrive, and result()
 * divides each sum by the number of source pixels its square covers. That divisor comes from the
 * geometry, not from a count of arrivals, so each source pixel has to be added exactly once before
 * result().
 */
#include "imagecache/BoxReduce.h"

#include <limits>
#include <new>

namespace imagecache {
namespace {

// A sum of factor² channel values of at most 255 must fit 32 bits.
constexpr int kMaxFactor = 4096;

} // namespace

int reductionFactor(const QSize &source, const QSize &target)
{
    if (target.isEmpty() || source.isEmpty())
        return 1;
    // The smaller ratio wins: 1000x600 for a target of 300x150 gives min(3, 4) = 3, and so
    // 334x200.
    return qMax(1, qMin(source.width() / target.width(), source.height() / target.height()));
}

BoxReducer::BoxReducer(const QSize &source, int factor)
    : m_source(source)
    , m_factor(qMax(1, factor))
{
    static_assert(qint64(kMaxFactor) * kMaxFactor * 255 <= std::numeric_limits<quint32>::max());
    if (source.isEmpty() || m_factor > kMaxFactor)
        return;
    // Rounded up so that leftover columns and rows get a pixel of their own: width 10 at factor 4
    // gives 3, the last covering two columns.
    m_out = QSize((source.width() + m_factor - 1) / m_factor, (source.height() + m_factor - 1) / m_factor);
    if (m_factor == 1) {
        m_direct = QImage(m_out, QImage::Format_ARGB32_Premultiplied);
        return;
    }
    const size_t count = size_t(m_out.width()) * size_t(m_out.height()) * 4;
    // A failed allocation leaves the pointer null, which isValid() reports; the trailing
    // parentheses zero the sums.
    m_sums.reset(new (std::nothrow) quint32[count]());
}

BoxReducer::~BoxReducer() = default;

bool BoxReducer::isValid() const
{
    return m_factor == 1 ? !m_direct.isNull() : bool(m_sums);
}

void BoxReducer::add(int y, int x0, int step, const QRgb *pixels, int count)
{
    if (!isValid() || y < 0 || y >= m_source.height() || x0 < 0)
        return;
    // Keeps the last column inside the row: width 10, x0 1 and step 4 allow (10 - 1 + 3) / 4 = 3
    // pixels, at columns 1, 5 and 9. The step must be at least 1.
    count = qMin(count, (m_source.width() - x0 + step - 1) / step);
    if (m_factor == 1) {
        auto *row = reinterpret_cast<QRgb *>(m_direct.scanLine(y));
        for (int i = 0; i < count; ++i) {
            row[x0 + i * step] = pixels[i];
            m_alpha |= qAlpha(pixels[i]) != 255;
        }
        return;
    }
    quint32 *sums = m_sums.get() + size_t(y / m_factor) * size_t(m_out.width()) * 4;
    for (int i = 0, x = x0; i < count; ++i, x += step) {
        const QRgb c = pixels[i];
        quint32 *s = sums + size_t(x / m_factor) * 4;
        s[0] += qAlpha(c);
        s[1] += qRed(c);
        s[2] += qGreen(c);
        s[3] += qBlue(c);
        m_alpha |= qAlpha(c) != 255;
    }
}

QImage BoxReducer::result() const
{
    if (!isValid())
        return {};
    if (m_factor == 1)
        return m_alpha ? m_direct : m_direct.convertToFormat(QImage::Format_RGB32);
    QImage out(m_out, m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    for (int oy = 0; oy < m_out.height(); ++oy) {
        const int rows = qMin(m_factor, m_source.height() - oy * m_factor);
        const quint32 *s = m_sums.get() + size_t(oy) * size_t(m_out.width()) * 4;
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(oy));
        for (int ox = 0; ox < m_out.width(); ++ox, s += 4) {
            const int columns = qMin(m_factor, m_source.width() - ox * m_factor);
            const quint32 n = quint32(columns) * quint32(rows);
            // Adding half rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2.
            const quint32 half = n / 2;
            line[ox] = qRgba(int((s[1] + half) / n), int((s[2] + half) / n), int((s[3] + half) / n),
                             m_alpha ? int((s[0] + half) / n) : 255);
        }
    }
    return out;
}

} // namespace imagecache
