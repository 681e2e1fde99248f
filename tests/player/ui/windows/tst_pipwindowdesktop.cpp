// The picture-in-picture window on a real X display, run with and without a
// window manager: a page's player plays a live loopback channel, and its own
// picture-in-picture button moves it into the floating window and back,
// again and again, with the windows the shell installs. Each time the window
// is shown once, and the server (and the window manager, where one runs) has
// it mapped. A drag on it with real pointer input through the server moves
// it, a drag on an edge resizes it, and the server shows it where the window
// says it is. The floating-window helpers change a shown window in place.
#include "DesktopTest.h"
#include "WindowTestPage.h"
#include "player/ui/windows/MacWindowHelpers.h"
#include "player/ui/windows/PipWindow.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QTest>

#include <memory>

using player::PipWindow;
using player::Player;

namespace {

// How often the test goes into the floating window and back.
constexpr int kEntries = 6;

// Counts the show and hide events of one window, or of every
// picture-in-picture window.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    int hides = 0;

    explicit ShowCounter(QWidget *window = nullptr)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~ShowCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool counted = m_window ? watched == m_window : qobject_cast<PipWindow *>(watched) != nullptr;
        if (counted && event->type() == QEvent::Show)
            ++shows;
        else if (counted && event->type() == QEvent::Hide)
            ++hides;
        return false;
    }

private:
    QWidget *m_window = nullptr;
};

// The floating-window helpers a test calls on a shown window.
enum Helper { AlwaysOnTop, NotAlwaysOnTop, NonActivatingPanel };

} // namespace

class TestPipWindowDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { windowtest::requireDesktop(m_x); }

    void init()
    {
        m_play = std::make_unique<windowtest::DesktopPlayback>();
        QVERIFY(!m_play->url.isEmpty());
    }

    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        m_play.reset();
    }

    void enteredAndLeftAgainAndAgainIsShownOnceEachTime()
    {
        windowtest::PlayerPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.main, testsupport::kWindowWaitMs));
        QVERIFY(page.startPlaying(m_play->url));
        testsupport::LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));

        for (int entry = 1; entry <= kEntries; ++entry) {
            const QByteArray at = "entry " + QByteArray::number(entry);
            ShowCounter pipShows;
            log.clear();
            QVERIFY2(page.click(&player::PlayerControlBar::pipButton), at);
            QTRY_VERIFY2_WITH_TIMEOUT(page.moves->isPipActive() && page.moves->pipWindow(), at, 10000);
            auto *pip = qobject_cast<PipWindow *>(page.moves->pipWindow());
            QVERIFY2(QTest::qWaitForWindowExposed(pip, testsupport::kWindowWaitMs), at);
            const WId id = pip->winId();
            QTRY_VERIFY2_WITH_TIMEOUT(m_x.isViewable(id), at, 10000);
            if (m_x.windowManagerRuns())
                QTRY_VERIFY2_WITH_TIMEOUT(m_x.isManaged(id), at, 10000);
            QCOMPARE(page.player->window(), pip);
            // Shown once: never withdrawn and mapped again behind the user's back.
            QCOMPARE(pipShows.shows, 1);
            QCOMPARE(pipShows.hides, 0);
            QCOMPARE(log.count(QStringLiteral("pip open")), 1);
            QCOMPARE(pip->winId(), id);
            QVERIFY2(m_x.isViewable(id), at);

            // Its own button again: home to the page.
            QVERIFY2(page.click(&player::PlayerControlBar::pipButton), at);
            QTRY_VERIFY2_WITH_TIMEOUT(!page.moves->isPipActive(), at, 10000);
            QCOMPARE(page.player->window(), &page.main);
            QCOMPARE(page.layout->indexOf(page.player), 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void draggedWithThePointer_data()
    {
        QTest::addColumn<QPoint>("grip");   // where the press lands, in window coordinates
        QTest::addColumn<QPoint>("motion"); // how far the pointer moves
        QTest::addColumn<QPoint>("shift");  // how far the top-left corner moves
        QTest::addColumn<QSize>("size");    // the size afterwards
        QTest::newRow("middle moves")
            << QPoint(240, 135) << QPoint(-400, -300) << QPoint(-400, -300) << QSize(480, 270);
        // The proportion stays: 600 wide is 338 high, 360 high is 640 wide.
        QTest::newRow("left edge resizes")
            << QPoint(3, 135) << QPoint(-120, 0) << QPoint(-120, 0) << QSize(600, 338);
        QTest::newRow("top edge resizes")
            << QPoint(240, 3) << QPoint(0, -90) << QPoint(0, -90) << QSize(640, 360);
    }

    void draggedWithThePointer()
    {
        QFETCH(QPoint, grip);
        QFETCH(QPoint, motion);
        QFETCH(QPoint, shift);
        QFETCH(QSize, size);
        // The window opens where it was left: in the open, away from the
        // screen's edges.
        QSettings().setValue(QStringLiteral("pip/pos"), QPoint(700, 400));
        windowtest::PlayerPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.main, testsupport::kWindowWaitMs));
        QVERIFY(page.startPlaying(m_play->url));
        QVERIFY(page.click(&player::PlayerControlBar::pipButton));
        QTRY_VERIFY_WITH_TIMEOUT(page.moves->isPipActive() && page.moves->pipWindow(), 10000);
        auto *pip = qobject_cast<PipWindow *>(page.moves->pipWindow());
        QVERIFY(QTest::qWaitForWindowExposed(pip, testsupport::kWindowWaitMs));
        const WId id = pip->winId();
        // The server shows it where the window says it is before the drag.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.onScreen(id), pip->geometry(), 10000);
        const QRect before = pip->geometry();
        QCOMPARE(before, QRect(700, 400, 480, 270));

        const QRect expected(before.topLeft() + shift, size);
        // Far from the screen's edges: no clamping or snapping comes in.
        QVERIFY(pip->screen()->availableGeometry().adjusted(40, 40, -40, -40).contains(expected));
        m_x.drag(before.topLeft() + grip, before.topLeft() + grip + motion);

        QTRY_COMPARE_WITH_TIMEOUT(pip->geometry(), expected, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!pip->isGestureActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.onScreen(id), expected, 10000);
        QCOMPARE(page.player->geometry(), QRect(QPoint(0, 0), expected.size()));
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("pip/pos")).toPoint(), expected.topLeft());
        QCOMPARE(settings.value(QStringLiteral("pip/size")).toSize(), expected.size());
        QVERIFY(m_x.isViewable(id));

        page.moves->exitPip();
        QCOMPARE(page.player->window(), &page.main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void floatingHelpersChangeAShownWindowInPlace_data()
    {
        QTest::addColumn<int>("initialFlags");
        QTest::addColumn<int>("helper");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("on");
        const int tool = int(Qt::Tool | Qt::FramelessWindowHint);
        QTest::newRow("always on top") << tool << int(AlwaysOnTop) << int(Qt::WindowStaysOnTopHint) << true;
        QTest::newRow("always on top off") << (tool | int(Qt::WindowStaysOnTopHint)) << int(NotAlwaysOnTop)
                                           << int(Qt::WindowStaysOnTopHint) << false;
        QTest::newRow("non-activating panel")
            << tool << int(NonActivatingPanel) << int(Qt::WindowDoesNotAcceptFocus) << true;
    }

    void floatingHelpersChangeAShownWindowInPlace()
    {
        QFETCH(int, initialFlags);
        QFETCH(int, helper);
        QFETCH(int, flag);
        QFETCH(bool, on);
        QWidget window(nullptr, Qt::WindowFlags(initialFlags));
        window.setGeometry(300, 200, 480, 270);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        const WId id = window.winId();
        QTRY_VERIFY_WITH_TIMEOUT(m_x.isViewable(id), 10000);
        if (m_x.windowManagerRuns())
            QTRY_VERIFY_WITH_TIMEOUT(m_x.isManaged(id), 10000);

        ShowCounter counter(&window);
        if (helper == AlwaysOnTop)
            mac::setAlwaysOnTop(&window, true);
        else if (helper == NotAlwaysOnTop)
            mac::setAlwaysOnTop(&window, false);
        else
            mac::makeNonActivatingPanel(&window);
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowType(flag)), on);
        QCoreApplication::processEvents();
        // Never withdrawn and shown again: the same native window stays mapped.
        QCOMPARE(counter.hides, 0);
        QCOMPARE(counter.shows, 0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.winId(), id);
        QVERIFY(m_x.isViewable(id));
        // The window manager learns the wish to stay on top (not every one
        // reports giving it up again).
        if (m_x.windowManagerRuns() && flag == int(Qt::WindowStaysOnTopHint) && on)
            QTRY_VERIFY_WITH_TIMEOUT(m_x.hasState(id, "_NET_WM_STATE_ABOVE"), 10000);
    }

private:
    XDisplayProbe m_x;
    std::unique_ptr<windowtest::DesktopPlayback> m_play;
};

QTEST_MAIN(TestPipWindowDesktop)
#include "tst_pipwindowdesktop.moc"
