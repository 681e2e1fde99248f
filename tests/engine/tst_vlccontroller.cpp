/*
 * Runs a real libVLC engine with dummy video and audio outputs and checks what VlcController
 * passes to it, emits and logs. Some tests call the public interface and watch signals. Others
 * swap entries in the controller's libVLC function table for recording functions, or push events
 * and log lines in through VlcControllerAccess, so that cases hard to provoke in the engine can be
 * set up exactly. Settings are global and read when a controller starts, so a test must store them
 * before it calls initialize(). Work done on the swap thread or delivered through the event loop
 * is awaited with QTRY checks, while direct effects are compared at once.
 */
#include "HeadlessEngine.h"
#include "VlcControllerAccess.h"
#include "engine/config/SubtitleAppearanceConfig.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include "core/log/LogCategories.h"
#include "core/log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <limits>

using player::VlcController;
using player::VlcControllerAccess;
using player::VlcEngineConfig;
using player::VlcParam;
using testsupport::clipUrl;
using testsupport::useHeadlessEngine;

namespace {

// Recording stand-ins for a few libVLC functions: each records what the
// controller sent and forwards to the real function.
struct Recorder
{
    // The recording functions may run outside the test thread, as media creation does on the swap
    // thread, so they take this lock before touching the other fields.
    QMutex mutex;
    QStringList createdUrls;
    QList<int> volumes;
    QList<qint64> seekTimes;
    // Makes recordNewLocation() return null without calling libVLC. The URL is still recorded, so
    // a test can see that the attempt was made.
    bool failCreate = false;
    // Gate for a single creation, owned by the test. The first creation that gets past the
    // failCreate check takes the pointer and waits on it; later ones find null and run straight
    // through.
    QSemaphore *blockFirstCreate = nullptr;

    // The original table entries, filled in by installRecorder(). The recording functions forward
    // through them, so they have to be set before the controller makes its next call.
    decltype(&libvlc_media_new_location) realNewLocation = nullptr;
    decltype(&libvlc_audio_set_volume) realSetVolume = nullptr;
    decltype(&libvlc_media_player_set_time) realSetTime = nullptr;
};
// The libVLC functions have no parameter for caller data, so the recording functions find their
// Recorder through this pointer. Only one Recorder can be active at a time.
Recorder *g_rec = nullptr;

// Stands in for media creation. The URL is recorded before anything can fail or wait, so a test
// can wait for the entry to appear and know that the creation has begun.
libvlc_media_t *recordNewLocation(libvlc_instance_t *instance, const char *mrl)
{
    // The gate is picked up under the lock but waited on after the lock is released. Waiting with
    // the mutex held would stall the other recording functions and any test that locks it to read
    // the lists.
    QSemaphore *block = nullptr;
    {
        QMutexLocker lock(&g_rec->mutex);
        g_rec->createdUrls.append(QString::fromUtf8(mrl));
        if (g_rec->failCreate)
            return nullptr;
        // Swapping with the local null hands over the gate and clears the field in one step, which
        // is what limits the block to one creation.
        std::swap(block, g_rec->blockFirstCreate);
    }
    if (block)
        block->acquire();
    return g_rec->realNewLocation(instance, mrl);
}

// Forwards while the lock is still held, so the order of the recorded volumes is the order in
// which libVLC received them.
int recordSetVolume(libvlc_media_player_t *player, int volume)
{
    QMutexLocker lock(&g_rec->mutex);
    g_rec->volumes.append(volume);
    return g_rec->realSetVolume(player, volume);
}

// Records the time in milliseconds, the unit libVLC takes, before passing it on. A seek the
// controller rejects never gets here and leaves the list empty.
void recordSetTime(libvlc_media_player_t *player, libvlc_time_t time)
{
    QMutexLocker lock(&g_rec->mutex);
    g_rec->seekTimes.append(time);
    g_rec->realSetTime(player, time);
}

// Puts the recording functions into the controller's table. Call it after initialize() has
// succeeded, because the table comes from the loaded engine, and only once per table: a second
// call would save the recording functions as the real ones, and each would then call itself
// without end.
void installRecorder(VlcController &c, Recorder &rec)
{
    // Set before the table changes, since the recording functions dereference this pointer as soon
    // as they can be reached.
    g_rec = &rec;
    player::VlcApi *api = VlcControllerAccess::api(c);
    // std::exchange returns the old entry while storing the new one, so the real function is saved
    // in the same statement that replaces it.
    rec.realNewLocation = std::exchange(api->libvlc_media_new_location, &recordNewLocation);
    rec.realSetVolume = std::exchange(api->libvlc_audio_set_volume, &recordSetVolume);
    rec.realSetTime = std::exchange(api->libvlc_media_player_set_time, &recordSetTime);
}

// Builds an event with a type and an otherwise zeroed payload. A test that needs a payload fills
// in the matching union member afterwards, as bufferingFollowsPercent() does with new_cache.
libvlc_event_t vlcEvent(libvlc_event_e type)
{
    libvlc_event_t e = {};
    e.type = type;
    return e;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. A slot ending in _data only supplies the rows for the slot of the
// same name without the suffix.
class TestVlcController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initializeWithFullArguments();
    void initializeTwiceKeepsInstance();
    void rejectedArgumentsFallBackToMinimal();
    void missingEngineFailsAndRetries();
    void engineFolderSetsPluginPathOnce();
    void playsClipThroughEvents();
    void mediaOptionsReachTheServer();
    void quickOpensCreateOnlyTheLast();
    void failedMediaCreationReported();
    void openAfterTeardownIgnored();
    void volumeClampedWhenSent();
    void seekingTakesFiniteTimes_data();
    void seekingTakesFiniteTimes();
    void bufferingFollowsPercent_data();
    void bufferingFollowsPercent();
    void playingEventEmitsChain();
    void streamChangesRefreshOnce();
    void muteSignals();
    void engineLogForwarded_data();
    void engineLogForwarded();
    void engineLogCutAndTrimmed();
    void engineLogFoldsRepeats();
    void refusedFormatLinesStayOut();
    void engineLinesMaskTheStreamUrl();
    void engineFloodKeepsTheProgramLines();

private:
    // Replaced for each test, so that settings and engine folders written by one do not reach the
    // next.
    std::unique_ptr<testsupport::TestHome> m_home;
};

// Gives the test a new home, then points the engine lookup into it. The home must exist first
// because its path is part of the override. The engine folder itself is not created here, so a
// test that adds none runs on the system's libVLC.
void TestVlcController::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    VlcEngineConfig::setEngineRootsOverride({m_home->path() + QStringLiteral("/engine")});
    // Level 2 forwards libVLC's warnings and errors, as the rows of engineLogForwarded_data()
    // show. Tests that need another level set it before they create the controller.
    VlcEngineConfig::setLogLevel(2);
    useHeadlessEngine();
}

// The override is cleared before the home goes away, so the global setting does not keep a path
// into a removed folder.
void TestVlcController::cleanup()
{
    VlcEngineConfig::setEngineRootsOverride({});
    m_home.reset();
}

void TestVlcController::initializeWithFullArguments()
{
    // Every built-in option and the whole subtitle style: libVLC must take
    // the list as it is, not the minimal fallback.
    player::SubtitleAppearanceSettings style;
    style.customEnabled = true;
    style.fontFamily = QStringLiteral("DejaVu Sans");
    style.backgroundOpacity = 128;
    // The style has to be stored before initialize(), which builds the argument list. The font
    // name and the opacity of 128 set above come back in the freetype options of the expected
    // list.
    player::SubtitleAppearanceConfig::save(style);

    testsupport::LogCapture log;
    VlcController c;
    QSignalSpy failed(&c, &VlcController::initializationFailed);
    QVERIFY(c.initialize());
    QCOMPARE(failed.count(), 0);
    QVERIFY(c.api() && c.mediaPlayer());
    QVERIFY2(!log.contains(QStringLiteral("retrying minimal")), "libVLC refused the full argument list");

    // The list is joined with spaces and looked up as one log text, so a changed order fails the
    // test just as a missing option does.
    const QStringList expected = {"--ignore-config",
                                  "--intf=dummy",
                                  "--no-osd",
                                  "--no-video-title-show",
                                  "--no-sub-autodetect-file",
                                  "--no-lua",
                                  "--no-metadata-network-access",
                                  "--no-interact",
                                  "--no-snapshot-preview",
                                  "--no-http-reconnect",
                                  "--ipv4-timeout=5000",
                                  "--vout=dummy",
                                  "--aout=adummy",
                                  "--freetype-font=DejaVu Sans",
                                  "--freetype-rel-fontsize=16",
                                  "--freetype-color=16777215",
                                  "--freetype-opacity=255",
                                  "--freetype-outline-thickness=4",
                                  "--freetype-outline-color=0",
                                  "--freetype-outline-opacity=255",
                                  "--freetype-background-opacity=128",
                                  "--freetype-background-color=0",
                                  "--avcodec-hw=none",
                                  "--no-drop-late-frames",
                                  "--avio-options={protocol_whitelist=rtmp,rtmps,tcp,tls}",
                                  "--adaptive-use-access"};
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Debug,
                         QStringLiteral("instance args=\"%1\"").arg(expected.join(' '))));
    // Only the major version is fixed, so the test passes with whichever 3.x engine the system
    // has.
    QVERIFY(log.contains(QStringLiteral("initialized libvlc=3.")));
    // No folder of ours under the engine root: the system's libVLC plays.
    QVERIFY(log.contains(QStringLiteral(" engine=system")));
}

// A second initialize() must succeed without building anything: the player and the instance keep
// their addresses and no new argument list is logged.
void TestVlcController::initializeTwiceKeepsInstance()
{
    // Replaces the parameters that init() stored. It must come before the controller starts, since
    // the running instance keeps the arguments it was created with.
    useHeadlessEngine({{QStringLiteral("--avcodec-hw"), QStringLiteral("any")}});
    testsupport::LogCapture log;
    VlcController c;
    QVERIFY(c.initialize());
    // The user's own hardware-decoding choice stays and none is added; the
    // saved list gets the connect time-out once.
    QVERIFY(log.contains(
        QStringLiteral("instance args=\"--avcodec-hw=any --vout=dummy --aout=adummy --ipv4-timeout=5000 "
                       "--no-drop-late-frames --avio-options={protocol_whitelist=rtmp,rtmps,tcp,tls} "
                       "--adaptive-use-access\"")));
    libvlc_media_player_t *player = c.mediaPlayer();
    libvlc_instance_t *instance = VlcControllerAccess::instance(c);
    // Drops the lines of the first start. Without this, the final check would find the first
    // argument list and fail.
    log.clear();
    QVERIFY(c.initialize());
    QCOMPARE(c.mediaPlayer(), player);
    QCOMPARE(VlcControllerAccess::instance(c), instance);
    QVERIFY(!log.contains(QStringLiteral("instance args")));
}

// libvlc_new() returns null for an option it does not know. The controller then tries again with a
// minimal list, so the caller sees success, no failure signal and just a warning in the log.
void TestVlcController::rejectedArgumentsFallBackToMinimal()
{
    useHeadlessEngine({{QStringLiteral("no-such-engine-option"), QString()}});
    testsupport::LogCapture log;
    VlcController c;
    QSignalSpy failed(&c, &VlcController::initializationFailed);
    QVERIFY(c.initialize());
    QCOMPARE(failed.count(), 0);
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Warning,
                         QStringLiteral("libvlc_new failed with full args (engine may reject newer options), "
                                        "retrying minimal")));
}

void TestVlcController::missingEngineFailsAndRetries()
{
    // A selected version whose folder exists but holds no engine.
    const QString dir = m_home->path() + QStringLiteral("/engine/vlc-9.9.9");
    // The folder has to exist for the lookup to choose it. Being empty, it then fails when the
    // library is loaded, which is the case wanted here.
    QVERIFY(QDir().mkpath(dir));
    VlcEngineConfig::setSelectedVersion(QStringLiteral("9.9.9"));
    testsupport::LogCapture log;
    VlcController c;
    QSignalSpy failed(&c, &VlcController::initializationFailed);
    QVERIFY(!c.initialize());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Could not load libvlc from %1").arg(dir));
    QVERIFY(log.contains(QStringLiteral("system"), logger::Severity::Error,
                         QStringLiteral("network engine folder failed engineDir=\"%1\"").arg(dir)));
    // A failed start must leave no function table, since callers use api() to tell whether an
    // engine is loaded.
    QVERIFY(!c.api());
    // The failed folder leaves no plug-in path behind.
    QVERIFY(!qgetenv("VLC_PLUGIN_PATH").contains(dir.toUtf8()));

    // Without that folder the system's engine is used; the next call loads anew.
    QVERIFY(QDir(dir).removeRecursively());
    // The same controller is used again on purpose: an earlier failure must not be remembered as
    // final.
    QVERIFY(c.initialize());
    QVERIFY(c.api());
}

// Builds two engine folders from symbolic links and starts one controller from each. The first
// start sets the plug-in path and the second must leave it unchanged, although another version is
// selected by then.
void TestVlcController::engineFolderSetsPluginPathOnce()
{
    // Engine folders made of the system's own libraries and plug-ins.
    const QString root = m_home->path() + QStringLiteral("/engine");
    const QString systemLibs = QStringLiteral("/usr/lib/x86_64-linux-gnu");
    // The links below need the exact library locations, so on a system laid out differently the
    // test is skipped and not counted as failed.
    if (!QFile::exists(systemLibs + QStringLiteral("/libvlc.so.5")))
        QSKIP("the system engine is not where Debian puts it");
    for (const QString &version : {QStringLiteral("3.0.24"), QStringLiteral("3.0.25")}) {
        const QString dir = root + QStringLiteral("/vlc-") + version;
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(
            QFile::link(systemLibs + QStringLiteral("/libvlc.so.5"), dir + QStringLiteral("/libvlc.so.5")));
        QVERIFY(QFile::link(systemLibs + QStringLiteral("/libvlccore.so.9"),
                            dir + QStringLiteral("/libvlccore.so.9")));
        QVERIFY(QFile::link(systemLibs + QStringLiteral("/vlc/plugins"), dir + QStringLiteral("/plugins")));
    }
    VlcEngineConfig::setSelectedVersion(QStringLiteral("3.0.24"));
    testsupport::LogCapture log;
    VlcController first;
    QVERIFY(first.initialize());
    QVERIFY(log.contains(QStringLiteral("engine=vlc-3.0.24")));
    // The engine is loaded from a folder made from the chosen one, which
    // holds a mirror of its plug-ins.
    const QByteArray plugins = qgetenv("VLC_PLUGIN_PATH");
    // The expected path comes from engineFolder() and not from the selected folder, because the
    // controller loads from a folder derived from it. The plug-in file checked next shows that the
    // mirror really leads to the plug-ins.
    QCOMPARE(plugins, (player::vlc_instance::engineFolder() + QStringLiteral("/plugins")).toUtf8());
    QVERIFY(QFileInfo(QString::fromUtf8(plugins) + QStringLiteral("/demux/libts_plugin.so")).exists());

    // The environment is set once per process: a later engine leaves it alone.
    VlcEngineConfig::setSelectedVersion(QStringLiteral("3.0.25"));
    VlcController second;
    QVERIFY(second.initialize());
    QCOMPARE(qgetenv("VLC_PLUGIN_PATH"), plugins);
}

// Plays a short clip to its end with no recording functions or injected events, so every signal
// seen here was set off by libVLC itself.
void TestVlcController::playsClipThroughEvents()
{
    const QString clip = testsupport::TestMedia::mp4();
    QVERIFY(!clip.isEmpty());
    useHeadlessEngine();
    testsupport::LogCapture log;
    VlcController c;
    QVERIFY(c.initialize());
    // The spies are attached before openUrl(), since a spy records only what is emitted after it
    // was created.
    QSignalSpy started(&c, &VlcController::playingStarted);
    QSignalSpy paused(&c, &VlcController::pausedChanged);
    QSignalSpy duration(&c, &VlcController::durationChanged);
    QSignalSpy position(&c, &VlcController::positionChanged);
    QSignalSpy ended(&c, &VlcController::streamEndReached);
    QSignalSpy stats(&c, &VlcController::statsChanged);
    QSignalSpy details(&c, &VlcController::trackDetailsChanged);

    c.openUrl(clipUrl(clip), {QStringLiteral(":network-caching=300")});
    QCOMPARE(c.currentUrl(), clipUrl(clip));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QVERIFY(
        log.contains(QStringLiteral("load media url=%1 mediaOpts=:network-caching=300").arg(clipUrl(clip))));
    QCOMPARE(paused.first().at(0).toBool(), false);
    QVERIFY(c.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), 5000);
    // Durations are in seconds. The clip lasts about three, and the margin of 0.2 allows for
    // container rounding.
    QVERIFY(std::abs(duration.last().at(0).toDouble() - 3.0) < 0.2);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 15000);
    QVERIFY(!position.isEmpty());
    QVERIFY(position.last().at(0).toDouble() > 1.0);

    // The Playing chain read statistics and stream details at once.
    QVERIFY(!stats.isEmpty());
    QVERIFY(!details.isEmpty());
    bool sawVideo = false;
    // All emissions are searched, not just the last, because the details can be sent several times
    // during playback and not each one has to carry the picture size.
    for (const auto &args : std::as_const(details)) {
        for (const player::TrackInfo &t : args.at(0).value<player::StreamTracks>()) {
            // Type 1 is libVLC's number for a video track; 320 by 240 is the picture size of the
            // test clip.
            if (t.type == 1 && t.width == 320 && t.height == 240)
                sawVideo = true;
        }
    }
    QVERIFY(sawVideo);
}

// Checks the media options by their effect: the server must receive the user agent and the
// referrer as request headers. One option comes from the stored parameters, the other is appended
// by hand in the ":name=value" form that libVLC expects of media options.
void TestVlcController::mediaOptionsReachTheServer()
{
    const QString ts = testsupport::TestMedia::mpegTs();
    QVERIFY(!ts.isEmpty());
    testsupport::HttpServer server;
    QVERIFY(server.isListening());
    server.route(QStringLiteral("/live/u/p/7.ts"), testsupport::HttpResponse::file(ts, "video/mp2t"));
    VlcEngineConfig::setMediaParams(QStringLiteral("pl_1"),
                                    {{QStringLiteral("network-caching"), QStringLiteral("300")},
                                     {QStringLiteral("http-user-agent"), QStringLiteral("Box/2.1")}});
    const QStringList options = VlcEngineConfig::buildMediaOptions(QStringLiteral("pl_1")) +
                                QStringList{QStringLiteral(":http-referrer=http://portal.example/")};

    VlcController c;
    QVERIFY(c.initialize());
    QSignalSpy started(&c, &VlcController::playingStarted);
    c.openUrl(server.url(QStringLiteral("/live/u/p/7.ts")).toString(), options);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    // value(0) yields an empty request when none arrived, so the comparisons below fail with a
    // readable message where at(0) would abort.
    const testsupport::HttpRequest request = server.requestsTo(QStringLiteral("/live/u/p/7.ts")).value(0);
    QCOMPARE(request.header("User-Agent"), QByteArray("Box/2.1"));
    // The HTTP header is spelled "Referer", unlike the libVLC option "http-referrer".
    QCOMPARE(request.header("Referer"), QByteArray("http://portal.example/"));
}

// Requests that arrive while the swap thread is busy must collapse into the newest one. The gate
// holds the thread inside the first creation, which makes the overlap certain and not a matter of
// timing.
void TestVlcController::quickOpensCreateOnlyTheLast()
{
    const QString clip = testsupport::TestMedia::mp4();
    const QString ts = testsupport::TestMedia::mpegTs();
    QVERIFY(!clip.isEmpty() && !ts.isEmpty());
    useHeadlessEngine();
    testsupport::LogCapture log;
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    QSemaphore gate;
    rec.blockFirstCreate = &gate;
    installRecorder(c, rec);

    // The first request keeps the swap thread busy while three more arrive.
    c.openUrl(QStringLiteral("file:///busy.mp4"));
    // Waits until the first creation has been recorded, so the swap thread has already taken that
    // request. Without the wait, the later calls could replace it before it was ever created.
    QTRY_COMPARE(rec.createdUrls.size(), 1);
    // The fragments make the two skipped requests differ from each other, so they cannot be
    // dropped merely as repeats of one URL.
    c.openUrl(clipUrl(ts) + QStringLiteral("#1"));
    c.openUrl(clipUrl(ts) + QStringLiteral("#2"));
    c.openUrl(clipUrl(clip));
    // The current URL changes within openUrl() itself, even though the swap thread is still held
    // at the gate.
    QCOMPARE(c.currentUrl(), clipUrl(clip));
    gate.release();

    QSignalSpy started(&c, &VlcController::playingStarted);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    // Leaves time for a surplus creation to show up; otherwise the count below might be taken too
    // early.
    QTest::qWait(200);
    QMutexLocker lock(&rec.mutex);
    // The last stream alone, handed over as the player's relay address.
    QCOMPARE(rec.createdUrls.size(), 2);
    QCOMPARE(rec.createdUrls.at(0), QStringLiteral("file:///busy.mp4"));
    // What libVLC receives is not the real location. The file name is kept at the end, but the
    // folder of the clip must not appear in it.
    QVERIFY2(rec.createdUrls.at(1).startsWith(QLatin1String("http://relay.invalid/")) &&
                 rec.createdUrls.at(1).endsWith(QLatin1Char('/') + QUrl(clipUrl(clip)).fileName()) &&
                 !rec.createdUrls.at(1).contains(QLatin1String("/clips/")),
             qPrintable(rec.createdUrls.at(1)));
    // The request held at the gate gets no load line, as newer ones had replaced it by the time
    // its creation returned.
    QCOMPARE(log.count(QStringLiteral("load media url=")), 1);
    QVERIFY(log.contains(QStringLiteral("load media url=%1").arg(clipUrl(clip))));
}

void TestVlcController::failedMediaCreationReported()
{
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    // Set before the recorder is installed, so the very first creation fails.
    rec.failCreate = true;
    installRecorder(c, rec);
    QSignalSpy errors(&c, &VlcController::errorMessage);
    c.openUrl(QStringLiteral("file:///never.ts"));
    // The creation runs on the swap thread, so the error arrives some time after openUrl() has
    // returned.
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("libvlc_media_new_location failed"));
    QVERIFY(!VlcControllerAccess::currentMedia(c));
}

// prepareDestroy() may be called more than once, and after it openUrl() has no effect: the current
// URL stays at the one opened before the teardown.
void TestVlcController::openAfterTeardownIgnored()
{
    VlcController c;
    QVERIFY(c.initialize());
    c.openUrl(QStringLiteral("http://127.0.0.1:1/a"));
    c.prepareDestroy();
    c.prepareDestroy();
    c.openUrl(QStringLiteral("http://127.0.0.1:1/b"));
    QCOMPARE(c.currentUrl(), QStringLiteral("http://127.0.0.1:1/a"));
}

void TestVlcController::volumeClampedWhenSent()
{
    VlcController c;
    c.setVolume(30); // before initialize: lost
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    c.play();
    c.setVolume(200);
    c.play();
    c.setVolume(-5);
    c.stop();
    QMutexLocker lock(&rec.mutex);
    // Traced call by call: the first play() sends 100 because the 30 was lost, setVolume(200) is
    // cut to 150, the second play() sends 150 again, and setVolume(-5) is raised to 0. stop()
    // sends no volume, so there are four entries.
    QCOMPARE(rec.volumes, (QList<int>{100, 150, 150, 0}));
}

// An empty list means that the seek must not reach libVLC at all.
void TestVlcController::seekingTakesFiniteTimes_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<qint64>>("sent");
    // 12.3456 seconds are 12345.6 milliseconds; the fraction is cut off, not rounded up to 12346.
    QTest::newRow("fraction truncated") << 12.3456 << QList<qint64>{12345};
    QTest::newRow("zero") << 0.0 << QList<qint64>{0};
    // Minus zero is not less than zero, so it counts as a valid seek to the start.
    QTest::newRow("minus zero") << -0.0 << QList<qint64>{0};
    QTest::newRow("negative") << -1.0 << QList<qint64>{};
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QList<qint64>{};
    // Comparisons with a NaN are false, so a check for negative values alone would let it through
    // to the conversion into an integer, where the result is undefined.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QList<qint64>{};
}

void TestVlcController::seekingTakesFiniteTimes()
{
    QFETCH(double, seconds);
    QFETCH(QList<qint64>, sent);
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    // No media is open. The test looks only at what the controller passes on, and the call is made
    // before setPosition() returns.
    c.setPosition(seconds);
    QMutexLocker lock(&rec.mutex);
    QCOMPARE(rec.seekTimes, sent);
}

void TestVlcController::bufferingFollowsPercent_data()
{
    QTest::addColumn<float>("percent");
    QTest::addColumn<QList<bool>>("bufferingSignals");
    // Buffering starts at Opening; only a full cache ends it.
    QTest::newRow("99.9 keeps buffering") << 99.9f << QList<bool>{true};
    QTest::newRow("100 ends buffering") << 100.0f << QList<bool>{true, false};
}

void TestVlcController::bufferingFollowsPercent()
{
    QFETCH(float, percent);
    QFETCH(QList<bool>, bufferingSignals);
    VlcController c;
    QVERIFY(c.initialize());
    QSignalSpy buffering(&c, &VlcController::bufferingChanged);
    QSignalSpy percentSpy(&c, &VlcController::bufferingPercentChanged);
    VlcControllerAccess::sendEvent(c, vlcEvent(libvlc_MediaPlayerOpening));
    VlcControllerAccess::sendEvent(c, vlcEvent(libvlc_MediaPlayerOpening)); // already buffering: nothing
    libvlc_event_t e = vlcEvent(libvlc_MediaPlayerBuffering);
    // The cache level travels in the event's union, and this member is valid only for the
    // Buffering type set just above.
    e.u.media_player_buffering.new_cache = percent;
    VlcControllerAccess::sendEvent(c, e);
    // Injected events take effect later through the event loop. The percent signal belongs to the
    // last event sent, so its arrival shows that the earlier Opening events have been dealt with
    // too.
    QTRY_COMPARE(percentSpy.count(), 1);
    QCOMPARE(percentSpy.at(0).at(0).toFloat(), percent);
    QList<bool> seen;
    for (const auto &args : std::as_const(buffering))
        seen.append(args.at(0).toBool());
    // The whole sequence is compared, so the second Opening must not add another "true".
    QCOMPARE(seen, bufferingSignals);
}

// All handlers append to one list, which shows the order across different signals; separate spies
// would only give counts.
void TestVlcController::playingEventEmitsChain()
{
    VlcController c;
    QVERIFY(c.initialize());
    QStringList order;
    connect(&c, &VlcController::pausedChanged, this,
            [&](bool p) { order << QStringLiteral("paused=%1").arg(p); });
    connect(&c, &VlcController::bufferingChanged, this,
            [&](bool b) { order << QStringLiteral("buffering=%1").arg(b); });
    connect(&c, &VlcController::playingStarted, this, [&] { order << QStringLiteral("started"); });
    connect(&c, &VlcController::audioTracksChanged, this, [&] { order << QStringLiteral("audio"); });
    connect(&c, &VlcController::subtitleTracksChanged, this, [&] { order << QStringLiteral("subtitles"); });
    connect(&c, &VlcController::trackDetailsChanged, this, [&] { order << QStringLiteral("details"); });
    connect(&c, &VlcController::statsChanged, this, [&](const player::StatsSnapshot &s) {
        order << QStringLiteral("stats valid=%1 buffer=%2").arg(s.valid).arg(s.bufferPercent);
    });
    // Nothing changed, yet both states are announced. The track lists are
    // read on the swap thread and follow the statistics.
    VlcControllerAccess::sendEvent(c, vlcEvent(libvlc_MediaPlayerPlaying));
    // Seven entries make up the full chain: two states, the start, the statistics and three track
    // signals. The last three come from the swap thread, hence the wait.
    QTRY_VERIFY(order.size() >= 7);
    // Nothing is playing, so the statistics are marked invalid, yet the buffer reads 100 because
    // playback counts as fully buffered.
    QCOMPARE(order, (QStringList{"paused=0", "buffering=0", "started", "stats valid=0 buffer=100", "audio",
                                 "subtitles", "details"}));
}

// Five changes, alternating between added and deleted, arrive 20 ms apart. Each one must push the
// refresh back, so a single refresh follows once the changes stop.
void TestVlcController::streamChangesRefreshOnce()
{
    VlcController c;
    QVERIFY(c.initialize());
    QSignalSpy audio(&c, &VlcController::audioTracksChanged);
    QSignalSpy details(&c, &VlcController::trackDetailsChanged);
    for (int i = 0; i < 5; ++i) {
        VlcControllerAccess::sendEvent(
            c, vlcEvent(i % 2 ? libvlc_MediaPlayerESDeleted : libvlc_MediaPlayerESAdded));
        // qWait() keeps the event loop running, so a refresh falling due within the burst would be
        // carried out and caught by the zero count below.
        QTest::qWait(20);
    }
    // The burst itself refreshes nothing; one refresh follows the last change.
    QCOMPARE(audio.count(), 0);
    QTRY_COMPARE(audio.count(), 1);
    QCOMPARE(details.count(), 1);
    // A second refresh would need time to appear, so the count is checked again after a further
    // 400 ms.
    QTest::qWait(400);
    QCOMPARE(audio.count(), 1);
}

// Setting mute from the program signals only a real change, while a mute event from libVLC is
// passed on even when it repeats the known value. The counts go 0, 1, 2, 2, 3, 3.
void TestVlcController::muteSignals()
{
    VlcController c;
    QVERIFY(c.initialize());
    QSignalSpy muted(&c, &VlcController::mutedChanged);
    c.setMuted(false); // unchanged: nothing
    QCOMPARE(muted.count(), 0);
    c.toggleMute();
    QCOMPARE(muted.count(), 1);
    QCOMPARE(muted.at(0).at(0).toBool(), true);
    // libVLC's own mute event repeats the value.
    VlcControllerAccess::sendEvent(c, vlcEvent(libvlc_MediaPlayerMuted));
    QTRY_COMPARE(muted.count(), 2);
    QCOMPARE(muted.at(1).at(0).toBool(), true);
    c.setMuted(true);
    QCOMPARE(muted.count(), 2);
    // An unmute that libVLC reports is taken over.
    VlcControllerAccess::sendEvent(c, vlcEvent(libvlc_MediaPlayerUnmuted));
    QTRY_COMPARE(muted.count(), 3);
    QCOMPARE(muted.at(2).at(0).toBool(), false);
    // Does nothing, because the unmute reported by libVLC already changed the controller's own
    // state. Had that state stayed muted, this call would signal a fourth time.
    c.setMuted(false);
    QCOMPARE(muted.count(), 3);
}

// Each row lists the lines that must pass at one setting. In libVLC's numbering 0 is debug, 2
// notice, 3 warning and 4 error; the last two are both written as warnings and the others as
// information.
void TestVlcController::engineLogForwarded_data()
{
    QTest::addColumn<int>("logLevel");
    QTest::addColumn<QStringList>("written"); // severity letters of libVLC levels 0, 2, 3, 4
    QTest::newRow("off") << 0 << QStringList{};
    QTest::newRow("errors") << 1 << QStringList{"4:W"};
    QTest::newRow("warnings") << 2 << QStringList{"3:W", "4:W"};
    QTest::newRow("everything") << 3 << QStringList{"0:I", "2:I", "3:W", "4:W"};
}

void TestVlcController::engineLogForwarded()
{
    QFETCH(int, logLevel);
    QFETCH(QStringList, written);
    VlcEngineConfig::setLogLevel(logLevel);
    testsupport::LogCapture log;
    // The controller is not initialized, so no engine runs and the only engine lines are those
    // sent below.
    VlcController c;
    for (int level : {0, 2, 3, 4})
        VlcControllerAccess::log(&c, level, nullptr, "message %d of %s", level, "engine");
    // Without a controller the line must be dropped. If it were written, its text would not match
    // the pattern compared in the loop and the test would fail.
    VlcControllerAccess::log(nullptr, 4, nullptr, "no controller");
    QStringList seen;
    for (const auto &line : log.lines(QStringLiteral("player"))) {
        if (!line.message.startsWith(QLatin1String("vlc lvl=")))
            continue;
        // The prefix "vlc lvl=" is eight characters long, so the level digit is at index 8.
        const int level = line.message.mid(8, 1).toInt();
        // The lines were sent without a libVLC log context, so the module name is unknown and
        // written as "?".
        QCOMPARE(line.message, QStringLiteral("vlc lvl=%1 module=? msg=\"message %1 of engine\"").arg(level));
        seen << QStringLiteral("%1:%2").arg(level).arg(line.severity == logger::Severity::Warning ? 'W'
                                                                                                  : 'I');
    }
    QCOMPARE(seen, written);
}

// Of 3000 characters exactly 1023 are kept, and blanks and newlines around a message are removed,
// so that one engine message stays one line of bounded length.
void TestVlcController::engineLogCutAndTrimmed()
{
    VlcEngineConfig::setLogLevel(3);
    testsupport::LogCapture log;
    VlcController c;
    const QByteArray longText(3000, 'x');
    VlcControllerAccess::log(&c, 4, nullptr, "%s", longText.constData());
    VlcControllerAccess::log(&c, 4, nullptr, "  ends with a newline\n");
    const QStringList lines = log.messages(QStringLiteral("player"));
    QVERIFY(lines.contains(QStringLiteral("vlc lvl=4 module=? msg=\"%1\"").arg(QString(1023, 'x'))));
    QVERIFY(lines.contains(QStringLiteral("vlc lvl=4 module=? msg=\"ends with a newline\"")));
}

// The two messages alternate, so comparing each line with just the one before it would never find
// a repeat. Folding has to remember several recent lines at once.
void TestVlcController::engineLogFoldsRepeats()
{
    VlcEngineConfig::setLogLevel(2);
    testsupport::LogCapture log;
    VlcController c;
    // Two lines in turn, a hundred times each, as libVLC writes them when it
    // cannot build a converter; a third line once in between.
    for (int i = 0; i < 100; ++i) {
        VlcControllerAccess::log(&c, 4, nullptr, "Failed to create video converter");
        VlcControllerAccess::log(&c, 4, nullptr, "Too high level of recursion (%d)", 3);
        if (i == 50)
            VlcControllerAccess::log(&c, 3, nullptr, "picture is too late");
    }
    QStringList engine = log.messages(QStringLiteral("player")).filter(QStringLiteral("vlc lvl="));
    // Of 201 messages three are written at once, each at its first appearance; the repeats are
    // only counted so far.
    QCOMPARE(engine, (QStringList{
                         QStringLiteral("vlc lvl=4 module=? msg=\"Failed to create video converter\""),
                         QStringLiteral("vlc lvl=4 module=? msg=\"Too high level of recursion (3)\""),
                         QStringLiteral("vlc lvl=3 module=? msg=\"picture is too late\""),
                     }));
    // The counts are written when the stream ends.
    c.prepareDestroy();
    engine = log.messages(QStringLiteral("player")).filter(QStringLiteral("vlc lvl="));
    // The three first lines plus two counts make five. Each alternating message came 100 times,
    // one written and 99 counted; the third came once and gets no count.
    QCOMPARE(engine.size(), 5);
    QVERIFY(engine.contains(QStringLiteral(
        "vlc lvl=4 module=? msg=\"Failed to create video converter\" \u2026 repeated 99 times")));
    QVERIFY(engine.contains(QStringLiteral(
        "vlc lvl=4 module=? msg=\"Too high level of recursion (3)\" \u2026 repeated 99 times")));
}

// noteRefusedVideoFormat() announces three failure lines that are to be left out. Each is
// swallowed once, and when one of them appears again it is written as a real failure.
void TestVlcController::refusedFormatLinesStayOut()
{
    VlcEngineConfig::setLogLevel(2);
    testsupport::LogCapture log;
    VlcController c;
    // The widget refused a hardware chroma: libVLC's three lines about it are
    // expected; the same lines without a refusal are real failures.
    c.noteRefusedVideoFormat();
    for (const char *text : {"video format setup failure (no pictures)", "video output creation failed",
                             "failed to create video output"})
        VlcControllerAccess::log(&c, 4, nullptr, "%s", text);
    QVERIFY(log.messages(QStringLiteral("player")).filter(QStringLiteral("vlc lvl=")).isEmpty());
    VlcControllerAccess::log(&c, 4, nullptr, "video output creation failed");
    QCOMPARE(log.messages(QStringLiteral("player")).filter(QStringLiteral("vlc lvl=")),
             QStringList{QStringLiteral("vlc lvl=4 module=? msg=\"video output creation failed\"")});
}

// Opens a stream whose address carries a user name and a password, lets it fail, and checks that
// neither shows up in the log file or in the ring. The password includes an encoded blank, so
// masking has to cope with percent-encoding.
void TestVlcController::engineLinesMaskTheStreamUrl()
{
    // The log of the program, with its file and ring, as the app installs it.
    logger::install();
    QVERIFY(QFile::exists(logger::logFilePath()));
    testsupport::HttpServer server; // every path answers 404
    QVERIFY(server.isListening());
    testsupport::LogCapture log;
    QList<logger::Entry> ring;
    {
        VlcController c;
        QVERIFY(c.initialize());
        QSignalSpy failed(&c, &VlcController::errorMessage);
        const QString url = server.url(QStringLiteral("/live/jane.doe/s3cret%20pw/9.ts")).toString();
        c.openUrl(url);
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 20000);
        // libVLC's own line and the controller's error signal arrive independently, so each is
        // awaited.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("unable to open the MRL")), 10000);
        c.prepareDestroy();
    }
    // Flushing brings pending lines to the file before it is read. The ring is copied before
    // shutdown(), while the logger is still running.
    logger::flush();
    ring = logger::snapshot();
    QFile file(logger::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    logger::shutdown();

    // libVLC named the stream in its own lines, with the credentials masked.
    QVERIFY(written.contains(QStringLiteral("unable to open the MRL")));
    bool inRing = false;
    for (const logger::Entry &e : std::as_const(ring)) {
        QVERIFY2(!e.message.contains(QLatin1String("jane.doe")) &&
                     !e.message.contains(QLatin1String("s3cret")),
                 qPrintable(e.message));
        inRing = inRing || e.message.contains(QLatin1String("unable to open the MRL"));
    }
    QVERIFY(inRing);
    QVERIFY2(!written.contains(QLatin1String("jane.doe")) && !written.contains(QLatin1String("s3cret")),
             qPrintable(written));
}

void TestVlcController::engineFloodKeepsTheProgramLines()
{
    logger::install();
    // Empties the ring of lines left by earlier tests or by install(), so that the counts below
    // cover this test alone.
    logger::clear();
    VlcEngineConfig::setLogLevel(2);
    for (int i = 0; i < 200; ++i)
        qCInfo(lcPlayer).noquote() << QStringLiteral("program line %1").arg(i);
    {
        // More distinct engine lines than the whole ring holds.
        VlcController c;
        // The number makes each text different, so folding of repeats cannot thin out the flood
        // before it reaches the ring.
        for (int i = 0; i < logger::kRingCapacity + 1000; ++i)
            VlcControllerAccess::log(&c, 4, nullptr, "engine line %d", i);
    }
    const QList<logger::Entry> ring = logger::snapshot();
    logger::shutdown();
    int program = 0;
    int engine = 0;
    quint64 previous = 0;
    for (const logger::Entry &e : ring) {
        // Strictly rising numbers also rule out an entry being listed twice. Starting from 0
        // requires the first sequence number to be at least 1.
        QVERIFY(e.sequence > previous); // oldest first
        previous = e.sequence;
        program += e.message.startsWith(QLatin1String("program line")) ? 1 : 0;
        engine += e.message.startsWith(QLatin1String("vlc ")) ? 1 : 0;
    }
    QCOMPARE(program, 200);
    // Engine lines may fill a fifth of the ring. With a capacity of 1000, for example, 2000 of
    // them would be sent and 200 kept, while the 200 older program lines all stay.
    QCOMPARE(engine, logger::kRingCapacity / 5);
    // The newest engine lines are the ones kept.
    QVERIFY(ring.last().message.contains(QStringLiteral("engine line %1").arg(logger::kRingCapacity + 999)));
}

// Runs the tests with a QCoreApplication: there is an event loop for timers and queued signals but
// no need for a display. The moc file is included below because the class with Q_OBJECT is defined
// in a source file and not in a header.
QTEST_GUILESS_MAIN(TestVlcController)
#include "tst_vlccontroller.moc"
