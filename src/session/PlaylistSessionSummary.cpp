// The last step of every load that ran to its end: what the load did, for the
// playlist page.

#include "session/PlaylistSession.h"

#include "core/log/LogCategories.h"
#include "session/guide/EpgManager.h"

namespace app {

void PlaylistSession::emitFinishedSummary()
{
    if (silent) {
        silent = false;
        qCInfo(lcPlaylists).noquote() << QStringLiteral("silent sync complete name=\"%1\" changes=%2")
                                             .arg(playlist.name)
                                             .arg(diff.totalChangeCount());
        Q_EMIT silentSyncFinished(diff);
        return;
    }

    epgManager->start();
    if (!db || !db->isOpen()) {
        Q_EMIT readyToBrowse();
        return;
    }
    const storage::PlaylistDb::ContentCountsByType after = db->contentCountsByType();
    const qint64 elapsedMs = loadElapsedMs();
    const qint64 seconds = elapsedMs / 1000;
    if (isXtreamKind) {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("sync summary name=\"%1\" live=%2 movies=%3 series=%4 changes=%5 elapsed=%6s")
                   .arg(playlist.name)
                   .arg(after.live)
                   .arg(after.vod)
                   .arg(after.series)
                   .arg(diff.totalChangeCount())
                   .arg(seconds);
    } else {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("sync summary name=\"%1\" entries=%2 changes=%3 elapsed=%4s")
                   .arg(playlist.name)
                   .arg(after.m3u)
                   .arg(diff.totalChangeCount())
                   .arg(seconds);
    }
    Q_EMIT finished(countsBefore, after, diff, elapsedMs, isXtreamKind, playlist.name);
}

} // namespace app
