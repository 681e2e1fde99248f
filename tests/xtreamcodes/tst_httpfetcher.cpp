#include "core/config/ConnectionConfig.h"
#include "core/net/DownloadLimits.h"
#include "core/net/HttpClient.h"
#include "xtreamcodes/client/HttpFetcher.h"
#include "xtreamcodes/client/RequestError.h"

#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/ProcessMemory.h"
#include "support/SslTestServer.h"
#include "support/TestDownloadLimits.h"
#include "support/TestHome.h"
#include "support/XtreamFutures.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QTest>

#include <zlib.h>

using namespace xtreamcodes;
using testsupport::failureText;
using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::LogCapture;
using testsupport::waitFinished;

Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

QByteArray gzipped(const QByteArray &data)
{
    return testsupport::deflated(data, 31, Z_BEST_SPEED);
}

} // namespace

class TestHttpFetcher : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;

private slots:
    void successKeepsTheRequestedUrlAndHeaders()
    {
        HttpServer server;
        HttpResponse redirect = HttpResponse::withStatus(302);
        redirect.header("Location", server.url("/final").toEncoded());
        server.route("/start", redirect);
        HttpResponse ok = HttpResponse::ok("payload");
        ok.header("X-Twice", "first").header("X-Twice", "second");
        ok.delayMs = 150; // the duration must cover the server's wait
        server.route("/final", ok);

        QObject owner;
        HttpFetcher fetcher(QStringLiteral("pl-1"), &owner);
        LogCapture capture;
        const QUrl url = server.url("/start?username=u&password=p");
        QElapsedTimer outside;
        outside.start();
        auto future = fetcher.get(url);
        QVERIFY(waitFinished(future));
        const qint64 outsideMs = outside.elapsed();
        QCOMPARE(future.resultCount(), 1);
        const RawResponse response = future.result();
        QCOMPARE(response.body, QByteArray("payload"));
        QCOMPARE(response.bodySize, 7);
        QCOMPARE(response.url, url);
        QCOMPARE(response.statusCode, 200);
        // Qt hands a repeated header over as one pair, its values joined; the table holds it once.
        QVERIFY(response.headers.value("X-Twice").endsWith(QStringLiteral("second")));
        QVERIFY2(response.elapsedMs >= 150 && response.elapsedMs <= outsideMs + 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(response.elapsedMs).arg(outsideMs)));
        QVERIFY(capture.contains("network", logger::Severity::Debug, "request ok status=200 duration="));
        QVERIFY(capture.contains("ms size=7"));
        // The provider profile's User-Agent went with the request.
        QVERIFY(!server.requestsTo("/final").first().header("User-Agent").isEmpty());
    }

    void emptyBodyIsAResponse()
    {
        HttpServer server;
        server.route("/empty", HttpResponse::ok(QByteArray()));
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        auto future = fetcher.get(server.url("/empty"));
        QVERIFY(waitFinished(future));
        QCOMPARE(future.resultCount(), 1);
        QCOMPARE(future.result().bodySize, 0);
        QVERIFY(future.result().body.isEmpty());
    }

    void statusOtherThan200Fails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodySize");
        QTest::newRow("204") << 204 << 0;
        QTest::newRow("404") << 404 << 4;
        QTest::newRow("500") << 500 << 4;
        // Larger than the read buffer: drained, not kept, and the reply still ends.
        QTest::newRow("500 with a large page") << 500 << 5 * 1024 * 1024;
    }
    void statusOtherThan200Fails()
    {
        QFETCH(int, status);
        QFETCH(int, bodySize);
        HttpServer server;
        server.route("/x", HttpResponse::withStatus(status, QByteArray(bodySize, 'x')));
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        LogCapture capture;
        auto future = fetcher.get(server.url("/x?username=alice&password=wonder&stream_id=4"));
        QVERIFY(waitFinished(future));
        QCOMPARE(failureText(future),
                 QStringLiteral("Request to %1/x?username=***&password=***&stream_id=4 failed with "
                                "status code %2.")
                     .arg(server.baseUrl().toString())
                     .arg(status));
        QVERIFY(capture.contains("network", logger::Severity::Warning,
                                 QStringLiteral("request failed status=%1 duration=").arg(status)));
    }

    // A provider that sends for ever, trickles or takes too long: the answer
    // fails with the reason, and memory stays near the limit.
    void limitsStopTheAnswer_data()
    {
        using Limit = testsupport::LimitUnderTest;
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<Limit>("limit");
        QTest::addColumn<QString>("reason");

        HttpResponse endless = HttpResponse::ok("[{\"stream_id\":1,\"name\":\"again\"},", "application/json");
        endless.endless = true;
        QTest::newRow("sends for ever")
            << endless << Limit::Wire << "The download was stopped: it grew past 32.0 MB.";
        HttpResponse endlessChunked = endless;
        endlessChunked.chunked = true;
        QTest::newRow("sends for ever, chunked")
            << endlessChunked << Limit::Wire << "The download was stopped: it grew past 32.0 MB.";
        // Announced past the limit: stopped before the body is taken in.
        HttpResponse announced = HttpResponse::ok(QByteArray(1024, ' '), "application/json");
        announced.header("Content-Length", QByteArray::number(qint64(64) * 1024 * 1024));
        announced.stallAfterBytes = 1024;
        QTest::newRow("announced too large")
            << announced << Limit::Wire << "The download was stopped: it grew past 32.0 MB.";
        // 256 MiB of blanks in a gzip body of a few hundred kilobytes, which the
        // network layer inflates. It stops handing the answer over at a ratio
        // this high; the rate limit ends the download, and memory stays low.
        QByteArray blanks(256 * 1024 * 1024, ' ');
        HttpResponse bomb = HttpResponse::ok(gzipped(blanks), "application/json");
        blanks.clear();
        bomb.header("Content-Encoding", "gzip");
        QTest::newRow("gzip bomb") << bomb << Limit::Rate
                                   << "The download was stopped: the server sent less than 64.0 KB in 1 s.";
        HttpResponse trickle = HttpResponse::ok(QByteArray(100000, ' '), "application/json");
        trickle.bytesPerSecond = 2000;
        trickle.chunkSize = 100;
        QTest::newRow("trickle") << trickle << Limit::Rate
                                 << "The download was stopped: the server sent less than 64.0 KB in 1 s.";
        HttpResponse slow = endless;
        slow.bytesPerSecond = 512 * 1024;
        slow.chunkSize = 16 * 1024;
        QTest::newRow("deadline") << slow << Limit::Deadline
                                  << "The download was stopped: it took longer than 3 s.";
    }
    void limitsStopTheAnswer()
    {
        QFETCH(HttpResponse, response);
        QFETCH(testsupport::LimitUnderTest, limit);
        QFETCH(QString, reason);
        const testsupport::TestDownloadLimits limits(net::DownloadKind::ProviderAnswer, limit,
                                                     32 * 1024 * 1024);
        HttpServer server;
        server.route("/player_api.php", response);

        namespace memory = testsupport::process_memory;
        const bool peakReset = memory::resetPeak();
        const qint64 before = memory::residentBytes();
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        LogCapture capture;
        auto future = fetcher.get(server.url("/player_api.php?username=alice&password=wonder"));
        // Only the limit under test ends the download; the cap is for a
        // download it never stops, generous for a sanitizer build under load.
        QVERIFY(waitFinished(future, 120000));
        const QString request = QStringLiteral("Request to %1/player_api.php?username=***&password=***")
                                    .arg(server.baseUrl().toString());
        const QString failure = failureText(future);
        // Qt's own inflation may refuse the bomb before our rate limit ends it
        // (it depends on how fast the body arrives); both end in a failure.
        if (QByteArray(QTest::currentDataTag()) == "gzip bomb" &&
            failure.startsWith(request + QStringLiteral(" failed: ")) && !failure.contains(reason))
            return;
        QCOMPARE(failure, QStringLiteral("%1 failed: %2").arg(request, reason));
        QVERIFY(capture.contains("network", logger::Severity::Warning, "request stopped reason="));
        if (peakReset && before > 0) {
            const qint64 growth = memory::peakResidentBytes() - before;
            QVERIFY2(growth < 96 * 1024 * 1024, qPrintable(QString::number(growth)));
        }
    }

    // The rate counts from the answer on: a server slow to start answering is
    // judged by the transfer time-out alone.
    void slowStartIsNoTrickle()
    {
        net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::ProviderAnswer);
        limits.rateWindowMs = 500;
        limits.minBytesPerWindow = 64 * 1024;
        net::setDownloadLimits(net::DownloadKind::ProviderAnswer, limits);
        const auto restore = qScopeGuard([] { net::resetDownloadLimits(); });
        HttpServer server;
        HttpResponse late = HttpResponse::ok(QByteArray(200 * 1024, ' '), "application/json");
        late.delayMs = 1500;
        server.route("/player_api.php", late);
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        auto future = fetcher.get(server.url("/player_api.php"));
        QVERIFY(waitFinished(future));
        QCOMPARE(future.resultCount(), 1);
        QCOMPARE(future.result().bodySize, 200 * 1024);
    }

    void refusedConnectionFailsWithTheErrorText()
    {
        quint16 port = 0;
        {
            HttpServer gone;
            port = gone.port();
        }
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        LogCapture capture;
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/live/alice/wonder/1.ts").arg(port));
        auto future = fetcher.get(url);
        QVERIFY(waitFinished(future));
        const QString message = failureText(future);
        QVERIFY2(message.startsWith(
                     QStringLiteral("Request to http://127.0.0.1:%1/live/***/***/1.ts failed: ").arg(port)),
                 qPrintable(message));
        QVERIFY(!message.contains("wonder"));
        const auto lines = capture.lines("network", logger::Severity::Warning);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().message.startsWith("request failed error=\""));
        QVERIFY(!lines.last().message.contains("wonder"));
    }

    void closeAbortsOnlyRunningReplies()
    {
        HttpServer server;
        HttpResponse never;
        never.neverAnswer = true;
        server.route("/slow", never);
        server.route("/fast", HttpResponse::ok("done"));
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);
        LogCapture capture;

        fetcher.close();
        QCOMPARE(capture.count("close aborted="), 0);

        auto fast = fetcher.get(server.url("/fast"));
        QVERIFY(waitFinished(fast));
        auto a = fetcher.get(server.url("/slow"));
        auto b = fetcher.get(server.url("/slow"));
        QVERIFY(server.waitForRequests(3, 10000));
        fetcher.close();
        QVERIFY(waitFinished(a) && waitFinished(b));
        QCOMPARE(capture.count("close aborted=2"), 1);
        QVERIFY(failureText(a).contains(" failed: "));
        QVERIFY(failureText(b).contains(" failed: "));
        server.closeAllConnections();
    }

    void closeFailsRequestsInStartOrder()
    {
        HttpServer server;
        HttpResponse never;
        never.neverAnswer = true;
        server.route("/slow", never);
        QList<int> failed;
        QList<QFuture<RawResponse>> futures;
        QObject owner;
        HttpFetcher fetcher(QString(), &owner);

        // Six reach the server (Qt's connections per host), the rest wait in
        // the manager's queue; all of them fail in the order they were started.
        constexpr int kRequests = 10;
        for (int i = 0; i < kRequests; ++i) {
            auto future = fetcher.get(server.url(QStringLiteral("/slow?n=%1").arg(i)));
            // Runs the moment the future fails, so the list is the order of failure.
            futures << future.onFailed([&failed, i] {
                failed << i;
                return RawResponse();
            });
        }
        QVERIFY(server.waitForRequests(6, 10000));
        fetcher.close();
        for (auto &future : futures)
            QVERIFY(waitFinished(future));
        QList<int> expected;
        for (int i = 0; i < kRequests; ++i)
            expected << i;
        QCOMPARE(failed, expected);
        server.closeAllConnections();
    }

    void destroyedFetcherCancelsAtOnce()
    {
        HttpServer server;
        HttpResponse held;
        held.hold = true;
        server.route("/held", held);
        auto owner = std::make_unique<QObject>();
        auto *fetcher = new HttpFetcher(QString(), owner.get());
        auto future = fetcher->get(server.url("/held"));
        QVERIFY(server.waitForRequests(1, 10000));
        owner.reset();
        QVERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        QCOMPARE(failureText(future), QString());
        server.release();
        QTest::qWait(50);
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
        testsupport::SslTestServer tls;
        if (!tls.isListening())
            QSKIP(qPrintable(tls.errorString()));
        // No connection of an earlier row may be reused, should the port come round again.
        net::HttpClient::instance()->manager()->clearConnectionCache();
        const QString id = allowInvalid ? QStringLiteral("pl-lax") : QStringLiteral("pl-strict");
        iptv::connection_config::Settings settings = iptv::connection_config::load(id);
        settings.allowInvalidCerts = allowInvalid;
        iptv::connection_config::save(id, settings);

        QObject owner;
        HttpFetcher fetcher(id, &owner);
        auto future = fetcher.get(tls.url("/x?username=u&password=p"));
        QVERIFY(waitFinished(future));
        if (allowInvalid) {
            QCOMPARE(failureText(future), QString());
            QCOMPARE(future.result().body, QByteArray("secure-ok"));
        } else {
            QVERIFY(failureText(future).contains("password=***"));
            QCOMPARE(tls.requestCount(), 0);
        }
    }

    // Two playlists of the same provider host and port with different
    // certificate policies, one request after the other. Each request must be
    // judged by its own playlist's policy, whatever connection the first one
    // left behind in the network layer.
    void certificatePolicyOfOnePlaylistDoesNotCarryOverToAnother_data()
    {
        QTest::addColumn<bool>("laxFirst");
        QTest::newRow("checked, then allowed") << false;
        QTest::newRow("allowed, then checked") << true;
    }
    void certificatePolicyOfOnePlaylistDoesNotCarryOverToAnother()
    {
        QFETCH(bool, laxFirst);
        testsupport::SslTestServer tls;
        if (!tls.isListening())
            QSKIP(qPrintable(tls.errorString()));
        net::HttpClient::instance()->manager()->clearConnectionCache();
        const QString strictId = QStringLiteral("pl-reuse-strict");
        const QString laxId = QStringLiteral("pl-reuse-lax");
        iptv::connection_config::Settings lax = iptv::connection_config::load(laxId);
        lax.allowInvalidCerts = true;
        iptv::connection_config::save(laxId, lax);

        QObject owner;
        HttpFetcher strictFetcher(strictId, &owner);
        HttpFetcher laxFetcher(laxId, &owner);
        auto fetchWith = [&](HttpFetcher &fetcher) {
            auto future = fetcher.get(tls.url("/x?username=u&password=p"));
            return waitFinished(future) ? failureText(future) : QStringLiteral("did not finish");
        };

        const QString firstOutcome = fetchWith(laxFirst ? laxFetcher : strictFetcher);
        if (laxFirst)
            QCOMPARE(firstOutcome, QString());
        else
            QVERIFY2(firstOutcome.contains(" failed: "), qPrintable(firstOutcome));

        const QString secondOutcome = fetchWith(laxFirst ? strictFetcher : laxFetcher);
        // Qt caches one connection per scheme, host and port, created with the TLS
        // configuration of the first request; the second playlist's policy must
        // still hold, in both orders.
        if (laxFirst)
            QVERIFY2(secondOutcome.contains(" failed: "), qPrintable(secondOutcome));
        else
            QVERIFY2(secondOutcome.isEmpty(), qPrintable(secondOutcome));
    }
};

QTEST_GUILESS_MAIN(TestHttpFetcher)
#include "tst_httpfetcher.moc"
