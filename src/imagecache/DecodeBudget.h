#pragma once

#include <atomic>
#include <functional>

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

// Used on the decoding thread only.
class DecodeBudget
{
public:
    // Asked once, when a decode has spent its first pass: whether it may go
    // on to its whole budget.
    using GoOn = std::function<bool()>;

    // Starts counting the calling thread's CPU time now. `stop` may be null.
    explicit DecodeBudget(const StopFlag *stop = nullptr, double cpuSeconds = kDecodeCpuSeconds);
    // A budget in two passes: after `firstPassSeconds` the decode goes on
    // only when `goOn` allows it, up to `cpuSeconds` in all.
    DecodeBudget(const StopFlag *stop, double cpuSeconds, double firstPassSeconds, GoOn goOn);

    // True once the decode should give up: stop was asked, the thread has
    // spent the budget since the start, or its first pass and it may not go
    // on. Cheap enough to call for every row.
    bool exhausted() const;

    // Whether the decode gave up at the end of its first pass.
    bool deferred() const { return m_deferred; }
    // The CPU time the thread has spent since the start.
    double spentSeconds() const;

private:
    const StopFlag *m_stop;
    long long m_startNs;
    long long m_limitNs;
    // Where the first pass ends (the whole limit when there is none).
    mutable long long m_passNs;
    GoOn m_goOn;
    mutable bool m_deferred = false;
};

} // namespace imagecache
