#include "RealPlayerFixture.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>

using player::Player;
using testsupport::HttpResponse;
using testsupport::TestMedia;
using Card = player::PlayerChrome::Card;

// A radio channel on the real engine: its sound plays all the time and a
// still picture comes every few seconds, sent in real time by a loopback
// server and played by libVLC into the player's video surface, drawn under X.
class TestPlayerRadio : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundPlaysUntilTheFirstPicture_data();
    void soundPlaysUntilTheFirstPicture();
};

void TestPlayerRadio::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
}

void TestPlayerRadio::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerRadio::cleanup()
{
    tearDownRealPlayer();
}

void TestPlayerRadio::soundPlaysUntilTheFirstPicture_data()
{
    QTest::addColumn<int>("pictureEvery"); // seconds
    QTest::newRow("a picture every 10 s") << 10;
    QTest::newRow("a picture every 30 s") << 30;
}

void TestPlayerRadio::soundPlaysUntilTheFirstPicture()
{
    // A tone and a red still every `pictureEvery` seconds, muxed as an
    // encoder writes MPEG-TS: its clock references ride on the picture's
    // packets only, one per still. The picture's packets carry no length, so
    // the engine has a still whole only once the next one begins: the first
    // is drawn a picture or two after it was sent, and until then only the
    // sound tells that the channel plays.
    QFETCH(int, pictureEvery);
    const QString clip =
        TestMedia::make(QStringLiteral("radio-stills"),
                        {QStringLiteral("-f"),
                         QStringLiteral("lavfi"),
                         QStringLiteral("-i"),
                         QStringLiteral("color=c=0xd03030:size=320x240:rate=1/%1").arg(pictureEvery),
                         QStringLiteral("-f"),
                         QStringLiteral("lavfi"),
                         QStringLiteral("-i"),
                         QStringLiteral("sine=frequency=440"),
                         QStringLiteral("-t"),
                         QString::number(pictureEvery * 5),
                         QStringLiteral("-c:v"),
                         QStringLiteral("libx264"),
                         QStringLiteral("-preset"),
                         QStringLiteral("ultrafast"),
                         QStringLiteral("-threads"),
                         QStringLiteral("1"),
                         QStringLiteral("-pix_fmt"),
                         QStringLiteral("yuv420p"),
                         QStringLiteral("-c:a"),
                         QStringLiteral("aac")},
                        QStringLiteral("ts"));
    QVERIFY(!clip.isEmpty());
    HttpResponse response;
    response.bodyFile = clip;
    response.omitContentLength = true;
    response.pace = TestMedia::tsTimeline(clip);
    response.header("Content-Type", "video/mp2t");
    m_server->route(QStringLiteral("/radio.ts"), response);

    Player *p = makePlayer();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    // Until the first picture is drawn: how many of the engine's statistics
    // beats found more sound played than the one before, and the player's
    // state at the last of them.
    bool pictureDrawn = false;
    int soundBeats = 0;
    int playedAudio = 0;
    Player::PlaybackState stateWhileSounding = Player::Idle;
    connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
        if (pictureDrawn || !s.valid || s.playedAudioBuffers <= playedAudio)
            return;
        playedAudio = s.playedAudioBuffers;
        ++soundBeats;
        stateWhileSounding = p->state();
    });
    // The still is told from the black the widget starts with by the colour
    // at the middle of what the video widget draws.
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        QWidget *video = p->surface()->renderWidget();
        if (pictureDrawn || !video)
            return;
        const QImage picture = video->grab().toImage();
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        pictureDrawn = middle.hsvSaturation() > 80 && (middle.hsvHue() < 30 || middle.hsvHue() > 330);
    });
    p->play(live(QStringLiteral("/radio.ts")));
    // The first picture, or the error that ends the wait for it. The second
    // still is whole once the third begins.
    QTRY_VERIFY_WITH_TIMEOUT(pictureDrawn || m_chrome->errorShows > 0 || p->state() == Player::Error,
                             (pictureEvery * 3 + 30) * 1000);
    QVERIFY2(!m_log->contains(QStringLiteral("connect watchdog tripped")),
             "the channel's sound played, yet the wait for its first picture ended in an error");
    QCOMPARE(m_chrome->errorShows, 0);
    QVERIFY(!m_chrome->visible.contains(Card::Error));
    QVERIFY(pictureDrawn);
    QCOMPARE(p->state(), Player::Playing);
    // The sound played while the picture was awaited, steadily, not in one
    // burst when the picture came; the player called that playing.
    QVERIFY2(soundBeats >= 3, qPrintable(QStringLiteral("sound played at %1 beats").arg(soundBeats)));
    QCOMPARE(stateWhileSounding, Player::Playing);
    // The engine waited for the clock references on the pictures at most
    // once: the channel was opened again, with its clock from its
    // timestamps, and not more.
    QVERIFY(m_log->count(QStringLiteral("reopening with its clock from its timestamps")) <= 1);
    QCOMPARE(m_log->count(QStringLiteral("load media url=")) -
                 m_log->count(QStringLiteral("reopening with its clock from its timestamps")),
             1);
    QVERIFY(!m_log->contains(QStringLiteral("live source interrupted")));
}

QTEST_MAIN(TestPlayerRadio)
#include "tst_playerradio.moc"
