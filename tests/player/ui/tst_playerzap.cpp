#include "RecordingChrome.h"
#include "engine/VlcControllerAccess.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/Vlc3xEngineBase.h"
#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;

namespace {

player::VlcController *controllerOf(const Player &p)
{
    auto *engine = qobject_cast<player::Vlc3xEngineBase *>(p.surface() ? p.surface()->engine() : nullptr);
    return engine ? engine->controller() : nullptr;
}

player::VlcVideoWidget *videoWidgetOf(const Player &p)
{
    return p.surface() && p.surface()->engine()
               ? qobject_cast<player::VlcVideoWidget *>(p.surface()->engine()->videoWidget())
               : nullptr;
}

// Stands between the controller and libVLC where a player that has played a
// stream is stopped (libvlc_media_player_stop, or a set_media that stops
// the stream before) off the GUI thread: such a stop waits until the test
// lets it go, as a stop that waits for libVLC's video output does, only for
// as long as the test wants. Such a stop on the GUI thread is counted (it
// would freeze the window) and not held. Also records the sound settings
// each player was given last.
class LibVlcProbe
{
public:
    static LibVlcProbe &instance()
    {
        static LibVlcProbe probe;
        return probe;
    }

    void install(player::VlcController &c)
    {
        player::VlcApi *api = player::VlcControllerAccess::api(c);
        std::lock_guard lock(m_mutex);
        m_held = true;
        m_pendingStops = 0;
        m_guiThreadStops = 0;
        m_hadMedia.clear();
        m_volume.clear();
        m_mute.clear();
        // The player made before this is counted as alive.
        m_live = 1;
        m_new = api->libvlc_media_player_new;
        m_release = api->libvlc_media_player_release;
        m_stop = api->libvlc_media_player_stop;
        m_setMedia = api->libvlc_media_player_set_media;
        m_setVolume = api->libvlc_audio_set_volume;
        m_setMute = api->libvlc_audio_set_mute;
        api->libvlc_media_player_new = &LibVlcProbe::newPlayer;
        api->libvlc_media_player_release = &LibVlcProbe::release;
        api->libvlc_media_player_stop = &LibVlcProbe::stop;
        api->libvlc_media_player_set_media = &LibVlcProbe::setMedia;
        api->libvlc_audio_set_volume = &LibVlcProbe::setVolume;
        api->libvlc_audio_set_mute = &LibVlcProbe::setMute;
    }

    void setHeld(bool held)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_changed.notify_all();
    }
    // Media players made and not released yet.
    int livePlayers() const
    {
        std::lock_guard lock(m_mutex);
        return m_live;
    }
    int pendingStops() const
    {
        std::lock_guard lock(m_mutex);
        return m_pendingStops;
    }
    // Stops of a player that had played, made on the GUI thread.
    int guiThreadStops() const
    {
        std::lock_guard lock(m_mutex);
        return m_guiThreadStops;
    }
    int volumeOf(libvlc_media_player_t *p) const { return valueOf(m_volume, p); }
    int muteOf(libvlc_media_player_t *p) const { return valueOf(m_mute, p); }

private:
    int valueOf(const std::map<libvlc_media_player_t *, int> &values, libvlc_media_player_t *p) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = values.find(p);
        return it == values.end() ? -1 : it->second;
    }

    // Waits while stops are held, when `p` has played and this is not the
    // GUI thread.
    void holdStopOf(libvlc_media_player_t *p)
    {
        std::unique_lock lock(m_mutex);
        if (!m_hadMedia.count(p))
            return;
        if (QThread::currentThread() == qApp->thread()) {
            ++m_guiThreadStops;
            return;
        }
        ++m_pendingStops;
        m_changed.wait(lock, [this] { return !m_held; });
        --m_pendingStops;
    }

    static libvlc_media_player_t *newPlayer(libvlc_instance_t *vlc)
    {
        LibVlcProbe &self = instance();
        libvlc_media_player_t *p = self.m_new(vlc);
        std::lock_guard lock(self.m_mutex);
        if (p)
            ++self.m_live;
        return p;
    }
    static void release(libvlc_media_player_t *p)
    {
        LibVlcProbe &self = instance();
        self.m_release(p);
        std::lock_guard lock(self.m_mutex);
        --self.m_live;
    }
    static void stop(libvlc_media_player_t *p)
    {
        LibVlcProbe &self = instance();
        self.holdStopOf(p);
        self.m_stop(p);
    }
    static void setMedia(libvlc_media_player_t *p, libvlc_media_t *m)
    {
        LibVlcProbe &self = instance();
        self.holdStopOf(p);
        self.m_setMedia(p, m);
        std::lock_guard lock(self.m_mutex);
        self.m_hadMedia.insert(p);
    }
    static int setVolume(libvlc_media_player_t *p, int volume)
    {
        LibVlcProbe &self = instance();
        {
            std::lock_guard lock(self.m_mutex);
            self.m_volume[p] = volume;
        }
        return self.m_setVolume(p, volume);
    }
    static void setMute(libvlc_media_player_t *p, int mute)
    {
        LibVlcProbe &self = instance();
        {
            std::lock_guard lock(self.m_mutex);
            self.m_mute[p] = mute;
        }
        self.m_setMute(p, mute);
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_pendingStops = 0;
    int m_guiThreadStops = 0;
    int m_live = 0;
    std::set<libvlc_media_player_t *> m_hadMedia;
    std::map<libvlc_media_player_t *, int> m_volume;
    std::map<libvlc_media_player_t *, int> m_mute;
    decltype(&::libvlc_media_player_new) m_new = nullptr;
    decltype(&::libvlc_media_player_release) m_release = nullptr;
    decltype(&::libvlc_media_player_stop) m_stop = nullptr;
    decltype(&::libvlc_media_player_set_media) m_setMedia = nullptr;
    decltype(&::libvlc_audio_set_volume) m_setVolume = nullptr;
    decltype(&::libvlc_audio_set_mute) m_setMute = nullptr;
};

// Lets every held stop go when a test ends, passed or not, before its
// player is closed.
struct StopsReleased
{
    ~StopsReleased() { LibVlcProbe::instance().setHeld(false); }
};

// A channel whose picture is one colour throughout, with sound.
QString colourClip(const QString &colour)
{
    return testsupport::TestMedia::lavfiClip(QStringLiteral("zapcolour_") + colour,
                                             QStringLiteral("color=c=%1:size=320x180:rate=25").arg(colour),
                                             QStringLiteral("sine=frequency=440:sample_rate=48000"), 20, 25);
}

// The colour the video widget shows in its middle: "red", "green", "blue"
// or "none".
QString shownColour(player::VlcVideoWidget *w)
{
    const QImage image = w->grabPicture();
    if (image.isNull())
        return QStringLiteral("none");
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
        return QStringLiteral("red");
    if (c.green() > 100 && c.red() < 100 && c.blue() < 100)
        return QStringLiteral("green");
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
        return QStringLiteral("blue");
    return QStringLiteral("none");
}

PlaybackContext liveChannel(const QString &title, const QUrl &url)
{
    PlaybackContext c;
    c.kind = 0;
    c.title = title;
    c.url = url.toString();
    return c;
}

// Gives the player the recording chrome and a small embedded picture, and
// shows it; whether it came on screen.
bool showEmbedded(Player &player)
{
    player.setChrome(std::make_unique<playertest::RecordingChrome>());
    player.resize(480, 270);
    player.setDisplayMode(Player::Embedded);
    return QTest::qWaitForWindowExposed(&player, testsupport::kWindowWaitMs);
}

// Starts the player's engine ahead of the first channel and hands back its
// controller (null when there is none).
player::VlcController *warmedController(Player &player)
{
    player.warmupEngine();
    return controllerOf(player);
}

// Shows the player, puts the probe between its controller and libVLC, and
// plays "/before.ts" of `server` until `frames` has its first picture; the
// controller, or null when any of it failed.
player::VlcController *playingBeforeWithProbe(Player &player, const testsupport::HttpServer &server,
                                              QSignalSpy &frames)
{
    if (!showEmbedded(player))
        return nullptr;
    player::VlcController *controller = warmedController(player);
    if (!controller)
        return nullptr;
    LibVlcProbe::instance().install(*controller);
    player.play(liveChannel(QStringLiteral("before"), server.url(QStringLiteral("/before.ts"))));
    return QTest::qWaitFor([&] { return !frames.isEmpty(); }, 20000) ? controller : nullptr;
}

// Two channels, "/before.ts" and "/next.ts", each the TS test clip served whole.
void routeBeforeAndNext(testsupport::HttpServer &server)
{
    server.route(QStringLiteral("/before.ts"),
                 HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
    server.route(QStringLiteral("/next.ts"),
                 HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
}

} // namespace

// Changing channels on the real engine: libVLC plays clips from loopback
// servers into the player's video surface, drawn under X.
class TestPlayerZap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstPictureIsTheNewChannels();
    void newChannelStartsWhileTheOldOneStillStops();
    void closingWhileAnOldChannelStopsLeavesNoPlayer();
    void stoppingLeavesTheWindowFreeAndTheNextChannelStarts_data();
    void stoppingLeavesTheWindowFreeAndTheNextChannelStarts();
    void fastZappingEndsOnTheLastChannelWithItsSettings_data();
    void fastZappingEndsOnTheLastChannelWithItsSettings();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
};

void TestPlayerZap::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
}

void TestPlayerZap::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    m_log = std::make_unique<testsupport::LogCapture>();
}

void TestPlayerZap::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.reset();
    m_home.reset();
}

void TestPlayerZap::firstPictureIsTheNewChannels()
{
    // The channel before: its server answers only when the test lets it go,
    // so that channel starts playing while the next one is already asked for.
    testsupport::HttpServer before;
    HttpResponse late = HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
    late.hold = true;
    before.route(QStringLiteral("/before.ts"), late);
    // The next channel's server answers nothing until it is let go.
    testsupport::HttpServer next;
    HttpResponse held = HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
    held.hold = true;
    next.route(QStringLiteral("/next.ts"), held);

    Player player(Player::Config::makeForLivePreview());
    QVERIFY(showEmbedded(player));
    QSignalSpy frames(&player, &Player::framePresented);

    PlaybackContext channel;
    channel.kind = 0;
    channel.title = QStringLiteral("before");
    channel.url = before.url(QStringLiteral("/before.ts")).toString();
    player.play(channel);
    // libVLC waits for the stream, which the player's relay asked for.
    QVERIFY(before.waitForRequests(1, 20000));

    channel.title = QStringLiteral("next");
    channel.url = next.url(QStringLiteral("/next.ts")).toString();
    player.play(channel);
    QVERIFY(next.waitForRequests(1, 20000));

    // The channel before's server now answers, while the next one's is
    // silent: the relay no longer serves the replaced channel, or the
    // engine, if it still reads it, plays it for nobody.
    before.release();
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !frames.isEmpty() ||
                   m_log->contains(QStringLiteral("playing of a replaced stream ignored")) ||
                   before.bodyBytesSent() > 0 || next.requestCount() >= 2;
        },
        20000));
    // No picture can be the next channel's yet: its server has sent nothing.
    QCOMPARE(frames.count(), 0);

    next.release();
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
    QCOMPARE(player.state(), Player::Playing);
    player.shutdownEngine();
}

void TestPlayerZap::newChannelStartsWhileTheOldOneStillStops()
{
    testsupport::HttpServer server;
    routeBeforeAndNext(server);

    Player player(Player::Config::makeForLivePreview());
    LibVlcProbe &probe = LibVlcProbe::instance();
    StopsReleased released;
    QSignalSpy frames(&player, &Player::framePresented);
    player::VlcController *controller = playingBeforeWithProbe(player, server, frames);
    QVERIFY(controller);

    // The channel before cannot finish stopping until the test lets it; the
    // next one is asked of its server (by the player's relay, for libVLC)
    // and shows its picture all the same.
    frames.clear();
    player.play(liveChannel(QStringLiteral("next"), server.url(QStringLiteral("/next.ts"))));
    QTRY_VERIFY_WITH_TIMEOUT(server.requestCount(QStringLiteral("/next.ts")) >= 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
    QCOMPARE(probe.pendingStops(), 1);
    QCOMPARE(player.state(), Player::Playing);
    // The old player is still alive, stopping.
    QCOMPARE(probe.livePlayers(), 2);

    probe.setHeld(false);
    QTRY_COMPARE_WITH_TIMEOUT(probe.livePlayers(), 1, 20000);
    player.shutdownEngine();
}

void TestPlayerZap::closingWhileAnOldChannelStopsLeavesNoPlayer()
{
    testsupport::HttpServer server;
    routeBeforeAndNext(server);
    LibVlcProbe &probe = LibVlcProbe::instance();
    StopsReleased released;
    {
        Player player(Player::Config::makeForLivePreview());
        QSignalSpy frames(&player, &Player::framePresented);
        QVERIFY(playingBeforeWithProbe(player, server, frames));
        player.play(liveChannel(QStringLiteral("next"), server.url(QStringLiteral("/next.ts"))));
        QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 1, 20000);

        // Closing does not wait for the old channel's stop, which still
        // cannot end.
        player.shutdownEngine();
        QCOMPARE(probe.pendingStops(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(probe.pendingStops(), 1);
    QCOMPARE(probe.livePlayers(), 1);

    // The old player ends after the player and its picture are gone; its
    // last calls reach nothing of them.
    probe.setHeld(false);
    QTRY_COMPARE_WITH_TIMEOUT(probe.livePlayers(), 0, 20000);
}

void TestPlayerZap::stoppingLeavesTheWindowFreeAndTheNextChannelStarts_data()
{
    QTest::addColumn<bool>("close");
    // The Stop row of the live list's menu and the sleep timer stop the
    // player; its close button and leaving the page reset it.
    QTest::newRow("stop") << false;
    QTest::newRow("close") << true;
}

void TestPlayerZap::stoppingLeavesTheWindowFreeAndTheNextChannelStarts()
{
    QFETCH(bool, close);
    testsupport::HttpServer server;
    routeBeforeAndNext(server);

    Player player(Player::Config::makeForLivePreview());
    LibVlcProbe &probe = LibVlcProbe::instance();
    StopsReleased released;
    QSignalSpy frames(&player, &Player::framePresented);
    player::VlcController *controller = playingBeforeWithProbe(player, server, frames);
    QVERIFY(controller);
    libvlc_media_player_t *stopped = controller->mediaPlayer();

    if (close)
        player.resetToIdle();
    else
        player.stop();
    QCOMPARE(player.state(), close ? Player::Idle : Player::Stopped);
    // The stream stops in the background, silent at once; the window never
    // waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 1, 20000);
    QCOMPARE(probe.guiThreadStops(), 0);
    QCOMPARE(probe.muteOf(stopped), 1);
    QVERIFY(controller->mediaPlayer() != stopped);

    // The next channel doesn't wait for that stop either.
    frames.clear();
    player.play(liveChannel(QStringLiteral("next"), server.url(QStringLiteral("/next.ts"))));
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
    QCOMPARE(player.state(), Player::Playing);
    QCOMPARE(probe.pendingStops(), 1);

    probe.setHeld(false);
    QTRY_COMPARE_WITH_TIMEOUT(probe.livePlayers(), 1, 20000);
    QCOMPARE(probe.guiThreadStops(), 0);
    player.shutdownEngine();
}

void TestPlayerZap::fastZappingEndsOnTheLastChannelWithItsSettings_data()
{
    QTest::addColumn<bool>("muteButton");
    QTest::addColumn<int>("volume"); // what libVLC is given
    QTest::addColumn<int>("mute");

    // The volume slider at 40.
    QTest::newRow("volume") << false << 40 << 0;
    // The slider at 40, then the mute button (volume 0, muted).
    QTest::newRow("muted") << true << 0 << 1;
}

void TestPlayerZap::fastZappingEndsOnTheLastChannelWithItsSettings()
{
    QFETCH(bool, muteButton);
    QFETCH(int, volume);
    QFETCH(int, mute);

    const QStringList colours = {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
    testsupport::HttpServer server;
    for (const QString &colour : colours) {
        const QString clip = colourClip(colour);
        QVERIFY(!clip.isEmpty());
        server.route(QStringLiteral("/%1.ts").arg(colour), HttpResponse::file(clip, "video/mp2t"));
    }

    Player player(Player::Config::makeForLivePreview());
    QVERIFY(showEmbedded(player));
    player::VlcController *controller = warmedController(player);
    player::VlcVideoWidget *widget = videoWidgetOf(player);
    QVERIFY(controller && widget);
    LibVlcProbe &probe = LibVlcProbe::instance();
    probe.install(*controller);
    probe.setHeld(false);
    QSignalSpy frames(&player, &Player::framePresented);

    // What a person set before changing channels.
    player.onVolumeSliderChanged(40);
    if (muteButton)
        player.onMuteToggleClicked();

    // Seven changes, each asked for 100 ms after the picture of the one before.
    constexpr int kChanges = 7;
    QString last;
    for (int i = 0; i < kChanges; ++i) {
        last = colours[i % colours.size()];
        frames.clear();
        player.play(liveChannel(last, server.url(QStringLiteral("/%1.ts").arg(last))));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        if (i + 1 < kChanges)
            QTest::qWait(100);
    }
    // From the last channel's first picture on, every picture shown is its own.
    for (int shown = 0; shown < 8; ++shown) {
        QCOMPARE(shownColour(widget), last);
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
    }
    QCOMPARE(player.state(), Player::Playing);
    QCOMPARE(player.isMuted(), muteButton);

    // The player that plays the last channel has the sound the person chose.
    libvlc_media_player_t *playing = controller->mediaPlayer();
    QCOMPARE(probe.volumeOf(playing), volume);
    QCOMPARE(probe.muteOf(playing), mute);

    // Nothing the old channels' players said reached the player: none of
    // them stopped "unexpectedly" for it.
    QVERIFY(!m_log->contains(QStringLiteral("stream stopped unexpectedly")));
    player.shutdownEngine();
    QTRY_COMPARE_WITH_TIMEOUT(probe.livePlayers(), 0, 20000);
}

QTEST_MAIN(TestPlayerZap)
#include "tst_playerzap.moc"
