#pragma once

// Application-wide settings keys of playback, spelled once here for the
// engine, the video widget, the player and the settings pages that read or
// write them (this is the lowest area they all reach).
namespace player::settings_keys {

inline constexpr char kCastEnabled[] = "player/cast_enabled";
inline constexpr char kUseVlc4[] = "player/use_vlc4";
inline constexpr char kVolume[] = "player/volume";
inline constexpr char kColorSpace[] = "render/color_space";
inline constexpr char kColorRange[] = "render/color_range";
inline constexpr char kAutoPlayNextEpisode[] = "customize/auto_play_next_episode";
inline constexpr char kAutoNextLeadSecs[] = "customize/auto_next_lead_secs";

} // namespace player::settings_keys
