#pragma once

#include "imagecache/ArtworkDecode.h"
#include "imagecache/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

// PNG artwork decoded with libpng, bounded inside the library.
//
// Before its pixels a PNG may carry any number of ancillary chunks, text
// compressed a thousandfold among them, which a reader that keeps them
// inflates and holds whole. Artwork needs none of them, so:
// - every ancillary chunk but the transparency (text, colour profiles,
//   suggested palettes, unknown chunks) is skipped unread, never inflated nor
//   kept; libpng's own limits stand behind that: at most kPngChunkCache
//   chunks kept and kPngChunkBytes for any one chunk's data;
// - the width and height libpng accepts are at most kPngMaxSide each, so
//   its row buffers stay small, and the picture's size is held to the size
//   rule before any pixel is read;
// - the rows are read one at a time (each pass of an interlaced picture in
//   turn) and reduced as they arrive (BoxReduce.h): no full-size copy of the
//   picture is ever made, whatever its depth;
// - the decode's budget is checked before every row.
namespace imagecache {

inline constexpr int kPngMaxSide = 65535;
inline constexpr int kPngChunkCache = 32;
inline constexpr size_t kPngChunkBytes = 1024 * 1024;

// The picture at the size `sizeFor` gives, or a null image when it is
// refused, does not decode or goes past its budget.
QImage decodePng(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget);

} // namespace imagecache
