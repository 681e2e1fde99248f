/*
 * Animates a segment across a rounded track: while the timer runs, each tick advances the phase,
 * wraps it and asks for a repaint, and painting turns the phase into a position. Stopping keeps
 * both the phase and the widget's visibility.
 */
#include "ui/dialogs/MarqueeLine.h"

#include "kit/KitTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace xui {

MarqueeLine::MarqueeLine(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(120, 3);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer = new QTimer(this);
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase += 0.018;
        if (m_phase > 1.0)
            m_phase -= 1.0;
        update();
    });
}

void MarqueeLine::start()
{
    show();
    if (!m_timer->isActive())
        m_timer->start();
}

void MarqueeLine::stop()
{
    m_timer->stop();
}

bool MarqueeLine::isRunning() const
{
    return m_timer->isActive();
}

void MarqueeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setClipPath(clip);
    p.fillRect(rect(), kit::color(theme::border::defaultBd().toUtf8().constData()));
    const double segment = 0.35 * width();
    // The segment is 42 px wide, so x runs from -42 at phase 0 through 39 at 0.5 to 120 at 1,
    // entering and leaving fully hidden.
    const double x = m_phase * (width() + segment) - segment;
    p.fillRect(QRectF(x, 0, segment, height()), kit::color(kit::accent()));
}

} // namespace xui
