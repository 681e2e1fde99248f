// The player's reading cost: a live 10 Mbit/s MPEG-TS channel (constant rate,
// sent in real time from a loopback server) played by the real Player under
// X; over 20 s of playing, the CPU time of the threads that read the stream
// for the engine (the stream relay's), as a share of one core per 10 Mbit/s,
// and the whole process's beside it.
//
// Usage: relay_read [--seconds N]

#include "BenchSupport.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/LiveClipResponse.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using namespace player;

namespace {

constexpr double kMbitPerSecond = 10.0;

// CPU seconds of this process's threads whose name starts with `prefix`
// (every thread when empty).
double cpuSecondsOfThreads(const QByteArray &prefix)
{
    const double tick = double(::sysconf(_SC_CLK_TCK));
    double seconds = 0;
    for (const QString &task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open || !line.mid(open + 1, close - open - 1).startsWith(prefix))
            continue;
        // utime and stime: fields 14 and 15, the 12th and 13th after ")".
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        seconds += (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    int seconds = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(5, args[i + 1].toInt());
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "relay_read: run on an X server (QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    // Constant 10 Mbit/s: the encoder aims at most of it, the muxer pads the rest.
    const QString clip = testsupport::TestMedia::make(
        QStringLiteral("relay-read-10mbit-%1s").arg(seconds + 15),
        {QStringLiteral("-f"),       QStringLiteral("lavfi"),
         QStringLiteral("-i"),       QStringLiteral("testsrc2=size=1280x720:rate=25"),
         QStringLiteral("-f"),       QStringLiteral("lavfi"),
         QStringLiteral("-i"),       QStringLiteral("sine=frequency=440"),
         QStringLiteral("-t"),       QString::number(seconds + 15),
         QStringLiteral("-c:v"),     QStringLiteral("libx264"),
         QStringLiteral("-preset"),  QStringLiteral("ultrafast"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
         QStringLiteral("-g"),       QStringLiteral("25"),
         QStringLiteral("-b:v"),     QStringLiteral("8M"),
         QStringLiteral("-maxrate"), QStringLiteral("8M"),
         QStringLiteral("-bufsize"), QStringLiteral("4M"),
         QStringLiteral("-c:a"),     QStringLiteral("aac"),
         QStringLiteral("-muxrate"), QStringLiteral("10000000")},
        QStringLiteral("ts"));
    if (clip.isEmpty()) {
        std::fprintf(stderr, "relay_read: no clip\n");
        return 1;
    }
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                     QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nplayer.warning=false"));
    testsupport::HttpServer server;
    server.route(QStringLiteral("/live.ts"), testsupport::liveClipResponse(clip));

    Player player(Player::Config::makeForLivePreview());
    player.resize(960, 540);
    player.setDisplayMode(Player::Embedded);
    if (!QTest::qWaitForWindowExposed(&player))
        return 1;
    QSignalSpy frames(&player, &Player::framePresented);
    PlaybackContext c;
    c.url = server.url(QStringLiteral("/live.ts")).toString();
    c.title = QStringLiteral("Live");
    c.kind = 0;
    player.play(c);
    if (!QTest::qWaitFor([&] { return frames.count() > 0; }, 30000)) {
        std::fprintf(stderr, "relay_read: no picture\n");
        return 1;
    }
    QTest::qWait(2000);
    const double readerBefore = cpuSecondsOfThreads("stream-relay");
    const double processBefore = cpuSecondsOfThreads({});
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(seconds * 1000);
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const double reader = cpuSecondsOfThreads("stream-relay") - readerBefore;
    const double process = cpuSecondsOfThreads({}) - processBefore;
    bench::printFigure("relay_read_seconds", elapsed, "s");
    bench::printFigure("relay_read_reader_cpu_per_10mbit", 100.0 * reader / elapsed * (10.0 / kMbitPerSecond),
                       "% of a core");
    bench::printFigure("relay_read_process_cpu", 100.0 * process / elapsed, "% of a core");
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        bench::printFigure("relay_read_load_average", load.readAll().split(' ').value(0).toDouble(), "");
    return 0;
}
