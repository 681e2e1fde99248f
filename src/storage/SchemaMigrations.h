#pragma once

#include <QList>
#include <QStringList>

namespace storage::schema {

// The schema version a migrated playlist database ends at.
constexpr int kCurrentVersion = 9;

// Statements of migration steps 1 to 9; element 0 holds step 1. Built once
// per process. Each step is followed by a stamp row in schema_version.
const QList<QStringList> &migrationSteps();

// Extra indexes the page and search reads rely on. They are created with
// IF NOT EXISTS once the file is at the current version and do not change it.
const QStringList &supplementaryIndexes();

struct NamedIndex
{
    QString name;
    QString createSql;
};
// The extra indexes on one table, for a writer that rebuilds them after
// replacing the table's rows.
QList<NamedIndex> supplementaryIndexesOf(const QString &table);

} // namespace storage::schema
