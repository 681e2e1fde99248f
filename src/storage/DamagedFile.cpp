#include "storage/DamagedFile.h"

#include "core/log/LogCategories.h"
#include "core/thread/BackgroundWork.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/KeptCopy.h"
#include "storage/PersonRows.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteFailures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QtEndian>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace damaged_file {
namespace {

constexpr char kSetAsideSuffix[] = ".damaged";
constexpr char kDamagedMarkSuffix[] = "-damaged";
constexpr char kUseMarkSuffix[] = "-inuse";
constexpr char kRestoreOwedSuffix[] = "-restore";
constexpr char kNewFileSuffix[] = "-new";
constexpr quint32 kRestoreMagic = 0x4c565253; // "LVRS"
// Version 2 says which of the person's tables the damage took rows of that no copy kept.
constexpr quint32 kRestoreVersion = 2;
const char *const kJournalSuffixes[] = {"-wal", "-shm"};

QString damagedMarkOf(const QString &path)
{
    return path + QLatin1String(kDamagedMarkSuffix);
}

QString useMarkOf(const QString &path)
{
    return path + QLatin1String(kUseMarkSuffix);
}

QString restoreOwedOf(const QString &path)
{
    return path + QLatin1String(kRestoreOwedSuffix);
}

// Where a repair builds the file that replaces a damaged one.
QString newFileOf(const QString &path)
{
    return path + QLatin1String(kNewFileSuffix);
}

// How long a repair waits for the connections of this process that are still
// closing (a worker told to stop finishes its statement first).
constexpr int kLetGoWaitMs = 30000;
constexpr int kLetGoPollMs = 20;

// Whether a descriptor of this process refers to the file at `path`. A
// connection left open on a file that moves writes into the moved file, and
// SQLite's last close of it removes the write-ahead log beside the old name:
// the new file's.
bool openInThisProcess(const QString &path)
{
    struct stat target = {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat opened = {};
        if (::stat(QFile::encodeName(fds.filePath(fd)).constData(), &opened) == 0 &&
            opened.st_dev == target.st_dev && opened.st_ino == target.st_ino)
            return true;
    }
    return false;
}

// Set once the program ends: a repair waiting for the file to be let go
// gives up at once (the file stays noted as damaged, for the next open).
std::atomic_bool g_ending{false};

// Registers, once, the end's ask to stop waiting.
void stopWaitingAtTheEnd()
{
    static std::once_flag once;
    std::call_once(once, [] {
        core::addBackgroundWork(
            {core::BackgroundKind::StopAndWait, {}, [] { g_ending = true; }, [](int) { return true; }});
    });
}

bool waitUntilLetGo(const QString &path)
{
    stopWaitingAtTheEnd();
    for (int waited = 0; openInThisProcess(path); waited += kLetGoPollMs) {
        if (waited >= kLetGoWaitMs || g_ending.load())
            return false;
        QThread::msleep(kLetGoPollMs);
    }
    return true;
}

QMutex g_hookMutex;
std::function<void(RepairStep)> g_stepHook;

void reached(RepairStep step)
{
    std::function<void(RepairStep)> hook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_stepHook;
    }
    if (hook)
        hook(step);
}

// The first 100 bytes of the file: SQLite's header.
QByteArray readHeader(QFile &file)
{
    return file.seek(0) ? file.read(100) : QByteArray();
}

// The cheap look at the first page: SQLite's signature, a sane page size, and
// a file at least as long as the header says (unless a write-ahead log may
// still hold the pages the header counts).
//
// Another connection may checkpoint meanwhile: it writes the first page (with
// the new page count) before the pages past the old end, and empties the log
// only after all of them. So the header is read first, the log looked at next
// and the length last: a length from before the pages the header counts is
// never compared with it. A checkpoint that shrinks the file can still cut it
// under a header read before; the header read again after the length tells
// that, and a header that changed is not judged.
QString headerFault(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // unreadable here says nothing about its pages
    const QByteArray header = readHeader(file);
    if (header.isEmpty())
        return QString(); // a new file SQLite has not written yet
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QStringLiteral("header");
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const quint32 rawPageSize = qFromBigEndian<quint16>(bytes + 16);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("header");
    const quint32 changeCounter = qFromBigEndian<quint32>(bytes + 24);
    const quint32 pages = qFromBigEndian<quint32>(bytes + 28);
    const quint32 validFor = qFromBigEndian<quint32>(bytes + 92);
    if (pages == 0 || validFor != changeCounter)
        return QString();
    reached(RepairStep::HeaderRead);
    const QFileInfo wal(path + QLatin1String("-wal"));
    if (wal.exists() && wal.size() > 32)
        return QString();
    const qint64 size = file.size();
    if (size >= qint64(pages) * pageSize || readHeader(file) != header)
        return QString();
    return QStringLiteral("truncated");
}

// A connection of its own, closed when it goes.
struct Handle
{
    sqlite3 *db = nullptr;
    Handle(const QString &path, int flags)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
        if (db)
            sqlite3_busy_timeout(db, busyTimeoutMs());
    }
    ~Handle() { close(); }
    void close()
    {
        sqlite3_close(db);
        db = nullptr;
    }
};

QString quickCheckFault(const QString &path)
{
    Handle handle(path, SQLITE_OPEN_READWRITE);
    if (!handle.db)
        return QString();
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle.db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    QString verdict;
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        if (!text || qstrcmp(text, "ok") != 0)
            verdict = QStringLiteral("quick_check: %1").arg(QString::fromUtf8(text ? text : ""));
    } else {
        if (sqlite_failures::kindOf(sqlite3_extended_errcode(handle.db)) == SqliteFailure::Damaged)
            verdict = QStringLiteral("quick_check: %1").arg(QString::fromUtf8(sqlite3_errmsg(handle.db)));
    }
    sqlite3_finalize(stmt);
    return verdict;
}

// Whether a failure says the file could not be read now (busy, no room for
// its shared memory, an I/O error) rather than what its pages hold.
bool isPassingFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

// Reads the rows of one statement until the first page that cannot be read,
// then from the other end back to it: a bad page in the middle costs only
// its own rows. False when the file could not be read now; `whole` says
// whether every row was read.
bool readWhatRemains(sqlite3 *db, const QByteArray &select, int columns, QList<QVariantList> &rows,
                     bool &whole)
{
    QSet<QString> seen;
    whole = true;
    for (const char *order : {" ORDER BY rowid ASC", " ORDER BY rowid DESC"}) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, (select + order).constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            whole = false;
            return !isPassingFailure(sqlite3_extended_errcode(db));
        }
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QVariantList row;
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    row << QVariant(qint64(sqlite3_column_int64(stmt, i)));
                    break;
                case SQLITE_FLOAT:
                    row << QVariant(sqlite3_column_double(stmt, i));
                    break;
                case SQLITE_NULL:
                    row << QVariant();
                    break;
                default:
                    row << QVariant(
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
                }
            }
            // Kind and id name a row of both tables.
            const QString key = row.value(0).toString() + QLatin1Char('/') + row.value(1).toString();
            if (!seen.contains(key)) {
                seen.insert(key);
                rows.append(row);
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE && isPassingFailure(rc))
            return false;
        if (rc == SQLITE_DONE && whole)
            return true; // read to its end: the other way adds nothing
        whole = false;
    }
    return true;
}

// Which tables of the person's were read whole.
struct Wholeness
{
    bool favorites = false;
    bool progress = false;
    bool browsing = false;
};

// What can be read of the person's rows; nothing when the file could not be
// read now (then it is not set aside).
std::optional<Salvage> readSalvage(sqlite3 *db, Wholeness &whole)
{
    Salvage salvage;
    if (!db)
        return std::nullopt;
    const auto &tables = person_rows::tables();
    const person_rows::Table &favorites = tables.at(person_rows::Favorites);
    bool read = readWhatRemains(db, person_rows::selectFromFile(favorites), int(favorites.columns.size()),
                                salvage.favorites, whole.favorites);
    if (read && salvage.favorites.isEmpty() &&
        !whole.favorites) // a file from before favourites kept their address
        read = readWhatRemains(db, "SELECT type, xtream_id, name, icon_url, added_at, '' FROM favorites", 6,
                               salvage.favorites, whole.favorites);
    for (const person_rows::Kind kind : {person_rows::Progress, person_rows::Browsing}) {
        const person_rows::Table &table = tables.at(kind);
        read = read && readWhatRemains(db, person_rows::selectFromFile(table), int(table.columns.size()),
                                       kind == person_rows::Progress ? salvage.progress : salvage.browsing,
                                       kind == person_rows::Progress ? whole.progress : whole.browsing);
    }
    if (!read)
        return std::nullopt;
    return salvage;
}

// The file's side of the stamp that ties the copy of the person's rows to
// it; nothing when the damage took it.
std::optional<kept_copy::Stamp> readFileStamp(sqlite3 *db)
{
    QList<QVariantList> rows;
    bool whole = false;
    const QByteArray select = QByteArray("SELECT key, value FROM meta WHERE key IN ('") +
                              kept_copy::kIdentityKey + "', '" + kept_copy::kChangesKey + "')";
    if (!db || !readWhatRemains(db, select, 2, rows, whole) || !whole)
        return std::nullopt;
    kept_copy::Stamp stamp;
    for (const QVariantList &row : std::as_const(rows)) {
        if (row.value(0).toString() == QLatin1String(kept_copy::kIdentityKey))
            stamp.identity = row.value(1).toString();
        else
            stamp.changes = row.value(1).toLongLong();
    }
    return stamp;
}

// The rows of `later` replace those of `earlier` with the same key (kind and
// id, or the meta key): a later salvage read a file the person wrote after
// the earlier one was taken.
QList<QVariantList> merged(const QList<QVariantList> &earlier, const QList<QVariantList> &later,
                           int keyColumns)
{
    QMap<QString, QVariantList> byKey;
    for (const QList<QVariantList> *rows : {&earlier, &later}) {
        for (const QVariantList &row : *rows) {
            QString key;
            for (int i = 0; i < keyColumns; ++i)
                key += row.value(i).toString() + QLatin1Char('\x1f');
            byKey.insert(key, row);
        }
    }
    return byKey.values();
}

// The rows kept in `file` (a restore owed, a copy), or nothing when there is
// none or it cannot be read whole.
std::optional<Salvage> readRows(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    Salvage salvage;
    in >> magic >> version;
    if (magic != kRestoreMagic || version < 1 || version > kRestoreVersion)
        return std::nullopt;
    in >> salvage.favorites >> salvage.progress >> salvage.browsing;
    if (version >= 2)
        in >> salvage.favoritesLost >> salvage.progressLost;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return salvage;
}

// Writes rows to `fileName` whole (to a new file, synced, then put in the
// old one's place) or not at all.
bool writeRows(const QString &fileName, const Salvage &salvage)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kRestoreMagic << kRestoreVersion << salvage.favorites << salvage.progress << salvage.browsing
            << salvage.favoritesLost << salvage.progressLost;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The write is flushed and checked here: commit() alone puts a file whose
    // buffered write failed (a full disk) in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool bindRow(sqlite3_stmt *stmt, const QVariantList &row)
{
    for (int i = 0; i < row.size(); ++i) {
        const QVariant &value = row.at(i);
        int rc = SQLITE_OK;
        if (value.isNull())
            rc = sqlite3_bind_null(stmt, i + 1);
        else if (value.typeId() == QMetaType::LongLong)
            rc = sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        else if (value.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(stmt, i + 1, value.toDouble());
        else
            rc = sqlite3_bind_text(stmt, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

int insertRows(sqlite3 *db, const QByteArray &sql, const QList<QVariantList> &rows)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return 0;
    }
    int written = 0;
    for (const QVariantList &row : rows) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // A row the damage garbled (a kind the table refuses) fails and is
        // left out; one the file already holds (a restore that committed
        // before its process ended is made again) is kept as it is.
        if (bindRow(stmt, row) && sqlite3_step(stmt) == SQLITE_DONE)
            ++written;
    }
    sqlite3_finalize(stmt);
    return written;
}

bool moveFile(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from))
        return true;
    QFile::remove(to);
    return QFile::rename(from, to);
}

void removeWithJournals(const QString &file)
{
    QFile::remove(file);
    for (const char *suffix : kJournalSuffixes)
        QFile::remove(file + QLatin1String(suffix));
}

// Builds the file that takes the place of the damaged one at `path`, whole
// (every table, no rows) and closed, under another name; false when it could
// not be written. A file an earlier repair left half built goes first.
bool buildNewFile(const QString &path)
{
    const QString building = newFileOf(path);
    removeWithJournals(building);
    // The last close folds the log into the file and removes it: a log left
    // would hold part of the file under a name the file no longer has.
    if (PlaylistDb::buildFile(building) && !QFileInfo::exists(building + QLatin1String("-wal"))) {
        QFile::remove(building + QLatin1String("-shm"));
        return true;
    }
    removeWithJournals(building);
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("new file not built, made at the open instead path=%1").arg(util::logValue(path));
    return false;
}

// Gives the file at `path` the name `aside` as well (a hard link), so that the
// path keeps a file until the new one takes it; moves it where the file
// system has no hard links.
bool keepAside(const QString &path, const QString &aside)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile::remove(aside);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    return QFile::rename(path, aside);
}

// Puts the file `built` at `path` in one step, replacing what is there.
bool putInPlace(const QString &built, const QString &path)
{
    return std::rename(QFile::encodeName(built).constData(), QFile::encodeName(path).constData()) == 0;
}

QMutex g_useMutex;
QHash<QString, int> g_useCounts; // opened playlist files of this process, by path

} // namespace

Verdict inspect(const QString &path, bool thorough)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    if (QFileInfo::exists(damagedMarkOf(path)))
        return {true, QStringLiteral("noted")};
    if (const QString fault = headerFault(path); !fault.isEmpty())
        return {true, fault};
    if (thorough) {
        reached(RepairStep::Checking);
        if (const QString fault = quickCheckFault(path); !fault.isEmpty())
            return {true, fault};
    }
    return {};
}

void noteDamaged(const QString &path)
{
    if (path.isEmpty())
        return;
    QFile mark(damagedMarkOf(path));
    if (!mark.open(QIODevice::WriteOnly))
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("damage mark not written path=%1").arg(util::logValue(mark.fileName()));
}

namespace {

SetAsideOutcome setAsideLocked(const QString &path)
{
    // Marked first: a process that ends before the file has moved sets it
    // aside at its next open.
    noteDamaged(path);
    if (!waitUntilLetGo(path)) {
        qCWarning(lcDatabase()).noquote()
            << (g_ending.load()
                    ? QStringLiteral("damaged file kept in place, the program ends path=%1")
                    : QStringLiteral("damaged file kept in place, still open in this process path=%1"))
                   .arg(util::logValue(path));
        return SetAsideOutcome::StillOpen;
    }
    // The file's write lock is held from the read of the rows to the move: a
    // writer of another process waits for it, then finds the file moved and
    // writes to the new one. A file too damaged to lock is read as it is.
    Handle locked(path, SQLITE_OPEN_READWRITE);
    if (locked.db && sqlite3_exec(locked.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(locked.db) & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("damaged file kept in place, its lock was not free path=%1")
                       .arg(util::logValue(path));
            return SetAsideOutcome::StillOpen;
        }
        if (isPassingFailure(code)) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("damaged file kept in place, it could not be locked now path=%1")
                       .arg(util::logValue(path));
            return SetAsideOutcome::RowsNotKept;
        }
    }
    // SQLite refuses a file shorter than its header says unless the schema is
    // taken as it is; only reads follow.
    if (locked.db)
        sqlite3_exec(locked.db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    Wholeness whole;
    std::optional<Salvage> read = readSalvage(locked.db, whole);
    if (!read) {
        const int code = locked.db ? sqlite3_extended_errcode(locked.db) & 0xff : SQLITE_CANTOPEN;
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("damaged file kept in place, it could not be read now path=%1 error=%2")
                   .arg(util::logValue(path), QString::number(code));
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? SetAsideOutcome::StillOpen
                                                            : SetAsideOutcome::RowsNotKept;
    }
    Salvage salvage = std::move(*read);
    // A table the damage took rows of gets the rows of the copy kept in step
    // with the file, when the copy is this file's and shows its last change;
    // the rows still read win, being as new. Without such a copy the rows
    // the damage took are lost, and the person is told so.
    if (!(whole.favorites && whole.progress && whole.browsing)) {
        std::optional<kept_copy::Rows> copy = kept_copy::read(path);
        if (copy && !kept_copy::belongsTo(*copy, path, readFileStamp(locked.db))) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("copy of the person's rows not used, it is not this file's last path=%1")
                       .arg(util::logValue(kept_copy::fileOf(path)));
            copy.reset();
        }
        if (copy) {
            if (!whole.favorites)
                salvage.favorites = merged(copy->favorites, salvage.favorites, 2);
            if (!whole.progress)
                salvage.progress = merged(copy->progress, salvage.progress, 2);
            if (!whole.browsing)
                salvage.browsing = merged(copy->browsing, salvage.browsing, 1);
        } else {
            salvage.favoritesLost = !whole.favorites;
            salvage.progressLost = !whole.progress;
        }
    }
    if (const std::optional<Salvage> earlier = readRows(restoreOwedOf(path))) {
        salvage.favorites = merged(earlier->favorites, salvage.favorites, 2);
        salvage.progress = merged(earlier->progress, salvage.progress, 2);
        salvage.browsing = merged(earlier->browsing, salvage.browsing, 1);
        salvage.favoritesLost = salvage.favoritesLost || earlier->favoritesLost;
        salvage.progressLost = salvage.progressLost || earlier->progressLost;
    } else if (QFileInfo::exists(restoreOwedOf(path))) {
        // Not one this program wrote (it writes them whole): replaced below.
        qCWarning(lcDatabase()).noquote() << QStringLiteral("owed restore unreadable, replaced path=%1")
                                                 .arg(util::logValue(restoreOwedOf(path)));
    }
    if (!writeRows(restoreOwedOf(path), salvage)) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("damaged file kept in place, its rows could not be saved path=%1")
                   .arg(util::logValue(path));
        return SetAsideOutcome::RowsNotKept;
    }
    reached(RepairStep::SalvageKept);

    const QString aside = path + QLatin1String(kSetAsideSuffix);
    // The new file is built whole before the damaged one goes, then takes its
    // name in one step: a process that opens the path meanwhile (a writer of
    // another process that found the file moved) finds the damaged file,
    // whose lock is held, or the whole new one; never no file, nor one
    // without its tables, where its write would fail and be lost.
    const bool built = buildNewFile(path);
    // The earlier damaged copy goes first: its rows are restored or owed. The
    // journal files move before the file, so that no write-ahead log is ever
    // left beside a file it does not belong to (SQLite pairs them by name and
    // would lay the old log's pages over a new file).
    QFile::remove(aside);
    for (const char *suffix : kJournalSuffixes)
        QFile::remove(aside + QLatin1String(suffix));
    bool moved = true;
    for (const char *suffix : kJournalSuffixes)
        moved = moveFile(path + QLatin1String(suffix), aside + QLatin1String(suffix)) && moved;
    moved = (built ? keepAside(path, aside) : moveFile(path, aside)) && moved;
    if (!moved) {
        // Whatever stays in the way of a new file goes: its rows are owed.
        QFile::remove(path);
        for (const char *suffix : kJournalSuffixes)
            QFile::remove(path + QLatin1String(suffix));
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("damaged file not set aside, removed path=%1").arg(util::logValue(path));
    }
    if (built && !putInPlace(newFileOf(path), path)) {
        // The damaged file's name at the path goes (the file is kept aside);
        // the open makes the new file there.
        QFile::remove(path);
        QFile::remove(newFileOf(path));
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("new file not put in place path=%1").arg(util::logValue(path));
    }
    QFile::remove(damagedMarkOf(path));
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("damaged file set aside path=%1 favorites=%2 positions=%3")
               .arg(util::logValue(aside), QString::number(salvage.favorites.size()),
                    QString::number(salvage.progress.size()));
    // The step is reached with the lock let go: the writers that waited for
    // it go on, in the new file.
    locked.close();
    reached(RepairStep::SetAside);
    return SetAsideOutcome::Done;
}

} // namespace

SetAsideOutcome setAside(const QString &path)
{
    // One repair of a file at a time in this process (it runs off the
    // window's thread, and an open may ask again meanwhile); one that waited
    // for another of the same file finds it done.
    static QMutex oneAtATime;
    static QHash<QString, quint64> doneCounts;
    const QString key = QFileInfo(path).absoluteFilePath();
    quint64 doneBefore = 0;
    {
        QMutexLocker lock(&g_useMutex);
        doneBefore = doneCounts.value(key);
    }
    QMutexLocker repairing(&oneAtATime);
    {
        QMutexLocker lock(&g_useMutex);
        if (doneCounts.value(key) != doneBefore)
            return SetAsideOutcome::Done;
    }
    const SetAsideOutcome outcome = setAsideLocked(path);
    if (outcome == SetAsideOutcome::Done) {
        QMutexLocker lock(&g_useMutex);
        ++doneCounts[key];
    }
    return outcome;
}

Restored restoreOwed(const QString &path)
{
    Restored restored;
    if (!QFileInfo::exists(restoreOwedOf(path)))
        return restored;
    restored.owed = true;
    const std::optional<Salvage> salvage = readRows(restoreOwedOf(path));
    if (!salvage) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("owed restore unreadable path=%1").arg(util::logValue(restoreOwedOf(path)));
        return restored;
    }
    restored.favoritesLost = salvage->favoritesLost;
    restored.positionsLost = salvage->progressLost;
    // Written without the copy of the person's rows, whose failure must not
    // keep the restore owed: the file's count of changes is raised instead,
    // so the copy is known to have parted until it is brought in step.
    Handle handle(path, SQLITE_OPEN_READWRITE);
    if (!handle.db || sqlite3_exec(handle.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return restored;
    const auto &tables = person_rows::tables();
    restored.favorites = insertRows(handle.db, person_rows::restoreInsert(tables.at(person_rows::Favorites)),
                                    salvage->favorites);
    restored.positions = insertRows(handle.db, person_rows::restoreInsert(tables.at(person_rows::Progress)),
                                    salvage->progress);
    insertRows(handle.db, person_rows::restoreInsert(tables.at(person_rows::Browsing)), salvage->browsing);
    kept_copy::noteChangeWithoutCopy(handle.db);
    reached(RepairStep::Restoring);
    if (sqlite3_exec(handle.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("owed restore not committed path=%1 error=%2")
                   .arg(util::logValue(path), util::logValue(QString::fromUtf8(sqlite3_errmsg(handle.db))));
        sqlite3_exec(handle.db, "ROLLBACK", nullptr, nullptr, nullptr);
        restored.favorites = restored.positions = 0;
        return restored;
    }
    reached(RepairStep::Restored);
    restored.committed = true;
    QFile::remove(restoreOwedOf(path));
    // The copy follows the restored file now, when it can.
    if (kept_copy::attach(handle.db) &&
        sqlite3_exec(handle.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (!kept_copy::bringInStep(handle.db, true) ||
            sqlite3_exec(handle.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(handle.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    qCInfo(lcDatabase()).noquote() << QStringLiteral(
                                          "owed restore committed path=%1 favorites=%2 positions=%3")
                                          .arg(util::logValue(path), QString::number(restored.favorites),
                                               QString::number(restored.positions));
    return restored;
}

bool forgetOwedFavoritesAndPositions(const QString &path)
{
    if (!QFileInfo::exists(restoreOwedOf(path)))
        return true;
    std::optional<Salvage> owed = readRows(restoreOwedOf(path));
    if (!owed) // unreadable: it restores nothing
        return QFile::remove(restoreOwedOf(path));
    owed->favorites.clear();
    owed->progress.clear();
    if (!writeRows(restoreOwedOf(path), *owed)) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("owed restore not rewritten path=%1").arg(util::logValue(restoreOwedOf(path)));
        return false;
    }
    return true;
}

void setRepairStepHook(std::function<void(RepairStep)> hook)
{
    QMutexLocker lock(&g_hookMutex);
    g_stepHook = std::move(hook);
}

QStringList companionFiles(const QString &path)
{
    QStringList files = {path + QLatin1String(kSetAsideSuffix), damagedMarkOf(path), useMarkOf(path),
                         restoreOwedOf(path), newFileOf(path)};
    files << kept_copy::filesOf(path);
    for (const char *suffix : kJournalSuffixes)
        files << path + QLatin1String(kSetAsideSuffix) + QLatin1String(suffix)
              << newFileOf(path) + QLatin1String(suffix);
    return files;
}

UseMark::UseMark(const QString &path)
    : m_path(path)
{
    QMutexLocker lock(&g_useMutex);
    if (g_useCounts[m_path]++ == 0) {
        QFile mark(useMarkOf(m_path));
        mark.open(QIODevice::WriteOnly);
    }
}

UseMark::~UseMark()
{
    QMutexLocker lock(&g_useMutex);
    if (--g_useCounts[m_path] <= 0) {
        g_useCounts.remove(m_path);
        QFile::remove(useMarkOf(m_path));
    }
}

bool UseMark::leftByEarlierRun(const QString &path)
{
    QMutexLocker lock(&g_useMutex);
    return g_useCounts.value(path) == 0 && QFileInfo::exists(useMarkOf(path));
}

} // namespace damaged_file
} // namespace storage
