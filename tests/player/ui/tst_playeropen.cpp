#include "RealPlayerFixture.h"
#include "engine/config/LiveReconnectConfig.h"
#include "engine/config/SettingsStore.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;
using Card = player::PlayerChrome::Card;

namespace {

// How many times the engine was handed the stream, and that each of those
// reached the server (through the player's stream relay, which asks once for
// each request of the engine; the engine's own reconnects may add more).
bool startedTimes(const testsupport::LogCapture &log, const testsupport::HttpServer &server,
                  const QString &path, int starts)
{
    return log.count(QStringLiteral("load media url=")) == starts && server.requestCount(path) >= starts;
}

// A TS clip sent whole and then the connection closed, without a length:
// to a player of a live channel it is a source that dropped.
HttpResponse clipThenDrop()
{
    HttpResponse r;
    r.bodyFile = testsupport::TestMedia::mpegTs();
    r.omitContentLength = true;
    r.header("Content-Type", "video/mp2t");
    return r;
}

// Ten seconds of a moving TS picture; a stall after a third of it falls in
// the middle of steady playback.
QString longTs()
{
    return testsupport::TestMedia::lavfiClip(QStringLiteral("long-ts"),
                                             QStringLiteral("testsrc2=size=320x240:rate=25"),
                                             QStringLiteral("sine=frequency=440"), 10, 25);
}

// The clip's first third, then nothing more with the connection left open:
// a server that stopped sending.
HttpResponse stallingClip()
{
    HttpResponse r;
    r.bodyFile = longTs();
    r.omitContentLength = true;
    r.stallAfterBytes = QFileInfo(r.bodyFile).size() / 3 / 188 * 188;
    r.header("Content-Type", "video/mp2t");
    return r;
}

// A 40 s movie with pictures and no sound at all.
QString silentMovie()
{
    return testsupport::TestMedia::make(
        QStringLiteral("silent-movie"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc2=size=320x240:rate=25"), QStringLiteral("-t"), QStringLiteral("40"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
         QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
         QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        QStringLiteral("mp4"));
}

} // namespace

// The player on the real engine: libVLC plays clips from a loopback server
// into the player's video surface, drawn under X.
class TestPlayerOpen : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quickPlaysReachTheSurfaceOnce();
    void playThenStopRequestsNothing();
    void liveSourceReconnectsThreeTimes();
    void lateFrameOfTheDroppedStreamIsNoReconnect();
    void stablePlaybackRenewsTheBudget();
    void dropBeforeTheFirstFrameIsNoReconnect();
    void equalizerPresetsOnTheEngine();
    void stalledLiveStreamIsRecovered();
    void stalledTitleEndsInItsErrorCard();
    void silentMovieEndsAtItsEnd_data();
    void silentMovieEndsAtItsEnd();
};

void TestPlayerOpen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
}

void TestPlayerOpen::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerOpen::cleanup()
{
    tearDownRealPlayer();
}

void TestPlayerOpen::quickPlaysReachTheSurfaceOnce()
{
    m_server->route(QStringLiteral("/first.ts"), HttpResponse::file(testsupport::TestMedia::mpegTs()));
    m_server->route(QStringLiteral("/second.ts"), HttpResponse::file(testsupport::TestMedia::mpegTs()));
    Player *p = makePlayer();
    // On screen first, so that showing the window does not hold up the event loop between the plays.
    p->setDisplayMode(Player::Embedded);
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    QSignalSpy frames(p, &Player::framePresented);
    QSignalSpy latency(p, &Player::openLatencyMeasured);
    p->play(live(QStringLiteral("/first.ts")));
    // What the event loop runs between two clicks, short of the open itself:
    // the second play lands while the first open is pending, at any speed.
    QCoreApplication::sendPostedEvents();
    QVERIFY(p->isOpenPending());
    p->play(live(QStringLiteral("/second.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(latency.count(), 1, 10000);
    QCOMPARE(p->state(), Player::Playing);
    QCOMPARE(m_server->requestCount(QStringLiteral("/first.ts")), 0);
    QVERIFY(m_server->requestCount(QStringLiteral("/second.ts")) >= 1);
    QCOMPARE(m_log->count(QStringLiteral("surface play title=")), 1);
    QCOMPARE(m_log->count(QStringLiteral("load media url=")), 1);
    QVERIFY(m_log->contains(QStringLiteral("surface play title=\"second.ts\"")));
    QVERIFY(m_log->contains(QStringLiteral("play dispatch superseded title=\"first.ts\"")));
    // The picture is on screen: the clip's test pattern, not the black background.
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->renderWidget());
    QVERIFY(video);
    const QImage shot = video->grabPicture();
    if (qEnvironmentVariableIsSet("LUMIVEX_SNAPSHOT_DIR"))
        shot.save(qEnvironmentVariable("LUMIVEX_SNAPSHOT_DIR") + QStringLiteral("/player_playing.png"));
    QCOMPARE(shot.size(), video->size() * video->devicePixelRatio());
    int lit = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8)
            lit += qGray(shot.pixel(x, y)) > 40 ? 1 : 0;
    QVERIFY2(lit > (shot.width() / 8) * (shot.height() / 8) / 2, "the video area is mostly dark");
}

void TestPlayerOpen::playThenStopRequestsNothing()
{
    m_server->route(QStringLiteral("/a.ts"), HttpResponse::file(testsupport::TestMedia::mpegTs()));
    Player *p = makePlayer();
    p->play(live(QStringLiteral("/a.ts")));
    // The stop comes while the open is still pending (posted events run as
    // between two clicks; the open's own timer cannot have fired yet).
    QCoreApplication::sendPostedEvents();
    QVERIFY(p->isOpenPending());
    p->stop();
    QVERIFY(!p->isOpenPending());
    // The pending open comes due and is dropped: no request ever goes out.
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("play dispatch superseded title=\"a.ts\"")),
                             20000);
    QCOMPARE(m_log->count(QStringLiteral("surface play title=")), 0);
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(p->state(), Player::Stopped);
    QVERIFY(!p->surface()->isInitialized());
}

void TestPlayerOpen::liveSourceReconnectsThreeTimes()
{
    player::LiveReconnectConfig::save({true, 3, 500});
    m_server->route(QStringLiteral("/live.ts"), clipThenDrop());
    Player *p = makePlayer();
    QSignalSpy latency(p, &Player::openLatencyMeasured);
    p->play(live(QStringLiteral("/live.ts")));
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 40000);
    // One open and three reconnects, each with a picture of its own.
    QVERIFY(startedTimes(*m_log, *m_server, QStringLiteral("/live.ts"), 4));
    QCOMPARE(m_log->count(QStringLiteral("first frame presented")), 4);
    QCOMPARE(latency.count(), 4);
    for (int attempt = 1; attempt <= 3; ++attempt)
        QVERIFY(m_log->contains(
            QStringLiteral("live source interrupted, reconnecting attempt=%1 max=3 delay=500ms")
                .arg(attempt)));
    QVERIFY(m_log->contains(QStringLiteral("live reconnect exhausted attempts=3")));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));
}

void TestPlayerOpen::lateFrameOfTheDroppedStreamIsNoReconnect()
{
    player::LiveReconnectConfig::save({true, 1, 500});
    m_server->route(QStringLiteral("/live.ts"), clipThenDrop());
    Player *p = makePlayer();
    p->play(live(QStringLiteral("/live.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_log->contains(QStringLiteral("live source interrupted, reconnecting attempt=1 max=1")), 40000);
    // On a busy machine the dropped stream's last picture and its stop come
    // after the reconnect was scheduled: they neither end the reconnect nor
    // start a second one.
    emit p->surface()->framePresented();
    emit p->surface()->streamStopped();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 40000);
    QVERIFY(startedTimes(*m_log, *m_server, QStringLiteral("/live.ts"), 2));
    QCOMPARE(m_log->count(QStringLiteral("live source interrupted, reconnecting")), 1);
    QCOMPARE(m_log->count(QStringLiteral("first frame presented")), 2);
    QVERIFY(m_log->contains(QStringLiteral("live reconnect exhausted attempts=1")));
}

void TestPlayerOpen::stablePlaybackRenewsTheBudget()
{
    player::LiveReconnectConfig::save({true, 1, 500});
    m_server->route(QStringLiteral("/live.ts"), clipThenDrop());
    Player *p = makePlayer();
    Player::Timing t;
    t.liveClockMs = 100;
    p->setTimingForTesting(t);
    // Every picture moves the player's clock 11 s on: each run between two
    // drops counts as stable playback.
    qint64 now = 1'700'000'000'000;
    p->setClockForTesting([&now] { return now; });
    connect(p, &Player::framePresented, p, [&now] { now += 11000; });
    p->play(live(QStringLiteral("/live.ts")));
    // With a budget of one attempt, three reconnects in a row need the budget back each time.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_log->count(QStringLiteral("live playback stable, reconnect budget reset")) >= 3, 40000);
    QVERIFY(m_server->requestCount(QStringLiteral("/live.ts")) >= 4);
    QVERIFY(p->state() != Player::Error);
    QVERIFY(!m_log->contains(QStringLiteral("live reconnect exhausted")));
}

void TestPlayerOpen::dropBeforeTheFirstFrameIsNoReconnect()
{
    player::LiveReconnectConfig::save({true, 3, 500});
    // A few packets of stream tables and no picture, then the connection closes.
    HttpResponse r = clipThenDrop();
    r.stallAfterBytes = 188 * 5;
    r.closeAfterStall = true;
    m_server->route(QStringLiteral("/gone.ts"), r);
    Player *p = makePlayer();
    Player::Timing t;
    t.connectWatchdogMs = 3000;
    p->setTimingForTesting(t);
    p->play(live(QStringLiteral("/gone.ts")));
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 10000);
    QTest::qWait(800);
    QCOMPARE(m_log->count(QStringLiteral("load media url=")), 1);
    QVERIFY(!m_log->contains(QStringLiteral("reconnecting attempt=")));
    QVERIFY(!m_log->contains(QStringLiteral("first frame presented")));
    // Ended by the connect watchdog (3 s here), not left spinning.
    QCOMPARE(p->errorKind(), 2);
    QCOMPARE(m_chrome->errorTitle, QStringLiteral("Stream did not start"));
}

void TestPlayerOpen::equalizerPresetsOnTheEngine()
{
    Player *p = makePlayer();
    p->setSettingsScope(QStringLiteral("pl-eq"));
    p->warmupEngine();
    p->syncEqualizerUi();
    QVERIFY(m_chrome->eqPresets.size() > 3);
    QCOMPARE(m_chrome->eqPresets.first(), QStringLiteral("Default"));
    const qsizetype bands = p->surface()->equalizerBandFrequencies().size();
    QVERIFY(bands >= 10);

    // Preset 0 is a flat curve, one 0 dB band per engine band.
    p->onEqualizerPresetSelected(0);
    QCOMPARE(p->currentMediaSettings().eqBands, QList<float>(bands, 0.0f));
    QVERIFY(p->currentMediaSettings().eqEnabled);

    // An engine preset is copied into the settings, so a save keeps its values.
    p->onEqualizerPresetSelected(3);
    const player::MediaSettings chosen = p->currentMediaSettings();
    QCOMPARE(chosen.eqPreset, 3);
    QCOMPARE(chosen.eqBands.size(), bands);
    QVERIFY(std::any_of(chosen.eqBands.begin(), chosen.eqBands.end(), [](float v) { return v != 0.0f; }));
    QCOMPARE(chosen.eqPreamp, p->surface()->equalizerPreamp());
    QCOMPARE(m_chrome->eqBands, chosen.eqBands);
    p->saveMediaSettings();
    QCOMPARE(player::settingsstore::load(QStringLiteral("pl-eq")), chosen);
}

void TestPlayerOpen::stalledLiveStreamIsRecovered()
{
    QVERIFY(!longTs().isEmpty());
    player::LiveReconnectConfig::save({true, 1, 300});
    m_server->route(QStringLiteral("/stall.ts"), stallingClip());
    Player *p = makePlayer();
    Player::Timing t;
    t.pictureStallMs = 1500;
    t.connectWatchdogMs = 4000;
    p->setTimingForTesting(t);
    p->play(live(QStringLiteral("/stall.ts")));
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 15000);

    // The frozen picture is not "Playing": buffering shows...
    QTRY_VERIFY_WITH_TIMEOUT(
        m_log->contains(QStringLiteral("no new picture for 1500ms, buffering live=true")), 20000);
    QCOMPARE(p->state(), Player::Buffering);
    QVERIFY(m_chrome->visible.contains(Card::Buffering));
    // ...and at the deadline the live recovery reconnects; the new connection
    // stalls as well, and with the budget spent the error card ends it.
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 40000);
    QVERIFY(startedTimes(*m_log, *m_server, QStringLiteral("/stall.ts"), 2));
    QVERIFY(m_log->contains(QStringLiteral("live stream stalled, recovering")));
    QVERIFY(m_log->contains(QStringLiteral("live source interrupted, reconnecting attempt=1 max=1")));
    QVERIFY(m_log->contains(QStringLiteral("live reconnect exhausted attempts=1")));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));
    QTRY_VERIFY(!m_chrome->visible.contains(Card::Buffering));
}

void TestPlayerOpen::stalledTitleEndsInItsErrorCard()
{
    QVERIFY(!longTs().isEmpty());
    m_server->route(QStringLiteral("/movie.ts"), stallingClip());
    Player *p = makePlayer();
    Player::Timing t;
    t.pictureStallMs = 1500;
    t.connectWatchdogMs = 4000;
    p->setTimingForTesting(t);
    PlaybackContext movie = live(QStringLiteral("/movie.ts"));
    movie.kind = 1;
    p->play(movie);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_log->contains(QStringLiteral("no new picture for 1500ms, buffering live=false")), 20000);
    QCOMPARE(p->state(), Player::Buffering);
    QVERIFY(m_chrome->visible.contains(Card::Buffering));
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 20000);
    // A title gets no reconnect: its error card, which keeps the place.
    QVERIFY(startedTimes(*m_log, *m_server, QStringLiteral("/movie.ts"), 1));
    QCOMPARE(p->errorKind(), 3);
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The stream stopped sending data."));
}

void TestPlayerOpen::silentMovieEndsAtItsEnd_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<double>("resumeAt");
    // Watched from 24 s on, to the end.
    QTest::newRow("played to its end") << false << 24.0;
    // The server closes the connection half-way through the file.
    QTest::newRow("cut half-way") << true << 0.0;
}

void TestPlayerOpen::silentMovieEndsAtItsEnd()
{
    QFETCH(bool, cut);
    QFETCH(double, resumeAt);
    const QString clip = silentMovie();
    QVERIFY(!clip.isEmpty());
    HttpResponse r = HttpResponse::file(clip, "video/mp4");
    if (cut) {
        r.stallAfterBytes = QFileInfo(clip).size() / 2;
        r.closeAfterStall = true;
        // The test server answers every request of a cut answer from the
        // file's start, so it offers no ranges, as such a server does not.
        r.acceptRanges = false;
    }
    m_server->route(QStringLiteral("/movie.mp4"), r);
    Player *p = makePlayer();
    PlaybackContext movie = live(QStringLiteral("/movie.mp4"));
    movie.kind = 1;
    movie.resumeSeconds = resumeAt;
    movie.autoResume = true;
    p->play(movie);
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Ended || p->state() == Player::Error, 90000);
    QCOMPARE(p->duration(), 40.0);
    if (cut) {
        // A real interruption keeps its place for resuming.
        QCOMPARE(p->state(), Player::Error);
        QCOMPARE(p->errorKind(), 3);
        QCOMPARE(m_chrome->errorTitle, QStringLiteral("Playback interrupted"));
        QVERIFY(!m_chrome->visible.contains(Card::Ended));
        QVERIFY(p->position() > 1.0);
        QVERIFY(p->position() < 30.0);
        return;
    }
    // The end of a title: the ended card, no error, and the title is at its
    // end, which is what leaves nothing to resume.
    QCOMPARE(p->state(), Player::Ended);
    QCOMPARE(p->errorKind(), 0);
    QCOMPARE(m_chrome->errorShows, 0);
    QVERIFY(m_chrome->visible.contains(Card::Ended));
    QCOMPARE(p->position(), p->duration());
    QVERIFY(m_log->contains(QStringLiteral("stream ended state=Playing")));
}

QTEST_MAIN(TestPlayerOpen)
#include "tst_playeropen.moc"
