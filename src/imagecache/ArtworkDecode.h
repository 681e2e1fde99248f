#pragma once

#include "imagecache/Kind.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <atomic>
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
// - PNG, BMP and WebP through Qt's image readers, whose size is the one their
//   decoder allocates, held by the size rule and by the readers' process-wide
//   allocation limit.
//
// A decode can be asked to stop through a flag (the program is ending): the
// JPEG and GIF decoders look at it between rows and give up.
namespace imagecache {

// The size a picture of `source` pixels is decoded to (never larger than
// `source`), or an invalid size when a picture that large is refused.
using SizeRule = std::function<QSize(const QSize &source)>;

// Set when work under way should stop soon and give nothing back.
using StopFlag = std::atomic<bool>;

// The rule of a kind: more than maxSourcePixels(kind) pixels is refused, any
// other picture is decoded at boundedSize(source, kind).
SizeRule sizeRuleFor(Kind kind);

// The picture in `body` at the size `sizeFor` gives for it, or a null image
// when the body is no artwork, is refused, does not decode or `stop` was set.
QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const StopFlag *stop = nullptr);

} // namespace imagecache
