#pragma once

// FFmpeg-level building blocks shared by the frame grab and the scene sheet
// worker. Everything here works on contexts the caller owns.

#include "engine/media/OpenOptions.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>

extern "C" {
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
}

namespace media {

// State behind FFmpeg's interrupt callback: abort when the cancel flag is set
// or, with a budget above 0, once the clock has run past it.
struct InterruptState
{
    QElapsedTimer clock;
    qint64 budgetMs = 0;
    const std::atomic<bool> *cancel = nullptr;

    bool shouldAbort() const;
};

// FFmpeg interrupt callback; opaque is an InterruptState.
int interruptCallback(void *opaque);

// Opens the URL (as UTF-8 bytes) into *context, which the caller allocated
// with avformat_alloc_context. Options restricting the protocols or asking
// for certificate checks go in as an options dictionary; without them none is
// passed. Returns FFmpeg's result; on failure FFmpeg has freed *context.
// An http or https address opened with the network options is read through
// the player's stream relay: FFmpeg is given the relay's address and reads it
// (and every address its demuxers open from there) only through the player's
// reader in the process (ReaderInput.h), until closeInput(). No FFmpeg
// network protocol reads it.
int openInput(AVFormatContext **context, const QString &url, const OpenOptions &options);

// Closes an input openInput() opened (and ends its relayed stream).
void closeInput(AVFormatContext **context);

// Positioned decode: for a position above 0 seeks the stream backward to the
// key frame at or before it and flushes the decoder (the seek's result is
// ignored); 0 or less reads on from where the stream stands. Then decodes the
// first picture it can, draining the decoder at the end of the stream.
// Returns true with the picture in frame. seekOffsetMs is added to the seek
// target only (a stream's start time, for positions counted from its start).
bool decodeFrameAt(AVFormatContext *format, AVCodecContext *decoder, int streamIndex, qint64 positionMs,
                   AVPacket *packet, AVFrame *frame, qint64 seekOffsetMs = 0);

// Converts a decoded picture to an RGBA image, scaled down to maxWidth with
// proportional height (at least 1) when 0 < maxWidth < width; never enlarged.
// Null on failure (empty frame, no scaling context, image not allocatable).
QImage frameToImage(const AVFrame *frame, int maxWidth);

} // namespace media
