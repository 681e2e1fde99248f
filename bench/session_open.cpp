// Opening a provider playlist end to end: a 200k-item catalogue on the
// loopback provider, opened into an empty database and again into the full
// one. The 800 ms pauses between stores are injected as zero, so the times
// are the load's own work. A 1 ms ticker on the GUI thread measures the
// longest stall of the event loop while a load runs.
#include "BenchSupport.h"
#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "session/PlaylistSession.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

struct OpenRun
{
    qint64 toFinishedMs = -1;
    qint64 longestStallMs = 0;
    qint64 openCallMs = 0;
    int changes = 0;
    int live = 0;
    bool ok = false;
    QList<QPair<QString, qint64>> phases; // title, ms since open
    qint64 pausedMs = 0;                  // the prescribed pauses, run as zero
    int pauses = 0;
};

OpenRun openOnce(const QString &url)
{
    app::PlaylistSession session(nullptr);
    OpenRun run;
    app::PlaylistSession::Timings timings;
    // The pauses run as zero so the figures are the load's own work; what
    // they would have added is summed, for what a person waits.
    timings.schedulePause = [&run](int ms, std::function<void()> step) {
        run.pausedMs += ms;
        ++run.pauses;
        QTimer::singleShot(0, step);
    };
    session.setTimings(timings);

    QEventLoop loop;
    QObject::connect(&session, &app::PlaylistSession::finished,
                     [&](const auto &, const auto &after, const storage::SyncContentDiff &diff, qint64, bool,
                         const QString &) {
                         run.ok = true;
                         run.changes = diff.totalChangeCount();
                         run.live = after.live;
                         loop.quit();
                     });
    QObject::connect(&session, &app::PlaylistSession::failed, [&](const QString &message, const QString &) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(message));
        loop.quit();
    });

    QElapsedTimer clock;
    QObject::connect(&session, &app::PlaylistSession::phaseTitleChanged, [&](const QString &title) {
        run.phases.append({title, clock.elapsed()});
    });

    bench::EventLoopGapMeter stalls(1);

    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.publicId = QStringLiteral("bench_session");
    playlist.name = QStringLiteral("Bench");
    playlist.url = url;

    clock.start();
    stalls.start();
    session.open(playlist, true);
    // open() itself runs on the GUI thread (database open and migration): reported apart.
    run.openCallMs = stalls.restartMs();
    loop.exec();
    run.toFinishedMs = clock.elapsed();
    stalls.stop();
    run.longestStallMs = stalls.longestGapNs() / 1000000; // whole milliseconds
    session.reset();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;

    testsupport::XtreamCatalogueSpec spec;
    spec.liveCategories = 500;
    spec.vodCategories = 1000;
    spec.seriesCategories = 300;
    spec.liveStreams = 60000;
    spec.movies = 110000;
    spec.series = 30000;
    testsupport::XtreamStandIn provider(spec);
    // Build the provider's bodies before timing anything.
    provider.catalogue().liveStreamsJson();
    provider.catalogue().vodStreamsJson();
    provider.catalogue().seriesJson();

    iptv::cache_config::Settings cache;
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(QStringLiteral("bench_session"), cache);

    const OpenRun first = openOnce(provider.playlistUrl());
    const OpenRun second = openOnce(provider.playlistUrl());
    if (!first.ok || !second.ok)
        return 1;

    std::printf("items: %d count\n", spec.liveStreams + spec.movies + spec.series);
    std::printf("first_open_to_finished: %lld ms\n", static_cast<long long>(first.toFinishedMs));
    std::printf("first_open_longest_gui_stall_during_load: %lld ms\n",
                static_cast<long long>(first.longestStallMs));
    std::printf("first_open_call: %lld ms\n", static_cast<long long>(first.openCallMs));
    std::printf("first_open_changes: %d count\n", first.changes);
    std::printf("second_open_to_finished: %lld ms\n", static_cast<long long>(second.toFinishedMs));
    std::printf("second_open_longest_gui_stall_during_load: %lld ms\n",
                static_cast<long long>(second.longestStallMs));
    std::printf("second_open_call: %lld ms\n", static_cast<long long>(second.openCallMs));
    std::printf("second_open_changes: %d count\n", second.changes);
    for (const auto *run : {&first, &second}) {
        const char *which = run == &first ? "first" : "second";
        // Numbered: the categories and items titles of a kind differ only in case.
        int index = 0;
        for (const auto &phase : run->phases) {
            QString key = phase.first.toLower();
            key.replace(QLatin1Char(' '), QLatin1Char('_'));
            std::printf("%s_open_phase_%d_%s_starts_at: %lld ms\n", which, ++index, qPrintable(key),
                        static_cast<long long>(phase.second));
        }
    }
    for (const auto *run : {&first, &second}) {
        const char *which = run == &first ? "first" : "second";
        std::printf("%s_open_pauses: %d count\n", which, run->pauses);
        std::printf("%s_open_pauses_left_out: %lld ms\n", which, static_cast<long long>(run->pausedMs));
        // What a person waits: the work and the pauses the load prescribes.
        std::printf("%s_open_person_waits: %lld ms\n", which,
                    static_cast<long long>(run->toFinishedMs + run->pausedMs));
    }
    return 0;
}
