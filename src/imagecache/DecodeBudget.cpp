#include "imagecache/DecodeBudget.h"

#include <ctime>

namespace imagecache {
namespace {

long long threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace

DecodeBudget::DecodeBudget(const StopFlag *stop, double cpuSeconds)
    : m_stop(stop)
    , m_limitNs(threadCpuNs() + (long long)(cpuSeconds * 1e9))
{}

bool DecodeBudget::exhausted() const
{
    if (m_stop && m_stop->load(std::memory_order_relaxed))
        return true;
    return threadCpuNs() > m_limitNs;
}

} // namespace imagecache
