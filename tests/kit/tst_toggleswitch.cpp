/*
 * Exercises the toggle's two ways of changing state. setChecked emits toggled at once and lets
 * progress run to its end value over time, while setCheckedSilent jumps straight there, emits
 * nothing and cancels a running animation. Signal spies count the emissions, and the last tests
 * check colour mixing and grabbed pixels.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/ToggleSwitch.h"

#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_ToggleSwitch : public QObject
{
    Q_OBJECT

private slots:
    void size()
    {
        ToggleSwitch toggle;
        QCOMPARE(toggle.size(), QSize(36, 20));
        QCOMPARE(toggle.sizeHint(), QSize(36, 20));
        QCOMPARE(toggle.cursor().shape(), Qt::PointingHandCursor);
    }

    void setCheckedEmitsOnce()
    {
        ToggleSwitch toggle;
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        toggle.setChecked(true);
        // Setting the same value again must not emit, so listeners aren't called for a state they
        // already know.
        toggle.setChecked(true);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        QVERIFY(toggle.isAnimating()); // the signal comes before the knob arrives
        QTRY_COMPARE(toggle.progress(), 1.0);
    }

    void silentNeverEmits()
    {
        ToggleSwitch toggle;
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        toggle.setCheckedSilent(true);
        QVERIFY(toggle.isChecked());
        QCOMPARE(toggle.progress(), 1.0);
        toggle.setCheckedSilent(false);
        QCOMPARE(toggle.progress(), 0.0);
        QCOMPARE(toggled.count(), 0);
    }

    void silentStopsARunningAnimation()
    {
        ToggleSwitch toggle;
        toggle.setCheckedSilent(true);
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        toggle.setChecked(false); // animating towards off
        QVERIFY(toggle.isAnimating());
        // If the animation kept running, progress would go on towards 0.0 while isChecked() says
        // true.
        toggle.setCheckedSilent(true);
        QVERIFY(!toggle.isAnimating());
        QVERIFY(toggle.isChecked());
        QCOMPARE(toggle.progress(), 1.0);
        QCOMPARE(toggled.count(), 1); // only the setChecked above
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("emitted");
        QTest::newRow("left click") << true << int(Qt::LeftButton) << 1;
        QTest::newRow("disabled") << false << int(Qt::LeftButton) << 0;
        QTest::newRow("right click") << true << int(Qt::RightButton) << 0;
    }

    void clicks()
    {
        QFETCH(bool, enabled);
        QFETCH(int, button);
        QFETCH(int, emitted);
        ToggleSwitch toggle;
        toggle.setEnabled(enabled);
        toggle.show();
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        QTest::mouseClick(&toggle, Qt::MouseButton(button));
        QCOMPARE(toggled.count(), emitted);
        // A new toggle is off, so one emission must leave it on and none must leave it off.
        QCOMPARE(toggle.isChecked(), emitted == 1);
        QCOMPARE(toggle.cursor().shape(), enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // Red runs from 100 to 200 and gives 150, green from 0 to 100 gives 50, blue from 200 to 0
    // gives 100. Alpha isn't mixed: the on colour has 50, yet the result is opaque.
    void halfwayIsTheChannelMean()
    {
        const QColor off(100, 0, 200);
        const QColor on(200, 100, 0, 50);
        const QColor mid = ToggleSwitch::trackColorAt(off, on, 0.5);
        QCOMPARE(mid.red(), 150);
        QCOMPARE(mid.green(), 50);
        QCOMPARE(mid.blue(), 100);
        QCOMPARE(mid.alpha(), 255);
    }

    void paintsTrackAndKnob()
    {
        ToggleSwitch toggle;
        // The silent setter puts the knob at its end position at once, so the grab can't catch it
        // half way. When on, the knob covers x = 26 and leaves track at x = 6; when off, x = 30 is
        // bare track. rgb() ignores alpha, so only the colour channels are compared.
        toggle.setCheckedSilent(true);
        const QImage on = toggle.grab().toImage();
        QCOMPARE(on.pixelColor(6, 10).rgb(), kit::color(kit::accent()).rgb());
        QCOMPARE(on.pixelColor(26, 10).rgb(), kit::color(theme::roles()->textOnAccent).rgb());
        toggle.setCheckedSilent(false);
        const QImage off = toggle.grab().toImage();
        QCOMPARE(off.pixelColor(30, 10).rgb(), kit::color(theme::roles()->toggleTrack).rgb());
    }
};

QTEST_MAIN(tst_ToggleSwitch)
#include "tst_toggleswitch.moc"
