#include "core/net/DownloadLimits.h"

#include <QHash>
#include <QMutex>

namespace net {
namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;
constexpr qint64 kMinute = 60 * 1000;

DownloadLimits builtIn(DownloadKind kind)
{
    DownloadLimits limits;
    // A trickle below 32 KiB a minute is no download.
    limits.rateWindowMs = int(kMinute);
    limits.minBytesPerWindow = 32 * 1024;
    switch (kind) {
    case DownloadKind::ProviderAnswer:
        limits.maxWireBytes = 512 * kMiB;
        limits.maxInflatedBytes = 512 * kMiB;
        limits.deadlineMs = 30 * kMinute;
        // Far above the list of a real catalogue (tens of thousands of
        // channels, a few hundred thousand movies at the very most).
        limits.maxEntries = 500 * 1000;
        break;
    case DownloadKind::ProviderInfo:
        // A series of several thousand episodes, each with its plot, stays
        // well below this; the whole answer is read as one JSON document,
        // which takes several times the size of its text.
        limits.maxWireBytes = 16 * kMiB;
        limits.maxInflatedBytes = 16 * kMiB;
        limits.deadlineMs = 5 * kMinute;
        break;
    case DownloadKind::ProviderShort:
        // The account check and a channel's programmes of a few days.
        limits.maxWireBytes = 4 * kMiB;
        limits.maxInflatedBytes = 4 * kMiB;
        limits.deadlineMs = 5 * kMinute;
        break;
    case DownloadKind::AccountAnswer:
        // The account service's answers are small (a user, a list of a
        // person's playlists); a broken proxy or server may send without end.
        limits.maxWireBytes = 4 * kMiB;
        limits.maxInflatedBytes = 4 * kMiB;
        // Each call's own transfer time-out judges a silent server; a
        // server that drips stops here.
        limits.deadlineMs = 2 * kMinute;
        limits.rateWindowMs = 0;
        limits.minBytesPerWindow = 0;
        break;
    case DownloadKind::Playlist:
        limits.maxWireBytes = kGiB;
        limits.maxInflatedBytes = kGiB;
        limits.deadlineMs = 30 * kMinute;
        // 8 KiB a second on average (a 100 MB playlist in under 3.5 hours,
        // so the 30 minutes above still bind large ones on slow lines).
        limits.averageGraceMs = int(2 * kMinute);
        limits.minAverageBytesPerSecond = 8 * 1024;
        // An export with every episode of a large provider holds some hundred
        // thousand entries; each costs memory however short its lines are.
        limits.maxEntries = 1000 * 1000;
        break;
    case DownloadKind::Guide:
        limits.maxWireBytes = 2 * kGiB;
        limits.maxInflatedBytes = 2 * kGiB;
        limits.deadlineMs = 60 * kMinute;
        limits.maxTextTokenBytes = 16 * kMiB;
        break;
    case DownloadKind::Update:
        limits.maxWireBytes = 2 * kGiB;
        limits.maxInflatedBytes = 2 * kGiB;
        limits.deadlineMs = 60 * kMinute;
        break;
    case DownloadKind::Artwork:
        // Six downloads share the artwork slots: an endless body, a live
        // stream named as a logo or a server that drips a byte now and then
        // must give its slot back soon. A real image of this size arrives in
        // seconds on any line that can play video.
        limits.maxWireBytes = 16 * kMiB;
        limits.maxInflatedBytes = 16 * kMiB;
        limits.deadlineMs = 60 * 1000;
        limits.rateWindowMs = 5 * 1000;
        limits.minBytesPerWindow = 8 * 1024;
        // A server that drips just above that floor would still hold a slot
        // to the deadline, and everything queued behind it waits: from the
        // first window on, the body must average 16 KiB a second (a 300 KB
        // poster in under 19 s, even with six sharing a slow line).
        limits.averageGraceMs = 4 * 1000;
        limits.minAverageBytesPerSecond = 16 * 1024;
        break;
    }
    return limits;
}

struct Overrides
{
    QMutex mutex;
    QHash<int, DownloadLimits> limits;
};

Overrides &overrides()
{
    static Overrides instance;
    return instance;
}

} // namespace

DownloadLimits downloadLimits(DownloadKind kind)
{
    Overrides &o = overrides();
    QMutexLocker lock(&o.mutex);
    const auto it = o.limits.constFind(int(kind));
    return it != o.limits.cend() ? *it : builtIn(kind);
}

void setDownloadLimits(DownloadKind kind, const DownloadLimits &limits)
{
    Overrides &o = overrides();
    QMutexLocker lock(&o.mutex);
    o.limits.insert(int(kind), limits);
}

void resetDownloadLimits()
{
    Overrides &o = overrides();
    QMutexLocker lock(&o.mutex);
    o.limits.clear();
}

} // namespace net
