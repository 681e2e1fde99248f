#include "ProcessCost.h"

#include <algorithm>
#include <ctime>

namespace testsupport {

qint64 processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

EventLoopHeartbeat::EventLoopHeartbeat()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_clock.isValid())
            m_longestMs = std::max(m_longestMs, m_clock.restart());
        else
            m_clock.start();
    });
    m_timer.start();
}

} // namespace testsupport
