/*
 * Takes a list of players through the quit, the hide to the tray and the return from it. The quit
 * works in phases over the whole list, not player by player: pictures go black, playback stops,
 * engines shut down. The pump between phases can change a player's state, so the players after the
 * primary are asked again before each step. Hiding and showing touch just the running players and
 * return how many there were.
 */
#include "ui/shell/PlayerShutdown.h"

#include "core/log/LogCategories.h"

namespace shell {

namespace {

// An empty function ends the loop before its first round, so a caller may pass none.
void pump(const std::function<void()> &pumpEvents, int times)
{
    for (int i = 0; i < times && pumpEvents; ++i)
        pumpEvents();
}

} // namespace

void shutdownAllPlayers(const QList<ShellPlayer *> &players, const std::function<void()> &pumpEvents,
                        const std::function<void()> &flushCompositor)
{
    qCInfo(lcPlayer).noquote() << QStringLiteral("shutdown all count=%1").arg(players.size());
    ShellPlayer *primary = nullptr;
    for (ShellPlayer *player : players) {
        if (player && player->isRunning()) {
            primary = player;
            break;
        }
    }
    // Takes in players that are not running as well; with no running player, primary stays null
    // and the whole list is handled here.
    QList<ShellPlayer *> others;
    for (ShellPlayer *player : players) {
        if (player && player != primary)
            others.append(player);
    }
    const auto live = [](ShellPlayer *player) { return !player->isEngineShutDown(); };

    if (primary)
        primary->blackOutFrame();
    if (flushCompositor)
        flushCompositor();
    pump(pumpEvents, 2);
    for (ShellPlayer *player : others) {
        if (live(player))
            player->blackOutFrame();
    }
    if (flushCompositor)
        flushCompositor();
    pump(pumpEvents, 2);
    if (primary)
        primary->stopPlaybackSync();
    for (ShellPlayer *player : others) {
        if (live(player))
            player->stopPlaybackSync();
    }
    if (primary)
        primary->shutdownEngine();
    for (ShellPlayer *player : others) {
        if (live(player))
            player->shutdownEngine();
    }
    // Gives work queued by the engine shutdown a dozen rounds to run before the caller goes on.
    pump(pumpEvents, 12);
    qCInfo(lcPlayer) << "shutdown all complete";
}

int suspendPlayersForTrayHide(const QList<ShellPlayer *> &players)
{
    int count = 0;
    for (ShellPlayer *player : players) {
        if (player && player->isRunning()) {
            player->setRenderSuspended(true);
            ++count;
        }
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("suspend for tray count=%1").arg(count);
    return count;
}

int resumePlayersAfterTrayShow(const QList<ShellPlayer *> &players)
{
    int count = 0;
    for (ShellPlayer *player : players) {
        if (player && player->isRunning()) {
            player->setRenderSuspended(false);
            // Asked for after drawing is switched on again, so the new frames meet a player that
            // can draw.
            player->primeVideoFrames(2);
            ++count;
        }
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("resume after tray count=%1").arg(count);
    return count;
}

} // namespace shell
