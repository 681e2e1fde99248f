/*
 * Keeps a window of live stream tiles and handles adding, removing, placing and fullscreen. A
 * ticket passes from addStream to addTicket, becomes a tile in m_tiles, and relayout rebuilds the
 * grid from that list, so the list decides the cell order. Placement has to convert between two
 * rectangles: sizes and geometry() are the window's inside, while pos() and move() mean the
 * frame's corner. Fullscreen lends a tile's player to a second window, tracked by m_fullscreenTile
 * and m_fullscreenWindow, and the player has to be back in its tile before that tile is removed.
 */
#include "player/ui/windows/MultiScreenWindow.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/sleep/SleepTimer.h"
#include "kit/platform/WindowChrome.h"
#include "kit/platform/X11Display.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/EmptyState.h"
#include "player/ui/Player.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenLayout.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/StandbyOverlay.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace player {

namespace {

// Written from pos(), the frame's corner. Whether this key exists also decides if the first
// opening is placed beside the area to keep free.
const QString kPosKey = QStringLiteral("multiscreen/pos");
const QString kSizeKey = QStringLiteral("multiscreen/size");
const QColor kCaptionColor(40, 44, 52);
constexpr int kEmptyStateMaxWidth = 520; // a readable line for the hint

// The QPointer turns null by itself when the window is deleted, so the next ensureInstance builds
// a new window instead of returning a dangling pointer.
QPointer<MultiScreenWindow> &singleton()
{
    static QPointer<MultiScreenWindow> window;
    return window;
}

// Empty until a test installs a hook. Calling an empty std::function throws, so addTicket checks
// it first.
std::function<void(MultiScreenTile *)> &tileHook()
{
    static std::function<void(MultiScreenTile *)> hook;
    return hook;
}

// Reads the theme at the moment of the call; a palette filled from it keeps that colour until it
// is filled again.
QColor backdrop()
{
    return theme::toColor(theme::roles()->videoBg);
}

void fillWithBackdrop(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    // QPalette::All covers the active, inactive and disabled groups, so the background does not
    // change when the window loses focus.
    pal.setColor(QPalette::All, QPalette::Window, backdrop());
    widget->setPalette(pal);
}

// Keeps a function rather than a rectangle: it is asked when the window is being placed, so it can
// answer with the area as it is then.
std::function<QRect()> &areaToKeepFree()
{
    static std::function<QRect()> area;
    return area;
}

// Finds the main window by object name among the top-level widgets. One without a native window
// yet is passed over, because stayAboveMainWindow needs its windowHandle(); callers must expect
// null.
QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("AppWindow") && widget->windowHandle())
            return widget;
    }
    return nullptr;
}

// The cursor can lie on no screen, for example in a gap between monitors of different heights;
// then the primary screen counts. With no screen at all a fixed 1280x720 rectangle keeps the
// geometry arithmetic usable.
QRect areaUnderCursor()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
}

} // namespace

// Null until ensureInstance has run; unlike it, this never creates the window.
MultiScreenWindow *MultiScreenWindow::instance()
{
    return singleton();
}

MultiScreenWindow *MultiScreenWindow::ensureInstance()
{
    if (!singleton())
        singleton() = new MultiScreenWindow();
    return singleton();
}

void MultiScreenWindow::showSingleton()
{
    ensureInstance()->presentWindow();
}

// Shows a hidden window for a duplicate as well as for a new stream, but not for a refused one. A
// window that is already visible is not raised, so adding several streams in a row does not take
// the focus each time.
int MultiScreenWindow::addStream(const MultiScreenTicket &ticket)
{
    MultiScreenWindow *window = ensureInstance();
    const int result = window->addTicket(ticket);
    if (result != Refused && !window->isVisible())
        window->presentWindow();
    return result;
}

// Does not create the window just to count. Tiles stopped by the sleep timer stay in m_tiles and
// are counted too.
int MultiScreenWindow::streamCount()
{
    return singleton() ? int(singleton()->m_tiles.size()) : 0;
}

void MultiScreenWindow::setAreaToKeepFree(std::function<QRect()> area)
{
    areaToKeepFree() = std::move(area);
}

void MultiScreenWindow::setTileHookForTesting(std::function<void(MultiScreenTile *)> hook)
{
    tileHook() = std::move(hook);
}

MultiScreenWindow::MultiScreenWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MultiScreenWindow"));
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // Qt leaves this window out when it decides whether the last window has closed, so it neither
    // keeps the application running nor ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    fillWithBackdrop(this);
    theme::applyThemedStyleSheet(this, [] {
        // The selector names this object, so the rule does not spread to the child widgets.
        return QStringLiteral("QWidget#MultiScreenWindow { background: %1; }")
            .arg(QString::fromLatin1(theme::roles()->videoBg));
    });
    // Set before restoreSavedGeometry below, which passes minimumSize() on as the lower limit for
    // the stored size.
    setMinimumSize(multiscreen::minimumSizeFor(0));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);

    m_emptyPage = new QWidget(m_pages);
    auto *emptyLayout = new QVBoxLayout(m_emptyPage);
    emptyLayout->setContentsMargins(24, 24, 24, 24);
    emptyLayout->addStretch(1);
    // Built with its texts: the empty state only makes a subtitle line when
    // it starts with one; retranslateUi sets both again.
    m_emptyState = new xui::EmptyState(QStringLiteral(":/icons/layout-grid.svg"), emptyTitle(),
                                       emptySubtitle(), xui::EmptyState::Size::Large, m_emptyPage);
    m_emptyState->setOnVideoCanvas();
    // Centred between stretches rather than by an alignment flag, which would
    // give the wrapped subtitle its narrowest width and too little height.
    m_emptyState->setMaximumWidth(kEmptyStateMaxWidth);
    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(m_emptyState, 4);
    centre->addStretch(1);
    emptyLayout->addLayout(centre);
    emptyLayout->addStretch(1);
    m_pages->addWidget(m_emptyPage);

    m_gridPage = new QWidget(m_pages);
    m_gridPage->setObjectName(QStringLiteral("MultiScreenGrid"));
    fillWithBackdrop(m_gridPage);
    m_grid = new QGridLayout(m_gridPage);
    m_grid->setContentsMargins(multiscreen::kGridMargin, multiscreen::kGridMargin, multiscreen::kGridMargin,
                               multiscreen::kGridMargin);
    m_grid->setSpacing(multiscreen::kGridSpacing);
    m_pages->addWidget(m_gridPage);

    m_standby = new StandbyOverlay(this);
    m_standby->hide();
    // Starting a running single-shot timer begins its 300 ms again, so showings in quick
    // succession lead to one preparation. The window may be hidden by the time it fires, hence the
    // visibility check.
    m_standbyPrepare = new QTimer(this);
    m_standbyPrepare->setSingleShot(true);
    m_standbyPrepare->setInterval(300);
    connect(m_standbyPrepare, &QTimer::timeout, this, [this] {
        if (isVisible())
            m_standby->prepare(size());
    });

    // Needs m_emptyState, so it can run only after the pages are built; m_tiles is still empty at
    // this point.
    retranslateUi();
    applyCaptionColor();
    m_pages->setCurrentWidget(m_emptyPage);
    restoreSavedGeometry();
    qCInfo(lcPlayer).noquote() << QStringLiteral("window created");
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    connect(app::SleepTimer::instance(), &app::SleepTimer::fired, this,
            &MultiScreenWindow::stopTilesForSleep);
}

// Stopped tiles stay in m_tiles and in the grid, with the placeholder in place of the video. They
// still hold their cell, count towards the limit, and make a second add of the same URL a
// duplicate.
void MultiScreenWindow::stopTilesForSleep()
{
    // The sleep timer stops everything that plays, the tiles of this window
    // as well as the pages' players.
    for (MultiScreenTile *tile : std::as_const(m_tiles)) {
        Player *p = tile->player();
        if (tile->isShutDown() || !p || p->isStoppedState())
            continue;
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("sleep timer stopping tile title=%1").arg(util::logValue(tile->ticket().name));
        p->stop();
        tile->showStoppedPlaceholder();
    }
}

MultiScreenWindow::~MultiScreenWindow()
{
    // Only tests delete the window; a fullscreen tile's window has no parent.
    delete m_fullscreenWindow.data();
}

QString MultiScreenWindow::emptyTitle()
{
    return tr("No Streams Yet");
}

// The limit is passed as the count, so that translations can pick the plural form for %n.
QString MultiScreenWindow::emptySubtitle()
{
    return tr("Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at "
              "once.",
              nullptr, multiscreen::kLimit);
}

void MultiScreenWindow::retranslateUi()
{
    setWindowTitle(tr("Multi Screen"));
    m_emptyState->setTitle(emptyTitle());
    m_emptyState->setSubtitle(emptySubtitle());
    for (MultiScreenTile *tile : std::as_const(m_tiles))
        tile->retranslateStoppedCaption();
}

void MultiScreenWindow::applyCaptionColor()
{
    win_chrome::setCaptionColor(this, kCaptionColor);
}

// Brings a visible window to the front, and otherwise runs the whole opening: the window is
// cloaked, placed, shown, tied to the main window, and uncovered a moment later. Placing comes
// before showNormal so that the window does not appear in one spot and jump to another.
void MultiScreenWindow::presentWindow()
{
    if (isVisible()) {
        showNormal();
        raise();
        activateWindow();
        return;
    }
    win_chrome::disableTransitions(this);
    win_chrome::cloak(this, true);
    // Only a first opening without a stored position goes beside the area to keep free; later ones
    // stay where the user left the window. keepOnScreen still runs at each opening, since the
    // screens may have changed meanwhile.
    if (!m_placed)
        placeBesideAreaToKeepFree();
    m_placed = true;
    keepOnScreen();
    showNormal();
    stayAboveMainWindow();
    raise();
    activateWindow();
    applyCaptionColor();
    // The cloak is lifted 140 ms after showing, once the caption colour is set again and the
    // compositor flushed. With this as context, the timer is dropped if the window is deleted
    // first.
    QTimer::singleShot(140, this, [this] {
        applyCaptionColor();
        win_chrome::flushCompositor();
        win_chrome::cloak(this, false);
        win_chrome::restoreTransitions(this);
    });
}

void MultiScreenWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager has framed the window since it was placed, with
    // another frame than expected: placed again with the frame it has.
    if (isVisible() && !isMaximized() && !isFullScreen() && expectedFrameMargins() != m_placedWithMargins)
        keepOnScreen();
}

void MultiScreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyCaptionColor();
    m_standbyPrepare->start();
    // Once only: the colour is set again on the next turn of the event loop, after the first show
    // has been processed.
    if (!m_firstShown) {
        m_firstShown = true;
        QTimer::singleShot(0, this, [this] { applyCaptionColor(); });
    }
}

// The order of the checks decides the answer: a URL that already plays in a full window gives
// Duplicate, not Refused, and during a close even a duplicate gives Refused. Nothing is created
// before all three have passed.
int MultiScreenWindow::addTicket(const MultiScreenTicket &ticket)
{
    if (m_closing) {
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("add rejected reason=closing name=%1").arg(util::logValue(ticket.name));
        return Refused;
    }
    for (MultiScreenTile *tile : std::as_const(m_tiles)) {
        if (tile->ticket().url == ticket.url) {
            qCInfo(lcPlayer).noquote()
                << QStringLiteral("add rejected reason=duplicate name=%1").arg(util::logValue(ticket.name));
            return Duplicate;
        }
    }
    if (m_tiles.size() >= multiscreen::kLimit) {
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("add rejected reason=full name=%1").arg(util::logValue(ticket.name));
        return Refused;
    }
    // The grid page is the parent and therefore owns the tile; m_tiles holds plain pointers, so a
    // tile must leave the list before it is deleted.
    auto *tile = new MultiScreenTile(ticket, m_gridPage);
    connect(tile, &MultiScreenTile::removeRequested, this, &MultiScreenWindow::removeTile);
    connect(tile, &MultiScreenTile::fullscreenRequested, this, &MultiScreenWindow::toggleTileFullscreen);
    // Goes into the list before relayout, which places only what the list holds.
    m_tiles.append(tile);
    relayout();
    qCInfo(lcPlayer).noquote() << QStringLiteral("tile added name=%1 count=%2 limit=%3")
                                      .arg(util::logValue(ticket.name))
                                      .arg(m_tiles.size())
                                      .arg(multiscreen::kLimit);
    // The hook has to run before start, or the player would already have opened its stream.
    if (tileHook())
        tileHook()(tile);
    tile->start();
    return Added;
}

// Rebuilds the grid from m_tiles whenever their number changes. An empty list switches to the
// empty page and returns early.
void MultiScreenWindow::relayout()
{
    // Deleting a layout item frees only the grid's record of the cell; the tile widget lives on
    // and is added again below.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    // Stretch factors outlive the items. Without this reset, a second column or row from a larger
    // count would go on taking its share of the space while empty.
    for (int i = 0; i < 2; ++i) {
        m_grid->setColumnStretch(i, 0);
        m_grid->setRowStretch(i, 0);
    }
    const int count = int(m_tiles.size());
    if (count == 0) {
        m_pages->setCurrentWidget(m_emptyPage);
        setMinimumSize(multiscreen::minimumSizeFor(0));
        return;
    }
    m_pages->setCurrentWidget(m_gridPage);
    for (int i = 0; i < count; ++i) {
        const QPoint cell = multiscreen::cellOf(i, count);
        MultiScreenTile *tile = m_tiles.at(i);
        // cellOf answers with x as column and y as row, whereas addWidget takes the row first.
        m_grid->addWidget(tile, cell.y(), cell.x());
        if (tile != m_fullscreenTile || !m_fullscreenWindow)
            tile->setVisible(true);
    }
    for (int c = 0; c < multiscreen::columnsFor(count); ++c)
        m_grid->setColumnStretch(c, 1);
    for (int r = 0; r < multiscreen::rowsFor(count); ++r)
        m_grid->setRowStretch(r, 1);
    const QSize minimum = multiscreen::minimumSizeFor(count);
    if (!isMaximized() && !isFullScreen()) {
        // Grown and moved in one request: growing first (as a larger minimum
        // does by itself) would show the window reaching past the screen's
        // edge until the move, and a window manager acts on that size.
        const QRect kept = placeOnScreen(size().expandedTo(minimum));
        if (kept != geometry()) {
            // setGeometry sets WA_Resized, which tells Qt that a size was chosen explicitly. The
            // earlier value is put back, so a growth forced by the tile count does not pass for
            // such a choice.
            const bool userResized = testAttribute(Qt::WA_Resized);
            setGeometry(kept);
            setAttribute(Qt::WA_Resized, userResized);
        }
    }
    // Applies to a maximized or fullscreen window too, although the growth above is skipped there.
    setMinimumSize(minimum);
}

void MultiScreenWindow::keepOnScreen()
{
    const QMargins margins = expectedFrameMargins();
    // Remembered before the move: the moveEvent that the move causes then finds the same margins
    // and does not place the window again. Only a frame that differs from the one assumed here
    // leads to another round.
    m_placedWithMargins = margins;
    const QRect kept = placeOnScreen(size().expandedTo(minimumSize()));
    // A position is the frame's, framed or not yet.
    if (kept.topLeft() != geometry().topLeft())
        move(kept.topLeft() - QPoint(margins.left(), margins.top()));
}

QMargins MultiScreenWindow::expectedFrameMargins() const
{
    const QRect own = geometry();
    const QRect frame = frameGeometry();
    // A frame that differs from the inside is a real one, even while the window is hidden. A
    // visible window is believed as well, so one shown without a frame gives zero margins rather
    // than those of the main window.
    if (frame != own || isVisible())
        return QMargins(own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
                        frame.bottom() - own.bottom());
    // Not framed yet: a window manager frames it as it framed the main
    // window, and a place that ignored the frame would show it past the
    // work area's edge (or under a panel) until the next move.
    // (A maximized main window may show less of its frame: the window is
    // placed once more when its own frame is known, see moveEvent.)
    if (const QWidget *main = mainWindow(); main && main->isVisible() && !main->isFullScreen()) {
        const QRect mainOwn = main->geometry();
        const QRect mainFrame = main->frameGeometry();
        return QMargins(mainOwn.left() - mainFrame.left(), mainOwn.top() - mainFrame.top(),
                        mainFrame.right() - mainOwn.right(), mainFrame.bottom() - mainOwn.bottom());
    }
    return {};
}

QRect MultiScreenWindow::placeOnScreen(const QSize &size) const
{
    // The window's inside at `size`, moved so that it and its frame lie on
    // the available area (the work area a window manager leaves free of its
    // panels) of the screen they are mostly on.
    const QMargins margins = expectedFrameMargins();
    // Works on the frame, not the inside: a size of 800x450 with margins of 8 left, right and
    // bottom and 31 top makes a frame of 816x489. The same left and top margins are added back at
    // the end to return to the inside.
    const QRect frame(geometry().topLeft() - QPoint(margins.left(), margins.top()), size.grownBy(margins));
    // The frame's centre picks the screen. If it lies on none, the screen Qt assigns to the window
    // is used, and without that the position stays as it is.
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return QRect(geometry().topLeft(), size);
    return QRect(multiscreen::keptInside(frame, screen->availableGeometry()) +
                     QPoint(margins.left(), margins.top()),
                 size);
}

// Chooses size and position for a first opening. With no function installed, an empty rectangle,
// or one whose centre is on no screen, it leaves the geometry from restoreSavedGeometry alone.
void MultiScreenWindow::placeBesideAreaToKeepFree()
{
    const QRect keepFree = areaToKeepFree() ? areaToKeepFree()() : QRect();
    if (keepFree.isEmpty())
        return;
    QScreen *screen = QGuiApplication::screenAt(keepFree.center());
    if (!screen)
        return;
    const QMargins margins = expectedFrameMargins();
    const QRect frame = multiscreen::placedBeside(size().grownBy(margins), minimumSize().grownBy(margins),
                                                  screen->availableGeometry(), keepFree);
    // The margins come off for resize(), which takes the inside, but not for move(), which takes
    // the frame's corner.
    resize(frame.size().shrunkBy(margins));
    move(frame.topLeft());
    qCInfo(lcPlayer).noquote() << QStringLiteral("first place beside list=%1,%2 %3x%4 frame=%5,%6 %7x%8")
                                      .arg(keepFree.x())
                                      .arg(keepFree.y())
                                      .arg(keepFree.width())
                                      .arg(keepFree.height())
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height());
}

void MultiScreenWindow::stayAboveMainWindow()
{
    QWidget *main = mainWindow();
    if (!main)
        return;
    // The native window goes while the window is hidden (releaseNativeWindow):
    // each showing makes it again and names the main window once more.
    create();
    QWindow *own = windowHandle();
    if (!own)
        return;
    if (own->transientParent() != main->windowHandle())
        own->setTransientParent(main->windowHandle());
    // On X, Qt tells the window manager about an owner only for dialogs and
    // tool windows (and clears it for others as it maps them); this window
    // stays a normal one (its own frame, maximize and place in the task bar)
    // and names its owner itself once shown.
    if (xcb_connection_t *connection = x11_display::connection()) {
        const auto owner = xcb_window_t(main->winId());
        // The property holds one 32-bit window id. xcb only queues the request, and the flush
        // sends it now rather than with some later one.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
        xcb_flush(connection);
    }
}

// Takes position and size from the settings, with the screen under the cursor as the area to fall
// back on. If only a size is stored, m_placed stays false and the first opening still goes beside
// the area to keep free.
void MultiScreenWindow::restoreSavedGeometry()
{
    QSettings settings;
    QList<QRect> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect geometry = multiscreen::restoredGeometry(settings.value(kPosKey), settings.value(kSizeKey),
                                                         areaUnderCursor(), screens, minimumSize());
    resize(geometry.size());
    move(geometry.topLeft());
    m_placed = settings.contains(kPosKey);
}

// pos() includes the frame and size() does not, which is what move() and resize() expect when the
// values are read back.
void MultiScreenWindow::saveGeometryNow()
{
    QSettings settings;
    settings.setValue(kPosKey, pos());
    settings.setValue(kSizeKey, size());
}

void MultiScreenWindow::toggleTileFullscreen(MultiScreenTile *tile)
{
    // While a tile is fullscreen, a call leaves fullscreen whichever tile it names, so two tiles
    // are never lent out at once.
    if (m_fullscreenTile) {
        exitTileFullscreen();
        return;
    }
    if (!tile || !m_tiles.contains(tile))
        return;
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("enter fullscreen name=%1").arg(util::logValue(tile->ticket().name));
    m_fullscreenTile = tile;
    Player *player = tile->player();
    // Layout and rendering are held while the player changes its parent. The layout is released
    // once the player has its new size, rendering only once it is shown.
    player->setLayoutLocked(true);
    player->setRenderSuspended(true);

    m_fullscreenWindow = new FullscreenWindow(nullptr);
    connect(m_fullscreenWindow, &FullscreenWindow::closeRequested, this,
            &MultiScreenWindow::exitTileFullscreen);
    QRect geometry(0, 0, 1280, 720);
    if (QScreen *screen = this->screen()) {
        // The full screen geometry, not the available one, so panels are covered too.
        geometry = screen->geometry();
    } else {
        qCDebug(lcPlayer).noquote() << QStringLiteral("no screen, using fallback geometry");
    }
    m_fullscreenWindow->setGeometry(geometry);

    // Qt hides a widget when its parent changes; the show() below is needed to bring the player
    // back.
    player->setParent(m_fullscreenWindow);
    player->setFullscreenAppearance(true);
    m_fullscreenWindow->setContent(player);
    player->setGeometry(0, 0, m_fullscreenWindow->width(), m_fullscreenWindow->height());
    player->setLayoutLocked(false);

    m_fullscreenWindow->show();
    m_fullscreenWindow->raise();
    m_fullscreenWindow->activateWindow();
    player->show();
    player->raise();
    player->setFocusPolicy(Qt::StrongFocus);
    player->setFocus(Qt::OtherFocusReason);

    player->setRenderSuspended(false);
    // The player now sits in another top-level window, so its surface is attached again, after
    // rendering has been resumed.
    player->reattachRenderSurface();
    player->primeVideoFrames(2);
}

void MultiScreenWindow::exitTileFullscreen()
{
    if (MultiScreenTile *tile = m_fullscreenTile) {
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("exit fullscreen name=%1").arg(util::logValue(tile->ticket().name));
        Player *player = tile->player();
        player->setLayoutLocked(true);
        player->setRenderSuspended(true);
        player->setFullscreenAppearance(false);
        // The player must be out of the fullscreen window before that is deleted, since a parent
        // deletes its children.
        player->setParent(tile);
        tile->layout()->addWidget(player);
        player->setLayoutLocked(false);
        player->show();
        player->setRenderSuspended(false);
        player->reattachRenderSurface();
        player->primeVideoFrames(2);
        player->setFocusPolicy(Qt::NoFocus);
        if (m_fullscreenWindow) {
            // Hidden right away, because deleteLater waits for the event loop.
            m_fullscreenWindow->hide();
            m_fullscreenWindow->deleteLater();
        }
        // Cleared by hand: until the deferred deletion the QPointer would still be set, and
        // relayout and toggleTileFullscreen test these two.
        m_fullscreenWindow = nullptr;
        m_fullscreenTile = nullptr;
        raise();
        activateWindow();
        return;
    }
    if (m_fullscreenWindow) {
        m_fullscreenWindow->deleteLater();
        m_fullscreenWindow = nullptr;
    }
}

// A tile no longer in the list is ignored, so a repeated request does no harm. Fullscreen is left
// first: the player has to be back under the tile to be shut down and deleted with it.
void MultiScreenWindow::removeTile(MultiScreenTile *tile)
{
    if (!tile || !m_tiles.contains(tile))
        return;
    if (tile == m_fullscreenTile)
        exitTileFullscreen();
    m_tiles.removeOne(tile);
    tile->shutdown();
    m_grid->removeWidget(tile);
    tile->hide();
    // Only the last tile to go is handed over here, before its deletion is scheduled.
    if (m_tiles.isEmpty())
        MultiScreenDrain::returnMemoryOnceGone(tile);
    // The call can come from the tile's own signal, so deleting it at once would destroy the
    // sender in mid-call. It also stays valid for the log line below.
    tile->deleteLater();
    relayout();
    qCInfo(lcPlayer).noquote() << QStringLiteral("tile removed name=%1 count=%2 limit=%3")
                                      .arg(util::logValue(tile->ticket().name))
                                      .arg(m_tiles.size())
                                      .arg(multiscreen::kLimit);
}

} // namespace player
