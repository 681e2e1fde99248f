/*
 * Picks initials from texts and paints them on an accent disc, or crops a picture to a circle.
 * Both pixmaps are allocated in device pixels and given the application's pixel ratio before a
 * painter opens on them, so the drawing works in logical units from 0 to size. What lies outside
 * the circle stays transparent.
 */
#include "kit/draw/Avatar.h"

#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/Fonts.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace avatar {

namespace {

qreal applicationPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QString firstLetter(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed.left(1).toUpper();
}

} // namespace

QString computeInitials(const QString &firstname, const QString &lastname, const QString &email)
{
    // One name is enough: "ada" with an empty last name gives "A", and the e-mail is not
    // consulted.
    const QString initials = firstLetter(firstname) + firstLetter(lastname);
    if (!initials.isEmpty())
        return initials;
    const QString mail = firstLetter(email);
    return mail.isEmpty() ? QStringLiteral("?") : mail;
}

QPixmap initialsPixmap(const QString &initials, int size)
{
    if (size < 1)
        return {};
    const qreal ratio = applicationPixelRatio();
    const int side = int(std::lround(size * ratio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::toColor(theme::accentPalette().accent()));
    painter.drawEllipse(QRectF(0, 0, size, size));
    painter.setPen(theme::toColor(theme::roles()->textOnAccent));
    // The font scales with the badge: size 40 gives 16.8, rounded to 17.
    painter.setFont(ui::fonts::get(int(std::lround(size * 0.42)), ui::fonts::Semibold, ui::fonts::None));
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, initials);
    return pixmap;
}

QPixmap circleCroppedPixmap(const QImage &image, int size)
{
    const qreal ratio = applicationPixelRatio();
    const int side = int(size * ratio);
    // Testing the device side also rejects zero and negative sizes.
    if (side < 1)
        return {};
    QImage square;
    if (!image.isNull()) {
        // Expanding covers the square and leaves an excess on one axis, cropped evenly below:
        // 200x100 with side 50 becomes 100x50, then loses 25 columns at each side.
        square = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        if (square.size() != QSize(side, side))
            square = square.copy((square.width() - side) / 2, (square.height() - side) / 2, side, side);
    }

    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    // A null image still yields a transparent pixmap of the full size.
    if (square.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size, size));
    painter.setClipPath(circle);
    painter.drawImage(QRectF(0, 0, size, size), square);
    return pixmap;
}

} // namespace avatar
