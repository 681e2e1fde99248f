#pragma once

namespace player {

// The options of a player's control bar, copied into the bar when it is
// built. The control bar takes this record as its own configuration.
struct ControlBarOptions
{
    bool prevNextInFullscreen = true;
    bool showPlayPause = true;
    bool showRestart = false;
    bool showStop = false;
    // Read by the player: play/pause restarts the stream once playback stopped or ended.
    bool restartOnEnd = false;
    bool showMute = true;
    bool showVolume = true;
    bool showAudioTracks = true;
    bool showSubtitles = true;
    bool showCast = false; // also decides whether the player takes part in casting
    bool showInfo = true;
    bool showSettings = true;
    bool showChannelList = false;
    bool listShowsEpisodes = false;
    bool showPip = false;
    bool showFullscreen = true;
    bool showSeekRow = true;
    int barScrimAlpha = 255;
    int fullscreenBarScrimAlpha = 245;
};

// The three looks of the control bar's seek row.
enum class SeekMode {
    Finite = 0, // a file with a known duration
    Live = 1,   // a live stream without archive
    Dvr = 2,    // a live stream over an archive window
};

} // namespace player
