/*
 * Checks which User-Agent text resolve() gives for a kind of request and a playlist id. A forced
 * value wins over the playlist's own override, and that wins over the built-in text; the App kind
 * takes neither of the first two. setForced() and setOverride() fill those two tiers through the
 * settings, so a test that uses them makes its TestHome first. The later tests cover what happens
 * to blank values, control characters and malformed ids on the way in or out.
 */
#include "core/config/ConnectionConfig.h"
#include "core/config/ForcedUserAgents.h"
#include "core/net/UserAgent.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

using namespace testsupport;
using net::user_agent::Kind;

namespace {

// Overrides made by setOverride() are saved under this id, so a lookup with another id, or with
// none, must not find them.
const QString kPlaylist = QStringLiteral("pl_ua");
const QString kProduct = QStringLiteral("Lumivex Player (lumivex.app)");

// Loads the playlist's settings before changing one field, so overrides already saved for other
// kinds survive. App has no field of its own, and for it the settings are saved back unchanged.
void setOverride(Kind kind, const QString &value)
{
    iptv::connection_config::Settings s = iptv::connection_config::load(kPlaylist);
    switch (kind) {
    case Kind::Xtream:
        s.uaXtream = value;
        break;
    case Kind::Epg:
        s.uaEpg = value;
        break;
    case Kind::Images:
        s.uaImages = value;
        break;
    case Kind::Player:
        s.uaPlayer = value;
        break;
    case Kind::App:
        break;
    }
    iptv::connection_config::save(kPlaylist, s);
}

// Starts from an empty set and stores it whole: a second call for another kind does not add to the
// first but replaces it with blanks.
void setForced(Kind kind, const QString &value)
{
    iptv::forced_ua::Set set;
    switch (kind) {
    case Kind::Xtream:
        set.api = value;
        break;
    case Kind::Epg:
        set.epg = value;
        break;
    case Kind::Images:
        set.images = value;
        break;
    case Kind::Player:
        set.player = value;
        break;
    case Kind::App:
        break;
    }
    iptv::forced_ua::store(set);
}

} // namespace

class tst_UserAgent : public QObject
{
    Q_OBJECT

private slots:
    void applicationUserAgent();
    void builtInValues();
    void tiers_data();
    void tiers();
    void blankForcedValueRemovesItsKey();
    void appKindIgnoresOverrides();
    void noTraceWithoutBackendTrace();
    void controlCharactersNeverReachTheValue();
    void forcedValuesStoredTrimmedAndCleared();
    void refusedPublicIdReadsNothing();
};

void tst_UserAgent::applicationUserAgent()
{
    TestHome home;
    QCOMPARE(net::user_agent::defaultApp(), QStringLiteral("Lumivex Player/4.2.0 (linux; desktop)"));
    QCOMPARE(net::user_agent::defaultFor(Kind::App), net::user_agent::defaultApp());
    // 9 matches no enumerator. An unknown kind must fall back to the application's text, both as a
    // default and through resolve().
    QCOMPARE(net::user_agent::defaultFor(Kind(9)), net::user_agent::defaultApp());
    QCOMPARE(net::user_agent::resolve(Kind(9), kPlaylist), net::user_agent::defaultFor(Kind(9)));
}

void tst_UserAgent::builtInValues()
{
    for (Kind k : {Kind::Xtream, Kind::Epg, Kind::Images, Kind::Player})
        QCOMPARE(net::user_agent::defaultFor(k), kProduct);
}

// The override column is saved under kPlaylist, while publicId is the id asked for. The two may
// differ, which is how the rows with an empty or unknown id show that an override stays with its
// own playlist.
void tst_UserAgent::tiers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<QString>("expected");

    const QString pl = kPlaylist;
    QTest::newRow("api forced wins over override") << int(Kind::Xtream) << "Forced/1"
                                                   << "Mine/1" << pl << "Forced/1";
    QTest::newRow("api override") << int(Kind::Xtream) << ""
                                  << "Mine/1" << pl << "Mine/1";
    QTest::newRow("api built-in") << int(Kind::Xtream) << ""
                                  << "" << pl << kProduct;
    QTest::newRow("epg forced") << int(Kind::Epg) << "F-epg"
                                << "M-epg" << pl << "F-epg";
    QTest::newRow("epg override") << int(Kind::Epg) << ""
                                  << "M-epg" << pl << "M-epg";
    QTest::newRow("images override") << int(Kind::Images) << ""
                                     << "M-img" << pl << "M-img";
    // Forced values belong to no playlist, so they apply even where there is no id to look up.
    QTest::newRow("images forced without playlist") << int(Kind::Images) << "F-img"
                                                    << ""
                                                    << ""
                                                    << "F-img";
    QTest::newRow("images built-in without playlist") << int(Kind::Images) << ""
                                                      << "M-img"
                                                      << "" << kProduct;
    QTest::newRow("player forced") << int(Kind::Player) << "F-pl"
                                   << "M-pl" << pl << "F-pl";
    QTest::newRow("player override") << int(Kind::Player) << ""
                                     << "M-pl" << pl << "M-pl";
    QTest::newRow("unknown playlist") << int(Kind::Epg) << ""
                                      << "M-epg"
                                      << "other" << kProduct;
}

void tst_UserAgent::tiers()
{
    QFETCH(int, kind);
    QFETCH(QString, forced);
    QFETCH(QString, override);
    QFETCH(QString, publicId);
    QFETCH(QString, expected);
    TestHome home;
    if (!override.isEmpty())
        setOverride(Kind(kind), override);
    // Called for an empty forced value too: storing a blank must leave the lower tiers in charge,
    // just as if nothing had been stored.
    setForced(Kind(kind), forced);
    QCOMPARE(net::user_agent::resolve(Kind(kind), publicId), expected);
}

void tst_UserAgent::blankForcedValueRemovesItsKey()
{
    TestHome home;
    setOverride(Kind::Xtream, QStringLiteral("Mine/1"));
    setForced(Kind::Xtream, QStringLiteral("Forced/1"));
    QCOMPARE(net::user_agent::resolve(Kind::Xtream, kPlaylist), QStringLiteral("Forced/1"));

    // Spaces and a tab count as no value. The key has to go, since a blank left in force would
    // hide the override "Mine/1", which must show through again.
    setForced(Kind::Xtream, QStringLiteral("   \t "));
    QVERIFY(!QSettings().contains(QStringLiteral("lumivex/forced_ua/api")));
    QCOMPARE(iptv::forced_ua::value(QStringLiteral("api")), QString());
    QCOMPARE(net::user_agent::resolve(Kind::Xtream, kPlaylist), QStringLiteral("Mine/1"));
    QCOMPARE(net::user_agent::resolve(Kind::Xtream, QString()), kProduct);
}

// Fills both upper tiers for all four other kinds, each forced value with a letter of its own, so
// a value that reached App would show where it came from.
void tst_UserAgent::appKindIgnoresOverrides()
{
    TestHome home;
    // The fields are given by position: api, epg, images, player.
    iptv::forced_ua::store(
        {QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("P")});
    iptv::connection_config::Settings s;
    s.uaXtream = s.uaEpg = s.uaImages = s.uaPlayer = QStringLiteral("Mine");
    iptv::connection_config::save(kPlaylist, s);
    QCOMPARE(net::user_agent::resolve(Kind::App, kPlaylist), net::user_agent::defaultApp());
    QCOMPARE(net::user_agent::resolve(Kind::App, QString()), net::user_agent::defaultApp());
}

void tst_UserAgent::noTraceWithoutBackendTrace()
{
    TestHome home;
    // Capture begins before the store and the lookups, so both messages had their occasion to
    // appear and a count of 0 means the switch held them back.
    LogCapture log;
    setForced(Kind::Xtream, QStringLiteral("Forced/1"));
    net::user_agent::resolve(Kind::Xtream, kPlaylist);
    net::user_agent::resolve(Kind::Images, QString());
    QCOMPARE(log.count(QStringLiteral("user-agent resolved")), 0);
    QCOMPARE(log.count(QStringLiteral("forced user-agents stored")), 0);
}

void tst_UserAgent::controlCharactersNeverReachTheValue()
{
    TestHome home;
    setOverride(Kind::Epg, QStringLiteral("Agent\r\nX-Evil: 1"));
    // CR and LF are dropped, not replaced by a blank. Left in, they would end the header line and
    // turn the rest of the value into a header of its own.
    QCOMPARE(net::user_agent::resolve(Kind::Epg, kPlaylist), QStringLiteral("AgentX-Evil: 1"));
    // A stored forced value that someone put there by hand is cleaned too.
    QSettings().setValue(QStringLiteral("lumivex/forced_ua/images"), QStringLiteral("Img\x01\x7f/2"));
    // This value was written past store(), so the characters 0x01 and 0x7f must be removed on
    // reading.
    QCOMPARE(net::user_agent::resolve(Kind::Images, kPlaylist), QStringLiteral("Img/2"));
    // Also for readers that take the forced value themselves (the player's media options).
    QCOMPARE(iptv::forced_ua::value(QStringLiteral("images")), QStringLiteral("Img/2"));
}

void tst_UserAgent::forcedValuesStoredTrimmedAndCleared()
{
    TestHome home;
    // "  A/1  " is kept as "A/1"; the empty epg and the blank player get no key at all.
    iptv::forced_ua::store(
        {QStringLiteral("  A/1  "), QString(), QStringLiteral("I/1"), QStringLiteral(" ")});
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("lumivex/forced_ua/api")).toString(), QStringLiteral("A/1"));
    QVERIFY(!s.contains(QStringLiteral("lumivex/forced_ua/epg")));
    QCOMPARE(iptv::forced_ua::value(QStringLiteral("images")), QStringLiteral("I/1"));
    QVERIFY(!s.contains(QStringLiteral("lumivex/forced_ua/player")));
    QCOMPARE(iptv::forced_ua::value(QString()), QString());

    iptv::forced_ua::clear();
    QVERIFY(QSettings().childGroups().isEmpty() ||
            !QSettings().contains(QStringLiteral("lumivex/forced_ua/api")));
    QCOMPARE(iptv::forced_ua::value(QStringLiteral("api")), QString());
}

void tst_UserAgent::refusedPublicIdReadsNothing()
{
    TestHome home;
    // A key that a malformed identifier would reach if it were used as given.
    QSettings().setValue(QStringLiteral("lumivex/playlist/a/connection/ua_epg"), QStringLiteral("Wrong"));
    LogCapture log;
    // Put into the key as given, this id would make "a/connection/../connection/ua_epg", which
    // leads back to the key above once ".." is resolved.
    QCOMPARE(net::user_agent::resolve(Kind::Epg, QStringLiteral("a/connection/..")), kProduct);
    QCOMPARE(net::user_agent::resolve(Kind::Epg, QStringLiteral("a/b")), kProduct);
    // The built-in text alone would prove little, as a key that is merely not found gives it too.
    // The log line shows that the id was refused.
    QVERIFY(log.contains(QStringLiteral("invalid public id refused")));
}

QTEST_GUILESS_MAIN(tst_UserAgent)
#include "tst_useragent.moc"
