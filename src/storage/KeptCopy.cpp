#include "storage/KeptCopy.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace storage {
namespace kept_copy {
namespace {

constexpr char kSuffix[] = "-kept";
constexpr char kSchema[] = "kept";
const char *const kJournalSuffixes[] = {"-wal", "-shm"};

// The copy's tables carry names of their own: a trigger's statements name
// the table they change without its database, and SQLite looks the name up
// in the main file before the attached ones.
const char *const kTables[] = {
    "CREATE TABLE IF NOT EXISTS kept.kept_favorites (type TEXT NOT NULL, xtream_id INTEGER NOT NULL, "
    "name TEXT, icon_url TEXT, added_at INTEGER, url TEXT, PRIMARY KEY (type, xtream_id))",
    "CREATE TABLE IF NOT EXISTS kept.kept_progress (type TEXT NOT NULL, xtream_id INTEGER NOT NULL, "
    "series_id INTEGER, position_secs INTEGER, duration_secs INTEGER, updated_at INTEGER, "
    "PRIMARY KEY (type, xtream_id))",
    "CREATE TABLE IF NOT EXISTS kept.kept_browsing (key TEXT PRIMARY KEY NOT NULL, value TEXT)",
};

// The meta values that are the person's: the last tab and the last category of each tab.
#define KEPT_BROWSING(row) "(" row ".key = 'last_tab' OR " row ".key LIKE 'last_category:%')"

// Each change of a row of the person's in the file, made in the copy by the
// same statement's transaction. A favourite or position is named by its kind
// and id (the tables' unique key).
const char *const kTriggers[] = {
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_favorite_added AFTER INSERT ON main.favorites BEGIN "
    "INSERT OR REPLACE INTO kept_favorites (type, xtream_id, name, icon_url, added_at, url) "
    "VALUES (new.type, new.xtream_id, new.name, new.icon_url, new.added_at, new.url); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_favorite_changed AFTER UPDATE ON main.favorites BEGIN "
    "DELETE FROM kept_favorites WHERE type = old.type AND xtream_id = old.xtream_id; "
    "INSERT OR REPLACE INTO kept_favorites (type, xtream_id, name, icon_url, added_at, url) "
    "VALUES (new.type, new.xtream_id, new.name, new.icon_url, new.added_at, new.url); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_favorite_removed AFTER DELETE ON main.favorites BEGIN "
    "DELETE FROM kept_favorites WHERE type = old.type AND xtream_id = old.xtream_id; END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_progress_added AFTER INSERT ON main.watch_progress BEGIN "
    "INSERT OR REPLACE INTO kept_progress (type, xtream_id, series_id, position_secs, duration_secs, "
    "updated_at) VALUES (new.type, new.xtream_id, new.series_id, new.position_secs, new.duration_secs, "
    "new.updated_at); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_progress_changed AFTER UPDATE ON main.watch_progress BEGIN "
    "DELETE FROM kept_progress WHERE type = old.type AND xtream_id = old.xtream_id; "
    "INSERT OR REPLACE INTO kept_progress (type, xtream_id, series_id, position_secs, duration_secs, "
    "updated_at) VALUES (new.type, new.xtream_id, new.series_id, new.position_secs, new.duration_secs, "
    "new.updated_at); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_progress_removed AFTER DELETE ON main.watch_progress BEGIN "
    "DELETE FROM kept_progress WHERE type = old.type AND xtream_id = old.xtream_id; END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_browsing_added AFTER INSERT ON main.meta "
    "WHEN " KEPT_BROWSING(
        "new") " BEGIN "
               "INSERT OR REPLACE INTO kept_browsing (key, value) VALUES (new.key, new.value); END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_browsing_changed AFTER UPDATE ON main.meta "
    "WHEN " KEPT_BROWSING("old") " OR " KEPT_BROWSING(
        "new") " BEGIN "
               "DELETE FROM kept_browsing WHERE key = old.key; "
               "INSERT OR REPLACE INTO kept_browsing (key, value) SELECT new.key, new.value "
               "WHERE " KEPT_BROWSING("new") "; END",
    "CREATE TEMP TRIGGER IF NOT EXISTS kept_browsing_removed AFTER DELETE ON main.meta "
    "WHEN " KEPT_BROWSING("old") " BEGIN DELETE FROM kept_browsing WHERE key = old.key; END",
};

const char *const kTriggerNames[] = {
    "kept_favorite_added", "kept_favorite_changed", "kept_favorite_removed",
    "kept_progress_added", "kept_progress_changed", "kept_progress_removed",
    "kept_browsing_added", "kept_browsing_changed", "kept_browsing_removed",
};

// The person's rows of the file and of the copy, column for column.
constexpr char kFileFavorites[] = "SELECT type, xtream_id, name, icon_url, added_at, url FROM main.favorites";
constexpr char kCopyFavorites[] = "SELECT type, xtream_id, name, icon_url, added_at, url FROM kept_favorites";
constexpr char kFileProgress[] =
    "SELECT type, xtream_id, series_id, position_secs, duration_secs, updated_at "
    "FROM main.watch_progress";
constexpr char kCopyProgress[] =
    "SELECT type, xtream_id, series_id, position_secs, duration_secs, updated_at "
    "FROM kept_progress";
constexpr char kFileBrowsing[] = "SELECT key, value FROM main.meta WHERE " KEPT_BROWSING("meta");
constexpr char kCopyBrowsing[] = "SELECT key, value FROM kept_browsing";

bool exec(sqlite3 *db, const QByteArray &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    qCWarning(lcDatabase()).noquote() << QStringLiteral("copy of the person's rows failed error=%1 sql=%2")
                                             .arg(util::logValue(QString::fromUtf8(error ? error : "")),
                                                  util::logValue(QString::fromUtf8(sql.left(80))));
    sqlite3_free(error);
    return false;
}

// The first value of the first row of `sql`; empty when it fails.
std::optional<QByteArray> scalar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    std::optional<QByteArray> value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            value = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                               sqlite3_column_bytes(stmt, 0));
        else if (rc == SQLITE_DONE)
            value = QByteArray();
    }
    sqlite3_finalize(stmt);
    return value;
}

// A file in the copy's place that is not SQLite's (an older program kept its
// copy as a plain file, which holds rows the person may have removed since).
bool isForeignFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(16);
    return !head.isEmpty() && head != QByteArrayLiteral("SQLite format 3\0");
}

void removeCopy(const QString &file)
{
    for (const char *suffix : kJournalSuffixes)
        QFile::remove(file + QLatin1String(suffix));
    QFile::remove(file);
}

bool attachFile(sqlite3 *db, const QString &file)
{
    sqlite3_stmt *stmt = nullptr;
    bool attached = false;
    if (sqlite3_prepare_v2(db, "ATTACH ?1 AS kept", -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray name = QFile::encodeName(file);
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        attached = sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return attached;
}

// Sets up the attached copy: its log, its tables, the triggers. Returns the
// failure's code (SQLITE_OK when set up).
int setUp(sqlite3 *db)
{
    // The copy shares the file's way of committing: a log, synced at checkpoints.
    const std::optional<QByteArray> mode = scalar(db, "PRAGMA kept.journal_mode");
    if (!mode)
        return sqlite3_extended_errcode(db);
    if (*mode != "wal" && !scalar(db, "PRAGMA kept.journal_mode = WAL"))
        return sqlite3_extended_errcode(db);
    exec(db, "PRAGMA kept.synchronous = NORMAL");
    const std::optional<QByteArray> tables =
        scalar(db, "SELECT COUNT(*) FROM kept.sqlite_master WHERE type = 'table' AND name IN "
                   "('kept_favorites', 'kept_progress', 'kept_browsing')");
    if (!tables)
        return sqlite3_extended_errcode(db);
    if (tables->toInt() < 3) {
        for (const char *sql : kTables) {
            if (!exec(db, sql))
                return sqlite3_extended_errcode(db);
        }
    }
    for (const char *sql : kTriggers) {
        if (!exec(db, sql))
            return sqlite3_extended_errcode(db);
    }
    return SQLITE_OK;
}

void detach(sqlite3 *db)
{
    for (const char *name : kTriggerNames)
        sqlite3_exec(db, QByteArray("DROP TRIGGER IF EXISTS temp.").append(name).constData(), nullptr,
                     nullptr, nullptr);
    sqlite3_exec(db, "DETACH kept", nullptr, nullptr, nullptr);
}

bool differs(sqlite3 *db, const char *file, const char *copy, bool &differ)
{
    const QByteArray sql = QByteArray("SELECT EXISTS (") + file + " EXCEPT " + copy + ") OR EXISTS (" + copy +
                           " EXCEPT " + file + ")";
    const std::optional<QByteArray> answer = scalar(db, sql.constData());
    if (!answer)
        return false;
    differ = differ || answer->toInt() != 0;
    return true;
}

QVariant columnValue(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    }
}

bool readAll(sqlite3 *db, const char *sql, QList<QVariantList> &rows)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << columnValue(stmt, i);
        rows << row;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

} // namespace

QString fileOf(const QString &path)
{
    return path + QLatin1String(kSuffix);
}

QStringList filesOf(const QString &path)
{
    QStringList files{fileOf(path)};
    for (const char *suffix : kJournalSuffixes)
        files << fileOf(path) + QLatin1String(suffix);
    return files;
}

bool isAttached(sqlite3 *db)
{
    return db && sqlite3_db_filename(db, kSchema) != nullptr;
}

bool attach(sqlite3 *db)
{
    if (!db)
        return false;
    if (isAttached(db))
        return true;
    const char *mainFile = sqlite3_db_filename(db, "main");
    if (!mainFile || !*mainFile)
        return false;
    const QString file = fileOf(QFile::decodeName(mainFile));
    if (isForeignFile(file))
        removeCopy(file);
    int code = SQLITE_CANTOPEN;
    for (int attempt = 0; attempt < 2; ++attempt) {
        code = attachFile(db, file) ? setUp(db) : sqlite3_extended_errcode(db);
        if (code == SQLITE_OK)
            return true;
        detach(db);
        // A copy SQLite cannot read is no copy: made anew from the file.
        const int primary = code & 0xff;
        if (attempt > 0 || (primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT))
            break;
        removeCopy(file);
    }
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("copy of the person's rows not attached path=%1 error=%2")
               .arg(util::logValue(file), QString::number(code));
    return false;
}

bool bringInStep(sqlite3 *db)
{
    if (!isAttached(db))
        return false;
    bool differ = false;
    if (!differs(db, kFileFavorites, kCopyFavorites, differ) ||
        !differs(db, kFileProgress, kCopyProgress, differ) ||
        !differs(db, kFileBrowsing, kCopyBrowsing, differ))
        return false;
    if (!differ)
        return true;
    const bool rewritten =
        exec(db, "DELETE FROM kept_favorites") &&
        exec(db, QByteArray("INSERT INTO kept_favorites (type, xtream_id, name, icon_url, added_at, url) ") +
                     kFileFavorites) &&
        exec(db, "DELETE FROM kept_progress") &&
        exec(db, QByteArray("INSERT INTO kept_progress (type, xtream_id, series_id, position_secs, "
                            "duration_secs, updated_at) ") +
                     kFileProgress) &&
        exec(db, "DELETE FROM kept_browsing") &&
        exec(db, QByteArray("INSERT INTO kept_browsing (key, value) ") + kFileBrowsing);
    if (rewritten)
        qCInfo(lcDatabase()).noquote()
            << QStringLiteral("copy of the person's rows brought in step path=%1")
                   .arg(util::logValue(QFile::decodeName(sqlite3_db_filename(db, "main"))));
    return rewritten;
}

std::optional<Rows> read(const QString &path)
{
    const QString file = fileOf(path);
    if (!QFileInfo::exists(file))
        return std::nullopt;
    sqlite3 *db = nullptr;
    // Read-write: the copy's log, left by a process that ended, is taken in.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs());
    Rows rows;
    const bool read = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                      readAll(db, kCopyFavorites, rows.favorites) &&
                      readAll(db, kCopyProgress, rows.progress) && readAll(db, kCopyBrowsing, rows.browsing);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (!read)
        return std::nullopt;
    return rows;
}

} // namespace kept_copy
} // namespace storage
