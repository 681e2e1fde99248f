#pragma once

#include "engine/relay/HlsPlaylist.h"

#include <QByteArray>

#include <optional>

// What the stream relay (StreamRelay.h) lets through to the engine, decided
// from the first bytes of an answer's body, the very bytes it forwards: the
// player plays MPEG-TS, HLS, and the containers of movies, episodes and radio
// (MP4, Matroska, AVI, FLV, MPEG-PS, ASF, MP3, AAC, Ogg, FLAC). A DASH or
// other XML manifest, a web page, or a text that is no HLS playlist reaches
// no reader of the engine: libVLC's adaptive module and FFmpeg's demuxers
// would otherwise parse whatever a server sends. The check is the player's
// own (ContainerSniff.h); the engine, in turn, reads what passed only with
// the demuxer of the container the same check finds in the bytes it reads.
namespace net::relay_content {

enum class Kind {
    Undecided, // too few bytes yet: read more (or decide on the end of the body)
    MpegTs,
    Hls,       // an "#EXTM3U" playlist: read whole and checked (HlsPlaylist.h)
    Container, // a movie, episode or radio container
    Gzip,      // a gzip file: the relay inflates it to see what it holds (GzipPlaylist.h)
    Packed,    // a file of another compression: refused
    Refused,   // anything else
};

// `head` is the body's start; `complete` when the body ended there. A
// segment of an HLS playlist may also be WebVTT subtitles (a Container).
Kind classify(const QByteArray &head, bool complete, bool segment = false);

// Whether the first bytes of a body, asked for as `part` of a playlist (or as
// the stream itself), are checked with classify(). A segment the playlist
// declares encrypted (EXT-X-KEY METHOD=AES-128 or SAMPLE-AES) is not: its
// bytes are ciphertext until the engine decrypts them with the playlist's key,
// which the relay fetched too, within its own small bound; it looks like no
// container, and checking it refused every encrypted channel.
bool checksFirstBytes(std::optional<hls::Part> part);

} // namespace net::relay_content
