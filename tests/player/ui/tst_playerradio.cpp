#include "RealPlayerFixture.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/HttpServer.h"
#include "support/LiveClipResponse.h"
#include "support/LogCapture.h"
#include "support/StillRadioClips.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <iterator>

using player::Player;
using testsupport::colouredStills;
using testsupport::colouredStillsWithSound;
using testsupport::HttpResponse;
using testsupport::kColouredStills;
using testsupport::stillIndex;
using testsupport::TestMedia;
using Card = player::PlayerChrome::Card;

namespace {

// The playlist whose player settings the channels are played with.
const QString kPlaylist = QStringLiteral("radio-playlist");

// The engine's statistics come once a second.
constexpr qint64 kStatsBeatMs = 1000;
// A channel with a still every 5 s has its clock move every 5 s, and plays
// on it: the longest libVLC may hold a channel whose clock moves.
constexpr qint64 kStillEvery5sMs = 5000;
// The built-in caching (the engine's media options of a playlist).
constexpr qint64 kBuiltInCachingMs = 1500;

// The channel's media options as a playlist with these player settings gives
// them (the engine's built-in ones when `cachingMs` is 0).
QList<QString> playlistOptions(int cachingMs)
{
    if (cachingMs > 0)
        player::VlcEngineConfig::setMediaParams(
            kPlaylist, {{QStringLiteral("network-caching"), QString::number(cachingMs)},
                        {QStringLiteral("live-caching"), QString::number(cachingMs)}});
    return player::VlcEngineConfig::buildMediaOptions(kPlaylist);
}

// A tone and a still every `pictureEvery` seconds, muxed as an encoder
// writes MPEG-TS: its clock references ride on the picture's packets only,
// one per still.
QString stillsWithSound(int pictureEvery, const QString &colour)
{
    return TestMedia::make(QStringLiteral("radio-stills"),
                           {QStringLiteral("-f"),
                            QStringLiteral("lavfi"),
                            QStringLiteral("-i"),
                            QStringLiteral("color=c=%1:size=320x240:rate=1/%2").arg(colour).arg(pictureEvery),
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
}

} // namespace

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
    void aChannelWhoseClockMovesIsNotReopened_data();
    void aChannelWhoseClockMovesIsNotReopened();
    void eachStillShowsWhenItComes_data();
    void eachStillShowsWhenItComes();
    void theRelayTellsWhichClockAChannelTakes_data();
    void theRelayTellsWhichClockAChannelTakes();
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
    QTest::addColumn<int>("cachingMs");    // the playlist's; 0: the built-in one
    QTest::newRow("a picture every 10 s") << 10 << 0;
    QTest::newRow("a picture every 30 s") << 30 << 0;
    QTest::newRow("a picture every 10 s, caching 3 s") << 10 << 3000;
}

void TestPlayerRadio::soundPlaysUntilTheFirstPicture()
{
    // A tone and a red still every `pictureEvery` seconds, muxed as an
    // encoder writes MPEG-TS: its clock references ride on the picture's
    // packets only, one per still. The picture's packets carry no length;
    // the player's relay ends each still as soon as it is whole, so the first
    // is drawn soon after it was sent, while libVLC may still be buffering,
    // and the sound plays steadily from the start.
    QFETCH(int, pictureEvery);
    QFETCH(int, cachingMs);
    const QString clip = stillsWithSound(pictureEvery, QStringLiteral("0xd03030"));
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/radio.ts"), testsupport::liveClipResponse(clip));

    Player *p = makePlayer();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    // How many of the engine's statistics beats found more sound played than
    // the one before, and the player's state at the last of them.
    bool pictureDrawn = false;
    int soundBeats = 0;
    int playedAudio = 0;
    Player::PlaybackState stateWhileSounding = Player::Idle;
    // From the first beat that found the stream sending to the first that
    // found sound played.
    QElapsedTimer sending;
    qint64 soundAfterMs = -1;
    connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
        if (s.valid && s.readBytes > 0 && !sending.isValid())
            sending.start();
        if (!s.valid || s.playedAudioBuffers <= playedAudio)
            return;
        if (soundAfterMs < 0 && sending.isValid())
            soundAfterMs = sending.elapsed();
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
    player::PlaybackContext channel = live(QStringLiteral("/radio.ts"));
    channel.mediaOptions = playlistOptions(cachingMs);
    const qint64 caching = cachingMs > 0 ? cachingMs : kBuiltInCachingMs;
    p->play(channel);
    // The first picture and a few beats of sound, or the error that ends the
    // wait. Without its still ended early, the engine had the second still
    // whole only once the third began; on a machine shared with other builds
    // the first picture was then seen after 189 s with a still every 30 s.
    // The wait keeps that room.
    QTRY_VERIFY_WITH_TIMEOUT((pictureDrawn && soundBeats >= 3) || m_chrome->errorShows > 0 ||
                                 p->state() == Player::Error,
                             (pictureEvery * 6 + 60) * 1000);
    QVERIFY2(!m_log->contains(QStringLiteral("connect watchdog tripped")),
             "the channel's sound played, yet the wait for its first picture ended in an error");
    QCOMPARE(m_chrome->errorShows, 0);
    QVERIFY(!m_chrome->visible.contains(Card::Error));
    QVERIFY(pictureDrawn);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 30000);
    // The sound played steadily, not in one burst; the player called that
    // playing.
    QVERIFY2(soundBeats >= 3, qPrintable(QStringLiteral("sound played at %1 beats").arg(soundBeats)));
    QCOMPARE(stateWhileSounding, Player::Playing);
    // The sound was held no longer than it takes to tell the stream waits
    // for its clock: longer than a channel whose clock moves is held (one
    // with a still every 5 s, or for the caching if longer) and two
    // statistics beats, seen at a beat; then the channel reopened buffers
    // for its caching again. A few seconds more for the new connection and a
    // busy machine.
    const qint64 soundBoundMs = std::max(kStillEvery5sMs, caching) + 3 * kStatsBeatMs + caching + 4000;
    qInfo("sound after %lld ms of sending, bound %lld ms", soundAfterMs, soundBoundMs);
    QVERIFY2(soundAfterMs >= 0 && soundAfterMs <= soundBoundMs,
             qPrintable(QStringLiteral("sound after %1 ms of sending, at most %2 ms")
                            .arg(soundAfterMs)
                            .arg(soundBoundMs)));
    // The engine waited for the clock references on the pictures at most
    // once: the channel was opened again, with its clock from its
    // timestamps, and not more.
    QVERIFY(m_log->count(QStringLiteral("reopening with its clock from its timestamps")) <= 1);
    QCOMPARE(m_log->count(QStringLiteral("load media url=")) -
                 m_log->count(QStringLiteral("reopening with its clock from its timestamps")),
             1);
    QVERIFY(!m_log->contains(QStringLiteral("live source interrupted")));
}

void TestPlayerRadio::aChannelWhoseClockMovesIsNotReopened_data()
{
    QTest::addColumn<int>("pictureEvery"); // seconds; 0: sound only
    QTest::addColumn<int>("cachingMs");    // the playlist's; 0: the built-in one
    // A radio channel of sound only has no picture whose decoding would tell
    // that it plays; libVLC holds its sound while it buffers, with a long
    // caching for longer than a channel with a still every 5 s is held.
    QTest::newRow("sound only, caching 10 s") << 0 << 10000;
    QTest::newRow("a still every 5 s") << 5 << 0;
}

void TestPlayerRadio::aChannelWhoseClockMovesIsNotReopened()
{
    // Its clock moves, if only once per picture: the sound waits while libVLC
    // buffers, and the stream must not be taken for one waiting for its
    // clock.
    QFETCH(int, pictureEvery);
    QFETCH(int, cachingMs);
    const QString clip =
        pictureEvery > 0
            ? stillsWithSound(pictureEvery, QStringLiteral("0x3060d0"))
            : TestMedia::make(QStringLiteral("radio-sound"),
                              {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=440"), QStringLiteral("-t"),
                               QStringLiteral("40"), QStringLiteral("-c:a"), QStringLiteral("aac")},
                              QStringLiteral("ts"));
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/channel.ts"), testsupport::liveClipResponse(clip));
    Player *p = makePlayer();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    bool shown = false;
    int playedAudio = 0;
    connect(p, &Player::framePresented, this, [&] { shown = true; });
    connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
        if (s.valid)
            playedAudio = std::max(playedAudio, s.playedAudioBuffers);
    });
    player::PlaybackContext channel = live(QStringLiteral("/channel.ts"));
    channel.mediaOptions = playlistOptions(cachingMs);
    p->play(channel);
    // The sound, and the first picture of a channel that has pictures.
    QTRY_VERIFY_WITH_TIMEOUT((playedAudio > 0 && (shown || pictureEvery == 0)) || m_chrome->errorShows > 0 ||
                                 p->state() == Player::Error,
                             60000);
    QVERIFY2(!m_log->contains(QStringLiteral("live stream waits for clock references")),
             "a channel whose clock moves was taken for one waiting for its clock");
    // A channel of stills is opened again once, as soon as the relay saw its
    // clock ride on the stills (its sound then comes sooner); never more.
    QCOMPARE(m_log->count(QStringLiteral("load media url=")) -
                 m_log->count(QStringLiteral("clock rides on its stills, reopening")),
             1);
    QCOMPARE(m_log->count(QStringLiteral("clock rides on its stills, reopening")), pictureEvery > 0 ? 1 : 0);
    QCOMPARE(m_chrome->errorShows, 0);
    QVERIFY(playedAudio > 0);
    QVERIFY(shown || pictureEvery == 0);
    QCOMPARE(p->state(), Player::Playing);
}

void TestPlayerRadio::eachStillShowsWhenItComes_data()
{
    QTest::addColumn<QStringList>("videoCodec"); // the encoder's arguments
    QTest::addColumn<bool>("sound");             // a tone beside the stills
    QTest::addColumn<int>("muxKbits");           // a constant rate; 0: none
    QTest::addColumn<int>("pictureEvery");       // seconds
    const QStringList h264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast")};
    // Its PES carry no length, and its clock references ride on the stills.
    QTest::newRow("H.264") << h264 << true << 0 << 10;
    // Coded for low delay, so each picture is due when it is sent, not one
    // picture later; the encoder's frame rate only comes close to one still
    // every 10 s, so a still is due up to a second off its slot.
    QTest::newRow("MPEG-2") << QStringList{QStringLiteral("-c:v"),    QStringLiteral("mpeg2video"),
                                           QStringLiteral("-strict"), QStringLiteral("unofficial"),
                                           QStringLiteral("-flags"),  QStringLiteral("+low_delay")}
                            << true << 0 << 10;
    // Coded for no delay, as a live encoder sends HEVC.
    QTest::newRow("HEVC") << QStringList{QStringLiteral("-c:v"),         QStringLiteral("libx265"),
                                         QStringLiteral("-preset"),      QStringLiteral("ultrafast"),
                                         QStringLiteral("-tune"),        QStringLiteral("zerolatency"),
                                         QStringLiteral("-x265-params"), QStringLiteral("log-level=error")}
                          << true << 0 << 10;
    // No sound: nothing but the stills moves the clock, one reference a
    // still, and no other stream's times tell when a still is whole.
    QTest::newRow("H.264, silent") << h264 << false << 0 << 10;
    // Further apart than the clock the relay tells while the stream is quiet
    // (TsStillMarker::kClockWhileQuietMs): the clock stands between them.
    QTest::newRow("H.264, silent, a still every 25 s") << h264 << false << 0 << 25;
    // No sound, at a constant rate: null packets and clock references flow
    // between the stills, so the stream never falls quiet.
    QTest::newRow("H.264, silent, constant rate") << h264 << false << 200 << 10;
}

void TestPlayerRadio::eachStillShowsWhenItComes()
{
    QFETCH(QStringList, videoCodec);
    QFETCH(bool, sound);
    QFETCH(int, muxKbits);
    QFETCH(int, pictureEvery);
    // A still of its own colour every `pictureEvery` seconds, six of them,
    // its clock references on the stills only (or, at a constant rate, on
    // packets of their own between them too), with a tone or silent. The still's packets carry no
    // length, so libVLC alone would have a still whole only once the next
    // one begins; the player's relay ends each as soon as it is whole. A
    // channel with sound is opened again once, with its clock from its
    // timestamps, as soon as the relay saw its clock ride on the stills.
    const QString clip = colouredStills(pictureEvery, videoCodec, sound, muxKbits);
    QVERIFY(!clip.isEmpty());
    const QString path = QStringLiteral("/stills.ts");
    QElapsedTimer clock;
    clock.start();
    // When the server began to answer the latest request for the channel.
    std::atomic<qint64> answeredAtMs{-1};
    m_server->route(path, [&clock, &answeredAtMs, clip, muxKbits](const testsupport::HttpRequest &) {
        answeredAtMs.store(clock.elapsed());
        return muxKbits > 0 ? testsupport::liveClipResponseOnItsClock(clip)
                            : testsupport::liveClipResponse(clip);
    });
    Player *p = makePlayer();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    // When each still was first drawn, and how long after its own packets
    // arrived on the connection that carried it (still i at i still times
    // after the answer began).
    qint64 lateByMs[kColouredStills];
    std::fill(std::begin(lateByMs), std::end(lateByMs), -1);
    int shown = 0;
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        QWidget *video = p->surface()->renderWidget();
        if (!video)
            return;
        const QImage picture = video->grab().toImage();
        const int still = stillIndex(picture.pixelColor(picture.width() / 2, picture.height() / 2));
        if (still < 0 || lateByMs[still] >= 0)
            return;
        const qint64 sentAtMs = answeredAtMs.load() + qint64(still) * pictureEvery * 1000;
        lateByMs[still] = std::max<qint64>(clock.elapsed() - sentAtMs, 0);
        ++shown;
    });
    // How many times the player opened the channel: once, and once more on
    // its timestamps' clock when it has sound.
    auto opens = [this] { return m_log->count(QStringLiteral("load media url=")); };
    const int kOpens = sound ? 2 : 1;
    // The engine's statistics beats of the last open from the first sound to
    // the end, and those of them that found more sound played.
    int beats = 0;
    int soundBeats = 0;
    int playedAudio = 0;
    connect(p->surface(), &player::VideoSurface::statsChanged, this, [&](const player::StatsSnapshot &s) {
        if (!s.valid || opens() != kOpens)
            return;
        if (s.playedAudioBuffers > playedAudio && playedAudio > 0)
            ++soundBeats;
        if (playedAudio > 0)
            ++beats;
        playedAudio = s.playedAudioBuffers;
    });
    p->play(live(path));
    // Until every still is drawn, or the connection ends (the player opens
    // the channel again), or the player gives up.
    const bool ended = QTest::qWaitFor(
        [&] { return shown == kColouredStills || opens() > kOpens || p->state() == Player::Error; },
        (pictureEvery * (kColouredStills + 1) + 90) * 1000);
    QVERIFY(ended);
    QCOMPARE(m_chrome->errorShows, 0);
    // Shown soon after it came: within 5 s (room for libVLC's caching and a
    // busy machine), measured from the still's own arrival, not the next
    // one's. One of the six may be missed on a busy
    // machine, but not the first: a channel that shows nothing until its
    // second still looks broken.
    constexpr qint64 kSoonMs = 5000;
    QString report;
    int inTime = 0;
    for (int i = 0; i < kColouredStills; ++i) {
        report += lateByMs[i] < 0 ? QStringLiteral(" %1:not shown").arg(i)
                                  : QStringLiteral(" %1:%2ms").arg(i).arg(lateByMs[i]);
        if (lateByMs[i] >= 0 && lateByMs[i] <= kSoonMs)
            ++inTime;
    }
    qInfo("stills shown after they came:%s", qPrintable(report));
    QVERIFY2(inTime >= kColouredStills - 1,
             qPrintable(QStringLiteral("%1 of %2 stills shown within %3 ms of their arrival;%4")
                            .arg(inTime)
                            .arg(kColouredStills)
                            .arg(kSoonMs)
                            .arg(report)));
    QVERIFY2(lateByMs[0] >= 0 && lateByMs[0] <= kSoonMs,
             qPrintable(QStringLiteral("the first still was not shown within %1 ms of its arrival;%2")
                            .arg(kSoonMs)
                            .arg(report)));
    // On one connection (and one more on the timestamps' clock with sound).
    QCOMPARE(m_log->count(QStringLiteral("clock rides on its stills, reopening")), sound ? 1 : 0);
    QVERIFY(!m_log->contains(QStringLiteral("live stream waits for clock references")));
    QCOMPARE(opens(), kOpens);
    if (sound) {
        // The sound went on while the stills came: at all but a few beats
        // (libVLC's buffering when it opens, the end of the stream).
        qInfo("sound played at %d of %d beats", soundBeats, beats);
        QVERIFY2(beats >= 10 && soundBeats >= beats - 4,
                 qPrintable(QStringLiteral("sound played at %1 of %2 beats").arg(soundBeats).arg(beats)));
    }
}

void TestPlayerRadio::theRelayTellsWhichClockAChannelTakes_data()
{
    QTest::addColumn<bool>("stills"); // a radio channel's; else moving pictures
    QTest::newRow("a still every 10 s, its clock on the stills") << true;
    QTest::newRow("25 pictures a second") << false;
}

void TestPlayerRadio::theRelayTellsWhichClockAChannelTakes()
{
    // Which clock a channel is opened on is decided by what the relay saw in
    // its bytes: a channel of stills whose clock rides on them is opened
    // again on its timestamps' clock once, and on it at once when it is
    // chosen again; a channel of moving pictures keeps its sender's clock,
    // whose start is the quicker.
    QFETCH(bool, stills);
    const QString clip = stills ? stillsWithSound(10, QStringLiteral("0xd03030"))
                                : TestMedia::lavfiClip(QStringLiteral("radio-moving"),
                                                       QStringLiteral("testsrc2=size=320x240:rate=25"),
                                                       QStringLiteral("sine=frequency=440"), 30, 25);
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/channel.ts"), testsupport::liveClipResponse(clip));
    Player *p = makePlayer();
    auto opens = [this] { return m_log->count(QStringLiteral("load media url=")); };
    auto opensOnTimestamps = [this] { return m_log->count(QStringLiteral(":no-ts-trust-pcr")); };
    // The open whose picture was shown last.
    int shownInOpen = 0;
    connect(p, &Player::framePresented, this, [&] { shownInOpen = opens(); });

    p->play(live(QStringLiteral("/channel.ts")));
    const int firstOpens = stills ? 2 : 1;
    QTRY_VERIFY_WITH_TIMEOUT(shownInOpen >= firstOpens || p->state() == Player::Error, 60000);
    QCOMPARE(opens(), firstOpens);
    QCOMPARE(opensOnTimestamps(), stills ? 1 : 0);
    QCOMPARE(m_log->count(QStringLiteral("clock rides on its stills, reopening")), stills ? 1 : 0);

    // Chosen again: opened once, on the clock the relay told.
    p->stop();
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Stopped || p->state() == Player::Idle, 10000);
    p->play(live(QStringLiteral("/channel.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(shownInOpen == firstOpens + 1 || p->state() == Player::Error, 60000);
    QCOMPARE(opens(), firstOpens + 1);
    QCOMPARE(opensOnTimestamps(), stills ? 2 : 0);
    QCOMPARE(m_log->count(QStringLiteral("clock rides on its stills, reopening")), stills ? 1 : 0);
    QVERIFY(!m_log->contains(QStringLiteral("live stream waits for clock references")));
    QCOMPARE(m_chrome->errorShows, 0);
}

QTEST_MAIN(TestPlayerRadio)
#include "tst_playerradio.moc"
