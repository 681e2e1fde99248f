/*
 * Maps a position and duration in whole seconds to an action on stored progress, and stored
 * progress to a resume position. A duration below 1 counts as unknown, so it can't mark a title
 * finished.
 */
#include "ui/pages/detail/WatchProgressRules.h"

#include <cmath>

namespace xui::watch_rules {

qint64 wholeSeconds(double seconds)
{
    // NaN and infinity become 0, since converting them to an integer is undefined.
    if (!std::isfinite(seconds))
        return 0;
    return qint64(std::trunc(seconds));
}

qint64 finishedFrom(qint64 duration)
{
    return qint64(std::trunc(double(duration) * 0.95));
}

bool isShortTitle(qint64 duration)
{
    return duration >= 1 && duration <= 59;
}

Action onSave(qint64 position, qint64 duration)
{
    if (position < kMinimumPosition || isShortTitle(duration))
        return Action::Nothing;
    if (duration < 60 || position < finishedFrom(duration))
        return Action::Save;
    return Action::Clear;
}

Action onSeek(qint64 position, qint64 duration)
{
    if (isShortTitle(duration))
        return Action::Nothing;
    // Unlike in onSave(), a low position clears: seeking back from 600 to 10 drops the stored
    // progress.
    if (position < kMinimumPosition)
        return Action::Clear;
    if (duration < 60 || position < finishedFrom(duration))
        return Action::Save;
    return Action::Clear;
}

Action onEnded(qint64 position, qint64 duration)
{
    if (isShortTitle(duration))
        return Action::Nothing;
    if (duration >= 60 && position >= finishedFrom(duration))
        return Action::Clear;
    // With 100 s, an end at 40 saves and one at 10 does nothing.
    return onSave(position, duration);
}

qint64 resumePosition(const std::optional<storage::WatchProgress> &stored)
{
    if (!stored)
        return 0;
    const qint64 pos = stored->positionSecs;
    const qint64 dur = stored->durationSecs;
    if (pos >= kMinimumPosition && (dur < 1 || pos < finishedFrom(dur)))
        return pos;
    return 0;
}

} // namespace xui::watch_rules
