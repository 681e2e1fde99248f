#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QSqlDatabase;

namespace storage {
class SyncWorker;
}

// The in-place re-sync of an Xtream Codes kind: the change between the stored
// and the incoming catalogue is applied to the stored rows instead of
// rewriting them all.
namespace storage::xtreamstore {

struct StoreKind;

// Whether a re-sync applies the change to the stored rows instead of
// rewriting the kind: worth it while few ids come and go and few names change
// (a renamed row moves in most page indexes; other edits are cheap updates;
// untouched rows and their index entries stay). A first sync, an emptied list
// or a large turnover takes the rewrite, which builds the indexes once after
// the rows are in. `before` and `after` map ids to display names; `turnover`
// counts the ids added and removed.
bool preferApplyingChanges(const QHash<int, QString> &before, const QHash<int, QString> &after,
                           qsizetype incomingCount, qsizetype turnover);

// The change-applying re-sync, inside the store's open transaction: the same
// rows, links, progress and messages as the rewrite, reached by deleting the
// ids that are gone, inserting or updating the incoming rows (the first row of
// an id wins) and correcting the links that differ. Returns false when it
// failed or was cancelled, and rolled back; `fallBack` is set when it changed
// nothing and the rewrite should run instead. `Row` is one of the three row
// records of the kinds.
template <typename Row>
bool applyXtreamChanges(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                        const QHash<int, QString> &before, const QHash<int, QString> &after, QSqlDatabase &db,
                        bool *fallBack);

} // namespace storage::xtreamstore
