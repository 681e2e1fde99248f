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
        return {{{"ts", nullptr, 0}}};
    case Container::Hls:
        return {{{"adaptive", nullptr, 0}}};
    // libVLC's own modules read an MP4 or a Matroska file only where they
    // can seek (or when it is fragmented): a movie from a server that
    // answers no ranges is read by FFmpeg's (NamedDemux.c puts it first for
    // a stream that cannot seek), as libVLC's own probing would fall back to
    // it. FFmpeg's Matroska demuxer reads WebM too.
    case Container::Mp4:
        return {{{"mp4", nullptr, 1}, {"avformat", "mp4", 0}}};
    case Container::Matroska:
        return {{{"mkv", nullptr, 1}, {"avformat", "matroska", 0}}};
    case Container::Avi:
        return {{{"avi", nullptr, 0}}};
    case Container::Wav:
        return {{{"wav", nullptr, 0}}};
    case Container::Flv:
        return {{{"avformat", "flv", 0}}};
    case Container::MpegPs:
        return {{{"ps", nullptr, 0}}};
    case Container::Asf:
        return {{{"asf", nullptr, 0}}};
    case Container::Ogg:
        return {{{"ogg", nullptr, 0}}};
    case Container::Flac:
        return {{{"flacsys", nullptr, 0}}};
    // Named as MPEG audio, libVLC's module of elementary streams finds the
    // first frame further in than the stream's start (radio whose answer
    // begins mid-frame) and past an ID3 tag; as "es" it reads only from a
    // frame. FFmpeg's MP3 demuxer is the second choice.
    case Container::MpegAudio:
        return {{{"mpga", nullptr, 0}, {"avformat", "mp3", 0}}};
    // libVLC's module of elementary streams reads ADTS when named for it.
    case Container::Adts:
        return {{{"m4a", nullptr, 0}}};
    case Container::MpegVideo:
        return {{{"mpgv", nullptr, 0}}};
    // The relay unwraps a gzip file (or refuses it) before the engine reads.
    case Container::Gzip:
    case Container::Packed:
    case Container::Undecided:
    case Container::OtherRiff:
    case Container::WebVtt:
    case Container::Unknown:
        break;
    }
    return {};
}

} // namespace

extern "C" size_t lumivex_demuxer_most_bytes(void)
{
    return net::container_sniff::kMostBytes;
}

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
