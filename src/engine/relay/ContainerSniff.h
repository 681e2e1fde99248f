#pragma once

#include <string_view>

// Which container a stream's first bytes begin, by the player's own check:
// the one both the stream relay (RelayContent.h) and the engine's demuxer
// choice (the player's libVLC demux module) ask, so that the engine reads a
// stream only with the demuxer of the container the player found. Free of Qt:
// the engine's module is built from it too.
namespace net::container_sniff {

enum class Container : unsigned char {
    Undecided, // too few bytes yet: read more (or decide on the end of the body)
    MpegTs,    // 188-byte packets
    M2ts,      // 192-byte packets (a time code before each), as on Blu-ray
    Hls,       // an "#EXTM3U" playlist
    Mp4,       // ISO media: MP4, MOV, 3GP, M4A
    Matroska,  // Matroska, WebM
    Avi,
    Wav,
    OtherRiff, // a RIFF file of another form
    Flv,
    MpegPs,
    Asf,
    Ogg,
    Flac,
    MpegAudio, // MPEG audio (MP3) frames, or an ID3 tag before MP3 or AAC
    Adts,      // AAC in ADTS frames
    MpegVideo, // an MPEG-1/2 video elementary stream
    WebVtt,    // subtitles, only as a segment of an HLS playlist
    Unknown,   // none of these (markup, text, anything else)
};

// The bytes needed to decide at most; fewer when the body ends first.
inline constexpr int kSniffBytes = 2048;

// `head` is the body's start; `complete` when the body ended there.
// `segment`: the body is a segment of an HLS playlist (WebVTT allowed).
Container sniff(std::string_view head, bool complete, bool segment = false);

} // namespace net::container_sniff
