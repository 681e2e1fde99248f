/*
 * Exercises three animated widgets: a progress bar, the now-playing bars and an attention beacon.
 * Their geometry comes from static functions of size and time or phase, so it is checked with
 * fixed numbers and no waiting. Painting is checked by grabbing a widget and reading single
 * pixels. For the timers the tests show, hide, start and stop the widgets and ask whether they are
 * still running, waiting on the event loop only where time has to pass.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/ProgressBar.h"
#include "support/WindowWait.h"

#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTest>

using namespace xui;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Returns false for all events, so the widget still paints; the counter just listens.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class tst_ProgressIndicators : public QObject
{
    Q_OBJECT

private slots:
    void newBarSweepsAndIgnoresProgressUntilDeterminate()
    {
        ProgressBar bar;
        QVERIFY(bar.isIndeterminate());
        QVERIFY(bar.isTrackVisible());
        QCOMPARE(bar.height(), 4);
        QCOMPARE(bar.sizeHint(), QSize(160, 4));
        bar.resize(200, 4);
        // A new bar is indeterminate: the value is accepted, but painting ignores it until
        // setIndeterminate(false).
        bar.setProgress(0.5);
        // Still the sweep: at elapsed 0 the segment lies left of the bar, so
        // the middle shows the track only.
        QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(50, 2).rgb(), theme::toColor(theme::roles()->track).rgb());
        bar.setIndeterminate(false);
        image = bar.grab().toImage();
        // At progress 0.5 the chunk covers 100 of the 200 px, so x = 50 shows the accent and x =
        // 150 the track.
        QCOMPARE(image.pixelColor(50, 2).rgb(), theme::toColor(kit::accent()).rgb());
        QCOMPARE(image.pixelColor(150, 2).rgb(), theme::toColor(theme::roles()->track).rgb());
    }

    void progressIsClamped_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("above") << 1.7 << 1.0;
        QTest::newRow("below") << -0.2 << 0.0;
        QTest::newRow("inside") << 0.25 << 0.25;
    }

    void progressIsClamped()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        ProgressBar bar;
        bar.setProgress(value);
        QCOMPARE(bar.progress(), stored);
    }

    void sameProgressRepaintsNothing()
    {
        ProgressBar bar;
        bar.setIndeterminate(false);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testsupport::kWindowWaitMs));
        bar.setProgress(0.5);
        // Lets the repaint for 0.5 happen before the counter is attached; otherwise it would be
        // counted against the second, unchanged setProgress(0.5).
        QCoreApplication::processEvents();
        PaintCounter counter;
        bar.installEventFilter(&counter);
        bar.setProgress(0.5);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        bar.setProgress(0.6);
        // The changed value is the counter-check: it shows that paints do reach the counter, so
        // the 0 above means something.
        QTRY_COMPARE(counter.paints, 1);
    }

    void barHeightAndRadius()
    {
        ProgressBar bar;
        bar.setBarHeight(0);
        // Heights below 1 are raised to 1, so the bar cannot vanish.
        QCOMPARE(bar.height(), 1);
        // Both values fit half the height with a ceiling of 2: 3 / 2 = 1.5 stays, while 6 / 2 = 3
        // is cut to 2.
        QCOMPARE(ProgressBar::cornerRadius(6), 2.0);
        QCOMPARE(ProgressBar::cornerRadius(3), 1.5);
    }

    void sweepSegment()
    {
        const QRectF start = ProgressBar::sweepSegment(0, 200, 4);
        // The segment is 60 px wide on a 200 px bar, 30 percent, and starts fully outside on the
        // left. At 700 its centre is at 100, the middle of the bar.
        QCOMPARE(start, QRectF(-60, 0, 60, 4));
        QVERIFY(start.right() <= 0);
        const QRectF middle = ProgressBar::sweepSegment(700, 200, 4);
        QCOMPARE(middle.center().x(), 100.0);
    }

    void timerRunsOnlyWhileShown()
    {
        ProgressBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testsupport::kWindowWaitMs));
        QVERIFY(bar.isAnimating());
        QTRY_VERIFY(bar.elapsed() > 0);
        bar.hide();
        QVERIFY(!bar.isAnimating());
        bar.show();
        QVERIFY(bar.isAnimating());
        // Showing starts the sweep afresh: the elapsed time was above 0 before the hide and is
        // back at 0 rather than resumed.
        QCOMPARE(bar.elapsed(), 0);
        bar.setIndeterminate(false);
        QVERIFY(!bar.isAnimating());
    }

    void chunkColour()
    {
        ProgressBar bar;
        bar.setIndeterminate(false);
        bar.setProgress(1.0);
        bar.resize(100, 4);
        bar.setChunkColor(Qt::green);
        QCOMPARE(bar.grab().toImage().pixelColor(50, 2).rgb(), QColor(Qt::green).rgb());
        bar.resetChunkColor();
        // An invalid colour stands for "no override", and painting then falls back to the accent.
        QVERIFY(!bar.chunkColor().isValid());
        QCOMPARE(bar.grab().toImage().pixelColor(50, 2).rgb(), theme::toColor(kit::accent()).rgb());
    }

    void barsAtPhaseZero()
    {
        // The width is chosen for round numbers: three bars of 10 leave 42.4 - 30 = 12.4, so the
        // two gaps are 6.2 each, 0.62 of a bar. At phase 0 the first bar has 65 percent of the
        // height and stands on the bottom edge.
        const QRectF rect(0, 0, 42.4, 100);
        const QRectF first = NowPlayingIndicator::barRect(rect, 0.0, 0);
        QVERIFY(qAbs(first.height() - 65.0) < 1e-9);
        QCOMPARE(first.bottom(), 100.0);
        QVERIFY(qAbs(first.width() - 10.0) < 1e-9);
        const QRectF third = NowPlayingIndicator::barRect(rect, 0.0, 2);
        // Three bars and two gaps fill the width.
        QVERIFY(qAbs(third.right() - rect.right()) < 1e-9);
    }

    void paintBarsIgnoresNullPainterAndEmptyRect()
    {
        // Must return without touching the painter. The calls below cover a zero width and a
        // negative height, both of which count as empty.
        NowPlayingIndicator::paintBars(nullptr, QRectF(0, 0, 10, 10), 0, Qt::red);
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        NowPlayingIndicator::paintBars(&painter, QRectF(0, 0, 0, 10), 0, Qt::red);
        NowPlayingIndicator::paintBars(&painter, QRectF(0, 0, 10, -1), 0, Qt::red);
        painter.end();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
    }

    void nowPlayingTimerFollowsVisibility()
    {
        NowPlayingIndicator indicator;
        QCOMPARE(indicator.sizeHint(), QSize(16, 11));
        QCOMPARE(indicator.objectName(), QStringLiteral("NowPlayingIndicator"));
        QVERIFY(!indicator.isTimerRunning());
        indicator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&indicator, testsupport::kWindowWaitMs));
        QVERIFY(indicator.isTimerRunning());
        QTRY_VERIFY(indicator.phase() > 0);
        // The timer needs both conditions, being shown and being set to animate; dropping either
        // one stops it.
        indicator.setAnimating(false);
        QVERIFY(!indicator.isTimerRunning());
        indicator.setAnimating(true);
        QVERIFY(indicator.isTimerRunning());
        indicator.hide();
        QVERIFY(!indicator.isTimerRunning());
    }

    void beaconSize_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("side");
        // The side is the core plus a ring on both sides: 52 + 2 * 29 = 110 and 20 + 2 * 11 = 42.
        // A negative core is treated as 0, which leaves no ring either.
        QTest::newRow("default 52") << 52 << 29 << 110;
        QTest::newRow("20") << 20 << 11 << 42;
        QTest::newRow("negative") << -4 << 0 << 0;
    }

    void beaconSize()
    {
        QFETCH(int, core);
        QFETCH(int, ring);
        QFETCH(int, side);
        AttentionBeacon beacon;
        // The 52 row skips the setter, so it tests the beacon's built-in default.
        if (core != 52)
            beacon.setCoreDiameter(core);
        QCOMPARE(beacon.ringWidth(), ring);
        QCOMPARE(beacon.size(), QSize(side, side));
    }

    void beaconStartsOnceAndStopsAtZero()
    {
        AttentionBeacon beacon;
        QVERIFY(!beacon.isRunning());
        QCOMPARE(beacon.animation()->duration(), 2200);
        // -1 makes a Qt animation loop until it is stopped.
        QCOMPARE(beacon.animation()->loopCount(), -1);
        beacon.start();
        QTRY_VERIFY(beacon.phase() > 0.01);
        const double before = beacon.phase();
        // A second start() must leave the running animation alone; restarting it would throw the
        // phase back below the value just read.
        beacon.start();
        QVERIFY(beacon.phase() >= before);
        QVERIFY(beacon.isRunning());
        beacon.stop();
        QVERIFY(!beacon.isRunning());
        QCOMPARE(beacon.phase(), 0.0);
    }
};

QTEST_MAIN(tst_ProgressIndicators)
#include "tst_progressindicators.moc"
