// What the players cost in memory, with real libVLC and OpenGL on the X
// server (run under Xvfb): the process idle with a main window shown, with
// the live preview's player playing a 1080p25 channel from a loopback
// server, with the multi-screen window's four tiles playing beside it, and
// after the user closed the multi-screen window and its engines were
// stopped and destroyed, as the app does.
//
// Reported per stage: resident size (VmRSS) and the heap the allocator hands
// out (in use) or keeps (held), and at the end how far the resident size
// after the close is from the one before the window opened.
//
// With --app the real main window instead: signed in to the demo provider
// (tools/demo), the Xtream playlist's live list open and its guide stored,
// then its preview
// playing the first channel, whose clip is the same 1080p25 one, sent by the
// demo provider from loopback; then four more channels of the list in the
// multi-screen window beside it, and the window closed by the user.
//
// Then, as the yardstick of those five streams, libVLC on its own in a
// process of its own: the same five channels from the same provider, each
// in an instance of its own with the app's engine options, decoding on two
// threads as the app's small players do, with no output of pictures. What
// it adds over its idle size is what libVLC keeps for them however they
// are shown (--plain-libvlc runs that process).
//
// Also the longest turn of the drain that stops the closed window's
// engines, on the GUI thread.
//
// Reported per stage besides: what software OpenGL's libraries map (under
// Xvfb the LLVM compiler of the software rasteriser, which a real GPU driver
// does not load), the picture-sized blocks that stand alone, the blocks of
// 1 MiB and more mapped on their own (where libVLC's picture pools are: the
// kernel merges neighbouring pictures into one mapping), and glibc's arena
// heaps and main heap.
//
// Goals: one preview under 350 MiB; four 1080p tiles beside it under
// 700 MiB; after the close within 10 % of the resident size before the
// window opened.
//
// Usage: memory [--app] [--settle-ms N] [--preview-only] [--default-allocator]
//               [--trim-again] [--first-start] [--engine-option key=value]...
// --first-start: measured as the first run on its home, which reads every
// engine plug-in and writes their cache; by default an earlier run on the
// home has written it, and the measured run reads it.
// --trim-again: after the close, one more trim of every arena, its time and
// the stage again (what the trims the app makes left behind).
// Diagnostics: MEMORY_BENCH_ARENAS=1 prints glibc's arena statistics per
// stage to stderr; MEMORY_BENCH_SMAPS=<prefix> saves /proc/self/smaps per
// stage as <prefix>-<stage>.

#include "BenchSupport.h"
#include "DemoAccount.h"
#include "DemoApp.h"
#include "DemoProvider.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "HdClip.h"
#include "SharedHome.h"
#include "app/AllocatorSettings.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/Button.h"
#include "peer/PlainLibVlc.h"
#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "session/PlaylistSession.h"
#include "support/EngineAhead.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLWidget>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>

using namespace player;

namespace {

// Runs the event loop until `done` or the limit; false on the limit.
bool pumpUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

double rssMiB()
{
    return bench::statusKb("VmRSS:") / 1024.0;
}

// Runs the event loop for `ms`, printing the resident size every 5 s on
// the way, so that growth over time shows apart from a level. The resident
// size of players swings by a hundred MiB within seconds (libVLC takes and
// gives back picture-sized blocks as it decodes), so it is also sampled
// every 250 ms of the last half and its median and highest value printed:
// one reading at the end of a stage is not a level. Returns the median.
double pumpWatching(int ms, const char *stage)
{
    QElapsedTimer clock;
    clock.start();
    QList<double> samples;
    int nextReport = 5000;
    while (clock.elapsed() < ms) {
        bench::pumpFor(250);
        const qint64 at = clock.elapsed();
        if (at >= ms / 2)
            samples.append(rssMiB());
        if (at >= nextReport && at < ms) {
            std::printf("rss %s after %d s: %.1f MiB\n", stage, nextReport / 1000, rssMiB());
            std::fflush(stdout);
            nextReport += 5000;
        }
    }
    if (samples.isEmpty())
        samples.append(rssMiB());
    std::sort(samples.begin(), samples.end());
    std::printf("rss %s median: %.1f MiB\n", stage, samples.at(samples.size() / 2));
    std::printf("rss %s highest: %.1f MiB\n", stage, samples.constLast());
    return samples.at(samples.size() / 2);
}

// One mapping of /proc/self/smaps.
struct Mapping
{
    QByteArray path;
    quint64 start = 0;
    qint64 sizeKb = 0;
};

// What the mappings of /proc/self/smaps hold resident, summed over those
// that `take` accepts.
double smapsRssMiB(const std::function<bool(const Mapping &)> &take, int *count = nullptr)
{
    QFile in(QStringLiteral("/proc/self/smaps"));
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    qint64 rssKb = 0;
    int taken = 0;
    bool current = false;
    for (const QByteArray &line : in.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const char first = line.at(0);
        const bool header = (first >= '0' && first <= '9') || (first >= 'a' && first <= 'f');
        if (header && line.contains('-')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            const QList<QByteArray> range = fields.value(0).split('-');
            Mapping m;
            m.start = range.value(0).toULongLong(nullptr, 16);
            m.sizeKb = qint64(range.value(1).toULongLong(nullptr, 16) - m.start) / 1024;
            m.path = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray();
            current = take(m);
            taken += current ? 1 : 0;
        } else if (current && line.startsWith("Rss:")) {
            rssKb += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    if (count)
        *count = taken;
    return double(rssKb) / 1024.0;
}

// Software OpenGL under Xvfb: the rasteriser and its LLVM compiler.
bool softwareGl(const Mapping &m)
{
    const QByteArray &path = m.path;
    return path.contains("libLLVM") || path.contains("swrast") || path.contains("libgallium") ||
           path.contains("_dri.so");
}

// A block of one 1080p picture (libVLC's pictures and the video widget's
// own two buffers), anonymous since it is above the mmap threshold. Only
// those without an anonymous neighbour: the kernel merges neighbouring
// blocks into one mapping, so most of a picture pool shows among the large
// blocks below as a run of tens of MiB.
bool pictureBlock(const Mapping &m)
{
    return m.path.isEmpty() && m.sizeKb >= 3000 && m.sizeKb <= 3400;
}

// The heaps of glibc's per-thread arenas: each is reserved as 64 MiB
// aligned to 64 MiB, its used part one mapping at the start.
bool arenaHeap(const Mapping &m)
{
    constexpr quint64 kHeapBytes = 64ull * 1024 * 1024;
    return m.path.isEmpty() && m.start % kHeapBytes == 0 && m.sizeKb <= qint64(kHeapBytes / 1024);
}

// Blocks of 1 MiB and more mapped on their own (picture pools, stream
// buffers, textures of the software rasteriser), one block or a run of
// neighbours; thread stacks and arena heaps apart.
bool largeBlocks(const Mapping &m)
{
    return m.path.isEmpty() && m.sizeKb >= 1024 && m.sizeKb != 8192 && !arenaHeap(m);
}

// Font files mapped by the font engine.
bool fontFile(const Mapping &m)
{
    const QByteArray &path = m.path;
    return path.endsWith(".ttf") || path.endsWith(".otf") || path.endsWith(".ttc") || path.endsWith(".pfb");
}

// Thread stacks: the main one and glibc's 8 MiB mappings of the others.
bool threadStack(const Mapping &m)
{
    return m.path == "[stack]" || (m.path.isEmpty() && m.sizeKb == 8192);
}

void report(const char *stage)
{
    const struct mallinfo2 info = mallinfo2();
    const double inUse = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    const double held = double(info.arena + info.hblkhd) / (1024.0 * 1024.0);
    std::printf("rss %s: %.1f MiB\n", stage, rssMiB());
    if (qEnvironmentVariableIsSet("MEMORY_BENCH_ARENAS")) {
        std::fflush(stdout);
        std::fprintf(stderr, "arenas %s:\n", stage);
        malloc_stats();
    }
    if (qEnvironmentVariableIsSet("MEMORY_BENCH_SMAPS")) {
        QFile in(QStringLiteral("/proc/self/smaps"));
        QFile out(qEnvironmentVariable("MEMORY_BENCH_SMAPS") + QLatin1Char('-') +
                  QString::fromLatin1(stage).replace(QLatin1Char(' '), QLatin1Char('_')));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
    std::printf("heap in use %s: %.1f MiB\n", stage, inUse);
    std::printf("heap held %s: %.1f MiB\n", stage, held);
    std::printf("threads %s: %.0f threads\n", stage, bench::statusKb("Threads:"));
    std::printf("software gl %s: %.1f MiB\n", stage, smapsRssMiB(softwareGl));
    std::printf("fonts %s: %.1f MiB\n", stage, smapsRssMiB(fontFile));
    std::printf("thread stacks %s: %.1f MiB\n", stage, smapsRssMiB(threadStack));
    int pictures = 0;
    const double pictureRss = smapsRssMiB(pictureBlock, &pictures);
    std::printf("picture blocks %s: %d count\n", stage, pictures);
    std::printf("picture blocks resident %s: %.1f MiB\n", stage, pictureRss);
    int arenas = 0;
    const double arenaRss = smapsRssMiB(arenaHeap, &arenas);
    std::printf("arena heaps %s: %d count\n", stage, arenas);
    std::printf("arena heaps resident %s: %.1f MiB\n", stage, arenaRss);
    std::printf("main heap resident %s: %.1f MiB\n", stage,
                smapsRssMiB([](const Mapping &m) { return m.path == "[heap]"; }));
    std::printf("large blocks resident %s: %.1f MiB\n", stage, smapsRssMiB(largeBlocks));
    std::fflush(stdout);
}

// Sent at about real time, as a live source does: a faster source would
// fill the engine's queues with pictures a live channel never sends.
qint64 realTimeRate(const QString &file)
{
    return QFileInfo(file).size() * 21 / (bench::kHdClipSeconds * 20);
}

// `path` on `server` sends the 1080p clip endlessly at about real time.
void routeLiveClip(testsupport::HttpServer &server, const QString &path, const QString &clipFile)
{
    testsupport::HttpResponse r;
    r.bodyFile = clipFile;
    r.endless = true;
    r.bytesPerSecond = realTimeRate(clipFile);
    r.header("Content-Type", "video/mp2t");
    server.route(path, r);
}

// Sizes the multi-screen window as a person would and runs the event loop
// until each of its tiles has shown a picture; false after a minute.
bool waitForTilePictures(MultiScreenWindow *window)
{
    window->resize(1600, 900);
    QList<std::shared_ptr<int>> tileFrames;
    for (MultiScreenTile *tile : window->tiles()) {
        auto count = std::make_shared<int>(0);
        QObject::connect(tile->player(), &Player::framePresented, window, [count] { ++*count; });
        tileFrames.append(count);
    }
    const bool shown = pumpUntil(
        [&] {
            return std::all_of(tileFrames.cbegin(), tileFrames.cend(),
                               [](const std::shared_ptr<int> &c) { return *c > 0; });
        },
        60000);
    if (!shown)
        std::fprintf(stderr, "memory: a tile showed no picture\n");
    return shown;
}

// The user closes the window: the standby animation, then the drain stops
// and destroys one engine per turn of the event loop. Each turn is run on
// its own here and the longest one printed: the window it runs in waits for it.
void closeAndDrain(MultiScreenWindow *window, const char *stage)
{
    window->close();
    pumpUntil([&] { return !window->isVisible(); }, 30000);
    QElapsedTimer clock;
    clock.start();
    double slowest = 0;
    while (MultiScreenDrain::pending() > 0 && clock.elapsed() < 30000) {
        QElapsedTimer one;
        one.start();
        QCoreApplication::sendPostedEvents(MultiScreenDrain::holder(), QEvent::MetaCall);
        slowest = std::max(slowest, double(one.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("longest drain step %s: %.1f ms\n", stage, slowest);
}

// With --trim-again: what one more trim of every arena would still give
// back after the close (the app trims when each engine is destroyed).
void reportFurtherTrim(const QStringList &args, const char *stage)
{
    if (!args.contains(QStringLiteral("--trim-again")))
        return;
    QElapsedTimer clock;
    clock.start();
    malloc_trim(0);
    std::printf("trim %s: %.1f ms\n", stage, double(clock.nsecsElapsed()) / 1e6);
    report(stage);
}

// The live pane of the demo's Xtream playlist, opened as a person would; or null.
xui::LivePane *openLivePane(AppWindow &window)
{
    xui::PlaylistDetailPage *page = bench::openDemoPlaylist(window, "memory");
    return page ? page->browser()->livePane() : nullptr;
}

// The real main window with its live preview playing the 1080p clip.
// The streams after --plain-libvlc played by libVLC alone (see the top).
int runPlainLibVlc(const QStringList &args, int settleMs)
{
    QStringList urls;
    for (qsizetype i = args.indexOf(QStringLiteral("--plain-libvlc")) + 1; i < args.size(); ++i)
        if (args.at(i).startsWith(QLatin1String("http")))
            urls.append(args.at(i));
    QStringList engine = VlcEngineConfig::buildInstanceArgs();
    engine.append(QStringLiteral("--avcodec-threads=2"));
    // The instances made before the idle size is taken: libVLC reads its
    // plug-ins with the first, which is the engine's start, not what the
    // streams add (the app's window starts its engine ahead too).
    std::vector<std::unique_ptr<bench::PlainLibVlc>> players;
    for (qsizetype i = 0; i < urls.size(); ++i)
        players.push_back(std::make_unique<bench::PlainLibVlc>(engine));
    bench::pumpFor(1500);
    const double idle = rssMiB();
    for (qsizetype i = 0; i < urls.size(); ++i) {
        const QString &url = urls.at(i);
        if (!players.at(std::size_t(i))->play(url)) {
            std::fprintf(stderr, "memory: libVLC did not start %s\n", qPrintable(url));
            return 1;
        }
    }
    const bool decoding = pumpUntil(
        [&] {
            return std::all_of(players.begin(), players.end(),
                               [](const auto &p) { return p->showsPictures(); });
        },
        30000);
    if (!decoding) {
        std::fprintf(stderr, "memory: libVLC alone did not decode every stream\n");
        return 1;
    }
    const double median = pumpWatching(settleMs, "plain libvlc five streams");
    std::printf("plain libvlc five streams add (median): %.1f MiB\n", median - idle);
    std::fflush(stdout);
    return 0;
}

// Runs --plain-libvlc in a process of its own and passes its lines on.
void reportPlainLibVlc(const QStringList &urls, int settleMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--settle-ms"), QString::number(settleMs),
                            QStringLiteral("--plain-libvlc")} +
                    urls);
    while (child.state() != QProcess::NotRunning)
        bench::pumpFor(100); // the provider answers from this thread's server
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    std::fflush(stdout);
}

int runApp(const QString &home, const QString &clipFile, int settleMs, const QStringList &args)
{
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\nplayer.warning=false\nnetwork.warning=false"));
    demo::DemoServices services(home, home + QStringLiteral("/clips"));
    if (!services.prepareClips()) {
        std::fprintf(stderr, "memory: the demo's clips could not be made\n");
        return 1;
    }
    // The first live channels of the demo play the 1080p clip, sent at
    // about real time as a live source does (the demo's own channels are
    // sent as fast as they are read, which fills the engine's input buffers
    // with what a live channel never sends ahead).
    testsupport::HttpServer &provider = services.provider().standIn().http();
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(QStringLiteral("/live/%1/%2/%3.ts")
                         .arg(demo::kProviderUser, demo::kProviderPassword)
                         .arg(services.provider().catalogue().liveStreamId(i)));
        routeLiveClip(provider, paths.constLast(), clipFile);
    }
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    AppWindow window;
    window.setQuitFunction([] {});
    window.resize(1600, 900);
    demo::app::prefillSignIn(&window);
    xui::LivePane *pane = openLivePane(window);
    if (!pane) {
        std::fprintf(stderr, "memory: the demo playlist did not open\n");
        return 1;
    }
    // The playlist fetches its guide a little after it opens (the demo's:
    // about 48 MiB of XMLTV); what that import leaves behind belongs to the
    // window a person has, so the stages are measured after it.
    bool guideStored = false;
    if (app::PlaylistSession *session = window.playlistPage()->playlistSession()) {
        QObject::connect(session, &app::PlaylistSession::epgChanged, &window,
                         [&guideStored](bool) { guideStored = true; });
    }
    QElapsedTimer guideClock;
    guideClock.start();
    if (!pumpUntil([&] { return guideStored; }, 120000)) {
        std::fprintf(stderr, "memory: the guide was not stored\n");
        return 1;
    }
    std::printf("app guide stored after the list opened: %.1f s\n", double(guideClock.elapsed()) / 1000.0);
    auto *list = pane->channelList();
    if (!pumpUntil([&] { return list->count() > 0; }, 20000)) {
        std::fprintf(stderr, "memory: the live list is empty\n");
        return 1;
    }
    const double listMedian = pumpWatching(settleMs, "app live list");
    report("app live list");
    const double listRss = rssMiB();

    Player *player = pane->inlinePlayer();
    int frames = 0;
    QObject::connect(player, &Player::framePresented, player, [&frames] { ++frames; });
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    if (!pumpUntil([&] { return frames > 0; }, 30000)) {
        std::fprintf(stderr, "memory: the preview showed no picture\n");
        return 1;
    }
    if (provider.requestCount(paths.constFirst()) == 0) {
        std::fprintf(stderr, "memory: the preview did not play the 1080p channel (%s)\n",
                     qPrintable(provider.lastRequest().path));
        return 1;
    }
    const double previewMedian = pumpWatching(settleMs, "app one preview");
    report("app one preview");
    const double previewRss = rssMiB();
    const auto *videoWidget = player->findChild<QOpenGLWidget *>();
    const QSize video = videoWidget ? videoWidget->size() : QSize();
    std::printf("app preview widget: %dx%d px\n", video.width(), video.height());
    std::printf("app preview adds: %.1f MiB\n", previewRss - listRss);
    std::printf("app one preview without software gl: %.1f MiB\n", previewRss - smapsRssMiB(softwareGl));
    // Software OpenGL's share is not the window's on a machine with a GPU
    // driver. The in-process demo provider's server lets each answer go once
    // sent, so the guide it sent is no longer held beside the window. The
    // playlist's database file, mapped by SQLite, is the window's, but the
    // kernel can take those pages back.
    std::printf("app database files mapped: %.1f MiB\n",
                smapsRssMiB([](const Mapping &m) { return m.path.endsWith(".sqlite"); }));
    std::fflush(stdout);
    if (args.contains(QStringLiteral("--preview-only"))) {
        pane->releasePlayback();
        bench::pumpFor(500);
        return 0;
    }

    // Four more channels of the list into the multi-screen window, through
    // the request its menu entry sends, while the preview plays on.
    const QList<storage::ContentRow> rows = pane->appendedRows();
    if (rows.size() < 5) {
        std::fprintf(stderr, "memory: the live list has fewer than five channels\n");
        return 1;
    }
    for (int i = 1; i <= 4; ++i) {
        // These channels play the 1080p clip too.
        paths.append(QStringLiteral("/live/%1/%2/%3.ts")
                         .arg(demo::kProviderUser, demo::kProviderPassword)
                         .arg(rows.at(i).id));
        routeLiveClip(provider, paths.constLast(), clipFile);
        emit pane->multiScreenRequested(rows.at(i));
    }
    MultiScreenWindow *multi = MultiScreenWindow::instance();
    if (!multi || multi->tiles().size() != 4) {
        std::fprintf(stderr, "memory: the multi-screen window did not take four channels\n");
        return 1;
    }
    if (!waitForTilePictures(multi))
        return 1;
    for (MultiScreenTile *tile : multi->tiles()) {
        const QString path = QUrl(tile->ticket().url).path();
        if (!paths.contains(path) || provider.requestCount(path) == 0) {
            std::fprintf(stderr, "memory: a tile did not play a 1080p channel (%s)\n", qPrintable(path));
            return 1;
        }
    }
    const double tilesMedian = pumpWatching(settleMs, "app four tiles");
    report("app four tiles");
    const double tilesRss = rssMiB();
    std::printf("app four tiles add: %.1f MiB\n", tilesRss - previewRss);
    std::printf("app four tiles without software gl: %.1f MiB\n", tilesRss - smapsRssMiB(softwareGl));

    closeAndDrain(multi, "app");
    const double closedMedian = pumpWatching(settleMs, "app after closing multi-screen");
    report("app after closing multi-screen");
    const double afterClose = rssMiB();
    reportFurtherTrim(args, "app after a further trim");
    std::printf("app after close against before open: %.1f %%\n",
                100.0 * (afterClose - previewRss) / previewRss);
    std::printf("app four tiles add (medians): %.1f MiB\n", tilesMedian - previewMedian);
    std::printf("app after close against before open (medians): %.1f %%\n",
                100.0 * (closedMedian - previewMedian) / previewMedian);
    std::printf("app five streams add (medians): %.1f MiB\n", tilesMedian - listMedian);
    std::fflush(stdout);
    pane->releasePlayback();
    bench::pumpFor(500);
    MultiScreenWindow::closeSingleton();
    // The preview's channel and the four tiles' channels.
    QStringList urls{provider.url(paths.constFirst()).toString()};
    for (const QString &path : paths.mid(paths.size() - 4))
        urls.append(provider.url(path).toString());
    reportPlainLibVlc(urls, settleMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator as the app sets it up (--default-allocator: glibc's own).
    const bool defaultAllocator = std::any_of(
        argv, argv + argc, [](const char *a) { return std::strcmp(a, "--default-allocator") == 0; });
    if (!defaultAllocator)
        app::tuneAllocator();
    const bool realApp =
        std::any_of(argv, argv + argc, [](const char *a) { return std::strcmp(a, "--app") == 0; });
    // The children (an earlier start of the engine, libVLC alone) work in
    // the benchmark's home.
    const std::unique_ptr<testsupport::TestHome> home =
        bench::homeUnlessChild(argc, argv, {"--earlier-engine-start", "--plain-libvlc"});
    if (realApp || !home)
        testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "memory: needs an X server with OpenGL (run under Xvfb)\n");
        return 1;
    }
    int settleMs = 6000;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--settle-ms"));
    if (at >= 0 && at + 1 < args.size())
        settleMs = std::max(1000, args.at(at + 1).toInt());

    bench::setBenchEngineOptions(args);
    if (args.contains(QStringLiteral("--plain-libvlc")))
        return runPlainLibVlc(args, settleMs);
    if (args.contains(QStringLiteral("--earlier-engine-start")))
        return testsupport::startEngineAhead() ? 0 : 1;
    // An earlier run of the player on this home has made the engine's
    // folder and its plug-in cache, as a person's earlier runs have
    // (--first-start: the first run after the engine changed instead).
    if (!args.contains(QStringLiteral("--first-start")) &&
        bench::runSelf({QStringLiteral("--earlier-engine-start")}) != 0) {
        std::fprintf(stderr, "memory: the engine did not start\n");
        return 1;
    }
    const QString file = bench::hdClip();
    if (file.isEmpty()) {
        std::fprintf(stderr, "memory: ffmpeg could not make the clip\n");
        return 1;
    }
    if (realApp)
        return runApp(home->path(), file, settleMs, args);
    testsupport::HttpServer server;
    for (int i = 0; i <= 4; ++i)
        routeLiveClip(server, QStringLiteral("/live/ch%1.ts").arg(i), file);

    // The main window: a page with the live preview's player in a corner.
    QWidget main;
    main.setObjectName(QStringLiteral("AppWindow"));
    main.resize(1600, 900);
    auto *host = new QWidget(&main);
    host->setGeometry(1040, 40, 520, 293);
    auto *hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    main.show();
    bench::pumpFor(1500);
    report("idle");

    auto *preview = new Player(Player::Config::makeForLivePreview(), host);
    hostLayout->addWidget(preview);
    preview->show();
    int previewFrames = 0;
    QObject::connect(preview, &Player::framePresented, &main, [&previewFrames] { ++previewFrames; });
    preview->play(server.url(QStringLiteral("/live/ch0.ts")).toString(), QStringLiteral("Preview"), {});
    if (!pumpUntil([&] { return previewFrames > 0; }, 30000)) {
        std::fprintf(stderr, "memory: the preview showed no picture\n");
        return 1;
    }
    bench::pumpFor(settleMs);
    report("one preview");
    const double beforeOpen = rssMiB();
    if (args.contains(QStringLiteral("--preview-only"))) {
        preview->shutdownEngine();
        delete preview;
        return 0;
    }

    for (int i = 1; i <= 4; ++i) {
        MultiScreenTicket t;
        t.url = server.url(QStringLiteral("/live/ch%1.ts").arg(i)).toString();
        t.name = QStringLiteral("Channel %1").arg(i);
        t.playlist = QStringLiteral("Bench");
        if (MultiScreenWindow::addStream(t) != MultiScreenWindow::Added) {
            std::fprintf(stderr, "memory: tile %d refused\n", i);
            return 1;
        }
    }
    MultiScreenWindow *window = MultiScreenWindow::instance();
    if (!waitForTilePictures(window))
        return 1;
    bench::pumpFor(settleMs);
    report("four tiles");

    closeAndDrain(window, "bench");
    bench::pumpFor(settleMs);
    report("after closing multi-screen");
    const double afterClose = rssMiB();
    reportFurtherTrim(args, "after a further trim");
    std::printf("after close against before open: %.1f %%\n", 100.0 * (afterClose - beforeOpen) / beforeOpen);

    preview->shutdownEngine();
    delete preview;
    MultiScreenWindow::closeSingleton();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window;
    return 0;
}
