// A stream address whose server redirects: the player follows web redirects
// and refuses every hop that leads off the network (a local file above all),
// through the real engine playing a real clip.

#include "HeadlessEngine.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SlowStreamServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using player::VlcController;
using player::VlcEngineConfig;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

HttpResponse redirectTo(const QByteArray &location)
{
    return HttpResponse::withStatus(302).header("Location", location);
}

} // namespace

class tst_StreamRedirect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        VlcEngineConfig::setEngineRootsOverride({m_home->path() + QStringLiteral("/engine")});
        testsupport::useHeadlessEngine();
    }

    void cleanup()
    {
        VlcEngineConfig::setEngineRootsOverride({});
        m_home.reset();
    }

    // A redirect to a local clip, to a local file named without a scheme
    // change the server could make, or round in a loop never plays.
    void redirectsOffTheNetworkAreRefused_data()
    {
        QTest::addColumn<QString>("location"); // %1: the local clip's path
        QTest::addColumn<QString>("reason");
        QTest::newRow("file url") << QStringLiteral("file://%1") << QStringLiteral("scheme");
        QTest::newRow("file url after a web hop") << QStringLiteral("/hop") << QStringLiteral("scheme");
        QTest::newRow("loop") << QStringLiteral("/live/u/p/9.ts") << QStringLiteral("loop");
    }

    void redirectsOffTheNetworkAreRefused()
    {
        QFETCH(QString, location);
        QFETCH(QString, reason);
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());
        HttpServer server;
        const QByteArray target = QString(location).replace(QLatin1String("%1"), clip).toUtf8();
        server.route(QStringLiteral("/live/u/p/9.ts"), redirectTo(target));
        server.route(QStringLiteral("/hop"), redirectTo(QUrl::fromLocalFile(clip).toEncoded()));
        testsupport::LogCapture log;
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        QSignalSpy errors(&c, &VlcController::errorMessage);
        c.openUrl(server.url(QStringLiteral("/live/u/p/9.ts")).toString(), {});
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 15000);
        QVERIFY(log.contains(QStringLiteral("stream redirect refused reason=") + reason));
        // The clip would start within a second or two; nothing starts.
        QDeadlineTimer quiet(3000);
        while (!quiet.hasExpired() && started.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(started.isEmpty());
        QVERIFY(!log.contains(QStringLiteral("load media")));
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QLatin1String("/u/p/")), qPrintable(line));
    }

    // Web redirects still play, with the playlist's request headers on every
    // hop; the engine is given the address the redirects end at.
    void webRedirectsPlay()
    {
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());
        HttpServer server;
        server.route(QStringLiteral("/live/u/p/9.ts"), redirectTo("/balancer/9.ts"));
        server.route(QStringLiteral("/balancer/9.ts"), HttpResponse::file(clip, "video/mp2t"));
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        c.openUrl(server.url(QStringLiteral("/live/u/p/9.ts")).toString(),
                  {QStringLiteral(":http-user-agent=Box/2.1")});
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
        QCOMPARE(server.requestCount(QStringLiteral("/live/u/p/9.ts")), 1);
        QVERIFY(server.requestCount(QStringLiteral("/balancer/9.ts")) >= 2);
        for (const testsupport::HttpRequest &request : server.requests())
            QCOMPARE(request.header("User-Agent"), QByteArray("Box/2.1"));
    }

    // A channel whose server makes the player wait does not hold the next
    // one: the next channel plays while the first one's request is still
    // unanswered, and the first one's redirects are no longer followed.
    void aSlowServerDoesNotHoldTheNextChannel_data() { testsupport::addSlowStreamServerRows(); }
    void aSlowServerDoesNotHoldTheNextChannel()
    {
        QFETCH(bool, silent);
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());
        HttpServer server;
        testsupport::routeSlowStreamServer(server, silent);
        server.route(QStringLiteral("/live/u/p/2.ts"), HttpResponse::file(clip, "video/mp2t"));
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        c.openUrl(server.url(testsupport::slowStreamPath(0)).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(server), 1, 15000);
        c.openUrl(server.url(QStringLiteral("/live/u/p/2.ts")).toString(), {});
        // The slow server answers its first request only after several
        // seconds and the chain takes a minute: waiting for it fails here.
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 30000);
        QCOMPARE(c.currentUrl(), server.url(QStringLiteral("/live/u/p/2.ts")).toString());
        QCOMPARE(testsupport::slowStreamRequests(server), 1);
    }

    // Closing a player while its stream's server makes it wait returns at
    // once: the GUI thread never waits for the server, and the redirects
    // are no longer followed.
    void closingDoesNotWaitForASlowServer_data() { testsupport::addSlowStreamServerRows(); }
    void closingDoesNotWaitForASlowServer()
    {
        QFETCH(bool, silent);
        HttpServer server;
        testsupport::routeSlowStreamServer(server, silent);
        testsupport::LogCapture log;
        auto c = std::make_unique<VlcController>();
        QVERIFY(c->initialize());
        c->openUrl(server.url(testsupport::slowStreamPath(0)).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(server), 1, 15000);
        c->prepareDestroy();
        // Still unanswered: the first hop answers only seconds later.
        QCOMPARE(testsupport::slowStreamRequests(server), 1);
        c.reset();
        QVERIFY(!log.contains(QStringLiteral("load media")));
    }

    // libVLC names the address it was handed in its error lines: when a
    // redirect led there, its credentials are masked too, a quote in the
    // password included.
    void engineLinesMaskTheRedirectTarget()
    {
        VlcEngineConfig::setLogLevel(2);
        HttpServer server; // the target answers 404
        server.route(QStringLiteral("/live/u/p/9.ts"), redirectTo("/live/jane.doe/it's%20me/9.ts"));
        testsupport::LogCapture log;
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy failed(&c, &VlcController::errorMessage);
        c.openUrl(server.url(QStringLiteral("/live/u/p/9.ts")).toString(), {});
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("unable to open the MRL")), 10000);
        c.prepareDestroy();
        QVERIFY(server.requestCount(QStringLiteral("/live/jane.doe/it's me/9.ts")) >= 2);
        for (const QString &line : log.messages()) {
            QVERIFY2(!line.contains(QLatin1String("jane.doe")) && !line.contains(QLatin1String("it's")) &&
                         !line.contains(QLatin1String("it%27s")),
                     qPrintable(line));
        }
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_StreamRedirect)
#include "tst_streamredirect.moc"
