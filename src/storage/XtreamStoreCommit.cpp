#include "storage/XtreamStoreCommit.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/SyncWorker.h"
#include "storage/TableIndexes.h"
#include "storage/XtreamStoreKind.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace storage::xtreamstore {

bool cancelStore(QSqlDatabase &db, const StoreKind &kind)
{
    db.rollback();
    qCInfo(lcDatabase()).noquote() << QStringLiteral("store cancelled op=%1 rolled back").arg(text(kind.op));
    return false;
}

bool commitStore(SyncWorker &worker, QSqlDatabase &db, const StoreKind &kind, const TableIndexes *indexes)
{
    if (worker.cancelRequestedOnWorker())
        return cancelStore(db, kind);
    if (indexes && !indexes->rebuildAll(db)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=%1 error=%2")
                                                  .arg(text(kind.op), util::logValue(db.lastError().text()));
        db.rollback(); // so the next store can begin its own transaction
        return false;
    }
    return true;
}

} // namespace storage::xtreamstore
