#include "storage/SqliteFailures.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace storage {
namespace sqlite_failures {
namespace {

thread_local SqliteFailure t_lastFailure = SqliteFailure::None;
std::atomic<quint64> g_damageReports{0};
std::atomic<DamageReports *> g_reports{nullptr};

// How much a failure tells about the file: a failure that follows from an
// earlier one (a statement of a transaction SQLite already rolled back) tells
// less and never hides it.
int weight(SqliteFailure failure)
{
    switch (failure) {
    case SqliteFailure::None:
        return 0;
    case SqliteFailure::Damaged:
        return 4;
    case SqliteFailure::DiskFull:
    case SqliteFailure::CannotWrite:
        return 3;
    case SqliteFailure::Busy:
        return 2;
    case SqliteFailure::Other:
        break;
    }
    return 1;
}

// Runs inside SQLite, on the thread of the failing statement: records and
// posts, nothing else.
void onSqliteLog(void *, int code, const char *)
{
    const int primary = code & 0xff;
    // Notices and warnings (a recovered journal, an automatic index) and
    // schema changes SQLite retries by itself are no failures.
    if (primary == SQLITE_OK || primary == SQLITE_NOTICE || primary == SQLITE_WARNING ||
        primary == SQLITE_SCHEMA || primary == SQLITE_ROW || primary == SQLITE_DONE)
        return;
    // A telling failure stays on record until taken: a later, lesser failure
    // of the same work (a rollback, a probe of an optional table) must not
    // hide it.
    const SqliteFailure failure = kindOf(code);
    note(failure);
    if (failure != SqliteFailure::Damaged)
        return;
    g_damageReports.fetch_add(1);
    if (DamageReports *reports = g_reports.load())
        QMetaObject::invokeMethod(reports, &DamageReports::reported, Qt::QueuedConnection);
}

// SQLite takes its error log only before its first connection opens: set at
// the start of the process.
const bool g_installed = sqlite3_config(SQLITE_CONFIG_LOG, &onSqliteLog, nullptr) == SQLITE_OK;

} // namespace

bool installed()
{
    return g_installed;
}

SqliteFailure takeLast()
{
    return std::exchange(t_lastFailure, SqliteFailure::None);
}

void note(SqliteFailure failure)
{
    if (weight(failure) >= weight(t_lastFailure))
        t_lastFailure = failure;
}

SqliteFailure kindOf(int resultCode, int systemErrno)
{
    switch (resultCode & 0xff) {
    case SQLITE_OK:
        return SqliteFailure::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return SqliteFailure::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SqliteFailure::Busy;
    case SQLITE_FULL:
        return SqliteFailure::DiskFull;
    case SQLITE_IOERR:
        // A disk that fails to write: it may take the write later.
        return systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG
                   ? SqliteFailure::DiskFull
                   : SqliteFailure::CannotWrite;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return SqliteFailure::CannotWrite;
    default:
        return SqliteFailure::Other;
    }
}

namespace {

// What the system said on the last failed call of `file`, 0 when unknown.
int lastErrnoOf(sqlite3_file *file)
{
    int code = 0;
    if (file && file->pMethods &&
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &code) == SQLITE_OK)
        return code;
    return 0;
}

// What the system said when the last call on `handle` failed. SQLite keeps
// it for the connection only for failures inside a statement; a failed
// commit leaves it with the file that failed: the write-ahead log (or the
// rollback journal), else the database file itself.
int lastSystemErrno(sqlite3 *handle)
{
    if (const int code = sqlite3_system_errno(handle))
        return code;
    sqlite3_file *journal = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK) {
        if (const int code = lastErrnoOf(journal))
            return code;
    }
    int code = 0;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &code) == SQLITE_OK ? code : 0;
}

} // namespace

SqliteFailure kindOfLast(sqlite3 *handle)
{
    if (!handle)
        return SqliteFailure::CannotWrite;
    const int code = sqlite3_extended_errcode(handle);
    return kindOf(code, (code & 0xff) == SQLITE_IOERR ? lastSystemErrno(handle) : 0);
}

quint64 damageReports()
{
    return g_damageReports.load();
}

} // namespace sqlite_failures

DamageReports *DamageReports::instance()
{
    static DamageReports *reports = [] {
        auto *created = new DamageReports();
        sqlite_failures::g_reports.store(created);
        return created;
    }();
    return reports;
}

} // namespace storage
