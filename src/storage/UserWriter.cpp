#include "storage/UserWriter.h"

#include "core/log/LogCategories.h"
#include "core/thread/BackgroundWork.h"
#include "core/thread/RetiredThreads.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/DamagedFile.h"
#include "storage/KeptCopy.h"
#include "storage/SchemaMigrations.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

namespace storage {

namespace {

// How long one attempt at the file's lock waits inside SQLite before the
// writer looks at its stop deadline again.
constexpr int kBusyStepMs = 20;

QString turnKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The disk and the file's permissions may change while the write waits
// (room is made, the file is made writable again); the statement's own
// failure, a damaged file or a lock held past every wait do not.
bool waitsForRoom(SqliteFailure cause)
{
    return cause == SqliteFailure::DiskFull || cause == SqliteFailure::CannotWrite;
}

const char *reasonText(SqliteFailure cause)
{
    switch (cause) {
    case SqliteFailure::DiskFull:
        return "disk full";
    case SqliteFailure::CannotWrite:
        return "file cannot be written";
    case SqliteFailure::Damaged:
        return "file damaged";
    case SqliteFailure::Busy:
        return "file locked";
    case SqliteFailure::None:
    case SqliteFailure::Other:
        break;
    }
    return "statement failed";
}

// Whether the file `handle` is open on has every table of the current schema:
// a file a repair has not finished making does not (the migration that makes
// them commits whole).
bool holdsCurrentSchema(sqlite3 *handle)
{
    sqlite3_stmt *stmt = nullptr;
    bool current = false;
    if (sqlite3_prepare_v2(handle, "SELECT MAX(version) FROM schema_version", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        current = sqlite3_column_int(stmt, 0) >= schema::kCurrentVersion;
    sqlite3_finalize(stmt);
    return current;
}

void warnFailed(const char *op, const char *step, sqlite3 *handle)
{
    qCWarning(lcDatabase()).noquote() << QStringLiteral("user write failed op=%1 step=%2 error=%3")
                                             .arg(QLatin1String(op), QLatin1String(step),
                                                  util::logValue(QString::fromUtf8(sqlite3_errmsg(handle))));
}

} // namespace

namespace {

// The writers of each file that are still running.
struct Registry
{
    std::mutex mutex;
    QHash<QString, QList<std::weak_ptr<UserWriter::State>>> writers;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Set once the person chose to quit without the writes the file cannot take
// (or no one can be asked): the writers drop them instead of waiting for room.
std::atomic_bool g_keptWritesLetGo{false};

} // namespace

// The writer's own connection, opened again when the file it holds can only
// be read (SQLite opens a file that cannot be written read-only, and keeps
// it so).
struct WriterLink
{
    QString name;
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    // Whether a write on this connection has compared the copy's rows with
    // the file's (a write made outside any copy leaves no mark in the
    // stamps); from then on the stamps tell whether the two parted.
    bool rowsCompared = false;
    // Set while a write runs again without the copy, whose failure may have
    // been the copy's.
    bool withoutCopy = false;

    bool open(const QString &path)
    {
        const ConnectionOpenResult opened = openConnection(name, path, ConnectionRole::UserWriter);
        if (!opened.ok) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("user writer open failed path=%1 error=%2")
                       .arg(util::logValue(path), util::logValue(opened.error));
            return false;
        }
        db = QSqlDatabase::database(name, false);
        handle = sqliteHandleOf(db);
        if (!handle) {
            close();
            return false;
        }
        sqlite3_busy_timeout(handle, kBusyStepMs);
        // Each write changes the copy of the person's rows in its own
        // transaction. Without it (logged) the writes still land.
        rowsCompared = false;
        if (kept_copy::attach(handle))
            bringCopyInStep();
        return true;
    }

    // Makes a copy that parted from the file (a process ended between the
    // two commits, the copy's commit failed, a write went without it) the
    // file's again, in a transaction of its own: at each open, before the
    // copy may be needed. When the file is busy the next write does it.
    void bringCopyInStep()
    {
        if (!kept_copy::isAttached(handle) ||
            sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        if (kept_copy::bringInStep(handle, true) &&
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            rowsCompared = true;
            return;
        }
        if (!sqlite3_get_autocommit(handle))
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // The copy failed under a write the file took: made anew from the file.
    void remakeCopy()
    {
        rowsCompared = false;
        if (kept_copy::remake(handle))
            bringCopyInStep();
    }

    void close()
    {
        handle = nullptr;
        if (db.isOpen())
            db.close();
        db = QSqlDatabase();
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
    }
};

struct UserWriter::State
{
    struct Item
    {
        quint64 number = 0;
        const char *op = "";
        Write write;
    };
    enum class Outcome {
        Landed,
        Retry,   // the file cannot take it now: tried again later
        Awaits,  // the file is being replaced: tried again once the new one is whole
        Dropped, // failed for good, or still locked at the close
    };

    QString path;
    QString turnKey;
    std::mutex mutex;
    std::condition_variable wake;    // a write was posted, or the owner went
    std::condition_variable settles; // a write ended
    std::deque<Item> queue;
    UnsavedChanges changes; // of the writes posted and not ended
    quint64 posted = 0;
    std::atomic<quint64> settled{0};
    bool stopping = false;
    bool finished = false; // the thread has left run(): it touches nothing more
    // Asks to try a kept write again at once ("Try again" at the quit); a
    // kept write counts as waiting for room only after a try that began
    // after the last such ask.
    quint64 retryAsks = 0;
    // Why the first write of the queue waits for room, when it does, and
    // the ask its last try began after.
    std::optional<SqliteFailure> keptCause;
    quint64 keptAfterAsk = 0;
    // The writers of the same file that held writes when this one was made,
    // each with the number of its last write then: this writer runs none of
    // its own before those have ended, so a write made after the person
    // opened the playlist again never lands before one made before it.
    // Read by the thread only.
    struct Earlier
    {
        std::shared_ptr<State> writer;
        quint64 lastWrite = 0;
    };
    QList<Earlier> earlier;
    // The earlier writer the thread waits behind now, if any.
    std::shared_ptr<State> waitsBehind;
    // The owner's handler, called under its own lock so that the owner's
    // destructor, which clears it, never races a call.
    std::mutex failureMutex;
    FailureHandler onFailure;

    void report(const Failure &failure)
    {
        std::lock_guard lock(failureMutex);
        if (onFailure)
            onFailure(failure);
    }

    bool stopRequested()
    {
        std::lock_guard lock(mutex);
        return stopping;
    }

    void settle(quint64 number)
    {
        {
            std::lock_guard lock(mutex);
            settled.store(number, std::memory_order_release);
            changes.settle(number);
            keptCause.reset();
        }
        settles.notify_all();
    }

    // Called with `mutex` held: whether every write posted so far has ended,
    // or the first of those left waits for room since the last retry ask.
    bool settledOrWaitingForRoom(quint64 target) const
    {
        return settled.load() >= target || waitsForRoomSinceAsk();
    }

    // Called with `mutex` held: whether the first write left waits for room
    // since the last retry ask, here or in the earlier writer this one waits
    // behind (its writes then wait for that room as well). A wait on this
    // writer comes after the wait on the earlier one, which the registry
    // lists first, so a change there has been seen when this is asked.
    bool waitsForRoomSinceAsk() const
    {
        if (keptCause && keptAfterAsk == retryAsks)
            return true;
        if (!waitsBehind)
            return false;
        std::lock_guard lock(waitsBehind->mutex);
        return waitsBehind->waitsForRoomSinceAsk();
    }

    // Called with `mutex` held: why the writes left wait for room, here or
    // in the earlier writer this one waits behind; none when they do not.
    std::optional<SqliteFailure> keptCauseHereOrBehind() const
    {
        if (keptCause || !waitsBehind)
            return keptCause;
        std::lock_guard lock(waitsBehind->mutex);
        return waitsBehind->keptCauseHereOrBehind();
    }

    void keep(SqliteFailure cause, quint64 afterAsk)
    {
        {
            std::lock_guard lock(mutex);
            keptCause = cause;
            keptAfterAsk = afterAsk;
        }
        settles.notify_all();
    }

    void run();
    // Waits until the earlier writers have ended the writes they held when
    // this one was made (however long they wait for room).
    void waitBehindEarlierWriters();
    // Runs one write in an immediate transaction, waiting for the lock as
    // long as it takes (after a stop, at most kDrainWaitMs). `cause` says
    // why a write did not land, when the person is to hear of it.
    Outcome runOne(WriterLink &link, const Item &item, bool &announced, QDeadlineTimer &drainDeadline,
                   std::optional<SqliteFailure> &cause);
    // Opens `link` on the file that took the place of one set aside under it:
    // nothing when it is open on it, Awaits while there is none with every
    // table yet, Retry (with `cause`) when it cannot be opened.
    std::optional<Outcome> openReplacement(WriterLink &link, std::optional<SqliteFailure> &cause);
    // Runs a write that failed with the copy attached again without it: when
    // it lands, the failure was the copy's, which is made anew from the file.
    Outcome runWithoutCopy(WriterLink &link, const Item &item, bool &announced, QDeadlineTimer &drainDeadline,
                           std::optional<SqliteFailure> &cause);
    // Waits before a write the file could not take is tried again: at most
    // `waitMs`, less when the person writes again, asks to try again or
    // quits without the kept writes meanwhile.
    void waitBeforeRetry(int waitMs);
};

std::optional<UserWriter::State::Outcome>
UserWriter::State::openReplacement(WriterLink &link, std::optional<SqliteFailure> &cause)
{
    if (!QFileInfo::exists(path))
        return Outcome::Awaits;
    if (!link.open(path)) {
        cause = SqliteFailure::CannotWrite;
        return Outcome::Retry;
    }
    if (!holdsCurrentSchema(link.handle)) {
        link.close();
        return Outcome::Awaits;
    }
    return std::nullopt;
}

UserWriter::State::Outcome UserWriter::State::runOne(WriterLink &link, const Item &item, bool &announced,
                                                     QDeadlineTimer &drainDeadline,
                                                     std::optional<SqliteFailure> &cause)
{
    // A connection whose copy could not be attached tries again at each
    // write (room may have been made); meanwhile its writes go without it.
    if (!link.withoutCopy && !kept_copy::isAttached(link.handle) && kept_copy::attach(link.handle))
        link.rowsCompared = false;
    sqlite3 *const handle = link.handle;
    ScopedTransaction transaction(link.db);
    if (!announced) {
        // Said before the first try: an import that ends a step while this
        // write is under way lets it in there, rather than beginning its next
        // step before this writer's busy wait has found the lock taken.
        ScopedTransaction::waitsForLock(turnKey, true);
        announced = true;
    }
    while (!transaction.begin()) {
        if (!transaction.isBusy()) {
            warnFailed(item.op, "begin", handle);
            cause = transaction.failure();
            return waitsForRoom(*cause) ? Outcome::Retry : Outcome::Dropped;
        }
        if (drainDeadline.isForever() && stopRequested())
            drainDeadline.setRemainingTime(kDrainWaitMs);
        if (drainDeadline.hasExpired()) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("user write dropped op=%1 reason=file still locked at close")
                       .arg(QLatin1String(item.op));
            return Outcome::Dropped;
        }
    }
    int moved = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved) {
        // The file was set aside under this connection (a repair, in this or
        // another process): the write goes to the file at the path now. A
        // repair puts the new file there whole; while there is none, or one
        // without its tables yet (a repair that could not build it first makes
        // it at its open), the write waits for it, and no one is told of a
        // failure: nothing has failed.
        transaction.rollback();
        link.close();
        if (const std::optional<Outcome> notOpen = openReplacement(link, cause))
            return *notOpen;
        return runOne(link, item, announced, drainDeadline, cause);
    }
    const bool withCopy = kept_copy::isAttached(handle);
    // The file's count of changes (-1: none) before and after the write.
    qint64 changesBefore = -1;
    // A copy that parted from the file is made its own again first; one that
    // cannot be is made anew once the write has landed without it.
    if (withCopy && !kept_copy::bringInStep(handle, !link.rowsCompared, &changesBefore)) {
        transaction.rollback();
        return runWithoutCopy(link, item, announced, drainDeadline, cause);
    }
    if (!item.write(link.db)) {
        // The statement's error, before the rollback replaces it.
        cause = sqlite_failures::kindOfLast(handle);
        transaction.rollback();
        // The copy's failure (a page of it damaged, its disk full) fails the
        // statement as the file's would: told apart by a try without it.
        if (withCopy)
            return runWithoutCopy(link, item, announced, drainDeadline, cause);
        return waitsForRoom(*cause) ? Outcome::Retry : Outcome::Dropped;
    }
    if (!withCopy)
        kept_copy::noteChangeWithoutCopy(handle);
    const qint64 changesWritten = withCopy ? kept_copy::fileChanges(handle).value_or(-1) : -1;
    bool committed = transaction.commit();
    for (int attempt = 0; !committed && transaction.isBusy() && attempt < 50; ++attempt)
        committed = transaction.commit();
    if (!committed) {
        warnFailed(item.op, "commit", handle);
        cause = transaction.failure();
        transaction.rollback();
        if (withCopy) {
            // SQLite commits the file before the copy, each alone: the file
            // may hold the write whose copy failed. Then it has landed, and
            // the copy, parted from it, is made anew.
            if (changesWritten >= 0 && changesWritten != changesBefore &&
                kept_copy::fileChanges(handle).value_or(-1) == changesWritten) {
                qCWarning(lcDatabase()).noquote()
                    << QStringLiteral("user write landed op=%1 without the copy of the person's rows")
                           .arg(QLatin1String(item.op));
                cause.reset();
                link.remakeCopy();
                return Outcome::Landed;
            }
            return runWithoutCopy(link, item, announced, drainDeadline, cause);
        }
        return waitsForRoom(*cause) ? Outcome::Retry : Outcome::Dropped;
    }
    if (withCopy)
        link.rowsCompared = true;
    return Outcome::Landed;
}

UserWriter::State::Outcome UserWriter::State::runWithoutCopy(WriterLink &link, const Item &item,
                                                             bool &announced, QDeadlineTimer &drainDeadline,
                                                             std::optional<SqliteFailure> &cause)
{
    if (link.withoutCopy)
        return waitsForRoom(cause.value_or(SqliteFailure::Other)) ? Outcome::Retry : Outcome::Dropped;
    kept_copy::detach(link.handle);
    link.withoutCopy = true;
    cause.reset();
    const Outcome outcome = runOne(link, item, announced, drainDeadline, cause);
    link.withoutCopy = false;
    if (!link.handle)
        return outcome; // the file moved and the link went with it: the next open attaches a copy
    if (outcome == Outcome::Landed) {
        // The file took what it refused with the copy: the copy failed.
        link.remakeCopy();
    } else {
        // The file's own failure: the copy stays as it is, in step.
        kept_copy::attach(link.handle);
    }
    return outcome;
}

void UserWriter::State::waitBeforeRetry(int waitMs)
{
    std::unique_lock lock(mutex);
    const quint64 seen = posted;
    const quint64 seenAsks = retryAsks;
    wake.wait_for(lock, std::chrono::milliseconds(std::max(waitMs, 0)),
                  [&] { return posted != seen || retryAsks != seenAsks || g_keptWritesLetGo.load(); });
}

void UserWriter::State::waitBehindEarlierWriters()
{
    for (const Earlier &before : std::as_const(earlier)) {
        {
            std::lock_guard lock(mutex);
            waitsBehind = before.writer;
        }
        settles.notify_all();
        std::unique_lock lock(before.writer->mutex);
        before.writer->settles.wait(lock, [&] { return before.writer->settled.load() >= before.lastWrite; });
    }
    earlier.clear();
    {
        std::lock_guard lock(mutex);
        waitsBehind.reset();
    }
    settles.notify_all();
}

void UserWriter::State::run()
{
    WriterLink link{QStringLiteral("user_writer_%1").arg(quintptr(this)), {}, nullptr};
    link.open(path);
    bool announced = false;
    QDeadlineTimer drainDeadline(QDeadlineTimer::Forever);
    // Whether a write was kept for a retry since the last one that landed:
    // the owner hears of the first of them only.
    bool troubled = false;
    // Whether the first write waits for a file being replaced (logged once).
    bool awaiting = false;
    int retryMs = kFirstRetryMs;
    while (true) {
        Item item;
        quint64 attemptAfterAsk = 0;
        {
            std::unique_lock lock(mutex);
            if (queue.empty() && announced) {
                lock.unlock();
                ScopedTransaction::waitsForLock(turnKey, false);
                announced = false;
                lock.lock();
            }
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                break;
            item = std::move(queue.front());
            queue.pop_front();
            attemptAfterAsk = retryAsks;
        }
        if (!earlier.isEmpty())
            waitBehindEarlierWriters();
        std::optional<SqliteFailure> cause;
        Outcome outcome = Outcome::Retry;
        // A write that waits for the file replacing the one set aside opens
        // only that file once it is whole.
        std::optional<Outcome> notOpen;
        if (awaiting)
            notOpen = openReplacement(link, cause);
        if (notOpen)
            outcome = *notOpen;
        else if (link.handle || link.open(path))
            outcome = runOne(link, item, announced, drainDeadline, cause);
        else
            cause = SqliteFailure::CannotWrite;
        if (outcome != Outcome::Awaits)
            awaiting = false;

        if (outcome == Outcome::Awaits) {
            if (!awaiting) {
                awaiting = true;
                qCInfo(lcDatabase()).noquote()
                    << QStringLiteral("user write waits op=%1 for the file replacing the one set aside")
                           .arg(QLatin1String(item.op));
            }
            // At the program's end it waits as long as a locked file would.
            if (drainDeadline.isForever() && stopRequested())
                drainDeadline.setRemainingTime(kDrainWaitMs);
            if (!drainDeadline.hasExpired()) {
                {
                    std::lock_guard lock(mutex);
                    queue.push_front(std::move(item));
                }
                if (announced) {
                    ScopedTransaction::waitsForLock(turnKey, false);
                    announced = false;
                }
                waitBeforeRetry(kFirstRetryMs);
                continue;
            }
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral(
                       "user write dropped op=%1 reason=no file in place of the one set aside at close")
                       .arg(QLatin1String(item.op));
        } else if (outcome == Outcome::Retry) {
            if (!troubled) {
                troubled = true;
                qCWarning(lcDatabase()).noquote()
                    << QStringLiteral("user write kept op=%1 reason=%2 tried again later")
                           .arg(QLatin1String(item.op), QLatin1String(reasonText(*cause)));
                report(Failure{*cause, true});
            }
            // Kept until it lands, whether or not its playlist is still open;
            // dropped only once the person chose to quit without it, or the
            // end no one could be asked about ran out of time.
            if (!g_keptWritesLetGo.load()) {
                keep(*cause, attemptAfterAsk);
                {
                    std::lock_guard lock(mutex);
                    queue.push_front(std::move(item));
                }
                // The imports need not wait for a write the file cannot take.
                if (announced) {
                    ScopedTransaction::waitsForLock(turnKey, false);
                    announced = false;
                }
                // A file opened read-only stays so: the next try opens it anew.
                if (*cause == SqliteFailure::CannotWrite)
                    link.close();
                waitBeforeRetry(retryMs);
                retryMs = std::min(retryMs * 2, kLongestRetryMs);
                continue;
            }
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("user write dropped op=%1 reason=%2 at close")
                       .arg(QLatin1String(item.op), QLatin1String(reasonText(*cause)));
        } else if (outcome == Outcome::Landed) {
            troubled = false;
            retryMs = kFirstRetryMs;
        } else if (cause) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("user write dropped op=%1 reason=%2")
                       .arg(QLatin1String(item.op), QLatin1String(reasonText(*cause)));
        }
        item.write = nullptr; // what it holds goes on this thread, before the write counts as ended
        settle(item.number);
        // Told once the write counts as ended: the reads then show the file.
        if (outcome == Outcome::Dropped && cause)
            report(Failure{*cause, false});
    }
    if (announced)
        ScopedTransaction::waitsForLock(turnKey, false);
    link.close();
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    settles.notify_all();
}

UserWriter::UserWriter(const QString &dbPath)
    : m_state(std::make_shared<State>())
{
    waitForWritersAtExit();
    m_state->path = dbPath;
    m_state->turnKey = turnKey(dbPath);
    {
        std::lock_guard lock(registry().mutex);
        auto &writers = registry().writers[m_state->turnKey];
        writers.removeIf([](const std::weak_ptr<State> &w) { return w.expired(); });
        for (const std::weak_ptr<State> &w : std::as_const(writers)) {
            std::shared_ptr<State> before = w.lock();
            if (!before)
                continue;
            std::lock_guard beforeLock(before->mutex);
            if (before->settled.load() < before->posted)
                m_state->earlier.append({before, before->posted});
        }
        // Counted as waiting behind them from the start: a read of the file
        // opened again never waits for what waits for room.
        if (!m_state->earlier.isEmpty())
            m_state->waitsBehind = m_state->earlier.constFirst().writer;
        writers.append(m_state);
    }
    QThread *thread = QThread::create([state = m_state] { state->run(); });
    thread->setObjectName(QStringLiteral("UserWriter"));
    thread->start(QThread::InheritPriority);
    m_thread = thread;
}

namespace {

// Waits for each writer until its writes posted so far have ended (or, with
// `orRoom`, its first write left waits for room), all within one deadline.
bool waitForWritersToSettle(const QList<std::shared_ptr<UserWriter::State>> &running, int timeoutMs,
                            bool orRoom = false);

// Every writer whose thread may still run, on any file.
QList<std::shared_ptr<UserWriter::State>> allWriters()
{
    QList<std::shared_ptr<UserWriter::State>> running;
    {
        std::lock_guard lock(registry().mutex);
        for (const auto &writers : std::as_const(registry().writers)) {
            for (const std::weak_ptr<UserWriter::State> &w : writers) {
                if (std::shared_ptr<UserWriter::State> state = w.lock())
                    running.append(std::move(state));
            }
        }
    }
    return running;
}

quint64 unwrittenIn(const QList<std::shared_ptr<UserWriter::State>> &running)
{
    quint64 count = 0;
    for (const std::shared_ptr<UserWriter::State> &state : running) {
        std::lock_guard lock(state->mutex);
        count += state->posted - state->settled.load();
    }
    return count;
}

// Stops every writer and waits until its thread has left its loop. A write
// that has ended still has steps to take (it withdraws its wait for the
// lock, closes its connection), and exit() goes on to destroy the statics
// those steps use as soon as its handler returns.
bool stopWritersForExit(int timeoutMs)
{
    const QList<std::shared_ptr<UserWriter::State>> running = allWriters();
    for (const std::shared_ptr<UserWriter::State> &state : std::as_const(running)) {
        {
            std::lock_guard lock(state->mutex);
            state->stopping = true;
        }
        state->wake.notify_all();
    }
    const QDeadlineTimer deadline(timeoutMs);
    for (const std::shared_ptr<UserWriter::State> &state : std::as_const(running)) {
        std::unique_lock lock(state->mutex);
        if (!state->settles.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()),
                                     [&] { return state->finished; })) {
            return false;
        }
    }
    return true;
}

// What the program's end drains first. At a quit the writes that wait for
// room were settled with the person already; at any other end (the display
// gone) no one can be asked, so what still waits for room is dropped and
// the log says so.
bool drainWritersAtEnd(int timeoutMs)
{
    const bool drained = UserWriter::waitForAllWriters(timeoutMs);
    if (UserWriter::keptWrites().count > 0)
        UserWriter::dropKeptWrites("the process ends without its quit");
    return drained;
}

} // namespace

// Registered once, by the first writer, as the work the program's end drains
// first. Everything a write uses (the registries here, the SQL and log
// statics the opening connection used) is built before, so it still exists
// when the end runs inside exit().
void UserWriter::waitForWritersAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registry();
        ScopedTransaction::isAwaited(QString());
        core::addBackgroundWork(
            {core::BackgroundKind::DrainFirst, drainWritersAtEnd, {}, stopWritersForExit});
    });
}

bool UserWriter::waitForEarlierWriters(const QString &path, int timeoutMs)
{
    QList<std::shared_ptr<State>> running;
    {
        std::lock_guard lock(registry().mutex);
        const auto it = registry().writers.constFind(turnKey(path));
        if (it == registry().writers.cend())
            return true;
        for (const std::weak_ptr<State> &w : *it) {
            if (std::shared_ptr<State> state = w.lock())
                running.append(std::move(state));
        }
    }
    // A write that waits for room may wait long: the new owner reads what
    // the file holds rather than wait for it.
    return waitForWritersToSettle(running, timeoutMs, true);
}

UserWriter::KeptWrites UserWriter::keptWrites()
{
    KeptWrites kept;
    UnsavedChanges::Tally tally;
    for (const std::shared_ptr<State> &state : allWriters()) {
        std::lock_guard lock(state->mutex);
        const std::optional<SqliteFailure> cause = state->keptCauseHereOrBehind();
        if (!cause || state->settled.load() >= state->posted)
            continue;
        if (kept.count == 0)
            kept.cause = *cause;
        kept.count += state->posted - state->settled.load();
        state->changes.addTo(tally, state->turnKey);
    }
    kept.favorites = quint64(tally.favorites.size());
    kept.watchPositions = quint64(tally.watchPositions.size());
    return kept;
}

UserWriter::KeptWrites UserWriter::waitForAllWritersOrRoom(int timeoutMs)
{
    const QList<std::shared_ptr<State>> running = allWriters();
    if (unwrittenIn(running) == 0)
        return {};
    qCInfo(lcDatabase()).noquote()
        << QStringLiteral("waiting for user writes count=%1").arg(unwrittenIn(running));
    waitForWritersToSettle(running, timeoutMs, true);
    return keptWrites();
}

void UserWriter::retryKeptWrites()
{
    for (const std::shared_ptr<State> &state : allWriters()) {
        {
            std::lock_guard lock(state->mutex);
            ++state->retryAsks;
        }
        state->wake.notify_all();
    }
}

void UserWriter::dropKeptWrites(const char *why)
{
    const KeptWrites kept = keptWrites();
    qCWarning(lcDatabase()).noquote() << QStringLiteral("user writes dropped count=%1 reason=%2 because %3")
                                             .arg(kept.count)
                                             .arg(QLatin1String(reasonText(kept.cause)), QLatin1String(why));
    g_keptWritesLetGo = true;
    const QList<std::shared_ptr<State>> running = allWriters();
    for (const std::shared_ptr<State> &state : running)
        state->wake.notify_all();
    waitForWritersToSettle(running, kDrainWaitMs);
}

bool UserWriter::waitForAllWriters(int timeoutMs)
{
    const QList<std::shared_ptr<State>> running = allWriters();
    const auto unwritten = [&running] { return unwrittenIn(running); };
    const quint64 pending = unwritten();
    if (pending == 0)
        return true;
    qCInfo(lcDatabase()).noquote() << QStringLiteral("waiting for user writes count=%1").arg(pending);
    const bool ended = waitForWritersToSettle(running, timeoutMs);
    if (!ended)
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("user writes unwritten at exit count=%1").arg(unwritten());
    return ended;
}

namespace {

bool waitForWritersToSettle(const QList<std::shared_ptr<UserWriter::State>> &running, int timeoutMs,
                            bool orRoom)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (const std::shared_ptr<UserWriter::State> &state : running) {
        std::unique_lock lock(state->mutex);
        const quint64 target = state->posted;
        if (!state->settles.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()), [&] {
                return orRoom ? state->settledOrWaitingForRoom(target) : state->settled.load() >= target;
            })) {
            return false;
        }
    }
    return true;
}

} // namespace

UserWriter::~UserWriter()
{
    setFailureHandler({});
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    // The thread ends by itself once the queue is empty; the application's
    // end waits for it.
    core::retireThread(m_thread);
}

quint64 UserWriter::post(const char *op, UserChange change, Write write)
{
    quint64 number = 0;
    {
        std::lock_guard lock(m_state->mutex);
        number = ++m_state->posted;
        m_state->queue.push_back(State::Item{number, op, std::move(write)});
        m_state->changes.add(number, std::move(change));
    }
    m_state->wake.notify_all();
    return number;
}

void UserWriter::setFailureHandler(FailureHandler handler)
{
    std::lock_guard lock(m_state->failureMutex);
    m_state->onFailure = std::move(handler);
}

quint64 UserWriter::settled() const
{
    return m_state->settled.load(std::memory_order_acquire);
}

bool UserWriter::waitForSettled(int timeoutMs) const
{
    std::unique_lock lock(m_state->mutex);
    const quint64 target = m_state->posted;
    return m_state->settles.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->settled.load() >= target; });
}

} // namespace storage
