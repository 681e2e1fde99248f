#pragma once

#include <QList>
#include <QString>

#include <utility>

class QSqlDatabase;

namespace storage {

// The explicit indexes of one table, for a rewrite of the whole table: they
// are dropped before the rows go and rebuilt in one pass after the new rows
// are in, far cheaper than updating them row by row. They are recreated from
// their own stored statements, so the schema stays as it was. The unique keys
// (automatic indexes) are not among them: INSERT OR IGNORE needs those.
class TableIndexes
{
public:
    // The indexes `table` has now; none when the read fails.
    static TableIndexes of(const QSqlDatabase &db, const QString &table);

    // Drops every index; on a failure logs it and returns false (the caller
    // rolls back, which restores the ones already dropped).
    bool dropAll(const QSqlDatabase &db) const;
    // Creates every index again; on a failure logs it and returns false.
    bool rebuildAll(const QSqlDatabase &db) const;

    // Each index's name and CREATE statement.
    const QList<std::pair<QString, QString>> &statements() const { return m_indexes; }

private:
    QList<std::pair<QString, QString>> m_indexes; // name and CREATE statement
};

} // namespace storage
