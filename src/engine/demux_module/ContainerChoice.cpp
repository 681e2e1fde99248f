#include "engine/demux_module/ContainerChoice.h"

#include "engine/relay/ContainerSniff.h"

#include <array>
#include <string_view>

namespace {

using net::container_sniff::Container;

using Choices = std::array<lumivex_demuxer, LUMIVEX_DEMUXER_CHOICES>;

// libVLC 3.0's module for each container the player plays (the names of its
// plug-ins under plugins/demux). The adaptive module reads only a playlist,
// and the only playlists that reach the engine are those the stream relay
// read whole and wrote anew (HlsPlaylist.h). A container libVLC has no module
// of its own for goes to FFmpeg's demuxer of it ("avformat"), held to that
// one demuxer: FFmpeg left to probe would find a manifest as libVLC does.
Choices choicesFor(Container container)
{
    switch (container) {
    case Container::MpegTs:
    case Container::M2ts:
        return {{{"ts", nullptr}}};
    case Container::Hls:
        return {{{"adaptive", nullptr}}};
    // libVLC's own module reads an MP4 file only where it can seek (or when
    // it is fragmented): a movie from a server that answers no ranges is
    // read by FFmpeg's (NamedDemux.c puts it first for a stream that cannot
    // seek), as libVLC's own probing would fall back to it.
    case Container::Mp4:
        return {{{"mp4", nullptr}, {"avformat", "mp4"}}};
    case Container::Matroska:
        return {{{"mkv", nullptr}}};
    case Container::Avi:
        return {{{"avi", nullptr}}};
    case Container::Wav:
        return {{{"wav", nullptr}}};
    case Container::Flv:
        return {{{"avformat", "flv"}}};
    case Container::MpegPs:
        return {{{"ps", nullptr}}};
    case Container::Asf:
        return {{{"asf", nullptr}}};
    case Container::Ogg:
        return {{{"ogg", nullptr}}};
    case Container::Flac:
        return {{{"flacsys", nullptr}}};
    // libVLC's module of elementary streams refuses MPEG audio behind an
    // ID3 tag (libVLC's tag skipper, a stream filter that is not in the
    // engine, took it off before): FFmpeg's MP3 demuxer reads the tag itself.
    case Container::MpegAudio:
        return {{{"es", nullptr}, {"avformat", "mp3"}}};
    // libVLC's module of elementary streams reads ADTS when named for it.
    case Container::Adts:
        return {{{"m4a", nullptr}}};
    case Container::MpegVideo:
        return {{{"mpgv", nullptr}}};
    case Container::Undecided:
    case Container::OtherRiff:
    case Container::WebVtt:
    case Container::Unknown:
        break;
    }
    return {};
}

} // namespace

extern "C" lumivex_demuxer_answer lumivex_demuxer_for(const void *bytes, size_t size, int complete,
                                                      lumivex_demuxer choices[LUMIVEX_DEMUXER_CHOICES])
{
    const Container container =
        net::container_sniff::sniff(std::string_view(static_cast<const char *>(bytes), size), complete != 0);
    if (container == Container::Undecided)
        return LUMIVEX_DEMUXER_MORE;
    const Choices found = choicesFor(container);
    for (size_t i = 0; i < found.size(); ++i)
        choices[i] = found[i];
    return found[0].module ? LUMIVEX_DEMUXER_NAMED : LUMIVEX_DEMUXER_NONE;
}
