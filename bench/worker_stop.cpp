// How long the GUI thread is held when a load or a guide import is dropped
// half-way: reset() of a session while a 200k-movie store runs, and the
// destruction of the guide manager while a 300k-programme guide is written.
// Both writers roll back at their next batch; the figures are the time of the
// call on the GUI thread alone.
#include "BenchSupport.h"
#include "backend/ApiClient.h"
#include "core/config/EpgConfig.h"
#include "core/thread/RetiredThreads.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Shared by the database, the guide settings and the playlist, so the settings guideStopMs saves
// are filed under the id of the playlist it attaches.
const QString kPublicId = QStringLiteral("bench_stop");

ApiClient::Playlist playlistFor(const QString &url, bool apiSupport)
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = kPublicId;
    p.name = QStringLiteral("Bench");
    p.url = url;
    p.apiSupport = apiSupport;
    return p;
}

// Spins the event loop until `done` or the time-out; false on time-out.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero time-out. processEvents returns at once when nothing is pending, so the loop polls
    // instead of sleeping, and a slow handler can overrun the limit.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double resetDuringStoreMs()
{
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 50;
    spec.movies = 200000;
    testsupport::XtreamStandIn provider(spec);
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings timings;
    timings.pauseMs = 1;
    session.setTimings(timings);
    // Negative means not yet measured: the progress handler uses it to act once, and the wait
    // below to know when the figure is there.
    double blockedMs = -1;
    QObject::connect(&session, &app::PlaylistSession::syncProgress, &session,
                     [&](const QString &, int current, int total) {
                         // Only the movie store reports a total of 200000, which tells it from the
                         // 50 live streams. The reset fires at the first report of 20000 or more,
                         // when writing is well under way.
                         if (blockedMs >= 0 || total != spec.movies || current < total / 10)
                             return;
                         QElapsedTimer clock;
                         clock.start();
                         session.reset();
                         blockedMs = clock.nsecsElapsed() / 1e6;
                     });
    session.open(playlistFor(provider.playlistUrl(), true), true);
    if (!waitFor([&] { return blockedMs >= 0; }, 120000))
        return -1;
    // Outside the timed span: the figure covers reset() alone, and the wait lets the dropped
    // writer end before the locals it may depend on are destroyed.
    core::waitForRetiredThreads(10000);
    return blockedMs;
}

QByteArray xmltv(int count, int channels)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const qint64 base = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
    for (int i = 0; i < count; ++i) {
        // Channels take turns, and each full turn moves on half an hour. With 200 channels,
        // programme 450 is in slot 2 on ch50 and starts one hour after base; 300000 programmes
        // make 1500 slots, about 31 days.
        const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i / channels) * 1800, Qt::UTC);
        out += "<programme start=\"" + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" stop=\"" +
               start.addSecs(1800).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" channel=\"ch" + QByteArray::number(i % channels) + "\"><title>Show " +
               QByteArray::number(i) + "</title><desc>About programme " + QByteArray::number(i) +
               "</desc></programme>\n";
    }
    out += "</tv>\n";
    return out;
}

double guideStopMs()
{
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, kPublicId))
        return -1;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/guide.xml"),
                 testsupport::HttpResponse::ok(xmltv(300000, 200), "application/xml"));
    // Loaded first and then saved, so only the source and the address change. This happens before
    // the manager exists, so the settings are in place whenever it looks them up.
    guide::epg_config::Settings settings = guide::epg_config::load(kPublicId);
    settings.source = QStringLiteral("external");
    settings.url = server.url(QStringLiteral("/guide.xml")).toString();
    guide::epg_config::save(kPublicId, settings);

    // Held by pointer so that the destruction can be timed by itself, not at the end of the scope.
    auto manager = std::make_unique<guide::EpgManager>();
    manager->setTimings({60000, 60000});
    bool importing = false;
    // A report with done equal to total clears the flag again, so an import that finishes within
    // one pass of the event loop is not mistaken for one still running; the wait then ends at its
    // time-out with -1.
    QObject::connect(manager.get(), &guide::EpgManager::saveProgress, manager.get(),
                     [&](int done, int total) { importing = done > 0 && done < total; });
    manager->attach(playlistFor(QStringLiteral("http://m.example/list.m3u"), false), db.dbPath());
    manager->start();
    manager->forceRefresh();
    if (!waitFor([&] { return importing; }, 120000))
        return -1;
    QElapsedTimer clock;
    clock.start();
    manager.reset();
    const double blockedMs = clock.nsecsElapsed() / 1e6;
    core::waitForRetiredThreads(10000);
    return blockedMs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("reset_during_store_block_ms: %.1f ms\n", resetDuringStoreMs());
    // A time-out shows up only as a figure of -1.0; the exit code is 0 either way.
    std::printf("guide_stop_block_ms: %.1f ms\n", guideStopMs());
    return 0;
}
