// The three Xtream Codes content stores of storage::SyncWorker: each replaces
// one kind's catalogue in one transaction on the worker thread and reports the
// titles that appeared and disappeared.
#include "storage/SyncWorker.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/RowBinding.h"
#include "storage/SqliteStatement.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <thread>
#include <vector>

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
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("identity read failed table=%1 error=%2")
                   .arg(util::logValue(table), util::logValue(q.lastError().text()));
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

using rowsql::keyOf;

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

template <typename Binder> void bindRow(Binder &q, const LiveStreamRow &r)
{
    rowsql::bindLiveRow(q, r);
}
template <typename Binder> void bindRow(Binder &q, const VodStreamRow &r)
{
    rowsql::bindVodRow(q, r);
}
template <typename Binder> void bindRow(Binder &q, const SeriesRow &r)
{
    rowsql::bindSeriesRow(q, r);
}

// Name shown for a row in the change summary: trimmed name, else trimmed title
// (movies and series), else "#id".
// A list may name an id twice: only its first row is stored, a later one is
// counted in `skipped`. True for the first row of `id`.
bool firstRowOfId(QSet<int> &seen, int id, int &skipped)
{
    if (seen.contains(id)) {
        ++skipped; // an earlier row of this list had the same id
        return false;
    }
    seen.insert(id);
    return true;
}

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

// Whether a re-sync applies the change to the stored rows instead of
// rewriting the kind: worth it while few ids come and go and few names change
// (a renamed row moves in most page indexes; other edits are cheap updates;
// untouched rows and their index entries stay). A first sync, an emptied list
// or a large turnover takes the rewrite, which builds the indexes once after
// the rows are in.
bool preferApplyingChanges(const QHash<int, QString> &before, const QHash<int, QString> &after,
                           qsizetype incomingCount, qsizetype turnover)
{
    if (before.isEmpty() || incomingCount == 0)
        return false;
    const qsizetype limit = std::max(before.size(), incomingCount) / 4;
    qsizetype changed = turnover;
    if (changed > limit)
        return false;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto stored = before.constFind(it.key());
        if (stored != before.cend() && *stored != it.value() && ++changed > limit)
            return false;
    }
    return true;
}

// Runs a read of two integer columns with an optional text parameter and
// hands each pair to `take`; false (with the error text) when it fails.
template <typename Take>
bool readIntPairs(const QSqlDatabase &db, const char *sql, const QString &param, Take take, QString *error)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle) {
        *error = QStringLiteral("no SQLite connection");
        return false;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }
    if (!param.isNull()) {
        const QByteArray utf8 = param.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        take(sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1));
    if (rc != SQLITE_DONE)
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// A multi-row insert on the SQLite handle for the rewrite of a kind: rows
// are bound one after the other (the binder interface of the row bindings)
// and written `batchRows` at a time, which saves most of the per-statement
// cost of one-row inserts. Texts go to SQLite as UTF-16.
class BatchInsert
{
public:
    BatchInsert(const QSqlDatabase &db, QString head, QString rowPlaceholders, int batchRows)
        : m_db(sqliteHandleOf(db))
        , m_head(std::move(head))
        , m_rowPlaceholders(std::move(rowPlaceholders))
        , m_batchRows(batchRows)
    {
        m_full = prepare(batchRows);
    }
    ~BatchInsert()
    {
        sqlite3_finalize(m_full);
        sqlite3_finalize(m_tail);
    }
    BatchInsert(const BatchInsert &) = delete;
    BatchInsert &operator=(const BatchInsert &) = delete;

    void add(int v) { m_values.push_back({Value::Int, v, 0.0, {}}); }
    void add(qint64 v) { m_values.push_back({Value::Int, v, 0.0, {}}); }
    void add(double v) { m_values.push_back({Value::Real, 0, v, {}}); }
    void add(const QString &t)
    {
        if (t.isNull())
            addNull();
        else
            m_values.push_back({Value::Text, 0, 0.0, t});
    }
    void addNull() { m_values.push_back({Value::Null, 0, 0.0, {}}); }
    template <typename T> void add(const std::optional<T> &value)
    {
        if (value)
            add(*value);
        else
            addNull();
    }

    // Rows bound and not written yet.
    int pending() const { return m_rows; }
    // Ends one bound row; writes the batch when it is full.
    bool endRow() { return ++m_rows < m_batchRows ? true : flush(); }
    // Writes the rows bound since the last write (none: nothing to do).
    bool flush()
    {
        if (m_rows == 0)
            return true;
        sqlite3_stmt *stmt = m_full;
        if (m_rows != m_batchRows) {
            if (m_tailRows != m_rows) {
                sqlite3_finalize(m_tail);
                m_tail = prepare(m_rows);
                m_tailRows = m_rows;
            }
            stmt = m_tail;
        }
        bool ok = false;
        if (stmt) {
            int index = 1;
            for (const Value &v : m_values) {
                switch (v.kind) {
                case Value::Int:
                    sqlite3_bind_int64(stmt, index, v.i);
                    break;
                case Value::Real:
                    sqlite3_bind_double(stmt, index, v.d);
                    break;
                case Value::Text:
                    sqlite3_bind_text16(stmt, index, v.text.utf16(), int(v.text.size() * 2), SQLITE_STATIC);
                    break;
                case Value::Null:
                    sqlite3_bind_null(stmt, index);
                    break;
                }
                ++index;
            }
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            ok = rc == SQLITE_DONE;
            if (!ok)
                m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        } else if (m_error.isEmpty()) {
            m_error = QStringLiteral("no SQLite connection");
        }
        m_values.clear();
        m_rows = 0;
        return ok;
    }
    QString lastError() const { return m_error; }

private:
    struct Value
    {
        enum Kind : quint8 { Int, Real, Text, Null } kind;
        qint64 i;
        double d;
        QString text;
    };

    sqlite3_stmt *prepare(int rows)
    {
        if (!m_db)
            return nullptr;
        QString sql = m_head;
        sql.reserve(m_head.size() + rows * (m_rowPlaceholders.size() + 2));
        for (int i = 0; i < rows; ++i) {
            if (i > 0)
                sql += QLatin1String(", ");
            sql += m_rowPlaceholders;
        }
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return nullptr;
        }
        return stmt;
    }

    sqlite3 *m_db = nullptr;
    QString m_head;
    QString m_rowPlaceholders;
    int m_batchRows = 1;
    sqlite3_stmt *m_full = nullptr;
    sqlite3_stmt *m_tail = nullptr;
    int m_tailRows = 0;
    int m_rows = 0;
    std::vector<Value> m_values;
    QString m_error;
};

// Statement texts of the change-applying path: an insert that updates the
// stored row of the same id only when a column differs (an unchanged row is
// not written and keeps its index entries).
QString upsertSql(const StoreKind &kind)
{
    const QStringList &columns = *kind.columns;
    QStringList placeholders;
    QStringList sets;
    QStringList differs;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        placeholders << QStringLiteral("?");
        if (i == 0)
            continue; // the id column, the conflict target
        // Quoted: series has a column named like a keyword ("cast").
        sets << QStringLiteral("\"%1\" = excluded.\"%1\"").arg(columns.at(i));
        differs << QStringLiteral("\"%1\" IS NOT excluded.\"%1\"").arg(columns.at(i));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5 WHERE %6")
        .arg(text(kind.table), columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
             text(kind.idColumn), sets.join(QStringLiteral(", ")), differs.join(QStringLiteral(" OR ")));
}

// Rows written between two looks at the cancel flag.
constexpr int kCancelCheckRows = 256;

// Ends a store that was cancelled: the transaction rolls back, so the stored
// catalogue stays as it was.
bool cancelStore(QSqlDatabase &db, const StoreKind &kind)
{
    db.rollback();
    qCInfo(lcDatabase()).noquote() << QStringLiteral("store cancelled op=%1 rolled back").arg(text(kind.op));
    return false;
}

// The change-applying re-sync, inside the store's open transaction: the same
// rows, links, progress and messages as the rewrite, reached by deleting the
// ids that are gone, inserting or updating the incoming rows (the first row of
// an id wins) and correcting the links that differ. Returns false when it
// failed and rolled back; `fallBack` is set when it changed nothing and the
// rewrite should run instead.
template <typename Row>
bool applyXtreamChanges(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                        const QHash<int, QString> &before, const QHash<int, QString> &after, QSqlDatabase &db,
                        bool *fallBack)
{
    *fallBack = false;
    const QString table = text(kind.table);
    const QString phase = text(kind.phase);
    const QString linkType = text(kind.linkType);
    const auto fail = [&](const QString &message) {
        qCCritical(lcDatabase()).noquote() << message;
        db.rollback();
        return false;
    };

    // Stored links (sorted) and stored ids below 1 (not in the identity map).
    std::vector<std::pair<int, int>> links;
    QList<int> storedNonPositive;
    QString error;
    const QByteArray linkSql = QStringLiteral("SELECT xtream_id, category_id FROM content_categories "
                                              "WHERE type = ?1 ORDER BY xtream_id, category_id")
                                   .toUtf8();
    const QByteArray lowIdSql =
        QStringLiteral("SELECT %1, 0 FROM %2 WHERE %1 < 1").arg(text(kind.idColumn), table).toUtf8();
    if (!readIntPairs(
            db, linkSql.constData(), linkType,
            [&links](int id, int category) { links.emplace_back(id, category); }, &error) ||
        !readIntPairs(
            db, lowIdSql.constData(), QString(),
            [&storedNonPositive](int id, int) { storedNonPositive << id; }, &error)) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("link read failed type=%1 error=%2")
                                                 .arg(text(kind.typeWord), util::logValue(error));
        *fallBack = true;
        return false;
    }

    QSet<int> incomingNonPositive;
    for (const Row &row : rows) {
        if (keyOf(row) < 1)
            incomingNonPositive.insert(keyOf(row));
    }
    const auto incoming = [&](int id) {
        return id < 1 ? incomingNonPositive.contains(id) : after.contains(id);
    };

    // Rows whose id is gone, and the links of every id that is gone.
    {
        SqliteStatement dropRow(
            db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, text(kind.idColumn)));
        SqliteStatement dropLinks(
            db, QStringLiteral("DELETE FROM content_categories WHERE type = '%1' AND xtream_id = ?")
                    .arg(linkType));
        QList<int> gone = storedNonPositive;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                gone << it.key();
        }
        for (int id : std::as_const(gone)) {
            if (!incoming(id)) {
                dropRow.add(id);
                if (!dropRow.exec())
                    return fail(QStringLiteral("wipe failed table=%1 error=%2")
                                    .arg(table, util::logValue(dropRow.lastError())));
            }
        }
        for (size_t i = 0; i < links.size(); ++i) {
            const int id = links[i].first;
            if ((i > 0 && links[i - 1].first == id) || incoming(id))
                continue;
            dropLinks.add(id);
            if (!dropLinks.exec()) {
                return fail(QStringLiteral("wipe failed table=content_categories type=%1 error=%2")
                                .arg(text(kind.typeWord), util::logValue(dropLinks.lastError())));
            }
        }
    }

    SqliteStatement upsert(db, upsertSql(kind));
    SqliteStatement link(
        db, QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) "
                           "VALUES ('%1', ?, ?)")
                .arg(linkType));
    SqliteStatement dropLinks(
        db,
        QStringLiteral("DELETE FROM content_categories WHERE type = '%1' AND xtream_id = ?").arg(linkType));

    const int n = int(rows.size());
    const int step = SyncWorker::progressStep(n);
    Q_EMIT worker.progress(phase, 0, n);
    QSet<int> done;
    done.reserve(n);
    int inserted = 0;
    int skipped = 0;
    QList<int> wanted;
    for (const Row &row : rows) {
        const int id = keyOf(row);
        if (!firstRowOfId(done, id, skipped))
            continue;
        bindRow(upsert, row);
        if (!upsert.exec())
            return fail(QStringLiteral("insert failed table=%1 error=%2")
                            .arg(table, util::logValue(upsert.lastError())));

        wanted = rowsql::categoryLinkIds(row.categoryIds, row.categoryId);
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        const auto first = std::lower_bound(links.cbegin(), links.cend(), std::pair<int, int>(id, INT_MIN));
        auto last = first;
        while (last != links.cend() && last->first == id)
            ++last;
        const bool same = std::equal(
            first, last, wanted.cbegin(), wanted.cend(),
            [](const std::pair<int, int> &stored, int category) { return stored.second == category; });
        if (!same) {
            if (first != last) {
                dropLinks.add(id);
                if (!dropLinks.exec()) {
                    return fail(QStringLiteral("wipe failed table=content_categories type=%1 error=%2")
                                    .arg(text(kind.typeWord), util::logValue(dropLinks.lastError())));
                }
            }
            for (int categoryId : std::as_const(wanted)) {
                link.add(id);
                link.add(categoryId);
                if (!link.exec()) {
                    qCCritical(lcDatabase()).noquote()
                        << QStringLiteral("category map failed type=%1 error=%2")
                               .arg(text(kind.typeWord), util::logValue(link.lastError()));
                }
            }
        }
        if (++inserted % kCancelCheckRows == 0 && worker.cancelRequestedOnWorker())
            return cancelStore(db, kind);
        if (inserted % step == 0)
            Q_EMIT worker.progress(phase, inserted, n);
    }
    Q_EMIT worker.progress(phase, n, n);
    if (skipped > 0)
        qCDebug(lcDatabase()).noquote() << text(kind.skippedText).arg(skipped);
    return true;
}

template <typename Row>
SyncWriteResult writeKind(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                          const QHash<int, QString> &before, const QHash<int, QString> &after,
                          qsizetype turnover, QSqlDatabase &db);

template <typename Row>
SyncWriteResult storeXtreamContent(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows)
{
    SyncWriteResult result;
    const QString table = text(kind.table);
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
    // The lists are sorted while the transaction runs when they are long; the
    // result carries them sorted either way.
    SyncTypeDiff diff = diffByXtreamIdsUnsorted(before, after);
    qCInfo(lcPlaylists()).noquote() << text(kind.diffText).arg(diff.added.size()).arg(diff.removed.size());
    std::thread sorter;
    if (diff.added.size() + diff.removed.size() >= 20000)
        sorter = std::thread([&diff] { sortByNaturalNames(diff); });
    else
        sortByNaturalNames(diff);
    const qsizetype turnover = diff.added.size() + diff.removed.size();

    SyncWriteResult written = worker.cancelRequestedOnWorker()
                                  ? SyncWriteResult{}
                                  : writeKind(worker, kind, rows, before, after, turnover, db);
    if (sorter.joinable())
        sorter.join();
    written.diff = std::move(diff);
    return written;
}

// The transaction of a store: rows, links and indexes of the kind.
// `turnover` is the number of ids added and removed (the path is chosen by
// it); the diff of the result is set by the caller.
template <typename Row>
SyncWriteResult writeKind(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                          const QHash<int, QString> &before, const QHash<int, QString> &after,
                          qsizetype turnover, QSqlDatabase &db)
{
    SyncWriteResult result;
    const QString table = text(kind.table);
    const QString phase = text(kind.phase);
    const QString op = text(kind.op);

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
        return fail(QStringLiteral("begin transaction failed op=%1 error=%2")
                        .arg(op, util::logValue(db.lastError().text())),
                    nullptr, false);
    }

    if (preferApplyingChanges(before, after, rows.size(), turnover)) {
        bool fallBack = false;
        if (applyXtreamChanges(worker, kind, rows, before, after, db, &fallBack)) {
            if (worker.cancelRequestedOnWorker()) {
                cancelStore(db, kind);
                return result;
            }
            if (!db.commit()) {
                qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=%1 error=%2")
                                                          .arg(op, util::logValue(db.lastError().text()));
                db.rollback(); // so the next store can begin its own transaction
                return result;
            }
            result.ok = true;
            return result;
        }
        if (!fallBack)
            return result;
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
                           "AND tbl_name = ?"));
        q.addBindValue(table);
        if (q.exec()) {
            while (q.next())
                indexes.append({q.value(0).toString(), q.value(1).toString()});
        }
    }
    for (const auto &[name, sql] : indexes) {
        QSqlQuery drop(db);
        if (!drop.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name)))
            return fail(QStringLiteral("index drop failed index=%1 error=%2")
                            .arg(name, util::logValue(drop.lastError().text())),
                        &drop, true);
    }

    {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            return fail(QStringLiteral("wipe failed table=%1 error=%2")
                            .arg(table, util::logValue(wipe.lastError().text())),
                        &wipe, true);
        }
    }
    {
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM content_categories WHERE type = '%1'")
                           .arg(text(kind.linkType)))) {
            return fail(QStringLiteral("wipe failed table=content_categories type=%1 error=%2")
                            .arg(text(kind.typeWord), util::logValue(wipe.lastError().text())),
                        &wipe, true);
        }
    }

    const auto commit = [&]() {
        if (worker.cancelRequestedOnWorker())
            return cancelStore(db, kind);
        for (const auto &[name, sql] : indexes) {
            QSqlQuery create(db);
            if (!create.exec(sql)) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("index rebuild failed index=%1 error=%2")
                           .arg(name, util::logValue(create.lastError().text()));
                create.finish();
                db.rollback();
                return false;
            }
        }
        if (!db.commit()) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=%1 error=%2")
                                                      .arg(op, util::logValue(db.lastError().text()));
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

    // The table is empty now: the only rows INSERT OR IGNORE could drop are
    // later rows of an id this list already had, so those are dropped here
    // and the rest written in batches of rows and of links.
    const int n = int(rows.size());
    constexpr int kRowBatch = 64;
    constexpr int kLinkBatch = 256;
    QString rowPlaceholders = QStringLiteral("(?");
    for (qsizetype i = 1; i < kind.columns->size(); ++i)
        rowPlaceholders += QStringLiteral(", ?");
    rowPlaceholders += QLatin1Char(')');
    BatchInsert insert(db,
                       QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES ")
                           .arg(table, kind.columns->join(QStringLiteral(", "))),
                       rowPlaceholders, kRowBatch);
    const QString linkHead =
        QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES ");
    const QString linkPlaceholders = QStringLiteral("('%1', ?, ?)").arg(text(kind.linkType));
    BatchInsert links(db, linkHead, linkPlaceholders, kLinkBatch);
    SqliteStatement oneLink(db, linkHead + linkPlaceholders);
    QList<std::pair<int, int>> pendingLinks;
    pendingLinks.reserve(kLinkBatch);

    // A batch of links that fails is written again one link at a time, so
    // only the failing links are missing, each with its message.
    const auto afterLinkWrite = [&](bool ok) {
        if (!ok) {
            for (const auto &[id, categoryId] : std::as_const(pendingLinks)) {
                oneLink.add(id);
                oneLink.add(categoryId);
                if (!oneLink.exec()) {
                    qCCritical(lcDatabase()).noquote()
                        << QStringLiteral("category map failed type=%1 error=%2")
                               .arg(text(kind.typeWord), util::logValue(oneLink.lastError()));
                }
            }
        }
        if (links.pending() == 0)
            pendingLinks.clear();
    };
    QList<const Row *> batchRows;
    batchRows.reserve(kRowBatch);
    QList<int> linkIds;
    // Links are gathered and written after the rows in the order of the
    // category indexes, so those grow at their ends instead of being rebuilt.
    std::vector<std::pair<int, int>> allLinks;
    allLinks.reserve(size_t(n));
    const auto writeBatchLinks = [&]() {
        for (const Row *row : std::as_const(batchRows)) {
            const int id = keyOf(*row);
            linkIds = rowsql::categoryLinkIds(row->categoryIds, row->categoryId);
            for (int categoryId : std::as_const(linkIds))
                allLinks.emplace_back(categoryId, id);
        }
        batchRows.clear();
    };

    const int step = SyncWorker::progressStep(n);
    Q_EMIT worker.progress(phase, 0, n);
    // Progress counts rows once their batch is written.
    int reported = 0;
    int inserted = 0;
    const auto reportUpTo = [&](int upTo) {
        for (int done = (reported / step + 1) * step; done <= upTo; done += step)
            Q_EMIT worker.progress(phase, done, n);
        reported = upTo;
    };
    int skipped = 0;
    QSet<int> seen;
    seen.reserve(n);
    for (const Row &row : rows) {
        const int id = keyOf(row);
        if (!firstRowOfId(seen, id, skipped))
            continue;
        bindRow(insert, row);
        batchRows.append(&row);
        ++inserted;
        if (!insert.endRow()) {
            return fail(QStringLiteral("insert failed table=%1 error=%2")
                            .arg(table, util::logValue(insert.lastError())),
                        nullptr, true);
        }
        if (insert.pending() == 0) {
            writeBatchLinks();
            reportUpTo(inserted);
            if (worker.cancelRequestedOnWorker()) {
                cancelStore(db, kind);
                return result;
            }
        }
    }
    if (!insert.flush()) {
        return fail(
            QStringLiteral("insert failed table=%1 error=%2").arg(table, util::logValue(insert.lastError())),
            nullptr, true);
    }
    writeBatchLinks();
    reportUpTo(inserted);
    std::sort(allLinks.begin(), allLinks.end());
    for (const auto &[categoryId, id] : allLinks) {
        pendingLinks.append({id, categoryId});
        links.add(id);
        links.add(categoryId);
        afterLinkWrite(links.endRow());
        if (links.pending() == 0 && worker.cancelRequestedOnWorker()) {
            cancelStore(db, kind);
            return result;
        }
    }
    afterLinkWrite(links.flush());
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
