/*
 * Measures a decode against its thread's CPU clock, with the limits held as absolute readings in
 * nanoseconds. Past the end of the first pass exhausted() calls goOn: a yes moves that end to the
 * full limit, a no makes every later call return true.
 */
#include "imagecache/DecodeBudget.h"

#include <ctime>
#include <utility>

namespace imagecache {
namespace {

// Reads the clock of whichever thread calls, so readings from two threads cannot be compared.
long long threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace

DecodeBudget::DecodeBudget(const StopFlag *stop, double cpuSeconds)
    : m_stop(stop)
    , m_startNs(threadCpuNs())
    , m_limitNs(m_startNs + (long long)(cpuSeconds * 1e9))
    , m_passNs(m_limitNs)
{}

DecodeBudget::DecodeBudget(const StopFlag *stop, double cpuSeconds, double firstPassSeconds, GoOn goOn)
    : DecodeBudget(stop, cpuSeconds)
{
    if (goOn && firstPassSeconds < cpuSeconds) {
        m_passNs = m_startNs + (long long)(firstPassSeconds * 1e9);
        m_goOn = std::move(goOn);
    }
}

bool DecodeBudget::exhausted() const
{
    if (m_deferred || (m_stop && m_stop->load(std::memory_order_relaxed)))
        return true;
    const long long now = threadCpuNs();
    if (now <= m_passNs)
        return false;
    // Only the two-pass constructor puts m_passNs below m_limitNs, and only with a goOn that can
    // be called.
    if (m_passNs < m_limitNs) {
        // The first pass is spent: asked once whether it may go on.
        if (!m_goOn()) {
            m_deferred = true;
            return true;
        }
        m_passNs = m_limitNs;
    }
    return now > m_limitNs;
}

double DecodeBudget::spentSeconds() const
{
    return (threadCpuNs() - m_startNs) / 1e9;
}

} // namespace imagecache
