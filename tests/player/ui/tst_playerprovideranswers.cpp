// Answers of a provider that the player's stream relay does not pass on as
// they came: a redirect to another server on this computer or its local
// link is refused with a sentence (the relay would carry the engine's request
// there, its Cookie and Referer with it), and interim answers before the
// stream are skipped, a few at most. Through the real Player on the real
// engine; the person reads the sentence on the channel's card.

#include "RealPlayerFixture.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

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
