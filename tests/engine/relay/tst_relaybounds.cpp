// What the stream relay spends on a request is bounded where it spends it:
// the engine's requests served at once (each a thread), and a provider's body
// that never ends its trailer. The engine's requests come through the
// player's reader in the process, the relay's only door.

#include "engine/relay/StreamRelay.h"
#include "support/HttpServer.h"
#include "support/RelayAnswer.h"

#include <QDir>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// The relay's bound of connections served at once (StreamRelay.cpp).
constexpr int kServedAtOnce = 32;

QByteArray tsPackets(int count)
{
    QByteArray packet(188, '\xff');
    packet[0] = 0x47;
    return packet.repeated(count);
}

int threads()
{
    return int(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// The engine's request to the relay, its answer taken as it comes.
struct EngineRequest
{
    explicit EngineRequest(const QUrl &url)
        : reading(url)
    {}
    // What came so far: the head written out as HTTP would, then the body.
    QByteArray received()
    {
        for (QByteArray more = reading.read(0); !more.isEmpty(); more = reading.read(0))
            taken += more;
        return reading.head() ? reading.headText() + "\r\n\r\n" + taken : QByteArray();
    }
    testsupport::RelayReading reading;
    QByteArray taken;
};

} // namespace

class tst_RelayBounds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The engine makes more requests than the relay serves at once (a
    // provider that never answers holds each): those beyond the bound are
    // refused at once and take no thread; once the stream is dropped, the
    // next one is served again.
    void connectionsServedAtOnceAreBounded()
    {
        HttpServer server;
        HttpResponse silent;
        silent.neverAnswer = true;
        server.route(QStringLiteral("/live/u/p/1.ts"), silent);
        server.route(QStringLiteral("/live/u/p/2.ts"), HttpResponse::ok(tsPackets(20), "video/mp2t"));
        auto registration = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/1.ts")));
        QVERIFY(registration);
        const int threadsBefore = threads();
        constexpr int kOpened = kServedAtOnce + 8;
        const QString path = QStringLiteral("/live/u/p/1.ts");
        std::vector<std::unique_ptr<EngineRequest>> engines;
        const auto busy = [&engines] {
            return int(std::count_if(engines.begin(), engines.end(),
                                     [](const auto &engine) { return !engine->reading.isOpen(); }));
        };
        // One after the other, each taken in (passed on, or answered) before
        // the next.
        for (int i = 1; i <= kOpened; ++i) {
            engines.push_back(std::make_unique<EngineRequest>(registration->localUrl()));
            QTRY_COMPARE_WITH_TIMEOUT(busy() + server.requestCount(path), i, 20000);
        }
        QVERIFY2(busy() >= kOpened - kServedAtOnce, qPrintable(QString::number(busy())));
        QVERIFY2(threads() <= threadsBefore + kServedAtOnce,
                 qPrintable(QStringLiteral("%1 -> %2").arg(threadsBefore).arg(threads())));
        // Dropping the stream ends its connections' threads within a slice.
        registration.reset();
        engines.clear();
        QTRY_VERIFY_WITH_TIMEOUT(threads() <= threadsBefore, 20000);
        auto next = net::relay::registerStream(server.url(QStringLiteral("/live/u/p/2.ts")));
        QVERIFY(next);
        EngineRequest engine(next->localUrl());
        QTRY_VERIFY2_WITH_TIMEOUT(engine.received().startsWith("HTTP/1.1 200"),
                                  engine.received().left(60).constData(), 20000);
    }

    // A chunked body whose trailer never ends: the relay stops reading it
    // after a bound and lets the provider go, instead of reading on for ever.
    void aTrailerWithoutEndEndsTheBody()
    {
        QTcpServer provider;
        QVERIFY(provider.listen(QHostAddress::LocalHost));
        QPointer<QTcpSocket> served;
        bool letGo = false;
        connect(&provider, &QTcpServer::newConnection, this, [&] {
            served = provider.nextPendingConnection();
            const QByteArray body = tsPackets(200);
            served->write(
                "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nTransfer-Encoding: chunked\r\n\r\n" +
                QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n");
            const auto more = [&] {
                while (served && served->state() == QAbstractSocket::ConnectedState &&
                       served->bytesToWrite() < 64 * 1024)
                    served->write("X-Checksum: 0123456789abcdef\r\n");
            };
            connect(served, &QTcpSocket::bytesWritten, this, more);
            connect(served, &QTcpSocket::disconnected, this, [&] { letGo = true; });
            more();
        });
        auto registration = net::relay::registerStream(
            QUrl(QStringLiteral("http://127.0.0.1:%1/live/u/p/1.ts").arg(provider.serverPort())));
        QVERIFY(registration);
        EngineRequest engine(registration->localUrl());
        QTRY_VERIFY_WITH_TIMEOUT(letGo, 20000);
        QTRY_VERIFY2(engine.received().startsWith("HTTP/1.1 200"), engine.received().left(60).constData());
    }
};

QTEST_GUILESS_MAIN(tst_RelayBounds)
#include "tst_relaybounds.moc"
