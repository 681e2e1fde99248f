/*
 * Forwards the shell's shutdown, suspend and resume calls to a real player for as long as that
 * player exists. The QPointer turns null when the widget is destroyed, and each call tests it
 * first, so a late step does nothing.
 */
#include "ui/shell/ShellPlayerAdapter.h"

#include "player/ui/Player.h"

ShellPlayerAdapter::ShellPlayerAdapter(player::Player *player)
    : m_player(player)
{}

bool ShellPlayerAdapter::isRunning() const
{
    return m_player && m_player->displayMode() != player::Player::Hidden && !m_player->isShutDown();
}

bool ShellPlayerAdapter::isEngineShutDown() const
{
    // A destroyed player answers true here and false to isRunning, which takes it out of both
    // kinds of step.
    return !m_player || m_player->isShutDown();
}

void ShellPlayerAdapter::blackOutFrame()
{
    if (m_player)
        m_player->blackOutFrame();
}

void ShellPlayerAdapter::stopPlaybackSync()
{
    if (m_player)
        m_player->stopPlaybackSync();
}

void ShellPlayerAdapter::shutdownEngine()
{
    if (m_player)
        m_player->shutdownEngine();
}

void ShellPlayerAdapter::setRenderSuspended(bool suspended)
{
    if (m_player)
        m_player->setRenderSuspended(suspended);
}

void ShellPlayerAdapter::primeVideoFrames(int count)
{
    if (m_player)
        m_player->primeVideoFrames(count);
}

namespace shell {

QList<std::shared_ptr<ShellPlayer>> findShellPlayers(QWidget *root)
{
    QList<std::shared_ptr<ShellPlayer>> found;
    // Without a root the list is empty, which callers can loop over as usual.
    if (!root)
        return found;
    // findChildren walks the tree depth first: a player's own children come
    // before its later siblings, which is the order of the widget tree.
    for (player::Player *player : root->findChildren<player::Player *>())
        found.append(std::make_shared<ShellPlayerAdapter>(player));
    return found;
}

} // namespace shell
