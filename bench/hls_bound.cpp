// What an HLS playlist of far more segments than any real one costs the
// player: the stream relay reads it before the engine does and refuses it
// past its bounds. Cases: a live playlist of 20 segments (passed on), one of
// 200,000 and one of 2 million (both refused). Figures per case: the wall
// time from the engine's request to the relay's answer, the process's CPU
// time over that, and the growth of the peak resident memory (the server's
// copy of the playlist is made before the peak is reset). Then what relaying
// a live stream of 10 Mbit/s for 10 s costs the relay's own threads, in
// percent of one core.

#include "engine/relay/StreamRelay.h"

#include "BenchSupport.h"
#include "ProcessCpu.h"

#include "support/HttpServer.h"
#include "support/RelayAnswer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <ctime>

namespace {

QByteArray livePlaylist(int segments)
{
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:1000\n";
    playlist.reserve(qsizetype(segments) * 40);
    for (int i = 0; i < segments; ++i)
        playlist += "#EXTINF:2.000,\nsegment-" + QByteArray::number(1000 + i) + ".ts\n";
    return playlist;
}

// The engine's request through the relay (the player's reader's road in the
// process), read to the end; the status line.
QByteArray askThroughRelay(const QUrl &local)
{
    testsupport::RelayReading reading(local);
    QByteArray first;
    while (reading.isOpen() && !reading.ended()) {
        const QByteArray data = reading.read(1000);
        if (first.size() < 64)
            first += data.left(64);
    }
    return first.left(first.indexOf("\r\n"));
}

void runCase(const char *name, int segments)
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/live/u/p/1.m3u8"),
                 testsupport::HttpResponse::ok(livePlaylist(segments), "application/vnd.apple.mpegurl"));
    auto registration = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/1.m3u8")));
    if (!registration) {
        std::fprintf(stderr, "the relay did not start\n");
        return;
    }
    bench::resetPeakRss();
    const double rssBeforeMb = bench::statusKb("VmRSS:") / 1024.0;
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer wall;
    wall.start();
    const QByteArray status = askThroughRelay(registration->localUrl());
    const qint64 ms = wall.elapsed();
    const double cpu = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double peakMb = bench::statusKb("VmHWM:") / 1024.0;
    std::printf("# %s: %s\n", name, status.constData());
    bench::printFigure((QByteArray(name) + "_answer_wall").constData(), double(ms), "ms");
    bench::printFigure((QByteArray(name) + "_cpu").constData(), cpu * 1000.0, "ms");
    bench::printFigure((QByteArray(name) + "_peak_growth").constData(), peakMb - rssBeforeMb, "MB");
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
    runCase("hls_20_segments", 20);
    runCase("hls_200k_segments", 200000);
    runCase("hls_2m_segments", 2000000);
    runLiveStream();
    return 0;
}
