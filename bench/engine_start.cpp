// Engine start and the cost of the engine's own log.
//
// Start: the libVLC libraries loaded, the instance created with the full
// option list, and the first media opened until its streams are known. The
// cold starts run in fresh processes of this program on one home: the first
// run of the player there (which reads every plug-in of the engine and
// writes their cache into the engine folder), then a later run (which reads
// the cache). The warm starts follow in one process whose libraries are
// already loaded (as every later player of a session finds them). Goal: warm
// start under 300 ms.
//
// Log: a 1080p clip played headless at engine log level 3 (everything)
// against level 2 (warnings), each in a process of its own with the log file
// on. Prints the process CPU use in percent of one core, the libVLC lines
// written and the pictures lost. Goal: level 3 costs under 5 % of a core more
// and loses no picture.
//
// Arguments: [--seconds N] playback length per level (default 60).
#include "BenchSupport.h"
#include "ProcessCpu.h"
#include "SharedHome.h"
#include "core/log/Logger.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "support/ClipServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using player::VlcController;
using player::VlcEngineConfig;

namespace {

const QList<player::VlcParam> kHeadless = {{QStringLiteral("vout"), QStringLiteral("dummy")},
                                           {QStringLiteral("aout"), QStringLiteral("adummy")}};

QString clip1080(int seconds)
{
    return testsupport::TestMedia::make(
        QStringLiteral("bench1080-%1s").arg(seconds),
        QStringLiteral("-f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=frequency=440 -t %1 "
                       "-c:v libx264 -preset ultrafast -tune zerolatency -pix_fmt yuv420p -g 50 -c:a aac "
                       "-movflags +faststart")
            .arg(seconds)
            .split(' '),
        QStringLiteral("mp4"));
}

// Waits on the event loop until `done` holds or the time runs out.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// One start: milliseconds until initialize returned and until the media's
// streams were reported; -1 on failure.
QPair<double, double> oneStart(const QString &url)
{
    QElapsedTimer t;
    t.start();
    VlcController c;
    if (!c.initialize())
        return {-1, -1};
    const double initMs = t.nsecsElapsed() / 1e6;
    bool parsed = false;
    QObject::connect(&c, &VlcController::trackDetailsChanged,
                     [&](const player::StreamTracks &tracks) { parsed = parsed || !tracks.isEmpty(); });
    c.openUrl(url);
    if (!waitUntil([&] { return parsed; }, 20000))
        return {initMs, -1};
    return {initMs, t.nsecsElapsed() / 1e6};
}

int countEngineLines()
{
    logger::flush();
    QFile f(logger::logFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count("vlc lvl=");
}

// `name`: "engine_cold" for the first run on the home, "engine_later_cold"
// for one after it.
int runColdStart(const QString &url, const QByteArray &name)
{
    const auto [initMs, parsedMs] = oneStart(url);
    if (parsedMs < 0)
        return 1;
    bench::printFigure(name + "_initialize", initMs, "ms");
    bench::printFigure(name + "_start", parsedMs, "ms");
    return 0;
}

int runPlayback(int level, int seconds, const QString &url)
{
    VlcEngineConfig::setLogLevel(level);
    VlcController c;
    if (!c.initialize())
        return 1;
    player::StatsSnapshot last;
    QObject::connect(&c, &VlcController::statsChanged, [&](const player::StatsSnapshot &s) {
        if (s.valid)
            last = s;
    });
    bool started = false;
    bool ended = false;
    QObject::connect(&c, &VlcController::playingStarted, [&] { started = true; });
    QObject::connect(&c, &VlcController::streamEndReached, [&] { ended = true; });
    c.openUrl(url);
    if (!waitUntil([&] { return started; }, 20000))
        return 1;
    const int linesBefore = countEngineLines();
    const double cpuBefore = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitUntil([&] { return ended; }, seconds * 1000 + 5000);
    const double cpu = bench::processCpuSeconds() - cpuBefore;
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    c.refreshStats();
    const QByteArray prefix = "engine_log" + QByteArray::number(level);
    bench::printFigure(prefix + "_cpu", 100.0 * cpu / wallSeconds, "%core");
    bench::printFigure(prefix + "_lines", countEngineLines() - linesBefore, "lines");
    bench::printFigure(prefix + "_pictures_shown", last.displayedPictures, "pictures");
    bench::printFigure(prefix + "_pictures_lost", last.lostPictures, "pictures");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QCoreApplication app(argc, argv);
    // The cold starts run one after the other in this home: the later one
    // finds the plug-in cache the first wrote.
    const std::unique_ptr<testsupport::TestHome> home =
        bench::homeUnlessChild(argc, argv, {"--cold", "--play"});
    testsupport::applyApplicationIdentity();
    logger::install();
    // The log repeats every line on stderr; keep the terminal out of the measure.
    std::fflush(stderr);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    ::close(devNull);

    QStringList args = app.arguments();
    int seconds = 60;
    if (const int i = args.indexOf(QStringLiteral("--seconds")); i > 0 && i + 1 < args.size())
        seconds = std::max(5, args.at(i + 1).toInt());
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() + kHeadless);

    const QString startClip = testsupport::TestMedia::hd1080();
    const QString playClip = clip1080(seconds);
    if (startClip.isEmpty() || playClip.isEmpty()) {
        std::printf("engine_start: no test clip (ffmpeg failed)\n");
        return 1;
    }
    const QString startUrl = testsupport::clipUrl(startClip);
    const QString playUrl = testsupport::clipUrl(playClip);

    if (args.contains(QStringLiteral("--cold")))
        return runColdStart(startUrl,
                            args.contains(QStringLiteral("--later")) ? "engine_later_cold" : "engine_cold");
    if (const int i = args.indexOf(QStringLiteral("--play")); i > 0 && i + 1 < args.size())
        return runPlayback(args.at(i + 1).toInt(), seconds, playUrl);

    if (bench::runSelf({QStringLiteral("--cold")}) != 0 ||
        bench::runSelf({QStringLiteral("--cold"), QStringLiteral("--later")}) != 0)
        return 1;
    // The first start of this process loads the libraries; the ones after it are warm.
    oneStart(startUrl);
    QList<double> warm;
    QList<double> warmInit;
    for (int i = 0; i < 7; ++i) {
        const auto [initMs, parsedMs] = oneStart(startUrl);
        warmInit << initMs;
        warm << parsedMs;
    }
    std::sort(warm.begin(), warm.end());
    std::sort(warmInit.begin(), warmInit.end());
    bench::printFigure("engine_warm_initialize_median", warmInit.at(warmInit.size() / 2), "ms");
    bench::printFigure("engine_warm_start_median", warm.at(warm.size() / 2), "ms");
    bench::printFigure("engine_warm_start_max", warm.last(), "ms");

    const QString secondsArg = QString::number(seconds);
    for (const char *level : {"2", "3"}) {
        if (bench::runSelf({QStringLiteral("--play"), QString::fromLatin1(level), QStringLiteral("--seconds"),
                            secondsArg}) != 0)
            return 1;
    }
    return 0;
}
