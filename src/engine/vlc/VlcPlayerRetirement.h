#pragma once

#include "engine/vlc/VlcApi.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace player::vlc_retire {

// Stopping a libVLC 3 media player waits for its video output, which may be
// asleep until the display time of its next picture (up to the stream's
// caching delay after the first one). A player whose stream a newer one
// replaced is therefore stopped and released on a thread of its own while
// another player starts the new stream.
//
// The threads belong to the process, not to a controller: a controller may be
// destroyed while one of its old players still stops. The one owner of
// background work owns each from its start (core/thread/OwnedThread.h): when
// the program ends they are waited for only within the exit bound of all
// background work (core/thread/BackgroundWork.h).

// Counts the players of one controller that are still stopping, so that a
// burst of changes keeps a bounded number of old streams alive.
class Gate
{
public:
    explicit Gate(int maxPending)
        : m_max(maxPending)
    {}
    // Waits until fewer than the maximum are pending, then counts one more;
    // true when it had to wait.
    bool enter();
    void leave();
    // No limit from now on (the controller ends: its swap thread must not
    // wait for old players, since the GUI thread waits for that thread).
    void removeLimit();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_max;
    int m_pending = 0;
};

// Stops and releases `player` on a background thread. `hold` (the video
// callbacks' target, and the media the player holds) is kept until the
// player is released, so no callback of that player outlives it, and the
// media's count changes on this thread alone while the player stops. The stop and release entries are
// copied: the controller and its table may be gone before the thread ends.
// True when it had to wait for another old player's stop first.
bool retire(const VlcApi &api, libvlc_media_player_t *player, std::shared_ptr<void> hold,
            std::shared_ptr<Gate> gate);

} // namespace player::vlc_retire
