// Batch inserts of catalogue rows on the GUI-thread connection of
// storage::PlaylistDb: one transaction per batch, statements prepared once.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/RowBinding.h"
#include "storage/ScopedTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// Writes lists of catalogue rows inside one transaction per list, with statements prepared once
// and bound again for each row. The live, film and series methods build an upsert from their
// column list and hand it to a shared template, which also renews the category links of the row
// just written. M3U channels take a shorter path with a single insert statement and no link rows.
// In both paths a row that fails is logged and ends the batch before the commit is reached.
QString upsertSql(const QString &table, const QStringList &columns)
{
    QStringList placeholders, assignments;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        placeholders << QStringLiteral("?");
        if (i > 0)
            assignments << QStringLiteral("%1 = excluded.%1").arg(columns.at(i));
    }
    // The first column is the conflict target, so it needs a unique or primary key constraint, and
    // a second column must exist or the SET list would be empty. For table t with columns a, b, c
    // this gives INSERT INTO t (a, b, c) VALUES (?, ?, ?) ON CONFLICT(a) DO UPDATE SET b =
    // excluded.b, c = excluded.c.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
             columns.first(), assignments.join(QStringLiteral(", ")));
}

using rowsql::keyOf;

} // namespace

// The row type needs a keyOf overload plus categoryIds and categoryId fields, and bindRow must
// bind in the order of the placeholders in sql. An empty list succeeds even on a closed database,
// because it is tested first.
template <typename Row, typename Bind>
bool PlaylistDb::insertProviderBatch(const QList<Row> &rows, const QString &sql, const QString &linkType,
                                     const QString &failureText, Bind bindRow)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    ScopedTransaction transaction(m_db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("transaction begin failed error=%1").arg(util::logValue(transaction.error()));
        return false;
    }

    QSqlQuery upsert(m_db);
    upsert.prepare(sql);
    QSqlQuery unlink(m_db);
    // linkType becomes part of the SQL text instead of a bound value, so it has to be a fixed word
    // from the code.
    unlink.prepare(
        QStringLiteral("DELETE FROM content_categories WHERE type = '%1' AND xtream_id = ?").arg(linkType));
    QSqlQuery link(m_db);
    link.prepare(
        QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES "
                       "('%1', ?, ?)")
            .arg(linkType));

    for (const Row &row : rows) {
        bindRow(upsert, row);
        if (!upsert.exec()) {
            qCCritical(lcDatabase()).noquote() << failureText.arg(util::logValue(upsert.lastError().text()));
            return false;
        }
        // Links are replaced, not merged. If 3 and 5 are stored and the row now names 5 and 9, the
        // delete removes both old links and the inserts leave 5 and 9.
        const int key = keyOf(row);
        unlink.addBindValue(key);
        unlink.exec();
        for (int categoryId : rowsql::categoryLinkIds(row.categoryIds, row.categoryId)) {
            // exec() restarts positional binding, so both values are bound again for each link,
            // key first.
            link.addBindValue(key);
            link.addBindValue(categoryId);
            link.exec();
        }
    }
    // The statements are reset before the commit so that none is still active on the connection.
    upsert.finish();
    unlink.finish();
    link.finish();
    return transaction.commit();
}

bool PlaylistDb::insertLiveStreamsBatch(const QList<LiveStreamRow> &rows)
{
    // Built on the first call and reused by later batches.
    static const QString sql = upsertSql(QStringLiteral("live_streams"), rowsql::kLiveColumns);
    return insertProviderBatch(
        rows, sql, QStringLiteral("live"), QStringLiteral("insert live_streams failed error=%1"),
        static_cast<void (*)(QSqlQuery &, const LiveStreamRow &)>(rowsql::bindLiveRow));
}

bool PlaylistDb::insertVodStreamsBatch(const QList<VodStreamRow> &rows)
{
    static const QString sql = upsertSql(QStringLiteral("vod_streams"), rowsql::kVodColumns);
    // The link type is 'movie' although the table is vod_streams; favoritesFor relies on that word
    // when it looks up a category name.
    return insertProviderBatch(rows, sql, QStringLiteral("movie"),
                               QStringLiteral("insert vod_streams failed error=%1"),
                               static_cast<void (*)(QSqlQuery &, const VodStreamRow &)>(rowsql::bindVodRow));
}

bool PlaylistDb::insertSeriesBatch(const QList<SeriesRow> &rows)
{
    static const QString sql = upsertSql(QStringLiteral("series"), rowsql::kSeriesColumns);
    return insertProviderBatch(rows, sql, QStringLiteral("series"),
                               QStringLiteral("insert series failed error=%1"),
                               static_cast<void (*)(QSqlQuery &, const SeriesRow &)>(rowsql::bindSeriesRow));
}

// The group of a channel sits in the category_id column of its own row, so nothing is written to
// content_categories here.
bool PlaylistDb::insertM3uChannelsBatch(const QList<M3uChannelRow> &rows)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    ScopedTransaction transaction(m_db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("transaction begin failed error=%1").arg(util::logValue(transaction.error()));
        return false;
    }
    QSqlQuery insert(m_db);
    insert.prepare(rowsql::m3uInsertSql());
    for (const M3uChannelRow &row : rows) {
        rowsql::bindM3uRow(insert, row);
        if (!insert.exec()) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("insert m3u_channels failed error=%1")
                                                      .arg(util::logValue(insert.lastError().text()));
            return false;
        }
    }
    insert.finish();
    return transaction.commit();
}

} // namespace storage
