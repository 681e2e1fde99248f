#pragma once

#include "storage/PlaylistDb.h"

#include <optional>

// When a watch position is kept, forgotten or offered. All on whole seconds:
// positions and durations are truncated toward zero, and 95 % of a duration is
// computed in floating point and truncated.
namespace xui::watch_rules {

enum class Action { Nothing, Save, Clear };

inline constexpr qint64 kMinimumPosition = 30;

// Whole seconds of a player value.
qint64 wholeSeconds(double seconds);
// trunc(duration x 0.95).
qint64 finishedFrom(qint64 duration);
// A duration of 1..59 s: such titles are never tracked.
bool isShortTitle(qint64 duration);

// The periodic save and the save before a new start or a stop.
Action onSave(qint64 position, qint64 duration);
// A seek by the user: back below 30 s forgets, into the last 5 % forgets.
Action onSeek(qint64 position, qint64 duration);
// The end of the stream: it counts as finished only when the position reached
// 95 % of a known duration; an earlier end (a dropped connection that the
// engine reports as an end) keeps the position like a save.
Action onEnded(qint64 position, qint64 duration);
// The position a start offers to resume from, 0 for none.
qint64 resumePosition(const std::optional<storage::WatchProgress> &stored);

} // namespace xui::watch_rules
