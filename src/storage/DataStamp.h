#pragma once

#include <QtGlobal>

#include <optional>

struct sqlite3;

namespace storage {

// What tells whether a file read through `db` may have changed since an
// earlier look: SQLite's data version (moves with every commit of another
// connection) and the rows this connection has changed in all. Equal stamps
// mean the same content; absent when the version cannot be read.
struct DataStamp
{
    qint64 dataVersion = -1;
    qint64 ownChanges = -1;
    friend bool operator==(const DataStamp &a, const DataStamp &b)
    {
        return a.dataVersion == b.dataVersion && a.ownChanges == b.ownChanges;
    }
    friend bool operator!=(const DataStamp &a, const DataStamp &b) { return !(a == b); }
};

std::optional<DataStamp> dataStampOf(sqlite3 *db);

} // namespace storage
