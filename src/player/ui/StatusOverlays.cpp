/*
 * Paints and runs the layers put over the player: a turning comet arc, a poster with a play
 * button, an idle logo, and two text cards for errors and notices. Text enters a card through
 * showError or showNotice, goes into labels built by a shared helper, and the card is then sized,
 * shown and raised. Both cards take their height from the wrapped text at m_cardWidth, so that
 * field must be set before adjustSize. Theme changes rebuild style sheets and tinted icons,
 * because the colours are baked into them. Hiding matters too: the arc pauses, the poster forgets
 * its state, and the notice stops its countdown.
 */
#include "player/ui/StatusOverlays.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The idle logo's picture is packed with this library, so every program that
// shows a player has it (static libraries need the explicit start-up call).
static void initPlayerLogoResource()
{
    // Q_INIT_RESOURCE declares a function of its own, so Qt does not allow it inside a namespace.
    // That is why this helper stands outside namespace player.
    Q_INIT_RESOURCE(player_ui_logo);
}

namespace player {

namespace {

void smoothHints(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Compares relative to the smaller magnitude: the values count as equal when they differ by at
// most one part in 10^12 of it. So 1.25 and 1.25 + 1e-13 are equal (0.1 <= 1.25), while zero
// equals only an exact zero.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// The icon, title and body rows shared by the error and notice cards.
QVBoxLayout *buildStatusRows(QWidget *card, QLabel *&icon, QLabel *&title, QLabel *&body)
{
    // The labels are children of the card and come back through the reference parameters, so a
    // caller may use its label fields only after this call.
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(0);
    icon = new QLabel(card);
    icon->setAlignment(Qt::AlignCenter);
    // Lets mouse moves and presses over the label reach the card itself, where the notice card
    // counts them as activity.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFixedSize(36, 36);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    title = new QLabel(card);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    // Plain text keeps angle brackets in a message visible instead of having them read as rich
    // text.
    title->setTextFormat(Qt::PlainText);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setFont(ui::type::titleMedium());
    layout->addWidget(title);
    layout->addSpacing(4);
    body = new QLabel(card);
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    body->setTextFormat(Qt::PlainText);
    body->setAttribute(Qt::WA_TransparentForMouseEvents);
    body->setFont(ui::type::bodyMedium());
    layout->addWidget(body);
    return layout;
}

// A card of `width` with the rows of buildStatusRows: as tall as its wrapped
// texts are at that width (a label's own hint wraps at a width of its
// choosing, so a long text would be cut at the card's).
QSize statusCardSize(const QLayout *layout, int width)
{
    // The height includes the layout's margins and leaves out hidden labels, so a card without a
    // body text comes out shorter.
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    return {width, height};
}

} // namespace

// ---- Buffering spinner -------------------------------------------------------

BufferingOverlay::BufferingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BufferingOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // The animation writes the angle through the meta-object, so the name given here must match
    // the Q_PROPERTY in the header.
    m_spinAnimation = new QPropertyAnimation(this, "spinAngle", this);
    m_spinAnimation->setStartValue(0.0);
    m_spinAnimation->setEndValue(360.0);
    m_spinAnimation->setDuration(1100);
    // Repeats without end. The jump from 360 back to 0 is not seen, because both angles draw the
    // same arc.
    m_spinAnimation->setLoopCount(-1);
    m_spinAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void BufferingOverlay::setSpinAngle(double degrees)
{
    m_spinAngle = degrees;
    update();
}

// Stops the animation before zeroing the angle, so no further tick overwrites it. The state is
// then Stopped rather than Paused, and the next showEvent starts a new turn from 0.
void BufferingOverlay::resetSpin()
{
    m_spinAnimation->stop();
    m_spinAngle = 0.0;
    update();
}

QColor BufferingOverlay::primaryColor() const
{
    QColor c = theme::toColor(theme::scheme::darkFor(theme::currentScheme()).accent());
    c.setAlpha(220);
    return c;
}

void BufferingOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Resuming is valid only for a paused animation, which keeps its angle. A stopped one, as at
    // first show or after resetSpin, has to be started.
    if (m_spinAnimation->state() == QAbstractAnimation::Paused)
        m_spinAnimation->resume();
    else if (m_spinAnimation->state() != QAbstractAnimation::Running)
        m_spinAnimation->start();
}

void BufferingOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Pauses only a running animation: Qt rejects a pause on a stopped one, and resetSpin may have
    // stopped it before the widget was hidden.
    if (m_spinAnimation->state() == QAbstractAnimation::Running)
        m_spinAnimation->pause();
}

// Draws the comet as 48 short arcs. The factor t falls from 1 at the head to 1/48 at the tail, so
// the pen narrows from 4 px to about 1.8 px and the opacity drops with the square of t.
void BufferingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    smoothHints(p);
    // The inset of 2.5 px leaves room for half of the widest pen (2 px) and half a pixel of
    // smoothing, so the stroke is not cut at the widget's edge.
    const QRectF arc(2.5, 2.5, width() - 5.0, height() - 5.0);
    p.setBrush(Qt::NoBrush);
    const QColor base = primaryColor();
    for (int i = 0; i < 48; ++i) {
        const double t = (48 - i) / 48.0;
        QColor c = base;
        c.setAlphaF(t * t * base.alphaF());
        QPen pen(c, (0.45 + 0.55 * t) * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        p.setPen(pen);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 90 puts the head at the top, subtracting the spin turns it clockwise, and
        // adding i * 6.25 lays the tail behind it over about 300 degrees. At spin 0 the first two
        // segments start at 1440 and 1540.
        const int start = static_cast<int>(std::round((90.0 - m_spinAngle + i * 6.25) * 16.0));
        // A span of 106 sixteenths is 6.625 degrees, slightly more than the 6.25 degree step, so
        // neighbouring segments overlap and leave no gaps.
        p.drawArc(arc, start, 106);
    }
}

// ---- Poster ------------------------------------------------------------------

PlayerPosterOverlay::PlayerPosterOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerPosterOverlay"));
    setCursor(Qt::PointingHandCursor);
    theme::connectAppearance(this, [this] { update(); });
}

// A null image is allowed: paintEvent then leaves the muted surface colour in its place.
void PlayerPosterOverlay::setBackdrop(const QImage &image)
{
    m_backdrop = image;
    update();
}

// Only hides or brings back the play button. The cursor is not touched here; it is set on release
// and in showEvent.
void PlayerPosterOverlay::setActivated(bool activated)
{
    if (activated == m_activated)
        return;
    m_activated = activated;
    update();
}

// Cross-multiplying compares the two aspect ratios without a division. The relatively longer side
// of the image is cropped equally at both ends: a 1920x1080 image for a 400x400 target gives sw =
// 1080 and the rectangle (420, 0, 1080, 1080). Target sides count as at least 1, so an empty
// widget causes no division by zero.
QRectF PlayerPosterOverlay::coverSource(const QSize &image, const QSize &target)
{
    const double iw = image.width();
    const double ih = image.height();
    const double W = std::max(1, target.width());
    const double H = std::max(1, target.height());
    double sw = iw;
    double sh = ih;
    if (iw * H > ih * W)
        sw = ih * W / H;
    else
        sh = iw * H / W;
    return QRectF((iw - sw) / 2.0, (ih - sh) / 2.0, sw, sh);
}

void PlayerPosterOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPainter::RenderHints hints = p.renderHints();
    smoothHints(p);
    p.fillRect(rect(), theme::toColor(theme::roles()->surfaceMuted));
    if (!m_backdrop.isNull())
        p.drawImage(QRectF(rect()), m_backdrop, coverSource(m_backdrop.size(), size()));
    QColor dim = tok::c(tok::shade());
    dim.setAlpha(76);
    p.fillRect(rect(), dim);
    if (!m_activated) {
        const double cx = width() / 2.0;
        const double cy = height() / 2.0;
        QColor disc = tok::c(tok::shade());
        // The pressed state is tested first because the pointer is normally also hovering during a
        // press.
        disc.setAlphaF(m_pressed ? 0.66 : (m_hovered ? 0.58 : 0.42));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(cx, cy), 38.0, 38.0);
        QColor glyph = tok::c(tok::icon());
        glyph.setAlphaF(0.88);
        QPainterPath tri;
        // The corners lie at -7.182 (twice) and +15.96 from the centre, so the triangle's centre
        // of gravity is only about 0.5 px right of the disc's centre. Centring its bounding box
        // instead would make it look shifted to the left.
        tri.moveTo(cx - 7.182, cy - 15.96);
        tri.lineTo(cx + 15.96, cy);
        tri.lineTo(cx - 7.182, cy + 15.96);
        tri.closeSubpath();
        p.fillPath(tri, glyph);
    }
    p.setRenderHints(~hints, false);
    p.setRenderHints(hints, true);
}

// Accepts the event whatever the button or state, since an ignored press would go on to the parent
// widget.
void PlayerPosterOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_activated) {
        m_pressed = true;
        update();
    }
    event->accept();
}

// A click counts only if the press began here and the release is still inside; dragging off
// cancels it. The signal goes out after the state and cursor are updated, so a slot may change or
// hide the poster. m_activated is not set here but is left to setActivated.
void PlayerPosterOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed && !m_activated) {
        m_pressed = false;
        const QPoint at(roundPx(event->position().x()), roundPx(event->position().y()));
        if (rect().contains(at)) {
            setCursor(Qt::ArrowCursor);
            update();
            emit playClicked();
        } else {
            update();
        }
    }
    event->accept();
}

// Qt sends the second press of a double click here instead of to mousePressEvent. As m_pressed
// stays false, the release that follows does nothing and a double click yields one playClicked.
void PlayerPosterOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void PlayerPosterOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void PlayerPosterOverlay::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void PlayerPosterOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_hovered = false;
    m_pressed = false;
    // The cursor has to be chosen again because a click leaves it as an arrow, while hideEvent
    // makes the play button available again.
    setCursor(m_activated ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Forgets the activation, so the next show offers the play button again unless setActivated(true)
// is called in between.
void PlayerPosterOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_activated = false;
    m_hovered = false;
    m_pressed = false;
}

// ---- Idle logo -----------------------------------------------------------------

PlayerIdleLogo::PlayerIdleLogo(QWidget *parent)
    : QWidget(parent)
{
    // The picture must be registered before the renderer opens its path; otherwise the renderer
    // stays invalid and paintEvent draws nothing.
    initPlayerLogoResource();
    m_logoRenderer = new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this);
    setObjectName(QStringLiteral("PlayerIdleLogo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Scales the logo to fit within 32 % of both the width and the height, and centres it at half the
// width and 43 % of the height. A 200x100 logo in a 1000x600 area gets s = 1.6 and lands at (340,
// 178) with size 320x160. The logo's sides must not be zero; paintEvent checks that first.
QRectF PlayerIdleLogo::logoRect(const QSizeF &logo, const QSizeF &area)
{
    const double s = std::min(area.width() * 0.32 / logo.width(), area.height() * 0.32 / logo.height());
    return QRectF(area.width() * 0.5 - s * logo.width() * 0.5, area.height() * 0.43 - s * logo.height() * 0.5,
                  s * logo.width(), s * logo.height());
}

void PlayerIdleLogo::paintEvent(QPaintEvent *)
{
    if (!m_logoRenderer->isValid())
        return;
    const QSize d = m_logoRenderer->defaultSize();
    if (d.width() <= 0 || d.height() <= 0)
        return;
    QPainter p(this);
    smoothHints(p);
    p.setOpacity(0.95);
    m_logoRenderer->render(&p, logoRect(QSizeF(d), QSizeF(size())));
}

// ---- Shared card rules ---------------------------------------------------------

int statusCardWidth(int areaWidth, double scale)
{
    // At scale 1, an area of 1000 gives 450 and an area of 600 gives 280, because 270 is below the
    // lower bound. An area of 200 gives 200, since both bounds are cut to the area.
    const int a = std::max(areaWidth, 160);
    const int lower = std::min(a, roundPx(280 * scale));
    const int upper = std::min(a, roundPx(460 * scale));
    // std::clamp requires that its lower bound does not exceed the upper one, which the inner max
    // ensures.
    return std::clamp(static_cast<int>(a * 0.45), lower, std::max(lower, upper));
}

QString cutText(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    // The limit must be at least 3 to leave room for the dots. With a limit of 240, a text of 300
    // characters keeps its first 237.
    return text.left(limit - 3) + QStringLiteral("...");
}

// ---- Error card ------------------------------------------------------------------

PlayerErrorOverlay::PlayerErrorOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerErrorOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // The labels must exist before applyStyles and applyIcon, which use them without a check.
    m_layout = buildStatusRows(this, m_iconLabel, m_titleLabel, m_detailLabel);
    setFixedWidth(280);
    applyStyles();
    applyIcon();
    auto restyle = [this] {
        applyStyles();
        applyIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, restyle);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, restyle);
    // An explicit hide keeps the card hidden when its parent is shown; only a later show() brings
    // it up.
    hide();
}

void PlayerErrorOverlay::applyStyles()
{
    m_titleLabel->setStyleSheet(overlay::titleLabelQss());
    m_detailLabel->setStyleSheet(overlay::bodyLabelQss());
}

// The tint is part of the pixmap, so this has to run again after a theme change as well as after a
// scale change. At scale 1.25 the side is 45 px.
void PlayerErrorOverlay::applyIcon()
{
    const int side = roundPx(m_scale * 36);
    m_iconLabel->setFixedSize(side, side);
    m_iconLabel->setPixmap(svg::tinted(QStringLiteral(":/icons/circle-alert.svg"),
                                       theme::toColor(theme::roles()->dangerText), QSize(side, side)));
}

// The log entry receives the full texts, while the card shows them cut to 120 and 240 characters.
void PlayerErrorOverlay::showError(const QString &title, const QString &detail)
{
    if (lcPlayer().isCriticalEnabled())
        qCCritical(lcPlayer).noquote()
            << QStringLiteral("error title=%1 detail=%2").arg(util::logValue(title), util::logValue(detail));
    m_titleLabel->setText(cutText(title, 120));
    const QString shownDetail = cutText(detail, 240);
    m_detailLabel->setText(shownDetail);
    // An empty detail must be hidden before adjustSize, so that its row does not count towards the
    // card's height.
    m_detailLabel->setVisible(!shownDetail.isEmpty());
    adjustSize();
    show();
    raise();
}

void PlayerErrorOverlay::clear()
{
    hide();
    m_titleLabel->clear();
    m_detailLabel->clear();
}

// sizeHint reads m_cardWidth, so the width is stored before adjustSize asks for the height. The
// width also depends on m_scale, so new metrics have to be applied before this call.
void PlayerErrorOverlay::fitToContainer(const QSize &area)
{
    m_cardWidth = statusCardWidth(area.width(), m_scale);
    setFixedWidth(m_cardWidth);
    adjustSize();
    updateGeometry();
}

// The new scale is stored at once, but a hidden card puts off the font, icon and size work until
// showEvent. The card's width is left to fitToContainer.
void PlayerErrorOverlay::applyMetrics(const OverlayMetrics &metrics)
{
    if (fuzzyEqual(metrics.scale, m_scale))
        return;
    m_scale = metrics.scale;
    if (isVisible())
        relayoutForScale();
    else
        m_scalePending = true;
}

void PlayerErrorOverlay::relayoutForScale()
{
    m_titleLabel->setFont(ui::type::scaled(ui::type::titleMedium(), m_scale));
    m_detailLabel->setFont(ui::type::scaled(ui::type::bodyMedium(), m_scale));
    applyIcon();
    adjustSize();
    update();
}

void PlayerErrorOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Catches up on a scale change that arrived while the card was hidden; the flag keeps later
    // shows from repeating the work.
    if (m_scalePending) {
        m_scalePending = false;
        relayoutForScale();
    }
}

QSize PlayerErrorOverlay::sizeHint() const
{
    return statusCardSize(m_layout, m_cardWidth);
}

void PlayerErrorOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    smoothHints(p);
    overlay::paintCardSurface(p, rect(), roundPx(14 * m_scale), 224, 58);
}

// ---- Notice card -----------------------------------------------------------------

PlayerNoticeOverlay::PlayerNoticeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerNoticeOverlay"));
    // Without mouse tracking, Qt reports moves only while a button is held, and plain pointer
    // movement would not prolong the notice.
    setAttribute(Qt::WA_MouseTracking);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(10000);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { close(); });
    m_layout = buildStatusRows(this, m_iconLabel, m_titleLabel, m_bodyLabel);
    setFixedWidth(320);
    applyStyles();
    // The button belongs to no layout here: resizeEvent places it, and raising it keeps it above
    // the labels.
    m_closeButton = makeCloseButton(24);
    m_closeButton->raise();
    auto restyle = [this] {
        applyStyles();
        applyIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, restyle);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, restyle);
    hide();
}

QSize PlayerNoticeOverlay::sizeHint() const
{
    return statusCardSize(m_layout, m_cardWidth);
}

void PlayerNoticeOverlay::applyStyles()
{
    m_titleLabel->setStyleSheet(overlay::titleLabelQss());
    m_bodyLabel->setStyleSheet(overlay::bodyLabelQss());
}

QColor PlayerNoticeOverlay::iconColor() const
{
    return m_accent.isValid() ? m_accent : theme::toColor(theme::roles()->infoText);
}

void PlayerNoticeOverlay::applyIcon()
{
    // Theme and metrics changes can arrive before the first notice, when there is no icon path
    // yet.
    if (!m_iconLabel || m_iconPath.isEmpty())
        return;
    const int side = scaledPx(36);
    m_iconLabel->setPixmap(svg::tinted(m_iconPath, iconColor(), QSize(side, side)));
}

// The path and accent are kept so that applyIcon can redraw the icon after a theme or scale
// change. An invalid accent selects the info colour. The texts are not cut here, and the idle
// timer is not touched: onShown and restartIdleTimer start it.
void PlayerNoticeOverlay::showNotice(const QString &iconPath, const QString &title, const QString &body,
                                     const QColor &accent)
{
    m_iconPath = iconPath;
    m_accent = accent;
    applyIcon();
    m_titleLabel->setText(title);
    m_bodyLabel->setText(body);
    m_bodyLabel->setVisible(!body.isEmpty());
    adjustSize();
    show();
    raise();
    m_closeButton->raise();
    if (lcPlayer().isDebugEnabled())
        qCDebug(lcPlayer).noquote() << QStringLiteral("notice shown title=%1").arg(util::logValue(title));
}

void PlayerNoticeOverlay::clearNotice()
{
    hide();
    m_titleLabel->clear();
    m_bodyLabel->clear();
}

// Does nothing on a hidden card, so a repeated close request has no effect.
void PlayerNoticeOverlay::close()
{
    if (isVisible())
        clearNotice();
}

// Starting a running QTimer restarts its full 10 s, so activity postpones the close.
void PlayerNoticeOverlay::restartIdleTimer()
{
    m_idleTimer->start();
}

void PlayerNoticeOverlay::fitToContainer(const QSize &area)
{
    m_cardWidth = statusCardWidth(area.width(), scale());
    setFixedWidth(m_cardWidth);
    adjustSize();
    updateGeometry();
}

void PlayerNoticeOverlay::onShown()
{
    setFocus(Qt::OtherFocusReason);
    m_idleTimer->start();
}

// Stops the countdown so that time left over from one notice cannot close the next one early.
void PlayerNoticeOverlay::onHidden()
{
    m_idleTimer->stop();
}

void PlayerNoticeOverlay::onParentActivityInside()
{
    m_idleTimer->start();
}

// Unlike the error card, this one rescales at once even while hidden. The card's width stays as it
// is until fitToContainer runs.
void PlayerNoticeOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    const int side = scaledPx(36);
    m_iconLabel->setFixedSize(side, side);
    applyIcon();
    m_titleLabel->setFont(scaledFont(ui::type::titleMedium()));
    m_bodyLabel->setFont(scaledFont(ui::type::bodyMedium()));
    adjustSize();
}

void PlayerNoticeOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_idleTimer->start();
}

// Accepting the press keeps it from going on to the parent widget.
void PlayerNoticeOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_idleTimer->start();
}

void PlayerNoticeOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the button 10 px from the top and right edges: on a 320 px card, a 24 px button goes
    // to x = 286.
    m_closeButton->move(width() - m_closeButton->width() - 10, 10);
}

void PlayerNoticeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
