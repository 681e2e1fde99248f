/*
 * Opens a media URL briefly to learn its container, duration, bit rate and streams, without
 * decoding for the caller. probe() puts one interrupt state behind the whole attempt, opens the
 * input through openInput(), lets FFmpeg gather stream information and copies what it needs into a
 * ProbeResult. readStreams() fills in the per-stream part. The results are copied out before
 * closeInput(), because the strings and parameters they come from belong to the context.
 */
#include "engine/media/MediaProbe.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/media/FrameDecode.h"
#include "engine/media/MediaInit.h"
#include "engine/media/MediaLogText.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace media {

namespace {

QString descriptorName(AVCodecID codecId)
{
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(codecId);
    return descriptor && descriptor->name ? QString::fromUtf8(descriptor->name) : QString();
}

// Counts the streams of each kind but describes only the first video and the first audio stream;
// hasVideo and hasAudio mark that a description has been taken.
void readStreams(const AVFormatContext *format, ProbeResult &result)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *stream = format->streams[i];
        const AVCodecParameters *parameters = stream->codecpar;
        switch (parameters->codec_type) {
        case AVMEDIA_TYPE_VIDEO:
            ++result.videoStreams;
            if (!result.hasVideo) {
                result.hasVideo = true;
                result.videoCodec = descriptorName(parameters->codec_id);
                result.width = parameters->width;
                result.height = parameters->height;
                // Null when the format is not known, for example AV_PIX_FMT_NONE (-1).
                const char *pixelFormat = av_get_pix_fmt_name(AVPixelFormat(parameters->format));
                result.pixelFormat = pixelFormat ? QString::fromUtf8(pixelFormat) : QString();
                // An unknown rate is 0/0, so the check avoids dividing by zero and leaves fps at
                // 0; 30000/1001 gives about 29.97.
                if (stream->avg_frame_rate.den >= 1)
                    result.fps = double(stream->avg_frame_rate.num) / stream->avg_frame_rate.den;
            }
            break;
        case AVMEDIA_TYPE_AUDIO:
            ++result.audioStreams;
            if (!result.hasAudio) {
                result.hasAudio = true;
                result.audioCodec = descriptorName(parameters->codec_id);
                result.channels = parameters->ch_layout.nb_channels;
                result.sampleRate = parameters->sample_rate;
            }
            break;
        case AVMEDIA_TYPE_SUBTITLE:
            ++result.subtitleStreams;
            break;
        default:
            break;
        }
    }
}

} // namespace

ProbeResult probe(const QString &url, const OpenOptions &options)
{
    ensureInitialized();
    ProbeResult result;

    AVFormatContext *format = avformat_alloc_context();
    if (!format) {
        result.error = QStringLiteral("avformat_alloc_context failed");
        return result;
    }

    // One clock for opening and reading the stream information together.
    InterruptState interrupt;
    interrupt.budgetMs = options.probeBudgetMs;
    interrupt.cancel = options.cancel;
    // The budget counts only once the clock is valid, so it starts before the open. With 15000 ms,
    // an open that takes 9 s leaves 6 s for the stream information.
    interrupt.clock.start();
    format->interrupt_callback.callback = &interruptCallback;
    format->interrupt_callback.opaque = &interrupt;

    int code = openInput(&format, url, options);
    // openInput() has freed the context on failure, so this path only reports; the stream
    // information failure below must close the input itself.
    if (code < 0) {
        result.error = ffmpegErrorText(code);
        qCWarning(lcPlayer).noquote() << QStringLiteral("media probe open failed url=%1 err=%2")
                                             .arg(logSafeUrl(url), util::logValue(logSafeText(result.error)));
        return result;
    }

    code = avformat_find_stream_info(format, nullptr);
    if (code < 0) {
        result.error = ffmpegErrorText(code);
        closeInput(&format);
        qCWarning(lcPlayer).noquote() << QStringLiteral("media probe stream info failed url=%1 err=%2")
                                             .arg(logSafeUrl(url), util::logValue(logSafeText(result.error)));
        return result;
    }

    if (format->iformat && format->iformat->name)
        result.container = QString::fromUtf8(format->iformat->name);
    // FFmpeg counts in microseconds: 90500000 becomes 90500 ms. An unknown duration is
    // AV_NOPTS_VALUE, which is negative, so durationMs keeps its -1.
    if (format->duration > 0)
        result.durationMs = format->duration / 1000;
    if (format->bit_rate > 0)
        result.bitrate = format->bit_rate;
    readStreams(format, result);

    closeInput(&format);
    // Set last, so `ok` is true only when both the open and the stream information succeeded.
    result.ok = true;
    return result;
}

} // namespace media
