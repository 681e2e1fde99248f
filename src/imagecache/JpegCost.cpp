#include "imagecache/JpegCost.h"

#include <QList>

namespace imagecache {
namespace {

struct Component
{
    int h = 1;
    int v = 1;
};

int readU16(const QByteArray &bytes, qsizetype at)
{
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

bool isFrameMarker(quint8 marker)
{
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

// Blocks of 8 x 8 coefficients the decoder holds for the whole picture,
// each component padded to whole units as the decoder lays them out.
qint64 coefficientBlocks(int width, int height, const QList<Component> &components)
{
    int hMax = 1;
    int vMax = 1;
    for (const Component &c : components) {
        hMax = qMax(hMax, c.h);
        vMax = qMax(vMax, c.v);
    }
    qint64 blocks = 0;
    for (const Component &c : components) {
        const qint64 across = ceilDiv(ceilDiv(qint64(width) * c.h, hMax), 8);
        const qint64 down = ceilDiv(ceilDiv(qint64(height) * c.v, vMax), 8);
        blocks += ceilDiv(across, c.h) * c.h * ceilDiv(down, c.v) * c.v;
    }
    return blocks;
}

// The position just past the entropy-coded data that starts at `at`: the
// next marker other than a stuffed zero or a restart marker.
qsizetype skipEntropyData(const QByteArray &body, qsizetype at)
{
    const qsizetype size = body.size();
    while (at + 1 < size) {
        const qsizetype ff = body.indexOf(char(0xFF), at);
        if (ff < 0 || ff + 1 >= size)
            return size;
        const quint8 next = quint8(body[ff + 1]);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
            at = ff + 1;
            continue;
        }
        return ff;
    }
    return size;
}

} // namespace

JpegLayout jpegLayout(const QByteArray &body)
{
    JpegLayout layout;
    const qsizetype size = body.size();
    if (size < 4 || quint8(body[0]) != 0xFF || quint8(body[1]) != 0xD8)
        return layout;
    QList<Component> components;
    qsizetype at = 2;
    bool sawFrame = false;
    while (at + 1 < size) {
        if (quint8(body[at]) != 0xFF) {
            // Stray bytes where a marker belongs: the decoder skips to the
            // next one, and so does this walk.
            const qsizetype next = body.indexOf(char(0xFF), at);
            if (next < 0)
                break;
            at = next;
        }
        while (at + 1 < size && quint8(body[at + 1]) == 0xFF)
            ++at; // fill bytes
        if (at + 1 >= size)
            break;
        const quint8 marker = quint8(body[at + 1]);
        at += 2;
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        if (at + 2 > size)
            break;
        const int length = readU16(body, at);
        if (length < 2 || at + length > size)
            break; // cut short: what is counted so far holds
        if (isFrameMarker(marker)) {
            if (sawFrame || length < 8)
                return layout; // a second frame, or a frame too short to read
            sawFrame = true;
            layout.frameType = marker & 0x0F;
            layout.height = readU16(body, at + 3);
            layout.width = readU16(body, at + 5);
            const int count = quint8(body[at + 7]);
            if (count < 1 || length < 8 + 3 * count)
                return layout;
            for (int i = 0; i < count; ++i) {
                const quint8 sampling = quint8(body[at + 8 + 3 * i + 1]);
                components.append({qMax(1, sampling >> 4), qMax(1, sampling & 0x0F)});
            }
        }
        at += length;
        if (marker == 0xDA) { // start of scan: its data runs to the next marker
            if (!sawFrame)
                return layout;
            ++layout.scans;
            at = skipEntropyData(body, at);
        }
    }
    if (!sawFrame)
        return layout;
    layout.readable = true;
    layout.coefficientBytes = coefficientBlocks(layout.width, layout.height, components) * 64 * 2;
    return layout;
}

bool jpegCostIsBounded(const QByteArray &body)
{
    const JpegLayout layout = jpegLayout(body);
    if (!layout.readable || layout.frameType < 0 || layout.frameType > 2)
        return false;
    if (layout.scans > kMaxJpegScans)
        return false;
    if (layout.scans <= 1 && layout.frameType != 2)
        return true;
    const qint64 blocks = layout.coefficientBytes / 128;
    return layout.coefficientBytes <= kMaxJpegCoefficientBytes &&
           blocks * qMax(1, layout.scans) <= kMaxJpegBlockVisits;
}

} // namespace imagecache
