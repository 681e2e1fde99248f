// The artwork cache under load: 5000 posters (1000x1500 JPEGs) fetched from a
// loopback server as a grid would ask for them, 2000 hits on the scaled disk
// files, a prune of 200 000 files totalling 2.1 GB, and how soon the posters
// on screen appear after a fast scroll through a long grid.
//
// The event loop of the GUI thread is watched throughout: its longest gap is
// the worst stall a user would feel.
#include "BenchSupport.h"
#include "ImageCacheBench.h"
#include "core/net/HttpClient.h"
#include "imagecache/DiskPrune.h"
#include "imagecache/TestImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

#include <memory>

using imagecache::Kind;
using imagecache::Service;
using imagecachebench::Tally;

namespace {

// The longest gap between two ticks of a 1 ms timer on the GUI thread, in wall
// time and in the thread's own CPU time. On a busy machine the wall gap also
// holds time the thread merely waited for a core; the CPU gap is the work the
// thread did without returning to its event loop.
class StallMeter
{
public:
    StallMeter()
    {
        m_ticker.setInterval(1);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_wall.start();
        m_cpu = bench::threadCpuSeconds();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    // Starts the gap anew: for a call the caller times apart.
    void restart()
    {
        m_wall.restart();
        m_cpu = bench::threadCpuSeconds();
    }
    void print(const char *prefix) const
    {
        bench::printFigure(qPrintable(QStringLiteral("%1_gui_stall_max").arg(QLatin1String(prefix))),
                           m_longestWallNs / 1e6, "ms");
        bench::printFigure(qPrintable(QStringLiteral("%1_gui_busy_max").arg(QLatin1String(prefix))),
                           m_longestCpuS * 1e3, "ms");
    }

private:
    void tick()
    {
        const double cpu = bench::threadCpuSeconds();
        m_longestWallNs = std::max(m_longestWallNs, m_wall.nsecsElapsed());
        m_longestCpuS = std::max(m_longestCpuS, cpu - m_cpu);
        m_wall.restart();
        m_cpu = cpu;
    }
    QTimer m_ticker;
    QElapsedTimer m_wall;
    double m_cpu = 0;
    qint64 m_longestWallNs = 0;
    double m_longestCpuS = 0;
};

constexpr int kPosters = 5000;
constexpr int kDiskHits = 2000;
constexpr int kPruneFiles = 200000;
constexpr qint64 kPruneTotal = 2100LL * 1024 * 1024; // 2.1 GB in all
constexpr int kBatch = 30;                           // posters a grid asks for per frame
constexpr int kFrameMs = 16;

QString posterUrl(const testsupport::HttpServer &server, const QString &set, int i)
{
    return server.url(QStringLiteral("/%1/%2.jpg").arg(set).arg(i)).toString();
}

// Posters asked for the way a scrolling grid asks: a batch per frame.
void fetchInFrames(Service &service, const QStringList &urls, qint64 *slowestCallNs, double *busiestCallS)
{
    auto *feeder = new QTimer;
    feeder->setInterval(kFrameMs);
    int next = 0;
    QObject::connect(feeder, &QTimer::timeout,
                     [&service, &urls, slowestCallNs, busiestCallS, feeder, next]() mutable {
                         for (int i = 0; i < kBatch && next < urls.size(); ++i, ++next) {
                             QElapsedTimer call;
                             call.start();
                             const double cpu = bench::threadCpuSeconds();
                             service.fetch(urls[next], Kind::Poster);
                             // The very first call also sets up the thread's network client.
                             if (next > 0) {
                                 *slowestCallNs = std::max(*slowestCallNs, call.nsecsElapsed());
                                 *busiestCallS = std::max(*busiestCallS, bench::threadCpuSeconds() - cpu);
                             }
                         }
                         if (next >= urls.size())
                             feeder->deleteLater();
                     });
    feeder->start();
}

// The same downloads straight through the network layer, six at a time,
// nothing decoded: the rate the loopback server and the network stack allow.
void benchRawDownloads(testsupport::HttpServer &server)
{
    QNetworkAccessManager *manager = net::HttpClient::instance()->manager();
    int started = 0, done = 0;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        if (started >= kPosters)
            return;
        QNetworkReply *reply =
            manager->get(QNetworkRequest(QUrl(posterUrl(server, QStringLiteral("raw"), started++))));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
            reply->readAll();
            reply->deleteLater();
            if (++done == kPosters)
                loop.quit();
            startNext();
        });
    };
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < Service::kMaxDownloads; ++i)
        startNext();
    loop.exec();
    bench::printFigure("raw_5000_downloads_total", total.nsecsElapsed() / 1e9, "s");
}

void benchDownloads(const QString &root, testsupport::HttpServer &server)
{
    Service service(root);
    Tally tally(service);
    QStringList urls;
    for (int i = 0; i < kPosters; ++i)
        urls << posterUrl(server, QStringLiteral("p"), i);

    StallMeter gaps;
    int deepestBacklog = 0;
    QTimer backlog;
    backlog.setInterval(5);
    QObject::connect(&backlog, &QTimer::timeout,
                     [&] { deepestBacklog = std::max(deepestBacklog, service.poolJobsRunning()); });
    backlog.start();
    qint64 slowestCall = 0;
    double busiestCall = 0;
    QElapsedTimer total;
    total.start();
    gaps.start();
    fetchInFrames(service, urls, &slowestCall, &busiestCall);
    tally.waitFor(kPosters);
    gaps.stop();
    const double seconds = total.nsecsElapsed() / 1e9;
    bench::printFigure("download_5000_posters_total", seconds, "s");
    bench::printFigure("download_posters_per_second", kPosters / seconds, "1/s");
    bench::printFigure("download_failed", tally.failed, "count");
    gaps.print("download");
    bench::printFigure("download_decode_backlog_max", deepestBacklog, "jobs");
    bench::printFigure("download_peak_rss", bench::statusKb("VmHWM:") / 1024.0, "MB");
    bench::printFigure("download_fetch_call_max", slowestCall / 1e3, "us");
    bench::printFigure("download_fetch_call_cpu_max", busiestCall * 1e6, "us");
}

void benchDiskHits(const QString &root, testsupport::HttpServer &server)
{
    Service service(root);                        // a new run: memory empty, files on disk
    QThreadPool::globalInstance()->waitForDone(); // its start-up prune (under budget)
    Tally tally(service);
    const int requestsBefore = server.requestCount();

    StallMeter gaps;
    QElapsedTimer total;
    total.start();
    gaps.start();
    QElapsedTimer issue;
    issue.start();
    for (int i = 0; i < kDiskHits; ++i)
        service.fetch(posterUrl(server, QStringLiteral("p"), i), Kind::Poster);
    const double issueMs = issue.nsecsElapsed() / 1e6;
    gaps.restart(); // the caller's own loop of 2000 calls is timed apart
    tally.waitFor(kDiskHits);
    gaps.stop();
    bench::printFigure("disk_hits_2000_total", total.nsecsElapsed() / 1e9, "s");
    bench::printFigure("disk_hits_issue_2000_calls", issueMs, "ms");
    gaps.print("disk_hits");
    bench::printFigure("disk_hits_network_requests", server.requestCount() - requestsBefore, "count");
}

void benchPrune(const QString &root)
{
    // 200 000 sparse files (nothing written), ages spread over a year, in the
    // four kind folders.
    const qint64 each = kPruneTotal / kPruneFiles;
    const QStringList folders{"poster", "thumb", "backdrop", "icon"};
    for (const QString &f : folders)
        QDir().mkpath(root + '/' + f);
    const QDateTime now = QDateTime::currentDateTime();
    QElapsedTimer made;
    made.start();
    for (int i = 0; i < kPruneFiles; ++i) {
        QFile file(root + QStringLiteral("/%1/%2.jpg").arg(folders[i % 4]).arg(i));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(i < kPruneTotal % kPruneFiles ? each + 1 : each))
            return;
        file.setFileTime(now.addSecs(-qint64((i * 7919LL) % (365 * 86400))),
                         QFileDevice::FileModificationTime);
    }
    bench::printFigure("prune_setup_files", kPruneFiles, "count");
    bench::printFigure("prune_setup_time", made.nsecsElapsed() / 1e9, "s");

    QSettings().setValue(QLatin1String(Service::kDiskSettingsKey), 2048);
    StallMeter gaps;
    QElapsedTimer total;
    total.start();
    gaps.start();
    QElapsedTimer construct;
    construct.start();
    Service service(root); // schedules the prune
    const double constructMs = construct.nsecsElapsed() / 1e6;
    QEventLoop loop;
    QObject::connect(&service, &Service::pruneFinished, &loop, &QEventLoop::quit);
    loop.exec();
    gaps.stop();
    bench::printFigure("prune_200k_files_2100MB", total.nsecsElapsed() / 1e9, "s");
    bench::printFigure("prune_service_construction", constructMs, "ms");
    gaps.print("prune");
    int left = 0;
    qint64 bytes = 0;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++left;
        bytes += it.fileInfo().size();
    }
    bench::printFigure("prune_files_deleted", kPruneFiles - left, "count");
    bench::printFigure("prune_left_MB", bytes / 1048576.0, "MB");
}

// A grid of 6 posters a row, 4 rows on screen, flung through 100 rows in 2 s
// (a row every 20 ms) and then left still. The posters of the last screen are
// the ones the user waits for. Each answer of the server takes 100 ms, as a
// far-away artwork host would.
enum class Strategy { AsBuilt, ClearPendingAtRest, DropWaitingOffScreen };

void benchScroll(const QString &root, testsupport::HttpServer &slowServer, Strategy strategy,
                 const char *name)
{
    constexpr int kColumns = 6, kRowsOnScreen = 4, kRows = 100, kRowMs = 20;
    QDir(root).removeRecursively();
    Service service(root);
    QHash<QString, qint64> arrived; // URL -> ms after the scroll stopped
    QElapsedTimer sinceStop;
    auto url = [&](int row, int col) {
        return posterUrl(slowServer, QStringLiteral("s%1").arg(int(strategy)), row * kColumns + col);
    };
    QObject::connect(&service, &Service::imageReady, [&](const QString &u) {
        if (sinceStop.isValid())
            arrived.insert(u, sinceStop.elapsed());
    });

    QEventLoop scroll;
    int row = 0;
    QTimer fling;
    fling.setInterval(kRowMs);
    QObject::connect(&fling, &QTimer::timeout, [&] {
        for (int c = 0; c < kColumns; ++c)
            service.fetch(url(row, c), Kind::Poster);
        if (strategy == Strategy::DropWaitingOffScreen && row >= kRowsOnScreen)
            for (int c = 0; c < kColumns; ++c)
                service.dropWaiting(url(row - kRowsOnScreen, c), Kind::Poster);
        if (++row == kRows) {
            fling.stop();
            scroll.quit();
        }
    });
    // The first screen is shown before the fling starts.
    for (row = 0; row < kRowsOnScreen; ++row)
        for (int c = 0; c < kColumns; ++c)
            service.fetch(url(row, c), Kind::Poster);
    fling.start();
    scroll.exec();

    sinceStop.start();
    QStringList visible;
    for (int r = kRows - kRowsOnScreen; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            visible << url(r, c);
    if (strategy == Strategy::ClearPendingAtRest) {
        service.clearPending();
        for (const QString &u : std::as_const(visible))
            service.fetch(u, Kind::Poster);
    }
    QEventLoop wait;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        bool all = true;
        for (const QString &u : std::as_const(visible))
            all = all && arrived.contains(u);
        if (all || sinceStop.elapsed() > 120000)
            wait.quit();
    });
    poll.start();
    wait.exec();

    qint64 first = -1, last = 0;
    for (const QString &u : std::as_const(visible)) {
        const qint64 t = arrived.value(u, -1);
        if (t >= 0 && (first < 0 || t < first))
            first = t;
        last = std::max(last, t);
    }
    bench::printFigure(qPrintable(QStringLiteral("scroll_%1_first_visible").arg(QLatin1String(name))), first,
                       "ms");
    bench::printFigure(qPrintable(QStringLiteral("scroll_%1_all_visible").arg(QLatin1String(name))), last,
                       "ms");
    service.clearPending();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    imagecachebench::Run run(argc, argv);
    testsupport::HttpServer &server = run.server;
    const QByteArray poster = testimages::jpeg({1000, 1500});
    bench::printFigure("source_poster_size", poster.size() / 1024.0, "KB");
    server.setFallback([poster](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::ok(poster, "image/jpeg");
    });

    const QString &root = run.root;
    if (run.wanted("raw"))
        benchRawDownloads(server);
    if (run.wanted("download") || run.wanted("disk")) {
        benchDownloads(root, server);
        QThreadPool::globalInstance()->waitForDone();
    }
    if (run.wanted("disk"))
        benchDiskHits(root, server);

    if (run.wanted("scroll")) {
        testsupport::HttpServer slow;
        slow.setFallback([poster](const testsupport::HttpRequest &) {
            testsupport::HttpResponse r = testsupport::HttpResponse::ok(poster, "image/jpeg");
            r.delayMs = 100;
            return r;
        });
        const QString scrollRoot = run.home.path() + QStringLiteral("/scroll-images");
        benchScroll(scrollRoot, slow, Strategy::AsBuilt, "fifo");
        benchScroll(scrollRoot, slow, Strategy::ClearPendingAtRest, "clear_pending_at_rest");
        benchScroll(scrollRoot, slow, Strategy::DropWaitingOffScreen, "drop_waiting_off_screen");
        QThreadPool::globalInstance()->waitForDone();
    }

    if (run.wanted("prune"))
        benchPrune(run.home.path() + QStringLiteral("/prune-images"));
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
