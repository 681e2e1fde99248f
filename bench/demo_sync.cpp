// A first load of the demo's Xtream playlist (the demo provider on loopback,
// with its catalogue of 2,400 channels, 600 movies and 120 series) through
// the playlist session, as the playlist page runs it: the account, then the
// categories and the items of each kind, each list stored before the next is
// asked for. The session's pauses between lists are left out, so the figure
// is the provider's answers, their parse and their store. One load to warm
// up, then five, each into a playlist file of its own; prints the median,
// the fastest and the slowest, and the requests and connections the provider
// saw over all of them.

#include "BenchSupport.h"
#include "DemoServices.h"
#include "session/PlaylistSession.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLoads = 5;

// One load of the playlist into the file of `publicId`; its seconds, or -1
// when it failed.
double loadOnce(const QString &url, const QString &publicId)
{
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings timings;
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    session.setTimings(timings);
    bool ok = false;
    QObject::connect(&session, &app::PlaylistSession::finished, qApp, [&] {
        ok = true;
        qApp->quit();
    });
    QObject::connect(&session, &app::PlaylistSession::failed, qApp, [&](const QString &message) {
        std::fprintf(stderr, "demo_sync: %s\n", qPrintable(message));
        qApp->quit();
    });
    QElapsedTimer clock;
    clock.start();
    session.open(testsupport::playlistAt(url, publicId), true);
    qApp->exec();
    return ok ? clock.nsecsElapsed() / 1e9 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    testsupport::TestHome home;
    demo::DemoServices services(QString(), home.path() + QStringLiteral("/clips"));
    if (!services.isRunning()) {
        std::fprintf(stderr, "demo_sync: the demo's services did not start\n");
        return 1;
    }
    const QString url = services.provider().standIn().playlistUrl();
    if (loadOnce(url, QStringLiteral("warm_up")) < 0)
        return 1;
    testsupport::HttpServer &provider = services.provider().standIn().http();
    const int requestsBefore = provider.requestCount();
    const int connectionsBefore = provider.connectionCount();
    std::vector<double> seconds;
    for (int i = 0; i < kLoads; ++i) {
        const double s = loadOnce(url, QStringLiteral("load_%1").arg(i));
        if (s < 0)
            return 1;
        seconds.push_back(s);
    }
    std::sort(seconds.begin(), seconds.end());
    bench::printFigure("demo_sync_median", seconds[seconds.size() / 2], "s");
    bench::printFigure("demo_sync_fastest", seconds.front(), "s");
    bench::printFigure("demo_sync_slowest", seconds.back(), "s");
    bench::printFigure("demo_sync_requests", provider.requestCount() - requestsBefore, "count");
    bench::printFigure("demo_sync_connections", provider.connectionCount() - connectionsBefore, "count");
    return 0;
}
