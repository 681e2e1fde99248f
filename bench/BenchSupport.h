#pragma once

// Measuring scaffolding the benchmark programs share: memory figures of the
// process, the kernel's peak-RSS mark, the thread's CPU clock and a child
// process of the benchmark itself. Header only: every bench/<name>.cpp is a
// program of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>

namespace bench {

// A "kB" figure of /proc/self/status ("VmRSS:", "VmHWM:", ...); -1 when absent.
inline double statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble();
    }
    return -1;
}

// Restarts the kernel's peak-RSS mark (VmHWM) from the current resident size;
// false where the kernel does not allow it (the peak then counts from start).
inline bool resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// CPU time of the calling thread: steadier than wall time on a busy machine,
// and it leaves out the time the thread merely waited for a core.
inline double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs this benchmark program again with `arguments`, its output forwarded to
// ours, and waits for it: its exit code, or -1 when it could not run or crashed.
// A child process of its own gives each measured part its own peak-RSS mark.
inline int runSelf(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

// Prints one figure as a "name: value unit" line, three decimals, and flushes
// so the line is out even when a later part of the benchmark fails.
inline void printFigure(const char *name, double value, const char *unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// The median wall time of `runs` runs of the work, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times << t.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// A catalogue title of one to four words, some with letters that fold in
// other ways than ASCII, and a number: the names of the storage benchmarks'
// generated catalogues.
inline QString randomName(QRandomGenerator &rng, int id)
{
    static const char *const words[] = {"the", "night", "river", "lost", "city",  "king",   "love",
                                        "war", "star",  "ocean", "dark", "crème", "straße", "İstanbul",
                                        "Ærø", "blue",  "road",  "fire", "storm", "garden"};
    QString name;
    const int count = 1 + rng.bounded(4);
    for (int w = 0; w < count; ++w) {
        if (w)
            name += QLatin1Char(' ');
        name += QString::fromUtf8(words[rng.bounded(int(std::size(words)))]);
    }
    return name + QStringLiteral(" %1").arg(id % 997);
}

// The longest gap between two ticks of a short timer on the calling thread:
// how long that thread's event loop was kept from running while it ticked.
class EventLoopGapMeter
{
public:
    explicit EventLoopGapMeter(int intervalMs)
    {
        m_ticker.setInterval(intervalMs);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
        });
    }
    EventLoopGapMeter(const EventLoopGapMeter &) = delete;
    EventLoopGapMeter &operator=(const EventLoopGapMeter &) = delete;

    void start()
    {
        m_sinceTick.start();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    // Milliseconds since the last tick (or start), counting the gap anew from
    // now: for a call the caller times apart and leaves out of the gaps.
    qint64 restartMs() { return m_sinceTick.restart(); }
    qint64 longestGapNs() const { return m_longestNs; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};

} // namespace bench
