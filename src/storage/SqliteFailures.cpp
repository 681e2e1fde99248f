#include "storage/SqliteFailures.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <sqlite3.h>

#include <atomic>
#include <utility>

namespace storage {
namespace sqlite_failures {
namespace {

thread_local int t_lastFailure = 0;
std::atomic<quint64> g_damageReports{0};
std::atomic<DamageReports *> g_reports{nullptr};

bool isDamageCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// How much a failure tells about the file: a failure that follows from an
// earlier one (a statement of a transaction SQLite already rolled back) tells
// less and never hides it.
int weight(int code)
{
    if (code == SQLITE_OK)
        return 0;
    if (isDamageCode(code))
        return 4;
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return 3;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return 2;
    default:
        return 1;
    }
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
    if (weight(code) >= weight(t_lastFailure))
        t_lastFailure = code;
    if (!isDamageCode(code))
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

int takeLast()
{
    return std::exchange(t_lastFailure, 0);
}

SqliteFailure kindOf(int resultCode)
{
    if (resultCode == SQLITE_OK)
        return SqliteFailure::None;
    if (isDamageCode(resultCode))
        return SqliteFailure::Damaged;
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SqliteFailure::Busy;
    case SQLITE_FULL:
        return SqliteFailure::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return SqliteFailure::ReadOnly;
    default:
        return SqliteFailure::Other;
    }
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
