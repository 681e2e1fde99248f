// The player's live preview beside the players people compare it with: the
// same 1080p25 H.264/AAC clip in MPEG-TS, served over HTTP from loopback by
// this program and played in one run by the preview
// (player::Player with the app's engine options), by libVLC on its own
// decoding without any output (the floor of a player built on it), and by
// Debian's `vlc` and `mpv` where they are installed. Each plays in a process
// of its own, in a window of the preview's size (882x496) and at 1920x1080,
// on the X server the benchmark runs on (Xvfb: no OpenGL for the preview).
//
// Per player: the CPU of all its threads as a share of one core, the memory
// that playing adds (resident size while playing, the median of samples,
// minus the same process's resident size before the first picture, with its
// engine started: the preview's as the app's main window starts it, libVLC's
// instance made, `vlc` and `mpv` started idle and handed the clip after
// theirs is taken) and, for the preview, its window thread's share of one
// core. Then the preview's ratios to each other player. A player that is not
// installed, or that drew no picture (its output failed to open, so it played
// without video), is printed as absent.
//
// One measurement of a player varies by a tenth or more from the next on the
// same machine, more than the differences looked for. So every player is
// measured in several rounds (3 unless --rounds says), the players taking
// turns within each round so that a change of the machine's load meets all
// of them, and each figure is the median of its rounds; each round's figures
// and the preview's CPU ratio to vlc of each round are printed too.
//
// Usage: peer_playback [--seconds N] [--rounds N] [--engine-option key=value]...
//        (under xvfb-run -a, QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "HdClip.h"
#include "ProcessCpu.h"
#include "SharedHome.h"
#include "app/AllocatorSettings.h"
#include "engine/config/VlcEngineConfig.h"
#include "peer/PlainLibVlc.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/ClipServer.h"
#include "support/EngineAhead.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int kWarmUpSeconds = 3;

struct Usage
{
    double cpuShare = 0;      // % of one core, all threads
    double windowThread = -1; // % of one core; -1 where not measured
    double rssAddedMiB = 0;
    double rssMiB = 0;
};

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU seconds and resident KiB of another process, from /proc; false once it is gone.
bool sampleProcess(qint64 pid, double *cpuSeconds, double *rssKb)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return false;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    *cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / ticks;
    *rssKb = 0;
    for (const QByteArray &l : status.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            *rssKb = l.mid(6).trimmed().split(' ').first().toDouble();
    return true;
}

// The measured part inside a child: `cpu` and `thread` read the clocks.
Usage measureHere(int seconds, double baselineKb)
{
    const double cpu0 = bench::processCpuSeconds();
    const double thread0 = bench::threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QList<double> rss;
    while (wall.elapsed() < seconds * 1000) {
        runEventsFor(500);
        rss.append(bench::statusKb("VmRSS:"));
    }
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    Usage u;
    u.cpuShare = (bench::processCpuSeconds() - cpu0) / elapsed * 100.0;
    u.windowThread = (bench::threadCpuSeconds() - thread0) / elapsed * 100.0;
    u.rssMiB = median(rss) / 1024.0;
    u.rssAddedMiB = (median(rss) - baselineKb) / 1024.0;
    return u;
}

void printUsage(const Usage &u)
{
    std::printf("usage %.3f %.3f %.3f %.3f\n", u.cpuShare, u.windowThread, u.rssAddedMiB, u.rssMiB);
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        runEventsFor(50);
    return done();
}

// The engine's own instance options (the app's, sound to a dummy output).
QStringList engineArgs()
{
    return player::VlcEngineConfig::buildInstanceArgs();
}

int childPreview(const QString &clip, const QSize &size, int seconds)
{
    QWidget window;
    window.resize(size);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *preview = new player::Player(player::Player::Config::makeForLivePreview(), &window);
    layout->addWidget(preview);
    window.show();
    // The engine started ahead, as the app's main window starts it when it
    // is built: what is measured is what playing adds, as with the peers,
    // which start their engines before they are handed the clip.
    if (!testsupport::startEngineAhead()) {
        std::fprintf(stderr, "peer_playback: the engine did not start\n");
        return 1;
    }
    runEventsFor(1500);
    const double baseline = bench::statusKb("VmRSS:");
    bool presented = false;
    preview->surface()->ensureInitialized();
    QObject::connect(preview->surface(), &player::VideoSurface::framePresented, &window,
                     [&presented] { presented = true; });
    preview->play(clip, QStringLiteral("peer"), {});
    if (!waitFor([&] { return presented; }, 60000)) {
        std::fprintf(stderr, "peer_playback: the preview showed no picture\n");
        return 1;
    }
    runEventsFor(kWarmUpSeconds * 1000);
    printUsage(measureHere(seconds, baseline));
    preview->stop();
    return 0;
}

int childLibVlc(const QString &clip, const QSize &size, int seconds)
{
    Q_UNUSED(size);
    // Its instance made before the resident size is taken, as the peers'.
    bench::PlainLibVlc vlc(engineArgs());
    runEventsFor(1500);
    const double baseline = bench::statusKb("VmRSS:");
    if (!vlc.play(clip) || !waitFor([&] { return vlc.showsPictures(); }, 60000)) {
        std::fprintf(stderr, "peer_playback: libVLC showed no picture\n");
        return 1;
    }
    runEventsFor(kWarmUpSeconds * 1000);
    Usage u = measureHere(seconds, baseline);
    u.windowThread = -1; // no window
    printUsage(u);
    return 0;
}

// One of this program's own children; its "usage" line, or nothing.
std::optional<Usage> runChild(const QString &kind, const QString &clip, const QSize &size, int seconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList childArgs{
        QStringLiteral("--child"),   kind,
        QStringLiteral("--clip"),    clip,
        QStringLiteral("--size"),    QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
        QStringLiteral("--seconds"), QString::number(seconds)};
    // The engine options the benchmark was given, for each child's engine.
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args.at(i) == QLatin1String("--engine-option"))
            childArgs << args.at(i) << args.at(i + 1);
    child.start(QCoreApplication::applicationFilePath(), childArgs);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return std::nullopt;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 5 && f[0] == "usage")
            return Usage{f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()};
    }
    return std::nullopt;
}

// What an installed player is told, and how it is asked afterwards how many
// pictures it drew. A peer whose output failed to open plays on without
// video, and its figures would measure a player that decodes nothing.
struct PeerCommands
{
    QByteArray play;
    QByteArray askShown;
    QByteArray shownLabel; // the output line's text just before the count
};

int shownPictures(const QByteArray &output, const QByteArray &label)
{
    const qsizetype at = output.lastIndexOf(label);
    if (at < 0)
        return 0;
    return output.mid(at + label.size()).trimmed().split('\n').first().split(' ').first().toInt();
}

// An installed player: started idle, handed the clip through its command
// input after the resident size is taken, measured from /proc, and counted
// only if it drew pictures.
std::optional<Usage> runInstalled(const QString &program, const QStringList &args,
                                  const PeerCommands &commands, int seconds)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(path, args);
    if (!p.waitForStarted(10000))
        return std::nullopt;
    runEventsFor(3000);
    double cpu = 0;
    double baseline = 0;
    if (!sampleProcess(p.processId(), &cpu, &baseline))
        return std::nullopt;
    p.write(commands.play);
    runEventsFor(kWarmUpSeconds * 1000);
    double cpu0 = 0;
    double rssKb = 0;
    sampleProcess(p.processId(), &cpu0, &rssKb);
    QElapsedTimer wall;
    wall.start();
    QList<double> rss;
    double cpu1 = cpu0;
    while (wall.elapsed() < seconds * 1000) {
        runEventsFor(500);
        if (!sampleProcess(p.processId(), &cpu1, &rssKb))
            return std::nullopt;
        rss.append(rssKb);
    }
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    p.readAll(); // what it said while playing
    p.write(commands.askShown);
    QByteArray said;
    waitFor(
        [&] {
            said += p.readAll();
            return said.contains(commands.shownLabel) && said.endsWith('\n');
        },
        10000);
    p.kill();
    p.waitForFinished(5000);
    const int shown = shownPictures(said, commands.shownLabel);
    if (shown <= 0) {
        std::fprintf(stderr, "peer_playback: %s drew no picture; its figures are left out\n",
                     qPrintable(program));
        return std::nullopt;
    }
    Usage u;
    u.cpuShare = (cpu1 - cpu0) / elapsed * 100.0;
    u.windowThread = -1;
    u.rssMiB = median(rss) / 1024.0;
    u.rssAddedMiB = (median(rss) - baseline) / 1024.0;
    return u;
}

// One figure's median over the rounds that measured the player.
double medianOfRounds(const QList<Usage> &measured, double Usage::*figure)
{
    QList<double> values;
    values.reserve(measured.size());
    for (const Usage &u : measured)
        values << u.*figure;
    return median(values);
}

// Each figure the median of the rounds that measured the player; absent
// when no round did. The rounds that measured it are gathered first and
// each figure is read from them alone: GCC 12 at -O3 compiled four lists
// filled in one loop here so that the emptiness test read the first list's
// length left over from the player before (a player absent in every round
// then got medians of freed memory, or the program crashed).
std::optional<Usage> medianOf(const QList<std::optional<Usage>> &rounds)
{
    QList<Usage> measured;
    for (const std::optional<Usage> &u : rounds) {
        if (u)
            measured << *u;
    }
    if (measured.isEmpty())
        return std::nullopt;
    return Usage{medianOfRounds(measured, &Usage::cpuShare), medianOfRounds(measured, &Usage::windowThread),
                 medianOfRounds(measured, &Usage::rssAddedMiB), medianOfRounds(measured, &Usage::rssMiB)};
}

void printRow(const QByteArray &name, const std::optional<Usage> &u)
{
    if (!u) {
        std::printf("%s: absent\n", name.constData());
        std::fflush(stdout);
        return;
    }
    bench::printFigure(name + "_cpu", u->cpuShare, "%");
    if (u->windowThread >= 0)
        bench::printFigure(name + "_window_thread", u->windowThread, "%");
    bench::printFigure(name + "_rss_added", u->rssAddedMiB, "MiB");
    bench::printFigure(name + "_rss", u->rssMiB, "MiB");
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator as the app sets it up, first thing, as the app does: the
    // preview's memory is the app's only with the app's allocator.
    app::tuneAllocator();
    // Each player measured starts in this home, after the engine's plug-in
    // cache was written here.
    const std::unique_ptr<testsupport::TestHome> home = bench::homeUnlessChild(argc, argv, {"--child"});
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto value = [&args](const char *key, const QString &fallback) {
        const qsizetype i = args.indexOf(QLatin1String(key));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const int seconds = std::max(1, value("--seconds", QStringLiteral("20")).toInt());
    const int roundCount = std::max(1, value("--rounds", QStringLiteral("3")).toInt());
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "peer_playback: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    bench::setBenchEngineOptions(args);
    const QString kind = value("--child", QString());
    if (!kind.isEmpty()) {
        const QStringList wh = value("--size", QStringLiteral("882x496")).split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        const QString clip = value("--clip", QString());
        return kind == QLatin1String("preview") ? childPreview(clip, size, seconds)
                                                : childLibVlc(clip, size, seconds);
    }

    // The engine's folder and its plug-in cache made once here, as the
    // player's earlier runs leave them: each player measured starts as a
    // later start of the player does.
    if (!testsupport::startEngineAhead()) {
        std::fprintf(stderr, "peer_playback: the engine did not start\n");
        return 1;
    }
    const QString file = bench::hdClip(seconds + kWarmUpSeconds + 10);
    if (file.isEmpty()) {
        std::fprintf(stderr, "peer_playback: no clip (is ffmpeg installed?)\n");
        return 1;
    }
    // Every player reads the clip as a stream from a loopback server of this
    // process, the provider of the measurement: the preview's engine opens
    // network streams only, and the server's work counts against none of
    // the players measured.
    const QString clip = testsupport::clipUrl(file);
    bench::printFigure("measured_seconds", seconds, "s");
    std::printf("rounds: %d\n", roundCount);
    for (const QSize size : {QSize(882, 496), QSize(1920, 1080)}) {
        const QByteArray tag = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        const QString geometry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        std::map<QByteArray, QList<std::optional<Usage>>> rounds;
        for (int round = 0; round < roundCount; ++round) {
            std::map<QByteArray, std::optional<Usage>> rows;
            rows["preview"] = runChild(QStringLiteral("preview"), clip, size, seconds);
            rows["libvlc_decode_only"] = runChild(QStringLiteral("libvlc"), clip, size, seconds);
            // Both peers start idle, with no clip: the resident size is taken
            // then, as the preview's is before its first picture, and the clip is
            // handed over through their command input.
            // vlc sizes its window to the picture times its zoom once the
            // picture comes, whatever --width says: without the zoom the clip
            // is shown at its own 1920x1080 in every row. Half a pixel over, as
            // vlc rounds the window's size down.
            const double vlcZoom = (size.width() + 0.5) / bench::kHdClipWidth;
            rows["vlc"] =
                runInstalled(QStringLiteral("vlc"),
                             {QStringLiteral("-I"), QStringLiteral("rc"), QStringLiteral("--rc-fake-tty"),
                              QStringLiteral("--aout=dummy"),
                              // The X11 output without OpenGL, as the
                              // preview paints: left to choose, vlc
                              // draws through the display's software
                              // OpenGL and spends six times the CPU
                              // under Xvfb.
                              QStringLiteral("--vout=xcb_x11"), QStringLiteral("--no-osd"),
                              QStringLiteral("--width=%1").arg(size.width()),
                              QStringLiteral("--height=%1").arg(size.height()),
                              QStringLiteral("--zoom=%1").arg(vlcZoom, 0, 'f', 6)},
                             {"add " + clip.toUtf8() + '\n', "stats\n", "frames displayed :"}, seconds);
            rows["mpv"] = runInstalled(
                QStringLiteral("mpv"),
                {QStringLiteral("--no-config"), QStringLiteral("--idle=yes"),
                 QStringLiteral("--force-window=yes"), QStringLiteral("--ao=null"),
                 QStringLiteral("--vo=x11"), QStringLiteral("--geometry=%1").arg(geometry),
                 // Commands on its standard input (mpv 0.35
                 // has no --input-file any more).
                 QStringLiteral("--input-ipc-client=fd://0")},
                {"loadfile \"" + clip.toUtf8() + "\"\n",
                 "print-text \"pictures shown: ${estimated-frame-number}\"\n", "pictures shown:"},
                seconds);
            // Each round's own figures, which the medians below are taken from.
            for (const auto &[name, usage] : rows) {
                rounds[name] << usage;
                printRow("round_" + QByteArray::number(round + 1) + '_' + name + '_' + tag, usage);
            }
            if (rows["preview"] && rows["vlc"] && rows["vlc"]->cpuShare > 0)
                bench::printFigure("round_" + QByteArray::number(round + 1) + "_ratio_preview_to_vlc_" + tag +
                                       "_cpu",
                                   rows["preview"]->cpuShare / rows["vlc"]->cpuShare, "x");
        }
        std::map<QByteArray, std::optional<Usage>> rows;
        for (const auto &[name, measured] : rounds) {
            rows[name] = medianOf(measured);
            printRow(name + '_' + tag, rows[name]);
        }
        const std::optional<Usage> &ours = rows["preview"];
        for (const char *peer : {"libvlc_decode_only", "vlc", "mpv"}) {
            const std::optional<Usage> &theirs = rows[peer];
            const QByteArray name = QByteArray("ratio_preview_to_") + peer + '_' + tag;
            if (!ours || !theirs || theirs->cpuShare <= 0 || theirs->rssAddedMiB <= 0) {
                std::printf("%s: absent\n", name.constData());
                continue;
            }
            bench::printFigure(name + "_cpu", ours->cpuShare / theirs->cpuShare, "x");
            bench::printFigure(name + "_rss_added", ours->rssAddedMiB / theirs->rssAddedMiB, "x");
        }
    }
    return 0;
}
