// No other local program can reach the player's stream road: while a channel
// plays, and while the stream information reads a stream through FFmpeg, the
// player holds no listening TCP socket at all, so there is no port to flood
// with connections. Through the real Player on the real engine; the sockets
// are read from the system's own table (/proc/self/net/tcp and tcp6).

#include "RealPlayerFixture.h"
#include "engine/media/StreamInfoWorker.h"
#include "player/ui/Player.h"
#include "support/LiveClipResponse.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using player::Player;

namespace {

// The inodes of the sockets among this process's descriptors.
QSet<QByteArray> socketInodes()
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        const QString name = target.section(QLatin1Char('/'), -1);
        if (name.startsWith(QLatin1String("socket:[")))
            inodes.insert(name.mid(8).chopped(1).toLatin1());
    }
    return inodes;
}

// The TCP ports this process listens on (state 0A), over IPv4 and IPv6.
QSet<quint16> listeningPorts()
{
    const QSet<QByteArray> ours = socketInodes();
    QSet<quint16> ports;
    for (const char *table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the column names
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 10 || fields.at(3) != "0A" || !ours.contains(fields.at(9)))
                continue;
            const QByteArray local = fields.at(1); // "<address>:<port>", in hexadecimal
            ports.insert(quint16(local.mid(local.lastIndexOf(':') + 1).toUInt(nullptr, 16)));
        }
    }
    return ports;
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

    void thePlayerListensOnNoPortWhileItReadsStreams()
    {
        const QString clip = testsupport::TestMedia::lavfiClip(
            QStringLiteral("relay-flood"), QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("sine=frequency=440"), 60, 25);
        QVERIFY(!clip.isEmpty());
        m_server->route(QStringLiteral("/live/u/p/1.ts"), testsupport::liveClipResponse(clip));
        m_server->route(QStringLiteral("/live/u/p/2.ts"), testsupport::liveClipResponse(clip));
        m_server->route(QStringLiteral("/live/u/p/3.ts"), testsupport::liveClipResponse(clip));
        // The test's own provider listens in this process; nothing else may.
        const QSet<quint16> provider{m_server->port()};
        QVERIFY(listeningPorts().contains(m_server->port()));
        QSet<quint16> seen;
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, [&] { seen.unite(listeningPorts()); });
        sample.start(20);

        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/1.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 25 || p->state() == Player::Error, 60000);
        QVERIFY2(p->state() == Player::Playing, qPrintable(m_chrome->errorDetail));

        // The stream information (FFmpeg's reading) of another channel while
        // this one plays.
        media::StreamInfoWorker worker(m_server->url(QStringLiteral("/live/u/p/2.ts")).toString());
        std::atomic<bool> done{false};
        bool readOk = false;
        connect(
            &worker, &media::StreamInfoWorker::ready, this,
            [&](const QString &, bool ok) {
                readOk = ok;
                done.store(true);
            },
            Qt::DirectConnection);
        std::unique_ptr<QThread> reading(QThread::create([&worker] { worker.run(); }));
        reading->start();
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 60000);
        reading->wait();
        QVERIFY(readOk);
        QVERIFY(m_server->requestCount(QStringLiteral("/live/u/p/2.ts")) >= 1);

        // The next channel opens.
        frames.clear();
        p->play(live(QStringLiteral("/live/u/p/3.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 25 || p->state() == Player::Error, 60000);
        QVERIFY2(p->state() == Player::Playing, qPrintable(m_chrome->errorDetail));
        sample.stop();
        seen.unite(listeningPorts());
        QStringList ports;
        for (const quint16 port : seen - provider)
            ports.append(QString::number(port));
        QVERIFY2(ports.isEmpty(), qPrintable(QStringLiteral("listening on ") + ports.join(u' ')));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestPlayerRelayFlood test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playerrelayflood.moc"
