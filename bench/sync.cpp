// Sync worker timings: a first sync of 200k movies and 50k live channels into
// an empty playlist database, then a re-sync with 1% of the items changed.
// The GUI thread keeps its event loop running while the worker writes; the
// longest gap between two of its 5 ms timer ticks shows whether it waited.
#include "BenchSupport.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncDiff.h"
#include "storage/SyncWorker.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QRandomGenerator>

#include <cstdio>
#include <type_traits>

using storage::SyncWorker;

namespace {

// What one runStore() call measured. The ok flag stays false until the finished future's own
// result is read into it.
struct Timed
{
    double seconds = 0;
    double queueMs = 0;  // time the GUI thread spent in the call itself
    double maxGapMs = 0; // longest pause of the GUI event loop meanwhile
    bool ok = false;
};

// Runs one store while the GUI event loop keeps ticking.
template <typename Start> Timed runStore(Start start)
{
    // The wall clock starts before the call, so seconds covers queueing, the worker's run and the
    // delivery of its completion to this thread.
    Timed t;
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer callTimer;
    callTimer.start();
    auto future = start();
    t.queueMs = callTimer.nsecsElapsed() / 1e6;

    // The meter starts only after the call has returned, so time blocked inside the call shows in
    // queueMs and not in maxGapMs.
    bench::EventLoopGapMeter gaps(5);
    gaps.start();
    QEventLoop loop;
    using Result = std::decay_t<decltype(future.result())>;
    QFutureWatcher<Result> watcher;
    // Connected before setFuture(), so a store that ends at once cannot finish unheard.
    QObject::connect(&watcher, &QFutureWatcher<Result>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // A future that is already done needs no loop. One that finishes between this check and exec()
    // still ends the loop, because the watcher delivers finished() as an event on this thread.
    if (!future.isFinished())
        loop.exec();
    gaps.stop();
    t.maxGapMs = gaps.longestGapNs() / 1e6;
    t.seconds = wall.nsecsElapsed() / 1e9;
    // Stores yield either a plain bool or a struct with an ok member. The branch is chosen at
    // compile time, since a bool has no member to read.
    if constexpr (std::is_same_v<Result, bool>)
        t.ok = future.result();
    else
        t.ok = future.result().ok;
    return t;
}

QString movieName(QRandomGenerator &rng, int id)
{
    static const char *words[] = {"Lost",  "River",  "Night", "King",  "Ocean",
                                  "Crème", "Straße", "Fire",  "Storm", "Road"};
    // The number wraps at 1000, so id 12345 ends in 345 and names can repeat across the catalogue;
    // only the stream id is unique.
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(words[rng.bounded(10)]), QString::fromUtf8(words[rng.bounded(10)]))
        .arg(id % 1000);
}

// CPU time of the worker thread, seconds: it tells what a store cost,
// whatever else the machine is doing.
double workerCpu(SyncWorker &worker)
{
    // The reading has to be taken on the worker's own thread, so it is queued there and waited
    // for. This blocks the caller, which is why it is called only between the timed stores.
    auto f = worker.runQueued<double>([] { return bench::threadCpuSeconds(); });
    f.waitForFinished();
    return f.result();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    // A fixed seed keeps the random values from changing with each run, so timings can be
    // compared.
    QRandomGenerator rng(42);

    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_sync")))
        return 1;

    QList<storage::VodStreamRow> movies;
    movies.reserve(200000);
    for (int i = 1; i <= 200000; ++i) {
        storage::VodStreamRow r;
        r.streamId = i;
        r.num = i;
        r.name = movieName(rng, i);
        r.streamIcon = QStringLiteral("http://img.example/p/%1.jpg").arg(i);
        // The LL suffix forces 64-bit arithmetic: the largest product, 99999999 * 1000, is far
        // beyond a 32-bit int.
        r.added = 1600000000000LL + rng.bounded(100000000) * 1000LL;
        r.rating = rng.bounded(100) / 10.0;
        r.containerExtension = QStringLiteral("mp4");
        // Movies use categories 1 to 1000 and channels 2001 to 2500, so the two ranges never
        // overlap.
        r.categoryIds = QList<int>{1 + rng.bounded(1000)};
        // Built from the id just drawn so both forms agree: category 7 gives "[7]".
        r.categoryIdsJson = QStringLiteral("[%1]").arg(r.categoryIds->first());
        movies << r;
    }
    QList<storage::LiveStreamRow> live;
    live.reserve(50000);
    for (int i = 1; i <= 50000; ++i) {
        storage::LiveStreamRow r;
        r.streamId = i;
        r.num = i;
        r.name = QStringLiteral("Channel %1 HD").arg(i);
        r.epgChannelId = QStringLiteral("ch%1.tv").arg(i);
        r.categoryIds = QList<int>{2001 + rng.bounded(500)};
        live << r;
    }

    // Declared after db, so it is destroyed before it.
    SyncWorker worker;
    worker.attach(db.dbPath());

    double maxGap = 0;
    // Each store sits between two CPU readings, and the difference is its cost: cpu1 - cpu0 for
    // the movies, cpu2 - cpu1 for the channels.
    double cpu0 = workerCpu(worker);
    const Timed firstMovies = runStore([&] { return worker.insertVodStreams(movies); });
    double cpu1 = workerCpu(worker);
    const Timed firstLive = runStore([&] { return worker.insertLiveStreams(live); });
    double cpu2 = workerCpu(worker);
    bench::printFigure("first_sync_movies_200k_worker_cpu", cpu1 - cpu0, "s");
    bench::printFigure("first_sync_live_50k_worker_cpu", cpu2 - cpu1, "s");
    maxGap = std::max({maxGap, firstMovies.maxGapMs, firstLive.maxGapMs});
    bench::printFigure("first_sync_movies_200k", firstMovies.seconds, "s");
    bench::printFigure("first_sync_movies_rate", 200000 / firstMovies.seconds, "rows/s");
    bench::printFigure("first_sync_live_50k", firstLive.seconds, "s");
    bench::printFigure("first_sync_live_rate", 50000 / firstLive.seconds, "rows/s");
    if (!firstMovies.ok || !firstLive.ok)
        return 2;

    // 1% changed: 1000 movies gone, 1000 new ones, 1000 renamed; 500 channels swapped.
    QList<storage::VodStreamRow> movies2 = movies;
    // Indexes 0, 200, ... 199800 get ids from 300000 up, above the existing maximum of 200000, so
    // each counts as one removal and one addition. The row after each keeps its id and changes
    // only its name.
    for (int k = 0; k < 1000; ++k) {
        movies2[k * 200].streamId = 300000 + k;
        movies2[k * 200 + 1].name = QStringLiteral("Renamed %1").arg(k);
    }
    QList<storage::LiveStreamRow> live2 = live;
    // New ids start at 100000, clear of the existing 1 to 50000.
    for (int k = 0; k < 500; ++k)
        live2[k * 100].streamId = 100000 + k;

    // The comparison alone, as the store makes it: identity maps of 200k each.
    {
        QHash<int, QString> before;
        QHash<int, QString> after;
        before.reserve(movies.size());
        after.reserve(movies2.size());
        for (const auto &r : movies)
            before.insert(r.streamId, r.name->trimmed());
        QElapsedTimer t;
        t.start();
        // Filling this map is inside the timed span, while the map of old rows was filled before
        // the clock started.
        for (const auto &r : movies2)
            after.insert(r.streamId, r.name->trimmed());
        const auto diff = storage::diffByXtreamIds(before, after);
        bench::printFigure("diff_and_sort_200k", t.nsecsElapsed() / 1e6, "ms");
        // Worst case for the sort: everything changed.
        QHash<int, QString> disjoint;
        disjoint.reserve(movies.size());
        // Shifted ids run from 1000001 to 1200000 and match no old one. This map is filled before
        // the restart, so the second figure times the comparison alone.
        for (const auto &r : movies)
            disjoint.insert(r.streamId + 1000000, r.name->trimmed());
        t.restart();
        const auto all = storage::diffByXtreamIds(before, disjoint);
        bench::printFigure("diff_and_sort_200k_all_changed", t.nsecsElapsed() / 1e6, "ms");
        // Checks the comparison against the known edits: the 1000 renamed rows must not count as
        // added, and the disjoint set must count in full.
        if (diff.added.size() != 1000 || all.added.size() != 200000)
            return 3;
    }

    cpu0 = workerCpu(worker);
    const Timed resyncMovies = runStore([&] { return worker.insertVodStreams(movies2); });
    cpu1 = workerCpu(worker);
    const Timed resyncLive = runStore([&] { return worker.insertLiveStreams(live2); });
    cpu2 = workerCpu(worker);
    bench::printFigure("resync_movies_200k_worker_cpu", cpu1 - cpu0, "s");
    bench::printFigure("resync_live_50k_worker_cpu", cpu2 - cpu1, "s");
    const Timed release = runStore([&] { return worker.releaseConnection(); });
    maxGap = std::max({maxGap, resyncMovies.maxGapMs, resyncLive.maxGapMs, release.maxGapMs});
    bench::printFigure("resync_movies_200k", resyncMovies.seconds, "s");
    bench::printFigure("resync_movies_rate", 200000 / resyncMovies.seconds, "rows/s");
    bench::printFigure("resync_live_50k", resyncLive.seconds, "s");
    bench::printFigure("release_connection_checkpoint", release.seconds, "s");
    bench::printFigure(
        "gui_call_queue_time_max",
        std::max({firstMovies.queueMs, firstLive.queueMs, resyncMovies.queueMs, resyncLive.queueMs}), "ms");
    bench::printFigure("gui_event_loop_max_gap", maxGap, "ms");
    // Exit codes tell the failures apart: 1 for opening the database, 2 for the first sync, 3 for
    // the comparison, 4 for the re-sync.
    return (resyncMovies.ok && resyncLive.ok) ? 0 : 4;
}
