#pragma once

#include <QImage>
#include <QPixmap>

namespace image_utils {

// The image scaled to cover width x height (centre-cropped) and clipped to
// a rounded rectangle of `radius`, for a device pixel ratio. A null image
// gives a transparent pixmap of that size.
QPixmap roundedFit(const QImage &image, int width, int height, int radius, double devicePixelRatio);

} // namespace image_utils
