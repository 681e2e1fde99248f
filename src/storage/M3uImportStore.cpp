#include "storage/M3uImportStore.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/BatchInsert.h"
#include "storage/CatalogueConverters.h"
#include "storage/KeptCopy.h"
#include "storage/RowBinding.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"
#include "storage/StagedTable.h"
#include "storage/SyncWorker.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <thread>
#include <vector>

namespace storage {
namespace {

QString groupOf(const playlist::Channel &ch)
{
    return ch.groupTitle.isEmpty() ? QStringLiteral("Uncategorized") : ch.groupTitle;
}

// Rows a statement of the import writes.
constexpr int kBatchRows = 64;

// Logs a failed category write; false (the caller rolls the import back).
bool failCategories(const QString &error)
{
    qCCritical(lcDatabase()).noquote()
        << QStringLiteral("upsert category failed error=%1").arg(util::logValue(error));
    return false;
}

// The playlist's groups, one live category each: their names in order of
// first appearance, and for every entry the position of its group in that
// list, so that the rows find their category id by position instead of by a
// look-up of the name per entry.
struct PlaylistGroups
{
    QStringList names;
    QHash<QString, int> positions;    // name -> position in names
    std::vector<int> positionOfEntry; // -1: the entry's group has no category
};

// The playlist's groups. Entries without a URL make no category of their
// own, but join the category of their group when an entry with a URL made one.
PlaylistGroups groupsOf(const QList<playlist::Channel> &channels)
{
    PlaylistGroups groups;
    groups.positionOfEntry.assign(size_t(channels.size()), -1);
    bool withoutUrl = false;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const playlist::Channel &ch = channels.at(i);
        if (ch.url.trimmed().isEmpty()) {
            withoutUrl = true;
            continue;
        }
        const QString group = groupOf(ch);
        // One look-up per entry: a new name gets its slot here (0 until set).
        int &slot = groups.positions[group];
        if (slot == 0) {
            groups.names.append(group);
            slot = int(groups.names.size());
        }
        groups.positionOfEntry[size_t(i)] = slot - 1;
    }
    if (withoutUrl) {
        for (qsizetype i = 0; i < channels.size(); ++i) {
            if (channels.at(i).url.trimmed().isEmpty())
                groups.positionOfEntry[size_t(i)] = groups.positions.value(groupOf(channels.at(i)), 0) - 1;
        }
    }
    // Slots are positions from here on.
    for (int &slot : groups.positions)
        --slot;
    return groups;
}

// What the import compares with the stored channels: each URL once (a later
// entry of the same URL wins) with its display name and group; entries
// without a URL are left out.
QHash<QString, M3uChannelIdentity> urlIdentitiesOf(const QList<playlist::Channel> &channels)
{
    QHash<QString, M3uChannelIdentity> out;
    out.reserve(channels.size()); // no rehash while 200k URLs go in
    for (const playlist::Channel &ch : channels) {
        const QString url = ch.url.trimmed();
        if (url.isEmpty())
            continue;
        const QString title = ch.title.trimmed();
        out.insert(url, M3uChannelIdentity{title.isEmpty() ? url : title, groupOf(ch)});
    }
    return out;
}

// The category change: the stored names against the playlist's groups.
SyncTypeDiff diffCategories(const QSet<QString> &before, const PlaylistGroups &after)
{
    SyncTypeDiff diff;
    diff.added.reserve(std::max<qsizetype>(0, after.names.size() - before.size()));
    for (const QString &name : after.names) {
        if (!before.contains(name))
            diff.added.append({name, QString()});
    }
    for (const QString &name : before) {
        if (!after.positions.contains(name))
            diff.removed.append({name, QString()});
    }
    sortByNaturalNames(diff);
    return diff;
}

QHash<QString, M3uChannelIdentity> readChannelsBefore(QSqlDatabase &db)
{
    QHash<QString, M3uChannelIdentity> out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT url, name, group_title FROM m3u_channels"))) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("m3u identity read failed error=%1").arg(util::logValue(q.lastError().text()));
        return out;
    }
    while (q.next()) {
        const QString url = q.value(0).toString().trimmed();
        if (url.isEmpty())
            continue;
        QString name = q.value(1).toString().trimmed();
        if (name.isEmpty())
            name = url;
        out.insert(url, M3uChannelIdentity{name, q.value(2).toString().trimmed()});
    }
    return out;
}

QSet<QString> readCategoriesBefore(QSqlDatabase &db)
{
    QSet<QString> out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM categories WHERE type = ?"));
    q.addBindValue(QStringLiteral("live"));
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("category read failed error=%1").arg(util::logValue(q.lastError().text()));
        return out;
    }
    while (q.next()) {
        const QString name = q.value(0).toString().trimmed();
        if (!name.isEmpty())
            out.insert(name);
    }
    return out;
}

// The ids of the playlist's groups by name. The category browser remembers a
// category id per tab ("last_category:<tab>"); a group the playlist still has
// keeps its id across imports, as provider categories do.
QHash<QString, qint64> readCategoryIdsBefore(QSqlDatabase &db)
{
    QHash<QString, qint64> out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name, id FROM categories WHERE type = ?"));
    q.addBindValue(QStringLiteral("live"));
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("category id read failed error=%1").arg(util::logValue(q.lastError().text()));
        return out;
    }
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1).toLongLong());
    return out;
}

// Two live favourites with one URL would both be pointed at the same new row,
// which the table's (type, xtream_id) uniqueness refuses, and the refused
// update would leave every favourite on its stale id. The newest of each URL
// is kept.
void dropDuplicateFavourites(QSqlDatabase &db)
{
    QSqlQuery q(db);
    const bool ok =
        q.exec(QStringLiteral("DELETE FROM favorites WHERE type = 'live' AND url <> '' AND id NOT IN ("
                              "SELECT id FROM (SELECT id, ROW_NUMBER() OVER (PARTITION BY url ORDER BY "
                              "added_at DESC, id DESC) AS rn "
                              "FROM favorites WHERE type = 'live' AND url <> '') WHERE rn = 1)"));
    if (!ok) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("favorites duplicate prune failed error=%1")
                                                 .arg(util::logValue(q.lastError().text()));
    } else if (q.numRowsAffected() > 0) {
        qCInfo(lcPlaylists()).noquote()
            << QStringLiteral("favorites duplicates removed count=%1").arg(q.numRowsAffected());
    }
}

// The channel of every URL among the staged channels (the first of that
// URL), in a table of the connection's own temporary database keyed by URL.
// Built after the last batch, outside any transaction of the file: it reads
// the staging table and writes only the temporary database, so it holds no
// lock a write of the person waits for. The channel table has no index on
// the URL; with this table the relink inside the swap looks each favourite
// up by key, however many channels and favourites there are, and it covers
// a favourite the person adds up to the swap.
bool mapStagedUrls(QSqlDatabase &db, const QString &stagingTable)
{
    const QStringList statements = {
        QStringLiteral("DROP TABLE IF EXISTS temp.staged_channel_urls"),
        QStringLiteral("CREATE TEMP TABLE staged_channel_urls (url TEXT PRIMARY KEY, id INTEGER NOT NULL) "
                       "WITHOUT ROWID"),
        QStringLiteral("INSERT OR IGNORE INTO temp.staged_channel_urls (url, id) "
                       "SELECT url, id FROM \"%1\" WHERE url <> '' ORDER BY id")
            .arg(stagingTable),
    };
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("channel address map failed error=%1")
                                                      .arg(util::logValue(q.lastError().text()));
            return false;
        }
    }
    return true;
}

void dropStagedUrls(QSqlDatabase &db)
{
    QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS temp.staged_channel_urls"));
}

// Inside the swap: points every live favourite whose URL the new channels
// hold at its channel (the first of that URL), through mapStagedUrls' table.
void relinkLiveFavourites(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral(
            "UPDATE favorites SET xtream_id = "
            "(SELECT m.id FROM temp.staged_channel_urls m WHERE m.url = favorites.url) "
            "WHERE type = 'live' AND url <> '' "
            "AND EXISTS (SELECT 1 FROM temp.staged_channel_urls m WHERE m.url = favorites.url)"))) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("favorites remap failed error=%1").arg(util::logValue(q.lastError().text()));
    }
}

// The worker's page cache is sized for provider catalogues; an M3U import
// holds its whole parsed playlist in memory already, so for its length the
// cache is kept smaller and the previous size is put back afterwards.
class ImportCacheScope
{
public:
    explicit ImportCacheScope(const QSqlDatabase &db)
        : m_db(db)
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next())
            m_previous = q.value(0).toLongLong();
        q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(kImportCacheKib));
    }
    ~ImportCacheScope()
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_previous));
    }
    ImportCacheScope(const ImportCacheScope &) = delete;
    ImportCacheScope &operator=(const ImportCacheScope &) = delete;

    static constexpr int kImportCacheKib = -16384; // 16 MiB (negative: KiB)

private:
    QSqlDatabase m_db;
    qint64 m_previous = -2000;
};

// Foreign keys are not checked while the import runs: the staged channels
// name categories that only the swap writes, and the swap replaces the
// categories without the channels' ON DELETE action reaching the staged rows.
// The previous setting is put back afterwards (outside any transaction, as
// SQLite needs).
class ForeignKeysOff
{
public:
    explicit ForeignKeysOff(const QSqlDatabase &db)
        : m_db(db)
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA foreign_keys")) && q.next())
            m_previous = q.value(0).toInt() != 0;
        q.finish();
        q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    ~ForeignKeysOff()
    {
        if (m_previous)
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    ForeignKeysOff(const ForeignKeysOff &) = delete;
    ForeignKeysOff &operator=(const ForeignKeysOff &) = delete;

private:
    QSqlDatabase m_db;
    bool m_previous = true;
};

// The id a new category gets: past every id the table has handed out, as its
// AUTOINCREMENT would give (writing a higher id moves its counter on).
qint64 nextCategoryId(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = "
                               "'categories'), 0), COALESCE((SELECT MAX(id) FROM categories), 0))")) ||
        !q.next()) {
        return 1;
    }
    return q.value(0).toLongLong() + 1;
}

// Ends a transaction of the import; false (logged) when it fails.
bool commitStep(ScopedTransaction &transaction, const char *step)
{
    if (transaction.commit())
        return true;
    qCCritical(lcDatabase()).noquote()
        << QStringLiteral("commit failed op=importM3uPlaylist step=%1 error=%2")
               .arg(QLatin1String(step), util::logValue(transaction.error()));
    transaction.rollback();
    return false;
}

bool beginStep(ScopedTransaction &transaction, const char *step)
{
    if (transaction.begin())
        return true;
    qCCritical(lcDatabase()).noquote()
        << QStringLiteral("begin transaction failed op=importM3uPlaylist step=%1 error=%2")
               .arg(QLatin1String(step), util::logValue(transaction.error()));
    return false;
}

const QString kChannels = QStringLiteral("m3u_channels");

// The short transactions of the import's steps on the worker's connection;
// they stop once the import is cancelled.
void stopOnCancel(ScopedTransaction &steps, SyncWorker &worker)
{
    steps.setStopCheck([&worker] { return worker.cancelRequestedOnWorker(); });
}

// The writes of the import. The channels go into a staging table beside the
// stored ones (its indexes kept up to date as they go in) in short
// transactions, between which a waiting write of the person gets in; the
// stored catalogue stays whole and readable meanwhile. One short transaction
// then wipes the old categories, writes one live category per group, puts
// the staged channels in place of the stored ones by renaming the tables and
// relinks the live favourites. True when committed; the stored channels'
// rows are then deleted in steps of their own (queued behind the import). A
// failure or a cancel leaves the stored catalogue as it was.
bool writeCatalogue(SyncWorker &worker, QSqlDatabase &db, const QList<playlist::Channel> &channels,
                    const PlaylistGroups &groups, const QHash<QString, qint64> &categoryIdsBefore)
{
    const int n = int(channels.size());
    if (worker.cancelRequestedOnWorker())
        return false;
    const ForeignKeysOff foreignKeysOff(db);
    ScopedTransaction steps(db);
    stopOnCancel(steps, worker);
    StagedTable staged(db, kChannels);
    {
        QString error;
        if (!staged.create(steps, &error)) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("begin transaction failed op=importM3uPlaylist error=%1")
                       .arg(util::logValue(error));
            return false;
        }
    }
    const auto abandon = [&db, &staged, &steps] {
        steps.rollback();
        dropStagedUrls(db);
        staged.discard(steps);
        return false;
    };

    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Clearing old cache"));
    worker.pauseOnWorker(800);

    // The categories' ids, decided before any channel names one: a group the
    // playlist still has keeps its id (the category browser remembers a
    // category id per tab), a new one gets a fresh id.
    const int g = int(groups.names.size());
    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Saving categories"));
    Q_EMIT worker.progress(QStringLiteral("cats"), 0, g);
    std::vector<qint64> categoryIds(size_t(g), 0); // by position of the group
    {
        qint64 next = nextCategoryId(db);
        const int progressEvery = std::max(1, g / 40);
        for (int k = 1; k <= g; ++k) {
            const auto kept = categoryIdsBefore.constFind(groups.names.at(k - 1));
            categoryIds[size_t(k - 1)] = kept != categoryIdsBefore.cend() ? *kept : next++;
            if (k == g || k % progressEvery == 0)
                Q_EMIT worker.progress(QStringLiteral("cats"), k, g);
            if (g <= 800)
                worker.pauseOnWorker(800 / std::max(1, g));
        }
    }

    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Saving channels"));
    if (!beginStep(steps, "channels"))
        return abandon();
    {
        // Written many rows a statement: a playlist holds hundreds of
        // thousands of rows.
        BatchInsert insert(db,
                           QStringLiteral("INSERT INTO \"%1\" (%2) VALUES ")
                               .arg(staged.stagingName(), rowsql::kM3uColumns.join(u", ")),
                           BatchInsert::placeholders(rowsql::kM3uColumns.size()), kBatchRows);
        const int step = SyncWorker::progressStep(n);
        Q_EMIT worker.progress(QStringLiteral("m3u"), 0, n);
        int count = 0;
        for (const playlist::Channel &ch : channels) {
            // A group without a category id (0 or unmapped) stores NULL.
            const int position = groups.positionOfEntry[size_t(count)];
            const int categoryId = position < 0 ? 0 : int(categoryIds[size_t(position)]);
            bool inserted = insert.isValid();
            if (inserted) {
                rowsql::bindM3uRow(insert, toM3uRow(categoryId, count + 1, ch));
                inserted = insert.endRow() && (count + 1 < n || insert.flush());
            }
            if (!inserted) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("insert failed table=m3u_channels error=%1")
                           .arg(util::logValue(insert.lastError()));
                return abandon();
            }
            if (++count % step == 0)
                Q_EMIT worker.progress(QStringLiteral("m3u"), count, n);
            if (count % 256 == 0 && worker.cancelRequestedOnWorker()) {
                qCInfo(lcDatabase()).noquote()
                    << QStringLiteral("store cancelled op=importM3uPlaylist rolled back");
                return abandon();
            }
            if (count < n && insert.pending() == 0 && !steps.stepIfDue()) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("next step failed op=importM3uPlaylist step=channels error=%1")
                           .arg(util::logValue(steps.error()));
                return abandon();
            }
        }
        Q_EMIT worker.progress(QStringLiteral("m3u"), n, n);
    }
    if (worker.cancelRequestedOnWorker()) {
        qCInfo(lcDatabase()).noquote() << QStringLiteral("store cancelled op=importM3uPlaylist rolled back");
        return abandon();
    }
    if (!commitStep(steps, "channels"))
        return abandon();
    if (!mapStagedUrls(db, staged.stagingName()))
        return abandon();
    // The prunes and the relink in the swap change the person's favourites:
    // the copy kept beside the file follows each change in the swap's own
    // transaction (attached here, outside any transaction).
    kept_copy::attach(sqliteHandleOf(db));
    steps.letWritesIn();

    // The swap: one transaction, of renames and of the small tables.
    if (!beginStep(steps, "swap"))
        return abandon();
    for (const char *table : {"content_categories", "live_streams", "vod_streams", "series", "categories"}) {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table)))) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("wipe failed table=%1 error=%2")
                                                      .arg(util::logValue(QLatin1StringView(table)),
                                                           util::logValue(wipe.lastError().text()));
            wipe.finish();
            return abandon();
        }
    }
    {
        // Written many rows a statement: a playlist may name a group for
        // every channel.
        BatchInsert insert(db, QStringLiteral("INSERT INTO categories (id, type, name, sort_index) VALUES "),
                           BatchInsert::placeholders(4), kBatchRows);
        const QString live = QStringLiteral("live");
        for (int k = 1; k <= g; ++k) {
            insert.add(categoryIds[size_t(k - 1)]);
            insert.add(live);
            insert.add(groups.names.at(k - 1));
            insert.add(k - 1);
            if (!insert.isValid() || !insert.endRow() || (k == g && !insert.flush())) {
                failCategories(insert.lastError());
                return abandon();
            }
        }
    }
    {
        QString error;
        if (!staged.swapIn(&error)) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("channel swap failed error=%1").arg(util::logValue(error));
            return abandon();
        }
    }

    if (!kept_copy::bringInStep(sqliteHandleOf(db), true))
        kept_copy::noteChangeWithoutCopy(sqliteHandleOf(db));
    dropDuplicateFavourites(db);
    relinkLiveFavourites(db);
    {
        QSqlQuery prune(db);
        if (!prune.exec(QStringLiteral("DELETE FROM favorites WHERE type = 'live' AND url = ''"))) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("favorites legacy prune failed error=%1")
                                                     .arg(util::logValue(prune.lastError().text()));
        }
    }

    const bool ok = steps.commit();
    if (!ok) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=importM3uPlaylist error=%1")
                                                  .arg(util::logValue(steps.error()));
        // Ends a transaction SQLite may have left open, so the next write can begin one.
        return abandon();
    }
    dropStagedUrls(db);
    // The stored channels' rows go once the new catalogue is reported: the
    // drop runs next on the worker, in steps of its own.
    worker.runQueued<bool>([&worker] {
        if (!worker.ensureOpenOnWorker())
            return false;
        const QSqlDatabase db = worker.workerDatabase();
        ScopedTransaction steps(db);
        stopOnCancel(steps, worker);
        return StagedTable(db, kChannels).dropRetired(steps);
    });
    return ok;
}

} // namespace

M3uImportResult importM3uOnWorker(SyncWorker &worker, const QList<playlist::Channel> &channels)
{
    M3uImportResult result;
    const int n = int(channels.size());
    qCInfo(lcPlaylists()).noquote() << QStringLiteral("importing m3u channels count=%1").arg(n);
    if (!worker.ensureOpenOnWorker())
        return result;
    QSqlDatabase db = worker.workerDatabase();
    const ImportCacheScope cacheScope(db);

    const QHash<QString, M3uChannelIdentity> channelsBefore = readChannelsBefore(db);
    const QSet<QString> categoriesBefore = readCategoriesBefore(db);
    const QHash<QString, qint64> categoryIdsBefore = readCategoryIdsBefore(db);

    // The channel change (a table of every URL, the names sorted) is the
    // longest part of the comparison; it is worked out on a thread of its own
    // while the catalogue is written, and is in the result however the import
    // ends. Both threads only read the channels.
    SyncTypeDiff channelDiff;
    {
        std::jthread differ([&channels, &channelsBefore, &channelDiff] {
            channelDiff = diffByUrls(channelsBefore, urlIdentitiesOf(channels));
        });
        const PlaylistGroups groups = groupsOf(channels);
        result.categories = diffCategories(categoriesBefore, groups);
        result.ok = writeCatalogue(worker, db, channels, groups, categoryIdsBefore);
    }
    result.channels = std::move(channelDiff);
    qCInfo(lcPlaylists()).noquote()
        << QStringLiteral(
               "m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 categoriesRemoved=%4")
               .arg(result.channels.added.size())
               .arg(result.channels.removed.size())
               .arg(result.categories.added.size())
               .arg(result.categories.removed.size());
    return result;
}

QFuture<M3uImportResult> SyncWorker::importM3uPlaylist(QList<playlist::Channel> channels)
{
    return runQueued<M3uImportResult>(
        [this, channels = std::move(channels)] { return importM3uOnWorker(*this, channels); });
}

} // namespace storage
