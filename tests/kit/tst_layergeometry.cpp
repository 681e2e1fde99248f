/*
 * Tests the arithmetic that sizes and places a layer inside its host, without creating a widget. A
 * size is settled first, then a position is either centred with a 16 px margin or, for a wanted
 * position, limited to the parent's edges without a margin. Each function has a table of inputs
 * and a slot that compares one row.
 */
#include "kit/layers/LayerGeometry.h"

#include <QTest>
#include <QWidget>

using namespace xui::layer_geometry;

class tst_LayerGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The limits apply in a fixed order: the maximum narrows the hint, the minimum widens the
    // result, and the host less 16 px on each side has the last word.
    void layerSize_data()
    {
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<int>("maximumWidth");
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QSize>("expected");

        // Qt's own default maximum, which stands for a width that was never limited.
        const int none = QWIDGETSIZE_MAX;
        QTest::newRow("narrow host limits the width")
            << QSize(500, 200) << QSize(0, 0) << none << QSize(300, 600) << QSize(268, 200);
        QTest::newRow("set maximum narrows the hint")
            << QSize(600, 200) << QSize(0, 0) << 560 << QSize(1200, 800) << QSize(560, 200);
        // The maximum keeps the hint at 300, then the minimum raises it to 440, although that
        // exceeds the maximum of 400.
        QTest::newRow("minimum widens past the maximum")
            << QSize(300, 200) << QSize(440, 0) << 400 << QSize(1200, 800) << QSize(440, 200);
        // The minimum asks for 440, but the host leaves only 400 - 32 = 368.
        QTest::newRow("host beats the minimum")
            << QSize(300, 200) << QSize(440, 0) << none << QSize(400, 800) << QSize(368, 200);
        QTest::newRow("minimum height wins over the hint")
            << QSize(300, 100) << QSize(0, 250) << none << QSize(1200, 800) << QSize(300, 250);
        QTest::newRow("tall layer limited to the host")
            << QSize(300, 900) << QSize(0, 0) << none << QSize(1200, 500) << QSize(300, 468);
        // 20 - 32 would be negative and is held at 0; 32 - 32 is exactly 0.
        QTest::newRow("tiny host gives nothing")
            << QSize(300, 200) << QSize(0, 0) << none << QSize(20, 32) << QSize(0, 0);
        QTest::newRow("maximum of zero means unset")
            << QSize(300, 200) << QSize(0, 0) << 0 << QSize(1200, 800) << QSize(300, 200);
    }

    void layerSize()
    {
        QFETCH(QSize, hint);
        QFETCH(QSize, minimum);
        QFETCH(int, maximumWidth);
        QFETCH(QSize, host);
        QFETCH(QSize, expected);
        // The full name is needed because this slot has the same name and would hide the function.
        QCOMPARE(xui::layer_geometry::layerSize(hint, minimum, maximumWidth, host), expected);
    }

    void centeredPosition_data()
    {
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QSize>("layer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred") << QSize(1000, 800) << QSize(400, 300) << QPoint(300, 250);
        // The free space is 601 by 501, and integer halves give 300 and 250.
        QTest::newRow("odd free space rounds down")
            << QSize(1001, 801) << QSize(400, 300) << QPoint(300, 250);
        // Centring gives (300 - 290) / 2 = 5 vertically, which is raised to the margin of 16.
        QTest::newRow("never closer than 16") << QSize(300, 300) << QSize(268, 290) << QPoint(16, 16);
        QTest::newRow("larger than the host") << QSize(300, 300) << QSize(500, 500) << QPoint(16, 16);
    }

    void centeredPosition()
    {
        QFETCH(QSize, host);
        QFETCH(QSize, layer);
        QFETCH(QPoint, expected);
        QCOMPARE(xui::layer_geometry::centeredPosition(host, layer), expected);
    }

    void clampedPosition_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QSize>("layer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside stays")
            << QPoint(50, 60) << QSize(800, 600) << QSize(200, 100) << QPoint(50, 60);
        QTest::newRow("left and top stop at 0")
            << QPoint(-40, -5) << QSize(800, 600) << QSize(200, 100) << QPoint(0, 0);
        // The furthest position is the parent less the layer: 800 - 200 = 600 and 600 - 100 = 500.
        QTest::newRow("right and bottom stop at the edge")
            << QPoint(700, 590) << QSize(800, 600) << QSize(200, 100) << QPoint(600, 500);
        // The furthest position would be -100, so the lower limit of 0 wins and the top left
        // corner stays reachable.
        QTest::newRow("larger than the parent stays at 0")
            << QPoint(30, 30) << QSize(300, 200) << QSize(400, 300) << QPoint(0, 0);
    }

    void clampedPosition()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, parent);
        QFETCH(QSize, layer);
        QFETCH(QPoint, expected);
        QCOMPARE(xui::layer_geometry::clampedPosition(wanted, parent, layer), expected);
    }
};

// No application object is created, which is enough for sizes and points. A test that constructs a
// widget here would need QTEST_MAIN.
QTEST_APPLESS_MAIN(tst_LayerGeometry)
#include "tst_layergeometry.moc"
