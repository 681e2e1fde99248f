/*
 * Scales an image to cover the target in device pixels, cuts out its centre and paints that
 * through a rounded clip onto a transparent pixmap.
 */
#include "kit/draw/RoundedFit.h"

#include "kit/draw/RenderHintsGuard.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace image_utils {

QPixmap roundedFit(const QImage &image, int width, int height, int radius, double devicePixelRatio)
{
    const QSize device(int(std::lround(width * devicePixelRatio)),
                       int(std::lround(height * devicePixelRatio)));
    if (device.isEmpty())
        return {};
    QPixmap pixmap(device);
    // With the ratio set before painting starts, the target and radius below are in logical units.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    if (image.isNull())
        return pixmap;

    const QImage covering = image.scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Truncated where device is rounded: 35 at ratio 1.25 gives a 43 pixel crop for 44 device
    // pixels, and drawImage stretches it over the target.
    const int cropWidth = int(width * devicePixelRatio);
    const int cropHeight = int(height * devicePixelRatio);
    const int x = std::max(0, (covering.width() - cropWidth) / 2);
    const int y = std::max(0, (covering.height() - cropHeight) / 2);
    const QImage crop = covering.copy(x, y, cropWidth, cropHeight);

    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    QPainterPath clip;
    const QRectF target(0, 0, width, height);
    clip.addRoundedRect(target, radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(target, crop);
    return pixmap;
}

} // namespace image_utils
