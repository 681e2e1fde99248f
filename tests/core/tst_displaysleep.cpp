/*
 * Checks the counted hold that keeps the display awake during playback. A fake inhibitor writes
 * down each request, so the tests can compare the nesting of retainDisplay() and releaseDisplay()
 * with what reaches the desktop: one inhibit for the first retain, one uninhibit for the last
 * release. The final test runs with no fake and without a reachable session bus.
 */
#include "core/system/DisplaySleep.h"

#include "support/LogCapture.h"

#include <QList>
#include <QTest>

namespace {

// Records what the display-sleep hold asks of the desktop.
class FakeInhibitor : public power::DisplaySleepInhibitor
{
public:
    quint32 inhibit(const QString &application, const QString &reason) override
    {
        calls << QStringLiteral("inhibit %1 / %2").arg(application, reason);
        return nextCookie;
    }
    void uninhibit(quint32 cookie) override { calls << QStringLiteral("uninhibit %1").arg(cookie); }

    // The cookie handed out by the next inhibit(); tests change it to tell one hold from another,
    // or set 0 for a refusal.
    quint32 nextCookie = 77;
    QStringList calls;
};

} // namespace

class tst_DisplaySleep : public QObject
{
    Q_OBJECT

private slots:
    // Each fake is a local of its test, so the registered pointer must be cleared before another
    // test can call through it.
    void cleanup() { power::setInhibitorForTesting(nullptr); }
    void retainsNest();
    void releaseWithoutRetainDoesNothing();
    void failedHoldStillCounts();
    void withoutSessionBusOneLogLine();
};

void tst_DisplaySleep::retainsNest()
{
    FakeInhibitor fake;
    power::setInhibitorForTesting(&fake);
    power::retainDisplay();
    power::retainDisplay();
    QCOMPARE(fake.calls,
             QStringList{QStringLiteral("inhibit Lumivex Player / LumivexPlayer video playback")});
    power::releaseDisplay();
    QCOMPARE(fake.calls.size(), 1); // still held
    QCOMPARE(power::retainCount(), 1);
    power::releaseDisplay();
    QCOMPARE(fake.calls.last(), QStringLiteral("uninhibit 77"));
    QCOMPARE(power::retainCount(), 0);
    // A new first retain takes the hold again.
    fake.nextCookie = 78;
    power::retainDisplay();
    power::releaseDisplay();
    // Inhibit and uninhibit for cookie 77, then the same pair for 78, make four calls.
    QCOMPARE(fake.calls.size(), 4);
    QCOMPARE(fake.calls.last(), QStringLiteral("uninhibit 78"));
}

void tst_DisplaySleep::releaseWithoutRetainDoesNothing()
{
    FakeInhibitor fake;
    power::setInhibitorForTesting(&fake);
    power::releaseDisplay();
    power::releaseDisplay();
    QCOMPARE(power::retainCount(), 0);
    QVERIFY(fake.calls.isEmpty());
    // Surplus releases must not push the count below zero: from -2 this retain would give -1
    // instead of 1.
    power::retainDisplay();
    QCOMPARE(power::retainCount(), 1);
    power::releaseDisplay();
}

void tst_DisplaySleep::failedHoldStillCounts()
{
    FakeInhibitor fake;
    fake.nextCookie = 0; // the desktop refused
    power::setInhibitorForTesting(&fake);
    power::retainDisplay();
    // The count is 2 now, yet the refused request is not repeated by the nested retain.
    power::retainDisplay();
    power::releaseDisplay();
    power::releaseDisplay();
    QCOMPARE(power::retainCount(), 0);
    QCOMPARE(fake.calls.size(), 1); // nothing to give back
}

void tst_DisplaySleep::withoutSessionBusOneLogLine()
{
    // A session bus can be found by its address or through the runtime directory, so both ways are
    // closed before the first retain.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QByteArray("/nonexistent-runtime-dir"));
    testsupport::LogCapture log;
    power::retainDisplay();
    power::releaseDisplay();
    power::retainDisplay();
    power::releaseDisplay();
    QCOMPARE(log.count(QStringLiteral("display sleep hold unavailable")), 1);
    QCOMPARE(power::retainCount(), 0);
}

QTEST_GUILESS_MAIN(tst_DisplaySleep)
#include "tst_displaysleep.moc"
