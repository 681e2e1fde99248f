#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace storage {

// The SQLite handle behind an open Qt SQLite connection; null when the
// connection is closed or not SQLite.
sqlite3 *sqliteHandleOf(const QSqlDatabase &db);

// A prepared statement on the SQLite handle behind a Qt connection, for the
// hot loops of the sync stores: binding through the driver costs more than
// the insert itself when a store writes hundreds of thousands of rows. Values
// are bound in order with add(); exec() runs the statement and rearms it, or
// next() steps through the rows it reads.
class SqliteStatement
{
public:
    SqliteStatement(const QSqlDatabase &db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    void add(int value);
    void add(qint64 value);
    void add(double value);
    void add(const QString &text); // a null QString binds NULL, an empty one ''
    // Binds `text` without copying it: the string must stay unchanged until
    // exec() or the last next() of this run. A null QString binds NULL.
    void addBorrowed(const QString &text);
    void addNull();
    // Binds UTF-8 bytes without copying them, under the same rule as
    // addBorrowed().
    void addBorrowedUtf8(const char *bytes, qsizetype size);
    template <typename T> void add(const std::optional<T> &value)
    {
        if (value)
            add(*value);
        else
            addNull();
    }

    // Runs the statement to completion; false on an error (see lastError).
    // Bindings are cleared afterwards either way.
    bool exec();
    // Steps to the next row the statement reads: true while there is one
    // (read it with intAt). At the end or on an error (see lastError) it
    // rearms like exec() and returns false.
    bool next();
    // Column `column` (from 0) of the current row as an integer.
    int intAt(int column) const;
    // Rows changed by the last exec().
    int changes() const { return m_changes; }
    QString lastError() const { return m_error; }

private:
    bool finishRun(int rc);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_next = 1;
    int m_changes = 0;
    QString m_error;
};

} // namespace storage
