#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

namespace imagecache {

// The decode time one playlist's artwork may spend on pictures that take
// long to decode. Every decode first runs a short first pass
// (kFirstPassCpuSeconds of its thread's CPU time), which real artwork of
// usual sizes ends well within. A picture that needs more asks to go on
// (tryGoOn): it may when no other long decode of its playlist runs and the
// playlist's allowance is not spent; otherwise it gives up (deferred). The
// allowance holds up to kBurstCpuSeconds and fills again at
// kRefillCpuPerSecond; what each long decode spent past its first pass is
// taken from it when it ends (finished).
//
// So a page of crafted pictures holds at most one decode thread past the
// first passes, and over time spends no more than the allowance fills: an
// ordinary poster beside them waits at most for one first pass, and the
// crafted page no longer costs a core a second for as long as it is asked for.
//
// Shared by the service (its thread) and its decode jobs (the pool's
// threads); every member takes the lock.
class DecodeAllowance
{
public:
    static constexpr double kFirstPassCpuSeconds = 0.25;
    // Two seconds at once, then six a minute (a tenth of one core): a real
    // page with a few large pictures is not held back, a crafted page is
    // held to a few whole decodes and then to one every several seconds.
    static constexpr double kBurstCpuSeconds = 2.0;
    static constexpr double kRefillCpuPerSecond = 0.1;

    DecodeAllowance();

    // A decode of `playlist` has spent its first pass: true when it may go
    // on as the playlist's one long decode, which must then call finished().
    bool tryGoOn(const QString &playlist);
    // The long decode of `playlist` ended, having spent `cpuSeconds` past its
    // first pass.
    void finished(const QString &playlist, double cpuSeconds);

private:
    struct Playlist
    {
        double allowance = kBurstCpuSeconds;
        qint64 filledAtMs = 0;
        bool running = false;
    };

    void refill(Playlist &playlist) const;

    QMutex m_mutex;
    QElapsedTimer m_clock;
    QHash<QString, Playlist> m_playlists;
};

} // namespace imagecache
