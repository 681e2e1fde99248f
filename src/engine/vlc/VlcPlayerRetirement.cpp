#include "engine/vlc/VlcPlayerRetirement.h"

#include "core/thread/OwnedThread.h"
#include "core/thread/RetiredThreads.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <limits>
#include <utility>

namespace player::vlc_retire {
namespace {

// Runs `work` on a thread of its own, which the one owner of background work
// owns from its start: when the program ends it is waited for within the
// bound all background work shares (core::endBackgroundWork), as a stop that
// hangs inside libVLC must not hold the process. It is deleted on the
// application's thread once it has finished.
void startRetirement(std::function<void()> work)
{
    auto *thread = QThread::create(std::move(work));
    thread->setObjectName(QStringLiteral("vlc-retire"));
    if (QCoreApplication *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    core::ownThread(thread);
    thread->start();
    core::retireThread(thread);
}

} // namespace

bool Gate::enter()
{
    std::unique_lock lock(m_mutex);
    const bool waits = m_pending >= m_max;
    m_changed.wait(lock, [this] { return m_pending < m_max; });
    ++m_pending;
    return waits;
}

void Gate::leave()
{
    {
        std::lock_guard lock(m_mutex);
        --m_pending;
    }
    m_changed.notify_all();
}

void Gate::removeLimit()
{
    {
        std::lock_guard lock(m_mutex);
        m_max = std::numeric_limits<int>::max();
    }
    m_changed.notify_all();
}

bool retire(const VlcApi &api, libvlc_media_player_t *player, std::shared_ptr<void> hold,
            std::shared_ptr<Gate> gate)
{
    if (!player)
        return false;
    auto stop = api.libvlc_media_player_stop;
    auto release = api.libvlc_media_player_release;
    const bool waited = gate && gate->enter();
    startRetirement([player, stop, release, hold = std::move(hold), gate = std::move(gate)]() mutable {
        if (stop)
            stop(player);
        if (release)
            release(player);
        // No callback of the player can come any more.
        hold.reset();
        if (gate)
            gate->leave();
    });
    return waited;
}

} // namespace player::vlc_retire
