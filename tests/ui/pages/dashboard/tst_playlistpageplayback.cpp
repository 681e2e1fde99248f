// The playlist page end to end: a provider stand-in on loopback whose live
// streams are a real clip, opened, browsed and played into the live pane's
// player; and the movie detail overlays floating over the page.

#include "core/config/CacheConfig.h"
#include "core/config/EpgConfig.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "player/ui/Player.h"
#include "player/ui/ResumeOverlay.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgTime.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/TestPlaylist.h"
#include "support/WindowWait.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LivePane.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace xui;
using testsupport::XtreamCatalogueSpec;
using testsupport::XtreamStandIn;

namespace {

// The page's playlist and the guide and cache settings saved by the tests share this id; settings
// stored under another id would not belong to the playlist being opened.
const QString kId = QStringLiteral("pl_playback_test");

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId, QStringLiteral("Loopback"), 11);
}

// Ignores the pause length it is handed and queues the step with a zero timer. The step still runs
// from the event loop and not inside its caller, so a test has to keep events turning, as the QTRY
// macros do. Tests that sync call this before setPlaylist.
void quickTimings(PlaylistDetailPage &page)
{
    app::PlaylistSession::Timings t;
    t.pauseMs = 1;
    t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    page.playlistSession()->setTimings(t);
}

// Fills in kind, id and name and leaves the other fields at their defaults. The row has no address
// to play, which is enough for checking overlay modes and geometry.
storage::ContentRow movie(int id, const QString &name)
{
    storage::ContentRow row;
    row.kind = QStringLiteral("movie");
    row.id = id;
    row.name = name;
    return row;
}

// A 64 s clip: long enough that the detail page keeps a resume position for it.
QString longClip()
{
    // Both inputs are generated by ffmpeg, so no source file is needed. At 10 frames a second, a
    // group size of 10 puts a keyframe at least once a second, so a jump to 0:55 finds one close
    // by. The faststart flag moves the MP4 index to the front, where a player reading over HTTP
    // meets it first.
    return testsupport::TestMedia::make(
        QStringLiteral("long-64s"),
        {QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        QStringLiteral("testsrc=size=160x120:rate=10"),
         QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        QStringLiteral("sine=frequency=440:sample_rate=22050"),
         QStringLiteral("-t"),        QStringLiteral("64"),
         QStringLiteral("-c:v"),      QStringLiteral("libx264"),
         QStringLiteral("-g"),        QStringLiteral("10"),
         QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p"),
         QStringLiteral("-c:a"),      QStringLiteral("aac"),
         QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        QStringLiteral("mp4"));
}

// Every live stream of the provider is the short test clip, every movie the long one.
void serveClips(XtreamStandIn &provider, const QString &movieClip = {})
{
    // The handler is kept by the server after this function returns, so it captures the path by
    // value; a reference would dangle. With the default empty path, movie requests fall through to
    // the 404 below.
    provider.http().setFallback([movieClip](const testsupport::HttpRequest &request) {
        if (request.path.startsWith(QLatin1String("/live/")))
            return testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
        if (request.path.startsWith(QLatin1String("/movie/")) && !movieClip.isEmpty())
            return testsupport::HttpResponse::file(movieClip, "video/mp4");
        testsupport::HttpResponse missing;
        missing.status = 404;
        return missing;
    });
}

// The provider's live streams without the one of streamId.
QByteArray liveStreamsWithout(const XtreamStandIn &provider, int streamId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), provider.account().username);
    query.addQueryItem(QStringLiteral("password"), provider.account().password);
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("get_live_streams"));
    const QJsonArray all =
        QJsonDocument::fromJson(provider.normalBody(QStringLiteral("/player_api.php"), query)).array();
    QJsonArray kept;
    for (const QJsonValue &stream : all) {
        // Going through QVariant reads the id whether the JSON holds it as a number or as a string
        // of digits; QJsonValue::toInt would give 0 for a string.
        if (stream.toObject().value(QStringLiteral("stream_id")).toVariant().toInt() != streamId)
            kept.append(stream);
    }
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

// Plays a channel of the live list as a person does: a click, then a double click.
void playListItem(LivePane *live, int row)
{
    // The row must already exist and be scrolled into view, so callers wait for the list to fill
    // first. visualItemRect answers in viewport coordinates, which is why the clicks go to the
    // viewport and not to the list widget.
    QListWidgetItem *item = live->channelList()->item(row);
    const QRect rect = live->channelList()->visualItemRect(item);
    QTest::mouseClick(live->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(live->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
}

// Adds VLC's dummy audio output so that playback needs no sound device. It builds on the default
// parameters and not on the current ones, so calling it from several tests does not pile up copies
// of the option.
void useDummyAudio()
{
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
}

} // namespace

// Each test builds its own home, window and page, and nearly all of them follow one path:
// setPlaylist, wait for the summary, press continue, then work in the browser's live pane or a
// detail overlay. The home and the provider are declared before the window, so they outlive the
// page, which the window owns as its parent. Tests that play something end with
// releaseActivePlaylist and then shutdownEngine, while the window still exists.
class tst_PlaylistPagePlayback : public QObject
{
    Q_OBJECT

private slots:
    // A skip or a failure here keeps Qt Test from running the other test functions. Without X and
    // OpenGL the whole class is therefore skipped, and does not fail one timeout at a time.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        // Chosen before the first page exists, so that no test depends on a keyring service of the
        // desktop.
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        // An empty path means the clip could not be made. Stopping here shows that cause directly;
        // otherwise the playback tests would each wait for a Playing state that cannot come.
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    }

    // Walks the plain path once with real mouse clicks: sync, summary, browser, double click,
    // picture. The tests after it take the same steps as their setup and look at one behaviour
    // each.
    void openBrowseAndPlayAChannel()
    {
        testsupport::TestHome home;
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        XtreamStandIn provider;
        // Every live stream of the provider is the test clip.
        provider.http().setFallback([](const testsupport::HttpRequest &request) {
            if (request.path.startsWith(QLatin1String("/live/"))) {
                auto response =
                    testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
                return response;
            }
            testsupport::HttpResponse missing;
            missing.status = 404;
            return missing;
        });
        // Created before the playlist is opened, so the play line written by the later double
        // click falls within the capture.
        testsupport::LogCapture log;
        QWidget window;
        window.resize(1400, 900);
        auto *page = new PlaylistDetailPage(nullptr, &window);
        // Detail overlays are placed in this host and not in the page, so they can cover the whole
        // window.
        page->overlayHost = &window;
        page->resize(window.size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        // The wait covers a full sync against the loopback provider. It also turns the event loop,
        // without which the steps queued by quickTimings would never run.
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        // Compared without waiting: the phase has to change within the click itself.
        QCOMPARE(page->phase(), PlaylistDetailPage::Phase::Browser);

        LivePane *live = page->browser()->livePane();
        // The browser phase is reached before the rows have to be there, so the list is polled
        // until item 0 can be taken.
        QTRY_VERIFY(live->channelList()->count() > 0);
        QListWidgetItem *item = live->channelList()->item(0);
        const QRect rect = live->channelList()->visualItemRect(item);
        // A double click as a person makes it: press and release, then the double click.
        QTest::mouseClick(live->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(live->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
        // The page records the started row here. Its name is then used to find the log line, so
        // the check does not depend on which channel the provider lists first.
        QTRY_VERIFY(!page->lastLiveRow().name.isEmpty());
        QVERIFY(log.contains(QStringLiteral("play name=\"%1\"").arg(page->lastLiveRow().name)));
        // Playing is reached only when the engine has really opened the clip over HTTP, hence the
        // long limit compared with the plain QTRY checks.
        QTRY_COMPARE_WITH_TIMEOUT(live->inlinePlayer()->state(), player::Player::Playing, 20000);
        QVERIFY(provider.http().requestCount() > 0);

        page->releaseActivePlaylist();
        // Checked with no wait, so the player must have left Playing by the time
        // releaseActivePlaylist returns.
        QCOMPARE(page->browser()->livePane()->inlinePlayer()->state() == player::Player::Playing, false);
        live->inlinePlayer()->shutdownEngine();
    }

    // A live channel started from Favourites shows what the same channel
    // from the list shows: the now/next strip and the guide button; the
    // strip's next start time is on the guide's clock (the playlist's shift
    // and fixed offset), not the local one.
    void favouriteChannelShowsNowNextOnTheGuideClock()
    {
        testsupport::TestHome home;
        // Programmes of an hour each, the first begun half an hour ago.
        XtreamCatalogueSpec spec;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The start is 1800 s back and programmes last 3600 s, so the first one ends, and the next
        // begins, 30 minutes from now. The boundary is far enough away that current and next
        // cannot change while the test runs.
        spec.guideStart = QDateTime::fromSecsSinceEpoch(now - 1800, Qt::UTC);
        XtreamStandIn provider(spec);
        guide::epg_config::Settings guide;
        // A shift of 2 hours with a fixed offset of 0 makes the expected time UTC plus two hours:
        // a start at 22:40 UTC has to read 00:40. The settings are saved before the page opens the
        // playlist.
        guide.shiftHours = 2;
        guide.tzOffsetMinutes = 0;
        guide::epg_config::save(kId, guide);

        QWidget window;
        window.resize(1400, 900);
        auto *page = new PlaylistDetailPage(nullptr, &window);
        page->overlayHost = &window;
        page->resize(window.size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        QCOMPARE(page->phase(), PlaylistDetailPage::Phase::Browser);

        LivePane *live = page->browser()->livePane();
        QTRY_VERIFY(!live->appendedRows().isEmpty());
        const storage::ContentRow listed = live->appendedRows().at(0);
        QVERIFY(!listed.epgChannelId.isEmpty());
        storage::PlaylistDb *db = page->playlistSession()->database();
        // The guide may reach the database after the channels do, so the query itself is repeated
        // until a next programme is found. The line after it can then use the result without an
        // empty case.
        QTRY_VERIFY_WITH_TIMEOUT(
            db->nextProgrammeFor(listed.epgChannelId, QDateTime::currentSecsSinceEpoch()), 30000);
        const auto next = db->nextProgrammeFor(listed.epgChannelId, QDateTime::currentSecsSinceEpoch());

        // The heart a person clicks stores the row the list shows.
        QVERIFY(db->addFavorite(listed));
        page->browser()->tabControl()->setValue(QStringLiteral("favorites"));
        // Sent by hand so that the listeners of the control hear the choice as they would after a
        // person's click.
        Q_EMIT page->browser()->tabControl()->valueChanged(QStringLiteral("favorites"));
        ResultChip *chip = nullptr;
        // The assignment sits inside the condition because QTRY evaluates it again on each try, so
        // chip is filled as soon as the view has built one. Only one favourite was added, so the
        // first chip found is the listed channel.
        QTRY_VERIFY((chip = page->browser()->favoritesView()->findChild<ResultChip *>()) != nullptr);
        QTRY_VERIFY(chip->isVisible());
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        QTRY_COMPARE(page->lastLiveRow().id, listed.id);

        EpgNowNextStrip *strip = live->nowNextStrip();
        QTRY_VERIFY(strip->current().valid);
        QVERIFY(strip->next().valid);
        QTRY_VERIFY(!live->guideButton()->isHidden());
        // The line is the start time, two spaces and the title; the arguments 2 and 0 repeat the
        // shift and offset saved above.
        QCOMPARE(strip->nextLine(),
                 guide::epg_time::formatHhMm(next->startUtc, 2, 0) + QStringLiteral("  ") + next->title);
        // Works out the same time with QDateTime alone. The first comparison uses the guide's own
        // formatter on the expected side, so a mistake inside that formatter could pass there but
        // not here.
        QCOMPARE(strip->nextLine().left(5), QDateTime::fromSecsSinceEpoch(next->startUtc + 2 * 3600, Qt::UTC)
                                                .toString(QStringLiteral("HH:mm")));

        page->releaseActivePlaylist();
        live->inlinePlayer()->shutdownEngine();
    }

    // A catch-up replay asked for from the guide (the play button of a past
    // programme) is labelled in the now/next strip with the programme it
    // replays, not with the one on air; back to live, the strip follows the
    // air again.
    void catchUpReplayIsLabelledWithTheReplayedProgramme()
    {
        testsupport::TestHome home;
        useDummyAudio();
        // Programmes of an hour each, the one on air begun half an hour ago.
        XtreamCatalogueSpec spec;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Starting 3.5 hours back gives programmes that begin 3.5, 2.5, 1.5 and 0.5 hours ago. The
        // fourth is on air, with three finished ones before it to replay.
        spec.guideStart = QDateTime::fromSecsSinceEpoch(now - 3 * 3600 - 1800, Qt::UTC);
        XtreamStandIn provider(spec);
        // The provider's archive plays the same clip as its live streams.
        provider.http().setFallback([](const testsupport::HttpRequest &request) {
            if (request.path.startsWith(QLatin1String("/live/")) ||
                request.path.startsWith(QLatin1String("/timeshift/")))
                return testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
            return testsupport::HttpResponse::withStatus(404);
        });

        QWidget window;
        window.resize(1400, 900);
        auto *page = new PlaylistDetailPage(nullptr, &window);
        page->overlayHost = &window;
        page->resize(window.size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        LivePane *live = page->browser()->livePane();
        QTRY_VERIFY(!live->appendedRows().isEmpty());
        const storage::ContentRow channel = live->appendedRows().at(0);
        storage::PlaylistDb *db = page->playlistSession()->database();
        // This lookup and the next use the now taken at the start, so both refer to the same
        // instant however long the sync took.
        QTRY_VERIFY_WITH_TIMEOUT(db->currentProgrammeFor(channel.epgChannelId, now), 30000);
        const auto onAir = db->currentProgrammeFor(channel.epgChannelId, now);
        // Two and a half hours ago is exactly where the second programme begins: 3.5 hours back
        // plus one hour.
        const qint64 replayed = now - 2 * 3600 - 1800;
        const auto past = db->currentProgrammeFor(channel.epgChannelId, replayed);
        QVERIFY(past);
        // The strip is later told apart by title alone, so equal titles would let those checks
        // pass without proving anything.
        QVERIFY(past->title != onAir->title);

        player::Player *player = live->inlinePlayer();
        testsupport::LogCapture log;
        playListItem(live, 0);
        EpgNowNextStrip *strip = live->nowNextStrip();
        QVERIFY(log.waitFor(QStringLiteral("surface play title=\"%1\" url=").arg(channel.name), 20000));
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), player::Player::Playing, 20000);
        QCOMPARE(strip->current().title, onAir->title);

        // Emits what the guide's play button would send, the channel row and the UTC start of the
        // programme, without having to open the drawer and find the button.
        emit page->browser()->guideDrawer()->catchupRequested(channel, past->startUtc);
        // This wait has to come before the state check. The player is still Playing the live
        // stream at this point, so the state alone could pass before the replay was even asked
        // for.
        QVERIFY(log.waitFor(QStringLiteral("/timeshift/"), 20000));
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), player::Player::Playing, 20000);
        QCOMPARE(strip->current().title, past->title);
        QCOMPARE(strip->current().startUtc, past->startUtc);
        for (const char *theme : {"light", "dark"}) {
            theme::previewThemeSelection(QString::fromLatin1(theme));
            // Lets the posted style and paint events of the theme change run before the window is
            // grabbed.
            QCoreApplication::processEvents();
            const QString folder =
                QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/live-screens/") + QLatin1String(theme);
            // QPixmap::save does not create missing folders, so the path has to exist first.
            QDir().mkpath(folder);
            QVERIFY(window.grab().save(folder + QStringLiteral("/catch-up-replay.png")));
        }
        // The loop ends on dark, so the light theme is put back for what runs after it.
        theme::previewThemeSelection(QStringLiteral("light"));

        emit player->goLiveRequested();
        QTRY_COMPARE(strip->current().title, onAir->title);

        page->releaseActivePlaylist();
        live->inlinePlayer()->shutdownEngine();
    }

    // A background sync that finds changes while a channel plays: the live
    // pane keeps the channel bound (found again by its stream id in the new
    // rows) with its title, favourite button and row state; only when the
    // sync removed the channel does the pane go idle.
    void silentSyncKeepsThePlayingChannel_data()
    {
        // Both rows remove one channel, so the sync sees a change in either case; they differ only
        // in whether that channel is the one playing.
        QTest::addColumn<bool>("playingRemoved");
        QTest::newRow("another channel removed") << false;
        QTest::newRow("the playing channel removed") << true;
    }
    void silentSyncKeepsThePlayingChannel()
    {
        QFETCH(bool, playingRemoved);
        testsupport::TestHome home;
        useDummyAudio();
        XtreamStandIn provider;
        serveClips(provider);
        testsupport::LogCapture log;
        QWidget window;
        window.resize(1400, 900);
        auto *page = new PlaylistDetailPage(nullptr, &window);
        page->overlayHost = &window;
        page->resize(window.size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

        // A first, visible sync fills the store.
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        LivePane *live = page->browser()->livePane();
        // Two rows are needed because the first and the last must be different channels; with a
        // single one, both data rows would remove the channel that plays.
        QTRY_VERIFY_WITH_TIMEOUT(live->channelList()->count() > 1, 20000);
        const int playingId = live->appendedRows().first().id;
        const int otherId = live->appendedRows().last().id;
        // Backdates the last full sync by two hours, in milliseconds. Against the refresh interval
        // of one hour set below, the stored rows count as stale, so the next open has a reason to
        // sync.
        QVERIFY(page->playlistSession()->database()->markFullSync(QDateTime::currentMSecsSinceEpoch() -
                                                                  2 * 3600 * 1000));
        iptv::cache_config::Settings cache;
        cache.refreshHours = 1;
        cache.silentSync = true;
        iptv::cache_config::save(kId, cache);
        // Closes the first session after the cache settings are saved, so that the second
        // setPlaylist is a fresh open that reads them.
        page->releaseActivePlaylist();

        // The next open serves the stored rows and syncs in the background;
        // the provider now lists one channel less and holds that answer
        // until a channel plays.
        testsupport::XtreamFault changed;
        changed.body = liveStreamsWithout(provider, playingRemoved ? playingId : otherId);
        // Holds the answer until release is called further down. Without it the sync could finish
        // before the channel plays, and the case under test would not occur.
        changed.hold = true;
        provider.setFault(QStringLiteral("get_live_streams"), changed);
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        // With rows already stored, the page goes straight to the browser; there is no summary and
        // no continue button to press this time.
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Browser, 20000);
        live = page->browser()->livePane();
        QTRY_VERIFY_WITH_TIMEOUT(live->channelList()->count() > 1, 20000);
        // Confirms that the stored rows come back in the same order, so that clicking row 0 plays
        // the channel whose id was noted before.
        QCOMPARE(live->appendedRows().first().id, playingId);
        playListItem(live, 0);
        QTRY_COMPARE_WITH_TIMEOUT(live->boundRow().id, playingId, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(live->inlinePlayer()->state(), player::Player::Playing, 20000);
        // Taken before the sync is let through, to compare with the title after the rows were
        // replaced.
        const QString title = live->titleLabel()->text();
        QVERIFY(live->favoriteButton()->isEnabled());

        provider.http().release();
        // The finished line with changed=true shows that the shortened list was really taken in.
        // The bound row, title and button are compared right after it, so the pane must be settled
        // by then.
        QVERIFY(log.waitFor(QStringLiteral("silent sync finished changed=true"), 60000));
        if (playingRemoved) {
            // An id of 0 is the unbound row.
            QCOMPARE(live->boundRow().id, 0);
            QCOMPARE(live->titleLabel()->text(), QStringLiteral("Select a channel"));
            QVERIFY(!live->favoriteButton()->isEnabled());
        } else {
            QCOMPARE(live->boundRow().id, playingId);
            QCOMPARE(live->titleLabel()->text(), title);
            QVERIFY(live->favoriteButton()->isEnabled());
            QCOMPARE(live->activeStreamId(), playingId);
            // The rebuilt list marks the row again once it is drawn.
            QTRY_VERIFY_WITH_TIMEOUT(live->channelList()->count() > 0, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(live->channelDelegate()->activeState(), LiveChannelDelegate::Playing,
                                      20000);
        }
        // Holds for both data rows: even when the channel has gone from the list and the pane
        // shows no selection, the sync does not stop the picture.
        QCOMPARE(live->inlinePlayer()->state(), player::Player::Playing);

        page->releaseActivePlaylist();
        live->inlinePlayer()->shutdownEngine();
    }

    // A movie resumed near its end and played to it: the player reports the
    // end with the title's final position, and the detail page forgets the
    // title instead of offering it for resume again.
    void movieWatchedToItsEndIsNoLongerInProgress()
    {
        testsupport::TestHome home;
        useDummyAudio();
        const QString clip = longClip();
        QVERIFY(!clip.isEmpty());
        XtreamStandIn provider;
        serveClips(provider, clip);
        QWidget window;
        window.resize(1400, 900);
        auto *page = new PlaylistDetailPage(nullptr, &window);
        page->overlayHost = &window;
        page->resize(window.size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);

        storage::PlaylistDb *db = page->playlistSession()->database();
        const QList<storage::ContentRow> movies =
            db->contentFor(-1, QStringLiteral("movie"), storage::ContentSort(0), 0, 1);
        QCOMPARE(movies.size(), 1);
        // The progress saved next is 55 of 64 seconds, about 86 percent: near the end, yet still a
        // title to resume, with 9 seconds left to play.
        const storage::ContentRow title = movies.first();
        // An earlier viewing stopped at 0:55 of 1:04.
        QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), title.id, 0, 55, 64));

        // Opened only after the progress is stored, so that the page finds it and makes the resume
        // offer.
        page->handleContentSelected(title);
        QCOMPARE(page->detailOverlays().size(), size_t(1));
        player::Player *moviePlayer = page->detailOverlays().front().page->player();
        // Stays at -1 if the end is never reported, which the checks below then print as the
        // failing value.
        double endedPosition = -1;
        double endedDuration = -1;
        connect(moviePlayer, &player::Player::playbackStateChanged, this,
                [&](player::Player::PlaybackState state) {
                    if (state != player::Player::Ended)
                        return;
                    // Read inside the signal, at the moment the end is reported; after the wait
                    // the player could already give other values.
                    endedPosition = moviePlayer->position();
                    endedDuration = moviePlayer->duration();
                });
        // The poster's play button, then the resume offer's "Continue".
        Q_EMIT moviePlayer->playRequested();
        player::ResumeOverlay *offer = nullptr;
        // The offer is looked up anew on each try and must also be visible, since an overlay may
        // exist as a child before it is shown.
        QTRY_VERIFY_WITH_TIMEOUT(
            (offer = moviePlayer->findChild<player::ResumeOverlay *>()) && offer->isVisible(), 20000);
        offer->continueButton()->click();
        // The limit also proves the resume: from 0:55 the clip needs about 9 seconds, while from
        // the start its 64 seconds would not fit into 60.
        QTRY_COMPARE_WITH_TIMEOUT(moviePlayer->state(), player::Player::Ended, 60000);

        // Allows some slack below 64 for how the container reports its length. The position then
        // has to reach 95 percent of it, which is 60.8 for a duration of 64.
        QVERIFY2(endedDuration >= 60, qPrintable(QString::number(endedDuration)));
        QVERIFY2(endedPosition >= 0.95 * endedDuration, qPrintable(QString::number(endedPosition)));
        QVERIFY(!db->watchProgress(QStringLiteral("movie"), title.id).has_value());

        page->releaseActivePlaylist();
        moviePlayer->shutdownEngine();
    }

    // Needs no provider and plays nothing to its end: signals are emitted by hand, and the modes
    // and geometry are compared right after them.
    void detailOverlays()
    {
        testsupport::TestHome home;
        QWidget host;
        host.resize(1920, 1080);
        auto *page = new PlaylistDetailPage(nullptr, &host);
        page->overlayHost = &host;
        // The page is smaller than the host and offset by 60, so a position worked out from the
        // page cannot be mistaken for one worked out from the host.
        page->setGeometry(0, 60, 1200, 800);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, testsupport::kWindowWaitMs));
        // Builds the page without a playlist. One overlay exists from then on, and the first
        // selected movie uses it, so the count grows only with the second.
        page->ensureFullyBuilt();
        QCOMPARE(page->detailOverlays().size(), size_t(1));

        page->handleContentSelected(movie(101, QStringLiteral("First")));
        // The cast gives the test access to the overlay's fields. The reference is still used
        // after a second overlay is added, so it relies on the container not moving its elements
        // when it grows.
        auto &first = const_cast<PlaylistDetailPage::DetailOverlay &>(page->detailOverlays().front());
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Expanded);
        // Centred in the host: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
        QCOMPARE(reinterpret_cast<QWidget *>(first.page)->geometry(), QRect(320, 180, 1280, 720));
        QVERIFY(first.backdrop->isVisible());
        QCOMPARE(first.backdrop->geometry(), QRect(0, 0, 1920, 1080));

        // Minimised: the pill at slot 0 of the page's bottom right.
        Q_EMIT first.page->minimizeRequested();
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Minimized);
        // The page ends at x 1200 and y 860 in the host. The pill ends at 809 + 340 = 1149 and 765
        // + 64 = 829, so 51 and 31 pixels stay free.
        QCOMPARE(first.page->geometry(), QRect(809, 765, 340, 64));
        QVERIFY(!first.backdrop->isVisible());

        // A second movie opens a second overlay; the pill stays.
        page->handleContentSelected(movie(102, QStringLiteral("Second")));
        QCOMPARE(page->detailOverlays().size(), size_t(2));
        auto &second = const_cast<PlaylistDetailPage::DetailOverlay &>(page->detailOverlays().back());
        QCOMPARE(second.mode, PlaylistDetailPage::DetailMode::Expanded);
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Minimized);

        // The second starts playing: the first closes with its pill, the
        // picture-in-picture of any other player goes.
        QSignalSpy keepSpy(page, &PlaylistDetailPage::pipDismissExceptRequested);
        QSignalSpy dismissSpy(page, &PlaylistDetailPage::pipDismissRequested);
        Q_EMIT second.page->playbackStarting();
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Closed);
        QVERIFY(!first.page->isVisible());
        QCOMPARE(keepSpy.count(), 1);
        // The two signals carry different players: the one to keep is the second's, the one to
        // dismiss is the first's.
        QCOMPARE(keepSpy.at(0).at(0).value<player::Player *>(), second.page->player());
        QCOMPARE(dismissSpy.count(), 1);
        QCOMPARE(dismissSpy.at(0).at(0).value<player::Player *>(), first.page->player());

        // A closed overlay is reused; a dragged pill is kept inside the host.
        page->handleContentSelected(movie(103, QStringLiteral("Third")));
        QCOMPARE(page->detailOverlays().size(), size_t(2));
        // The third movie lands in the first overlay because that one is closed, while the second
        // is still in use.
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Expanded);
        Q_EMIT first.page->minimizeRequested();
        // Stands for a drag: with a width of 340 the pill reaches x 2040, past the host's 1920.
        // The signal after it marks the pill as moved by hand.
        first.page->move(1700, 1000);
        Q_EMIT first.page->pillMoved();
        QVERIFY(first.pillMoved);
        host.resize(1000, 700);
        page->layoutDetailOverlays();
        // A moved pill is held against the host's edges and not put back into its slot: at a width
        // of 340 that is x 660 and y 636. The page is still 1200 wide, so its own corner would lie
        // outside the host.
        QCOMPARE(first.page->pos(), QPoint(1000 - first.page->width(), 700 - 64));

        // Live playback closes every detail overlay, pills included.
        storage::ContentRow channel;
        channel.kind = QStringLiteral("live");
        channel.id = 1;
        channel.name = QStringLiteral("Channel");
        channel.url = QStringLiteral("http://127.0.0.1:1/c.ts");
        // No stream has to open for this check; the overlays must be closed by the time the call
        // returns.
        page->playLiveRow(channel);
        QCOMPARE(first.mode, PlaylistDetailPage::DetailMode::Closed);
        QCOMPARE(second.mode, PlaylistDetailPage::DetailMode::Closed);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_PlaylistPagePlayback)
#include "tst_playlistpageplayback.moc"
