// Runs a full speed test (ten seconds down, ten seconds up) against a loopback
// stand-in that sends and swallows bytes as fast as it can, and reports what a
// person would feel: how late the GUI thread's events ran while the transfers
// went at full rate, and how much resident memory the upload added (its 8 GB
// body must be made while it is sent, never held).
#include "BenchSupport.h"
#include "backend/SpeedTest.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using net::SpeedTest;

namespace {

// Lateness of a 5 ms timer on the GUI thread, per phase.
struct Lateness
{
    QList<double> ms;

    double percentile(double p) const
    {
        if (ms.isEmpty())
            return 0;
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(p * double(sorted.size()))));
    }
    double max() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;

    testsupport::HttpServer server;
    server.route("/ping", testsupport::HttpResponse::ok({}));
    testsupport::HttpResponse down = testsupport::HttpResponse::ok(QByteArray(256 * 1024, 'x'));
    down.endless = true;
    server.route("/down", down);
    server.sinkBodies("/up");
    server.route("/up", testsupport::HttpResponse::ok({}));
    testsupport::accountTestValues().speedTestOrigin = server.baseUrl().toString();

    SpeedTest test;
    Lateness download;
    Lateness upload;
    constexpr int kTickMs = 5;
    QElapsedTimer since;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(kTickMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double late = double(since.nsecsElapsed()) / 1e6 - kTickMs;
        since.restart();
        if (test.phase() == SpeedTest::Download)
            download.ms.append(std::max(late, 0.0));
        else if (test.phase() == SpeedTest::Upload)
            upload.ms.append(std::max(late, 0.0));
    });

    double rssBeforeUploadKb = -1;
    QObject::connect(&test, &SpeedTest::phaseChanged, [&](SpeedTest::Phase phase) {
        if (phase == SpeedTest::Upload) {
            bench::resetPeakRss();
            rssBeforeUploadKb = bench::statusKb("VmRSS:");
        }
    });
    SpeedTest::Result result;
    bool ok = false;
    double peakUploadKb = -1;
    QObject::connect(&test, &SpeedTest::finished, [&](const SpeedTest::Result &r) {
        peakUploadKb = bench::statusKb("VmHWM:");
        result = r;
        ok = true;
        app.quit();
    });
    QObject::connect(&test, &SpeedTest::failed, [&](const QString &reason) {
        std::fprintf(stderr, "speed test failed: %s\n", qPrintable(reason));
        app.quit();
    });

    since.start();
    probe.start();
    test.start();
    app.exec();
    if (!ok)
        return 1;

    std::printf("speed_test_download_rate: %.0f Mbit/s\n", result.downloadMbps);
    std::printf("speed_test_upload_rate: %.0f Mbit/s\n", result.uploadMbps);
    std::printf("speed_test_upload_sent: %.0f MB\n", double(server.sunkBytes()) / 1e6);
    std::printf("speed_test_gui_latency_download_p99: %.1f ms\n", download.percentile(0.99));
    std::printf("speed_test_gui_latency_download_max: %.1f ms\n", download.max());
    std::printf("speed_test_gui_latency_upload_p99: %.1f ms\n", upload.percentile(0.99));
    std::printf("speed_test_gui_latency_upload_max: %.1f ms\n", upload.max());
    std::printf("speed_test_upload_memory_growth: %.1f MB\n", (peakUploadKb - rssBeforeUploadKb) / 1024.0);
    // A run in which a phase moved nothing measured nothing: it fails rather
    // than report rates and latencies of an idle loop.
    if (server.sunkBytes() <= 0 || result.uploadMbps <= 0 || result.downloadMbps <= 0) {
        std::fprintf(stderr, "speed test moved no bytes in a phase: upload %lld bytes received\n",
                     static_cast<long long>(server.sunkBytes()));
        return 1;
    }
    return 0;
}
