#pragma once

// Records on which thread each log message containing a text was logged, and
// can hold the first thread other than the GUI's that logs it right there
// until the check releases it: a worker stopped in the middle of a read.
// Passes every message on to the handler that was there before.

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

namespace browsetest {

class MessageThreads
{
public:
    enum Hold { DoNotHold, HoldTheWorker };
    // A held worker goes on by itself after this long, so a check of code
    // that waits for it fails instead of hanging.
    static constexpr int kHoldLimitMs = 20000;

    explicit MessageThreads(const QString &text, Hold hold = DoNotHold)
    {
        s_text = text;
        s_threads.clear();
        s_hold = hold == HoldTheWorker;
        s_holding = false;
        s_heldTooLong = false;
        s_released = false;
        s_gate.tryAcquire(s_gate.available());
        s_previous = qInstallMessageHandler(&MessageThreads::handle);
    }
    ~MessageThreads()
    {
        release();
        qInstallMessageHandler(s_previous);
    }
    QList<QThread *> threads() const
    {
        QMutexLocker lock(&s_lock);
        return s_threads;
    }
    // True while a worker waits at the message.
    bool isHolding() const { return s_holding; }
    void release()
    {
        s_hold = false;
        if (!s_released.exchange(true))
            s_gate.release();
    }
    // True when the held worker went on by itself, no one having released it.
    bool heldTooLong() const { return s_heldTooLong; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(s_text)) {
            {
                QMutexLocker lock(&s_lock);
                s_threads << QThread::currentThread();
            }
            bool expected = true;
            if (QThread::currentThread() != qApp->thread() &&
                s_hold.compare_exchange_strong(expected, false)) {
                s_holding = true;
                if (!s_gate.tryAcquire(1, kHoldLimitMs))
                    s_heldTooLong = true;
                s_holding = false;
            }
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QString s_text;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_lock;
    static inline QList<QThread *> s_threads;
    static inline std::atomic_bool s_hold = false;
    static inline std::atomic_bool s_holding = false;
    static inline std::atomic_bool s_heldTooLong = false;
    static inline std::atomic_bool s_released = false;
    static inline QSemaphore s_gate{0};
};

} // namespace browsetest
