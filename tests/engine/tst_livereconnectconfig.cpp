/*
 * Checks that the live reconnect settings have defaults, are stored as given, and are brought into
 * range only when read back.
 */
#include "engine/config/LiveReconnectConfig.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

using player::LiveReconnectConfig;
using player::LiveReconnectSettings;

class TestLiveReconnectConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void clampedOnReading_data();
    void clampedOnReading();
    void savedUnchanged();
};

void TestLiveReconnectConfig::defaults()
{
    testsupport::TestHome home;
    // Nothing has been saved by this test, so these are the defaults: enabled, 3 attempts, 1500
    // ms.
    QCOMPARE(LiveReconnectConfig::load(), (LiveReconnectSettings{true, 3, 1500}));
}

void TestLiveReconnectConfig::clampedOnReading_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("readAttempts");
    QTest::addColumn<int>("readDelay");
    // Attempts are held to 1 to 10 and the delay to 500 to 10000 ms, each on its own: 0 and 100
    // read back as 1 and 500.
    QTest::newRow("below") << 0 << 100 << 1 << 500;
    QTest::newRow("above") << 25 << 60000 << 10 << 10000;
    QTest::newRow("inside") << 7 << 2500 << 7 << 2500;
    // Limits are inclusive: 10 attempts and 500 ms stay as they are.
    QTest::newRow("edges") << 10 << 500 << 10 << 500;
}

void TestLiveReconnectConfig::clampedOnReading()
{
    QFETCH(int, attempts);
    QFETCH(int, delay);
    QFETCH(int, readAttempts);
    QFETCH(int, readDelay);
    testsupport::TestHome home;
    // The default for enabled is true, so saving false also shows that the flag is really read
    // back.
    LiveReconnectConfig::save({false, attempts, delay});
    QCOMPARE(LiveReconnectConfig::load(), (LiveReconnectSettings{false, readAttempts, readDelay}));
    // The stored values are never rewritten.
    QCOMPARE(QSettings().value(QStringLiteral("player/livereconnect/max_attempts")).toInt(), attempts);
    QCOMPARE(QSettings().value(QStringLiteral("player/livereconnect/delay_ms")).toInt(), delay);
}

void TestLiveReconnectConfig::savedUnchanged()
{
    testsupport::TestHome home;
    LiveReconnectConfig::save({true, 4, 3000});
    const QSettings s;
    QCOMPARE(s.value(QStringLiteral("player/livereconnect/enabled")).toBool(), true);
    QCOMPARE(LiveReconnectConfig::load(), (LiveReconnectSettings{true, 4, 3000}));
}

QTEST_GUILESS_MAIN(TestLiveReconnectConfig)
#include "tst_livereconnectconfig.moc"
