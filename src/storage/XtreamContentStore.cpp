// The three Xtream Codes content stores of storage::SyncWorker: each replaces
// one kind's catalogue in one transaction on the worker thread and reports the
// titles that appeared and disappeared.
#include "storage/SyncWorker.h"

#include "core/log/LogCategories.h"
#include "storage/RowBinding.h"
#include "storage/SqliteStatement.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

struct StoreKind
{
    const char *table;
    const char *idColumn;
    const char *linkType;
    const char *phase;
    const char *op;
    const char *typeWord;
    const char *storingText;
    const char *diffText;
    const char *skippedText;
    const QStringList *columns;
};

const StoreKind kLiveKind{"live_streams",
                          "stream_id",
                          "live",
                          "live",
                          "insertLiveStreams",
                          "live",
                          "storing live streams count=%1",
                          "live diff added=%1 removed=%2",
                          "skipped duplicate stream ids type=live count=%1",
                          &rowsql::kLiveColumns};
const StoreKind kVodKind{"vod_streams",
                         "stream_id",
                         "movie",
                         "vod",
                         "insertVodStreams",
                         "movie",
                         "storing movies count=%1",
                         "movies diff added=%1 removed=%2",
                         "skipped duplicate stream ids type=movie count=%1",
                         &rowsql::kVodColumns};
const StoreKind kSeriesKind{"series",
                            "series_id",
                            "series",
                            "series",
                            "insertSeries",
                            "series",
                            "storing series count=%1",
                            "series diff added=%1 removed=%2",
                            "skipped duplicate series ids type=series count=%1",
                            &rowsql::kSeriesColumns};

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

// The identities a table holds: provider id to trimmed name, "#id" without one.
QHash<int, QString> readXtreamIdentities(const QSqlDatabase &db, const QString &table,
                                         const QString &idColumn)
{
    QHash<int, QString> identities;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1, name FROM %2").arg(idColumn, table))) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("identity read failed table=\"%1\" error=\"%2\"")
                                                 .arg(table, q.lastError().text());
        return {};
    }
    while (q.next()) {
        const int id = q.value(0).toInt();
        if (id < 1)
            continue;
        QString name = q.value(1).toString().trimmed();
        if (name.isEmpty())
            name = QStringLiteral("#%1").arg(id);
        identities.insert(id, name);
    }
    return identities;
}

int keyOf(const LiveStreamRow &r)
{
    return r.streamId;
}
int keyOf(const VodStreamRow &r)
{
    return r.streamId;
}
int keyOf(const SeriesRow &r)
{
    return r.seriesId;
}

std::optional<QString> titleOf(const LiveStreamRow &)
{
    return std::nullopt;
}
std::optional<QString> titleOf(const VodStreamRow &r)
{
    return r.title;
}
std::optional<QString> titleOf(const SeriesRow &r)
{
    return r.title;
}

void bindRow(SqliteStatement &q, const LiveStreamRow &r)
{
    rowsql::bindLiveRow(q, r);
}
void bindRow(SqliteStatement &q, const VodStreamRow &r)
{
    rowsql::bindVodRow(q, r);
}
void bindRow(SqliteStatement &q, const SeriesRow &r)
{
    rowsql::bindSeriesRow(q, r);
}

// Name shown for a row in the change summary: trimmed name, else trimmed title
// (movies and series), else "#id".
template <typename Row> QString displayNameOf(const Row &row)
{
    QString name = row.name ? row.name->trimmed() : QString();
    if (name.isEmpty()) {
        const auto title = titleOf(row);
        name = title ? title->trimmed() : QString();
    }
    if (name.isEmpty())
        name = QStringLiteral("#%1").arg(keyOf(row));
    return name;
}

template <typename Row>
SyncWriteResult storeXtreamContent(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows)
{
    SyncWriteResult result;
    const QString table = text(kind.table);
    const QString phase = text(kind.phase);
    const QString op = text(kind.op);
    qCInfo(lcPlaylists()).noquote() << text(kind.storingText).arg(rows.size());

    if (!worker.ensureOpenOnWorker())
        return result;
    QSqlDatabase db = worker.workerDatabase();

    const QHash<int, QString> before = readXtreamIdentities(db, table, text(kind.idColumn));
    QHash<int, QString> after;
    after.reserve(rows.size());
    for (const Row &row : rows) {
        const int id = keyOf(row);
        // The store keeps the first row of an id (INSERT OR IGNORE), so the
        // summary names that one too.
        if (id > 0 && !after.contains(id))
            after.insert(id, displayNameOf(row));
    }
    result.diff = diffByXtreamIds(before, after);
    qCInfo(lcPlaylists()).noquote()
        << text(kind.diffText).arg(result.diff.added.size()).arg(result.diff.removed.size());

    // A failure from here on keeps the previous catalogue whole and the diff
    // in the result.
    const auto fail = [&](const QString &message, QSqlQuery *query, bool rollback) {
        qCCritical(lcDatabase()).noquote() << message;
        if (query)
            query->finish();
        if (rollback)
            db.rollback();
        return result;
    };

    if (!db.transaction()) {
        return fail(
            QStringLiteral("begin transaction failed op=%1 error=\"%2\"").arg(op, db.lastError().text()),
            nullptr, false);
    }
    // The explicit indexes of the kind's table and of the link table are
    // dropped before the wipes and rebuilt in one pass after the rows are in,
    // far cheaper than updating them row by row; they are recreated from their own stored statements,
    // so the schema is unchanged. All of it inside the transaction: readers
    // keep the old rows and indexes until the commit, and a failure restores
    // them. The unique keys (automatic indexes) stay, INSERT OR IGNORE needs them.
    QList<std::pair<QString, QString>> indexes;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                           "AND tbl_name IN (?, 'content_categories')"));
        q.addBindValue(table);
        if (q.exec()) {
            while (q.next())
                indexes.append({q.value(0).toString(), q.value(1).toString()});
        }
    }
    for (const auto &[name, sql] : indexes) {
        QSqlQuery drop(db);
        if (!drop.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name)))
            return fail(
                QStringLiteral("index drop failed index=%1 error=\"%2\"").arg(name, drop.lastError().text()),
                &drop, true);
    }

    {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            return fail(
                QStringLiteral("wipe failed table=%1 error=\"%2\"").arg(table, wipe.lastError().text()),
                &wipe, true);
        }
    }
    {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM content_categories WHERE type = '%1'")
                           .arg(text(kind.linkType)))) {
            return fail(QStringLiteral("wipe failed table=content_categories type=%1 error=\"%2\"")
                            .arg(text(kind.typeWord), wipe.lastError().text()),
                        &wipe, true);
        }
    }

    const auto commit = [&]() {
        for (const auto &[name, sql] : indexes) {
            QSqlQuery create(db);
            if (!create.exec(sql)) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("index rebuild failed index=%1 error=\"%2\"")
                           .arg(name, create.lastError().text());
                create.finish();
                db.rollback();
                return false;
            }
        }
        if (!db.commit()) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("commit failed op=%1 error=\"%2\"").arg(op, db.lastError().text());
            db.rollback(); // so the next store can begin its own transaction
            return false;
        }
        return true;
    };

    if (rows.isEmpty()) {
        Q_EMIT worker.progress(phase, 0, 0);
        result.ok = commit();
        return result;
    }

    QStringList placeholders;
    for (qsizetype i = 0; i < kind.columns->size(); ++i)
        placeholders << QStringLiteral("?");
    SqliteStatement insert(db, QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                   .arg(table, kind.columns->join(QStringLiteral(", ")),
                                        placeholders.join(QStringLiteral(", "))));
    SqliteStatement link(
        db, QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) "
                           "VALUES ('%1', ?, ?)")
                .arg(text(kind.linkType)));

    const int n = int(rows.size());
    const int step = n / 100 > 50 ? n / 100 : 50;
    Q_EMIT worker.progress(phase, 0, n);
    int inserted = 0;
    int skipped = 0;
    for (const Row &row : rows) {
        bindRow(insert, row);
        if (!insert.exec())
            return fail(QStringLiteral("insert failed table=%1 error=\"%2\"").arg(table, insert.lastError()),
                        nullptr, true);
        if (insert.changes() == 0) {
            ++skipped; // an earlier row of this list had the same id
            continue;
        }
        const int id = keyOf(row);
        for (int categoryId : rowsql::categoryLinkIds(row.categoryIds, row.categoryId)) {
            link.add(id);
            link.add(categoryId);
            if (!link.exec()) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("category map failed type=%1 error=\"%2\"")
                           .arg(text(kind.typeWord), link.lastError());
            }
        }
        if (++inserted % step == 0)
            Q_EMIT worker.progress(phase, inserted, n);
    }
    Q_EMIT worker.progress(phase, n, n);
    if (skipped > 0)
        qCDebug(lcDatabase()).noquote() << text(kind.skippedText).arg(skipped);

    result.ok = commit();
    return result;
}

} // namespace

QFuture<SyncWriteResult> SyncWorker::insertLiveStreams(QList<LiveStreamRow> rows)
{
    return runQueued<SyncWriteResult>(
        [this, rows = std::move(rows)] { return storeXtreamContent(*this, kLiveKind, rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertVodStreams(QList<VodStreamRow> rows)
{
    return runQueued<SyncWriteResult>(
        [this, rows = std::move(rows)] { return storeXtreamContent(*this, kVodKind, rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertSeries(QList<SeriesRow> rows)
{
    return runQueued<SyncWriteResult>(
        [this, rows = std::move(rows)] { return storeXtreamContent(*this, kSeriesKind, rows); });
}

} // namespace storage
