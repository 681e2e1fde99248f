// Loads 200k live channels from the loopback provider through the Xtream Codes
// client and measures the total time, the longest stall of the calling (GUI)
// thread while the answer is received, parsed and delivered, and the peak
// resident memory of the client's process. A 1 ms timer on the calling thread
// records the largest gap between its ticks.
//
// The provider runs in this process and the client in a child process of its
// own, so that the child's peak RSS (VmHWM, its mark reset before each round)
// counts only what the client holds: the body as it arrives, the parse and the
// delivered records, not the provider's copy of the answer.

#include "xtreamcodes/client/Client.h"

#include "BenchSupport.h"

#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

using namespace xtreamcodes;

namespace {

constexpr int kItems = 200000;

struct Round
{
    qint64 totalMs = 0;
    qint64 maxGapMs = 0;  // longest wall-clock gap between two ticks
    double maxBusyMs = 0; // most CPU time the thread itself spent between two ticks
    qsizetype items = 0;
    double rssBeforeMb = 0;
    double peakRssMb = 0;
};

// A "kB" figure of /proc/self/status, in MB.
double statusMb(const char *key)
{
    const double kb = bench::statusKb(key);
    return kb < 0 ? -1 : kb / 1024.0;
}

// Hands freed memory back and restarts the kernel's peak-RSS mark from now.
bool resetPeak()
{
    malloc_trim(0);
    return bench::resetPeakRss();
}

double threadCpuMs()
{
    return bench::threadCpuSeconds() * 1000.0;
}

Round runRound(const Client::ConnectionParams &params)
{
    Round round;
    resetPeak();
    round.rssBeforeMb = statusMb("VmRSS:");
    Client client(params);

    QElapsedTimer sinceTick;
    double cpuAtTick = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double cpu = threadCpuMs();
        round.maxGapMs = std::max(round.maxGapMs, sinceTick.elapsed());
        round.maxBusyMs = std::max(round.maxBusyMs, cpu - cpuAtTick);
        cpuAtTick = cpu;
        sinceTick.restart();
    });

    QEventLoop loop;
    QElapsedTimer total;
    QObject::connect(&client, &Client::liveStreamItemsReady, &loop,
                     [&](const ApiResult<QList<LiveStreamItem>> &result) {
                         round.items = result.value.size();
                         loop.quit();
                     });
    QObject::connect(&client, &Client::requestFailed, &loop, [&](const QString &, const QString &message) {
        std::fprintf(stderr, "request failed: %s\n", qPrintable(message));
        loop.quit();
    });

    total.start();
    sinceTick.start();
    cpuAtTick = threadCpuMs();
    ticker.start();
    QFuture<ApiResult<QList<LiveStreamItem>>> future = client.liveStreamItems();
    loop.exec();
    // One more tick, so that a stall at the very end of the delivery is seen.
    QEventLoop settle;
    QTimer::singleShot(5, &settle, &QEventLoop::quit);
    settle.exec();
    round.totalMs = total.elapsed();
    ticker.stop();
    round.peakRssMb = statusMb("VmHWM:");
    return round;
}

// The one-minute load average, printed beside the figures: wall-clock stalls
// grow on a machine with more runnable threads than cores.
double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The client's side: runs the rounds against the provider at `port` and prints the figures.
int runClient(const QString &port, const QString &username, const QString &password, qint64 bodySize)
{
    testsupport::TestHome home;
    Client::ConnectionParams params;
    params.server = QStringLiteral("http://127.0.0.1");
    params.port = port;
    params.username = username;
    params.password = password;
    params.profileKey = QStringLiteral("bench");

    constexpr int kRounds = 3;
    const double bodyMb = double(bodySize) / (1024.0 * 1024.0);
    qint64 bestTotal = std::numeric_limits<qint64>::max();
    qint64 worstGap = 0;
    double worstBusy = 0;
    double worstPeak = 0;
    double worstGrowth = 0;
    qint64 sumTotal = 0;
    qsizetype items = 0;
    for (int i = 0; i < kRounds; ++i) {
        const Round round = runRound(params);
        bestTotal = std::min(bestTotal, round.totalMs);
        worstGap = std::max(worstGap, round.maxGapMs);
        worstBusy = std::max(worstBusy, round.maxBusyMs);
        worstPeak = std::max(worstPeak, round.peakRssMb);
        worstGrowth = std::max(worstGrowth, round.peakRssMb - round.rssBeforeMb);
        sumTotal += round.totalMs;
        items = round.items;
        std::printf("xtream_client_round_%d_total: %lld ms\n", i + 1, static_cast<long long>(round.totalMs));
        std::printf("xtream_client_round_%d_gui_stall: %lld ms\n", i + 1,
                    static_cast<long long>(round.maxGapMs));
        std::printf("xtream_client_round_%d_gui_busy: %.1f ms\n", i + 1, round.maxBusyMs);
        std::printf("xtream_client_round_%d_rss_before: %.1f MB\n", i + 1, round.rssBeforeMb);
        std::printf("xtream_client_round_%d_peak_rss: %.1f MB\n", i + 1, round.peakRssMb);
    }
    std::printf("xtream_client_items: %lld items\n", static_cast<long long>(items));
    std::printf("xtream_client_body: %.1f MB\n", bodyMb);
    std::printf("xtream_client_total_best: %lld ms\n", static_cast<long long>(bestTotal));
    std::printf("xtream_client_total_mean: %lld ms\n", static_cast<long long>(sumTotal / kRounds));
    std::printf("xtream_client_gui_stall_max: %lld ms\n", static_cast<long long>(worstGap));
    std::printf("xtream_client_gui_busy_max: %.1f ms\n", worstBusy);
    // Peak of the whole client process (Qt itself included) and its growth
    // during a round, each against the body size.
    std::printf("xtream_client_peak_rss: %.1f MB\n", worstPeak);
    std::printf("xtream_client_peak_rss_per_body: %.2f x\n", worstPeak / bodyMb);
    std::printf("xtream_client_peak_rss_growth: %.1f MB\n", worstGrowth);
    std::printf("xtream_client_peak_rss_growth_per_body: %.2f x\n", worstGrowth / bodyMb);
    std::printf("xtream_client_machine_load: %.1f\n", loadAverage());
    std::fflush(stdout);
    return items == kItems ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Debug lines would only add noise to the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == u"--client")
        return runClient(args.at(2), args.at(3), args.at(4), args.at(5).toLongLong());

    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = kItems;
    spec.liveCategories = 60;
    testsupport::XtreamStandIn standIn(spec);
    // Build the answer once before measuring; the provider's own work is not ours.
    const qsizetype bodySize = standIn.catalogue().liveStreamsJson().size();

    // The provider answers on its own thread; this one only waits for the client.
    const int exitCode =
        bench::runSelf({QStringLiteral("--client"), standIn.port(), standIn.account().username,
                        standIn.account().password, QString::number(bodySize)});
    if (exitCode < 0) {
        std::fprintf(stderr, "client process failed\n");
        return 1;
    }
    return exitCode;
}
