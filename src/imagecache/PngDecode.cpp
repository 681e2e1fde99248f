#include "imagecache/PngDecode.h"

#include "imagecache/BoxReduce.h"

#include <QSysInfo>

#include <cstring>
#include <optional>

#include <png.h>

namespace imagecache {
namespace {

// What one decode shares with libpng's callbacks. libpng reports a fatal
// error through its error function, which leaves the library with longjmp;
// so this state, the callbacks and the function that calls setjmp hold only
// trivially destructible data.
struct Session
{
    png_structp png;
    png_infop info;
    const char *data;
    size_t size;
    size_t at;
};

void readBody(png_structp png, png_bytep to, size_t count)
{
    auto *s = static_cast<Session *>(png_get_io_ptr(png));
    if (count > s->size - s->at)
        png_error(png, "body ends early");
    std::memcpy(to, s->data + s->at, count);
    s->at += count;
}

[[noreturn]] void leave(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Warnings about odd chunks are many and say nothing the result does not.
void ignoreWarning(png_structp, png_const_charp) {}

// What the decode hands back, kept in the caller's frame: a longjmp out of
// libpng returns into decodeInto and skips nothing of it.
struct Output
{
    QSize target;
    std::optional<BoxReducer> reducer;
    QByteArray row;
};

// Each pixel premultiplied by its alpha, in place.
void premultiply(QRgb *pixels, int count)
{
    for (int i = 0; i < count; ++i)
        if (qAlpha(pixels[i]) != 255)
            pixels[i] = qPremultiply(pixels[i]);
}

// Asks libpng for every row as a native 32-bit 0xAARRGGBB pixel (the byte
// order of QImage's 32-bit formats), alpha 0xff where the picture has none.
void askForRgb32(png_structp png)
{
    png_set_expand(png); // palette and low depths to 8 bits a channel, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    }
}

bool decodeInto(Session &s, const SizeRule &sizeFor, const DecodeBudget &budget, Output &out)
{
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_read_fn(s.png, &s, readBody);
    png_set_user_limits(s.png, kPngMaxSide, kPngMaxSide);
    png_set_chunk_cache_max(s.png, kPngChunkCache);
    png_set_chunk_malloc_max(s.png, kPngChunkBytes);
    // A negative count: every chunk but IHDR, PLTE, tRNS, IDAT and IEND,
    // known to libpng or not, is skipped.
    png_set_keep_unknown_chunks(s.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(s.png, s.info);
    const int width = int(png_get_image_width(s.png, s.info));
    const int height = int(png_get_image_height(s.png, s.info));
    out.target = sizeFor(QSize(width, height));
    if (!out.target.isValid() || out.target.isEmpty())
        return false;
    const bool interlaced = png_get_interlace_type(s.png, s.info) == PNG_INTERLACE_ADAM7;
    askForRgb32(s.png);
    // Without png_set_interlace_handling each pass of an interlaced picture
    // comes as its own smaller rows, which the reducer places.
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != size_t(width) * 4)
        return false;
    out.reducer.emplace(QSize(width, height), reductionFactor(QSize(width, height), out.target));
    if (!out.reducer->isValid())
        return false;
    out.row.resize(qsizetype(width) * 4);
    auto *row = reinterpret_cast<QRgb *>(out.row.data());
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const int columns = interlaced ? int(PNG_PASS_COLS(png_uint_32(width), pass)) : width;
        const int rows = interlaced ? int(PNG_PASS_ROWS(png_uint_32(height), pass)) : height;
        if (columns == 0 || rows == 0)
            continue; // libpng skips an empty pass too
        const int x0 = interlaced ? PNG_PASS_START_COL(pass) : 0;
        const int xStep = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        const int y0 = interlaced ? PNG_PASS_START_ROW(pass) : 0;
        const int yStep = interlaced ? 1 << PNG_PASS_ROW_SHIFT(pass) : 1;
        for (int r = 0; r < rows; ++r) {
            if (budget.exhausted())
                return false;
            png_read_row(s.png, reinterpret_cast<png_bytep>(row), nullptr);
            premultiply(row, columns);
            out.reducer->add(y0 + r * yStep, x0, xStep, row, columns);
        }
    }
    return true;
}

} // namespace

QImage decodePng(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget)
{
    Session s{};
    s.data = body.constData();
    s.size = size_t(body.size());
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, ignoreWarning);
    if (!s.png)
        return {};
    s.info = png_create_info_struct(s.png);
    if (!s.info) {
        png_destroy_read_struct(&s.png, nullptr, nullptr);
        return {};
    }
    Output out;
    const bool decoded = decodeInto(s, sizeFor, budget, out);
    png_destroy_read_struct(&s.png, &s.info, nullptr);
    if (!decoded)
        return {};
    QImage image = out.reducer->result();
    out.reducer.reset();
    if (image.isNull())
        return {};
    if (image.size() != out.target)
        image = image.scaled(out.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace imagecache
