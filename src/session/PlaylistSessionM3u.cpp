// The M3U road of a playlist session: the cache decision, then the loader
// that downloads, parses and imports the playlist; the session sums it up.

#include "session/PlaylistSession.h"

#include "session/m3u/M3uLoader.h"

namespace app {

void PlaylistSession::startM3uLoad()
{
    if (!cacheDecisionWantsLoad(false))
        return;
    // The loader sends its download at once: the load is timed from here.
    startLoadTimer();
    m_m3uLoader->start(m_playlist.url, m_playlist.publicId, m_playlist.name, m_db, m_syncWorker);
}

} // namespace app
