#pragma once

#include "TestImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>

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

} // namespace hostileart
