/*
 * Moves a video player between its place in a page, a fullscreen window and a floating
 * picture-in-picture window. A move out saves the place in a slot, leaves a placeholder there and
 * reparents the player into a new window; returnToSlot reverses this. Going directly between the
 * two windows hands the slot over, so it keeps naming the page. m_pipAfterFullscreen decides
 * whether leaving fullscreen ends in the page or in the floating window. What depends on the kind
 * of player is done by installed hooks.
 */
#include "ui/shell/PlayerMoves.h"

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/platform/WindowChrome.h"
#include "player/ui/windows/MacWindowHelpers.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindowKeysAndHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {

// One set for the whole process, shared by every PlayerMoves. A hook that was not installed is an
// empty function, and calling one throws, so each use goes through call() or tests the hook first.
PlayerMoves::PlayerHooks &hooks()
{
    static PlayerMoves::PlayerHooks installed;
    return installed;
}

void call(const std::function<void(QWidget *, bool)> &hook, QWidget *player, bool on)
{
    if (hook)
        hook(player, on);
}

void call(const std::function<void(QWidget *)> &hook, QWidget *player)
{
    if (hook)
        hook(player);
}

// Holds a moved player's place in its page, in the player's backdrop colour.
class InlinePlayerPlaceholder : public QWidget
{
public:
    explicit InlinePlayerPlaceholder(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("InlinePlayerPlaceholder"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, xui::kit::color(theme::roles()->videoBg));
        setPalette(palette);
    }
};

// The window used when no hook makes one. Closing it must not delete it, because the player is its
// child while moved and would be destroyed too.
QWidget *plainWindow()
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

constexpr int kFreeSize = QWIDGETSIZE_MAX;

} // namespace

void PlayerMoves::setPlayerHooks(PlayerHooks installed)
{
    hooks() = std::move(installed);
}

PlayerMoves::PlayerMoves(QWidget *mainWindow)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
{}

PlayerMoves::~PlayerMoves()
{
    // The windows have no parent: they go with this object.
    delete m_fullscreenWindow.data();
    delete m_pipWindow.data();
}

// While a player is fullscreen, only that player can leave; a request for another one is ignored.
// With the floating window open this does nothing, even for the player in it, which goes
// fullscreen through pipToFullscreen.
void PlayerMoves::toggleFullscreen(QWidget *player)
{
    if (!player)
        return;
    if (m_fullscreenActive) {
        if (m_fullscreenSlot.player == player)
            exitFullscreen();
        return;
    }
    if (!m_pipActive)
        enterFullscreen(player);
}

void PlayerMoves::requestPip(QWidget *player)
{
    if (!player)
        return;
    if (m_pipActive && m_pipSlot.player == player) {
        exitPip();
    } else if (m_fullscreenActive && m_fullscreenSlot.player == player) {
        // exitFullscreen reads this flag and goes straight to the floating window, without putting
        // the player back in the page in between.
        m_pipAfterFullscreen = true;
        exitFullscreen();
    } else if (!m_pipActive && !m_fullscreenActive) {
        enterPip(player);
    }
}

// Must run while the player is still in its page, since showInWindow then changes the parent and
// the size limits read here. An index of -1 means that the parent has no layout or that the player
// is not directly in it. The player is left locked and suspended; the caller releases both once it
// is in its new window.
void PlayerMoves::saveSlot(SavedSlot &slot, QWidget *player)
{
    slot.player = player;
    slot.parent = player->parentWidget();
    slot.layout = slot.parent ? slot.parent->layout() : nullptr;
    slot.index = -1;
    slot.alignment = {};
    if (slot.layout) {
        slot.index = slot.layout->indexOf(player);
        if (slot.index >= 0) {
            if (QLayoutItem *item = slot.layout->itemAt(slot.index))
                slot.alignment = item->alignment();
        }
    }
    slot.minimumSize = player->minimumSize();
    slot.maximumSize = player->maximumSize();
    call(hooks().setLayoutLocked, player, true);
    call(hooks().setRenderSuspended, player, true);
}

// Takes over the player's position in a box layout. With the player at index 2, the placeholder is
// inserted at 2 and pushes it to 3; when showInWindow reparents the player, the layout drops it
// and the placeholder keeps 2. Without a saved position no placeholder is made.
void PlayerMoves::placePlaceholder(SavedSlot &slot, bool fixedWhenEqual)
{
    if (!slot.layout || slot.index < 0 || !slot.parent)
        return;
    const bool forPip = &slot == &m_pipSlot;
    QWidget *placeholder = forPip && hooks().makePipPlaceholder ? hooks().makePipPlaceholder(slot.parent)
                                                                : new InlinePlayerPlaceholder(slot.parent);
    if (slot.player)
        placeholder->setSizePolicy(slot.player->sizePolicy());
    placeholder->setMinimumSize(slot.minimumSize);
    placeholder->setMaximumSize(slot.maximumSize);
    if (fixedWhenEqual && slot.minimumSize == slot.maximumSize && slot.minimumSize.width() >= 0 &&
        slot.minimumSize.height() >= 0)
        placeholder->setFixedSize(slot.minimumSize);
    if (auto *box = qobject_cast<QBoxLayout *>(slot.layout.data()))
        box->insertWidget(slot.index, placeholder, 0, slot.alignment);
    slot.placeholder = placeholder;
}

// The size limits are lifted, or a fixed inline size would keep the player from filling the
// window. Its geometry is relative to the window: a window of 2560 x 1440 at (1920, 0) gives a
// player of that size at (0, 0). setParent hides the player, so callers must show it.
void PlayerMoves::showInWindow(QWidget *window, QWidget *player, const QRect &geometry)
{
    window->setGeometry(geometry);
    player->setParent(window);
    player->setMinimumSize(0, 0);
    player->setMaximumSize(kFreeSize, kFreeSize);
    player->setGeometry(QRect(QPoint(0, 0), geometry.size()));
}

void PlayerMoves::enterFullscreen(QWidget *player)
{
    if (!player || m_fullscreenActive)
        return;
    qCInfo(lcPlayer) << "fullscreen enter inline player";
    saveSlot(m_fullscreenSlot, player);
    placePlaceholder(m_fullscreenSlot, true);
    m_fullscreenWindow = hooks().makeFullscreenWindow ? hooks().makeFullscreenWindow() : plainWindow();
    QScreen *screen = m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : m_mainWindow->geometry();
    showInWindow(m_fullscreenWindow, player, area);
    call(hooks().setFullscreenAppearance, player, true);
    call(hooks().setLayoutLocked, player, false);
    m_fullscreenWindow->show();
    m_fullscreenWindow->raise();
    m_fullscreenWindow->activateWindow();
    player->show();
    player->raise();
    // Lets key presses reach the player here; exitFullscreen sets the policy to NoFocus again
    // unless the takesKeyboardFocus hook says otherwise.
    player->setFocusPolicy(Qt::StrongFocus);
    player->setFocus(Qt::OtherFocusReason);
    call(hooks().setRenderSuspended, player, false);
    call(hooks().afterReparent, player);
    m_fullscreenActive = true;
}

// Restores parent, position, alignment and size limits from the slot. The player goes in before
// the placeholder comes out: with a saved index of 2 it lands at 2, and the placeholder moves to 3
// and is then removed. Returns false, leaving the player where it is, when the saved parent is
// gone.
bool PlayerMoves::returnToSlot(SavedSlot &slot, QWidget *player)
{
    if (!slot.parent)
        return false;
    player->setParent(slot.parent);
    auto *box = qobject_cast<QBoxLayout *>(slot.layout.data());
    if (box && slot.index >= 0) {
        box->insertWidget(slot.index, player, 0, slot.alignment);
    } else if (slot.layout) {
        slot.layout->addWidget(player);
    } else {
        player->setGeometry(QRect(QPoint(0, 0), m_mainWindow->size()));
    }
    if (slot.placeholder) {
        if (slot.layout)
            slot.layout->removeWidget(slot.placeholder);
        slot.placeholder->hide();
        slot.placeholder->deleteLater();
        slot.placeholder = nullptr;
    }
    player->setMinimumSize(slot.minimumSize);
    player->setMaximumSize(slot.maximumSize);
    if (slot.minimumSize == slot.maximumSize && slot.minimumSize.width() >= 0 &&
        slot.minimumSize.height() >= 0)
        player->setFixedSize(slot.minimumSize);
    return true;
}

void PlayerMoves::exitFullscreen()
{
    QWidget *player = m_fullscreenSlot.player;
    if (!m_fullscreenActive || !player || m_returningFromFullscreen)
        return;
    if (m_pipAfterFullscreen) {
        m_pipAfterFullscreen = false;
        fullscreenToPip(player);
        return;
    }
    qCInfo(lcPlayer) << "fullscreen exit inline player";
    // A cover in the player's backdrop hides the place where the player lands
    // until it draws there; not while the window is hidden or going away.
    QRect coverRect;
    // Measured now, because returnToSlot hides and forgets the placeholder. The cover is a window
    // of its own, so it needs screen coordinates.
    if (m_fullscreenSlot.placeholder) {
        QWidget *placeholder = m_fullscreenSlot.placeholder;
        coverRect = QRect(placeholder->mapToGlobal(QPoint(0, 0)), placeholder->size());
    }
    QWidget *cover = nullptr;
    if (!m_quitting && !m_mainWindow->property(app_window::kTrayHideProperty).toBool() &&
        !coverRect.isEmpty())
        cover = showReturnCover(coverRect);
    if (m_fullscreenWindow)
        m_fullscreenWindow->hide();
    call(hooks().blackOut, player);
    call(hooks().setLayoutLocked, player, true);
    call(hooks().setRenderSuspended, player, true);
    call(hooks().setFullscreenAppearance, player, false);
    returnToSlot(m_fullscreenSlot, player);
    call(hooks().setLayoutLocked, player, false);
    QPointer<QWidget> parent = m_fullscreenSlot.parent;
    if (parent && parent->layout())
        parent->layout()->activate();
    // The page that lays out the player's slot by hand does so again.
    for (QWidget *ancestor = player->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *live = qobject_cast<xui::LivePane *>(ancestor)) {
            live->syncPlayerSlotGeometry();
            break;
        }
        if (auto *detail = qobject_cast<xui::DetailPage *>(ancestor)) {
            detail->syncPlayerSlotGeometry();
            break;
        }
    }
    player->updateGeometry();
    // The layout settles before the player draws again (user input waits).
    QPointer<QWidget> guard = player;
    // Handlers that run in here may delete the player or its parent, hence the guarded pointers.
    // They may also ask to leave fullscreen again; m_fullscreenActive is still set at this point,
    // so this flag is what stops a second return.
    m_returningFromFullscreen = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_returningFromFullscreen = false;
    if (!guard) {
        // The player went away meanwhile: the move ends here.
        if (cover)
            cover->close();
        if (m_fullscreenWindow)
            m_fullscreenWindow->deleteLater();
        m_fullscreenWindow = nullptr;
        m_fullscreenActive = false;
        return;
    }
    call(hooks().setRenderSuspended, player, false);
    call(hooks().afterReparent, player);
    player->show();
    player->raise();
    player->update();
    player->repaint();
    if (parent) {
        parent->update();
        parent->repaint();
    }
    // The player is known here only as a QWidget, so the signal is looked up by name; a player
    // without it leaves the cover to the timer. Closing deletes the cover, which also cancels a
    // timer still running.
    if (cover) {
        // Gone with the player's first new frame, or after the longest wait.
        if (player->metaObject()->indexOfSignal("framePresented()") >= 0)
            QObject::connect(player, SIGNAL(framePresented()), cover, SLOT(close()));
        QTimer::singleShot(kReturnCoverMaxMs, cover, &QWidget::close);
    }
    if (!(hooks().takesKeyboardFocus && hooks().takesKeyboardFocus(player)))
        player->setFocusPolicy(Qt::NoFocus);
    if (m_fullscreenWindow)
        m_fullscreenWindow->deleteLater();
    m_fullscreenWindow = nullptr;
    m_fullscreenActive = false;
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    wakePointerTracking();
}

QWidget *PlayerMoves::showReturnCover(const QRect &globalRect)
{
    auto *cover = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover->setObjectName(QStringLiteral("FullscreenReturnCover"));
    cover->setAttribute(Qt::WA_ShowWithoutActivating);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->setAttribute(Qt::WA_DeleteOnClose);
    cover->setAutoFillBackground(true);
    cover->setFocusPolicy(Qt::NoFocus);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, xui::kit::color(theme::roles()->videoBg));
    cover->setPalette(palette);
    cover->setGeometry(globalRect);
    cover->show();
    win_chrome::setTopmost(cover, true);
    win_chrome::ensurePaintedToScreen(cover);
    cover->raise();
    return cover;
}

void PlayerMoves::wakePointerTracking()
{
    // A synthetic move under the pointer, and back, so that hover tracking
    // resumes where the pointer is. Only over the main window: elsewhere the
    // pointer belongs to other applications, which need no nudge.
    const QPoint at = QCursor::pos();
    const QWidget *under = QApplication::widgetAt(at);
    if (!under || under->window() != m_mainWindow)
        return;
    QScreen *screen = QGuiApplication::screenAt(at);
    // One pixel to the right, or to the left in the screen's last column: on a screen from 0 to
    // 1919, x = 1919 goes to 1918 and back, where a step right would leave the screen.
    const int step = !screen || at.x() < screen->geometry().right() ? 1 : -1;
    QCursor::setPos(at.x() + step, at.y());
    QCursor::setPos(at);
}

void PlayerMoves::enterPip(QWidget *player)
{
    if (m_pipActive || !player || m_fullscreenActive)
        return;
    qCInfo(lcPlayer) << "pip enter";
    saveSlot(m_pipSlot, player);
    placePlaceholder(m_pipSlot, false);
    attachToPipWindow(player);
}

// The last part of both ways into the floating window, from the page and from fullscreen. The slot
// must be filled and the placeholder placed before this call, because the player leaves its old
// parent here.
void PlayerMoves::attachToPipWindow(QWidget *player)
{
    m_pipWindow = hooks().makePipWindow ? hooks().makePipWindow() : plainWindow();
    QRect area(0, 0, 480, 270);
    if (QScreen *screen = m_mainWindow->screen()) {
        const QRect available = screen->availableGeometry();
        // Bottom right with a margin of 24 pixels: in a work area of 1920 x 1040 at the origin,
        // the top-left corner comes to (1416, 746).
        area.moveBottomRight(available.bottomRight() - QPoint(24, 24));
    }
    if (hooks().makePipWindow)
        area = m_pipWindow->geometry(); // the window restores its own place
    showInWindow(m_pipWindow, player, area);
    call(hooks().setLayoutLocked, player, false);
    call(hooks().setPipChrome, player, true);
    m_pipWindow->show();
    m_pipWindow->raise();
    player->show();
    player->raise();
    call(hooks().setRenderSuspended, player, false);
    call(hooks().afterReparent, player);
    m_pipActive = true;
    // Installed on the application so that Escape is seen whichever of its windows has the focus;
    // exitPip and pipToFullscreen remove it.
    qApp->installEventFilter(this);
}

void PlayerMoves::exitPip()
{
    QWidget *player = m_pipSlot.player;
    if (!m_pipActive || !player)
        return;
    qCInfo(lcPlayer) << "pip exit";
    qApp->removeEventFilter(this);
    call(hooks().setLayoutLocked, player, true);
    call(hooks().setRenderSuspended, player, true);
    returnToSlot(m_pipSlot, player);
    call(hooks().setLayoutLocked, player, false);
    call(hooks().setPipChrome, player, false);
    player->show();
    player->raise();
    call(hooks().setRenderSuspended, player, false);
    call(hooks().afterReparent, player);
    m_pipActive = false;
    m_pipSlot.player = nullptr;
    m_pipSlot.parent = nullptr;
    m_pipSlot.layout = nullptr;
    m_pipSlot.index = -1;
    if (m_pipWindow) {
        m_pipWindow->hide();
        m_pipWindow->deleteLater();
        m_pipWindow = nullptr;
    }
    if (!m_pipAfterFullscreen)
        bringMainWindowToFront();
}

// The saved place is handed over rather than saved again: saveSlot would now record the fullscreen
// window as the parent and the lifted size limits as the player's own.
void PlayerMoves::fullscreenToPip(QWidget *player)
{
    qCInfo(lcPlayer) << "fullscreen to pip direct";
    m_pipSlot = m_fullscreenSlot;
    m_pipSlot.placeholder = nullptr;
    // The fullscreen placeholder gives way to the picture-in-picture one in
    // the same place.
    QPointer<QWidget> old = m_fullscreenSlot.placeholder;
    if (old && m_pipSlot.layout)
        m_pipSlot.layout->removeWidget(old);
    placePlaceholder(m_pipSlot, true);
    if (old) {
        old->hide();
        old->deleteLater();
    }
    m_fullscreenSlot = SavedSlot();
    call(hooks().setFullscreenAppearance, player, false);
    QPointer<QWidget> fullscreen = m_fullscreenWindow;
    // The window is held only locally from here and is deleted after attachToPipWindow has taken
    // the player out; deleted earlier, it would take the player with it.
    m_fullscreenWindow = nullptr;
    m_fullscreenActive = false;
    attachToPipWindow(player);
    if (fullscreen) {
        fullscreen->hide();
        fullscreen->deleteLater();
    }
    // Leaving fullscreen for the floating window hands the front back to the
    // application the user had in front before.
    mac::restoreFrontmostApp();
}

void PlayerMoves::pipToFullscreen()
{
    QWidget *player = m_pipSlot.player;
    if (!m_pipActive || !player)
        return;
    qCInfo(lcPlayer) << "pip to fullscreen direct";
    // The placeholder is handed over with the slot, so the one already in the page stays there and
    // no new one is made.
    m_fullscreenSlot = m_pipSlot;
    // Leaving fullscreen then leads back to the floating window. bringPlayersHome clears the flag
    // first, so that the player ends in its page instead.
    m_pipAfterFullscreen = true;
    qApp->removeEventFilter(this);
    call(hooks().setLayoutLocked, player, true);
    call(hooks().setRenderSuspended, player, true);
    QPointer<QWidget> pip = m_pipWindow;
    m_pipActive = false;
    m_pipSlot = SavedSlot();
    m_pipWindow = nullptr;

    m_fullscreenWindow = hooks().makeFullscreenWindow ? hooks().makeFullscreenWindow() : plainWindow();
    QScreen *screen = m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    showInWindow(m_fullscreenWindow, player, screen ? screen->geometry() : m_mainWindow->geometry());
    call(hooks().setPipChrome, player, false);
    call(hooks().setFullscreenAppearance, player, true);
    call(hooks().setLayoutLocked, player, false);
    m_fullscreenWindow->show();
    m_fullscreenWindow->raise();
    m_fullscreenWindow->activateWindow();
    player->show();
    player->raise();
    call(hooks().setRenderSuspended, player, false);
    call(hooks().afterReparent, player);
    m_fullscreenActive = true;
    if (pip) {
        pip->hide();
        pip->deleteLater();
    }
}

void PlayerMoves::bringPlayersHome()
{
    if (m_pipActive)
        exitPip();
    if (m_fullscreenActive) {
        m_pipAfterFullscreen = false;
        exitFullscreen();
    }
}

void PlayerMoves::bringMainWindowToFront()
{
    // show alone would leave a minimized window minimized, so showNormal is needed there. A window
    // already visible goes through show and keeps its maximized or fullscreen state.
    if (m_mainWindow->isMinimized() || !m_mainWindow->isVisible())
        m_mainWindow->showNormal();
    else
        m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

// Escape sends the player home only while the pointer is over the floating window, whichever
// widget has the focus. That key press is consumed, so the focused widget does not act on it as
// well; other events pass on.
bool PlayerMoves::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        m_pipActive && m_pipWindow && m_pipWindow->geometry().contains(QCursor::pos())) {
        exitPip();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
