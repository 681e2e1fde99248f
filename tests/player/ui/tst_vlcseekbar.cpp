/*
 * Checks a slider widget in two modes: seeking over a duration in seconds, and a volume range
 * moved by the wheel. Each test builds its own bar, so no state carries over between them. Where
 * pixels matter the size is set first; then setters, mouse or wheel events go in, and the outcome
 * is read from the getters, the signals or a grabbed picture. A function ending in _data fills a
 * table, and Qt Test runs the function of the same base name once per row.
 */
#include "player/ui/VlcSeekBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using namespace player;

class tst_VlcSeekBar : public QObject
{
    Q_OBJECT

private:
    // Delivers one wheel event synchronously, so position and signals can be checked as soon as
    // this returns. Only the angle delta is set; the pixel delta stays empty. The parameters take
    // dy before dx, while the event wants (dx, dy).
    static void wheel(QWidget *w, int dy, int dx = 0)
    {
        QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(dx, dy),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void fmtTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("65.4") << 65.4 << "01:05";
        // Rounding carries into the next unit: 59.5 becomes 60 seconds and so 01:00, not 00:60.
        // The 3599.5 row checks the same carry into the hour.
        QTest::newRow("59.5 rounds up") << 59.5 << "01:00";
        QTest::newRow("3599.4") << 3599.4 << "59:59";
        QTest::newRow("3599.5 reaches the hour") << 3599.5 << "1:00:00";
        QTest::newRow("3725") << 3725.0 << "1:02:05";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        QTest::newRow("negative") << -3.0 << "00:00";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "00:00";
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "00:00";
    }
    void fmtTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(VlcSeekBar::fmtTime(seconds), text);
    }

    // The upper bound exists only once a duration is set: 500 stays 500 at first, but becomes 300
    // after setDuration(300). Resetting drops the duration to 0 and disables the bar again.
    void positionClamps()
    {
        VlcSeekBar bar;
        bar.setPosition(500); // no duration: no upper bound
        QCOMPARE(bar.position(), 500.0);
        bar.setDuration(300);
        QVERIFY(bar.isEnabled());
        bar.setPosition(-5);
        QCOMPARE(bar.position(), 0.0);
        bar.setPosition(500);
        QCOMPARE(bar.position(), 300.0);
        bar.resetPlayback();
        QVERIFY(!bar.isEnabled());
        QCOMPARE(bar.duration(), 0.0);
    }

    void geometry()
    {
        VlcSeekBar bar;
        bar.resize(220, 20);
        bar.setDuration(100);
        // Handle hidden: radius 7, inset 9, track 202 px.
        QCOMPARE(bar.scrubRadius(), 7);
        QCOMPARE(bar.trackRect(), QRect(9, 7, 202, 5));
        QCOMPARE(bar.playheadPixelX(50), 9 + 101);
        QCOMPARE(bar.playheadPixelX(0), 9 + 7); // clamped to the radius
        QCOMPARE(bar.playheadPixelX(100), 9 + 202 - 7);
        // The radius clamp applies to the playhead, not to this mapping: x = 9 already gives 0 s,
        // although the playhead for 0 s sits at 16. Positions beyond the track clamp to 0 or the
        // duration.
        QCOMPARE(bar.xToSeconds(9), 0.0);
        QCOMPARE(bar.xToSeconds(-50), 0.0);
        QCOMPARE(bar.xToSeconds(1000), 100.0);
        bar.setHandleOpacity(0.5);
        QCOMPARE(bar.scrubRadius(), 8);
    }

    void dragsClampAndReleaseMatchesLastMove()
    {
        VlcSeekBar bar;
        bar.resize(220, 20);
        bar.setDuration(300);
        bar.show();
        QSignalSpy moved(&bar, &VlcSeekBar::sliderMoved);
        QSignalSpy released(&bar, &VlcSeekBar::sliderReleased);
        QSignalSpy interaction(&bar, &VlcSeekBar::interactionChanged);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(110, 10));
        QVERIFY(bar.isDragging());
        QTest::mouseMove(&bar, QPoint(-40, 10));
        QCOMPARE(moved.last().at(0).toDouble(), 0.0);
        QTest::mouseMove(&bar, QPoint(400, 10));
        QCOMPARE(moved.last().at(0).toDouble(), 300.0);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(400, 10));
        QCOMPARE(released.count(), 1);
        // A listener that acts on the release alone must get the value the last move reported,
        // here 300 for x = 400, well outside the 220 px bar.
        QCOMPARE(released.last().at(0).toDouble(), moved.last().at(0).toDouble());
        QCOMPARE(bar.position(), 300.0);
        // Released outside: the interaction ends and the handle fades later.
        QCOMPARE(interaction.first().at(0).toBool(), true);
        QCOMPARE(interaction.last().at(0).toBool(), false);
        QVERIFY(bar.handleHideTimer()->isActive());
    }

    void releaseInsideKeepsTheInteraction()
    {
        VlcSeekBar bar;
        bar.resize(220, 20);
        bar.setDuration(300);
        bar.show();
        QSignalSpy interaction(&bar, &VlcSeekBar::interactionChanged);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(110, 10));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(120, 10));
        QVERIFY(bar.isInteracting());
        // The single emission is the one from the press: releasing over the bar leaves the pointer
        // on it, so the interaction goes on and the hide timer stays stopped.
        QCOMPARE(interaction.count(), 1);
        QVERIFY(!bar.handleHideTimer()->isActive());
    }

    void pressesIgnoredWithoutDuration()
    {
        VlcSeekBar bar;
        bar.resize(220, 20);
        bar.show();
        QSignalSpy moved(&bar, &VlcSeekBar::sliderMoved);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(110, 10));
        QVERIFY(!bar.isDragging());
        QCOMPARE(moved.count(), 0);
    }

    // One step of 120 changes the volume by 2 within 0 to 125, so 124 stops at 125 and 1 stops at
    // 0. A positive horizontal delta counts downwards: 50 becomes 48.
    void volumeWheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("dx");
        QTest::addColumn<double>("expected");
        QTest::newRow("up from 100") << 100 << 120 << 0 << 102.0;
        QTest::newRow("up from 124 clamps") << 124 << 120 << 0 << 125.0;
        QTest::newRow("down from 1 clamps") << 1 << -120 << 0 << 0.0;
        QTest::newRow("horizontal lowers") << 50 << 0 << 120 << 48.0;
    }
    void volumeWheel()
    {
        QFETCH(int, start);
        QFETCH(int, dy);
        QFETCH(int, dx);
        QFETCH(double, expected);
        VlcSeekBar bar;
        bar.configureAsVolume(125, start);
        QSignalSpy moved(&bar, &VlcSeekBar::sliderMoved);
        QSignalSpy released(&bar, &VlcSeekBar::sliderReleased);
        wheel(&bar, dy, dx);
        QCOMPARE(bar.position(), expected);
        // A wheel step has no press or release of its own, so it must emit both signals exactly
        // once, as a complete change.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).toDouble(), expected);
    }

    void volumeModeKeepsItsRange()
    {
        VlcSeekBar bar;
        bar.configureAsVolume(125, 100);
        // In volume mode both calls must have no effect; a duration of 10 taken over here would
        // cut the volume of 100.
        bar.setDuration(10);
        bar.resetPlayback();
        QCOMPARE(bar.duration(), 125.0);
        QCOMPARE(bar.position(), 100.0);
        QVERIFY(bar.isEnabled());
        bar.resize(104, 20);
        QCOMPARE(bar.trackRect().left(), 3);
    }

    void wheelInSeekModeReachesTheParent()
    {
        VlcSeekBar bar;
        bar.setDuration(100);
        // Built here instead of through wheel(), because the accepted flag has to be read after
        // delivery. Qt passes a wheel event on to the parent only while it is left unaccepted.
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&bar, &e);
        QVERIFY(!e.isAccepted());
    }

    void emptyTrackDimsUnlessLive()
    {
        VlcSeekBar bar;
        bar.resize(220, 20);
        QImage dim = bar.grab().toImage();
        bar.setLive(true);
        QImage live = bar.grab().toImage();
        const QPoint mid(110, 10);
        QVERIFY(qAlpha(live.pixel(mid)) > qAlpha(dim.pixel(mid)));
        // The point lies on the track, whose rows are 7 to 11 at this height. No duration is set,
        // so this is the alpha of the empty track.
        QCOMPARE(qAlpha(dim.pixel(mid)), 28);
    }
};

QTEST_MAIN(tst_VlcSeekBar)
#include "tst_vlcseekbar.moc"
