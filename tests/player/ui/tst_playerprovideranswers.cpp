// Answers of a provider that the player's stream relay does not pass on as
// they came: a redirect to another server on this computer or its local
// link is refused with a sentence (the relay would carry the engine's request
// there, its Cookie and Referer with it), and interim answers before the
// stream are skipped, a few at most. Through the real Player on the real
// engine; the person reads the sentence on the channel's card.

#include "RealPlayerFixture.h"
#include "player/ui/Player.h"
#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/SslTestServer.h"
#include "support/TestMedia.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <memory>

using player::Player;
using testsupport::HttpResponse;

namespace {

const QString kThisComputer =
    QStringLiteral("The stream's server sent the player on to another address on this computer, which the "
                   "player does not follow, so the stream was not opened.");
const QString kLocalLink =
    QStringLiteral("The stream's server sent the player on to an address on the local network link, which "
                   "the player does not follow, so the stream was not opened.");
const QString kInterimWithoutEnd =
    QStringLiteral("The stream's server kept sending interim answers instead of the stream, so the stream "
                   "was not opened.");

const QString kCut =
    QStringLiteral("The connection to the stream's server closed before its answer was whole, "
                   "so the stream was not opened.");
const QString kUnreadable = QStringLiteral(
    "The stream's server sent an answer the player cannot read, so the stream was not opened.");
const QString kTooManyHeaderLines =
    QStringLiteral("The stream's server sent an answer with more header lines than the player reads, so the "
                   "stream was not opened.");
const QString kNotANetworkStream =
    QStringLiteral("The stream's server sent the player to an address that is not a network stream.");
const QString kTooManyRedirects =
    QStringLiteral("The stream's server redirected the player too many times, so the stream was not opened.");
const QString kNotPlayable =
    QStringLiteral("The stream's server sent something that is not a video or radio stream the player plays, "
                   "so the stream was stopped.");
const QString kSecureConnectionFailed =
    QStringLiteral("The secure connection to the stream's server failed, so the stream was not opened.");

// A live HLS playlist the player would play, were it whole.
const QByteArray kPlaylist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:1\n"
                             "#EXTINF:2.0,\nsegment-1.ts\n#EXTINF:2.0,\nsegment-2.ts\n";

QByteArray chunk(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

// A provider that answers every request with the same bytes, as they are
// (no HTTP framing of its own), then either closes the connection or sends
// `endless` again and again while the player reads.
class RawProvider : public QObject
{
public:
    RawProvider(QByteArray answer, QByteArray endless)
        : m_answer(std::move(answer))
        , m_endless(std::move(endless))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                // The answer once the request came, as a server does.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write(m_answer);
                    if (m_endless.isEmpty()) {
                        socket->disconnectFromHost();
                        return;
                    }
                    const auto more = [this, socket] {
                        while (socket->state() == QAbstractSocket::ConnectedState &&
                               socket->bytesToWrite() < 64 * 1024)
                            socket->write(m_endless);
                    };
                    connect(socket, &QTcpSocket::bytesWritten, socket, more);
                    more();
                });
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
    QByteArray m_answer;
    QByteArray m_endless;
};

} // namespace

class TestPlayerProviderAnswers : public QObject, private playertest::RealPlayerFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    }
    void init() { QVERIFY(setUpRealPlayer()); }
    void cleanup() { tearDownRealPlayer(); }

    // The provider's redirect names another server of this computer (in any
    // of the ways an address can be written) or of its local link: the card
    // says so, that server is never asked, and a redirect within the
    // provider's own server still plays. (The first address of a channel may
    // be on this computer: the test's provider is.)
    void aRedirectToThisComputerOrItsLinkEndsTheChannel_data()
    {
        QTest::addColumn<QString>("location"); // %1: the other server's port
        QTest::addColumn<QString>("sentence");
        QTest::newRow("127.0.0.1, another port")
            << QStringLiteral("http://127.0.0.1:%1/9.ts") << kThisComputer;
        QTest::newRow("127.0.0.2") << QStringLiteral("http://127.0.0.2:%1/9.ts") << kThisComputer;
        QTest::newRow("localhost") << QStringLiteral("http://localhost:%1/9.ts") << kThisComputer;
        QTest::newRow("[::1]") << QStringLiteral("http://[::1]:%1/9.ts") << kThisComputer;
        QTest::newRow("[::ffff:127.0.0.1]")
            << QStringLiteral("http://[::ffff:127.0.0.1]:%1/9.ts") << kThisComputer;
        QTest::newRow("2130706433") << QStringLiteral("http://2130706433:%1/9.ts") << kThisComputer;
        QTest::newRow("0x7f000001") << QStringLiteral("http://0x7f000001:%1/9.ts") << kThisComputer;
        QTest::newRow("0 (unspecified)") << QStringLiteral("http://0:%1/9.ts") << kThisComputer;
        QTest::newRow("https to 127.0.0.1") << QStringLiteral("https://127.0.0.1:%1/9.ts") << kThisComputer;
        // No scope: no packet can leave for it, whatever the code does.
        QTest::newRow("[fe80::1] (link-local)") << QStringLiteral("http://[fe80::1]:%1/9.ts") << kLocalLink;
    }

    void aRedirectToThisComputerOrItsLinkEndsTheChannel()
    {
        QFETCH(QString, location);
        QFETCH(QString, sentence);
        const QString clip = testsupport::TestMedia::mpegTs();
        testsupport::HttpServer other;
        QVERIFY(other.isListening());
        other.setFallback(
            [clip](const testsupport::HttpRequest &) { return HttpResponse::file(clip, "video/mp2t"); });
        m_server->route(
            QStringLiteral("/live/u/p/9.ts"),
            HttpResponse::withStatus(302).header("Location", location.arg(other.port()).toUtf8()));
        m_server->route(QStringLiteral("/live/u/p/10.ts"),
                        HttpResponse::withStatus(302).header("Location", "/balancer/10.ts"));
        m_server->route(QStringLiteral("/balancer/10.ts"), HttpResponse::file(clip, "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/9.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, sentence);
        QCOMPARE(frames.count(), 0);
        QCOMPARE(other.connectionCount(), 0);
        p->play(live(QStringLiteral("/live/u/p/10.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
    }

    // An MMS channel, in any of MMS's forms: the player does not play MMS,
    // so the channel ends on the card that says so, with no request made to
    // its server (by the player or by libVLC, whose MMS module the engine
    // does not hold), nor to where the server would send the engine; the
    // next channel plays.
    void anMmsChannelEndsInItsSentenceWithNoRequest_data()
    {
        QTest::addColumn<QString>("address"); // the channel's; %1: host and port
        QTest::newRow("mmsh") << QStringLiteral("mmsh://%1/live/u/p/9.ts");
        QTest::newRow("mms") << QStringLiteral("mms://%1/live/u/p/9.ts");
        QTest::newRow("mmst") << QStringLiteral("mmst://%1/live/u/p/9.ts");
        QTest::newRow("mmsu") << QStringLiteral("mmsu://%1/live/u/p/9.ts");
        QTest::newRow("with a fragment") << QStringLiteral("mmsh://%1/live/u/p/9.ts#start");
    }

    void anMmsChannelEndsInItsSentenceWithNoRequest()
    {
        QFETCH(QString, address);
        const QString clip = testsupport::TestMedia::mpegTs();
        testsupport::HttpServer other;
        QVERIFY(other.isListening());
        other.setFallback(
            [clip](const testsupport::HttpRequest &) { return HttpResponse::file(clip, "video/mp2t"); });
        QUrl elsewhere(other.url(QStringLiteral("/other")));
        elsewhere.setScheme(QStringLiteral("mmsh"));
        // A stream to a request of the player's, a redirect to another MMS
        // server to one of libVLC's MMS module (which names itself so).
        m_server->route(QStringLiteral("/live/u/p/9.ts"),
                        [clip, elsewhere](const testsupport::HttpRequest &request) {
                            if (!request.header("User-Agent").startsWith("NSPlayer/"))
                                return HttpResponse::file(clip, "video/mp2t");
                            return HttpResponse::withStatus(302).header("Location", elsewhere.toEncoded());
                        });
        m_server->route(QStringLiteral("/live/u/p/10.ts"), HttpResponse::file(clip, "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        player::PlaybackContext channel = live(QStringLiteral("/live/u/p/9.ts"));
        const QUrl provider(channel.url);
        channel.url = address.arg(QStringLiteral("%1:%2").arg(provider.host()).arg(provider.port()));
        p->play(channel);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail,
                 QStringLiteral("The stream is an MMS stream (%1), which the player does not play.")
                     .arg(QUrl(channel.url).scheme()));
        QCOMPARE(frames.count(), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/u/p/9.ts")), 0);
        QCOMPARE(other.connectionCount(), 0);
        p->play(live(QStringLiteral("/live/u/p/10.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/u/p/9.ts")), 0);
        QCOMPARE(other.connectionCount(), 0);
    }

    // A provider's answer that breaks HTTP's framing, its bounds or the
    // redirect rule: the channel ends on the card with the sentence of its
    // cause (never the engine's bare playback error, and never a playlist
    // taken whole when it was not), and an ordinary channel plays after it.
    // A playlist shows the faults of the body: it must come whole, where a
    // media stream's bytes before a fault are played.
    void aHostileAnswerEndsTheChannelWithItsSentence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");  // the provider's bytes as sent
        QTest::addColumn<QByteArray>("endless"); // sent on without end after `answer`
        QTest::addColumn<QString>("sentence");
        const QByteArray playlistHead = "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.apple.mpegurl\r\n";
        const QByteArray chunked = playlistHead + "Transfer-Encoding: chunked\r\n\r\n";
        const QString playlist = QStringLiteral("/live/u/p/1.m3u8");
        const QString stream = QStringLiteral("/live/u/p/1.ts");
        const QByteArray length = "Content-Length: " + QByteArray::number(kPlaylist.size() + 200) + "\r\n";
        QTest::newRow("chunked playlist cut inside a chunk")
            << playlist << chunked + QByteArray::number(kPlaylist.size() + 200, 16) + "\r\n" + kPlaylist
            << QByteArray() << kCut;
        QTest::newRow("playlist shorter than its length")
            << playlist << playlistHead + length + "\r\n" + kPlaylist << QByteArray() << kCut;
        QTest::newRow("two equal lengths, playlist shorter")
            << playlist << playlistHead + length + length + "\r\n" + kPlaylist << QByteArray() << kCut;
        // The body fits either length: only the rule of one length refuses it.
        QTest::newRow("two differing lengths")
            << playlist
            << playlistHead + "Content-Length: " + QByteArray::number(kPlaylist.size()) +
                   "\r\nContent-Length: " + QByteArray::number(kPlaylist.size() + 1) + "\r\n\r\n" +
                   kPlaylist + "\n"
            << QByteArray() << kUnreadable;
        QTest::newRow("endless chunk extensions")
            << playlist << chunked + chunk(kPlaylist.left(8)) << "1;x=" + QByteArray(1000, 'e') + "\r\n#\r\n"
            << kUnreadable;
        QTest::newRow("endless trailers")
            << playlist << chunked + chunk(kPlaylist) + "0\r\n"
            << QByteArray("X-Checksum: 0123456789abcdef\r\n") << kTooManyHeaderLines;
        QTest::newRow("gzip with two members, not asked for")
            << playlist
            << playlistHead + "Content-Encoding: gzip\r\n\r\n" +
                   testsupport::deflated(kPlaylist.left(40), 31, Z_DEFAULT_COMPRESSION) +
                   testsupport::deflated(kPlaylist.mid(40), 31, Z_DEFAULT_COMPRESSION)
            << QByteArray() << kNotPlayable;
        QByteArray manyLines = "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\n";
        for (int i = 0; i < 2000; ++i)
            manyLines += "X-Filler-" + QByteArray::number(i) + ": x\r\n";
        QTest::newRow("2,000 header lines") << stream << manyLines + "\r\n"
                                            << QByteArray() << kTooManyHeaderLines;
        const auto redirect = [](const QByteArray &location) {
            return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n";
        };
        QTest::newRow("redirect to file:")
            << stream << redirect("file:///etc/passwd") << QByteArray() << kNotANetworkStream;
        QTest::newRow("redirect to ftp:")
            << stream << redirect("ftp://127.0.0.1/1.ts") << QByteArray() << kNotANetworkStream;
        QTest::newRow("redirect to data:")
            << stream << redirect("data:video/mp2t;base64,R0dH") << QByteArray() << kNotANetworkStream;
        QTest::newRow("redirects without end")
            << stream << redirect("/live/u/p/1.ts?again") << QByteArray() << kTooManyRedirects;
        // The certificate of the test's secure server is trusted by no one.
        QTest::newRow("certificate failing the check")
            << QString() << QByteArray() << QByteArray() << kSecureConnectionFailed;
    }

    void aHostileAnswerEndsTheChannelWithItsSentence()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, endless);
        QFETCH(QString, sentence);
        RawProvider provider(answer, endless);
        testsupport::SslTestServer secure;
        player::PlaybackContext hostile = live(QStringLiteral("/hostile"));
        if (path.isEmpty()) {
            QVERIFY2(secure.isListening(), qPrintable(secure.errorString()));
            hostile.url = secure.url(QStringLiteral("/live/u/p/1.ts")).toString();
        } else {
            hostile.url = provider.url(path);
        }
        m_server->route(QStringLiteral("/live/u/p/2.ts"),
                        HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(hostile);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, sentence);
        QCOMPARE(frames.count(), 0);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
    }

    // Interim answers before the stream say nothing of it: one or two are
    // skipped and the channel plays; a server that sends them without end
    // gets a sentence, not the engine's bare playback error.
    void interimAnswersBeforeTheStream_data()
    {
        QTest::addColumn<QByteArray>("interim");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("plays");
        QTest::newRow("100 Continue") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << 1 << true;
        QTest::newRow("103 Early Hints twice")
            << QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </logo.png>; rel=preload\r\n\r\n") << 2 << true;
        QTest::newRow("interim answers without end")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << 1000 << false;
    }

    void interimAnswersBeforeTheStream()
    {
        QFETCH(QByteArray, interim);
        QFETCH(int, count);
        QFETCH(bool, plays);
        HttpResponse answer = HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
        answer.statusLine = interim.repeated(count) + "HTTP/1.1 200 OK";
        m_server->route(QStringLiteral("/live/u/p/3.ts"), answer);
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/3.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        if (plays) {
            QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
            return;
        }
        QCOMPARE(p->state(), Player::Error);
        QCOMPARE(m_chrome->errorDetail, kInterimWithoutEnd);
        QCOMPARE(frames.count(), 0);
    }
};

QTEST_MAIN(TestPlayerProviderAnswers)
#include "tst_playerprovideranswers.moc"
