// The last step of every load that ran to its end: what the load did, for the
// playlist page.

#include "session/PlaylistSession.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "session/guide/EpgManager.h"

namespace app {

// For a provider load this runs from syncFinish(), once the writer's release of its connection has
// ended. A silent load reports its diff alone; a visible one starts the guide first, then sends
// the counts before and after.
void PlaylistSession::emitFinishedSummary()
{
    if (m_silent) {
        // Cleared before the signal goes out, so a receiver that starts another load from it does
        // not have that load's flag overwritten here.
        m_silent = false;
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("silent sync complete name=%1 changes=%2")
                   .arg(util::logValue(m_playlist.name), QString::number(m_diff.totalChangeCount()));
        Q_EMIT silentSyncFinished(m_diff);
        return;
    }

    m_epgManager->start();
    if (!m_db || !m_db->isOpen()) {
        Q_EMIT readyToBrowse();
        return;
    }
    // Read after the stores have ended, so that it can be set against m_countsBefore.
    const storage::PlaylistDb::ContentCountsByType after = m_db->contentCountsByType();
    const qint64 elapsedMs = loadElapsedMs();
    // Whole seconds for the log line: 12900 ms is logged as 12s, while the signal carries the
    // milliseconds.
    const qint64 seconds = elapsedMs / 1000;
    if (m_isXtreamKind) {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("sync summary name=%1 live=%2 movies=%3 series=%4 changes=%5 elapsed=%6s")
                   .arg(util::logValue(m_playlist.name), QString::number(after.live),
                        QString::number(after.vod), QString::number(after.series),
                        QString::number(m_diff.totalChangeCount()), QString::number(seconds));
    } else {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("sync summary name=%1 entries=%2 changes=%3 elapsed=%4s")
                   .arg(util::logValue(m_playlist.name), QString::number(after.m3u),
                        QString::number(m_diff.totalChangeCount()), QString::number(seconds));
    }
    Q_EMIT finished(m_countsBefore, after, m_diff, elapsedMs, m_isXtreamKind, m_playlist.name);
}

} // namespace app
