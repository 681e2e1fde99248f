// Scene sheet: 16 pictures of 480 px from a 10-minute 1080p movie served from
// loopback (H.264 with a key frame every 2 s, as a provider's movie file).
// Prints the time from start to the finished signal (median of the runs) and
// how long a cancel takes to be honoured, once in the middle of a sheet and
// once during an open the server never answers.
// Goals: the sheet under 3 s; a cancel honoured in under 200 ms.
//
// Arguments: [--runs N] sheets measured (default 5).
#include "engine/media/SceneSheetWorker.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

QString movie10min()
{
    return testsupport::TestMedia::make(
        QStringLiteral("bench-movie-10min-1080p"),
        QStringLiteral("-f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=frequency=440 -t 600 "
                       "-c:v libx264 -preset ultrafast -threads 2 -pix_fmt yuv420p -g 50 -keyint_min 50 "
                       "-sc_threshold 0 -c:a aac -b:a 96k -movflags +faststart")
            .split(QLatin1Char(' ')),
        QStringLiteral("mp4"));
}

struct SheetRun
{
    double sheetMs = 0;   // start of run() to finished
    double cancelMs = -1; // requestCancel() to finished, when cancelled
    int okCount = 0;
    int total = 0;
};

// Runs one sheet on a thread of its own; with cancelAfterPictures >= 0 the
// sheet is cancelled once that many pictures have arrived (0: as soon as the
// open has reached the server).
SheetRun runSheet(const QString &url, int cancelAfterPictures, testsupport::HttpServer *server = nullptr)
{
    media::SceneSheetWorker worker(url, 16, 480);
    std::atomic<int> pictures = 0;
    std::atomic<bool> finished = false;
    SheetRun result;
    QElapsedTimer clock;
    QObject::connect(
        &worker, &media::SceneSheetWorker::frameReady, &worker, [&] { ++pictures; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &media::SceneSheetWorker::finished, &worker,
        [&](int okCount, int total) {
            result.sheetMs = double(clock.nsecsElapsed()) / 1e6;
            result.okCount = okCount;
            result.total = total;
            finished = true;
        },
        Qt::DirectConnection);

    QThread *thread = QThread::create([&] { worker.run(); });
    clock.start();
    thread->start();
    double cancelledAtMs = -1;
    while (!finished) {
        const bool due = cancelAfterPictures > 0
                             ? pictures.load() >= cancelAfterPictures
                             : (cancelAfterPictures == 0 && server && server->requestCount() > 0);
        if (cancelledAtMs < 0 && due) {
            cancelledAtMs = double(clock.nsecsElapsed()) / 1e6;
            worker.requestCancel();
        }
        QThread::usleep(200);
    }
    thread->wait();
    delete thread;
    if (cancelledAtMs >= 0)
        result.cancelMs = result.sheetMs - cancelledAtMs;
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    if (const int i = int(args.indexOf(QStringLiteral("--runs"))); i >= 0 && i + 1 < args.size())
        runs = qMax(1, args.at(i + 1).toInt());

    std::fprintf(stderr, "preparing the 10-minute 1080p movie (made once, then cached)...\n");
    const QString path = movie10min();
    if (path.isEmpty()) {
        std::fprintf(stderr, "cannot make the movie clip\n");
        return 1;
    }

    testsupport::HttpServer server;
    server.route(QStringLiteral("/movie/u/p/1.mp4"), testsupport::HttpResponse::file(path, "video/mp4"));
    const QString url = server.url(QStringLiteral("/movie/u/p/1.mp4")).toString();

    runSheet(url, -1); // warm-up: libraries, page cache
    QList<double> sheets;
    int okCount = 0;
    for (int i = 0; i < runs; ++i) {
        const SheetRun run = runSheet(url, -1);
        sheets << run.sheetMs;
        okCount = qMax(okCount, run.okCount);
    }
    std::printf("scene_sheet_16x480_median: %.0f ms\n", median(sheets));
    std::printf("scene_sheet_16x480_max: %.0f ms\n", *std::max_element(sheets.begin(), sheets.end()));
    std::printf("scene_sheet_pictures: %d count\n", okCount);

    QList<double> midSheet;
    for (int i = 0; i < runs; ++i)
        midSheet << runSheet(url, 4).cancelMs;
    std::printf("scene_sheet_cancel_mid_sheet_max: %.1f ms\n",
                *std::max_element(midSheet.begin(), midSheet.end()));

    testsupport::HttpServer silent;
    testsupport::HttpResponse never;
    never.neverAnswer = true;
    silent.route(QStringLiteral("/movie/u/p/2.mp4"), never);
    QList<double> stalled;
    for (int i = 0; i < runs; ++i) {
        silent.clearRequests();
        stalled << runSheet(silent.url(QStringLiteral("/movie/u/p/2.mp4")).toString(), 0, &silent).cancelMs;
    }
    std::printf("scene_sheet_cancel_stalled_open_max: %.1f ms\n",
                *std::max_element(stalled.begin(), stalled.end()));
    return 0;
}
