/*
 * Fixes a guide's time window on construction, then counts programmes against it. The process-wide
 * total is a separate atomic that the class does not read, so it bounds a guide only when passed
 * in as maxProgrammes.
 */
#include "session/guide/GuideBounds.h"

#include <algorithm>
#include <atomic>

namespace guide {

namespace {

constexpr qint64 kDaySecs = 24 * 3600;

std::atomic<qint64> g_programmeTotal{GuideBounds::kMaxProgrammes};

} // namespace

// A catch-up of 0 days is raised to 1 and one of 30 lowered to 14, so the window spans 15 to 28
// days.
GuideBounds::GuideBounds(qint64 nowUtc, qint64 catchUpDays, qint64 maxProgrammes)
    : m_fromUtc(nowUtc - std::clamp(catchUpDays, kMinDaysBack, kMaxDaysBack) * kDaySecs)
    , m_toUtc(nowUtc + kDaysAhead * kDaySecs)
    , m_maxProgrammes(maxProgrammes)
{}

bool GuideBounds::inWindow(qint64 startUtc, std::optional<qint64> stopUtc)
{
    const bool inside = startUtc < m_toUtc && (stopUtc ? *stopUtc > m_fromUtc : startUtc >= m_fromUtc);
    if (!inside)
        ++m_outsideWindow;
    return inside;
}

bool GuideBounds::take()
{
    if (m_kept >= m_maxProgrammes) {
        m_totalReached = true;
        return false;
    }
    ++m_kept;
    return true;
}

qint64 guideProgrammeTotal()
{
    return g_programmeTotal.load();
}

void setGuideProgrammeTotal(qint64 programmes)
{
    g_programmeTotal.store(programmes);
}

void resetGuideProgrammeTotal()
{
    g_programmeTotal.store(GuideBounds::kMaxProgrammes);
}

} // namespace guide
