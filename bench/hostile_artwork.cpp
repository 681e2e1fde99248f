// Artwork built to hurt, fed to the image cache from a loopback server: the
// vector documents that would exhaust a decoder (a deep chain of reused
// elements, a fan-out of reused groups, a tiny dash pattern, thirty embedded
// pictures of 7000 x 7000 pixels), a progressive JPEG whose header claims 60
// megapixels, the largest raster pictures each kind allows (JPEG backdrops
// sent in one scan and progressively, PNG posters and icons at the pixel
// limit), pictures that got past readings beside the decoder (JPEGs whose
// scans or frame hide behind bytes the decoder skips, a sequential JPEG in
// several scans, a GIF whose logical screen dwarfs its picture; some asked
// for four at once), a backdrop sent without end while the window's thread
// is busy, and how long an ordinary poster waits behind 24 servers that drip
// just above the rate floor. Then pictures that spent after every check
// beside their decoder: PNG icons made of compressed text chunks, pictures
// stored at one byte or one bit a pixel that grew when scaled, a progressive
// JPEG with a restart marker before every block (alone and four at once),
// and how long an ordinary poster waits behind four of them. Last, PNG
// posters whose every row is Paeth-filtered (just over a second of decoding
// each): what asking for a failed one again costs, and how long an ordinary
// poster waits beside a page of 48 of them.
//
// For each picture: the wall time until the cache reports it, the CPU time
// the process spent on it and how far its resident memory rose.
#include "BenchSupport.h"
#include "ImageCacheBench.h"
#include "ProcessCpu.h"
#include "core/net/DownloadLimits.h"
#include "imagecache/HostileArt.h"
#include "imagecache/TestImages.h"
#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

using imagecache::Kind;
using imagecache::Service;

namespace {

// Serves `body` through a fresh service, asked for `copies` times at once
// under different URLs, and prints what it cost.
void measure(const QString &root, testsupport::HttpServer &server, const char *name, const QByteArray &body,
             Kind kind, int copies = 1)
{
    const QString path = QStringLiteral("/%1").arg(QLatin1String(name));
    server.route(path, testsupport::HttpResponse::ok(body, "application/octet-stream"));
    Service service(root + QLatin1Char('/') + QLatin1String(name));
    imagecachebench::Tally tally(service);
    bench::resetPeakRss();
    const double rssBefore = bench::statusKb("VmRSS:");
    const double cpuBefore = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < copies; ++i) {
        QUrl url = server.url(path);
        url.setQuery(QStringLiteral("copy=%1").arg(i));
        service.fetch(url.toString(), kind);
    }
    tally.waitFor(copies);
    const bool ready = tally.ready == copies;
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double cpuMs = (bench::processCpuSeconds() - cpuBefore) * 1e3;
    const double peakGrowthMb = (bench::statusKb("VmHWM:") - rssBefore) / 1024.0;
    const QString prefix = QLatin1String(name);
    bench::printFigure(qPrintable(prefix + QStringLiteral("_body")), body.size() / 1024.0, "KB");
    bench::printFigure(qPrintable(prefix + QStringLiteral("_decoded")), ready ? 1 : 0, "bool");
    bench::printFigure(qPrintable(prefix + QStringLiteral("_wall")), wallMs, "ms");
    bench::printFigure(qPrintable(prefix + QStringLiteral("_cpu")), cpuMs, "ms");
    bench::printFigure(qPrintable(prefix + QStringLiteral("_peak_rss_growth")), peakGrowthMb, "MB");
}

QByteArray encoded(const QImage &image, const char *format, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The largest picture of `pixels` pixels at the shape of `kind`, in two flat
// colours so that it stays small on the wire.
QImage largest(Kind kind)
{
    const qint64 pixels = imagecache::maxSourcePixels(kind);
    const double aspect = double(imagecache::maxWidth(kind)) / imagecache::targetHeight(kind) / 2;
    const int height = int(std::sqrt(double(pixels) / aspect));
    const int width = int(pixels / height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 140));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(230, 170, 30));
    return image;
}

// 24 posters dripping at 2 KB a second (above the floor of every rate
// window) are asked for first; an ordinary poster from the same server is
// asked for right after them, and a second one 3 s later, when the slow lane
// is full and the drips still to start take their turns in the fast lane.
// Each figure is the time from its request to its picture.
void benchDripQueue(const QString &root, testsupport::HttpServer &server)
{
    QImage noise(170, 170, QImage::Format_RGB32);
    quint32 seed = 11;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    testsupport::HttpResponse drip =
        testsupport::HttpResponse::ok(testimages::encode(noise, "JPEG", 95), "image/jpeg");
    drip.bytesPerSecond = 2 * 1024;
    drip.chunkSize = 512;
    for (int i = 0; i < 24; ++i)
        server.route(QStringLiteral("/drip%1.jpg").arg(i), drip);
    const QByteArray poster = testimages::jpeg({1000, 1500});
    server.route(QStringLiteral("/ordinary.jpg"), testsupport::HttpResponse::ok(poster, "image/jpeg"));
    server.route(QStringLiteral("/later.jpg"), testsupport::HttpResponse::ok(poster, "image/jpeg"));
    Service service(root + QStringLiteral("/drip"));
    const QString ordinary = server.url(QStringLiteral("/ordinary.jpg")).toString();
    const QString later = server.url(QStringLiteral("/later.jpg")).toString();
    QElapsedTimer wall;
    QElapsedTimer laterWall;
    double ordinarySeconds = -1;
    double laterSeconds = -1;
    QEventLoop loop;
    QObject::connect(&service, &Service::imageReady, &loop, [&](const QString &url) {
        if (url == ordinary)
            ordinarySeconds = wall.elapsed() / 1000.0;
        if (url == later)
            laterSeconds = laterWall.elapsed() / 1000.0;
        if (ordinarySeconds >= 0 && laterSeconds >= 0)
            loop.quit();
    });
    wall.start();
    for (int i = 0; i < 24; ++i)
        service.fetch(server.url(QStringLiteral("/drip%1.jpg").arg(i)).toString(), Kind::Poster);
    service.fetch(ordinary, Kind::Poster);
    QTimer::singleShot(3000, &loop, [&] {
        laterWall.start();
        service.fetch(later, Kind::Poster);
    });
    loop.exec();
    bench::printFigure("poster_behind_24_drips_wait", ordinarySeconds, "s");
    bench::printFigure("poster_3s_after_24_drips_wait", laterSeconds, "s");
    service.clearPending();
}

// A backdrop sent without end at loopback speed while the window's thread is
// held for half a second (a long paint or a database step): what the process
// took in meanwhile, and how soon the size bound ended the download after.
void benchEndlessWhileBusy(const QString &root, testsupport::HttpServer &server)
{
    const QString path = QStringLiteral("/endless.jpg");
    testsupport::HttpResponse endless = testsupport::HttpResponse::ok("0123456789abcdef", "image/jpeg");
    endless.endless = true;
    endless.hold = true;
    server.route(path, endless);
    Service service(root + QStringLiteral("/endless"));
    imagecachebench::Tally tally(service);
    bench::resetPeakRss();
    const double rssBefore = bench::statusKb("VmRSS:");
    const qint64 sentBefore = server.bodyBytesSent();
    service.fetch(server.url(path).toString(), Kind::Backdrop);
    while (server.requestCount(path) == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    server.release();
    QThread::msleep(500);
    const qint64 sentWhileBusy = server.bodyBytesSent() - sentBefore;
    QElapsedTimer afterBusy;
    afterBusy.start();
    tally.waitFor(1);
    server.resetRelease();
    bench::printFigure("endless_backdrop_window_busy_sent", sentWhileBusy / 1048576.0, "MB");
    bench::printFigure("endless_backdrop_window_busy_peak_rss_growth",
                       (bench::statusKb("VmHWM:") - rssBefore) / 1024.0, "MB");
    bench::printFigure("endless_backdrop_window_busy_ended_after", afterBusy.nsecsElapsed() / 1e6, "ms");
}

// Four copies of `body` asked for as backdrops, then an ordinary poster: how
// long the poster takes to show while they decode.
void benchPosterBehindDecodes(const QString &root, testsupport::HttpServer &server, const char *name,
                              const QByteArray &body)
{
    const QString path = QStringLiteral("/behind_%1").arg(QLatin1String(name));
    server.route(path, testsupport::HttpResponse::ok(body, "application/octet-stream"));
    server.route(QStringLiteral("/ordinary_behind.jpg"),
                 testsupport::HttpResponse::ok(testimages::jpeg({1000, 1500}), "image/jpeg"));
    Service service(root + QStringLiteral("/behind_") + QLatin1String(name));
    const QString ordinary = server.url(QStringLiteral("/ordinary_behind.jpg")).toString();
    QEventLoop loop;
    bool shown = false;
    const auto done = [&](const QString &url) {
        if (url == ordinary) {
            shown = true;
            loop.quit();
        }
    };
    QObject::connect(&service, &Service::imageReady, &loop, done);
    QObject::connect(&service, &Service::imageFailed, &loop, done);
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < 4; ++i) {
        QUrl url = server.url(path);
        url.setQuery(QStringLiteral("copy=%1").arg(i));
        service.fetch(url.toString(), Kind::Backdrop);
    }
    service.fetch(ordinary, Kind::Poster);
    if (!shown)
        loop.exec();
    bench::printFigure(qPrintable(QStringLiteral("poster_behind_4_%1_wait").arg(QLatin1String(name))),
                       wall.elapsed() / 1000.0, "s");
    QThreadPool::globalInstance()->waitForDone();
}

// A page of 48 crafted PNG posters (each just over a second of one core to
// decode) is asked for, and an ordinary poster 1.5 s later: how long that
// poster waits, and what the page cost until every crafted poster had its
// outcome. Then the page is asked for again, as a grid painted once more
// asks: what the second request of each failed poster costs.
void benchPosterBesidePaethPage(const QString &root, testsupport::HttpServer &server)
{
    constexpr int kCrafted = 48;
    const QString crafted = QStringLiteral("/paeth_page.png");
    server.route(crafted, testsupport::HttpResponse::ok(hostileart::pngPaethFiltered(), "image/png"));
    server.route(QStringLiteral("/ordinary_beside_page.jpg"),
                 testsupport::HttpResponse::ok(testimages::jpeg({1000, 1500}), "image/jpeg"));
    Service service(root + QStringLiteral("/paeth_page"));
    const QString ordinary = server.url(QStringLiteral("/ordinary_beside_page.jpg")).toString();
    QStringList page;
    for (int i = 0; i < kCrafted; ++i) {
        QUrl url = server.url(crafted);
        url.setQuery(QStringLiteral("copy=%1").arg(i));
        page << url.toString();
    }
    int craftedOutcomes = 0;
    double ordinarySeconds = -1;
    QElapsedTimer ordinaryWall;
    QEventLoop loop;
    const auto outcome = [&](const QString &url) {
        if (url == ordinary)
            ordinarySeconds = ordinaryWall.nsecsElapsed() / 1e9;
        else
            ++craftedOutcomes;
        if (ordinarySeconds >= 0 && craftedOutcomes >= kCrafted)
            loop.quit();
    };
    QObject::connect(&service, &Service::imageReady, &loop, outcome);
    QObject::connect(&service, &Service::imageFailed, &loop, outcome);
    const double cpuBefore = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (const QString &url : std::as_const(page))
        service.fetch(url, Kind::Poster);
    QTimer::singleShot(1500, &loop, [&] {
        ordinaryWall.start();
        service.fetch(ordinary, Kind::Poster);
    });
    loop.exec();
    bench::printFigure("poster_1_5s_after_48_paeth_png_wait", ordinarySeconds, "s");
    bench::printFigure("paeth_png_posters_x48_cpu", bench::processCpuSeconds() - cpuBefore, "s");
    bench::printFigure("paeth_png_posters_x48_wall", wall.nsecsElapsed() / 1e9, "s");

    // The same page asked for again.
    const int requestsBefore = server.requestCount(crafted);
    craftedOutcomes = 0;
    const double repeatCpuBefore = bench::processCpuSeconds();
    QElapsedTimer repeatWall;
    repeatWall.start();
    for (const QString &url : std::as_const(page))
        service.fetch(url, Kind::Poster);
    if (craftedOutcomes < kCrafted)
        loop.exec();
    bench::printFigure("paeth_png_posters_x48_repeat_cpu",
                       (bench::processCpuSeconds() - repeatCpuBefore) * 1e3, "ms");
    bench::printFigure("paeth_png_posters_x48_repeat_wall", repeatWall.nsecsElapsed() / 1e6, "ms");
    bench::printFigure("paeth_png_posters_x48_repeat_downloads",
                       double(server.requestCount(crafted) - requestsBefore), "requests");
}

// One crafted PNG poster asked for twice: what the second request costs.
void benchFailedPosterAskedAgain(const QString &root, testsupport::HttpServer &server)
{
    const QString path = QStringLiteral("/paeth_again.png");
    server.route(path, testsupport::HttpResponse::ok(hostileart::pngPaethFiltered(), "image/png"));
    Service service(root + QStringLiteral("/paeth_again"));
    imagecachebench::Tally tally(service);
    const QString url = server.url(path).toString();
    const double firstCpu = bench::processCpuSeconds();
    service.fetch(url, Kind::Poster);
    tally.waitFor(1);
    bench::printFigure("paeth_png_poster_first_request_cpu", (bench::processCpuSeconds() - firstCpu) * 1e3,
                       "ms");
    const double againCpu = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    service.fetch(url, Kind::Poster);
    tally.waitFor(2);
    bench::printFigure("paeth_png_poster_second_request_cpu", (bench::processCpuSeconds() - againCpu) * 1e3,
                       "ms");
    bench::printFigure("paeth_png_poster_second_request_wall", wall.nsecsElapsed() / 1e6, "ms");
    bench::printFigure("paeth_png_poster_downloads", double(server.requestCount(path)), "requests");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    imagecachebench::Run run(argc, argv);
    testsupport::HttpServer &server = run.server;
    const QString &root = run.root;

    if (run.wanted("svg")) {
        measure(root, server, "svg_use_chain", hostileart::useChain(), Kind::Poster);
        measure(root, server, "svg_use_fan_out", hostileart::useFanOut(), Kind::Icon);
        measure(root, server, "svg_tiny_dashes_34k", hostileart::tinyDashes(), Kind::Icon);
        measure(root, server, "svg_tiny_dashes_1m", hostileart::tinyDashes(1024 * 1024), Kind::Icon);
        measure(root, server, "svg_embedded_rasters", hostileart::embeddedRasters(), Kind::Backdrop);
    }
    if (run.wanted("raster")) {
        // Each body is made before it is measured, so that the picture it was
        // encoded from is gone by then.
        const QList<std::pair<const char *, std::function<QByteArray()>>> rasters = {
            {"progressive_jpeg_claiming_60mp",
             [] {
                 return hostileart::progressiveJpegClaiming({8000, 7500});
             }},
            {"largest_progressive_jpeg_backdrop",
             [] { return encoded(largest(Kind::Backdrop), "jpeg", true); }},
            {"progressive_jpeg_backdrop_20mp",
             [] { return encoded(QImage(6000, 3375, QImage::Format_RGB32), "jpeg", true); }},
            {"largest_baseline_jpeg_backdrop",
             [] { return encoded(largest(Kind::Backdrop), "jpeg", false); }},
            {"largest_png_backdrop", [] { return encoded(largest(Kind::Backdrop), "png", false); }},
            {"largest_png_poster", [] { return encoded(largest(Kind::Poster), "png", false); }},
            {"largest_png_icon", [] { return encoded(largest(Kind::Icon), "png", false); }},
        };
        const Kind kinds[] = {Kind::Backdrop, Kind::Backdrop, Kind::Backdrop, Kind::Backdrop,
                              Kind::Backdrop, Kind::Poster,   Kind::Icon};
        for (qsizetype i = 0; i < rasters.size(); ++i) {
            const QByteArray body = rasters[i].second();
            measure(root, server, rasters[i].first, body, kinds[i]);
        }
    }
    if (run.wanted("bypass")) {
        // Pictures that got past a reading of the markers or of the header
        // beside the decoder; the decoders themselves bound them now.
        const QList<std::tuple<const char *, std::function<QByteArray()>, Kind, int>> bypasses = {
            {"jpeg_sequential_in_several_scans", [] { return hostileart::jpegSequentialInSeveralScans(); },
             Kind::Backdrop, 1},
            {"jpeg_sequential_in_several_scans_x4", [] { return hostileart::jpegSequentialInSeveralScans(); },
             Kind::Backdrop, 4},
            {"jpeg_scans_behind_stuffing", [] { return hostileart::jpegScansBehindStuffing(); }, Kind::Poster,
             1},
            {"jpeg_frame_behind_stuffing", [] { return hostileart::jpegFrameBehindStuffing(); },
             Kind::Backdrop, 1},
            {"gif_56mp_screen_icon", [] { return hostileart::gifScreenFarLargerThanItsPicture(); },
             Kind::Icon, 1},
            {"gif_56mp_screen_icon_x4", [] { return hostileart::gifScreenFarLargerThanItsPicture(); },
             Kind::Icon, 4},
            {"gif_56mp_screen_backdrop", [] { return hostileart::gifScreenFarLargerThanItsPicture(); },
             Kind::Backdrop, 1},
        };
        for (const auto &[name, make, kind, copies] : bypasses)
            measure(root, server, name, make(), kind, copies);
    }
    if (run.wanted("decoders")) {
        // Pictures that spent after the checks beside their decoder: text
        // chunks inflated and kept, pictures made 32-bit after the reader's
        // allocation check, blocks decoded in full under the count of visits.
        const QList<std::tuple<const char *, std::function<QByteArray()>, Kind, int>> spenders = {
            {"png_text_chunks_150k", [] { return hostileart::pngWithTextChunks(20); }, Kind::Icon, 1},
            {"png_text_chunks_150k_x4", [] { return hostileart::pngWithTextChunks(20); }, Kind::Icon, 4},
            {"png_text_chunks_1850k", [] { return hostileart::pngWithTextChunks(240); }, Kind::Icon, 1},
            {"bmp_rle8_60mp_backdrop",
             [] {
                 return hostileart::bmpRle8Claiming({10000, 6000});
             },
             Kind::Backdrop, 1},
            {"bmp_rle8_60mp_backdrop_x4",
             [] {
                 return hostileart::bmpRle8Claiming({10000, 6000});
             },
             Kind::Backdrop, 4},
            {"bmp_rle8_32mp_backdrop_x4",
             [] {
                 return hostileart::bmpRle8Claiming({8000, 4000});
             },
             Kind::Backdrop, 4},
            {"paletted_png_60mp_backdrop",
             [] {
                 return hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Indexed8);
             },
             Kind::Backdrop, 1},
            {"paletted_png_60mp_backdrop_x4",
             [] {
                 return hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Indexed8);
             },
             Kind::Backdrop, 4},
            {"mono_png_60mp_backdrop",
             [] {
                 return hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Mono);
             },
             Kind::Backdrop, 1},
            {"jpeg_restart_every_block", [] { return hostileart::jpegRestartBeforeEveryBlock(); },
             Kind::Backdrop, 1},
            {"jpeg_restart_every_block_x4", [] { return hostileart::jpegRestartBeforeEveryBlock(); },
             Kind::Backdrop, 4},
        };
        for (const auto &[name, make, kind, copies] : spenders)
            measure(root, server, name, make(), kind, copies);
        benchPosterBehindDecodes(root, server, "paletted_png_60mp",
                                 hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Indexed8));
        benchPosterBehindDecodes(root, server, "jpeg_restart_every_block",
                                 hostileart::jpegRestartBeforeEveryBlock());
    }
    if (run.wanted("page")) {
        measure(root, server, "paeth_png_poster", hostileart::pngPaethFiltered(), Kind::Poster);
        benchFailedPosterAskedAgain(root, server);
        benchPosterBesidePaethPage(root, server);
    }
    if (run.wanted("endless"))
        benchEndlessWhileBusy(root, server);
    if (run.wanted("drip")) {
        net::resetDownloadLimits();
        benchDripQueue(root, server);
    }
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
