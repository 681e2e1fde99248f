#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QBoxLayout;
class QLayout;

// Moves an embedded player between its page, a fullscreen window and a
// floating picture-in-picture window without stopping playback. The page's
// place of the player is remembered and held by a placeholder while the
// player is away; direct moves between fullscreen and picture-in-picture keep
// that place. At most one player is fullscreen and one in picture-in-picture.
// The player and the two windows are reached through hooks, which the player
// library installs; without them plain widgets serve. GUI thread only.
class PlayerMoves : public QObject
{
    Q_OBJECT

public:
    // What a move asks of the player widget. Every hook may be empty.
    struct PlayerHooks
    {
        std::function<void(QWidget *, bool)> setLayoutLocked;
        std::function<void(QWidget *, bool)> setRenderSuspended;
        std::function<void(QWidget *, bool)> setFullscreenAppearance;
        std::function<void(QWidget *, bool)> setPipChrome;
        std::function<void(QWidget *)> blackOut;
        // Re-attaches the render surface, primes two frames, re-syncs overlays.
        std::function<void(QWidget *)> afterReparent;
        // Builds the top-level window that hosts the player; a plain widget by default.
        std::function<QWidget *()> makeFullscreenWindow;
        std::function<QWidget *()> makePipWindow;
        // What holds the page's place while its player floats in
        // picture-in-picture; the inline placeholder by default.
        std::function<QWidget *(QWidget *parent)> makePipPlaceholder;
        // Whether the player keeps keyboard focus in its page (its
        // configuration's shortcuts); without the hook it does not.
        std::function<bool(QWidget *)> takesKeyboardFocus;
    };
    static void setPlayerHooks(PlayerHooks hooks);

    // Where a player sat in its page.
    struct SavedSlot
    {
        QPointer<QWidget> player;
        QPointer<QWidget> parent;
        QPointer<QLayout> layout;
        QPointer<QWidget> placeholder;
        int index = -1;
        Qt::Alignment alignment;
        QSize minimumSize;
        QSize maximumSize;
    };

    // mainWindow: the window that comes to the front again and whose screen
    // the fullscreen window covers.
    explicit PlayerMoves(QWidget *mainWindow);
    ~PlayerMoves() override;

    // A page's requests.
    void toggleFullscreen(QWidget *player);
    void requestPip(QWidget *player);
    // The picture-in-picture window's fullscreen button.
    void pipToFullscreen();
    void exitFullscreen();
    void exitPip();
    // Brings every moved player back to its page (never into picture-in-picture).
    void bringPlayersHome();
    // Opening another playlist: a pending move into picture-in-picture is dropped first.
    void clearPendingPip() { m_pipAfterFullscreen = false; }
    // The application is quitting: a player coming back from fullscreen
    // needs no cover over its place.
    void setQuitting(bool quitting) { m_quitting = quitting; }

    // How long the cover over a fullscreen player's place may stay when the
    // player presents no frame.
    static constexpr int kReturnCoverMaxMs = 240;

    bool isFullscreenActive() const { return m_fullscreenActive; }
    bool isPipActive() const { return m_pipActive; }
    bool pipAfterFullscreen() const { return m_pipAfterFullscreen; }
    QWidget *fullscreenWindow() const { return m_fullscreenWindow; }
    QWidget *pipWindow() const { return m_pipWindow; }
    const SavedSlot &fullscreenSlot() const { return m_fullscreenSlot; }
    const SavedSlot &pipSlot() const { return m_pipSlot; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterFullscreen(QWidget *player);
    void enterPip(QWidget *player);
    void attachToPipWindow(QWidget *player);
    void fullscreenToPip(QWidget *player);
    void saveSlot(SavedSlot &slot, QWidget *player);
    void placePlaceholder(SavedSlot &slot, bool fixedWhenEqual);
    // Puts the player back into its remembered place; false without a parent.
    bool returnToSlot(SavedSlot &slot, QWidget *player);
    void showInWindow(QWidget *window, QWidget *player, const QRect &geometry);
    void bringMainWindowToFront();
    QWidget *showReturnCover(const QRect &globalRect);
    void wakePointerTracking();

    QWidget *m_mainWindow;
    SavedSlot m_fullscreenSlot;
    SavedSlot m_pipSlot;
    QPointer<QWidget> m_fullscreenWindow;
    QPointer<QWidget> m_pipWindow;
    bool m_fullscreenActive = false;
    bool m_pipAfterFullscreen = false;
    bool m_pipActive = false;
    bool m_quitting = false;
    // The return from fullscreen lets queued work run; a second exit meanwhile waits for it.
    bool m_returningFromFullscreen = false;
};
