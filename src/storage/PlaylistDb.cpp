/*
 * Runs the life of one playlist file: naming, creating, migrating, opening, closing and deleting
 * it. open() first closes what was held, then openFile() connects, migrates the schema, adds the
 * supplementary tables and indexes and fills in missing folded names, in that order. buildFile()
 * takes the same path through a temporary object, without a writer. With background writes on,
 * open() also starts a UserWriter and the record of pending writes, which are made and dropped
 * together. close() lets go of both, along with the connection and the caches taken from the file.
 */
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"
#include "storage/Connection.h"
#include "storage/DamagedFile.h"
#include "storage/FoldName.h"
#include "storage/GuideOnAir.h"
#include "storage/PendingUserWrites.h"
#include "storage/SchemaMigrations.h"
#include "storage/ScopedTransaction.h"
#include "storage/SearchNameCache.h"
#include "storage/SqlFoldFunction.h"
#include "storage/SqlHiddenItemFunction.h"
#include "storage/UserWriteNotices.h"
#include "storage/UserWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace storage {

namespace {

// How long opening a file waits for the person's writes an earlier owner of
// it left queued; they take milliseconds unless an import holds the file.
constexpr int kEarlierWritesWaitMs = 2000;

QString playlistsDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/playlists");
}

// Deletes a file, retrying for about a second while something (another
// connection, a virus scanner) still holds it.
bool removeFileWithRetry(const QString &path)
{
    // A file that is not there counts as removed, so a missing -wal or -shm companion costs no
    // waiting.
    if (!QFileInfo::exists(path))
        return true;
    // 20 attempts with 50 ms between them block the calling thread for about one second per file
    // at worst.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A directory in the file's place is never removed by QFile::remove.
        if (QFile::remove(path) || !QFileInfo::exists(path))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Runs the statements of one step in order and records the version only after the last of them
// succeeded. The caller holds the transaction, so the schema change and its version row are
// committed together.
bool runMigrationStep(QSqlDatabase &db, const QStringList &statements, int version,
                      const std::function<bool(int)> &markVersion)
{
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("migration failed version=v%1 error=%2 sql=%3")
                       .arg(QString::number(version), util::logValue(q.lastError().text()),
                            util::logValue(sql));
            return false;
        }
    }
    return markVersion(version);
}

} // namespace

PlaylistDb::PlaylistDb(QObject *parent)
    : QObject(parent)
{}

PlaylistDb::~PlaylistDb()
{
    close();
}

bool PlaylistDb::isValidPublicId(const QString &publicId)
{
    return util::isValidPublicId(publicId);
}

// An empty result means there is no usable path, either for a refused identifier or for a missing
// data location; callers test for it before touching a file.
QString PlaylistDb::dbPathFor(const QString &publicId)
{
    // An identifier that could leave the playlists folder never becomes a path.
    if (publicId.isEmpty() || !isValidPublicId(publicId))
        return QString();
    const QString dir = playlistsDirectory();
    if (dir.isEmpty())
        return QString();
    return dir + QStringLiteral("/%1.sqlite").arg(publicId);
}

bool PlaylistDb::removeDbFile(const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    if (!isValidPublicId(publicId)) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("cache file delete refused reason=invalid public id");
        return false;
    }
    const QString path = dbPathFor(publicId);
    if (path.isEmpty())
        return false;
    // Only the database file itself decides the result; what happens to the companions is not
    // reported.
    const bool removed = removeFileWithRetry(path);
    removeFileWithRetry(path + QStringLiteral("-wal"));
    removeFileWithRetry(path + QStringLiteral("-shm"));
    // A damaged copy set aside and the marks beside the file go with it.
    for (const QString &companion : damaged_file::companionFiles(path))
        removeFileWithRetry(companion);
    if (removed)
        qCInfo(lcDatabase()).noquote()
            << QStringLiteral("cache file deleted path=%1").arg(util::logValue(path));
    else
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("cache file delete failed path=%1").arg(util::logValue(path));
    return removed;
}

bool PlaylistDb::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool PlaylistDb::openFile(const QString &path, const QString &connectionName)
{
    // Kept before connecting, so that close() can remove the named connection even after a failed
    // open.
    m_dbPath = path;
    m_connectionName = connectionName;
    const ConnectionOpenResult opened = openConnection(m_connectionName, m_dbPath, ConnectionRole::Reader);
    if (!opened.ok) {
        if (opened.failedPragma.isEmpty())
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("open failed path=%1 error=%2")
                       .arg(util::logValue(m_dbPath), util::logValue(opened.error));
        else
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("pragma failed pragma=%1 error=%2")
                       .arg(util::logValue(opened.failedPragma), util::logValue(opened.error));
        return false;
    }
    // The false asks only for the handle of the connection opened above; Qt would otherwise try to
    // open it if it were closed.
    m_db = QSqlDatabase::database(m_connectionName, false);

    if (!applyMigrations()) {
        close();
        return false;
    }

    ensureSupplementaryIndexes();
    m_hiddenItemFunction = registerHiddenItemFunction(m_db);

    // A failure here does not fail the open: rows left with a NULL folded_name are found again by
    // the next open.
    if (!backfillFoldedNames())
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("folded_name backfill incomplete path=%1").arg(m_dbPath);
    return true;
}

bool PlaylistDb::buildFile(const QString &path)
{
    // The address of this local object goes into the connection name, which keeps it apart from
    // the connections of other live objects. A false result may leave an unfinished file at the
    // path, as nothing here deletes it.
    PlaylistDb db;
    const bool built =
        db.openFile(path, QStringLiteral("iptv_playlist_new_%1").arg(reinterpret_cast<quintptr>(&db)));
    db.close();
    return built;
}

bool PlaylistDb::open(int playlistId, const QString &publicId)
{
    // Reopening the same playlist keeps the connection, the caches and the writer as they are, so
    // a change of setBackgroundWrites() has no effect until a close.
    if (isOpen() && m_publicId == publicId)
        return true;

    // Comes before the arguments are checked, so a refused open also leaves the previous playlist
    // closed.
    close();

    if (playlistId < 1 || publicId.isEmpty())
        return false;
    if (!isValidPublicId(publicId)) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("open refused reason=invalid public id");
        return false;
    }

    if (!ensureDirectory())
        return false;

    // Set after close(), which clears it. When openFile() fails, the identifier may stay set, but
    // the shortcut at the top also asks isOpen(), so a second try really opens the file.
    m_publicId = publicId;
    if (!openFile(dbPathFor(publicId), QStringLiteral("%1_%2_%3")
                                           .arg(QStringLiteral("iptv_playlist"), publicId,
                                                QString::number(reinterpret_cast<quintptr>(this)))))
        return false;

    // The wait comes before this object's own writer is created and can hold up the open for as
    // long as kEarlierWritesWaitMs. Running out of time is only logged, and the playlist opens
    // regardless.
    if (m_backgroundWrites) {
        // What the person wrote through an earlier owner of this file (a
        // playlist left and opened again) is read here from the first read on.
        if (!UserWriter::waitForEarlierWriters(m_dbPath, kEarlierWritesWaitMs))
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("earlier writes still pending path=%1").arg(util::logValue(m_dbPath));
        m_writer = std::make_unique<UserWriter>(m_dbPath);
        m_pending = std::make_unique<PendingUserWrites>();
        // Told on the writer's thread; said on the GUI thread.
        UserWriteNotices *const notices = UserWriteNotices::instance();
        // Captures the notices object and a copy of the path, not this: the writer can still be
        // finishing its queue after close() or after this object is gone.
        m_writer->setFailureHandler([notices, path = m_dbPath](const UserWriter::Failure &failure) {
            QMetaObject::invokeMethod(
                notices,
                [notices, path, cause = failure.cause, kept = failure.kept] {
                    Q_EMIT notices->writeFailed(path, cause, kept);
                },
                Qt::QueuedConnection);
        });
    }

    qCInfo(lcDatabase()).noquote()
        << QStringLiteral("opened path=%1 schema=v%2").arg(m_dbPath, QString::number(readSchemaVersion()));
    return true;
}

bool PlaylistDb::waitForWrites(int timeoutMs)
{
    // Without a writer there is nothing queued, as the writes have already run on this connection.
    return !m_writer || m_writer->waitForSettled(timeoutMs);
}

// Settled writes are forgotten on each call, so call this before reading the file: a write that
// ended between an earlier read and this call would be missing from both. The pointer is valid
// only until close().
PendingUserWrites *PlaylistDb::pendingWrites()
{
    if (!m_writer)
        return nullptr;
    m_pending->settle(m_writer->settled());
    return m_pending.get();
}

// Can be called repeatedly, also on an object that was never opened. The parental filter and the
// background-writes setting are left alone and carry over to the next open.
void PlaylistDb::close()
{
    // Never waits: the writer finishes its queue on its own thread.
    m_writer.reset();
    m_pending.reset();
    if (m_db.isOpen())
        m_db.close();
    // Our handle must be let go before removeDatabase(), or Qt warns that the connection is still
    // in use and its queries stop working.
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_dbPath.clear();
    m_connectionName.clear();
    m_publicId.clear();
    m_hiddenItemFunction = false;
    // These caches describe the file just closed; kept, they could answer for the next playlist.
    m_onAirCache.reset();
    m_searchNames.reset();
    m_categoryCounts.clear();
}

bool PlaylistDb::ensureDirectory()
{
    const QString dir = playlistsDirectory();
    if (dir.isEmpty()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("open failed reason=AppDataLocation empty");
        return false;
    }
    // mkpath() also succeeds when the directory already exists.
    if (!QDir().mkpath(dir)) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("open failed reason=cannot create directory dir=%1").arg(util::logValue(dir));
        return false;
    }
    return true;
}

// Gives 0 for a new file, for an empty version table (MAX is then NULL, which converts to 0) and
// for a failed query. applyMigrations() then starts from step 1.
int PlaylistDb::readSchemaVersion()
{
    QSqlQuery q(m_db);
    if (!q.exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='schema_version'")) ||
        !q.next()) {
        return 0;
    }
    // Ends the first SELECT before the query object is used for the second.
    q.finish();
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

// Adds a row for each version instead of updating one, which is why readSchemaVersion() takes the
// maximum.
bool PlaylistDb::markSchemaVersion(int version)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"));
    q.addBindValue(version);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("schema version insert failed error=%1")
                                                  .arg(util::logValue(q.lastError().text()));
        return false;
    }
    return true;
}

bool PlaylistDb::applyMigrations()
{
    const int from = readSchemaVersion();
    // A file with a higher version than this build knows is also accepted, unchanged.
    if (from >= schema::kCurrentVersion)
        return true;

    qCDebug(lcDatabase()).noquote()
        << QStringLiteral("migrating schema from=%1 to=%2").arg(from).arg(schema::kCurrentVersion);

    // Must run outside a transaction: SQLite ignores it inside one. Step 6
    // rebuilds the categories table and must not cascade into the channels.
    {
        QSqlQuery off(m_db);
        off.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }

    ScopedTransaction transaction(m_db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("migration begin failed error=%1").arg(util::logValue(transaction.error()));
        return false;
    }

    const auto &steps = schema::migrationSteps();
    const auto mark = [this](int v) { return markSchemaVersion(v); };
    // Step n is stored at index n - 1: a file at version 4 continues with step 5, read from
    // steps.at(4). Each step records its own version, but all of them share one transaction, and a
    // failed step returns before the commit.
    for (int step = std::max(from, 0) + 1; step <= schema::kCurrentVersion; ++step) {
        if (!runMigrationStep(m_db, steps.at(step - 1), step, mark))
            return false;
    }

    if (!transaction.commit()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("migration commit failed error=%1").arg(util::logValue(transaction.error()));
        return false;
    }

    QSqlQuery on(m_db);
    on.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

// Runs on every open, whatever the schema version, so the statements in these lists must bear
// being repeated. Failures are logged and the open goes on.
void PlaylistDb::ensureSupplementaryIndexes()
{
    for (const QString &sql : schema::retiredStatements()) {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("retired table drop failed error=%1 sql=%2")
                       .arg(util::logValue(q.lastError().text()), util::logValue(sql));
        }
    }
    for (const QString &sql : schema::supplementaryTables()) {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("table create failed error=%1 sql=%2")
                       .arg(util::logValue(q.lastError().text()), util::logValue(sql));
        }
    }
    // The guide's on-air slots: a file from before them, or one whose
    // programmes were written without them, gets them built here, once.
    if (!guide_on_air::isCurrent(m_db)) {
        QString error;
        ScopedTransaction transaction(m_db);
        // Stops at the first part that fails. A failed rebuild can fill in error itself; if it is
        // still empty, the transaction's own message is logged instead.
        if (!transaction.begin() || !guide_on_air::rebuild(m_db, &error) || !transaction.commit()) {
            if (error.isEmpty())
                error = transaction.error();
            transaction.rollback();
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("guide on-air slots not built error=%1").arg(util::logValue(error));
        }
    }
    for (const QString &sql : schema::supplementaryIndexes()) {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("index create failed error=%1 sql=%2")
                       .arg(util::logValue(q.lastError().text()), util::logValue(sql));
        }
    }
}

// Fills folded_name where it is NULL, by one UPDATE per table when the SQL function could be
// registered, otherwise row by row from C++. One transaction covers all four tables, so a failure
// in the last one also leaves the others uncommitted.
bool PlaylistDb::backfillFoldedNames()
{
    if (!isOpen())
        return false;
    // A large backfill rewrites rows and folded-name index entries all over
    // the file; a bigger page cache for its duration keeps them from spilling.
    struct CacheBoost
    {
        // A negative cache_size counts KiB: 65536 KiB is 64 MiB, and 2000 KiB is about 2 MiB. The
        // destructor sets the smaller size on every way out of the loop body, including the early
        // returns.
        QSqlDatabase &db;
        explicit CacheBoost(QSqlDatabase &d)
            : db(d)
        {
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -65536"));
        }
        ~CacheBoost() { QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -2000")); }
    };
    ScopedTransaction transaction(m_db);
    if (!transaction.begin())
        return false;

    static const QStringList tables = {QStringLiteral("live_streams"), QStringLiteral("vod_streams"),
                                       QStringLiteral("series"), QStringLiteral("m3u_channels")};
    const bool inSql = registerFoldFunction(m_db);
    for (const QString &table : tables) {
        // With the SQL function this holds at most one dummy entry, which only says that the table
        // has work to do. Without it, it holds every row to fold, read in full so that the SELECT
        // has ended before the table is updated.
        std::vector<std::pair<qint64, QString>> pending;
        {
            // Also the cheap test of an up-to-date file: one indexed probe.
            QSqlQuery select(m_db);
            select.setForwardOnly(true);
            const QString sql = inSql
                                    ? QStringLiteral("SELECT 1 FROM %1 WHERE folded_name IS NULL LIMIT 1")
                                    : QStringLiteral("SELECT rowid, name FROM %1 WHERE folded_name IS NULL");
            if (!select.exec(sql.arg(table)))
                return false;
            while (select.next()) {
                pending.emplace_back(inSql ? 0 : select.value(0).toLongLong(),
                                     inSql ? QString() : select.value(1).toString());
            }
        }
        if (pending.empty())
            continue;

        // Created only for a table with rows to fill, so an up-to-date file does not touch the
        // cache size.
        CacheBoost boost(m_db);
        if (inSql) {
            // fold_name is storage::foldName registered on this connection;
            // a NULL name folds to '' so the row is not selected again.
            QSqlQuery update(m_db);
            if (!update.exec(
                    QStringLiteral("UPDATE %1 SET folded_name = fold_name(name) WHERE folded_name IS NULL")
                        .arg(table)))
                return false;
            continue;
        }
        QSqlQuery update(m_db);
        update.prepare(QStringLiteral("UPDATE %1 SET folded_name = ? WHERE rowid = ?").arg(table));
        // The statement is prepared once and rebound for each row: position 0 is the folded name,
        // position 1 the rowid.
        for (const auto &[rowid, name] : pending) {
            update.bindValue(0, foldName(name));
            update.bindValue(1, rowid);
            if (!update.exec())
                return false;
        }
    }
    return transaction.commit();
}

// Reads the stored meta value on each call; a kind other than exactly "m3u" gives false.
bool PlaylistDb::isM3uPlaylist()
{
    return getMetaValue(QStringLiteral("kind")) == QLatin1String("m3u");
}

} // namespace storage
