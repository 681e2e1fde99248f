// The series panel with a long series: 30 seasons of 250 episodes, each
// episode with its own thumbnail on a loopback server. Prints the time of the
// first render (information, selector and the first season's 250 cards laid
// out and painted), of showing a season not built yet, of a state change
// (now-playing mark and one episode's progress) and how many thumbnails the
// image cache was asked for after the render.
//
// Runs on the offscreen platform: QT_QPA_PLATFORM=offscreen bench/series_panel
#include "BenchSupport.h"
#include "BrowseBench.h"
#include "imagecache/Service.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSeasons = 30;
constexpr int kPerSeason = 250;

xtreamcodes::SeriesInfo longSeries(const testsupport::HttpServer &server)
{
    xtreamcodes::SeriesInfo info;
    info.info.name = QStringLiteral("A Very Long Series");
    info.info.plot = QStringLiteral("Decades of a family saga, one evening at a time.");
    info.info.genre = QStringLiteral("Drama");
    QList<xtreamcodes::Season> seasons;
    QHash<QString, QList<xtreamcodes::Episode>> episodes;
    for (int s = 1; s <= kSeasons; ++s) {
        xtreamcodes::Season season;
        season.seasonNumber = s;
        seasons << season;
        QList<xtreamcodes::Episode> list;
        list.reserve(kPerSeason);
        for (int e = 1; e <= kPerSeason; ++e) {
            xtreamcodes::Episode ep;
            ep.id = s * 1000 + e;
            ep.episodeNum = e;
            ep.title = QStringLiteral("Episode %1 of season %2, a title of usual length").arg(e).arg(s);
            ep.info.durationSecs = 2700;
            ep.info.height = 1080;
            ep.info.plot = QStringLiteral("The family gathers again, and an old letter surfaces that nobody "
                                          "admits to having written, setting off a long argument at dinner.");
            ep.info.movieImage = server.url(QStringLiteral("/thumb/%1.jpg").arg(*ep.id)).toString();
            list << ep;
        }
        episodes.insert(QString::number(s), list);
    }
    info.seasons = seasons;
    info.episodes = episodes;
    return info;
}

void flush(QWidget &w)
{
    w.repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    QApplication app(argc, argv);
    testsupport::HttpServer server;
    QSet<QString> asked;
    QMutex askedLock;
    server.setFallback([&](const testsupport::HttpRequest &request) {
        QMutexLocker lock(&askedLock);
        asked.insert(request.path);
        return testsupport::HttpResponse::withStatus(404);
    });
    const xtreamcodes::SeriesInfo info = longSeries(server);
    storage::ContentRow row;
    row.id = 1;
    row.kind = QStringLiteral("series");
    row.name = QStringLiteral("A Very Long Series");

    xui::DetailContentPanel content;
    content.resize(720, 900);
    content.show();
    QCoreApplication::processEvents();
    content.reset(xui::DetailContentPanel::Kind::Series, row);
    flush(content);

    // The longest time the GUI thread is away from its loop from the render
    // to the last card of the sixth season.
    browsebench::StallMeter meter;
    meter.start();
    QElapsedTimer t;
    t.start();
    content.renderSeries(info);
    const double renderCall = t.nsecsElapsed() / 1e6;
    flush(content);
    const double firstRender = t.nsecsElapsed() / 1e6;
    std::printf("series_panel_render_call: %.1f ms\n", renderCall);

    // Until every card of the first season is built (in batches).
    while (!content.seriesPanel()->isSeasonComplete(QStringLiteral("1")))
        QCoreApplication::processEvents();
    const double firstSeasonComplete = t.nsecsElapsed() / 1e6;

    QList<double> switches;
    QList<double> completes;
    for (int s = 2; s <= 6; ++s) {
        t.restart();
        content.seriesPanel()->selectSeason(QString::number(s));
        flush(content);
        switches << t.nsecsElapsed() / 1e6;
        while (!content.seriesPanel()->isSeasonComplete(QString::number(s)))
            QCoreApplication::processEvents();
        completes << t.nsecsElapsed() / 1e6;
    }

    meter.stop();

    QList<double> changes;
    for (int i = 0; i < 20; ++i) {
        t.restart();
        content.setNowPlaying(6000 + 1 + (i % 5), i % 2 == 0);
        content.setEpisodeWatchProgress(6000 + 1 + (i % 7), 300 + i, 2700);
        changes << t.nsecsElapsed() / 1e6;
    }
    std::sort(changes.begin(), changes.end());

    // Let the requests reach the server before counting them.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int thumbs = 0;
    {
        QMutexLocker lock(&askedLock);
        thumbs = int(asked.size());
    }

    std::printf("series_panel_first_render: %.1f ms\n", firstRender);
    meter.print(QStringLiteral("series_panel_seasons"));
    std::printf("series_panel_first_season_all_cards: %.1f ms\n", firstSeasonComplete);
    std::printf("series_panel_season_switch_shown: %.1f ms\n",
                *std::max_element(switches.begin(), switches.end()));
    std::printf("series_panel_season_250_cards: %.1f ms\n",
                *std::max_element(completes.begin(), completes.end()));
    std::printf("series_panel_state_change_p95: %.2f ms\n", changes.at(int(changes.size() * 0.95)));
    std::printf("series_panel_thumbnails_requested: %d of %d\n", thumbs, kSeasons * kPerSeason);
    server.closeAllConnections();
    return 0;
}
