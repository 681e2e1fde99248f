#pragma once

class QSqlDatabase;

namespace storage {

// Registers the SQL function fold_name(text) on an open SQLite connection of
// Qt's driver: storage::foldName of the text, '' for NULL. Lets a backfill
// run as one UPDATE statement instead of a round trip per row. False when the
// connection's handle is not an SQLite handle or registration fails.
bool registerFoldFunction(QSqlDatabase &db);

} // namespace storage
