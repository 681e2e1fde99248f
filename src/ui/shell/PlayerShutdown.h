#pragma once

#include <QList>

#include <functional>

// What the main window needs of a video player when it quits or hides to the
// tray. ShellPlayerAdapter is the one over the real player widget.
class ShellPlayer
{
public:
    virtual ~ShellPlayer() = default;
    // Shown (display mode not hidden) and its engine not shut down.
    virtual bool isRunning() const = 0;
    virtual bool isEngineShutDown() const = 0;
    virtual void blackOutFrame() = 0;
    virtual void stopPlaybackSync() = 0;
    virtual void shutdownEngine() = 0;
    virtual void setRenderSuspended(bool suspended) = 0;
    virtual void primeVideoFrames(int count) = 0;
};

namespace shell {

// Stops every player before the event loop ends: the first running player
// (the one the user watches) is blacked out first so that no frozen frame
// stays on screen, then the others; each phase lets queued work run (user
// input excluded) through pumpEvents, then playback stops and the engines shut
// down, the primary player first each time.
void shutdownAllPlayers(const QList<ShellPlayer *> &players, const std::function<void()> &pumpEvents,
                        const std::function<void()> &flushCompositor);

// Running players stop drawing while the window is hidden to the tray.
int suspendPlayersForTrayHide(const QList<ShellPlayer *> &players);
int resumePlayersAfterTrayShow(const QList<ShellPlayer *> &players);

} // namespace shell
