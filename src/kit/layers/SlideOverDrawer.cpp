/*
 * Slides a panel in over its parent widget, with either a dimming layer behind it or an
 * application-wide watch for presses outside it. Panel, scrim and shadow strip are siblings under
 * the host, so their stacking order matters and is restored after a player has been raised.
 * openDrawer sets m_open, places everything and animates pos: the animated values drive the scrim
 * level, the resulting moves carry the shadow along, and the end of the slide emits opened.
 * closeDrawer hides everything at once and emits closed itself. Host resizes come in through the
 * event filter and lead to layoutGeometry.
 */
#include "kit/layers/SlideOverDrawer.h"

#include "kit/KitTheme.h"
#include "kit/draw/Shadows.h"
#include "kit/layers/DrawerGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace xui {

namespace {

constexpr int kShadowWidth = 18;
constexpr int kShadowBlur = 14;
// Repaint the scrim only for level steps a person could see.
constexpr double kScrimStep = 0.001;

// Whether a shown widget stacked above `widget`, or above one of its
// ancestors below `host`, lies over `point` (in `widget`'s coordinates): a
// player under another page or panel shows nothing there to keep undimmed.
bool coveredAt(QWidget *widget, QWidget *host, QPoint point, const QList<const QWidget *> &ignored)
{
    // Qt keeps child widgets in stacking order, bottom first, so the siblings after `w` in the
    // list are the ones drawn over it. Each round checks one level and then climbs to the parent.
    for (QWidget *w = widget; w != host; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        // The chain ended without meeting the host, so the widget does not lie under it and counts
        // as covered.
        if (!parent)
            return true;
        // The point has to be in the parent's coordinates before it is compared with sibling
        // geometries: (5, 5) in a widget placed at (10, 20) becomes (15, 25).
        point = w->mapToParent(point);
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            if (!siblings.at(i)->isWidgetType())
                continue;
            auto *above = static_cast<QWidget *>(siblings.at(i));
            if (above->isWindow() || !above->isVisible() || ignored.contains(above) ||
                above->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            if (above->geometry().contains(point))
                return true;
        }
    }
    return false;
}

// The part of `widget` its ancestors up to `host` let show, in `host`'s
// coordinates.
QRect shownRect(QWidget *widget, QWidget *host)
{
    QRect shown = widget->rect();
    // Each round moves the rectangle into the parent's coordinates and clips it there. A 200x100
    // widget at (50, -30) in a 300x300 page leaves (50, 0) with size 200x70. The result is empty
    // when an ancestor clips everything away.
    for (QWidget *w = widget; w != host && w->parentWidget(); w = w->parentWidget())
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
    return shown;
}

// One set of hooks serves all drawers. Both functions are empty until setPlayerHooks has run, so
// callers test them before use.
SlideOverDrawer::PlayerHooks &playerHooks()
{
    static SlideOverDrawer::PlayerHooks hooks;
    return hooks;
}

} // namespace

DrawerScrim::DrawerScrim(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

bool DrawerScrim::setLevel(double level)
{
    // Small steps are dropped against the last stored level, not the last requested one. Exactly 0
    // gets through from any other level: after 0.0005 a plain threshold would ignore the step to 0
    // and leave a faint tint. The top has no such exception, so 0.9995 stays when 1.0 is asked
    // for.
    if (std::abs(level - m_level) < kScrimStep && !(level == 0.0 && m_level != 0.0))
        return false;
    m_level = level;
    update();
    return true;
}

void DrawerScrim::setUncovered(const QRegion &area)
{
    if (area == m_uncovered)
        return;
    m_uncovered = area;
    applyMask();
}

// The mask is computed from the current rectangle, so it has to be rebuilt after a resize as well
// as after a change of the area. With nothing left out the mask is removed altogether.
void DrawerScrim::applyMask()
{
    if (m_uncovered.isEmpty())
        clearMask();
    else
        setMask(QRegion(rect()) - m_uncovered);
}

void DrawerScrim::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyMask();
}

void DrawerScrim::paintEvent(QPaintEvent *)
{
    if (m_level <= 0.0)
        return;
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    QColor scrim = kit::color(theme::roles()->scrim);
    // The level scales the token's own alpha: a token alpha of 0.5 at level 0.4 paints with 0.2.
    scrim.setAlphaF(scrim.alphaF() * m_level);
    painter.fillRect(rect(), scrim);
}

void SlideOverDrawer::setPlayerHooks(PlayerHooks hooks)
{
    playerHooks() = std::move(hooks);
}

SlideOverDrawer::SlideOverDrawer(QWidget *host)
    : QFrame(host)
{
    setObjectName(QStringLiteral("SlideOverDrawer"));
    setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QFrame#SlideOverDrawer { background: %1; }")
            .arg(kit::qss(theme::roles()->bgApp));
    });
    hide();

    // The scrim and the shadow are children of the host, not of the drawer, since they have to lie
    // behind and beside it. The drawer must therefore show, hide and stack them itself.
    m_scrim = new DrawerScrim(host);
    m_scrim->hide();
    m_scrim->installEventFilter(this);
    if (host)
        host->installEventFilter(this);

    m_edgeShadow = new QLabel(host);
    m_edgeShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_edgeShadow->setAttribute(Qt::WA_TranslucentBackground);
    m_edgeShadow->setScaledContents(false);
    m_edgeShadow->hide();

    const auto rerenderShadow = [this] {
        // Zero matches no height that refreshShadowPixmap accepts, so the next call draws again
        // with the new theme's colours even though the height is the same.
        m_shadowHeight = 0;
        if (m_edgeShadow->height() > 0)
            refreshShadowPixmap(m_edgeShadow->height());
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, rerenderShadow);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, rerenderShadow);

    m_content = new QWidget(this);
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(20, 16, 20, 16);
    m_contentLayout->setSpacing(12);
    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    own->addWidget(m_content);

    // Animating pos produces real move events, and moveEvent uses them to keep the shadow at the
    // drawer's edge.
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(m_openDuration);
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    connect(m_slide, &QPropertyAnimation::valueChanged, this, &SlideOverDrawer::onSlideStep);
    connect(m_slide, &QPropertyAnimation::finished, this, &SlideOverDrawer::onSlideFinished);
}

QWidget *SlideOverDrawer::geometryHost() const
{
    return parentWidget();
}

void SlideOverDrawer::setOpenDuration(int ms)
{
    m_openDuration = std::max(ms, 0);
}

void SlideOverDrawer::setCloseDuration(int ms)
{
    m_closeDuration = std::max(ms, 0);
}

// Neither this nor setWidthRatio lays the drawer out. The new width applies the next time
// drawerWidth is asked, at an opening or a resize for instance.
void SlideOverDrawer::setMinimumDrawerWidth(int px)
{
    m_minimumWidth = std::max(px, 0);
}

void SlideOverDrawer::setWidthRatio(double ratio)
{
    m_widthRatio = drawer_geometry::clampRatio(ratio);
}

// An open drawer jumps to its resting place at the new edge without a slide.
void SlideOverDrawer::setSide(Side side)
{
    m_side = side;
    layoutGeometry();
}

void SlideOverDrawer::setBackdropScrimEnabled(bool enabled)
{
    m_scrimEnabled = enabled;
}

// Switching off hides the strip at once; switching on takes effect at the next move, resize or
// opening, when syncEdgeShadowGeometry runs.
void SlideOverDrawer::setEdgeShadowEnabled(bool enabled)
{
    m_edgeShadowEnabled = enabled;
    if (!enabled)
        m_edgeShadow->hide();
}

bool SlideOverDrawer::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

int SlideOverDrawer::drawerWidth() const
{
    const QWidget *host = geometryHost();
    return drawer_geometry::drawerWidth(m_widthRatio, m_minimumWidth, host ? host->width() : 0);
}

// Fits scrim, drawer and shadow to the host's present size. The resize below can come back here
// through resizeEvent; the nested call asks for the same size, so the recursion ends there.
void SlideOverDrawer::layoutGeometry()
{
    QWidget *host = geometryHost();
    if (!host)
        return;
    m_scrim->setGeometry(0, 0, host->width(), host->height());
    const int w = drawerWidth();
    // A closed drawer keeps its position, because openDrawer sets the start position anyway.
    if (m_open) {
        move(drawer_geometry::restingX(m_side == Left, w, host->width()), 0);
        keepPlayersAboveScrim();
    }
    resize(w, host->height());
    syncEdgeShadowGeometry();
}

QList<QWidget *> SlideOverDrawer::activePlayers() const
{
    QList<QWidget *> players;
    const auto &hooks = playerHooks();
    QWidget *host = geometryHost();
    if (!host || !hooks.isActivePlayer)
        return players;
    for (QWidget *widget : host->findChildren<QWidget *>()) {
        if (widget->isVisible() && hooks.isActivePlayer(widget))
            players.append(widget);
    }
    return players;
}

// Runs at opening, at the end of the slide and on each layout while open, because players may have
// started, stopped or moved in between. It rebuilds the uncovered area from nothing, so a player
// that is gone loses its gap in the scrim.
void SlideOverDrawer::keepPlayersAboveScrim()
{
    QWidget *host = geometryHost();
    QRegion uncovered;
    bool restacked = false;
    for (QWidget *player : activePlayers()) {
        if (player->parentWidget() == host) {
            m_scrim->stackUnder(player);
            player->raise();
            restacked = true;
            continue;
        }
        // The scrim is the host's child and cannot go under a widget deeper
        // in a page: it leaves out the area where the player shows instead.
        const QPoint middle = player->rect().center();
        // The centre alone decides: for a 640x360 player that is (319, 179). The drawer's own
        // three layers are ignored, as they are expected to lie over the player.
        if (!coveredAt(player, host, middle, {this, m_scrim, m_edgeShadow}))
            uncovered += shownRect(player, host);
    }
    m_scrim->setUncovered(uncovered);
    // Players raised over the scrim stay under the open drawer.
    if (restacked && isVisible()) {
        raise();
        if (m_edgeShadow->isVisible())
            m_edgeShadow->raise();
    }
}

void SlideOverDrawer::primePlayers()
{
    const auto &hooks = playerHooks();
    if (!hooks.primeVideoFrames)
        return;
    for (QWidget *player : activePlayers())
        hooks.primeVideoFrames(player, 2);
}

// Does nothing while already open or without a host. The scrim is placed and raised first, the
// players next and the drawer last, which gives the order from bottom to top.
void SlideOverDrawer::openDrawer()
{
    QWidget *host = geometryHost();
    if (m_open || !host)
        return;
    // Set before any geometry work, because syncEdgeShadowGeometry hides the strip while the
    // drawer is not open.
    m_open = true;
    const bool fromLeft = m_side == Left;
    const int w = drawerWidth();
    const int start = drawer_geometry::startX(fromLeft, w, host->width());
    const int end = drawer_geometry::restingX(fromLeft, w, host->width());

    m_scrim->setGeometry(0, 0, host->width(), host->height());
    if (m_scrimEnabled) {
        // Starting from 0 keeps the level of the previous opening from showing before the first
        // slide step.
        m_scrim->setLevel(0.0);
        m_scrim->show();
        m_scrim->raise();
    } else {
        m_scrim->hide();
        // Without a scrim there is nothing to receive outside clicks, so presses are watched
        // through the application instead.
        beginOutsideClickCapture();
    }
    keepPlayersAboveScrim();

    resize(w, host->height());
    move(start, 0);
    show();
    raise();
    syncEdgeShadowGeometry();
    // syncEdgeShadowGeometry ends by raising the strip, so the drawer is put back on top.
    raise();

    m_slide->stop();
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    m_slide->setDuration(m_openDuration);
    // The explicit start value is needed: show() can deliver a pending resize event, and
    // layoutGeometry then moves the drawer to its resting place because m_open is already set.
    // Starting the animation puts it back at the start.
    m_slide->setStartValue(QPoint(start, 0));
    m_slide->setEndValue(QPoint(end, 0));
    m_slide->start();
    // Escape reaches keyPressEvent only while the drawer or a widget inside it has the focus.
    setFocus(Qt::OtherFocusReason);
}

void SlideOverDrawer::onSlideStep(const QVariant &value)
{
    QWidget *host = geometryHost();
    if (!m_scrimEnabled || !host)
        return;
    m_scrim->setLevel(
        drawer_geometry::revealedFraction(m_side == Left, value.toPoint().x(), width(), host->width()));
}

void SlideOverDrawer::onSlideFinished()
{
    if (m_open) {
        // A player may have started during the slide, so stacking is settled again before the
        // players are asked for frames.
        keepPlayersAboveScrim();
        primePlayers();
        syncEdgeShadowGeometry();
        raise();
        if (m_edgeShadowEnabled)
            m_edgeShadow->raise();
        emit opened();
    } else {
        hide();
        m_scrim->hide();
        m_edgeShadow->hide();
        emit closed();
    }
}

void SlideOverDrawer::closeDrawer()
{
    if (!m_open)
        return;
    // Cleared before the signal, so a receiver of aboutToClose that calls closeDrawer again
    // returns at the check above. At that moment the drawer is still on screen.
    m_open = false;
    emit aboutToClose();
    primePlayers();
    // Stopping a slide midway does not emit finished, which is why hiding and the closed signal
    // are handled here.
    m_slide->stop();
    endOutsideClickCapture();
    hide();
    m_scrim->hide();
    // Drops the mask, so the next opening does not begin with gaps where players used to be.
    m_scrim->setUncovered({});
    m_edgeShadow->hide();
    emit closed();
}

void SlideOverDrawer::syncEdgeShadowGeometry()
{
    QWidget *host = geometryHost();
    if (!m_edgeShadowEnabled || !m_open || !host) {
        m_edgeShadow->hide();
        return;
    }
    m_edgeShadow->resize(kShadowWidth, host->height());
    refreshShadowPixmap(host->height());
    // The strip touches the drawer from outside. On the right, a drawer at x = 600 puts it on 582
    // to 599; on the left, a drawer at 0 with width 400 puts it on 400 to 417.
    const int x = m_side == Right ? pos().x() - kShadowWidth : pos().x() + width();
    m_edgeShadow->move(x, 0);
    m_edgeShadow->show();
    m_edgeShadow->raise();
}

void SlideOverDrawer::refreshShadowPixmap(int height)
{
    // The height of the last drawing serves as the cache key, so the many moves of one slide reuse
    // the pixmap.
    if (!m_edgeShadow || height < 1 || height == m_shadowHeight)
        return;
    // The blurred edge of a shape lying where the drawer is, beside the strip.
    const QRect shape = m_side == Right ? QRect(QPoint(kShadowWidth, 0), QPoint(53, height - 1))
                                        : QRect(QPoint(-36, 0), QPoint(-1, height - 1));
    m_edgeShadow->setPixmap(image_utils::softShadow(QSize(kShadowWidth, height), shape, 0, kShadowBlur, 0,
                                                    theme::shadow::edge()));
    m_shadowHeight = height;
}

void SlideOverDrawer::beginOutsideClickCapture()
{
    if (m_capturing)
        return;
    qApp->installEventFilter(this);
    m_capturing = true;
}

void SlideOverDrawer::endOutsideClickCapture()
{
    if (!m_capturing)
        return;
    qApp->removeEventFilter(this);
    m_capturing = false;
}

void SlideOverDrawer::handleCapturedOutsidePress(QObject *watched, QMouseEvent *event)
{
    // An application filter also sees presses sent to objects that are not widgets, such as the
    // native window. Those say nothing about inside or outside and are skipped.
    if (!m_open || !watched || !watched->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(watched);
    // A press that no widget inside the drawer accepted travels on to the
    // drawer's parents; it started inside, so it must not close the drawer.
    const bool sameAsInsidePress = event && event == m_insidePress && event->timestamp() == m_insidePressTime;
    // isAncestorOf does not look past a window's border, so a press in a separate window counts as
    // outside.
    if (widget == this || isAncestorOf(widget)) {
        m_insidePress = event;
        m_insidePressTime = event ? event->timestamp() : 0;
        return;
    }
    if (!sameAsInsidePress)
        closeDrawer();
}

// A release on the scrim is consumed, whereas a captured press outside still travels on to the
// widget it was meant for. While capturing, a host resize can pass here twice, once through the
// application and once through the host; the second pass sets the same geometry.
bool SlideOverDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrim && event->type() == QEvent::MouseButtonRelease) {
        closeDrawer();
        return true;
    }
    if (m_capturing && m_open && event->type() == QEvent::MouseButtonPress)
        handleCapturedOutsidePress(watched, static_cast<QMouseEvent *>(event));
    if (watched == geometryHost() && event->type() == QEvent::Resize)
        layoutGeometry();
    return QFrame::eventFilter(watched, event);
}

void SlideOverDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_open) {
        closeDrawer();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SlideOverDrawer::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    syncEdgeShadowGeometry();
}

// A size given from elsewhere is replaced by the computed one.
void SlideOverDrawer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutGeometry();
}

} // namespace xui
