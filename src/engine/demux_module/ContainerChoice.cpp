#include "engine/demux_module/ContainerChoice.h"

#include "core/net/ContainerSniff.h"

#include <string_view>

namespace {

using net::container_sniff::Container;

// libVLC 3.0's module for each container the player plays (the names of its
// plug-ins under plugins/demux). The adaptive module reads only a playlist,
// and the only playlists that reach the engine are those the stream relay
// read whole and wrote anew (HlsPlaylist.h). A container libVLC has no module
// of its own for goes to FFmpeg's demuxer of it ("avformat").
const char *moduleFor(Container container)
{
    switch (container) {
    case Container::MpegTs:
    case Container::M2ts:
        return "ts";
    case Container::Hls:
        return "adaptive";
    case Container::Mp4:
        return "mp4";
    case Container::Matroska:
        return "mkv";
    case Container::Avi:
        return "avi";
    case Container::Wav:
        return "wav";
    case Container::Flv:
        return "avformat";
    case Container::MpegPs:
        return "ps";
    case Container::Asf:
        return "asf";
    case Container::Ogg:
        return "ogg";
    case Container::Flac:
        return "flacsys";
    case Container::MpegAudio:
        return "es";
    // libVLC's module of elementary streams reads ADTS when named for it.
    case Container::Adts:
        return "m4a";
    case Container::MpegVideo:
        return "mpgv";
    case Container::Undecided:
    case Container::OtherRiff:
    case Container::WebVtt:
    case Container::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

extern "C" lumivex_demuxer_answer lumivex_demuxer_for(const void *bytes, size_t size, int complete,
                                                      const char **name)
{
    const Container container =
        net::container_sniff::sniff(std::string_view(static_cast<const char *>(bytes), size), complete != 0);
    if (container == Container::Undecided)
        return LUMIVEX_DEMUXER_MORE;
    *name = moduleFor(container);
    return *name ? LUMIVEX_DEMUXER_NAMED : LUMIVEX_DEMUXER_NONE;
}
