#include "engine/vlc/ChosenPlugins.h"

#include <QHash>
#include <QStringList>

namespace player::chosen_plugins {

namespace {

QStringList plugins(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QStringLiteral("lib%1_plugin").arg(QLatin1String(name)));
    return list;
}

// libVLC's http and https modules, chosen only by an engine that takes none
// of the player's own modules (the player's access module reads the web for
// one that does, through the player's reader).
const QStringList kWebAccess = plugins({"http", "https"});

const QHash<QString, QStringList> &lists()
{
    static const QHash<QString, QStringList> chosen = {
        // The network streams the player opens itself besides the web: rtsp
        // (RealRTSP, or LIVE555 where an engine has it), rtp and udp, and
        // rtmp and rtmps (libVLC's own RTMP module, or FFmpeg's through
        // "avio", whose protocols the instance options limit to RTMP's own).
        // No MMS: the player does not play it.
        {QStringLiteral("access"),
         plugins({"http", "https", "access_realrtsp", "live555", "rtp", "udp", "rtmp", "avio"})},
        // Only the byte caches libVLC puts behind every access module: none
        // of them reads what the bytes say.
        {QStringLiteral("stream_filter"), plugins({"prefetch", "cache_read", "cache_block"})},
        // The demuxers the player's demux module names for the containers it
        // plays (demux_module/ContainerChoice.cpp), "real" for what RealRTSP
        // delivers, and the one that passes a cast's stream to its device.
        {QStringLiteral("demux"),
         plugins({"ts", "adaptive", "mp4", "avformat", "mkv", "avi", "wav", "ps", "asf", "ogg", "flacsys",
                  "es", "mpgv", "real", "demux_chromecast"})},
        // Decoders of the pictures, sounds and subtitles those containers
        // carry; x264 encodes the picture a cast device is sent.
        {QStringLiteral("codec"),
         plugins({"avcodec", "dav1d",   "faad",     "flac",      "mpg123", "opus",   "vorbis",   "theora",
                  "speex",   "adpcm",   "aes3",     "araw",      "lpcm",   "g711",   "rawvideo", "png",
                  "jpeg",    "subsdec", "substx3g", "subsusf",   "webvtt", "ttml",   "libass",   "dvbsub",
                  "spudec",  "cvdsub",  "svcdsub",  "cc",        "zvbi",   "scte27", "textst",   "stl",
                  "kate",    "aribsub", "vaapi",    "vaapi_drm", "x264"})},
        {QStringLiteral("packetizer"),
         plugins({"packetizer_a52", "packetizer_av1", "packetizer_avparser", "packetizer_copy",
                  "packetizer_dirac", "packetizer_dts", "packetizer_flac", "packetizer_h264",
                  "packetizer_hevc", "packetizer_mlp", "packetizer_mpeg4audio", "packetizer_mpeg4video",
                  "packetizer_mpegaudio", "packetizer_mpegvideo", "packetizer_vc1"})},
        // Sound: the conversions between the decoders and the output, the
        // equaliser, the tempo kept at another speed, and the outputs.
        {QStringLiteral("audio_filter"),
         plugins({"audio_format", "mad", "equalizer", "scaletempo", "scaletempo_pitch", "samplerate", "soxr",
                  "speex_resampler", "ugly_resampler", "simple_channel_mixer", "trivial_channel_mixer",
                  "remap", "dolby_surround_decoder", "headphone_channel_mixer", "spatialaudio", "tospdif",
                  "gain"})},
        {QStringLiteral("audio_mixer"), plugins({"float_mixer", "integer_mixer"})},
        {QStringLiteral("audio_output"), plugins({"pulse", "alsa", "adummy"})},
        // Pictures: conversions, the picture settings (adjustment,
        // deinterlacing), a picture turned as its stream says, subtitles
        // blended in and scaled, and the outputs (libVLC's callback output
        // beside the player's own, and the dummy of the headless engine).
        {QStringLiteral("video_chroma"),
         plugins({"chain", "grey_yuv", "i420_10_p010", "i420_nv12", "i420_rgb_mmx", "i420_rgb",
                  "i420_rgb_sse2", "i420_yuy2_mmx", "i420_yuy2", "i420_yuy2_sse2", "i422_i420",
                  "i422_yuy2_mmx", "i422_yuy2", "i422_yuy2_sse2", "rv32", "swscale", "yuvp", "yuy2_i420",
                  "yuy2_i422"})},
        {QStringLiteral("video_filter"),
         plugins({"adjust", "deinterlace", "postproc", "transform", "blend", "scale", "croppadd"})},
        {QStringLiteral("video_output"), plugins({"vmem", "vdummy"})},
        {QStringLiteral("text_renderer"), plugins({"freetype", "tdummy"})},
        // TLS for a cast device's connection, XML for TTML subtitles.
        {QStringLiteral("misc"), plugins({"gnutls", "xml"})},
        // A cast: its stream out and the encoding on the way.
        {QStringLiteral("stream_out"), plugins({"stream_out_chromecast", "stream_out_transcode"})},
        {QStringLiteral("renderer_discovery"), plugins({"microdns"})},
    };
    return chosen;
}

} // namespace

bool chosen(const QString &category, const QString &name, bool ownModules)
{
    if (ownModules && kWebAccess.contains(name))
        return false;
    if (!category.isEmpty())
        return lists().value(category).contains(name);
    // A folder of unsorted plug-ins: a plug-in of any category's list.
    for (const QStringList &list : lists())
        if (list.contains(name))
            return true;
    return false;
}

} // namespace player::chosen_plugins
