#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <utility>

namespace storage {

// A table written anew beside the live one and swapped in at the end, so a
// long rewrite holds the file's write lock only in short transactions of its
// own: the readers keep the whole live table until the swap, and other
// writers get in between the rewrite's transactions.
//
// The staging table is created like the live one (its columns, its
// AUTOINCREMENT counter continued so ids only grow, its triggers); the swap
// drops the live table and renames the staging table in its place, then
// creates the live table's indexes and triggers again from their own
// statements, so the schema stays as it was.
class StagedTable
{
public:
    StagedTable(const QSqlDatabase &db, const QString &table);

    const QString &stagingName() const { return m_staging; }

    // Outside any transaction: drops a staging table an earlier run left and
    // creates the new one, in one short transaction.
    bool create(QString *error = nullptr);

    // Inside the caller's transaction: the staged rows take the live table's
    // place with its indexes and triggers.
    bool swapIn(QString *error = nullptr);

    // Outside any transaction: drops the staging table.
    void discard();

private:
    using Statements = QList<std::pair<QString, QString>>; // name and CREATE statement
    Statements triggersOf(const QString &table) const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_staging;
    QStringList m_stagedTriggers; // the copies made for the staging table
};

} // namespace storage
