// The M3U road of a playlist session. The cache decision serves a fresh or
// offline cache; downloading and importing the playlist itself is not part of
// this build yet, so a load that would need it ends with a failure.

#include "session/PlaylistSession.h"

#include "core/log/LogCategories.h"

namespace app {

void PlaylistSession::startM3uLoad()
{
    switch (applyCacheDecision(false)) {
    case CacheOutcome::OfflineEmpty:
    case CacheOutcome::OfflineServed:
    case CacheOutcome::Fresh:
        return;
    case CacheOutcome::SilentLoad:
    case CacheOutcome::VisibleLoad:
        break;
    }
    qCWarning(lcPlaylists).noquote()
        << QStringLiteral("m3u load failed reason=unavailable name=\"%1\"").arg(playlist.name);
    silent = false;
    Q_EMIT failed(tr("Loading M3U playlists is not available in this version."),
                  QStringLiteral("m3u load unavailable"));
}

} // namespace app
