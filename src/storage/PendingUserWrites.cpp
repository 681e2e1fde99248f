/*
 * Holds numbered writes in memory and lays them over values the caller has read from storage. A
 * keyed entry holds the latest write for its item, and a clear is kept as a number beside the
 * entries. Since a clear first drops the entries it covers, any value still in a map was written
 * after it, so reads apply clears first and entries on top. settle() then discards whatever the
 * given number covers, which relies on writes being recorded in rising number order.
 */
#include "storage/PendingUserWrites.h"

#include <algorithm>

namespace storage {

namespace {

// Erasing yields the next iterator, so the loop only advances when it keeps an entry. With settled
// = 5, entries 4 and 5 go and 6 stays.
template <typename Map> void dropSettled(Map &map, quint64 settled)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it->number <= settled)
            it = map.erase(it);
        else
            ++it;
    }
}

} // namespace

void PendingUserWrites::settle(quint64 settledNumber)
{
    if (isEmpty())
        return;
    dropSettled(m_favorites, settledNumber);
    dropSettled(m_progress, settledNumber);
    dropSettled(m_meta, settledNumber);
    // Zero means no pending clear, so write numbers must start above 0 or a clear would go
    // unnoticed.
    if (m_favoritesCleared <= settledNumber)
        m_favoritesCleared = 0;
    if (m_progressCleared <= settledNumber)
        m_progressCleared = 0;
    for (auto it = m_seriesCleared.begin(); it != m_seriesCleared.end();) {
        if (*it <= settledNumber)
            it = m_seriesCleared.erase(it);
        else
            ++it;
    }
}

bool PendingUserWrites::isEmpty() const
{
    return m_favorites.isEmpty() && m_favoritesCleared == 0 && m_progress.isEmpty() &&
           m_seriesCleared.isEmpty() && m_progressCleared == 0 && m_meta.isEmpty();
}

void PendingUserWrites::addFavorite(quint64 number, const ContentRow &row)
{
    // Replaces any earlier entry for the item along with its number: after writes 3 and 5 to one
    // item, settle(3) still keeps the entry.
    m_favorites.insert({row.kind, row.id}, Favorite{number, row});
}

void PendingUserWrites::removeFavorite(quint64 number, const QString &type, int xtreamId)
{
    // The entry without a row has to stay, as it hides a favourite that the file may still hold.
    m_favorites.insert({type, xtreamId}, Favorite{number, std::nullopt});
}

void PendingUserWrites::clearFavorites(quint64 number)
{
    m_favorites.clear();
    m_favoritesCleared = number;
}

std::optional<bool> PendingUserWrites::isFavorite(const QString &type, int xtreamId) const
{
    const auto it = m_favorites.constFind({type, xtreamId});
    if (it != m_favorites.cend())
        return it->row.has_value();
    if (m_favoritesCleared != 0)
        return false;
    return std::nullopt;
}

std::optional<QString> PendingUserWrites::favoriteUrl(const QString &type, int xtreamId) const
{
    const auto it = m_favorites.constFind({type, xtreamId});
    if (it == m_favorites.cend() || !it->row)
        return std::nullopt;
    return it->row->url;
}

void PendingUserWrites::applyToKeys(const QString &type, QSet<int> &keys) const
{
    if (m_favoritesCleared != 0)
        keys.clear();
    // Entries come after the clear: stored keys {1, 2}, a clear and then an added 7 give {7}.
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it) {
        if (it.key().first != type)
            continue;
        if (it->row)
            keys.insert(it.key().second);
        else
            keys.remove(it.key().second);
    }
}

void PendingUserWrites::applyToFavorites(const QString &type, QList<ContentRow> &rows) const
{
    if (m_favoritesCleared != 0)
        rows.clear();
    if (m_favorites.isEmpty())
        return;
    // Drops re-added items as well as removed ones, so an item both stored and pending appears
    // once, with its pending row.
    rows.removeIf([this](const ContentRow &row) { return m_favorites.contains({row.kind, row.id}); });
    QList<ContentRow> added;
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it) {
        if (it.key().first == type && it->row)
            added.append(*it->row);
    }
    // Newest first, as the file's rows: a pending favourite was added last.
    std::stable_sort(added.begin(), added.end(),
                     [](const ContentRow &a, const ContentRow &b) { return a.added > b.added; });
    rows = added + rows;
    // Merging shifts positions, so the rows are numbered again from 1.
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].num = int(i) + 1;
}

void PendingUserWrites::saveProgress(quint64 number, const QString &type, int xtreamId, int seriesId,
                                     const WatchProgress &progress)
{
    m_progress.insert({type, xtreamId}, Progress{number, progress, seriesId});
}

void PendingUserWrites::clearProgress(quint64 number, const QString &type, int xtreamId)
{
    // The series is unknown here and stored as 0, so readers cannot match this entry by series.
    m_progress.insert({type, xtreamId}, Progress{number, std::nullopt, 0});
}

void PendingUserWrites::clearSeriesProgress(quint64 number, int seriesId)
{
    // Earlier saves of the series must go, or they would override the clear when read; later saves
    // are inserted afterwards and survive.
    m_progress.removeIf([seriesId](const auto &it) { return it.value().seriesId == seriesId; });
    m_seriesCleared.insert(seriesId, number);
}

void PendingUserWrites::clearAllProgress(quint64 number)
{
    m_progress.clear();
    m_seriesCleared.clear();
    m_progressCleared = number;
}

std::optional<WatchProgress> PendingUserWrites::applyToProgress(const QString &type, int xtreamId,
                                                                const std::optional<WatchProgress> &stored,
                                                                int storedSeriesId) const
{
    const auto it = m_progress.constFind({type, xtreamId});
    if (it != m_progress.cend())
        return it->progress;
    // A series clear matters only if something is stored; otherwise the result is empty anyway.
    if (m_progressCleared != 0 || (stored && m_seriesCleared.contains(storedSeriesId)))
        return std::nullopt;
    return stored;
}

void PendingUserWrites::applyToSeries(int seriesId, QHash<int, WatchProgress> &stored) const
{
    if (m_progressCleared != 0 || m_seriesCleared.contains(seriesId))
        stored.clear();
    for (auto it = m_progress.cbegin(); it != m_progress.cend(); ++it) {
        if (it.key().first != QLatin1String("episode"))
            continue;
        // Removed before the series is checked, because a cleared episode carries series 0 and
        // would otherwise keep its stored progress.
        stored.remove(it.key().second);
        if (it->progress && it->seriesId == seriesId)
            stored.insert(it.key().second, *it->progress);
    }
}

void PendingUserWrites::setMeta(quint64 number, const QString &key, const QString &value)
{
    m_meta.insert(key, Meta{number, value});
}

std::optional<QString> PendingUserWrites::meta(const QString &key) const
{
    const auto it = m_meta.constFind(key);
    if (it == m_meta.cend())
        return std::nullopt;
    return it->value;
}

} // namespace storage
