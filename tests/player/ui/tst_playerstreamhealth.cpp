#include "RealPlayerFixture.h"
#include "engine/config/LiveReconnectConfig.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/LiveClipResponse.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;
using testsupport::TestMedia;
using Card = player::PlayerChrome::Card;

namespace {

// A live channel of `seconds` with one still picture every `pictureEverySeconds`
// seconds, with or without its sound, muxed as a broadcaster's MPEG-TS.
QString sparseChannel(int pictureEverySeconds, bool sound, int seconds)
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc2=size=320x240:rate=1/%1").arg(pictureEverySeconds)};
    if (sound)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440");
    args << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-c:v")
         << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("ultrafast")
         << QStringLiteral("-threads") << QStringLiteral("1") << QStringLiteral("-pix_fmt")
         << QStringLiteral("yuv420p");
    if (sound)
        args << QStringLiteral("-c:a") << QStringLiteral("aac");
    return TestMedia::make(QStringLiteral("sparse-channel"), args, QStringLiteral("ts"));
}

// A channel with moving pictures and sound.
QString steadyChannel(int seconds)
{
    return TestMedia::lavfiClip(QStringLiteral("steady-channel"),
                                QStringLiteral("testsrc2=size=320x240:rate=25"),
                                QStringLiteral("sine=frequency=440"), seconds, 25);
}

} // namespace

// Whether the player on the real engine tells a slow stream from a dead one:
// live channels sent in real time by a loopback server, played by libVLC into
// the player's video surface, drawn under X.
class TestPlayerStreamHealth : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void slowButAliveKeepsPlaying_data();
    void slowButAliveKeepsPlaying();
    void everyStillIsShown_data();
    void everyStillIsShown();
    void stillsThatStopAreAStall();
    void flappingSourceSpendsTheBudget();
};

void TestPlayerStreamHealth::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
}

void TestPlayerStreamHealth::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerStreamHealth::cleanup()
{
    tearDownRealPlayer();
}

void TestPlayerStreamHealth::slowButAliveKeepsPlaying_data()
{
    QTest::addColumn<int>("pictureEvery");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("stills"); // decoded before the watch ends
    QTest::newRow("radio, a still every 10 s") << 10 << true << 3;
    QTest::newRow("a still every 5 s with sound") << 5 << true << 5;
    QTest::newRow("a still every 5 s, silent") << 5 << false << 5;
    // Its first interval is well past the shortest stall limit.
    QTest::newRow("a still every 8 s, silent") << 8 << false << 3;
}

void TestPlayerStreamHealth::slowButAliveKeepsPlaying()
{
    QFETCH(int, pictureEvery);
    QFETCH(bool, sound);
    QFETCH(int, stills);
    const QString clip = sparseChannel(pictureEvery, sound, 60);
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/radio.ts"), testsupport::liveClipResponse(clip));
    Player *p = makePlayer();
    // libVLC's count of decoded pictures rises by one to three for a single
    // still (its decoder's threads), and the relay has each still decoded as
    // soon as it came: the first still alone reaches a count of three while
    // libVLC still fills its buffer. The stills are counted instead, as the
    // times the count rises after a report (once a second) in which it stood.
    int decodedPictures = 0;
    int decodedStills = 0;
    bool rising = false;
    connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
        const bool rose = s.decodedVideo > decodedPictures;
        if (rose && !rising)
            ++decodedStills;
        rising = rose;
        decodedPictures = std::max(decodedPictures, s.decodedVideo);
    });
    // From the first picture on, the stream plays: no buffering, no error.
    bool shown = false;
    QList<Player::PlaybackState> afterFirstPicture;
    connect(p, &Player::framePresented, this, [&] { shown = true; });
    connect(p, &Player::playbackStateChanged, this, [&](Player::PlaybackState s) {
        if (shown)
            afterFirstPicture.append(s);
    });
    p->play(live(QStringLiteral("/radio.ts")));
    // Several of the stream's pictures, well past the connect watchdog's 12 s.
    QTRY_VERIFY_WITH_TIMEOUT(decodedStills >= stills, 90000);
    // A picture is shown once libVLC has described its shape (or, for a
    // decoder that does not, a moment later at the buffer's shape).
    QTRY_VERIFY_WITH_TIMEOUT(shown, 30000);
    QCOMPARE(p->state(), Player::Playing);
    QVERIFY2(!afterFirstPicture.contains(Player::Buffering), "buffering shown on a stream that plays");
    QVERIFY(!afterFirstPicture.contains(Player::Error));
    QVERIFY(!m_chrome->visible.contains(Card::Error));
    QCOMPARE(m_chrome->errorShows, 0);
    QVERIFY(!m_log->contains(QStringLiteral("no new picture for")));
    QVERIFY(!m_log->contains(QStringLiteral("connect watchdog tripped")));
    // No reconnect; a channel whose clock rides on its sparse stills may be
    // opened once more with its clock from its timestamps.
    QCOMPARE(m_log->count(QStringLiteral("load media url=")) -
                 m_log->count(QStringLiteral("reopening with its clock from its timestamps")),
             1);
}

void TestPlayerStreamHealth::everyStillIsShown_data()
{
    QTest::addColumn<QSize>("size"); // the player's on screen
    QTest::newRow("small player") << QSize(480, 270);
    QTest::newRow("large player") << QSize(1600, 900);
}

void TestPlayerStreamHealth::everyStillIsShown()
{
    // A silent channel of stills 5 s apart: each still is shown, on a small
    // player and on one large enough for the engine's own count of decoder
    // threads. Its pictures reach the video output after their time (the
    // stream's clock has references seconds apart); dropped as too late,
    // only the first still was ever shown. Its pace is learned: a stream
    // taken for a steady one at its start (on a busy machine its first stills
    // are decoded one statistics beat after another) is called stalled at
    // most once, not before every still after.
    QFETCH(QSize, size);
    const int stills = 4;
    // Each still a colour of its own: red turned by a quarter of the colour
    // wheel from one still to the next, round again after four.
    const QString clip = TestMedia::make(
        QStringLiteral("coloured-stills"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("color=c=0xd03030:size=320x240:rate=1/5,hue=h=t*18"), QStringLiteral("-t"),
         QStringLiteral("60"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
         QStringLiteral("ultrafast"), QStringLiteral("-threads"), QStringLiteral("1"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")},
        QStringLiteral("ts"));
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/stills.ts"), testsupport::liveClipResponse(clip));
    Player *p = makePlayer();
    p->resize(size);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    // libVLC shows a picture again while no new one comes, and the picture's
    // place changes once its shape is known: the stills are told apart by the
    // colour at the middle of what the video surface draws.
    QSet<int> shown;
    // Stills in the order shown: a still shown again is not counted twice.
    int changes = 0;
    int last = -1;
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->renderWidget());
        if (!video)
            return;
        const QImage picture = video->grabPicture();
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        if (middle.hsvSaturation() <= 80)
            return;
        const int still = ((middle.hsvHue() + 45) / 90) % 4;
        shown.insert(still);
        if (still != last)
            ++changes;
        last = still;
    });
    p->play(live(QStringLiteral("/stills.ts")));
    QTRY_VERIFY2_WITH_TIMEOUT(
        shown.size() == stills,
        qPrintable(QStringLiteral("%1 of %2 stills shown").arg(shown.size()).arg(stills)), 60000);
    // Two stills more: a stream whose pace was not learned is called stalled
    // again before each of them.
    const int seen = changes;
    QTRY_VERIFY_WITH_TIMEOUT(changes >= seen + 2, 60000);
    QVERIFY2(m_log->count(QStringLiteral("no new picture for")) <= 1,
             qPrintable(QStringLiteral("called stalled %1 times")
                            .arg(m_log->count(QStringLiteral("no new picture for")))));
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 10000);
}

void TestPlayerStreamHealth::stillsThatStopAreAStall()
{
    // A silent channel of stills whose source sends its first two pictures
    // and then nothing more, with the connection left open: it never shows
    // its pace, and the frozen picture is still called a stall.
    const QString clip = sparseChannel(5, false, 60);
    QVERIFY(!clip.isEmpty());
    HttpResponse stalling = testsupport::liveClipResponse(clip);
    stalling.stallAfterBytes = TestMedia::tsOffsetAt(stalling.pace, 7500, QFileInfo(clip).size());
    m_server->route(QStringLiteral("/still.ts"), stalling);
    player::LiveReconnectConfig::save({false, 3, 500});
    Player *p = makePlayer();
    Player::Timing t;
    // The slowest pace accepted, shortened for the test.
    t.pictureStallCapMs = 9000;
    p->setTimingForTesting(t);
    p->play(live(QStringLiteral("/still.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("first frame presented")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("no new picture for")), 60000);
    QVERIFY(m_log->contains(QStringLiteral("buffering live=true")));
    // At the connect watchdog's deadline it ends as any stalled live stream.
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 60000);
    QVERIFY(m_log->contains(QStringLiteral("live stream stalled, recovering")));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));
}

void TestPlayerStreamHealth::flappingSourceSpendsTheBudget()
{
    // Each connection sends 7 s of the channel in real time and then nothing
    // more, with the connection left open.
    const QString clip = steadyChannel(20);
    QVERIFY(!clip.isEmpty());
    HttpResponse flapping = testsupport::liveClipResponse(clip);
    flapping.stallAfterBytes = TestMedia::tsOffsetAt(flapping.pace, 7000, QFileInfo(clip).size());
    m_server->route(QStringLiteral("/flap.ts"), flapping);
    // One reconnect: the budget is renewed, if ever, on the connection that
    // follows it.
    player::LiveReconnectConfig::save({true, 1, 500});
    Player *p = makePlayer();
    Player::Timing t;
    // The frozen picture stays Playing for 6 s before the stall shows: with
    // 7 s of pictures that is longer than the 10 s of stable playback. The
    // connect watchdog keeps its own time: it also bounds each opening, the
    // engine's start included, which takes seconds on a busy machine.
    t.pictureStallMs = 6000;
    p->setTimingForTesting(t);
    p->play(live(QStringLiteral("/flap.ts")));
    // Every connection plays, freezes, stalls and is reconnected, until the
    // attempt is spent: the frozen seconds never renew it. The wait is
    // bounded by the clock, not by turns of the event loop: a player that
    // never gives up keeps the window's thread busy, each turn then lasts
    // long, and a count of turns would run into the test watchdog instead.
    const bool gaveUp = QTest::qWaitFor([&] { return p->state() == Player::Error; }, 100000);
    QVERIFY2(gaveUp, qPrintable(QStringLiteral("the player still reconnects after 100 s: state %1, "
                                               "%2 stalls, %3 reconnect budget resets")
                                    .arg(int(p->state()))
                                    .arg(m_log->count(QStringLiteral("live stream stalled, recovering")))
                                    .arg(m_log->count(QStringLiteral("reconnect budget reset")))));
    QVERIFY(!m_log->contains(QStringLiteral("connect watchdog tripped")));
    QCOMPARE(m_log->count(QStringLiteral("first frame presented")), 2);
    QCOMPARE(m_log->count(QStringLiteral("live stream stalled, recovering")), 2);
    QVERIFY(m_log->contains(QStringLiteral("live reconnect exhausted attempts=1")));
    QVERIFY(!m_log->contains(QStringLiteral("reconnect budget reset")));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));
}

QTEST_MAIN(TestPlayerStreamHealth)
#include "tst_playerstreamhealth.moc"
