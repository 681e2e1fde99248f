#pragma once

class QSqlDatabase;

namespace storage {
class ScopedTransaction;
class SyncWorker;
class TableIndexes;
} // namespace storage

// How a content store's transaction ends: committed, or rolled back so the
// stored catalogue stays as it was.
namespace storage::xtreamstore {

struct StoreKind;

// Ends a store that was cancelled: says so; its transaction is rolled back
// as it ends. Returns false, the store's outcome.
bool cancelStore(const StoreKind &kind);

// Commits the store's transaction: unless the store was cancelled meanwhile,
// rebuilds `indexes` (when given; the rewrite dropped them) and commits. On a
// failure logs it and rolls back, so the next store can begin its own
// transaction. True when committed.
bool commitStore(SyncWorker &worker, ScopedTransaction &transaction, const StoreKind &kind,
                 const TableIndexes *indexes);

} // namespace storage::xtreamstore
