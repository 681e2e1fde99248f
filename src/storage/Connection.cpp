#include "storage/Connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <QMutex>

#include <atomic>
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
    case ConnectionRole::GuideWriter:
    case ConnectionRole::UserWriter:
        break;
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
