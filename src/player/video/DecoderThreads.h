#pragma once

#include <QSize>
#include <QStringList>

namespace player {

// How many threads libVLC's software decoder runs for a player of a given
// size on screen.
//
// libVLC's H.264/HEVC decoder runs one thread per core plus one by default,
// and its picture pool grows by two whole pictures per thread: a 1080p
// stream on eight cores keeps 44 pictures (about 140 MiB) where two threads
// keep 30. A player no larger than 720p on screen (the live preview, a
// multi-screen tile, a mini-player) decodes with two threads; a larger one
// keeps the engine's own choice, so the main player's pictures and speed
// stay as they were.
constexpr int kSmallPlayerDecoderThreads = 2;
int decoderThreadsFor(const QSize &devicePixels);

// `options` with the media option for the thread count added when the
// player is small and neither the stream's options nor the engine's options
// (`engineArgs`, "--key=value") name a count already.
QStringList withDecoderThreads(const QStringList &options, const QSize &devicePixels,
                               const QStringList &engineArgs);

} // namespace player
