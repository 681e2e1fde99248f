/*
 * Runs SQLite write transactions through the raw connection handle and keeps a process-wide count
 * of waiting writes per file. begin() and commit() both go through run(), which records the
 * outcome that the accessors report. A long write calls stepIfDue() or step() between batches:
 * commit, pause in letAwaitedWritesIn() while the file's count is above zero, then begin again.
 * The waiting side raises and lowers that count with waitsForLock(), whose notification ends the
 * pause.
 */
#include "storage/ScopedTransaction.h"

#include "storage/SqliteStatement.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace storage {

namespace {

// The files whose lock a write of the person waits for, with how many wait.
struct Awaited
{
    std::mutex mutex;
    std::condition_variable changed;
    // Keyed by fileKey() and guarded by `mutex`; a file nobody waits for has no entry.
    QHash<QString, int> waiting;
};

Awaited &awaited()
{
    static Awaited a;
    return a;
}

QString fileKey(const QString &path)
{
    // Gives different spellings of one path the same key, so the writer and the stepping side meet
    // on one count: "lists/../a.db" and "a.db" match.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Returns once no write of the person waits for the file at `path`, or after
// `timeoutMs`.
void letAwaitedWritesIn(const QString &path, int timeoutMs)
{
    const QString key = fileKey(path);
    std::unique_lock lock(awaited().mutex);
    // The condition is tested before sleeping, so with no waiter this returns at once. It is
    // tested again on each wake-up, since a notification may concern another file.
    awaited().changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return awaited().waiting.value(key, 0) <= 0; });
}

} // namespace

ScopedTransaction::ScopedTransaction(const QSqlDatabase &db)
    : m_db(db)
    , m_handle(sqliteHandleOf(db))
{}

ScopedTransaction::~ScopedTransaction()
{
    rollback();
}

bool ScopedTransaction::run(const char *sql)
{
    m_busy = false;
    if (!m_handle) {
        m_error = QStringLiteral("no SQLite connection");
        m_resultCode = SQLITE_MISUSE;
        return false;
    }
    const int rc = sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr);
    m_resultCode = rc;
    if (rc == SQLITE_OK) {
        m_error.clear();
        m_failure = SqliteFailure::None;
        return true;
    }
    // Read now: the rollback that follows a failed commit replaces both.
    m_failure = sqlite_failures::kindOfLast(m_handle);
    sqlite_failures::note(m_failure);
    m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    // The low byte is the primary code, so extended codes count too: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    m_busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    return false;
}

bool ScopedTransaction::begin()
{
    // IMMEDIATE: the write lock now, with the busy time-out's wait, never an
    // upgrade at the first write that SQLite may refuse without one.
    if (!run("BEGIN IMMEDIATE"))
        return false;
    m_began = true;
    // Started after the lock is had, so time spent waiting for it does not use up the step.
    m_started.start();
    return true;
}

bool ScopedTransaction::commit()
{
    if (!isOpen()) {
        m_error = QStringLiteral("no transaction is open");
        m_busy = false;
        return false;
    }
    if (run("COMMIT")) {
        m_began = false;
        return true;
    }
    if (!m_busy) {
        // Kept across the rollback so that error() still names the commit's failure.
        const QString error = m_error;
        rollback();
        m_error = error;
    }
    return false;
}

void ScopedTransaction::rollback()
{
    if (isOpen())
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    m_began = false;
}

bool ScopedTransaction::isOpen() const
{
    // SQLite can end a transaction by itself after some errors, so m_began alone is not enough:
    // autocommit being on again means none is open.
    return m_began && m_handle && !sqlite3_get_autocommit(m_handle);
}

void ScopedTransaction::setStopCheck(std::function<bool()> stopped)
{
    m_stopped = std::move(stopped);
}

bool ScopedTransaction::stepIfDue()
{
    if (m_started.isValid() && m_started.elapsed() < kStepMs)
        return true;
    return step();
}

bool ScopedTransaction::stepDue() const
{
    return !isOpen() || !m_started.isValid() || m_started.elapsed() >= kStepMs;
}

bool ScopedTransaction::step()
{
    if (!commit())
        return false;
    // Must come after the commit: while this connection holds the write lock, the awaited write
    // could not proceed.
    letWritesIn();
    return begin();
}

void ScopedTransaction::letWritesIn()
{
    letAwaitedWritesIn(m_db.databaseName(), kLetWritesInMs);
}

void ScopedTransaction::waitsForLock(const QString &path, bool waiting)
{
    const QString key = fileKey(path);
    {
        std::lock_guard lock(awaited().mutex);
        int &count = awaited().waiting[key];
        count += waiting ? 1 : -1;
        if (count <= 0)
            awaited().waiting.remove(key);
    }
    awaited().changed.notify_all();
}

bool ScopedTransaction::isAwaited(const QString &path)
{
    const QString key = fileKey(path);
    std::lock_guard lock(awaited().mutex);
    return awaited().waiting.value(key, 0) > 0;
}

} // namespace storage
