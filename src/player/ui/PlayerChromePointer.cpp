// The pointer over the player: hidden with the chrome in the fullscreen look
// and brought back by any movement, watched over the picture-in-picture
// window, and holding the chrome while it rests on a bar.
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/SeekSkipButton.h"
#include "player/video/VideoSurface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include <cmath>

namespace player {

namespace {

// Hides and restores the mouse pointer and decides whether the chrome may fade. Two timers compare
// the global pointer position about eleven times a second: one runs while the pointer is hidden,
// the other while the picture-in-picture chrome is on. Movement marks the user as active, shows
// the chrome and schedules its next hide. decideChromeHide() combines that mark with
// cursorOverChrome(), and chromeFadingOut() hides the pointer again in the fullscreen look.
constexpr int kPointerPollMs = 90;

} // namespace

void PlayerChromeWidgets::buildPointerPolls()
{
    m_hiddenCursorPoll = new QTimer(this);
    m_hiddenCursorPoll->setObjectName(QStringLiteral("hiddenCursorPoll"));
    m_hiddenCursorPoll->setInterval(kPointerPollMs);
    connect(m_hiddenCursorPoll, &QTimer::timeout, this, &PlayerChromeWidgets::pollHiddenCursor);
    m_pipCursorPoll = new QTimer(this);
    m_pipCursorPoll->setObjectName(QStringLiteral("pipCursorPoll"));
    m_pipCursorPoll->setInterval(kPointerPollMs);
    connect(m_pipCursorPoll, &QTimer::timeout, this, &PlayerChromeWidgets::pollPipCursor);
}

// Moves between the hidden pointer and a visible one. The shape argument matters only for
// CursorMode::Resize; other visible modes use the arrow.
void PlayerChromeWidgets::applyCursor(CursorMode mode, Qt::CursorShape shape)
{
    m_cursorMode = mode;
    if (mode == CursorMode::Hidden) {
        // Override cursors form a stack in Qt. The flag allows one push at a time, so that a
        // single restore below really brings the pointer back.
        if (!m_overrideCursorActive) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_overrideCursorActive = true;
        }
        // The poll measures movement from the place where the pointer was hidden.
        m_hiddenCursorPos = QCursor::pos();
        m_hiddenCursorPoll->start();
        return;
    }
    if (m_overrideCursorActive) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursorActive = false;
    }
    m_hiddenCursorPoll->stop();
    const QCursor cursor(mode == CursorMode::Resize ? shape : Qt::ArrowCursor);
    m_player->setCursor(cursor);
    if (VideoSurface *surface = m_player->surface()) {
        // The surface and its render widget get the cursor too, because a cursor set on a child
        // widget takes precedence over its parent's.
        surface->setCursor(cursor);
        if (QWidget *render = surface->renderWidget())
            render->setCursor(cursor);
    }
}

void PlayerChromeWidgets::pollHiddenCursor()
{
    // Stops itself if the mode has changed in the meantime.
    if (m_cursorMode != CursorMode::Hidden) {
        m_hiddenCursorPoll->stop();
        return;
    }
    const QPoint pos = QCursor::pos();
    if (pos == m_hiddenCursorPos)
        return;
    m_hiddenCursorPos = pos;
    m_userActive = true;
    m_player->showChrome(); // brings the pointer back
    m_player->scheduleChromeHide();
}

void PlayerChromeWidgets::pollPipCursor()
{
    const QPoint pos = QCursor::pos();
    QWidget *window = m_player->window();
    // Only a pointer that has moved and is inside the window counts, so one left resting there
    // does not keep the chrome awake. frameGeometry() includes the window frame and is in global
    // coordinates, like the position.
    if (window && window->frameGeometry().contains(pos) && pos != m_pipCursorPos) {
        m_userActive = true;
        m_player->showChrome();
        m_player->scheduleChromeHide();
    }
    // Stored on every tick, also outside the window, so that entering it is recognised as
    // movement.
    m_pipCursorPos = pos;
}

bool PlayerChromeWidgets::cursorOverChrome() const
{
    const QPoint global = QCursor::pos();
    for (QWidget *w : {static_cast<QWidget *>(m_topChrome), static_cast<QWidget *>(m_controlBar),
                       static_cast<QWidget *>(m_skipBackButton), static_cast<QWidget *>(m_skipForwardButton),
                       static_cast<QWidget *>(m_autoNextButton)}) {
        // Hidden widgets keep their geometry, so visibility is tested as well as position.
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(global)))
            return true;
    }
    return false;
}

bool PlayerChromeWidgets::prepareChromeShow()
{
    // The pointer comes back even when an open card then keeps the chrome from showing.
    if (m_cursorMode == CursorMode::Hidden)
        applyCursor(CursorMode::Normal, Qt::ArrowCursor);
    // With the action menu open the bars are left as they are, whereas the other blocking cards
    // below hide them. This test must come first, since the menu also counts as a blocking card.
    if (m_actionMenu && m_actionMenu->isVisible())
        return false;
    if (chromeBlockingCardVisible()) {
        m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
        return false;
    }
    return true;
}

// Chooses between leaving the chrome alone, trying again later and fading it out. Skip applies
// without auto-hide, during a seek lock, or when the opacity is already zero.
PlayerChrome::HideDecision PlayerChromeWidgets::decideChromeHide() const
{
    const bool autoHide = m_fullscreenLook || m_player->config().autoHide;
    if (!autoHide || m_lockedBySeek)
        return HideDecision::Skip;
    if (std::abs(m_player->chromeOpacity()) <= 1e-12)
        return HideDecision::Skip;
    // Resting on a bar postpones the hide only if the user has been active since m_userActive was
    // last cleared.
    if (m_userActive && cursorOverChrome())
        return HideDecision::Rearm;
    return HideDecision::Hide;
}

void PlayerChromeWidgets::chromeFadingOut()
{
    // The mode test avoids restarting the poll and its reference position when the pointer is
    // already hidden.
    if (m_fullscreenLook && m_cursorMode != CursorMode::Hidden)
        applyCursor(CursorMode::Hidden, Qt::ArrowCursor);
}

} // namespace player
