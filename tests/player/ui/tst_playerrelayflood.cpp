// Another local program floods the port of the player's stream relay with
// idle connections while a channel plays: the relay spends no thread on a
// connection that has not shown a registered stream, and holds no more than
// a small bound of its descriptors, so the channel keeps playing and the
// next one opens. Through the real Player on the real engine; the flood comes
// from a second process (as the user "nobody" when the test runs as root).

#include "RealPlayerFixture.h"
#include "engine/relay/StreamRelay.h"
#include "player/ui/Player.h"
#include "support/ConnectionFlood.h"
#include "support/LiveClipResponse.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using player::Player;

namespace {

constexpr int kFloodConnections = 1000;
// What the relay may hold of connections that showed no stream: the heads it
// waits for (RelayListener.h), and a few descriptors and threads of the
// engine's own coming and going while it plays.
constexpr int kWaitingHeads = 32;
constexpr int kEngineSlack = 8;
// The test's own ends of the flood program's pipes and its process handle.
constexpr int kFloodProcessDescriptors = 4;

int entriesOf(const char *directory)
{
    return int(
        QDir(QString::fromLatin1(directory)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

int threads()
{
    return entriesOf("/proc/self/task");
}
int descriptors()
{
    return entriesOf("/proc/self/fd");
}

// The relay's port: every stream registered in this process is served on it.
quint16 relayPort()
{
    const auto probe = net::relay::registerStream(QUrl(QStringLiteral("http://127.0.0.1:1/probe.ts")));
    return probe ? quint16(probe->localUrl().port()) : 0;
}

// The flood's program: this test's own, run as another user where it can be.
void startFlood(QProcess &flood, quint16 port)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMIVEX_FLOOD_CHILD"),
                       QString::number(port) + QLatin1Char(':') + QString::number(kFloodConnections));
    flood.setProcessEnvironment(environment);
    const QString self = QCoreApplication::applicationFilePath();
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() == 0 && !setpriv.isEmpty())
        flood.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), self});
    else
        flood.start(self, QStringList{});
}

} // namespace

class TestPlayerRelayFlood : public QObject, private playertest::RealPlayerFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }
    void init() { QVERIFY(setUpRealPlayer()); }
    void cleanup() { tearDownRealPlayer(); }

    void aFloodOfIdleConnectionsLeavesTheChannelPlaying()
    {
        const QString clip = testsupport::TestMedia::lavfiClip(
            QStringLiteral("relay-flood"), QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("sine=frequency=440"), 60, 25);
        QVERIFY(!clip.isEmpty());
        m_server->route(QStringLiteral("/live/u/p/1.ts"), testsupport::liveClipResponse(clip));
        m_server->route(QStringLiteral("/live/u/p/2.ts"), testsupport::liveClipResponse(clip));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/1.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 25, 60000);
        const quint16 port = relayPort();
        QVERIFY(port != 0);

        const int threadsBefore = threads();
        const int descriptorsBefore = descriptors();
        int mostThreads = threadsBefore;
        int mostDescriptors = descriptorsBefore;
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, [&] {
            mostThreads = std::max(mostThreads, threads());
            mostDescriptors = std::max(mostDescriptors, descriptors());
        });
        sample.start(20);

        QProcess flood;
        startFlood(flood, port);
        QVERIFY2(flood.waitForStarted(10000), qPrintable(flood.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(flood.canReadLine() || flood.state() == QProcess::NotRunning, 60000);
        const QByteArray report = flood.readLine().trimmed();
        QCOMPARE(report, QByteArray("connected ") + QByteArray::number(kFloodConnections));

        // Pictures keep coming while the flood holds its connections.
        const qsizetype framesAtFlood = frames.count();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= framesAtFlood + 50 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() == Player::Playing, qPrintable(m_chrome->errorDetail));
        // Sampled while one channel plays on: a channel change starts and
        // ends engine threads of its own.
        sample.stop();
        qInfo("flood of %d: threads %d -> %d, descriptors %d -> %d", kFloodConnections, threadsBefore,
              mostThreads, descriptorsBefore, mostDescriptors);
        QVERIFY2(mostThreads <= threadsBefore + kEngineSlack,
                 qPrintable(QStringLiteral("threads %1 -> %2").arg(threadsBefore).arg(mostThreads)));
        QVERIFY2(
            mostDescriptors <= descriptorsBefore + kWaitingHeads + kFloodProcessDescriptors + kEngineSlack,
            qPrintable(QStringLiteral("descriptors %1 -> %2").arg(descriptorsBefore).arg(mostDescriptors)));
        // And the next channel opens through the same port.
        frames.clear();
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 25 || p->state() == Player::Error, 60000);
        QVERIFY2(p->state() == Player::Playing, qPrintable(m_chrome->errorDetail));
        QVERIFY(m_server->requestCount(QStringLiteral("/live/u/p/2.ts")) >= 1);

        flood.closeWriteChannel();
        QVERIFY(flood.waitForFinished(10000));
    }
};

int main(int argc, char **argv)
{
    // The flood's second program: no window, no test.
    const QByteArray child = qgetenv("LUMIVEX_FLOOD_CHILD");
    if (!child.isEmpty()) {
        const QList<QByteArray> fields = child.split(':');
        return testsupport::floodConnections(quint16(fields.value(0).toUInt()), fields.value(1).toInt());
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestPlayerRelayFlood test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playerrelayflood.moc"
