// What an HLS playlist of far more segments than any real one costs the
// player: the stream relay reads it before the engine does and refuses it
// past its bounds. Cases: a live playlist of 20 segments (passed on), one of
// 200,000 and one of 2 million (both refused). Figures per case: the wall
// time from the engine's request to the relay's answer, the process's CPU
// time over that, and the growth of the peak resident memory (the server's
// copy of the playlist is made before the peak is reset).

#include "core/net/StreamRelay.h"

#include "BenchSupport.h"

#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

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

// The engine's request through the relay, read to the end; the status line.
QByteArray askThroughRelay(const QUrl &local)
{
    QTcpSocket socket;
    socket.connectToHost(local.host(), quint16(local.port()));
    if (!socket.waitForConnected(10000))
        return {};
    socket.write("GET " + local.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray first;
    while (socket.state() == QAbstractSocket::ConnectedState || socket.bytesAvailable() > 0) {
        socket.waitForReadyRead(1000);
        const QByteArray data = socket.readAll();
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    runCase("hls_20_segments", 20);
    runCase("hls_200k_segments", 200000);
    runCase("hls_2m_segments", 2000000);
    return 0;
}
