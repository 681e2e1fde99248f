// A page of posters through the artwork service, as a grid that opens asks
// for them: 200 posters (600x900 JPEGs, each at an address of its own) from
// one loopback host, all asked for at once, until each is ready (downloaded,
// decoded, scaled and written to the disk cache) or failed. Five pages in a
// row, each of new addresses, so that none is found in the cache; prints the
// median, the fastest and the slowest page, and the connections the host
// accepted for all of them.

#include "BenchSupport.h"
#include "ImageCacheBench.h"
#include "imagecache/TestImages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPosters = 200;
constexpr int kPages = 5;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    imagecachebench::Run run(argc, argv);
    const QByteArray poster = testimages::jpeg({600, 900});
    bench::printFigure("poster_page_source_size", poster.size() / 1024.0, "KB");
    run.server.setFallback([poster](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::ok(poster, "image/jpeg");
    });

    imagecache::Service service(run.root);
    QThreadPool::globalInstance()->waitForDone(); // its start-up prune of the empty folder
    imagecachebench::Tally tally(service);
    std::vector<double> seconds;
    for (int page = 0; page < kPages; ++page) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kPosters; ++i) {
            service.fetch(run.server.url(QStringLiteral("/poster/%1/%2.jpg").arg(page).arg(i)).toString(),
                          imagecache::Kind::Poster);
        }
        tally.waitFor((page + 1) * kPosters);
        seconds.push_back(clock.nsecsElapsed() / 1e9);
    }
    QThreadPool::globalInstance()->waitForDone();
    std::sort(seconds.begin(), seconds.end());
    bench::printFigure("poster_page_200_median", seconds[seconds.size() / 2], "s");
    bench::printFigure("poster_page_200_fastest", seconds.front(), "s");
    bench::printFigure("poster_page_200_slowest", seconds.back(), "s");
    bench::printFigure("poster_page_failed", tally.failed, "count");
    bench::printFigure("poster_page_requests", run.server.requestCount(), "count");
    bench::printFigure("poster_page_connections", run.server.connectionCount(), "count");
    return tally.failed == 0 ? 0 : 1;
}
