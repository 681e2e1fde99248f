#pragma once

#include "imagecache/ArtworkDecode.h"
#include "imagecache/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

// GIF artwork decoded with giflib, bounded by what is decoded.
//
// A GIF states two sizes: its logical screen, and the rectangle of each
// picture in it, which may lie partly or wholly outside the screen and be far
// larger. Artwork shows the first picture only, so only that one is decoded,
// onto a canvas of the logical screen (of the first picture's extent when the
// screen states no size). Both the canvas and the picture's own rectangle
// are held to the size rule before anything is allocated for them; the
// picture's rows are decoded one at a time into one row buffer and only
// their part on the canvas is kept. The canvas holds one byte a pixel and is
// reduced to the asked size by averaging, so no full-size 32-bit copy of a
// large screen is ever made. The decode's budget is checked before each
// record, each row decoded and each row of the reduction.
namespace imagecache {

// The first picture at the size `sizeFor` gives for the canvas, or a null
// image when either size is refused, the body does not decode or the budget
// is spent.
QImage decodeGif(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget);

} // namespace imagecache
