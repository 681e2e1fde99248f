/*
 * Exercises a sleep timer that is armed for a number of minutes, can be cancelled, and signals
 * when its time is up. The tests replace its two sources of time separately: setClock supplies the
 * time that remainingSecs() is worked out from, while setMinuteLengthMs shortens the real wait
 * before it fires. Signal spies and captured "app" log lines show what each call caused. Tests
 * that arm a timer build their own, so no state passes from one to the next.
 */
#include "engine/sleep/SleepTimer.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

using app::SleepTimer;

class TestSleepTimer : public QObject
{
    Q_OBJECT

private slots:
    void formatDuration_data();
    void formatDuration();
    void startBelowOneMinuteDoesNothing_data();
    void startBelowOneMinuteDoesNothing();
    void cancelOfAnIdleTimerDoesNothing();
    void armAndCancel();
    void rearmingTakesTheNewDuration();
    void remainingTimeFollowsTheWallClock();
    void firesOnceWithChangedFirst();
    void instanceIsOneForTheProcess();
};

void TestSleepTimer::formatDuration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "0m";
    QTest::newRow("1") << 1 << "1m";
    QTest::newRow("60") << 60 << "1m";
    QTest::newRow("61") << 61 << "2m";
    QTest::newRow("3540") << 3540 << "59m";
    // Seconds are rounded up to whole minutes before the hours are split off: 3541 s is 59.02
    // minutes, so 60, so "1h" and never "60m".
    QTest::newRow("3541") << 3541 << "1h";
    QTest::newRow("3600") << 3600 << "1h";
    QTest::newRow("3601") << 3601 << "1h 1m";
    QTest::newRow("5400") << 5400 << "1h 30m";
    QTest::newRow("7200") << 7200 << "2h";
    QTest::newRow("8 hours") << 8 * 3600 << "8h";
}

void TestSleepTimer::formatDuration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(SleepTimer::formatDuration(seconds), text);
}

void TestSleepTimer::startBelowOneMinuteDoesNothing_data()
{
    QTest::addColumn<int>("minutes");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
}

void TestSleepTimer::startBelowOneMinuteDoesNothing()
{
    QFETCH(int, minutes);
    SleepTimer timer;
    // Arming and cancelling first leaves minutes() at 30, so the check below shows that the
    // refused start did not overwrite it.
    timer.start(30);
    timer.cancel();
    // Spy and capture come after the set-up calls, so the signals and log lines of those are not
    // counted.
    QSignalSpy changed(&timer, &SleepTimer::changed);
    testsupport::LogCapture capture;
    timer.start(minutes);
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.minutes(), 30);
    QCOMPARE(changed.size(), 0);
    QVERIFY(capture.messages(QStringLiteral("app")).isEmpty());
}

void TestSleepTimer::cancelOfAnIdleTimerDoesNothing()
{
    SleepTimer timer;
    QSignalSpy changed(&timer, &SleepTimer::changed);
    testsupport::LogCapture capture;
    timer.cancel();
    QCOMPARE(changed.size(), 0);
    QVERIFY(capture.messages(QStringLiteral("app")).isEmpty());
}

void TestSleepTimer::armAndCancel()
{
    qint64 now = 1'700'000'000'000;
    SleepTimer timer;
    // The lambda reads now by reference, so a test moves time by changing the variable.
    timer.setClock([&] { return now; });
    QSignalSpy changed(&timer, &SleepTimer::changed);
    QSignalSpy fired(&timer, &SleepTimer::fired);
    testsupport::LogCapture capture;

    timer.start(45);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.minutes(), 45);
    QCOMPARE(timer.remainingSecs(), 45 * 60);
    QCOMPARE(changed.size(), 1);

    timer.cancel();
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.remainingSecs(), 0);
    QCOMPARE(timer.minutes(), 45); // kept after cancelling
    QCOMPARE(changed.size(), 2);
    QCOMPARE(fired.size(), 0);
    QCOMPARE(capture.messages(QStringLiteral("app")),
             (QStringList{"sleep timer armed minutes=45", "sleep timer cancelled"}));
    QCOMPARE(capture.lines(QStringLiteral("app")).first().severity, logger::Severity::Info);
}

void TestSleepTimer::rearmingTakesTheNewDuration()
{
    qint64 now = 1'700'000'000'000;
    SleepTimer timer;
    timer.setClock([&] { return now; });
    QSignalSpy changed(&timer, &SleepTimer::changed);
    timer.start(120);
    // Of the 120 minutes 110 are left here, so a result of 30 shows that the count starts again
    // from the current time.
    now += 10 * 60 * 1000;
    timer.start(30);
    // One signal for each start: rearming does not announce a cancel in between, which would make
    // three.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(timer.minutes(), 30);
    QCOMPARE(timer.remainingSecs(), 30 * 60);
}

void TestSleepTimer::remainingTimeFollowsTheWallClock()
{
    qint64 now = 1'700'000'000'000;
    SleepTimer timer;
    timer.setClock([&] { return now; });
    timer.start(60);
    now += 1999; // whole seconds, truncated
    // 3,600,000 - 1,999 leaves 3,598,001 ms, which is cut to 3598 s.
    QCOMPARE(timer.remainingSecs(), 3600 - 2);
    now += 3600 * 1000;
    QCOMPARE(timer.remainingSecs(), 0); // past the end before the timer ran
    // Only the replaced clock has moved. The real wait of an hour is still running, so the timer
    // stays active while the remaining time stops at 0 instead of going negative.
    QVERIFY(timer.isActive());
}

void TestSleepTimer::firesOnceWithChangedFirst()
{
    SleepTimer timer;
    timer.setMinuteLengthMs(20); // a "minute" of 20 ms, so the test does not wait
    QStringList order;
    connect(&timer, &SleepTimer::changed, this, [&] { order << QStringLiteral("changed"); });
    connect(&timer, &SleepTimer::fired, this, [&] { order << QStringLiteral("fired"); });
    QSignalSpy fired(&timer, &SleepTimer::fired);
    testsupport::LogCapture capture;

    // Three minutes of 20 ms make 60 ms, far inside the limit of the wait below.
    timer.start(3);
    QVERIFY(fired.wait(5000));
    // The first "changed" is the arming, the second the expiry, which comes before "fired".
    QCOMPARE(order, (QStringList{"changed", "changed", "fired"}));
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.remainingSecs(), 0);
    QCOMPARE(timer.minutes(), 3);
    QVERIFY(capture.contains(QStringLiteral("app"), logger::Severity::Info,
                             QStringLiteral("sleep timer fired minutes=3")));
    // It fires once; cancelling afterwards changes nothing.
    timer.cancel();
    // Longer than the whole 60 ms run, so a second firing would be seen.
    QTest::qWait(100);
    QCOMPARE(fired.size(), 1);
    QCOMPARE(order.size(), 3);
}

void TestSleepTimer::instanceIsOneForTheProcess()
{
    SleepTimer *timer = SleepTimer::instance();
    QVERIFY(timer);
    QCOMPARE(SleepTimer::instance(), timer);
    // The application object owns the instance and deletes it on its own destruction, so callers
    // must not delete it.
    QCOMPARE(timer->parent(), QCoreApplication::instance());
}

QTEST_GUILESS_MAIN(TestSleepTimer)
#include "tst_sleeptimer.moc"
