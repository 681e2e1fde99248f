/*
 * Ends a store in a fixed order: a last look at the cancel flag, then the index rebuild, then the
 * commit. Each step that stops it rolls the transaction back before returning false, so the caller
 * has no cleanup left to do.
 */
#include "storage/XtreamStoreCommit.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/ScopedTransaction.h"
#include "storage/SyncWorker.h"
#include "storage/TableIndexes.h"
#include "storage/XtreamStoreKind.h"

namespace storage::xtreamstore {

bool cancelStore(const StoreKind &kind)
{
    qCInfo(lcDatabase()).noquote() << QStringLiteral("store cancelled op=%1 rolled back").arg(text(kind.op));
    return false;
}

bool commitStore(SyncWorker &worker, ScopedTransaction &transaction, const StoreKind &kind,
                 const TableIndexes *indexes)
{
    if (worker.cancelRequestedOnWorker()) {
        transaction.rollback();
        return cancelStore(kind);
    }
    // Runs while the transaction is still open, so a rollback here also takes back the indexes
    // already rebuilt.
    if (indexes && !indexes->rebuildAll(transaction.database())) {
        transaction.rollback();
        return false;
    }
    if (!transaction.commit()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=%1 error=%2")
                                                  .arg(text(kind.op), util::logValue(transaction.error()));
        transaction.rollback(); // so the next store can begin its own transaction
        return false;
    }
    return true;
}

} // namespace storage::xtreamstore
