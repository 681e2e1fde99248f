/*
 * Runs SpeedTest through its ping, download and upload phases against a local HttpServer, and
 * checks the signals, the figures and the requests the server counted. init() points
 * speedTestOrigin at the server before a test builds its SpeedTest, and cleanup() takes that back.
 * quickTiming() shortens the runs, while pingClock() replaces the clock where exact ping figures
 * are expected. Tests that need only part of a run cancel it, often from a slot on phaseCompleted,
 * so that the next phase does not start.
 */
#include "backend/SpeedTest.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cmath>
#include <memory>

using net::SpeedTest;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// The real pacing with the transfer clock shrunk tenfold (ticks of 100 ms, a
// warm-up of 100 ms and the end at 1 s), so a run takes seconds, not twenty.
SpeedTest::Timing quickTiming()
{
    // Starts from the default Timing, so a field not set below keeps its normal value.
    SpeedTest::Timing timing;
    timing.pingPauseMs = 10;
    timing.sampleIntervalMs = 100;
    timing.keepAfterMs = 100;
    timing.stopAfterMs = 1000;
    return timing;
}

// A clock that makes ping k take durationsMs[k]: the test reads it once when a
// ping is sent and once when its answer is in.
std::function<qint64()> pingClock(const QList<double> &durationsMs, int *reads)
{
    // The durations are copied into the clock but the counter is only pointed to, so the caller
    // must keep it alive for as long as the clock can be called.
    return [durationsMs, reads] {
        // Two reads make one ping: calls 4 and 5 both belong to ping 2. With a duration of 2 ms
        // they return 2,000,000,000 and 2,002,000,000 ns.
        const int call = (*reads)++;
        const int ping = call / 2;
        // Pings start one second apart, so time does not run backwards as long as a duration stays
        // below 1000 ms; the longest used here is 900.
        const qint64 sentAt = qint64(ping) * 1'000'000'000LL;
        if (call % 2 == 0)
            return sentAt;
        // The factor 1e6 turns milliseconds into nanoseconds. value() gives 0.0 past the end of
        // the list, so an extra ping would measure 0 ms rather than read out of range.
        return sentAt + qint64(durationsMs.value(ping) * 1e6);
    };
}

// Takes the first argument of each recorded emission, in order. Calling last() on the result needs
// at least one emission.
QList<double> signalValues(const QSignalSpy &spy)
{
    QList<double> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0).toDouble());
    return values;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so request counts and routes start fresh every time.
class SpeedTestTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<HttpServer> m_server;

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_server = std::make_unique<HttpServer>();
        // Must be set before a run starts, since this is how SpeedTest is led to the local server
        // instead of its usual origin.
        testsupport::accountTestValues().speedTestOrigin = m_server->baseUrl().toString();
        // The default answer is an empty 200. A test that wants failing pings routes the same path
        // again.
        m_server->route("/ping", HttpResponse::ok({}));
    }

    // Also runs when a check has ended the test early, so a changed origin cannot leak into the
    // next test. The teardown goes in the reverse order of init().
    void cleanup()
    {
        m_server.reset();
        testsupport::resetAccountTestValues();
        m_home.reset();
    }

    void pingMeasuresElevenOfTwelve()
    {
        SpeedTest test;
        test.setTiming(quickTiming());
        int reads = 0;
        // A slow warm-up that must not count, then 1 … 11 ms.
        QList<double> durations{250.0};
        for (int i = 1; i <= 11; ++i)
            durations.append(i);
        test.setClock(pingClock(durations, &reads));
        QSignalSpy phases(&test, &SpeedTest::phaseChanged);
        QSignalSpy readings(&test, &SpeedTest::reading);
        QSignalSpy progress(&test, &SpeedTest::progress);
        QSignalSpy failed(&test, &SpeedTest::failed);
        SpeedTest::Result result;
        int completed = 0;
        // Stopping as soon as the ping phase reports must keep the download from starting.
        connect(&test, &SpeedTest::phaseCompleted, this,
                [&](SpeedTest::Phase phase, const SpeedTest::Result &r) {
                    // A failed QCOMPARE returns only from this lambda, before completed is raised;
                    // the wait below would then time out as well.
                    QCOMPARE(phase, SpeedTest::Ping);
                    result = r;
                    ++completed;
                    test.cancel();
                });
        test.start();
        // Checked before the event loop runs again, so start() itself has to enter the ping phase.
        QCOMPARE(test.phase(), SpeedTest::Ping);
        QTRY_COMPARE(completed, 1);

        QCOMPARE(m_server->requestCount("/ping"), 12);
        // The values 1 to 11 sum to 66, and 66 / 11 is 6. Counting the 250 ms warm-up would give
        // over 26.
        QCOMPARE(result.pingMs, 6.0);
        // The squared distances from 6 add up to 110. Dividing by 10, one less than the number of
        // samples, gives 11, so this is the sample standard deviation; dividing by 11 would give
        // the root of 10.
        QCOMPARE(result.jitterMs, std::sqrt(11.0));
        // The warm-up yields no reading, yet it does count as a progress step, hence 11 here and
        // 12 below.
        QCOMPARE(readings.size(), 11);
        QCOMPARE(readings.first().at(0).toDouble(), 1.0); // the first measured ping alone
        QCOMPARE(signalValues(progress).last(), 1.0);
        QCOMPARE(progress.size(), 12);
        // Only the entry into Ping is signalled; cancel() returns to Idle without a phaseChanged.
        QCOMPARE(phases.size(), 1);
        QCOMPARE(failed.size(), 0);

        // Gives a download that was started by mistake the time to reach the server and be
        // counted.
        QTest::qWait(150);
        QCOMPARE(test.phase(), SpeedTest::Idle);
        QCOMPARE(m_server->requestCount("/down"), 0);
        const HttpRequest ping = m_server->requestsTo("/ping").first();
        QCOMPARE(ping.method, QByteArray("GET"));
        QCOMPARE(ping.header("Cache-Control"), QByteArray("no-store"));
    }

    void failedPingsAreNotSamples()
    {
        // The warm-up and every odd request answer; the others fail with a 503
        // after a long wait that must not show up in the figures.
        std::atomic<int> seen{0};
        m_server->route("/ping", [&seen](const HttpRequest &) {
            const int n = seen++;
            // Requests 0, 1, 3, 5, 7, 9 and 11 succeed, which leaves six samples after the
            // warm-up; 2, 4, 6, 8 and 10 fail.
            return n == 0 || n % 2 == 1 ? HttpResponse::ok({}) : HttpResponse::withStatus(503);
        });
        SpeedTest test;
        test.setTiming(quickTiming());
        int reads = 0;
        QList<double> durations;
        // pingClock() expects two reads per ping, so the durations stay in step only if a failed
        // ping reads the clock at its answer too. The six samples are then all 10 ms, giving a
        // jitter of 0.
        for (int i = 0; i < 12; ++i)
            durations.append(i % 2 == 1 ? 10.0 : 900.0);
        test.setClock(pingClock(durations, &reads));
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        // Connected after the spy, so the spy has already stored its copy of the result when
        // cancel() runs.
        connect(&test, &SpeedTest::phaseCompleted, &test, &SpeedTest::cancel);
        test.start();
        QTRY_COMPARE(completed.size(), 1);
        const auto result = completed.first().at(1).value<SpeedTest::Result>();
        QCOMPARE(result.pingMs, 10.0);
        QCOMPARE(result.jitterMs, 0.0);
    }

    void unreachableServerFails_data()
    {
        QTest::addColumn<int>("answered"); // requests that get a 200 before the rest fail
        QTest::addColumn<bool>("closedPort");
        QTest::newRow("nothing listens") << 0 << true;
        QTest::newRow("first ping answered 503") << 0 << false;
        // Only two measured answers: too few for a figure anyone should trust.
        QTest::newRow("two measured pings") << 3 << false;
    }

    void unreachableServerFails()
    {
        QFETCH(int, answered);
        QFETCH(bool, closedPort);
        if (closedPort) {
            // Replaces the origin set by init(), so the server's /ping route plays no part in this
            // row.
            testsupport::accountTestValues().speedTestOrigin =
                QStringLiteral("http://127.0.0.1:%1").arg(testsupport::closedLoopbackPort());
        }
        std::atomic<int> seen{0};
        m_server->route("/ping", [&seen, answered](const HttpRequest &) {
            // With answered at 3, requests 0 to 2 get a 200: the warm-up and two samples. The rest
            // get a 503.
            return seen++ < answered ? HttpResponse::ok({}) : HttpResponse::withStatus(503);
        });
        SpeedTest test;
        test.setTiming(quickTiming());
        QSignalSpy failed(&test, &SpeedTest::failed);
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        test.start();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Couldn't reach the speed test server."));
        QCOMPARE(test.phase(), SpeedTest::Idle);
        QCOMPARE(completed.size(), 0);
        QCOMPARE(m_server->requestCount("/down"), 0);
    }

    void cancelBetweenPingsStopsSilently()
    {
        SpeedTest test;
        SpeedTest::Timing timing = quickTiming();
        // A longer pause widens the gap between two pings, so that cancel() lands before the
        // second one is sent.
        timing.pingPauseMs = 120;
        test.setTiming(timing);
        QSignalSpy failed(&test, &SpeedTest::failed);
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        QSignalSpy finished(&test, &SpeedTest::finished);
        QSignalSpy progress(&test, &SpeedTest::progress);
        test.start();
        // The first answer is in and the next ping waits for its pause.
        QTRY_COMPARE(progress.size(), 1);
        test.cancel();
        QCOMPARE(test.phase(), SpeedTest::Idle);
        // Longer than two pauses, so a pause timer that survived cancel() would fire and show up
        // in the counts below.
        QTest::qWait(300);
        QCOMPARE(m_server->requestCount("/ping"), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(completed.size(), 0);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(progress.size(), 1);

        // A new run right away sends its own series, and only one.
        test.start();
        // The spy still holds the step from the cancelled run; the new run adds its own twelve.
        QTRY_COMPARE(progress.size(), 1 + 12);
        test.cancel();
        QTest::qWait(100);
        // One ping from the first run and twelve from the second. A leftover timer of the first
        // run would push this higher.
        QCOMPARE(m_server->requestCount("/ping"), 13);
    }

    void fullRunStopsAtTheTimeLimit()
    {
        // About 40 Mbit/s down; the upload runs as fast as loopback allows.
        HttpResponse down = HttpResponse::ok("0123456789abcdef", "application/octet-stream");
        down.endless = true;
        // 5,000,000 bytes a second times 8 bits is 40 Mbit/s, the middle of the range of 20 to 60
        // accepted below.
        down.bytesPerSecond = 5'000'000;
        m_server->route("/down", down);
        m_server->sinkBodies("/up");
        m_server->route("/up", HttpResponse::ok({}));

        SpeedTest test;
        test.setTiming(quickTiming());
        QSignalSpy phases(&test, &SpeedTest::phaseChanged);
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        QSignalSpy finished(&test, &SpeedTest::finished);
        QSignalSpy failed(&test, &SpeedTest::failed);
        QSignalSpy progress(&test, &SpeedTest::progress);
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(failed.size(), 0);

        QList<int> phaseOrder;
        for (const QList<QVariant> &args : phases)
            phaseOrder.append(args.at(0).value<SpeedTest::Phase>());
        QCOMPARE(phaseOrder,
                 (QList<int>{SpeedTest::Ping, SpeedTest::Download, SpeedTest::Upload, SpeedTest::Finished}));
        // Only ping and download report phaseCompleted; the end of the upload is announced by
        // finished instead.
        QCOMPARE(completed.size(), 2);
        QCOMPARE(completed.at(1).at(0).value<SpeedTest::Phase>(), SpeedTest::Download);
        QCOMPARE(test.phase(), SpeedTest::Finished);
        QCOMPARE(signalValues(progress).last(), 1.0);

        const auto result = finished.first().at(0).value<SpeedTest::Result>();
        QVERIFY2(result.downloadMbps > 20 && result.downloadMbps < 60,
                 qPrintable(QString::number(result.downloadMbps)));
        QVERIFY2(
            result.downloadMinMbps >= 0 && result.downloadMinMbps <= result.downloadMbps * 1.5,
            qPrintable(QStringLiteral("min %1 of %2").arg(result.downloadMinMbps).arg(result.downloadMbps)));
        QVERIFY(result.downloadSpreadMbps >= 0);
        QVERIFY(result.uploadMbps > 0);
        // No clock is set in this test, so this is real loopback time, of which only the sign can
        // be predicted.
        QVERIFY(result.pingMs > 0);

        // The upload body was sent while it was made: the stand-in received
        // bytes of an 8 GB body within a second.
        const HttpRequest up = m_server->requestsTo("/up").value(0);
        QCOMPARE(up.method, QByteArray("POST"));
        QCOMPARE(up.header("Content-Type"), QByteArray("application/octet-stream"));
        QCOMPARE(up.header("Content-Length"), QByteArray("8000000000"));
        QCOMPARE(up.header("Cache-Control"), QByteArray("no-store"));
        QVERIFY(m_server->sunkBytes() > 0);
        // Fewer bytes than the declared length show that the time limit ended the upload, not the
        // end of its body.
        QVERIFY(m_server->sunkBytes() < 8'000'000'000LL);

        // Starting again from the end zeroes the previous result.
        test.start();
        QCOMPARE(test.phase(), SpeedTest::Ping);
        // Read before the event loop runs again, so the zeroing has to happen within start().
        QCOMPARE(test.result().downloadMbps, 0.0);
        QCOMPARE(test.result().uploadMbps, 0.0);
        test.cancel();
    }

    void finiteBodyStillGivesARate()
    {
        // 500 kB at 1 MB/s: the body ends after about half of the time limit.
        HttpResponse down = HttpResponse::ok(QByteArray(500'000, 'x'), "application/octet-stream");
        // The expected rate is 8 Mbit/s. Spreading the 500 kB over the full second instead of the
        // half it took would give 4, which the lower bound rejects.
        down.bytesPerSecond = 1'000'000;
        m_server->route("/down", down);
        SpeedTest test;
        test.setTiming(quickTiming());
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        QSignalSpy failed(&test, &SpeedTest::failed);
        connect(&test, &SpeedTest::phaseCompleted, this, [&test](SpeedTest::Phase phase) {
            // The signal also comes for the ping phase; cancelling there would stop the run before
            // the download.
            if (phase == SpeedTest::Download)
                test.cancel();
        });
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 10000);
        QCOMPARE(failed.size(), 0);
        const auto result = completed.at(1).at(1).value<SpeedTest::Result>();
        QVERIFY2(result.downloadMbps > 4 && result.downloadMbps < 14,
                 qPrintable(QString::number(result.downloadMbps)));
    }

    void dropWithoutSampleFails_data()
    {
        QTest::addColumn<bool>("inUpload");
        QTest::newRow("download") << false;
        QTest::newRow("upload") << true;
    }

    void dropWithoutSampleFails()
    {
        QFETCH(bool, inUpload);
        HttpResponse down = HttpResponse::ok(QByteArray(200'000, 'x'), "application/octet-stream");
        // Only the download row breaks /down. In the upload row the body arrives whole, because
        // the run must get past the download to reach /up.
        if (!inUpload) {
            down.stallAfterBytes = 1000;
            down.closeAfterStall = true;
        }
        m_server->route("/down", down);
        // The limit of 1000 bytes matters for the upload row alone, as the other row has failed
        // before anything is sent to /up.
        m_server->sinkBodies("/up", 1000);
        SpeedTest test;
        test.setTiming(quickTiming());
        QSignalSpy failed(&test, &SpeedTest::failed);
        QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
        QSignalSpy finished(&test, &SpeedTest::finished);
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("The speed test connection dropped."));
        QCOMPARE(test.phase(), SpeedTest::Idle);
        // Phases finished before the drop still count: ping alone in the download row, ping and
        // download in the upload row.
        QCOMPARE(completed.size(), inUpload ? 2 : 1);
        QCOMPARE(finished.size(), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed, while timers and sockets still get their
// event loop.
QTEST_GUILESS_MAIN(SpeedTestTest)
#include "tst_speedtest.moc"
