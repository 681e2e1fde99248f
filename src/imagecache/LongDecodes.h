#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

class QThreadPool;

namespace imagecache {

// Keeps decodes that run long from holding every thread of the decode pool.
// A crafted picture may spend up to its decode budget (DecodeBudget.h), and a
// few of them at once would otherwise make an ordinary poster wait for one to
// end. Once a decode has run kLongAfterMs, the pool is widened by one thread
// for as long as that decode runs (QThreadPool::releaseThread), at most
// kMaxExtraThreads at a time, so the next picture starts beside it. Lives on
// the service's thread; only the start mark is written by the pool.
class LongDecodes : public QObject
{
public:
    static constexpr int kLongAfterMs = 250;
    static constexpr int kMaxExtraThreads = 2;

    // What the decode job holds: it sets its start when a pool thread takes it.
    class Start
    {
    public:
        void mark() { m_startedMs.store(clock().elapsed(), std::memory_order_release); }

    private:
        friend class LongDecodes;
        static const QElapsedTimer &clock();
        std::atomic<qint64> m_startedMs{-1};
    };

    explicit LongDecodes(QThreadPool *pool, QObject *parent = nullptr);

    // A decode about to be handed to the pool: its start mark, and the id to
    // pass to finished() once its result is back.
    std::shared_ptr<Start> track(int *id);
    void finished(int id);

    // Threads the pool is widened by now.
    int extraThreads() const { return m_extra; }

private:
    struct Running
    {
        std::shared_ptr<Start> start;
        bool widened = false;
    };

    void check();

    QThreadPool *m_pool;
    QTimer m_timer;
    QHash<int, Running> m_running;
    int m_nextId = 0;
    int m_extra = 0;
};

} // namespace imagecache
