// The stream relay as the engine meets it, through the player's reader in the
// process: an address no socket serves, answered only for a registered
// stream; the engine's request headers and ranges are passed on to the
// provider, and only the bodies the player plays are let through.

#include "engine/relay/StreamRelay.h"
#include "support/DistantPort.h"
#include "support/HttpServer.h"
#include "support/ProcessMemory.h"
#include "support/RelayAnswer.h"
#include "support/SecureProvider.h"
#include "support/SslTestServer.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

using testsupport::RelayAnswer;
using testsupport::RelayReading;

RelayAnswer get(const QUrl &url, const QByteArray &extraHeaders = {}, qint64 bodyBytes = -1)
{
    return testsupport::relayGet(url, extraHeaders, bodyBytes);
}

QByteArray tsPackets(int count)
{
    QByteArray packet(188, '\xff');
    packet[0] = 0x47;
    return packet.repeated(count);
}

// The manifest of a DASH stream: one representation with only a BaseURL.
const QByteArray kDashManifest =
    "<?xml version=\"1.0\"?><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
    "mediaPresentationDuration=\"PT6S\"><Period><AdaptationSet><Representation id=\"1\" bandwidth=\"1\">"
    "<BaseURL>http://127.0.0.1:1/clip.ts</BaseURL></Representation></AdaptationSet></Period></MPD>";

// Collects the relay's refusals from its threads.
struct Refusals
{
    std::mutex mutex;
    QStringList reasons;
    net::relay::RefusalHandler handler()
    {
        return [this](const net::relay::Refusal &refusal) {
            std::lock_guard lock(mutex);
            reasons.append(net::relay::reasonWord(refusal));
        };
    }
    QStringList taken()
    {
        std::lock_guard lock(mutex);
        return reasons;
    }
};

} // namespace

class tst_StreamRelay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only a registered stream is served, at its own unguessable address, and
    // only while it is registered: the relay is no open proxy.
    void servesOnlyRegisteredStreams()
    {
        HttpServer server;
        server.route(QStringLiteral("/live/u/p/1.ts"), HttpResponse::ok(tsPackets(20), "video/mp2t"));
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/1.ts")));
        QVERIFY(registration);
        const QUrl local = registration->localUrl();
        // A name reserved never to resolve, on no port: nothing but the
        // player's reader in the process answers it.
        QCOMPARE(local.host(), QStringLiteral("relay.invalid"));
        QCOMPARE(local.port(), -1);
        QVERIFY2(local.path().size() >= 32 + 2, qPrintable(local.path()));
        QVERIFY(!local.path().contains(QLatin1String("/u/p/")));
        QCOMPARE(get(local).body, tsPackets(20));
        // Another token, a path beside the stream's, another host through it.
        QUrl guessed = local;
        guessed.setPath(QStringLiteral("/0123456789abcdef0123456789abcdef/1.ts"));
        QVERIFY(!get(guessed).answered);
        QUrl otherHost = local;
        otherHost.setPath(local.path().section(QLatin1Char('/'), 0, 1) + QStringLiteral("//127.0.0.2/x.ts"));
        QVERIFY(get(otherHost).statusLine.startsWith("HTTP/1.1 404"));
        // The provider's own address, or the relay's path on another host.
        QVERIFY(!get(server.url(QStringLiteral("/live/u/p/1.ts"))).answered);
        QUrl elsewhere = local;
        elsewhere.setHost(QStringLiteral("127.0.0.1"));
        QVERIFY(!get(elsewhere).answered);
        const int asked = server.requestCount();
        registration.reset();
        QVERIFY(!get(local).answered);
        QCOMPARE(server.requestCount(), asked);
    }

    // A dropped registration ends the connections it serves, a stream that
    // never ends among them.
    void droppingAStreamEndsItsConnections()
    {
        HttpServer server;
        HttpResponse live = HttpResponse::ok(tsPackets(50), "video/mp2t");
        live.endless = true;
        live.bytesPerSecond = 200000;
        server.route(QStringLiteral("/live.ts"), live);
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/live.ts")));
        QVERIFY(registration);
        RelayReading engine(registration->localUrl());
        QVERIFY(!engine.read(10000).isEmpty());
        registration.reset();
        QVERIFY(engine.waitForEnd(10000));
    }

    // A stream stopped while the relay holds bytes the engine has not taken
    // yet: the engine's read ends at once, with none of them.
    void aStoppedStreamEndsTheEnginesReadAtOnce()
    {
        HttpServer server;
        HttpResponse movie = HttpResponse::ok(tsPackets(20000), "video/mp2t");
        movie.endless = true;
        server.route(QStringLiteral("/movie.ts"), movie);
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/movie.ts")));
        QVERIFY(registration);
        RelayReading engine(registration->localUrl());
        QVERIFY(!engine.read(10000, 4096).isEmpty());
        // The relay holds as much as it may for the engine.
        QTRY_VERIFY_WITH_TIMEOUT(server.bodyBytesSent() > 4 * 1024 * 1024, 20000);
        registration.reset();
        qint64 after = 0;
        const QDeadlineTimer deadline(10000);
        while (!engine.ended() && !deadline.hasExpired())
            after += engine.read(100).size();
        QVERIFY(engine.ended());
        QCOMPARE(after, 0);
    }

    // A stream registered anew by the player that reads it (the reopen on
    // the timestamps' clock, the channel chosen again) asks its provider only
    // once the earlier registration's connection to it is closed, and the
    // earlier one asks no more; another reader (a probe) reads beside it.
    void aStreamOpenedAnewClosesTheEarlierConnectionFirst_data()
    {
        QTest::addColumn<bool>("sameReader");
        QTest::newRow("the same player") << true;
        QTest::newRow("another reader") << false;
    }

    void aStreamOpenedAnewClosesTheEarlierConnectionFirst()
    {
        QFETCH(bool, sameReader);
        HttpServer server;
        HttpServer *provider = &server;
        // The connections open besides each request's, as the provider saw
        // them when the request came.
        auto openBesides = std::make_shared<QList<int>>();
        auto mutex = std::make_shared<std::mutex>();
        server.route(QStringLiteral("/live.ts"),
                     [provider, openBesides, mutex](const testsupport::HttpRequest &r) {
                         {
                             std::lock_guard lock(*mutex);
                             openBesides->append(provider->openConnectionsBesides(r.connectionIndex));
                         }
                         HttpResponse live = HttpResponse::ok(tsPackets(50), "video/mp2t");
                         live.endless = true;
                         live.bytesPerSecond = 200000;
                         return live;
                     });
        const QUrl upstream = server.url(QStringLiteral("/live.ts"));
        constexpr quintptr kPlayer = 1;
        auto first = net::relay::registerStream(upstream, {}, kPlayer);
        QVERIFY(first);
        RelayReading engine(first->localUrl());
        QVERIFY(!engine.read(10000).isEmpty());

        auto second = net::relay::registerStream(upstream, {}, sameReader ? kPlayer : 2);
        QVERIFY(second);
        const RelayAnswer anew = get(second->localUrl(), {}, 188 * 10);
        QVERIFY2(anew.statusLine.startsWith("HTTP/1.1 200"), anew.statusLine.constData());
        {
            std::lock_guard lock(*mutex);
            QCOMPARE(*openBesides, (QList<int>{0, sameReader ? 0 : 1}));
        }
        if (!sameReader) {
            // The earlier answer is still served: more bytes come on it.
            while (!engine.read(0, 1024 * 1024).isEmpty()) {
            }
            QVERIFY(!engine.read(10000).isEmpty());
            QVERIFY(!engine.ended());
            return;
        }
        // The earlier opening's answer was ended by the relay.
        QVERIFY(engine.waitForEnd(10000));
        // The earlier opening asking again reaches no provider.
        const int asked = server.requestCount(QStringLiteral("/live.ts"));
        QVERIFY(get(first->localUrl()).statusLine.startsWith("HTTP/1.1 503"));
        QCOMPARE(server.requestCount(QStringLiteral("/live.ts")), asked);
    }

    // The engine's request headers reach the provider, a range among them,
    // and a movie's range comes back as the provider sent it.
    void requestHeadersAndRangesPassThrough()
    {
        HttpServer server;
        QByteArray movie = QByteArray(4, '\0') + "ftypisom" + QByteArray(200000, 'm');
        server.route(QStringLiteral("/movie/u/p/7.mp4"), [movie](const testsupport::HttpRequest &) {
            HttpResponse r = HttpResponse::ok(movie, "video/mp4");
            r.acceptRanges = true;
            return r;
        });
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/movie/u/p/7.mp4")));
        QVERIFY(registration);
        const RelayAnswer start =
            get(registration->localUrl(), "User-Agent: Box/2.1\r\nReferer: http://portal.example/\r\n"
                                          "Icy-MetaData: 1\r\nX-Other: dropped\r\n");
        QCOMPARE(start.body, movie);
        // The engine takes the body's length and type.
        QVERIFY(start.head.contains("\r\nContent-Length: " + QByteArray::number(movie.size())));
        QVERIFY(start.head.contains("\r\nContent-Type: video/mp4"));
        const testsupport::HttpRequest first = server.lastRequest();
        QCOMPARE(first.header("User-Agent"), QByteArray("Box/2.1"));
        QCOMPARE(first.header("Referer"), QByteArray("http://portal.example/"));
        QCOMPARE(first.header("Icy-MetaData"), QByteArray("1"));
        QVERIFY(!first.hasHeader("X-Other"));
        // A seek further in.
        const RelayAnswer seek = get(registration->localUrl(), "Range: bytes=1000-\r\n");
        QVERIFY2(seek.statusLine.startsWith("HTTP/1.1 206"), seek.statusLine.constData());
        QVERIFY(seek.head.contains("Content-Range: bytes 1000-"));
        QCOMPARE(seek.body, movie.mid(1000));
        QCOMPARE(server.lastRequest().header("Range"), QByteArray("bytes=1000-"));
        // The movie's last bytes, which arrive with the answer's head.
        const RelayAnswer end = get(registration->localUrl(), "Range: bytes=199900-\r\n");
        QCOMPARE(end.body, movie.mid(199900));
    }

    // The relay opens https itself and verifies the server's certificate: a
    // certificate no one trusts is refused, and nothing is asked of it.
    void tlsIsVerifiedOnThePlayersSide()
    {
        testsupport::SslTestServer server; // answers on this thread's event loop
        if (!server.isListening())
            QSKIP(qPrintable(server.errorString()));
        Refusals refusals;
        auto registration =
            net::relay::registerStream(server.url(QStringLiteral("/live/u/p/1.ts")), refusals.handler());
        QVERIFY(registration);
        auto answer = std::async(std::launch::async, [url = registration->localUrl()] { return get(url); });
        QTRY_VERIFY_WITH_TIMEOUT(answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
                                 20000);
        const RelayAnswer relayed = answer.get();
        QVERIFY2(relayed.statusLine.startsWith("HTTP/1.1 502"), relayed.statusLine.constData());
        QCOMPARE(refusals.taken(), QStringList{QStringLiteral("tls")});
        // The relay's answer can come before this thread's event loop has
        // seen the relay drop the handshake: wait for the server to count it.
        QTRY_VERIFY_WITH_TIMEOUT(server.handshakeFailures() >= 1, 20000);
        QCOMPARE(server.requestCount(), 0);
    }

    // A chunked body reaches the engine as plain bytes.
    void chunkedBodiesAreJoined()
    {
        HttpServer server;
        HttpResponse chunked = HttpResponse::ok(tsPackets(300), "video/mp2t");
        chunked.chunked = true;
        chunked.chunkSize = 1000;
        server.route(QStringLiteral("/1.ts"), chunked);
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/1.ts")));
        QVERIFY(registration);
        const RelayAnswer answer = get(registration->localUrl());
        QVERIFY(!answer.head.toLower().contains("transfer-encoding"));
        QCOMPARE(answer.body, tsPackets(300));
    }

    // Only what the player plays is passed on, decided from the body itself
    // whatever the server calls it.
    void onlyPlayableBodiesPass_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("refusal"); // empty: passed on
        QTest::newRow("MPEG-TS") << tsPackets(20) << QByteArray("video/mp2t") << QString();
        QTest::newRow("Matroska") << QByteArray("\x1A\x45\xDF\xA3", 4) + QByteArray(3000, 'k')
                                  << QByteArray("video/x-matroska") << QString();
        QTest::newRow("DASH as dash+xml")
            << kDashManifest << QByteArray("application/dash+xml") << QStringLiteral("content");
        QTest::newRow("DASH as text/xml")
            << kDashManifest << QByteArray("text/xml") << QStringLiteral("content");
        QTest::newRow("DASH as octet-stream")
            << kDashManifest << QByteArray("application/octet-stream") << QStringLiteral("content");
        QTest::newRow("web page") << QByteArray("\n  <html><body>Portal</body></html>")
                                  << QByteArray("video/mp2t") << QStringLiteral("content");
        QTest::newRow("playlist with a segment of a local path")
            << QByteArray("#EXTM3U\n#EXTINF:2,\n/etc/passwd\n#EXTINF:2,\nfile:///etc/passwd\n")
            << QByteArray("audio/x-mpegurl") << QStringLiteral("content");
        QTest::newRow("playlist of local paths")
            << QByteArray("#EXTM3U\n#EXTINF:2,\nfile:///etc/passwd\n") << QByteArray("audio/x-mpegurl")
            << QStringLiteral("content");
        QTest::newRow("playlist with a local key")
            << QByteArray("#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"file:///tmp/k\"\n#EXTINF:2,\na.ts\n")
            << QByteArray("audio/x-mpegurl") << QStringLiteral("content");
        QTest::newRow("text") << QByteArray("file:///etc/passwd\n") + QByteArray(3000, ' ')
                              << QByteArray("video/mp2t") << QStringLiteral("content");
    }

    void onlyPlayableBodiesPass()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(QString, refusal);
        HttpServer server;
        server.route(QStringLiteral("/live/u/p/5.ts"), HttpResponse::ok(body, type));
        Refusals refusals;
        auto registration =
            net::relay::registerStream(server.url(QStringLiteral("/live/u/p/5.ts")), refusals.handler());
        QVERIFY(registration);
        const RelayAnswer answer = get(registration->localUrl());
        if (refusal.isEmpty()) {
            QVERIFY2(answer.statusLine.startsWith("HTTP/1.1 200"), answer.statusLine.constData());
            QCOMPARE(answer.body, body);
            QVERIFY(refusals.taken().isEmpty());
        } else {
            QVERIFY2(answer.statusLine.startsWith("HTTP/1.1 502"), answer.statusLine.constData());
            QVERIFY(answer.body.isEmpty());
            QCOMPARE(refusals.taken(), QStringList{refusal});
        }
    }

    // Every address of an HLS playlist (variants, renditions, keys, maps,
    // segments, on the provider's host or another) is rewritten to go
    // through the relay, which serves it only under its own signature. One
    // named at another service of this computer (the second loopback
    // address) is held to the redirect rule: refused, never asked.
    void hlsAddressesGoThroughTheRelay()
    {
        HttpServer provider;
        HttpServer cdn(QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(cdn.isListening());
        const QByteArray key(16, 'K');
        provider.route(
            QStringLiteral("/hls/master.m3u8"),
            HttpResponse::ok("#EXTM3U\n"
                             "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"en\",URI=\"audio/en.m3u8\"\n"
                             "#EXT-X-STREAM-INF:BANDWIDTH=1000,AUDIO=\"a\"\n"
                             "video/media.m3u8\n",
                             "application/vnd.apple.mpegurl"));
        provider.route(
            QStringLiteral("/hls/audio/en.m3u8"),
            HttpResponse::ok("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na1.ts\n#EXT-X-ENDLIST\n",
                             "application/vnd.apple.mpegurl"));
        provider.route(QStringLiteral("/hls/video/media.m3u8"),
                       HttpResponse::ok("#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
                                        "#EXT-X-KEY:METHOD=AES-128,URI=\"/keys/k1\"\n"
                                        "#EXT-X-MAP:URI=\"init.ts\"\n"
                                        "#EXTINF:2,\nseg1.ts\n#EXTINF:2,\n" +
                                            cdn.url(QStringLiteral("/cdn/seg2.ts")).toEncoded() +
                                            "\n#EXT-X-ENDLIST\n",
                                        "application/vnd.apple.mpegurl"));
        provider.route(QStringLiteral("/keys/k1"), HttpResponse::ok(key, "application/octet-stream"));
        for (const char *path : {"/hls/audio/a1.ts", "/hls/video/init.ts", "/hls/video/seg1.ts"})
            provider.route(QString::fromLatin1(path), HttpResponse::ok(tsPackets(10), "video/mp2t"));
        cdn.route(QStringLiteral("/cdn/seg2.ts"), HttpResponse::ok(tsPackets(12), "video/mp2t"));
        auto registration = net::relay::registerStream(provider.url(QStringLiteral("/hls/master.m3u8")));
        auto other = net::relay::registerStream(provider.url(QStringLiteral("/hls/master.m3u8")));
        QVERIFY(registration && other);
        const QByteArray relay = registration->localUrl().toEncoded();
        const QByteArray prefix = relay.left(relay.lastIndexOf('/')) + "/u/";
        // The addresses of a playlist, all of them through the relay.
        const auto addresses = [&prefix](const QByteArray &playlist) {
            QList<QByteArray> found;
            for (const QByteArray &line : playlist.split('\n')) {
                if (line.isEmpty())
                    continue;
                if (!line.startsWith('#')) {
                    found.append(line);
                    continue;
                }
                const qsizetype at = line.indexOf("URI=\"");
                if (at >= 0)
                    found.append(line.mid(at + 5, line.indexOf('"', at + 5) - at - 5));
            }
            for (const QByteArray &address : found)
                if (!address.startsWith(prefix))
                    return QList<QByteArray>{};
            return found;
        };
        const RelayAnswer master = get(registration->localUrl());
        const QList<QByteArray> variants = addresses(master.body);
        QCOMPARE(variants.size(), 2); // the rendition, the variant
        const RelayAnswer audio = get(QUrl::fromEncoded(variants.at(0)));
        QCOMPARE(get(QUrl::fromEncoded(addresses(audio.body).value(0))).body, tsPackets(10));
        const RelayAnswer media = get(QUrl::fromEncoded(variants.at(1)));
        const QList<QByteArray> parts = addresses(media.body);
        QCOMPARE(parts.size(), 4); // key, map, two segments
        QCOMPARE(get(QUrl::fromEncoded(parts.at(0))).body, key);
        QCOMPARE(get(QUrl::fromEncoded(parts.at(1))).body, tsPackets(10));
        QCOMPARE(get(QUrl::fromEncoded(parts.at(2))).body, tsPackets(10));
        // A signature altered, or another stream's token on a signed address:
        // not served, and nothing is asked of any server.
        const int asked = provider.requestCount() + cdn.requestCount();
        QByteArray forged = parts.at(2);
        const qsizetype signatureAt = prefix.size() + 1;
        forged[signatureAt] = forged.at(signatureAt) == 'a' ? 'b' : 'a';
        QVERIFY(get(QUrl::fromEncoded(forged)).statusLine.startsWith("HTTP/1.1 404"));
        const QByteArray otherRelay = other->localUrl().toEncoded();
        QByteArray borrowed = parts.at(2);
        borrowed.replace(relay.left(relay.lastIndexOf('/')), otherRelay.left(otherRelay.lastIndexOf('/')));
        QVERIFY(get(QUrl::fromEncoded(borrowed)).statusLine.startsWith("HTTP/1.1 404"));
        QCOMPARE(provider.requestCount() + cdn.requestCount(), asked);
        // Last: a refusal ends the stream for every later request.
        QVERIFY(get(QUrl::fromEncoded(parts.at(3))).statusLine.startsWith("HTTP/1.1 502"));
        QCOMPARE(cdn.connectionCount(), 0);
    }

    // A provider that sends at loopback speed to an engine that takes the
    // stream in small reads: the relay holds its own bound, and the rest
    // waits in the provider's connection, over TLS as over plain HTTP.
    void aFastProviderWaitsForTheEngine_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<qint64>("boundMiB");
        QTest::newRow("http") << false << qint64(6);
        // Over TLS the process also holds the system's buffer of the
        // connection as the TLS socket takes it in (two megabytes, as Linux
        // counts the one the relay asks for) and the test's own provider
        // on a thread of its own. Unbounded, 40 to 160 MiB was measured.
        QTest::newRow("https") << true << qint64(16);
    }

    void aFastProviderWaitsForTheEngine()
    {
        QFETCH(bool, tls);
        QFETCH(qint64, boundMiB);
        namespace memory = testsupport::process_memory;
        HttpServer server;
        HttpResponse movie = HttpResponse::ok(tsPackets(20000), "video/mp2t");
        movie.endless = true;
        server.route(QStringLiteral("/movie.ts"), movie);
        std::unique_ptr<testsupport::SecureProvider> secure;
        if (tls) {
            secure = std::make_unique<testsupport::SecureProvider>(tsPackets(100));
            if (!secure->server().isListening())
                QSKIP(qPrintable(secure->server().errorString()));
        }
        const auto providerSent = [&] {
            return tls ? secure->server().bodyBytesSent() : server.bodyBytesSent();
        };
        auto registration = net::relay::registerStream(tls ? secure->server().url(QStringLiteral("/movie.ts"))
                                                           : server.url(QStringLiteral("/movie.ts")));
        QVERIFY(registration);
        RelayReading engine(registration->localUrl());
        QVERIFY(!engine.read(10000, 4096).isEmpty());
        // Not measured in the sanitizer build, whose relay still carries the
        // whole stream.
        const bool measured = memory::resetPeak();
        const qint64 before = memory::residentBytes();
        // The engine takes nothing until the provider has sent more than the
        // relay may hold, then takes the stream in small reads.
        QTRY_VERIFY_WITH_TIMEOUT(providerSent() > 4 * 1024 * 1024, 20000);
        constexpr qint64 kTaken = 256LL * 1024 * 1024;
        qint64 taken = 0;
        const QDeadlineTimer deadline(120000);
        while (taken < kTaken && !deadline.hasExpired() && !engine.ended())
            taken += engine.read(100, 4096).size();
        QCOMPARE(taken >= kTaken, true);
        if (!measured)
            return;
        const qint64 growth = memory::peakResidentBytes() - before;
        QVERIFY2(growth < boundMiB * 1024 * 1024, QByteArray::number(growth).constData());
    }

    // A playlist of more entries than any real one (a live window of 200,000
    // segments, a list of two million) is refused, never handed to the
    // engine. What that costs is measured by bench/hls_bound.
    void hugePlaylistsAreRefused_data()
    {
        QTest::addColumn<int>("segments");
        QTest::newRow("200,000 segments") << 200000;
        QTest::newRow("2 million segments") << 2000000;
    }

    void hugePlaylistsAreRefused()
    {
        QFETCH(int, segments);
        QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
        playlist.reserve(qsizetype(segments) * 24);
        for (int i = 0; i < segments; ++i)
            playlist += "#EXTINF:2,\ns" + QByteArray::number(i) + ".ts\n";
        HttpServer server;
        server.route(QStringLiteral("/live.m3u8"),
                     HttpResponse::ok(playlist, "application/vnd.apple.mpegurl"));
        playlist.clear();
        Refusals refusals;
        auto registration =
            net::relay::registerStream(server.url(QStringLiteral("/live.m3u8")), refusals.handler());
        QVERIFY(registration);
        const RelayAnswer answer = get(registration->localUrl());
        QVERIFY2(answer.statusLine.startsWith("HTTP/1.1 502"), answer.statusLine.constData());
        QCOMPARE(refusals.taken(), QStringList{QStringLiteral("playlist")});
    }
    // A provider as far away as a server across an ocean is answered, over
    // http and https: a connection that takes about a second to open, or
    // 150 ms each way (a TLS handshake is several of them). The relay once
    // refused anything slower than 100 ms as unreachable.
    void aDistantProviderIsAnswered_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("oneWayMs");
        QTest::addColumn<bool>("slowToConnect");
        QTest::newRow("http, slow to connect") << false << 0 << true;
        QTest::newRow("https, slow to connect") << true << 0 << true;
        QTest::newRow("http, 150 ms each way") << false << 150 << false;
        QTest::newRow("https, 150 ms each way") << true << 150 << false;
    }

    void aDistantProviderIsAnswered()
    {
        QFETCH(bool, tls);
        QFETCH(int, oneWayMs);
        QFETCH(bool, slowToConnect);
        const QByteArray stream = tsPackets(100);
        HttpServer server;
        server.route(QStringLiteral("/live/u/p/1.ts"), HttpResponse::ok(stream, "video/mp2t"));
        std::unique_ptr<testsupport::SecureProvider> secure;
        if (tls) {
            secure = std::make_unique<testsupport::SecureProvider>(stream);
            QVERIFY2(secure->server().isListening(), qPrintable(secure->server().errorString()));
        }
        testsupport::DistantPort distant(tls ? secure->server().port() : server.port(), oneWayMs,
                                         slowToConnect);
        QVERIFY2(distant.isListening(), qPrintable(distant.errorString()));
        Refusals refusals;
        auto registration =
            net::relay::registerStream(distant.url(tls ? QStringLiteral("https") : QStringLiteral("http"),
                                                   QStringLiteral("/live/u/p/1.ts")),
                                       refusals.handler());
        QVERIFY(registration);
        const RelayAnswer answer = get(registration->localUrl(), {}, stream.size());
        QVERIFY2(refusals.taken().isEmpty(), qPrintable(refusals.taken().join(u' ')));
        QVERIFY2(answer.statusLine.startsWith("HTTP/1.1 200"), answer.statusLine.constData());
        QCOMPARE(answer.body.left(stream.size()), stream);
        QCOMPARE(distant.connectionCount(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_StreamRelay)
#include "tst_streamrelay.moc"
