#include "storage/UserWriter.h"

#include "core/log/LogCategories.h"
#include "core/thread/RetiredThreads.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace storage {

namespace {

// How long one attempt at the file's lock waits inside SQLite before the
// writer looks at its stop deadline again.
constexpr int kBusyStepMs = 20;

QString turnKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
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

} // namespace

struct UserWriter::State
{
    struct Item
    {
        quint64 number = 0;
        const char *op = "";
        Write write;
    };

    QString path;
    QString turnKey;
    std::mutex mutex;
    std::condition_variable wake;    // a write was posted, or the owner went
    std::condition_variable settles; // a write ended
    std::deque<Item> queue;
    quint64 posted = 0;
    std::atomic<quint64> settled{0};
    bool stopping = false;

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
        }
        settles.notify_all();
    }

    void run();
    // Runs one write in an immediate transaction, waiting for the lock as
    // long as it takes (after a stop, at most kDrainWaitMs).
    void runOne(QSqlDatabase &db, sqlite3 *handle, const Item &item, bool &announced,
                QDeadlineTimer &drainDeadline);
};

void UserWriter::State::runOne(QSqlDatabase &db, sqlite3 *handle, const Item &item, bool &announced,
                               QDeadlineTimer &drainDeadline)
{
    ScopedTransaction transaction(db);
    while (!transaction.begin()) {
        if (!transaction.isBusy()) {
            warnFailed(item.op, "begin", handle);
            return;
        }
        if (!announced) {
            // From here the imports let this writer in between their transactions.
            ScopedTransaction::waitsForLock(turnKey, true);
            announced = true;
        }
        if (drainDeadline.isForever() && stopRequested())
            drainDeadline.setRemainingTime(kDrainWaitMs);
        if (drainDeadline.hasExpired()) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("user write dropped op=%1 reason=file still locked at close")
                       .arg(QLatin1String(item.op));
            return;
        }
    }
    if (!item.write(db)) {
        transaction.rollback();
        return;
    }
    bool committed = transaction.commit();
    for (int attempt = 0; !committed && transaction.isBusy() && attempt < 50; ++attempt)
        committed = transaction.commit();
    if (!committed) {
        warnFailed(item.op, "commit", handle);
        transaction.rollback();
    }
}

void UserWriter::State::run()
{
    const QString name = QStringLiteral("user_writer_%1").arg(quintptr(this));
    const ConnectionOpenResult opened = openConnection(name, path, ConnectionRole::UserWriter);
    if (!opened.ok) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("user writer open failed path=%1 error=%2")
                                                  .arg(util::logValue(path), util::logValue(opened.error));
    }
    {
        QSqlDatabase db = opened.ok ? QSqlDatabase::database(name, false) : QSqlDatabase();
        sqlite3 *handle = opened.ok ? sqliteHandleOf(db) : nullptr;
        if (handle)
            sqlite3_busy_timeout(handle, kBusyStepMs);
        bool announced = false;
        QDeadlineTimer drainDeadline(QDeadlineTimer::Forever);
        while (true) {
            Item item;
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
            }
            if (handle)
                runOne(db, handle, item, announced, drainDeadline);
            else
                qCWarning(lcDatabase()).noquote()
                    << QStringLiteral("user write dropped op=%1 reason=no connection")
                           .arg(QLatin1String(item.op));
            item.write = nullptr; // what it holds goes on this thread, before the write counts as ended
            settle(item.number);
        }
        if (announced)
            ScopedTransaction::waitsForLock(turnKey, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

UserWriter::UserWriter(const QString &dbPath)
    : m_state(std::make_shared<State>())
{
    m_state->path = dbPath;
    m_state->turnKey = turnKey(dbPath);
    QThread *thread = QThread::create([state = m_state] { state->run(); });
    thread->setObjectName(QStringLiteral("UserWriter"));
    thread->start(QThread::InheritPriority);
    m_thread = thread;
    std::lock_guard lock(registry().mutex);
    auto &writers = registry().writers[m_state->turnKey];
    writers.removeIf([](const std::weak_ptr<State> &w) { return w.expired(); });
    writers.append(m_state);
}

namespace {

// Waits for each writer until its writes posted so far have ended, all within
// one deadline.
bool waitForWritersToSettle(const QList<std::shared_ptr<UserWriter::State>> &running, int timeoutMs);

} // namespace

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
    return waitForWritersToSettle(running, timeoutMs);
}

bool UserWriter::waitForAllWriters(int timeoutMs)
{
    QList<std::shared_ptr<State>> running;
    {
        std::lock_guard lock(registry().mutex);
        for (const auto &writers : std::as_const(registry().writers)) {
            for (const std::weak_ptr<State> &w : writers) {
                if (std::shared_ptr<State> state = w.lock())
                    running.append(std::move(state));
            }
        }
    }
    return waitForWritersToSettle(running, timeoutMs);
}

namespace {

bool waitForWritersToSettle(const QList<std::shared_ptr<UserWriter::State>> &running, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (const std::shared_ptr<UserWriter::State> &state : running) {
        std::unique_lock lock(state->mutex);
        const quint64 target = state->posted;
        if (!state->settles.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()),
                                     [&] { return state->settled.load() >= target; })) {
            return false;
        }
    }
    return true;
}

} // namespace

UserWriter::~UserWriter()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    // The thread ends by itself once the queue is empty; the application's
    // end waits for it.
    core::retireThread(m_thread);
}

quint64 UserWriter::post(const char *op, Write write)
{
    quint64 number = 0;
    {
        std::lock_guard lock(m_state->mutex);
        number = ++m_state->posted;
        m_state->queue.push_back(State::Item{number, op, std::move(write)});
    }
    m_state->wake.notify_all();
    return number;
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
