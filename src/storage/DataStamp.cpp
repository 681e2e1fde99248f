#include "storage/DataStamp.h"

#include <sqlite3.h>

namespace storage {

std::optional<DataStamp> dataStampOf(sqlite3 *db)
{
    if (!db)
        return std::nullopt;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<DataStamp> stamp;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        stamp = DataStamp{sqlite3_column_int64(stmt, 0), sqlite3_total_changes64(db)};
    // Reached with or without a row, since an unfinalized statement would keep sqlite3_close from
    // closing the connection.
    sqlite3_finalize(stmt);
    return stamp;
}

} // namespace storage
