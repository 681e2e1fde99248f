#pragma once

#include "ui/shell/PlayerShutdown.h"

#include <QList>
#include <QPointer>

#include <memory>

class QWidget;

namespace player {
class Player;
}

// The main window's view of one real video player: the shutdown, suspend and
// resume steps reach the player through it. It holds the player weakly, so a
// player that is destroyed while the quit lets queued work run counts as shut
// down and is skipped by every later step. GUI thread only.
class ShellPlayerAdapter final : public ShellPlayer
{
public:
    explicit ShellPlayerAdapter(player::Player *player);

    player::Player *player() const { return m_player; }

    // Shown (display mode not hidden) and its engine not shut down.
    bool isRunning() const override;
    bool isEngineShutDown() const override;
    void blackOutFrame() override;
    void stopPlaybackSync() override;
    void shutdownEngine() override;
    void setRenderSuspended(bool suspended) override;
    void primeVideoFrames(int count) override;

private:
    QPointer<player::Player> m_player;
};

namespace shell {

// Every player widget below `root` in the widget tree, in tree order (a
// parent's players before its later siblings'), each behind an adapter.
QList<std::shared_ptr<ShellPlayer>> findShellPlayers(QWidget *root);

} // namespace shell
