/*
 * Shows a short message card at the bottom of a host widget and removes it again without help from
 * the caller. Construction does all the work: it measures the text, slides the card up and starts
 * a one-shot timer. The timeout and a left click both end in slideOutAndDelete, which fades the
 * card and schedules its deletion. In between, an event filter on the host lets the card follow
 * size changes, and theme signals make it redraw its icons and colours.
 */
#include "kit/layers/Toast.h"

#include "kit/KitTheme.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>

namespace xui {

namespace {

// Used for measuring as well as for drawing. If the two differed, the text could wrap otherwise
// than the box was sized for.
constexpr int kWrapFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

struct ToastLook
{
    const char *fill;
    const char *outline;
    const char *text;
    const char *icon;
    const char *iconFile;
};

// Looked up afresh for each paint and icon build, so a change of theme takes effect without stored
// colours.
ToastLook lookFor(Toast::Variant variant)
{
    const theme::Theme *t = theme::roles();
    switch (variant) {
    case Toast::Success:
        return {t->successBg, t->successBorder, t->successText, t->success, ":/icons/circle-check.svg"};
    case Toast::Warning:
        return {t->warningBg, t->warningBorder, t->warningText, t->warning, ":/icons/triangle-alert.svg"};
    case Toast::Error:
        return {t->dangerBg, t->dangerBorder, t->dangerText, t->danger, ":/icons/circle-x.svg"};
    case Toast::Info:
    default:
        return {t->infoBg, t->infoBorder, t->infoText, t->info, ":/icons/info.svg"};
    }
}

} // namespace

// Each call makes a new toast without looking at earlier ones, so the newest lies on top.
Toast *Toast::show(QWidget *host, const QString &text, Variant variant, int durationMs)
{
    const QString trimmed = text.trimmed();
    if (!host || trimmed.isEmpty())
        return nullptr;
    auto *toast = new Toast(host, trimmed, variant, durationMs);
    toast->raise();
    return toast;
}

Toast::Toast(QWidget *host, const QString &text, Variant variant, int durationMs)
    : QWidget(host)
    , m_text(text.trimmed())
    , m_variant(variant)
    , m_host(host)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would arrive only while a button is held and the cross could
    // not react to hovering.
    setMouseTracking(true);
    if (m_host)
        m_host->installEventFilter(this);
    const auto restyle = [this] {
        rebuildIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, restyle);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, restyle);
    rebuildIcon();
    updateLayout();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Toast::slideOutAndDelete);
    slideIn();
    // The time includes the 200 ms slide but not the fade: with 3000 ms the toast is gone after
    // about 3150 ms.
    m_timer->start(durationMs);
}

Toast::~Toast()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

// The tint is baked into the pixmaps, so a repaint alone would keep the old theme's icon colours.
void Toast::rebuildIcon()
{
    const ToastLook look = lookFor(m_variant);
    m_iconPixmap = svg::tinted(QString::fromUtf8(look.iconFile), kit::color(look.icon), QSize(18, 18));
    m_closePixmap = svg::tinted(QStringLiteral(":/icons/x.svg"), kit::color(look.text), QSize(16, 16));
}

void Toast::updateLayout()
{
    const int hostWidth = m_host ? m_host->width() : 0;
    const QFontMetrics metrics(ui::type::bodyMedium());
    // The box is far taller than usual text, so the width alone decides where lines wrap and the
    // full height is measured.
    const QRect measured =
        metrics.boundingRect(QRect(0, 0, toast_geometry::textBoxWidth(hostWidth), 10000), kWrapFlags, m_text);
    // Stored before setFixedSize, because the resize event that follows compares its size with
    // this one to recognise the toast's own change.
    m_layout = toast_geometry::layoutFor(hostWidth, measured.size());
    setFixedSize(m_layout.size);
}

void Toast::positionInHost()
{
    if (m_host)
        move(toast_geometry::restingPosition(m_host->size(), size()));
}

void Toast::slideIn()
{
    updateLayout();
    positionInHost();
    const QPoint rest = pos();
    // Moved below its resting place before being shown, so it does not flash there first. A toast
    // 48 pixels high starts 72 pixels lower.
    move(rest + QPoint(0, height() + 24));
    QWidget::show();
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(200);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // With no start value set, the animation begins at the current position, which is the lowered
    // one.
    m_slide->setEndValue(rest);
    m_slide->start();
}

bool Toast::isSliding() const
{
    return m_slide && m_slide->state() == QAbstractAnimation::Running;
}

void Toast::slideOutAndDelete()
{
    // The timer and a click can both ask for this, and a release during the fade can ask again;
    // one fade is enough.
    if (m_leaving)
        return;
    m_leaving = true;
    m_timer->stop();
    // A toast dismissed while still sliding in fades where it is.
    if (m_slide)
        m_slide->stop();
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);
    m_fade = new QPropertyAnimation(effect, "opacity", this);
    m_fade->setDuration(150);
    m_fade->setEasingCurve(QEasingCurve::InCubic);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    // Deletion waits for the event loop, so the animation can finish its signal first.
    connect(m_fade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    m_fade->start();
}

// A running slide aims at a resting place that the new host size has made outdated, so it is
// stopped and the toast goes straight to the new one. The layout comes first because the position
// depends on the toast's size.
void Toast::followHost()
{
    if (m_slide && m_slide->state() == QAbstractAnimation::Running)
        m_slide->stop();
    updateLayout();
    positionInHost();
    raise();
}

bool Toast::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        followHost();
    return QWidget::eventFilter(watched, event);
}

void Toast::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Its own fixed size arrives here too (also late, when first shown); only
    // a size from elsewhere needs the layout again.
    if (event->size() == m_layout.size)
        return;
    followHost();
}

void Toast::setCloseHovered(bool hovered)
{
    if (hovered == m_closeHovered)
        return;
    m_closeHovered = hovered;
    update(m_layout.close.adjusted(-2, -2, 2, 2));
}

void Toast::mouseMoveEvent(QMouseEvent *event)
{
    setCloseHovered(m_layout.close.contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

// No more moves arrive once the pointer is outside, so the highlight has to be cleared here.
void Toast::leaveEvent(QEvent *event)
{
    setCloseHovered(false);
    QWidget::leaveEvent(event);
}

void Toast::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release anywhere on the card dismisses it; the cross has no click handling of its
    // own.
    if (event->button() == Qt::LeftButton) {
        slideOutAndDelete();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Toast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const ToastLook look = lookFor(m_variant);
    QPainterPath card;
    // The half-pixel inset centres the 1-pixel outline on pixel centres and keeps it inside the
    // widget: a width of 300 gives edges at 0.5 and 299.5.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(card, kit::color(look.fill));
    painter.setPen(QPen(kit::color(look.outline), 1));
    painter.drawPath(card);
    if (!m_iconPixmap.isNull())
        painter.drawPixmap(m_layout.icon, m_iconPixmap);
    painter.setFont(ui::type::bodyMedium());
    painter.setPen(kit::color(look.text));
    painter.drawText(m_layout.text, kWrapFlags, m_text);
    if (!m_closePixmap.isNull()) {
        // The cross is drawn last, so its reduced opacity does not affect the text or the icon.
        painter.setOpacity(m_closeHovered ? 1.0 : 0.65);
        painter.drawPixmap(m_layout.close, m_closePixmap);
    }
}

} // namespace xui
