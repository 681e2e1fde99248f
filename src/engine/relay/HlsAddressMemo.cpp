/*
 * Lends each playlist's address table to one reading at a time: take moves it out under the lock,
 * and keep appends its successor, so the list runs from oldest to newest.
 */
#include "engine/relay/HlsAddressMemo.h"

namespace net::hls {

AddressMemo::Table AddressMemo::take(const QString &base)
{
    std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_tables.size(); ++i)
        if (m_tables.at(i).first == base)
            return m_tables.takeAt(i).second;
    return {};
}

void AddressMemo::keep(const QString &base, Table table, qsizetype bytes)
{
    if (bytes > kMaxTableBytes || table.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    // Overlapping readings of one base may both keep a table; the later replaces the earlier.
    m_tables.removeIf([&base](const std::pair<QString, Table> &kept) { return kept.first == base; });
    m_tables.append({base, std::move(table)});
    while (m_tables.size() > kPlaylistsKept)
        m_tables.removeFirst();
}

} // namespace net::hls
