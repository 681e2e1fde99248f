// Guide programme reads and content clearing of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/GuideOnAir.h"
#include "storage/ScopedTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// Reads programme rows for one channel or for all channels at a given time, reports the state of
// the guide, and empties the catalogue tables. A programme covers its start but not its stop, and
// a NULL stop counts as still running. Row queries share one column order, which the row reader
// depends on. The lookup across all channels tries the on-air slots first and falls back to a
// grouped query. Clearing the guide also resets the meta values that the state snapshot is built
// from.
const QString kProgrammeColumns = QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description "
                                                 "FROM epg_programmes ");

// Columns are read by position, so a statement whose rows come here must select channel, start,
// stop, title and description in that order. A NULL stop or description leaves its field
// untouched, which keeps "no stop known" apart from a stop of 0.
EpgProgrammeRow readProgramme(const QSqlQuery &q)
{
    EpgProgrammeRow row;
    row.channelId = q.value(0).toString();
    row.startUtc = q.value(1).toLongLong();
    if (!q.value(2).isNull())
        row.stopUtc = q.value(2).toLongLong();
    row.title = q.value(3).toString();
    if (!q.value(4).isNull())
        row.description = q.value(4).toString();
    return row;
}

// Returns the first column of the first row. Failure and an empty result both give 0, so 0 is no
// proof that the query ran.
int firstInt(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql) || !q.next())
        return 0;
    const int value = q.value(0).toInt();
    q.finish();
    return value;
}

} // namespace

// Empties the catalogue in one transaction, and the guide too if asked. Favourites and watch
// progress are not in the table list, so they survive a clear.
bool PlaylistDb::clearAllContent(bool includeEpg)
{
    if (!isOpen())
        return false;
    ScopedTransaction transaction(m_db);
    if (!transaction.begin())
        return false;
    QStringList tables = {QStringLiteral("content_categories"), QStringLiteral("live_streams"),
                          QStringLiteral("vod_streams"),        QStringLiteral("series"),
                          QStringLiteral("m3u_channels"),       QStringLiteral("categories")};
    if (includeEpg)
        tables << QStringLiteral("epg_programmes");
    for (const QString &table : tables) {
        QSqlQuery q(m_db);
        // The table name is joined into the text because SQL can't bind identifiers; the names
        // come from the fixed list above. The first failure returns before the commit.
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("clear failed table=%1 error=%2")
                       .arg(util::logValue(table), util::logValue(q.lastError().text()));
            return false;
        }
    }
    // The keys stay, their values become NULL.
    setMetaValue(QStringLiteral("last_full_sync_at"), QString());
    // With these values gone, epgMeta() reports the status "none", times of 0 and counts of -1,
    // matching the emptied table.
    if (includeEpg) {
        for (const char *key :
             {"epg_status", "epg_content_hash", "epg_content_length", "epg_last_updated_at", "epg_last_error",
              "epg_source_signature", "epg_programme_count", "epg_channel_count", "epg_cut_at_total"})
            setMetaValue(QString::fromLatin1(key), QString());
    }
    return transaction.commit();
}

// Gathers the stored guide values into one snapshot. On a closed database the snapshot comes back
// with its initial values.
EpgMetaSnapshot PlaylistDb::epgMeta()
{
    EpgMetaSnapshot snapshot;
    if (!isOpen())
        return snapshot;
    const QString status = getMetaValue(QStringLiteral("epg_status"));
    snapshot.status = status.isEmpty() ? QStringLiteral("none") : status;
    snapshot.contentHash = getMetaValue(QStringLiteral("epg_content_hash"));
    snapshot.lastUpdatedAt = getMetaValue(QStringLiteral("epg_last_updated_at")).toLongLong(nullptr, 10);
    snapshot.lastError = getMetaValue(QStringLiteral("epg_last_error"));
    snapshot.sourceSignature = getMetaValue(QStringLiteral("epg_source_signature"));
    // Tells a stored count from a missing one. The text "0" converts and gives 0, while a missing
    // or unreadable value fails and gives -1. The flag is set anew by each conversion, so it has
    // to be used before the next one.
    bool known = false;
    const qint64 programmes = getMetaValue(QStringLiteral("epg_programme_count")).toLongLong(&known);
    snapshot.programmeCount = known ? programmes : -1;
    const qint64 channels = getMetaValue(QStringLiteral("epg_channel_count")).toLongLong(&known);
    snapshot.channelCount = known ? channels : -1;
    snapshot.cutAtTotal = getMetaValue(QStringLiteral("epg_cut_at_total")).toLongLong();
    return snapshot;
}

// Returns the programmes that overlap the window from fromUtc up to but not including toUtc, in
// order of start. For 100 to 200, a programme from 50 to 150 is included, while 50 to 100 and 200
// to 250 are left out because they merely touch the edges. An empty or reversed window gives no
// rows.
QList<EpgProgrammeRow> PlaylistDb::programmesFor(const QString &channelId, qint64 fromUtc, qint64 toUtc)
{
    QList<EpgProgrammeRow> rows;
    if (!isOpen() || fromUtc >= toUtc || channelId.isEmpty())
        return rows;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(kProgrammeColumns +
              QStringLiteral("WHERE channel_id = ? AND start_utc < ? AND (stop_utc IS NULL OR stop_utc > ?) "
                             "ORDER BY start_utc"));
    // The end of the window is bound before its beginning, following the placeholders: start_utc
    // is compared with toUtc and stop_utc with fromUtc.
    q.addBindValue(channelId);
    q.addBindValue(toUtc);
    q.addBindValue(fromUtc);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("programmesFor failed error=%1").arg(util::logValue(q.lastError().text()));
        return rows;
    }
    while (q.next())
        rows.append(readProgramme(q));
    q.finish();
    return rows;
}

// When programmes overlap, the one that started last wins. At time 100, with one running from 40
// without a stop and another from 90 to 120, the second is returned. A failed query looks the same
// as nothing being on air.
std::optional<EpgProgrammeRow> PlaylistDb::currentProgrammeFor(const QString &channelId, qint64 nowUtc)
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(kProgrammeColumns +
              QStringLiteral("WHERE channel_id = ? AND start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?) "
                             "ORDER BY start_utc DESC LIMIT 1"));
    q.addBindValue(channelId);
    q.addBindValue(nowUtc);
    q.addBindValue(nowUtc);
    if (!q.exec() || !q.next())
        return std::nullopt;
    const EpgProgrammeRow row = readProgramme(q);
    q.finish();
    return row;
}

// The comparison is strict, so a programme starting exactly at nowUtc counts as current and not as
// next. Gaps don't matter: the next start is found however far ahead it lies.
std::optional<EpgProgrammeRow> PlaylistDb::nextProgrammeFor(const QString &channelId, qint64 nowUtc)
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(kProgrammeColumns +
              QStringLiteral("WHERE channel_id = ? AND start_utc > ? ORDER BY start_utc ASC LIMIT 1"));
    q.addBindValue(channelId);
    q.addBindValue(nowUtc);
    if (!q.exec() || !q.next())
        return std::nullopt;
    const EpgProgrammeRow row = readProgramme(q);
    q.finish();
    return row;
}

int PlaylistDb::epgProgrammeCount()
{
    return isOpen() ? firstInt(m_db, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")) : 0;
}

// Counts the channels that have at least one programme, not the channels of the playlist.
int PlaylistDb::epgDistinctChannelCount()
{
    return isOpen() ? firstInt(m_db, QStringLiteral("SELECT COUNT(DISTINCT channel_id) FROM epg_programmes"))
                    : 0;
}

// Returns the running programme of each channel that has one, keyed by channel id; a channel with
// nothing on air has no entry.
QHash<QString, EpgProgrammeRow> PlaylistDb::currentProgrammesForAllChannels(qint64 nowUtc)
{
    QHash<QString, EpgProgrammeRow> current;
    if (!isOpen())
        return current;
    // The on-air slots answer from one short range of their table; without
    // them (rows written since they were built) the plain statement does.
    if (!m_onAirCache)
        m_onAirCache = std::make_unique<guide_on_air::ReadCache>();
    // The cache object is kept between calls. An engaged result is final even if its hash is
    // empty; only an empty optional leads on to the statement below.
    if (std::optional<QHash<QString, EpgProgrammeRow>> fast =
            guide_on_air::currentProgrammes(m_db, nowUtc, m_onAirCache.get()))
        return std::move(*fast);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The inner query finds the latest start among the running programmes of each channel, and the
    // join fetches the remaining columns of that row. With starts at 40 and 90 both running at
    // 100, chosen_start is 90.
    q.prepare(
        QStringLiteral("SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description "
                       "FROM epg_programmes p INNER JOIN ("
                       "SELECT channel_id, MAX(start_utc) AS chosen_start FROM epg_programmes "
                       "WHERE start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?) GROUP BY channel_id"
                       ") chosen ON chosen.channel_id = p.channel_id AND chosen.chosen_start = p.start_utc"));
    q.addBindValue(nowUtc);
    q.addBindValue(nowUtc);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("currentProgrammesForAllChannels failed error=%1")
                                                 .arg(util::logValue(q.lastError().text()));
        return current;
    }
    while (q.next()) {
        const EpgProgrammeRow row = readProgramme(q);
        // If two rows share a channel and a start, the later one read replaces the earlier, so a
        // channel keeps one entry.
        current.insert(row.channelId, row);
    }
    q.finish();
    return current;
}

} // namespace storage
