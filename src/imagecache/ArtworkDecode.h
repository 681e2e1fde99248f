#pragma once

#include "imagecache/DecodeBudget.h"
#include "imagecache/Kind.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

// Decoding of artwork that comes from outside servers. A body is decoded only
// when artworkFormat() names a raster format for it, and each decode is held
// to its bounds by the decoder that spends the memory and the time:
//
// - JPEG through libjpeg (JpegDecode.h): the picture's size as libjpeg reads
//   it from the frame header, the library's own memory manager limit for the
//   coefficients a picture sent in several scans keeps, and a count of scans
//   and of coefficient blocks in libjpeg's progress hook;
// - GIF through giflib (GifDecode.h): only the first picture is decoded, onto
//   the logical screen, and both the screen and that picture's own rectangle
//   are checked against the size rule before anything is allocated;
// - PNG through libpng (PngDecode.h): every chunk but the pixels, palette and
//   transparency is skipped unread, libpng's own limits on chunks and sides
//   are set, and the rows are reduced as they arrive;
// - BMP and WebP through Qt's image readers: the picture the reader makes is
//   held to kQtReadBytes counted at four bytes a pixel whatever its depth
//   (what it would become), by a check of its header and by the readers' own
//   allocation limit, which counts the same way; it is then reduced a band
//   of rows at a time, so no full-size 32-bit copy of it is ever made.
//
// Every decode has a budget (DecodeBudget.h): the CPU time of its thread and
// the program's request to stop. Each decoder checks it at its own progress
// points (libjpeg's progress hook, each row of libpng and giflib, each read
// Qt's readers make from the body and each band of the reduction) and gives
// up once it is spent.
namespace imagecache {

// The size a picture of `source` pixels is decoded to (never larger than
// `source`), or an invalid size when a picture that large is refused.
using SizeRule = std::function<QSize(const QSize &source)>;

// The most bytes a picture read by one of Qt's readers may take, counted at
// four bytes a pixel (32 megapixels).
inline constexpr qint64 kQtReadBytes = 128LL * 1024 * 1024;

// The rule of a kind: more than maxSourcePixels(kind) pixels is refused, any
// other picture is decoded at boundedSize(source, kind).
SizeRule sizeRuleFor(Kind kind);

// The picture in `body` at the size `sizeFor` gives for it, or a null image
// when the body is no artwork, is refused, does not decode, goes past its
// budget (`cpuSeconds` of its thread's CPU time) or `stop` was set. Nothing
// thrown inside a decoder leaves it.
QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const StopFlag *stop = nullptr,
                     double cpuSeconds = kDecodeCpuSeconds);
// The same, held to `budget`, made on the calling thread.
QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget);

} // namespace imagecache
