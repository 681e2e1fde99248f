// The multi-screen grid and geometry rules: cells and minimum sizes by tile
// count, and where the window opens from the stored place and size.
#include "player/ui/windows/MultiScreenLayout.h"

#include <QTest>

using namespace player::multiscreen;

// These rules are plain calculations on sizes and rectangles, so the tests run without a GUI
// application and pass the screens in as rectangles.
class TestMultiScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    // The width grows with the second column and the height with the second row, so three and four
    // tiles share one minimum, and an empty grid uses that of a single tile.
    void minimumSize_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("empty") << 0 << QSize(640, 420);
        QTest::newRow("one") << 1 << QSize(640, 420);
        QTest::newRow("two") << 2 << QSize(1164, 420);
        QTest::newRow("three") << 3 << QSize(1164, 660);
        QTest::newRow("four") << 4 << QSize(1164, 660);
    }
    void minimumSize()
    {
        QFETCH(int, tiles);
        QFETCH(QSize, expected);
        QCOMPARE(minimumSizeFor(tiles), expected);
    }

    // Points are (column, row). Tiles fill the upper row from the left before the lower one, so
    // the third goes to (0, 1).
    void cells_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::newRow("one fills") << 1 << QList<QPoint>{{0, 0}};
        QTest::newRow("two side by side") << 2 << QList<QPoint>{{0, 0}, {1, 0}};
        QTest::newRow("three leave the lower right") << 3 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}};
        QTest::newRow("four two by two") << 4 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    }
    void cells()
    {
        QFETCH(int, tiles);
        QFETCH(QList<QPoint>, cells);
        for (int i = 0; i < tiles; ++i)
            QCOMPARE(cellOf(i, tiles), cells.at(i));
        QCOMPARE(rowsFor(tiles), tiles <= 2 ? 1 : 2);
    }

    // An invalid QVariant stands for a value that was not stored.
    void restored_data()
    {
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QRect>("expected");
        // 72 % of 1920 x 1040 is 1382.4 x 748.8: 1382 x 749, centred.
        QTest::newRow("first use") << QVariant() << QVariant() << QRect(269, 145, 1382, 749);
        // Both sides are raised to the minimum before centring: 300 x 200 becomes 640 x 420,
        // placed at (640, 310).
        QTest::newRow("stored size below the minimum")
            << QVariant() << QVariant(QSize(300, 200)) << QRect((1920 - 640) / 2, (1040 - 420) / 2, 640, 420);
        // One negative side discards the whole size: the height of 500 is not kept and the default
        // 1382 x 749 applies.
        QTest::newRow("negative size")
            << QVariant() << QVariant(QSize(-1, 500)) << QRect(269, 145, 1382, 749);
        QTest::newRow("stored place kept")
            << QVariant(QPoint(100, 50)) << QVariant(QSize(1000, 700)) << QRect(100, 50, 1000, 700);
        // No part would be visible at x = 4000, so the place is dropped and the window centred:
        // (1920 - 1000) / 2 = 460 and (1040 - 700) / 2 = 170.
        QTest::newRow("stored place off every screen")
            << QVariant(QPoint(4000, 50)) << QVariant(QSize(1000, 700)) << QRect(460, 170, 1000, 700);
        // A place that still overlaps the screen is shifted, not centred. 911 + 1164 passes 1920,
        // so x becomes 1920 - 1164 = 756; likewise y becomes 1040 - 660 = 380.
        QTest::newRow("stored place partly off the screen")
            << QVariant(QPoint(911, 500)) << QVariant(QSize(1164, 660)) << QRect(756, 380, 1164, 660);
        QTest::newRow("stored place above and left of the screen")
            << QVariant(QPoint(-300, -40)) << QVariant(QSize(1000, 700)) << QRect(0, 0, 1000, 700);
    }
    void restored()
    {
        QFETCH(QVariant, pos);
        QFETCH(QVariant, size);
        QFETCH(QRect, expected);
        const QRect area(0, 0, 1920, 1040);
        // The same area serves as the default screen and as the only one in the list.
        QCOMPARE(restoredGeometry(pos, size, area, {area}, minimumSizeFor(0)), expected);
    }
};

QTEST_GUILESS_MAIN(TestMultiScreenLayout)
#include "tst_multiscreenlayout.moc"
