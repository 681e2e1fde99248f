#pragma once

#include <QByteArray>

#include <sqlite3.h>

namespace storage {

// A prepared statement on a raw SQLite handle that finalizes itself; null
// (get() returns nullptr) when the handle is null or the SQL does not prepare.
// For the read paths that step through many rows without Qt's driver.
class RawStatement
{
public:
    RawStatement(sqlite3 *db, const QByteArray &sql)
    {
        if (db && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~RawStatement()
    {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
    }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace storage
