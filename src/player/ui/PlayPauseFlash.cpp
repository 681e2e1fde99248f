/*
 * Plays a short symbol animation over the video and hides itself afterwards. One parallel group
 * runs two animations of equal length: one lowers the opacity effect, the other raises the flash
 * scale, whose setter requests a repaint. Painting derives the disc and the symbol from that
 * scale, so both grow together.
 */
#include "player/ui/PlayPauseFlash.h"

#include "kit/svg/TintedSvg.h"
#include "player/ui/PlayerTokens.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

namespace player {

PlayPauseFlash::PlayPauseFlash(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayPauseFlash"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(128, 128);
    const QColor icon = tok::c(tok::icon());
    m_playIcon = svg::tinted(QStringLiteral(":/icons/vidstack/play.svg"), icon, QSize(78, 78));
    m_pauseIcon = svg::tinted(QStringLiteral(":/icons/vidstack/pause.svg"), icon, QSize(78, 78));
    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(0.0);
    setGraphicsEffect(m_opacityEffect);

    m_flashGroup = new QParallelAnimationGroup(this);
    auto *fade = new QPropertyAnimation(m_opacityEffect, "opacity", m_flashGroup);
    fade->setStartValue(0.9);
    fade->setEndValue(0.0);
    fade->setDuration(kDurationMs);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    auto *grow = new QPropertyAnimation(this, "flashScale", m_flashGroup);
    grow->setStartValue(1.0);
    grow->setEndValue(1.4);
    grow->setDuration(kDurationMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    m_flashGroup->addAnimation(fade);
    m_flashGroup->addAnimation(grow);
    // The group emits this only on reaching its end, so stopping it midway in flash() does not
    // hide the widget.
    connect(m_flashGroup, &QParallelAnimationGroup::finished, this, &QWidget::hide);
    hide();
}

QSize PlayPauseFlash::sizeHint() const
{
    return m_large ? QSize(176, 176) : QSize(128, 128);
}

void PlayPauseFlash::setLarge(bool large)
{
    if (large == m_large)
        return;
    m_large = large;
    setFixedSize(sizeHint());
}

void PlayPauseFlash::setFlashScale(double scale)
{
    m_flashScale = scale;
    update();
}

double PlayPauseFlash::opacity() const
{
    return m_opacityEffect->opacity();
}

void PlayPauseFlash::flash(bool showPause)
{
    m_showPause = showPause;
    // Starting a running group does nothing, so it has to be stopped first for a quick second
    // toggle to replay from the beginning.
    m_flashGroup->stop();
    m_flashScale = 1.0;
    m_opacityEffect->setOpacity(0.9);
    show();
    raise();
    update();
    m_flashGroup->start();
}

void PlayPauseFlash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF c(width() / 2.0, height() / 2.0);
    // The fixed sizes leave room for the full growth: 40 * 1.4 = 56 fits in half of 128, and 56 *
    // 1.4 = 78.4 fits in half of 176.
    const double r = m_flashScale * baseRadius();
    QColor disc = tok::c(tok::shade());
    disc.setAlpha(140);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);

    const QPixmap &symbol = m_showPause ? m_pauseIcon : m_playIcon;
    if (symbol.isNull())
        return;
    // The symbol's side is the disc's radius.
    const double side = baseRadius() * m_flashScale;
    // At scale 1 in the small variant the centre is 64 and the side 40, so the symbol starts at
    // 44.
    const QRect target(static_cast<int>(std::round(c.x() - side / 2)),
                       static_cast<int>(std::round(c.y() - side / 2)), static_cast<int>(std::round(side)),
                       static_cast<int>(std::round(side)));
    p.drawPixmap(target, symbol);
}

} // namespace player
