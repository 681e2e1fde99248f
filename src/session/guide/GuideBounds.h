#pragma once

#include <QtGlobal>

#include <optional>

namespace guide {

// What one guide may store, decided by the import as each programme is read:
// the programmes of a window of days around the import, and of those no more
// than a total. Without them a guide is bounded only by what its download
// may be: a provider's document of ten million tiny programmes filled the
// playlist's file with half a gigabyte in minutes, every one of them read
// again by each later import and kept by each on-air table.
//
// The window runs from the oldest day the playlist's channels can still be
// watched again (their catch-up archive) to two weeks ahead. A programme
// before it has aired and can no longer be played; one after it is beyond
// what any view shows, and will come again with a later download.
//
// The total is reached by no real guide: one of 3,000 channels over two
// weeks, at about 36 programmes a day each, holds 1.5 million. Past it the
// import stores nothing more, stops reading the document, and says so.
class GuideBounds
{
public:
    // The window reaches at least one day back: what aired earlier today,
    // in any time zone, and the day the catch-up drawer lists.
    static constexpr qint64 kMinDaysBack = 1;
    // Catch-up archives are offered for a few days, a week or two at most;
    // a longer one in a provider's catalogue is only a number in an answer.
    static constexpr qint64 kMaxDaysBack = 14;
    // Providers publish a week or two ahead; the views show at most a week.
    static constexpr qint64 kDaysAhead = 14;
    // The largest real guide (see above) and a sixth more. Each programme
    // costs the file some 80 bytes even without a title (its row, its index
    // entries, its on-air slot): a guide built to fill the file stops at
    // about 135 MB, and its import at a quarter of a minute.
    static constexpr qint64 kMaxProgrammes = 1'750'000;

    // The window around `nowUtc` for channels whose longest catch-up archive
    // is `catchUpDays` (0 or less: none), and the total of programmes kept.
    GuideBounds(qint64 nowUtc, qint64 catchUpDays, qint64 maxProgrammes);

    qint64 fromUtc() const { return m_fromUtc; }
    qint64 toUtc() const { return m_toUtc; }
    qint64 maxProgrammes() const { return m_maxProgrammes; }

    // Whether a programme airs inside the window: it ends after its start
    // and begins before its end. One without a stop time is on until the
    // next one begins: it is kept when it begins inside the window. Counts
    // the programmes it refuses.
    bool inWindow(qint64 startUtc, std::optional<qint64> stopUtc);
    // Takes one programme into the total: false once the total is reached.
    bool take();

    qint64 kept() const { return m_kept; }
    qint64 outsideWindow() const { return m_outsideWindow; }
    bool totalReached() const { return m_totalReached; }

private:
    qint64 m_fromUtc = 0;
    qint64 m_toUtc = 0;
    qint64 m_maxProgrammes = 0;
    qint64 m_kept = 0;
    qint64 m_outsideWindow = 0;
    bool m_totalReached = false;
};

// The total of programmes a guide may store in this process: kMaxProgrammes,
// or what a test set to reach it with a small guide.
qint64 guideProgrammeTotal();
void setGuideProgrammeTotal(qint64 programmes);
void resetGuideProgrammeTotal();

} // namespace guide
