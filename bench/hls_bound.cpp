// What an HLS playlist costs the stream relay, which reads it before the
// engine does, writes it anew and refuses it past its bounds
// (engine/relay/HlsPlaylist.h). A live playlist is read again at every reload,
// so the relay's cost per reload is measured over many: a live window of 20
// segments, one of 2,400, one at the live bound, and a master of 2 variants
// and one at the variant bound; each larger case over its small one. Every
// reload of a case reads the same window, as libVLC's reloads of a live window
// read one that moved on by a segment or two. Then a live playlist of 200,000
// and one of 2 million segments (both refused), read once. Figures per case:
// the wall time from the engine's request to the relay's answer, the process's
// CPU time per answer (the loopback server's threads left out), and the growth
// of the peak resident memory (the server's copy of the playlist is made
// before the peak is reset). Then what relaying a live stream of 10 Mbit/s for
// 10 s costs the relay's own threads, in percent of one core. What the
// engine's own reading of the playlists costs on top is measured through the
// real player by bench/hls_playback.

#include "engine/relay/HlsPlaylist.h"
#include "engine/relay/StreamRelay.h"

#include "BenchSupport.h"
#include "ProcessCpu.h"

#include "support/HttpServer.h"
#include "support/RelayAnswer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

QByteArray livePlaylist(int segments)
{
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:1000\n";
    playlist.reserve(qsizetype(segments) * 40);
    for (int i = 0; i < segments; ++i)
        playlist += "#EXTINF:2.000,\nsegment-" + QByteArray::number(1000 + i) + ".ts\n";
    return playlist;
}

QByteArray masterPlaylist(int variants)
{
    QByteArray playlist = "#EXTM3U\n";
    for (int i = 0; i < variants; ++i)
        playlist += "#EXT-X-STREAM-INF:BANDWIDTH=" + QByteArray::number(800000 + i * 1000) +
                    ",RESOLUTION=320x240,CODECS=\"avc1.64000d,mp4a.40.2\"\nvariant-" + QByteArray::number(i) +
                    "/index.m3u8\n";
    return playlist;
}

double cpuSecondsBesideTheServer()
{
    return bench::processCpuSeconds() - bench::namedThreadsCpuSeconds("loopback-http");
}

// The engine's request through the relay (the player's reader's road in the
// process), read to the end; the status line.
QByteArray askThroughRelay(const QUrl &local)
{
    testsupport::RelayReading reading(local);
    while (reading.isOpen() && !reading.ended())
        reading.read(1000);
    return reading.statusLine();
}

// The relay's answers to `reloads` requests for `playlist`; its CPU per
// answer. Returns that CPU in milliseconds, or -1 when the relay did not start.
double runCase(const char *name, const QByteArray &playlist, int reloads)
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/live/u/p/1.m3u8"),
                 testsupport::HttpResponse::ok(playlist, "application/vnd.apple.mpegurl"));
    auto registration = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/1.m3u8")));
    if (!registration) {
        std::fprintf(stderr, "the relay did not start\n");
        return -1;
    }
    bench::resetPeakRss();
    const double rssBeforeMb = bench::statusKb("VmRSS:") / 1024.0;
    const double cpuBefore = cpuSecondsBesideTheServer();
    QElapsedTimer wall;
    wall.start();
    QByteArray status;
    for (int i = 0; i < reloads; ++i)
        status = askThroughRelay(registration->localUrl());
    const qint64 ms = wall.elapsed();
    const double cpuMs = (cpuSecondsBesideTheServer() - cpuBefore) * 1000.0 / reloads;
    const double peakMb = bench::statusKb("VmHWM:") / 1024.0;
    std::printf("# %s: %s\n", name, status.constData());
    bench::printFigure((QByteArray(name) + "_answer_wall").constData(), double(ms) / reloads, "ms");
    bench::printFigure((QByteArray(name) + "_cpu").constData(), cpuMs, "ms");
    bench::printFigure((QByteArray(name) + "_peak_growth").constData(), peakMb - rssBeforeMb, "MB");
    return cpuMs;
}

void runLiveStream()
{
    constexpr qint64 kBytesPerSecond = 10'000'000 / 8;
    constexpr int kSeconds = 10;
    QByteArray packet(188, '\x11');
    packet[0] = 0x47;
    testsupport::HttpServer server;
    testsupport::HttpResponse live = testsupport::HttpResponse::ok(packet.repeated(5000), "video/mp2t");
    live.endless = true;
    live.bytesPerSecond = kBytesPerSecond;
    server.route(QStringLiteral("/live/u/p/9.ts"), live);
    auto registration = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/9.ts")));
    if (!registration)
        return;
    testsupport::RelayReading reading(registration->localUrl());
    if (!reading.isOpen())
        return;
    const double before = bench::namedThreadsCpuSeconds("stream-relay");
    QElapsedTimer wall;
    wall.start();
    qint64 received = 0;
    while (wall.elapsed() < kSeconds * 1000 && !reading.ended())
        received += reading.read(100, 256 * 1024).size();
    const double cpu = bench::namedThreadsCpuSeconds("stream-relay") - before;
    bench::printFigure("live_10mbit_relay_core", cpu * 100.0 / (double(wall.elapsed()) / 1000.0), "%");
    bench::printFigure("live_10mbit_received", double(received) * 8 / 1e6 / (double(wall.elapsed()) / 1000.0),
                       "Mbit/s");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Enough reloads that a case's CPU is read over a second or more.
    constexpr int kReloads = 200;
    const double live20 = runCase("hls_20_segments", livePlaylist(20), kReloads);
    const double live2400 = runCase("hls_2400_segments", livePlaylist(2400), kReloads);
    const double liveBound = runCase("hls_live_bound", livePlaylist(net::hls::kMaxLiveSegments), kReloads);
    const double master2 = runCase("hls_master_2", masterPlaylist(2), kReloads);
    const double masterBound = runCase("hls_master_bound", masterPlaylist(net::hls::kMaxVariants), kReloads);
    bench::printFigure("hls_live_segment_bound", net::hls::kMaxLiveSegments, "segments");
    bench::printFigure("hls_2400_over_20", live2400 / live20, "x");
    bench::printFigure("hls_live_bound_over_20", liveBound / live20, "x");
    bench::printFigure("hls_master_bound_over_2", masterBound / master2, "x");
    runCase("hls_200k_segments", livePlaylist(200000), 1);
    runCase("hls_2m_segments", livePlaylist(2000000), 1);
    runLiveStream();
    return 0;
}
