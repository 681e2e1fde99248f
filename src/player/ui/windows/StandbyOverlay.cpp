#include "player/ui/windows/StandbyOverlay.h"

#include "kit/draw/RenderHintsGuard.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace player {

StandbyOverlay::StandbyOverlay(QWidget *parent)
    : QWidget(parent)
    , m_logo(new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this))
{
    setObjectName(QStringLiteral("MultiScreenStandby"));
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
    if (!m_logo->isValid())
        return {};
    const QSize native = m_logo->defaultSize();
    if (native.width() <= 0 || native.height() <= 0)
        return {};
    const double factor =
        std::min(0.18 * width() / native.width(), 0.11 * height() / native.height()) * m_logoScale;
    const QSizeF size(native.width() * factor, native.height() * factor);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

void StandbyOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ui::RenderHintsGuard hints(&p);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), theme::toColor(theme::roles()->scrim));
    const QRectF logo = logoRect();
    if (m_opacity <= 0.0 || logo.isEmpty())
        return;
    p.setOpacity(m_opacity);
    m_logo->render(&p, logo);
}

} // namespace player
