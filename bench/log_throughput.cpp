// Throughput of the log service: 100 000 debug lines from four threads into
// the log with the file on, in an isolated temporary home. Prints the lines
// per second and the 99th percentile of the time one logging call takes.
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kThreads = 4;
constexpr int kLinesPerThread = 25000;
using Clock = std::chrono::steady_clock;
} // namespace

int main(int argc, char **argv)
{
    // The log forwards every message to Qt's standard output as well; send
    // that to stderr, and stderr to /dev/null, so the terminal does not set
    // the pace.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    logger::install();

    std::fflush(stderr);
    const int savedStderr = ::dup(2);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    ::close(devNull);

    std::vector<std::vector<double>> callMicros(kThreads);
    std::vector<std::unique_ptr<QThread>> threads;
    const auto start = Clock::now();
    for (int t = 0; t < kThreads; ++t) {
        callMicros[t].reserve(kLinesPerThread);
        threads.emplace_back(QThread::create([t, &callMicros] {
            for (int i = 0; i < kLinesPerThread; ++i) {
                const auto before = Clock::now();
                qCDebug(lcPlaylists).noquote()
                    << QStringLiteral(
                           "item stored playlist=\"pl_%1\" stream_id=%2 name=\"Channel %2 HD\" category=%3")
                           .arg(t)
                           .arg(i)
                           .arg(i % 40);
                callMicros[t].push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            }
        }));
    }
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        thread->wait();
    logger::flush();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    for (const auto &v : callMicros)
        all.insert(all.end(), v.begin(), v.end());
    std::sort(all.begin(), all.end());
    const auto percentile = [&](double p) { return all[std::size_t(p * double(all.size() - 1))]; };

    const qint64 fileBytes = QFile(logger::logFilePath()).size();

    // Single-thread cost of one call while the ring is filling and once it
    // is full and every call evicts the oldest entry: the two stay alike.
    logger::clear();
    const auto timeCalls = [](int count) {
        const auto begin = Clock::now();
        for (int i = 0; i < count; ++i)
            qCDebug(lcDatabase, "ring probe i=%d", i);
        return std::chrono::duration<double, std::micro>(Clock::now() - begin).count() / count;
    };
    const double fillingMicros = timeCalls(logger::kRingCapacity);
    const double fullMicros = timeCalls(logger::kRingCapacity);
    std::fflush(stderr);
    ::dup2(savedStderr, 2);
    ::close(savedStderr);

    const qsizetype ringSize = logger::snapshot().size();
    logger::shutdown();

    std::printf("log_throughput_lines: %d lines\n", kThreads * kLinesPerThread);
    std::printf("log_throughput: %.0f lines/s\n", double(all.size()) / seconds);
    std::printf("log_call_p50: %.2f us\n", percentile(0.50));
    std::printf("log_call_p99: %.2f us\n", percentile(0.99));
    std::printf("log_call_max: %.2f us\n", all.back());
    std::printf("log_call_mean_ring_filling: %.2f us\n", fillingMicros);
    std::printf("log_call_mean_ring_full: %.2f us\n", fullMicros);
    std::printf("log_file_size: %lld bytes\n", static_cast<long long>(fileBytes));
    std::printf("log_ring_entries: %lld entries\n", static_cast<long long>(ringSize));
    return 0;
}
