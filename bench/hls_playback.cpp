// What an HLS playlist at the relay's bounds (engine/relay/HlsPlaylist.h) costs
// the player while it plays, through the real Player on the real engine
// drawn under X (run under Xvfb): libVLC reads a live playlist again at every
// reload, so a long window costs at every target duration, not once.
//
// Cases, each a live channel of two-second segments whose window moves on in
// real time: a window of 20 segments, one at the live segment bound, a master of
// one variant and one at the variant bound (each variant a window of 20).
// Per case: the process's CPU time over the same stretch of playback, the
// loopback server's own thread left out, and the pictures shown. Then each
// bound case's CPU over its small one. Rounds interleave the cases, and the
// figures are medians over the rounds.
//
// With --window N, a live window of N segments is measured beside them (a
// window the bound would refuse does not play, and the run stops there).
//
// Usage: hls_playback [--rounds N] [--seconds S] [--window N]

#include "BenchSupport.h"
#include "ProcessCpu.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/relay/HlsPlaylist.h"
#include "player/ui/Player.h"
#include "support/HlsClip.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <map>

using namespace player;

namespace {

constexpr int kSegmentSeconds = 2;
// The clip's segments, served in turn from this sequence number on: the
// window moves on by one every two seconds and never reaches the clip's end
// within a case.
constexpr int kClipSegments = 60;
constexpr qint64 kFirstSequence = 100000;
// Segments already in the window when a case begins.
constexpr int kLeadSegments = 10;
constexpr int kSmallWindow = 20;

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// The live channels of the loopback server: windows that move on in real
// time from the moment the case began.
class LiveChannels
{
public:
    explicit LiveChannels(const QString &clipFolder)
        : m_folder(clipFolder)
    {}

    void restart() { m_startMs.store(QDateTime::currentMSecsSinceEpoch()); }

    testsupport::HttpResponse answer(const testsupport::HttpRequest &request) const
    {
        static const QRegularExpression segment(QStringLiteral("/seg(\\d+)\\.ts$"));
        static const QRegularExpression window(QStringLiteral("^/live/(\\d+)/v\\d+\\.m3u8$"));
        static const QRegularExpression master(QStringLiteral("^/master/(\\d+)\\.m3u8$"));
        if (const auto match = segment.match(request.path); match.hasMatch()) {
            const qint64 index = (match.captured(1).toLongLong() - kFirstSequence) % kClipSegments;
            return testsupport::HttpResponse::file(
                m_folder + QStringLiteral("/seg%1.ts").arg((index + kClipSegments) % kClipSegments),
                "video/mp2t");
        }
        if (const auto match = window.match(request.path); match.hasMatch())
            return playlist(livePlaylist(match.captured(1).toInt()));
        if (const auto match = master.match(request.path); match.hasMatch())
            return playlist(masterPlaylist(match.captured(1).toInt()));
        return testsupport::HttpResponse::withStatus(404);
    }

private:
    static testsupport::HttpResponse playlist(const QByteArray &text)
    {
        return testsupport::HttpResponse::ok(text, "application/vnd.apple.mpegurl");
    }

    QByteArray livePlaylist(int segments) const
    {
        const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - m_startMs.load();
        const qint64 edge = kFirstSequence + kLeadSegments + elapsed / (kSegmentSeconds * 1000);
        const qint64 first = edge - segments + 1;
        QByteArray text =
            "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + QByteArray::number(kSegmentSeconds) +
            "\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(first) + '\n';
        text.reserve(text.size() + qsizetype(segments) * 40);
        for (qint64 sequence = first; sequence <= edge; ++sequence)
            text += "#EXTINF:2.000,\nseg" + QByteArray::number(sequence) + ".ts\n";
        return text;
    }

    static QByteArray masterPlaylist(int variants)
    {
        QByteArray text = "#EXTM3U\n";
        for (int i = 0; i < variants; ++i)
            text += "#EXT-X-STREAM-INF:BANDWIDTH=" + QByteArray::number(800000 + i * 1000) +
                    ",RESOLUTION=320x240,CODECS=\"avc1.64000d,mp4a.40.2\"\n/live/" +
                    QByteArray::number(kSmallWindow) + "/v" + QByteArray::number(i) + ".m3u8\n";
        return text;
    }

    QString m_folder;
    std::atomic<qint64> m_startMs{0};
};

struct Case
{
    const char *name;
    QString path;
};

struct Figures
{
    double cpuSeconds = 0;
    int frames = 0;
};

Figures runCase(Player &player, LiveChannels &channels, const testsupport::HttpServer &server,
                const Case &which, int seconds)
{
    channels.restart();
    PlaybackContext context;
    context.url = server.url(which.path).toString();
    context.title = QString::fromLatin1(which.name);
    context.kind = 0;
    int frames = 0;
    const auto counting =
        QObject::connect(&player, &Player::framePresented, &player, [&frames] { ++frames; });
    player.play(context);
    if (!QTest::qWaitFor([&] { return frames > 0 || player.state() == Player::Error; }, 30000) ||
        player.state() == Player::Error) {
        std::fprintf(stderr, "hls_playback: %s did not play\n", which.name);
        QObject::disconnect(counting);
        return {-1, 0};
    }
    // The measure starts once the picture is there, over the same stretch
    // of playback in every case.
    QTest::qWait(1000);
    const int framesBefore = frames;
    const double cpuBefore = bench::processCpuSeconds() - bench::namedThreadsCpuSeconds("loopback-http");
    QTest::qWait(seconds * 1000);
    const double cpu =
        bench::processCpuSeconds() - bench::namedThreadsCpuSeconds("loopback-http") - cpuBefore;
    QObject::disconnect(counting);
    return {cpu, frames - framesBefore};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    int rounds = 3;
    int seconds = 30;
    int window = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(5, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--window"))
            window = std::max(0, args[i + 1].toInt());
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "hls_playback: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    testsupport::HlsClip clip{QStringLiteral("bench-live"), testsupport::HlsClip::pictureAndSound()};
    clip.seconds = kClipSegments * kSegmentSeconds;
    clip.segmentSeconds = kSegmentSeconds;
    const QString folder = clip.make();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "hls_playback: no clip\n");
        return 1;
    }
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                     QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nplayer.warning=false"));
    testsupport::LogCapture log;

    LiveChannels channels(folder);
    testsupport::HttpServer server;
    server.setFallback(
        [&channels](const testsupport::HttpRequest &request) { return channels.answer(request); });

    Player player(Player::Config::makeForLivePreview());
    player.resize(480, 270);
    player.setDisplayMode(Player::Embedded);
    if (!QTest::qWaitForWindowExposed(&player)) {
        std::fprintf(stderr, "hls_playback: window not shown\n");
        return 1;
    }
    bench::printFigure("hls_live_segment_bound", net::hls::kMaxLiveSegments, "segments");
    bench::printFigure("hls_variant_bound", net::hls::kMaxVariants, "variants");
    bench::printFigure("load_1min_before", loadAverage(), "");
    QList<Case> cases = {
        {"hls_live_20", QStringLiteral("/live/%1/v0.m3u8").arg(kSmallWindow)},
        {"hls_live_bound", QStringLiteral("/live/%1/v0.m3u8").arg(net::hls::kMaxLiveSegments)},
        {"hls_master_1", QStringLiteral("/master/1.m3u8")},
        {"hls_master_bound", QStringLiteral("/master/%1.m3u8").arg(net::hls::kMaxVariants)},
    };
    if (window > 0)
        cases.append({"hls_live_window", QStringLiteral("/live/%1/v0.m3u8").arg(window)});
    std::map<QByteArray, QList<double>> cpu;
    std::map<QByteArray, QList<double>> frames;
    for (int round = 0; round < rounds; ++round) {
        for (const Case &which : cases) {
            const Figures figures = runCase(player, channels, server, which, seconds);
            if (figures.cpuSeconds < 0)
                return 1;
            cpu[which.name].append(figures.cpuSeconds);
            frames[which.name].append(figures.frames);
            std::fprintf(stderr, "hls_playback: round %d %s cpu %.2f s frames %d\n", round + 1, which.name,
                         figures.cpuSeconds, figures.frames);
        }
    }
    player.shutdownEngine();
    for (const Case &which : cases) {
        bench::printFigure((QByteArray(which.name) + "_cpu").constData(), median(cpu[which.name]), "s");
        bench::printFigure((QByteArray(which.name) + "_pictures").constData(), median(frames[which.name]),
                           "");
    }
    bench::printFigure("hls_live_bound_over_20", median(cpu["hls_live_bound"]) / median(cpu["hls_live_20"]),
                       "x");
    if (window > 0) {
        bench::printFigure("hls_live_window", window, "segments");
        bench::printFigure("hls_live_window_over_20",
                           median(cpu["hls_live_window"]) / median(cpu["hls_live_20"]), "x");
    }
    bench::printFigure("hls_master_bound_over_1",
                       median(cpu["hls_master_bound"]) / median(cpu["hls_master_1"]), "x");
    bench::printFigure("measured_stretch", seconds, "s");
    bench::printFigure("load_1min_after", loadAverage(), "");
    return 0;
}
