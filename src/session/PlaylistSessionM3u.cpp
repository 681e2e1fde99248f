// The M3U road of a playlist session: the cache decision, then the loader
// that downloads, parses and imports the playlist; the session sums it up.

#include "session/PlaylistSession.h"

#include "session/m3u/M3uLoader.h"

namespace app {

void PlaylistSession::startM3uLoad()
{
    const quint64 loadGeneration = generation;
    switch (applyCacheDecision(false)) {
    case CacheOutcome::OfflineEmpty:
    case CacheOutcome::OfflineServed:
    case CacheOutcome::Fresh:
        return;
    case CacheOutcome::SilentLoad:
    case CacheOutcome::VisibleLoad:
        break;
    }
    if (!isCurrent(loadGeneration)) // a receiver of the decision's signals reset or reopened
        return;
    // The loader sends its download at once: the load is timed from here.
    startLoadTimer();
    m3uLoader->start(playlist.url, playlist.publicId, playlist.name, db, syncWorker);
}

} // namespace app
