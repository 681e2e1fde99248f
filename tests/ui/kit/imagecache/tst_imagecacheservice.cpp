// The artwork loader: memory, disk and network paths, the download limit,
// scaling and file rules, failures, budgets and the playlist's request profile.

#include "ui/kit/imagecache/Service.h"

#include "TestImages.h"
#include "core/config/ConnectionConfig.h"
#include "core/log/SafeUrl.h"
#include "core/net/HttpClient.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTest>

#include <memory>

using imagecache::Kind;
using imagecache::Service;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// One signal of the service. A failure keeps the null image and has ready set to false, so both
// signals fit into one ordered list.
struct Outcome
{
    QString url;
    Kind kind = Kind::Poster;
    QImage image;
    bool ready = false;
};

// Every signal of one service, in the order of arrival.
class Recorder : public QObject
{
public:
    // Passing this as the context object ends the connections together with the recorder, so the
    // lambdas never append to a list that is gone.
    explicit Recorder(Service *service)
    {
        connect(service, &Service::imageReady, this,
                [this](const QString &url, const QImage &image, Kind kind) {
                    outcomes.append({url, kind, image, true});
                });
        connect(service, &Service::imageFailed, this, [this](const QString &url, Kind kind) {
            outcomes.append({url, kind, {}, false});
        });
    }

    // Counts successes and failures alike, and all kinds of the URL together; a test that cares
    // about the kind has to look at the outcome itself.
    int countFor(const QString &url) const
    {
        return int(std::count_if(outcomes.cbegin(), outcomes.cend(),
                                 [&](const Outcome &o) { return o.url == url; }));
    }

    QList<Outcome> outcomes;
};

// Lets queued work finish for a while; for checks that something does NOT happen.
void settle(int ms = 150)
{
    // Runs for the whole time even when nothing is queued, because there is no event to wait for
    // when the expected result is silence. Each call therefore adds its full delay to the test.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

HttpResponse imageResponse(const QByteArray &bytes, const QByteArray &type = "image/jpeg")
{
    return HttpResponse::ok(bytes, type);
}

// Marks a copy of the response, so the server keeps the answer back until release() is called. A
// test can then look at the service while a download is certainly still running.
HttpResponse held(HttpResponse response)
{
    response.hold = true;
    return response;
}

// A fresh home, a service over its cache folder and a loopback server.
struct Fixture
{
    // Members are destroyed in reverse order, so the home goes last, after the server and the
    // service that use it.
    testsupport::TestHome home;
    HttpServer server;
    std::unique_ptr<Service> service;
    std::unique_ptr<Recorder> rec;

    // With start set to false a test can write settings into the fresh home before the service is
    // constructed and reads them.
    explicit Fixture(bool start = true)
    {
        if (start)
            startService();
    }
    ~Fixture()
    {
        // The service goes while the home still exists, and the wait comes last: jobs already
        // handed to the pool may still touch the cache folder, so they must end before the
        // members, and with them the home, are destroyed.
        rec.reset();
        service.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    void startService()
    {
        // May be called again to imitate a second program run: the new service works on the same
        // folder, and the old one is destroyed by the assignment. The recorder is replaced as
        // well, so its outcomes start from an empty list.
        service = std::make_unique<Service>(root());
        rec = std::make_unique<Recorder>(service.get());
    }
    QString root() const { return home.path() + QStringLiteral("/cache/images"); }
    QString url(const QString &path) const { return server.url(path).toString(); }
};

// Asks the reader for the size instead of loading the picture; a file that is no image gives an
// invalid size, which matches no expected one.
QSize fileImageSize(const QString &path)
{
    return QImageReader(path).size();
}

} // namespace

// Requests go to servers on the loopback address, and results are judged by signals, counters, log
// lines and files. Request counts, and outcome counts unless cleared, are running totals within a
// test: an extra fetch in the middle shifts the numbers expected after it.
class tst_ImageCacheService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // This home lasts only until the function returns, so the setting is written and the
        // logger asked while it is still there.
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        QVERIFY(logger::backendTraceEnabled());
    }

    void programInstanceLivesInTheCacheLocation()
    {
        testsupport::TestHome home;
        Service *service = Service::instance();
        QCOMPARE(Service::instance(), service);
        // The application object owns the shared instance, so no test may delete it.
        QCOMPARE(service->parent(), QCoreApplication::instance());
        QCOMPARE(service->rootDir(), home.cacheDir() + QStringLiteral("/images"));
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QFileInfo(service->rootDir() + '/' + imagecache::folderName(kind)).isDir());
        // The home is destroyed on return; work the instance has put on the pool must be over by
        // then.
        QThreadPool::globalInstance()->waitForDone();
    }

    void memoryHitIsReportedBeforeFetchReturns()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({600, 900})));
        const QString url = f.url("/p.jpg");
        // A lookup in memory only: it answers at once and starts no load, as the single request
        // counted at the end confirms.
        QVERIFY(f.service->tryGet(url, Kind::Poster).isNull());
        f.service->fetch(url, Kind::Poster);
        QVERIFY(f.rec->outcomes.isEmpty()); // the first load is asynchronous
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        // Posters are scaled to a height of 352 with the proportions kept: 600 * 352 / 900 =
        // 234.7, rounded to 235.
        QCOMPARE(f.service->tryGet(url, Kind::Poster).size(), QSize(235, 352));

        // Without this the outcome of the memory hit would be the second in the list, and the
        // checks on index 0 would look at the download again.
        f.rec->outcomes.clear();
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QCOMPARE(f.rec->outcomes.size(), 1); // no event loop ran in between
        QVERIFY(f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].kind, Kind::Poster);
        QCOMPARE(f.rec->outcomes[0].image.size(), QSize(235, 352));
        QVERIFY(log.contains(QStringLiteral("ram hit url=") + url));
        // Still the request of the first load: the memory hit did not go to the server.
        QCOMPARE(f.server.requestCount(), 1);
    }

    void unsupportedSchemesAreIgnored_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged"); // empty: no line at all
        QTest::newRow("ftp") << "ftp://127.0.0.1/poster.jpg"
                             << "scheme=\"ftp\"";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo="
                              << "scheme=\"data\"";
        QTest::newRow("file") << "file:///etc/hostname"
                              << "scheme=\"file\"";
        QTest::newRow("no scheme") << "poster.jpg"
                                   << "scheme=\"(none)\"";
        // Nothing stands before the colon, so it is logged like a URL that has no scheme.
        QTest::newRow("colon first") << ":poster"
                                     << "scheme=\"(none)\"";
        // The logged scheme is cut to 12 characters: "verylongschemename" becomes "verylongsche".
        // The closing quote in the expected text makes the cut exact.
        QTest::newRow("long scheme cut") << "verylongschemename://x/y.jpg"
                                         << "scheme=\"verylongsche\"";
        // The right scheme name alone is not enough; the URL is refused because "//" is missing.
        QTest::newRow("http without slashes") << "http:poster.jpg"
                                              << "scheme=\"http\"";
        QTest::newRow("empty") << ""
                               << "";
    }
    void unsupportedSchemesAreIgnored()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        Fixture f;
        testsupport::LogCapture log;
        // Two kinds of the same URL give two requests, and each refusal writes its own line, hence
        // the count of 2 below.
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Icon);
        settle();
        // A refused URL gives neither signal, so a caller must not wait for an imageFailed here.
        QVERIFY(f.rec->outcomes.isEmpty());
        QCOMPARE(f.server.requestCount(), 0);
        const int skipped = log.count(QStringLiteral("skipped reason=unsupported-scheme"));
        if (logged.isEmpty()) {
            QCOMPARE(skipped, 0);
        } else {
            QCOMPARE(skipped, 2);
            QVERIFY2(log.contains(QStringLiteral("skipped reason=unsupported-scheme ") + logged),
                     qPrintable(log.messages().join('\n')));
        }
        // Nor may a refusal leave a file behind, whatever the kind.
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QDir(f.root() + '/' + imagecache::folderName(kind)).isEmpty());
    }

    void schemeIsComparedWithoutCase()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({90, 120})));
        // Only the scheme is changed, so the request still reaches the test server.
        const QString url = f.url("/p.jpg").replace(QLatin1String("http://"), QLatin1String("HTTP://"));
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
        // The URL comes back exactly as it was asked for, with the capitals. Receivers compare it
        // with their own string, so a normalised form would not match.
        QCOMPARE(f.rec->outcomes[0].url, url);
    }

    // Seven servers, so that only the service's own limit can hold the seventh
    // back (the network layer limits connections per host and port).
    void seventhDownloadWaitsForAFreeSlot_data()
    {
        QTest::addColumn<bool>("firstSucceeds");
        QTest::newRow("first succeeds") << true;
        QTest::newRow("first fails") << false;
    }
    void seventhDownloadWaitsForAFreeSlot()
    {
        QFETCH(bool, firstSucceeds);
        Fixture f;
        std::vector<std::unique_ptr<HttpServer>> servers;
        QStringList urls;
        const QByteArray bytes = testimages::jpeg({200, 300});
        for (int i = 0; i < 7; ++i) {
            servers.push_back(std::make_unique<HttpServer>());
            // In the second row the first server answers 404, which shows that a failed download
            // gives its slot back just as a finished one does. The other six answers are the same
            // in both rows.
            const HttpResponse answer =
                i == 0 && !firstSucceeds ? HttpResponse::withStatus(404) : imageResponse(bytes);
            servers.back()->route("/a.jpg", held(answer));
            urls << servers.back()->url("/a.jpg").toString();
        }
        for (const QString &url : std::as_const(urls))
            f.service->fetch(url, Kind::Thumb);

        // Waiting for six real requests makes sure all slots are taken; only then does the zero on
        // the seventh server prove anything. The pause after the loop gives a wrongly sent request
        // time to arrive.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(servers[i]->waitForRequests(1, 10000), qPrintable(QString::number(i)));
        settle();
        QCOMPARE(servers[6]->requestCount(), 0);
        QCOMPARE(f.service->downloadsRunning(), 6);
        QCOMPARE(f.service->downloadsWaiting(), 1);

        // Only the first answer is let go. One slot becomes free, and the seventh request must use
        // it without another call to fetch().
        servers[0]->release();
        QVERIFY(servers[6]->waitForRequests(1, 10000));
        // The slot goes to the seventh before the first result is decoded.
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        settle();
        // The other six, the seventh included, are held by their servers, so a second outcome
        // could only be a false or doubled report.
        QCOMPARE(f.rec->outcomes.size(), 1); // only the first one has ended
        QCOMPARE(f.rec->outcomes[0].url, urls[0]);
        QCOMPARE(f.rec->outcomes[0].ready, firstSucceeds);
        QCOMPARE(f.service->downloadsWaiting(), 0);

        for (auto &server : servers)
            server->release();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 7, 10000);
        // The loop starts at 1 because the outcome of the first URL was checked above. Seven
        // outcomes in total and one for each of these URLs leave no room for duplicates.
        for (int i = 1; i < 7; ++i)
            QCOMPARE(f.rec->countFor(urls[i]), 1);
    }

    // Downloads that outrun decoding wait rather than pile up in memory: with a
    // one-thread pool that is busy, bodies await decoding up to a bound and
    // the rest of the requests stay unsent until the pool catches up.
    void downloadsWaitWhileDecodingLagsBehind()
    {
        Fixture f;
        // These answers are not held: the downloads must finish quickly so that decoding is the
        // only thing left behind.
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return imageResponse(testimages::jpeg({40, 60}));
        });
        QStringList urls;
        for (int i = 0; i < 20; ++i)
            urls << f.url(QStringLiteral("/p%1.jpg").arg(i));
        {
            testsupport::PoolBlocker pool; // one pool thread, kept busy
            for (const QString &url : std::as_const(urls))
                f.service->fetch(url, Kind::Poster);
            QTRY_COMPARE_WITH_TIMEOUT(f.service->downloadsRunning(), 0, 10000);
            // The running count may be 0 for a moment between two downloads, so it is checked
            // again once things have calmed down.
            settle();
            QCOMPARE(f.service->downloadsRunning(), 0); // slots free, yet nothing is sent
            // Every body that came in is now a job waiting for the pool, so both numbers agree.
            // With 12 requests sent, for example, there are 12 jobs and 20 - 12 = 8 requests still
            // waiting.
            QCOMPARE(f.server.requestCount(), f.service->poolJobsRunning());
            QVERIFY2(f.service->poolJobsRunning() <= 12,
                     qPrintable(QString::number(f.service->poolJobsRunning())));
            QCOMPARE(f.service->downloadsWaiting(), 20 - f.server.requestCount());
            QVERIFY(f.rec->outcomes.isEmpty());
            // Has to come before the wait for the 20 outcomes, because nothing is decoded while
            // the pool is blocked.
            pool.unblock();
            QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 20, 10000);
        }
        for (const QString &url : std::as_const(urls))
            QCOMPARE(f.rec->countFor(url), 1);
        // Every postponed request was sent in the end, and none of them twice.
        QCOMPARE(f.server.requestCount(), 20);
    }

    void repeatedRequestsShareOneLoad()
    {
        Fixture f;
        f.server.route("/p.jpg", held(imageResponse(testimages::jpeg({400, 600}))));
        const QString url = f.url("/p.jpg");
        testsupport::LogCapture log;
        // The first call starts the load and the next three join it. With the one made during the
        // download, that gives the four "in flight" lines counted below.
        for (int i = 0; i < 4; ++i)
            f.service->fetch(url, Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        f.service->fetch(url, Kind::Poster); // while downloading
        f.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        f.service->fetch(url, Kind::Poster); // the memory answers
        settle();
        // Six calls but two outcomes: one for the five that shared the load, one for the answer
        // from memory.
        QCOMPARE(f.rec->outcomes.size(), 2);
        QCOMPARE(f.server.requestCount(), 1);
        QCOMPARE(log.count(QStringLiteral("fetch started url=") + url), 1);
        QCOMPARE(log.count(QStringLiteral("in flight url=") + url), 4);
        QCOMPARE(log.count(QStringLiteral("fetched url=") + url + QStringLiteral(" size=235x352")), 1);

        // A second run over the same disk: one read for any number of requests.
        f.startService();
        // The new service has nothing in memory but finds the file of the first run. The log
        // capture spans both runs, so a single "disk hit" also shows that the first run never read
        // the file.
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 1);
        QCOMPARE(f.rec->outcomes[0].image.size(), QSize(235, 352));
        QCOMPARE(log.count(QStringLiteral("disk hit url=")), 1);
        // Unchanged since the first run: a file on the disk spares the request.
        QCOMPARE(f.server.requestCount(), 1);
    }

    // The kind travels with the outcome, so a poster never receives the icon of
    // the same URL.
    void sameUrlAsTwoKindsLoadsTwice()
    {
        Fixture f;
        f.server.route("/art.jpg", imageResponse(testimages::jpeg({1000, 1500})));
        const QString url = f.url("/art.jpg");
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Icon);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 10000);
        // Loads are shared per URL and kind, not per URL alone, so the same address is downloaded
        // once for each.
        QCOMPARE(f.server.requestCount(), 2);
        for (const Outcome &o : std::as_const(f.rec->outcomes)) {
            QVERIFY(o.ready);
            QCOMPARE(o.url, url);
            // The order of the two outcomes is not fixed, so the expected height follows the kind:
            // 96 for an icon, 352 for a poster.
            QCOMPARE(o.image.height(), o.kind == Kind::Icon ? 96 : 352);
        }
        QVERIFY(f.rec->outcomes[0].kind != f.rec->outcomes[1].kind);
        QCOMPARE(f.service->tryGet(url, Kind::Poster).height(), 352);
        QCOMPARE(f.service->tryGet(url, Kind::Icon).height(), 96);
        // A kind that was never loaded stays empty; the copies held for other kinds do not stand
        // in for it.
        QVERIFY(f.service->tryGet(url, Kind::Thumb).isNull());
        QVERIFY(QFileInfo::exists(f.service->diskPathFor(url, Kind::Poster)));
        QVERIFY(QFileInfo::exists(f.service->diskPathFor(url, Kind::Icon)));
    }

    void scalingAndFileRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        // The size expected of both the delivered image and the file on disk, since the file holds
        // the scaled picture and not the downloaded one.
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QByteArray>("fileFormat");
        QTest::addColumn<bool>("alpha");
        using namespace testimages;
        QTest::newRow("large poster")
            << jpeg({2000, 3000}) << Kind::Poster << QSize(235, 352) << QByteArray("jpeg") << false;
        // The height of 50 is below the limit of 352, and images are only ever scaled down.
        QTest::newRow("small poster not enlarged")
            << jpeg({100, 50}) << Kind::Poster << QSize(100, 50) << QByteArray("jpeg") << false;
        // Height alone decides: 500 wide would be too much for a square limit, but at exactly 352
        // high nothing is scaled.
        QTest::newRow("poster at its height")
            << jpeg({500, 352}) << Kind::Poster << QSize(500, 352) << QByteArray("jpeg") << false;
        // Scaled by 1/8: 1080 / 8 = 135 and 1920 / 8 = 240.
        QTest::newRow("thumb") << jpeg({1920, 1080}) << Kind::Thumb << QSize(240, 135) << QByteArray("jpeg")
                               << false;
        // The height becomes 504, so the width is 1920 * 504 / 1080 = 896.
        QTest::newRow("backdrop") << jpeg({1920, 1080}) << Kind::Backdrop << QSize(896, 504)
                                  << QByteArray("jpeg") << false;
        // Icons are stored as PNG whatever came in, but an opaque source does not gain an alpha
        // channel by it.
        QTest::newRow("icon from jpeg")
            << jpeg({512, 512}) << Kind::Icon << QSize(96, 96) << QByteArray("png") << false;
        // Posters are stored as JPEG, which has no alpha channel, so the transparency is lost in
        // the delivered image as well.
        QTest::newRow("transparent png as poster")
            << transparentPng({400, 600}) << Kind::Poster << QSize(235, 352) << QByteArray("jpeg") << false;
        QTest::newRow("transparent png as icon")
            << transparentPng({200, 200}) << Kind::Icon << QSize(96, 96) << QByteArray("png") << true;
        // A value outside the enumeration must not fail: it gets the size and file format of a
        // poster.
        QTest::newRow("unknown kind is a poster")
            << jpeg({2000, 3000}) << Kind(7) << QSize(235, 352) << QByteArray("jpeg") << false;
    }
    void scalingAndFileRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QFETCH(QSize, delivered);
        QFETCH(QByteArray, fileFormat);
        QFETCH(bool, alpha);
        Fixture f;
        // Neither the path nor the content type says what the body is, so the format has to be
        // found from the bytes.
        f.server.route("/img", imageResponse(body, "application/octet-stream"));
        const QString url = f.url("/img");
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        const Outcome o = f.rec->outcomes[0];
        QVERIFY(o.ready);
        // The kind is reported as it was requested. The unknown kind comes back as Kind(7), not as
        // a poster, so the receiver can still match it.
        QCOMPARE(o.kind, kind);
        QCOMPARE(o.image.size(), delivered);
        QCOMPARE(o.image.hasAlphaChannel(), alpha);

        const QString path = f.service->diskPathFor(url, kind);
        // For the unknown kind folderName() gets the same odd value the service got, so the folder
        // has to agree with it too.
        const QString folder = fileFormat == "png" ? QStringLiteral("icon") : imagecache::folderName(kind);
        QCOMPARE(QFileInfo(path).dir().dirName(), folder);
        QImageReader reader(path);
        QCOMPARE(reader.format(), fileFormat);
        QCOMPARE(reader.size(), delivered);
        if (fileFormat == "jpeg") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Encoding the delivered image again gives the same bytes, so the file and the
            // receiver's image come from the same pixels. A changed JPEG quality in the service
            // breaks this check.
            QCOMPARE(file.readAll(), testimages::encode(o.image, "JPEG", 85));
        }

        // A PNG file starts with the byte 0x89 and the letters "PNG", so only the rows with a
        // transparent source go in here.
        if (body.startsWith("\x89PNG")) {
            // Left half transparent (with a green that must not show), right half red.
            const QImage stored(path);
            // Both samples are taken near the outer edges, away from the middle, where scaling and
            // JPEG blur the border between the halves.
            const QColor left = stored.pixelColor(2, stored.height() / 2);
            const QColor right = stored.pixelColor(stored.width() - 3, stored.height() / 2);
            QVERIFY2(right.red() > 200 && right.green() < 60 && right.alpha() == 255,
                     qPrintable(right.name()));
            if (alpha) {
                QCOMPARE(left.alpha(), 0);
            } else {
                QCOMPARE(left.alpha(), 255);
                // The transparent half is laid over black. Just dropping the alpha channel would
                // bring out the hidden green, and this check would fail. The margin of 30 allows
                // for JPEG losses.
                QVERIFY2(left.red() < 30 && left.green() < 30 && left.blue() < 30, qPrintable(left.name()));
            }
        }
    }

    void failuresAreReportedAndLeaveNoFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("warning");
        QTest::newRow("garbage body")
            << 200 << QByteArray("<html>not an image</html>") << "decode failed url=";
        // The server did answer with 200, so an empty body counts as a decoding failure and not as
        // a failed fetch.
        QTest::newRow("empty body") << 200 << QByteArray() << "decode failed url=";
        // The first 20 bytes still look like the start of a JPEG, but there is no picture data
        // behind them.
        QTest::newRow("cut jpeg") << 200 << testimages::jpeg({300, 300}).left(20) << "decode failed url=";
        // The status decides before the body is looked at, so this is logged as a failed fetch
        // although bytes were sent.
        QTest::newRow("not found") << 404 << QByteArray("missing") << "fetch failed url=";
        QTest::newRow("server error") << 500 << QByteArray() << "fetch failed url=";
    }
    void failuresAreReportedAndLeaveNoFile()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, warning);
        Fixture f;
        f.server.route("/bad.jpg", HttpResponse::withStatus(status, body));
        const QString url = f.url("/bad.jpg");
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(!f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].url, url);
        QCOMPARE(f.rec->outcomes[0].kind, Kind::Poster);
        // The expected text ends with the full URL, and the line must be a warning from the
        // "network" category; the same words at another level do not count.
        QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Warning, warning + url));
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Poster)));
        QVERIFY(f.service->tryGet(url, Kind::Poster).isNull());

        // No retry of its own, but a new request tries again.
        settle();
        // The pause gives an automatic retry the time to show itself.
        QCOMPARE(f.server.requestCount(), 1);
        f.service->fetch(url, Kind::Poster);
        // A failure is not remembered: the second call goes out to the server again. Only the
        // request is awaited here, not its outcome.
        QVERIFY(f.server.waitForRequests(2));
    }

    void connectionFailureIsReported()
    {
        Fixture f;
        // No server listens on this port, so there is no HTTP status at all and the error comes
        // from the connection itself.
        const QString url =
            QStringLiteral("http://127.0.0.1:%1/p.jpg").arg(testsupport::closedLoopbackPort());
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(!f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].kind, Kind::Backdrop);
        QVERIFY(log.contains(QStringLiteral("fetch failed url=") + url + QStringLiteral(" error=\"")));
    }

    void unreadableCacheFileIsDownloadedAgain()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({400, 600})));
        const QString url = f.url("/p.jpg");
        // The bad file is put where the service will look for this URL and kind before anything is
        // requested, so the first fetch finds it on the disk.
        const QString path = f.service->diskPathFor(url, Kind::Poster);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this was never an image");
        file.close();

        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
        // One request shows that the broken file led to a download instead of a failure.
        QCOMPARE(f.server.requestCount(), 1);
        QCOMPARE(fileImageSize(path), QSize(235, 352)); // the bad file is replaced
    }

    void clearPendingFailsRunningAndDropsWaiting()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return held(imageResponse(testimages::jpeg({20, 30})));
        });
        QStringList urls;
        for (int i = 0; i < 9; ++i)
            urls << f.url(QStringLiteral("/p%1.jpg").arg(i));
        testsupport::LogCapture queueLog;
        for (const QString &url : std::as_const(urls))
            f.service->fetch(url, Kind::Poster);
        // Read straight after the calls, without an event loop in between: fetch() takes a slot or
        // a place in the queue before it returns.
        QCOMPARE(f.service->downloadsRunning(), 6);
        QCOMPARE(f.service->downloadsWaiting(), 3);
        QCOMPARE(queueLog.count(QStringLiteral("queued reason=concurrency-limit url=")), 3);
        QVERIFY(f.server.waitForRequests(6));

        // A second capture, so that the failures counted below are only those logged from
        // clearPending() on.
        testsupport::LogCapture log;
        f.service->clearPending();
        // The six failures are reported inside clearPending(), before it returns, so receivers
        // must be ready for their slots to run during the call.
        QCOMPARE(f.rec->outcomes.size(), 6);
        for (int i = 0; i < 6; ++i) {
            // The first six URLs are the ones that had a slot, since slots are given out in the
            // order of the calls.
            QCOMPARE(f.rec->outcomes[i].ready, false);
            QCOMPARE(f.rec->countFor(urls[i]), 1);
        }
        QCOMPARE(log.count(QStringLiteral("fetch failed url=")), 6);
        QCOMPARE(f.service->downloadsRunning(), 0);
        QCOMPARE(f.service->downloadsWaiting(), 0);

        // The held answers are let go only now, to show that a late answer to an aborted download
        // brings no second outcome.
        f.server.release();
        settle(300);
        QCOMPARE(f.rec->outcomes.size(), 6); // the dropped ones never report
        // The slots became free, but the three dropped requests were not sent to fill them.
        QCOMPARE(f.server.requestCount(), 6);

        // A dropped request can be asked for again.
        f.service->fetch(urls[8], Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 7, 10000);
        QVERIFY(f.rec->outcomes.last().ready);
    }

    // A cell that scrolled out of view takes its waiting request back; what is
    // already downloading goes on.
    void dropWaitingForgetsOnlyWaitingRequests()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return held(imageResponse(testimages::jpeg({20, 30})));
        });
        QStringList urls;
        for (int i = 0; i < 8; ++i)
            urls << f.url(QStringLiteral("/p%1.jpg").arg(i));
        for (const QString &url : std::as_const(urls))
            f.service->fetch(url, Kind::Poster);
        f.service->fetch(urls[7], Kind::Icon); // same URL, other kind: its own request
        // Nine requests for six slots: the posters of URLs 6 and 7 and the icon of URL 7 wait.
        QCOMPARE(f.service->downloadsWaiting(), 3);

        // The result tells whether a waiting request was really removed; false also means that a
        // running download was left alone.
        QVERIFY(!f.service->dropWaiting(urls[0], Kind::Poster)); // running
        QVERIFY(f.service->dropWaiting(urls[6], Kind::Poster));
        QVERIFY(!f.service->dropWaiting(urls[6], Kind::Poster)); // already gone
        QVERIFY(!f.service->dropWaiting(urls[7], Kind::Thumb));  // never asked as a thumb
        QVERIFY(f.service->dropWaiting(urls[7], Kind::Poster));
        QCOMPARE(f.service->downloadsWaiting(), 1);

        f.server.release();
        // Six running posters and the one icon left in the queue make seven.
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 7, 10000);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 7);
        QCOMPARE(f.rec->countFor(urls[6]), 0);
        // URL 7 was asked for twice and reports once: its poster request was dropped, and the icon
        // of the same address was not touched by that.
        QCOMPARE(f.rec->countFor(urls[7]), 1);
        const auto icon = std::find_if(f.rec->outcomes.cbegin(), f.rec->outcomes.cend(),
                                       [&](const Outcome &o) { return o.url == urls[7]; });
        QCOMPARE(icon->kind, Kind::Icon);
        QCOMPARE(f.server.requestCount(), 7);

        f.service->fetch(urls[6], Kind::Poster); // asked for again when it comes back
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(urls[6]), 1, 10000);
    }

    void ramBudgetFromSettings_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("expectedMb");
        // An invalid QVariant stands for a key that is not written at all, which gives the default
        // of 256 MB.
        QTest::newRow("absent") << QVariant() << 256;
        QTest::newRow("ten raised to the floor") << QVariant(10) << 64;
        QTest::newRow("negative") << QVariant(-5) << 64;
        QTest::newRow("floor") << QVariant(64) << 64;
        QTest::newRow("large") << QVariant(4096) << 4096;
    }
    void ramBudgetFromSettings()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, expectedMb);
        // The constructor reads the budget, so the setting has to be stored before the service
        // exists.
        Fixture f(false);
        if (setting.isValid())
            QSettings().setValue(QLatin1String(Service::kSettingsKey), setting);
        f.startService();
        QCOMPARE(f.service->maxRamMb(), expectedMb);
        // The setter keeps to the same floor as the stored setting: 10 becomes 64.
        f.service->setMaxRamMb(10);
        QCOMPARE(f.service->maxRamMb(), 64);
    }

    void leastRecentlyUsedLeavesMemoryFirst()
    {
        Fixture f;
        // Each decoded backdrop takes about 23 MB: three do not fit in 64 MB.
        f.server.setFallback([bytes = testimages::jpeg({12000, 504})](const testsupport::HttpRequest &) {
            return imageResponse(bytes);
        });
        f.service->setMaxRamMb(64);
        const QString a = f.url("/a.jpg"), b = f.url("/b.jpg"), c = f.url("/c.jpg");
        f.service->fetch(a, Kind::Backdrop);
        f.service->fetch(b, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 20000);
        // This lookup is part of the test and not just a check: reading an image counts as using
        // it. Without it a would be the older one and could be evicted in place of b.
        QVERIFY(!f.service->tryGet(a, Kind::Backdrop).isNull()); // a becomes the most recent
        f.service->fetch(c, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 3, 20000);
        QVERIFY(!f.service->tryGet(a, Kind::Backdrop).isNull());
        QVERIFY(f.service->tryGet(b, Kind::Backdrop).isNull());
        QVERIFY(!f.service->tryGet(c, Kind::Backdrop).isNull());

        // Lowering the budget evicts at once, least recent first.
        f.service->setMaxRamMb(1);
        QVERIFY(!f.service->tryGet(c, Kind::Backdrop).isNull());
        f.service->setMaxRamMb(64);
        QVERIFY(!f.service->tryGet(c, Kind::Backdrop).isNull());
    }

    void imageDearerThanTheBudgetIsDeliveredNotKept()
    {
        Fixture f;
        f.service->setMaxRamMb(64);
        // 504 high means no scaling for a backdrop, so the full 34000 * 504 * 4 bytes, a little
        // over 65 MB, must be weighed against the budget of 64 MB.
        f.server.route("/wide.jpg", imageResponse(testimages::jpeg({34000, 504}))); // about 65 MB decoded
        const QString url = f.url("/wide.jpg");
        f.service->fetch(url, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 30000);
        QVERIFY(f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].image.size(), QSize(34000, 504));
        // Only memory refuses the image; the receiver already has it in full size.
        QVERIFY(f.service->tryGet(url, Kind::Backdrop).isNull());
    }

    void certificatesAreCheckedUnlessThePlaylistAllowsInvalidOnes_data()
    {
        QTest::addColumn<bool>("allowInvalid");
        QTest::newRow("checked by default") << false;
        QTest::newRow("allowed for the playlist") << true;
    }
    void certificatesAreCheckedUnlessThePlaylistAllowsInvalidOnes()
    {
        QFETCH(bool, allowInvalid);
        Fixture f;
        testsupport::SslTestServer tls;
        // Where the test server cannot start, there is nothing to connect to, so the test is
        // skipped with the reason instead of failing.
        if (!tls.isListening())
            QSKIP(qPrintable(tls.errorString()));
        // The HTTP client is shared by the whole process. A connection left open by one row could
        // be used again by the next, and then no certificate would be checked.
        net::HttpClient::instance()->manager()->clearConnectionCache();
        // Each row has its own playlist, so the setting saved by one cannot decide the other.
        const QString id = allowInvalid ? QStringLiteral("pl-lax") : QStringLiteral("pl-strict");
        iptv::connection_config::Settings settings = iptv::connection_config::load(id);
        settings.allowInvalidCerts = allowInvalid;
        iptv::connection_config::save(id, settings);
        // The connection settings belong to a playlist, so it must be saved and made active before
        // the fetch.
        f.service->setActivePlaylist(id);

        testsupport::LogCapture log;
        const QString url = tls.url(QStringLiteral("/poster.jpg")).toString();
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 20000);
        // Both rows end in a failure, so the outcome cannot tell them apart. What differs is how
        // far the request came: with the certificate accepted the server is asked once and the
        // text fails to decode; otherwise no request reaches it and the fetch itself fails.
        QVERIFY(!f.rec->outcomes[0].ready); // the server's answer is text either way
        if (allowInvalid) {
            QCOMPARE(tls.requestCount(), 1);
            QVERIFY(log.contains(QStringLiteral("decode failed url=") + url));
        } else {
            QCOMPARE(tls.requestCount(), 0);
            QVERIFY(log.contains(QStringLiteral("fetch failed url=") + url));
        }
    }

    void requestsCarryTheActivePlaylistsProfile()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return imageResponse(testimages::jpeg({20, 30}));
        });
        iptv::connection_config::Settings settings = iptv::connection_config::load(QStringLiteral("pl-ua"));
        // This agent is meant for image requests only; the rest of the loaded settings is saved
        // back unchanged.
        settings.uaImages = QStringLiteral("PosterAgent/2.0");
        iptv::connection_config::save(QStringLiteral("pl-ua"), settings);

        f.service->setActivePlaylist(QStringLiteral("pl-ua"));
        QCOMPARE(f.service->activePlaylist(), QStringLiteral("pl-ua"));
        f.service->fetch(f.url("/1.jpg"), Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        const testsupport::HttpRequest first = f.server.lastRequest();
        QCOMPARE(first.header("User-Agent"), QByteArray("PosterAgent/2.0"));
        // The header must be sent but be empty. Comparing the value alone would not notice a
        // header that is missing, so its presence is checked first.
        QVERIFY(first.hasHeader("Referer"));
        QCOMPARE(first.header("Referer"), QByteArray());

        // The id looks like a path out of a folder. Refusing it also drops the playlist set
        // before, so the next request falls back to another agent instead of keeping the old
        // profile.
        f.service->setActivePlaylist(QStringLiteral("../escape")); // refused: cleared
        QCOMPARE(f.service->activePlaylist(), QString());
        f.service->fetch(f.url("/2.jpg"), Kind::Poster);
        QVERIFY(f.server.waitForRequests(2));
        QVERIFY(f.server.lastRequest().header("User-Agent") != "PosterAgent/2.0");
    }

    void credentialsInUrlsNeverReachTheLog()
    {
        Fixture f;
        f.server.route("/p.jpg", HttpResponse::withStatus(404));
        // The server answers 404, so the URL also passes through the failure message, not only
        // through the lines of a normal start.
        const QString url = f.url("/p.jpg?username=viewer&password=hunter2");
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QCOMPARE(f.rec->outcomes[0].url, url); // the receiver gets its own URL back
        // Proves that the URL was logged with its password masked; without this line the loop
        // below would also pass if nothing had been logged.
        QVERIFY(log.contains(QStringLiteral("password=***")));
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QLatin1String("hunter2")), qPrintable(line));
    }

    void cacheFoldersArePrivate()
    {
        Fixture f;
        // The owner must have all three rights and nobody else any: 0700 passes, 0755 does not.
        // Masks are used because Qt also reports the rights of the current user in the same value,
        // so a plain comparison with the owner's flags would fail.
        const auto ownerOnly = [](const QString &path) {
            const QFileDevice::Permissions p = QFileInfo(path).permissions();
            const QFileDevice::Permissions owner =
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
            return (p & owner) == owner && !(p & others);
        };
        QVERIFY(ownerOnly(f.root()));
        for (Kind kind : imagecache::kAllKinds) {
            const QString folder = f.root() + '/' + imagecache::folderName(kind);
            QVERIFY(QFileInfo(folder).isDir());
            QVERIFY2(ownerOnly(folder), qPrintable(folder));
        }
    }

    void serviceWorksWithoutACacheFolder()
    {
        testsupport::TestHome home;
        HttpServer server;
        server.route("/p.jpg", imageResponse(testimages::jpeg({400, 600})));
        // A plain file stands where the parent folder should be, so no folder can be created below
        // it, whatever rights the test runs with.
        const QString blocker = home.path() + QStringLiteral("/not-a-folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        testsupport::LogCapture log;
        Service service(blocker + QStringLiteral("/images"));
        // The folders are created in the constructor, so the capture has to exist before the
        // service. Another folder made at the start changes this number.
        QCOMPARE(log.count(QStringLiteral("mkpath failed path=\"") + blocker), 4);
        Recorder rec(&service);
        service.fetch(server.url("/p.jpg").toString(), Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(rec.outcomes.size(), 1, 10000);
        QVERIFY(rec.outcomes[0].ready);
        // Checked without waiting: by the time the image is delivered, the attempt to save it has
        // already been made and logged.
        QVERIFY(log.contains(QStringLiteral("save failed path=\"") + blocker));
        // The service and the home are locals and go away on return, so the pool must be idle
        // first.
        QThreadPool::globalInstance()->waitForDone();
    }

    // No cache location: images still load, nothing is written anywhere, and
    // clearing touches no folder (least of all the working one).
    void withoutACacheFolderNothingIsWritten()
    {
        testsupport::TestHome home;
        HttpServer server;
        server.route("/p.jpg", imageResponse(testimages::jpeg({400, 600})));
        const QString previousDir = QDir::currentPath();
        // An empty path means the current directory to QDir, so the test moves into its own home:
        // a careless delete would hit the sentinel there and not the folder the tests run in.
        QVERIFY(QDir::setCurrent(home.path()));
        QFile sentinel(QStringLiteral("sentinel.txt"));
        QVERIFY(sentinel.open(QIODevice::WriteOnly));
        sentinel.close();

        testsupport::LogCapture log;
        // Braces are needed here: with round brackets the line would declare a function and create
        // no service.
        Service service{QString()};
        QVERIFY(!service.isPruning());
        Recorder rec(&service);
        const QString url = server.url("/p.jpg").toString();
        // An empty path tells callers that there is no file for this image.
        QCOMPARE(service.diskPathFor(url, Kind::Poster), QString());
        service.fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(rec.outcomes.size(), 1, 10000);
        QVERIFY(rec.outcomes[0].ready);
        service.clearAllImages();
        QVERIFY(QFileInfo::exists(home.path() + QStringLiteral("/sentinel.txt")));
        // The working directory belongs to the whole process and points into a home that is about
        // to be removed, so it is set back before the test ends.
        QVERIFY(QDir::setCurrent(previousDir));
        QVERIFY(!log.contains(QStringLiteral("save failed")));
        QVERIFY(!log.contains(QStringLiteral("mkpath failed")));
        QThreadPool::globalInstance()->waitForDone();
    }

    void clearAllImagesEmptiesMemoryAndDisk()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return imageResponse(testimages::jpeg({200, 300}));
        });
        const QString poster = f.url("/p.jpg"), icon = f.url("/i.jpg");
        f.service->fetch(poster, Kind::Poster);
        f.service->fetch(icon, Kind::Icon);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 10000);
        // This file lies beside the kind folders and was not written by the service; clearing
        // empties the whole cache folder, not just the known images.
        QFile foreign(f.root() + QStringLiteral("/stray.bin"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.close();

        testsupport::LogCapture log;
        f.service->clearAllImages();
        QVERIFY(log.contains(QStringLiteral("cleared image cache")));
        // All of this is checked right after the call: memory and disk are already empty when
        // clearAllImages() returns.
        QVERIFY(f.service->tryGet(poster, Kind::Poster).isNull());
        QVERIFY(f.service->tryGet(icon, Kind::Icon).isNull());
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(poster, Kind::Poster)));
        QVERIFY(!QFileInfo::exists(foreign.fileName()));
        // The kind folders themselves must be there afterwards, since later downloads are saved
        // into them by the same service.
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QFileInfo(f.root() + '/' + imagecache::folderName(kind)).isDir());

        f.service->fetch(poster, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 3, 10000);
        // Two first loads and one more for the poster, which could come neither from memory nor
        // from the disk.
        QCOMPARE(f.server.requestCount(), 3);
    }

    void destroyedServiceDropsRunningDownloads()
    {
        Fixture f;
        f.server.route("/p.jpg", held(imageResponse(testimages::jpeg({200, 300}))));
        f.service->fetch(f.url("/p.jpg"), Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        // The recorder is not needed here; a plain counter takes over, which stays readable after
        // the service is gone.
        f.rec.reset();
        int reports = 0;
        // No context object is given, so this connection lasts as long as the service. The counter
        // is a local variable and outlives it.
        connect(f.service.get(), &Service::imageFailed, [&reports] { ++reports; });
        // Unlike clearPending(), destruction reports nothing: the running download is dropped in
        // silence.
        f.service.reset();
        // The answer arrives when there is no service left to take it; the pause below gives a
        // late callback the time to do harm.
        f.server.release();
        settle(300);
        QCOMPARE(reports, 0);
    }
};

QTEST_MAIN(tst_ImageCacheService)
#include "tst_imagecacheservice.moc"
