#pragma once

#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenTicket.h"
#include "player/ui/windows/MultiScreenTile.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

class QGridLayout;
class QStackedWidget;
class QTimer;

namespace xui {
class EmptyState;
}

namespace player {

class StandbyOverlay;

// The one window of the process in which up to four live channels play side
// by side, each in a MultiScreenTile. Created hidden on first use and never
// deleted by the program: a close only hides it. The playlist page adds
// channels with addStream and reads streamCount; the side menu opens it with
// showSingleton; the main window closes it at once with closeSingleton when
// the application quits or the user signs out.
//
// A close by the user with streams playing blacks the players out, shows a
// 1.5 s standby animation, empties and hides the window, and then stops the
// former tiles' engines one per turn of the event loop (MultiScreenDrain), so
// no synchronous stop happens in front of the user. The closing flag refuses
// new streams meanwhile. Any tile can be shown over a whole screen in a
// FullscreenWindow and put back. GUI thread only.
class MultiScreenWindow : public QWidget
{
    Q_OBJECT

public:
    // Results of addStream.
    enum AddResult {
        Added = 0,     // a tile was added and started
        Duplicate = 1, // a tile plays that URL already; nothing changed
        Refused = 2,   // the window is full (4 tiles) or a standby close runs
    };

    static MultiScreenWindow *instance();
    static MultiScreenWindow *ensureInstance();
    static void showSingleton();
    static int addStream(const MultiScreenTicket &ticket);
    static int streamCount();
    // Stops every player still running (in the window or waiting in the
    // drain) at once and hides the window; the main window is left as it is.
    static void closeSingleton();

    // For tests: runs on every new tile before it starts (to replace what
    // its player opens where no video is the point).
    static void setTileHookForTesting(std::function<void(MultiScreenTile *)> hook);
    // What the window's first opening leaves uncovered, in screen
    // coordinates: the list the person picks channels from, which stays
    // behind this window (it keeps in front of the main window). The main
    // window installs it; an empty rectangle keeps nothing free.
    static void setAreaToKeepFree(std::function<QRect()> area);
    // For tests: the wait of the standby close and its animation, in ms.
    static void setStandbyDurationForTesting(int ms);

    ~MultiScreenWindow() override;

    QList<MultiScreenTile *> tiles() const { return m_tiles; }
    bool isClosing() const { return m_closing; }
    MultiScreenTile *fullscreenTile() const { return m_fullscreenTile; }
    FullscreenWindow *fullscreenWindow() const { return m_fullscreenWindow; }
    QStackedWidget *pageStack() const { return m_pages; }
    QWidget *gridPage() const { return m_gridPage; }
    QGridLayout *grid() const { return m_grid; }
    xui::EmptyState *emptyState() const { return m_emptyState; }
    StandbyOverlay *standbyOverlay() const { return m_standby; }

public slots:
    void presentWindow();
    void relayout();
    void removeTile(player::MultiScreenTile *tile);
    void toggleTileFullscreen(player::MultiScreenTile *tile);
    void exitTileFullscreen();
    void restoreSavedGeometry();
    void saveGeometryNow();
    void retranslateUi();

    // Closing (MultiScreenClosing.cpp).
    void beginStandbyClose();
    void finishStandbyClose();
    void hideAllPlayers();
    void shutdownAllTiles();
    // The sleep timer ran out: every tile that plays stops.
    void stopTilesForSleep();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    MultiScreenWindow();
    int addTicket(const MultiScreenTicket &ticket);
    // Saves the geometry, hides the window and, unless the process is
    // quitting or signing out, brings the main window forward.
    void finalizeClose(bool bringMainWindowForward);
    // Gives back the native window of the hidden, empty window: its shared
    // backing-store image, its OpenGL surface and context. Qt creates them
    // anew when the window is shown again.
    void releaseNativeWindow();
    // Moves the window back inside the screen it is on when a stored place
    // (or a larger minimum size) has put it past an edge.
    void keepOnScreen();
    // Where the window's inside goes at `size` for it and its frame to lie
    // on the screen's available area.
    QRect placeOnScreen(const QSize &size) const;
    // The frame the window has, or will have once a window manager has
    // framed it: until then that of the main window, framed by the same one.
    QMargins expectedFrameMargins() const;
    // The first opening without a stored place: beside the area to keep free.
    void placeBesideAreaToKeepFree();
    // Keeps the window above the main window, which the person clicks to
    // pick the next channel: a transient of it where the platform has them.
    void stayAboveMainWindow();
    void applyCaptionColor();
    static QString emptyTitle();
    static QString emptySubtitle();

    QList<MultiScreenTile *> m_tiles;
    bool m_closing = false;
    bool m_firstShown = false;
    bool m_placed = false;        // a stored place, or placed by a first opening
    QMargins m_placedWithMargins; // the frame the last place allowed for
    QPointer<MultiScreenTile> m_fullscreenTile;
    QPointer<FullscreenWindow> m_fullscreenWindow;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_emptyPage = nullptr;
    QWidget *m_gridPage = nullptr;
    QGridLayout *m_grid = nullptr;
    xui::EmptyState *m_emptyState = nullptr;
    StandbyOverlay *m_standby = nullptr;
    // Prepares the standby logo for the window's size a moment after the
    // window was shown or resized, so the close does not draw it.
    QTimer *m_standbyPrepare = nullptr;
};

} // namespace player
