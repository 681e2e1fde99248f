#pragma once

#include <QByteArray>

// Which decoder may read a downloaded artwork body. Artwork comes from
// outside servers: a decoder that follows references inside the data (an SVG
// <image> naming a local file, or a path that blocks on read) would show
// local pixels or hang the decode. Only raster formats, and SVG documents
// that reference nothing outside themselves, are decoded.
namespace imagecache {

// The image-reader format to decode `body` with ("jpeg", "png", "gif", "bmp",
// "webp" or "svg"), or an empty array when the body is no image or is refused.
QByteArray artworkFormat(const QByteArray &body);

// True when the SVG document references nothing outside itself: every href
// and url() names a fragment ("#id") of the document, or is a data: image of
// a raster format. A document that does not parse is not self-contained.
bool isSelfContainedSvg(const QByteArray &document);

} // namespace imagecache
