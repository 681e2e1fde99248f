// The fullscreen window on a real X display, run with and without a window
// manager (one with a panel among them): a page's player playing a live
// loopback channel goes fullscreen with its own button, or from the
// picture-in-picture window with a double-click, through the windows the
// shell installs. The server shows the window over the whole screen, not the
// work area a panel leaves, and a window manager that runs holds it in its
// fullscreen state. Escape brings the player back where it came from.
#include "DesktopTest.h"
#include "WindowTestPage.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/PipWindow.h"
#include "player/video/VideoSurface.h"
#include "storage/PlaylistDb.h"
#include "support/WindowWait.h"
#include "ui/pages/live/LivePane.h"

#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using player::FullscreenWindow;
using player::PipWindow;
using player::Player;

class TestFullscreenDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { windowtest::requireDesktop(m_x); }

    void init()
    {
        m_play = std::make_unique<windowtest::DesktopPlayback>();
        QVERIFY(!m_play->url.isEmpty());
    }

    void cleanup() { m_play.reset(); }

    void coversTheWholeScreen_data()
    {
        QTest::addColumn<bool>("fromPip");
        QTest::newRow("from the page") << false;
        QTest::newRow("from picture-in-picture") << true;
    }

    void coversTheWholeScreen()
    {
        QFETCH(bool, fromPip);
        windowtest::PlayerPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.main, testsupport::kWindowWaitMs));
        QVERIFY(page.startPlaying(m_play->url));
        const QRect screen = page.main.screen()->geometry();

        if (fromPip) {
            QVERIFY(page.click(&player::PlayerControlBar::pipButton));
            QTRY_VERIFY_WITH_TIMEOUT(page.moves->isPipActive() && page.moves->pipWindow(), 10000);
            auto *pip = qobject_cast<PipWindow *>(page.moves->pipWindow());
            QVERIFY(QTest::qWaitForWindowExposed(pip, testsupport::kWindowWaitMs));
            QTest::mouseDClick(page.player, Qt::LeftButton, {}, QPoint(240, 135));
        } else {
            QVERIFY(page.click(&player::PlayerControlBar::fullscreenButton));
        }
        QTRY_VERIFY_WITH_TIMEOUT(page.moves->isFullscreenActive() && page.moves->fullscreenWindow(), 10000);
        auto *window = qobject_cast<FullscreenWindow *>(page.moves->fullscreenWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
        const WId id = window->winId();
        QTRY_VERIFY_WITH_TIMEOUT(m_x.isViewable(id), 10000);
        if (m_x.windowManagerRuns())
            QTRY_VERIFY_WITH_TIMEOUT(m_x.hasState(id, "_NET_WM_STATE_FULLSCREEN"), 10000);
        // The server shows it over the whole screen, panels or not.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.onScreen(id), screen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), screen, 10000);
        QCOMPARE(page.player->geometry(), QRect(QPoint(0, 0), screen.size()));
        QTRY_COMPARE_WITH_TIMEOUT(pictureIn(page.player, window), QRect(QPoint(0, 0), screen.size()), 10000);
        QCOMPARE(page.player->displayMode(), Player::Fullscreen);

        // Escape leaves fullscreen for where the player came from.
        QTest::keyClick(page.player, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!page.moves->isFullscreenActive(), 10000);
        QCOMPARE(page.moves->isPipActive(), fromPip);
        if (fromPip)
            page.moves->exitPip();
        QCOMPARE(page.player->window(), &page.main);
        QCOMPARE(page.player->displayMode(), Player::Embedded);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The live page's player in fullscreen while the main window changes
    // size (a window manager taking the display frames and fits the main
    // window; a person resizes it): the page lays out its own player column
    // again, and the player and its picture still fill the fullscreen
    // window. Shown before the main window changes, or after.
    void theLivePlayerFillsTheWindowWhateverTheOrder_data()
    {
        QTest::addColumn<bool>("resizeBeforeShown");
        QTest::newRow("main window resized while fullscreen shows") << false;
        QTest::newRow("main window resized as fullscreen opens") << true;
    }

    void theLivePlayerFillsTheWindowWhateverTheOrder()
    {
        QFETCH(bool, resizeBeforeShown);
        storage::PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("pl_fullscreen")));
        QWidget main;
        main.setObjectName(QStringLiteral("AppWindow"));
        main.resize(1400, 860);
        auto *layout = new QVBoxLayout(&main);
        auto *live = new xui::LivePane(&db, &main);
        layout->addWidget(live);
        auto *moves = new PlayerMoves(&main);
        installPlayerWindowHooks(moves);
        const auto unhook = qScopeGuard([] { PlayerMoves::setPlayerHooks({}); });
        QObject::connect(live, &xui::LivePane::inlineFullscreenToggleRequested, moves,
                         [moves](player::Player *p) { moves->toggleFullscreen(p); });
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, testsupport::kWindowWaitMs));
        Player *p = live->inlinePlayer();
        QTRY_VERIFY_WITH_TIMEOUT(p->isVisible() && p->width() > 0, 10000);
        const QSize inline_ = p->size();
        QSignalSpy frames(p, &Player::framePresented);
        player::PlaybackContext context;
        context.url = m_play->url;
        context.title = QStringLiteral("News");
        p->play(context);
        QVERIFY(QTest::qWaitFor([&] { return frames.count() > 5; }, 20000));

        const QRect screen = main.screen()->geometry();
        if (resizeBeforeShown) {
            // The main window's new size arrives in the same turn as the
            // fullscreen window opens.
            QTimer::singleShot(0, &main, [&main] { main.resize(1240, 760); });
        }
        moves->toggleFullscreen(p);
        QVERIFY(moves->isFullscreenActive());
        auto *window = qobject_cast<FullscreenWindow *>(moves->fullscreenWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
        if (!resizeBeforeShown)
            main.resize(1240, 760);
        // The page took the main window's new size.
        QTRY_VERIFY_WITH_TIMEOUT(live->width() < 1300, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), screen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(p->geometry(), QRect(QPoint(0, 0), screen.size()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pictureIn(p, window), QRect(QPoint(0, 0), screen.size()), 10000);

        // Back on its page, the player takes the size the page gives it now.
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!moves->isFullscreenActive(), 10000);
        QCOMPARE(p->window(), &main);
        QTRY_VERIFY_WITH_TIMEOUT(p->size() != screen.size(), 10000);
        QVERIFY(p->width() <= inline_.width());
        p->shutdownEngine();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Where the player's picture (its video surface) lies in the window.
    static QRect pictureIn(Player *player, QWidget *window)
    {
        QWidget *picture = player->surface();
        if (!picture || !picture->isVisible())
            return {};
        return QRect(picture->mapTo(window, QPoint(0, 0)), picture->size());
    }

    XDisplayProbe m_x;
    std::unique_ptr<windowtest::DesktopPlayback> m_play;
};

QTEST_MAIN(TestFullscreenDesktop)
#include "tst_fullscreendesktop.moc"
