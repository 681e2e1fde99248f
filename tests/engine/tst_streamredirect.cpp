// A stream address whose server redirects: the player's stream relay follows
// web redirects itself and refuses every hop that leads off the network (a
// local file above all), through the real engine playing a real clip. The
// engine is only ever handed the relay's address: it never sees a Location.

#include "HeadlessEngine.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/NetworkEngineFolder.h"
#include "engine/vlc/VlcController.h"
#include "support/FileOpenProbe.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SlowStreamServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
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

// How a server answers the player's requests of a stream: the first one
// (the redirect check's) one way, every later one (libVLC's own) with a
// redirect to a local file.
enum class FirstAnswer {
    Late,       // the redirect to the local file too, after 3.5 s
    Never,      // no answer at all
    CloseEarly, // the connection closed without an answer (to every request)
    Redirect,   // the redirect to the local file at once
};

// A channel change the engine starts while the one before plays: the time
// from the change to the new stream's "playing", on a warm engine.
constexpr int kChangeMarginMs = 4000;
// A close of a player whose stream's check waits on a server: the goal is
// at once; this keeps a busy machine's thread switches and the old code's
// wait of several seconds apart.
constexpr int kCloseBoundMs = 2000;

} // namespace

Q_DECLARE_METATYPE(FirstAnswer)

class tst_StreamRedirect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The engine keeps every plug-in, a module for local files among them:
    // what is shown here is the player's own reading of the servers'
    // answers, not the engine folder's second guard.
    void initTestCase() { player::network_engine::keepEveryPluginForTesting(true); }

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
        QTest::addColumn<QString>("says");
        const QString offTheNetwork =
            QStringLiteral("The stream's server sent the player to an address that is not a network stream.");
        QTest::newRow("file url") << QStringLiteral("file://%1") << QStringLiteral("scheme") << offTheNetwork;
        QTest::newRow("file url after a web hop")
            << QStringLiteral("/hop") << QStringLiteral("scheme") << offTheNetwork;
        QTest::newRow("loop")
            << QStringLiteral("/live/u/p/9.ts") << QStringLiteral("loop")
            << QStringLiteral(
                   "The stream's server redirected the player too many times, so the stream was not opened.");
    }

    void redirectsOffTheNetworkAreRefused()
    {
        QFETCH(QString, location);
        QFETCH(QString, reason);
        QFETCH(QString, says);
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
        QCOMPARE(errors.at(0).at(0).toString(), says);
        QVERIFY(log.contains(QStringLiteral("stream redirect refused reason=") + reason));
        // The clip would start within a second or two; nothing starts.
        QDeadlineTimer quiet(3000);
        while (!quiet.hasExpired() && started.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(started.isEmpty());
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QLatin1String("/u/p/")), qPrintable(line));
    }

    // An address the check cannot settle (its server answers too late, not
    // at all, or breaks off), or of a scheme libVLC follows redirects from,
    // is never handed to libVLC: the error says why, the log says it, and
    // the local file that the server's answer to libVLC would lead to is
    // never opened.
    void uncheckedStreamsNeverReachTheEngine_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<FirstAnswer>("first");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("says");
        const QString redirected = QStringLiteral("stream redirect refused reason=");
        const QString offTheNetwork =
            QStringLiteral("The stream's server sent the player to an address that is not a network stream.");
        QTest::newRow("slow redirect to a local file")
            << QStringLiteral("http") << FirstAnswer::Late << redirected + QStringLiteral("scheme")
            << offTheNetwork;
        QTest::newRow("no answer to the check")
            << QStringLiteral("http") << FirstAnswer::Never << redirected + QStringLiteral("timeout")
            << QStringLiteral("The stream's server did not answer in time, so the stream was not opened.");
        QTest::newRow("check's connection closed")
            << QStringLiteral("http") << FirstAnswer::CloseEarly << redirected + QStringLiteral("error")
            << QStringLiteral(
                   "The connection to the stream's server closed before its answer was whole, so the "
                   "stream was not opened.");
        // The player does not play MMS: its addresses are refused before
        // any request, whatever their server would answer.
        QTest::newRow("mmsh redirect to a local file")
            << QStringLiteral("mmsh") << FirstAnswer::Redirect << QStringLiteral("stream refused reason=mms")
            << QStringLiteral("The stream is an MMS stream (mmsh), which the player does not play.");
        QTest::newRow("mms redirect to a local file")
            << QStringLiteral("mms") << FirstAnswer::Redirect << QStringLiteral("stream refused reason=mms")
            << QStringLiteral("The stream is an MMS stream (mms), which the player does not play.");
        // libVLC's http access answers to this name too.
        QTest::newRow("icyx address")
            << QStringLiteral("icyx") << FirstAnswer::Redirect
            << QStringLiteral("stream refused reason=scheme")
            << QStringLiteral("The stream's address is not a network stream the player opens (icyx).");
    }

    void uncheckedStreamsNeverReachTheEngine()
    {
        QFETCH(QString, scheme);
        QFETCH(FirstAnswer, first);
        QFETCH(QString, logged);
        QFETCH(QString, says);
        // A clip of its own, which only libVLC could open while the probe watches.
        const QString local = m_home->path() + QStringLiteral("/local.ts");
        QVERIFY(QFile::copy(testsupport::TestMedia::mpegTs(), local));
        testsupport::FileOpenProbe probe(local);
        QVERIFY(probe.isWatching());
        const QByteArray toLocal = QUrl::fromLocalFile(local).toEncoded();
        HttpServer server;
        auto asked = std::make_shared<std::atomic<int>>(0);
        server.route(QStringLiteral("/live/u/p/9.ts"),
                     [asked, first, toLocal](const testsupport::HttpRequest &) {
                         HttpResponse r = redirectTo(toLocal);
                         if (asked->fetch_add(1) > 0 && first != FirstAnswer::CloseEarly)
                             return r;
                         switch (first) {
                         case FirstAnswer::Late:
                             r.delayMs = 3500;
                             break;
                         case FirstAnswer::Never:
                             r.neverAnswer = true;
                             break;
                         case FirstAnswer::CloseEarly:
                             r.closeEarly = true;
                             break;
                         case FirstAnswer::Redirect:
                             break;
                         }
                         return r;
                     });
        QUrl address = server.url(QStringLiteral("/live/u/p/9.ts"));
        address.setScheme(scheme);
        testsupport::LogCapture log;
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        QSignalSpy errors(&c, &VlcController::errorMessage);
        c.openUrl(address.toString(), {});
        // The check gives up on a silent server after 8 s.
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 20000);
        QCOMPARE(errors.at(0).at(0).toString(), says);
        QVERIFY2(log.contains(logged), qPrintable(log.messages().join(QLatin1Char('\n'))));
        c.prepareDestroy();
        QVERIFY(started.isEmpty());
        QCOMPARE(probe.opens(), 0);
        if (scheme.startsWith(QLatin1String("mms")))
            QCOMPARE(asked->load(), 0);
    }

    // An answer that leads on to a local file, in a shape libVLC would
    // follow, given to every request or only to the ones libVLC sends in its
    // own shape: the relay reads every answer itself, so each is refused with
    // a sentence, and no local file is opened.
    void noAnswerGetsALocalFileOpened_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("says");
        const QString redirected = QStringLiteral("stream redirect refused reason=");
        // libVLC would follow a Location on a 201 as on a 3xx; the player's
        // reader follows redirects only, and never passes a Location on: the
        // empty answer is nothing the player plays.
        QTest::newRow("201 with a Location")
            << "201" << QStringLiteral("stream relay refused reason=content")
            << "The stream's server sent something that is not a video or radio stream the player plays, so "
               "the stream was stopped.";
        // libVLC's older HTTP module reads "ICY" lines and follows their
        // redirects; the player's reader reads no ICY answer but "ICY 200".
        QTest::newRow("ICY redirect")
            << "icy302" << redirected + "error"
            << "The stream's server sent an answer the player cannot read, so the stream was not opened.";
        // A Location after more header lines than a reader keeps: the answer
        // is refused whole, never cut before its Location.
        const QString longHead = QStringLiteral(
            "The stream's server sent an answer with more header lines than the player reads, so the stream "
            "was not opened.");
        QTest::newRow("201 with 2,000 header lines first") << "201long" << redirected + "headers" << longHead;
        QTest::newRow("200 with 2,000 header lines first") << "200long" << redirected + "headers" << longHead;
        // A 200 that says "Pragma: features" would have libVLC open the
        // address again as mmsh, whose requests then meet the redirect.
        QTest::newRow("200 that turns libVLC to mmsh")
            << "mmsh"
            << "stream relay refused reason=mms"
            << "The stream's server sent the player on to another kind of stream (mmsh), which the player "
               "does not follow.";
        // A 200 with an "Icy-Name" once had libVLC's http module ask again as
        // an internet radio, for its metadata, and only libVLC's own
        // requests asked for a range: redirected, those requests met the
        // redirect. The engine's requests are the player's access module's
        // now, which asks neither: the stream plays (no sentence), and
        // nothing local is opened.
        QTest::newRow("200 that turned libVLC to icyx") << "icyx" << QString() << QString();
        QTest::newRow("only libVLC's requests redirected") << "range" << QString() << QString();
    }

    void noAnswerGetsALocalFileOpened()
    {
        QFETCH(QString, shape);
        QFETCH(QString, logged);
        QFETCH(QString, says);
        const QString local = m_home->path() + QStringLiteral("/local.ts");
        QVERIFY(QFile::copy(testsupport::TestMedia::mpegTs(), local));
        testsupport::FileOpenProbe probe(local);
        QVERIFY(probe.isWatching());
        const QByteArray toLocal = QUrl::fromLocalFile(local).toEncoded();
        const QString clip = testsupport::TestMedia::mpegTs();
        HttpServer server;
        server.route(QStringLiteral("/live/u/p/9.ts"), [shape, toLocal,
                                                        clip](const testsupport::HttpRequest &request) {
            const QByteArray raw = request.rawHeaders.toLower();
            if (shape == QLatin1String("201"))
                return HttpResponse::withStatus(201).header("Location", toLocal);
            if (shape.endsWith(QLatin1String("long"))) {
                HttpResponse r = HttpResponse::withStatus(shape.startsWith(QLatin1String("201")) ? 201 : 200);
                for (int i = 0; i < 2000; ++i)
                    r.header("X-Filler-" + QByteArray::number(i), "x");
                return r.header("Location", toLocal);
            }
            if (shape == QLatin1String("icy302")) {
                HttpResponse r = redirectTo(toLocal);
                r.statusLine = "ICY 302 Found";
                return r;
            }
            HttpResponse stream = HttpResponse::file(clip, "video/mp2t");
            stream.acceptRanges = false;
            bool redirected = false;
            if (shape == QLatin1String("mmsh")) {
                stream.header("Pragma", "features");
                redirected = raw.contains("xclientguid");
            } else if (shape == QLatin1String("icyx")) {
                stream.header("Icy-Name", "Test");
                redirected = raw.contains("icy-metadata");
            } else {
                redirected = request.hasHeader("Range");
            }
            return redirected ? redirectTo(toLocal) : stream;
        });
        testsupport::LogCapture log;
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        QSignalSpy errors(&c, &VlcController::errorMessage);
        c.openUrl(server.url(QStringLiteral("/live/u/p/9.ts")).toString(), {});
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty() || !started.isEmpty(), 20000);
        if (says.isEmpty()) {
            QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.at(0).at(0).toString()));
            c.prepareDestroy();
            QCOMPARE(probe.opens(), 0);
            return;
        }
        QVERIFY2(started.isEmpty(),
                 qPrintable(QStringLiteral("played, the local file opened %1 times").arg(probe.opens())));
        QCOMPARE(errors.at(0).at(0).toString(), says);
        QVERIFY2(log.contains(logged), qPrintable(log.messages().join(QLatin1Char('\n'))));
        // libVLC's own error says nothing more than the sentence.
        QVERIFY(!errors.contains(QVariantList{QStringLiteral("VLC playback error")}));
        c.prepareDestroy();
        QVERIFY(started.isEmpty());
        QCOMPARE(probe.opens(), 0);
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
        // The relay asked once, followed the redirect itself, and the
        // provider saw one connection for the stream.
        QCOMPARE(server.requestCount(QStringLiteral("/live/u/p/9.ts")), 1);
        QCOMPARE(server.requestCount(QStringLiteral("/balancer/9.ts")), 1);
        for (const testsupport::HttpRequest &request : server.requests())
            QCOMPARE(request.header("User-Agent"), QByteArray("Box/2.1"));
    }

    // An internet radio station answers "ICY 200 OK" in place of an HTTP
    // status line: it plays, as the player's reader reads that answer.
    void anIcyRadioStationPlays()
    {
        const QString clip = testsupport::TestMedia::make(
            QStringLiteral("radio-mp3"),
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:sample_rate=44100"), QStringLiteral("-t"),
             QStringLiteral("3"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame")},
            QStringLiteral("mp3"));
        QVERIFY(!clip.isEmpty());
        HttpServer server;
        HttpResponse radio = HttpResponse::file(clip, "audio/mpeg");
        radio.statusLine = "ICY 200 OK";
        radio.acceptRanges = false;
        radio.header("icy-name", "Test");
        server.route(QStringLiteral("/radio"), radio);
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        QSignalSpy errors(&c, &VlcController::errorMessage);
        c.openUrl(server.url(QStringLiteral("/radio")).toString(), {});
        QTRY_VERIFY_WITH_TIMEOUT(started.count() == 1 || !errors.isEmpty(), 15000);
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.at(0).at(0).toString()));
        // libVLC's http module asked twice (again for the metadata); the
        // player's access module asks once.
        QVERIFY(server.requestCount(QStringLiteral("/radio")) >= 1);
    }

    // A channel whose server makes the player wait does not hold the next
    // one: the change to the next channel takes as long as the same change
    // without that server, and the first one's redirects are no longer
    // followed.
    void aSlowServerDoesNotHoldTheNextChannel_data() { testsupport::addSlowStreamServerRows(); }
    void aSlowServerDoesNotHoldTheNextChannel()
    {
        QFETCH(bool, silent);
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());
        HttpServer server;
        testsupport::routeSlowStreamServer(server, silent);
        for (const char *path : {"/live/u/p/1.ts", "/live/u/p/2.ts", "/live/u/p/3.ts"})
            server.route(QString::fromLatin1(path), HttpResponse::file(clip, "video/mp2t"));
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy started(&c, &VlcController::playingStarted);
        c.openUrl(server.url(QStringLiteral("/live/u/p/1.ts")).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
        // The change without the slow server.
        QElapsedTimer change;
        change.start();
        c.openUrl(server.url(QStringLiteral("/live/u/p/2.ts")).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, 15000);
        const qint64 plain = change.elapsed();
        // The same change while a channel between waits on the slow server,
        // which answers its first request only after several seconds.
        c.openUrl(server.url(testsupport::slowStreamPath(0)).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(server), 1, 15000);
        change.restart();
        c.openUrl(server.url(QStringLiteral("/live/u/p/3.ts")).toString(), {});
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 3, 30000);
        const qint64 past = change.elapsed();
        QVERIFY2(past <= plain + kChangeMarginMs,
                 qPrintable(QStringLiteral("%1 ms, without the slow server %2 ms").arg(past).arg(plain)));
        QCOMPARE(c.currentUrl(), server.url(QStringLiteral("/live/u/p/3.ts")).toString());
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
        QElapsedTimer closing;
        closing.start();
        c->prepareDestroy();
        const qint64 took = closing.elapsed();
        QVERIFY2(took <= kCloseBoundMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
        // Still unanswered: the first hop answers only seconds later.
        QCOMPARE(testsupport::slowStreamRequests(server), 1);
        c.reset();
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
        // The relay followed the redirect: the engine's lines may name where it led.
        QVERIFY(server.requestCount(QStringLiteral("/live/jane.doe/it's me/9.ts")) >= 1);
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
