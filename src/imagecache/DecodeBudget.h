#pragma once

#include <atomic>

// What one decode of outside artwork may spend, checked by each decoder at
// its own progress points (a row of pixels, a row of blocks, a read from the
// body): the CPU time of the decoding thread, and the program's request that
// work under way stop.
namespace imagecache {

// Set when work under way should stop soon and give nothing back.
using StopFlag = std::atomic<bool>;

// The CPU time one decode may take. A picture stopped there, with its
// download (up to 16 MB), its copies and the cache's own work around the
// decode, still costs the process well under two seconds; real artwork of
// usual sizes decodes in a small part of it.
inline constexpr double kDecodeCpuSeconds = 1.0;

class DecodeBudget
{
public:
    // Starts counting the calling thread's CPU time now. `stop` may be null.
    explicit DecodeBudget(const StopFlag *stop = nullptr, double cpuSeconds = kDecodeCpuSeconds);

    // True once the decode should give up: stop was asked, or the thread has
    // spent the budget since the start. Cheap enough to call for every row.
    bool exhausted() const;

private:
    const StopFlag *m_stop;
    long long m_limitNs;
};

} // namespace imagecache
