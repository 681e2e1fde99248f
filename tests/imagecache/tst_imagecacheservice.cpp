// The artwork loader: memory, disk and network paths, the download limit,
// scaling and file rules, failures and what is remembered of them, budgets
// and the playlist's request profile.

#include "imagecache/Service.h"

#include "HostileArt.h"
#include "TestImages.h"
#include "core/config/ConnectionConfig.h"
#include "core/log/SafeUrl.h"
#include "core/net/HttpClient.h"
#include "support/Deflated.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/ProcessMemory.h"
#include "support/SslTestServer.h"
#include "support/TestDownloadLimits.h"
#include "support/TestHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

using imagecache::Kind;
using imagecache::Service;
using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::LimitUnderTest;

Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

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
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QByteArray gzipped(const QByteArray &data)
{
    return testsupport::deflated(data, 31, Z_BEST_COMPRESSION);
}

HttpResponse imageResponse(const QByteArray &bytes, const QByteArray &type = "image/jpeg")
{
    return HttpResponse::ok(bytes, type);
}

// About 40 KB of noise dripping at 2 KB a second: 20 s, above the floor of
// every rate window.
HttpResponse dripAt2KBps()
{
    QImage noise(170, 170, QImage::Format_RGB32);
    quint32 seed = 11;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    HttpResponse drip = imageResponse(testimages::encode(noise, "JPEG", 95));
    drip.bytesPerSecond = 2 * 1024;
    drip.chunkSize = 512;
    return drip;
}

HttpResponse held(HttpResponse response)
{
    response.hold = true;
    return response;
}

// A fresh home, a service over its cache folder and a loopback server.
struct Fixture
{
    testsupport::TestHome home;
    HttpServer server;
    std::unique_ptr<Service> service;
    std::unique_ptr<Recorder> rec;

    explicit Fixture(bool start = true)
    {
        if (start)
            startService();
    }
    ~Fixture()
    {
        rec.reset();
        service.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    void startService()
    {
        service = std::make_unique<Service>(root());
        rec = std::make_unique<Recorder>(service.get());
    }
    QString root() const { return home.path() + QStringLiteral("/cache/images"); }
    QString url(const QString &path) const { return server.url(path).toString(); }
};

QSize fileImageSize(const QString &path)
{
    return QImageReader(path).size();
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What one picture cost the process, from its request to its outcome.
struct PictureCost
{
    bool ready = false;
    double cpuSeconds = 0;
    qint64 peakGrowth = -1; // -1 where the peak cannot be measured
};

PictureCost fetchAndMeasure(Fixture &f, const QString &path, const QByteArray &body, Kind kind)
{
    f.server.route(path, imageResponse(body, "application/octet-stream"));
    const QString url = f.url(path);
    namespace memory = testsupport::process_memory;
    const qsizetype before = f.rec->outcomes.size();
    const bool peakReset = memory::resetPeak();
    const qint64 resident = memory::residentBytes();
    const double cpu = processCpuSeconds();
    // The wait sleeps until the outcome arrives: a loop that polled for it
    // would spend a core of its own and count it as the picture's.
    QEventLoop outcome;
    QObject::connect(f.service.get(), &Service::imageReady, &outcome, &QEventLoop::quit);
    QObject::connect(f.service.get(), &Service::imageFailed, &outcome, &QEventLoop::quit);
    // Far beyond the bound: a decode past it is seen failing, not waited for.
    QTimer::singleShot(120000, &outcome, &QEventLoop::quit);
    f.service->fetch(url, kind);
    if (f.rec->outcomes.size() == before)
        outcome.exec();
    PictureCost cost;
    cost.cpuSeconds = processCpuSeconds() - cpu;
    if (peakReset && resident > 0)
        cost.peakGrowth = memory::peakResidentBytes() - resident;
    cost.ready = f.rec->outcomes.size() > before && f.rec->outcomes.last().ready;
    return cost;
}

// A hostile picture is refused by its decoder within 256 MB of memory and
// 2 s of CPU, nothing of it is cached, and a good picture of the same
// kind loads after it.
void refusedWithinBoundsThenGoodLoads(const QByteArray &body, Kind kind, const QByteArray &good)
{
    Fixture f;
    const PictureCost cost = fetchAndMeasure(f, QStringLiteral("/hostile"), body, kind);
    QCOMPARE(f.rec->outcomes.size(), 1);
    QVERIFY2(cost.cpuSeconds < 2.0, qPrintable(QString::number(cost.cpuSeconds)));
    QVERIFY2(cost.peakGrowth < 256 * 1024 * 1024, qPrintable(QString::number(cost.peakGrowth)));
    QVERIFY(!cost.ready);
    QVERIFY(!QFileInfo::exists(f.service->diskPathFor(f.url("/hostile"), kind)));
    QVERIFY(fetchAndMeasure(f, QStringLiteral("/good"), good, kind).ready);
}

// The picture in `body` loads as `kind` at `delivered`, its upper half
// `top` (only its transparency compared when that is transparent) and its
// lower half `bottom`, and is stored at that size.
void showsTopAndBottom(const QByteArray &body, Kind kind, const QSize &delivered, const QColor &top,
                       const QColor &bottom)
{
    Fixture f;
    f.server.route("/art", imageResponse(body, "application/octet-stream"));
    const QString url = f.url("/art");
    f.service->fetch(url, kind);
    QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
    QVERIFY(f.rec->outcomes[0].ready);
    const QImage image = f.rec->outcomes[0].image;
    QCOMPARE(image.size(), delivered);
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 &&
               qAbs(a.blue() - b.blue()) < 8 && qAbs(a.alpha() - b.alpha()) < 8;
    };
    const QColor seenTop = image.pixelColor(image.width() / 2, image.height() / 4);
    const QColor seenBottom = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    if (top.alpha() == 0)
        QCOMPARE(seenTop.alpha(), 0);
    else
        QVERIFY2(near(seenTop, top), qPrintable(seenTop.name(QColor::HexArgb)));
    QVERIFY2(near(seenBottom, bottom), qPrintable(seenBottom.name(QColor::HexArgb)));
    QCOMPARE(fileImageSize(f.service->diskPathFor(url, kind)), delivered);
}

// A picture `size` large, its upper half `top` and its lower half `bottom`.
QImage twoHalves(const QSize &size, const QColor &top, const QColor &bottom)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(bottom);
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, top);
    return image;
}

// A picture that could grow or spend past its checks stays within 256 MB
// and 2 s of CPU, nothing of it is cached unless it loaded, and a good
// picture of the same kind loads after it.
PictureCost withinBoundsThenGoodLoads(const QByteArray &body, Kind kind, const QByteArray &good)
{
    Fixture f;
    const PictureCost cost = fetchAndMeasure(f, QStringLiteral("/picture"), body, kind);
    [&] {
        QCOMPARE(f.rec->outcomes.size(), 1);
        QCOMPARE(QFileInfo::exists(f.service->diskPathFor(f.url("/picture"), kind)), cost.ready);
        QVERIFY2(cost.cpuSeconds < 2.0, qPrintable(QString::number(cost.cpuSeconds)));
        QVERIFY2(cost.peakGrowth < 256 * 1024 * 1024, qPrintable(QString::number(cost.peakGrowth)));
        QVERIFY(fetchAndMeasure(f, QStringLiteral("/good"), good, kind).ready);
    }();
    return cost;
}

} // namespace

class tst_ImageCacheService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        QVERIFY(logger::backendTraceEnabled());
    }

    void programInstanceLivesInTheCacheLocation()
    {
        testsupport::TestHome home;
        Service *service = Service::instance();
        QCOMPARE(Service::instance(), service);
        QCOMPARE(service->parent(), QCoreApplication::instance());
        QCOMPARE(service->rootDir(), home.cacheDir() + QStringLiteral("/images"));
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QFileInfo(service->rootDir() + '/' + imagecache::folderName(kind)).isDir());
        QThreadPool::globalInstance()->waitForDone();
    }

    void memoryHitIsReportedBeforeFetchReturns()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({600, 900})));
        const QString url = f.url("/p.jpg");
        QVERIFY(f.service->tryGet(url, Kind::Poster).isNull());
        f.service->fetch(url, Kind::Poster);
        QVERIFY(f.rec->outcomes.isEmpty()); // the first load is asynchronous
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QCOMPARE(f.service->tryGet(url, Kind::Poster).size(), QSize(235, 352));

        f.rec->outcomes.clear();
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QCOMPARE(f.rec->outcomes.size(), 1); // no event loop ran in between
        QVERIFY(f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].kind, Kind::Poster);
        QCOMPARE(f.rec->outcomes[0].image.size(), QSize(235, 352));
        QVERIFY(log.contains(QStringLiteral("ram hit url=") + url));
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
        QTest::newRow("colon first") << ":poster"
                                     << "scheme=\"(none)\"";
        QTest::newRow("long scheme cut") << "verylongschemename://x/y.jpg"
                                         << "scheme=\"verylongsche\"";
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
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Icon);
        settle();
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
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QDir(f.root() + '/' + imagecache::folderName(kind)).isEmpty());
    }

    void schemeIsComparedWithoutCase()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({90, 120})));
        const QString url = f.url("/p.jpg").replace(QLatin1String("http://"), QLatin1String("HTTP://"));
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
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
            const HttpResponse answer =
                i == 0 && !firstSucceeds ? HttpResponse::withStatus(404) : imageResponse(bytes);
            servers.back()->route("/a.jpg", held(answer));
            urls << servers.back()->url("/a.jpg").toString();
        }
        for (const QString &url : std::as_const(urls))
            f.service->fetch(url, Kind::Thumb);

        for (int i = 0; i < 6; ++i)
            QVERIFY2(servers[i]->waitForRequests(1, 10000), qPrintable(QString::number(i)));
        settle();
        QCOMPARE(servers[6]->requestCount(), 0);
        QCOMPARE(f.service->downloadsRunning(), 6);
        QCOMPARE(f.service->downloadsWaiting(), 1);

        servers[0]->release();
        QVERIFY(servers[6]->waitForRequests(1, 10000));
        // The slot goes to the seventh before the first result is decoded.
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 1); // only the first one has ended
        QCOMPARE(f.rec->outcomes[0].url, urls[0]);
        QCOMPARE(f.rec->outcomes[0].ready, firstSucceeds);
        QCOMPARE(f.service->downloadsWaiting(), 0);

        for (auto &server : servers)
            server->release();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 7, 10000);
        for (int i = 1; i < 7; ++i)
            QCOMPARE(f.rec->countFor(urls[i]), 1);
    }

    // Downloads that outrun decoding wait rather than pile up in memory: with a
    // one-thread pool that is busy, bodies await decoding up to a bound and
    // the rest of the requests stay unsent until the pool catches up.
    void downloadsWaitWhileDecodingLagsBehind()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return imageResponse(testimages::jpeg({40, 60}));
        });
        QStringList urls;
        for (int i = 0; i < 20; ++i)
            urls << f.url(QStringLiteral("/p%1.jpg").arg(i));
        {
            testsupport::PoolBlocker pool(f.service->decodePool()); // one decode thread, kept busy
            for (const QString &url : std::as_const(urls))
                f.service->fetch(url, Kind::Poster);
            QTRY_COMPARE_WITH_TIMEOUT(f.service->downloadsRunning(), 0, 10000);
            settle();
            QCOMPARE(f.service->downloadsRunning(), 0); // slots free, yet nothing is sent
            QCOMPARE(f.server.requestCount(), f.service->poolJobsRunning());
            QVERIFY2(f.service->poolJobsRunning() <= 12,
                     qPrintable(QString::number(f.service->poolJobsRunning())));
            QCOMPARE(f.service->downloadsWaiting(), 20 - f.server.requestCount());
            QVERIFY(f.rec->outcomes.isEmpty());
            pool.unblock();
            QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 20, 10000);
        }
        for (const QString &url : std::as_const(urls))
            QCOMPARE(f.rec->countFor(url), 1);
        QCOMPARE(f.server.requestCount(), 20);
    }

    // Pictures waiting for the decode pool go the newest first: the one that
    // arrived last (what is on screen now) never waits behind a backlog of
    // decodes queued before it.
    void waitingDecodesRunNewestFirst()
    {
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) {
            return imageResponse(testimages::jpeg({40, 60}));
        });
        QStringList urls;
        {
            testsupport::PoolBlocker pool(f.service->decodePool()); // one decode thread, kept busy
            for (int i = 0; i < 4; ++i) {
                urls << f.url(QStringLiteral("/p%1.jpg").arg(i));
                f.service->fetch(urls.constLast(), Kind::Poster);
                QTRY_COMPARE_WITH_TIMEOUT(f.service->poolJobsRunning(), i + 1, 10000);
            }
            QCOMPARE(f.service->downloadsRunning(), 0);
            QVERIFY(f.rec->outcomes.isEmpty());
            pool.unblock();
            QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 4, 10000);
        }
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.rec->outcomes[i].url, urls[3 - i]);
            QVERIFY(f.rec->outcomes[i].ready);
        }
    }

    void repeatedRequestsShareOneLoad()
    {
        Fixture f;
        f.server.route("/p.jpg", held(imageResponse(testimages::jpeg({400, 600}))));
        const QString url = f.url("/p.jpg");
        testsupport::LogCapture log;
        for (int i = 0; i < 4; ++i)
            f.service->fetch(url, Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        f.service->fetch(url, Kind::Poster); // while downloading
        f.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        f.service->fetch(url, Kind::Poster); // the memory answers
        settle();
        QCOMPARE(f.rec->outcomes.size(), 2);
        QCOMPARE(f.server.requestCount(), 1);
        QCOMPARE(log.count(QStringLiteral("fetch started url=") + url), 1);
        QCOMPARE(log.count(QStringLiteral("in flight url=") + url), 4);
        QCOMPARE(log.count(QStringLiteral("fetched url=") + url + QStringLiteral(" size=235x352")), 1);

        // A second run over the same disk: one read for any number of requests.
        f.startService();
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 1);
        QCOMPARE(f.rec->outcomes[0].image.size(), QSize(235, 352));
        QCOMPARE(log.count(QStringLiteral("disk hit url=")), 1);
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
        QCOMPARE(f.server.requestCount(), 2);
        for (const Outcome &o : std::as_const(f.rec->outcomes)) {
            QVERIFY(o.ready);
            QCOMPARE(o.url, url);
            QCOMPARE(o.image.height(), o.kind == Kind::Icon ? 96 : 352);
        }
        QVERIFY(f.rec->outcomes[0].kind != f.rec->outcomes[1].kind);
        QCOMPARE(f.service->tryGet(url, Kind::Poster).height(), 352);
        QCOMPARE(f.service->tryGet(url, Kind::Icon).height(), 96);
        QVERIFY(f.service->tryGet(url, Kind::Thumb).isNull());
        QVERIFY(QFileInfo::exists(f.service->diskPathFor(url, Kind::Poster)));
        QVERIFY(QFileInfo::exists(f.service->diskPathFor(url, Kind::Icon)));
    }

    void scalingAndFileRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QByteArray>("fileFormat");
        QTest::addColumn<bool>("alpha");
        using namespace testimages;
        QTest::newRow("large poster")
            << jpeg({2000, 3000}) << Kind::Poster << QSize(235, 352) << QByteArray("jpeg") << false;
        QTest::newRow("small poster not enlarged")
            << jpeg({100, 50}) << Kind::Poster << QSize(100, 50) << QByteArray("jpeg") << false;
        QTest::newRow("poster at its height")
            << jpeg({500, 352}) << Kind::Poster << QSize(500, 352) << QByteArray("jpeg") << false;
        QTest::newRow("greyscale poster")
            << encode(picture({600, 900}).convertToFormat(QImage::Format_Grayscale8), "JPEG", 90)
            << Kind::Poster << QSize(235, 352) << QByteArray("jpeg") << false;
        QTest::newRow("thumb") << jpeg({1920, 1080}) << Kind::Thumb << QSize(240, 135) << QByteArray("jpeg")
                               << false;
        QTest::newRow("backdrop") << jpeg({1920, 1080}) << Kind::Backdrop << QSize(896, 504)
                                  << QByteArray("jpeg") << false;
        QTest::newRow("icon from jpeg")
            << jpeg({512, 512}) << Kind::Icon << QSize(96, 96) << QByteArray("png") << false;
        QTest::newRow("transparent png as poster")
            << transparentPng({400, 600}) << Kind::Poster << QSize(235, 352) << QByteArray("jpeg") << false;
        QTest::newRow("transparent png as icon")
            << transparentPng({200, 200}) << Kind::Icon << QSize(96, 96) << QByteArray("png") << true;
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
        f.server.route("/img", imageResponse(body, "application/octet-stream"));
        const QString url = f.url("/img");
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        const Outcome o = f.rec->outcomes[0];
        QVERIFY(o.ready);
        QCOMPARE(o.kind, kind);
        QCOMPARE(o.image.size(), delivered);
        QCOMPARE(o.image.hasAlphaChannel(), alpha);

        const QString path = f.service->diskPathFor(url, kind);
        const QString folder = fileFormat == "png" ? QStringLiteral("icon") : imagecache::folderName(kind);
        QCOMPARE(QFileInfo(path).dir().dirName(), folder);
        QImageReader reader(path);
        QCOMPARE(reader.format(), fileFormat);
        QCOMPARE(reader.size(), delivered);
        if (fileFormat == "jpeg") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), testimages::encode(o.image, "JPEG", 85));
        }

        if (body.startsWith("\x89PNG")) {
            // Left half transparent (with a green that must not show), right half red.
            const QImage stored(path);
            const QColor left = stored.pixelColor(2, stored.height() / 2);
            const QColor right = stored.pixelColor(stored.width() - 3, stored.height() / 2);
            QVERIFY2(right.red() > 200 && right.green() < 60 && right.alpha() == 255,
                     qPrintable(right.name()));
            if (alpha) {
                QCOMPARE(left.alpha(), 0);
            } else {
                QCOMPARE(left.alpha(), 255);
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
        QTest::newRow("empty body") << 200 << QByteArray() << "decode failed url=";
        QTest::newRow("cut jpeg") << 200 << testimages::jpeg({300, 300}).left(20) << "decode failed url=";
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
        QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Warning, warning + url));
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Poster)));
        QVERIFY(f.service->tryGet(url, Kind::Poster).isNull());

        // No retry of its own, and a new request is answered from what was
        // remembered of the failure, before fetch() returns: no download.
        settle();
        QCOMPARE(f.server.requestCount(), 1);
        f.service->fetch(url, Kind::Poster);
        const qsizetype answered = f.rec->outcomes.size();
        settle();
        QVERIFY2(f.server.requestCount() == 1,
                 qPrintable(
                     QStringLiteral("asked for again, the failed picture was downloaded again (%1 requests)")
                         .arg(f.server.requestCount())));
        QCOMPARE(answered, 2);
        QVERIFY(!f.rec->outcomes[1].ready);
    }

    // Answers the client must not take whole: a poster cut inside a chunk
    // or short of its length (whole pictures, which would decode), doubled
    // lengths that differ or promise more than comes, endless interim
    // answers, chunk extensions or trailers, a gzip body cut at a close or a
    // gzip bomb, a head of 2,000 lines, redirects off http, to this computer
    // or its link, or past their bound, a certificate that fails the check
    // and a body past the read bound. Each ends as a failure, and nothing is
    // decoded into the cache nor kept on disk. A whole poster in an unusual
    // form (two equal lengths, two gzip members, raw deflate, 8 redirects, a
    // body at the read bound) is decoded and kept.
    void hostileAnswersAreNeitherDecodedNorKept_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("decodes"); // a whole picture in an unusual form
        QTest::addColumn<qint64>("bound"); // > 0: the artwork's read bound for the row
        // What the warning of a failed fetch says: its cause's sentence, or
        // the bound that stopped it.
        QTest::addColumn<QString>("cause");
        const QString lost = QStringLiteral("error=\"The connection to the server was lost");
        const QString malformed =
            QStringLiteral("error=\"Protocol error. The server's response is malformed.");
        const QString head = QStringLiteral("error=\"The server's answer was refused: it sent more header "
                                            "lines or interim answers than allowed.");
        const QString framing = QStringLiteral(
            "error=\"The server's answer was refused: it sent more chunk framing than allowed.");
        const QString size = QStringLiteral("fetch stopped url=%1 reason=size");
        const QString offWeb = QStringLiteral("error=\"The server redirected to an address that is neither "
                                              "http nor https, which is not followed.");
        const QString local = QStringLiteral(
            "error=\"The server redirected to an address on this computer or its local network, which is not "
            "followed.");
        QTest::newRow("whole") << "/whole" << true << qint64(0) << QString();
        QTest::newRow("cut inside a chunk") << "/cut-chunked" << false << qint64(0) << lost;
        QTest::newRow("cut before the last chunk") << "/no-last-chunk" << false << qint64(0) << lost;
        QTest::newRow("short of its length") << "/short" << false << qint64(0) << lost;
        QTest::newRow("two equal lengths") << "/equal-lengths" << true << qint64(0) << QString();
        QTest::newRow("two equal lengths, cut") << "/equal-lengths-cut" << false << qint64(0) << lost;
        QTest::newRow("two differing lengths") << "/differing-lengths" << false << qint64(0) << malformed;
        QTest::newRow("endless 100 Continue") << "/continue" << false << qint64(0) << head;
        QTest::newRow("endless chunk extensions") << "/extensions" << false << qint64(0) << framing;
        QTest::newRow("endless trailers") << "/trailers" << false << qint64(0) << head;
        QTest::newRow("gzip with two members") << "/gzip-members" << true << qint64(0) << QString();
        QTest::newRow("raw deflate") << "/raw-deflate" << true << qint64(0) << QString();
        QTest::newRow("gzip cut at a close without a length") << "/gzip-cut" << false << qint64(0) << lost;
        QTest::newRow("gzip bomb") << "/bomb" << false << qint64(0) << size;
        QTest::newRow("2,000 header lines") << "/header-lines" << false << qint64(0) << head;
        for (const char *to : {"/to-file", "/to-ftp", "/to-data"})
            QTest::newRow(qPrintable(QStringLiteral("redirect %1").arg(QLatin1String(to))))
                << QString::fromLatin1(to) << false << qint64(0) << offWeb;
        for (const char *to :
             {"/to-other-port", "/to-other-port-300", "/to-other-port-305", "/to-other-port-306",
              "/to-other-port-308", "/to-ipv6-loopback", "/to-unspecified", "/to-link-local"})
            QTest::newRow(qPrintable(QStringLiteral("redirect %1").arg(QLatin1String(to))))
                << QString::fromLatin1(to) << false << qint64(0) << local;
        QTest::newRow("9 redirects") << "/hop/0" << false << qint64(0)
                                     << QStringLiteral("error=\"The server redirected too many times.");
        QTest::newRow("8 redirects") << "/hop8/0" << true << qint64(0) << QString();
        // A poster on a host that speaks HTTP/2 only, as most image hosts do.
        QTest::newRow("HTTP/2 over TLS") << "/h2" << true << qint64(0) << QString();
        // A poster from a server whose certificate no one trusts.
        QTest::newRow("a certificate that fails the check")
            << "/tls" << false << qint64(0)
            << QStringLiteral(
                   "error=\"Secure (HTTPS) connection failed. The certificate may be invalid or expired.");
        constexpr qint64 kBound = 1024 * 1024;
        QTest::newRow("one byte below the read bound") << "/bound-1" << true << kBound << QString();
        QTest::newRow("exactly at the read bound") << "/bound" << true << kBound << QString();
        QTest::newRow("one byte past the read bound") << "/bound+1" << false << kBound << size;
        // A byte every 100 ms, never too slow for the transfer time-out: the
        // artwork's deadline ends it (2 s for this row).
        QTest::newRow("a drip past the deadline")
            << "/drip" << false << qint64(0) << QStringLiteral("fetch stopped url=%1 reason=deadline");
    }

    void hostileAnswersAreNeitherDecodedNorKept()
    {
        QFETCH(QString, path);
        QFETCH(bool, decodes);
        QFETCH(qint64, bound);
        QFETCH(QString, cause);
        using testsupport::HostileServer;
        namespace answers = testsupport::hostile_answers;
        // The artwork's own limits, with the read bound of the row.
        net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Artwork);
        if (bound > 0) {
            limits.maxWireBytes = bound;
            limits.maxInflatedBytes = bound;
        }
        if (path == QLatin1String("/drip")) {
            // The deadline alone: no rate bound to end it first.
            limits.deadlineMs = 2000;
            limits.minBytesPerWindow = 0;
            limits.minAverageBytesPerSecond = 0;
        }
        net::setDownloadLimits(net::DownloadKind::Artwork, limits);
        const auto restore = qScopeGuard([] { net::resetDownloadLimits(); });
        Fixture f;
        HostileServer server;
        HostileServer otherPort;
        const QByteArray poster = testimages::jpeg({400, 600});
        const QByteArray okHead = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n";
        const QByteArray chunked = okHead + "Transfer-Encoding: chunked\r\n\r\n";
        const auto lengthOf = [](const QByteArray &bytes) {
            return "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n";
        };
        const auto withLength = [&](const QByteArray &bytes, const QByteArray &extra = {}) {
            return HostileServer::once(okHead + lengthOf(bytes) + extra + "\r\n" + bytes);
        };
        // The poster followed by zeros (past its end, which the decoder
        // stops at) to exactly `size` bytes.
        const auto posterOfSize = [&](qint64 size) {
            return poster + QByteArray(qsizetype(size) - poster.size(), '\0');
        };
        const QByteArray length = lengthOf(poster);
        const QByteArray cutLength = "Content-Length: " + QByteArray::number(poster.size() + 500) + "\r\n";
        server.route(
            "/cut-chunked",
            HostileServer::once(chunked + QByteArray::number(poster.size() + 500, 16) + "\r\n" + poster));
        server.route("/no-last-chunk", HostileServer::once(chunked + QByteArray::number(poster.size(), 16) +
                                                           "\r\n" + poster + "\r\n"));
        server.route("/short", HostileServer::once(okHead + cutLength + "\r\n" + poster));
        server.route("/equal-lengths", HostileServer::once(okHead + length + length + "\r\n" + poster));
        server.route("/equal-lengths-cut",
                     HostileServer::once(okHead + cutLength + cutLength + "\r\n" + poster));
        server.route("/differing-lengths", HostileServer::once(okHead + length + "Content-Length: " +
                                                               QByteArray::number(poster.size() + 10) +
                                                               "\r\n\r\n" + poster + QByteArray(10, '\0')));
        server.route("/continue", HostileServer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n"));
        server.route("/extensions", HostileServer::endless(chunked + "2\r\n" + poster.left(2) + "\r\n",
                                                           "1;" + QByteArray(1000, 'e') + "\r\nx\r\n"));
        server.route("/trailers", HostileServer::endless(chunked + QByteArray::number(poster.size(), 16) +
                                                             "\r\n" + poster + "\r\n0\r\n",
                                                         "X-Trailer: more\r\n"));
        const qsizetype half = poster.size() / 2;
        server.route("/gzip-members", withLength(answers::twoGzipMembers(poster.left(half), poster.mid(half)),
                                                 "Content-Encoding: gzip\r\n"));
        server.route("/raw-deflate",
                     withLength(answers::rawDeflate(poster), "Content-Encoding: deflate\r\n"));
        const QByteArray coded = gzipped(poster);
        server.route("/gzip-cut", HostileServer::once(okHead + "Content-Encoding: gzip\r\n\r\n" +
                                                      coded.left(coded.size() * 3 / 4)));
        // Made for its row only: compressing its 64 MB costs half a second of a
        // core, which every row would pay otherwise.
        if (path == QLatin1String("/bomb"))
            server.route("/bomb",
                         withLength(answers::gzipBomb(64 * 1024 * 1024), "Content-Encoding: gzip\r\n"));
        server.route("/header-lines", withLength(poster, answers::manyHeaderLines(2000)));
        server.route("/drip", answers::dripAfter(chunked, poster));
        const testsupport::HostileScript whole = withLength(poster);
        const auto redirects = answers::forbiddenRedirects(server, otherPort, whole);
        for (auto it = redirects.cbegin(); it != redirects.cend(); ++it)
            server.route(it.key(), it.value());
        answers::routeRedirectChain(server, QStringLiteral("/hop"), 9, whole);
        answers::routeRedirectChain(server, QStringLiteral("/hop8"), 8, whole);
        if (bound > 0) {
            server.route("/bound-1", withLength(posterOfSize(bound - 1)));
            server.route("/bound", withLength(posterOfSize(bound)));
            server.route("/bound+1", withLength(posterOfSize(bound + 1)));
        }
        // Made for its row only: it makes a certificate with the openssl tool.
        std::unique_ptr<testsupport::SslTestServer> untrusted;
        if (path == QLatin1String("/tls")) {
            untrusted = std::make_unique<testsupport::SslTestServer>();
            QVERIFY2(untrusted->isListening(), qPrintable(untrusted->errorString()));
        }
        std::unique_ptr<testsupport::Http2Server> http2;
        if (path == QLatin1String("/h2")) {
            http2 = std::make_unique<testsupport::Http2Server>();
            QVERIFY2(http2->isListening(), qPrintable(http2->errorString()));
            http2->route(path, testsupport::HttpResponse::ok(poster, "image/jpeg"));
        }
        const QString url = untrusted ? untrusted->url(path).toString()
                            : http2   ? http2->url(path).toString()
                                      : server.url(path);
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 30000);
        if (decodes) {
            QVERIFY(f.rec->outcomes[0].ready);
            QCOMPARE(fileImageSize(f.service->diskPathFor(url, Kind::Poster)), QSize(235, 352));
            if (http2)
                QCOMPARE(http2->requestCount(), 1);
            return;
        }
        QVERIFY(!f.rec->outcomes[0].ready);
        QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Warning, url));
        const QString said = cause.contains(QLatin1String("%1")) ? cause.arg(url) : cause;
        QVERIFY2(log.contains(QStringLiteral("network"), logger::Severity::Warning, said),
                 qPrintable(log.messages().join(QLatin1Char('\n'))));
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Poster)));
        QVERIFY(f.service->tryGet(url, Kind::Poster).isNull());
        if (untrusted)
            QCOMPARE(untrusted->requestCount(), 0);
        // A redirect to another service here never reaches it.
        QCOMPARE(otherPort.connectionCount(), 0);
    }

    void connectionFailureIsReported()
    {
        Fixture f;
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
        const QString path = f.service->diskPathFor(url, Kind::Poster);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this was never an image");
        file.close();

        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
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
        QCOMPARE(f.service->downloadsRunning(), 6);
        QCOMPARE(f.service->downloadsWaiting(), 3);
        QCOMPARE(queueLog.count(QStringLiteral("queued reason=concurrency-limit url=")), 3);
        QVERIFY(f.server.waitForRequests(6));

        testsupport::LogCapture log;
        f.service->clearPending();
        QCOMPARE(f.rec->outcomes.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.rec->outcomes[i].ready, false);
            QCOMPARE(f.rec->countFor(urls[i]), 1);
        }
        QCOMPARE(log.count(QStringLiteral("fetch failed url=")), 6);
        // An aborted reply is closed: its body is not read.
        QCOMPARE(log.count(QStringLiteral("device not open")), 0);
        QCOMPARE(f.service->downloadsRunning(), 0);
        QCOMPARE(f.service->downloadsWaiting(), 0);

        f.server.release();
        settle(300);
        QCOMPARE(f.rec->outcomes.size(), 6); // the dropped ones never report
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
        QCOMPARE(f.service->downloadsWaiting(), 3);

        QVERIFY(!f.service->dropWaiting(urls[0], Kind::Poster)); // running
        QVERIFY(f.service->dropWaiting(urls[6], Kind::Poster));
        QVERIFY(!f.service->dropWaiting(urls[6], Kind::Poster)); // already gone
        QVERIFY(!f.service->dropWaiting(urls[7], Kind::Thumb));  // never asked as a thumb
        QVERIFY(f.service->dropWaiting(urls[7], Kind::Poster));
        QCOMPARE(f.service->downloadsWaiting(), 1);

        f.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 7, 10000);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 7);
        QCOMPARE(f.rec->countFor(urls[6]), 0);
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
        Fixture f(false);
        if (setting.isValid())
            QSettings().setValue(QLatin1String(Service::kSettingsKey), setting);
        f.startService();
        QCOMPARE(f.service->maxRamMb(), expectedMb);
        f.service->setMaxRamMb(10);
        QCOMPARE(f.service->maxRamMb(), 64);
    }

    void leastRecentlyUsedLeavesMemoryFirst()
    {
        Fixture f;
        // Each decoded backdrop takes 1344 x 504 x 4 bytes (about 2.6 MB):
        // 24 fit in 64 MB, 25 do not.
        f.server.setFallback([bytes = testimages::jpeg({1344, 504})](const testsupport::HttpRequest &) {
            return imageResponse(bytes);
        });
        f.service->setMaxRamMb(128);
        const QString a = f.url("/a.jpg"), b = f.url("/b.jpg");
        f.service->fetch(a, Kind::Backdrop);
        f.service->fetch(b, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 20000);
        QVERIFY(!f.service->tryGet(a, Kind::Backdrop).isNull()); // a becomes the most recent
        QStringList more;
        for (int i = 0; i < 23; ++i)
            more << f.url(QStringLiteral("/more%1.jpg").arg(i));
        for (const QString &url : std::as_const(more))
            f.service->fetch(url, Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 25, 30000);
        QVERIFY(!f.service->tryGet(a, Kind::Backdrop).isNull()); // b is the least recent now

        // Lowering the budget evicts at once, least recent first.
        f.service->setMaxRamMb(64);
        QVERIFY(!f.service->tryGet(a, Kind::Backdrop).isNull());
        QVERIFY(f.service->tryGet(b, Kind::Backdrop).isNull());
        for (const QString &url : std::as_const(more))
            QVERIFY(!f.service->tryGet(url, Kind::Backdrop).isNull());
    }

    // Outside art of any shape is stored within its kind's box: a strip
    // thousands of pixels wide is narrowed, keeping its aspect ratio, both in
    // memory and on disk; a source with more pixels than the kind allows is
    // refused undecoded.
    void bothDimensionsAreBoundedPerKind_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("wide png poster")
            << QSize(60000, 352) << QByteArray("PNG") << Kind::Poster << QSize(704, 4);
        QTest::newRow("wide jpeg backdrop")
            << QSize(34000, 504) << QByteArray("JPEG") << Kind::Backdrop << QSize(1344, 20);
        QTest::newRow("wide icon") << QSize(4000, 200) << QByteArray("PNG") << Kind::Icon << QSize(384, 19);
        QTest::newRow("ordinary poster")
            << QSize(600, 900) << QByteArray("JPEG") << Kind::Poster << QSize(235, 352);
        QTest::newRow("too many pixels") << QSize(9000, 5000) << QByteArray("JPEG") << Kind::Icon << QSize();
    }

    void bothDimensionsAreBoundedPerKind()
    {
        QFETCH(QSize, source);
        QFETCH(QByteArray, format);
        QFETCH(Kind, kind);
        QFETCH(QSize, stored);
        Fixture f;
        QImage art(source, QImage::Format_RGB32);
        art.fill(Qt::darkCyan);
        f.server.route("/art", imageResponse(testimages::encode(art, format.constData()), "image/png"));
        const QString url = f.url("/art");
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 30000);
        const QString path = f.service->diskPathFor(url, kind);
        if (!stored.isValid()) {
            QVERIFY(!f.rec->outcomes[0].ready);
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QVERIFY(f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].image.size(), stored);
        QCOMPARE(fileImageSize(path), stored);
        QVERIFY(QFileInfo(path).size() < 512 * 1024);
    }

    // The disk budget holds during the session: files written past it are
    // pruned while the program runs, not only at the next start.
    void diskBudgetHoldsDuringTheSession()
    {
        Fixture f(false);
        QSettings().setValue(QLatin1String(Service::kDiskSettingsKey), 1); // 1 MB
        f.startService();
        QSignalSpy pruned(f.service.get(), &Service::pruneFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!f.service->isPruning(), 10000);
        // Noise does not compress: each backdrop file is well over 100 KB.
        f.server.setFallback([](const testsupport::HttpRequest &request) {
            QImage noise(1000, 504, QImage::Format_RGB32);
            quint32 seed = quint32(qHash(request.path));
            for (int y = 0; y < noise.height(); ++y) {
                auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
                for (int x = 0; x < noise.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    line[x] = 0xff000000u | (seed >> 8);
                }
            }
            return imageResponse(testimages::encode(noise, "JPEG", 95));
        });
        for (int i = 0; i < 20; ++i)
            f.service->fetch(f.url(QStringLiteral("/n%1.jpg").arg(i)), Kind::Backdrop);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 20, 60000);
        for (const Outcome &o : std::as_const(f.rec->outcomes))
            QVERIFY(o.ready);
        QTRY_VERIFY_WITH_TIMEOUT(!f.service->isPruning() && pruned.count() >= 2, 20000);
        qint64 used = 0;
        QDirIterator it(f.root(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            used += QFileInfo(it.next()).size();
        QVERIFY2(used <= 1024 * 1024, qPrintable(QString::number(used)));
        QVERIFY(used > 0);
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
        if (!tls.isListening())
            QSKIP(qPrintable(tls.errorString()));
        net::HttpClient::instance()->manager()->clearConnectionCache();
        const QString id = allowInvalid ? QStringLiteral("pl-lax") : QStringLiteral("pl-strict");
        iptv::connection_config::Settings settings = iptv::connection_config::load(id);
        settings.allowInvalidCerts = allowInvalid;
        iptv::connection_config::save(id, settings);
        f.service->setActivePlaylist(id);

        testsupport::LogCapture log;
        const QString url = tls.url(QStringLiteral("/poster.jpg")).toString();
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 20000);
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
        settings.uaImages = QStringLiteral("PosterAgent/2.0");
        iptv::connection_config::save(QStringLiteral("pl-ua"), settings);

        f.service->setActivePlaylist(QStringLiteral("pl-ua"));
        QCOMPARE(f.service->activePlaylist(), QStringLiteral("pl-ua"));
        f.service->fetch(f.url("/1.jpg"), Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        const testsupport::HttpRequest first = f.server.lastRequest();
        QCOMPARE(first.header("User-Agent"), QByteArray("PosterAgent/2.0"));
        QVERIFY(first.hasHeader("Referer"));
        QCOMPARE(first.header("Referer"), QByteArray());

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
        const QString url = f.url("/p.jpg?username=viewer&password=hunter2");
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QCOMPARE(f.rec->outcomes[0].url, url); // the receiver gets its own URL back
        QVERIFY(log.contains(QStringLiteral("password=***")));
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QLatin1String("hunter2")), qPrintable(line));
    }

    // Qt prints the URL of a failed request decoded: a password with a blank
    // or a quote must be masked in the error text as well.
    void credentialsWithBlanksOrQuotesNeverReachTheLog_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("secret"); // a part of the password no line may hold
        QTest::newRow("blank") << QStringLiteral("username=viewer&password=top%20hushword")
                               << QStringLiteral("hushword");
        QTest::newRow("quote") << QStringLiteral("username=viewer&password=ab%22cdhushword")
                               << QStringLiteral("cdhushword");
        QTest::newRow("path") << QString() << QStringLiteral("pass word");
    }

    void credentialsWithBlanksOrQuotesNeverReachTheLog()
    {
        QFETCH(QString, query);
        QFETCH(QString, secret);
        Fixture f;
        f.server.setFallback([](const testsupport::HttpRequest &) { return HttpResponse::withStatus(404); });
        const QString url = query.isEmpty() ? f.url(QStringLiteral("/live/viewer/pass%20word/9.png"))
                                            : f.url(QStringLiteral("/p.jpg?") + query);
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(log.contains(QStringLiteral("fetch failed")));
        const QString escaped = QString(secret).replace(QLatin1Char('"'), QLatin1String("\\\""));
        for (const QString &line : log.messages()) {
            QVERIFY2(!line.contains(secret), qPrintable(line));
            QVERIFY2(!line.contains(escaped), qPrintable(line));
        }
    }

    // Artwork downloads are held to limits: a body without end, a drip, a
    // stall and a steady trickle each end as a failure with the reason in the
    // log, and each frees its slot so that other artwork still loads.
    void hostileDownloadsFreeTheirSlots_data()
    {
        QTest::addColumn<HttpResponse>("hostile");
        QTest::addColumn<LimitUnderTest>("limit");
        QTest::addColumn<QString>("reason");
        HttpResponse endless = HttpResponse::ok("0123456789abcdef", "image/png");
        endless.endless = true;
        // The icon kind's own size cap stops it, well before the wire limit.
        QTest::newRow("endless body") << endless << LimitUnderTest::Wire << QStringLiteral("size");
        HttpResponse drip = endless;
        drip.chunkSize = 8;
        drip.bytesPerSecond = 40;
        QTest::newRow("a byte now and then") << drip << LimitUnderTest::Rate << QStringLiteral("rate");
        HttpResponse stall = HttpResponse::ok(testimages::jpeg({400, 600}), "image/jpeg");
        stall.stallAfterBytes = 100;
        QTest::newRow("stalled") << stall << LimitUnderTest::Rate << QStringLiteral("rate");
        HttpResponse steady = endless;
        steady.chunkSize = 16 * 1024;
        steady.bytesPerSecond = 192 * 1024;
        QTest::newRow("steady above the floor")
            << steady << LimitUnderTest::Deadline << QStringLiteral("deadline");
    }

    void hostileDownloadsFreeTheirSlots()
    {
        QFETCH(HttpResponse, hostile);
        QFETCH(LimitUnderTest, limit);
        QFETCH(QString, reason);
        // Only the limit under test is small: six endless bodies on a busy
        // machine can hold the good picture past 3 s, which would then end for
        // the deadline instead of loading. The icon kind caps at 2 MB.
        testsupport::TestDownloadLimits limits(net::DownloadKind::Artwork, limit, 32 * 1024 * 1024);
        Fixture f;
        f.server.setFallback([hostile](const testsupport::HttpRequest &) { return hostile; });
        f.server.route("/good.png", imageResponse(testimages::transparentPng({64, 64}), "image/png"));
        testsupport::LogCapture log;
        QStringList bad;
        for (int i = 0; i < Service::kMaxDownloads; ++i) {
            bad << f.url(QStringLiteral("/logo%1.png").arg(i));
            f.service->fetch(bad.constLast(), Kind::Icon);
        }
        const QString good = f.url("/good.png");
        f.service->fetch(good, Kind::Icon); // waits for a slot
        QCOMPARE(f.service->downloadsWaiting(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), Service::kMaxDownloads + 1, 30000);
        for (const Outcome &o : std::as_const(f.rec->outcomes))
            QCOMPARE(o.ready, o.url == good);
        QCOMPARE(log.count(QStringLiteral(" reason=") + reason), Service::kMaxDownloads);
        for (const QString &url : std::as_const(bad))
            QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Icon)));
        QCOMPARE(f.service->downloadsRunning(), 0);
    }

    // A picture that comes without end while the window's thread is busy
    // elsewhere: the network thread keeps only a small buffer of it until this
    // thread takes it in, instead of reading on into memory at the server's
    // speed (which also held that thread from every other download). Once the
    // thread is free, the size bound ends the download.
    void endlessPictureWaitsWhileTheWindowIsBusy()
    {
        Fixture f;
        HttpResponse endless = HttpResponse::ok("0123456789abcdef", "image/jpeg");
        endless.endless = true;
        endless.hold = true;
        f.server.route("/endless.jpg", endless);
        testsupport::LogCapture log;
        const QString url = f.url("/endless.jpg");
        f.service->fetch(url, Kind::Backdrop);
        QVERIFY(f.server.waitForRequests(1, 30000));

        // From here on this thread runs no event until the window has passed.
        constexpr qint64 kPiledUp = 32 * 1024 * 1024;
        f.server.release();
        QDeadlineTimer busy(2000);
        while (f.server.bodyBytesSent() < kPiledUp && !busy.hasExpired())
            QThread::msleep(5);
        const qint64 sent = f.server.bodyBytesSent();
        QVERIFY2(sent > 0, "the server never sent the body");
        QVERIFY2(sent < kPiledUp,
                 qPrintable(QStringLiteral("%1 bytes went out while nothing took them in").arg(sent)));

        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 30000);
        QVERIFY(!f.rec->outcomes.constFirst().ready);
        QCOMPARE(log.count(QStringLiteral(" reason=size")), 1);
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Backdrop)));
    }

    // A server that sends just above the rate floor, with the limits in
    // force in the program: each drip gives its slot back as soon as its
    // speed is judged (to the slow lane, or to wait again), so the poster
    // queued behind them loads while every drip still runs; and the drips
    // end long before they would have finished (the artwork's whole
    // download must keep an average rate).
    void artworkDrippingJustAboveTheFloorFreesItsSlot()
    {
        net::resetDownloadLimits();
        Fixture f;
        const HttpResponse drip = dripAt2KBps();
        QVERIFY2(drip.body.size() > 30 * 1024, qPrintable(QString::number(drip.body.size())));
        f.server.setFallback([drip](const testsupport::HttpRequest &) { return drip; });
        f.server.route("/good.jpg", imageResponse(testimages::jpeg({400, 600})));
        testsupport::LogCapture log;
        for (int i = 0; i < Service::kMaxDownloads; ++i)
            f.service->fetch(f.url(QStringLiteral("/slow%1.jpg").arg(i)), Kind::Poster);
        const QString good = f.url("/good.jpg");
        f.service->fetch(good, Kind::Poster); // waits for a slot
        QCOMPARE(f.service->downloadsWaiting(), 1);
        // The poster is the first to be reported: no drip had to end for it.
        QTRY_VERIFY_WITH_TIMEOUT(!f.rec->outcomes.isEmpty(), 60000);
        QVERIFY2(f.rec->outcomes.constFirst().url == good,
                 qPrintable(QStringLiteral("the poster waited until a drip ended: first reported %1")
                                .arg(f.rec->outcomes.constFirst().url)));
        QVERIFY(f.rec->outcomes.constFirst().ready);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), Service::kMaxDownloads + 1, 60000);
        for (const Outcome &o : std::as_const(f.rec->outcomes))
            QCOMPARE(o.ready, o.url == good);
        // Stopped for its average rate ("deadline"), or, on a machine so busy
        // that the server fell below the floor of a window, for that ("rate").
        QCOMPARE(log.count(QStringLiteral("fetch stopped url=")), Service::kMaxDownloads);
    }

    // 24 posters that trickle in, asked for first, never hold every
    // connection: the ordinary poster asked for after them, from the same
    // server, loads while every one of them still runs (they moved to the
    // slow lane or wait again) and none has been reported yet.
    void ordinaryPosterLoadsWhileTwentyFourTrickle()
    {
        net::resetDownloadLimits();
        Fixture f;
        const HttpResponse drip = dripAt2KBps();
        f.server.setFallback([drip](const testsupport::HttpRequest &) { return drip; });
        f.server.route("/good.jpg", imageResponse(testimages::jpeg({400, 600})));
        for (int i = 0; i < 24; ++i)
            f.service->fetch(f.url(QStringLiteral("/slow%1.jpg").arg(i)), Kind::Poster);
        const QString good = f.url("/good.jpg");
        f.service->fetch(good, Kind::Poster);
        QCOMPARE(f.service->downloadsWaiting(), 24 - Service::kMaxDownloads + 1);

        QTRY_VERIFY_WITH_TIMEOUT(!f.rec->outcomes.isEmpty(), 60000);
        QCOMPARE(f.rec->outcomes.constFirst().url, good);
        QVERIFY(f.rec->outcomes.constFirst().ready);
        QVERIFY(f.service->slowDownloadsRunning() > 0);
        QVERIFY(f.service->slowDownloadsRunning() <= Service::kMaxSlowDownloads);
        QVERIFY(f.service->downloadsRunning() <= Service::kMaxDownloads + Service::kMaxSlowDownloads);

        f.service->clearPending();
        QTRY_COMPARE_WITH_TIMEOUT(f.service->downloadsRunning(), 0, 10000);
        settle();
        // A download moved to the slow lane or back to the queue was never
        // reported on its way: each request has one outcome at most.
        for (int i = 0; i < 24; ++i)
            QVERIFY(f.rec->countFor(f.url(QStringLiteral("/slow%1.jpg").arg(i))) <= 1);
    }

    // A small poster that trickles moves to the slow lane and still loads
    // there, reported once.
    void tricklingPosterLoadsInTheSlowLane()
    {
        net::resetDownloadLimits();
        Fixture f;
        HttpResponse small = imageResponse(testimages::jpeg({20, 30}));
        // Two seconds for the whole body: slow at the first second, done well
        // within the first rate window.
        small.bytesPerSecond = qMax<qint64>(1, small.body.size() / 2);
        small.chunkSize = 32;
        f.server.route("/small.jpg", small);
        const QString url = f.url("/small.jpg");
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.service->slowDownloadsRunning(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 30000);
        QVERIFY(f.rec->outcomes.constFirst().ready);
        QCOMPARE(f.server.requestCount("/small.jpg"), 2);
        settle();
        QCOMPARE(f.rec->outcomes.size(), 1);
        QCOMPARE(f.service->downloadsRunning(), 0);
    }

    // The cap follows the kind: a poster of more than 2 MB loads, the same file as an icon
    // (capped at 2 MB) does not.
    void sizeCapIsPerKind()
    {
        Fixture f;
        QImage noise(1400, 2000, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = 0xff000000u | (seed >> 8);
            }
        }
        const QByteArray big = testimages::encode(noise, "JPEG", 95);
        QVERIFY2(big.size() > 2 * 1024 * 1024 && big.size() < 8 * 1024 * 1024,
                 qPrintable(QString::number(big.size())));
        f.server.route("/big.jpg", imageResponse(big));
        const QString url = f.url("/big.jpg");
        f.service->fetch(url, Kind::Poster);
        f.service->fetch(url, Kind::Icon);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 30000);
        for (const Outcome &o : std::as_const(f.rec->outcomes))
            QCOMPARE(o.ready, o.kind == Kind::Poster);
    }

    // SVG artwork from servers is refused whole, whatever it references: an
    // <image> naming a local file (or another SVG inside a data: URL), an
    // embedded raster picture, a fragment of the document itself. Nothing of
    // the local file is cached or shown.
    void svgArtworkIsRefusedWhateverItReferences_data()
    {
        QTest::addColumn<QString>("reference"); // %1: the local file's path
        QTest::newRow("absolute path") << QStringLiteral("%1");
        QTest::newRow("file url") << QStringLiteral("file://%1");
        QTest::newRow("relative path") << QStringLiteral("local.png");
        // A path that blocks on read: a decode that followed it would never return.
        QTest::newRow("fifo") << QStringLiteral("%4");
        QTest::newRow("svg in data url") << QStringLiteral("data:image/svg+xml;base64,%2");
        QTest::newRow("png in data url") << QStringLiteral("data:image/png;base64,%3");
        QTest::newRow("own fragment") << QStringLiteral("#shape");
    }

    void svgArtworkIsRefusedWhateverItReferences()
    {
        QFETCH(QString, reference);
        Fixture f;
        const QString local = f.home.path() + QStringLiteral("/local.png");
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(local, "PNG"));
        const QString fifo = f.home.path() + QStringLiteral("/blocking.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QByteArray nested =
            QByteArray("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                       "width='64' height='64'><image width='64' height='64' xlink:href='") +
            local.toUtf8() + "'/></svg>";
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        const QString href =
            QString(reference)
                .replace(QLatin1String("%1"), local)
                .replace(QLatin1String("%2"), QString::fromLatin1(nested.toBase64()))
                .replace(QLatin1String("%3"), QString::fromLatin1(testimages::encode(blue, "PNG").toBase64()))
                .replace(QLatin1String("%4"), fifo);
        const QByteArray svg =
            QByteArray(
                "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                "width='64' height='64'><defs><rect id='shape' width='64' height='64' fill='blue'/></defs>") +
            (href.startsWith(u'#') ? QByteArray("<use xlink:href='")
                                   : QByteArray("<image width='64' height='64' xlink:href='")) +
            href.toUtf8() + "'/></svg>";
        f.server.route("/logo.svg", imageResponse(svg, "image/svg+xml"));
        const QString url = f.url("/logo.svg");
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(f.home.path()); // where a relative reference would point
        testsupport::LogCapture log;
        f.service->fetch(url, Kind::Icon);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QDir::setCurrent(previousDir);
        QVERIFY(!f.rec->outcomes[0].ready);
        QVERIFY(
            log.contains(QStringLiteral("network"), logger::Severity::Warning, "decode failed url=" + url));
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, Kind::Icon)));
        QVERIFY(f.service->tryGet(url, Kind::Icon).isNull());
    }

    // Artwork built to exhaust the decoder: each is refused without being
    // decoded, the process survives, and its memory barely moves. Decoded,
    // the vector documents overflow the decoding thread's stack or take
    // gigabytes and minutes; the JPEG makes the decoder hold the coefficients
    // of a picture of 60 megapixels.
    void hostileArtworkIsRefusedCheaply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("deep use chain") << hostileart::useChain() << Kind::Poster;
        QTest::newRow("use fan-out") << hostileart::useFanOut() << Kind::Icon;
        QTest::newRow("tiny dash array") << hostileart::tinyDashes() << Kind::Icon;
        QTest::newRow("embedded rasters") << hostileart::embeddedRasters() << Kind::Backdrop;
        QTest::newRow("progressive jpeg claiming 60 MP")
            << hostileart::progressiveJpegClaiming({8000, 7500}) << Kind::Backdrop;
    }

    void hostileArtworkIsRefusedCheaply()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QVERIFY(!body.isEmpty() && body.size() < imagecache::maxDownloadBytes(kind));
        Fixture f;
        f.server.route("/art", imageResponse(body, "application/octet-stream"));
        const QString url = f.url("/art");
        namespace memory = testsupport::process_memory;
        const bool peakReset = memory::resetPeak();
        const qint64 before = memory::residentBytes();
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 60000);
        QVERIFY(!f.rec->outcomes[0].ready);
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(url, kind)));
        if (peakReset && before > 0) {
            // The body, its copies on the way and the decoder's look at it.
            const qint64 growth = memory::peakResidentBytes() - before;
            QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QString::number(growth)));
        }
    }

    // JPEG artwork built to make the decoder hold the whole picture's
    // coefficients or walk them again scan after scan, behind bytes the
    // decoder skips: each is refused by the decoder itself, within 256 MB of
    // memory and 2 s of CPU, and a good picture loads after it.
    void hostileJpegIsBoundedByItsDecoder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("sequential picture in several scans")
            << hostileart::jpegSequentialInSeveralScans() << Kind::Backdrop;
        QTest::newRow("thousands of scans behind stuffing")
            << hostileart::jpegScansBehindStuffing() << Kind::Poster;
        QTest::newRow("large frame behind stuffing")
            << hostileart::jpegFrameBehindStuffing() << Kind::Backdrop;
    }

    void hostileJpegIsBoundedByItsDecoder()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QVERIFY(body.size() < 100 * 1024);
        refusedWithinBoundsThenGoodLoads(body, kind,
                                         hostileart::progressiveJpeg(testimages::picture({1200, 1800})));
    }

    // GIF artwork whose logical screen is far larger than its one picture:
    // the screen is what gets allocated, so it is held to the kind's limit
    // (16 MP for an icon, 40 MP for a poster) like the picture itself, and a
    // good GIF loads after it.
    void hostileGifIsBoundedByItsDecoder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("icon on a 56 MP screen")
            << hostileart::gifScreenFarLargerThanItsPicture() << Kind::Icon;
        QTest::newRow("poster on a 56 MP screen")
            << hostileart::gifScreenFarLargerThanItsPicture() << Kind::Poster;
    }

    void hostileGifIsBoundedByItsDecoder()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QVERIFY(body.size() < 1024);
        using namespace hostileart::gifparts;
        refusedWithinBoundsThenGoodLoads(body, kind,
                                         gif({400, 600}, {qRgb(200, 30, 30), qRgb(30, 30, 200)},
                                             {{QRect(0, 0, 400, 600), halves(400, 600, 0, 1)}}));
    }

    // GIF artwork shows its first picture as it lies on the logical screen,
    // at the kind's size: interlaced rows in place, its own colour table,
    // transparency kept for icons, later pictures of an animation ignored.
    void gifArtworkShowsItsFirstPicture_data()
    {
        using namespace hostileart::gifparts;
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        const QList<QRgb> redBlue = {qRgb(200, 30, 30), qRgb(30, 30, 200)};
        const QRect whole(0, 0, 300, 450);
        const QByteArray split = halves(300, 450, 0, 1);
        QTest::newRow("poster") << gif({300, 450}, redBlue, {{whole, split}}) << Kind::Poster
                                << QSize(235, 352) << QColor(200, 30, 30) << QColor(30, 30, 200);
        Picture interlaced{whole, split};
        interlaced.interlaced = true;
        QTest::newRow("interlaced") << gif({300, 450}, redBlue, {interlaced}) << Kind::Poster
                                    << QSize(235, 352) << QColor(200, 30, 30) << QColor(30, 30, 200);
        Picture local{whole, split};
        local.colours = {qRgb(20, 160, 20), qRgb(240, 240, 240)};
        QTest::newRow("own colour table") << gif({300, 450}, redBlue, {local}) << Kind::Poster
                                          << QSize(235, 352) << QColor(20, 160, 20) << QColor(240, 240, 240);
        Picture transparent{QRect(0, 0, 200, 100), halves(200, 100, 0, 1)};
        transparent.transparent = 0;
        QTest::newRow("transparent icon") << gif({200, 100}, redBlue, {transparent}) << Kind::Icon
                                          << QSize(192, 96) << QColor(0, 0, 0, 0) << QColor(30, 30, 200);
        QTest::newRow("animation") << gif({300, 450}, redBlue,
                                          {{whole, split}, {whole, QByteArray(300 * 450, 1)}})
                                   << Kind::Poster << QSize(235, 352) << QColor(200, 30, 30)
                                   << QColor(30, 30, 200);
        QTest::newRow("picture lower on the screen")
            << gif({300, 450}, redBlue, {{QRect(0, 225, 300, 225), QByteArray(300 * 225, 1)}}) << Kind::Poster
            << QSize(235, 352) << QColor(200, 30, 30) << QColor(30, 30, 200);
        QTest::newRow("screen without a size")
            << gif({0, 0}, redBlue, {{whole, split}}) << Kind::Thumb << QSize(90, 135) << QColor(200, 30, 30)
            << QColor(30, 30, 200);
    }

    void gifArtworkShowsItsFirstPicture()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QFETCH(QSize, delivered);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        showsTopAndBottom(body, kind, delivered, top, bottom);
    }

    // Icons whose pixels follow hundreds of megabytes (or gigabytes) of
    // compressed text: the text is skipped unread, so the icon shows, within
    // 256 MB and 2 s of CPU, and the process lives.
    void pngTextChunksAreSkipped_data()
    {
        QTest::addColumn<int>("chunks");
        QTest::newRow("150 KB of text chunks") << 20;
        QTest::newRow("1.85 MB of text chunks") << 240;
    }

    void pngTextChunksAreSkipped()
    {
        QFETCH(int, chunks);
        const QByteArray body = hostileart::pngWithTextChunks(chunks);
        QVERIFY(body.size() < imagecache::maxDownloadBytes(Kind::Icon));
        Fixture f;
        const PictureCost cost = fetchAndMeasure(f, QStringLiteral("/icon.png"), body, Kind::Icon);
        QVERIFY(cost.ready);
        const QImage image = f.rec->outcomes[0].image;
        QCOMPARE(image.size(), QSize(192, 96));
        QCOMPARE(image.pixelColor(96, 20), QColor(200, 30, 30));
        QCOMPARE(image.pixelColor(96, 76), QColor(30, 30, 200));
        QVERIFY2(cost.cpuSeconds < 2.0, qPrintable(QString::number(cost.cpuSeconds)));
        QVERIFY2(cost.peakGrowth < 256 * 1024 * 1024, qPrintable(QString::number(cost.peakGrowth)));
    }

    // Pictures stored at one byte or one bit a pixel, 60 MP each from a few
    // kilobytes: what they become on the way to the backdrop's size is
    // bounded with them, so each stays within 256 MB and 2 s of CPU. A BMP
    // of 60 MP is refused by its size before any read; one of 32 MP is read
    // whole at a byte a pixel (32 MB) and shows, reduced a band of rows at a
    // time: made 32-bit whole on the way (128 MB more) it would pass 96 MB.
    void lowDepthPicturesStayBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<int>("maxGrowthMiB");
        QTest::newRow("bmp run lengths, refused by its size")
            << hostileart::bmpRle8Claiming({10000, 6000}) << false << 256;
        QTest::newRow("bmp run lengths, reduced by bands")
            << hostileart::bmpRle8Claiming({8000, 4000}) << true << 96;
        QTest::newRow("paletted png")
            << hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Indexed8) << true << 256;
        QTest::newRow("1-bit png") << hostileart::pngAtLowDepth({10000, 6000}, QImage::Format_Mono) << true
                                   << 256;
    }

    void lowDepthPicturesStayBounded()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, shows);
        QFETCH(int, maxGrowthMiB);
        QVERIFY(body.size() < 512 * 1024);
        const PictureCost cost =
            withinBoundsThenGoodLoads(body, Kind::Backdrop, testimages::jpeg({1920, 1080}));
        QCOMPARE(cost.ready, shows);
        QVERIFY2(cost.peakGrowth < qint64(maxGrowthMiB) * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MB").arg(cost.peakGrowth / (1024 * 1024))));
    }

    // A progressive JPEG with a restart marker before every block, each
    // block decoded in full, scan after scan, under the count of block
    // visits: its decode stops at its CPU budget, and a good picture loads
    // after it.
    void jpegDecodedInFullBlockByBlockStopsAtItsBudget()
    {
        const QByteArray body = hostileart::jpegRestartBeforeEveryBlock();
        QVERIFY(body.size() < imagecache::maxDownloadBytes(Kind::Backdrop));
        refusedWithinBoundsThenGoodLoads(body, Kind::Backdrop,
                                         hostileart::progressiveJpeg(testimages::picture({1200, 1800})));
    }

    // As many crafted JPEGs as the decode pool has threads, each decoding
    // until its CPU budget is spent (each of another playlist, so that each
    // may go on past its first pass), then an ordinary poster: the poster is
    // decoded beside them and shows while they still run, instead of waiting
    // for one of them to give up.
    void posterShowsWhileLongDecodesRun()
    {
        // The crafted decodes may each spend more CPU time than this test
        // waits in all: a thread spends no more CPU time than the time that
        // passes, so none ends at its budget before the poster has shown,
        // however busy the machine. What can end one is the JPEG decoder's
        // own bound on the blocks it visits, which takes several times the
        // default budget's work. The service's end stops them.
        constexpr int kDownloadsWaitMs = 10000;
        constexpr int kPosterWaitMs = 30000;
        Fixture f;
        f.service->setDecodeCpuSeconds((2 * kDownloadsWaitMs + kPosterWaitMs) / 1000.0 + 30);
        const int threads = f.service->decodePool()->maxThreadCount();
        f.server.route(QStringLiteral("/crafted.jpg"),
                       imageResponse(hostileart::jpegRestartBeforeEveryBlock(), "application/octet-stream"));
        f.server.route(QStringLiteral("/poster.jpg"), imageResponse(testimages::jpeg({600, 900})));
        // Every crafted picture is downloaded and with the pool, under its
        // own playlist.
        for (int i = 0; i < threads; ++i) {
            f.service->setActivePlaylist(QStringLiteral("playlist%1").arg(i));
            f.service->fetch(f.url(QStringLiteral("/crafted.jpg?copy=%1").arg(i)), Kind::Backdrop);
            QTRY_COMPARE_WITH_TIMEOUT(f.server.requestCount(), i + 1, kDownloadsWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(f.service->downloadsRunning(), 0, kDownloadsWaitMs);
        }
        QVERIFY(f.rec->outcomes.isEmpty());
        const QString poster = f.url(QStringLiteral("/poster.jpg"));
        f.service->fetch(poster, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(poster), 1, kPosterWaitMs);
        QCOMPARE(f.rec->outcomes.size(), 1); // none of the crafted ones has ended
        QVERIFY(f.rec->outcomes.first().ready);
        QCOMPARE(f.service->poolJobsRunning(), threads);
    }

    // A page of crafted PNG posters, each more than a second of decoding,
    // then an ordinary poster, asked for as the grid asks once its cells are
    // painted: the poster arrives before more than one crafted poster has
    // been decoded past its first pass, instead of waiting in the queue
    // until the crafted ones ahead of it have each spent their whole budget.
    // Asked for again, the failed page costs no download.
    void posterShowsBesideAPageOfCraftedPosters()
    {
        Fixture f;
        // The page fills the pool's backlog and every download, with a few
        // more still waiting behind: every crafted poster costs a first pass
        // of decoding (a quarter of a second of a core) by the end, so the
        // page holds no more than it takes to stand before the poster.
        const int backlog = qMax(Service::kMaxDownloads, 2 * f.service->decodePool()->maxThreadCount());
        const int crafted = backlog + Service::kMaxDownloads + 2;
        f.server.route(QStringLiteral("/crafted.png"),
                       imageResponse(hostileart::pngPaethFiltered(), "image/png"));
        f.server.route(QStringLiteral("/poster.jpg"), imageResponse(testimages::jpeg({600, 900})));
        QStringList page;
        for (int i = 0; i < crafted; ++i) {
            page << f.url(QStringLiteral("/crafted.png?copy=%1").arg(i));
            f.service->fetch(page.constLast(), Kind::Poster);
        }
        // As many crafted posters as downloads may wait for the pool and run
        // at once have arrived: the poster asked for now waits for no
        // download.
        QTRY_VERIFY_WITH_TIMEOUT(f.server.requestCount() >= backlog + Service::kMaxDownloads, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(f.service->downloadsRunning(), 0, 60000);
        testsupport::LogCapture log;
        const qsizetype before = f.rec->outcomes.size();
        const QString poster = f.url(QStringLiteral("/poster.jpg"));
        f.service->fetch(poster, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(poster), 1, 120000);
        const qsizetype shown = std::find_if(f.rec->outcomes.cbegin(), f.rec->outcomes.cend(),
                                             [&](const Outcome &o) { return o.url == poster; }) -
                                f.rec->outcomes.cbegin();
        QVERIFY(f.rec->outcomes[shown].ready);
        // Crafted posters that ended meanwhile, less those that gave up at
        // the end of their first pass: the ones decoded in full.
        int decodedInFull = 0;
        for (qsizetype i = before; i < shown; ++i)
            if (!log.contains(QStringLiteral("decode deferred reason=long-decodes-taken url=") +
                              f.rec->outcomes[i].url))
                ++decodedInFull;
        QVERIFY2(
            decodedInFull <= 2,
            qPrintable(QStringLiteral("%1 crafted posters were decoded in full while the ordinary poster "
                                      "waited")
                           .arg(decodedInFull)));

        // Every crafted poster has its outcome; asked for again, none is
        // downloaded or decoded.
        for (const QString &url : std::as_const(page))
            QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(url), 1, 120000);
        const int requests = f.server.requestCount();
        for (const QString &url : std::as_const(page))
            f.service->fetch(url, Kind::Poster);
        settle();
        QVERIFY2(
            f.server.requestCount() == requests,
            qPrintable(QStringLiteral("asked for again, the crafted page was downloaded again (%1 requests)")
                           .arg(f.server.requestCount() - requests)));
        for (const QString &url : std::as_const(page))
            QCOMPARE(f.rec->countFor(url), 2);
        QCOMPARE(f.service->poolJobsRunning(), 0);
    }

    // Crafted posters asked for one after another, each alone: they may go
    // on past their first pass only while the playlist's allowance lasts,
    // so one of the ten is given up after its first pass (the next ones
    // would be too: no more are asked for once one is); a poster of another
    // playlist still goes on.
    void longDecodesOfAPlaylistAreHeldToItsAllowance()
    {
        constexpr int kCrafted = 10;
        Fixture f;
        f.server.route(QStringLiteral("/crafted.png"),
                       imageResponse(hostileart::pngPaethFiltered(), "image/png"));
        f.service->setActivePlaylist(QStringLiteral("hostile"));
        testsupport::LogCapture log;
        for (int i = 0; i < kCrafted; ++i) {
            const QString url = f.url(QStringLiteral("/crafted.png?copy=%1").arg(i));
            f.service->fetch(url, Kind::Poster);
            QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(url), 1, 60000);
            if (log.contains(QStringLiteral("decode deferred")))
                break;
        }
        const int deferred = log.count(QStringLiteral("decode deferred"));
        QVERIFY2(deferred > 0,
                 qPrintable(QStringLiteral("all %1 crafted posters of one playlist were decoded in "
                                           "full, one after another")
                                .arg(kCrafted)));

        f.service->setActivePlaylist(QStringLiteral("other"));
        const QString other = f.url(QStringLiteral("/crafted.png?playlist=other"));
        f.service->fetch(other, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(other), 1, 60000);
        QCOMPARE(log.count(QStringLiteral("decode deferred")), deferred);
    }

    // A picture that failed, asked for again, fails at once: no download,
    // no decode. Rows: the costly ways a picture fails (the cheap ones are
    // in failuresAreReportedAndLeaveNoFile).
    void failedPictureAskedAgainCostsNothing_data()
    {
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("decode stopped at its budget")
            << imageResponse(hostileart::jpegRestartBeforeEveryBlock(), "application/octet-stream")
            << Kind::Backdrop;
        QTest::newRow("larger than the kind allows")
            << imageResponse(QByteArray(imagecache::maxDownloadBytes(Kind::Icon) + 1024, 'x')) << Kind::Icon;
    }

    void failedPictureAskedAgainCostsNothing()
    {
        QFETCH(HttpResponse, response);
        QFETCH(Kind, kind);
        Fixture f;
        f.server.route(QStringLiteral("/art"), response);
        const QString url = f.url(QStringLiteral("/art"));
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 60000);
        QVERIFY(!f.rec->outcomes[0].ready);
        QCOMPARE(f.server.requestCount(), 1);

        testsupport::LogCapture log;
        f.service->fetch(url, kind);
        const qsizetype answered = f.rec->outcomes.size();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 2, 60000);
        QVERIFY2(f.server.requestCount() == 1,
                 qPrintable(
                     QStringLiteral("asked for again, the failed picture was downloaded again (%1 requests)")
                         .arg(f.server.requestCount())));
        QVERIFY2(!log.contains(QStringLiteral("decode failed")),
                 "asked for again, the failed picture was decoded again");
        // Answered before fetch() returned, from what was remembered.
        QCOMPARE(answered, 2);
        QVERIFY(!f.rec->outcomes[1].ready);
        QCOMPARE(f.service->poolJobsRunning(), 0);
    }

    // A download that failed for the network's or the server's sake is asked
    // for again once a download from that server succeeds (the network is
    // back); a picture that failed to decode stays failed.
    void downloadFailureForgottenOnceTheServerAnswers()
    {
        Fixture f;
        f.server.route(QStringLiteral("/down.jpg"), HttpResponse::withStatus(503));
        f.server.route(QStringLiteral("/broken.jpg"), imageResponse("not a picture"));
        const QString down = f.url(QStringLiteral("/down.jpg"));
        const QString broken = f.url(QStringLiteral("/broken.jpg"));
        // The broken picture's body came: a download from the server that
        // succeeded, before the other failed.
        f.service->fetch(broken, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(broken), 1, 10000);
        f.service->fetch(down, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(down), 1, 10000);

        // The server is back; until one of its pictures arrives, the failure holds.
        f.server.route(QStringLiteral("/down.jpg"), imageResponse(testimages::jpeg({200, 300})));
        f.service->fetch(down, Kind::Poster);
        settle();
        QVERIFY2(f.server.requestCount(QStringLiteral("/down.jpg")) == 1,
                 "asked for again at once, the failed download was made again");
        QCOMPARE(f.rec->countFor(down), 2);
        const QString other = f.url(QStringLiteral("/other.jpg"));
        f.server.route(QStringLiteral("/other.jpg"), imageResponse(testimages::jpeg({200, 300})));
        f.service->fetch(other, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(other), 1, 10000);

        f.service->fetch(down, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(down), 3, 10000);
        QVERIFY(f.rec->outcomes.last().ready);
        QCOMPARE(f.server.requestCount(QStringLiteral("/down.jpg")), 2);
        f.service->fetch(broken, Kind::Poster);
        settle();
        QVERIFY2(f.server.requestCount(QStringLiteral("/broken.jpg")) == 1,
                 "the picture that did not decode was downloaded again once its server answered");
        QCOMPARE(f.rec->countFor(broken), 2);
    }

    // Downloads the service itself gave up (clearPending) are no failures of
    // the picture: asked for again, they download; and clearing the image
    // cache forgets every failure.
    void abortedOrClearedFailuresAreAskedAgain()
    {
        Fixture f;
        f.server.route(QStringLiteral("/held.jpg"), held(imageResponse(testimages::jpeg({200, 300}))));
        f.server.route(QStringLiteral("/broken.jpg"), imageResponse("not a picture"));
        const QString heldUrl = f.url(QStringLiteral("/held.jpg"));
        const QString broken = f.url(QStringLiteral("/broken.jpg"));
        f.service->fetch(heldUrl, Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        f.service->clearPending();
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(heldUrl), 1, 10000);
        f.server.release();
        f.service->fetch(heldUrl, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(heldUrl), 2, 10000);
        QVERIFY(f.rec->outcomes.last().ready);
        QCOMPARE(f.server.requestCount(QStringLiteral("/held.jpg")), 2);

        f.service->fetch(broken, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(broken), 1, 10000);
        f.service->clearAllImages();
        f.service->fetch(broken, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->countFor(broken), 2, 10000);
        QCOMPARE(f.server.requestCount(QStringLiteral("/broken.jpg")), 2);
        f.server.resetRelease();
    }

    // PNG artwork in the forms libpng hands over differently shows its
    // picture at the kind's size: interlaced rows in place, a palette with
    // transparency, 16 bits a channel, greyscale.
    void pngArtworkShowsItsPicture_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        const QColor red(200, 30, 30);
        const QColor blue(30, 30, 200);
        const QColor clear(0, 0, 0, 0);
        using hostileart::pngparts::rgba;
        QTest::newRow("interlaced poster")
            << rgba(twoHalves({300, 450}, red, blue), true) << Kind::Poster << QSize(235, 352) << red << blue;
        QTest::newRow("interlaced transparent icon") << rgba(twoHalves({200, 100}, clear, blue), true)
                                                     << Kind::Icon << QSize(192, 96) << clear << blue;
        QTest::newRow("interlaced, smaller than a pass's step")
            << rgba(twoHalves({3, 6}, red, blue), true) << Kind::Icon << QSize(3, 6) << red << blue;
        QTest::newRow("sequential backdrop") << rgba(twoHalves({1920, 1080}, red, blue), false)
                                             << Kind::Backdrop << QSize(896, 504) << red << blue;
        QImage paletted(200, 100, QImage::Format_Indexed8);
        paletted.setColorTable({qRgba(0, 0, 0, 0), blue.rgb()});
        paletted.fill(1);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 200; ++x)
                paletted.setPixel(x, y, 0);
        QTest::newRow("palette with transparency")
            << testimages::encode(paletted, "PNG") << Kind::Icon << QSize(192, 96) << clear << blue;
        QTest::newRow("16 bits a channel")
            << testimages::encode(twoHalves({300, 450}, red, blue).convertToFormat(QImage::Format_RGBA64),
                                  "PNG")
            << Kind::Poster << QSize(235, 352) << red << blue;
        const QColor light(200, 200, 200);
        const QColor dark(40, 40, 40);
        QTest::newRow("greyscale")
            << testimages::encode(
                   twoHalves({300, 450}, light, dark).convertToFormat(QImage::Format_Grayscale8), "PNG")
            << Kind::Thumb << QSize(90, 135) << light << dark;
    }

    void pngArtworkShowsItsPicture()
    {
        QFETCH(QByteArray, body);
        QFETCH(Kind, kind);
        QFETCH(QSize, delivered);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        QVERIFY(body.startsWith("\x89PNG"));
        showsTopAndBottom(body, kind, delivered, top, bottom);
    }

    // Progressive JPEGs of usual sizes still load, as every kind: the bounds
    // on how a JPEG was sent leave room for real artwork.
    void progressiveJpegArtworkLoads_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("poster") << QSize(1000, 1500) << Kind::Poster;
        QTest::newRow("4k backdrop") << QSize(3840, 2160) << Kind::Backdrop;
        QTest::newRow("logo") << QSize(400, 200) << Kind::Icon;
    }

    void progressiveJpegArtworkLoads()
    {
        QFETCH(QSize, size);
        QFETCH(Kind, kind);
        Fixture f;
        f.server.route("/p.jpg", imageResponse(hostileart::progressiveJpeg(testimages::picture(size))));
        const QString url = f.url("/p.jpg");
        f.service->fetch(url, kind);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 20000);
        QVERIFY(f.rec->outcomes[0].ready);
        QCOMPARE(f.rec->outcomes[0].image.size(), imagecache::boundedSize(size, kind));
    }

    // Outside data is decoded on the cache's own threads: with every thread
    // of the global pool taken (loaders of a playlist, say), artwork loads.
    void artworkLoadsWhileTheGlobalPoolIsBusy()
    {
        Fixture f;
        f.server.route("/p.jpg", imageResponse(testimages::jpeg({400, 600})));
        const QString url = f.url("/p.jpg");
        testsupport::PoolBlocker global;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
        global.unblock();
        // And a cache file is read there too.
        f.startService();
        testsupport::PoolBlocker again;
        f.service->fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 1, 10000);
        QVERIFY(f.rec->outcomes[0].ready);
        again.unblock();
    }

    void cacheFoldersArePrivate()
    {
        Fixture f;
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
        const QString blocker = home.path() + QStringLiteral("/not-a-folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        testsupport::LogCapture log;
        Service service(blocker + QStringLiteral("/images"));
        QCOMPARE(log.count(QStringLiteral("mkpath failed path=\"") + blocker), 4);
        Recorder rec(&service);
        service.fetch(server.url("/p.jpg").toString(), Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(rec.outcomes.size(), 1, 10000);
        QVERIFY(rec.outcomes[0].ready);
        QVERIFY(log.contains(QStringLiteral("save failed path=\"") + blocker));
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
        QVERIFY(QDir::setCurrent(home.path()));
        QFile sentinel(QStringLiteral("sentinel.txt"));
        QVERIFY(sentinel.open(QIODevice::WriteOnly));
        sentinel.close();

        testsupport::LogCapture log;
        Service service{QString()};
        QVERIFY(!service.isPruning());
        Recorder rec(&service);
        const QString url = server.url("/p.jpg").toString();
        QCOMPARE(service.diskPathFor(url, Kind::Poster), QString());
        service.fetch(url, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(rec.outcomes.size(), 1, 10000);
        QVERIFY(rec.outcomes[0].ready);
        service.clearAllImages();
        QVERIFY(QFileInfo::exists(home.path() + QStringLiteral("/sentinel.txt")));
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
        QFile foreign(f.root() + QStringLiteral("/stray.bin"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.close();

        testsupport::LogCapture log;
        f.service->clearAllImages();
        QVERIFY(log.contains(QStringLiteral("cleared image cache")));
        QVERIFY(f.service->tryGet(poster, Kind::Poster).isNull());
        QVERIFY(f.service->tryGet(icon, Kind::Icon).isNull());
        QVERIFY(!QFileInfo::exists(f.service->diskPathFor(poster, Kind::Poster)));
        QVERIFY(!QFileInfo::exists(foreign.fileName()));
        for (Kind kind : imagecache::kAllKinds)
            QVERIFY(QFileInfo(f.root() + '/' + imagecache::folderName(kind)).isDir());

        f.service->fetch(poster, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(f.rec->outcomes.size(), 3, 10000);
        QCOMPARE(f.server.requestCount(), 3);
    }

    void destroyedServiceDropsRunningDownloads()
    {
        Fixture f;
        f.server.route("/p.jpg", held(imageResponse(testimages::jpeg({200, 300}))));
        f.service->fetch(f.url("/p.jpg"), Kind::Poster);
        QVERIFY(f.server.waitForRequests(1));
        f.rec.reset();
        int reports = 0;
        connect(f.service.get(), &Service::imageFailed, [&reports] { ++reports; });
        f.service.reset();
        f.server.release();
        settle(300);
        QCOMPARE(reports, 0);
    }
};

QTEST_MAIN(tst_ImageCacheService)
#include "tst_imagecacheservice.moc"
