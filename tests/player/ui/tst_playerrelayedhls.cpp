// An HLS channel reaches the engine only through the player's stream relay,
// which writes every playlist anew: whatever tag names an address, and however
// the address is spelled (quoted or not, blanks around the "="), the engine
// fetches nothing from the provider itself, and a rendition past the
// playlist bound is refused. A channel encrypted with AES-128 plays, and its
// segments' clear bytes are read as media, never as a manifest. Through
// the real Player on the real engine, against clips made by ffmpeg's hls
// muxer.

#include "RealPlayerFixture.h"
#include "engine/relay/HlsPlaylist.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/HlsClip.h"
#include "support/HttpServer.h"
#include "support/ProcessMemory.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using player::Player;
using testsupport::HlsClip;
using testsupport::HttpResponse;

namespace {

const QString kNotPlayed = QStringLiteral("The stream's server sent something that is not a video or radio "
                                          "stream the player plays, so the stream was stopped.");

const QString kToThisComputer = QStringLiteral(
    "The stream's server sent the player on to another address on this computer, which the player does not "
    "follow, so the stream was not opened.");
const QString kPlaylistTooLarge =
    QStringLiteral("The stream's playlist is larger than any the player reads, so the stream was stopped.");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the playlists below name, made once per run.
struct Clips
{
    QString clear;     // TS segments with pictures and sound
    QString encrypted; // the same, encrypted with AES-128
    QString fmp4;      // fragmented MP4 with an initialisation map
    QString sound;     // an audio rendition
};

Clips makeClips()
{
    Clips clips;
    clips.clear = HlsClip{QStringLiteral("relay-clear"), HlsClip::pictureAndSound()}.make();
    HlsClip encrypted{QStringLiteral("relay-aes"), HlsClip::pictureAndSound()};
    encrypted.encrypted = true;
    clips.encrypted = encrypted.make();
    HlsClip fmp4{QStringLiteral("relay-fmp4"), HlsClip::pictureAndSound()};
    fmp4.segments = HlsClip::Segments::FragmentedMp4;
    clips.fmp4 = fmp4.make();
    clips.sound = HlsClip{QStringLiteral("relay-sound"), HlsClip::soundOnly()}.make();
    return clips;
}

// The request headers the player's reader sends a provider: the request
// line's host, the engine's own headers it passes on (StreamRelay.cpp), and
// its "Connection: close". libVLC's own requests carry others (Accept,
// Cache-Control, …): one among a provider's requests is a request the engine
// made itself.
bool sentByThePlayersReader(const testsupport::HttpRequest &request)
{
    static const QList<QByteArray> kSent = {"host",   "connection",     "user-agent",   "referer",
                                            "range",  "if-range",       "icy-metadata", "cookie",
                                            "origin", "accept-language"};
    for (const auto &[name, value] : request.headers)
        if (!kSent.contains(name.toLower()))
            return false;
    return request.header("Connection") == "close";
}

// `clear` encrypted with AES-128 in CBC mode and PKCS#7 padding, as an HLS
// packager writes a segment; empty when openssl failed.
QByteArray aes128(const QByteArray &clear, const QByteArray &key, const QByteArray &iv)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-aes-128-cbc"), QStringLiteral("-K"),
                   QString::fromLatin1(key.toHex()), QStringLiteral("-iv"), QString::fromLatin1(iv.toHex())});
    if (!openssl.waitForStarted(30000))
        return {};
    openssl.write(clear);
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput();
}

// A DASH manifest of one representation with only a BaseURL, and a Smooth
// Streaming one naming `clip` as its chunks' template: markup that libVLC's
// adaptive module would play if it probed a segment's clear bytes.
QByteArray dashManifest(const QUrl &clip)
{
    return "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
           "mediaPresentationDuration=\"PT6S\"><Period><AdaptationSet><Representation id=\"1\" "
           "bandwidth=\"1\"><BaseURL>" +
           clip.toEncoded() + "</BaseURL></Representation></AdaptationSet></Period></MPD>";
}

QByteArray smoothManifest(const QUrl &clip)
{
    return "<?xml version=\"1.0\"?><SmoothStreamingMedia MajorVersion=\"2\" MinorVersion=\"0\" "
           "Duration=\"60000000\"><StreamIndex Type=\"video\" Chunks=\"1\" QualityLevels=\"1\" "
           "Url=\"" +
           clip.toEncoded() +
           "/{bitrate}/{start time}\"><QualityLevel Index=\"0\" Bitrate=\"500000\" FourCC=\"H264\" "
           "MaxWidth=\"320\" MaxHeight=\"240\" CodecPrivateData=\"\"/><c d=\"60000000\"/>"
           "</StreamIndex></SmoothStreamingMedia>";
}

} // namespace

class TestPlayerRelayedHls : public QObject, private playertest::RealPlayerFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        m_clips = makeClips();
        QVERIFY(!m_clips.clear.isEmpty() && !m_clips.encrypted.isEmpty() && !m_clips.fmp4.isEmpty() &&
                !m_clips.sound.isEmpty());
    }
    void init()
    {
        QVERIFY(setUpRealPlayer());
        HlsClip::serve(*m_server, m_clips.clear, QStringLiteral("/hls/clear/"));
        HlsClip::serve(*m_server, m_clips.encrypted, QStringLiteral("/hls/aes/"));
        HlsClip::serve(*m_server, m_clips.fmp4, QStringLiteral("/hls/fmp4/"));
        HlsClip::serve(*m_server, m_clips.sound, QStringLiteral("/hls/audio/"));
    }
    void cleanup() { tearDownRealPlayer(); }

    // Every tag of HLS that names an address, each address spelled as the
    // row says: a master with an audio rendition, session key and data and
    // an I-frame playlist, whose variant carries the low-latency tags; a
    // playlist encrypted with AES-128 (its key); and a fragmented MP4
    // playlist (its map). The channel plays, and the provider sees no
    // request the engine made itself.
    void noRequestReachesTheProviderButThePlayers_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("spelling"); // %1: the address
        const QList<QPair<const char *, QString>> spellings = {
            {"unquoted", QStringLiteral("URI=%1")},
            {"quoted", QStringLiteral("URI=\"%1\"")},
            {"blanks, quoted", QStringLiteral(" URI = \"%1\" ")},
            {"blanks, unquoted", QStringLiteral("URI =  %1 ")},
        };
        for (const char *shape : {"master", "key", "map"})
            for (const auto &[name, spelling] : spellings)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(shape), QLatin1String(name))))
                    << QString::fromLatin1(shape) << spelling;
    }

    void noRequestReachesTheProviderButThePlayers()
    {
        QFETCH(QString, shape);
        QFETCH(QString, spelling);
        const auto uri = [&](const char *path) {
            return spelling.arg(m_server->url(QString::fromLatin1(path)).toString()).toUtf8();
        };
        const auto playlist = [](const QByteArray &text) {
            return HttpResponse::ok(text, "application/vnd.apple.mpegurl");
        };
        QString channel;
        QString awaited; // asked for once the tags were read
        if (shape == QLatin1String("master")) {
            m_server->route(
                QStringLiteral("/hls/master.m3u8"),
                playlist("#EXTM3U\n#EXT-X-VERSION:3\n"
                         "#EXT-X-SESSION-KEY:METHOD=AES-128," +
                         uri("/hls/aes/key.bin") + "\n#EXT-X-SESSION-DATA:DATA-ID=\"com.example.title\"," +
                         uri("/hls/session.json") +
                         "\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"en\",DEFAULT=YES,"
                         "AUTOSELECT=YES," +
                         uri("/hls/audio/index.m3u8") + "\n#EXT-X-I-FRAME-STREAM-INF:BANDWIDTH=100000," +
                         uri("/hls/iframes.m3u8") +
                         "\n#EXT-X-STREAM-INF:BANDWIDTH=500000,AUDIO=\"aud\"\n"
                         "clear/variant.m3u8\n"));
            QByteArray variant = readFile(m_clips.clear + QStringLiteral("/index.m3u8"));
            variant.replace("#EXTINF", "#EXT-X-PRELOAD-HINT:TYPE=PART," + uri("/hls/hint.ts") +
                                           "\n#EXT-X-RENDITION-REPORT:" + uri("/hls/report.m3u8") +
                                           ",LAST-MSN=1\n#EXT-X-PART:DURATION=1.0," + uri("/hls/part.ts") +
                                           "\n#EXTINF");
            m_server->route(QStringLiteral("/hls/clear/variant.m3u8"), playlist(variant));
            channel = QStringLiteral("/hls/master.m3u8");
            awaited = QStringLiteral("/hls/audio/seg0.ts");
        } else if (shape == QLatin1String("key")) {
            QByteArray media = readFile(m_clips.encrypted + QStringLiteral("/index.m3u8"));
            QVERIFY(media.contains("URI=\"key.bin\""));
            media.replace("URI=\"key.bin\"", uri("/hls/aes/key.bin"));
            m_server->route(QStringLiteral("/hls/aes/media.m3u8"), playlist(media));
            channel = QStringLiteral("/hls/aes/media.m3u8");
            awaited = QStringLiteral("/hls/aes/key.bin");
        } else {
            QByteArray media = readFile(m_clips.fmp4 + QStringLiteral("/index.m3u8"));
            QVERIFY(media.contains("URI=\"init.mp4\""));
            media.replace("URI=\"init.mp4\"", uri("/hls/fmp4/init.mp4"));
            m_server->route(QStringLiteral("/hls/fmp4/media.m3u8"), playlist(media));
            channel = QStringLiteral("/hls/fmp4/media.m3u8");
            awaited = QStringLiteral("/hls/fmp4/init.mp4");
        }
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(channel));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount(awaited) > 0, 30000);
        for (const testsupport::HttpRequest &request : m_server->requests())
            QVERIFY2(sentByThePlayersReader(request),
                     (request.target + '\n' + request.rawHeaders).constData());
    }

    // A playlist of a provider on this computer names a key, a variant or
    // every segment at another service of this computer (another port): the
    // relay asks it for nothing, and the person reads why the stream
    // stopped. Only the address the person gave may be on this computer.
    void anAddressNamedAtAnotherServiceHereIsRefused_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("key") << QStringLiteral("key");
        QTest::newRow("variant") << QStringLiteral("variant");
        QTest::newRow("segment") << QStringLiteral("segment");
    }

    void anAddressNamedAtAnotherServiceHereIsRefused()
    {
        QFETCH(QString, shape);
        testsupport::HttpServer other;
        HlsClip::serve(other, m_clips.encrypted, QStringLiteral("/hls/aes/"));
        HlsClip::serve(other, m_clips.clear, QStringLiteral("/hls/clear/"));
        const auto elsewhere = [&other](const QString &path) { return other.url(path).toEncoded(); };
        const auto playlist = [](const QByteArray &text) {
            return HttpResponse::ok(text, "application/vnd.apple.mpegurl");
        };
        if (shape == QLatin1String("key")) {
            QByteArray media = readFile(m_clips.encrypted + QStringLiteral("/index.m3u8"));
            QVERIFY(media.contains("URI=\"key.bin\""));
            media.replace("URI=\"key.bin\"", "URI=\"" + elsewhere(QStringLiteral("/hls/aes/key.bin")) + '"');
            m_server->route(QStringLiteral("/hls/named.m3u8"), playlist(media));
        } else if (shape == QLatin1String("variant")) {
            m_server->route(QStringLiteral("/hls/named.m3u8"),
                            playlist("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=500000\n" +
                                     elsewhere(QStringLiteral("/hls/clear/index.m3u8")) + '\n'));
        } else {
            QByteArray media = readFile(m_clips.clear + QStringLiteral("/index.m3u8"));
            QByteArray named;
            for (const QByteArray &line : media.split('\n'))
                named += (line.startsWith("seg")
                              ? elsewhere(QStringLiteral("/hls/clear/") + QString::fromLatin1(line))
                              : line) +
                         '\n';
            QVERIFY(named.contains(elsewhere(QStringLiteral("/hls/clear/seg0.ts"))));
            m_server->route(QStringLiteral("/hls/named.m3u8"), playlist(named));
        }
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        p->play(live(QStringLiteral("/hls/named.m3u8")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, kToThisComputer);
        QCOMPARE(other.connectionCount(), 0);
        QVERIFY(m_server->requestCount(QStringLiteral("/hls/named.m3u8")) > 0);
    }

    // An audio rendition of two million segments, named by an unquoted
    // address: refused by the relay before the engine reads any of it, a
    // sentence, and nothing of it asked for by the engine itself.
    void aHugeRenditionIsRefused()
    {
        QByteArray rendition = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
        rendition.reserve(2000000 * 24);
        for (int i = 0; i < 2000000; ++i)
            rendition += "#EXTINF:2,\ns" + QByteArray::number(i) + ".ts\n";
        m_server->route(QStringLiteral("/hls/huge/index.m3u8"),
                        HttpResponse::ok(rendition, "application/vnd.apple.mpegurl"));
        rendition.clear();
        m_server->route(
            QStringLiteral("/hls/master.m3u8"),
            HttpResponse::ok("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"en\","
                             "DEFAULT=YES,AUTOSELECT=YES,URI=" +
                                 m_server->url(QStringLiteral("/hls/huge/index.m3u8")).toEncoded() +
                                 "\n#EXT-X-STREAM-INF:BANDWIDTH=500000,AUDIO=\"aud\"\n"
                                 "clear/index.m3u8\n",
                             "application/vnd.apple.mpegurl"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        p->play(live(QStringLiteral("/hls/master.m3u8")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, kPlaylistTooLarge);
        QCOMPARE(m_server->requestCount(QStringLiteral("/hls/huge/s0.ts")), 0);
        for (const testsupport::HttpRequest &request : m_server->requests())
            QVERIFY2(sentByThePlayersReader(request),
                     (request.target + '\n' + request.rawHeaders).constData());
    }

    // The playlist bounds are what providers send: a live window or a
    // playlist that ends, at its bound, plays; one segment more is refused
    // with a sentence before the engine reads any of it.
    void playlistsAtTheBoundPlay_data()
    {
        QTest::addColumn<int>("segments");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("plays");
        QTest::newRow("live, at the bound") << net::hls::kMaxLiveSegments << false << true;
        // A window a person can rewind two hours in, of two-second segments.
        QTest::newRow("live, two hours of two-second segments") << 3600 << false << true;
        QTest::newRow("live, one past") << net::hls::kMaxLiveSegments + 1 << false << false;
        QTest::newRow("ended, at the bound") << net::hls::kMaxSegments << true << true;
        QTest::newRow("ended, one past") << net::hls::kMaxSegments + 1 << true << false;
    }

    void playlistsAtTheBoundPlay()
    {
        QFETCH(int, segments);
        QFETCH(bool, ends);
        QFETCH(bool, plays);
        // The clip's three segments over and over, in their order at the
        // live edge, where the engine begins a live window.
        QByteArray media = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n";
        for (int i = 0; i < segments; ++i)
            media += "#EXTINF:2.000,\nseg" + QByteArray::number(((i - segments) % 3 + 3) % 3) + ".ts\n";
        if (ends)
            media += "#EXT-X-ENDLIST\n";
        m_server->route(QStringLiteral("/hls/clear/long.m3u8"),
                        HttpResponse::ok(media, "application/vnd.apple.mpegurl"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/hls/clear/long.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        if (plays) {
            QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
            return;
        }
        QCOMPARE(p->state(), Player::Error);
        QCOMPARE(m_chrome->errorDetail, kPlaylistTooLarge);
        QCOMPARE(frames.count(), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("/hls/clear/seg0.ts")), 0);
    }

    // A channel encrypted with AES-128 (the key named by the playlist, as
    // ffmpeg's hls muxer writes it) plays, pictures and sound, its key
    // fetched through the relay.
    void anEncryptedChannelPlays()
    {
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        int playedAudio = 0;
        int soundBeats = 0;
        connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
            if (s.valid && s.playedAudioBuffers > playedAudio) {
                playedAudio = s.playedAudioBuffers;
                ++soundBeats;
            }
        });
        p->play(live(QStringLiteral("/hls/aes/index.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT((frames.count() >= 25 && soundBeats >= 2) || p->state() == Player::Error,
                                 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QVERIFY(m_server->requestCount(QStringLiteral("/hls/aes/key.bin")) >= 1);
        for (const testsupport::HttpRequest &request : m_server->requests())
            QVERIFY2(sentByThePlayersReader(request),
                     (request.target + '\n' + request.rawHeaders).constData());
    }

    // An encrypted playlist's segments pass the relay without a check of
    // their first bytes (encrypted bytes look like no container); libVLC's
    // adaptive module decrypts them and names the demuxer of the container
    // it finds at their start (MPEG-TS, MP4, AAC, WebVTT), and none for
    // anything else: it probes no demuxer of its own, so a manifest in the
    // clear bytes, bare or behind a prefix that looks like a container, is
    // never read as one. No crash, a card or nothing shown, nothing the
    // manifest names asked for, and the next channel plays. The clear bytes
    // of MPEG-TS play.
    void anEncryptedSegmentsClearBytesAreReadAsMediaOnly_data()
    {
        QTest::addColumn<QByteArray>("clear");
        QTest::addColumn<bool>("plays");
        // Bytes in which the engine finds no sound and no picture end in the
        // card that says the stream did not start.
        QTest::addColumn<bool>("endsInCard");
        QTest::newRow("MPEG-TS") << QByteArray("ts") << true << false;
        QTest::newRow("a DASH manifest") << QByteArray("dash") << false << false;
        QTest::newRow("a DASH manifest behind <!--ftyp-->") << QByteArray("ftyp dash") << false << false;
        QTest::newRow("a Smooth manifest") << QByteArray("smooth") << false << false;
        QTest::newRow("a Smooth manifest behind <!--ftyp-->") << QByteArray("ftyp smooth") << false << false;
        QTest::newRow("random bytes") << QByteArray("random") << false << true;
    }

    void anEncryptedSegmentsClearBytesAreReadAsMediaOnly()
    {
        QFETCH(QByteArray, clear);
        QFETCH(bool, plays);
        QFETCH(bool, endsInCard);
        const QByteArray key = HlsClip::key();
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QString named = QStringLiteral("/named/clip.ts");
        m_server->route(QStringLiteral("/sealed/key.bin"), HttpResponse::ok(key, "application/octet-stream"));
        QByteArray media = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                           "#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\",IV=0x" +
                           iv.toHex() + '\n';
        constexpr int kSegments = 3;
        for (int i = 0; i < kSegments; ++i) {
            QByteArray bytes;
            if (clear == "ts")
                bytes = readFile(m_clips.clear + QStringLiteral("/seg%1.ts").arg(i));
            else if (clear.endsWith("dash"))
                bytes = dashManifest(m_server->url(named));
            else if (clear.endsWith("smooth"))
                bytes = smoothManifest(m_server->url(named));
            else
                for (int b = 0; b < 64 * 1024; ++b)
                    bytes += char(QRandomGenerator::global()->bounded(256));
            if (clear.startsWith("ftyp "))
                bytes.prepend("<!--ftyp-->");
            const QByteArray sealed = aes128(bytes, key, iv);
            QVERIFY(!sealed.isEmpty());
            m_server->route(QStringLiteral("/sealed/seg%1.ts").arg(i),
                            HttpResponse::ok(sealed, "video/mp2t"));
            media += "#EXTINF:2.000,\nseg" + QByteArray::number(i) + ".ts\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server->route(QStringLiteral("/sealed/index.m3u8"),
                        HttpResponse::ok(media, "application/vnd.apple.mpegurl"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/sealed/index.m3u8")));
        // Until it plays, or the engine ends it, or it asked for the last
        // segment (bytes it can do nothing with leave it waiting).
        const QString last = QStringLiteral("/sealed/seg%1.ts").arg(kSegments - 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            frames.count() > 0 || p->state() == Player::Error || m_server->requestCount(last) > 0, 30000);
        if (plays) {
            QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
            QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
            return;
        }
        QCOMPARE(frames.count(), 0);
        if (endsInCard) {
            // The engine reports playing over bytes it decodes nothing
            // from; the connect watchdog still ends the black screen.
            QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Error, Player::Timing{}.connectWatchdogMs * 3);
            QVERIFY(m_chrome->isCardVisible(playertest::RecordingChrome::Card::Error));
            QCOMPARE(m_chrome->errorTitle, QStringLiteral("Stream did not start"));
            QCOMPARE(frames.count(), 0);
        }
        QVERIFY(p->state() != Player::Error || !m_chrome->errorDetail.isEmpty());
        QCOMPARE(m_server->requestCount(named), 0);
        p->play(live(QStringLiteral("/hls/clear/index.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QCOMPARE(m_server->requestCount(named), 0);
    }

    // A partial answer is no answer to a request that asked for no range:
    // a key, or a refresh of a live playlist, answered "206" from byte 16 on
    // with a body without end is refused as soon as it comes (never read
    // past its bound, nor passed on as media), the channel ends on the card,
    // and the memory it took is given back.
    void aPartialAnswerToNoRangeIsRefused_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("partial"); // the path answered "206"
        QTest::newRow("a key") << QStringLiteral("/hls/aes/index.m3u8") << QStringLiteral("/hls/aes/key.bin");
        QTest::newRow("a playlist refresh")
            << QStringLiteral("/partial/index.m3u8") << QStringLiteral("/partial/index.m3u8");
    }

    void aPartialAnswerToNoRangeIsRefused()
    {
        QFETCH(QString, channel);
        QFETCH(QString, partial);
        HttpResponse endless;
        endless.status = 206;
        endless.headers = {{"Content-Type", "application/octet-stream"}, {"Content-Range", "bytes 16-"}};
        endless.body = QByteArray(64 * 1024, 'k');
        endless.endless = true;
        if (partial == channel) {
            // A live playlist: its first reading whole, each refresh partial.
            HlsClip::serve(*m_server, m_clips.clear, QStringLiteral("/partial/"));
            QByteArray live = readFile(m_clips.clear + QStringLiteral("/index.m3u8"));
            live.replace("#EXT-X-ENDLIST\n", "");
            auto readings = std::make_shared<std::atomic<int>>(0);
            m_server->route(partial, [live, endless, readings](const testsupport::HttpRequest &) {
                return readings->fetch_add(1) == 0 ? HttpResponse::ok(live, "application/vnd.apple.mpegurl")
                                                   : endless;
            });
        } else {
            m_server->route(partial, endless);
        }
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        // The engine started, its first channel played: the memory before
        // the channel is that of a player that has played.
        p->play(live(QStringLiteral("/hls/clear/index.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        const qint64 before = testsupport::process_memory::residentBytes();
        p->play(live(channel));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount(partial) >= (partial == channel ? 2 : 1), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, kNotPlayed);
        const qint64 after = testsupport::process_memory::residentBytes();
        if (before > 0 && after > 0)
            QVERIFY2(
                after <= before + before / 10,
                qPrintable(QStringLiteral("before %1 MiB, after %2 MiB").arg(before >> 20).arg(after >> 20)));
        p->play(live(QStringLiteral("/hls/clear/index.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Playing || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
    }

private:
    Clips m_clips;
};

QTEST_MAIN(TestPlayerRelayedHls)
#include "tst_playerrelayedhls.moc"
