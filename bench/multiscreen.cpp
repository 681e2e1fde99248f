// The multi-screen window under load and at its close: four 1080p25 live
// channels from a loopback server play in four tiles (real libVLC, OpenGL on
// the X server: run under Xvfb), then the user closes the window while the
// fourth source has stalled. Reported: pictures libVLC lost per tile over
// the run, how long the window took to hide after the close request (the
// standby animation included), how long each engine stop of the background
// drain took, and the time until every engine was stopped.
//
// The tiles are added one by one to the open window, as a person does.
// Per tile, against the source's 25 pictures per second while it plays:
// pictures decoded, displayed by libVLC and drawn; how often its buffering
// spinner came up after the first picture and for how long; and over all
// tiles the stall warnings of the players ("no new picture"). The longest
// event of the GUI thread while the tiles start (the first video paints) and
// while the window closes, and the load average, close the report.
//
// Run it once as it is and once under `stress-ng --cpu $(nproc)` to see
// the tiles under load.
//
// Goals: no lost pictures on three tiles of four at least, no spinner after
// the first picture, each stop under 500 ms, the close under 2 s.
//
// Usage: multiscreen [--seconds N] [--engine-option key=value]...

#include "BenchSupport.h"
#include "HdClip.h"
#include "WindowBench.h"
#include "app/AllocatorSettings.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/video/VideoSurface.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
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

// The buffering spinner of a tile's player, sampled on the GUI thread.
struct Spinner
{
    QPointer<QWidget> overlay;
    bool shown = false;
    int shows = 0;
    QElapsedTimer since;
    qint64 shownMs = 0;

    void sample(bool afterFirstPicture)
    {
        const bool now = overlay && overlay->isVisible();
        if (now && !shown && afterFirstPicture) {
            ++shows;
            since.start();
        }
        if (!now && shown && since.isValid()) {
            shownMs += since.elapsed();
            since.invalidate();
        }
        shown = now;
    }
    qint64 totalMs() const { return shownMs + (since.isValid() ? since.elapsed() : 0); }
};

// The longest outermost event of the recording and what it was.
void printLongest(const windowbench::TimingApplication &app, const char *stage)
{
    const windowbench::TimedEvent *longest = nullptr;
    for (const windowbench::TimedEvent &e : app.events()) {
        if (!longest || e.ms() > longest->ms())
            longest = &e;
    }
    std::printf("longest gui event %s: %.1f ms\n", stage, longest ? longest->ms() : 0.0);
    if (longest && !longest->what.isEmpty())
        std::fprintf(stderr, "longest gui event %s was: %s\n", stage, longest->what.constData());
}

double loadAverage()
{
    QFile in(QStringLiteral("/proc/loadavg"));
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    return in.readAll().split(' ').value(0).toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator as the app sets it up.
    app::tuneAllocator();
    windowbench::TimingApplication app(argc, argv);
    app.limitMs = 30;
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
    testsupport::LogCapture log;
    bench::setBenchEngineOptions(args);
    const QString file = bench::hdClip();
    if (file.isEmpty()) {
        std::fprintf(stderr, "multiscreen: ffmpeg could not make the clip\n");
        return 1;
    }
    // Sent a little faster than real time, as a live source with some slack.
    const qint64 rate = QFileInfo(file).size() * 3 / (bench::kHdClipSeconds * 2);
    // The clip over and over: a live channel never ends (a body file would
    // end after one pass and the players would recover from that).
    QFile clip(file);
    if (!clip.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "multiscreen: the clip cannot be read\n");
        return 1;
    }
    const QByteArray body = clip.readAll();
    testsupport::HttpServer server;
    for (int i = 1; i <= 4; ++i) {
        testsupport::HttpResponse r;
        r.body = body;
        r.endless = true;
        r.bytesPerSecond = rate;
        r.header("Content-Type", "video/mp2t");
        // The fourth source stops sending a few seconds after the run and
        // keeps its connection open: it has stalled when the window closes,
        // and its player's stall watch has not fired during the run (it
        // starts when the fourth tile asks, before the run).
        if (i == 4)
            r.stallAfterBytes = rate * (seconds + 3);
        server.route(QStringLiteral("/live/ch%1.ts").arg(i), r);
    }

    QList<std::shared_ptr<StatsSnapshot>> stats;
    QList<std::shared_ptr<Presented>> presented;
    QList<std::shared_ptr<Spinner>> spinners;
    MultiScreenWindow *window = nullptr;
    // A person adds the channels one by one, the window open from the first.
    app.startRecording();
    for (int i = 1; i <= 4; ++i) {
        MultiScreenTicket t;
        t.url = server.url(QStringLiteral("/live/ch%1.ts").arg(i)).toString();
        t.name = QStringLiteral("Channel %1").arg(i);
        t.playlist = QStringLiteral("Bench");
        if (MultiScreenWindow::addStream(t) != MultiScreenWindow::Added) {
            std::fprintf(stderr, "multiscreen: tile %d refused\n", i);
            return 1;
        }
        if (!window) {
            window = MultiScreenWindow::instance();
            window->resize(1600, 900);
        }
        MultiScreenTile *tile = window->tiles().constLast();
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
        auto spinner = std::make_shared<Spinner>();
        spinner->overlay = tile->player()->findChild<QWidget *>(QStringLiteral("BufferingOverlay"));
        spinners.append(spinner);
        // The next channel once this one shows pictures.
        QElapsedTimer wait;
        wait.start();
        while (frames->count == 0 && wait.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (frames->count == 0) {
            std::fprintf(stderr, "multiscreen: tile %d showed no picture\n", i);
            return 1;
        }
    }
    app.stopRecording();
    printLongest(app, "while the tiles start");
    const int stallWarningsBefore = log.count(QStringLiteral("no new picture for"));
    for (const auto &spinner : spinners)
        spinner->sample(false);

    // Run: statistics refreshed every second.
    QElapsedTimer run;
    run.start();
    double loadSum = 0;
    int loadSamples = 0;
    while (run.elapsed() < seconds * 1000) {
        QElapsedTimer second;
        second.start();
        while (second.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            for (const auto &spinner : spinners)
                spinner->sample(true);
        }
        for (MultiScreenTile *tile : window->tiles())
            tile->player()->surface()->refreshStreamStats();
        loadSum += loadAverage();
        ++loadSamples;
    }
    for (const auto &spinner : spinners)
        spinner->sample(true);
    const int stallWarnings = log.count(QStringLiteral("no new picture for")) - stallWarningsBefore;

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
        // The run's counts from libVLC: the tile played for the whole run
        // after its first picture, and the source sends 25 a second.
        const double sourcePictures = playedSeconds * bench::kHdClipFps + 1;
        std::printf("tile%d decoded of source rate: %.1f %%\n", i + 1,
                    sourcePictures > 1 ? 100.0 * s.decodedVideo / sourcePictures : 0.0);
        std::printf("tile%d displayed of source rate: %.1f %%\n", i + 1,
                    sourcePictures > 1 ? 100.0 * s.displayedPictures / sourcePictures : 0.0);
        const Spinner &spin = *spinners.at(i);
        std::printf("tile%d spinner shown: %d times\n", i + 1, spin.shows);
        std::printf("tile%d spinner time: %.1f s\n", i + 1, double(spin.totalMs()) / 1000.0);
        if (s.valid && s.displayedPictures > 0 && s.lostPictures == 0)
            ++cleanTiles;
    }
    std::printf("tiles without lost pictures: %d tiles\n", cleanTiles);
    std::printf("stall warnings: %d warnings\n", stallWarnings);
    std::printf("load average during the run: %.1f\n", loadSamples ? loadSum / loadSamples : 0.0);

    // The fourth source has stalled by now.
    bench::pumpFor(4000);

    // Close as the user does: the standby animation, the window hides, and
    // the drain stops one engine per turn of the event loop, each turn timed
    // here by running exactly the one posted drain step.
    QElapsedTimer close;
    close.start();
    app.startRecording();
    window->close();
    while (window->isVisible() && close.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    app.stopRecording();
    printLongest(app, "while the window closes");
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
