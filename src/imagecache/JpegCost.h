#pragma once

#include <QByteArray>

// What decoding a JPEG costs beyond its pixels. A JPEG sent in one scan is
// decoded a row of blocks at a time, whatever its size. One sent in several
// scans (a progressive JPEG) keeps every coefficient of the whole picture in
// memory until the last scan, however small the picture is asked for, and
// every scan walks all of them again: a header that claims a large picture
// costs hundreds of megabytes, and thousands of tiny scans cost minutes.
namespace imagecache {

struct JpegLayout
{
    bool readable = false; // markers parse up to the first scan
    int frameType = -1;    // the SOF marker's low nibble (0 baseline, 1 extended, 2 progressive)
    int width = 0;
    int height = 0;
    int scans = 0;               // start-of-scan markers in the body
    qint64 coefficientBytes = 0; // the whole picture's coefficients (two bytes each)
};

// Walks the markers of a JPEG body (without decoding any entropy-coded data).
JpegLayout jpegLayout(const QByteArray &body);

// True when the body decodes within fixed bounds: a sequential Huffman frame
// (baseline or extended) or a progressive one, at most kMaxJpegScans scans,
// and for a body of more than one scan, coefficients of at most
// kMaxJpegCoefficientBytes and at most kMaxJpegBlockVisits blocks walked over
// all scans. The picture's own size is the caller's to check.
bool jpegCostIsBounded(const QByteArray &body);

inline constexpr int kMaxJpegScans = 256;
inline constexpr qint64 kMaxJpegCoefficientBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxJpegBlockVisits = 8LL * 1000 * 1000;

} // namespace imagecache
