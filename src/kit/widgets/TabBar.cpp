/*
 * Draws a row of text tabs and moves an indicator under the chosen one. Hit testing, label
 * painting and the indicator's target all take their geometry from tabRect, so a change there
 * shifts them together. A click or setCurrentIndex stores the new index, moves the indicator and
 * emits currentChanged. Sliding works by animating the indicatorRect property, whose setter
 * repaints. New tabs, another distribution, height or layout direction stop the slide and place
 * the indicator at once.
 */
#include "kit/widgets/TabBar.h"

#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace xui {

namespace {

// The standard "ease" of the kit's sliding indicators.
QEasingCurve slideCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The two control points make the slide start gently and slow down into place; the segment
    // ends at 1, 1 because an easing curve has to finish there.
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, move events arrive only while a button is held, and the hover colour would
    // not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::type::labelLarge());
    setFixedHeight(m_barHeight);
    m_animation = new QPropertyAnimation(this, "indicatorRect", this);
    m_animation->setDuration(220);
    m_animation->setEasingCurve(slideCurve());
    // Colours are looked up in paintEvent, so a theme change needs just a repaint. The qOverload
    // picks the update() that takes no arguments.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
}

void TabBar::setTabs(const QList<QString> &labels)
{
    m_tabs = labels;
    // New labels select the first tab without emitting currentChanged; an empty list leaves no
    // current tab.
    m_current = labels.isEmpty() ? -1 : 0;
    m_hover = -1;
    // A slide still running would go on writing its old rectangles over the one set below.
    m_animation->stop();
    syncIndicatorToCurrent(false);
    updateGeometry();
    update();
}

void TabBar::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= m_tabs.size() || index == m_current)
        return;
    m_current = index;
    syncIndicatorToCurrent(animated);
    emit currentChanged(index);
    update();
}

void TabBar::setSurface(Surface surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    update();
}

void TabBar::setDistribution(Distribution distribution)
{
    if (distribution == m_distribution)
        return;
    m_distribution = distribution;
    m_animation->stop();
    syncIndicatorToCurrent(false);
    updateGeometry();
    update();
}

void TabBar::setBarHeight(int height)
{
    if (height == m_barHeight)
        return;
    m_barHeight = height;
    setFixedHeight(height);
    m_animation->stop();
    syncIndicatorToCurrent(false);
    updateGeometry();
    update();
}

void TabBar::setIndicatorRect(const QRect &rect)
{
    if (rect == m_indicator)
        return;
    m_indicator = rect;
    update();
}

int TabBar::labelAdvance(int index) const
{
    return QFontMetrics(font()).horizontalAdvance(m_tabs.at(index));
}

QRect TabBar::tabRect(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        return QRect();
    QRect tab;
    if (m_distribution == Distribution::Stretched) {
        const int w = width() / int(m_tabs.size());
        const int x = w * index;
        // The last tab takes the pixels that integer division leaves over: 100 px for three tabs
        // gives 33, 33 and 34.
        const int tabWidth = index == m_tabs.size() - 1 ? width() - x : w;
        tab = QRect(x, 0, tabWidth, m_barHeight);
    } else {
        int x = 0;
        // Packed tabs follow one another: labels of 40 and 50 px give tabs of 76 and 86 px, at x 0
        // and 76.
        for (int i = 0; i < index; ++i)
            x += labelAdvance(i) + kTabPadding;
        tab = QRect(x, 0, labelAdvance(index) + kTabPadding, m_barHeight);
    }
    // Right to left the first tab sits at the right end.
    if (isRightToLeft())
        tab.moveLeft(width() - tab.x() - tab.width());
    return tab;
}

QRect TabBar::indicatorRectForTab(int index) const
{
    const QRect tab = tabRect(index);
    if (!tab.isValid())
        return QRect();
    // QRect::bottom() is the last row inside the tab. At height 36 that is 35, so the indicator
    // fills rows 34 and 35.
    return QRect(tab.left(), tab.bottom() - 1, tab.width(), 2);
}

int TabBar::tabAtPos(const QPoint &pos) const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (tabRect(i).contains(pos))
            return i;
    }
    // Reached for points beyond the last packed tab, and when there are no tabs.
    return -1;
}

QSize TabBar::sizeHint() const
{
    // The packed widths serve as the hint in both distributions.
    int width = 0;
    for (int i = 0; i < m_tabs.size(); ++i)
        width += labelAdvance(i) + kTabPadding;
    return {width, m_barHeight};
}

void TabBar::syncIndicatorToCurrent(bool animated)
{
    if (m_current < 0 || m_current >= m_tabs.size()) {
        m_indicator = QRect();
        update();
        return;
    }
    if (animated) {
        animateIndicatorTo(m_current);
        return;
    }
    setIndicatorRect(indicatorRectForTab(m_current));
}

void TabBar::animateIndicatorTo(int index)
{
    const QRect target = indicatorRectForTab(index);
    if (!target.isValid())
        return;
    // Without a valid rectangle there is nothing to slide from, so the indicator appears in place.
    if (!m_indicator.isValid()) {
        setIndicatorRect(target);
        return;
    }
    if (m_indicator == target)
        return;
    m_animation->stop();
    // Starting from the rectangle now on screen lets a new choice take over in mid-slide without a
    // jump.
    m_animation->setStartValue(m_indicator);
    m_animation->setEndValue(target);
    m_animation->start();
}

void TabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = tabAtPos(event->position().toPoint());
    // A press on the current tab or on empty space emits nothing.
    if (index < 0 || index == m_current)
        return;
    m_current = index;
    animateIndicatorTo(index);
    emit currentChanged(index);
    update();
}

void TabBar::mouseMoveEvent(QMouseEvent *event)
{
    const int index = tabAtPos(event->position().toPoint());
    if (index != m_hover) {
        m_hover = index;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TabBar::leaveEvent(QEvent *event)
{
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_animation->state() != QAbstractAnimation::Running)
        syncIndicatorToCurrent(false);
}

void TabBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The tabs have just swapped sides, so a running slide would head for a place that no
        // longer belongs to its tab.
        m_animation->stop();
        syncIndicatorToCurrent(false);
    }
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const theme::Theme *t = theme::roles();
    const bool overlay = m_surface == Surface::Overlay;
    const QColor accent = kit::color(kit::accent());
    const QColor idle = overlay ? withAlpha(kit::color(t->overlayText), 166) : kit::color(t->textSecondary);
    const QColor hovered = overlay ? kit::color(t->overlayTextStrong) : kit::color(t->textPrimary);
    const QColor current = overlay ? kit::color(t->overlayTextStrong) : accent;
    const QColor baseline =
        overlay ? withAlpha(kit::color(t->overlayTrack), 22) : kit::color(t->borderDefault);

    painter.setPen(QPen(baseline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Drawn before the indicator, which covers this same bottom row under the current tab.
    painter.drawLine(QPointF(0, m_barHeight - 1), QPointF(width(), m_barHeight - 1));

    if (m_indicator.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(m_indicator, 1, 1);
    }

    const QFontMetrics metrics(font());
    painter.setFont(font());
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QRect tab = tabRect(i);
        // The current tab keeps its own colour even while hovered.
        painter.setPen(i == m_current ? current : (i == m_hover ? hovered : idle));
        // The limit is 18 px below the tab's width. A packed tab is 36 px wider than its label, so
        // a 100 px label may use 118 px and fits; the limit matters for stretched tabs that are
        // too narrow.
        const QString label = text_utils::elidedLine(metrics, m_tabs.at(i), Qt::ElideRight, tab.width() - 18);
        painter.drawText(tab, Qt::AlignCenter, label);
    }
}

} // namespace xui
