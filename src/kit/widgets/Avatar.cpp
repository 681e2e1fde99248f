/*
 * Shows a circular picture or initials with a hover effect. The setters for size, name and image,
 * as well as the theme signals, rebuild one cached pixmap, so painting only has to scale and clip
 * it. Enter and leave events start an animation that writes hoverProgress, and that single number
 * drives both the zoom and the ring in paintEvent.
 */
#include "kit/widgets/Avatar.h"

#include "kit/KitTheme.h"
#include "kit/draw/Avatar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <algorithm>

namespace xui {

Avatar::Avatar(QWidget *parent)
    : Avatar(40, parent)
{}

Avatar::Avatar(int size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size + kRingRoom, size + kRingRoom);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation = new QPropertyAnimation(this, "hoverProgress", this);
    m_animation->setDuration(180);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // With no name or image set yet, this caches the "?" initials.
    rebuildPixmap();
    // Initials sit on the accent colour inside the cached pixmap, so it must be rebuilt before the
    // repaint.
    auto refresh = [this] {
        rebuildPixmap();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, refresh);
}

// Takes the first two words, not the first and the last: "one two three" gives "OT" and "one"
// gives "O". Repeated spaces add no empty words.
QString Avatar::initialsOf(const QString &name)
{
    const QStringList parts = name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    if (parts.size() == 1)
        return parts.first().left(1).toUpper();
    return (parts.at(0).left(1) + parts.at(1).left(1)).toUpper();
}

void Avatar::setSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    setFixedSize(size + kRingRoom, size + kRingRoom);
    rebuildPixmap();
    update();
}

void Avatar::setIdentity(const QString &name)
{
    if (name == m_identity)
        return;
    m_identity = name;
    rebuildPixmap();
    update();
}

// A null image brings the initials back, just as clearImage does.
void Avatar::setImage(const QImage &image)
{
    m_image = image;
    rebuildPixmap();
    update();
}

void Avatar::clearImage()
{
    m_image = QImage();
    rebuildPixmap();
    update();
}

void Avatar::setInteractive(bool interactive)
{
    if (interactive == m_interactive)
        return;
    m_interactive = interactive;
    setCursor(interactive ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!interactive) {
        // Stopped before the reset, or a running animation would write its next value over it.
        m_animation->stop();
        m_hovered = false;
        if (m_progress != 0.0) {
            m_progress = 0.0;
            update();
        }
    }
}

void Avatar::setHoverProgress(double progress)
{
    const double clamped = std::clamp(progress, 0.0, 1.0);
    // Shifted by one so that 0 compares fuzzily too.
    if (qFuzzyCompare(clamped + 1.0, m_progress + 1.0))
        return;
    m_progress = clamped;
    update();
}

QSize Avatar::sizeHint() const
{
    return {m_size + kRingRoom, m_size + kRingRoom};
}

void Avatar::rebuildPixmap()
{
    m_pixmap = m_image.isNull() ? avatar::initialsPixmap(initialsOf(m_identity), m_size)
                                : avatar::circleCroppedPixmap(m_image, m_size);
}

// Starts from the current progress, so a pointer that leaves at 0.4 fades back from 0.4 without a
// jump. The duration stays 180 ms however short the way is.
void Avatar::animateHoverTo(double target)
{
    m_animation->stop();
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(target);
    m_animation->start();
}

void Avatar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Because of this return, turning interactive on under a resting pointer has no hover effect
    // until the next enter.
    if (!m_interactive)
        return;
    m_hovered = true;
    animateHoverTo(1.0);
}

void Avatar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_interactive)
        return;
    m_hovered = false;
    animateHoverTo(0.0);
}

void Avatar::mouseReleaseEvent(QMouseEvent *event)
{
    // A release can arrive with the pointer outside, after a drag off the widget; the rect test
    // turns that into a cancelled click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void Avatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = m_size / 2.0;
    if (!m_pixmap.isNull()) {
        QPainterPath circle;
        circle.addEllipse(c, r, r);
        painter.setClipPath(circle, Qt::ReplaceClip);
        // The picture grows to at most 1.12 times its size, 40 to 44.8, while the clip circle
        // stays put, so it zooms inside a fixed frame.
        const double side = (1 + 0.12 * m_progress) * m_size;
        painter.drawPixmap(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), m_pixmap,
                           QRectF(m_pixmap.rect()));
        // The ring lies outside the clip circle and would be cut away otherwise.
        painter.setClipping(false);
    }
    if (m_progress > 0.001) {
        QColor ring = kit::color(kit::accent());
        ring.setAlphaF(m_progress * 0.55);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 2));
        // For size 40 the radius is 21 and the 2 px pen ends at 22, inside the widget's half width
        // of 23.
        painter.drawEllipse(c, r + 1, r + 1);
    }
}

} // namespace xui
