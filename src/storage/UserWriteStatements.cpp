#include "storage/UserWriteStatements.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace storage::user_sql {

namespace {

bool failed(const char *op, const QSqlQuery &q)
{
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("%1 failed error=%2").arg(QLatin1String(op), util::logValue(q.lastError().text()));
    return false;
}

// The channel a live favourite names when it is written. A page hands the id
// of the row it shows; a re-sync that swapped the catalogue in before the
// write landed (the write waited for the import, or the page still lists the
// old rows) gave that address a new id, and the old one names nothing. The
// address then decides, as the re-sync's own relink does: the lowest id of
// the channels at it. Without such a channel (an Xtream playlist keeps no
// M3U channels) the id stands as handed.
qint64 liveChannelIdOf(const QSqlDatabase &db, const ContentRow &row)
{
    if (row.kind != QLatin1String("live") || row.url.isEmpty())
        return row.id;
    QSqlQuery same(db);
    same.setForwardOnly(true);
    same.prepare(QStringLiteral("SELECT 1 FROM m3u_channels WHERE id = ? AND url = ?"));
    same.addBindValue(row.id);
    same.addBindValue(row.url);
    if (!same.exec() || same.next())
        return row.id;
    QSqlQuery moved(db);
    moved.setForwardOnly(true);
    moved.prepare(QStringLiteral("SELECT MIN(id) FROM m3u_channels WHERE url = ?"));
    moved.addBindValue(row.url);
    if (moved.exec() && moved.next() && !moved.value(0).isNull())
        return moved.value(0).toLongLong();
    return row.id;
}

// A live favourite is deleted by its address as well: a re-sync that landed
// after the page read the id relinked the favourite to a new id.
const char kDeleteFavorite[] = "DELETE FROM favorites WHERE type = ? AND "
                               "(xtream_id = ? OR (? <> '' AND url = ?))";

bool deleteFavorite(QSqlQuery &q, const QString &type, int xtreamId, const QString &url)
{
    const QString address = type == QLatin1String("live") ? url : QString();
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    q.addBindValue(address);
    q.addBindValue(address);
    return q.exec();
}

} // namespace

bool addFavorite(const QSqlDatabase &db, const ContentRow &row, qint64 addedAtMs)
{
    QSqlQuery q(db);
    // REPLACE turns NULL in the NOT NULL text columns into their default ''.
    q.prepare(
        QStringLiteral("INSERT OR REPLACE INTO favorites (type, xtream_id, name, icon_url, url, added_at) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(row.kind);
    q.addBindValue(liveChannelIdOf(db, row));
    q.addBindValue(row.name);
    q.addBindValue(row.icon);
    q.addBindValue(row.url);
    q.addBindValue(addedAtMs);
    return q.exec() || failed("addFavorite", q);
}

bool removeFavorite(const QSqlDatabase &db, const QString &type, int xtreamId, const QString &url)
{
    QSqlQuery q(db);
    q.prepare(QLatin1String(kDeleteFavorite));
    return deleteFavorite(q, type, xtreamId, url) || failed("removeFavorite", q);
}

bool removeFavorites(const QSqlDatabase &db, const QList<ContentRow> &rows)
{
    QSqlQuery q(db);
    q.prepare(QLatin1String(kDeleteFavorite));
    for (const ContentRow &row : rows) {
        if (!deleteFavorite(q, row.kind, row.id, row.url))
            return failed("removeFavorites", q);
    }
    return true;
}

bool clearFavorites(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("DELETE FROM favorites")) || failed("clearFavorites", q);
}

bool saveWatchProgress(const QSqlDatabase &db, const QString &type, int xtreamId, int seriesId,
                       qint64 positionSecs, qint64 durationSecs, qint64 updatedAtMs)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO watch_progress "
                             "(type, xtream_id, series_id, position_secs, duration_secs, updated_at) "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    q.addBindValue(seriesId);
    q.addBindValue(positionSecs);
    q.addBindValue(durationSecs);
    q.addBindValue(updatedAtMs);
    return q.exec() || failed("saveWatchProgress", q);
}

bool clearWatchProgress(const QSqlDatabase &db, const QString &type, int xtreamId)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM watch_progress WHERE type = ? AND xtream_id = ?"));
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    return q.exec() || failed("clearWatchProgress", q);
}

bool clearWatchProgressForSeries(const QSqlDatabase &db, int seriesId)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM watch_progress WHERE series_id = ?"));
    q.addBindValue(seriesId);
    if (!q.exec())
        return failed("clearWatchProgressForSeries", q);
    qCInfo(lcDatabase()).noquote() << QStringLiteral("watch progress cleared series=%1").arg(seriesId);
    return true;
}

bool clearAllWatchProgress(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM watch_progress")))
        return failed("clearAllWatchProgress", q);
    qCInfo(lcDatabase()).noquote() << QStringLiteral("watch history cleared");
    return true;
}

bool setMetaValue(const QSqlDatabase &db, const QString &key, const QString &value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(value);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("setMeta failed error=%1").arg(util::logValue(q.lastError().text()));
        return false;
    }
    return true;
}

} // namespace storage::user_sql
