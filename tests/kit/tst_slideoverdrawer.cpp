/*
 * Checks the width and reveal arithmetic of drawer_geometry as plain functions, then drives a real
 * SlideOverDrawer inside a shown host window. The widget tests build their own Page, set the
 * options and put any signal spies in place before they open the drawer, so that no signal is
 * missed. Where the slide itself matters it gets a duration; where only the open state matters,
 * several tests set 0 and look straight away. The player hooks and the theme outlive a Page, so
 * the tests that change them end by clearing the hooks or choosing light.
 */
#include "kit/layers/DrawerGeometry.h"
#include "kit/layers/SlideOverDrawer.h"
#include "kit/theme/ThemeSelection.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// A page with a button beside where the drawer opens.
struct Page
{
    explicit Page(int width = 1000, int height = 700)
    {
        host.resize(width, height);
        button = new QPushButton(QStringLiteral("Beside"), &host);
        button->setGeometry(10, 10, 100, 30);
        // The button and the drawer are children of host, which deletes them, so the raw pointers
        // stay valid as long as the Page.
        drawer = new SlideOverDrawer(&host);
        // A child of a hidden window never counts as visible, so the isVisible() checks need the
        // host on screen.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, testsupport::kWindowWaitMs));
    }
    QWidget host;
    QPushButton *button = nullptr;
    SlideOverDrawer *drawer = nullptr;
};

} // namespace

class tst_SlideOverDrawer : public QObject
{
    Q_OBJECT

private slots:
    // The width is the larger of the minimum and the clamped ratio times the host width. For the
    // side menu 0.21 * 1000 = 210 loses to 272; for the narrow host 0.5 * 600 = 300 loses to 800.
    void widths_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("host");
        QTest::addColumn<int>("width");
        QTest::newRow("default on 1000") << 0.5 << 360 << 1000 << 500;
        QTest::newRow("side menu on 1000") << 0.21 << 272 << 1000 << 272;
        QTest::newRow("minimum overhangs a narrow host") << 0.5 << 800 << 600 << 800;
        QTest::newRow("ratio 2 taken as 1") << 2.0 << 360 << 1000 << 1000;
        // The minimum is 0 here so that the lower clamp shows: 0.1 * 1000 = 100.
        QTest::newRow("ratio 0 taken as 0.1") << 0.0 << 0 << 1000 << 100;
        QTest::newRow("full width below the minimum") << 2.0 << 1200 << 1000 << 1200;
    }

    // Runs each row through the plain functions and then through a drawer. A setter that skipped
    // the clamp would fail on the rows with ratio 2 or 0.
    void widths()
    {
        QFETCH(double, ratio);
        QFETCH(int, minimum);
        QFETCH(int, host);
        QFETCH(int, width);
        QCOMPARE(drawer_geometry::drawerWidth(drawer_geometry::clampRatio(ratio), minimum, host), width);

        Page page(host, 500);
        page.drawer->setWidthRatio(ratio);
        page.drawer->setMinimumDrawerWidth(minimum);
        QCOMPARE(page.drawer->drawerWidth(), width);
    }

    // The arguments are whether the drawer is on the left, its x, its width and the host width. On
    // the right the visible part is host width minus x: (1000 - 800) / 400 = 0.5. On the left it
    // is x plus width: (-100 + 400) / 400 = 0.75.
    void revealedFraction()
    {
        QCOMPARE(drawer_geometry::revealedFraction(false, 1000, 400, 1000), 0.0);
        QCOMPARE(drawer_geometry::revealedFraction(false, 800, 400, 1000), 0.5);
        QCOMPARE(drawer_geometry::revealedFraction(true, -100, 400, 1000), 0.75);
        // (50 + 400) / 400 would be 1.125, so the result is capped at 1.
        QCOMPARE(drawer_geometry::revealedFraction(true, 50, 400, 1000), 1.0);
    }

    void opensFlushWithItsEdge_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("restingX");
        QTest::addColumn<int>("shadowX");
        // Half of 1000 is 500, so a right drawer rests at 1000 - 500 and its 18 pixel shadow
        // starts at 500 - 18 = 482. A left drawer ends at 500, where its shadow begins.
        QTest::newRow("right") << int(SlideOverDrawer::Right) << 500 << 482;
        QTest::newRow("left") << int(SlideOverDrawer::Left) << 0 << 500;
    }

    void opensFlushWithItsEdge()
    {
        QFETCH(int, side);
        QFETCH(int, restingX);
        QFETCH(int, shadowX);
        Page page;
        page.drawer->setSide(SlideOverDrawer::Side(side));
        // QSignalSpy::wait() only notices a signal that comes after it is called, so the slide
        // needs some length.
        page.drawer->setOpenDuration(30);
        QSignalSpy opened(page.drawer, &SlideOverDrawer::opened);
        page.drawer->openDrawer();
        QVERIFY(page.drawer->isVisible());
        QVERIFY(opened.wait());
        QCOMPARE(page.drawer->geometry(), QRect(restingX, 0, 500, 700));
        QVERIFY(page.drawer->edgeShadow()->isVisible());
        QCOMPARE(page.drawer->edgeShadow()->geometry(), QRect(shadowX, 0, 18, 700));

        // The window grows: the drawer stays flush and full height.
        page.host.resize(1200, 800);
        QCoreApplication::processEvents();
        // The width is worked out again from the ratio: 0.5 * 1200 = 600, which also puts a right
        // drawer at 1200 - 600.
        const int x = side == SlideOverDrawer::Right ? 600 : 0;
        QCOMPARE(page.drawer->geometry(), QRect(x, 0, 600, 800));
    }

    void escapeOrScrimDuringSlideClosesAtOnce_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("escape") << true;
        QTest::newRow("scrim click") << false;
    }

    void escapeOrScrimDuringSlideClosesAtOnce()
    {
        QFETCH(bool, byEscape);
        Page page;
        page.drawer->setBackdropScrimEnabled(true);
        // Ten seconds is far longer than the test needs, so the key or click lands in the middle
        // of the slide.
        page.drawer->setOpenDuration(10000);
        QSignalSpy opened(page.drawer, &SlideOverDrawer::opened);
        QSignalSpy closed(page.drawer, &SlideOverDrawer::closed);
        QSignalSpy aboutToClose(page.drawer, &SlideOverDrawer::aboutToClose);
        page.drawer->openDrawer();
        QVERIFY(page.drawer->isSliding());
        QVERIFY(page.drawer->scrim()->isVisible());
        if (byEscape)
            QTest::keyClick(page.drawer, Qt::Key_Escape);
        else
            QTest::mouseClick(page.drawer->scrim(), Qt::LeftButton, {}, QPoint(5, 5));
        // Checked without waiting: closing has to finish inside the handling of the key or click,
        // with no slide back.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(aboutToClose.count(), 1);
        QVERIFY(!page.drawer->isVisible());
        QVERIFY(!page.drawer->scrim()->isVisible());
        // Gives anything left of the broken-off slide time to show up; opened must not follow
        // closed.
        QTest::qWait(50);
        QCOMPARE(opened.count(), 0);
    }

    void scrimFadesInWithTheSlide()
    {
        Page page;
        page.drawer->setBackdropScrimEnabled(true);
        page.drawer->setOpenDuration(40);
        QSignalSpy opened(page.drawer, &SlideOverDrawer::opened);
        page.drawer->openDrawer();
        // The slide has not advanced yet, so the scrim must start fully clear instead of flashing
        // up at full strength.
        QCOMPARE(page.drawer->scrim()->level(), 0.0);
        QVERIFY(opened.wait());
        QCOMPARE(page.drawer->scrim()->level(), 1.0);
    }

    void withoutScrimAPressBesideClosesAndStillPresses()
    {
        Page page;
        page.drawer->setOpenDuration(0);
        QSignalSpy clicked(page.button, &QPushButton::clicked);
        QSignalSpy closed(page.drawer, &SlideOverDrawer::closed);
        page.drawer->openDrawer();
        // With no scrim to take the press, the drawer has to notice presses outside itself, and it
        // must stop doing so once closed.
        QVERIFY(page.drawer->isCapturing());
        QVERIFY(!page.drawer->scrim()->isVisible());
        // A press inside the drawer keeps it open.
        QTest::mouseClick(page.drawer->content(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(page.drawer->isOpen());
        // The press closes the drawer but is not swallowed, so the same click still reaches the
        // button.
        QTest::mouseClick(page.button, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!page.drawer->isCapturing());
    }

    // Only a real change of state is reported: closing a drawer that was never opened emits
    // nothing, and neither does the second close.
    void openAndCloseTwiceDoNothing()
    {
        Page page;
        QSignalSpy closed(page.drawer, &SlideOverDrawer::closed);
        page.drawer->closeDrawer();
        QCOMPARE(closed.count(), 0);
        page.drawer->openDrawer();
        page.drawer->openDrawer();
        page.drawer->closeDrawer();
        page.drawer->closeDrawer();
        QCOMPARE(closed.count(), 1);
    }

    void activePlayersStayAboveTheScrimAndGetFrames()
    {
        int primed = 0;
        // The first hook tells which widgets are players, the second is handed a player and a
        // count. The hooks are static and this one writes to the local primed, so they are cleared
        // before the test returns.
        SlideOverDrawer::setPlayerHooks(
            {[](QWidget *w) { return w->objectName() == QLatin1String("player"); },
             [&primed](QWidget *, int count) { primed += count; }});
        Page page;
        auto *player = new QLabel(&page.host);
        player->setObjectName(QStringLiteral("player"));
        player->setGeometry(0, 100, 300, 200);
        player->show();
        page.drawer->setBackdropScrimEnabled(true);
        page.drawer->setOpenDuration(10);
        QSignalSpy opened(page.drawer, &SlideOverDrawer::opened);
        page.drawer->openDrawer();
        QVERIFY(opened.wait());
        const QObjectList order = page.host.children();
        // children() lists siblings from bottom to top, so a higher index means stacked above.
        QVERIFY(order.indexOf(player) > order.indexOf(page.drawer->scrim()));
        // primed is the sum of the counts passed to the hook: 2 by the end of opening, and 2 more
        // on closing.
        QCOMPARE(primed, 2);
        page.drawer->closeDrawer();
        QCOMPARE(primed, 4);
        SlideOverDrawer::setPlayerHooks({});
    }

    // A player deep inside a page cannot be stacked over the scrim (the
    // host's child): the scrim leaves out where the player shows, clipped by
    // its container, and nothing where another panel covers the player.
    void nestedPlayersAreLeftOutOfTheScrim_data()
    {
        QTest::addColumn<bool>("coveredByPanel");
        QTest::addColumn<QRect>("uncovered");
        // The player starts at 50 - 20 = 30 in the host and is 200 wide, but its container begins
        // at 50, which cuts off 20 pixels and leaves 180. Its top is 50 + 10 = 60.
        QTest::newRow("shown") << false << QRect(50, 60, 180, 100);
        QTest::newRow("under a panel") << true << QRect();
    }
    void nestedPlayersAreLeftOutOfTheScrim()
    {
        QFETCH(bool, coveredByPanel);
        QFETCH(QRect, uncovered);
        SlideOverDrawer::setPlayerHooks(
            {[](QWidget *w) { return w->objectName() == QLatin1String("player"); }, [](QWidget *, int) {}});
        Page page;
        auto *container = new QWidget(&page.host);
        container->setGeometry(50, 50, 400, 300);
        auto *player = new QLabel(container);
        player->setObjectName(QStringLiteral("player"));
        player->setGeometry(-20, 10, 200, 100);
        container->show();
        player->show();
        if (coveredByPanel) {
            // Made after the container, so it is stacked above it and hides the whole player.
            auto *panel = new QWidget(&page.host);
            panel->setGeometry(0, 0, 600, 600);
            panel->show();
        }
        // The container and the panel were added after the drawer and would otherwise lie above
        // it.
        page.drawer->raise();
        page.drawer->setBackdropScrimEnabled(true);
        page.drawer->setOpenDuration(10);
        QSignalSpy opened(page.drawer, &SlideOverDrawer::opened);
        page.drawer->openDrawer();
        QVERIFY(opened.wait());
        QCOMPARE(page.drawer->scrim()->uncovered(), QRegion(uncovered));
        // With nothing uncovered, (100, 100) still lies within the player's bounds, so the scrim
        // being hit there shows that no hole was left.
        const QPoint inside = uncovered.isEmpty() ? QPoint(100, 100) : uncovered.center();
        // A click there reaches the player, not the scrim.
        QWidget *hit = page.host.childAt(inside);
        QCOMPARE(hit == player, !uncovered.isEmpty());
        QCOMPARE(hit == page.drawer->scrim(), uncovered.isEmpty());
        page.drawer->closeDrawer();
        QVERIFY(page.drawer->scrim()->uncovered().isEmpty());
        SlideOverDrawer::setPlayerHooks({});
    }

    void themeSwitchRendersTheShadowAgain()
    {
        Page page;
        page.drawer->setOpenDuration(0);
        page.drawer->openDrawer();
        // A pixmap's cacheKey changes with its contents, so a new key right after the switch shows
        // that the shadow was rendered again.
        const qint64 before = page.drawer->edgeShadow()->pixmap().cacheKey();
        theme::previewThemeSelection(QStringLiteral("dark"));
        QVERIFY(page.drawer->edgeShadow()->pixmap().cacheKey() != before);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void edgeShadowCanBeSwitchedOff()
    {
        Page page;
        page.drawer->setOpenDuration(0);
        page.drawer->openDrawer();
        QVERIFY(page.drawer->edgeShadow()->isVisible());
        // The setting has to act on a drawer that is already open, not just on the next opening.
        page.drawer->setEdgeShadowEnabled(false);
        QVERIFY(!page.drawer->edgeShadow()->isVisible());
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_SlideOverDrawer)
#include "tst_slideoverdrawer.moc"
