// The multi-screen window with real tiles and players whose opens are
// recorded instead of reaching the engine (no video is the point here; the
// playback test plays real streams): add results and their order, the grid
// and minimum sizes, presenting without raising a visible window, tile
// fullscreen, removal, the standby close with its background drain, and the
// immediate close of quitting.
#include "DesktopTest.h"
#include "MultiScreenTestTickets.h"
#include "engine/sleep/SleepTimer.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/Text.h"
#include "player/ui/Player.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/ui/windows/StandbyOverlay.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>

using player::MultiScreenDrain;
using player::MultiScreenTicket;
using player::MultiScreenTile;
using player::MultiScreenWindow;

namespace {

// Exercises the window through its static entry points and its getters, with no video at all.
// Tickets made here go to addStream(), the window turns them into tiles, and a hook gives each
// tile's player a recorder in place of the real open. Cases then follow a tile through grid,
// fullscreen, removal and closing, where the tiles pass to MultiScreenDrain to be stopped later.
// Results are read from the window, the drain's pending count and the captured log, and for
// placement also from the X server.
MultiScreenTicket ticket(const QString &name)
{
    return multiscreentest::ticket(name, {QStringLiteral(":http-user-agent=Lumivex")});
}

// Counts the raises a widget receives.
class RaiseCounter : public QObject
{
public:
    int raises = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // raise() on a widget sends it this event directly, so a case can read the count right
        // after the call, without waiting.
        if (event->type() == QEvent::ZOrderChange)
            ++raises;
        // The base class returns false, so the event still reaches the widget and the counting
        // changes nothing in its behaviour.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The window, its hooks, the standby duration and the drain are shared by the whole program. Each
// case therefore relies on cleanup() of the one before it to have deleted the window and reset the
// static settings: createdHiddenOnFirstUse() even requires that no instance exists.
class TestMultiScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // Switches on the debug messages of the player category, where the cases look for their
        // lines. The empty rules in cleanup() undo this.
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        m_log = std::make_unique<testsupport::LogCapture>();
        m_opens.clear();
        // Has to be set before the first addStream(), because the window runs it for tiles it
        // creates from then on. A tile made directly, such as the stranger in the removal case,
        // gets no recorder from it.
        MultiScreenWindow::setTileHookForTesting([this](MultiScreenTile *tile) {
            // Copied, so the recorder keeps the name by itself and does not reach back into the
            // tile when an open comes in.
            const QString name = tile->ticket().name;
            tile->player()->setSurfaceOpenForTesting(
                [this, name](const QString &url, const QString &, const QStringList &) {
                    // An entry is the name, a space and the address, so a case can tell by its
                    // start whose open it was.
                    m_opens.append(name + QLatin1Char(' ') + url);
                });
        });
    }

    void cleanup()
    {
        // closeSingleton() stops the players but leaves the instance in place, so the window has
        // to be deleted separately, and after that the objects whose deletion was only posted.
        MultiScreenWindow::closeSingleton();
        delete MultiScreenWindow::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hook refers to this object's m_opens and the area function to a widget of one case.
        // Both are static, so they are emptied before another case can run them.
        MultiScreenWindow::setTileHookForTesting({});
        MultiScreenWindow::setAreaToKeepFree({});
        MultiScreenWindow::setStandbyDurationForTesting(1500);
        m_log.reset();
        QLoggingCategory::setFilterRules(QString());
        m_home.reset();
    }

    void createdHiddenOnFirstUse()
    {
        // instance() only looks and may return null, and streamCount() answers 0 without a window.
        // ensureInstance() is the call that creates one.
        QVERIFY(!MultiScreenWindow::instance());
        QCOMPARE(MultiScreenWindow::streamCount(), 0);
        MultiScreenWindow *w = MultiScreenWindow::ensureInstance();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(MultiScreenWindow::ensureInstance(), w);
        QCOMPARE(w->objectName(), QStringLiteral("MultiScreenWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Multi Screen"));
        // Page 0 is the empty state and page 1 the grid of tiles. The other cases tell the two
        // apart by these indexes.
        QCOMPARE(w->pageStack()->currentIndex(), 0);
        QCOMPARE(w->emptyState()->titleLabel()->text(), QStringLiteral("No Streams Yet"));
        QVERIFY(w->emptyState()->subtitleLabel()->text().contains(QStringLiteral("Up to 4 streams")));
        QVERIFY(w->emptyState()->isOnVideoCanvas());
        QCOMPARE(w->minimumSize(), QSize(640, 420));
        QVERIFY(m_log->contains(QStringLiteral("window created")));
        MultiScreenWindow::showSingleton();
        QVERIFY(w->isVisible());
    }

    // Goes through the results of addStream(): 0 means added, 1 that the same address is already
    // there, 2 that the window takes no stream because it is full or closing. Closing is looked at
    // first, then the duplicate, then the limit of 4, and the calls below are arranged so that two
    // reasons apply at once.
    void addResultsInOrder()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(MultiScreenWindow::streamCount(), 1);
        QVERIFY(m_log->contains(QStringLiteral("tile added name=\"A\" count=1 limit=4")));
        QVERIFY(m_log->contains(QStringLiteral("tile play name=\"A\" playlist=\"Home\"")));

        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 1);
        QCOMPARE(MultiScreenWindow::streamCount(), 1);
        QVERIFY(m_log->contains(QStringLiteral("add rejected reason=duplicate name=\"A\"")));
        // The URL is compared exactly: another case is another stream.
        MultiScreenTicket upper = ticket(QStringLiteral("a"));
        // Only the case of the letters differs from A's address, yet the result is 0.
        upper.url = ticket(QStringLiteral("A")).url.toUpper();
        QCOMPARE(MultiScreenWindow::addStream(upper), 0);

        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 0);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("C"))), 0);
        QCOMPARE(MultiScreenWindow::streamCount(), 4);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("E"))), 2);
        QVERIFY(m_log->contains(QStringLiteral("add rejected reason=full name=\"E\"")));
        // A full window still tells a duplicate apart.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 1);

        w->close();
        // The tiles stay in the window during the standby. That is why B would still be a
        // duplicate here and why the count below is still 4.
        QVERIFY(w->isClosing());
        // Closing outranks a duplicate.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 2);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("F"))), 2);
        QVERIFY(m_log->contains(QStringLiteral("add rejected reason=closing name=\"F\"")));
        // The refused tickets have left no trace, and the closing has not yet given up a tile.
        QCOMPARE(MultiScreenWindow::streamCount(), 4);
    }

    void channelNamesAreQuotedInLogLines()
    {
        MultiScreenTicket t = ticket(QStringLiteral("Sky"));
        // A quotation mark and a line break in the name are written to the log as \" and \n. The
        // line stays one line, and fake=1 stays inside the quoted name instead of reading as a
        // field of its own.
        t.name = QStringLiteral("Sky \"HD\"\nfake=1");
        QCOMPARE(MultiScreenWindow::addStream(t), 0);
        QVERIFY(
            m_log->contains(QStringLiteral("tile added name=\"Sky \\\"HD\\\"\\nfake=1\" count=1 limit=4")));
        QVERIFY(
            m_log->contains(QStringLiteral("tile play name=\"Sky \\\"HD\\\"\\nfake=1\" playlist=\"Home\"")));
    }

    void tilesPlayTheirTicketAsLive()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenTile *tile = MultiScreenWindow::instance()->tiles().at(0);
        const player::PlaybackContext &c = tile->player()->context();
        QCOMPARE(c.url, ticket(QStringLiteral("A")).url);
        QCOMPARE(c.title, QStringLiteral("A"));
        QCOMPARE(c.kind, 0);
        QCOMPARE(c.settingsScope, QStringLiteral("pl1"));
        // The ticket's media options reach the player unchanged, with nothing added or dropped.
        QCOMPARE(c.mediaOptions, QList<QString>{QStringLiteral(":http-user-agent=Lumivex")});
        QVERIFY(!c.inferLiveness);
        QVERIFY(!c.dvrEnabled);
        QCOMPARE(c.resumeSeconds, 0.0);
        QVERIFY(!c.autoResume);
        QCOMPARE(tile->player()->title(), QStringLiteral("A"));
        // The open comes after addStream() has returned, so it is waited for. One entry means the
        // tile was opened once.
        QTRY_COMPARE(m_opens.size(), 1);
        QCOMPARE(m_opens.at(0), QStringLiteral("A ") + ticket(QStringLiteral("A")).url);
    }

    // Lets the shared sleep timer run out with two tiles open. Each must end in the Stopped state
    // and show its placeholder, while the tiles themselves stay in the window.
    void sleepTimerStopsTheTiles()
    {
        MultiScreenWindow::addStream(ticket(QStringLiteral("A")));
        MultiScreenWindow::addStream(ticket(QStringLiteral("B")));
        // Both tiles must have been opened first. Otherwise the timer could run out before there
        // is anything to stop.
        QTRY_COMPARE(m_opens.size(), 2);
        const QList<MultiScreenTile *> tiles = MultiScreenWindow::instance()->tiles();
        QCOMPARE(tiles.size(), 2);
        for (MultiScreenTile *tile : tiles)
            QVERIFY(!tile->player()->isStoppedState());

        // The one sleep timer of the program runs out.
        app::SleepTimer *sleep = app::SleepTimer::instance();
        // Makes a minute 20 ms long, so the one minute started below is over in 20 ms.
        sleep->setMinuteLengthMs(20);
        sleep->start(1);
        QTRY_VERIFY(!sleep->isActive());
        // The timer belongs to the whole program, so its minute is set back to 60000 ms for later
        // cases.
        sleep->setMinuteLengthMs(60000);
        for (MultiScreenTile *tile : tiles) {
            QCOMPARE(tile->player()->state(), player::Player::Stopped);
            // isVisibleTo() asks whether the placeholder would show if the tile did, so the answer
            // does not depend on the state of the window around it.
            QVERIFY(tile->stoppedPlaceholder() && tile->stoppedPlaceholder()->isVisibleTo(tile));
        }
        QCOMPARE(m_log->count(QStringLiteral("sleep timer stopping tile title=")), 2);
    }

    void aVisibleWindowIsNotRaisedByAnAdd()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        RaiseCounter counter;
        // Installed only once the window is exposed, so a raise that belongs to its first showing
        // is not counted.
        w->installEventFilter(&counter);
        // Both outcomes are tried, a refused duplicate and an accepted stream, because neither may
        // bring a visible window to the front.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 1);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 0);
        QCOMPARE(counter.raises, 0);
        // Opening it from the side menu does raise it.
        MultiScreenWindow::showSingleton();
        QCOMPARE(counter.raises, 1);
        w->removeEventFilter(&counter);
    }

    void gridAndMinimumSizeFollowTheTileCount()
    {
        // Entry i is the minimum with i + 1 tiles. The numbers fit cells of 576 x 324: two columns
        // need 2 * 576 + 3 * 4 = 1164, two rows 2 * 324 + 3 * 4 = 660, and 640 x 420 is the floor
        // where the cells need less.
        const QList<QSize> minimum{QSize(640, 420), QSize(1164, 420), QSize(1164, 660), QSize(1164, 660)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString(QChar('A' + i)))), 0);
            QCOMPARE(MultiScreenWindow::instance()->minimumSize(), minimum.at(i));
        }
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QCOMPARE(w->pageStack()->currentIndex(), 1);
        QCOMPARE(w->grid()->contentsMargins(), QMargins(4, 4, 4, 4));
        QCOMPARE(w->grid()->spacing(), 4);
        // Three tiles still need two rows and two columns, so going from four to three leaves the
        // minimum as it is.
        w->removeTile(w->tiles().at(3));
        QCOMPARE(w->minimumSize(), QSize(1164, 660));
        // Three tiles: the lower right cell stays empty.
        QCOMPARE(w->grid()->itemAtPosition(1, 0)->widget(), w->tiles().at(2));
        QVERIFY(!w->grid()->itemAtPosition(1, 1));
        // Removing the first tile moves the others up: of B, C and D only B and C are left here,
        // and they now share the upper row, C at column 1.
        w->removeTile(w->tiles().at(0));
        QCOMPARE(w->minimumSize(), QSize(1164, 420));
        QCOMPARE(w->grid()->itemAtPosition(0, 1)->widget(), w->tiles().at(1));
        // The list closes up after each removal, so index 0 is taken twice to remove both
        // remaining tiles.
        w->removeTile(w->tiles().at(0));
        w->removeTile(w->tiles().at(0));
        QCOMPARE(w->pageStack()->currentIndex(), 0);
        QCOMPARE(w->minimumSize(), QSize(640, 420));
        // Taking out the last tile shows the empty state again but does not close the window.
        QVERIFY(w->isVisible());
        // The count in the line is the one after the removal: D went first and left three, then A
        // left two.
        QVERIFY(m_log->contains(QStringLiteral("tile removed name=\"A\" count=2 limit=4")));
    }

    // Channels added one by one from a maximized main window, where the
    // window was left the last time: each tile's larger minimum never pushes
    // the window past the screen's edge, not even for a moment between its
    // growing and its move, and a click on the main window (to pick the next
    // channel) leaves it in front.
    void staysOnTheScreenAndInFrontWhileTilesAreAdded()
    {
        XDisplayProbe x;
        QVERIFY(x.isOpen());
        QWidget app;
        // The window finds the main window by this object name, as nothing in the case hands the
        // widget over.
        app.setObjectName(QStringLiteral("AppWindow"));
        app.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&app, testsupport::kWindowWaitMs));
        const QRect area = app.screen()->availableGeometry();
        // Starts before the multi-screen window exists, so the place it is first given is recorded
        // as well.
        x.watchTopLevelPlaces();
        QSettings settings;
        // At this position the largest minimum would reach x = 911 + 1164 = 2075 and y = 500 + 660
        // = 1160, so on a screen smaller than that the window has to move as it grows.
        settings.setValue(QStringLiteral("multiscreen/pos"), QPoint(911, 500));
        settings.setValue(QStringLiteral("multiscreen/size"), QSize(640, 420));

        // Lies near the upper left corner of the work area. The window must leave this point
        // uncovered, or the click below would land on the wrong window.
        const QPoint onTheMainWindow = area.topLeft() + QPoint(60, 120);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString(QChar('A' + i)))), 0);
            MultiScreenWindow *w = MultiScreenWindow::instance();
            QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
            QTRY_VERIFY_WITH_TIMEOUT(x.isViewable(w->winId()), 10000);
            // True once the window is at least as large as its minimum in both directions. The
            // check waits, since the new size may take a moment to arrive.
            QTRY_COMPARE_WITH_TIMEOUT(w->size(), w->size().expandedTo(w->minimumSize()), 10000);
            // Where the server shows it, and with its frame where Qt has it.
            QTRY_VERIFY2_WITH_TIMEOUT(area.contains(x.onScreen(w->winId())) &&
                                          area.contains(w->frameGeometry()),
                                      qPrintable(QStringLiteral("tile %1: %2,%3 %4x%5")
                                                     .arg(i + 1)
                                                     .arg(w->frameGeometry().x())
                                                     .arg(w->frameGeometry().y())
                                                     .arg(w->frameGeometry().width())
                                                     .arg(w->frameGeometry().height())),
                                      10000);
            // The places recorded by the server include those passed through on the way, so
            // growing first and moving afterwards would show here even if the final place is
            // right.
            const QList<QRect> places = x.placesGiven(w->winId());
            for (const QRect &place : places)
                QVERIFY2(area.contains(place), qPrintable(QStringLiteral("tile %1: shown at %2,%3 %4x%5")
                                                              .arg(i + 1)
                                                              .arg(place.x())
                                                              .arg(place.y())
                                                              .arg(place.width())
                                                              .arg(place.height())));
            QVERIFY(!w->frameGeometry().contains(onTheMainWindow));
            // The person clicks the main window to pick the next channel.
            x.click(onTheMainWindow);
            // Activating a clicked window is the window manager's work. Without one only the
            // stacking order is checked, which must hold either way.
            if (x.windowManagerRuns())
                QTRY_VERIFY_WITH_TIMEOUT(app.isActiveWindow(), 10000);
            QTRY_VERIFY2_WITH_TIMEOUT(
                x.isAbove(w->winId(), app.winId()),
                qPrintable(QStringLiteral("tile %1: the main window is in front").arg(i + 1)), 10000);
        }
    }

    void removalShutsTheTileDownOnce()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        // A QPointer, so the check further down can see when the tile is really deleted.
        QPointer<MultiScreenTile> tile = w->tiles().at(0);
        // The player's close button only asks; the window removes and stops.
        emit tile->player()->closeRequested();
        // The request runs from the player through the tile to the window within the emit, so the
        // tile is already stopped here. Only its deletion is still waiting.
        QVERIFY(tile->isShutDown());
        QVERIFY(tile->player()->isShutDown());
        QCOMPARE(MultiScreenWindow::streamCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tile);
        // Counted after the deletion, so a second shutdown on the way out of the tile would be
        // seen too.
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown name=\"A\"")), 1);
        // A stranger is ignored.
        MultiScreenTile stranger(ticket(QStringLiteral("X")));
        // This tile lives on the stack and was not added to the window, so removeTile() may
        // neither stop it nor schedule its deletion.
        w->removeTile(&stranger);
        QVERIFY(!stranger.isShutDown());
    }

    void tileFullscreenAndBack()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        MultiScreenTile *a = w->tiles().at(0);
        MultiScreenTile *b = w->tiles().at(1);
        player::Player *p = a->player();

        // Emitted on the player to take the full path: the tile passes the request on, and the
        // window moves the player into a fullscreen window.
        emit p->fullscreenToggleRequested();
        QCOMPARE(w->fullscreenTile(), a);
        player::FullscreenWindow *fs = w->fullscreenWindow();
        QVERIFY(fs);
        QCOMPARE(p->window(), fs);
        QCOMPARE(fs->content(), p);
        // The whole screen is covered, including the part that panels take from the available
        // geometry.
        QCOMPARE(fs->geometry(), w->screen()->geometry());
        QCOMPARE(p->geometry(), QRect(QPoint(0, 0), fs->size()));
        QCOMPARE(p->displayMode(), player::Player::Fullscreen);
        // In fullscreen the player takes the keyboard focus itself. Back in the grid it must give
        // that up again, which is checked below.
        QCOMPARE(p->focusPolicy(), Qt::StrongFocus);
        QVERIFY(m_log->contains(QStringLiteral("enter fullscreen name=\"A\"")));

        // Another tile's request only ends the fullscreen.
        emit b->player()->fullscreenToggleRequested();
        QVERIFY(!w->fullscreenTile());
        QCOMPARE(p->parentWidget(), a);
        // The player returns to its old place at the front of the tile's layout, ahead of a
        // stopped placeholder.
        QCOMPARE(a->layout()->indexOf(p), 0);
        QCOMPARE(p->focusPolicy(), Qt::NoFocus);
        QCOMPARE(p->displayMode(), player::Player::Embedded);
        QVERIFY(p->isVisible());
        QVERIFY(m_log->contains(QStringLiteral("exit fullscreen name=\"A\"")));
        // The fullscreen window is only scheduled for deletion at this point, so the pointer can
        // still be stored. It turns null once the posted deletion is sent.
        QPointer<player::FullscreenWindow> gone = fs;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);

        // The fullscreen window's close request brings the tile back too.
        emit b->player()->fullscreenToggleRequested();
        QCOMPARE(w->fullscreenTile(), b);
        // Closing that window directly must end in the same state as the player's own request: no
        // fullscreen tile, and the player back under its tile.
        w->fullscreenWindow()->close();
        QVERIFY(!w->fullscreenTile());
        QCOMPARE(b->player()->parentWidget(), b);
    }

    void removingTheFullscreenTileReturnsItsPlayerFirst()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        MultiScreenTile *a = w->tiles().at(0);
        w->toggleTileFullscreen(a);
        QPointer<player::FullscreenWindow> fs = w->fullscreenWindow();
        emit a->player()->closeRequested();
        // The removed tile still exists here, as its deletion waits for the event loop. Its player
        // has to be back inside it by then, so that the two go together and the fullscreen window
        // goes without it.
        QCOMPARE(a->player()->parentWidget(), a);
        QVERIFY(!w->fullscreenTile());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fs);
        // The log keeps the order of events, so comparing the two positions shows that fullscreen
        // ended before the tile was removed.
        const QStringList lines = m_log->messages(QStringLiteral("player"));
        QVERIFY(lines.indexOf(QStringLiteral("exit fullscreen name=\"A\"")) <
                lines.indexOf(QStringLiteral("tile removed name=\"A\" count=0 limit=4")));
    }

    void closingAnEmptyWindowHidesAtOnceAndSaves()
    {
        MultiScreenWindow::showSingleton();
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        w->resize(900, 600);
        // With no tiles there is nothing to black out or drain, so the window skips the standby
        // and is hidden when close() returns.
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->isClosing());
        QVERIFY(m_log->contains(QStringLiteral("window hide (empty)")));
        // Read through a new QSettings, so the value has to have been stored by the close and not
        // merely kept in the window.
        QCOMPARE(QSettings().value(QStringLiteral("multiscreen/size")).toSize(), QSize(900, 600));
    }

    // Opened for the first time from the main window's channel list, the
    // window (which stays in front of the main window) leaves that list free
    // to pick the next channels from, and lies on the work area.
    void firstOpeningLeavesTheChannelListFree_data()
    {
        QTest::addColumn<bool>("listAtLeft");
        QTest::newRow("list at the left") << true;
        QTest::newRow("list at the right") << false;
    }

    // Builds a maximized main window with a list at one side and announces that list through
    // setAreaToKeepFree(). With no stored position in the new home, the window has to choose a
    // place that avoids it.
    void firstOpeningLeavesTheChannelListFree()
    {
        QFETCH(bool, listAtLeft);
        XDisplayProbe x;
        QVERIFY(x.isOpen());
        QWidget app;
        app.setObjectName(QStringLiteral("AppWindow"));
        auto *list = new QWidget(&app);
        app.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&app, testsupport::kWindowWaitMs));
        const QRect area = app.screen()->availableGeometry();
        // A window manager maximizes at its own pace. The list is placed from the final width, so
        // the case waits for that first.
        QTRY_VERIFY_WITH_TIMEOUT(!x.windowManagerRuns() || app.isMaximized(), 10000);
        // The list is 360 wide and 80 away from its side. At the right of a 1920 wide window it
        // starts at 1920 - 80 - 360 = 1480 and ends at 1840.
        list->setGeometry(listAtLeft ? 80 : app.width() - 80 - 360, 60, 360,
                          std::max(200, app.height() - 120));
        list->show();
        const QRect listOnScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
        // A function and not a rectangle: the list's place is worked out at the time it is asked
        // for. The function must not be called after the list is gone.
        MultiScreenWindow::setAreaToKeepFree(
            [list] { return QRect(list->mapToGlobal(QPoint(0, 0)), list->size()); });

        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(x.isViewable(w->winId()), 10000);
        // Run each time a message is built, so a failed check reports where the window is at that
        // time.
        const auto where = [w] {
            const QRect f = w->frameGeometry();
            return QStringLiteral("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
        };
        // Waits until both views agree: Qt's frame geometry, which includes the border, and the
        // place the server reports.
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(w->frameGeometry()) && area.contains(x.onScreen(w->winId())),
                                  qPrintable(where()), 10000);
        QVERIFY2(!w->frameGeometry().intersects(listOnScreen), qPrintable(where()));
        QVERIFY2(!x.onScreen(w->winId()).intersects(listOnScreen), qPrintable(where()));
    }

    // Opened again where it was left, against the work area's right and
    // bottom edges: with its frame (a window manager's border and title bar)
    // it lies on the work area from the moment it is mapped, beside the
    // panels of the window manager, never past them.
    void reopensInsideTheWorkArea()
    {
        // The probe asks the X server itself, so the placement is not judged by Qt's idea of it
        // alone.
        XDisplayProbe x;
        QVERIFY(x.isOpen());
        QWidget app;
        app.setObjectName(QStringLiteral("AppWindow"));
        app.resize(700, 500);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app, testsupport::kWindowWaitMs));
        const QRect area = app.screen()->availableGeometry();
        const QRect work = x.workArea();
        // Qt can learn of the window manager's panels later than the probe, so the two work areas
        // are given time to match.
        if (x.windowManagerRuns() && work.isValid())
            QTRY_COMPARE_WITH_TIMEOUT(app.screen()->availableGeometry(), work, 10000);
        QSettings settings;
        const QSize size(640, 420);
        settings.setValue(QStringLiteral("multiscreen/size"), size);
        // bottomRight() is the last pixel inside, hence the added point. For an area of 1920 x
        // 1080 at 0,0 it is 1919,1079, and the position becomes 1280,660, where a 640 x 420 window
        // just touches both edges. Any frame around it would then stick out, so the window has to
        // move inwards.
        settings.setValue(QStringLiteral("multiscreen/pos"),
                          area.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1));
        // Watching begins before the window is created, so that its very first mapping is among
        // the places.
        x.watchTopLevelPlaces();

        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(x.isViewable(w->winId()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(w->frameGeometry()), 10000);
        const QList<QRect> places = x.placesGiven(w->winId());
        // An empty list would let the loop below pass without checking anything. It is accepted
        // only when no window manager runs.
        QVERIFY(!places.isEmpty() || !x.windowManagerRuns());
        for (const QRect &place : places)
            QVERIFY2(area.contains(place), qPrintable(QStringLiteral("shown at %1,%2 %3x%4 on %5,%6 %7x%8")
                                                          .arg(place.x())
                                                          .arg(place.y())
                                                          .arg(place.width())
                                                          .arg(place.height())
                                                          .arg(area.x())
                                                          .arg(area.y())
                                                          .arg(area.width())
                                                          .arg(area.height())));
    }

    void maximizedWindowDoesNotStoreItsGeometry()
    {
        MultiScreenWindow::showSingleton();
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->showMaximized();
        // The maximized state may arrive only after the call returns, and closing earlier would
        // test an ordinary window.
        QTRY_VERIFY(w->isMaximized());
        w->close();
        QVERIFY(!w->isVisible());
        // The home is new for this case, so the key can only be there if this close stored it. A
        // stored maximized size would come back later as the normal size.
        QVERIFY(!QSettings().contains(QStringLiteral("multiscreen/size")));
    }

    void storedGeometryIsRestoredOnCreation()
    {
        QSettings s;
        // Both values are unusable on purpose: the size lies below the minimum of 640 x 420 and
        // the position is far off the screen.
        s.setValue(QStringLiteral("multiscreen/size"), QSize(300, 200));
        s.setValue(QStringLiteral("multiscreen/pos"), QPoint(40000, 40000));
        MultiScreenWindow *w = MultiScreenWindow::ensureInstance();
        QCOMPARE(w->size(), QSize(640, 420));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The size is raised to the minimum and the window centred on the work area. For 1920 x
        // 1080 at 0,0 that is (1920 - 640) / 2 = 640 and (1080 - 420) / 2 = 330.
        QCOMPARE(w->pos(),
                 QPoint(area.left() + (area.width() - 640) / 2, area.top() + (area.height() - 420) / 2));
    }

    // Takes the user's close through its two stages. First the overlay covers the window while the
    // tiles still run hidden. Then the window hides and hands its tiles to the drain, which stops
    // one per turn of the event loop so that the work is spread out.
    void standbyCloseThenDrainOneTilePerTurn()
    {
        for (const char *name : {"A", "B", "C", "D"})
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString::fromLatin1(name))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        const QList<QPointer<MultiScreenTile>> tiles{w->tiles().at(0), w->tiles().at(1), w->tiles().at(2),
                                                     w->tiles().at(3)};

        w->close();
        QVERIFY(w->isClosing());
        QVERIFY(w->isVisible());
        QVERIFY(m_log->contains(QStringLiteral("standby close streams=4")));
        QVERIFY(!w->pageStack()->isVisible());
        QVERIFY(w->standbyOverlay()->isVisible());
        QCOMPARE(w->standbyOverlay()->geometry(), w->rect());
        for (const auto &tile : tiles)
            QVERIFY(!tile->player()->isVisible());
        // A second close request changes nothing; nothing is stopped in front of the user.
        w->close();
        QCOMPARE(m_log->count(QStringLiteral("standby close streams=")), 1);
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), 0);

        // Ended here rather than by its timer (standbyEndsWhenItsTimeIsUp), so
        // no turn of the event loop runs a drain step before the count below.
        w->finishStandbyClose();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->isClosing());
        QCOMPARE(MultiScreenWindow::streamCount(), 0);
        QCOMPARE(w->pageStack()->currentIndex(), 0);
        QVERIFY(w->standbyOverlay()->isHidden());
        QVERIFY(m_log->contains(QStringLiteral("standby close finishing streams=4")));
        QVERIFY(m_log->contains(QStringLiteral("background drain queued count=4")));
        // Ending the standby only queues the tiles, so all four are pending and none has been
        // stopped yet.
        QCOMPARE(MultiScreenDrain::pending(), 4);
        // The tiles have left the window for the drain's holder, so the emptied window can be used
        // again while they are still being stopped.
        for (const auto &tile : tiles)
            QCOMPARE(tile->parentWidget(), MultiScreenDrain::holder());

        // Each turn of the event loop stops exactly one tile, oldest first.
        for (int turn = 1; turn <= 4; ++turn) {
            // Sends only the holder's queued calls. The next step, posted while this one runs,
            // waits for the following pass, which makes each pass one turn.
            QCoreApplication::sendPostedEvents(MultiScreenDrain::holder(), QEvent::MetaCall);
            QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), turn);
            QVERIFY(tiles.at(turn - 1)->isShutDown());
            if (turn < 4)
                QVERIFY(!tiles.at(turn)->isShutDown());
            // The pending count falls with each shutdown: 3, 2, 1, then 0.
            QCOMPARE(MultiScreenDrain::pending(), 4 - turn);
        }
        QVERIFY(m_log->contains(QStringLiteral("background drain name=\"D\" remaining=0")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto &tile : tiles)
            QVERIFY(!tile);

        // Reopened, the window is empty and takes streams again.
        MultiScreenWindow::showSingleton();
        QCOMPARE(w->pageStack()->currentIndex(), 0);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
    }

    void theStandbyLogoIsReadyBeforeTheCloseAndDrawn()
    {
        // The logo is drawn for the window's size while the window is open,
        // also after a resize, so the paints of the close only scale it.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        player::StandbyOverlay *standby = w->standbyOverlay();
        QTRY_VERIFY_WITH_TIMEOUT(standby->isPreparedFor(w->size()), 5000);
        // The logo was prepared for the old size, so after the resize it must be prepared again
        // while the window is still open.
        w->resize(1000, 640);
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), QSize(1000, 640), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(standby->isPreparedFor(w->size()), 5000);

        w->close();
        QVERIFY(standby->isVisible());
        QVERIFY(standby->isPreparedFor(standby->size()));
        // Fully opaque at the start: the light logo stands out of the scrim.
        standby->setOpacity(1.0);
        standby->setLogoScale(1.0);
        const QImage shot = standby->grab().toImage();
        // The logo's rectangle can have fractions. Aligned outwards to whole pixels, it still
        // contains the whole logo.
        const QRect logo = standby->logoRect().toAlignedRect();
        QVERIFY(!logo.isEmpty());
        int lit = 0;
        // Samples every second pixel in both directions, a quarter of the area. Positions are
        // scaled from widget to picture size, since a grab on a high-density screen has more
        // pixels: at twice the density, x = 100 reads pixel 200.
        for (int y = logo.top(); y <= logo.bottom(); y += 2) {
            for (int x = logo.left(); x <= logo.right(); x += 2)
                lit += qGray(shot.pixel(x * shot.width() / standby->width(),
                                        y * shot.height() / standby->height())) > 128
                           ? 1
                           : 0;
        }
        QVERIFY2(lit > 20, qPrintable(QStringLiteral("%1 lit samples in the logo").arg(lit)));
        // A point in the corner, away from the logo, must be dark. Without this check an all-white
        // overlay would pass the count above.
        const int corner = qGray(shot.pixel(2, 2));
        QVERIFY2(corner < 128, qPrintable(QStringLiteral("scrim grey %1").arg(corner)));
    }

    // Follows the native window through a close and a reopening: the widget stays the same, while
    // its window handle goes away and comes back.
    void aClosedWindowGivesBackItsNativeWindowAndOpensAgain()
    {
        MultiScreenWindow::setStandbyDurationForTesting(60);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        w->resize(1400, 800);
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), QSize(1400, 800), 5000);
        QVERIFY(w->windowHandle());

        // Closed by the user: hidden, and its native window (the surfaces
        // and context the tiles drew through) goes once it is empty.
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
        // A null handle means the native window is gone while the QWidget lives on, so w can still
        // be used below.
        QTRY_VERIFY_WITH_TIMEOUT(!w->windowHandle(), 5000);
        QVERIFY(m_log->contains(QStringLiteral("window surface released")));
        // The tiles may still be draining when the handle is gone, so their shutdowns are counted
        // only once nothing is pending.
        QTRY_COMPARE_WITH_TIMEOUT(MultiScreenDrain::pending(), 0, 10000);
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), 2);

        // Opened again, it gets a new one, at the size it had, and plays.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("C"))), 0);
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        QVERIFY(w->windowHandle());
        // The size belongs to the widget and not to its native window, so it has to survive the
        // release.
        QCOMPARE(w->size(), QSize(1400, 800));
        QCOMPARE(MultiScreenWindow::streamCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(w->tiles().at(0)->player()->isVisible(), 5000);
        // Opens of A and B may come before it, so only the last entry is checked. It must start
        // with the new tile's name.
        QTRY_VERIFY(!m_opens.isEmpty() && m_opens.constLast().startsWith(QStringLiteral("C ")));
    }

    void standbyEndsWhenItsTimeIsUp()
    {
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        w->close();
        // The 1.5 s standby cannot end early, however busy the machine.
        QTest::qWait(1000);
        QVERIFY(w->isVisible());
        QVERIFY(w->isClosing());
        // Still inside the standby after a second, so a new stream is refused with 2 and does not
        // join tiles that are about to go.
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("B"))), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
        QVERIFY(!w->isClosing());
        QVERIFY(m_log->contains(QStringLiteral("standby close finishing streams=1")));
        QCOMPARE(MultiScreenWindow::streamCount(), 0);
        // The drain runs after the window has hidden, so the stop is waited for and not expected
        // at once.
        QTRY_COMPARE(m_log->count(QStringLiteral("tile shutdown name=\"A\"")), 1);
    }

    void closeWhileATileIsFullscreenReturnsItFirst()
    {
        MultiScreenWindow::setStandbyDurationForTesting(60);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        MultiScreenTile *a = w->tiles().at(0);
        w->toggleTileFullscreen(a);
        // The player has to be back in its tile as soon as close() returns, before the standby
        // ends, because only tiles are handed to the drain.
        w->close();
        QVERIFY(!w->fullscreenTile());
        QCOMPARE(a->player()->parentWidget(), a);
        QTRY_VERIFY(!w->isVisible());
    }

    void closeSingletonFlushesTheDrainInOrder()
    {
        for (const char *name : {"A", "B", "C"})
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString::fromLatin1(name))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        w->close();
        // Ended here rather than by its timer, so no turn of the event loop
        // runs a drain step before the flush.
        w->finishStandbyClose();
        QVERIFY(!w->isVisible());
        QCOMPARE(MultiScreenDrain::pending(), 3);
        // Drops the lines of the close so far. What is collected below then comes from the flush
        // alone.
        m_log->clear();

        // The immediate close empties the drain as well: the three waiting tiles are stopped
        // within this call, in the order they were queued.
        MultiScreenWindow::closeSingleton();
        QCOMPARE(MultiScreenDrain::pending(), 0);
        QVERIFY(m_log->contains(QStringLiteral("background drain flush count=3")));
        QStringList stops;
        for (const QString &line : m_log->messages(QStringLiteral("player"))) {
            if (line.startsWith(QStringLiteral("tile shutdown")))
                stops.append(line);
        }
        QCOMPARE(stops, QStringList({QStringLiteral("tile shutdown name=\"A\""),
                                     QStringLiteral("tile shutdown name=\"B\""),
                                     QStringLiteral("tile shutdown name=\"C\"")}));
        // The step already posted finds nothing left.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Still three after the leftover step has run, so no tile was stopped twice. The line of a
        // single drain step must be missing too, as the flush did the work.
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), 3);
        QVERIFY(!m_log->contains(QStringLiteral("background drain name=")));
    }

    void closeSingletonDuringStandbyStopsEverythingAtOnce()
    {
        MultiScreenWindow::setStandbyDurationForTesting(300);
        for (const char *name : {"A", "B"})
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString::fromLatin1(name))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        const QList<QPointer<MultiScreenTile>> tiles{w->tiles().at(0), w->tiles().at(1)};
        // Starts a standby of 300 ms, which is still running when the immediate close comes.
        w->close();
        QVERIFY(w->isClosing());
        MultiScreenWindow::closeSingleton();
        QVERIFY(m_log->contains(QStringLiteral("immediate close streams=2")));
        QVERIFY(!w->isClosing());
        QVERIFY(!w->isVisible());
        // The tiles are stopped directly and not by way of the drain, whose pending count is
        // therefore 0 just below.
        for (const auto &tile : tiles)
            QVERIFY(tile->isShutDown());
        QCOMPARE(MultiScreenDrain::pending(), 0);
        // The pending standby timer then does nothing.
        QTest::qWait(450);
        QVERIFY(!m_log->contains(QStringLiteral("standby close finishing")));
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown")), 2);
    }

    // The counterpart of userCloseBringsTheMainWindowForward(): the close used when quitting must
    // not show a main window that is hidden.
    void closeSingletonLeavesAHiddenMainWindowHidden()
    {
        QWidget app;
        app.setObjectName(QStringLiteral("AppWindow"));
        app.resize(400, 300);
        QCOMPARE(MultiScreenWindow::addStream(ticket(QStringLiteral("A"))), 0);
        MultiScreenWindow::closeSingleton();
        QVERIFY(!MultiScreenWindow::instance()->isVisible());
        QVERIFY(!app.isVisible());
    }

    void userCloseBringsTheMainWindowForward()
    {
        QWidget app;
        app.setObjectName(QStringLiteral("AppWindow"));
        app.resize(400, 300);
        // With no streams the close takes effect at once, so the main window can be checked
        // without waiting for a standby.
        MultiScreenWindow::showSingleton();
        MultiScreenWindow::instance()->close();
        // The widget was not shown by this case, so only the close of the multi-screen window can
        // have made it visible.
        QVERIFY(app.isVisible());
    }

private:
    // The hook set in init() writes into m_opens through this object, so the list has to outlive
    // every tile. cleanup() sees to that by deleting the window first.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
    QStringList m_opens;
};

QTEST_MAIN(TestMultiScreenWindow)
#include "tst_multiscreenwindow.moc"
