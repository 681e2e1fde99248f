/*
 * Paints two widgets that turn: an arc over an optional track, and a centred pixmap. Both animate
 * their own angle property with an endless animation from the shared helpers. Each tick calls
 * setAngle, which stores the value and requests a repaint, and paintEvent turns the angle into
 * drawing. A stopped widget keeps its last angle on screen, and the next start begins again from
 * 0.
 */
#include "kit/widgets/Spinner.h"

#include "kit/KitTheme.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace xui {

namespace {

constexpr int kDefaultPeriodMs = 900;

// One full turn, forever, at a steady speed.
QPropertyAnimation *makeTurn(QObject *target)
{
    // The target is also the parent, so the animation is destroyed together with its widget.
    auto *animation = new QPropertyAnimation(target, "angle", target);
    animation->setDuration(kDefaultPeriodMs);
    animation->setStartValue(0.0);
    animation->setEndValue(360.0);
    animation->setLoopCount(-1);
    animation->setEasingCurve(QEasingCurve::Linear);
    return animation;
}

// A running animation is stopped and started again around the change, which takes the turn back to
// 0 degrees. Periods below 1 ms are ignored.
void changePeriod(QPropertyAnimation *animation, int ms)
{
    if (ms < 1)
        return;
    const bool running = animation->state() == QAbstractAnimation::Running;
    if (running)
        animation->stop();
    animation->setDuration(ms);
    if (running)
        animation->start();
}

void startTurn(QPropertyAnimation *animation)
{
    if (animation->state() != QAbstractAnimation::Running)
        animation->start();
}

} // namespace

Spinner::Spinner(QWidget *parent, int size)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation = makeTurn(this);
    theme::connectAppearance(this, [this] { update(); });
}

void Spinner::start()
{
    startTurn(m_animation);
}

void Spinner::stop()
{
    m_animation->stop();
}

bool Spinner::isSpinning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void Spinner::setSize(int size)
{
    if (size < 1 || size == width())
        return;
    setFixedSize(size, size);
    update();
}

void Spinner::setStrokeWidth(double width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    // Negative widths are stored as 0, which penWidthFor reads as a width to be derived from the
    // widget.
    m_strokeWidth = std::max(width, 0.0);
    update();
}

void Spinner::setShowTrack(bool show)
{
    if (show == m_showTrack)
        return;
    m_showTrack = show;
    update();
}

void Spinner::setTrackColor(const QColor &color)
{
    m_trackColor = color;
    update();
}

void Spinner::setArcColor(const QColor &color)
{
    m_arcColor = color;
    update();
}

void Spinner::setRotatePeriod(int ms)
{
    changePeriod(m_animation, ms);
}

int Spinner::rotatePeriod() const
{
    return m_animation->duration();
}

void Spinner::setAngle(double degrees)
{
    if (qFuzzyCompare(degrees, m_angle))
        return;
    m_angle = degrees;
    update();
}

double Spinner::penWidthFor(double strokeWidth, int widgetWidth)
{
    // Without a setting, a 24 px widget gets a 2 px pen, and a 12 px one is raised from 1 to 1.5.
    return strokeWidth > 0.0 ? strokeWidth : std::max(widgetWidth / 12.0, 1.5);
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const double d = penWidthFor(m_strokeWidth, width());
    // A pen is centred on its path, so half its width stays free on every side or the stroke would
    // be clipped. At 24 px with a 2 px pen the circle is 22 px wide and starts at 1, 1.
    const QRectF circle(d / 2, d / 2, width() - d, height() - d);
    painter.setBrush(Qt::NoBrush);
    if (m_showTrack) {
        QPen track(m_trackColor.isValid() ? m_trackColor : kit::color(theme::roles()->borderStrong), d);
        track.setCapStyle(Qt::FlatCap);
        painter.setPen(track);
        painter.drawEllipse(circle);
    }
    QPen arc(m_arcColor.isValid() ? m_arcColor : kit::color(kit::accent()), d);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Angle 0
    // therefore starts at the top, angle 90 at three o'clock, and -1440 sweeps a quarter circle
    // clockwise.
    painter.drawArc(circle, int((90.0 - m_angle) * 16), -1440);
}

RotatingIcon::RotatingIcon(QWidget *parent, int size)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation = makeTurn(this);
}

void RotatingIcon::start()
{
    startTurn(m_animation);
}

void RotatingIcon::stop()
{
    m_animation->stop();
}

bool RotatingIcon::isSpinning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void RotatingIcon::setRotatePeriod(int ms)
{
    changePeriod(m_animation, ms);
}

void RotatingIcon::setAngle(double degrees)
{
    if (qFuzzyCompare(degrees, m_angle))
        return;
    m_angle = degrees;
    update();
}

void RotatingIcon::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void RotatingIcon::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const double dpr = m_pixmap.devicePixelRatio();
    // The origin moves to the widget's centre before the rotation. In the other order the icon
    // would swing around the top left corner.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    // Pixmap sizes are in device pixels: 40 px at a ratio of 2 covers 20 logical px, so drawing
    // starts at -10.
    painter.drawPixmap(QPointF(-m_pixmap.width() / (2 * dpr), -m_pixmap.height() / (2 * dpr)), m_pixmap);
}

} // namespace xui
