// The multi-screen window under load and at its close: four 1080p25 live
// channels from a loopback server play in four tiles (real libVLC, OpenGL on
// the X server: run under Xvfb), then the user closes the window while the
// fourth source has stalled. Reported: pictures libVLC lost per tile over
// the run, how long the window took to hide after the close request (the
// standby animation included), how long each engine stop of the background
// drain took, and the time until every engine was stopped.
//
// Pictures drawn are also counted against the source's 25 per second.
//
// Goals: no lost pictures on three tiles of four at least, each stop under
// 500 ms, the close under 2 s.
//
// Usage: multiscreen [--seconds N] [--engine-option key=value]...

#include "BenchSupport.h"
#include "HdClip.h"
#include "app/AllocatorSettings.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/video/VideoSurface.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace player;

namespace {

// The pictures a tile's player put on screen, and when the first and the
// last came.
struct Presented
{
    QElapsedTimer clock;
    int count = 0;
    qint64 firstNs = 0;
    qint64 lastNs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // The allocator as the app sets it up.
    app::tuneAllocator();
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "multiscreen: needs an X server with OpenGL (run under Xvfb)\n");
        return 1;
    }
    int seconds = 30;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
    if (at >= 0 && at + 1 < args.size())
        seconds = std::max(3, args.at(at + 1).toInt());

    testsupport::TestHome home;
    bench::setBenchEngineOptions(args);
    const QString file = bench::hdClip();
    if (file.isEmpty()) {
        std::fprintf(stderr, "multiscreen: ffmpeg could not make the clip\n");
        return 1;
    }
    // Sent a little faster than real time, as a live source with some slack.
    const qint64 rate = QFileInfo(file).size() * 3 / (bench::kHdClipSeconds * 2);
    testsupport::HttpServer server;
    for (int i = 1; i <= 4; ++i) {
        testsupport::HttpResponse r;
        r.bodyFile = file;
        r.endless = true;
        r.bytesPerSecond = rate;
        r.header("Content-Type", "video/mp2t");
        // The fourth source stops sending near the end of the run and keeps
        // its connection open: it has stalled when the window closes.
        if (i == 4)
            r.stallAfterBytes = rate * std::max(2, seconds - 3);
        server.route(QStringLiteral("/live/ch%1.ts").arg(i), r);
    }

    QList<std::shared_ptr<StatsSnapshot>> stats;
    QList<std::shared_ptr<Presented>> presented;
    for (int i = 1; i <= 4; ++i) {
        MultiScreenTicket t;
        t.url = server.url(QStringLiteral("/live/ch%1.ts").arg(i)).toString();
        t.name = QStringLiteral("Channel %1").arg(i);
        t.playlist = QStringLiteral("Bench");
        if (MultiScreenWindow::addStream(t) != MultiScreenWindow::Added) {
            std::fprintf(stderr, "multiscreen: tile %d refused\n", i);
            return 1;
        }
    }
    MultiScreenWindow *window = MultiScreenWindow::instance();
    window->resize(1600, 900);
    for (MultiScreenTile *tile : window->tiles()) {
        auto latest = std::make_shared<StatsSnapshot>();
        QObject::connect(tile->player()->surface(), &VideoSurface::statsChanged, window,
                         [latest](const StatsSnapshot &s) { *latest = s; });
        stats.append(latest);
        auto frames = std::make_shared<Presented>();
        QObject::connect(tile->player(), &Player::framePresented, window, [frames] {
            const qint64 now = frames->clock.nsecsElapsed();
            if (frames->count++ == 0)
                frames->firstNs = now;
            frames->lastNs = now;
        });
        frames->clock.start();
        presented.append(frames);
    }

    // Run: statistics refreshed every second.
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < seconds * 1000) {
        bench::pumpFor(1000);
        for (MultiScreenTile *tile : window->tiles())
            tile->player()->surface()->refreshStreamStats();
    }
    bench::pumpFor(200);

    int cleanTiles = 0;
    for (int i = 0; i < 4; ++i) {
        const StatsSnapshot &s = *stats.at(i);
        std::printf("tile%d displayed pictures: %d pictures\n", i + 1, s.displayedPictures);
        const Presented &p = *presented.at(i);
        std::printf("tile%d frames drawn: %.1f fps\n", i + 1, p.count / double(seconds));
        // Pictures drawn against what the source sends while the tile plays
        // (first to last picture drawn): the pictures a person never saw,
        // whoever dropped them.
        const double playedSeconds = double(p.lastNs - p.firstNs) / 1e9;
        const int expected = p.count > 0 ? int(playedSeconds * bench::kHdClipFps) + 1 : 0;
        std::printf("tile%d pictures not drawn: %d pictures\n", i + 1, std::max(0, expected - p.count));
        std::printf("tile%d drawn of source rate: %.1f %%\n", i + 1,
                    expected > 0 ? 100.0 * p.count / expected : 0.0);
        std::printf("tile%d lost pictures: %d pictures\n", i + 1, s.lostPictures);
        if (s.valid && s.displayedPictures > 0 && s.lostPictures == 0)
            ++cleanTiles;
    }
    std::printf("tiles without lost pictures: %d tiles\n", cleanTiles);

    // Close as the user does: the standby animation, the window hides, and
    // the drain stops one engine per turn of the event loop, each turn timed
    // here by running exactly the one posted drain step.
    QElapsedTimer close;
    close.start();
    window->close();
    while (window->isVisible() && close.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double hiddenMs = close.nsecsElapsed() / 1e6;
    double slowest = 0;
    int step = 0;
    while (MultiScreenDrain::pending() > 0 && close.elapsed() < 20000) {
        QElapsedTimer one;
        one.start();
        QCoreApplication::sendPostedEvents(MultiScreenDrain::holder(), QEvent::MetaCall);
        const double ms = one.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, ms);
        std::printf("stop %d: %.1f ms\n", ++step, ms);
    }
    const double allStoppedMs = close.nsecsElapsed() / 1e6;
    std::printf("slowest stop: %.1f ms\n", slowest);
    std::printf("close until hidden: %.1f ms\n", hiddenMs);
    std::printf("close until every engine stopped: %.1f ms\n", allStoppedMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MultiScreenWindow::closeSingleton();
    delete window;
    return 0;
}
