#include "RecordingChrome.h"
#include "core/system/DisplaySleep.h"
#include "engine/config/LiveReconnectConfig.h"
#include "engine/config/SettingsStore.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using player::PlaybackContext;
using player::Player;
using player::StatsSnapshot;
using player::VideoSurface;
using playertest::RecordingChrome;
using Card = player::PlayerChrome::Card;

namespace {

// Takes the place of the system's display inhibitor and counts how often the display is held and
// given back. It doesn't check which hold is returned, so a test compares the two counts.
class CountingInhibitor : public power::DisplaySleepInhibitor
{
public:
    int taken = 0;
    int released = 0;
    // The new count also serves as the cookie, so the first hold gets 1 and no hold gets 0.
    quint32 inhibit(const QString &, const QString &) override { return ++taken; }
    void uninhibit(quint32) override { ++released; }
};

// Builds the smallest context that play() accepts. The row names in resumeOffer_data() give the
// meaning of the kinds: 0 is a live channel, 1 a movie, 2 an episode and 3 a timeshift. The
// address is recorded and not fetched, as makePlayer() replaces the open.
PlaybackContext contextOf(int kind, const QString &url = QStringLiteral("http://127.0.0.1:9/a.ts"))
{
    PlaybackContext c;
    c.url = url;
    c.title = QStringLiteral("Title %1").arg(kind);
    c.kind = kind;
    return c;
}

} // namespace

// The player's state machine, fed with the surface's events as the engine
// would send them. The open that would reach libVLC is recorded instead:
// these tests are about the player's decisions, not about video.
class TestPlayerStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presets();
    // QtTest pairs a test with its rows by name alone: a slot called X runs once for each row of
    // X_data(). Rename the two together, or the test runs without its rows.
    void storedVolume_data();
    void storedVolume();
    void volumeStoredOnceTheSliderRests();
    void pictureStallFollowsTheDecoder_data();
    void pictureStallFollowsTheDecoder();
    void aStallTheStreamEndsTeachesItsPace();
    void topBadgeOnlyWhereThePresetShowsIt();
    void quickPlaysOpenOnlyTheLast();
    void playThenStopOpensNothing();
    void emptyUrlIsRefused();
    void stateTable_data();
    void stateTable();
    void stopKeepsIdleAndErrorButClearsTheCard();
    void watchdog_data();
    void watchdog();
    void latencyOncePerPlay();
    void displayHeldOnceWhilePlaying();
    void liveInterruptionWithoutReconnect();
    void liveInterruptionIgnored_data();
    void liveInterruptionIgnored();
    void closedBeforeFirstFrameEndsInTimeOut();
    void reconnectBudget();
    void lateFrameOfTheInterruptedStreamIsNoReconnect();
    void livenessFromKindOrEngine_data();
    void livenessFromKindOrEngine();
    void chainedSkips_data();
    void chainedSkips();
    void skipsStayWithinTheTitle_data();
    void skipsStayWithinTheTitle();
    void dvrWindow_data();
    void dvrWindow();
    void dvrRelease_data();
    void dvrRelease();
    void timeshiftBehind_data();
    void timeshiftBehind();
    void resumeOffer_data();
    void resumeOffer();
    void resumeContinue_data();
    void resumeContinue();
    void resumeContinueBeforeSeekable();
    void autoResumeSeeksAtSeekable();
    void resumeDismissed();
    void endedCard_data();
    void endedCard();
    void earlyEndKeepsThePlace();
    void bufferingSpinnerDoesNotBlink();
    void errorCardHidesTheSpinner();
    void settingsFollowTheScope();
    void emptyScopeSavesNothing();
    void equalizerEditsWithoutEngine();
    void deinterlaceOptions();
    void restoreDefaultsSaves();
    void shutdownStopsEverything();
    void idleLogoByPreset_data();
    void idleLogoByPreset();
    void posterOnlyWhileIdle();

private:
    // The connect watchdog only runs short in the tests about it: elsewhere a
    // short one trips on a loaded machine before the test's own events arrive.
    static constexpr int kLongWatchdogMs = 600000;
    // The tests that expect no time-out wait 300 ms, twice this value. Raising it towards 300
    // would let them pass without the watchdog having had its chance.
    static constexpr int kShortWatchdogMs = 150;
    // The player's waits shortened for a test; the connect watchdog as given.
    static Player::Timing shortTiming(int connectWatchdogMs);
    Player *makePlayer(const Player::Config &config = Player::Config::makeForDetailPage(),
                       int connectWatchdogMs = kLongWatchdogMs);
    void openAndWait(const PlaybackContext &context);
    // Moves the player's clock without waiting. Timers don't notice: after advance(11000) a timer
    // still needs its own real milliseconds to fire, which is why many checks that follow an
    // advance() are QTRY ones.
    void advance(qint64 ms) { m_now += ms; }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
    std::unique_ptr<QWidget> m_host;
    // Not owned here: makePlayer() gives the player m_host as its parent, so deleting the host
    // deletes the player.
    Player *m_player = nullptr;
    // Not owned either. The player received the chrome as a unique_ptr, and this pointer is kept
    // to read what the chrome was told.
    RecordingChrome *m_chrome = nullptr;
    // The addresses that would have reached the engine, in order. Its size tells a test how many
    // opens happened, reconnects included.
    QStringList m_opened;
    // Milliseconds since the epoch, as the player's clock returns them. Tests divide by 1000 to
    // compare with UTC seconds; the start value divides without a remainder, so the expected times
    // are exact.
    qint64 m_now = 1'700'000'000'000;
};

// Runs before each test and before each data row, so no row sees the settings or log lines of the
// row before.
void TestPlayerStates::init()
{
    // The home comes first and goes last in cleanup(), so it is there for as long as the log
    // capture and the player.
    m_home = std::make_unique<testsupport::TestHome>();
    // Switches on the debug level of the "player" category. Many tests prove a decision by its log
    // line, and lines at that level would otherwise depend on the logging rules of the machine.
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    m_log = std::make_unique<testsupport::LogCapture>();
    // Never shown: the tests need no window and no drawing.
    m_host = std::make_unique<QWidget>();
    // The test object is the same for the whole run, so these two keep their values from the last
    // test unless reset. Several tests compare m_opened with absolute counts such as 1.
    m_opened.clear();
    m_now = 1'700'000'000'000;
}

// QtTest calls this after a failed test as well, so it can't rely on how far the test came; a test
// may already have reset the host itself.
void TestPlayerStates::cleanup()
{
    // The two plain pointers are cleared before the host goes, since deleting the host deletes the
    // player they lead to.
    m_player = nullptr;
    m_chrome = nullptr;
    m_host.reset();
    // Objects handed to deleteLater() wait for the event loop. They are destroyed here, while the
    // log capture and the home still exist, and don't linger into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.reset();
    m_home.reset();
    // The counting inhibitor is a local variable of one test, so it must not stay installed for
    // the tests that follow.
    power::setInhibitorForTesting(nullptr);
}

// Starts from the default Timing and changes the waits set below. The picture stall times keep
// their defaults; the stall tests set them on the returned copy and hand it to the player again.
Player::Timing TestPlayerStates::shortTiming(int connectWatchdogMs)
{
    Player::Timing t;
    t.connectWatchdogMs = connectWatchdogMs;
    t.seekDetectionMs = 20;
    t.liveClockMs = 20;
    t.bufferingHideMs = 40;
    t.skipButtonsDelayMs = 10;
    return t;
}

// Everything is replaced before the caller can play anything: the chrome, the waits, the clock and
// the open. A second call in one test would move m_player and m_chrome to the new player, while
// the first lives on under m_host.
Player *TestPlayerStates::makePlayer(const Player::Config &config, int connectWatchdogMs)
{
    m_player = new Player(config, m_host.get());
    auto chrome = std::make_unique<RecordingChrome>();
    // Taken before the move, which leaves the unique_ptr empty.
    m_chrome = chrome.get();
    m_player->setChrome(std::move(chrome));
    m_player->setTimingForTesting(shortTiming(connectWatchdogMs));
    m_player->setClockForTesting([this] { return m_now; });
    // This is where a play ends in these tests. The address is noted and nothing else happens, so
    // no surface event comes unless the test emits it.
    m_player->setSurfaceOpenForTesting(
        [this](const QString &url, const QString &, const QStringList &) { m_opened.append(url); });
    return m_player;
}

// Plays the context and runs the event loop until its open has been recorded. A check that fails
// in here leaves this helper alone: the test is marked as failed, but the caller goes on with its
// next line.
void TestPlayerStates::openAndWait(const PlaybackContext &context)
{
    // Counted from the present size, so the helper also works for the second or third stream of a
    // test.
    const int before = int(m_opened.size());
    m_player->play(context);
    QTRY_COMPARE(m_opened.size(), before + 1);
    QVERIFY(!m_player->isOpenPending());
}

// Holds the three presets against each other: first the switches in which they differ, then the
// values they share. A changed default in one preset shows up here before it shows as a missing
// button on a page.
void TestPlayerStates::presets()
{
    const Player::Config live = Player::Config::makeForLivePreview();
    const Player::Config multi = Player::Config::makeForMultiScreen();
    const Player::Config detail = Player::Config::makeForDetailPage();
    QVERIFY(!live.top && multi.top && !detail.top);
    QCOMPARE(multi.topScrimAlpha, 235);
    QVERIFY(live.idleLogo && !multi.idleLogo && detail.idleLogo);
    QVERIFY(live.keepChromeWhenStopped && !multi.keepChromeWhenStopped && !detail.keepChromeWhenStopped);
    QVERIFY(!live.independentVolume && multi.independentVolume);
    QVERIFY(live.castAllowed && !multi.castAllowed && detail.castAllowed);
    QVERIFY(detail.episodes && detail.endedOverlay && !live.episodes && !multi.endedOverlay);
    QVERIFY(live.controlBar.restartOnEnd && !multi.controlBar.restartOnEnd && detail.controlBar.restartOnEnd);
    QVERIFY(multi.controlBar.showRestart && !multi.controlBar.showSeekRow && !multi.controlBar.showCast);
    QVERIFY(live.controlBar.showChannelList && detail.controlBar.listShowsEpisodes);
    // What the presets have in common. The loop goes over copies, so the presets themselves stay
    // untouched for the player made below.
    for (const Player::Config &c : {live, multi, detail}) {
        QCOMPARE(c.chromeHideMs, 2500);
        QCOMPARE(c.chromeFadeMs, 180);
        QCOMPARE(c.fullscreenTopScrimAlpha, 245);
        QCOMPARE(c.controlBar.barScrimAlpha, 235);
        QVERIFY(c.controlBar.showStop && !c.controlBar.prevNextInFullscreen && !c.keyboardShortcuts);
    }
    Player *p = makePlayer(multi);
    QCOMPARE(p->objectName(), QStringLiteral("Player"));
    QCOMPARE(p->focusPolicy(), Qt::NoFocus);
    // The multi-screen preset is the one of the three with a top bar, so top=true in the line
    // shows that the given config was used.
    QVERIFY(m_log->contains(QStringLiteral("constructed top=true bar=true autoHide=true scrim=false")));
}

// The volume is kept within 0 to 125: a stored 200 becomes 125 and -5 becomes 0. A volume of 0
// counts as muted, and as there is no earlier volume to return to, unmuting then gives 100. An
// invalid QVariant stands for a setting that was not written.
void TestPlayerStates::storedVolume_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("afterToggle");
    QTest::newRow("absent") << QVariant() << 100 << false << 0;
    QTest::newRow("zero") << QVariant(0) << 0 << true << 100;
    QTest::newRow("above") << QVariant(200) << 125 << false << 0;
    QTest::newRow("negative") << QVariant(-5) << 0 << true << 100;
    QTest::newRow("inside") << QVariant(60) << 60 << false << 0;
}

void TestPlayerStates::storedVolume()
{
    QFETCH(QVariant, stored);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    QFETCH(int, afterToggle);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("player/volume"), stored);
    // Made after the setting is written, because the volume is read straight after construction,
    // with no later call that could load it.
    Player *p = makePlayer();
    QCOMPARE(p->volume(), volume);
    QCOMPARE(p->isMuted(), muted);
    p->toggleMute();
    QCOMPARE(p->volume(), afterToggle);
    QCOMPARE(p->isMuted(), !muted);
    QCOMPARE(m_chrome->shownVolume, afterToggle);
    // Muting again and unmuting come back to the same volume.
    p->toggleMute();
    // A row that began muted is muted again by the second toggle, so 0 is expected there: 0, 100,
    // 0. The others come back to their bounded start value, for example 125, 0, 125 for a stored
    // 200.
    QCOMPARE(p->volume(), muted ? 0 : volume);
    QCOMPARE(p->isMuted(), muted);
}

void TestPlayerStates::volumeStoredOnceTheSliderRests()
{
    QSettings().setValue(QStringLiteral("player/volume"), 40);
    // Writes the 40 out now. Otherwise QSettings could write it later by itself, and the file time
    // compared below would change without the player having done anything.
    QSettings().sync();
    Player *p = makePlayer();
    const QString file = QSettings().fileName();
    const auto stored = [&file] {
        // QSettings objects on the same file share their values within a process, so this also
        // sees a value that has been set but not yet written. The separate check of the file time
        // covers the writing.
        return QSettings(file, QSettings::IniFormat).value(QStringLiteral("player/volume"));
    };
    const QDateTime before = QFileInfo(file).lastModified();
    // A drag: many steps in a row, the player follows each at once...
    for (int v = 41; v <= 90; ++v)
        p->onVolumeSliderChanged(v);
    QCOMPARE(p->volume(), 90);
    // ...and the settings file is not rewritten for each of them.
    QCOMPARE(stored().toInt(), 40);
    QCOMPARE(QFileInfo(file).lastModified(), before);
    // Once no more steps come, the last value is stored, 90, and not one from the middle of the
    // drag.
    QTRY_COMPARE(stored().toInt(), 90);

    // A step just before the player goes is not lost.
    p->onVolumeSliderChanged(70);
    m_player = nullptr;
    m_chrome = nullptr;
    // Deleting the host destroys the player. No turn of the event loop lies between the step to 70
    // and this line, so no timer can have stored it: the player has to do so while it is being
    // destroyed.
    m_host.reset();
    QCOMPARE(stored().toInt(), 70);
}

// The word in "meanwhile" says what the surface goes on reporting after the video decoder stops
// getting data; an empty one means silence.
void TestPlayerStates::pictureStallFollowsTheDecoder_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("stalls");
    // libVLC shows its last picture again and again while it waits: shown
    // pictures alone are no progress.
    QTest::newRow("only repeated pictures") << "frames" << true;
    QTest::newRow("nothing at all") << "" << true;
    // A still picture with its sound playing is a stream that is alive.
    QTest::newRow("sound still decoded") << "audio" << false;
    // A paused player decodes nothing either, and that must not be taken for a stall.
    QTest::newRow("paused") << "pause" << false;
}

void TestPlayerStates::pictureStallFollowsTheDecoder()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, stalls);
    Player *p = makePlayer();
    // The stall time is 300 ms and the silent phase below lasts 1200 ms, so a stall has time to
    // show, and so would a false one in the rows that expect none.
    Player::Timing t = shortTiming(5000);
    t.pictureStallMs = 300;
    p->setTimingForTesting(t);
    openAndWait(contextOf(0));
    VideoSurface *s = p->surface();
    emit s->playingStarted();
    emit s->framePresented();
    StatsSnapshot stats;
    stats.valid = true;
    // First a stretch of healthy playback. The counters are running totals, not rates: video goes
    // 25, 50 up to 125, and audio 40, 80 up to 200. What tells the player that decoding goes on is
    // that they grow.
    for (int i = 1; i <= 5; ++i) {
        stats.decodedVideo = i * 25;
        stats.decodedAudio = i * 40;
        emit s->statsChanged(stats);
        QTest::qWait(30);
    }
    QCOMPARE(p->state(), Player::Playing);

    // The decoder gets nothing more for longer than the stall time.
    if (meanwhile == QLatin1String("pause"))
        emit s->pausedChanged(true);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1200) {
        if (meanwhile == QLatin1String("frames"))
            emit s->framePresented();
        if (meanwhile == QLatin1String("audio")) {
            // Sound grows while decodedVideo stays at 125, as with a still picture under a running
            // sound track.
            stats.decodedAudio += 40;
            emit s->statsChanged(stats);
        }
        QTest::qWait(30);
    }
    if (!stalls) {
        QVERIFY(p->state() != Player::Buffering);
        QVERIFY(!m_chrome->visible.contains(Card::Buffering));
        return;
    }
    QCOMPARE(p->state(), Player::Buffering);
    QVERIFY(m_chrome->visible.contains(Card::Buffering));
    QVERIFY(m_log->contains(QStringLiteral("no new picture for 300ms, buffering live=true")));

    // Decoding resumes: playing again, and the spinner goes while it goes on.
    stats.decodedVideo += 25;
    // One report with a higher video total ends the stall. The state is checked right after it,
    // without waiting for a timer; the spinner follows later, after its hide delay.
    emit s->statsChanged(stats);
    QCOMPARE(p->state(), Player::Playing);
    // The video total has to keep growing during the wait. If it stood still for 300 ms, the
    // player would call the next stall and the spinner would stay.
    QVERIFY(QTest::qWaitFor(
        [&] {
            stats.decodedVideo += 1;
            emit s->statsChanged(stats);
            return !m_chrome->visible.contains(Card::Buffering);
        },
        5000));
    QCOMPARE(p->state(), Player::Playing);
    QVERIFY(m_log->contains(QStringLiteral("pictures resumed after a stall")));
}

void TestPlayerStates::aStallTheStreamEndsTeachesItsPace()
{
    // A silent channel of stills 5 s apart whose first two stills the
    // decoder took at two statistics beats in a row, as on a busy machine:
    // taken for a steady stream, it is called stalled at the floor. The
    // still that ends the stall shows its pace, and the next stall is waited
    // for by that pace (here up to the cap), not at the floor before every
    // still. Once the decoder works at every beat again, the floor is back.
    Player *p = makePlayer();
    Player::Timing t = shortTiming(60000);
    // 300 ms is the shortest time before a stall is called and 900 ms the longest. The log line
    // names the time that was applied, and that is how the checks tell the two apart.
    t.pictureStallMs = 300;
    t.pictureStallCapMs = 900;
    p->setTimingForTesting(t);
    openAndWait(contextOf(0));
    VideoSurface *s = p->surface();
    emit s->playingStarted();
    emit s->framePresented();
    StatsSnapshot stats;
    stats.valid = true;
    // One more decoded picture, afterMs later by the player's clock. Stills 5 s apart therefore
    // cost no real waiting, while the stall itself is waited for in real time.
    const auto still = [&](qint64 afterMs) {
        advance(afterMs);
        stats.decodedVideo += 1;
        emit s->statsChanged(stats);
    };
    // Two pictures in two successive reports look like a steady stream, so the stall that follows
    // is called after 300 ms.
    still(1000);
    still(1000);
    QTRY_COMPARE(m_log->count(QStringLiteral("no new picture for 300ms")), 1);
    QCOMPARE(p->state(), Player::Buffering);

    // This picture ends the stall and comes 5 s after the last one. Measured by that pace the next
    // wait would be long, so the cap of 900 ms applies.
    still(5000);
    QCOMPARE(p->state(), Player::Playing);
    // The shorter text matches both waits: two stalls so far, of which the next line finds one at
    // 900 ms, leaving one at 300 ms.
    QTRY_COMPARE(m_log->count(QStringLiteral("no new picture for")), 2);
    QCOMPARE(m_log->count(QStringLiteral("no new picture for 900ms")), 1);

    // Steady again: two beats of work in a row.
    still(5000);
    still(1000);
    still(1000);
    QTRY_COMPARE(m_log->count(QStringLiteral("no new picture for 300ms")), 2);
}

void TestPlayerStates::topBadgeOnlyWhereThePresetShowsIt()
{
    // Notes the text the chrome receives. It starts as "unset" so that an empty text can be told
    // from no call at all: for the live preview the player has to pass on an empty badge, not
    // merely keep quiet.
    struct BadgeChrome : RecordingChrome
    {
        QString badge = QStringLiteral("unset");
        void setTopBadgeText(const QString &t) override { badge = t; }
    };
    for (const auto &[config, expected] :
         {std::pair{Player::Config::makeForLivePreview(), QString()},
          std::pair{Player::Config::makeForMultiScreen(), QStringLiteral("HD")}}) {
        // Made without makePlayer(), as nothing is played and neither the waits nor the open
        // matter. Both players belong to m_host and go with it.
        auto *p = new Player(config, m_host.get());
        auto chrome = std::make_unique<BadgeChrome>();
        BadgeChrome *c = chrome.get();
        p->setChrome(std::move(chrome));
        p->setTopBadgeText(QStringLiteral("HD"));
        QCOMPARE(c->badge, expected);
        p->setTopBadgeText(QString());
        QCOMPARE(c->badge, QString());
    }
}

void TestPlayerStates::quickPlaysOpenOnlyTheLast()
{
    Player *p = makePlayer();
    PlaybackContext first = contextOf(0, QStringLiteral("http://127.0.0.1:9/first.ts"));
    first.title = QStringLiteral("First");
    p->play(first);
    // Long enough for the event loop to turn, but the first play has to be still pending when the
    // second one arrives and takes its place.
    QTest::qWait(20);
    p->play(contextOf(0, QStringLiteral("http://127.0.0.1:9/second.ts")));
    QTRY_COMPARE(m_opened.size(), 1);
    // Gives a first open that was merely late the time to appear. Without this wait the list could
    // look right too early.
    QTest::qWait(80);
    QCOMPARE(m_opened, QStringList{QStringLiteral("http://127.0.0.1:9/second.ts")});
    QVERIFY(m_log->contains(QStringLiteral("play dispatch superseded title=\"First\"")));
}

// The state is Connecting as soon as play() returns, although the open is still pending. A stop in
// that gap has to cancel the open, or a stream would start in a player the user has already
// stopped.
void TestPlayerStates::playThenStopOpensNothing()
{
    Player *p = makePlayer();
    p->play(contextOf(1));
    QCOMPARE(p->state(), Player::Connecting);
    QTest::qWait(20);
    p->stop();
    // Time for an open that was not cancelled to show up in m_opened.
    QTest::qWait(100);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(p->state(), Player::Stopped);
}

// The refusal leaves no trace in the state: the player stays Idle and emits no state change, so a
// page that follows the signal sees nothing happen.
void TestPlayerStates::emptyUrlIsRefused()
{
    Player *p = makePlayer();
    PlaybackContext c = contextOf(1, QString());
    c.title = QStringLiteral("Nothing");
    QSignalSpy states(p, &Player::playbackStateChanged);
    p->play(c);
    QCOMPARE(p->state(), Player::Idle);
    QCOMPARE(states.count(), 0);
    QVERIFY(m_log->contains(QStringLiteral("play ignored empty url name=\"Nothing\"")));
}

// Each row is a short script of surface events and user calls, with the state it has to end in. An
// event is a word, with its value after a colon where it needs one, as in "percent:99.5".
void TestPlayerStates::stateTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("expected");
    const auto row = [](const char *name, int kind, const QString &events, Player::PlaybackState s) {
        // Splitting an empty string gives a list with one empty word, and stateTable() would fail
        // on that as an unknown event. So the row without events gets an empty list.
        QTest::newRow(name) << kind << (events.isEmpty() ? QStringList() : events.split(' ')) << int(s);
    };
    row("play", 1, QString(), Player::Connecting);
    row("playing", 1, "playing", Player::Playing);
    // Buffering outranks playing: the stream has started, but the state stays Buffering until the
    // buffer is full.
    row("playing while buffering", 1, "buffering:1 playing", Player::Buffering);
    // The pause is dropped and not remembered; otherwise the start that follows would end in
    // Paused.
    row("pause while connecting is no state", 1, "paused:1 playing", Player::Playing);
    row("pause", 1, "playing paused:1", Player::Paused);
    row("resume", 1, "playing paused:1 paused:0", Player::Playing);
    row("buffering while paused", 1, "playing paused:1 buffering:1", Player::Buffering);
    row("buffering ends paused", 1, "playing paused:1 buffering:1 buffering:0", Player::Paused);
    // Anything short of 100 percent counts as buffering, even 99.5. At 100 the player goes back to
    // the state it had, which is Paused here.
    row("low buffer while paused", 1, "playing paused:1 percent:99.5", Player::Buffering);
    row("full buffer while paused", 1, "playing paused:1 percent:100", Player::Paused);
    // 96 of 100 s is close enough to the end for the title to count as finished;
    // earlyEndKeepsThePlace() tests what happens well before that.
    row("end of a title", 1, "duration:100 playing position:96 end", Player::Ended);
    row("stop event at the end", 2, "duration:100 playing position:99 stopped", Player::Ended);
    row("end while connecting", 1, "end", Player::Connecting);
    row("error", 1, "playing error", Player::Error);
    row("error while connecting", 0, "error", Player::Error);
    row("user stop", 1, "playing stop", Player::Stopped);
    row("stop after error", 1, "playing error stop", Player::Error);
    row("reset", 1, "playing reset", Player::Idle);
    row("pause after stop", 1, "playing stop paused:1", Player::Stopped);
    row("buffering after stop", 1, "playing stop buffering:1", Player::Stopped);
    // Without a picture there is nothing to reconnect to yet, so the end changes no state. In the
    // next two rows a picture was shown, and the same events lead to Buffering while the reconnect
    // is prepared.
    row("live end before first frame", 0, "playing end", Player::Playing);
    row("live stop event reconnects", 0, "playing frame stopped", Player::Buffering);
    row("live end reconnects", 0, "playing frame end", Player::Buffering);
}

void TestPlayerStates::stateTable()
{
    QFETCH(int, kind);
    QFETCH(QStringList, events);
    QFETCH(int, expected);
    Player *p = makePlayer();
    player::VideoSurface *s = p->surface();
    openAndWait(contextOf(kind));
    for (const QString &e : events) {
        // Splits "paused:1" into "paused" and "1". A word without a colon gives an empty value,
        // which the events without a value don't read.
        const QString name = e.section(':', 0, 0);
        const QString arg = e.section(':', 1);
        if (name == "playing")
            emit s->playingStarted();
        else if (name == "paused")
            emit s->pausedChanged(arg == "1");
        else if (name == "buffering")
            emit s->bufferingChanged(arg == "1");
        else if (name == "percent")
            emit s->bufferingPercentChanged(arg.toFloat());
        else if (name == "duration")
            emit s->durationChanged(arg.toDouble());
        else if (name == "position")
            emit s->positionChanged(arg.toDouble());
        else if (name == "frame")
            emit s->framePresented();
        else if (name == "end")
            emit s->streamEndReached();
        else if (name == "stopped")
            emit s->streamStopped();
        else if (name == "error")
            emit s->errorMessage(QStringLiteral("broken"));
        else if (name == "stop")
            p->stop();
        else if (name == "reset")
            p->resetToIdle();
        else
            QFAIL(qPrintable(e));
    }
    // The state is read straight after the last event, with no wait. Comparing the names rather
    // than the numbers makes a failure readable.
    QCOMPARE(Player::stateName(p->state()), Player::stateName(expected));
}

// A stop doesn't overwrite Idle or Error. The state keeps saying that the stream failed, while the
// card, which the user has now dismissed, goes away.
void TestPlayerStates::stopKeepsIdleAndErrorButClearsTheCard()
{
    Player *p = makePlayer();
    p->stop();
    QCOMPARE(p->state(), Player::Idle);
    openAndWait(contextOf(1));
    emit p->surface()->errorMessage(QStringLiteral("no such file"));
    QCOMPARE(p->state(), Player::Error);
    QVERIFY(m_chrome->isCardVisible(Card::Error));
    QCOMPARE(m_chrome->errorTitle, QStringLiteral("Could not play stream"));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("no such file"));
    p->stop();
    QCOMPARE(p->state(), Player::Error);
    QVERIFY(!m_chrome->isCardVisible(Card::Error));
    // The play button restarts the stream in the stopped set.
    QVERIFY(m_chrome->restartMode);
}

// The watchdog covers more than the first connection: buffering that doesn't end after a good
// start trips it too. A playing or a paused stream must leave it at rest.
void TestPlayerStates::watchdog_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("trips");
    QTest::newRow("never connects") << QStringList() << true;
    QTest::newRow("stalls buffering while playing") << QStringList{"playing", "frame", "buffering"} << true;
    QTest::newRow("plays") << QStringList{"playing", "frame"} << false;
    QTest::newRow("paused") << QStringList{"playing", "paused"} << false;
}

// Uses the short watchdog, so the events have to be emitted right after the open, within its 150
// ms.
void TestPlayerStates::watchdog()
{
    QFETCH(QStringList, events);
    QFETCH(bool, trips);
    Player *p = makePlayer(Player::Config::makeForDetailPage(), kShortWatchdogMs);
    openAndWait(contextOf(1));
    for (const QString &e : events) {
        if (e == "playing")
            emit p->surface()->playingStarted();
        else if (e == "frame")
            emit p->surface()->framePresented();
        else if (e == "buffering")
            emit p->surface()->bufferingChanged(true);
        else if (e == "paused")
            emit p->surface()->pausedChanged(true);
    }
    // The watchdog here waits 150 ms instead of 12 s: a stream that trips it
    // ends in the error state; one that plays is still fine well past it.
    if (trips)
        QTRY_COMPARE(p->state(), Player::Error);
    else
        QTest::qWait(300);
    // Checks both directions with one line: the rows that must trip are in Error, and the others
    // are in some other state after 300 ms.
    QCOMPARE(p->state() == Player::Error, trips);
    if (trips) {
        QCOMPARE(p->errorKind(), 2);
        QCOMPARE(m_chrome->errorTitle, QStringLiteral("Stream did not start"));
        QCOMPARE(m_chrome->errorDetail, QStringLiteral("Timed out waiting for the stream"));
        QVERIFY(m_log->contains(QStringLiteral("connect watchdog tripped state=")));
    }
}

// The latency is measured once, at the first picture of a play. Later pictures, buffering and
// further playing events must not report it again, or statistics would hold several values for one
// start.
void TestPlayerStates::latencyOncePerPlay()
{
    Player *p = makePlayer();
    QSignalSpy latency(p, &Player::openLatencyMeasured);
    openAndWait(contextOf(1));
    QVERIFY(p->isOpeningPhase());
    emit p->surface()->playingStarted();
    QCOMPARE(latency.count(), 0); // no picture yet
    emit p->surface()->framePresented();
    QCOMPARE(latency.count(), 1);
    QVERIFY(!p->isOpeningPhase());
    emit p->surface()->framePresented();
    emit p->surface()->bufferingChanged(true);
    emit p->surface()->bufferingChanged(false);
    emit p->surface()->playingStarted();
    QCOMPARE(latency.count(), 1);
    QVERIFY(m_log->contains(QStringLiteral("opening phase complete latency=")));

    // The first position past 0.05 s stands in for a frame that was not reported.
    openAndWait(contextOf(2, QStringLiteral("http://127.0.0.1:9/b.mp4")));
    // 0.04 s is below the limit and counts as no progress; 0.2 s is above it and completes the
    // opening phase. The spy is still counting from the first stream, so the second measurement
    // makes 2.
    emit p->surface()->positionChanged(0.04);
    QCOMPARE(latency.count(), 1);
    emit p->surface()->positionChanged(0.2);
    QCOMPARE(latency.count(), 2);
}

void TestPlayerStates::displayHeldOnceWhilePlaying()
{
    CountingInhibitor inhibitor;
    // Installed before anything plays, so that the first hold already goes through the counter.
    power::setInhibitorForTesting(&inhibitor);
    Player *p = makePlayer();
    openAndWait(contextOf(1));
    emit p->surface()->playingStarted();
    QCOMPARE(power::retainCount(), 1);
    emit p->surface()->playingStarted();
    emit p->surface()->pausedChanged(true);
    emit p->surface()->pausedChanged(false);
    // The first start takes a hold and the repeated one does not. The pause gives it back and the
    // resume takes the second, so two were taken and one is held now. The stop below returns that
    // one, which makes two released.
    QCOMPARE(inhibitor.taken, 2);
    QCOMPARE(power::retainCount(), 1);
    p->stop();
    QCOMPARE(power::retainCount(), 0);
    QCOMPARE(inhibitor.released, 2);
    // A player destroyed while playing gives its hold back.
    openAndWait(contextOf(1));
    emit p->surface()->playingStarted();
    QCOMPARE(power::retainCount(), 1);
    // Deletes the player directly while it plays. The QWidget destructor also takes it out of
    // m_host's children, so cleanup() doesn't delete it a second time.
    delete p;
    m_player = nullptr;
    QCOMPARE(power::retainCount(), 0);
}

void TestPlayerStates::liveInterruptionWithoutReconnect()
{
    // The first value switches the automatic reconnect off. The same interruption that gives
    // Buffering in stateTable() then ends in an error.
    player::LiveReconnectConfig::save({false, 3, 500});
    Player *p = makePlayer();
    openAndWait(contextOf(0));
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    emit p->surface()->streamEndReached();
    QCOMPARE(p->state(), Player::Error);
    QCOMPARE(m_chrome->errorTitle, QStringLiteral("Could not play stream"));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));
    QVERIFY(m_log->contains(QStringLiteral("live source interrupted, auto-reconnect disabled")));
    // Still the one open from openAndWait(): no reconnect was attempted behind the error card.
    QCOMPARE(m_opened.size(), 1);
}

void TestPlayerStates::liveInterruptionIgnored_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("before the first frame") << "noframe";
    QTest::newRow("after stop") << "stopped";
    QTest::newRow("while reconnecting") << "reconnecting";
}

// One interruption can be reported by two events, the end and the stop. Neither may change the
// state or use up an attempt when there is nothing to reconnect, or when a reconnect is already
// under way.
void TestPlayerStates::liveInterruptionIgnored()
{
    QFETCH(QString, situation);
    player::LiveReconnectConfig::save({true, 3, 500});
    Player *p = makePlayer();
    openAndWait(contextOf(0));
    emit p->surface()->playingStarted();
    if (situation != "noframe")
        emit p->surface()->framePresented();
    if (situation == "stopped")
        p->stop();
    if (situation == "reconnecting") {
        // The first end starts the reconnect and counts as attempt 1. The two events emitted below
        // belong to the same interruption and must leave it at 1.
        emit p->surface()->streamEndReached();
        QCOMPARE(p->reconnectAttempts(), 1);
    }
    const auto before = p->state();
    const int attempts = p->reconnectAttempts();
    emit p->surface()->streamEndReached();
    emit p->surface()->streamStopped();
    QCOMPARE(p->state(), before);
    QCOMPARE(p->reconnectAttempts(), attempts);
}

// Covers the gap between the two guards: the connect watchdog has stopped, and the reconnect does
// not act before a first picture. Without a further time-out the player would stay in Playing on a
// black picture.
void TestPlayerStates::closedBeforeFirstFrameEndsInTimeOut()
{
    Player *p = makePlayer(Player::Config::makeForDetailPage(), kShortWatchdogMs);
    openAndWait(contextOf(0));
    // The engine reported playing, which stops the connect watchdog, but no
    // picture came before the source closed.
    emit p->surface()->playingStarted();
    emit p->surface()->streamEndReached();
    // Nothing happens at once. The stream gets its chance to deliver a picture, and the error
    // comes when that time has run out.
    QCOMPARE(p->state(), Player::Playing);
    QCOMPARE(p->reconnectAttempts(), 0);
    QTRY_COMPARE(p->state(), Player::Error);
    QCOMPARE(p->errorKind(), 2);
    QCOMPARE(m_opened.size(), 1);
    // A picture that still comes in time keeps the stream playing.
    openAndWait(contextOf(0));
    emit p->surface()->playingStarted();
    emit p->surface()->streamStopped();
    emit p->surface()->framePresented();
    // Twice the watchdog time: a time-out that the picture did not cancel would have struck by
    // now.
    QTest::qWait(300);
    QCOMPARE(p->state(), Player::Playing);
}

void TestPlayerStates::lateFrameOfTheInterruptedStreamIsNoReconnect()
{
    // One attempt is the whole budget. If the late picture made the player take the stream for
    // recovered, the stop after it would count as a new interruption and exhaust the budget at
    // once.
    player::LiveReconnectConfig::save({true, 1, 500});
    Player *p = makePlayer();
    openAndWait(contextOf(0));
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    const int opened = int(m_opened.size());
    // The source closes; on a busy machine a picture still buffered from the
    // closed stream is drawn, and its stop comes after it, while the
    // reconnect waits for its delay.
    emit p->surface()->streamEndReached();
    QCOMPARE(p->state(), Player::Buffering);
    // The late picture and the late stop arrive before the reconnect has opened anything, so both
    // belong to the old stream.
    emit p->surface()->framePresented();
    emit p->surface()->streamStopped();
    QCOMPARE(p->reconnectAttempts(), 1);
    QVERIFY(!m_log->contains(QStringLiteral("live reconnect exhausted")));
    // The reconnect still opens the stream, and its own picture ends the wait.
    QTRY_COMPARE(m_opened.size(), opened + 1);
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    QCOMPARE(p->state(), Player::Playing);
}

// Attempts are counted across reconnects and given back after a stable stretch of playback. A
// source that keeps dropping thus ends in an error, while one that drops now and then may go on
// for as long as it likes.
void TestPlayerStates::reconnectBudget()
{
    player::LiveReconnectConfig::save({true, 3, 500});
    Player *p = makePlayer();
    openAndWait(contextOf(0));
    // Interrupts the stream and brings it back to Playing. It returns a bool and doesn't check by
    // itself, because a QVERIFY in here would leave the lambda and not the test.
    const auto interruptAndReconnect = [&] {
        const int opened = int(m_opened.size());
        emit p->surface()->streamEndReached();
        if (p->state() != Player::Buffering)
            return false;
        // The reconnect opens the same stream again after the delay.
        if (!QTest::qWaitFor([&] { return m_opened.size() == opened + 1; }, 3000))
            return false;
        emit p->surface()->playingStarted();
        emit p->surface()->framePresented();
        return p->state() == Player::Playing;
    };
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    // Interruptions within 10 s of each other use the budget up.
    for (int i = 1; i <= 3; ++i) {
        // 2 s by the player's clock is too short for stable playback, so the attempts add up: 1,
        // 2, 3.
        advance(2000);
        QVERIFY(interruptAndReconnect());
        QCOMPARE(p->reconnectAttempts(), i);
    }
    advance(2000);
    // The fourth interruption in a row finds the three attempts used and ends in Error without
    // another open.
    emit p->surface()->streamEndReached();
    QCOMPARE(p->state(), Player::Error);
    QVERIFY(m_log->contains(QStringLiteral("live reconnect exhausted attempts=3")));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The live source closed the connection."));

    // 11 s of stable playback between interruptions gives the budget back.
    openAndWait(contextOf(0));
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    StatsSnapshot stats;
    stats.valid = true;
    // Five rounds on a budget of three: without the reset after each round, the fourth would fail.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(interruptAndReconnect());
        advance(11000);
        // Pictures and sound went on being decoded all that time.
        stats.decodedVideo += 275;
        stats.decodedAudio += 470;
        emit p->surface()->statsChanged(stats);
        QTRY_COMPARE(p->reconnectAttempts(), 0);
    }
    QVERIFY(m_log->contains(QStringLiteral("live playback stable, reconnect budget reset")));

    // 11 s on a frozen picture are no stable playback: the budget stays spent.
    QVERIFY(interruptAndReconnect());
    QCOMPARE(p->reconnectAttempts(), 1);
    // The reconnect was a fresh open, so the player first has to settle again what kind of stream
    // it has. The clock is moved after that, with the live clock at work.
    QTRY_VERIFY(p->isSeekResolved());
    advance(11000);
    // The live clock has ticked since: it showed the 11 s.
    QTRY_VERIFY(m_chrome->liveElapsed >= 11);
    QCOMPARE(p->reconnectAttempts(), 1);
}

// The kind decides unless inferLiveness is set; then the duration does. A channel that reports
// 3600 s is taken for a title, one with 0.5 s for live. A timeshift without a duration is neither
// live nor finite, so the two answers are not simply opposites.
void TestPlayerStates::livenessFromKindOrEngine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("infer");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("finite");
    QTest::newRow("live channel reporting a duration") << 0 << false << 3600.0 << true << false;
    QTest::newRow("inferred channel with a duration") << 0 << true << 3600.0 << false << true;
    QTest::newRow("inferred channel without one") << 0 << true << 0.5 << true << false;
    QTest::newRow("movie") << 1 << false << 0.0 << false << true;
    QTest::newRow("timeshift without duration") << 3 << false << 0.0 << false << false;
    QTest::newRow("timeshift with duration") << 3 << false << 900.0 << false << true;
}

void TestPlayerStates::livenessFromKindOrEngine()
{
    QFETCH(int, kind);
    QFETCH(bool, infer);
    QFETCH(double, duration);
    QFETCH(bool, live);
    QFETCH(bool, finite);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(kind);
    c.inferLiveness = infer;
    openAndWait(c);
    emit p->surface()->durationChanged(duration);
    // Past the 1.5 s detection (20 ms here), an unresolved stream is live.
    QTRY_VERIFY(p->isSeekResolved());
    // Two more detection periods of 20 ms, so that the answer checked is the settled one and not a
    // passing one.
    QTest::qWait(40);
    QCOMPARE(p->isLiveStream(), live);
    QCOMPARE(p->isSeekFinite(), finite);
}

// The step grows with its place in the chain: 10 s for skips 1 to 3, 20 for 4 to 6, 60 for 7 to 9,
// 120 for 10 to 12, 180 for 13 to 15, and 240 for the 16th. A gap of 1500 ms still continues the
// chain, one of 1600 ms starts it again at 10.
void TestPlayerStates::chainedSkips_data()
{
    QTest::addColumn<QList<int>>("directions");
    QTest::addColumn<QList<int>>("gapsMs");
    QTest::addColumn<QList<double>>("moves");
    QTest::newRow("five forward") << QList<int>{1, 1, 1, 1, 1} << QList<int>{0, 500, 500, 500, 1500}
                                  << QList<double>{10, 10, 10, 20, 20};
    // A change of direction starts a new chain. The third forward skip is followed by -10, and the
    // forward skip after that is a first one again, so it moves by 10 and not 20.
    QTest::newRow("back breaks the chain") << QList<int>{1, 1, 1, -1, 1} << QList<int>{0, 100, 100, 100, 100}
                                           << QList<double>{10, 10, 10, -10, 10};
    QTest::newRow("a pause breaks the chain")
        << QList<int>{1, 1, 1, 1} << QList<int>{0, 100, 100, 1600} << QList<double>{10, 10, 10, 10};
    // Parentheses, not braces: sixteen elements of the same value, instead of a list of two
    // numbers.
    QList<int> many(16, -1);
    QList<int> gaps(16, 100);
    QTest::newRow("long chain back") << many << gaps
                                     << QList<double>{-10, -10,  -10,  -20,  -20,  -20,  -60,  -60,
                                                      -60, -120, -120, -120, -180, -180, -180, -240};
}

void TestPlayerStates::chainedSkips()
{
    QFETCH(QList<int>, directions);
    QFETCH(QList<int>, gapsMs);
    QFETCH(QList<double>, moves);
    Player *p = makePlayer();
    openAndWait(contextOf(1));
    emit p->surface()->durationChanged(10000);
    // The middle of a long title leaves room both ways. The long chain back adds up to 1410 s and
    // ends at 3590, so no step is cut short at the start of the title.
    emit p->surface()->positionChanged(5000);
    QSignalSpy seeks(p, &Player::userSeeked);
    double last = 5000;
    for (int i = 0; i < directions.size(); ++i) {
        advance(gapsMs.at(i));
        p->performChainedSeek(directions.at(i));
        QCOMPARE(seeks.count(), i + 1);
        // The surface reports no new position between the skips, so each target has to build on
        // the target before. Five forward skips from 5000 go to 5010, 5020, 5030, 5050 and 5070.
        const double target = seeks.at(i).at(0).toDouble();
        QCOMPARE(target - last, moves.at(i));
        last = target;
    }
    // The chrome shows the size of the last step, not the sum of the chain, and without a sign: 20
    // after five forward skips, 240 after the long chain back.
    QCOMPARE(directions.last() < 0 ? m_chrome->skipBack : m_chrome->skipForward, int(std::abs(moves.last())));
}

// A skip of 10 s from 95 would land on 105 and is cut to the title's 100; from 4 it would land on
// -6 and is cut to 0.
void TestPlayerStates::skipsStayWithinTheTitle_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("target");
    QTest::newRow("forward near the end") << 95.0 << 1 << 100.0;
    QTest::newRow("back near the start") << 4.0 << -1 << 0.0;
}

void TestPlayerStates::skipsStayWithinTheTitle()
{
    QFETCH(double, position);
    QFETCH(int, direction);
    QFETCH(double, target);
    Player *p = makePlayer();
    openAndWait(contextOf(2));
    emit p->surface()->durationChanged(100);
    emit p->surface()->positionChanged(position);
    QSignalSpy seeks(p, &Player::userSeeked);
    p->performChainedSeek(direction);
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.at(0).at(0).toDouble(), target);
    // The player shows the target as its position at once, without waiting for the surface to
    // report it.
    QCOMPARE(p->position(), target);
}

// Each row expects the same window of 86400 s, one day. The number of archive days does not widen
// it, and 0 or a negative number does not shrink it or switch it off.
void TestPlayerStates::dvrWindow_data()
{
    QTest::addColumn<int>("days");
    QTest::newRow("7") << 7;
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
}

void TestPlayerStates::dvrWindow()
{
    QFETCH(int, days);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(0);
    c.dvrEnabled = true;
    c.dvrArchiveDays = days;
    openAndWait(c);
    // The window is there once the stream has been settled as live, which takes the short
    // detection time, so this has to wait.
    QTRY_VERIFY(p->isDvrActive());
    QCOMPARE(p->dvrWindowSeconds(), 86400.0);
    QCOMPARE(m_chrome->seekMode, player::SeekMode::Dvr);
    QCOMPARE(m_chrome->dvrWindow, 86400.0);
}

// Less than 30 s behind counts as live; exactly 30 is already a timeshift. Letting go of the
// slider near its end thus brings the user back to the live stream.
void TestPlayerStates::dvrRelease_data()
{
    QTest::addColumn<double>("behind");
    QTest::addColumn<bool>("goLive");
    QTest::newRow("29 s behind") << 29.0 << true;
    QTest::newRow("30 s behind") << 30.0 << false;
    QTest::newRow("an hour behind") << 3600.0 << false;
}

void TestPlayerStates::dvrRelease()
{
    QFETCH(double, behind);
    QFETCH(bool, goLive);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(0);
    c.dvrEnabled = true;
    c.dvrArchiveDays = 3;
    openAndWait(c);
    QTRY_VERIFY(p->isDvrActive());
    QSignalSpy live(p, &Player::goLiveRequested);
    QSignalSpy timeshift(p, &Player::timeshiftSeekRequested);
    // The slider counts from the start of the window, so 86400 is the live edge and 30 s behind is
    // 86370. A timeshift request carries the UTC second instead: an hour behind gives
    // 1,700,000,000 - 3600 = 1,699,996,400.
    p->onSeekReleased(86400.0 - behind);
    QCOMPARE(live.count(), goLive ? 1 : 0);
    QCOMPARE(timeshift.count(), goLive ? 0 : 1);
    if (!goLive)
        QCOMPARE(timeshift.at(0).at(0).toLongLong(), m_now / 1000 - qint64(behind));
}

// How far behind live the picture is: the time since the timeshift's start less the position in
// it, 600 - 100 = 500 s. Without a start time it can't be worked out and is shown as 0.
void TestPlayerStates::timeshiftBehind_data()
{
    QTest::addColumn<qint64>("startAgo");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("behind");
    QTest::newRow("no start time") << qint64(-1) << 100.0 << 0.0;
    QTest::newRow("started 600 s ago") << qint64(600) << 100.0 << 500.0;
}

void TestPlayerStates::timeshiftBehind()
{
    QFETCH(qint64, startAgo);
    QFETCH(double, position);
    QFETCH(double, behind);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(3);
    c.dvrEnabled = true;
    // The -1 of the first row becomes a start time of 0, which means that none is known. The
    // others count back from m_now, which stands still here, so the 500 s are exact however long
    // the test takes.
    c.timeshiftStartUtc = startAgo < 0 ? 0 : m_now / 1000 - startAgo;
    openAndWait(c);
    emit p->surface()->positionChanged(position);
    QTRY_COMPARE(m_chrome->dvrBehind, behind);
}

// The offer needs both a saved place above 0 and a title one can return to, a movie or an episode.
// A saved place on a live channel or a timeshift is ignored.
void TestPlayerStates::resumeOffer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("resume");
    QTest::addColumn<bool>("offered");
    QTest::newRow("movie without a saved place") << 1 << 0.0 << false;
    QTest::newRow("live channel") << 0 << 300.0 << false;
    QTest::newRow("timeshift") << 3 << 300.0 << false;
    QTest::newRow("episode") << 2 << 300.0 << true;
    QTest::newRow("movie") << 1 << 42.5 << true;
}

void TestPlayerStates::resumeOffer()
{
    QFETCH(int, kind);
    QFETCH(double, resume);
    QFETCH(bool, offered);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(kind);
    c.resumeSeconds = resume;
    openAndWait(c);
    QCOMPARE(m_chrome->resumeOffers, 0);
    emit p->surface()->playingStarted();
    // The playing event can come more than once for one play, and the card must not be offered
    // again.
    emit p->surface()->playingStarted();
    QCOMPARE(m_chrome->resumeOffers, offered ? 1 : 0);
    QCOMPARE(m_chrome->isCardVisible(Card::Resume), offered);
    if (offered) {
        QCOMPARE(m_chrome->resumePosition, resume);
        // The duration may become known after the card is up, so the player has to pass it on to
        // the card then.
        emit p->surface()->durationChanged(1234);
        QCOMPARE(m_chrome->resumeDuration, 1234.0);
    }
}

// A saved place past the end is pulled back to a second before it: 400 in a title of 310.5 s gives
// 309.5. Without a duration there is nothing to measure against, and 400 is used as it is. The
// target is text because the log line is compared with it.
void TestPlayerStates::resumeContinue_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("resume");
    QTest::addColumn<QString>("seek");
    QTest::newRow("capped a second before the end") << 310.5 << 400.0 << "309.5";
    QTest::newRow("duration unknown") << 0.0 << 400.0 << "400";
    QTest::newRow("inside the title") << 3600.0 << 120.0 << "120";
}

void TestPlayerStates::resumeContinue()
{
    QFETCH(double, duration);
    QFETCH(double, resume);
    QFETCH(QString, seek);
    Player *p = makePlayer();
    PlaybackContext c = contextOf(1);
    c.resumeSeconds = resume;
    openAndWait(c);
    emit p->surface()->durationChanged(duration);
    // The stream can be sought before the user answers, so Continue seeks directly.
    // resumeContinueBeforeSeekable() covers the other order.
    emit p->surface()->seekableChanged(true);
    emit p->surface()->playingStarted();
    QVERIFY(m_chrome->isCardVisible(Card::Resume));
    p->onResumeContinue();
    QVERIFY(m_log->contains(QStringLiteral("resume seeking to seconds=%1").arg(seek)));
    QCOMPARE(m_chrome->seekPosition, seek.toDouble());
    QVERIFY(!m_chrome->isCardVisible(Card::Resume));
}

void TestPlayerStates::resumeContinueBeforeSeekable()
{
    Player *p = makePlayer();
    PlaybackContext c = contextOf(2);
    c.resumeSeconds = 300;
    openAndWait(c);
    emit p->surface()->playingStarted();
    p->onResumeContinue();
    QVERIFY(m_log->contains(QStringLiteral("resume deferred until seekable seconds=300")));
    // Until the stream can be sought, the place waits here. It goes back to -1 once used, so a
    // later seekable event doesn't jump again.
    QCOMPARE(p->pendingSeekSeconds(), 300.0);
    emit p->surface()->seekableChanged(true);
    QVERIFY(m_log->contains(QStringLiteral("scene jump seeking seconds=300")));
    QCOMPARE(p->pendingSeekSeconds(), -1.0);
}

void TestPlayerStates::autoResumeSeeksAtSeekable()
{
    Player *p = makePlayer();
    PlaybackContext c = contextOf(1);
    c.resumeSeconds = 75;
    c.autoResume = true;
    openAndWait(c);
    // The place is pending from the play on, without a question to the user. The seekable event
    // then carries it out in the way a deferred Continue is.
    QCOMPARE(p->pendingSeekSeconds(), 75.0);
    emit p->surface()->playingStarted();
    QCOMPARE(m_chrome->resumeOffers, 0);
    emit p->surface()->seekableChanged(true);
    QVERIFY(m_log->contains(QStringLiteral("scene jump seeking seconds=75")));
    QCOMPARE(m_chrome->seekPosition, 75.0);
}

void TestPlayerStates::resumeDismissed()
{
    Player *p = makePlayer();
    QSignalSpy declined(p, &Player::resumeDeclined);
    PlaybackContext c = contextOf(2);
    c.resumeSeconds = 300;
    openAndWait(c);
    emit p->surface()->playingStarted();
    p->onResumeDismissed();
    QCOMPARE(declined.count(), 1);
    p->stop();
    // The stream is gone after the stop, so a dismissal that arrives late is not reported: the
    // count stays at 1.
    p->onResumeDismissed();
    QCOMPARE(declined.count(), 1);
}

void TestPlayerStates::endedCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("displayed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("movie") << 1 << true << true;
    QTest::newRow("movie while hidden") << 1 << false << false;
    QTest::newRow("live") << 0 << true << false;
}

// The card needs the Ended state, a kind that has an end, and a player on display. Each row but
// the first lacks one of these, and later lines change the display mode and the suppression to see
// that the card follows.
void TestPlayerStates::endedCard()
{
    QFETCH(int, kind);
    QFETCH(bool, displayed);
    QFETCH(bool, shown);
    Player *p = makePlayer();
    openAndWait(contextOf(kind));
    if (!displayed)
        p->setDisplayMode(Player::Hidden);
    emit p->surface()->playingStarted();
    emit p->surface()->framePresented();
    // A live stream gets to Ended only through a stop event once its end was reported.
    player::LiveReconnectConfig::save({false, 3, 500});
    // The movie has reported no duration, so its end can't be called early and counts as the real
    // one. The stop event that follows must not disturb the state.
    emit p->surface()->streamEndReached();
    emit p->surface()->streamStopped();
    QCOMPARE(p->state() == Player::Ended, kind != 0);
    QCOMPARE(m_chrome->isCardVisible(Card::Ended), shown);
    if (!displayed && kind != 0) {
        // Showing the player again re-evaluates the card.
        p->setDisplayMode(Player::Embedded);
        QVERIFY(m_chrome->isCardVisible(Card::Ended));
    }
    if (m_chrome->isCardVisible(Card::Ended)) {
        // Suppression hides the card without touching the state, so lifting it brings the card
        // back.
        p->setEndedOverlaySuppressed(true);
        QVERIFY(!m_chrome->isCardVisible(Card::Ended));
        p->setEndedOverlaySuppressed(false);
        QVERIFY(m_chrome->isCardVisible(Card::Ended));
        QSignalSpy restart(p, &Player::restartRequested);
        // The player doesn't restart the title by itself: it asks through restartRequested and
        // takes the card down.
        p->onEndedReplay();
        QCOMPARE(restart.count(), 1);
        QVERIFY(!m_chrome->isCardVisible(Card::Ended));
    }
}

void TestPlayerStates::earlyEndKeepsThePlace()
{
    Player *p = makePlayer();
    openAndWait(contextOf(1));
    emit p->surface()->durationChanged(1000);
    emit p->surface()->playingStarted();
    emit p->surface()->positionChanged(400);
    // The end arrives at 400 of 1000 s, so it is taken for a lost connection. The position and
    // duration are kept, so that the place is not lost with it.
    emit p->surface()->streamEndReached();
    QCOMPARE(p->state(), Player::Error);
    QVERIFY(!m_chrome->isCardVisible(Card::Ended));
    QCOMPARE(m_chrome->errorDetail, QStringLiteral("The connection closed before the end of the title."));
    QCOMPARE(p->position(), 400.0);
    QCOMPARE(p->duration(), 1000.0);
    // At 95 % the same end is the end.
    openAndWait(contextOf(1));
    emit p->surface()->durationChanged(1000);
    emit p->surface()->playingStarted();
    emit p->surface()->positionChanged(950);
    emit p->surface()->streamEndReached();
    QCOMPARE(p->state(), Player::Ended);
}

void TestPlayerStates::bufferingSpinnerDoesNotBlink()
{
    Player *p = makePlayer();
    openAndWait(contextOf(1));
    // The spinner is there from the opening on, before any buffering event. The loop below starts
    // from a visible spinner.
    QVERIFY(m_chrome->isCardVisible(Card::Buffering));
    // Found by its object name, so renaming the timer in the player breaks this test at the next
    // line.
    auto *hideTimer = p->findChild<QTimer *>(QStringLiteral("bufferingHideTimer"));
    QVERIFY(hideTimer);
    // Drops the change that first showed the spinner; from here on an empty list means that it did
    // not blink.
    m_chrome->visibilityChanges.clear();

    // Buffering stops and starts again before the hide delay (40 ms here)
    // can pass: the events come one after the other, with no turn of the
    // event loop between them, however busy the machine. After each, the
    // loop runs until no hide is pending any more, and the spinner must not
    // have gone: a hide that stayed due from the short stop would show as a
    // blink here.
    VideoSurface *s = p->surface();
    for (int i = 0; i < 3; ++i) {
        // The first round ends the opening phase with a start and a picture. The later rounds
        // begin in buffering, which a bufferingChanged(false) ends.
        if (i == 0) {
            emit s->playingStarted();
            emit s->framePresented();
        } else {
            emit s->bufferingChanged(false);
        }
        QVERIFY(!p->bufferingConditionHolds());
        emit s->bufferingChanged(true);
        QVERIFY(p->bufferingConditionHolds());
        QTRY_VERIFY(!hideTimer->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(m_chrome->changesOf(Card::Buffering), QList<bool>());
    }

    // Buffering that ends for good takes the spinner away after the delay, once.
    emit s->bufferingChanged(false);
    QTRY_VERIFY(!m_chrome->isCardVisible(Card::Buffering));
    QCOMPARE(m_chrome->changesOf(Card::Buffering), QList<bool>{false});
}

void TestPlayerStates::errorCardHidesTheSpinner()
{
    Player *p = makePlayer();
    openAndWait(contextOf(1));
    emit p->surface()->playingStarted();
    emit p->surface()->bufferingChanged(true);
    QVERIFY(m_chrome->isCardVisible(Card::Buffering));
    emit p->surface()->errorMessage(QStringLiteral("decoder gave up"));
    QVERIFY(m_chrome->isCardVisible(Card::Error));
    // The error card is there at once, while the spinner may take its hide delay, so this check
    // waits.
    QTRY_VERIFY(!m_chrome->isCardVisible(Card::Buffering));
}

void TestPlayerStates::settingsFollowTheScope()
{
    player::MediaSettings a;
    a.aspect = QStringLiteral("4:3");
    player::settingsstore::save(QStringLiteral("pl-a"), a);
    player::MediaSettings b;
    b.aspect = QStringLiteral("16:9");
    b.deinterlace = QStringLiteral("yadif");
    b.deinterlaceState = 1;
    player::settingsstore::save(QStringLiteral("pl-b"), b);

    Player *p = makePlayer();
    PlaybackContext c = contextOf(1);
    c.settingsScope = QStringLiteral("pl-a");
    openAndWait(c);
    // Another stream in the same scope: the settings stay as they are and are not read again,
    // which the count of 1 below shows. A new scope loads its own.
    c.url = QStringLiteral("http://127.0.0.1:9/other.mp4");
    openAndWait(c);
    QCOMPARE(m_log->count(QStringLiteral("media settings loaded scope=\"pl-a\"")), 1);
    QCOMPARE(p->currentMediaSettings(), a);
    c.settingsScope = QStringLiteral("pl-b");
    openAndWait(c);
    QCOMPARE(p->currentMediaSettings(), b);
    QVERIFY(p->deinterlaceMediaOptions().contains(QStringLiteral(":deinterlace-mode=yadif")));
}

// Without a scope there is no key to save under. The edit still applies to the player, but nothing
// is written and the chrome does not flash as if it had been saved.
void TestPlayerStates::emptyScopeSavesNothing()
{
    Player *p = makePlayer();
    p->onAspectRatioSelected(QStringLiteral("21:9"));
    p->saveMediaSettings();
    QCOMPARE(m_chrome->flashes, 0);
    QVERIFY(QSettings().allKeys().filter(QStringLiteral("videosettings")).isEmpty());
    p->setSettingsScope(QStringLiteral("pl-a"));
    p->onAspectRatioSelected(QStringLiteral("21:9"));
    p->saveMediaSettings();
    QCOMPARE(m_chrome->flashes, 1);
    QCOMPARE(player::settingsstore::load(QStringLiteral("pl-a")).aspect, QStringLiteral("21:9"));
}

void TestPlayerStates::equalizerEditsWithoutEngine()
{
    Player *p = makePlayer();
    // A band far past the list grows it with flat bands and makes the curve custom.
    p->onEqualizerBandChanged(9, 4.5f);
    // Ten bands for an edit of band 9: the missing ones are filled with 0 dB up to the edited one.
    // A preset of -1 marks the curve as the user's own, and the edit switches the equalizer on.
    player::MediaSettings m = p->currentMediaSettings();
    QCOMPARE(m.eqBands.size(), 10);
    QCOMPARE(m.eqBands.at(9), 4.5f);
    QCOMPARE(m.eqBands.at(3), 0.0f);
    QCOMPARE(m.eqPreset, -1);
    QVERIFY(m.eqEnabled);
    QVERIFY(m_chrome->eqEnabled);
    QCOMPARE(m_chrome->eqPresetIndex, -1);
    // Preset 0 is flat: one 0 dB band per band the engine reports, and an
    // engine not started yet reports none.
    p->onEqualizerPresetSelected(0);
    m = p->currentMediaSettings();
    QVERIFY(m.eqBands.isEmpty());
    QCOMPARE(m_chrome->eqPresetIndex, 0);
    QCOMPARE(m.eqPreset, 0);
    QCOMPARE(m.eqPreamp, 0.0f);
    // Without a video settings card the card's edits are not taken.
    auto chrome = std::make_unique<RecordingChrome>();
    // The new chrome reports that it has no video settings card. m_chrome still points to the
    // first one, so nothing reads it from here on.
    chrome->absent.insert(Card::VideoSettings);
    p->setChrome(std::move(chrome));
    p->onEqualizerPreampChanged(6.0f);
    QCOMPARE(p->currentMediaSettings().eqPreamp, 0.0f);
}

void TestPlayerStates::deinterlaceOptions()
{
    Player *p = makePlayer();
    // The default leaves the choice to the engine: -1 with the mode "auto". An edit replaces both
    // values together.
    QCOMPARE(p->deinterlaceMediaOptions(),
             (QStringList{QStringLiteral(":deinterlace=-1"), QStringLiteral(":deinterlace-mode=auto")}));
    p->onDeinterlaceChanged(0, QStringLiteral("blend"));
    QCOMPARE(p->deinterlaceMediaOptions(),
             (QStringList{QStringLiteral(":deinterlace=0"), QStringLiteral(":deinterlace-mode=blend")}));
    QStringList options;
    // Replaces the recorder from makePlayer(), as this test is about the options. m_opened no
    // longer grows after this, so openAndWait() can't be used and the wait below looks at the
    // options.
    p->setSurfaceOpenForTesting([&](const QString &, const QString &, const QStringList &o) { options = o; });
    PlaybackContext c = contextOf(1);
    c.mediaOptions = {QStringLiteral(":http-user-agent=x")};
    p->play(c);
    QTRY_VERIFY(!options.isEmpty());
    // The stream's own options come first, and the player's deinterlace options are added behind
    // them.
    QCOMPARE(options, (QStringList{QStringLiteral(":http-user-agent=x"), QStringLiteral(":deinterlace=0"),
                                   QStringLiteral(":deinterlace-mode=blend")}));
}

void TestPlayerStates::restoreDefaultsSaves()
{
    player::MediaSettings a;
    a.aspect = QStringLiteral("4:3");
    a.eqEnabled = true;
    player::settingsstore::save(QStringLiteral("pl-a"), a);
    Player *p = makePlayer();
    p->setSettingsScope(QStringLiteral("pl-a"));
    QCOMPARE(p->currentMediaSettings(), a);
    // Restoring applies the defaults and saves them in the same step, without a call to
    // saveMediaSettings(). The scope, the player and the stored copy then agree.
    p->restoreDefaultMediaSettings();
    QCOMPARE(p->currentMediaSettings(), player::settingsstore::defaults());
    QCOMPARE(player::settingsstore::load(QStringLiteral("pl-a")), player::settingsstore::defaults());
    QCOMPARE(QSettings().value(QStringLiteral("lumivex/playlist/pl-a/videosettings/seeded")).toBool(), true);
    QCOMPARE(m_chrome->flashes, 1);
}

void TestPlayerStates::shutdownStopsEverything()
{
    Player *p = makePlayer();
    p->shutdownEngine();
    QVERIFY(m_log->contains(QStringLiteral("shutdown engine")));
    // Emptied so that the check after the second shutdown can only find a line written since.
    m_log->clear();
    // After the shutdown these calls must have no effect: nothing opens, the state stays Idle, and
    // the volume of 100 shows that the mute was ignored as well.
    p->play(contextOf(1));
    p->stop();
    p->toggleMute();
    QTest::qWait(80);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(p->state(), Player::Idle);
    QCOMPARE(p->volume(), 100);
    // A second shutdown does nothing and logs nothing, so an owner may call it without asking
    // whether it was done before.
    p->shutdownEngine();
    QVERIFY(!m_log->contains(QStringLiteral("shutdown engine")));
    QVERIFY(p->surface()->isShutDown());
    // The widget itself lives on after its engine, and plain properties such as the title still
    // work.
    p->setTitle(QStringLiteral("Still here"));
    QCOMPARE(p->title(), QStringLiteral("Still here"));
}

void TestPlayerStates::idleLogoByPreset_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("logo");
    QTest::newRow("live preview") << 0 << true;
    QTest::newRow("multi-screen") << 1 << false;
    QTest::newRow("detail page") << 2 << true;
}

void TestPlayerStates::idleLogoByPreset()
{
    QFETCH(int, preset);
    QFETCH(bool, logo);
    const Player::Config config = preset == 0   ? Player::Config::makeForLivePreview()
                                  : preset == 1 ? Player::Config::makeForMultiScreen()
                                                : Player::Config::makeForDetailPage();
    Player *p = makePlayer(config);
    openAndWait(contextOf(1));
    emit p->surface()->playingStarted();
    QVERIFY(!m_chrome->isCardVisible(Card::IdleLogo));
    p->stop();
    QCOMPARE(m_chrome->isCardVisible(Card::IdleLogo), logo);
    // A poster on screen takes the logo's place.
    p->resetToIdle();
    p->setPosterReady(QImage(16, 9, QImage::Format_RGB32));
    QVERIFY(m_chrome->isCardVisible(Card::Poster));
    QVERIFY(!m_chrome->isCardVisible(Card::IdleLogo));
    // Without the poster the card falls back to what the preset wants: the logo, or nothing on the
    // multi-screen page.
    p->clearPosterReady();
    QCOMPARE(m_chrome->isCardVisible(Card::IdleLogo), logo);
}

void TestPlayerStates::posterOnlyWhileIdle()
{
    Player *p = makePlayer();
    p->play(contextOf(1));
    // The player is already Connecting here, before the open, so a poster that finishes loading
    // late must not cover the stream that is about to start.
    p->setPosterReady(QImage(16, 9, QImage::Format_RGB32));
    QVERIFY(!m_chrome->isCardVisible(Card::Poster));
    p->resetToIdle();
    p->setPosterReady(QImage(16, 9, QImage::Format_RGB32));
    QVERIFY(m_chrome->isCardVisible(Card::Poster));
    // The controls stay fully faded out while the poster is shown.
    QCOMPARE(p->chromeOpacity(), 0.0);
    // Playback hides it.
    openAndWait(contextOf(1));
    emit p->surface()->playingStarted();
    QVERIFY(!m_chrome->isCardVisible(Card::Poster));
}

// Makes the application object that m_host, being a widget, needs, and then runs the slots above.
// The .moc include after it is required because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestPlayerStates)
#include "tst_playerstates.moc"
