/*
 * Maps a value between zero and a duration onto a horizontal track, and pointer positions back to
 * values. Painting and pointer handling both take their geometry from trackRect(), so a change
 * there moves both. A drag lives in m_dragSeconds: press and move update it and emit sliderMoved,
 * and release commits it to m_position and emits sliderReleased. Until then the dragged value is
 * painted, while setPosition() may keep changing m_position underneath. Entering the widget
 * thickens the track and fades the handle in; leaving it, or releasing a drag outside it, thins
 * the track and starts the timer that fades the handle out.
 */
#include "player/ui/VlcSeekBar.h"

#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "player/ui/PlayerTokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace player {

namespace {

// The tolerance is relative, one part in 10^12 of the smaller magnitude. Zero therefore equals
// only zero: for 0 and 1e-20 the right side is 0 and the test fails, so a step away from zero is
// never swallowed.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// The pointer's x rounded half away from zero and saturated to int.
int pointerX(double x)
{
    // Both limits are tested before the cast because converting a double outside int's range is
    // undefined behaviour.
    const double r = std::round(x);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

QColor tokenOr(const QString &token, const QColor &fallback)
{
    const QColor c = tok::c(token);
    return c.isValid() ? c : fallback;
}

} // namespace

VlcSeekBar::VlcSeekBar(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and the time bubble needs
    // them during plain hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(16);
    setFocusPolicy(Qt::WheelFocus);

    // The animations find their targets by these strings, which must match the Q_PROPERTY names in
    // the header. Each frame goes through the property's setter, which requests the repaint.
    m_thicknessAnimation = new QPropertyAnimation(this, "trackThickness", this);
    m_thicknessAnimation->setDuration(160);
    m_thicknessAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_handleAnimation = new QPropertyAnimation(this, "handleOpacity", this);
    m_handleAnimation->setDuration(280);
    m_handleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_handleHideTimer = new QTimer(this);
    m_handleHideTimer->setSingleShot(true);
    m_handleHideTimer->setInterval(1200);
    connect(m_handleHideTimer, &QTimer::timeout, this, [this] { animateHandle(false); });

    // Colours are looked up during painting rather than stored, so a repaint is enough to pick up
    // a new appearance.
    theme::connectAppearance(this, [this] { update(); });
}

void VlcSeekBar::setTrackThickness(double value)
{
    if (fuzzyEqual(value, m_trackThickness))
        return;
    m_trackThickness = value;
    update();
}

void VlcSeekBar::setHandleOpacity(double value)
{
    if (fuzzyEqual(value, m_handleOpacity))
        return;
    m_handleOpacity = value;
    update();
}

void VlcSeekBar::configureAsVolume(int maximum, int value)
{
    // Nothing resets this flag, so the bar stays in volume mode for good. The maximum is raised to
    // at least 1, which keeps the divisions by m_duration valid and the bar usable.
    m_volumeMode = 1;
    m_chapters.clear();
    m_duration = std::max(1, maximum);
    m_position = std::clamp(static_cast<double>(value), 0.0, m_duration);
    m_dragging = false;
    m_hoverX = -1;
    setEnabled(true);
    update();
}

// Emits only on a real change, so pressing a bar that is already hovered does not report the
// interaction twice.
void VlcSeekBar::setInteracting(bool active)
{
    if (m_interacting == active)
        return;
    m_interacting = active;
    emit interactionChanged(active);
}

QColor VlcSeekBar::valueColor() const
{
    return tok::accent();
}

QColor VlcSeekBar::trackColor() const
{
    return tokenOr(tok::track(), QColor(255, 255, 255, 51));
}

int VlcSeekBar::scrubRadius() const
{
    // The radius grows from 7 px with the handle hidden to 8 px with it fully shown.
    return std::max(4, static_cast<int>(std::round(7.0 * (1.0 + 2.0 * m_handleOpacity / 14.0))));
}

// In seek mode the margin follows the handle, from 9 px hidden to 10 px shown, so a 200 px wide
// bar has a track of 182 px that shrinks to 180 px during the fade. Volume mode keeps a fixed 3
// px, giving 194 px.
int VlcSeekBar::pad() const
{
    return m_volumeMode ? 3 : scrubRadius() + 2;
}

QRect VlcSeekBar::trackRect() const
{
    const int p = pad();
    const int t = std::max(1, static_cast<int>(std::round(m_trackThickness)));
    return QRect(p, (height() - t) / 2, std::max(0, width() - 2 * p), t);
}

// Returns the handle's centre, held one radius inside both track ends so that the handle does not
// overhang them. With a track at 3, 194 px wide, and radius 7, the centre stays within 10..190:
// half the duration gives 3 + 97 = 100, and zero gives 10 rather than 3. The left limit is applied
// last and wins on a track too narrow for both.
int VlcSeekBar::playheadX(const QRect &track, double seconds) const
{
    if (m_duration <= 0 || track.width() < 1)
        return track.left();
    const int r = scrubRadius();
    int x = track.left() + static_cast<int>(std::trunc(seconds / m_duration * track.width() + 0.5));
    x = std::min(x, track.left() + track.width() - r);
    x = std::max(x, track.left() + r);
    return x;
}

int VlcSeekBar::playheadPixelX(double seconds) const
{
    const QRect track = trackRect();
    if (m_duration <= 0 || track.width() <= 0)
        return pad();
    return playheadX(track, seconds);
}

double VlcSeekBar::xToSeconds(int x) const
{
    const QRect track = trackRect();
    const int tw = track.width();
    if (m_duration <= 0 || tw <= 0)
        return 0.0;
    // Clamping lets a drag run past either end of the widget and still yield exactly zero or the
    // full duration.
    return m_duration * std::clamp(static_cast<double>(x - pad()) / tw, 0.0, 1.0);
}

QString VlcSeekBar::fmtTime(double seconds)
{
    qint64 s = 0;
    // Rounding comes before the choice of format, so 59.5 shows as "01:00" and 3599.5 as
    // "1:00:00".
    if (std::isfinite(seconds) && seconds >= 0)
        s = static_cast<qint64>(std::trunc(seconds + 0.5));
    const QChar zero(u'0');
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s % 3600 / 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s % 3600 / 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

void VlcSeekBar::animateTrackThickness(double target)
{
    // Starting from the current value rather than a fixed one lets a change of direction halfway
    // continue without a jump.
    m_thicknessAnimation->stop();
    m_thicknessAnimation->setStartValue(m_trackThickness);
    m_thicknessAnimation->setEndValue(target);
    m_thicknessAnimation->start();
}

void VlcSeekBar::animateHandle(bool show)
{
    m_handleAnimation->stop();
    m_handleAnimation->setStartValue(m_handleOpacity);
    m_handleAnimation->setEndValue(show ? 1.0 : 0.0);
    m_handleAnimation->start();
}

// Returns whether the stored value changed, which can be true without a repaint. The upper limit
// applies only once a duration is known, so a position that arrives before its duration is kept.
// On a 182 px track and a one-hour duration a pixel covers nearly 20 s, so most one-second steps
// paint nothing.
bool VlcSeekBar::setPositionValue(double seconds)
{
    double v = std::max(0.0, seconds);
    if (m_duration > 0)
        v = std::min(v, m_duration);
    if (fuzzyEqual(v, m_position))
        return false;
    // The playing position moves with every clock report of the engine,
    // many a second: the bar is repainted only when what it draws moves by
    // a pixel (a repaint of an overlay on a video is a pass over the
    // window's backing store).
    const DrawnPosition before = drawnPosition(m_position);
    m_position = v;
    if (drawnPosition(v) != before)
        update();
    return true;
}

VlcSeekBar::DrawnPosition VlcSeekBar::drawnPosition(double seconds) const
{
    // While dragging, the bar shows the dragged position instead.
    if (m_dragging)
        return {};
    const int tw = trackRect().width();
    const int fill =
        m_duration > 0 && seconds > 0 ? static_cast<int>(std::trunc(seconds / m_duration * tw + 0.5)) : 0;
    // The started flag is compared separately because paintEvent() dims the track at zero. Moving
    // from 0 to 1 s of an hour leaves fill and playhead on the same pixels, yet the track must be
    // redrawn.
    return {seconds > 0, fill, playheadPixelX(seconds)};
}

void VlcSeekBar::setPosition(double seconds)
{
    setPositionValue(seconds);
}

// A duration of zero means nothing to seek in and disables the widget, which stops Qt from
// delivering mouse input to it. A later positive duration enables it again.
void VlcSeekBar::setDuration(double seconds)
{
    if (m_volumeMode)
        return;
    const double d = std::max(0.0, seconds);
    if (fuzzyEqual(d, m_duration))
        return;
    m_duration = d;
    setEnabled(d > 0);
    update();
}

void VlcSeekBar::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    setCursor(live ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

// Returns to the state before a duration is known, without emitting a signal. Chapters and the
// live flag are left as they are.
void VlcSeekBar::resetPlayback()
{
    if (m_volumeMode)
        return;
    m_dragging = false;
    m_dragSeconds = 0;
    m_position = 0;
    m_duration = 0;
    m_hoverX = -1;
    m_handleHideTimer->stop();
    setEnabled(false);
    update();
}

void VlcSeekBar::setChapters(const QList<double> &positionsSeconds)
{
    m_chapters = positionsSeconds;
    update();
}

void VlcSeekBar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    m_handleHideTimer->stop();
    setInteracting(true);
    animateTrackThickness(8);
    animateHandle(true);
}

void VlcSeekBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_hoverX = -1;
    // During a drag the bar stays thick and interacting even if the pointer leaves;
    // mouseReleaseEvent() then does this winding down.
    if (!m_dragging) {
        setInteracting(false);
        animateTrackThickness(5);
        m_handleHideTimer->start();
    }
    update();
}

void VlcSeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_duration <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Set before sliderMoved goes out, so a slot that answers with setPosition() cannot move the
    // bar away from the pointer. m_position itself stays unchanged until release.
    m_dragging = true;
    m_dragSeconds = xToSeconds(pointerX(event->position().x()));
    m_handleHideTimer->stop();
    setInteracting(true);
    animateTrackThickness(8);
    animateHandle(true);
    emit sliderMoved(m_dragSeconds);
    update();
    event->accept();
}

void VlcSeekBar::mouseMoveEvent(QMouseEvent *event)
{
    m_hoverX = pointerX(event->position().x());
    if (m_dragging) {
        m_dragSeconds = xToSeconds(m_hoverX);
        emit sliderMoved(m_dragSeconds);
    }
    update();
}

void VlcSeekBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The drag is ended and the value stored before the signal, so slots of sliderReleased already
    // see isDragging() false and the new position().
    m_dragging = false;
    setPositionValue(m_dragSeconds);
    emit sliderReleased(m_dragSeconds);
    const QPoint at(pointerX(event->position().x()), pointerX(event->position().y()));
    if (!rect().contains(at)) {
        m_hovered = false;
        setInteracting(false);
        animateTrackThickness(5);
        m_handleHideTimer->start();
    }
    update();
    event->accept();
}

void VlcSeekBar::wheelEvent(QWheelEvent *event)
{
    // An ignored event passes on to the parent widget, so the wheel over a seek bar stays
    // available to it.
    if (!m_volumeMode || m_duration <= 0) {
        event->ignore();
        return;
    }
    // The step is 2 units whatever the size of the delta, and the clamp shortens it at the ends:
    // 99 of 100 goes up to 100. Both signals follow, as for a complete drag, even when the value
    // is already at its limit.
    const int step = event->angleDelta().y() > 0 ? 2 : -2;
    const double v = std::clamp(m_position + step, 0.0, m_duration);
    setPositionValue(v);
    emit sliderMoved(v);
    emit sliderReleased(v);
    event->accept();
}

void VlcSeekBar::paintScrubHandle(QPainter &painter, const QRect &track, int x)
{
    Q_UNUSED(track);
    const int r = scrubRadius();
    const int d = 2 * r;
    const int top = (height() - d) / 2;
    // The saved state keeps the handle's opacity from carrying over to the time bubble, which is
    // painted next with the same painter.
    painter.save();
    painter.setOpacity(m_handleOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tokenOr(tok::handleShadow(), QColor(0, 0, 0, 80)));
    painter.drawEllipse(QRect(x - r, top + 1, d, d));
    painter.setBrush(tok::c(tok::handle()));
    painter.drawEllipse(QRect(x - r, top, d, d));
    painter.restore();
}

void VlcSeekBar::paintHoverTime(QPainter &painter, const QRect &track)
{
    if (m_hoverX < 0 || m_duration <= 0)
        return;
    const double s = xToSeconds(m_hoverX);
    const QString text = fmtTime(s);
    const int cx = playheadX(track, s);
    const QFont font = ui::type::caption();
    const QFontMetrics fm(font);
    const int tw2 = fm.horizontalAdvance(text);
    const int th = fm.height();
    int bx = cx - (tw2 + 12) / 2;
    // Keeps the bubble 2 px inside the right edge: with 30 px of text in a 200 px widget it is 42
    // px wide and starts at 156 at most, ending at 198. The left limit comes second and wins if
    // both cannot be met.
    bx = std::min(bx, width() - tw2 - 14);
    bx = std::max(bx, 2);
    const QRect bubble(bx, track.top() - th - 14, tw2 + 12, th + 6);
    QColor border = trackColor();
    border.setAlpha(40);
    painter.setPen(border);
    painter.setBrush(tok::c(tok::bubble()));
    painter.drawRoundedRect(bubble, 4, 4);
    painter.setFont(font);
    painter.setPen(tok::c(tok::icon()));
    painter.drawText(bubble, Qt::AlignCenter, text);
}

void VlcSeekBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);

    const double shown = m_dragging ? m_dragSeconds : m_position;
    const QRect track = trackRect();
    const int tw = track.width();
    if (tw >= 1) {
        const int p = track.left();
        const int y = track.top();
        const int t = track.height();
        const double radius = std::min(3.0, t / 2.0);
        QColor trackFill = trackColor();
        // The track is dimmed while there is no progress to show, except on a live bar, which
        // keeps its normal colour.
        if (!m_live && (m_duration <= 0 || shown <= 0))
            trackFill.setAlpha(28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(trackFill);
        painter.drawRoundedRect(QRectF(p, y, tw, t), radius, radius);

        if (m_duration > 0 && shown > 0) {
            const int w = static_cast<int>(std::trunc(shown / m_duration * tw + 0.5));
            if (w >= 1) {
                painter.setBrush(valueColor());
                // The fill is capped at the track width because m_position may exceed the duration
                // after setDuration() has lowered it.
                painter.drawRoundedRect(QRectF(p, y, std::min(tw, w), t), radius, radius);
            }
        }
        // Ticks are drawn after the fill so that they stay visible on the played part, and take up
        // the bottom 3 px of the track.
        if (!m_volumeMode && m_duration > 0 && !m_chapters.isEmpty()) {
            QColor tick = trackColor();
            tick.setAlpha(90);
            painter.setPen(QPen(tick, 1));
            for (double c : std::as_const(m_chapters)) {
                const int x = p + static_cast<int>(std::trunc(c / m_duration * tw));
                painter.drawLine(x, y + t - 1, x, y + t - 3);
            }
        }
        if (m_duration > 0) {
            if (m_handleOpacity > 0.01)
                paintScrubHandle(painter, track, playheadPixelX(shown));
            if (!m_volumeMode && m_hovered && !m_dragging)
                paintHoverTime(painter, track);
        }
    }
    painter.setRenderHints(~hints, false);
    painter.setRenderHints(hints, true);
}

} // namespace player
