/*
 * Paints a row of segments and a pill that marks the selected one. The segments are not buttons:
 * each holds its label, value, icons and rectangle, and a hidden probe button only supplies
 * natural sizes. setValue() and a left press change m_current and call syncPill(), which moves the
 * pill at once or by animation. Painting draws the contents plainly first and then again, in
 * on-accent colours, clipped to the pill. Segments marked as playing show moving bars instead of
 * their icon, driven by a timer that runs only when needed.
 */
#include "kit/widgets/SegmentedControl.h"

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/widgets/NowPlayingIndicator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace xui {

namespace {

QEasingCurve slideCurve()
{
    // The curve starts at (0, 0) implicitly and must end at (1, 1), or the pill would not finish
    // on its target.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

QPixmap tintedIcon(const QString &path, const char *token)
{
    return svg::tinted(path, kit::color(token),
                       QSize(SegmentedControl::kIconSide, SegmentedControl::kIconSide));
}

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, moves arrive only while a mouse button is held, and the hover highlight
    // would not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::type::labelLarge());
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The animation finds the property by this string at run time, so the name must stay equal to
    // the declared one.
    m_pillAnimation = new QPropertyAnimation(this, "pillRect", this);
    m_pillAnimation->setDuration(240);
    m_pillAnimation->setEasingCurve(slideCurve());
    connect(m_pillAnimation, &QPropertyAnimation::finished, this, qOverload<>(&QWidget::update));
    m_nowPlayingTimer = new QTimer(this);
    m_nowPlayingTimer->setInterval(NowPlayingIndicator::kTickMs);
    connect(m_nowPlayingTimer, &QTimer::timeout, this, [this] {
        m_nowPlayingPhase += NowPlayingIndicator::kPhaseStep;
        // Wrapping by a full turn keeps the phase from growing without limit while the bars move
        // on smoothly.
        if (m_nowPlayingPhase > 2 * std::numbers::pi)
            m_nowPlayingPhase -= 2 * std::numbers::pi;
        update();
    });
    computeHoverColor();
    // The order matters: the probe gets its new style before remeasureSegments() reads its size
    // hint, and the layout is told of the new widths only after that.
    theme::connectAppearance(this, [this] {
        computeHoverColor();
        if (m_probe)
            theme::reapplyStyleSheet(m_probe);
        refreshIcons();
        remeasureSegments();
        updateGeometry();
        relayoutSegments();
        update();
    });
}

QColor SegmentedControl::parseRgba(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([0-9.]+)\s*\))"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QColor();
    const int r = match.captured(1).toInt();
    const int g = match.captured(2).toInt();
    const int b = match.captured(3).toInt();
    // Alpha is written as a fraction: 0.08 gives 20.4, rounded to 20. An alpha above 1, such as
    // 1.5, comes to 383 and is rejected below, as is a colour channel above 255.
    const int a = int(std::lround(match.captured(4).toDouble() * 255));
    if (r > 255 || g > 255 || b > 255 || a > 255)
        return QColor();
    return QColor(r, g, b, a);
}

void SegmentedControl::computeHoverColor()
{
    m_hoverColor = parseRgba(QString::fromUtf8(theme::roles()->stateHover));
    // A hover colour that is not written as rgba(...) parses as invalid; the pressed colour then
    // stands in.
    if (!m_hoverColor.isValid())
        m_hoverColor = kit::color(theme::roles()->statePressed);
}

QString SegmentedControl::segmentButtonStyle()
{
    // Each single arg() fills the lowest marker left, so the calls must follow the numbering; the
    // last call fills %6 to %10 in order, whatever their place in the text. In a style sheet
    // min-width excludes padding, so a short label still measures 96 + 2 * 20 = 136 px wide.
    const theme::Theme *t = theme::roles();
    using kit::qss;
    return QStringLiteral(
               "QPushButton {  border: none;  outline: none;  background: transparent;  color: %1;  "
               "padding: %2px %3px;  border-radius: %4px;  margin: 0;  min-width: %5px;}"
               "QPushButton:hover:!checked { background: %6; color: %7; }"
               "QPushButton:checked {  background: %9;  color: %10;}"
               "QPushButton:disabled { color: %8; }")
        .arg(qss(t->textPrimary))
        .arg(6)
        .arg(20)
        .arg(14)
        .arg(96)
        .arg(qss(t->stateHover), qss(t->textPrimary), qss(t->textDisabled), theme::rgba(kit::accent(), 0.78),
             qss(t->textOnAccent));
}

void SegmentedControl::ensureProbeButton() const
{
    // Made on first use and then shared by all measurements. Each of them overwrites text and
    // icon, so nothing may rely on what the probe held before.
    if (m_probe)
        return;
    m_probe = new QPushButton(const_cast<SegmentedControl *>(this));
    m_probe->hide();
    m_probe->setCheckable(true);
    m_probe->setFlat(true);
    m_probe->setFocusPolicy(Qt::NoFocus);
    m_probe->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_probe->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(m_probe, segmentButtonStyle);
    theme::reapplyStyleSheet(m_probe);
}

void SegmentedControl::setSegments(const QList<QString> &labels, const QList<QVariant> &values)
{
    setSegments(labels, values, {});
}

void SegmentedControl::setSegments(const QList<QString> &labels, const QList<QVariant> &values,
                                   const QList<QString> &iconPaths)
{
    // The labels decide the number of segments: missing values become invalid variants, missing
    // icon paths empty strings, and surplus entries are ignored.
    clearSegments();
    for (int i = 0; i < labels.size(); ++i) {
        Segment segment;
        segment.label = labels.at(i);
        segment.value = i < values.size() ? values.at(i) : QVariant();
        segment.iconPath = i < iconPaths.size() ? iconPaths.at(i) : QString();
        // The anchor gives callers of buttonForValue() a real widget at the segment's place, while
        // mouse events pass through it to the control.
        segment.anchor = new QWidget(this);
        segment.anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        segment.anchor->setAutoFillBackground(false);
        segment.anchor->show();
        m_segments.append(segment);
    }
    // The first segment becomes current without valueChanged being emitted.
    m_current = m_segments.isEmpty() ? -1 : 0;
    remeasureSegments();
    relayoutSegments();
    refreshIcons();
    // Deferred, so the pill is placed from the rectangles valid once the current event has been
    // handled.
    schedulePillSync(false);
    updateGeometry();
    update();
}

void SegmentedControl::clearSegments()
{
    m_pillAnimation->stop();
    // deleteLater() keeps an anchor alive until control returns to the event loop, in case the
    // caller is still using it.
    for (const Segment &segment : std::as_const(m_segments))
        segment.anchor->deleteLater();
    m_segments.clear();
    m_pillVisible = false;
    m_pillRect = QRect();
    // The hover index refers to the old list. m_current is not reset here; setSegments() does that
    // once the new list stands.
    m_hover = -1;
}

void SegmentedControl::remeasureSegments()
{
    ensureProbeButton();
    m_probe->setChecked(false);
    for (Segment &segment : m_segments) {
        m_probe->setText(segment.label);
        // Clears what the previous segment left, so a segment without icon is not measured with
        // its neighbour's.
        m_probe->setIcon(QIcon());
        m_probe->setIconSize(QSize());
        if (!segment.iconPath.isEmpty()) {
            const QPixmap icon = tintedIcon(segment.iconPath, theme::roles()->textSecondary);
            if (!icon.isNull()) {
                // The canvas is two pixels wider than the icon, and the empty strip at its right
                // adds to the measured width.
                QPixmap canvas(icon.width() + 2, icon.height());
                canvas.fill(Qt::transparent);
                QPainter painter(&canvas);
                painter.drawPixmap(0, 0, icon);
                // Painting must end before the pixmap is copied into an icon.
                painter.end();
                m_probe->setIcon(QIcon(canvas));
                m_probe->setIconSize(canvas.size());
            }
        }
        segment.naturalWidth = m_probe->sizeHint().width();
    }
}

QRect SegmentedControl::segmentRect(int index, int count, int width, int height)
{
    if (count <= 0)
        return QRect();
    // Each segment takes 2 px beside its width, and 2 px more go to the edge. With width 300 and
    // three segments: (300 - 6 - 2) / 3 = 97, at x = 2, 101 and 200; the pixel lost in the
    // division stays free at the right. A width too small gives 0, not a negative value.
    const int w = std::max(width - 2 * count - 2, 0) / count;
    return QRect(2 + index * (w + 2), 2, w, height > 4 ? height - 4 : 0);
}

void SegmentedControl::relayoutSegments()
{
    const int n = int(m_segments.size());
    for (int i = 0; i < n; ++i) {
        Segment &segment = m_segments[i];
        // Positions are computed left to right and then mirrored: in a 300 px control a 97 px
        // segment at x = 2 moves to 300 - 2 - 97 = 201.
        segment.rect = segmentRect(i, n, width(), height());
        // Right to left the first segment sits at the right end.
        if (isRightToLeft())
            segment.rect.moveLeft(width() - segment.rect.x() - segment.rect.width());
        segment.anchor->setGeometry(segment.rect);
    }
}

void SegmentedControl::refreshIcons()
{
    for (Segment &segment : m_segments) {
        // Both tints are made in advance, so painting only picks one. A segment without a path
        // keeps null pixmaps, which painting takes as no icon.
        segment.icon = QPixmap();
        segment.iconOnPill = QPixmap();
        if (segment.iconPath.isEmpty())
            continue;
        segment.icon = tintedIcon(segment.iconPath, theme::roles()->textSecondary);
        segment.iconOnPill = tintedIcon(segment.iconPath, theme::roles()->textOnAccent);
    }
}

QRect SegmentedControl::targetPillRect() const
{
    if (m_current < 0 || m_current >= m_segments.size())
        return QRect();
    return m_segments.at(m_current).rect;
}

void SegmentedControl::setPillRect(const QRect &rect)
{
    // The animation writes here on its steps; an unchanged rectangle costs no repaint.
    if (rect == m_pillRect)
        return;
    m_pillRect = rect;
    update();
}

void SegmentedControl::syncPill(bool animate)
{
    const QRect target = targetPillRect();
    // With no selection, or a control too small to hold segments, there is nothing to mark and the
    // pill disappears.
    if (target.isNull() || target.isEmpty()) {
        m_pillAnimation->stop();
        m_pillVisible = false;
        m_pillRect = QRect();
        update();
        return;
    }
    m_pillVisible = true;
    if (animate && isVisible()) {
        // Stopping leaves m_pillRect where the slide had got to, so a quick second click continues
        // from there instead of jumping.
        if (m_pillAnimation->state() == QAbstractAnimation::Running)
            m_pillAnimation->stop();
        if (m_pillRect == target) {
            update();
            return;
        }
        m_pillAnimation->setStartValue(m_pillRect);
        m_pillAnimation->setEndValue(target);
        m_pillAnimation->start();
        return;
    }
    m_pillAnimation->stop();
    setPillRect(target);
    update();
}

void SegmentedControl::schedulePillSync(bool animate)
{
    // The zero timer runs after the current event, and the target is read at that moment, not when
    // the call is scheduled. It is dropped if the control is destroyed.
    QTimer::singleShot(0, this, [this, animate] { syncPill(animate); });
}

int SegmentedControl::indexOfValue(const QVariant &value) const
{
    // With duplicate values the first segment wins.
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i).value == value)
            return i;
    }
    return -1;
}

void SegmentedControl::setValue(const QVariant &value)
{
    const int index = indexOfValue(value);
    // An unknown value leaves the selection alone. A change made here snaps the pill and emits no
    // valueChanged, unlike a mouse press.
    if (index < 0 || index == m_current)
        return;
    // Must precede syncPill() and updateNowPlayingTimer(), which both read m_current.
    m_current = index;
    syncPill(false);
    update();
    updateNowPlayingTimer();
}

QVariant SegmentedControl::value() const
{
    if (m_current < 0 || m_current >= m_segments.size())
        return QVariant();
    return m_segments.at(m_current).value;
}

QWidget *SegmentedControl::buttonForValue(const QVariant &value) const
{
    const int index = indexOfValue(value);
    // The anchor belongs to the control and goes away with the next setSegments(), so callers
    // should not keep it past that.
    return index < 0 ? nullptr : m_segments.at(index).anchor;
}

void SegmentedControl::setIconNudgeY(const QVariant &value, int dy)
{
    const int index = indexOfValue(value);
    if (index < 0)
        return;
    // The nudge lives in the segment and is lost when the segments are set again.
    m_segments[index].iconNudgeY = dy;
    update();
}

void SegmentedControl::setNowPlaying(const QVariant &section, bool playing)
{
    const QString key = section.toString();
    if (key.isEmpty())
        return;
    // Leaves early when the state is already as asked, so repeated calls neither log nor repaint.
    if (playing == m_nowPlayingKeys.contains(key))
        return;
    if (playing)
        m_nowPlayingKeys.insert(key);
    else
        m_nowPlayingKeys.remove(key);
    qCDebug(lcUi).noquote()
        << QStringLiteral("now-playing tab section=%1 playing=%2").arg(key).arg(playing ? 1 : 0);
    updateNowPlayingTimer();
    update();
}

void SegmentedControl::updateNowPlayingTimer()
{
    bool needed = false;
    if (isVisible()) {
        // The current segment shows its normal icon, so a playing section needs the timer only
        // while another one is selected.
        for (int i = 0; i < m_segments.size() && !needed; ++i)
            needed = i != m_current && m_nowPlayingKeys.contains(m_segments.at(i).value.toString());
    }
    if (needed && !m_nowPlayingTimer->isActive())
        m_nowPlayingTimer->start();
    else if (!needed)
        m_nowPlayingTimer->stop();
}

bool SegmentedControl::isNowPlayingTimerRunning() const
{
    return m_nowPlayingTimer->isActive();
}

void SegmentedControl::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

int SegmentedControl::naturalWidth() const
{
    if (m_segments.isEmpty())
        return 0;
    int sum = 0;
    for (const Segment &segment : m_segments)
        sum += segment.naturalWidth;
    // Adds the same 2 px per segment plus 2 px that segmentRect() takes off: widths 100, 120 and
    // 136 give 356 + 6 + 2 = 364. The room is then shared equally, 118 px each, not by natural
    // width.
    return sum + 2 * int(m_segments.size()) + 2;
}

int SegmentedControl::rowHeight() const
{
    ensureProbeButton();
    m_probe->setChecked(false);
    // A fixed sample with a capital and a descender makes the height independent of the labels.
    // The 4 px added are the margins segmentRect() leaves above and below.
    m_probe->setText(QStringLiteral("Ag"));
    m_probe->setIcon(QIcon());
    m_probe->setIconSize(QSize());
    return m_probe->sizeHint().height() + 4;
}

QSize SegmentedControl::sizeHint() const
{
    return {naturalWidth(), rowHeight()};
}

int SegmentedControl::segmentAt(const QPoint &pos) const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i).rect.contains(pos))
            return i;
    }
    // Also the answer for the gaps between segments and the outer margin.
    return -1;
}

QColor SegmentedControl::baseTextColor() const
{
    return kit::color(isEnabled() ? theme::roles()->textPrimary : theme::roles()->textDisabled);
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The rectangles must be renewed first, since syncPill() takes its target from them.
    relayoutSegments();
    if (m_pillAnimation->state() != QAbstractAnimation::Running)
        syncPill(false);
}

void SegmentedControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Selections made while hidden were placed without a slide; this sync also snaps, so no motion
    // is seen on showing.
    schedulePillSync(false);
    updateNowPlayingTimer();
}

void SegmentedControl::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_nowPlayingTimer->stop();
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = segmentAt(event->position().toPoint());
    // A press in a gap or on the current segment does nothing and emits nothing.
    if (index < 0 || index == m_current)
        return;
    // Changed before the signal, so a slot that calls value() already gets the new selection.
    m_current = index;
    syncPill(true);
    emit valueChanged(m_segments.at(index).value);
    update();
    updateNowPlayingTimer();
}

void SegmentedControl::mouseMoveEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        const int index = segmentAt(event->position().toPoint());
        // Repaints only when the pointer crosses into another segment or a gap, not on each move.
        if (index != m_hover) {
            m_hover = index;
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void SegmentedControl::leaveEvent(QEvent *event)
{
    // No more moves arrive once the pointer is outside, so the highlight has to be cleared here.
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void SegmentedControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // Mirroring changes the segment rectangles, so the pill has to follow them.
        relayoutSegments();
        syncPill(false);
    }
}

void SegmentedControl::paintSegmentContent(QPainter &painter, int index, bool onPill)
{
    const Segment &segment = m_segments.at(index);
    const QColor textColor = onPill ? kit::color(theme::roles()->textOnAccent) : baseTextColor();
    const QPixmap &icon = onPill ? segment.iconOnPill : segment.icon;
    const QFontMetricsF metrics(font());
    const double t = metrics.horizontalAdvance(segment.label);
    const QPointF centre(segment.rect.x() + segment.rect.width() / 2.0,
                         segment.rect.y() + segment.rect.height() / 2.0);
    const double cy = centre.y();
    // Half the capital height below the centre puts capitals in the vertical middle of the
    // segment.
    const double baseline = cy + metrics.capHeight() / 2;
    double x0 = centre.x() - t / 2;
    double textX = x0;
    if (!icon.isNull()) {
        // Tinted icons may hold several device pixels per logical one; dividing by the ratio gives
        // the size as painted.
        const double iw = icon.width() / icon.devicePixelRatio();
        const double ih = icon.height() / icon.devicePixelRatio();
        // Icon, 6 px gap and label are centred as one block. Around centre 100, with an 18 px icon
        // and a 40 px label, the block starts at 68 with the icon and the label follows at 92;
        // right to left the label starts at 68 and the icon at 114.
        x0 = centre.x() - (t + iw + 6) / 2;
        // Right to left the icon follows the label, on its right.
        const double iconX = isRightToLeft() ? x0 + t + 6 : x0;
        const QPointF iconPos(iconX, cy - ih / 2 + segment.iconNudgeY);
        const bool playing = index != m_current && m_nowPlayingKeys.contains(segment.value.toString());
        if (playing) {
            // For an 18 px icon the bars take 15.12 x 14.04 px, centred across the icon's place
            // and standing on the text baseline.
            const double barsWidth = 0.84 * iw;
            const double barsHeight = 0.78 * ih;
            const QRectF bars(iconX + (iw - barsWidth) / 2, baseline - barsHeight, barsWidth, barsHeight);
            NowPlayingIndicator::paintBars(&painter, bars, m_nowPlayingPhase, kit::color(kit::accent()));
        } else {
            painter.drawPixmap(iconPos, icon);
        }
        textX = isRightToLeft() ? x0 : x0 + iw + 6;
    }
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(QPointF(textX, baseline), segment.label);
}

void SegmentedControl::paintPillRevealLayer(QPainter &painter)
{
    painter.save();
    QPainterPath pill;
    pill.addRoundedRect(QRectF(m_pillRect), kPillRadius, kPillRadius);
    // The clip lets all segments be drawn in on-accent colours while only the part under the pill
    // shows. During a slide a half-covered label thus changes colour exactly at the pill's edge.
    painter.setClipPath(pill);
    QColor fill = kit::color(kit::accent());
    fill.setAlphaF(0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(pill);
    for (int i = 0; i < m_segments.size(); ++i)
        paintSegmentContent(painter, i, true);
    // Drops the clip along with pen and brush.
    painter.restore();
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    if (!isEnabled())
        painter.setOpacity(0.55);
    // The hover index can outlast a switch to disabled, so it is checked again here. The current
    // segment gets no highlight because the pill marks it.
    if (isEnabled() && m_hover >= 0 && m_hover < m_segments.size() && m_hover != m_current) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_hoverColor);
        painter.drawRoundedRect(QRectF(m_segments.at(m_hover).rect), kPillRadius, kPillRadius);
    }
    // Order of layers: hover fill at the bottom, plain contents over it, the pill with its
    // recoloured contents last.
    for (int i = 0; i < m_segments.size(); ++i)
        paintSegmentContent(painter, i, false);
    if (m_pillVisible && !m_pillRect.isEmpty())
        paintPillRevealLayer(painter);
}

} // namespace xui
