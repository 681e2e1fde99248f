/*
 * Glides a scroll area's vertical bar towards a target instead of letting it jump. The event
 * filter on the viewport turns wheel notches into a new target and runs a single animation on the
 * bar's value; animateTo drives the same animation for scrolling from code. The target is kept
 * apart from the bar's value, so notches that arrive during a glide add up. While the scrolling
 * flag is set, the filter swallows mouse-move and hover events, and the animation's finished
 * signal clears it.
 */
#include "kit/widgets/SmoothScroller.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace xui {

SmoothScroller *SmoothScroller::install(QAbstractScrollArea *area)
{
    if (!area)
        return nullptr;
    return new SmoothScroller(area);
}

void SmoothScroller::scrollTo(QAbstractScrollArea *area, int value, int durationMs)
{
    if (!area)
        return;
    if (auto *scroller = area->findChild<SmoothScroller *>(QString(), Qt::FindDirectChildrenOnly)) {
        scroller->animateTo(value, durationMs);
        return;
    }
    area->verticalScrollBar()->setValue(value);
}

SmoothScroller::SmoothScroller(QAbstractScrollArea *area)
    : QObject(area)
    , m_area(area)
    , m_bar(area->verticalScrollBar())
{
    m_animation = new QPropertyAnimation(m_bar, "value", this);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_target = m_bar->value();
    // Outside a glide, any other move of the bar becomes the base for the next notch. During a
    // glide the bar reports intermediate values, which must not overwrite the target.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_animation->state() != QAbstractAnimation::Running)
            m_target = value;
    });
    connect(m_animation, &QPropertyAnimation::finished, this, [this] { setScrolling(false); });
    if (QWidget *viewport = area->viewport())
        viewport->installEventFilter(this);
}

int SmoothScroller::stepTarget(int target, int angleDeltaY)
{
    // At target 300 a delta of -120 gives 390. A fine delta of 15 moves 11 px, since 1350 / 120 is
    // cut to an integer.
    return target - (angleDeltaY * kNotchPixels) / 120;
}

void SmoothScroller::setScrolling(bool scrolling)
{
    const bool starting = scrolling && !m_scrolling;
    m_scrolling = scrolling;
    // Only the change from idle to scrolling sends a Leave, so the viewport drops its hover state
    // once, before the filter starts to hold back moves.
    if (starting && m_area->viewport()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_area->viewport(), &leave);
    }
}

void SmoothScroller::animateTo(int value, int durationMs)
{
    const int clamped = std::clamp(value, m_bar->minimum(), m_bar->maximum());
    if (clamped == m_bar->value()) {
        m_target = clamped;
        return;
    }
    m_animation->stop();
    m_animation->setDuration(durationMs);
    m_animation->setStartValue(m_bar->value());
    m_animation->setEndValue(clamped);
    m_target = clamped;
    setScrolling(true);
    m_animation->start();
}

bool SmoothScroller::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (m_scrolling)
            return true;
        break;
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int dy = wheel->angleDelta().y();
        if (!wheel->pixelDelta().isNull() || dy == 0)
            break;
        const int next = std::clamp(stepTarget(m_target, dy), m_bar->minimum(), m_bar->maximum());
        if (next != m_target) {
            m_target = next;
            m_animation->stop();
            m_animation->setDuration(kDurationMs);
            m_animation->setStartValue(m_bar->value());
            m_animation->setEndValue(next);
            setScrolling(true);
            m_animation->start();
        }
        // The notch is consumed even when the target is already at an end of the range.
        wheel->accept();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace xui
