// A live channel of ordinary video whose sound the provider sends a second
// or two ahead of its pictures plays as it came: the stream relay takes it
// for no channel of stills (no marker, TsStillMarker.h), and the player never
// opens it again on its timestamps' clock. Through the real Player on the
// real engine.

#include "RealPlayerFixture.h"
#include "engine/relay/StreamRelay.h"
#include "player/ui/Player.h"
#include "support/LiveClipResponse.h"
#include "support/TestMedia.h"
#include "support/TsSoundAhead.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using player::Player;

class TestPlayerSoundAhead : public QObject, private playertest::RealPlayerFixture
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

    void denseVideoWithItsSoundAheadIsNeverReopened_data()
    {
        QTest::addColumn<int>("leadMs");
        QTest::newRow("sound 0.7 s ahead") << 700;
        QTest::newRow("sound 2 s ahead") << 2000;
    }

    void denseVideoWithItsSoundAheadIsNeverReopened()
    {
        QFETCH(int, leadMs);
        const QString clip = testsupport::TestMedia::lavfiClip(
            QStringLiteral("sound-ahead-25fps"), QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("sine=frequency=440"), 20, 25);
        QVERIFY(!clip.isEmpty());
        const QString ahead = testsupport::tsWithSoundAhead(clip, leadMs);
        QVERIFY(!ahead.isEmpty());
        const QString path = QStringLiteral("/live/u/p/%1.ts").arg(leadMs);
        m_server->route(path, testsupport::liveClipResponse(ahead));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        const player::PlaybackContext channel = live(path);
        p->play(channel);
        // Eight seconds of pictures: the stream's sound has passed its
        // pictures by its lead hundreds of times by then.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 200, 60000);
        QCOMPARE(p->state(), Player::Playing);
        QVERIFY(!net::relay::clockRidesOnStills(QUrl(channel.url)));
        QCOMPARE(m_log->count(QStringLiteral("reopening with its clock from its timestamps")), 0);
        QCOMPARE(m_server->requestCount(path), 1);
    }
};

QTEST_MAIN(TestPlayerSoundAhead)
#include "tst_playersoundahead.moc"
