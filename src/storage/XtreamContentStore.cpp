// The three Xtream Codes content stores of storage::SyncWorker: each replaces
// one kind's catalogue in one transaction on the worker thread and reports the
// titles that appeared and disappeared. A re-sync with little change applies
// it in place (XtreamInPlaceChange); otherwise the kind is rewritten in
// batches (XtreamBatchedRewrite) with its indexes dropped and rebuilt
// (TableIndexes); XtreamStoreCommit ends the transaction either way.
#include "storage/SyncWorker.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/ScopedTransaction.h"
#include "storage/SyncDiff.h"
#include "storage/TableIndexes.h"
#include "storage/XtreamBatchedRewrite.h"
#include "storage/XtreamInPlaceChange.h"
#include "storage/XtreamStoreCommit.h"
#include "storage/XtreamStoreKind.h"

#include <QSqlError>
#include <QSqlQuery>

#include <thread>

namespace storage {

namespace {

using namespace xtreamstore;

// Diffs at least this long are sorted on a thread of their own while the
// transaction runs.
constexpr qsizetype kSortAsideFrom = 20000;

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

// The identities of the incoming list. The store keeps the first row of an id
// (INSERT OR IGNORE), so the summary names that one too.
template <typename Row> QHash<int, QString> incomingIdentities(const QList<Row> &rows)
{
    QHash<int, QString> after;
    after.reserve(rows.size());
    for (const Row &row : rows) {
        const int id = keyOf(row);
        if (id > 0 && !after.contains(id))
            after.insert(id, displayNameOf(row));
    }
    return after;
}

// The rewrite path inside the open transaction: indexes dropped, rows and
// links written anew, indexes rebuilt, committed.
template <typename Row>
bool rewriteAndCommit(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                      ScopedTransaction &transaction, QSqlDatabase &db)
{
    const TableIndexes indexes = TableIndexes::of(db, text(kind.table));
    if (!indexes.dropAll(db))
        return false;
    return rewriteXtreamKind(worker, kind, rows, db) && commitStore(worker, transaction, kind, &indexes);
}

// The transaction of a store: rows, links and indexes of the kind. The path
// is chosen by `turnover`, the number of ids added and removed. A failure
// keeps the previous catalogue whole. True when committed.
template <typename Row>
bool writeKind(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
               const QHash<int, QString> &before, const QHash<int, QString> &after, qsizetype turnover,
               QSqlDatabase &db)
{
    // Rolled back as it goes unless committed: a failure keeps the stored
    // catalogue.
    ScopedTransaction transaction(db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("begin transaction failed op=%1 error=%2")
                                                  .arg(text(kind.op), util::logValue(transaction.error()));
        return false;
    }
    if (preferApplyingChanges(before, after, rows.size(), turnover)) {
        bool fallBack = false;
        if (applyXtreamChanges(worker, kind, rows, before, after, db, &fallBack))
            return commitStore(worker, transaction, kind, nullptr);
        if (!fallBack)
            return false;
    }
    return rewriteAndCommit(worker, kind, rows, transaction, db);
}

template <typename Row>
SyncWriteResult storeXtreamContent(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows)
{
    qCInfo(lcPlaylists()).noquote() << text(kind.storingText).arg(rows.size());
    if (!worker.ensureOpenOnWorker())
        return {};
    QSqlDatabase db = worker.workerDatabase();

    const QHash<int, QString> before = readXtreamIdentities(db, text(kind.table), text(kind.idColumn));
    const QHash<int, QString> after = incomingIdentities(rows);
    // The lists are sorted while the transaction runs when they are long; the
    // result carries them sorted either way.
    SyncTypeDiff diff = diffByXtreamIdsUnsorted(before, after);
    qCInfo(lcPlaylists()).noquote() << text(kind.diffText).arg(diff.added.size()).arg(diff.removed.size());
    std::thread sorter;
    if (diff.added.size() + diff.removed.size() >= kSortAsideFrom)
        sorter = std::thread([&diff] { sortByNaturalNames(diff); });
    else
        sortByNaturalNames(diff);
    const qsizetype turnover = diff.added.size() + diff.removed.size();

    SyncWriteResult written;
    written.ok =
        !worker.cancelRequestedOnWorker() && writeKind(worker, kind, rows, before, after, turnover, db);
    if (sorter.joinable())
        sorter.join();
    written.diff = std::move(diff);
    return written;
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
