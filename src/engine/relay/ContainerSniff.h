#pragma once

#include <cstddef>
#include <string_view>

// Which container a stream's first bytes begin, by the player's own check:
// the one both the stream relay (RelayContent.h) and the engine's demuxer
// choice (the player's libVLC demux module) ask, so that the engine reads a
// stream only with the demuxer of the container the player found. Free of Qt:
// the engine's module is built from it too.
//
// The check decides once: on the bytes after the ID3 tags a stream may begin
// with, kSniffBytes of them (fewer only when the body ends first), never on a
// shorter start. Asked again with more bytes, it gives the same answer, so
// the relay and the demux module, which read different amounts at a time,
// decide alike on the same bytes.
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
    MpegAudio, // MPEG audio (MP3) frames
    Adts,      // AAC in ADTS frames
    MpegVideo, // an MPEG-1/2 video elementary stream
    WebVtt,    // subtitles, only as a segment of an HLS playlist
    Gzip,      // a gzip file: what it holds is only known inflated
    Packed,    // a file of another compression (xz, bzip2, zstd)
    Unknown,   // none of these (markup, text, anything else)
};

// The bytes the check decides on, after the ID3 tags.
inline constexpr std::size_t kSniffBytes = 2048;
// The ID3 tags a stream may begin with, at most (a tag may hold pictures).
inline constexpr std::size_t kMaxTagBytes = 1024 * 1024;
// The most bytes the check ever needs: beyond, it has decided.
inline constexpr std::size_t kMostBytes = kMaxTagBytes + kSniffBytes;

// `head` is the body's start; `complete` when the body ended there.
// `segment`: the body is a segment of an HLS playlist (WebVTT allowed).
Container sniff(std::string_view head, bool complete, bool segment = false);

// The bytes of the ID3 tags `head` begins with (0: none), when `head` holds
// their headers.
std::size_t tagBytes(std::string_view head);

} // namespace net::container_sniff
