// The picture-in-picture window's size and position rules: edge zones and
// their cursors, drags clamped to the screen, edge resizes that keep the
// proportion and stop at the minimum, snapping at 19 px, and the size and
// place the window opens with.
#include "player/ui/windows/PipGeometry.h"

#include <QTest>

using namespace player::pip;

// Checks the free functions that compute the picture-in-picture window's geometry, using plain
// points, sizes and rectangles, so no window is created. Qt Test runs each private slot as a test,
// except that a slot ending in _data fills the table for the slot of the same base name, which
// then runs once per row. The two halves are tied by that name and by the column names and types
// that QFETCH looks up. Expected values lean on QRect's inclusive edges: right() is x + width - 1,
// so an area 1920 wide at 0 ends at 1919.
class TestPipGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The far edges are measured from the width and height, not from the last pixel: 480 - 472 = 8
    // counts as right, 480 - 471 = 9 does not. A corner is the OR of two flags, and a point in no
    // edge zone yields EdgeMove rather than 0.
    void edgeZone_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        // A 480 x 270 window: 8 px count as the edge, 9 px do not.
        QTest::newRow("x 8 is left") << QPoint(8, 100) << int(EdgeLeft);
        QTest::newRow("x 9 moves") << QPoint(9, 100) << int(EdgeMove);
        QTest::newRow("x 472 is right") << QPoint(472, 100) << int(EdgeRight);
        QTest::newRow("x 471 moves") << QPoint(471, 100) << int(EdgeMove);
        QTest::newRow("y 8 is top") << QPoint(200, 8) << int(EdgeTop);
        QTest::newRow("y 9 moves") << QPoint(200, 9) << int(EdgeMove);
        QTest::newRow("y 262 is bottom") << QPoint(200, 262) << int(EdgeBottom);
        QTest::newRow("y 261 moves") << QPoint(200, 261) << int(EdgeMove);
        QTest::newRow("top left") << QPoint(0, 0) << int(EdgeTop | EdgeLeft);
        QTest::newRow("bottom right") << QPoint(479, 269) << int(EdgeBottom | EdgeRight);
        QTest::newRow("top right") << QPoint(475, 3) << int(EdgeTop | EdgeRight);
        QTest::newRow("bottom left") << QPoint(3, 265) << int(EdgeBottom | EdgeLeft);
    }
    void edgeZone()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        QCOMPARE(edgeAt(point, QSize(480, 270)), edges);
    }

    // The rows pass raw flag values, so renumbering the edge flags can break them: 1 left, 2
    // right, 4 top, 8 bottom, 16 move. Corners are sums, such as 4 + 1 = 5 for top left, and
    // opposite corners share a diagonal cursor.
    void cursors_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<int>("shape");
        QTest::newRow("left") << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("right") << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("top left") << 5 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top right") << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom") << 8 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom left") << 9 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom right") << 10 << int(Qt::SizeFDiagCursor);
        QTest::newRow("move") << 16 << int(Qt::ArrowCursor);
        QTest::newRow("none") << 0 << int(Qt::ArrowCursor);
    }
    void cursors()
    {
        QFETCH(int, edges);
        QFETCH(int, shape);
        QCOMPARE(int(cursorFor(edges)), shape);
    }

    void drag_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // A 480 x 270 window at (1000, 500) over the area (0, 0, 1920, 1040).
        QTest::newRow("free move") << QPoint(-100, 40) << QRect(900, 540, 480, 270);
        // The top is stricter than the other sides: y never goes below 0 here, while the window
        // may hang mostly off the left, right or bottom.
        QTest::newRow("stopped at the top") << QPoint(0, -900) << QRect(1000, 0, 480, 270);
        QTest::newRow("48 px stay above the bottom") << QPoint(0, 2000) << QRect(1000, 1039 - 48, 480, 270);
        QTest::newRow("96 px stay at the right") << QPoint(5000, 0) << QRect(1919 - 96, 500, 480, 270);
        // x becomes -384, so the window's last column is -384 + 479 = 95 and columns 0 to 95
        // remain on the screen.
        QTest::newRow("96 px stay at the left") << QPoint(-5000, 0) << QRect(-480 + 96, 500, 480, 270);
    }
    void drag()
    {
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(dragged(QRect(1000, 500, 480, 270), delta, QRect(0, 0, 1920, 1040)), expected);
    }

    // A null area means no screen is known, so the delta is applied as it is, even to negative
    // coordinates.
    void dragWithoutScreenIsNotClamped()
    {
        QCOMPARE(dragged(QRect(0, 0, 480, 270), QPoint(-3000, -3000), QRect()),
                 QRect(-3000, -3000, 480, 270));
    }

    // Side edges and corners derive the height from the width, while top and bottom alone derive
    // the width from the height. For example, 480 + 100 = 580 wide gives 580 / (16/9) = 326.25,
    // rounded to 326, and 270 + 90 = 360 high gives a width of 640.
    void resize_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // From 480 x 270 at (100, 100): right edge 579, bottom edge 369.
        QTest::newRow("right +100") << int(EdgeRight) << QPoint(100, 0) << QRect(100, 100, 580, 326);
        // 480 - 100 = 380 is under the minimum width, so the width becomes 448 and the height
        // follows as 448 * 9 / 16 = 252.
        QTest::newRow("right -100 stops at 448")
            << int(EdgeRight) << QPoint(-100, 0) << QRect(100, 100, 448, 252);
        QTest::newRow("left -100 keeps the right edge")
            << int(EdgeLeft) << QPoint(-100, 0) << QRect(0, 100, 580, 326);
        QTest::newRow("bottom +90") << int(EdgeBottom) << QPoint(0, 90) << QRect(100, 100, 640, 360);
        QTest::newRow("top -90 keeps the bottom edge")
            << int(EdgeTop) << QPoint(0, -90) << QRect(100, 10, 640, 360);
        // Both opposite edges stay put: right remains 579 and bottom 369, so the new top is 369 -
        // 326 + 1 = 44.
        QTest::newRow("top left follows the horizontal motion")
            << int(EdgeTop | EdgeLeft) << QPoint(-100, 0) << QRect(0, 369 - 326 + 1, 580, 326);
        QTest::newRow("top left ignores vertical motion")
            << int(EdgeTop | EdgeLeft) << QPoint(0, -150) << QRect(100, 100, 480, 270);
        QTest::newRow("bottom right")
            << int(EdgeBottom | EdgeRight) << QPoint(100, 300) << QRect(100, 100, 580, 326);
    }
    void resize()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(resized(QRect(100, 100, 480, 270), edges, delta, 480.0 / 270.0), expected);
    }

    void resizeKeepsAnOddProportion()
    {
        // A restored 448 x 300 window keeps 448/300 while it grows.
        const QRect r = resized(QRect(0, 0, 448, 300), EdgeRight, QPoint(152, 0), 448.0 / 300.0);
        // 600 / 1.4933 is about 401.8, so the height is 402. A fixed 16:9 would give 338 instead.
        QCOMPARE(r, QRect(0, 0, 600, roundHalfAway(600 / (448.0 / 300.0))));
    }

    void snap_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left 19 snaps") << QRect(19, 300, 480, 270) << QRect(0, 300, 480, 270);
        QTest::newRow("left 20 stays") << QRect(20, 300, 480, 270) << QRect(20, 300, 480, 270);
        // The window starts at x 1421 with its right edge at 1900, 19 short of 1919. Snapping
        // moves it to 1919 - 479 = 1440 and leaves the size alone.
        QTest::newRow("right 19 snaps")
            << QRect(1919 - 19 - 479, 300, 480, 270) << QRect(1440, 300, 480, 270);
        QTest::newRow("right 20 stays")
            << QRect(1919 - 20 - 479, 300, 480, 270) << QRect(1919 - 20 - 479, 300, 480, 270);
        QTest::newRow("top 19 snaps") << QRect(300, 19, 480, 270) << QRect(300, 0, 480, 270);
        QTest::newRow("top 20 stays") << QRect(300, 20, 480, 270) << QRect(300, 20, 480, 270);
        QTest::newRow("bottom 19 snaps")
            << QRect(300, 1039 - 19 - 269, 480, 270) << QRect(300, 770, 480, 270);
        // The distance counts in both directions, so a window slightly past the edge is pulled
        // back in.
        QTest::newRow("left outside by 10 snaps") << QRect(-10, 300, 480, 270) << QRect(0, 300, 480, 270);
    }
    void snap()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(snapped(window, QRect(0, 0, 1920, 1040)), expected);
    }

    void snapBothEdgesInReachTheFarOneWins()
    {
        // A window nearly as wide as the area: the right edge wins.
        const QRect r = snapped(QRect(10, 10, 1000, 600), QRect(0, 0, 1015, 615));
        // Left and top are 10 px away, right and bottom 5 px, all within reach. Aligning the right
        // edge with 1014 gives x = 1014 - 999 = 15, and the bottom edge with 614 gives y = 15.
        QCOMPARE(r, QRect(15, 15, 1000, 600));
    }

    void restoredSize_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("first use") << QVariant() << QSize(480, 270);
        QTest::newRow("300 x 100 raised") << QVariant(QSize(300, 100)) << QSize(448, 252);
        QTest::newRow("larger kept") << QVariant(QSize(800, 450)) << QSize(800, 450);
        // A stored value of the wrong type ends at the minimum size, unlike a missing one, which
        // gets the 480 x 270 default.
        QTest::newRow("not a size") << QVariant(QStringLiteral("wide")) << QSize(448, 252);
        // Width and height are raised separately, so the proportion is not restored: 300 becomes
        // 448 and 400 stays.
        QTest::newRow("narrow and tall") << QVariant(QSize(300, 400)) << QSize(448, 400);
    }
    void restoredSize()
    {
        QFETCH(QVariant, stored);
        QFETCH(QSize, expected);
        // The qualification is needed because this slot has the same name and would hide the
        // namespace function inside the class.
        QCOMPARE(player::pip::restoredSize(stored, kDefaultAspect), expected);
    }

    void defaultPositionLeaves33Pixels()
    {
        const QRect area(0, 0, 1920, 1040);
        const QRect r(defaultPosition(QSize(480, 270), area), QSize(480, 270));
        QCOMPARE(area.right() - r.right(), 33);
        QCOMPARE(area.bottom() - r.bottom(), 33);
    }

    void restoredPosition_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QPoint>("expected");
        // Subtracting 32 here matches the 33 px gap of the default position: x is 1407, the right
        // edge 1407 + 479 = 1886, and 1919 - 1886 = 33.
        const QPoint fallback(1919 - 480 - 32, 1039 - 270 - 32);
        QTest::newRow("none") << QVariant() << fallback;
        QTest::newRow("on the first screen") << QVariant(QPoint(200, 200)) << QPoint(200, 200);
        QTest::newRow("on the second screen") << QVariant(QPoint(2500, 300)) << QPoint(2500, 300);
        QTest::newRow("off every screen") << QVariant(QPoint(5000, 300)) << fallback;
        // A failed conversion to QPoint yields (0, 0), which lies on the first screen, so the
        // stored type has to be checked before the point is used.
        QTest::newRow("not a point") << QVariant(QStringLiteral("x")) << fallback;
    }
    void restoredPosition()
    {
        QFETCH(QVariant, stored);
        QFETCH(QPoint, expected);
        // The second screen covers x 1920 to 3199, so 2500 is accepted and 5000 is on neither
        // screen. The fallback is computed from the separate area argument, not from this list.
        const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(player::pip::restoredPosition(stored, QSize(480, 270), QRect(0, 0, 1920, 1040), screens),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestPipGeometry)
#include "tst_pipgeometry.moc"
