#pragma once

#include <QList>

class QSqlDatabase;

namespace storage {
class SyncWorker;
}

// The rewrite of an Xtream Codes kind: its stored rows and links are wiped and
// the incoming list written anew in multi-row batches.
namespace storage::xtreamstore {

struct StoreKind;

// Inside the store's open transaction, with the kind's explicit indexes
// dropped: wipes the kind's rows and category links and writes `rows` (the
// first row of an id; a later one is counted and left out) and their links,
// reporting progress as batches are written and looking at the cancel flag
// after each. Returns false when it failed or was cancelled, and rolled back.
// `Row` is one of the three row records of the kinds.
template <typename Row>
bool rewriteXtreamKind(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows, QSqlDatabase &db);

} // namespace storage::xtreamstore
