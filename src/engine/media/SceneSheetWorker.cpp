/*
 * Opens a stream, decodes one picture near each of a set of randomly spread positions and sends
 * the scaled images out as signals. run() goes in one pass from opening through stream information
 * and decoder setup to the picture loop, and each exit emits finished() after releasing what it
 * holds. A cancel reaches it through one atomic flag, read both by the interrupt callback during
 * blocking reads and by run() between steps. Pictures are decoded in order of position, but
 * reported under their original index.
 */
#include "engine/media/SceneSheetWorker.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/media/FrameDecode.h"
#include "engine/media/MediaInit.h"
#include "engine/media/MediaLogText.h"
#include "engine/media/SceneSheetPositions.h"

#include <QRandomGenerator64>

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

namespace media {

namespace {

// A live stream has no duration: sample its first ten minutes.
constexpr qint64 kLiveSpanMs = 600000;

// The container's start time in milliseconds; 0 when unknown.
qint64 startTimeMs(const AVFormatContext *format)
{
    if (format->start_time == AV_NOPTS_VALUE)
        return 0;
    // FFmpeg keeps the container's start time in microseconds, so 1400000 becomes 1400 ms.
    return av_rescale_q(format->start_time, AV_TIME_BASE_Q, AVRational{1, 1000});
}

} // namespace

SceneSheetWorker::SceneSheetWorker(const QString &url, int count, int maxWidth, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_total(qMax(1, count))
    , m_maxWidth(maxWidth)
{}

void SceneSheetWorker::requestCancel()
{
    m_cancelled.store(true, std::memory_order_seq_cst);
}

void SceneSheetWorker::run()
{
    ensureInitialized();
    AVFormatContext *format = avformat_alloc_context();
    if (!format) {
        Q_EMIT finished(0, m_total);
        return;
    }

    // The format context keeps a raw pointer to this local, which must therefore outlive the open
    // input. It is installed before openInput() so that a cancel can end the open itself.
    InterruptState interrupt;
    interrupt.cancel = &m_cancelled;
    format->interrupt_callback.callback = &interruptCallback;
    format->interrupt_callback.opaque = &interrupt;

    int code = openInput(&format, m_url, OpenOptions::forRemoteStream());
    if (code < 0) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("scene sheet open failed url=%1 err=%2")
                   .arg(logSafeUrl(m_url), util::logValue(logSafeText(ffmpegErrorText(code))));
        Q_EMIT finished(0, m_total);
        return;
    }

    code = avformat_find_stream_info(format, nullptr);
    // The flag is tested besides the code because a cancel may arrive just as the read succeeds;
    // no decoder is then set up.
    if (code < 0 || m_cancelled.load(std::memory_order_acquire)) {
        closeInput(&format);
        Q_EMIT finished(0, m_total);
        return;
    }

    const AVCodec *codec = nullptr;
    const int streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !codec) {
        closeInput(&format);
        Q_EMIT finished(0, m_total);
        return;
    }
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    // A failed allocation is turned into -1 so that it shares the cleanup below;
    // avcodec_free_context() accepts a null context.
    code = decoder ? avcodec_parameters_to_context(decoder, format->streams[streamIndex]->codecpar) : -1;
    if (code >= 0) {
        decoder->thread_count = 0; // the decoder picks its thread count
        code = avcodec_open2(decoder, codec, nullptr);
    }
    if (code < 0) {
        avcodec_free_context(&decoder);
        closeInput(&format);
        Q_EMIT finished(0, m_total);
        return;
    }

    // The duration is in microseconds, and its unknown value is negative, so it gives 0 here. The
    // span then falls back to the live length, while started() still reports 0.
    const qint64 durationMs = format->duration >= 1 ? format->duration / 1000 : 0;
    const qint64 spanMs = durationMs > 0 ? durationMs : kLiveSpanMs;
    const qint64 startMs = startTimeMs(format);
    const QList<qint64> positions = sceneSheetPositions(spanMs, m_total, *QRandomGenerator64::global());
    Q_EMIT started(m_total, durationMs);

    // Ascending positions, equal ones in index order: the reader moves forward.
    QList<int> order(m_total);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return positions.at(a) < positions.at(b); });

    const AVStream *stream = format->streams[streamIndex];
    // Packet and frame are reused for the whole loop. Should either allocation fail, the loop
    // reports each picture as failed instead of decoding with a null pointer.
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int okCount = 0;
    for (const int index : order) {
        if (m_cancelled.load(std::memory_order_acquire))
            break;
        const qint64 position = positions.at(index);
        if (!packet || !frame ||
            !decodeFrameAt(format, decoder, streamIndex, position, packet, frame, startMs)) {
            // A read cut short by a cancel is no failure of this picture.
            if (m_cancelled.load(std::memory_order_acquire))
                break;
            Q_EMIT frameFailed(index, position);
            continue;
        }
        const QImage image = frameToImage(frame, m_maxWidth);
        // The timestamp has to be read before av_frame_unref(), which resets the frame's fields.
        // The stream pointer used here belongs to the format context and is valid until
        // closeInput().
        const qint64 pictureMs = scenePictureTimeMs(frame->best_effort_timestamp, stream->time_base.num,
                                                    stream->time_base.den, position, startMs);
        av_frame_unref(frame);
        if (image.isNull()) {
            Q_EMIT frameFailed(index, position);
            continue;
        }
        Q_EMIT frameReady(index, pictureMs, image);
        ++okCount;
    }

    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    closeInput(&format);
    // A cancelled loop ends here too, so okCount may be below the total without a frameFailed()
    // for the remaining pictures.
    Q_EMIT finished(okCount, m_total);
}

} // namespace media
