#pragma once

#include <QByteArray>

// Which decoder may read a downloaded artwork body. Artwork comes from
// outside servers, so every decode must be bounded: a raster decoder is held
// to the kind's limits by the decoder itself (ArtworkDecode.h). A vector
// document has no such bound: how long it draws and how much it holds depends
// on nesting, reused elements, dash patterns, embedded pictures and the
// geometry itself, and one document can take the process down (a deep chain
// of reused elements overflows the drawing thread's stack) or take gigabytes
// and minutes. So SVG artwork from servers is refused whole and only raster
// formats are decoded; the program's own SVG icons come from its resources
// and never pass through here.
namespace imagecache {

// The image-reader format to decode `body` with ("jpeg", "png", "gif", "bmp"
// or "webp"), or an empty array when the body is no image or is refused.
QByteArray artworkFormat(const QByteArray &body);

} // namespace imagecache
