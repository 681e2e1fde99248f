/*
 * Checks the sizing rules of Spinner, how its rotation starts, stops and changes speed, and what
 * it and RotatingIcon paint. The painting tests render into a transparent image without showing a
 * window, then read single pixels.
 */
#include "kit/widgets/Spinner.h"

#include <QTest>

using namespace xui;

class tst_Spinner : public QObject
{
    Q_OBJECT

private slots:
    // A stroke of 0 means that the width decides. It is not one fixed proportion: scaling 1.5 at
    // 16 pixels up to 48 would give 4.5, not 4.
    void penWidth_data()
    {
        QTest::addColumn<double>("stroke");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("pen");
        QTest::newRow("16 px automatic") << 0.0 << 16 << 1.5;
        QTest::newRow("48 px automatic") << 0.0 << 48 << 4.0;
        QTest::newRow("set stroke") << 2.0 << 48 << 2.0;
    }

    void penWidth()
    {
        QFETCH(double, stroke);
        QFETCH(int, width);
        QFETCH(double, pen);
        QCOMPARE(Spinner::penWidthFor(stroke, width), pen);
    }

    void negativeStrokeIsAutomatic()
    {
        Spinner spinner(nullptr, 16);
        // Set to 3 first, to show that a negative value resets the stroke to automatic and is not
        // just ignored.
        spinner.setStrokeWidth(3);
        spinner.setStrokeWidth(-2);
        QCOMPARE(spinner.strokeWidth(), 0.0);
    }

    void sizes()
    {
        Spinner spinner(nullptr, 24);
        QCOMPARE(spinner.size(), QSize(24, 24));
        // A size of 0 is ignored and the former size stays.
        spinner.setSize(0);
        QCOMPARE(spinner.size(), QSize(24, 24));
        spinner.setSize(32);
        QCOMPARE(spinner.size(), QSize(32, 32));
    }

    void periodAndRestart()
    {
        Spinner spinner(nullptr, 16);
        QCOMPARE(spinner.rotatePeriod(), 900);
        spinner.setRotatePeriod(0);
        QCOMPARE(spinner.rotatePeriod(), 900);
        spinner.start();
        // Lets the angle move clear of 0, so that the checks below can tell a restart from a turn
        // that goes on.
        QTRY_VERIFY(spinner.angle() > 10.0);
        spinner.start(); // running: not restarted
        QVERIFY(spinner.angle() > 10.0);
        spinner.setRotatePeriod(1200);
        QCOMPARE(spinner.rotatePeriod(), 1200);
        QVERIFY(spinner.isSpinning());
        QVERIFY(spinner.angle() < 10.0); // the turn restarted at 0
        spinner.stop();
        const double kept = spinner.angle();
        QTest::qWait(30);
        // Stopping freezes the angle where it is; it does not go back to 0.
        QCOMPARE(spinner.angle(), kept);
    }

    void paintsTheArcFromTwelveOClock()
    {
        Spinner spinner(nullptr, 48);
        spinner.setArcColor(Qt::red);
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which would otherwise fill the
        // transparent pixels.
        spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Angle 0: the quarter runs clockwise from twelve to three o'clock.
        QVERIFY(image.pixelColor(34, 6).red() > 200);
        // The three points lie 10 across and 18 up or down from the centre (24, 24), so they are
        // equally far out and differ only in their quarter.
        QCOMPARE(image.pixelColor(14, 6).alpha(), 0);
        QCOMPARE(image.pixelColor(14, 42).alpha(), 0);
    }

    void rotatingIconWithoutPixmapPaintsNothing()
    {
        RotatingIcon icon(nullptr, 20);
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        icon.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        QPixmap dot(8, 8);
        dot.fill(Qt::blue);
        icon.setPixmap(dot);
        icon.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Drawn at its own size in the top left corner, the 8 pixel dot would end at pixel 7, so
        // blue at (10, 10) rules that out.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::blue));
    }
};

QTEST_MAIN(tst_Spinner)
#include "tst_spinner.moc"
