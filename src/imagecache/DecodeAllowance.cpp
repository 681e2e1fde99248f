/*
 * Gives each playlist a store of decode seconds that refills with time, and admits one long decode
 * of it at once. A true answer from tryGoOn() holds the playlist until finished() is called, so a
 * missed call would shut out its later long decodes.
 */
#include "imagecache/DecodeAllowance.h"

#include <QMutexLocker>

#include <algorithm>

namespace imagecache {

DecodeAllowance::DecodeAllowance()
{
    m_clock.start();
}

// Both callers already hold the mutex.
void DecodeAllowance::refill(Playlist &playlist) const
{
    const qint64 now = m_clock.elapsed();
    playlist.allowance = std::min(kBurstCpuSeconds, playlist.allowance + (now - playlist.filledAtMs) /
                                                                             1000.0 * kRefillCpuPerSecond);
    playlist.filledAtMs = now;
}

bool DecodeAllowance::tryGoOn(const QString &playlist)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_playlists.find(playlist);
    if (it == m_playlists.end())
        it = m_playlists.insert(playlist, Playlist{kBurstCpuSeconds, m_clock.elapsed(), false});
    refill(*it);
    if (it->running || it->allowance <= 0)
        return false;
    it->running = true;
    return true;
}

void DecodeAllowance::finished(const QString &playlist, double cpuSeconds)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_playlists.find(playlist);
    if (it == m_playlists.end())
        return;
    refill(*it);
    // May go below zero: 0.75 s spent with 0.25 s left gives -0.5, refused until five seconds have
    // refilled it.
    it->allowance -= std::max(0.0, cpuSeconds);
    it->running = false;
}

} // namespace imagecache
