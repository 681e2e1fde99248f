/*
 * Empties a playlist database's content, guide and favourites tables and resets its sync and guide
 * state in one transaction. The public function points the worker at the database's path, queues
 * the wipe there and blocks until both the wipe and the release of the worker's connection have
 * finished. The deletes go through the worker's connection; the caller's database object supplies
 * only the open check and the path.
 */
#include "session/load/PlaylistWipe.h"

#include "core/log/LogCategories.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace app::playlist_wipe {
namespace {

bool wipeOnWorker(storage::SyncWorker *worker)
{
    if (!worker->ensureOpenOnWorker())
        return false;
    QSqlDatabase db = worker->workerDatabase();
    if (!db.transaction()) {
        qCCritical(lcDatabase).noquote()
            << QStringLiteral("begin transaction failed op=wipePlaylist error=\"%1\"")
                   .arg(db.lastError().text());
        return false;
    }
    static const QStringList tables = {
        QStringLiteral("content_categories"), QStringLiteral("live_streams"),
        QStringLiteral("vod_streams"),        QStringLiteral("series"),
        QStringLiteral("m3u_channels"),       QStringLiteral("categories"),
        QStringLiteral("epg_programmes"),     QStringLiteral("favorites"),
    };
    QSqlQuery q(db);
    for (const QString &table : tables) {
        // SQL placeholders cannot stand for a table name, so it is put into the text, from the
        // fixed list above. One failed delete rolls back those before it, so no table is left
        // emptied alone.
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            qCCritical(lcDatabase).noquote()
                << QStringLiteral("clear failed table=\"%1\" error=\"%2\"").arg(table, q.lastError().text());
            db.rollback();
            return false;
        }
    }
    // The keys stay, their values become NULL: never synced, no guide cached.
    if (!q.exec(
            QStringLiteral("UPDATE meta SET value = NULL WHERE key IN ('last_full_sync_at', 'epg_status', "
                           "'epg_content_hash', 'epg_content_length', 'epg_last_updated_at', "
                           "'epg_last_error', 'epg_source_signature')"))) {
        // Unlike a failed delete, this is only logged: the deletes are still committed and the
        // wipe can still return true.
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("reset meta failed error=\"%1\"").arg(q.lastError().text());
    }
    if (!db.commit()) {
        qCCritical(lcDatabase).noquote()
            << QStringLiteral("commit failed op=wipePlaylist error=\"%1\"").arg(db.lastError().text());
        return false;
    }
    return true;
}

} // namespace

bool wipeContentGuideAndFavorites(storage::PlaylistDb *db, storage::SyncWorker *worker)
{
    if (!db || !worker || !db->isOpen())
        return false;
    worker->attach(db->dbPath());
    QFuture<bool> wiped = worker->runQueued<bool>([worker] { return wipeOnWorker(worker); });
    wiped.waitForFinished();
    worker->releaseConnection().waitForFinished();
    // A future that ended without a result, as a cancelled one may, counts as failure; result()
    // needs one to be present.
    return wiped.resultCount() > 0 && wiped.result();
}

} // namespace app::playlist_wipe
