/*
 * Checks the texts of the delay and rate badges, then the row that shows them beside a player. The
 * text functions are static and run from data tables without looking at the row. In the other
 * tests delays come in through the shared TrackDelayStore, keyed by stream URL, and rates through
 * the player, and the result is read back from the badges. Each test gets its own host, player and
 * row, and the test itself decides when the row is attached.
 */
#include "engine/config/TrackDelayStore.h"
#include "kit/fonts/TypeScale.h"
#include "kit/widgets/Badge.h"
#include "player/ui/PlaybackBadgeRow.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "support/TestHome.h"

#include <QTest>

using namespace player;

// The row beside a real player whose opens are recorded instead of reaching
// libVLC: rate and stream changes come from the player itself.
class tst_PlaybackBadgeRow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    // Parent of the player and the row, so resetting it deletes both; the raw pointers below are
    // only valid between init() and cleanup().
    std::unique_ptr<QWidget> m_host;
    Player *m_player = nullptr;
    PlaybackBadgeRow *m_row = nullptr;

    void play(const QString &url)
    {
        PlaybackContext c;
        c.url = url;
        c.kind = 1;
        m_player->play(c);
    }

private slots:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // The store is one instance for the whole process, so a delay left by one test would show
        // up in the next.
        TrackDelayStore::instance().clearAll();
        m_host = std::make_unique<QWidget>();
        m_player = new Player(Player::Config::makeForDetailPage(), m_host.get());
        // With the open replaced by an empty function, the URLs in the tests need no server behind
        // them. It has to be in place before the first play().
        m_player->setSurfaceOpenForTesting([](const QString &, const QString &, const QStringList &) {});
        PlayerChromeWidgets::install(m_player);
        m_row = new PlaybackBadgeRow(m_host.get());
    }
    void cleanup()
    {
        // The widgets go before the store is cleared, so no row is left to react to it, and the
        // test home outlives both.
        m_host.reset();
        TrackDelayStore::instance().clearAll();
        m_home.reset();
    }

    void audioTexts_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("ahead") << 250 << QStringLiteral("+250 ms");
        QTest::newRow("behind") << -100 << QStringLiteral("-100 ms");
    }
    void audioTexts()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(PlaybackBadgeRow::audioDelayText(ms), text);
    }

    // Subtitle delays are given in milliseconds but shown in seconds, with a decimal only when
    // needed: 2000 becomes "+2 s", 1500 becomes "+1.5 s".
    void subtitleTexts_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole seconds") << 2000 << QStringLiteral("+2 s");
        QTest::newRow("one and a half") << 1500 << QStringLiteral("+1.5 s");
        QTest::newRow("behind") << -300 << QStringLiteral("-0.3 s");
    }
    void subtitleTexts()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(PlaybackBadgeRow::subtitleDelayText(ms), text);
    }

    void rateTexts_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5") << 1.5f << QStringLiteral("1.5×");
        QTest::newRow("2.0") << 2.0f << QStringLiteral("2.0×");
        QTest::newRow("0.75") << 0.75f << QStringLiteral("0.75×");
        // A rate this close to 1 gives an empty text, just like 1.0 itself.
        QTest::newRow("1.0005 counts as normal") << 1.0005f << QString();
        QTest::newRow("normal") << 1.0f << QString();
    }
    void rateTexts()
    {
        QFETCH(float, rate);
        QFETCH(QString, text);
        QCOMPARE(PlaybackBadgeRow::rateText(rate), text);
    }

    void emptyWithoutAPlayerAndKeepsItsHeight()
    {
        // The host is not shown in these tests, so isVisible() would be false for every badge;
        // isHidden() reads the badge's own state.
        QVERIFY(m_row->audioBadge()->isHidden());
        QVERIFY(m_row->subtitleBadge()->isHidden());
        QVERIFY(m_row->rateBadge()->isHidden());
        const QSizeF content = xui::Badge::contentSize(QStringLiteral("0"), xui::Badge::Variant::Contrast,
                                                       ui::type::labelSmall(), true);
        QVERIFY(m_row->height() > 0);
        QCOMPARE(m_row->height(), qCeil(content.height()));
        // Equal minimum and maximum mean a fixed height, so a layout around the row does not move
        // when badges come and go.
        QCOMPARE(m_row->minimumHeight(), m_row->maximumHeight());
        m_row->attachPlayer(nullptr);
        QVERIFY(m_row->rateBadge()->isHidden());
    }

    void followsDelaysOfTheCurrentStream()
    {
        const QString url = QStringLiteral("http://127.0.0.1:9/a.mp4");
        // The stream starts before the row is attached, so the row has to learn the current URL
        // from the player on attaching.
        play(url);
        m_row->attachPlayer(m_player);
        TrackDelayStore::instance().setAudioMs(url, 250);
        QVERIFY(!m_row->audioBadge()->isHidden());
        QCOMPARE(m_row->audioBadge()->text(), QStringLiteral("+250 ms"));
        TrackDelayStore::instance().setSubtitleMs(url, -300);
        QCOMPARE(m_row->subtitleBadge()->text(), QStringLiteral("-0.3 s"));
        QVERIFY(!m_row->subtitleBadge()->isHidden());

        // Another stream's change leaves the row alone.
        TrackDelayStore::instance().setAudioMs(QStringLiteral("http://127.0.0.1:9/b.mp4"), 900);
        QCOMPARE(m_row->audioBadge()->text(), QStringLiteral("+250 ms"));

        // A delay of zero hides the badge instead of showing "+0 ms".
        TrackDelayStore::instance().setAudioMs(url, 0);
        QVERIFY(m_row->audioBadge()->isHidden());

        // A new stream re-reads its own delays.
        play(QStringLiteral("http://127.0.0.1:9/b.mp4"));
        // The 900 ms stored for b.mp4 while a.mp4 was current appears now, and the -300 ms
        // subtitle delay of a.mp4 is gone.
        QCOMPARE(m_row->audioBadge()->text(), QStringLiteral("+900 ms"));
        QVERIFY(m_row->subtitleBadge()->isHidden());
    }

    void followsTheRate()
    {
        play(QStringLiteral("http://127.0.0.1:9/a.mp4"));
        // This rate is set before attaching and the next one after it, which covers both the first
        // read and the later change.
        m_player->setPlaybackRate(2.0f);
        m_row->attachPlayer(m_player);
        QVERIFY(!m_row->rateBadge()->isHidden());
        QCOMPARE(m_row->rateBadge()->text(), QStringLiteral("2.0×"));
        m_player->setPlaybackRate(0.75f);
        QCOMPARE(m_row->rateBadge()->text(), QStringLiteral("0.75×"));
        // A new stream plays at normal speed again.
        play(QStringLiteral("http://127.0.0.1:9/c.mp4"));
        QVERIFY(m_row->rateBadge()->isHidden());
    }
};

QTEST_MAIN(tst_PlaybackBadgeRow)
#include "tst_playbackbadgerow.moc"
