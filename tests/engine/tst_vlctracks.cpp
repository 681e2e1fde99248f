#include "HeadlessEngine.h"
#include "VlcControllerAccess.h"
#include "engine/config/TrackDelayStore.h"
#include "engine/vlc/VlcController.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using player::AudioTrack;
using player::TrackDelayStore;
using player::VlcController;
using player::VlcControllerAccess;
using testsupport::clipUrl;

namespace {

// 20 s of 320x240 video with two stereo audio tracks (English, French) and one
// English subtitle track, in Matroska.
QString multiTrackClip()
{
    const QString srt = testsupport::TestMedia::cacheDir() + QStringLiteral("/multitrack.srt");
    // The subtitle file is written once and then reused from the cache folder. If it cannot be
    // written, the empty result makes initTestCase fail.
    if (!QFile::exists(srt)) {
        QFile f(srt);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("1\n00:00:00,000 --> 00:00:19,000\nHello\n\n");
    }
    // The text is split at each space, so no single argument in it may contain one. It ends in -i
    // because the subtitle path is appended as an element of its own, which keeps a path with
    // spaces whole.
    const QStringList sources =
        QStringLiteral("-f lavfi -i testsrc2=size=320x240:rate=25 -f lavfi -i sine=frequency=440 "
                       "-f lavfi -i sine=frequency=880 -i")
            .split(' ');
    // The map numbers follow the order of the inputs: 0 is the picture, 1 and 2 are the tones, 3
    // is the subtitle file. The generated sources have no end of their own, so -t 20 sets the
    // length.
    const QStringList output =
        QStringLiteral(
            "-map 0:v -map 1:a -map 2:a -map 3:s -t 20 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
            "-c:a aac -ac 2 -c:s srt -metadata:s:a:0 language=eng -metadata:s:a:1 language=fra "
            "-metadata:s:s:0 language=eng")
            .split(' ');
    return testsupport::TestMedia::make(QStringLiteral("multitrack"), sources + QStringList{srt} + output,
                                        QStringLiteral("mkv"));
}

// Recording stand-ins that forward to libVLC.
struct Recorder
{
    QList<qint64> audioDelays;
    QList<qint64> subtitleDelays;
    QStringList deinterlace;
    QStringList aspect;
    bool zeroVideoSize = false;
    bool failStats = false;
    // Armed: the next audio track query waits until `queryOpen` is released
    // (a libVLC that holds the caller while the input starts or stops).
    std::atomic<bool> slowAudioQuery{false};
    std::atomic<bool> audioQueryOnGuiThread{false};
    // The two semaphores form a handshake: queryEntered tells the test that the query has arrived,
    // and queryOpen lets it go on.
    QSemaphore queryEntered;
    QSemaphore queryOpen;

    decltype(&libvlc_audio_set_delay) realAudioDelay = nullptr;
    decltype(&libvlc_video_set_spu_delay) realSpuDelay = nullptr;
    decltype(&libvlc_video_set_deinterlace) realDeinterlace = nullptr;
    decltype(&libvlc_video_set_aspect_ratio) realAspect = nullptr;
    decltype(&libvlc_media_tracks_get) realTracksGet = nullptr;
    decltype(&libvlc_media_get_stats) realStats = nullptr;
    decltype(&libvlc_audio_get_track_description) realAudioDescriptions = nullptr;
};
Recorder *g_rec = nullptr;

// Turns a null argument into visible text, so that "no value" and an empty string stay distinct in
// the recorded lists.
QString orNull(const char *text)
{
    return text ? QString::fromUtf8(text) : QStringLiteral("<none>");
}

// Delays are noted in microseconds, as libVLC gets them, while the delay store works in
// milliseconds.
int recordAudioDelay(libvlc_media_player_t *p, int64_t us)
{
    g_rec->audioDelays.append(us);
    return g_rec->realAudioDelay(p, us);
}

int recordSpuDelay(libvlc_media_player_t *p, int64_t us)
{
    g_rec->subtitleDelays.append(us);
    return g_rec->realSpuDelay(p, us);
}

void recordDeinterlace(libvlc_media_player_t *p, const char *mode)
{
    g_rec->deinterlace.append(orNull(mode));
    g_rec->realDeinterlace(p, mode);
}

void recordAspect(libvlc_media_player_t *p, const char *ratio)
{
    g_rec->aspect.append(orNull(ratio));
    g_rec->realAspect(p, ratio);
}

unsigned recordTracksGet(libvlc_media_t *m, libvlc_media_track_t ***tracks)
{
    const unsigned n = g_rec->realTracksGet(m, tracks);
    // The flag is part of the loop condition, so the answer passes through unchanged unless a test
    // asks otherwise. The type is checked first because `video` shares a union with the audio and
    // subtitle details.
    for (unsigned i = 0; g_rec->zeroVideoSize && i < n; ++i) {
        if ((*tracks)[i]->i_type == libvlc_track_video) {
            (*tracks)[i]->video->i_width = 0;
            (*tracks)[i]->video->i_height = 0;
        }
    }
    return n;
}

int recordStats(libvlc_media_t *m, libvlc_media_stats_t *s)
{
    // Returning 0 is how libVLC reports failure; the caller's structure is left untouched then.
    return g_rec->failStats ? 0 : g_rec->realStats(m, s);
}

libvlc_track_description_t *recordAudioDescriptions(libvlc_media_player_t *p)
{
    // Noted before the wait below, so the test can read it while the query is still held.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        g_rec->audioQueryOnGuiThread = true;
    // The exchange disarms the flag in the same step, so exactly one query is held and later ones
    // pass straight through.
    if (g_rec->slowAudioQuery.exchange(false)) {
        g_rec->queryEntered.release();
        // Bounded, so that a controller asking on the GUI thread (which then
        // cannot release it) fails the test instead of hanging it.
        g_rec->queryOpen.tryAcquire(1, 10000);
    }
    return g_rec->realAudioDescriptions(p);
}

void installRecorder(VlcController &c, Recorder &rec)
{
    g_rec = &rec;
    player::VlcApi *api = VlcControllerAccess::api(c);
    rec.realAudioDelay = std::exchange(api->libvlc_audio_set_delay, &recordAudioDelay);
    rec.realSpuDelay = std::exchange(api->libvlc_video_set_spu_delay, &recordSpuDelay);
    rec.realDeinterlace = std::exchange(api->libvlc_video_set_deinterlace, &recordDeinterlace);
    rec.realAspect = std::exchange(api->libvlc_video_set_aspect_ratio, &recordAspect);
    rec.realTracksGet = std::exchange(api->libvlc_media_tracks_get, &recordTracksGet);
    rec.realStats = std::exchange(api->libvlc_media_get_stats, &recordStats);
    rec.realAudioDescriptions =
        std::exchange(api->libvlc_audio_get_track_description, &recordAudioDescriptions);
}

// Lets tests tell a list with no selection (0) from one with a single choice (1).
int selectedCount(const QList<AudioTrack> &tracks)
{
    return int(std::count_if(tracks.cbegin(), tracks.cend(), [](const AudioTrack &t) { return t.selected; }));
}

} // namespace

class TestVlcTracks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void audioTracksSelectable();
    void subtitlesTurnOff();
    void streamDetails();
    void missingVideoSizeFromOutput();
    void statistics();
    void statisticsWithoutMedia();
    void delaysFollowTheCurrentStream();
    void deinterlaceValues_data();
    void deinterlaceValues();
    void aspectRatio();
    void slowTrackQueryLeavesTheGuiThreadFree();
    void answerOfAReplacedStreamIsDropped();
    void replacedStreamChangesReachNoOne();

private:
    // Plays the multi-track clip until its tracks are known.
    bool startClip();

    // The clip is made once for all tests; the objects below it are renewed for each one.
    QString m_clip;
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<VlcController> m_controller;
    std::unique_ptr<Recorder> m_rec;
};

void TestVlcTracks::initTestCase()
{
    m_clip = multiTrackClip();
    // When this fails, Qt Test skips the test functions, so none of them runs without its clip.
    QVERIFY(!m_clip.isEmpty());
}

void TestVlcTracks::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    testsupport::useHeadlessEngine();
    // Made after the previous controller has gone, since that one's table led to the old recorder.
    m_rec = std::make_unique<Recorder>();
    m_controller = std::make_unique<VlcController>();
    QVERIFY(m_controller->initialize());
    // Has to follow initialize, which provides the table, and to precede any playback, so that the
    // first calls are recorded too.
    installRecorder(*m_controller, *m_rec);
}

void TestVlcTracks::cleanup()
{
    // The controller goes first, while the recorder behind its table still exists; m_rec is left
    // for the next init to replace. The delay store is a shared instance, so it is emptied by
    // hand, or one test's delays would apply in the next.
    m_controller.reset();
    TrackDelayStore::instance().clearAll();
    m_home.reset();
}

// Returns false if the tracks are not complete within ten seconds. The spy is attached before
// openUrl, so an early list is not missed, and only the latest list counts: one with two tracks
// but no selection yet keeps the wait going.
bool TestVlcTracks::startClip()
{
    QSignalSpy audio(m_controller.get(), &VlcController::audioTracksChanged);
    m_controller->openUrl(clipUrl(m_clip));
    // Both tracks listed, and the one libVLC chose marked.
    return QTest::qWaitFor(
        [&] {
            if (audio.isEmpty())
                return false;
            const auto tracks = audio.last().at(0).value<QList<AudioTrack>>();
            return tracks.size() == 2 && selectedCount(tracks) == 1;
        },
        10000);
}

void TestVlcTracks::audioTracksSelectable()
{
    // startClip has a spy of its own that ends with it; this one sees the same signals and keeps
    // them for the checks below.
    QSignalSpy audio(m_controller.get(), &VlcController::audioTracksChanged);
    QVERIFY(startClip());
    auto tracks = audio.last().at(0).value<QList<AudioTrack>>();
    // libVLC's "Disable" entry is not listed.
    for (const AudioTrack &t : tracks) {
        // The "Disable" entry carries the id -1, so a negative id here would mean that it had
        // slipped through.
        QVERIFY(t.id >= 0);
        QCOMPARE(t.lang, t.name);
    }
    QCOMPARE(selectedCount(tracks), 1);
    QVERIFY(tracks.at(0).selected);

    // The track is set and the lists read again on the swap thread; libVLC
    // switches a moment later and says so, and the lists follow.
    audio.clear();
    m_controller->setAudioTrack(tracks.at(1).id);
    // value(1) instead of at(1): a list with fewer than two tracks gives a default entry here
    // instead of an index error.
    QTRY_VERIFY(!audio.isEmpty() && audio.last().at(0).value<QList<AudioTrack>>().value(1).selected);
    tracks = audio.last().at(0).value<QList<AudioTrack>>();
    QCOMPARE(tracks.size(), 2);
    QVERIFY(!tracks.at(0).selected);
}

void TestVlcTracks::subtitlesTurnOff()
{
    testsupport::LogCapture log;
    QSignalSpy subtitles(m_controller.get(), &VlcController::subtitleTracksChanged);
    QVERIFY(startClip());
    // startClip waits for the audio lists only, so the subtitle list needs a wait of its own.
    QTRY_VERIFY(!subtitles.isEmpty() && subtitles.last().at(0).value<QList<AudioTrack>>().size() == 1);
    const int id = subtitles.last().at(0).value<QList<AudioTrack>>().at(0).id;

    // Gives -1 while no list has arrived since the spy was cleared, so that case is not mistaken
    // for a list with nothing selected, which gives 0.
    const auto lastSelected = [&] {
        return subtitles.isEmpty() ? -1 : selectedCount(subtitles.last().at(0).value<QList<AudioTrack>>());
    };
    subtitles.clear();
    m_controller->setSubtitleTrack(id);
    QTRY_COMPARE(lastSelected(), 1);

    // The id -1 turns subtitles off. The track stays listed, so the final list still has one
    // entry, only without a selection.
    m_controller->setSubtitleTrack(-1);
    QTRY_COMPARE(lastSelected(), 0);
    const auto off = subtitles.last().at(0).value<QList<AudioTrack>>();
    QCOMPARE(off.size(), 1);
    QCOMPARE(selectedCount(off), 0);
    QVERIFY(log.contains(QStringLiteral("subtitle track id=-1")));
}

void TestVlcTracks::streamDetails()
{
    QSignalSpy details(m_controller.get(), &VlcController::trackDetailsChanged);
    QVERIFY(startClip());
    // Four tracks are expected: one video, two audio and one subtitle. Earlier signals may carry
    // fewer, so the wait goes on until the last one is complete.
    QTRY_VERIFY(!details.isEmpty() && details.last().at(0).value<player::StreamTracks>().size() == 4);
    const auto tracks = details.last().at(0).value<player::StreamTracks>();
    QStringList seen;
    for (const player::TrackInfo &t : tracks) {
        QVERIFY2(!t.codec.isEmpty(), qPrintable(QString::number(t.type)));
        // The numbers are libVLC's track types: 0 is audio, 1 is video and 2 is text. Fields that
        // do not belong to a type stay 0, such as the channels of a video track.
        if (t.type == 1) {
            QCOMPARE(t.width, 320);
            QCOMPARE(t.height, 240);
            // The rate is a fraction, so it is divided as floating point; 25/1 and 25000/1000
            // would both pass.
            QCOMPARE(double(t.frameRateNum) / t.frameRateDen, 25.0);
            QCOMPARE(t.channels, 0);
        } else if (t.type == 0) {
            QCOMPARE(t.channels, 2);
            QCOMPARE(t.sampleRate, 44100);
            QCOMPARE(t.width, 0);
        }
        seen << QStringLiteral("%1:%2").arg(t.type).arg(t.language);
    }
    // Sorted so that the check does not depend on the order in which the tracks are reported.
    seen.sort();
    QCOMPARE(seen, (QStringList{"0:eng", "0:fra", "1:und", "2:eng"}));
}

void TestVlcTracks::missingVideoSizeFromOutput()
{
    // Set before playback, so every track query reports a size of 0x0 and the expected 320x240
    // cannot come from there.
    m_rec->zeroVideoSize = true;
    QSignalSpy details(m_controller.get(), &VlcController::trackDetailsChanged);
    QVERIFY(startClip());
    // Once pictures are shown, the output's size stands in.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Looks through every signal received so far, not just the last, because one correct
            // report is enough.
            for (const auto &args : std::as_const(details)) {
                for (const player::TrackInfo &t : args.at(0).value<player::StreamTracks>()) {
                    if (t.type == 1 && t.width == 320 && t.height == 240)
                        return true;
                }
            }
            return false;
        },
        10000));
}

void TestVlcTracks::statistics()
{
    QSignalSpy stats(m_controller.get(), &VlcController::statsChanged);
    QVERIFY(startClip());
    // The first snapshots can come before a picture is decoded, so the wait is for a counter above
    // zero, not just for a signal.
    QTRY_VERIFY_WITH_TIMEOUT(
        !stats.isEmpty() && stats.last().at(0).value<player::StatsSnapshot>().decodedVideo > 0, 5000);
    const auto s = stats.last().at(0).value<player::StatsSnapshot>();
    QVERIFY(s.valid);
    QVERIFY(s.readBytes > 0);
    QVERIFY(s.displayedPictures > 0);

    // libVLC refusing the statistics keeps the buffering percentage.
    libvlc_event_t buffering = {};
    buffering.type = libvlc_MediaPlayerBuffering;
    buffering.u.media_player_buffering.new_cache = 40.0f;
    // The event is made by hand to get a known percentage. Its effect arrives through the event
    // loop, so the test waits for the signal before it makes the statistics fail; otherwise the 40
    // might not be stored yet.
    VlcControllerAccess::sendEvent(*m_controller, buffering);
    QSignalSpy percent(m_controller.get(), &VlcController::bufferingPercentChanged);
    QTRY_COMPARE(percent.count(), 1);
    m_rec->failStats = true;
    stats.clear();
    // refreshStats answers before it returns: the spy was just cleared and holds one entry without
    // any waiting. The percentage is still 40 because it comes from the buffering event, while the
    // counters are back at 0.
    m_controller->refreshStats();
    QCOMPARE(stats.count(), 1);
    const auto failed = stats.last().at(0).value<player::StatsSnapshot>();
    QVERIFY(!failed.valid);
    QCOMPARE(failed.bufferPercent, 40.0f);
    QCOMPARE(failed.decodedVideo, 0);
}

void TestVlcTracks::statisticsWithoutMedia()
{
    QSignalSpy stats(m_controller.get(), &VlcController::statsChanged);
    QSignalSpy details(m_controller.get(), &VlcController::trackDetailsChanged);
    // Nothing has been opened, yet one snapshot is still sent: marked invalid, with counters at 0
    // and buffering at 100 percent. No track details go with it.
    m_controller->refreshStats();
    QCOMPARE(stats.count(), 1);
    const auto s = stats.at(0).at(0).value<player::StatsSnapshot>();
    QVERIFY(!s.valid);
    QCOMPARE(s.readBytes, 0);
    QCOMPARE(s.displayedPictures, 0);
    QCOMPARE(s.bufferPercent, 100.0f);
    QCOMPARE(details.count(), 0);
}

void TestVlcTracks::delaysFollowTheCurrentStream()
{
    TrackDelayStore &store = TrackDelayStore::instance();
    const QString url = clipUrl(m_clip);
    // Stored before the start, so that the Playing event finds them: -250 ms becomes -250000 and
    // 1200 ms becomes 1200000.
    store.setAudioMs(url, -250);
    store.setSubtitleMs(url, 1200);
    QVERIFY(startClip());
    // The Playing event applied the stored delays, in microseconds.
    QCOMPARE(m_rec->subtitleDelays, QList<qint64>{1200000});
    QCOMPARE(m_rec->audioDelays, QList<qint64>{-250000});
    player::VlcApi *api = VlcControllerAccess::api(*m_controller);
    // Asks libVLC itself, which shows that the recorded value was really taken over.
    QCOMPARE(api->libvlc_video_get_spu_delay(m_controller->mediaPlayer()), 1200000);

    // Another stream's delay starts nothing.
    store.setAudioMs(QStringLiteral("http://127.0.0.1:1/other"), 500);
    // Longer than the one-second delay before edits are applied, so a wrongly started timer would
    // have shown itself by now.
    QTest::qWait(1300);
    QCOMPARE(m_rec->audioDelays.size(), 1);

    // Three quick edits reach libVLC once, a second after the last.
    store.setAudioMs(url, 100);
    QTest::qWait(300);
    store.setAudioMs(url, 200);
    QTest::qWait(300);
    store.setSubtitleMs(url, -300);
    // The edits fall at about 0, 300 and 600 ms, so this check comes at about 1200 ms. That is
    // more than a second after the first edit but only 600 ms after the last: a timer that did not
    // restart with each edit would have fired already.
    QTest::qWait(600);
    QCOMPARE(m_rec->audioDelays.size(), 1);
    QTRY_COMPARE(m_rec->audioDelays.size(), 2);
    // Only the latest value is sent: the 100 ms set first never reaches libVLC.
    QCOMPARE(m_rec->audioDelays.last(), 200000);
    // Set on the swap thread, the subtitle delay right after the audio one.
    QTRY_COMPARE(m_rec->subtitleDelays.last(), -300000);
    QTRY_COMPARE(api->libvlc_video_get_spu_delay(m_controller->mediaPlayer()), -300000);
}

void TestVlcTracks::deinterlaceValues_data()
{
    // A state of 1 means on, 0 off and -1 automatic; `sent` lists what the player is expected to
    // receive.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("logged");
    // An empty mode is replaced by "x", so turning it on always passes a mode to libVLC.
    QTest::newRow("on without mode") << 1 << "" << QStringList{"x"} << "deinterlace state=1 mode=\"x\"";
    QTest::newRow("on with mode") << 1 << "yadif2x" << QStringList{"yadif2x"}
                                  << "deinterlace state=1 mode=\"yadif2x\"";
    QTest::newRow("off") << 0 << "yadif" << QStringList{"<none>"} << "deinterlace state=0 mode=\"off\"";
    // Automatic sends nothing to the running player, hence the empty list.
    QTest::newRow("auto") << -1 << "yadif" << QStringList{}
                          << "deinterlace state=auto (applied via media option, live no-op)";
}

void TestVlcTracks::deinterlaceValues()
{
    QFETCH(int, state);
    QFETCH(QString, mode);
    QFETCH(QStringList, sent);
    QFETCH(QString, logged);
    testsupport::LogCapture log;
    m_controller->setDeinterlace(state, mode);
    // Compared without waiting, since setDeinterlace makes its call before it returns.
    QCOMPARE(m_rec->deinterlace, sent);
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Debug, logged));
}

void TestVlcTracks::aspectRatio()
{
    testsupport::LogCapture log;
    m_controller->setAspectRatio(QStringLiteral("16:9"));
    // An empty ratio is passed on as null, which brings back the default shape; the log names it
    // "default".
    m_controller->setAspectRatio(QString());
    QCOMPARE(m_rec->aspect, (QStringList{"16:9", "<none>"}));
    QVERIFY(log.contains(QStringLiteral("aspect ratio=\"16:9\"")));
    QVERIFY(log.contains(QStringLiteral("aspect ratio=\"default\"")));
}

void TestVlcTracks::slowTrackQueryLeavesTheGuiThreadFree()
{
    QVERIFY(startClip());
    // Attached only after the clip is running, so the lists from the start are not counted below.
    QSignalSpy audio(m_controller.get(), &VlcController::audioTracksChanged);
    m_rec->slowAudioQuery = true;
    m_controller->refreshAudioTracks();
    // libVLC holds the query; the GUI thread is back before it answers.
    QVERIFY(m_rec->queryEntered.tryAcquire(1, 10000));
    QVERIFY(!m_rec->audioQueryOnGuiThread);
    QCOMPARE(audio.count(), 0);
    // From here the held query can finish; its list arrives through the event loop that the next
    // line runs.
    m_rec->queryOpen.release();
    QTRY_COMPARE(audio.count(), 1);
    QCOMPARE(audio.last().at(0).value<QList<AudioTrack>>().size(), 2);
}

void TestVlcTracks::answerOfAReplacedStreamIsDropped()
{
    // The number of tracks shows whose list it is: two for the old clip, one for this one.
    const QString single = testsupport::TestMedia::mp4(); // one audio track
    QVERIFY(!single.isEmpty());
    QVERIFY(startClip());
    // A query about the two-track clip is under way when the next stream is asked for.
    m_rec->slowAudioQuery = true;
    m_controller->refreshAudioTracks();
    QVERIFY(m_rec->queryEntered.tryAcquire(1, 10000));
    // Attached while the old query is held, so the spy sees everything that is reported from the
    // change of stream on.
    QSignalSpy audio(m_controller.get(), &VlcController::audioTracksChanged);
    m_controller->openUrl(clipUrl(single));
    // Released only after openUrl, so the old clip's answer comes back when it is already out of
    // date.
    m_rec->queryOpen.release();
    QVERIFY(QTest::qWaitFor(
        [&] { return !audio.isEmpty() && audio.last().at(0).value<QList<AudioTrack>>().size() == 1; },
        10000));
    // Every list after the change is the new stream's own (empty while it starts).
    for (const auto &args : std::as_const(audio))
        QVERIFY(args.at(0).value<QList<AudioTrack>>().size() < 2);
}

void TestVlcTracks::replacedStreamChangesReachNoOne()
{
    // The next stream's server is slow to answer. libVLC has the new stream
    // (the player's relay address) at once, and the stream before stops on a
    // player of its own; the relay waits for the server.
    testsupport::HttpServer server;
    testsupport::HttpResponse slow =
        testsupport::HttpResponse::file(testsupport::TestMedia::mp4(), "video/mp4");
    // The server takes the request but keeps its answer back until release() is called, which
    // leaves the new stream waiting for as long as the test needs.
    slow.hold = true;
    server.route(QStringLiteral("/next.mp4"), slow);
    QVERIFY(startClip());
    QSignalSpy audio(m_controller.get(), &VlcController::audioTracksChanged);
    QSignalSpy details(m_controller.get(), &VlcController::trackDetailsChanged);
    QSignalSpy stats(m_controller.get(), &VlcController::statsChanged);
    QSignalSpy started(m_controller.get(), &VlcController::playingStarted);
    m_controller->openUrl(server.url(QStringLiteral("/next.mp4")).toString());
    // Once the request has arrived, the relay has asked for the new stream and the waiting phase
    // has begun.
    QVERIFY(server.waitForRequests(1, 10000));

    // libVLC reports a change of tracks while the new stream waits, and the
    // statistics timer runs on.
    libvlc_event_t added = {};
    added.type = libvlc_MediaPlayerESAdded;
    VlcControllerAccess::sendEvent(*m_controller, added);
    // Two snapshots show that the timer kept running, and they give a wrong list time to arrive
    // before the checks.
    QTRY_VERIFY_WITH_TIMEOUT(stats.count() >= 2, 10000);
    // Nothing about the old stream's tracks was said for the new one: its
    // lists are the new stream's own, empty while it waits.
    for (const auto &args : std::as_const(audio))
        QVERIFY(args.at(0).value<QList<AudioTrack>>().isEmpty());
    for (const auto &args : std::as_const(details))
        QVERIFY(args.at(0).value<player::StreamTracks>().isEmpty());

    // The answer is let go only after the checks above, as the new stream's real tracks would
    // otherwise mix with them.
    server.release();
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QTRY_VERIFY(!audio.isEmpty());
    // Goes through every list since the change, including those from the wait; two tracks would
    // mean the old clip's list.
    for (const auto &args : std::as_const(audio))
        QVERIFY(args.at(0).value<QList<AudioTrack>>().size() < 2);
}

QTEST_GUILESS_MAIN(TestVlcTracks)
#include "tst_vlctracks.moc"
