/*
 * Paints a scrim with a centred logo whose opacity and scale are set from outside, each setter
 * asking for a repaint. The vector logo is rendered once into a pixmap at the largest scale, and
 * paints draw that pixmap scaled down. The pixmap is tied to an overlay size and a device pixel
 * ratio, and is made again when either differs.
 */
#include "player/ui/windows/StandbyOverlay.h"

#include "kit/draw/RenderHintsGuard.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace player {
namespace {

// The logo's largest scale: where the close animation starts.
constexpr double kLargestLogoScale = 1.28;

} // namespace

StandbyOverlay::StandbyOverlay(QWidget *parent)
    : QWidget(parent)
    , m_logo(new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this))
{
    setObjectName(QStringLiteral("MultiScreenStandby"));
    // paintEvent fills the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_NoSystemBackground);
}

StandbyOverlay::~StandbyOverlay() = default;

void StandbyOverlay::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void StandbyOverlay::setLogoScale(double scale)
{
    m_logoScale = scale;
    update();
}

QRectF StandbyOverlay::logoRect() const
{
    return logoRectFor(QSizeF(size()), m_logoScale);
}

QRectF StandbyOverlay::logoRectFor(const QSizeF &area, double scale) const
{
    if (!m_logo->isValid())
        return {};
    const QSize native = m_logo->defaultSize();
    if (native.width() <= 0 || native.height() <= 0)
        return {};
    // The logo may take 18% of the width and 11% of the height, whichever limits it more. In 1920
    // x 1080 a 200 x 50 logo gets min(1.728, 2.376), so 345.6 x 86.4 at scale 1.
    const double factor =
        std::min(0.18 * area.width() / native.width(), 0.11 * area.height() / native.height()) * scale;
    const QSizeF size(native.width() * factor, native.height() * factor);
    return QRectF(QPointF((area.width() - size.width()) / 2.0, (area.height() - size.height()) / 2.0), size);
}

bool StandbyOverlay::isPreparedFor(const QSize &size) const
{
    return !m_logoPicture.isNull() && m_preparedSize == size && m_preparedRatio == devicePixelRatioF();
}

void StandbyOverlay::prepare(const QSize &size)
{
    if (isPreparedFor(size))
        return;
    const QRectF largest = logoRectFor(QSizeF(size), kLargestLogoScale);
    if (largest.isEmpty())
        return;
    // Rendering the vector logo is the costly part of a paint; done here it
    // happens once per window size instead of in every paint of the close.
    const qreal ratio = devicePixelRatioF();
    // Rounded up to whole device pixels, so a fractional edge of the logo still has room.
    const QSize pixels(int(std::ceil(largest.width() * ratio)), int(std::ceil(largest.height() * ratio)));
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the member.
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        m_logo->render(&p, QRectF(QPointF(0, 0), largest.size()));
    }
    m_logoPicture = picture;
    m_preparedSize = size;
    m_preparedRatio = ratio;
}

void StandbyOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ui::RenderHintsGuard hints(&p);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The scrim is drawn before the opacity is applied, so it keeps its strength while the logo
    // fades.
    p.fillRect(rect(), theme::toColor(theme::roles()->scrim));
    const QRectF logo = logoRect();
    if (m_opacity <= 0.0 || logo.isEmpty())
        return;
    prepare(size());
    if (m_logoPicture.isNull())
        return;
    p.setOpacity(m_opacity);
    // The source rectangle is in the pixmap's device pixels, the target in widget coordinates.
    p.drawPixmap(logo, m_logoPicture, QRectF(QPointF(0, 0), QSizeF(m_logoPicture.size())));
}

} // namespace player
