/*
 * Turns the first picture of a GIF body into an image of the caller's size, or a null image on
 * failure. Control runs one way through a single giflib handle: readBody feeds it bytes,
 * readUpToFirstPicture leaves it at the picture's row data with gif->Image filled in, and
 * drawPicture then reads the rows, so the two cannot be swapped. Pixels stay as palette indices on
 * the canvas until averaged or convertToFormat looks the colours up. The transparent index found
 * among the records decides the palette, the background and the output format alike.
 */
#include "imagecache/GifDecode.h"

#include <QList>

#include <cstring>
#include <memory>

#include <gif_lib.h>

namespace imagecache {
namespace {

// The read cursor giflib gets back through UserData. It borrows the body, so both must outlive the
// giflib handle.
struct Source
{
    const QByteArray *body;
    qsizetype at;
};

int readBody(GifFileType *gif, GifByteType *to, int count)
{
    auto *source = static_cast<Source *>(gif->UserData);
    // Clamped to what is left: with 10 bytes, at 8 and count 5, this copies 2, and the next call
    // returns 0. The short count is how giflib learns that the data ran out.
    const qsizetype n = qBound(qsizetype(0), source->body->size() - source->at, qsizetype(count));
    std::memcpy(to, source->body->constData() + source->at, size_t(n));
    source->at += n;
    return int(n);
}

struct CloseGif
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, CloseGif>;

bool refused(const QSize &size)
{
    return !size.isValid() || size.isEmpty();
}

// Reads the records before the first picture: extensions are skipped, the
// transparent index of a graphics control block is kept. False when the body
// ends or breaks before a picture.
bool readUpToFirstPicture(GifFileType *gif, int &transparent, const DecodeBudget &budget)
{
    for (;;) {
        // Checked per record, since a body may hold any number of extensions before its first
        // picture.
        if (budget.exhausted())
            return false;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return false;
        if (type == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif) != GIF_ERROR;
        if (type != EXTENSION_RECORD_TYPE)
            return false;
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return false;
        // block[0] is the length byte and the data follows it. When several control blocks come
        // before the picture, the last one that parses wins.
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            GraphicsControlBlock control;
            if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
        }
        // The remaining sub-blocks must be read up to the null one, or the next record type would
        // be taken from the middle of this extension.
        while (block) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return false;
        }
    }
}

QList<QRgb> colourTable(const ColorMapObject &map, int transparent)
{
    // Always 256 entries, opaque black where the map is shorter, so that any pixel byte is a valid
    // index; averaged looks colours up without a range check.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < qMin(map.ColorCount, 256); ++i)
        table[i] = qRgb(map.Colors[i].Red, map.Colors[i].Green, map.Colors[i].Blue);
    if (transparent >= 0 && transparent < 256)
        table[transparent] = qRgba(0, 0, 0, 0);
    return table;
}

// The row order of an interlaced picture: every 8th row from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
QList<int> rowOrder(int height, bool interlaced)
{
    QList<int> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.append(y);
        return rows;
    }
    // For height 10 the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9.
    static const int kStart[] = {0, 4, 2, 1};
    static const int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.append(y);
    return rows;
}

// Draws the first picture's rows onto the canvas. False when not even one
// row decoded or the budget is spent; a picture cut short keeps the rows it
// had.
bool drawPicture(GifFileType *gif, QImage &canvas, const DecodeBudget &budget)
{
    const GifImageDesc &frame = gif->Image;
    // Sized to the picture, not the canvas, because giflib decodes full rows even where they
    // overhang.
    QByteArray line(frame.Width, Qt::Uninitialized);
    const int left = qMin(frame.Left, canvas.width());
    // On a canvas 100 wide, a picture at 80 of width 50 shows 20 pixels; one at 120 shows 0, and
    // left stops at 100. Relies on decodeGif having refused a negative Left or Top.
    const int visible = qBound(0, canvas.width() - frame.Left, frame.Width);
    int decoded = 0;
    for (int y : rowOrder(frame.Height, frame.Interlace)) {
        if (budget.exhausted())
            return false;
        if (DGifGetLine(gif, reinterpret_cast<GifPixelType *>(line.data()), frame.Width) == GIF_ERROR)
            break;
        ++decoded;
        // Rows below the canvas are still decoded, as the data is one sequential stream and an
        // interlaced picture may return to visible rows later.
        const int canvasRow = frame.Top + y;
        if (canvasRow < canvas.height() && visible > 0)
            std::memcpy(canvas.scanLine(canvasRow) + left, line.constData(), size_t(visible));
    }
    return decoded > 0;
}

// The canvas reduced by `factor` in both directions, each pixel the average
// of the (premultiplied) pixels of its square; null when the budget is spent.
QImage averaged(const QImage &canvas, int factor, bool alpha, const DecodeBudget &budget)
{
    // Rounded up so that a partial square at the edge gets its own pixel: 1001 by 4 gives 251.
    const int width = (canvas.width() + factor - 1) / factor;
    const int height = (canvas.height() + factor - 1) / factor;
    QImage out(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    // Premultiplying the palette once covers every pixel, and keeps transparent ones from tinting
    // the average.
    QList<QRgb> premultiplied = canvas.colorTable();
    for (QRgb &c : premultiplied)
        c = qPremultiply(c);
    // One output row of running sums, four per pixel: alpha, red, green, blue.
    QList<quint64> sums(qsizetype(width) * 4);
    for (int oy = 0; oy < height; ++oy) {
        if (budget.exhausted())
            return {};
        sums.fill(0);
        const int y0 = oy * factor;
        const int y1 = qMin(y0 + factor, canvas.height());
        for (int y = y0; y < y1; ++y) {
            const uchar *in = canvas.constScanLine(y);
            quint64 *s = sums.data();
            for (int x0 = 0; x0 < canvas.width(); x0 += factor, s += 4) {
                const int x1 = qMin(x0 + factor, canvas.width());
                for (int x = x0; x < x1; ++x) {
                    const QRgb c = premultiplied[in[x]];
                    s[0] += qAlpha(c);
                    s[1] += qRed(c);
                    s[2] += qGreen(c);
                    s[3] += qBlue(c);
                }
            }
        }
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(oy));
        for (int ox = 0; ox < width; ++ox) {
            // Edge squares divide by the pixels they really hold: at width 1001 and factor 4,
            // column 250 covers 1 pixel, not 4, and so does not darken.
            const int columns = qMin(factor, canvas.width() - ox * factor);
            const quint64 count = quint64(columns) * quint64(y1 - y0);
            const quint64 *s = sums.constData() + qsizetype(ox) * 4;
            row[ox] = qRgba(int(s[1] / count), int(s[2] / count), int(s[3] / count),
                            alpha ? int(s[0] / count) : 255);
        }
    }
    return out;
}

} // namespace

QImage decodeGif(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget)
{
    // Declared before the handle so that it is destroyed after it.
    Source source{&body, 0};
    int error = 0;
    GifHandle gif(DGifOpen(&source, readBody, &error));
    if (!gif)
        return {};
    int transparent = NO_TRANSPARENT_COLOR;
    if (!readUpToFirstPicture(gif.get(), transparent, budget))
        return {};
    const GifImageDesc &frame = gif->Image;
    const ColorMapObject *map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return {};
    QSize screen(gif->SWidth, gif->SHeight);
    if (screen.isEmpty())
        screen = QSize(frame.Left + frame.Width, frame.Top + frame.Height);
    const QSize target = sizeFor(screen);
    // The picture's own size is only tested for refusal; the result plays no part in the output
    // size.
    if (refused(target) || refused(sizeFor(QSize(frame.Width, frame.Height))))
        return {};

    QImage canvas(screen, QImage::Format_Indexed8);
    if (canvas.isNull())
        return {};
    canvas.setColorTable(colourTable(*map, transparent));
    // Must be the same range test as in colourTable, or the format and the palette would disagree.
    const bool alpha = transparent >= 0 && transparent < 256;
    const int background = alpha ? transparent : qBound(0, int(gif->SBackGroundColor), 255);
    canvas.fill(uint(background));
    if (!drawPicture(gif.get(), canvas, budget))
        return {};
    // Frees giflib's memory before the reduction allocates. frame and map point into it and must
    // not be used from here on.
    gif.reset();

    const QImage::Format format = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The smaller whole ratio, so the reduction never falls below the target: 2000x1500 for
    // 469x352 gives factor 4 and 500x375, which the smooth scaling below finishes. A target larger
    // than the screen gives 0, raised to 1.
    const int factor = qMax(1, qMin(screen.width() / target.width(), screen.height() / target.height()));
    QImage image = factor > 1 ? averaged(canvas, factor, alpha, budget) : canvas.convertToFormat(format);
    canvas = QImage();
    if (image.isNull())
        return {};
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace imagecache
