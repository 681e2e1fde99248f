// Log lines per channel change: a live player on the real engine (drawn under
// X, run under Xvfb) zaps through loopback MPEG-TS channels with the default
// settings (engine log level "Errors and warnings", the program's own filter
// rules), and the lines logged from one play to the next are counted: those
// at warning level and above (what the log viewer shows at its default level
// and what fills the log with errors), those of libVLC among them, and all
// lines including debug. Each channel plays three seconds.
//
// Usage: zap_log_lines [--zaps N]

#include "BenchSupport.h"
#include "TsClip.h"
#include "core/log/Logger.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QTest>

using namespace player;

namespace {

QString channelClip(const QString &size)
{
    return bench::h264TsClip(QStringLiteral("zaplog%1").arg(size),
                             QStringLiteral("testsrc2=size=%1:rate=25").arg(size),
                             QStringLiteral("sine=frequency=440:sample_rate=48000"), 20);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    int zaps = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--zaps"))
            zaps = std::max(1, args[i + 1].toInt());
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "zap_log_lines: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    // 1080 and 720 rows, as live channels come.
    const QStringList clips = {channelClip(QStringLiteral("1920x1080")),
                               channelClip(QStringLiteral("1280x720"))};
    if (clips.contains(QString())) {
        std::fprintf(stderr, "zap_log_lines: no clip\n");
        return 1;
    }
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                     QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    // The program's log as it runs: its filter rules, file and ring.
    logger::install();
    testsupport::LogCapture log;

    testsupport::HttpServer server;
    for (int n = 0; n < clips.size(); ++n)
        server.route(QStringLiteral("/ch%1.ts").arg(n),
                     testsupport::HttpResponse::file(clips[n], "video/mp2t"));

    Player player(Player::Config::makeForLivePreview());
    player.resize(640, 360);
    player.setDisplayMode(Player::Embedded);
    if (!QTest::qWaitForWindowExposed(&player)) {
        std::fprintf(stderr, "zap_log_lines: window not shown\n");
        return 1;
    }
    player.warmupEngine();

    const auto warnings = [&log] { return int(log.lines(QString(), logger::Severity::Warning).size()); };
    const auto engineLines = [&log] {
        return int(log.messages(QStringLiteral("player")).filter(QStringLiteral("vlc ")).size());
    };
    QList<double> shown;
    QList<double> all;
    QList<double> engine;
    for (int z = 0; z < zaps; ++z) {
        const int before = int(log.lines().size());
        const int warningsBefore = warnings();
        const int engineBefore = engineLines();
        PlaybackContext c;
        c.url = server.url(QStringLiteral("/ch%1.ts").arg(z % clips.size())).toString();
        c.title = QStringLiteral("Channel %1").arg(z);
        c.kind = 0;
        int frames = 0;
        auto conn = QObject::connect(&player, &Player::framePresented, &player, [&] { ++frames; });
        player.play(c);
        if (!QTest::qWaitFor([&] { return frames > 0; }, 15000))
            std::fprintf(stderr, "zap_log_lines: no picture on zap %d\n", z);
        QObject::disconnect(conn);
        QTest::qWait(3000);
        all.append(double(log.lines().size() - before));
        shown.append(double(warnings() - warningsBefore));
        engine.append(double(engineLines() - engineBefore));
    }
    player.shutdownEngine();
    logger::shutdown();

    bench::printFigure("zap_warning_lines_per_zap_median", median(shown), "lines");
    bench::printFigure("zap_warning_lines_per_zap_max", *std::max_element(shown.cbegin(), shown.cend()),
                       "lines");
    bench::printFigure("zap_engine_lines_per_zap_median", median(engine), "lines");
    bench::printFigure("zap_all_lines_per_zap_median", median(all), "lines");
    return 0;
}
