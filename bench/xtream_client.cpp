// Loads 200k live channels from the loopback provider through the Xtream Codes
// client and measures the total time and the longest stall of the calling
// (GUI) thread while the answer is received, parsed and delivered. A 1 ms
// timer on the calling thread records the largest gap between its ticks.

#include "xtreamcodes/client/Client.h"

#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace xtreamcodes;

namespace {

struct Round
{
    qint64 totalMs = 0;
    qint64 maxGapMs = 0;  // longest wall-clock gap between two ticks
    double maxBusyMs = 0; // most CPU time the thread itself spent between two ticks
    qsizetype items = 0;
};

// CPU time of the calling thread: separates our own work from time the
// thread merely waited for a core on a loaded machine.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

Round runRound(const testsupport::XtreamStandIn &standIn)
{
    Client::ConnectionParams params;
    params.server = standIn.server();
    params.port = standIn.port();
    params.username = standIn.account().username;
    params.password = standIn.account().password;
    params.profileKey = QStringLiteral("bench");
    Client client(params);

    Round round;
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
    return round;
}

// The one-minute load average, printed beside the figures: wall-clock stalls
// grow on a machine with more runnable threads than cores.
double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    // Debug lines would only add noise to the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    constexpr int kItems = 200000;
    constexpr int kRounds = 3;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = kItems;
    spec.liveCategories = 60;
    testsupport::XtreamStandIn standIn(spec);
    // Build the answer once before measuring; the provider's own work is not ours.
    const qsizetype bodySize = standIn.catalogue().liveStreamsJson().size();

    qint64 bestTotal = std::numeric_limits<qint64>::max();
    qint64 worstGap = 0;
    double worstBusy = 0;
    qint64 sumTotal = 0;
    qsizetype items = 0;
    for (int i = 0; i < kRounds; ++i) {
        const Round round = runRound(standIn);
        bestTotal = std::min(bestTotal, round.totalMs);
        worstGap = std::max(worstGap, round.maxGapMs);
        worstBusy = std::max(worstBusy, round.maxBusyMs);
        sumTotal += round.totalMs;
        items = round.items;
        std::printf("xtream_client_round_%d_total: %lld ms\n", i + 1, static_cast<long long>(round.totalMs));
        std::printf("xtream_client_round_%d_gui_stall: %lld ms\n", i + 1,
                    static_cast<long long>(round.maxGapMs));
        std::printf("xtream_client_round_%d_gui_busy: %.1f ms\n", i + 1, round.maxBusyMs);
    }
    std::printf("xtream_client_items: %lld items\n", static_cast<long long>(items));
    std::printf("xtream_client_body: %.1f MB\n", double(bodySize) / (1024.0 * 1024.0));
    std::printf("xtream_client_total_best: %lld ms\n", static_cast<long long>(bestTotal));
    std::printf("xtream_client_total_mean: %lld ms\n", static_cast<long long>(sumTotal / kRounds));
    std::printf("xtream_client_gui_stall_max: %lld ms\n", static_cast<long long>(worstGap));
    std::printf("xtream_client_gui_busy_max: %.1f ms\n", worstBusy);
    std::printf("xtream_client_machine_load: %.1f\n", loadAverage());
    return items == kItems ? 0 : 1;
}
