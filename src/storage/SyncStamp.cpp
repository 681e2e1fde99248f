/*
 * Fetches a single stored timestamp through a throwaway SQLite connection. Each call takes a fresh
 * connection name from an atomic counter, opens, queries, closes and unregisters, so calls share
 * nothing but that counter.
 */
#include "storage/SyncStamp.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace storage {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("sync-stamp-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

std::optional<qint64> readLastFullSyncAt(const QString &path)
{
    // Opening a missing file read-only fails anyway; asking first keeps the
    // driver's warning out of the log.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    const QString name = nextConnectionName();
    std::optional<qint64> result;
    {
        // The handle and the query must be gone before removeDatabase below, which warns about a
        // connection still in use; this block ends their lives first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'"));
            if (q.exec()) {
                bool ok = false;
                // No row, an empty value or text that is not a number all give 0; only a failed
                // open or query leaves the result empty.
                const qint64 value = q.next() ? q.value(0).toString().toLongLong(&ok, 10) : 0;
                result = ok && value > 0 ? value : 0;
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace storage
