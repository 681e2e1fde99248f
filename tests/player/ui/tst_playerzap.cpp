#include "RecordingChrome.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;

// Changing channels on the real engine: libVLC plays clips from loopback
// servers into the player's video surface, drawn under X.
class TestPlayerZap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstPictureIsTheNewChannels();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
};

void TestPlayerZap::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
}

void TestPlayerZap::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    m_log = std::make_unique<testsupport::LogCapture>();
}

void TestPlayerZap::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.reset();
    m_home.reset();
}

void TestPlayerZap::firstPictureIsTheNewChannels()
{
    // The channel before: its address answers the player's redirect check at
    // once, but its stream only when the test lets it go, so that channel
    // starts playing while the next one is already asked for.
    testsupport::HttpServer before;
    std::atomic<int> asked{0};
    before.route(QStringLiteral("/before.ts"), [&asked](const testsupport::HttpRequest &) {
        HttpResponse r = HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
        r.hold = asked.fetch_add(1) > 0;
        return r;
    });
    // The next channel's server answers nothing until it is let go.
    testsupport::HttpServer next;
    HttpResponse held = HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
    held.hold = true;
    next.route(QStringLiteral("/next.ts"), held);

    Player player(Player::Config::makeForLivePreview());
    player.setChrome(std::make_unique<playertest::RecordingChrome>());
    player.resize(480, 270);
    player.setDisplayMode(Player::Embedded);
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    QSignalSpy frames(&player, &Player::framePresented);

    PlaybackContext channel;
    channel.kind = 0;
    channel.title = QStringLiteral("before");
    channel.url = before.url(QStringLiteral("/before.ts")).toString();
    player.play(channel);
    // libVLC itself waits for the stream (the redirect check came first).
    QVERIFY(before.waitForRequests(2, 20000));

    channel.title = QStringLiteral("next");
    channel.url = next.url(QStringLiteral("/next.ts")).toString();
    player.play(channel);
    QVERIFY(next.waitForRequests(1, 20000));

    // The channel before now starts, while the next one's server is silent.
    before.release();
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !frames.isEmpty() ||
                   m_log->contains(QStringLiteral("playing of a replaced stream ignored")) ||
                   next.requestCount() >= 2;
        },
        20000));
    // No picture can be the next channel's yet: its server has sent nothing.
    QCOMPARE(frames.count(), 0);

    next.release();
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
    QCOMPARE(player.state(), Player::Playing);
    player.shutdownEngine();
}

QTEST_MAIN(TestPlayerZap)
#include "tst_playerzap.moc"
