/*
 * Checks media decoding from end to end without a window. run() reads its settings from the
 * environment, probes the stream, and uses the probed duration to choose the positions at which
 * frames are grabbed. Each step adds to one list of lines, which goes to the log and the report
 * file at the end. A failure becomes a line in that list and does not stop the later steps. Files
 * are written through writeReplacing(), and error texts are masked before they enter a line.
 */
#include "app/FfmpegSelfTest.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "engine/media/FrameGrabber.h"
#include "engine/media/MediaProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator64>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>
#include <functional>

namespace app::ffmpeg_selftest {

namespace {

// A public 10-second H.264 sample clip at 720p, about 1 MB.
constexpr char kDefaultUrl[] =
    "https://test-videos.co.uk/vids/bigbuckbunny/mp4/h264/720/Big_Buck_Bunny_720_10s_1MB.mp4";
constexpr char kDefaultCount[] = "16";
constexpr char kDefaultWidth[] = "640";
constexpr qint64 kSpanWithoutDurationMs = 600000;

QString environmentOr(const char *name, const char *fallback)
{
    // A variable that is set but empty still wins over the fallback; an empty count then parses to
    // 0 and no frames are asked for.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString::fromLatin1(fallback);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// FFmpeg error texts may quote a URL: mask credentials before they are shown.
QString errorText(const QString &error)
{
    return fmt::sanitizeCredentials(error);
}

// Every line is built with one multi-argument arg() call, so a "%" inside a
// value (a percent-encoded URL, a container name) is never taken for a
// placeholder.
QString probeLine(const media::ProbeResult &probe, qint64 elapsedMs)
{
    if (!probe.ok)
        return QStringLiteral("probe FAILED %1ms err=%2")
            .arg(number(elapsedMs), util::logValue(errorText(probe.error)));
    return QStringLiteral("probe OK %1ms container=%2 durMs=%3 bitrate=%4 video=%5 %6x%7 "
                          "fps=%8 pix=%9 audio=%10 %11ch/%12Hz vStreams=%13 aStreams=%14 subs=%15")
        .arg(number(elapsedMs), util::logValue(probe.container), number(probe.durationMs),
             number(probe.bitrate), util::logValue(probe.videoCodec, util::LogQuotes::WhenNeeded),
             number(probe.width), number(probe.height), QString::number(probe.fps, 'f', 3),
             util::logValue(probe.pixelFormat, util::LogQuotes::WhenNeeded),
             util::logValue(probe.audioCodec, util::LogQuotes::WhenNeeded), number(probe.channels),
             number(probe.sampleRate), number(probe.videoStreams), number(probe.audioStreams),
             number(probe.subtitleStreams));
}

// The outputs have fixed names in a shared temporary folder: each is written
// to a new file of a random name and renamed over the fixed one, so a link
// planted under that name is replaced, never followed.
bool writeReplacing(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Created beside its target, so the rename below stays within one file system.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    // The flush brings out buffered write errors before the old file is replaced. On each early
    // return the temporary file deletes itself and the target is left as it was.
    if (!file.open() || !write(file) || !file.flush())
        return false;
    // The POSIX call replaces an existing target in one step, whereas QFile::rename refuses when
    // the name is taken.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false); // it lives on under its final name
    return true;
}

// The result of the write is ignored, here and in savePng(): the lines returned by run() do not
// depend on the files.
void writeReport(const QString &folder, const QStringList &lines)
{
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    writeReplacing(QDir(folder).filePath(QString::fromLatin1(kReportFileName)),
                   [&text](QIODevice &device) { return device.write(text) == text.size(); });
}

void savePng(const QImage &image, const QString &path)
{
    writeReplacing(path, [&image](QIODevice &device) { return image.save(&device, "PNG"); });
}

} // namespace

bool isRequested()
{
    return qEnvironmentVariableIsSet(kSelectVariable);
}

int parseCount(const QString &text)
{
    bool ok = false;
    // "16" gives 16, while "0x10" and "3000000000" both fail to convert and give 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

qint64 samplingSpanMs(qint64 durationMs)
{
    return durationMs < 1 ? kSpanWithoutDurationMs : durationMs;
}

QList<qint64> samplingPositions(qint64 durationMs, int count)
{
    QList<qint64> positions;
    if (count <= 0)
        return positions;
    const qint64 span = samplingSpanMs(durationMs);
    const qint64 step = span / count;
    // With more frames than milliseconds the step is 0, and bounded() needs a positive limit. A
    // span of 10 with 16 frames gives a limit of 1, so the offset is 0.
    const quint64 bound = quint64(qMax<qint64>(step, 1));
    positions.reserve(count);
    for (int j = 0; j < count; ++j) {
        const qint64 offset = qint64(QRandomGenerator64::global()->bounded(bound));
        // Multiplying before dividing spreads the rounding over the whole span. For 10000 ms and
        // 16 frames the step is 625: frame 1 falls in 625 to 1249 and frame 15 in 9375 to 9999, so
        // the slices neither overlap nor pass the end.
        positions.append(span * j / count + offset);
    }
    return positions;
}

QString frameFileName(int index)
{
    // Two digits are a minimum: 7 becomes "07", 123 stays "123".
    return QStringLiteral("lumivex_ffmpeg_selftest_%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

QStringList run()
{
    const QString url = environmentOr("LUMIVEX_FFMPEG_URL", kDefaultUrl);
    const int count = parseCount(environmentOr("LUMIVEX_FFMPEG_COUNT", kDefaultCount));
    const int maxWidth = parseCount(environmentOr("LUMIVEX_FFMPEG_WIDTH", kDefaultWidth));
    const QString folder = QDir::tempPath();

    QStringList lines;
    lines << QStringLiteral("url=%1 count=%2 maxWidth=%3")
                 .arg(logger::safeUrl(QUrl(url, QUrl::TolerantMode)), number(count), number(maxWidth));

    QElapsedTimer clock;
    clock.start();
    const media::ProbeResult probe = media::probe(url, media::OpenOptions::unrestricted());
    lines << probeLine(probe, clock.elapsed());

    // The frames are matched to these positions by index further down, so the order must not
    // change.
    const QList<qint64> positions = samplingPositions(probe.durationMs, count);
    clock.restart();
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(url, positions, maxWidth, media::OpenOptions::unrestricted());
    // Read before the PNG files are written, so the total covers grabbing alone.
    const qint64 grabMs = clock.elapsed();

    int succeeded = 0;
    for (int j = 0; j < frames.size(); ++j) {
        const media::GrabbedFrame &frame = frames.at(j);
        if (frame.ok) {
            ++succeeded;
            // Named by position index, not by success count, so a failed frame leaves its number
            // unused in this run.
            savePng(frame.image, QDir(folder).filePath(frameFileName(j)));
            lines << QStringLiteral("frame %1 posMs=%2 OK %3x%4")
                         .arg(number(j), number(positions.at(j)), number(frame.image.width()),
                              number(frame.image.height()));
        } else {
            lines << QStringLiteral("frame %1 posMs=%2 FAILED err=%3")
                         .arg(number(j), number(positions.at(j)), util::logValue(errorText(frame.error)));
        }
    }

    // The time spent on failed frames is included: 800 ms with 10 good frames out of 16 gives
    // 80.0. With no good frame it is 0.0 instead of a division by zero.
    const double perFrame = succeeded > 0 ? double(grabMs) / succeeded : 0.0;
    lines << QStringLiteral("TOTAL grab %1 frames in %2ms (%3ms/frame) ok=%4/%5 dir=%6")
                 .arg(number(count), number(grabMs), QString::number(perFrame, 'f', 1), number(succeeded),
                      number(count), util::logValue(folder));

    // The prefix is added for the log only; the report file and the returned lines go without it.
    for (const QString &line : std::as_const(lines))
        qCWarning(lcPlayer).noquote() << QStringLiteral("ffmpeg selftest ") + line;
    writeReport(folder, lines);
    return lines;
}

} // namespace app::ffmpeg_selftest
