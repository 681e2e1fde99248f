#include "storage/M3uImportStore.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/CatalogueConverters.h"
#include "storage/RowBinding.h"
#include "storage/SqliteStatement.h"
#include "storage/SyncWorker.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace storage {
namespace {

QString groupOf(const playlist::Channel &ch)
{
    return ch.groupTitle.isEmpty() ? QStringLiteral("Uncategorized") : ch.groupTitle;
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

    QHash<QString, M3uChannelIdentity> channelsAfter;
    channelsAfter.reserve(channels.size()); // no rehash while 200k URLs go in
    QStringList groups;
    QSet<QString> categoriesAfter;
    for (const playlist::Channel &ch : channels) {
        const QString url = ch.url.trimmed();
        if (url.isEmpty())
            continue;
        const QString group = groupOf(ch);
        const QString title = ch.title.trimmed();
        channelsAfter.insert(url, M3uChannelIdentity{title.isEmpty() ? url : title, group});
        if (!categoriesAfter.contains(group)) {
            categoriesAfter.insert(group);
            groups.append(group);
        }
    }
    result.channels = diffByUrls(channelsBefore, channelsAfter);
    result.categories = diffByCategoryNames(categoriesBefore, categoriesAfter);
    qCInfo(lcPlaylists()).noquote()
        << QStringLiteral(
               "m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 categoriesRemoved=%4")
               .arg(result.channels.added.size())
               .arg(result.channels.removed.size())
               .arg(result.categories.added.size())
               .arg(result.categories.removed.size());

    if (worker.cancelRequestedOnWorker())
        return result;
    if (!db.transaction()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=importM3uPlaylist error=%1")
                   .arg(util::logValue(db.lastError().text()));
        return result;
    }

    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Clearing old cache"));
    worker.pauseOnWorker(800);
    for (const char *table :
         {"content_categories", "live_streams", "vod_streams", "series", "m3u_channels", "categories"}) {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table)))) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("wipe failed table=%1 error=%2")
                                                      .arg(util::logValue(QLatin1StringView(table)),
                                                           util::logValue(wipe.lastError().text()));
            wipe.finish();
            db.rollback();
            return result;
        }
    }

    const int g = int(groups.size());
    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Saving categories"));
    Q_EMIT worker.progress(QStringLiteral("cats"), 0, g);
    QHash<QString, int> categoryIds;
    {
        // Bound straight to SQLite, as the channels are: a playlist may name a
        // group for every channel.
        SqliteStatement insert(db, QStringLiteral("INSERT INTO categories (id, type, name, sort_index) "
                                                  "VALUES (?, ?, ?, ?)"));
        sqlite3 *handle = sqliteHandleOf(db);
        const QString live = QStringLiteral("live");
        const int progressEvery = std::max(1, g / 40);
        for (int k = 1; k <= g; ++k) {
            const QString &group = groups.at(k - 1);
            // A new group gets a fresh id: the table's AUTOINCREMENT never
            // hands out an id used before, so it cannot take one of a kept group.
            const auto kept = categoryIdsBefore.constFind(group);
            bool inserted = insert.isValid() && handle;
            if (inserted) {
                if (kept != categoryIdsBefore.cend())
                    insert.add(*kept);
                else
                    insert.addNull();
                insert.addBorrowed(live);
                insert.addBorrowed(group);
                insert.add(k - 1);
                inserted = insert.exec();
            }
            if (!inserted) {
                qCCritical(lcDatabase()).noquote() << QStringLiteral("upsert category failed error=%1")
                                                          .arg(util::logValue(insert.lastError()));
                db.rollback();
                return result;
            }
            // The row's own id, as the insert reports it: a look-up by name
            // would read every live category again for each group (no index
            // covers the name), so a playlist of many groups would import in
            // quadratic time.
            categoryIds.insert(group, int(sqlite3_last_insert_rowid(handle)));
            if (k == g || k % progressEvery == 0)
                Q_EMIT worker.progress(QStringLiteral("cats"), k, g);
            if (g <= 800)
                worker.pauseOnWorker(800 / std::max(1, g));
        }
    }

    Q_EMIT worker.phaseChanged(QCoreApplication::translate("storage::SyncWorker", "Saving channels"));
    {
        // Bound straight to SQLite: a playlist holds hundreds of thousands of rows.
        SqliteStatement insert(db, rowsql::m3uInsertSql());
        const int step = SyncWorker::progressStep(n);
        Q_EMIT worker.progress(QStringLiteral("m3u"), 0, n);
        int count = 0;
        for (const playlist::Channel &ch : channels) {
            // A group without a category id (0 or unmapped) stores NULL.
            const int categoryId = categoryIds.value(groupOf(ch), 0);
            bool inserted = insert.isValid();
            if (inserted) {
                rowsql::bindM3uRow(insert, toM3uRow(categoryId, count + 1, ch));
                inserted = insert.exec();
            }
            if (!inserted) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("insert failed table=m3u_channels error=%1")
                           .arg(util::logValue(insert.lastError()));
                db.rollback();
                return result;
            }
            if (++count % step == 0)
                Q_EMIT worker.progress(QStringLiteral("m3u"), count, n);
            if (count % 256 == 0 && worker.cancelRequestedOnWorker()) {
                db.rollback();
                qCInfo(lcDatabase()).noquote()
                    << QStringLiteral("store cancelled op=importM3uPlaylist rolled back");
                return result;
            }
        }
        Q_EMIT worker.progress(QStringLiteral("m3u"), n, n);
    }
    if (worker.cancelRequestedOnWorker()) {
        db.rollback();
        qCInfo(lcDatabase()).noquote() << QStringLiteral("store cancelled op=importM3uPlaylist rolled back");
        return result;
    }

    dropDuplicateFavourites(db);
    {
        QSqlQuery remap(db);
        if (!remap.exec(QStringLiteral("UPDATE favorites "
                                       "SET xtream_id = (SELECT c.id FROM m3u_channels c "
                                       "WHERE c.url = favorites.url) "
                                       "WHERE type = 'live' AND url <> '' "
                                       "AND EXISTS (SELECT 1 FROM m3u_channels c "
                                       "WHERE c.url = favorites.url)"))) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("favorites remap failed error=%1")
                                                     .arg(util::logValue(remap.lastError().text()));
        }
    }
    {
        QSqlQuery prune(db);
        if (!prune.exec(QStringLiteral("DELETE FROM favorites WHERE type = 'live' AND url = ''"))) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("favorites legacy prune failed error=%1")
                                                     .arg(util::logValue(prune.lastError().text()));
        }
    }

    result.ok = db.commit();
    if (!result.ok) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=importM3uPlaylist error=%1")
                                                  .arg(util::logValue(db.lastError().text()));
        // Ends a transaction SQLite may have left open, so the next write can begin one.
        db.rollback();
    }
    return result;
}

QFuture<M3uImportResult> SyncWorker::importM3uPlaylist(QList<playlist::Channel> channels)
{
    return runQueued<M3uImportResult>(
        [this, channels = std::move(channels)] { return importM3uOnWorker(*this, channels); });
}

} // namespace storage
