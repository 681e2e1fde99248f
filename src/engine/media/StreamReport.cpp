/*
 * Turns an opened FFmpeg format context into a plain-text report: container facts first, then one
 * section per stream. buildStreamReport() appends to a single string that is handed down through
 * the add functions, so the order of the calls is the order of the text. Values FFmpeg does not
 * know are either left out with their line or shown as a question mark. The context is only read,
 * and remains the caller's to close.
 */
#include "engine/media/StreamReport.h"

#include "engine/media/MediaLogText.h"

#include <QStringList>

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

namespace media {

namespace {

// FFmpeg's "level unknown" marker (FF_LEVEL_UNKNOWN).
constexpr int kLevelUnknown = -99;
// Frame rates closer than this are the same rate for the report.
constexpr double kRateTolerance = 0.01;

// The disposition flags the report names, in the order it names them.
struct NamedDisposition
{
    int flag;
    const char *name;
};
constexpr NamedDisposition kDispositions[] = {
    {AV_DISPOSITION_DEFAULT, "default"},
    {AV_DISPOSITION_FORCED, "forced"},
    {AV_DISPOSITION_HEARING_IMPAIRED, "hearing impaired"},
    {AV_DISPOSITION_VISUAL_IMPAIRED, "visual impaired"},
    {AV_DISPOSITION_COMMENT, "comment"},
    {AV_DISPOSITION_LYRICS, "lyrics"},
    {AV_DISPOSITION_KARAOKE, "karaoke"},
};

// A name FFmpeg may not have; "?" stands in for it.
QString nameOr(const char *name)
{
    return name ? QString::fromUtf8(name) : QStringLiteral("?");
}

// Appends one label-and-value line; labels are padded to 15 characters.
void addLine(QString &report, const char *label, const QString &value)
{
    // Padding does not shorten a longer label. The longest one in use, "Sample format:", has 14
    // characters, so at least one space precedes each value.
    report += QString::fromLatin1(label).leftJustified(15, QLatin1Char(' ')) + value + QLatin1Char('\n');
}

QString fixed3(double value)
{
    // Three decimals are kept even for whole values: 25 gives "25.000".
    return QString::number(value, 'f', 3);
}

void addMetadataList(QString &report, const AVDictionary *metadata)
{
    const AVDictionaryEntry *entry = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the previous entry
    // back moves on to the next, until null ends the loop. The two-argument arg() fills both
    // places in one pass, so a "%2" inside a tag's key is not mistaken for a placeholder.
    while ((entry = av_dict_get(metadata, "", entry, AV_DICT_IGNORE_SUFFIX)))
        report += QStringLiteral("  %1: %2\n").arg(nameOr(entry->key), nameOr(entry->value));
}

void addCodecLines(QString &report, const AVCodecParameters *parameters)
{
    QString codec = nameOr(avcodec_get_name(parameters->codec_id));
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(parameters->codec_id);
    // The long name and the profile are optional additions: without a descriptor or a known
    // profile the line holds just the short codec name.
    if (descriptor && descriptor->long_name)
        codec += QStringLiteral(" [%1]").arg(QString::fromUtf8(descriptor->long_name));
    if (const char *profile = avcodec_profile_name(parameters->codec_id, parameters->profile))
        codec += QStringLiteral(" (profile %1)").arg(QString::fromUtf8(profile));
    addLine(report, "Codec:", codec);
    if (parameters->level != kLevelUnknown)
        addLine(report, "Level:", QString::number(parameters->level));
}

void addAudioLines(QString &report, const AVCodecParameters *parameters)
{
    // The buffer starts zeroed, so a layout that cannot be described prints as an empty string
    // rather than stray bytes.
    char layout[128] = {};
    av_channel_layout_describe(&parameters->ch_layout, layout, sizeof layout);
    addLine(report, "Channels:",
            QStringLiteral("%1 (%2)").arg(parameters->ch_layout.nb_channels).arg(QString::fromUtf8(layout)));
    addLine(report, "Sample rate:", QStringLiteral("%1 Hz").arg(parameters->sample_rate));
    // FFmpeg returns null for a sample format it does not know, for instance when probing did not
    // determine one; the line is then left out.
    if (const char *format = av_get_sample_fmt_name(AVSampleFormat(parameters->format)))
        addLine(report, "Sample format:", QString::fromUtf8(format));
}

void addVideoLines(QString &report, const AVStream *stream)
{
    const AVCodecParameters *parameters = stream->codecpar;
    addLine(report, "Resolution:", QStringLiteral("%1x%2").arg(parameters->width).arg(parameters->height));

    const AVRational sar = parameters->sample_aspect_ratio;
    // A numerator of 0 means that the pixel shape is unknown, so no display ratio can be derived.
    if (sar.num >= 1) {
        int darNum = 0;
        int darDen = 0;
        // The display ratio is width times SAR over height. 720x576 with SAR 16:15 gives
        // 11520:8640, reduced to 4:3. The products are formed in 64 bits to avoid int overflow,
        // and the last argument caps both reduced terms.
        av_reduce(&darNum, &darDen, int64_t(parameters->width) * sar.num,
                  int64_t(parameters->height) * sar.den, 1048576);
        addLine(report, "Aspect ratio:",
                QStringLiteral("%1:%2  (SAR %3:%4)").arg(darNum).arg(darDen).arg(sar.num).arg(sar.den));
    }

    addLine(report, "Pixel format:", nameOr(av_get_pix_fmt_name(AVPixelFormat(parameters->format))));

    const AVRational average = stream->avg_frame_rate;
    // Both parts are checked because an unknown rate may be 0/0 or 0/1, and a zero denominator
    // must not reach the division.
    if (average.num >= 1 && average.den >= 1) {
        const double averageFps = av_q2d(average);
        QString rate = fixed3(averageFps) + QStringLiteral(" fps");
        const AVRational raw = stream->r_frame_rate;
        // The raw rate is added only when it tells something new. An average of 30000/1001 with a
        // raw rate of 60000/1001 prints "29.970 fps  (raw 59.940 fps)", while equal rates print
        // once.
        if (raw.num >= 1 && raw.den >= 1 && std::abs(av_q2d(raw) - averageFps) > kRateTolerance)
            rate += QStringLiteral("  (raw %1 fps)").arg(fixed3(av_q2d(raw)));
        addLine(report, "Frame rate:", rate);
    }

    const char *space = av_color_space_name(parameters->color_space);
    const char *primaries = av_color_primaries_name(parameters->color_primaries);
    const char *transfer = av_color_transfer_name(parameters->color_trc);
    // One known name is enough for the line; the others then show as "?". The colour range alone
    // does not bring it out.
    if (space || primaries || transfer) {
        addLine(report, "Color:",
                QStringLiteral("%1 / %2 / %3 (%4)")
                    .arg(nameOr(space), nameOr(primaries), nameOr(transfer),
                         nameOr(av_color_range_name(parameters->color_range))));
    }
}

QString dispositionText(int disposition)
{
    QStringList names;
    for (const NamedDisposition &named : kDispositions) {
        // Each flag is a separate bit, so several names can apply, as in "default, forced". A
        // value whose set bits are all outside the table gives "none", just like 0.
        if (disposition & named.flag)
            names << QString::fromLatin1(named.name);
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

void addStream(QString &report, const AVStream *stream, int index)
{
    const AVCodecParameters *parameters = stream->codecpar;
    QString header = QStringLiteral("---- Stream #%1 : %2")
                         .arg(index)
                         .arg(nameOr(av_get_media_type_string(parameters->codec_type)).toUpper());
    // An id of 0 is treated as not set. The cast to unsigned keeps a minus sign out of the
    // hexadecimal text; an id of 256 prints as 0x100.
    if (stream->id != 0)
        header += QStringLiteral("  (id 0x%1)").arg(QString::number(uint(stream->id), 16));
    report += QLatin1Char('\n') + header + QStringLiteral(" ----\n");

    addCodecLines(report, parameters);
    // Subtitle, data and other stream types get no lines of their own kind, just the common ones
    // above and below.
    if (parameters->codec_type == AVMEDIA_TYPE_AUDIO)
        addAudioLines(report, parameters);
    else if (parameters->codec_type == AVMEDIA_TYPE_VIDEO)
        addVideoLines(report, stream);

    // FFmpeg counts in bits per second, and the integer division drops the fraction: 128500 prints
    // as 128 kb/s.
    if (parameters->bit_rate > 0)
        addLine(report, "Bitrate:", QStringLiteral("%1 kb/s").arg(parameters->bit_rate / 1000));
    // Without flags the lookup needs the whole key but ignores its case. Language and title appear
    // again in the metadata list below, which is not filtered.
    if (const AVDictionaryEntry *language = av_dict_get(stream->metadata, "language", nullptr, 0))
        addLine(report, "Language:", nameOr(language->value));
    if (const AVDictionaryEntry *title = av_dict_get(stream->metadata, "title", nullptr, 0))
        addLine(report, "Title:", nameOr(title->value));
    addLine(report, "Disposition:", dispositionText(stream->disposition));
    if (av_dict_count(stream->metadata) > 0) {
        report += QStringLiteral("Metadata:\n");
        addMetadataList(report, stream->metadata);
    }
}

} // namespace

QString reportDuration(qint64 durationUs)
{
    // FFmpeg's marker for an unknown duration is a negative number, so it ends here together with
    // 0.
    if (durationUs <= 0)
        return QStringLiteral("live / unknown");
    const double seconds = double(durationUs) / 1000000.0;
    const qint64 whole = qint64(seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole - hours * 3600) / 60;
    // Hours and minutes come from the whole seconds, while the fraction stays with the rest.
    // 3723456000 microseconds are 3723.456 s: 1 hour, 2 minutes and 3.456 s, printed as
    // "01:02:03.456". The width of 6 counts the point and the decimals, so seconds below 10 keep
    // their leading zero.
    const double rest = seconds - double(hours * 3600) - double(minutes * 60);
    return QString::asprintf("%02lld:%02lld:%06.3f", static_cast<long long>(hours),
                             static_cast<long long>(minutes), rest);
}

QString buildStreamReport(const AVFormatContext *format, const QString &url)
{
    QString report = QStringLiteral("Stream information\n==================\n");
    // The address goes through logSafeUrl() first, as in the log lines, so the report does not
    // take the raw string.
    addLine(report, "URL:", logSafeUrl(url));
    if (format->iformat) {
        addLine(
            report, "Container:",
            QStringLiteral("%1 (%2)").arg(nameOr(format->iformat->long_name), nameOr(format->iformat->name)));
    }
    addLine(report, "Duration:", reportDuration(format->duration));
    // A start at 0 is the ordinary case and gets no line. Other values are microseconds, so
    // 1400000 prints as "1.400 s"; the unknown marker must be excluded, as it would print as a
    // huge negative time.
    if (format->start_time != 0 && format->start_time != AV_NOPTS_VALUE)
        addLine(report, "Start time:", fixed3(double(format->start_time) / 1000000.0) + QStringLiteral(" s"));
    if (format->bit_rate > 0)
        addLine(report, "Overall rate:", QStringLiteral("%1 kb/s").arg(format->bit_rate / 1000));
    addLine(report, "Streams:", QString::number(format->nb_streams));

    if (av_dict_count(format->metadata) > 0) {
        report += QStringLiteral("\nFormat metadata:\n");
        addMetadataList(report, format->metadata);
    }
    // The number shown for a stream is its index in the context, the same one FFmpeg's packets
    // carry as stream_index.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        addStream(report, format->streams[i], int(i));
    return report;
}

} // namespace media
