#include "engine/vlc/VlcPlayerRetirement.h"

#include "core/thread/ExitWork.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <list>
#include <thread>
#include <utility>

namespace player::vlc_retire {
namespace {

// The retirement threads of the process. Finished ones are joined when the
// next one starts. When the program ends they are waited for within the
// bound all background work shares (core::endBackgroundWork): a stop that
// hangs inside libVLC must not hold the process. The rest are joined when
// the static object goes, which the program reaches only once they ended.
class Threads
{
public:
    ~Threads()
    {
        std::list<Entry> left;
        {
            std::lock_guard lock(m_mutex);
            left.swap(m_entries);
        }
        for (Entry &e : left) {
            if (e.thread.joinable())
                e.thread.join();
        }
    }

    void start(std::function<void()> work)
    {
        std::call_once(m_exitWorkAdded, [this] {
            core::addExitWork({{}, [this](int remainingMs) { return waitUntilDone(remainingMs); }});
        });
        std::list<Entry> finished;
        std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->done->load(std::memory_order_acquire)) {
                auto next = std::next(it);
                finished.splice(finished.end(), m_entries, it);
                it = next;
            } else {
                ++it;
            }
        }
        for (Entry &e : finished)
            e.thread.join();
        auto done = std::make_shared<std::atomic<bool>>(false);
        ++m_running;
        m_entries.push_back({std::thread([this, work = std::move(work), done] {
                                 work();
                                 {
                                     std::lock_guard lock(m_mutex);
                                     --m_running;
                                 }
                                 m_changed.notify_all();
                                 // Last: start() joins a done thread while it
                                 // holds the lock.
                                 done->store(true, std::memory_order_release);
                             }),
                             done});
    }

    // True when no retirement runs any more, waiting at most `timeoutMs`.
    bool waitUntilDone(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return m_running == 0; });
    }

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Entry> m_entries;
    int m_running = 0;
    std::once_flag m_exitWorkAdded;
};

Threads &threads()
{
    static Threads instance;
    return instance;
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
    threads().start([player, stop, release, hold = std::move(hold), gate = std::move(gate)]() mutable {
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
