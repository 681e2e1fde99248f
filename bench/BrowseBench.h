#pragma once

// What the browsing benchmarks share: a watch on the GUI thread's event loop
// and an event pump for a fixed time.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <algorithm>

namespace browsebench {

// The longest gap between two ticks of a 1 ms timer on the GUI thread, in
// wall time and in the thread's own CPU time. On a machine shared with other
// work the wall gap also holds time the thread merely waited for a core; the
// CPU gap is what the thread itself did without returning to its loop.
class StallMeter
{
public:
    StallMeter()
    {
        m_ticker.setInterval(1);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longestWallNs = 0;
        m_longestCpuS = 0;
        m_since.start();
        m_wall.start();
        m_cpu = bench::threadCpuSeconds();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    double wallMs() const { return m_longestWallNs / 1e6; }
    double cpuMs() const { return m_longestCpuS * 1e3; }
    // When the longest busy stretch ended, in ms after start().
    double busiestAtMs() const { return m_busiestAtNs / 1e6; }
    void print(const QString &prefix) const
    {
        bench::printFigure(qPrintable(prefix + QStringLiteral("_gui_stall_max")), wallMs(), "ms");
        bench::printFigure(qPrintable(prefix + QStringLiteral("_gui_busy_max")), cpuMs(), "ms");
    }

private:
    void tick()
    {
        const double cpu = bench::threadCpuSeconds();
        m_longestWallNs = std::max(m_longestWallNs, m_wall.nsecsElapsed());
        if (cpu - m_cpu > m_longestCpuS) {
            m_longestCpuS = cpu - m_cpu;
            m_busiestAtNs = m_since.nsecsElapsed();
        }
        m_wall.restart();
        m_cpu = cpu;
    }
    QTimer m_ticker;
    QElapsedTimer m_wall;
    QElapsedTimer m_since;
    qint64 m_busiestAtNs = 0;
    double m_cpu = 0;
    qint64 m_longestWallNs = 0;
    double m_longestCpuS = 0;
};

// Runs the event loop for about `ms` milliseconds.
inline void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace browsebench
