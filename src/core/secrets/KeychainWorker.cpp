#include "core/secrets/KeychainWorker.h"

#include "core/log/LogCategories.h"
#include "core/secrets/SecretFile.h"
#include "core/thread/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QPromise>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <qt6keychain/keychain.h>

#include <atomic>
#include <deque>
#include <memory>

namespace secrets::keychain {
namespace {

std::atomic<int> g_jobTimeoutMs{10000};

struct JobOutcome
{
    bool answered = false; // false: no answer in time, or an earlier call still out
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text; // read jobs: the secret
};

bool succeeded(const JobOutcome &outcome)
{
    return outcome.answered && outcome.error == QKeychain::NoError;
}

bool gone(const JobOutcome &outcome)
{
    return outcome.answered &&
           (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
}

QString reason(const JobOutcome &outcome)
{
    QString text = outcome.errorText;
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The worker thread: a queue of tasks run in order, each of which may run
// keychain jobs in a local event loop of this thread. Tasks are not events,
// so a job's local loop never starts the next task early.
class WorkerThread : public QThread
{
public:
    WorkerThread() { setObjectName(QStringLiteral("secret-store")); }

    void post(std::function<void()> task)
    {
        QMutexLocker lock(&m_mutex);
        m_tasks.push_back(std::move(task));
        m_wake.wakeOne();
    }

    bool waitForIdle(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        QMutexLocker lock(&m_mutex);
        while (!m_tasks.empty() || m_busy) {
            if (!m_idle.wait(&m_mutex, deadline))
                return false;
        }
        return true;
    }

    void stop()
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }

    // Runs one keychain job to its answer or the time-out (worker thread only).
    JobOutcome run(QKeychain::Job *job,
                   const std::function<void(QKeychain::Job *, JobOutcome &)> &capture = {})
    {
        JobOutcome outcome;
        if (m_abandoned && !m_abandoned->load()) {
            // A late answer of the earlier call may be waiting to be delivered.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!m_abandoned->load()) {
                delete job; // never started
                outcome.errorText = QStringLiteral("an earlier keychain call is still unanswered");
                return outcome;
            }
        }
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
            outcome.answered = true;
            outcome.error = done->error();
            outcome.errorText = done->errorString();
            if (capture)
                capture(done, outcome);
            loop.quit();
        });
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        const int timeoutMs = g_jobTimeoutMs.load();
        guard.start(timeoutMs);
        job->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (outcome.answered) {
            delete job;
            return outcome;
        }
        // Abandoned: the job deletes itself once it ends; until then it blocks
        // the keychain library's own queue, so later calls fail at once.
        job->setAutoDelete(true);
        auto ended = std::make_shared<std::atomic<bool>>(false);
        QObject::connect(job, &QKeychain::Job::finished, m_anchor, [ended] { ended->store(true); });
        m_abandoned = ended;
        outcome.errorText = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
        return outcome;
    }

protected:
    void run() override
    {
        QObject anchor;
        m_anchor = &anchor;
        for (;;) {
            std::function<void()> task;
            {
                QMutexLocker lock(&m_mutex);
                while (m_tasks.empty() && !m_stopping)
                    m_wake.wait(&m_mutex);
                if (m_tasks.empty())
                    break;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
                m_busy = true;
            }
            task();
            QMutexLocker lock(&m_mutex);
            m_busy = false;
            m_idle.wakeAll();
        }
        m_anchor = nullptr;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::deque<std::function<void()>> m_tasks;
    bool m_busy = false;
    bool m_stopping = false;
    QObject *m_anchor = nullptr;
    std::shared_ptr<std::atomic<bool>> m_abandoned;
};

QMutex g_threadMutex;
WorkerThread *g_thread = nullptr;

// The worker holds what the person saved (their secrets), so the program's
// end drains it first: what was handed over is finished (each call bounded
// by the job time-out, all of it by the end's one deadline), then the thread
// ends. A thread stuck in a keychain call is left to the end of the process.
core::BackgroundWork endOfTheWorker(WorkerThread *thread)
{
    return {core::BackgroundKind::DrainFirst,
            [thread](int remainingMs) {
                if (thread->waitForIdle(0))
                    return true;
                qCInfo(lcSystem) << "secret store: waiting for keychain work";
                if (thread->waitForIdle(remainingMs))
                    return true;
                qCWarning(lcSystem) << "secret store: keychain work unfinished at exit";
                return false;
            },
            [thread] { thread->stop(); },
            [thread](int remainingMs) { return thread->wait(QDeadlineTimer(remainingMs)); }};
}

WorkerThread *worker()
{
    QMutexLocker lock(&g_threadMutex);
    if (!g_thread) {
        g_thread = new WorkerThread;
        // Owned by the program's end from its start, whatever ends it.
        core::addBackgroundWork(endOfTheWorker(g_thread));
        g_thread->start();
    }
    return g_thread;
}

WorkerThread *currentWorker()
{
    return static_cast<WorkerThread *>(QThread::currentThread());
}

JobOutcome writeJob(const QString &service, const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(value);
    return currentWorker()->run(job);
}

JobOutcome deleteJob(const QString &service, const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    return currentWorker()->run(job);
}

JobOutcome readJob(const QString &service, const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    return currentWorker()->run(job, [](QKeychain::Job *done, JobOutcome &outcome) {
        outcome.text = static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
    });
}

ReadResult readTask(const QString &service, const QString &key)
{
    const file::Entry entry = file::read(key);
    if (entry.state == file::State::Value) {
        // The file's value is the newest one (a keychain write drops it), left
        // by a headless run or a keychain that failed: move it in when the
        // keychain takes it now.
        if (succeeded(writeJob(service, key, entry.value))) {
            file::drop(key);
            qCInfo(lcSystem).noquote()
                << QStringLiteral("secret store: value moved from the private file to the keychain key=%1")
                       .arg(key);
        }
        return {true, entry.value};
    }
    if (entry.state == file::State::Removed) {
        // Removed by this program: a copy the keychain may still hold (locked
        // or late at the time) is deleted again and never returned. The mark
        // stays until the key is written again.
        deleteJob(service, key);
        return {true, std::nullopt};
    }
    const JobOutcome outcome = readJob(service, key);
    if (succeeded(outcome))
        return {true, outcome.text};
    if (outcome.answered && outcome.error == QKeychain::EntryNotFound)
        return {true, std::nullopt};
    qCWarning(lcSystem).noquote()
        << QStringLiteral("secret store: keychain read failed key=%1 error=%2").arg(key, reason(outcome));
    return {false, std::nullopt};
}

void writeTask(const QString &service, const QString &key, const QString &value)
{
    const JobOutcome outcome = writeJob(service, key, value);
    if (succeeded(outcome)) {
        file::drop(key); // no older copy or removal mark stays behind
        return;
    }
    // Kept rather than lost, and said so: the file is less protected than the keychain.
    qCWarning(lcSystem).noquote()
        << QStringLiteral(
               "secret store: keychain write failed, value kept in the private file key=%1 error=%2")
               .arg(key, reason(outcome));
    if (!file::write(key, value))
        qCCritical(lcSystem).noquote()
            << QStringLiteral("secret store: value could not be stored key=%1").arg(key);
}

void removeTask(const QString &service, const QString &key)
{
    JobOutcome outcome = deleteJob(service, key);
    if (outcome.answered && !gone(outcome)) {
        qCInfo(lcSystem).noquote()
            << QStringLiteral("secret store: keychain remove failed, trying again key=%1 error=%2")
                   .arg(key, reason(outcome));
        outcome = deleteJob(service, key);
    }
    if (!gone(outcome)) {
        qCWarning(lcSystem).noquote()
            << QStringLiteral(
                   "secret store: keychain remove failed, key marked removed in the private file key=%1 "
                   "error=%2")
                   .arg(key, reason(outcome));
    }
    // Marked whatever the keychain said: a locked keyring reports a deletion
    // it did not carry out, and one that did not answer may still take an
    // earlier write. Until the key is written again, every read treats it as
    // removed and never returns the keychain's copy.
    if (!file::markRemoved(key))
        qCCritical(lcSystem).noquote()
            << QStringLiteral("secret store: removal could not be recorded key=%1").arg(key);
}

} // namespace

QFuture<std::optional<QString>> read(const QString &service, const QString &key,
                                     std::function<std::optional<QString>(const ReadResult &)> settle)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    QFuture<std::optional<QString>> future = promise->future();
    promise->start();
    worker()->post([promise, service, key, settle = std::move(settle)] {
        promise->addResult(settle(readTask(service, key)));
        promise->finish();
    });
    return future;
}

void write(const QString &service, const QString &key, const QString &value)
{
    worker()->post([service, key, value] { writeTask(service, key, value); });
}

void remove(const QString &service, const QString &key)
{
    worker()->post([service, key] { removeTask(service, key); });
}

bool waitForIdle(int timeoutMs)
{
    QMutexLocker lock(&g_threadMutex);
    WorkerThread *thread = g_thread;
    lock.unlock();
    return !thread || thread->waitForIdle(timeoutMs);
}

void setJobTimeout(int ms)
{
    g_jobTimeoutMs.store(ms);
}

int jobTimeout()
{
    return g_jobTimeoutMs.load();
}

} // namespace secrets::keychain
