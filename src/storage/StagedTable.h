#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <utility>

namespace storage {

class ScopedTransaction;

// A table written anew beside the live one and swapped in at the end, so a
// long rewrite holds the file's write lock only in short transactions of its
// own: the readers keep the whole live table until the swap, and other
// writers get in between the rewrite's transactions.
//
// The staging table is created like the live one (its columns, its
// AUTOINCREMENT counter continued so ids only grow, its triggers and its
// indexes), while it is empty: the rows written into it keep its indexes up
// to date batch by batch, so nothing is left to build once the rows are in.
// SQLite has no rename for an index, and an index name is unique in the
// file, so the staging table's indexes take the other name of each pair
// (otherIndexName): a live index is named either as the schema creates it or
// with kOtherIndexSuffix, and every swap turns from one to the other. What
// reads or rebuilds a table's indexes finds them by table, never by name.
//
// The swap only renames: the live table becomes the retired table and the
// staging table takes the live name, so its length does not grow with the
// table. The retired table's rows are then deleted in short transactions and
// the emptied table dropped (dropRetired). A run that stops half-way leaves a
// staging or retired table behind, which the next create() drops the same
// way before it stages anew.
class StagedTable
{
public:
    StagedTable(const QSqlDatabase &db, const QString &table);

    const QString &stagingName() const { return m_staging; }
    const QString &retiredName() const { return m_retired; }

    // The long steps below run as short transactions of `steps` (a
    // transaction of the same connection, not open between the calls), which
    // lets the person's writes in between them and says when to stop (the
    // work was cancelled); what is left is dropped another time.

    // Outside any transaction: drops in steps what an earlier run left, then
    // creates the staging table with its indexes and triggers in one short
    // transaction.
    bool create(ScopedTransaction &steps, QString *error = nullptr);

    // Inside the caller's transaction: the live table becomes the retired
    // table and the staged rows take its place with their indexes; the live
    // table's triggers move to them. Renames only, whatever the row count.
    bool swapIn(QString *error = nullptr);

    // Outside any transaction, once the swap is committed: deletes the
    // retired rows in short transactions and drops the emptied table. False
    // when stopped or failed; the next create() finishes it.
    bool dropRetired(ScopedTransaction &steps);

    // Outside any transaction: drops the staging table the same way, after a
    // failed or cancelled run.
    bool discard(ScopedTransaction &steps);

    // The other name of a live index: the name the schema gives it and the
    // same with kOtherIndexSuffix take turns.
    static QString otherIndexName(const QString &name);
    static constexpr const char *kOtherIndexSuffix = "_alt";

private:
    using Statements = QList<std::pair<QString, QString>>; // name and CREATE statement
    Statements triggersOf(const QString &table) const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_staging;
    QString m_retired;
    QStringList m_stagedTriggers; // the copies made for the staging table
};

// Outside any transaction: deletes the rows of `table` in short
// transactions of `steps` (about ScopedTransaction::kStepMs each), letting
// the person's writes in between, then drops the emptied table (its indexes
// empty too, so the drop is short). True once the table is gone (or never
// was); false when stopped or failed.
bool dropTableInSteps(ScopedTransaction &steps, const QString &table);

} // namespace storage
