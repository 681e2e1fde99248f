#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <memory>

// A picture reduced by a whole factor while its pixels arrive, so that a
// decoder never holds a full-size 32-bit copy of a large picture: each output
// pixel is the average of a factor x factor square of source pixels
// (premultiplied, so transparent pixels lend no colour). Pixels may arrive in
// any order, whole rows or the spaced columns of an interlaced pass; the
// memory held is that of the reduced picture, at most a few times the size
// it is shown at.
namespace imagecache {

// The largest whole factor that keeps a picture of `source` at least as large
// as `target` in both directions (1 when it is no larger).
int reductionFactor(const QSize &source, const QSize &target);

class BoxReducer
{
public:
    // A reducer of a `source`-size picture by `factor` (at least 1).
    BoxReducer(const QSize &source, int factor);
    ~BoxReducer();
    BoxReducer(const BoxReducer &) = delete;
    BoxReducer &operator=(const BoxReducer &) = delete;

    // False when the reduced picture's memory could not be had, or the
    // factor is one whose sums could overflow (no real picture needs it).
    bool isValid() const;

    // `count` premultiplied pixels of source row `y`, at columns x0,
    // x0 + step, x0 + 2 step, ...
    void add(int y, int x0, int step, const QRgb *pixels, int count);

    // The reduced picture: ARGB32_Premultiplied when any pixel added was not
    // opaque, otherwise RGB32. A null image when the reducer is not valid.
    QImage result() const;

private:
    QSize m_source;
    int m_factor;
    QSize m_out;
    bool m_alpha = false;
    QImage m_direct;                   // factor 1: the pixels themselves
    std::unique_ptr<quint32[]> m_sums; // otherwise: A, R, G, B sums per output pixel
};

} // namespace imagecache
