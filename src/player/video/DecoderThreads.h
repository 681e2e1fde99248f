#pragma once

#include <QSize>
#include <QStringList>

namespace player {

// How many threads libVLC's software decoder runs for a player of a given
// size on screen.
//
// With our video callbacks libVLC keeps, per playing stream, a decoder pool
// of 25 + 2 x threads whole pictures (the H.264/HEVC reference frames it
// assumes, 18, plus two per decoder thread plus its own reserve; never fewer
// than 20), three more for the callbacks' output, and the video widget keeps
// two: 34 pictures of 3.1 MiB for 1080p at two threads. The decoder works
// ahead until the pool is full, with a network caching of 0.3 s as of 1.5 s.
// By default it runs one thread per core plus one, which on eight cores
// makes a pool of 43.
//
// A player no larger than 720p on screen (the live preview, a multi-screen
// tile, a mini-player) decodes on two threads: a pool of 29 where the
// default keeps 43 on eight cores. One thread would keep two fewer (about
// 12 MiB for 1080p) but leaves a weak processor showing a 1080p50 or HEVC
// channel without room to catch up. A larger player keeps the engine's own
// choice, so the main player's pictures and speed stay as they were.
constexpr int kSmallPlayerDecoderThreads = 2;
int decoderThreadsFor(const QSize &devicePixels);

// `options` with the media option for the thread count added when the
// player is small and neither the stream's options nor the engine's options
// (`engineArgs`, "--key=value") name a count already.
QStringList withDecoderThreads(const QStringList &options, const QSize &devicePixels,
                               const QStringList &engineArgs);

} // namespace player
