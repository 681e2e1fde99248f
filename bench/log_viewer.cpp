// The log viewer under a burst: four threads log 20 000 lines a second for
// ten seconds (or the seconds given as the first argument) while the viewer
// is open with a search active. Prints the longest and the 99th-percentile
// flush of pending entries into the list, the longest lateness of a 10 ms
// GUI timer (how long the window could not react), and the resident memory
// before and after the burst.
#include "BenchSupport.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"
#include "ui/shell/logs/LogModel.h"
#include "ui/shell/logs/LogsDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kThreads = 4;
constexpr int kLinesPerSecondPerThread = 5000;
using Clock = std::chrono::steady_clock;
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    testsupport::TestHome home;
    logger::install();
    // The log also goes to stderr; keep the terminal from setting the pace.
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    ::close(devNull);

    xui::LogsDialog::showSingleton();
    xui::LogsDialog *viewer = xui::LogsDialog::openInstance();
    viewer->searchEdit()->setText(QStringLiteral("channel 7"));
    // The flushes are run (and timed) here instead of by the viewer's timer.
    for (QTimer *timer : viewer->findChildren<QTimer *>()) {
        if (timer->interval() == 33)
            timer->stop();
    }
    QCoreApplication::processEvents();
    const double rssBefore = bench::statusKb("VmRSS:");

    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<QThread>> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back(QThread::create([t, &stop] {
            const auto period = std::chrono::microseconds(1000000 / kLinesPerSecondPerThread);
            auto next = Clock::now();
            int i = 0;
            while (!stop.load()) {
                qCDebug(lcPlaylists).noquote()
                    << QStringLiteral("item stored writer=%1 name=\"Channel %2 HD\" category=%3")
                           .arg(t)
                           .arg(i)
                           .arg(i % 40);
                ++i;
                next += period;
                std::this_thread::sleep_until(next);
            }
        }));
        writers.back()->start();
    }

    std::vector<double> flushMs;
    QTimer flush;
    flush.setInterval(33);
    QObject::connect(&flush, &QTimer::timeout, viewer, [&] {
        const auto begin = Clock::now();
        viewer->flushPending();
        flushMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    });
    double worstLateMs = 0;
    auto lastTick = Clock::now();
    QTimer heartbeat;
    heartbeat.setInterval(10);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        worstLateMs =
            std::max(worstLateMs, std::chrono::duration<double, std::milli>(now - lastTick).count() - 10);
        lastTick = now;
    });
    flush.start();
    heartbeat.start();
    // A local loop: quitting the application would close (and delete) the viewer.
    QEventLoop burst;
    QTimer::singleShot(seconds * 1000, &burst, &QEventLoop::quit);
    burst.exec();
    stop = true;
    for (auto &writer : writers)
        writer->wait();

    std::sort(flushMs.begin(), flushMs.end());
    bench::printFigure("log_viewer_flush_max", flushMs.empty() ? 0 : flushMs.back(), "ms");
    bench::printFigure("log_viewer_flush_p99",
                       flushMs.empty() ? 0 : flushMs[size_t(0.99 * double(flushMs.size() - 1))], "ms");
    bench::printFigure("log_viewer_gui_latency_max", worstLateMs, "ms");
    bench::printFigure("log_viewer_rss_before", rssBefore / 1024.0, "MiB");
    bench::printFigure("log_viewer_rss_after", bench::statusKb("VmRSS:") / 1024.0, "MiB");
    bench::printFigure("log_viewer_rows_held", viewer->model()->rowCount(), "rows");
    logger::shutdown();
    return 0;
}
