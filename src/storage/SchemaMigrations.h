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

// Extra tables the reads rely on, created the same way: the guide's on-air
// slots (see storage::guide_on_air).
const QStringList &supplementaryTables();

// Statements that remove what earlier builds kept beside the schema and no
// read uses any more; harmless on a file that never had it.
const QStringList &retiredStatements();

} // namespace storage::schema
