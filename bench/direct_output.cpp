// libVLC's picture outputs side by side on the 1080p25 H.264 clip in MPEG-TS.
// The callback output the player uses today ("vmem": libVLC keeps its own
// pool of decoded pictures and copies each into one I420 buffer of the size
// it offers), and an output module of our own that libVLC hands the
// decoder's pictures to as they are (bench/direct_output/
// DirectOutputModule.c, loaded from the build folder): "direct" with memory
// behind every picture libVLC asks the output for, "direct_bounded" with a
// few buffers behind those pictures that grow by one only when the decoder
// has waited for one the stall time long. Each run plays in a process of its
// own, once with libVLC's automatic decoder threads and once with the two
// the player gives a small tile.
//
// Per run: the time from play to the first picture shown, the memory playing adds (resident size while
// playing, the median of samples, minus the resident size before play), the CPU of all threads as a share of
// one core, pictures shown and lost, the picture height the output was handed (vmem: the buffer libVLC
// offers; the module: the picture's visible height and its buffer's lines) and, for the module, the pictures
// in its pool and the buffers made behind them.
//
// Usage: direct_output [--seconds N] [--buffers N] [--stall-ms N]

#include "BenchSupport.h"
#include "HdClip.h"
#include "ProcessCpu.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <vlc/vlc.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr int kWarmUpSeconds = 2;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The vmem side: one I420 buffer of the size libVLC offers, as the player's.
struct CallbackOutput
{
    std::vector<unsigned char> buffer;
    unsigned width = 0;
    unsigned height = 0;
    unsigned offeredHeight = 0;
    std::atomic<int> shown{0};

    static unsigned format(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                           unsigned *lines)
    {
        auto *self = static_cast<CallbackOutput *>(*opaque);
        std::memcpy(chroma, "I420", 4);
        self->width = (*width + 31) & ~31U;
        self->height = (*height + 31) & ~31U;
        pitches[0] = self->width;
        pitches[1] = pitches[2] = self->width / 2;
        lines[0] = self->height;
        lines[1] = lines[2] = self->height / 2;
        self->buffer.assign(size_t(self->width) * self->height * 3 / 2, 0);
        self->offeredHeight = *height;
        return 1;
    }
    static void *lock(void *opaque, void **planes)
    {
        auto *self = static_cast<CallbackOutput *>(opaque);
        unsigned char *y = self->buffer.data();
        planes[0] = y;
        planes[1] = y + size_t(self->width) * self->height;
        planes[2] = y + size_t(self->width) * self->height * 5 / 4;
        return nullptr;
    }
    static void display(void *opaque, void *) { static_cast<CallbackOutput *>(opaque)->shown++; }
};

// The module's own lines, read from libVLC's log.
struct ModuleLines
{
    std::mutex mutex;
    QStringList lines;

    static void log(void *data, int, const libvlc_log_t *, const char *format, va_list args)
    {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        if (std::strncmp(text, "direct-output", 13) != 0)
            return;
        auto *self = static_cast<ModuleLines *>(data);
        const std::lock_guard<std::mutex> hold(self->mutex);
        self->lines << QString::fromUtf8(text);
    }
    int figure(const char *pattern) const
    {
        const QRegularExpression re(QString::fromLatin1(pattern));
        for (const QString &line : lines) {
            if (const QRegularExpressionMatch m = re.match(line); m.hasMatch())
                return m.captured(1).toInt();
        }
        return -1;
    }
};

int childRun(const QString &mode, int threads, const QString &clip, int seconds, int buffers, int stallMs)
{
    // libVLC 3.0 loads plug-ins from this folder too, beside its own.
    qputenv("VLC_PLUGIN_PATH", LUMIVEX_DIRECT_OUTPUT_PLUGIN_DIR);
    QList<QByteArray> options = {"--ignore-config", "--intf=dummy", "--aout=adummy", "--no-osd",
                                 "--avcodec-threads=" + QByteArray::number(threads)};
    if (mode == QLatin1String("vmem")) {
        options << "--vout=vmem";
    } else {
        options << "--vout=direct_output"
                << "--direct-output-stall-ms=" + QByteArray::number(stallMs)
                << "--direct-output-buffers=" +
                       QByteArray::number(mode == QLatin1String("direct_bounded") ? buffers : 0);
    }
    std::vector<const char *> argv;
    for (const QByteArray &o : options)
        argv.push_back(o.constData());
    libvlc_instance_t *instance = libvlc_new(int(argv.size()), argv.data());
    if (!instance) {
        std::fprintf(stderr, "direct_output: libVLC did not start\n");
        return 1;
    }
    ModuleLines moduleLines;
    libvlc_log_set(instance, &ModuleLines::log, &moduleLines);
    libvlc_media_t *media = libvlc_media_new_path(instance, clip.toUtf8().constData());
    libvlc_media_player_t *player = libvlc_media_player_new_from_media(media);
    CallbackOutput callbacks;
    if (mode == QLatin1String("vmem")) {
        libvlc_video_set_callbacks(player, &CallbackOutput::lock, nullptr, &CallbackOutput::display,
                                   &callbacks);
        libvlc_video_set_format_callbacks(player, &CallbackOutput::format, nullptr);
    }

    const double baselineKb = bench::statusKb("VmRSS:");
    QElapsedTimer waited;
    waited.start();
    libvlc_media_player_play(player);
    libvlc_media_stats_t stats{};
    while (waited.elapsed() < 60000 &&
           (!libvlc_media_get_stats(media, &stats) || stats.i_displayed_pictures == 0))
        QThread::msleep(20);
    if (stats.i_displayed_pictures == 0) {
        std::fprintf(stderr, "direct_output: %s showed no picture\n", qPrintable(mode));
        return 1;
    }
    const qint64 firstPictureMs = waited.elapsed();
    QThread::sleep(kWarmUpSeconds);

    std::vector<double> rss;
    const double cpuBefore = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < seconds * 1000) {
        QThread::msleep(100);
        rss.push_back(bench::statusKb("VmRSS:"));
    }
    const double cpuShare = (bench::processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    libvlc_media_get_stats(media, &stats);
    libvlc_media_player_stop(player);
    libvlc_media_player_release(player);
    libvlc_media_release(media);
    libvlc_log_unset(instance);
    libvlc_release(instance);

    const QByteArray tag =
        mode.toUtf8() + (threads > 0 ? "_threads_" + QByteArray::number(threads) : "_threads_auto");
    auto figure = [&tag](const char *name, double value, const char *unit) {
        bench::printFigure((tag + '_' + name).constData(), value, unit);
    };
    figure("rss_added", (median(rss) - baselineKb) / 1024.0, "MiB");
    figure("cpu", cpuShare * 100.0, "percent_of_core");
    figure("first_picture", double(firstPictureMs), "ms");
    figure("pictures_shown", stats.i_displayed_pictures, "pictures");
    figure("pictures_lost", stats.i_lost_pictures, "pictures");
    if (mode == QLatin1String("vmem")) {
        figure("picture_height", callbacks.offeredHeight, "px");
    } else {
        figure("picture_height", moduleLines.figure("visible \\d+x(\\d+)"), "px");
        figure("buffer_lines", moduleLines.figure("buffer \\d+x(\\d+)"), "lines");
        figure("pool_pictures", moduleLines.figure("pool (\\d+) pictures"), "pictures");
        figure("buffers_made", moduleLines.figure("buffers (\\d+)"), "buffers");
        figure("buffers_grown", moduleLines.figure("grown (\\d+)"), "buffers");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto value = [&args](const char *key, const QString &fallback) {
        const qsizetype i = args.indexOf(QLatin1String(key));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const int seconds = std::max(1, value("--seconds", QStringLiteral("8")).toInt());
    const int buffers = std::max(1, value("--buffers", QStringLiteral("8")).toInt());
    const int stallMs = std::max(1, value("--stall-ms", QStringLiteral("300")).toInt());
    const QString mode = value("--child", QString());
    if (!mode.isEmpty()) {
        return childRun(mode, value("--threads", QStringLiteral("0")).toInt(), value("--clip", QString()),
                        seconds, buffers, stallMs);
    }

    const QString clip = bench::hdClip(seconds + kWarmUpSeconds + 20);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "direct_output: no clip (is ffmpeg installed?)\n");
        return 1;
    }
    bench::printFigure("measured_seconds", seconds, "s");
    bench::printFigure("bounded_buffers_at_start", buffers, "buffers");
    bench::printFigure("bounded_stall", stallMs, "ms");
    int failures = 0;
    for (const int threads : {0, 2}) {
        for (const char *run : {"vmem", "direct", "direct_bounded"}) {
            const int code = bench::runSelf(
                {QStringLiteral("--child"), QString::fromLatin1(run), QStringLiteral("--threads"),
                 QString::number(threads), QStringLiteral("--clip"), clip, QStringLiteral("--seconds"),
                 QString::number(seconds), QStringLiteral("--buffers"), QString::number(buffers),
                 QStringLiteral("--stall-ms"), QString::number(stallMs)});
            failures += code != 0;
        }
    }
    return failures == 0 ? 0 : 1;
}
