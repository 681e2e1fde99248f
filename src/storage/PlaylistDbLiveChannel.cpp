// Completes a live row chosen outside the channel list from the stored channel.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

// Fills in guide, archive and address fields of a live row from the stored channel, looking in the
// M3U or the provider table according to the playlist. A row that is not live, has no valid id or
// is not found comes back unchanged, as it does when the query fails.
ContentRow PlaylistDb::withLiveChannelFields(const ContentRow &row)
{
    if (!isOpen() || row.kind != QLatin1String("live") || row.id < 1)
        return row;
    const bool m3u = isM3uPlaylist();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(m3u ? QStringLiteral("SELECT tvg_id, category_id FROM m3u_channels WHERE id = ?")
                  : QStringLiteral("SELECT epg_channel_id, tv_archive, tv_archive_duration, direct_source "
                                   "FROM live_streams WHERE stream_id = ?"));
    q.addBindValue(row.id);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("withLiveChannelFields failed error=%1")
                                                 .arg(util::logValue(q.lastError().text()));
        return row;
    }
    if (!q.next())
        return row;
    ContentRow full = row;
    full.epgChannelId = q.value(0).toString();
    // A category already set on the row is kept: 7 stays 7, and only 0 takes the stored group.
    if (m3u) {
        if (full.categoryId == 0)
            full.categoryId = q.value(1).toInt();
    } else {
        // The archive fields are overwritten from the table, with a NULL flag read as off. The
        // direct address is filled in only if the row has none and the column is not NULL.
        full.tvArchive = q.value(1).toInt() > 0;
        full.tvArchiveDuration = q.value(2).toInt();
        if (!full.directSource && !q.value(3).isNull())
            full.directSource = q.value(3).toString();
    }
    return full;
}

} // namespace storage
