/*
 * Turns a list of positions in one media into scaled RGBA pictures through a single open input and
 * a single decoder. grabFrames() opens the input, picks the best video stream, opens its decoder
 * and then visits the positions in ascending order, writing each result back at its original
 * index. A failure before that loop marks every entry with the same error, while a failure inside
 * it marks one entry and the loop goes on. Each exit after a successful open must release what
 * exists by then, the decoder before the input.
 */
#include "engine/media/FrameGrabber.h"

#include "engine/media/FrameDecode.h"
#include "engine/media/MediaInit.h"

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

namespace {

// Keeps the promise of one entry per position when nothing could be decoded: `ok` stays false and
// the images stay null.
void failAll(QList<GrabbedFrame> &frames, const QString &error)
{
    for (GrabbedFrame &frame : frames)
        frame.error = error;
}

// Indices of the positions in ascending order of position, equal positions in
// their input order, so the reader mostly moves forward through the stream.
QList<int> visitOrder(const QList<qint64> &positionsMs)
{
    QList<int> order(positionsMs.size());
    // Indices are sorted instead of the positions, so results can go back to their places:
    // positions {5000, 0, 5000} give the order {1, 0, 2}.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return positionsMs.at(a) < positionsMs.at(b); });
    return order;
}

} // namespace

QList<GrabbedFrame> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth,
                               const OpenOptions &options)
{
    ensureInitialized();
    QList<GrabbedFrame> frames(positionsMs.size());
    if (positionsMs.isEmpty())
        return frames;

    AVFormatContext *format = avformat_alloc_context();
    if (!format) {
        failAll(frames, QStringLiteral("avformat_alloc_context failed"));
        return frames;
    }
    // Only the caller's cancel flag bounds the grab; no time budget of its own.
    InterruptState interrupt;
    // FFmpeg holds a pointer to this local through the callback, so the input has to be closed
    // before the function returns.
    interrupt.cancel = options.cancel;
    format->interrupt_callback.callback = &interruptCallback;
    format->interrupt_callback.opaque = &interrupt;

    int code = openInput(&format, url, options);
    // No closeInput() here: a failed openInput() has already freed the context.
    if (code < 0) {
        failAll(frames, ffmpegErrorText(code));
        return frames;
    }
    code = avformat_find_stream_info(format, nullptr);
    if (code < 0) {
        failAll(frames, ffmpegErrorText(code));
        closeInput(&format);
        return frames;
    }

    const AVCodec *codec = nullptr;
    // Also returns the decoder for the chosen stream in `codec`, which is what the context below
    // is allocated for.
    const int streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !codec) {
        failAll(frames, QStringLiteral("no video stream"));
        closeInput(&format);
        return frames;
    }

    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    if (!decoder) {
        failAll(frames, QStringLiteral("alloc codec context failed"));
        closeInput(&format);
        return frames;
    }
    // The stream's parameters must be in the context before avcodec_open2(), since many decoders
    // need their size and extra data to start.
    code = avcodec_parameters_to_context(decoder, format->streams[streamIndex]->codecpar);
    if (code >= 0) {
        decoder->thread_count = 0; // the decoder picks its thread count
        code = avcodec_open2(decoder, codec, nullptr);
    }
    if (code < 0) {
        failAll(frames, ffmpegErrorText(code));
        avcodec_free_context(&decoder);
        closeInput(&format);
        return frames;
    }

    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Ascending order also puts positions of 0 or less first, before any seek has moved the
    // stream.
    for (const int index : visitOrder(positionsMs)) {
        GrabbedFrame &entry = frames[index];
        // A failed packet or frame allocation is reported through each entry here, so it needs no
        // exit of its own.
        if (!packet || !frame ||
            !decodeFrameAt(format, decoder, streamIndex, positionsMs.at(index), packet, frame)) {
            entry.error = QStringLiteral("no frame decoded");
            continue;
        }
        QImage image = frameToImage(frame, maxWidth);
        // The image has its own pixels by now, so the decoder's buffers can go back before the
        // next position.
        av_frame_unref(frame);
        if (image.isNull()) {
            entry.error = QStringLiteral("sws context failed");
            continue;
        }
        entry.ok = true;
        entry.image = std::move(image);
    }

    // The free functions accept a pointer to null, which covers a failed allocation above.
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    closeInput(&format);
    return frames;
}

GrabbedFrame grabFrame(const QString &url, qint64 positionMs, int maxWidth, const OpenOptions &options)
{
    // One position yields one entry, so the empty case below is only a guard for first().
    const QList<GrabbedFrame> frames = grabFrames(url, {positionMs}, maxWidth, options);
    if (frames.isEmpty()) {
        GrabbedFrame failed;
        failed.error = QStringLiteral("no result");
        return failed;
    }
    return frames.first();
}

} // namespace media
