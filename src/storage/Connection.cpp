#include "storage/Connection.h"

#include "storage/SqliteStatement.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace storage {

namespace {

std::atomic<int> g_busyTimeoutMs{5000};
QMutex g_setupMutex;
ConnectionSetup g_setup;

ConnectionSetup currentSetup()
{
    QMutexLocker lock(&g_setupMutex);
    return g_setup;
}

std::mutex g_hookMutex;
std::function<void(const QString &)> g_writeAfterRead;

// What a watched connection's statements have done in its open transaction.
struct Watched
{
    QString path;
    bool read = false;
    bool called = false;
};

bool controlsTransaction(const char *sql)
{
    for (const char *word : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"}) {
        if (sql && qstrnicmp(sql, word, qstrlen(word)) == 0)
            return true;
    }
    return false;
}

int watchStatement(unsigned type, void *context, void *p, void *)
{
    auto *watched = static_cast<Watched *>(context);
    if (type == SQLITE_TRACE_CLOSE) {
        delete watched;
        return 0;
    }
    auto *statement = static_cast<sqlite3_stmt *>(p);
    if (sqlite3_get_autocommit(sqlite3_db_handle(statement))) {
        watched->read = watched->called = false;
        return 0;
    }
    if (controlsTransaction(sqlite3_sql(statement)))
        return 0;
    if (sqlite3_stmt_readonly(statement)) {
        watched->read = true;
    } else if (watched->read && !watched->called) {
        watched->called = true;
        std::function<void(const QString &)> hook;
        {
            std::lock_guard lock(g_hookMutex);
            hook = g_writeAfterRead;
        }
        if (hook)
            hook(watched->path);
    }
    return 0;
}

void watchWritesAfterReads(const QSqlDatabase &db, const QString &path)
{
    {
        std::lock_guard lock(g_hookMutex);
        if (!g_writeAfterRead)
            return;
    }
    if (sqlite3 *raw = sqliteHandleOf(db))
        sqlite3_trace_v2(raw, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, watchStatement, new Watched{path});
}

QStringList rolePragmas(ConnectionRole role)
{
    switch (role) {
    case ConnectionRole::Reader:
        // Reads through a memory map: the guide and search reads visit
        // thousands of pages each, and a map spares a system call per page.
        // The map covers files up to SQLite's largest (2 GiB): a large guide
        // lies at the end of the file, past a smaller map.
        return {QStringLiteral("PRAGMA mmap_size = 2147418112")};
    case ConnectionRole::SyncWriter:
        // A store rewrites a whole kind with its indexes in one transaction;
        // a page cache that holds them saves rereading pages it just wrote.
        return {QStringLiteral("PRAGMA cache_size = -131072")};
    case ConnectionRole::UserWriter:
        // The person's writes never fold the log back into the file: a
        // commit that does runs the checkpoint, with its disk syncs, before
        // the next write of the queue, and during an import the log is large.
        // The imports' and the interface's connections checkpoint as usual.
        return {QStringLiteral("PRAGMA wal_autocheckpoint = 0")};
    case ConnectionRole::GuideWriter:
        // The guide import commits a short transaction every few dozen
        // milliseconds; at SQLite's default of 1,000 pages nearly every one
        // of them would fold the log back into the file, with its disk
        // syncs, and rewrite the same index pages again and again. Folded
        // back once per 32 MiB written, the checkpoints follow the work done,
        // and the log stays below what its brief truncation at the end takes.
        return {QStringLiteral("PRAGMA wal_autocheckpoint = 8192")};
    }
    return {};
}

} // namespace

void setConnectionSetup(ConnectionSetup setup)
{
    QMutexLocker lock(&g_setupMutex);
    g_setup = std::move(setup);
}

int busyTimeoutMs()
{
    return g_busyTimeoutMs.load();
}

void setBusyTimeoutMs(int ms)
{
    g_busyTimeoutMs.store(ms < 0 ? 0 : ms);
}

void setWriteAfterReadHook(std::function<void(const QString &path)> hook)
{
    std::lock_guard lock(g_hookMutex);
    g_writeAfterRead = std::move(hook);
}

ConnectionOpenResult openConnection(const QString &connectionName, const QString &path, ConnectionRole role)
{
    ConnectionOpenResult result;
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        if (!db.open()) {
            result.error = db.lastError().text();
        } else {
            const QStringList shared = {
                QStringLiteral("PRAGMA foreign_keys = ON"),
                QStringLiteral("PRAGMA journal_mode = WAL"),
                QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs()),
                QStringLiteral("PRAGMA synchronous = NORMAL"),
                QStringLiteral("PRAGMA temp_store = MEMORY"),
            };
            QSqlQuery q(db);
            for (const QString &pragma : shared) {
                if (!q.exec(pragma)) {
                    result.failedPragma = pragma;
                    result.error = q.lastError().text();
                    break;
                }
                q.finish();
            }
            if (result.failedPragma.isEmpty()) {
                for (const QString &pragma : rolePragmas(role)) {
                    q.exec(pragma);
                    q.finish();
                }
                if (role == ConnectionRole::SyncWriter || role == ConnectionRole::GuideWriter)
                    watchWritesAfterReads(db, path);
                if (const ConnectionSetup setup = currentSetup())
                    setup(db, role);
                result.ok = true;
            }
            if (!result.ok)
                db.close();
        }
    }
    if (!result.ok)
        QSqlDatabase::removeDatabase(connectionName);
    return result;
}

} // namespace storage
