/*
 * Checks the size and position arithmetic for the main window, using plain numbers in place of
 * real screens. The initial size follows the free screen area between a floor of 1200x680 and a
 * cap of 1680x960, and the minimum size gives way only when the area less the frame is smaller.
 * Further tests cover centring, shrinking a size to fit and spotting a corner that lies off the
 * screen.
 */
#include "ui/shell/WindowFit.h"

#include <QTest>

using namespace shell::fit;

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initialSizeFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small laptop: the minimum wins") << QSize(1440, 875) << QSize(1200, 680);
        QTest::newRow("large screen: capped") << QSize(2560, 1415) << QSize(1680, 960);
        QTest::newRow("full hd: proportional") << QSize(1920, 1055) << QSize(1456, 825);
        // Narrower than 1248: the screen wins over the 1200 floor.
        QTest::newRow("tiny screen: never beyond it") << QSize(1240, 700) << QSize(1192, 652);
        // A tiny screen loses 48 each way (1240x700 gives 1192x652); 40x30 is less than that, so
        // the result stops at zero instead of going negative.
        QTest::newRow("reserve larger than the screen") << QSize(40, 30) << QSize(0, 0);
    }
    void initialSizeFollowsTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(initialClientSize(available), expected);
    }

    void withoutScreenTheFitUsesAStandardLaptopArea()
    {
        QCOMPARE(initialClientSize(std::nullopt), initialClientSize(QSize(1366, 768)));
        QCOMPARE(minimumClientSize(std::nullopt, QSize(10, 30)), QSize(1200, 680));
    }

    void minimumShrinksOnlyOnSmallScreens_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("ample screen") << QRect(0, 0, 1920, 1055) << QSize(2, 30) << QSize(1200, 680);
        QTest::newRow("narrow screen") << QRect(0, 0, 1240, 700) << QSize(0, 0) << QSize(1200, 680);
        // 1024 - 4 = 1020 and 600 - 32 = 568, both below the usual minimum.
        QTest::newRow("smaller than the minimum")
            << QRect(0, 0, 1024, 600) << QSize(4, 32) << QSize(1020, 568);
    }
    void minimumShrinksOnlyOnSmallScreens()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QSize, expected);
        QCOMPARE(minimumClientSize(available, frame), expected);
    }

    void tinyScreenFitIsBelowTheMinimumWhichTakesPrecedence()
    {
        // The window applies the minimum before the fit, so Qt keeps it.
        const QSize fit = initialClientSize(QSize(1240, 700));
        const QSize minimum = minimumClientSize(QRect(0, 0, 1240, 700), QSize(0, 0));
        QVERIFY(fit.width() < minimum.width() && fit.height() < minimum.height());
        // expandedTo takes the larger value in each direction: 1192x652 against 1200x680 gives
        // 1200x680.
        QCOMPARE(fit.expandedTo(minimum), QSize(1200, 680));
    }

    void centringCountsTheFrameAndTheScreenOrigin_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("primary") << QRect(0, 0, 1920, 1055) << QSize(1456, 825) << QSize(0, 0)
                                 << QPoint(232, 115);
        // The frame counts as part of the window: (1920 - 1458) / 2 = 231, and (1055 - 856) / 2 =
        // 99.5, cut to 99.
        QTest::newRow("with frame") << QRect(0, 0, 1920, 1055) << QSize(1456, 825) << QSize(2, 31)
                                    << QPoint(231, 99);
        // The screen's origin is added: 1920 + 880 / 2 = 2360, and 40 + 415 / 2 = 247 after
        // cutting the half.
        QTest::newRow("second screen")
            << QRect(1920, 40, 2560, 1375) << QSize(1680, 960) << QSize(0, 0) << QPoint(2360, 247);
        QTest::newRow("odd remainder truncates")
            << QRect(0, 0, 1001, 701) << QSize(600, 400) << QSize(0, 0) << QPoint(200, 150);
    }
    void centringCountsTheFrameAndTheScreenOrigin()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(centredTopLeft(available, client, frame), expected);
    }

    void fitShrinksButNeverGrows()
    {
        const QRect available(0, 0, 1366, 728);
        // The frame comes off the area first: 1366 - 2 = 1364 and 728 - 30 = 698.
        QCOMPARE(fittedClientSize(QSize(1680, 960), available, QSize(2, 30)), QSize(1364, 698));
        QCOMPARE(fittedClientSize(QSize(800, 600), available, QSize(2, 30)), QSize(800, 600));
    }

    void restoredCornerOffTheScreenIsRecentred_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("recentre");
        QTest::newRow("inside") << QPoint(100, 80) << false;
        QTest::newRow("on a detached screen to the right") << QPoint(2500, 100) << true;
        QTest::newRow("above the screen") << QPoint(100, -400) << true;
        QTest::newRow("left of the screen") << QPoint(-1500, 100) << true;
    }
    void restoredCornerOffTheScreenIsRecentred()
    {
        QFETCH(QPoint, corner);
        QFETCH(bool, recentre);
        QCOMPARE(needsRecentre(QRect(0, 0, 1920, 1055), corner), recentre);
    }
};

// The functions take sizes and rectangles as values, so no application object is needed.
QTEST_APPLESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
