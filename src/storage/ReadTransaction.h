#pragma once

#include <sqlite3.h>

namespace storage {

// Holds one read transaction on a raw SQLite handle for the reads of one
// scope, when the connection is not inside a transaction already. Outside a
// transaction every statement run takes and drops the database's read lock
// (file-lock system calls in WAL mode); a read of thousands of rows one
// statement run at a time spends more on that than on the rows. The reads of
// the scope also see one state of the file.
class ReadTransaction
{
public:
    explicit ReadTransaction(sqlite3 *db)
        : m_db(db)
    {
        if (m_db && sqlite3_get_autocommit(m_db))
            m_began = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ReadTransaction()
    {
        if (m_began && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db = nullptr;
    bool m_began = false;
};

} // namespace storage
