/*
 * Keeps the distinct lines in one vector, ordered by when each was last seen. A repeat moves its
 * line to the back, so the front is the one to evict when a new line needs room.
 */
#include "engine/vlc/EngineLogFolder.h"

#include <algorithm>

namespace player {

QString EngineLogFolder::summary(const QString &line, int repeats)
{
    return QStringLiteral("%1 \u2026 repeated %2 times").arg(line).arg(repeats);
}

bool EngineLogFolder::admit(const QString &line, QStringList *summaries)
{
    const auto it =
        std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot &s) { return s.line == line; });
    if (it != m_slots.end()) {
        // Moved out first, as the erase invalidates `it`.
        Slot slot = std::move(*it);
        ++slot.repeats;
        m_slots.erase(it);
        m_slots.push_back(std::move(slot));
        return false;
    }
    if (int(m_slots.size()) >= kWindow) {
        const Slot &oldest = m_slots.front();
        // Repeats exclude the first, written occurrence: a line seen four times leaves with a
        // count of 3. With null `summaries` the count is dropped.
        if (oldest.repeats > 0 && summaries)
            summaries->append(summary(oldest.line, oldest.repeats));
        m_slots.erase(m_slots.begin());
    }
    m_slots.push_back({line, 0});
    return true;
}

QStringList EngineLogFolder::flush()
{
    QStringList out;
    for (const Slot &s : m_slots) {
        if (s.repeats > 0)
            out.append(summary(s.line, s.repeats));
    }
    m_slots.clear();
    return out;
}

QStringList EngineLogFolder::takeCounts()
{
    QStringList out;
    for (Slot &s : m_slots) {
        if (s.repeats > 0)
            out.append(summary(s.line, s.repeats));
        // Keeps a later summary from reporting these repeats again.
        s.repeats = 0;
    }
    return out;
}

} // namespace player
