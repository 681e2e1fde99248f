#include "engine/media/WorkerThreads.h"

#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for a worker caught in a call that no cancel flag reaches (a DNS
// lookup): run() blocks until the test lets it go.
class StuckWorker : public QObject
{
    Q_OBJECT
public:
    explicit StuckWorker(QSemaphore *gate)
        : m_gate(gate)
    {}

    void requestCancel() { m_cancelled = true; }

public Q_SLOTS:
    void run()
    {
        m_gate->acquire();
        Q_EMIT done(m_cancelled.load());
    }

Q_SIGNALS:
    void done(bool cancelled);

private:
    QSemaphore *m_gate;
    std::atomic<bool> m_cancelled = false;
};

} // namespace

class TestWorkerThreads : public QObject
{
    Q_OBJECT

private slots:
    void ownerLeavesWithoutWaiting();
    void finishedWorkerIsCleanedUpOnTheGuiThread();
};

void TestWorkerThreads::ownerLeavesWithoutWaiting()
{
    QSemaphore gate;
    QPointer<StuckWorker> worker = new StuckWorker(&gate);
    QThread *thread = media::startWorkerThread(worker.data(), &StuckWorker::done);
    QTRY_VERIFY(thread->isRunning());
    QCOMPARE(media::workerThreadCount(), 1);

    // The owner closes: cancel and go; nothing here blocks on the stuck worker.
    worker->requestCancel();
    QVERIFY(!media::waitForWorkerThreads(50)); // the bounded wait gives up
    QVERIFY(!worker.isNull());
    QVERIFY(thread->isRunning());

    // The lookup returns later: the worker ends by itself and is cleaned up.
    QSignalSpy done(worker.data(), &StuckWorker::done);
    gate.release();
    QVERIFY(media::waitForWorkerThreads(5000));
    QTRY_VERIFY(worker.isNull());
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(media::workerThreadCount(), 0);
}

void TestWorkerThreads::finishedWorkerIsCleanedUpOnTheGuiThread()
{
    QSemaphore gate(3);
    QList<QPointer<StuckWorker>> workers;
    for (int i = 0; i < 3; ++i) {
        auto *worker = new StuckWorker(&gate);
        workers << worker;
        media::startWorkerThread(worker, &StuckWorker::done);
    }
    QVERIFY(media::waitForWorkerThreads(5000));
    // Deletion waits for this thread's event loop, so a QPointer read here is never torn.
    for (const QPointer<StuckWorker> &worker : workers)
        QVERIFY(!worker.isNull());
    QTRY_COMPARE(media::workerThreadCount(), 0);
    for (const QPointer<StuckWorker> &worker : workers)
        QVERIFY(worker.isNull());
}

QTEST_GUILESS_MAIN(TestWorkerThreads)
#include "tst_workerthreads.moc"
