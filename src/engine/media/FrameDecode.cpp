#include "engine/media/FrameDecode.h"

#include "engine/media/ReaderInput.h"
#include "engine/relay/StreamRelay.h"

#include <QUrl>

#include <memory>
#include <mutex>
#include <unordered_map>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

namespace media {

bool InterruptState::shouldAbort() const
{
    if (cancel && cancel->load(std::memory_order_acquire))
        return true;
    return budgetMs > 0 && clock.isValid() && clock.elapsed() > budgetMs;
}

int interruptCallback(void *opaque)
{
    const auto *state = static_cast<const InterruptState *>(opaque);
    return state && state->shouldAbort() ? 1 : 0;
}

namespace {

// A relayed input open now: its registration with the relay, served while
// the input is open, and the player's reader FFmpeg reads it through.
struct RelayedInput
{
    std::unique_ptr<net::relay::Registration> registration;
    AVIOContext *pb = nullptr;
};

std::mutex g_relayedMutex;
std::unordered_map<AVFormatContext *, RelayedInput> g_relayed;

// FFmpeg's demuxer for each container the player's check finds, so that
// FFmpeg probes none of its own on a provider's bytes (its probing would take
// a playlist or a manifest anywhere in the first bytes, as libVLC's would);
// null for none the player plays.
const AVInputFormat *demuxerFor(net::container_sniff::Container container)
{
    using net::container_sniff::Container;
    const char *name = nullptr;
    switch (container) {
    case Container::MpegTs:
    case Container::M2ts:
        name = "mpegts";
        break;
    case Container::Hls:
        name = "hls";
        break;
    case Container::Mp4:
        name = "mov";
        break;
    case Container::Matroska:
        name = "matroska";
        break;
    case Container::Avi:
        name = "avi";
        break;
    case Container::Wav:
        name = "wav";
        break;
    case Container::Flv:
        name = "flv";
        break;
    case Container::MpegPs:
        name = "mpeg";
        break;
    case Container::Asf:
        name = "asf";
        break;
    case Container::Ogg:
        name = "ogg";
        break;
    case Container::Flac:
        name = "flac";
        break;
    case Container::MpegAudio:
        name = "mp3";
        break;
    case Container::Adts:
        name = "aac";
        break;
    case Container::MpegVideo:
        name = "mpegvideo";
        break;
    case Container::Undecided:
    case Container::OtherRiff:
    case Container::WebVtt:
    case Container::Gzip:
    case Container::Packed:
    case Container::Unknown:
        break;
    }
    return name ? av_find_input_format(name) : nullptr;
}

// A relayed stream: FFmpeg is given the relay's address and reads it, and
// whatever its demuxers open from there, only through the player's reader.
int openRelayed(AVFormatContext **context, const QUrl &url)
{
    RelayedInput relayed;
    relayed.registration = net::relay::registerStream(url);
    int result = AVERROR(EIO);
    const QByteArray local =
        relayed.registration ? relayed.registration->localUrl().toEncoded() : QByteArray();
    if (relayed.registration)
        result = reader_input::open(&relayed.pb, local.constData(), (*context)->interrupt_callback);
    if (result < 0) {
        avformat_free_context(*context);
        *context = nullptr;
        return result;
    }
    // Read with the demuxer of the container the player's check finds.
    const AVInputFormat *format = demuxerFor(reader_input::checkContainer(relayed.pb));
    if (!format) {
        reader_input::close(&relayed.pb);
        avformat_free_context(*context);
        *context = nullptr;
        return AVERROR_INVALIDDATA;
    }
    (*context)->pb = relayed.pb;
    reader_input::routeNestedOpens(*context);
    // FFmpeg's HLS reader would reuse a segment's connection for the next one
    // by reaching into it as an HTTP connection of its own: each is opened
    // anew through the reader instead.
    AVDictionary *dictionary = nullptr;
    av_dict_set(&dictionary, "http_persistent", "0", 0);
    // No protocol of FFmpeg's own either, for a demuxer that would open an
    // address past io_open.
    av_dict_set(&dictionary, "protocol_whitelist", "none", 0);
    result = avformat_open_input(context, local.constData(), format, &dictionary);
    av_dict_free(&dictionary);
    if (result < 0) {
        reader_input::close(&relayed.pb);
        return result;
    }
    std::lock_guard lock(g_relayedMutex);
    g_relayed[*context] = std::move(relayed);
    return result;
}

} // namespace

int openInput(AVFormatContext **context, const QString &url, const OpenOptions &options)
{
    // A stream from outside data is read by the player's relay; FFmpeg reads
    // only what the relay passed on (engine/relay/StreamRelay.h).
    if (options.networkProtocolsOnly && net::relay::isRelayed(QUrl(url)))
        return openRelayed(context, QUrl(url));
    AVDictionary *dictionary = nullptr;
    if (options.networkProtocolsOnly)
        av_dict_set(&dictionary, "protocol_whitelist", kNetworkProtocolWhitelist, 0);
    if (options.verifyTls)
        av_dict_set(&dictionary, "tls_verify", "1", 0);

    const QByteArray utf8 = url.toUtf8();
    const int result =
        avformat_open_input(context, utf8.constData(), nullptr, dictionary ? &dictionary : nullptr);
    av_dict_free(&dictionary);
    return result;
}

void closeInput(AVFormatContext **context)
{
    if (!context || !*context)
        return;
    RelayedInput relayed;
    {
        std::lock_guard lock(g_relayedMutex);
        const auto found = g_relayed.find(*context);
        if (found != g_relayed.end()) {
            relayed = std::move(found->second);
            g_relayed.erase(found);
        }
    }
    avformat_close_input(context);
    // FFmpeg leaves an input of the caller's to the caller.
    reader_input::close(&relayed.pb);
}

bool decodeFrameAt(AVFormatContext *format, AVCodecContext *decoder, int streamIndex, qint64 positionMs,
                   AVPacket *packet, AVFrame *frame, qint64 seekOffsetMs)
{
    const AVStream *stream = format->streams[streamIndex];
    if (positionMs > 0 && stream->time_base.den >= 1) {
        const int64_t target =
            av_rescale_q(positionMs + seekOffsetMs, AVRational{1, 1000}, stream->time_base);
        av_seek_frame(format, streamIndex, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(decoder);
    }

    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index != streamIndex || avcodec_send_packet(decoder, packet) < 0) {
            av_packet_unref(packet);
            continue;
        }
        av_packet_unref(packet);
        if (avcodec_receive_frame(decoder, frame) == 0)
            return true;
    }

    // End of the stream (or a read error): whatever the decoder still holds.
    avcodec_send_packet(decoder, nullptr);
    return avcodec_receive_frame(decoder, frame) == 0;
}

QImage frameToImage(const AVFrame *frame, int maxWidth)
{
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return {};

    int targetWidth = frame->width;
    int targetHeight = frame->height;
    if (maxWidth > 0 && maxWidth < frame->width) {
        targetWidth = maxWidth;
        const qint64 scaled = qint64(frame->height) * maxWidth / frame->width;
        targetHeight = int(qMax<qint64>(1, scaled));
    }

    SwsContext *scaler =
        sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), targetWidth, targetHeight,
                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};

    QImage image(targetWidth, targetHeight, QImage::Format_RGBA8888);
    if (image.isNull()) { // too large to allocate: never write into it
        sws_freeContext(scaler);
        return {};
    }

    uint8_t *destination[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int destinationStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, destination, destinationStride);
    sws_freeContext(scaler);
    return image;
}

} // namespace media
