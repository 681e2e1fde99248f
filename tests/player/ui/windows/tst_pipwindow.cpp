// The picture-in-picture window with real mouse and key events on two
// offscreen screens: where it opens, how drags and edge resizes move it, the
// snap and save at the release, the edge cursor it announces, and the close,
// Escape and double-click requests that leave the decision to its owner.
#include "player/ui/windows/PipWindow.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using player::PipWindow;

namespace {

// The window with a plain widget as its content, placed where a test wants it.
struct Pip
{
    // The window owns the content widget through Qt's parent link, so `content` is a plain pointer
    // and the helper deletes nothing itself.
    PipWindow window;
    QWidget *content = nullptr;

    explicit Pip(const QRect &geometry = {})
    {
        content = new QWidget(&window);
        window.setContent(content);
        // A null rectangle leaves the window the place and size it was built with. A real one is
        // set before the first show.
        if (!geometry.isNull())
            window.setGeometry(geometry);
        window.show();
    }

    // A left-button gesture on the content from `from` to `to` (window coordinates).
    void gesture(const QPoint &from, const QPoint &to)
    {
        // The press goes to the content, which covers the window, so its coordinates match the
        // window's. The move and the release go to the window. After a drag the release maps to
        // another screen point than the move did, because the window has shifted in between; the
        // places the tests expect come from the move alone.
        QTest::mousePress(content, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    }
};

} // namespace

class TestPipWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Tests write `pip/pos` and `pip/size`, while the first-use test needs neither to be
        // stored. So the home is made anew before each test and dropped after it.
        m_home = std::make_unique<testsupport::TestHome>();
        // Back to the main screen, since a row of the first-use test leaves the pointer on the
        // side one.
        QCursor::setPos(400, 400);
    }
    void cleanup() { m_home.reset(); }

    // The side-screen rows further down rely on this setup: a second screen that starts at x =
    // 1920.
    void twoScreens() { QCOMPARE(QGuiApplication::screens().size(), 2); }

    void constructionFlagsAndMinimum()
    {
        PipWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("PipWindow"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Picture in Picture"));
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
        // 448 x 252 is 16:9, the same proportion as the 480 x 270 the window opens with.
        QCOMPARE(w.minimumSize(), QSize(448, 252));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
    }

    void firstUseOpensOnTheScreenUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("area");
        QTest::newRow("main") << QPoint(400, 400) << QRect(0, 0, 1920, 1080);
        QTest::newRow("side") << QPoint(2500, 500) << QRect(1920, 0, 1280, 1024);
    }
    void firstUseOpensOnTheScreenUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, area);
        QCursor::setPos(pointer);
        PipWindow w;
        w.restoreSavedGeometry();
        QCOMPARE(w.size(), QSize(480, 270));
        // right() is x + width - 1, so a 32 px margin reads as 33 here. On the main screen the
        // left edge is 1919 - 480 - 32 = 1407, the right edge is 1886, and 1919 - 1886 = 33.
        QCOMPARE(area.right() - w.geometry().right(), 33);
        QCOMPARE(area.bottom() - w.geometry().bottom(), 33);
    }

    void smallSavedSizeIsRaisedAndSetsTheProportion()
    {
        // Below the minimum in both directions, and 3:1 in shape. The proportion must come from
        // the raised size, about 1.78, and not from the stored 3.0.
        QSettings().setValue(QStringLiteral("pip/size"), QSize(300, 100));
        PipWindow w;
        w.restoreSavedGeometry();
        QCOMPARE(w.size(), QSize(448, 252));
        QCOMPARE(w.aspect(), 448.0 / 252.0);
    }

    void savedPlace_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        // The bottom right corner of the main screen with the 32 px margin, for the stored 640 x
        // 360: (1247, 687).
        const QPoint fallback(1919 - 640 - 32, 1079 - 360 - 32);
        QTest::newRow("on the side screen") << QPoint(2200, 300) << QPoint(2200, 300);
        // The side screen ends at x = 3199, so 3400 lies on no screen. The position is dropped
        // then, but the stored size is still used.
        QTest::newRow("on a screen that is gone") << QPoint(3400, 300) << fallback;
    }
    void savedPlace()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        QSettings s;
        s.setValue(QStringLiteral("pip/pos"), stored);
        s.setValue(QStringLiteral("pip/size"), QSize(640, 360));
        PipWindow w;
        w.restoreSavedGeometry();
        QCOMPARE(w.pos(), expected);
        QCOMPARE(w.size(), QSize(640, 360));
    }

    void rightEdgeResizeKeepsTheProportionAndSaves()
    {
        Pip p(QRect(600, 300, 480, 270));
        // x = 476 lies in the right edge zone, so the width grows by 100 to 580. The height
        // follows the proportion: 580 * 270 / 480 = 326.25, which gives 326. The top-left corner
        // stays put.
        p.gesture(QPoint(476, 100), QPoint(576, 100));
        QCOMPARE(p.window.geometry(), QRect(600, 300, 580, 326));
        QCOMPARE(p.content->size(), QSize(580, 326));
        QVERIFY(!p.window.isGestureActive());
        QSettings s;
        QCOMPARE(s.value(QStringLiteral("pip/size")).toSize(), QSize(580, 326));
        QCOMPARE(s.value(QStringLiteral("pip/pos")).toPoint(), QPoint(600, 300));
    }

    void resizeStopsAtTheMinimum()
    {
        Pip p(QRect(600, 300, 480, 270));
        // The pointer asks for a width of 380. The window stops at 448 x 252, and its left and top
        // edges don't move.
        p.gesture(QPoint(476, 100), QPoint(376, 100));
        QCOMPARE(p.window.geometry(), QRect(600, 300, 448, 252));
    }

    void edgeZoneIsEightPixels()
    {
        // A press 9 px from the right edge moves the window instead.
        Pip p(QRect(600, 300, 480, 270));
        // The zone covers x = 472 to 479. From 470 the 100 px go into the position, 600 to 700,
        // where an edge press would have widened the window to 580.
        p.gesture(QPoint(470, 100), QPoint(570, 100));
        QCOMPARE(p.window.geometry(), QRect(700, 300, 480, 270));
    }

    void dragIsClampedToTheScreen()
    {
        Pip p(QRect(600, 300, 480, 270));
        // Unclamped, the top would land at 300 - 700 = -400. The other axis must not be touched by
        // the clamp.
        p.gesture(QPoint(200, 100), QPoint(200, -600));
        QCOMPARE(p.window.geometry().top(), 0);
        QCOMPARE(p.window.geometry().left(), 600);
    }

    void releaseSnaps_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("left");
        // The limit is exclusive: a gap has to be under 20 px to snap.
        QTest::newRow("19 px snaps") << 19 << 0;
        QTest::newRow("20 px stays") << 20 << 20;
    }
    void releaseSnaps()
    {
        QFETCH(int, gap);
        QFETCH(int, left);
        Pip p(QRect(300, 300, 480, 270));
        // Drag so that the left edge ends `gap` px from the screen's left edge.
        p.gesture(QPoint(200, 100), QPoint(200 - (300 - gap), 100));
        QCOMPARE(p.window.geometry().left(), left);
        // The stored position is the one after the snap, so for the 19 px row 0 is saved and not
        // 19. Saving before snapping would fail here.
        QCOMPARE(QSettings().value(QStringLiteral("pip/pos")).toPoint().x(), left);
    }

    void pointerOverAnEdgeAnnouncesItsCursorOnce()
    {
        Pip p(QRect(600, 300, 480, 270));
        QSignalSpy cursors(&p.window, &PipWindow::edgeCursorChanged);
        QTest::mouseMove(p.content, QPoint(200, 100));
        // The middle has the plain arrow, which is also the starting state, so there is no change
        // to announce.
        QCOMPARE(cursors.count(), 0);
        QTest::mouseMove(p.content, QPoint(476, 100));
        // Still the right edge, with the same shape, so the signal must not be repeated.
        QTest::mouseMove(p.content, QPoint(477, 120));
        QCOMPARE(cursors.count(), 1);
        QCOMPARE(cursors.at(0).at(0).value<Qt::CursorShape>(), Qt::SizeHorCursor);
        // Within 8 px of both the left and the top edge: the corner wins over either side and
        // gives the diagonal shape.
        QTest::mouseMove(p.content, QPoint(3, 3));
        QCOMPARE(cursors.last().at(0).value<Qt::CursorShape>(), Qt::SizeFDiagCursor);
        QTest::mouseMove(p.content, QPoint(200, 100));
        QCOMPARE(cursors.last().at(0).value<Qt::CursorShape>(), Qt::ArrowCursor);
        QCOMPARE(cursors.count(), 3);
        // The window sets no cursor itself.
        QVERIFY(!p.window.testAttribute(Qt::WA_SetCursor));
        QVERIFY(!p.content->testAttribute(Qt::WA_SetCursor));
    }

    void closeFromTheSystemOnlyAsks()
    {
        testsupport::LogCapture log;
        // Turns on the debug messages that the capture looks for. The rules are global to the
        // process, so they are cleared at the end.
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        Pip p(QRect(600, 300, 480, 270));
        QSignalSpy close(&p.window, &PipWindow::closeRequested);
        // QWidget::close() returns false when the close event is ignored. The window stays up and
        // passes the request on as a signal.
        QVERIFY(!p.window.close());
        QVERIFY(p.window.isVisible());
        QCOMPARE(close.count(), 1);
        QVERIFY(log.contains(QStringLiteral("pip close")));
        QLoggingCategory::setFilterRules(QString());
    }

    void doubleClickAsksForFullscreen()
    {
        Pip p(QRect(600, 300, 480, 270));
        QSignalSpy fullscreen(&p.window, &PipWindow::fullscreenRequested);
        QTest::mouseDClick(p.content, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(fullscreen.count(), 1);
        // The double click must not be taken for a drag either.
        QCOMPARE(p.window.geometry(), QRect(600, 300, 480, 270));
    }

    void escapeAsks()
    {
        Pip p(QRect(600, 300, 480, 270));
        QSignalSpy escape(&p.window, &PipWindow::escapePressed);
        QTest::keyClick(&p.window, Qt::Key_Escape);
        QCOMPARE(escape.count(), 1);
        QVERIFY(p.window.isVisible());
    }

    void replacedContentIsNoLongerWatched()
    {
        Pip p(QRect(600, 300, 480, 270));
        // The old widget is clicked after the swap, so this test depends on setContent() not
        // deleting the content it replaces.
        QWidget *old = p.content;
        auto *next = new QWidget(&p.window);
        p.window.setContent(next);
        // The new content is stretched over the whole window, as the first one was.
        QCOMPARE(next->geometry(), QRect(0, 0, 480, 270));
        QSignalSpy fullscreen(&p.window, &PipWindow::fullscreenRequested);
        // The events are sent straight to each widget, whichever lies on top. What counts is
        // whether the window still listens to it.
        QTest::mouseDClick(old, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(fullscreen.count(), 0);
        QTest::mouseDClick(next, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(fullscreen.count(), 1);
    }

    void destroyedWithItsContentLogsTheRedock()
    {
        testsupport::LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        {
            // The inner scope destroys the window while the capture is still alive. The content is
            // its child and is deleted with it.
            Pip p(QRect(600, 300, 480, 270));
        }
        QVERIFY(log.contains(QStringLiteral("pip redock")));
        QLoggingCategory::setFilterRules(QString());
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

// The class has Q_OBJECT in a .cpp file, so the .moc include below has to stay.
QTEST_MAIN(TestPipWindow)
#include "tst_pipwindow.moc"
