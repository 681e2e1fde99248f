/*
 * Keeps one pair of delays per key in a hash inside a single shared store. Reading an unknown key
 * gives 0 and adds nothing; writing creates the entry and signals only a changed value.
 */
#include "engine/config/TrackDelayStore.h"

namespace player {

TrackDelayStore &TrackDelayStore::instance()
{
    static TrackDelayStore store;
    return store;
}

int TrackDelayStore::audioMs(const QString &key) const
{
    return m_delays.value(key).first;
}

int TrackDelayStore::subtitleMs(const QString &key) const
{
    return m_delays.value(key).second;
}

void TrackDelayStore::setAudioMs(const QString &key, int ms)
{
    if (key.isEmpty())
        return;
    // A new key starts as 0/0, so setting 0 on it emits nothing.
    int &stored = m_delays[key].first;
    if (stored == ms)
        return;
    stored = ms;
    emit changed(key);
}

void TrackDelayStore::setSubtitleMs(const QString &key, int ms)
{
    if (key.isEmpty())
        return;
    int &stored = m_delays[key].second;
    if (stored == ms)
        return;
    stored = ms;
    emit changed(key);
}

void TrackDelayStore::clear(const QString &key)
{
    if (m_delays.remove(key) > 0)
        emit changed(key);
}

void TrackDelayStore::clearAll()
{
    m_delays.clear();
}

} // namespace player
