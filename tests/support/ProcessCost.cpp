/*
 * Reads processor time from the POSIX CPU clocks in whole milliseconds; the heartbeat compares its
 * thread's readings from tick to tick and keeps the largest difference.
 */
#include "ProcessCost.h"

#include <algorithm>
#include <ctime>

namespace testsupport {

namespace {

qint64 cpuMsOf(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The calling thread's own processor time.
qint64 threadCpuMs()
{
    return cpuMsOf(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace

qint64 processCpuMs()
{
    return cpuMsOf(CLOCK_PROCESS_CPUTIME_ID);
}

EventLoopHeartbeat::EventLoopHeartbeat()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 now = threadCpuMs();
        // The first tick only sets the baseline; readings of 120 and then 165 give 45.
        if (m_lastCpuMs >= 0)
            m_longestMs = std::max(m_longestMs, now - m_lastCpuMs);
        m_lastCpuMs = now;
    });
    m_timer.start();
}

} // namespace testsupport
