// What a stream server sends reaches the engine only through the player's
// stream relay: a manifest the player does not play (a DASH manifest that
// crashed libVLC's adaptive module) ends the channel with a sentence, whatever
// the server calls it and whatever the address ends with, and the next
// channel plays. Through the real Player on the real engine.

#include "RealPlayerFixture.h"
#include "engine/relay/AccountRetry.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/DistantPort.h"
#include "support/HlsClip.h"
#include "support/HttpServer.h"
#include "support/LiveClipResponse.h"
#include "support/SecureProvider.h"
#include "support/StillRadioClips.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <memory>

using player::Player;
using testsupport::HttpResponse;

namespace {

// One representation with only a BaseURL: 270 bytes.
QByteArray dashManifest(const QUrl &clip)
{
    return "<?xml version=\"1.0\"?><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
           "mediaPresentationDuration=\"PT6S\"><Period><AdaptationSet><Representation id=\"1\" "
           "bandwidth=\"1\"><BaseURL>" +
           clip.toEncoded() + "</BaseURL></Representation></AdaptationSet></Period></MPD>";
}

// How soon after its packets began to arrive a radio still is drawn.
constexpr qint64 kWithinMs = 5000;

const QString kNotPlayed = QStringLiteral("The stream's server sent something that is not a video or radio "
                                          "stream the player plays, so the stream was stopped.");

const QString kConnectionsInUse = QStringLiteral(
    "The provider refused the stream because the account's connections are all in use. Stop a stream of this "
    "account on another screen or device, then try again.");

const QString kAddressNotOpened = QStringLiteral(
    "The stream named another address that the player does not open for it, so the stream was stopped.");

} // namespace

class TestPlayerRelayedStreams : public QObject, private playertest::RealPlayerFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    }
    void init() { QVERIFY(setUpRealPlayer()); }
    void cleanup() { tearDownRealPlayer(); }

    void aManifestEndsTheChannelAndTheNextPlays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("dash+xml") << QStringLiteral("/live/u/p/1.mpd") << QByteArray("application/dash+xml");
        QTest::newRow("text/xml") << QStringLiteral("/live/u/p/1.mpd") << QByteArray("text/xml");
        QTest::newRow("octet-stream")
            << QStringLiteral("/live/u/p/1") << QByteArray("application/octet-stream");
        QTest::newRow("dash+xml at a .ts address")
            << QStringLiteral("/live/u/p/1.ts") << QByteArray("application/dash+xml");
        QTest::newRow("octet-stream at a .ts address")
            << QStringLiteral("/live/u/p/1.ts") << QByteArray("application/octet-stream");
    }

    void aManifestEndsTheChannelAndTheNextPlays()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        const QString clip = testsupport::TestMedia::mpegTs();
        m_server->route(QStringLiteral("/clip.ts"), HttpResponse::file(clip, "video/mp2t"));
        m_server->route(QStringLiteral("/live/u/p/2.ts"), HttpResponse::file(clip, "video/mp2t"));
        const QByteArray manifest = dashManifest(m_server->url(QStringLiteral("/clip.ts")));
        m_server->route(path, HttpResponse::ok(manifest, type));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(path));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, kNotPlayed);
        QVERIFY(m_log->contains(QStringLiteral("stream relay refused reason=content")));
        QCOMPARE(frames.count(), 0);
        // Nothing the manifest names was asked for.
        QCOMPARE(m_server->requestCount(QStringLiteral("/clip.ts")), 0);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        QCOMPARE(p->state(), Player::Playing);
    }

    // An HLS channel plays: its playlists and segments all come through the
    // relay, which rewrote every address in them.
    void hlsPlays()
    {
        const QString clip = testsupport::TestMedia::mpegTs();
        m_server->route(QStringLiteral("/hls/u/p/master.m3u8"),
                        HttpResponse::ok("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=500000\nvideo/index.m3u8\n",
                                         "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/video/index.m3u8"),
                        HttpResponse::ok("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n"
                                         "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST\n",
                                         "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/video/seg0.ts"), HttpResponse::file(clip, "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/hls/u/p/master.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        QVERIFY(m_server->requestCount(QStringLiteral("/hls/u/p/video/index.m3u8")) >= 1);
        QVERIFY(m_server->requestCount(QStringLiteral("/hls/u/p/video/seg0.ts")) >= 1);
        for (const testsupport::HttpRequest &request : m_server->requests())
            QVERIFY2(!request.rawHeaders.contains("relay"), request.rawHeaders.constData());
    }

    // The engine has no road of its own to a provider: an address in a
    // playlist that reached the engine as the provider wrote it (an unquoted
    // URI, which the relay keeps verbatim) is opened by the player's own
    // access module only if the player's reader was given it, so it gets no
    // request at all, neither from libVLC's http modules nor from the
    // adaptive module's own HTTP client; the person reads a sentence when
    // the channel cannot play without it.
    void anAddressThePlayerDidNotRewriteGetsNoRequest_data()
    {
        QTest::addColumn<QByteArray>("master");
        QTest::addColumn<QByteArray>("media");
        QTest::addColumn<bool>("encrypted"); // the segment is encrypted with the key named
        const QByteArray media =
            "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n";
        const QByteArray segment = "#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST\n";
        QTest::newRow("unquoted rendition")
            << QByteArray("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"en\",DEFAULT=YES,"
                          "AUTOSELECT=YES,URI=%DIRECT%/rendition.m3u8\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=500000,AUDIO=\"aud\"\nvideo/index.m3u8\n")
            << media + segment << false;
        QTest::newRow("unquoted map")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=500000\nvideo/index.m3u8\n")
            << media + "#EXT-X-MAP:URI=%DIRECT%/init.mp4\n" + segment << false;
        QTest::newRow("unquoted key")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=500000\nvideo/index.m3u8\n")
            << media + "#EXT-X-KEY:METHOD=AES-128,URI=%DIRECT%/key.bin\n" + segment << true;
    }

    void anAddressThePlayerDidNotRewriteGetsNoRequest()
    {
        QFETCH(QByteArray, master);
        QFETCH(QByteArray, media);
        QFETCH(bool, encrypted);
        const QByteArray direct = m_server->url(QStringLiteral("/direct")).toEncoded();
        const QString clip = testsupport::TestMedia::mpegTs();
        // An encrypted segment: the first of a clip made with the key (its
        // sequence number, 0, is its initialisation vector).
        testsupport::HlsClip encryptedClip;
        encryptedClip.name = QStringLiteral("relay-unrewritten-key");
        encryptedClip.encoding = testsupport::HlsClip::pictureAndSound();
        encryptedClip.encrypted = true;
        const QString encryptedFolder = encrypted ? encryptedClip.make() : QString();
        QVERIFY(!encrypted || !encryptedFolder.isEmpty());
        const QString segmentFile = encrypted ? encryptedFolder + QStringLiteral("/seg0.ts") : clip;
        m_server->route(
            QStringLiteral("/hls/u/p/master.m3u8"),
            HttpResponse::ok(master.replace("%DIRECT%", direct), "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/video/index.m3u8"),
                        HttpResponse::ok(media.replace("%DIRECT%", direct), "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/video/seg0.ts"),
                        HttpResponse::file(segmentFile, "video/mp2t"));
        // What a provider would send the engine at the direct addresses.
        m_server->route(QStringLiteral("/direct/rendition.m3u8"),
                        HttpResponse::ok("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nseg0.ts\n"
                                         "#EXT-X-ENDLIST\n",
                                         "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/direct/seg0.ts"), HttpResponse::file(clip, "video/mp2t"));
        m_server->route(QStringLiteral("/direct/init.mp4"), HttpResponse::file(clip, "video/mp4"));
        m_server->route(QStringLiteral("/direct/key.bin"),
                        HttpResponse::ok(testsupport::HlsClip::key(), "application/octet-stream"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/hls/u/p/master.m3u8")));
        // The engine came to the address: the relay wrote it anew and the
        // player's reader asked for it, the engine's module refused it, or
        // (without either) libVLC's own client asked the provider.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_log->contains(QStringLiteral("not opened: an address the player's reader was not given")) ||
                m_server->requestCount(QStringLiteral("/direct/rendition.m3u8")) +
                        m_server->requestCount(QStringLiteral("/direct/init.mp4")) +
                        m_server->requestCount(QStringLiteral("/direct/key.bin")) >
                    0,
            30000);
        for (const testsupport::HttpRequest &request : m_server->requests()) {
            // libVLC's own HTTP clients name themselves and ask for ICY
            // metadata; the player's reader does neither.
            QVERIFY2(!request.header("User-Agent").toLower().contains("vlc"),
                     (request.target + " " + request.header("User-Agent")).constData());
            QVERIFY2(!request.hasHeader("Icy-MetaData"), request.rawHeaders.constData());
        }
        // The channel plays what it can without the address, or says why.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        if (p->state() == Player::Error)
            QCOMPARE(m_chrome->errorDetail, kAddressNotOpened);
    }

    // A provider that allows each account one connection at a time refuses
    // any second one. The player's relay is the only reader of the stream:
    // the channel plays on the one connection the player opened, and nothing
    // else (a probe, the engine's own request) knocks a second time.
    void aProviderAllowingOneConnectionPlays()
    {
        const QString clip = testsupport::TestMedia::lavfiClip(
            QStringLiteral("relay-one-connection"), QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("sine=frequency=440"), 20, 25);
        QVERIFY(!clip.isEmpty());
        auto asked = std::make_shared<std::atomic_int>(0);
        m_server->route(QStringLiteral("/live/u/p/7.ts"), [clip, asked](const testsupport::HttpRequest &) {
            if (asked->fetch_add(1) == 0)
                return testsupport::liveClipResponse(clip);
            return HttpResponse::withStatus(403, "Max connections reached");
        });
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/7.ts")));
        // Four seconds of pictures, well inside the clip's twenty.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 100, 60000);
        QCOMPARE(p->state(), Player::Playing);
        QCOMPARE(asked->load(), 1);
        QCOMPARE(m_server->connectionCount(), 1);
    }

    // A provider that allows the account one connection at a time, and
    // learns of a closed one only as a streaming server does (at its next
    // write, or a while after the close). The person zaps between two
    // channels of the account, each time from a playing channel: the
    // connection of the channel left is closed before the next channel is
    // asked for, and a refusal that came before the provider learnt of the
    // close is asked again after a short wait. Every channel plays.
    void zapsWithinAOneConnectionAccountPlay_data()
    {
        QTest::addColumn<int>("notice"); // testsupport::CloseNotice
        QTest::addColumn<int>("noticeAfterMs");
        QTest::addColumn<int>("refusalStatus");
        QTest::newRow("notices at its next write, 403")
            << int(testsupport::CloseNotice::NextWrite) << 0 << 403;
        QTest::newRow("notices 1 s after the close, 458")
            << int(testsupport::CloseNotice::AfterTime) << 1000 << 458;
    }

    void zapsWithinAOneConnectionAccountPlay()
    {
        QFETCH(int, notice);
        QFETCH(int, noticeAfterMs);
        QFETCH(int, refusalStatus);
        // Two channels of one colour each, with sound.
        const QString channels[2] = {
            testsupport::TestMedia::lavfiClip(QStringLiteral("account-zap-red"),
                                              QStringLiteral("color=c=red:size=320x240:rate=25"),
                                              QStringLiteral("sine=frequency=440"), 30, 25),
            testsupport::TestMedia::lavfiClip(QStringLiteral("account-zap-blue"),
                                              QStringLiteral("color=c=blue:size=320x240:rate=25"),
                                              QStringLiteral("sine=frequency=660"), 30, 25)};
        QVERIFY(!channels[0].isEmpty() && !channels[1].isEmpty());
        const QString paths[2] = {QStringLiteral("/live/u/p/1.ts"), QStringLiteral("/live/u/p/2.ts")};
        const int hues[2] = {0, 240};
        for (int i = 0; i < 2; ++i)
            m_server->route(paths[i], testsupport::liveClipResponse(channels[i]));
        testsupport::AccountLimit limit;
        limit.notice = testsupport::CloseNotice(notice);
        limit.noticeAfterMs = noticeAfterMs;
        limit.refusal = HttpResponse::withStatus(refusalStatus, "Max connections reached");
        m_server->limitAccounts(limit);
        Player *p = makePlayer();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
        // Whether the channel played last shows its own colour, and how soon
        // after it was chosen.
        int wantedHue = -1;
        QElapsedTimer sinceChosen;
        qint64 firstPictureMs = -1;
        connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
            QWidget *video = p->surface()->renderWidget();
            if (!video || firstPictureMs >= 0 || wantedHue < 0)
                return;
            const QImage picture = video->grab().toImage();
            const QColor colour = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            const int hue = colour.hsvHue();
            const int away = std::min(std::abs(hue - wantedHue), 360 - std::abs(hue - wantedHue));
            if (hue >= 0 && colour.hsvSaturation() > 128 && away < 30)
                firstPictureMs = sinceChosen.elapsed();
        });
        constexpr int kZaps = 10;
        int played = 0;
        QString report;
        // The first channel, then ten zaps, each from a playing channel.
        for (int zap = 0; zap <= kZaps; ++zap) {
            const int channel = zap % 2;
            const int errorsBefore = m_chrome->errorShows;
            wantedHue = hues[channel];
            firstPictureMs = -1;
            sinceChosen.start();
            p->play(live(paths[channel]));
            const bool came = QTest::qWaitFor(
                [&] { return firstPictureMs >= 0 || m_chrome->errorShows > errorsBefore; }, 30000);
            const bool plays = came && firstPictureMs >= 0 && m_chrome->errorShows == errorsBefore;
            report += QStringLiteral(" %1:%2").arg(zap).arg(
                plays ? QStringLiteral("%1ms").arg(firstPictureMs)
                      : QStringLiteral("\"%1\"").arg(m_chrome->errorDetail));
            if (zap == 0)
                QVERIFY2(plays, qPrintable(report));
            else if (plays)
                ++played;
            // The next zap comes from a playing channel.
            if (plays && zap < kZaps)
                QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Playing, 30000);
        }
        qInfo("played %d of %d zaps, provider refused %d requests; first pictures:%s", played, kZaps,
              m_server->accountRefusals(), qPrintable(report));
        QVERIFY2(played == kZaps, qPrintable(report));
    }

    // The account's connection stays taken (another device streams on it):
    // the next channel is refused right after the player closed the one it
    // left, asked again within the bound, and the person reads why it does
    // not play.
    void aRefusalThatLastsIsToldAfterTheBoundedWait()
    {
        const QString clip = testsupport::TestMedia::mpegTs();
        m_server->route(QStringLiteral("/live/u/p/1.ts"), testsupport::liveClipResponse(clip));
        m_server->route(QStringLiteral("/live/u/p/2.ts"),
                        HttpResponse::withStatus(403, "Max connections reached"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/1.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, kConnectionsInUse);
        QVERIFY(m_log->contains(QStringLiteral("stream relay refused reason=connections")));
        // Asked once, and again as often as the bound allows; never more.
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/u/p/2.ts")), 1 + net::relay::kAskAgainTimes);
    }

    // Radio of still pictures with sound from such a provider: the player
    // opens the channel again on its timestamps' clock soon after its first
    // request, and again when the person chooses the channel while it plays.
    // Each opening's connection to the provider is closed before the next
    // opening asks, and a refusal that came before the provider learnt of the
    // close (at its next write) is asked again: each still shows soon after
    // it came.
    void radioFromAProviderAllowingOneConnectionPlays_data()
    {
        QTest::addColumn<QStringList>("videoCodec"); // the encoder's arguments
        QTest::addColumn<QString>("size");
        const QStringList h264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                               QStringLiteral("ultrafast")};
        QTest::newRow("H.264 stills") << h264 << QStringLiteral("320x240");
        QTest::newRow("MPEG-2 stills") << QStringList{QStringLiteral("-c:v"),    QStringLiteral("mpeg2video"),
                                                      QStringLiteral("-strict"), QStringLiteral("unofficial"),
                                                      QStringLiteral("-flags"),  QStringLiteral("+low_delay")}
                                       << QStringLiteral("320x240");
        QTest::newRow("720p H.264 stills") << h264 << QStringLiteral("1280x720");
    }

    void radioFromAProviderAllowingOneConnectionPlays()
    {
        QFETCH(QStringList, videoCodec);
        QFETCH(QString, size);
        // A still every 10 s: its clock rides on the stills, and the player
        // opens it again on its timestamps' clock.
        constexpr int kPictureEvery = 10;
        const QString clip = testsupport::colouredStillsWithSound(kPictureEvery, videoCodec, size);
        QVERIFY(!clip.isEmpty());
        const QString path = QStringLiteral("/live/u/p/9.ts");
        QElapsedTimer clock;
        clock.start();
        // When the provider began its latest answer; it refuses a request
        // while the account's other connection is open as far as it knows.
        auto answeredAtMs = std::make_shared<std::atomic<qint64>>(-1);
        m_server->limitAccounts({});
        m_server->route(path, [clip, answeredAtMs, &clock](const testsupport::HttpRequest &) {
            answeredAtMs->store(clock.elapsed());
            return testsupport::liveClipResponse(clip);
        });
        Player *p = makePlayer();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
        // How long after its own packets began to arrive each still was first
        // drawn (still i comes i still times after the answer began), in the
        // answer measured.
        qint64 lateByMs[testsupport::kColouredStills];
        const auto measureAnew = [&] { std::fill(std::begin(lateByMs), std::end(lateByMs), -1); };
        measureAnew();
        qint64 measuredFromMs = 0; // frames drawn before this are of an earlier answer
        connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
            QWidget *video = p->surface()->renderWidget();
            const qint64 answeredAt = answeredAtMs->load();
            if (!video || answeredAt < measuredFromMs)
                return;
            const QImage picture = video->grab().toImage();
            const int still =
                testsupport::stillIndex(picture.pixelColor(picture.width() / 2, picture.height() / 2));
            if (still < 0 || lateByMs[still] >= 0)
                return;
            lateByMs[still] =
                std::max<qint64>(clock.elapsed() - answeredAt - qint64(still) * kPictureEvery * 1000, 0);
        });
        const auto shownInTime = [&](int stills) {
            for (int i = 0; i < stills; ++i)
                if (lateByMs[i] < 0 || lateByMs[i] > kWithinMs)
                    return false;
            return true;
        };
        const auto report = [&] {
            QString line = QStringLiteral("refused %1, state %2, error \"%3\";")
                               .arg(m_server->accountRefusals())
                               .arg(int(p->state()))
                               .arg(m_chrome->errorDetail);
            for (int i = 0; i < testsupport::kColouredStills; ++i)
                line += QStringLiteral(" %1:%2ms").arg(i).arg(lateByMs[i]);
            return line;
        };
        const auto waitForStills = [&](int stills) {
            return QTest::qWaitFor(
                [&] {
                    return shownInTime(stills) || p->state() == Player::Error || m_chrome->errorShows > 0 ||
                           std::any_of(std::begin(lateByMs), std::end(lateByMs),
                                       [](qint64 late) { return late > kWithinMs; });
                },
                (kPictureEvery * stills + 60) * 1000);
        };

        p->play(live(path));
        QVERIFY(waitForStills(3));
        qInfo("first opening: %s", qPrintable(report()));
        QVERIFY2(shownInTime(3) && m_chrome->errorShows == 0, qPrintable(report()));
        QCOMPARE(m_log->count(QStringLiteral("clock rides on its stills, reopening")), 1);

        // Chosen again while it plays: opened once more, on the same one
        // connection.
        measuredFromMs = clock.elapsed();
        measureAnew();
        p->play(live(path));
        QVERIFY(waitForStills(2));
        qInfo("chosen again: %s", qPrintable(report()));
        QVERIFY2(shownInTime(2) && m_chrome->errorShows == 0, qPrintable(report()));
        QCOMPARE(p->state(), Player::Playing);
    }

    // A playlist of two million segments is refused by the relay before the
    // engine reads any of it: a sentence, and the next channel plays.
    void aHugePlaylistEndsTheChannelAndTheNextPlays()
    {
        QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
        playlist.reserve(2000000 * 24);
        for (int i = 0; i < 2000000; ++i)
            playlist += "#EXTINF:2,\ns" + QByteArray::number(i) + ".ts\n";
        m_server->route(QStringLiteral("/live/u/p/big.m3u8"),
                        HttpResponse::ok(playlist, "application/vnd.apple.mpegurl"));
        playlist.clear();
        m_server->route(QStringLiteral("/live/u/p/2.ts"),
                        HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/big.m3u8")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(
            m_chrome->errorDetail,
            QStringLiteral(
                "The stream's playlist is larger than any the player reads, so the stream was stopped."));
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/u/p/s0.ts")), 0);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
    }
    // A provider as far away as a server across an ocean plays, over http
    // and https: its connections take about a second to open, or every byte
    // takes 150 ms each way (a TLS handshake is several of them). The relay
    // once refused anything slower than 100 ms as unreachable, and the
    // channel ended in an error.
    void aDistantProviderPlays_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("oneWayMs");
        QTest::addColumn<bool>("slowToConnect");
        QTest::newRow("http, slow to connect") << false << 0 << true;
        QTest::newRow("https, slow to connect") << true << 0 << true;
        QTest::newRow("https, 150 ms each way") << true << 150 << false;
    }

    void aDistantProviderPlays()
    {
        QFETCH(bool, tls);
        QFETCH(int, oneWayMs);
        QFETCH(bool, slowToConnect);
        const QString clip = testsupport::TestMedia::mpegTs();
        m_server->route(QStringLiteral("/live/u/p/7.ts"), HttpResponse::file(clip, "video/mp2t"));
        std::unique_ptr<testsupport::SecureProvider> secure;
        if (tls) {
            QFile file(clip);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The clip over and over, as a live channel.
            secure = std::make_unique<testsupport::SecureProvider>(file.readAll());
            QVERIFY2(secure->server().isListening(), qPrintable(secure->server().errorString()));
        }
        testsupport::DistantPort distant(tls ? secure->server().port() : m_server->port(), oneWayMs,
                                         slowToConnect);
        QVERIFY2(distant.isListening(), qPrintable(distant.errorString()));
        player::PlaybackContext channel = live(QStringLiteral("/live/u/p/7.ts"));
        channel.url =
            distant
                .url(tls ? QStringLiteral("https") : QStringLiteral("http"), QStringLiteral("/live/u/p/7.ts"))
                .toString();
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(channel);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QVERIFY(distant.connectionCount() >= 1);
    }
};

QTEST_MAIN(TestPlayerRelayedStreams)
#include "tst_playerrelayedstreams.moc"
