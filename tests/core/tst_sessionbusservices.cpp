// Secret store and display-sleep hold on a real session bus that offers
// neither a secret service nor a screen saver at first: the store must fall
// back to its private file at once, and the hold must go over the bus as soon
// as a screen saver is there. The bus is a private dbus-daemon of this test;
// the connection to it is made once per process, hence an executable of its own.
#include "core/secrets/SecretStore.h"
#include "core/system/DisplaySleep.h"
#include "core/system/SessionBus.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

// Stands in for the desktop's screen saver on the private bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls << QStringLiteral("Inhibit %1 / %2").arg(application, reason);
        return 4242;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

class tst_SessionBusServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secretStoreFallsBackToFile();
    void holdWithoutScreenSaverOnlyCounts();
    void holdGoesOverTheBus();

private:
    QTemporaryDir m_busDir;
    QProcess m_bus;
};

void tst_SessionBusServices::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    const QString address = QStringLiteral("unix:path=%1/bus").arg(m_busDir.path());
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1"), QStringLiteral("--address=") + address});
    QVERIFY(m_bus.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine() || m_bus.state() != QProcess::Running, 10000);
    QVERIFY(m_bus.state() == QProcess::Running);
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    QVERIFY(platform::sessionBusAvailable());
}

void tst_SessionBusServices::cleanupTestCase()
{
    if (m_bus.state() == QProcess::Running) {
        m_bus.terminate();
        if (!m_bus.waitForFinished(5000))
            m_bus.kill();
        m_bus.waitForFinished(5000);
    }
}

void tst_SessionBusServices::secretStoreFallsBackToFile()
{
    TestHome home;
    QCOMPARE(secrets::SecretStore::backend(), secrets::SecretStore::Backend::File);
    QVERIFY(secrets::SecretStore::write(QStringLiteral("token"), QStringLiteral("t-1")));
    QCOMPARE(secrets::SecretStore::read(QStringLiteral("token")).value_or(QString()), QStringLiteral("t-1"));
}

void tst_SessionBusServices::holdWithoutScreenSaverOnlyCounts()
{
    LogCapture log;
    power::retainDisplay();
    QCOMPARE(power::retainCount(), 1);
    QVERIFY(log.contains(QStringLiteral("display sleep hold failed")));
    power::releaseDisplay();
    QCOMPARE(power::retainCount(), 0);
}

void tst_SessionBusServices::holdGoesOverTheBus()
{
    FakeScreenSaver saver;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    power::retainDisplay();
    power::retainDisplay();
    power::releaseDisplay();
    QCOMPARE(saver.calls,
             QStringList{QStringLiteral("Inhibit Lumivex Player / LumivexPlayer video playback")});
    power::releaseDisplay();
    QTRY_COMPARE(saver.calls.size(), 2);
    QCOMPARE(saver.calls.last(), QStringLiteral("UnInhibit 4242"));

    bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

QTEST_GUILESS_MAIN(tst_SessionBusServices)
#include "tst_sessionbusservices.moc"
