// The fullscreen window on a real X display, run with and without a window
// manager (one with a panel among them): a page's player playing a live
// loopback channel goes fullscreen with its own button, or from the
// picture-in-picture window with a double-click, through the windows the
// shell installs. The server shows the window over the whole screen, not the
// work area a panel leaves, and a window manager that runs holds it in its
// fullscreen state. Escape brings the player back where it came from.
#include "WindowTestPage.h"
#include "XDisplayProbe.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/PipWindow.h"

#include <QScreen>
#include <QTest>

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
        QVERIFY(QTest::qWaitForWindowExposed(&page.main));
        QVERIFY(page.startPlaying(m_play->url));
        const QRect screen = page.main.screen()->geometry();

        if (fromPip) {
            QVERIFY(page.click(&player::PlayerControlBar::pipButton));
            QTRY_VERIFY_WITH_TIMEOUT(page.moves->isPipActive() && page.moves->pipWindow(), 10000);
            auto *pip = qobject_cast<PipWindow *>(page.moves->pipWindow());
            QVERIFY(QTest::qWaitForWindowExposed(pip));
            QTest::mouseDClick(page.player, Qt::LeftButton, {}, QPoint(240, 135));
        } else {
            QVERIFY(page.click(&player::PlayerControlBar::fullscreenButton));
        }
        QTRY_VERIFY_WITH_TIMEOUT(page.moves->isFullscreenActive() && page.moves->fullscreenWindow(), 10000);
        auto *window = qobject_cast<FullscreenWindow *>(page.moves->fullscreenWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const WId id = window->winId();
        QTRY_VERIFY_WITH_TIMEOUT(m_x.isViewable(id), 10000);
        if (m_x.windowManagerRuns())
            QTRY_VERIFY_WITH_TIMEOUT(m_x.hasState(id, "_NET_WM_STATE_FULLSCREEN"), 10000);
        // The server shows it over the whole screen, panels or not.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.onScreen(id), screen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), screen, 10000);
        QCOMPARE(page.player->geometry(), QRect(QPoint(0, 0), screen.size()));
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

private:
    XDisplayProbe m_x;
    std::unique_ptr<windowtest::DesktopPlayback> m_play;
};

QTEST_MAIN(TestFullscreenDesktop)
#include "tst_fullscreendesktop.moc"
