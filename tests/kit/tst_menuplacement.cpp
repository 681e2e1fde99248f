// Where a popup menu goes: under its button toward the window's middle, at
// the pointer in the direction of writing, flipped to the other side where
// there is no room, and always inside the work area when it fits.
#include "kit/layers/MenuPlacement.h"

#include <QTest>

using namespace xui;

namespace {

// A work area of 1000x700 with a panel of 40 px above it.
const QRect kArea(0, 40, 1000, 700);
const QSize kMenu(200, 240);

} // namespace

class tst_MenuPlacement : public QObject
{
    Q_OBJECT

private slots:
    void underAnchor_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QPoint>("placed");
        const QRect middle(500, 100, 80, 30);
        QTest::newRow("left to right: right edges aligned")
            << middle << int(Qt::LeftToRight) << 4 << QPoint(380, 134);
        QTest::newRow("right to left: left edges aligned")
            << middle << int(Qt::RightToLeft) << 4 << QPoint(500, 134);
        // A menu that would hang past an edge of the area is moved in.
        QTest::newRow("left to right, near the left edge")
            << QRect(10, 100, 80, 30) << int(Qt::LeftToRight) << 0 << QPoint(0, 130);
        QTest::newRow("right to left, near the right edge")
            << QRect(900, 100, 80, 30) << int(Qt::RightToLeft) << 0 << QPoint(800, 130);
        // No room below: above the button, the gap kept.
        QTest::newRow("near the bottom: above")
            << QRect(500, 600, 80, 30) << int(Qt::LeftToRight) << 4 << QPoint(380, 356);
        // Room neither below nor above: inside the area, at its bottom.
        QTest::newRow("no room either way")
            << QRect(500, 200, 80, 400) << int(Qt::LeftToRight) << 0 << QPoint(380, 500);
    }

    void underAnchor()
    {
        QFETCH(QRect, anchor);
        QFETCH(int, direction);
        QFETCH(int, gap);
        QFETCH(QPoint, placed);
        QCOMPARE(menu_place::underAnchor(anchor, kMenu, kArea, Qt::LayoutDirection(direction), gap), placed);
    }

    void atPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("left to right: to the right, below")
            << QPoint(300, 200) << int(Qt::LeftToRight) << QPoint(300, 200);
        QTest::newRow("right to left: to the left, below")
            << QPoint(300, 200) << int(Qt::RightToLeft) << QPoint(101, 200);
        QTest::newRow("left to right at the right edge: to the left")
            << QPoint(950, 200) << int(Qt::LeftToRight) << QPoint(751, 200);
        QTest::newRow("right to left at the left edge: to the right")
            << QPoint(50, 200) << int(Qt::RightToLeft) << QPoint(50, 200);
        QTest::newRow("at the bottom: above") << QPoint(300, 700) << int(Qt::LeftToRight) << QPoint(300, 461);
    }

    void atPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(int, direction);
        QFETCH(QPoint, placed);
        QCOMPARE(menu_place::atPoint(point, kMenu, kArea, Qt::LayoutDirection(direction)), placed);
    }

    // A menu larger than the area keeps its start edge inside; an invalid
    // area leaves the place as it is.
    void inside()
    {
        QCOMPARE(menu_place::inside(QRect(QPoint(-30, 10), QSize(1200, 900)), kArea), QPoint(0, 40));
        QCOMPARE(menu_place::inside(QRect(QPoint(-30, 10), kMenu), QRect()), QPoint(-30, 10));
        QCOMPARE(menu_place::inside(QRect(QPoint(900, 650), kMenu), kArea), QPoint(800, 500));
    }
};

QTEST_MAIN(tst_MenuPlacement)
#include "tst_menuplacement.moc"
