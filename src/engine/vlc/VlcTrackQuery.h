#pragma once

#include "engine/vlc/VlcApi.h"
#include "engine/vlc/VlcTrackTypes.h"

namespace player::track_query {

// Which lists one query asks libVLC for.
enum Part : unsigned {
    Audio = 1u << 0,
    Subtitles = 1u << 1,
    Details = 1u << 2,
    All = Audio | Subtitles | Details,
};

// libVLC's answer to one query, for the stream of one open request.
struct Answer
{
    unsigned parts = 0;
    quint64 generation = 0; // the open request whose stream was asked
    QList<AudioTrack> audio;
    QList<SubtitleTrack> subtitles;
    StreamTracks details;
};

// Asks libVLC for the parts given. The track lists wait on the input
// thread's locks while a stream starts or stops, which can take hundreds of
// milliseconds: never called on the GUI thread. `media` may be null (no
// details then).
Answer ask(const VlcApi &api, libvlc_media_player_t *player, libvlc_media_t *media, unsigned parts);

} // namespace player::track_query
