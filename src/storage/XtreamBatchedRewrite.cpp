#include "storage/XtreamBatchedRewrite.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/BatchInsert.h"
#include "storage/SqliteStatement.h"
#include "storage/SyncWorker.h"
#include "storage/XtreamStoreCommit.h"
#include "storage/XtreamStoreKind.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <utility>
#include <vector>

namespace storage::xtreamstore {

namespace {

constexpr int kRowBatch = 64;
constexpr int kLinkBatch = 256;

// A category link as the category indexes order it: category id, xtream id.
using CategoryLink = std::pair<int, int>;

// Logs a failure of the rewrite; false (the store's transaction is rolled
// back as it ends).
bool failRewrite(const QString &message)
{
    qCCritical(lcDatabase()).noquote() << message;
    return false;
}

// Runs one wipe; on a failure logs it, naming `what` was wiped.
bool runWipe(QSqlDatabase &db, const QString &sql, const QString &what)
{
    QString error;
    {
        QSqlQuery wipe(db);
        if (wipe.exec(sql))
            return true;
        error = wipe.lastError().text();
    }
    return failRewrite(QStringLiteral("wipe failed %1 error=%2").arg(what, util::logValue(error)));
}

// Deletes every row and every category link of the kind.
bool wipeKind(QSqlDatabase &db, const StoreKind &kind)
{
    const QString table = text(kind.table);
    return runWipe(db, QStringLiteral("DELETE FROM %1").arg(table), QStringLiteral("table=%1").arg(table)) &&
           runWipe(
               db,
               QStringLiteral("DELETE FROM content_categories WHERE type = '%1'").arg(text(kind.linkType)),
               QStringLiteral("table=content_categories type=%1").arg(text(kind.typeWord)));
}

// Progress of the row writes: rows count once their batch is written, in
// steps of SyncWorker::progressStep.
class RowProgress
{
public:
    RowProgress(SyncWorker &worker, const StoreKind &kind, int total)
        : m_worker(worker)
        , m_phase(text(kind.phase))
        , m_total(total)
        , m_step(SyncWorker::progressStep(total))
    {
        Q_EMIT m_worker.progress(m_phase, 0, m_total);
    }
    void reportUpTo(int upTo)
    {
        for (int done = (m_reported / m_step + 1) * m_step; done <= upTo; done += m_step)
            Q_EMIT m_worker.progress(m_phase, done, m_total);
        m_reported = upTo;
    }
    void finish() { Q_EMIT m_worker.progress(m_phase, m_total, m_total); }

private:
    SyncWorker &m_worker;
    QString m_phase;
    int m_total;
    int m_step;
    int m_reported = 0;
};

// Writes the rows in batches (the table is empty now: the only rows INSERT OR
// IGNORE could drop are later rows of an id this list already had, so those
// are left out here) and gathers their category links. False when it failed
// or was cancelled, and rolled back.
template <typename Row>
bool insertRows(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows, QSqlDatabase &db,
                RowProgress &progress, std::vector<CategoryLink> *links, int *skipped)
{
    const QString table = text(kind.table);
    BatchInsert insert(db,
                       QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES ")
                           .arg(table, kind.columns->join(QStringLiteral(", "))),
                       BatchInsert::placeholders(kind.columns->size()), kRowBatch);
    const auto insertFailed = [&] {
        return failRewrite(
            QStringLiteral("insert failed table=%1 error=%2").arg(table, util::logValue(insert.lastError())));
    };
    QSet<int> seen;
    seen.reserve(rows.size());
    int inserted = 0;
    for (const Row &row : rows) {
        const int id = keyOf(row);
        if (!firstRowOfId(seen, id, *skipped))
            continue;
        bindRow(insert, row);
        const QList<int> categories = rowsql::categoryLinkIds(row.categoryIds, row.categoryId);
        for (int categoryId : categories)
            links->emplace_back(categoryId, id);
        ++inserted;
        if (!insert.endRow())
            return insertFailed();
        if (insert.pending() == 0) {
            progress.reportUpTo(inserted);
            if (worker.cancelRequestedOnWorker())
                return cancelStore(kind);
        }
    }
    if (!insert.flush())
        return insertFailed();
    progress.reportUpTo(inserted);
    return true;
}

// Category links written in batches; a batch that fails is written again one
// link at a time, so only the failing links are missing, each with its
// message.
class LinkBatches
{
public:
    LinkBatches(QSqlDatabase &db, const StoreKind &kind)
        : m_kind(kind)
        , m_batch(db,
                  QStringLiteral(
                      "INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES "),
                  QStringLiteral("('%1', ?, ?)").arg(text(kind.linkType)), kLinkBatch)
        , m_one(db, linkInsertSql(kind))
    {
        m_pending.reserve(kLinkBatch);
    }

    // True when the batch was written just now (or a failed one retried).
    bool add(int id, int categoryId)
    {
        m_pending.append({id, categoryId});
        m_batch.add(id);
        m_batch.add(categoryId);
        afterWrite(m_batch.endRow());
        return m_batch.pending() == 0;
    }
    void finish() { afterWrite(m_batch.flush()); }

private:
    void afterWrite(bool ok)
    {
        if (!ok)
            writeOneByOne();
        if (m_batch.pending() == 0)
            m_pending.clear();
    }
    void writeOneByOne()
    {
        for (const auto &[id, categoryId] : std::as_const(m_pending)) {
            m_one.add(id);
            m_one.add(categoryId);
            if (!m_one.exec()) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("category map failed type=%1 error=%2")
                           .arg(text(m_kind.typeWord), util::logValue(m_one.lastError()));
            }
        }
    }

    const StoreKind &m_kind;
    BatchInsert m_batch;
    SqliteStatement m_one;
    QList<std::pair<int, int>> m_pending; // xtream id, category id
};

// Writes the links in the order of the category indexes, so those grow at
// their ends instead of being rebuilt. False when cancelled, and rolled back.
bool insertLinks(SyncWorker &worker, const StoreKind &kind, std::vector<CategoryLink> &links,
                 QSqlDatabase &db)
{
    std::sort(links.begin(), links.end());
    LinkBatches batches(db, kind);
    for (const auto &[categoryId, id] : links) {
        if (batches.add(id, categoryId) && worker.cancelRequestedOnWorker())
            return cancelStore(kind);
    }
    batches.finish();
    return true;
}

} // namespace

template <typename Row>
bool rewriteXtreamKind(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows, QSqlDatabase &db)
{
    if (!wipeKind(db, kind))
        return false;
    if (rows.isEmpty()) {
        Q_EMIT worker.progress(text(kind.phase), 0, 0);
        return true;
    }
    RowProgress progress(worker, kind, int(rows.size()));
    std::vector<CategoryLink> links;
    links.reserve(size_t(rows.size()));
    int skipped = 0;
    if (!insertRows(worker, kind, rows, db, progress, &links, &skipped) ||
        !insertLinks(worker, kind, links, db))
        return false;
    progress.finish();
    if (skipped > 0)
        qCDebug(lcDatabase()).noquote() << text(kind.skippedText).arg(skipped);
    return true;
}

template bool rewriteXtreamKind(SyncWorker &, const StoreKind &, const QList<LiveStreamRow> &,
                                QSqlDatabase &);
template bool rewriteXtreamKind(SyncWorker &, const StoreKind &, const QList<VodStreamRow> &, QSqlDatabase &);
template bool rewriteXtreamKind(SyncWorker &, const StoreKind &, const QList<SeriesRow> &, QSqlDatabase &);

} // namespace storage::xtreamstore
