// The multi-screen window on the real engine: four tiles play a live channel
// each from a loopback server into their own video surfaces; a tile shown
// fullscreen keeps playing without a new request; and both ways of closing
// stop every tile's player exactly once.
#include "WindowTestMedia.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "support/LiveClipResponse.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using player::MultiScreenTicket;
using player::MultiScreenTile;
using player::MultiScreenWindow;
using player::Player;

// Runs the window against libVLC and a loopback HTTP server and judges it by what comes out:
// frames presented, lit pixels, requests the server counted and lines in the captured log. Each
// case gets a new home, log and server from init(), adds tickets that point at the server's
// routes, and leaves it to cleanup() to stop the players before the server goes. The window is a
// singleton with static test settings, so what a case changes there must be put back for the next.
// startFour() is the shared way to four playing channels.
class TestMultiScreenPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, so a run on another platform counts as
        // skipped and not as failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        // When this check fails, Qt Test runs none of the cases, so those that use the shared clip
        // need not check it again.
        QVERIFY(!windowtest::liveClip().isEmpty());
    }

    void init()
    {
        // Set up first and torn down last, so that the log, the server and the window all live
        // within this home.
        m_home = std::make_unique<testsupport::TestHome>();
        // The dummy audio output lets the players run without a sound device. The list starts from
        // the defaults each time, so repeated calls do not pile up entries. It is set before the
        // first player of the case is built.
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        // A new capture for each case lets the cases compare exact counts, such as four engine
        // shutdowns, without subtracting what an earlier case logged.
        m_log = std::make_unique<testsupport::LogCapture>();
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        // The paths must match those that ticket() builds. A case that needs another answer routes
        // the same path again, as the 404 for channel 4 does.
        for (int i = 1; i <= 4; ++i)
            m_server->route(QStringLiteral("/live/ch%1.ts").arg(i), windowtest::liveChannel());
    }

    void cleanup()
    {
        // The order matters: the players stop while the server they read from still runs, then the
        // window goes, then the deletions that were only posted. Deleting a null instance() does
        // nothing.
        MultiScreenWindow::closeSingleton();
        delete MultiScreenWindow::instance();
        // Deferred deletions normally wait for the event loop. Sending them here keeps a tile of
        // this case from living on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The duration is static and outlives the window, so a shortened standby would otherwise
        // carry over into later cases.
        MultiScreenWindow::setStandbyDurationForTesting(1500);
        m_server.reset();
        m_log.reset();
        m_home.reset();
    }

    void fourTilesPlayThenTheImmediateCloseStopsEachOnce()
    {
        QList<QPointer<MultiScreenTile>> tiles;
        startFour(tiles);
        // A failed QVERIFY or QCOMPARE in startFour() returns only from that helper. Without this
        // check the case would go on with missing or idle tiles.
        if (QTest::currentTestFailed())
            return;
        // Presented frames alone could all be black, so more than half of each grabbed surface
        // must be lit.
        for (const auto &tile : tiles)
            QVERIFY2(windowtest::litShare(tile->player()->surface()->renderWidget()) > 0.5,
                     qPrintable(tile->ticket().name + QStringLiteral(" shows no picture")));

        // The immediate close does its work before it returns: the checks below run without a turn
        // of the event loop in between.
        MultiScreenWindow::closeSingleton();
        QVERIFY(!MultiScreenWindow::instance()->isVisible());
        for (const auto &tile : tiles) {
            QVERIFY(tile->player()->isShutDown());
            QVERIFY(!tile->player()->surface()->isPlaying());
            QCOMPARE(m_log->count(QStringLiteral("tile shutdown name=\"%1\"").arg(tile->ticket().name)), 1);
        }
        QCOMPARE(m_log->count(QStringLiteral("shutdown engine")), 4);
        // Gives a late second shutdown time to show up. The count is then compared again and must
        // still be 4, one for each tile.
        QTest::qWait(200);
        QCOMPARE(m_log->count(QStringLiteral("shutdown engine")), 4);
    }

    void theUserCloseDrainsEveryPlayerOnce()
    {
        // Shorter than the usual 1500 ms to keep the case quick, yet long enough for the check
        // right after close() to run before the drain starts.
        MultiScreenWindow::setStandbyDurationForTesting(200);
        QList<QPointer<MultiScreenTile>> tiles;
        startFour(tiles);
        if (QTest::currentTestFailed())
            return;
        QList<Player *> players;
        for (const auto &tile : tiles)
            players.append(tile->player());
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->close();
        // Blacked out and hidden at once; nothing stopped in front of the user.
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
        // The tiles are stopped by the background drain after the window has hidden, so their
        // shutdown lines arrive over time and have to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("tile shutdown")), 4, 10000);
        QCOMPARE(m_log->count(QStringLiteral("shutdown engine")), 4);
        QCOMPARE(player::MultiScreenDrain::pending(), 0);
        QTest::qWait(200);
        // The QPointers turn null only once the tiles are really deleted, which a shutdown alone
        // does not do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto &tile : tiles)
            QVERIFY(!tile);
        QCOMPARE(m_log->count(QStringLiteral("shutdown engine")), 4);
    }

    // Moves one playing tile into the fullscreen window and back. Playback went on undisturbed if
    // frames keep coming while the play generation and the server's request count stay as they
    // were before the switch.
    void aFullscreenTileKeepsPlayingWithoutANewRequest()
    {
        MultiScreenTicket t = ticket(1);
        QCOMPARE(MultiScreenWindow::addStream(t), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        MultiScreenTile *tile = w->tiles().at(0);
        Player *p = tile->player();
        QSignalSpy frames(p, &Player::framePresented);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 20000);
        // Both numbers are read after the first frame, when the opening request has already been
        // counted. Read earlier, the stream's own start could look like a reopening.
        const qint64 generation = p->playGeneration();
        const int requests = m_server->requestCount(QStringLiteral("/live/ch1.ts"));

        w->toggleTileFullscreen(tile);
        QVERIFY(QTest::qWaitForWindowExposed(w->fullscreenWindow(), testsupport::kWindowWaitMs));
        // Drops the frames from before the switch, so the ones counted next were presented while
        // the player was in the fullscreen window.
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 10000);
        QVERIFY(windowtest::litShare(p->surface()->renderWidget()) > 0.5);

        w->exitTileFullscreen();
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 10000);
        QCOMPARE(p->playGeneration(), generation);
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/ch1.ts")), requests);
        QCOMPARE(p->state(), Player::Playing);
    }

    void tilesAddedToAnOpenWindowDrawTheirPictureAtItsOwnShape_data()
    {
        QTest::addColumn<bool>("stills");
        QTest::newRow("moving pictures") << false;
        // libVLC describes such a channel's picture only once its next still
        // has come: until then a tile knows no more than the decoder's padded
        // buffer (480x290) and no sample aspect, for longer than the tile
        // asks with each picture.
        QTest::newRow("a still every 5 s") << true;
    }

    void tilesAddedToAnOpenWindowDrawTheirPictureAtItsOwnShape()
    {
        // One tile plays in the open window; three more join it there, and
        // each draws the whole 480 x 270 picture at 16:9, also once alone.
        QFETCH(bool, stills);
        const QString clip = testsupport::TestMedia::lavfiClip(
            stills ? QStringLiteral("windows-stills480") : QStringLiteral("windows-live480"),
            stills ? QStringLiteral("smptehdbars=size=480x270:rate=1/5")
                   : QStringLiteral("smptehdbars=size=480x270:rate=25"),
            QStringLiteral("sine=frequency=330:sample_rate=48000"), stills ? 120 : 6, 25);
        QVERIFY(!clip.isEmpty());
        for (int i = 1; i <= 4; ++i) {
            // Takes the place of the routes from init(), so the same four tickets now lead to the
            // 480 x 270 clip of this data row.
            m_server->route(QStringLiteral("/live/ch%1.ts").arg(i),
                            stills ? testsupport::liveClipResponse(clip)
                                   : windowtest::liveChannel(clip, 200 * 1024));
        }
        QCOMPARE(MultiScreenWindow::addStream(ticket(1)), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->resize(1280, 760);
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        QSignalSpy first(w->tiles().at(0)->player(), &Player::framePresented);
        // The first tile must really be playing before the others join, since the case is about
        // tiles added to a window already in use.
        QTRY_VERIFY_WITH_TIMEOUT(first.count() > 5, 30000);
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(MultiScreenWindow::addStream(ticket(i)), 0);
        const QList<MultiScreenTile *> tiles = w->tiles();
        QCOMPARE(tiles.size(), 4);
        for (MultiScreenTile *tile : tiles) {
            auto *video = qobject_cast<player::VlcVideoWidget *>(tile->player()->surface()->renderWidget());
            QVERIFY(video);
            QTRY_COMPARE_WITH_TIMEOUT(video->videoSize(), QSize(480, 270), 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(isSixteenByNine(video->drawnViewport()),
                                      qPrintable(describe(tile, video)), 10000);
        }

        // The last tile alone fills the window and keeps the picture's shape.
        MultiScreenTile *last = tiles.constLast();
        // Works on the copy taken above: the window's own list closes up with each removal, so
        // indexes 0 to 2 would not fit it.
        for (int i = 0; i < 3; ++i)
            w->removeTile(tiles.at(i));
        auto *video = qobject_cast<player::VlcVideoWidget *>(last->player()->surface()->renderWidget());
        // In two columns a tile is at most (1280 - 12) / 2 = 634 wide, so a width over 1000 shows
        // that the grid has given the last tile the whole window.
        QTRY_VERIFY_WITH_TIMEOUT(video->width() > 1000, 10000);
        // Counts from after the growth, so the viewport below is checked once pictures have been
        // drawn at the new size.
        QSignalSpy more(last->player(), &Player::framePresented);
        QTRY_VERIFY_WITH_TIMEOUT(more.count() > 2, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(video->drawnViewport().width() > 1000 &&
                                      isSixteenByNine(video->drawnViewport()),
                                  qPrintable(describe(last, video)), 10000);
    }

    void aTileAloneInALargeWindowDecodesAsASmallPlayer()
    {
        // Alone it fills the window, but channels that join shrink it to a
        // quarter; the decoder's threads and picture pool are fixed at the
        // start, so it starts as the small player it soon is.
        QCOMPARE(MultiScreenWindow::addStream(ticket(1)), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->resize(1600, 960);
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        MultiScreenTile *tile = w->tiles().at(0);
        QSignalSpy frames(tile->player(), &Player::framePresented);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        // Guards the precondition: if the tile were no wider than 1280, the thread count below
        // would prove nothing about a large window.
        QVERIFY2(tile->player()->surface()->renderWidget()->width() > 1280,
                 "the tile is not larger than a small player");
        // A single load line means the stream was not opened a second time, so the one thread
        // option counted next belongs to that opening.
        QCOMPARE(m_log->count(QStringLiteral("load media url=")), 1);
        QCOMPARE(m_log->count(QStringLiteral(":avcodec-threads=2")), 1);
    }

    // A tile whose channel fails beside three that play: its play button
    // offers no pause (a failed stream has nothing to pause) but to play the
    // channel again, and pressing it plays the tile's ticket again.
    void aFailedTileOffersToPlayAgainInsteadOfPause()
    {
        m_server->route(QStringLiteral("/live/ch4.ts"), testsupport::HttpResponse::withStatus(404));
        // A result of 0 only says that the window took the ticket. Whether the channel plays shows
        // later, so the failing one is accepted too.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(MultiScreenWindow::addStream(ticket(i)), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->resize(1280, 760);
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        MultiScreenTile *failed = w->tiles().at(3);
        QCOMPARE(failed->ticket().name, QStringLiteral("Channel 4"));
        QTRY_COMPARE_WITH_TIMEOUT(failed->player()->state(), Player::Error, 30000);
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(w->tiles().at(i)->player()->state(), Player::Playing, 30000);

        player::PlayerControlBar *bar = player::PlayerChromeWidgets::of(failed->player())->controlBar();
        // The expected text goes through the control bar's own translation context, so the
        // comparison does not depend on the language in use.
        QCOMPARE(bar->playButton()->toolTip(), player::PlayerControlBar::tr("Restart stream"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(player::PlayerChromeWidgets::of(w->tiles().at(i)->player())
                         ->controlBar()
                         ->playButton()
                         ->toolTip(),
                     player::PlayerControlBar::tr("Play / Pause"));
        failed->player()->showChrome();
        QTRY_VERIFY(bar->playButton()->isVisible());
        savePictures(w, QStringLiteral("multi-screen-failed-tile"));

        // Counted before the click and compared right after it without waiting, so the restart has
        // to be logged within click() itself.
        const int restarts = m_log->count(QStringLiteral("tile restart name=\"Channel 4\""));
        bar->playButton()->click();
        QCOMPARE(m_log->count(QStringLiteral("tile restart name=\"Channel 4\"")), restarts + 1);
    }

private:
    // Keeps a picture of `window` in the light and the dark theme for a
    // person to look at (player-screens/<theme>/<name>.png in the build tree).
    static void savePictures(QWidget *window, const QString &name)
    {
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/player-screens/");
        for (const char *theme : {"light", "dark"}) {
            theme::previewThemeSelection(QString::fromLatin1(theme));
            // Lets the change of theme reach the widgets before they are grabbed.
            QCoreApplication::processEvents();
            QDir().mkpath(folder + QString::fromLatin1(theme));
            QVERIFY(window->grab().save(folder + QString::fromLatin1(theme) + QLatin1Char('/') + name +
                                        QStringLiteral(".png")));
        }
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // Compares by cross-multiplying, without fractions. One row too many or too few shifts the
    // difference by 16, which is the tolerance: 634 x 357 gives 5706 - 5712 = -6 and passes, 480 x
    // 290 gives 4320 - 4640 = -320 and fails. An empty rectangle is refused first, as 0 x 0 would
    // pass the sum.
    static bool isSixteenByNine(const QRect &viewport)
    {
        // The letterbox rounds the side it computes to a whole pixel.
        if (viewport.isEmpty())
            return false;
        return qAbs(viewport.width() * 9 - viewport.height() * 16) <= 16;
    }

    static QString describe(MultiScreenTile *tile, player::VlcVideoWidget *video)
    {
        const QRect r = video->drawnViewport();
        return QStringLiteral("%1: picture %2x%3 drawn %4x%5")
            .arg(tile->ticket().name)
            .arg(video->videoSize().width())
            .arg(video->videoSize().height())
            .arg(r.width())
            .arg(r.height());
    }

    // Needs the server from init(), whose port is part of the address. Only channels 1 to 4 have a
    // route. The name is what the log checks search for, as in "Channel 4".
    MultiScreenTicket ticket(int channel) const
    {
        MultiScreenTicket t;
        t.url = m_server->url(QStringLiteral("/live/ch%1.ts").arg(channel)).toString();
        t.name = QStringLiteral("Channel %1").arg(channel);
        t.playlist = QStringLiteral("Loopback");
        return t;
    }

    // Four tiles, each playing its own channel.
    void startFour(QList<QPointer<MultiScreenTile>> &tiles)
    {
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(MultiScreenWindow::addStream(ticket(i)), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->resize(1280, 760);
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        // All four spies exist before the first wait, so frames of one tile that arrive while
        // another is awaited still count. They are held by pointer because a QSignalSpy cannot be
        // copied into a list.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (MultiScreenTile *tile : w->tiles()) {
            tiles.append(tile);
            spies.append(std::make_shared<QSignalSpy>(tile->player(), &Player::framePresented));
        }
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(spies.at(i)->count() > 5, 30000);
        for (const auto &tile : tiles)
            QTRY_COMPARE_WITH_TIMEOUT(tile->player()->state(), Player::Playing, 15000);
    }

    // Members are destroyed in reverse order, so the server goes first and the home last, just as
    // in cleanup().
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
    std::unique_ptr<testsupport::HttpServer> m_server;
};

QTEST_MAIN(TestMultiScreenPlayback)
#include "tst_multiscreenplayback.moc"
