/*
 * Runs up to two checkpoints on the caller's own connection, and borrows its busy timeout for the
 * second one.
 */
#include "storage/WalCheckpoint.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace storage {

void checkpointBriefly(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    q.finish();
    // A missing log has size 0 and passes; so does one of exactly the limit.
    if (QFileInfo(db.databaseName() + QStringLiteral("-wal")).size() > kBriefTruncateBytes)
        return;
    qint64 busyTimeoutMs = -1;
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        busyTimeoutMs = q.value(0).toLongLong();
    q.finish();
    // Without the old value, the zero set below could not be undone.
    if (busyTimeoutMs < 0)
        return;
    q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    q.finish();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
}

} // namespace storage
