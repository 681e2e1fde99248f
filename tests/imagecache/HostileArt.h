#pragma once

#include "TestImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QSaveFile>
#include <QSize>
#include <QString>

#include <zlib.h>

// Artwork built to exhaust a decoder, for the image cache tests and
// benchmark: each is small on the wire and, decoded, overflows the drawing
// thread's stack or takes hundreds of megabytes to gigabytes and seconds to
// minutes.
namespace hostileart {

inline QByteArray svgOpen(int width, int height)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
           QByteArray::number(width) + "' height='" + QByteArray::number(height) + "'>";
}

// Each group draws the group before it through a <use>: `depth` levels of
// recursion, and every level drawn again by each level above it (45 000
// make a document of about 2 MB).
inline QByteArray useChain(int depth = 45000)
{
    QByteArray svg = svgOpen(96, 96) + "<g id='g0'><rect width='96' height='96' fill='red'/></g>";
    for (int i = 1; i <= depth; ++i)
        svg += "<g id='g" + QByteArray::number(i) + "'><use xlink:href='#g" + QByteArray::number(i - 1) +
               "'/></g>";
    svg += "</svg>";
    return svg;
}

// `levels` groups of ten uses of the group before: 10^levels shapes to draw
// from a document of a few kilobytes.
inline QByteArray useFanOut(int levels = 10)
{
    QByteArray svg = svgOpen(96, 96) + "<defs><rect id='f0' width='96' height='96' fill='red'/>";
    for (int level = 1; level <= levels; ++level) {
        svg += "<g id='f" + QByteArray::number(level) + "'>";
        for (int i = 0; i < 10; ++i)
            svg += "<use xlink:href='#f" + QByteArray::number(level - 1) + "'/>";
        svg += "</g>";
    }
    svg += "</defs><use xlink:href='#f" + QByteArray::number(levels) + "'/></svg>";
    return svg;
}

// A long zigzag stroked with dashes a thousandth of a unit long, in a
// document of about `bytes` bytes.
inline QByteArray tinyDashes(int bytes = 34 * 1024)
{
    QByteArray svg = svgOpen(96, 96) + "<path fill='none' stroke='black' stroke-dasharray='0.001' d='M0 0";
    while (svg.size() < bytes)
        svg += " l96 1 l-96 1";
    svg += "'/></svg>";
    return svg;
}

// A poster carrying `count` embedded pictures whose headers claim
// `side` x `side` pixels each (7000: almost 200 MB apiece once decoded).
inline QByteArray embeddedRasters(int count = 30, int side = 7000)
{
    QImage blank(side, side, QImage::Format_Mono);
    blank.fill(0);
    const QByteArray png = testimages::encode(blank, "PNG").toBase64();
    QByteArray svg = svgOpen(1000, 1500);
    for (int i = 0; i < count; ++i)
        svg += "<image width='1000' height='1500' xlink:href='data:image/png;base64," + png + "'/>";
    svg += "</svg>";
    return svg;
}

inline QByteArray progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A small progressive JPEG whose frame header claims `size`: the decoder
// holds (and clears) the coefficients of the whole claimed picture before
// it finds the data missing, about 180 MB for 8000 x 7500.
inline QByteArray progressiveJpegClaiming(const QSize &size)
{
    QByteArray jpeg = progressiveJpeg(testimages::picture({16, 16}));
    const qsizetype frame = jpeg.indexOf("\xFF\xC2");
    if (frame < 0)
        return {};
    // Marker, length (2), precision (1), then height and width (2 each).
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height() & 0xFF);
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width() & 0xFF);
    return jpeg;
}

// JPEG bodies put together segment by segment, for pictures no encoder
// writes: each table is the smallest the decoder accepts (one quantisation
// table of ones, a DC and an AC Huffman table of one one-bit code each, so
// that zero bytes of entropy data decode as empty blocks).
namespace jpegparts {

inline QByteArray segment(quint8 marker, const QByteArray &payload)
{
    const int length = int(payload.size()) + 2;
    QByteArray s;
    s += char(0xFF);
    s += char(marker);
    s += char(length >> 8);
    s += char(length & 0xFF);
    return s + payload;
}

inline QByteArray soi()
{
    return QByteArray("\xFF\xD8", 2);
}

inline QByteArray eoi()
{
    return QByteArray("\xFF\xD9", 2);
}

inline QByteArray quantTable()
{
    return segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));
}

// A frame of `components` components (ids 1, 2, 3…), each sampled 1 x 1.
inline QByteArray frame(quint8 sof, const QSize &size, int components)
{
    QByteArray p;
    p += char(8);
    p += char(size.height() >> 8);
    p += char(size.height() & 0xFF);
    p += char(size.width() >> 8);
    p += char(size.width() & 0xFF);
    p += char(components);
    for (int i = 1; i <= components; ++i) {
        p += char(i);
        p += char(0x11);
        p += char(0);
    }
    return segment(sof, p);
}

// `acSymbol` is what the one AC code means: 0 is end of block; 0x01 is a
// coefficient of magnitude one right after the last, so that zero bits, as
// a decoder supplies past the data, fill every coefficient of a band.
inline QByteArray huffmanTables(quint8 acSymbol = 0)
{
    QByteArray dc(1, char(0x00));
    dc += char(1);
    dc += QByteArray(15, 0);
    dc += char(0); // category 0: no difference
    QByteArray ac(1, char(0x10));
    ac += char(1);
    ac += QByteArray(15, 0);
    ac += char(acSymbol);
    return segment(0xC4, dc + ac);
}

// A restart marker after every `interval` MCUs.
inline QByteArray restartInterval(int interval)
{
    QByteArray p;
    p += char(interval >> 8);
    p += char(interval & 0xFF);
    return segment(0xDD, p);
}

inline QByteArray scan(const QList<int> &components, int ss, int se, int ah, int al)
{
    QByteArray p;
    p += char(components.size());
    for (int id : components) {
        p += char(id);
        p += char(0);
    }
    p += char(ss);
    p += char(se);
    p += char((ah << 4) | al);
    return segment(0xDA, p);
}

// Two bytes a decoder skips between segments ("FF 00" is no marker) followed
// by two bytes it skips as stray data, which a reader that takes any FF xx
// for a marker reads as a segment `length` bytes long.
inline QByteArray skippedBytes(int length)
{
    QByteArray s("\xFF\x00", 2);
    s += char(length >> 8);
    s += char(length & 0xFF);
    return s;
}

} // namespace jpegparts

// A sequential JPEG whose first scan carries only the first of its three
// components: the decoder expects the others in later scans and holds the
// whole picture's coefficients (360 MB for 8000 x 7500) from a body of a
// few hundred bytes.
inline QByteArray jpegSequentialInSeveralScans(const QSize &size = {8000, 7500})
{
    using namespace jpegparts;
    return soi() + quantTable() + frame(0xC0, size, 3) + huffmanTables() + scan({1}, 0, 63, 0, 0) +
           QByteArray(4, 0) + eoi();
}

// A progressive greyscale JPEG of `size` whose first scan is followed by
// `hidden` scans that each walk every block again; the bytes between them
// read, to a walk that takes "FF 00" for a marker, as one segment that spans
// them all.
inline QByteArray jpegScansBehindStuffing(const QSize &size = {5600, 5600}, int hidden = 3000)
{
    using namespace jpegparts;
    QByteArray refinements;
    for (int i = 0; i < hidden; ++i)
        refinements += scan({1}, 0, 0, 1, 0);
    // An empty marker ends the first scan's data; the "segment" then runs
    // from its length field up to the end of image.
    return soi() + quantTable() + frame(0xC2, size, 1) + huffmanTables() + scan({1}, 0, 0, 0, 1) +
           QByteArray(2, 0) + QByteArray("\xFF\x01", 2) + skippedBytes(int(refinements.size()) + 2) +
           refinements + eoi();
}

// A progressive JPEG of `size` (three components) hidden behind stuffing
// right after the start of image, followed past its own end of image by a
// small greyscale picture that is all a walk that takes "FF 00" for a marker
// sees.
inline QByteArray jpegFrameBehindStuffing(const QSize &size = {8000, 7500})
{
    using namespace jpegparts;
    const QByteArray real = quantTable() + frame(0xC2, size, 3) + huffmanTables() +
                            scan({1, 2, 3}, 0, 0, 0, 0) + QByteArray(2, 0) + eoi();
    const QByteArray decoy = quantTable() + frame(0xC0, {16, 16}, 1) + huffmanTables() +
                             scan({1}, 0, 63, 0, 0) + QByteArray(4, 0) + eoi();
    return soi() + skippedBytes(int(real.size()) + 2) + real + decoy;
}

// A progressive greyscale JPEG of `size` with a restart marker before every
// block, and no entropy data between them: each block is decoded in full
// from the zero bits the decoder supplies, all 63 coefficients of the band
// filled, in each of `scans` scans over the whole picture. Its block visits
// stay under the decoder's count (8 million by default: 2000 x 2000 is
// 62 500 blocks, 127 scans of them), its body under a backdrop's 16 MB.
inline QByteArray jpegRestartBeforeEveryBlock(const QSize &size = {2000, 2000}, int scans = 127)
{
    using namespace jpegparts;
    const int blocks = ((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    QByteArray markers;
    markers.reserve(qsizetype(blocks) * 2);
    for (int i = 0; i + 1 < blocks; ++i) {
        markers += char(0xFF);
        markers += char(0xD0 + (i % 8));
    }
    QByteArray jpeg = soi() + quantTable() + frame(0xC2, size, 1) + huffmanTables(0x01) + restartInterval(1);
    jpeg.reserve(jpeg.size() + qsizetype(scans) * (markers.size() + 16));
    jpeg += scan({1}, 0, 0, 0, 0) + markers;
    for (int i = 1; i < scans; ++i)
        jpeg += scan({1}, 1, 63, 0, 0) + markers;
    return jpeg + eoi();
}

// PNG bodies put together chunk by chunk.
namespace pngparts {

inline QByteArray bigEndian(quint32 value)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b += char((value >> shift) & 0xFF);
    return b;
}

inline QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    const auto crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc);
}

// The zlib stream of `bytes` (qCompress puts the length before one).
inline QByteArray deflated(const QByteArray &bytes, int level = 9)
{
    return qCompress(bytes, level).mid(4);
}

// An 8-bit RGBA PNG of `image`, Adam7-interlaced when asked (which Qt's
// writer never does).
inline QByteArray rgba(const QImage &image, bool interlaced)
{
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = source.width();
    const int h = source.height();
    QByteArray raw;
    const auto addRows = [&](int x0, int xStep, int y0, int yStep) {
        if (x0 >= w || y0 >= h)
            return;
        for (int y = y0; y < h; y += yStep) {
            raw += char(0); // no filter
            const uchar *line = source.constScanLine(y);
            for (int x = x0; x < w; x += xStep)
                raw += QByteArray(reinterpret_cast<const char *>(line + x * 4), 4);
        }
    };
    if (interlaced) {
        const int x0[] = {0, 4, 0, 2, 0, 1, 0};
        const int xStep[] = {8, 8, 4, 4, 2, 2, 1};
        const int y0[] = {0, 0, 4, 0, 2, 0, 1};
        const int yStep[] = {8, 8, 8, 4, 4, 2, 2};
        for (int pass = 0; pass < 7; ++pass)
            addRows(x0[pass], xStep[pass], y0[pass], yStep[pass]);
    } else {
        addRows(0, 1, 0, 1);
    }
    QByteArray header = bigEndian(quint32(w)) + bigEndian(quint32(h));
    header += char(8);                  // bits a channel
    header += char(6);                  // RGBA
    header += char(0);                  // deflate
    header += char(0);                  // adaptive filters
    header += char(interlaced ? 1 : 0); // Adam7
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflated(raw)) +
           chunk("IEND", {});
}

} // namespace pngparts

// A PNG of `size` at 16 bits a channel (RGBA) whose every row is
// Paeth-filtered: rows of zeros with one byte of noise every `noiseEvery`
// bytes, so that the wire carries under 2 MB for a poster at its 40 MP
// limit while libpng unfilters every byte of the 320 MB: more than a
// second of one core to decode. Making it costs seconds of a core (the
// 320 MB are written and deflated), so it is made once per build tree and
// kept in a file beside the tests, and once per program in memory.
inline QByteArray pngPaethFiltered(const QSize &size = {5000, 8000}, int noiseEvery = 4200)
{
    static QMutex mutex;
    static QHash<QString, QByteArray> made;
    const QString key = QStringLiteral("%1x%2-%3").arg(size.width()).arg(size.height()).arg(noiseEvery);
    const QMutexLocker lock(&mutex);
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    // The file's name carries what shapes its bytes; a change to the
    // recipe below changes the version.
    const QString kept = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/test-fixtures/png-paeth-v2-%1.png").arg(key);
    if (QFile file(kept); file.open(QIODevice::ReadOnly))
        return made[key] = file.readAll();
    const qsizetype rowBytes = qsizetype(size.width()) * 8 + 1;
    QByteArray raw(rowBytes * size.height(), 0);
    quint32 seed = 5;
    for (qsizetype at = 0; at < raw.size(); at += noiseEvery) {
        seed = seed * 1664525u + 1013904223u;
        raw[at] = char(seed >> 24);
    }
    for (int y = 0; y < size.height(); ++y)
        raw[rowBytes * y] = char(4); // Paeth
    QByteArray header =
        pngparts::bigEndian(quint32(size.width())) + pngparts::bigEndian(quint32(size.height()));
    header += char(16); // bits a channel
    header += char(6);  // RGBA
    header += char(0);  // deflate
    header += char(0);  // adaptive filters
    header += char(0);  // not interlaced
    // zlib's fastest level: the best one would spend seconds more to save a
    // megabyte of loopback.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngparts::chunk("IHDR", header) +
                           pngparts::chunk("IDAT", pngparts::deflated(raw, 1)) + pngparts::chunk("IEND", {});
    // Written whole or not at all: test programs running at once each
    // either find the file whole or make their own.
    QDir().mkpath(QFileInfo(kept).absolutePath());
    if (QSaveFile file(kept); file.open(QIODevice::WriteOnly) && file.write(png) == png.size())
        file.commit();
    return made[key] = png;
}

// An ordinary icon (red over blue) whose header is followed by `count`
// compressed text chunks of `textBytes` bytes each, just under what libpng
// inflates for one chunk by default: 20 of them make about 150 KB that
// inflate to 160 MB; 240 make 1.85 MB for 1.9 GB.
inline QByteArray pngWithTextChunks(int count, int textBytes = 7900000)
{
    QImage icon(192, 96, QImage::Format_RGB32);
    icon.fill(qRgb(200, 30, 30));
    for (int y = 48; y < 96; ++y)
        for (int x = 0; x < 192; ++x)
            icon.setPixel(x, y, qRgb(30, 30, 200));
    const QByteArray png = testimages::encode(icon, "PNG");
    const qsizetype afterHeader = 8 + 25; // signature, IHDR
    QByteArray text("Comment");
    text += char(0); // end of keyword
    text += char(0); // deflate
    text += pngparts::deflated(QByteArray(textBytes, 'a'));
    const QByteArray one = pngparts::chunk("zTXt", text);
    QByteArray chunks;
    chunks.reserve(one.size() * count);
    for (int i = 0; i < count; ++i)
        chunks += one;
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// A BMP of `size` stored as 8-bit run lengths whose data is only its end:
// 1 080 bytes that a reader makes into a picture of one byte a pixel.
inline QByteArray bmpRle8Claiming(const QSize &size = {10000, 6000})
{
    const auto le32 = [](quint32 v) {
        QByteArray b;
        for (int shift = 0; shift < 32; shift += 8)
            b += char((v >> shift) & 0xFF);
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b;
        b += char(v & 0xFF);
        b += char(v >> 8);
        return b;
    };
    const QByteArray data("\x00\x01", 2); // end of bitmap
    const quint32 offset = 14 + 40 + 256 * 4;
    QByteArray bmp("BM");
    bmp += le32(offset + quint32(data.size())) + le32(0) + le32(offset);
    bmp += le32(40) + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1) + le16(8);
    bmp += le32(1) /* run lengths of 8 bits */ + le32(quint32(data.size())) + le32(2835) + le32(2835);
    bmp += le32(256) + le32(0);
    for (int i = 0; i < 256; ++i)
        bmp += le32(quint32(qRgb(i, i, i)) & 0xFFFFFF);
    return bmp + data;
}

// A picture of `size` in one colour at the given depth (paletted 8-bit or
// 1-bit), as PNG: a few tens of kilobytes that a reader makes into a picture
// of one byte (or one bit) a pixel.
inline QByteArray pngAtLowDepth(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(40, 120, 40), qRgb(200, 200, 200)});
    image.fill(0);
    return testimages::encode(image, "PNG");
}

// GIF bodies written with uncompressed LZW data (a clear code before the
// code table would grow), enough for small pictures and for headers that
// claim large ones.
namespace gifparts {

struct Picture
{
    Picture(const QRect &where, const QByteArray &indices)
        : rect(where)
        , pixels(indices)
    {}

    QRect rect;           // on the logical screen
    QByteArray pixels;    // colour indices, rect.width() * rect.height(), row by row
    QList<QRgb> colours;  // a local colour table when not empty
    int transparent = -1; // the transparent index, -1 for none
    bool interlaced = false;
};

inline int tableBits(qsizetype colours)
{
    int bits = 1;
    while ((qsizetype(1) << bits) < colours)
        ++bits;
    return bits;
}

inline QByteArray colourTable(const QList<QRgb> &colours)
{
    QByteArray t;
    const qsizetype size = qsizetype(1) << tableBits(colours.size());
    for (qsizetype i = 0; i < size; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        t += char(qRed(c));
        t += char(qGreen(c));
        t += char(qBlue(c));
    }
    return t;
}

inline QByteArray lzw(const QByteArray &indices, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    const int width = minimumCodeSize + 1;
    const int perGroup = clear - 2; // literals before the table would need a wider code
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            packed += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % perGroup == 0)
            put(clear);
        put(quint8(indices[i]));
    }
    put(clear + 1);
    if (count > 0)
        packed += char(bits & 0xFF);
    QByteArray blocks(1, char(minimumCodeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks += char(block.size());
        blocks += block;
    }
    blocks += char(0);
    return blocks;
}

inline QByteArray word(int value)
{
    QByteArray w;
    w += char(value & 0xFF);
    w += char((value >> 8) & 0xFF);
    return w;
}

// The rows of `pixels` (width w) in the order an interlaced GIF sends them.
inline QByteArray interlacedRows(const QByteArray &pixels, int w, int h)
{
    QByteArray out;
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < h; y += steps[pass])
            out += pixels.mid(qsizetype(y) * w, w);
    return out;
}

inline QByteArray gif(const QSize &screen, const QList<QRgb> &colours, const QList<Picture> &pictures)
{
    QByteArray g("GIF89a");
    g += word(screen.width()) + word(screen.height());
    g += char(0x80 | (tableBits(colours.size()) - 1)); // a global table
    g += char(0);                                      // background index
    g += char(0);
    g += colourTable(colours);
    for (const Picture &p : pictures) {
        if (p.transparent >= 0) {
            g += QByteArray("\x21\xF9\x04\x01", 4);
            g += word(0);
            g += char(p.transparent);
            g += char(0);
        }
        g += char(0x2C);
        g += word(p.rect.x()) + word(p.rect.y()) + word(p.rect.width()) + word(p.rect.height());
        quint8 flags = p.interlaced ? 0x40 : 0;
        const QList<QRgb> &table = p.colours.isEmpty() ? colours : p.colours;
        if (!p.colours.isEmpty())
            flags |= 0x80 | (tableBits(p.colours.size()) - 1);
        g += char(flags);
        if (!p.colours.isEmpty())
            g += colourTable(p.colours);
        const QByteArray rows =
            p.interlaced ? interlacedRows(p.pixels, p.rect.width(), p.rect.height()) : p.pixels;
        g += lzw(rows, qMax(2, tableBits(table.size())));
    }
    g += char(0x3B);
    return g;
}

// `w` x `h` indices: the top half `top`, the bottom half `bottom`.
inline QByteArray halves(int w, int h, char top, char bottom)
{
    return QByteArray(qsizetype(w) * (h / 2), top) + QByteArray(qsizetype(w) * (h - h / 2), bottom);
}

} // namespace gifparts

// A GIF whose logical screen is `screen` and whose only picture is one
// pixel: the screen is what a decoder allocates.
inline QByteArray gifScreenFarLargerThanItsPicture(const QSize &screen = {7500, 7500})
{
    return gifparts::gif(screen, {qRgb(200, 30, 30), qRgb(30, 30, 200)},
                         {{QRect(0, 0, 1, 1), QByteArray(1, 0)}});
}

} // namespace hostileart
