// Favourites and watch progress of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/PendingUserWrites.h"
#include "storage/ScopedTransaction.h"
#include "storage/UserWriteStatements.h"
#include "storage/UserWriter.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// Reads and changes favourites and watch positions, on one of two write paths. Without m_writer a
// change runs at once on m_db and the result tells whether it was stored. With m_writer the change
// is posted as a job, then recorded in m_pending under the number that post() returned, and true
// means queued, not yet written. Reads combine the file with that overlay, so a queued change is
// visible straight away. m_pending is used without a test wherever m_writer is set, so the two
// must exist together.
void warnFailed(const char *op, const QSqlQuery &q)
{
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("%1 failed error=%2").arg(QLatin1String(op), util::logValue(q.lastError().text()));
}

// Only integers reach the text, so the result can be placed straight into an IN (...) list. The
// set has no fixed order: 4 and 9 may come out as "4,9" or "9,4". An empty set gives an empty
// string, which is why favoritesFor tests for it first.
QString idList(const QSet<int> &ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

// Answers whether one item is a favourite, asking the queued writes before the file. A failed
// query reads as false.
bool PlaylistDb::isFavorite(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    if (PendingUserWrites *pending = pendingWrites()) {
        // An engaged optional settles the question even when it holds false, as for an item whose
        // removal is queued while its row is still in the file. An empty optional means the queue
        // has no say and the table decides.
        if (const std::optional<bool> pendingAnswer = pending->isFavorite(type, xtreamId))
            return *pendingAnswer;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT 1 FROM favorites WHERE type = ? AND xtream_id = ? LIMIT 1"));
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    const bool found = q.exec() && q.next();
    q.finish();
    return found;
}

// Collects the ids from the table and then lets the overlay correct the set in place. If the query
// fails the result is empty and the overlay is not applied, so a caller can't tell this from
// having no favourites.
QSet<int> PlaylistDb::favoriteKeys(const QString &type)
{
    QSet<int> keys;
    if (!isOpen() || type.isEmpty())
        return keys;
    // The writes still queued are taken before the file is read: one that
    // lands in between is then in the file and still in the overlay, never
    // in neither.
    PendingUserWrites *const pending = pendingWrites();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT xtream_id FROM favorites WHERE type = ?"));
    q.addBindValue(type);
    if (!q.exec()) {
        warnFailed("favoriteKeys", q);
        return keys;
    }
    while (q.next())
        keys.insert(q.value(0).toInt());
    q.finish();
    if (pending)
        pending->applyToKeys(type, keys);
    return keys;
}

// Ids below 1 and rows without a kind are refused before anything is queued.
bool PlaylistDb::addFavorite(const ContentRow &row)
{
    if (!isOpen() || row.kind.isEmpty() || row.id < 1)
        return false;
    // The time is taken once, so the stored row and its pending copy carry the same value and the
    // row keeps its place in the newest-first order after the write lands.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_writer)
        return user_sql::addFavorite(m_db, row, now);
    // The job captures copies of the row and the time because it may run after this method has
    // returned. It uses the connection it is given, not m_db.
    const quint64 number =
        m_writer->post("addFavorite", UserChange::favorite(row.kind, row.id),
                       [row, now](const QSqlDatabase &db) { return user_sql::addFavorite(db, row, now); });
    // The pending copy is shaped like a row that favoritesFor reads from the file: the added time
    // is set, and seriesId is the row's own id for a series and 0 for other kinds.
    ContentRow pendingRow = row;
    pendingRow.added = now;
    pendingRow.seriesId = row.kind == QLatin1String("series") ? row.id : 0;
    m_pending->addFavorite(number, pendingRow);
    return true;
}

bool PlaylistDb::removeFavorite(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    // The address is looked up before the removal is queued or run; afterwards the overlay or the
    // table might no longer hold it.
    const QString url = favoriteUrl(type, xtreamId);
    if (!m_writer)
        return user_sql::removeFavorite(m_db, type, xtreamId, url);
    const quint64 number = m_writer->post("removeFavorite", UserChange::favorite(type, xtreamId),
                                          [type, xtreamId, url](const QSqlDatabase &db) {
                                              return user_sql::removeFavorite(db, type, xtreamId, url);
                                          });
    m_pending->removeFavorite(number, type, xtreamId);
    return true;
}

// The address of a live favourite as the page knows it now (a pending add
// or the file), so its removal still finds it once a re-sync relinked it.
QString PlaylistDb::favoriteUrl(const QString &type, int xtreamId)
{
    // Other types have no address to match, so their removal works with a null string.
    if (type != QLatin1String("live"))
        return {};
    if (PendingUserWrites *pending = pendingWrites()) {
        if (const std::optional<QString> url = pending->favoriteUrl(type, xtreamId))
            return *url;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT url FROM favorites WHERE type = ? AND xtream_id = ?"));
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    // A missing row and a failed query both give a null string, without a log entry.
    const QString url = q.exec() && q.next() ? q.value(0).toString() : QString();
    q.finish();
    return url;
}

// Removes several favourites as a unit. A closed database is reported as false even for an empty
// list, since that test comes first.
bool PlaylistDb::removeFavorites(const QList<ContentRow> &rows)
{
    if (!isOpen())
        return false;
    if (rows.isEmpty())
        return true;
    if (m_writer) {
        // One write of the writer: one transaction, all of them or none.
        UserChange change{UserChange::Kind::Favorite, {}};
        // The change names each item by its key, and it must be complete before it is moved into
        // post() below.
        for (const ContentRow &row : rows)
            change.items.append(UserChange::itemKey(row.kind, row.id));
        const quint64 number =
            m_writer->post("removeFavorites", std::move(change),
                           [rows](const QSqlDatabase &db) { return user_sql::removeFavorites(db, rows); });
        // The entries share one number because they belong to one write.
        for (const ContentRow &row : rows)
            m_pending->removeFavorite(number, row.kind, row.id);
        return true;
    }
    ScopedTransaction transaction(m_db);
    // The chain stops at the first failure, so commit() runs only after begin() and the deletes
    // have succeeded.
    if (!transaction.begin() || !user_sql::removeFavorites(m_db, rows) || !transaction.commit()) {
        if (!transaction.error().isEmpty())
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("removeFavorites failed error=%1").arg(util::logValue(transaction.error()));
        return false;
    }
    return true;
}

bool PlaylistDb::clearFavorites()
{
    if (!isOpen())
        return false;
    if (!m_writer)
        return user_sql::clearFavorites(m_db);
    // post() is evaluated first as the argument, so the overlay entry gets the number of the job
    // just queued. The change carries an empty item list, as no single item is named.
    m_pending->clearFavorites(
        m_writer->post("clearFavorites", {UserChange::Kind::Favorite, {}}, &user_sql::clearFavorites));
    return true;
}

// Applies the parental filter currently held in m_hidden; the overload below lets a caller pass
// another one.
QList<ContentRow> PlaylistDb::favoritesFor(const QString &type)
{
    return favoritesFor(type, m_hidden);
}

// Builds the query in steps: the base select, the hidden-content conditions, then the order. The
// queued writes are applied to the finished list.
QList<ContentRow> PlaylistDb::favoritesFor(const QString &type, const ParentalHidden &filter)
{
    QList<ContentRow> rows;
    if (!isOpen() || type.isEmpty())
        return rows;

    // The link table says 'movie' where the categories table says 'vod', so the type is translated
    // within the query. The result is (CASE f.type WHEN 'movie' THEN 'vod' ELSE f.type END);
    // 'live' and 'series' pass through unchanged.
    const QString categoryType =
        QStringLiteral("(CASE %1").arg(QStringLiteral("f.type")) +
        QStringLiteral(" WHEN '%1' THEN '%2'").arg(QStringLiteral("movie"), QStringLiteral("vod")) +
        QStringLiteral(" ELSE %1 END)").arg(QStringLiteral("f.type"));
    // The category name comes from a subselect with LIMIT 1, so a favourite linked to several
    // categories still gives one row, and one without a category still appears with a NULL name.
    QString sql = QStringLiteral("SELECT f.type, f.xtream_id, f.name, f.icon_url, f.url, f.added_at, "
                                 "(SELECT cat.name FROM content_categories cc INNER JOIN categories cat "
                                 "ON cat.xtream_id = cc.category_id AND cat.type = %1 "
                                 "WHERE cc.type = f.type AND cc.xtream_id = f.xtream_id LIMIT 1) AS cat_name "
                                 "FROM favorites f WHERE f.type = ?")
                      .arg(categoryType);
    // The condition is joined in as plain text. Just one value, the type, is bound later, so the
    // condition must not contain placeholders of its own.
    const QString cond = xtreamHiddenExprFor(filter, type, QStringLiteral("f.xtream_id"));
    if (!cond.isEmpty())
        sql += QStringLiteral(" AND ") + cond;
    // Live favourites of an M3U playlist point at channel rows: leave out the
    // channels of locked or hidden groups as the channel lists do.
    if (!filter.xtreamKind && type == QLatin1String("live")) {
        const QSet<int> groups = filter.lockedM3u | filter.hiddenM3u;
        if (!groups.isEmpty()) {
            // With groups 3 and 7 locked or hidden, this drops favourites whose id belongs to an
            // m3u_channels row with category_id 3 or 7. A favourite whose channel row is gone is
            // not in the subselect and stays listed.
            sql += QStringLiteral(
                       " AND f.xtream_id NOT IN (SELECT id FROM m3u_channels WHERE category_id IN (%1))")
                       .arg(idList(groups));
        }
    }
    sql += QStringLiteral(" ORDER BY f.added_at DESC");

    // The writes still queued are taken before the file is read: one that
    // lands in between is then in the file and still in the overlay, never
    // in neither.
    PendingUserWrites *const pending = pendingWrites();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(type);
    if (!q.exec()) {
        warnFailed("favoritesFor", q);
        return rows;
    }
    while (q.next()) {
        ContentRow row;
        // Numbers start at 1 in query order: the list is still empty when the first row is
        // numbered.
        row.num = int(rows.size()) + 1;
        row.kind = q.value(0).toString();
        row.id = q.value(1).toInt();
        row.seriesId = row.kind == QLatin1String("series") ? row.id : 0;
        row.name = q.value(2).toString();
        row.icon = q.value(3).toString();
        row.url = q.value(4).toString();
        row.added = q.value(5).toLongLong();
        row.categoryName = q.value(6).toString();
        rows.append(row);
    }
    q.finish();
    // Runs after the whole result is read, since a queued add or removal can change the list
    // itself and not just single fields.
    if (pending)
        pending->applyToFavorites(type, rows);
    return rows;
}

// Gives the position of one item, or nothing when none is known or the query fails.
std::optional<WatchProgress> PlaylistDb::watchProgress(const QString &type, int xtreamId)
{
    if (!isOpen() || xtreamId < 1 || type.isEmpty())
        return std::nullopt;
    // The writes still queued are taken before the file is read: one that
    // lands in between is then in the file and still in the overlay, never
    // in neither.
    PendingUserWrites *const pending = pendingWrites();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT position_secs, duration_secs, series_id FROM watch_progress "
                             "WHERE type = ? AND xtream_id = ?"));
    q.addBindValue(type);
    q.addBindValue(xtreamId);
    if (!q.exec()) {
        warnFailed("watchProgress", q);
        return std::nullopt;
    }
    std::optional<WatchProgress> stored;
    // The series id goes to the overlay with the stored position. A queued clear of a whole series
    // is recorded by series id alone, so the episode's own id would not be enough to match it.
    int storedSeriesId = 0;
    if (q.next()) {
        stored = WatchProgress{q.value(0).toLongLong(), q.value(1).toLongLong()};
        storedSeriesId = q.value(2).toInt();
    }
    q.finish();
    // The overlay is asked even when the file has no row, so a first position that is still queued
    // can be returned.
    if (pending)
        return pending->applyToProgress(type, xtreamId, stored, storedSeriesId);
    return stored;
}

// Returns positions keyed by episode id. The statement is limited to type 'episode', so a film's
// progress can't appear here.
QHash<int, WatchProgress> PlaylistDb::watchProgressForSeries(int seriesId)
{
    QHash<int, WatchProgress> progress;
    if (!isOpen() || seriesId < 1)
        return progress;
    // The writes still queued are taken before the file is read: one that
    // lands in between is then in the file and still in the overlay, never
    // in neither.
    PendingUserWrites *const pending = pendingWrites();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT xtream_id, position_secs, duration_secs FROM watch_progress "
                             "WHERE type = 'episode' AND series_id = ?"));
    q.addBindValue(seriesId);
    if (!q.exec()) {
        warnFailed("watchProgressForSeries", q);
        return progress;
    }
    while (q.next())
        progress.insert(q.value(0).toInt(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
    q.finish();
    if (pending)
        pending->applyToSeries(seriesId, progress);
    return progress;
}

// Position and duration are in seconds, while the time of saving is in milliseconds since the
// epoch.
bool PlaylistDb::saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                                   qint64 durationSecs)
{
    if (!isOpen() || xtreamId < 1 || type.isEmpty())
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_writer)
        return user_sql::saveWatchProgress(m_db, type, xtreamId, seriesId, positionSecs, durationSecs, now);
    const quint64 number = m_writer->post(
        "saveWatchProgress", UserChange::watchPosition(type, xtreamId), [=](const QSqlDatabase &db) {
            return user_sql::saveWatchProgress(db, type, xtreamId, seriesId, positionSecs, durationSecs, now);
        });
    // The series id is recorded too, so applyToSeries can place a queued episode position under
    // its series.
    m_pending->saveProgress(number, type, xtreamId, seriesId, WatchProgress{positionSecs, durationSecs});
    return true;
}

bool PlaylistDb::clearWatchProgress(const QString &type, int xtreamId)
{
    if (!isOpen() || xtreamId < 1 || type.isEmpty())
        return false;
    if (!m_writer)
        return user_sql::clearWatchProgress(m_db, type, xtreamId);
    // Uses the same change key as saveWatchProgress, so a save and a clear of one item are posted
    // under the same identity.
    const quint64 number = m_writer->post("clearWatchProgress", UserChange::watchPosition(type, xtreamId),
                                          [type, xtreamId](const QSqlDatabase &db) {
                                              return user_sql::clearWatchProgress(db, type, xtreamId);
                                          });
    m_pending->clearProgress(number, type, xtreamId);
    return true;
}

bool PlaylistDb::clearWatchProgressForSeries(int seriesId)
{
    if (seriesId < 1 || !isOpen())
        return false;
    if (!m_writer)
        return user_sql::clearWatchProgressForSeries(m_db, seriesId);
    // The key names the series instead of its episodes, such as "series:12" for series 12, so the
    // episode ids need not be read first.
    const quint64 number = m_writer->post(
        "clearWatchProgressForSeries",
        {UserChange::Kind::WatchPosition, {QStringLiteral("series:%1").arg(seriesId)}},
        [seriesId](const QSqlDatabase &db) { return user_sql::clearWatchProgressForSeries(db, seriesId); });
    m_pending->clearSeriesProgress(number, seriesId);
    return true;
}

// Drops the positions of films and episodes alike. As in clearFavorites, the job is posted first
// and its number then marks the overlay.
bool PlaylistDb::clearAllWatchProgress()
{
    if (!isOpen())
        return false;
    if (!m_writer)
        return user_sql::clearAllWatchProgress(m_db);
    m_pending->clearAllProgress(m_writer->post("clearAllWatchProgress", {UserChange::Kind::WatchPosition, {}},
                                               &user_sql::clearAllWatchProgress));
    return true;
}

} // namespace storage
