#pragma once

#include "engine/relay/ContainerSniff.h"

extern "C" {
struct AVDictionary;
struct AVFormatContext;
struct AVIOContext;
struct AVIOInterruptCB;
}

// FFmpeg's reading of a relayed stream through the player's reader
// (engine/access_module/PlayerReader.h), the one the engine's libVLC access
// module reads through: inside the process, with no socket and no FFmpeg
// network protocol. The reader answers only the addresses the stream relay
// gave the engine (engine/relay/StreamRelay.h) and makes every request to a
// provider itself; any other address is refused there, and nothing is asked
// of anyone for it.
namespace media::reader_input {

// Opens `url` (a relay address) as an AVIOContext for FFmpeg to read: 0 with
// *pb set, or an AVERROR (an HTTP status as FFmpeg names it, AVERROR(EPERM)
// for an address the reader does not answer). Seekable when the answer is of
// known length and its server takes byte ranges; each seek is a new request
// of the reader. Reads and waits end once `interrupt` says so. An HLS
// segment FFmpeg names "crypto+<relay address>", with "key" and "iv" among
// `options`, reads as its clear bytes (SegmentDecryption.h).
int open(AVIOContext **pb, const char *url, const AVIOInterruptCB &interrupt,
         const AVDictionary *options = nullptr);

// The container of what open() returned, by the player's check of its first
// bytes (the same the engine's libVLC demuxer choice makes), read before
// FFmpeg reads any of it; FFmpeg then reads them again from the start.
// Unknown when the first bytes could not be read.
net::container_sniff::Container checkContainer(AVIOContext *pb);

// Closes what open() returned, and sets *pb to null.
void close(AVIOContext **pb);

// Makes every address `context`'s demuxers open on their own (an HLS
// playlist's variants, keys and segments) go through open(), so FFmpeg
// reaches nothing but the reader's answers.
void routeNestedOpens(AVFormatContext *context);

} // namespace media::reader_input
