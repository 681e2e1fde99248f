/*
 * Keeps a copy of the person's rows in a second SQLite file beside the main one, attached to the
 * same connection under the name "kept". Attaching checks the copy, gives an empty one its tables
 * and installs temporary triggers, which then repeat row changes in the copy and raise a counter
 * on both sides. An identity and that counter form a stamp, held in the file's meta table and in
 * the copy. bringInStep() needs an attached copy and refills it from the file when the stamps
 * differ. read() opens the copy by itself, without the main file, and belongsTo() decides whether
 * its rows go with a given file.
 */
#include "storage/KeptCopy.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/PersonRows.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace storage {
namespace kept_copy {

// Both are keys of the file's meta table. The identity ties a copy to one file and the counter
// shows how far the copy has followed it; the counter alone would not do, as two files can reach
// the same number.
const char kIdentityKey[] = "kept_identity";
const char kChangesKey[] = "kept_changes";

namespace {

// attach() cuts this suffix off again by its sizeof, so it has to stay an array and not become a
// pointer.
constexpr char kSuffix[] = "-kept";
// The SQL in this code spells the schema name out as "kept", so a change here has to be made there
// too.
constexpr char kSchema[] = "kept";
const char *const kJournalSuffixes[] = {"-wal", "-shm"};

// The copy's shape: raised whenever the person's rows gain or lose a column,
// so that a copy of an older shape is made anew from the file.
constexpr int kCopyVersion = 1;

// Failures that say the copy is busy now, not that it is broken: it is left
// as it is.
bool isPassing(int code)
{
    // An extended code carries its primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

// The stamp's own table in the copy: one row.
constexpr char kStampTable[] = "kept_stamp";

// What a change of the person's rows does to both stamps, inside a trigger
// (whose statements name their tables unqualified: `meta` is the file's, the
// copy has none).
QByteArray bumpStatements()
{
    // The meta value is text, hence the cast. While the file has no counter yet, the second UPDATE
    // matches no row and only the copy's count moves; bringInStep() then makes the key and refills
    // the copy.
    return QByteArray("UPDATE ") + kStampTable +
           " SET changes = changes + 1; UPDATE meta SET value = "
           "CAST(value AS INTEGER) + 1 WHERE key = '" +
           kChangesKey + "'; ";
}

QList<QByteArray> createStatements()
{
    QList<QByteArray> statements;
    for (const person_rows::Table &table : person_rows::tables()) {
        QByteArray columns;
        // Columns are declared without a type, so the copy stores values as they come and converts
        // none. Key columns need NOT NULL spelled out, because SQLite otherwise admits NULL in
        // such a primary key. With columns a, b, c and two key columns this gives "a NOT NULL, b
        // NOT NULL, c, ".
        for (int i = 0; i < table.columns.size(); ++i)
            columns += table.columns.at(i) + (i < table.keyColumns ? " NOT NULL, " : ", ");
        QByteArray key;
        for (int i = 0; i < table.keyColumns; ++i)
            key += (i > 0 ? ", " : "") + table.columns.at(i);
        statements << "CREATE TABLE kept." + QByteArray(table.copyName) + " (" + columns + "PRIMARY KEY (" +
                          key + "))";
    }
    // The table itself does not enforce its single row; setUp(), copyStamp() and bringInStep()
    // each refuse any other number.
    statements << QByteArray("CREATE TABLE kept.") + kStampTable +
                      " (identity TEXT NOT NULL, changes INTEGER NOT NULL, file TEXT NOT NULL)";
    return statements;
}

// Creating and dropping share this name, so detach() finds exactly the triggers that
// triggerStatements() made.
QByteArray triggerName(const person_rows::Table &table, const char *event)
{
    return QByteArray(table.copyName) + '_' + event;
}

QByteArray keyMatch(const person_rows::Table &table, const QByteArray &row)
{
    // For key columns a and b and the row "old" the result is "a = old.a AND b = old.b".
    QByteArray match;
    for (int i = 0; i < table.keyColumns; ++i)
        match += (i > 0 ? " AND " : "") + table.columns.at(i) + " = " + row + '.' + table.columns.at(i);
    return match;
}

// Each change of a row of the person's in the file, made in the copy by the
// same statement's transaction, with both stamps raised.
QList<QByteArray> triggerStatements()
{
    QList<QByteArray> statements;
    for (const person_rows::Table &table : person_rows::tables()) {
        const QByteArray copy = table.copyName;
        // The SELECT has no FROM, so it yields one row when the new row passes the filter and none
        // otherwise. OR REPLACE takes over a row of the same key that the copy already holds.
        const QByteArray insertNew =
            "INSERT OR REPLACE INTO " + copy + " (" + person_rows::columnList(table) + ") SELECT " +
            person_rows::columnList(table, "new.") + " WHERE " + person_rows::filterFor(table, "new") + "; ";
        // Matches the old key, so an update that changes the key leaves no row behind under the
        // former one.
        const QByteArray deleteOld = "DELETE FROM " + copy + " WHERE " + keyMatch(table, "old") + "; ";
        const QByteArray on = QByteArray(" ON main.") + table.name;
        // A temporary trigger belongs to this connection alone: the file's own schema stays as it
        // is, and connections without the copy never run statements that name its tables. The WHEN
        // filter keeps other rows of the table from raising the counters.
        statements << "CREATE TEMP TRIGGER IF NOT EXISTS " + triggerName(table, "added") + " AFTER INSERT" +
                          on + " WHEN " + person_rows::filterFor(table, "new") + " BEGIN " + insertNew +
                          bumpStatements() + "END";
        // Either side passing the filter is enough. A row that stops being the person's passes as
        // old only: it is deleted, the insert adds nothing, and the counters still rise. A row
        // that becomes the person's passes as new only and is inserted.
        statements << "CREATE TEMP TRIGGER IF NOT EXISTS " + triggerName(table, "changed") + " AFTER UPDATE" +
                          on + " WHEN " + person_rows::filterFor(table, "old") + " OR " +
                          person_rows::filterFor(table, "new") + " BEGIN " + deleteOld + insertNew +
                          bumpStatements() + "END";
        statements << "CREATE TEMP TRIGGER IF NOT EXISTS " + triggerName(table, "removed") + " AFTER DELETE" +
                          on + " WHEN " + person_rows::filterFor(table, "old") + " BEGIN " + deleteOld +
                          bumpStatements() + "END";
    }
    return statements;
}

QByteArray selectFromCopy(const person_rows::Table &table)
{
    // The table name carries no schema, so the same text works where the copy is attached and in
    // read(), where the copy is the main database.
    return "SELECT " + person_rows::columnList(table) + " FROM " + table.copyName;
}

bool exec(sqlite3 *db, const QByteArray &sql)
{
    // SQLite allocates the message, so it has to be released with sqlite3_free(), which accepts
    // null.
    char *error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    qCWarning(lcDatabase()).noquote() << QStringLiteral("copy of the person's rows failed error=%1 sql=%2")
                                             .arg(util::logValue(QString::fromUtf8(error ? error : "")),
                                                  util::logValue(QString::fromUtf8(sql.left(80))));
    sqlite3_free(error);
    return false;
}

// The first value of the first row of `sql`; empty when there is no row,
// nothing when it fails.
std::optional<QByteArray> scalar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    std::optional<QByteArray> value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(stmt);
        // A NULL value gives an empty array just as a missing row does; callers that must tell the
        // two apart use readAll().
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
    // A file that is missing or cannot be opened is not called foreign; attaching it then reports
    // the real error.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The SQLite header is 16 bytes, the 15 visible characters and a zero byte, which the literal
    // includes. A shorter file that is not empty compares unequal and counts as foreign; an empty
    // one does not, since SQLite takes it for a new database.
    const QByteArray head = f.read(16);
    return !head.isEmpty() && head != QByteArrayLiteral("SQLite format 3\0");
}

void removeCopy(const QString &file)
{
    // The journals go first, so that an interruption here cannot leave a log waiting for the next
    // database made under the same name. The copy must be detached before this runs.
    for (const char *suffix : kJournalSuffixes)
        QFile::remove(file + QLatin1String(suffix));
    QFile::remove(file);
}

QString copyFileOf(sqlite3 *db)
{
    const char *mainFile = sqlite3_db_filename(db, "main");
    // A database in memory or a temporary one has no file name, so it gets no copy and attach()
    // returns false.
    if (!mainFile || !*mainFile)
        return QString();
    return fileOf(QFile::decodeName(mainFile));
}

bool attachFile(sqlite3 *db, const QString &file)
{
    sqlite3_stmt *stmt = nullptr;
    bool attached = false;
    // The path is bound as a parameter, so quotes in it need no escaping.
    if (sqlite3_prepare_v2(db, "ATTACH ?1 AS kept", -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray name = QFile::encodeName(file);
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        attached = sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return attached;
}

int lastCode(sqlite3 *db)
{
    // Ask straight after the failure, since the next call on the connection can replace the code.
    // A failure for which SQLite holds no error becomes SQLITE_ERROR, so a failing path never
    // returns SQLITE_OK.
    const int code = sqlite3_extended_errcode(db);
    return code == SQLITE_OK ? SQLITE_ERROR : code;
}

// Makes the tables of a new copy, its stamp (no identity yet: it is the
// file's only once brought in step) and its version, in one transaction.
int makeTables(sqlite3 *db, const QString &fileName)
{
    // A savepoint also works inside a transaction that is already open, where BEGIN would fail.
    if (!exec(db, "SAVEPOINT kept_tables"))
        return lastCode(db);
    bool made = true;
    for (const QByteArray &sql : createStatements())
        made = made && exec(db, sql);
    // An empty identity equals none that fileStamp() makes, so the first bringInStep() always
    // fills the new copy.
    sqlite3_stmt *stmt = nullptr;
    if (made &&
        sqlite3_prepare_v2(db, "INSERT INTO kept.kept_stamp (identity, changes, file) VALUES ('', -1, ?1)",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray name = fileName.toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        made = sqlite3_step(stmt) == SQLITE_DONE;
    } else {
        made = false;
    }
    sqlite3_finalize(stmt);
    made = made && exec(db, QByteArray("PRAGMA kept.user_version = ") + QByteArray::number(kCopyVersion));
    if (!made) {
        // Taken before the roll-back, whose own result would replace it. ROLLBACK TO leaves the
        // savepoint open, so a RELEASE has to follow.
        const int code = lastCode(db);
        sqlite3_exec(db, "ROLLBACK TO kept_tables; RELEASE kept_tables", nullptr, nullptr, nullptr);
        return code;
    }
    return exec(db, "RELEASE kept_tables") ? SQLITE_OK : lastCode(db);
}

// Sets up the attached copy: its log, a check of every page, its tables (of
// this shape), the triggers. Returns the failure's code (SQLITE_OK when set
// up; SQLITE_CORRUPT for a page that does not read, SQLITE_SCHEMA for an
// older shape).
int setUp(sqlite3 *db, const QString &fileName)
{
    // The copy shares the file's way of committing: a log, synced at checkpoints.
    const std::optional<QByteArray> mode = scalar(db, "PRAGMA kept.journal_mode");
    if (!mode)
        return lastCode(db);
    // WAL mode is recorded in the database file, so a copy that already has it is not switched
    // again.
    if (*mode != "wal" && !scalar(db, "PRAGMA kept.journal_mode = WAL"))
        return lastCode(db);
    // Unlike the journal mode, this setting belongs to the connection and has to be made at each
    // attach.
    exec(db, "PRAGMA kept.synchronous = NORMAL");
    // A few pages: every one is read, so that a damaged one is found here
    // rather than by the person's write.
    const std::optional<QByteArray> check = scalar(db, "PRAGMA kept.quick_check(1)");
    // No answer means the check could not run, perhaps because the copy is busy; an answer other
    // than "ok" means damage, and attach() then makes the copy anew.
    if (!check)
        return lastCode(db);
    if (*check != "ok")
        return SQLITE_CORRUPT;
    const std::optional<QByteArray> version = scalar(db, "PRAGMA kept.user_version");
    const std::optional<QByteArray> tables = scalar(db, "SELECT COUNT(*) FROM kept.sqlite_master");
    if (!version || !tables)
        return lastCode(db);
    // The count comes before the version because a database just created has version 0, which
    // would otherwise read as an older shape.
    if (tables->toInt() == 0) {
        if (const int made = makeTables(db, fileName); made != SQLITE_OK)
            return made;
    } else if (version->toInt() != kCopyVersion) {
        return SQLITE_SCHEMA;
    }
    const std::optional<QByteArray> stamps = scalar(db, "SELECT COUNT(*) FROM kept.kept_stamp");
    // A missing stamp table fails as an ordinary SQL error and is reported as a wrong shape, while
    // a busy copy keeps its own code so that attach() leaves it in place.
    if (!stamps)
        return isPassing(lastCode(db)) ? lastCode(db) : SQLITE_SCHEMA;
    if (stamps->toInt() != 1)
        return SQLITE_SCHEMA;
    // The triggers come last, once the copy has passed its checks: a trigger that cannot write its
    // table would make the person's own write fail.
    for (const QByteArray &sql : triggerStatements()) {
        if (!exec(db, sql))
            return lastCode(db);
    }
    return SQLITE_OK;
}

bool differs(sqlite3 *db, const QByteArray &file, const QByteArray &copy, bool &differ)
{
    // EXCEPT works one way only, so both directions are asked: with A in the file and A, B in the
    // copy, only the second finds B. It treats two NULLs as equal, which a comparison with = would
    // not.
    const QByteArray sql =
        "SELECT EXISTS (" + file + " EXCEPT " + copy + ") OR EXISTS (" + copy + " EXCEPT " + file + ")";
    const std::optional<QByteArray> answer = scalar(db, sql.constData());
    if (!answer)
        return false;
    // Adds to what earlier tables found and never clears it; the return value only says whether
    // the comparison ran.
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
        // The invalid QVariant is what bringInStep() recognises with isNull() as a missing meta
        // key.
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    }
}

bool readAll(sqlite3 *db, const QByteArray &sql, QList<QVariantList> &rows)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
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
    // Rows read before a failure stay in the list, so it counts only when this returns true.
    return rc == SQLITE_DONE;
}

// The file's side of the stamp, read through `db`; its identity made when it
// has none (inside a write transaction).
std::optional<Stamp> fileStamp(sqlite3 *db, bool makeIdentity)
{
    const QByteArray select = QByteArray("SELECT value FROM main.meta WHERE key = '");
    std::optional<QByteArray> identity = scalar(db, (select + kIdentityKey + "'").constData());
    std::optional<QByteArray> changes = scalar(db, (select + kChangesKey + "'").constData());
    if (!identity || !changes)
        return std::nullopt;
    // When either key is missing both are written anew. The fresh identity, 16 random bytes as 32
    // hex digits, matches no existing copy, so an old counter is never carried on under it.
    if (makeIdentity && (identity->isEmpty() || changes->isEmpty())) {
        if (!exec(db, QByteArray("INSERT OR REPLACE INTO main.meta (key, value) VALUES ('") + kIdentityKey +
                          "', lower(hex(randomblob(16)))), ('" + kChangesKey + "', '0')"))
            return std::nullopt;
        // SQLite made the random value inside the statement, so it has to be read back.
        identity = scalar(db, (select + kIdentityKey + "'").constData());
        changes = scalar(db, (select + kChangesKey + "'").constData());
        if (!identity || !changes)
            return std::nullopt;
    }
    Stamp stamp;
    stamp.identity = QString::fromUtf8(*identity);
    // A missing counter becomes -1, apart from the 0 a new one starts at.
    stamp.changes = changes->isEmpty() ? -1 : changes->toLongLong();
    return stamp;
}

std::optional<Stamp> copyStamp(sqlite3 *db, const char *schema)
{
    const QByteArray sql = QByteArray("SELECT identity, changes, file FROM ") + schema + ".kept_stamp";
    QList<QVariantList> rows;
    if (!readAll(db, sql, rows) || rows.size() != 1)
        return std::nullopt;
    Stamp stamp;
    stamp.identity = rows.first().value(0).toString();
    stamp.changes = rows.first().value(1).toLongLong();
    stamp.fileName = rows.first().value(2).toString();
    return stamp;
}

} // namespace

QString fileOf(const QString &path)
{
    return path + QLatin1String(kSuffix);
}

QStringList filesOf(const QString &path)
{
    // For "list.db" these are "list.db-kept", "list.db-kept-wal" and "list.db-kept-shm".
    QStringList files{fileOf(path)};
    for (const char *suffix : kJournalSuffixes)
        files << fileOf(path) + QLatin1String(suffix);
    return files;
}

bool isAttached(sqlite3 *db)
{
    // SQLite returns null for a schema name the connection does not have, which makes this a test
    // without a statement.
    return db && sqlite3_db_filename(db, kSchema) != nullptr;
}

void detach(sqlite3 *db)
{
    if (!db)
        return;
    // Triggers go before the copy: left behind, they would name tables that are gone and fail the
    // next write to the file. They are dropped even when nothing is attached, and IF EXISTS covers
    // a set-up that stopped halfway.
    for (const person_rows::Table &table : person_rows::tables()) {
        for (const char *event : {"added", "changed", "removed"})
            sqlite3_exec(db, ("DROP TRIGGER IF EXISTS temp." + triggerName(table, event)).constData(),
                         nullptr, nullptr, nullptr);
    }
    if (isAttached(db))
        sqlite3_exec(db, "DETACH kept", nullptr, nullptr, nullptr);
}

bool attach(sqlite3 *db)
{
    if (!db)
        return false;
    if (isAttached(db))
        return true;
    const QString file = copyFileOf(db);
    if (file.isEmpty())
        return false;
    // sizeof counts the closing zero, so 6 - 1 = 5 characters come off and "list.db-kept" gives
    // "list.db". Only the name goes into the stamp, so moving both files to another folder keeps
    // them matched.
    const QString fileName = QFileInfo(file.chopped(int(sizeof(kSuffix)) - 1)).fileName();
    if (isForeignFile(file))
        removeCopy(file);
    int code = SQLITE_CANTOPEN;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The code is taken here because detach() below runs statements of its own.
        code = attachFile(db, file) ? setUp(db, fileName) : lastCode(db);
        if (code == SQLITE_OK)
            return true;
        // Also undoes a partial set-up, so that the file is closed before it may be removed and
        // the second attempt starts afresh.
        detach(db);
        // A copy that cannot be read whole, of an older shape or that cannot
        // be written is no copy: made anew from the file. One that is only
        // busy now is left to its writer.
        if (attempt > 0 || isPassing(code))
            break;
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("copy of the person's rows made anew path=%1 error=%2")
                   .arg(util::logValue(file), QString::number(code));
        removeCopy(file);
    }
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("copy of the person's rows not attached path=%1 error=%2")
               .arg(util::logValue(file), QString::number(code));
    return false;
}

bool remake(sqlite3 *db)
{
    const QString file = copyFileOf(db);
    if (file.isEmpty())
        return false;
    detach(db);
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("copy of the person's rows failed under a write, made anew path=%1")
               .arg(util::logValue(file));
    removeCopy(file);
    // The new copy has tables and triggers but no rows of the file yet; bringInStep() has to
    // follow to fill it.
    return attach(db);
}

bool bringInStep(sqlite3 *db, bool compareRows, qint64 *changes)
{
    // No transaction is begun here: the caller's write transaction is what joins the refill and
    // the new stamp into one change.
    if (!isAttached(db))
        return false;
    // Both stamps in one statement: every write asks.
    QList<QVariantList> stamps;
    // As subqueries, missing meta keys read as NULL and still leave one row, so they differ from a
    // copy without a stamp, which gives no row.
    const QByteArray select = QByteArray("(SELECT value FROM main.meta WHERE key = '");
    if (!readAll(db,
                 "SELECT " + select + kIdentityKey + "'), " + select + kChangesKey +
                     "'), identity, changes FROM kept.kept_stamp",
                 stamps) ||
        stamps.size() != 1)
        return false;
    const QVariantList &both = stamps.first();
    std::optional<Stamp> file;
    if (both.value(0).isNull() || both.value(1).isNull()) {
        file = fileStamp(db, true);
    } else {
        file = Stamp{both.value(0).toString(), both.value(1).toLongLong(), {}};
    }
    if (!file)
        return false;
    // Set before the comparison, so the caller gets the file's counter even when the refill below
    // fails.
    if (changes)
        *changes = file->changes;
    // With the file at 7 and the copy at 6 under one identity, a change was made without the copy,
    // and the whole copy is written again.
    bool differ = both.value(2).toString() != file->identity || both.value(3).toLongLong() != file->changes;
    // Equal stamps cannot show a change that no trigger or counter recorded; comparing the rows
    // can, at the price of reading every table on both sides.
    if (!differ && compareRows) {
        for (const person_rows::Table &table : person_rows::tables()) {
            if (!differs(db, person_rows::selectFromFile(table, "main"), selectFromCopy(table), differ))
                return false;
        }
    }
    if (!differ)
        return true;
    // The triggers watch the file's tables and not the copy's, so this refill raises neither
    // counter.
    bool rewritten = true;
    for (const person_rows::Table &table : person_rows::tables()) {
        rewritten =
            rewritten && exec(db, QByteArray("DELETE FROM ") + table.copyName) &&
            exec(db, "INSERT INTO " + QByteArray(table.copyName) + " (" + person_rows::columnList(table) +
                         ") " + person_rows::selectFromFile(table, "main"));
    }
    // The stamp is updated only after every table was refilled. The file name in it stays as
    // makeTables() wrote it.
    sqlite3_stmt *stmt = nullptr;
    if (rewritten && sqlite3_prepare_v2(db, "UPDATE kept.kept_stamp SET identity = ?1, changes = ?2", -1,
                                        &stmt, nullptr) == SQLITE_OK) {
        const QByteArray identity = file->identity.toUtf8();
        sqlite3_bind_text(stmt, 1, identity.constData(), int(identity.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 2, file->changes);
        rewritten = sqlite3_step(stmt) == SQLITE_DONE;
    } else {
        rewritten = false;
    }
    sqlite3_finalize(stmt);
    if (rewritten)
        qCInfo(lcDatabase()).noquote()
            << QStringLiteral("copy of the person's rows brought in step path=%1")
                   .arg(util::logValue(QFile::decodeName(sqlite3_db_filename(db, "main"))));
    return rewritten;
}

void noteChangeWithoutCopy(sqlite3 *db)
{
    // With the copy attached the triggers already count, and raising the file's side alone would
    // put the stamps apart. Without it that gap is the aim: the next bringInStep() sees it and
    // refills the copy.
    if (!db || isAttached(db))
        return;
    sqlite3_exec(db,
                 (QByteArray("UPDATE main.meta SET value = CAST(value AS INTEGER) + 1 WHERE key = '") +
                  kChangesKey + "'")
                     .constData(),
                 nullptr, nullptr, nullptr);
}

std::optional<qint64> fileChanges(sqlite3 *db)
{
    const std::optional<QByteArray> changes =
        scalar(db, (QByteArray("SELECT value FROM main.meta WHERE key = '") + kChangesKey + "'").constData());
    // A failed read, a missing key and an empty value all give nothing, so a returned number
    // always comes from a stored one.
    if (!changes || changes->isEmpty())
        return std::nullopt;
    return changes->toLongLong();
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
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // as well.
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs());
    Rows rows;
    const auto &tables = person_rows::tables();
    const std::optional<QByteArray> version = scalar(db, "PRAGMA user_version");
    std::optional<Stamp> stamp;
    // The version is checked first, as a copy of another shape may lack the columns read here. The
    // transaction gives the three tables and the stamp one snapshot; without it a write in between
    // could pair older rows with a newer stamp.
    bool read = version && version->toInt() == kCopyVersion &&
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                readAll(db, selectFromCopy(tables.at(person_rows::Favorites)), rows.favorites) &&
                readAll(db, selectFromCopy(tables.at(person_rows::Progress)), rows.progress) &&
                readAll(db, selectFromCopy(tables.at(person_rows::Browsing)), rows.browsing);
    if (read) {
        stamp = copyStamp(db, "main");
        read = stamp.has_value();
    }
    // Runs even when BEGIN was never reached; it then merely fails, and the result is ignored.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (!read)
        return std::nullopt;
    rows.stamp = *stamp;
    return rows;
}

bool belongsTo(const Rows &rows, const QString &path, const std::optional<Stamp> &fileStamp)
{
    // An empty identity marks a copy that was made but never filled. The name check means that a
    // copy found beside a renamed file is refused.
    if (rows.stamp.identity.isEmpty() || rows.stamp.fileName != QFileInfo(path).fileName())
        return false;
    // Where the damage left the file's stamp, the copy must show the file's
    // last change; where it took it, the copy's own word is all there is.
    if (fileStamp)
        return fileStamp->identity == rows.stamp.identity && fileStamp->changes == rows.stamp.changes;
    return true;
}

} // namespace kept_copy
} // namespace storage
