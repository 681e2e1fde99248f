#pragma once

#include <QString>

// Playback preferences that other parts read at the moment they need them.
// No value is cached: each call opens the default settings store, reads or
// writes one key and closes it, so a saved change counts from the next read.
// GUI thread only.
namespace xui::customize {

inline constexpr char kSearchResultLimitKey[] = "customize/search_result_limit";
inline constexpr int kDefaultSearchResultLimit = 100;
inline constexpr char kConfirmClosePlayerKey[] = "customize/confirm_close_player";
// The auto-next keys, which the player reads too, are player::settings_keys.

// "customize/search_result_limit", default 100 (also for a value that is not
// a number); stored as chosen (0 or less: no limit).
int searchResultLimit();
// "customize/confirm_close_player", default true.
bool confirmClosePlayer();
// "customize/auto_play_next_episode", default false.
bool autoPlayNextEpisode();
// "customize/auto_next_lead_secs", default 1, read within 1..10 (a value that
// is not a number reads as 0 and so as 1).
int autoNextLeadSecs();
// The lead seconds as they are stored: clamped to 1..10.
int clampLeadSecs(int secs);

} // namespace xui::customize

namespace iptv::watch_config {

// Whether a playlist remembers and offers resume positions
// ("lumivex/playlist/%1/watch/resume_enabled", default true). An empty
// identifier is true without reading the store; an identifier outside
// [A-Za-z0-9_-]+ never becomes part of a key and reads as the default.
bool resumeEnabled(const QString &publicId);
// Stores the flag; does nothing for an empty or malformed identifier.
void setResumeEnabled(const QString &publicId, bool enabled);
// Whether an identifier may be put into a settings key.
bool isKeySafeId(const QString &publicId);

} // namespace iptv::watch_config
