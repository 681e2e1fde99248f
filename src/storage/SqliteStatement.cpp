/*
 * Runs one prepared statement through SQLite's C API on the connection that Qt's driver holds
 * open. Values are bound in parameter order, then stepped, and finishRun ends the run so the same
 * statement can take the next values. If the constructor fails, m_stmt stays null: binding only
 * moves the counter, exec() and next() return false, and the constructor's error text stays. The
 * handle remains Qt's; only the statement is finalized here.
 */
#include "storage/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace storage {

sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The cast below is valid only for a variant that holds a sqlite3 pointer, so the type name is
    // checked first.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const QString &sql)
    : m_db(sqliteHandleOf(db))
{
    if (!m_db) {
        m_error = QStringLiteral("no SQLite connection");
        return;
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

void SqliteStatement::add(int value)
{
    if (m_stmt)
        sqlite3_bind_int(m_stmt, m_next, value);
    ++m_next;
}

void SqliteStatement::add(qint64 value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, m_next, value);
    ++m_next;
}

void SqliteStatement::add(double value)
{
    if (m_stmt)
        sqlite3_bind_double(m_stmt, m_next, value);
    ++m_next;
}

void SqliteStatement::add(const QString &text)
{
    if (m_stmt) {
        if (text.isNull()) {
            sqlite3_bind_null(m_stmt, m_next);
        } else {
            const QByteArray utf8 = text.toUtf8();
            // SQLite must copy these bytes, because utf8 is gone before the statement is stepped.
            sqlite3_bind_text(m_stmt, m_next, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
    ++m_next;
}

void SqliteStatement::addBorrowed(const QString &text)
{
    if (m_stmt) {
        // The length is in bytes, two per UTF-16 unit: 5 units give 10.
        if (text.isNull())
            sqlite3_bind_null(m_stmt, m_next);
        else
            sqlite3_bind_text16(m_stmt, m_next, text.utf16(), int(text.size() * 2), SQLITE_STATIC);
    }
    ++m_next;
}

void SqliteStatement::addBorrowedUtf8(const char *bytes, qsizetype size)
{
    // A null pointer would bind NULL, so size 0 binds an empty text instead.
    if (m_stmt)
        sqlite3_bind_text(m_stmt, m_next, size > 0 ? bytes : "", int(size), SQLITE_STATIC);
    ++m_next;
}

void SqliteStatement::addNull()
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, m_next);
    ++m_next;
}

bool SqliteStatement::exec()
{
    // SQLite numbers parameters from 1.
    m_next = 1;
    m_changes = 0;
    if (!m_stmt)
        return false;
    int rc = sqlite3_step(m_stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    const bool ok = finishRun(rc);
    if (ok)
        m_changes = sqlite3_changes(m_db);
    return ok;
}

bool SqliteStatement::next()
{
    m_next = 1;
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    finishRun(rc);
    return false;
}

int SqliteStatement::intAt(int column) const
{
    return m_stmt ? sqlite3_column_int(m_stmt, column) : 0;
}

// Ends a run that stepped to `rc`: records its error, if any, and rearms the
// statement with no values bound.
bool SqliteStatement::finishRun(int rc)
{
    const bool ok = rc == SQLITE_DONE;
    // The message is read before the reset, as later calls on the connection can replace it.
    if (ok)
        m_error.clear();
    else
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    // A reset alone keeps the bindings, including pointers to borrowed text.
    sqlite3_clear_bindings(m_stmt);
    return ok;
}

} // namespace storage
