#include "RealPlayerFixture.h"
#include "engine/VlcControllerAccess.h"
#include "engine/config/LiveReconnectConfig.h"
#include "engine/vlc/VlcController.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/Vlc3xEngineBase.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

using player::Player;
using testsupport::HttpResponse;

namespace {

// Stands between the controller and libVLC wherever a media or a media player
// changes hands. libVLC 3 counts the references to a media with plain reads
// and writes, and changes that count itself on the threads of every player
// that holds the media (its input thread, and the thread that stops or
// releases it). The probe notes each time the program changes the count of a
// media (retain or release) while a player that was given it still exists,
// and each media given to a second player while the first still holds it:
// either lets the two threads change the count at once.
// A stop of a player that had played waits, off the GUI thread, until the
// test lets it go, as a stop that waits for libVLC's video output does: the
// old player of a reconnect or a change of channel is then surely alive
// while the new one starts.
class MediaHandOverProbe
{
public:
    static MediaHandOverProbe &instance()
    {
        static MediaHandOverProbe probe;
        return probe;
    }

    void install(player::VlcController &c)
    {
        player::VlcApi *api = player::VlcControllerAccess::api(c);
        std::lock_guard lock(m_mutex);
        m_held = true;
        m_pendingStops = 0;
        m_faults.clear();
        m_given.clear();
        m_references.clear();
        m_hadMedia.clear();
        // The player made before this holds no media yet.
        m_live = 1;
        m_newMedia = api->libvlc_media_new_location;
        m_retain = api->libvlc_media_retain;
        m_releaseMedia = api->libvlc_media_release;
        m_newPlayer = api->libvlc_media_player_new;
        m_setMedia = api->libvlc_media_player_set_media;
        m_stop = api->libvlc_media_player_stop;
        m_releasePlayer = api->libvlc_media_player_release;
        api->libvlc_media_new_location = &MediaHandOverProbe::newMedia;
        api->libvlc_media_retain = &MediaHandOverProbe::retain;
        api->libvlc_media_release = &MediaHandOverProbe::releaseMedia;
        api->libvlc_media_player_new = &MediaHandOverProbe::newPlayer;
        api->libvlc_media_player_set_media = &MediaHandOverProbe::setMedia;
        api->libvlc_media_player_stop = &MediaHandOverProbe::stop;
        api->libvlc_media_player_release = &MediaHandOverProbe::releasePlayer;
    }

    void setHeld(bool held)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_changed.notify_all();
    }
    int pendingStops() const
    {
        std::lock_guard lock(m_mutex);
        return m_pendingStops;
    }
    int livePlayers() const
    {
        std::lock_guard lock(m_mutex);
        return m_live;
    }
    // Media made since the probe was installed whose references the program
    // has not all given back.
    int mediaKept() const
    {
        std::lock_guard lock(m_mutex);
        int kept = 0;
        for (const auto &[media, count] : m_references)
            kept += count > 0 ? 1 : 0;
        return kept;
    }
    int mediaMade() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_references.size());
    }
    QStringList faults() const
    {
        std::lock_guard lock(m_mutex);
        return m_faults;
    }

private:
    static QString threadName()
    {
        if (QThread::currentThread() == qApp->thread())
            return QStringLiteral("GUI thread");
        const QString name = QThread::currentThread()->objectName();
        return name.isEmpty() ? QStringLiteral("a background thread") : QStringLiteral("thread ") + name;
    }

    // Under m_mutex: the live players that hold `m`.
    int holdersOf(libvlc_media_t *m, libvlc_media_player_t *except = nullptr) const
    {
        int holders = 0;
        for (const auto &[p, given] : m_given)
            holders += (given == m && p != except) ? 1 : 0;
        return holders;
    }

    // Under m_mutex: notes a change of `m`'s count by the program.
    void countChanged(libvlc_media_t *m, int by, const char *call)
    {
        if (m_references.count(m))
            m_references[m] += by;
        const int holders = holdersOf(m);
        if (holders > 0)
            m_faults << QStringLiteral("%1 on the %2 while %3 player(s) held the media")
                            .arg(QLatin1String(call), threadName())
                            .arg(holders);
    }

    static libvlc_media_t *newMedia(libvlc_instance_t *vlc, const char *location)
    {
        MediaHandOverProbe &self = instance();
        libvlc_media_t *m = self.m_newMedia(vlc, location);
        std::lock_guard lock(self.m_mutex);
        if (m)
            self.m_references[m] = 1;
        return m;
    }
    static void retain(libvlc_media_t *m)
    {
        MediaHandOverProbe &self = instance();
        {
            std::lock_guard lock(self.m_mutex);
            self.countChanged(m, +1, "libvlc_media_retain");
        }
        self.m_retain(m);
    }
    static void releaseMedia(libvlc_media_t *m)
    {
        MediaHandOverProbe &self = instance();
        {
            std::lock_guard lock(self.m_mutex);
            self.countChanged(m, -1, "libvlc_media_release");
        }
        self.m_releaseMedia(m);
    }
    static libvlc_media_player_t *newPlayer(libvlc_instance_t *vlc)
    {
        MediaHandOverProbe &self = instance();
        libvlc_media_player_t *p = self.m_newPlayer(vlc);
        std::lock_guard lock(self.m_mutex);
        if (p)
            ++self.m_live;
        return p;
    }
    static void setMedia(libvlc_media_player_t *p, libvlc_media_t *m)
    {
        MediaHandOverProbe &self = instance();
        {
            std::lock_guard lock(self.m_mutex);
            if (m && self.holdersOf(m, p) > 0)
                self.m_faults
                    << QStringLiteral("a media given on the %1 to a second player").arg(threadName());
        }
        self.m_setMedia(p, m);
        std::lock_guard lock(self.m_mutex);
        self.m_given[p] = m;
        self.m_hadMedia.insert(p);
    }
    static void stop(libvlc_media_player_t *p)
    {
        MediaHandOverProbe &self = instance();
        {
            std::unique_lock lock(self.m_mutex);
            if (self.m_hadMedia.count(p) && QThread::currentThread() != qApp->thread()) {
                ++self.m_pendingStops;
                self.m_changed.wait(lock, [&self] { return !self.m_held; });
                --self.m_pendingStops;
            }
        }
        self.m_stop(p);
    }
    static void releasePlayer(libvlc_media_player_t *p)
    {
        MediaHandOverProbe &self = instance();
        self.m_releasePlayer(p);
        std::lock_guard lock(self.m_mutex);
        self.m_given.erase(p);
        --self.m_live;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_pendingStops = 0;
    int m_live = 0;
    QStringList m_faults;
    // The media each live player was given last.
    std::map<libvlc_media_player_t *, libvlc_media_t *> m_given;
    // The program's references to each media made since the probe came.
    std::map<libvlc_media_t *, int> m_references;
    std::set<libvlc_media_player_t *> m_hadMedia;
    decltype(&::libvlc_media_new_location) m_newMedia = nullptr;
    decltype(&::libvlc_media_retain) m_retain = nullptr;
    decltype(&::libvlc_media_release) m_releaseMedia = nullptr;
    decltype(&::libvlc_media_player_new) m_newPlayer = nullptr;
    decltype(&::libvlc_media_player_set_media) m_setMedia = nullptr;
    decltype(&::libvlc_media_player_stop) m_stop = nullptr;
    decltype(&::libvlc_media_player_release) m_releasePlayer = nullptr;
};

// Lets every held stop go when a test ends, passed or not, before its
// player is closed.
struct StopsReleased
{
    ~StopsReleased() { MediaHandOverProbe::instance().setHeld(false); }
};

// Ten seconds of a moving TS picture.
QString longTs()
{
    return testsupport::TestMedia::lavfiClip(QStringLiteral("handover-ts"),
                                             QStringLiteral("testsrc2=size=320x240:rate=25"),
                                             QStringLiteral("sine=frequency=440"), 10, 25);
}

// The clip's first third, then nothing more with the connection left open:
// a live server that stopped sending.
HttpResponse stallingClip()
{
    HttpResponse r;
    r.bodyFile = longTs();
    r.omitContentLength = true;
    r.stallAfterBytes = QFileInfo(r.bodyFile).size() / 3 / 188 * 188;
    r.header("Content-Type", "video/mp2t");
    return r;
}

enum class Scenario { StallReconnects, ChannelChanges, StopThenNextChannel };

} // namespace

Q_DECLARE_METATYPE(Scenario)

// The media a stream plays from passes from player to player as the real
// player reconnects a stalled live stream, changes channels and stops, while
// each old player stops on a thread of its own.
class TestPlayerMediaHandOver : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mediaCountsChangeOnOneThreadAtATime_data();
    void mediaCountsChangeOnOneThreadAtATime();

private:
    // Shows the player, starts its engine and puts the probe in; the
    // controller, or null.
    player::VlcController *probedPlayer(Player *p);
};

void TestPlayerMediaHandOver::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    QVERIFY(!longTs().isEmpty());
}

void TestPlayerMediaHandOver::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerMediaHandOver::cleanup()
{
    MediaHandOverProbe::instance().setHeld(false);
    tearDownRealPlayer();
}

player::VlcController *TestPlayerMediaHandOver::probedPlayer(Player *p)
{
    p->setDisplayMode(Player::Embedded);
    p->show();
    if (!QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs))
        return nullptr;
    p->warmupEngine();
    auto *engine = qobject_cast<player::Vlc3xEngineBase *>(p->surface() ? p->surface()->engine() : nullptr);
    player::VlcController *controller = engine ? engine->controller() : nullptr;
    if (controller)
        MediaHandOverProbe::instance().install(*controller);
    return controller;
}

void TestPlayerMediaHandOver::mediaCountsChangeOnOneThreadAtATime_data()
{
    QTest::addColumn<Scenario>("scenario");
    // The live server stops sending twice; each time the player drops the
    // stream and opens it again on a new libVLC player.
    QTest::newRow("stalled live stream reconnected") << Scenario::StallReconnects;
    // Quick changes of channel, each old player still stopping.
    QTest::newRow("channel changes") << Scenario::ChannelChanges;
    // The person stops the channel and starts the next.
    QTest::newRow("stop, then the next channel") << Scenario::StopThenNextChannel;
}

void TestPlayerMediaHandOver::mediaCountsChangeOnOneThreadAtATime()
{
    QFETCH(Scenario, scenario);
    m_server->route(QStringLiteral("/stall.ts"), stallingClip());
    m_server->route(QStringLiteral("/a.ts"),
                    HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
    m_server->route(QStringLiteral("/b.ts"),
                    HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
    player::LiveReconnectConfig::save({true, 2, 300});

    MediaHandOverProbe &probe = MediaHandOverProbe::instance();
    StopsReleased released;
    Player *p = makePlayer();
    Player::Timing t;
    t.pictureStallMs = 1500;
    t.connectWatchdogMs = 4000;
    p->setTimingForTesting(t);
    QVERIFY(probedPlayer(p));
    QSignalSpy frames(p, &Player::framePresented);

    switch (scenario) {
    case Scenario::StallReconnects:
        p->play(live(QStringLiteral("/stall.ts")));
        // Both reconnects start while the players they replaced still stop.
        QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("load media url=")), 3, 20000);
        QVERIFY(m_log->contains(QStringLiteral("live source interrupted, reconnecting attempt=2 max=2")));
        break;
    case Scenario::ChannelChanges:
        p->play(live(QStringLiteral("/a.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        p->play(live(QStringLiteral("/b.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("load media url=")), 2, 20000);
        p->play(live(QStringLiteral("/a.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("load media url=")), 3, 20000);
        p->play(live(QStringLiteral("/b.ts")));
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 3, 20000);
        break;
    case Scenario::StopThenNextChannel:
        p->play(live(QStringLiteral("/a.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        p->stop();
        QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 1, 20000);
        frames.clear();
        p->play(live(QStringLiteral("/b.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        QCOMPARE(probe.pendingStops(), 1);
        break;
    }

    // The old players finish stopping; then the player closes.
    probe.setHeld(false);
    QTRY_COMPARE_WITH_TIMEOUT(probe.pendingStops(), 0, 20000);
    p->shutdownEngine();
    QTRY_COMPARE_WITH_TIMEOUT(probe.livePlayers(), 0, 20000);

    QStringList faults = probe.faults();
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // Every media the program made went back to libVLC once no player held
    // it any more.
    QVERIFY(probe.mediaMade() >= 2);
    QTRY_COMPARE_WITH_TIMEOUT(probe.mediaKept(), 0, 20000);
}

QTEST_MAIN(TestPlayerMediaHandOver)
#include "tst_playermediahandover.moc"
