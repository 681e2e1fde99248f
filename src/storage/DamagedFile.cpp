#include "storage/DamagedFile.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/SqliteFailures.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QtEndian>

#include <sqlite3.h>

namespace storage {
namespace damaged_file {
namespace {

constexpr char kSetAsideSuffix[] = ".damaged";
constexpr char kDamagedMarkSuffix[] = "-damaged";
constexpr char kUseMarkSuffix[] = "-inuse";
const char *const kJournalSuffixes[] = {"-wal", "-shm"};

QString damagedMarkOf(const QString &path)
{
    return path + QLatin1String(kDamagedMarkSuffix);
}

QString useMarkOf(const QString &path)
{
    return path + QLatin1String(kUseMarkSuffix);
}

// The cheap look at the first page: SQLite's signature, a sane page size, and
// a file at least as long as the header says (unless a write-ahead log may
// still hold the pages the header counts).
QString headerFault(const QString &path)
{
    QFile file(path);
    const qint64 size = file.size();
    if (size == 0)
        return QString(); // a new file SQLite has not written yet
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // unreadable here says nothing about its pages
    const QByteArray header = file.read(100);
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
    const QFileInfo wal(path + QLatin1String("-wal"));
    if (wal.exists() && wal.size() > 32)
        return QString();
    if (size < qint64(pages) * pageSize)
        return QStringLiteral("truncated");
    return QString();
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
    ~Handle() { sqlite3_close(db); }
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

// Reads the rows of one statement until the first page that cannot be read,
// then from the other end back to it: a bad page in the middle costs only
// its own rows.
void readWhatRemains(sqlite3 *db, const QByteArray &select, int columns, QList<QVariantList> &rows)
{
    QSet<QString> seen;
    for (const char *order : {" ORDER BY rowid ASC", " ORDER BY rowid DESC"}) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, (select + order).constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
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
    }
}

Salvage readSalvage(const QString &path)
{
    Salvage salvage;
    Handle handle(path, SQLITE_OPEN_READWRITE);
    if (!handle.db)
        return salvage;
    // SQLite refuses a file shorter than its header says unless the schema is
    // taken as it is; only reads follow.
    sqlite3_exec(handle.db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    readWhatRemains(handle.db, "SELECT type, xtream_id, name, icon_url, added_at, url FROM favorites", 6,
                    salvage.favorites);
    if (salvage.favorites.isEmpty()) // a file from before favourites kept their address
        readWhatRemains(handle.db, "SELECT type, xtream_id, name, icon_url, added_at, '' FROM favorites", 6,
                        salvage.favorites);
    readWhatRemains(handle.db,
                    "SELECT type, xtream_id, series_id, position_secs, duration_secs, updated_at "
                    "FROM watch_progress",
                    6, salvage.progress);
    return salvage;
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

int insertRows(sqlite3 *db, const char *sql, const QList<QVariantList> &rows)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return 0;
    }
    int written = 0;
    for (const QVariantList &row : rows) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // A row the damage garbled (a kind the table refuses) is left out.
        if (bindRow(stmt, row) && sqlite3_step(stmt) == SQLITE_DONE)
            written += sqlite3_changes(db) > 0 ? 1 : 0;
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

Salvage setAside(const QString &path)
{
    const QString aside = path + QLatin1String(kSetAsideSuffix);
    // The journal files move with the file: its latest writes may still be
    // in the write-ahead log, which SQLite pairs with the file by name.
    for (const char *suffix : kJournalSuffixes)
        QFile::remove(aside + QLatin1String(suffix));
    bool moved = moveFile(path, aside);
    for (const char *suffix : kJournalSuffixes)
        moved = moveFile(path + QLatin1String(suffix), aside + QLatin1String(suffix)) && moved;
    QFile::remove(damagedMarkOf(path));
    if (!moved) {
        // Whatever stays in the way of a new file goes.
        QFile::remove(path);
        for (const char *suffix : kJournalSuffixes)
            QFile::remove(path + QLatin1String(suffix));
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("damaged file not set aside, removed path=%1").arg(util::logValue(path));
        return {};
    }
    Salvage salvage = readSalvage(aside);
    qCWarning(lcDatabase()).noquote()
        << QStringLiteral("damaged file set aside path=%1 favorites=%2 positions=%3")
               .arg(util::logValue(aside), QString::number(salvage.favorites.size()),
                    QString::number(salvage.progress.size()));
    return salvage;
}

int restore(const QString &path, const Salvage &salvage)
{
    if (salvage.favorites.isEmpty() && salvage.progress.isEmpty())
        return 0;
    Handle handle(path, SQLITE_OPEN_READWRITE);
    if (!handle.db || sqlite3_exec(handle.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 0;
    int written =
        insertRows(handle.db,
                   "INSERT OR IGNORE INTO favorites (type, xtream_id, name, icon_url, added_at, url) "
                   "VALUES (?, ?, coalesce(?, ''), coalesce(?, ''), coalesce(?, 0), coalesce(?, ''))",
                   salvage.favorites);
    written += insertRows(handle.db,
                          "INSERT OR IGNORE INTO watch_progress (type, xtream_id, series_id, position_secs, "
                          "duration_secs, updated_at) VALUES (?, ?, coalesce(?, 0), coalesce(?, 0), "
                          "coalesce(?, 0), coalesce(?, 0))",
                          salvage.progress);
    if (sqlite3_exec(handle.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(handle.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return 0;
    }
    return written;
}

QStringList companionFiles(const QString &path)
{
    QStringList files = {path + QLatin1String(kSetAsideSuffix), damagedMarkOf(path), useMarkOf(path)};
    for (const char *suffix : kJournalSuffixes)
        files << path + QLatin1String(kSetAsideSuffix) + QLatin1String(suffix);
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
