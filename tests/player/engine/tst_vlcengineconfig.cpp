/*
 * Checks how stored player parameters become the list of VLC media options. Parameters saved for a
 * playlist id are cleaned, filtered by policy and formatted as ":name=value", and a single
 * User-Agent option, chosen from the forced, saved or default value, closes the list. Options that
 * come from a playlist take a separate, stricter path that returns its own list. Tests that touch
 * settings create a TestHome first, and a LogCapture is in place before the calls whose messages
 * are checked.
 */
#include "core/config/ForcedUserAgents.h"
#include "core/net/UserAgent.h"
#include "player/engine/config/MediaOptionPolicy.h"
#include "player/engine/config/SettingsStore.h"
#include "player/engine/config/VlcEngineConfig.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

using player::VlcEngineConfig;
using player::VlcParam;
namespace policy = player::media_option_policy;

namespace {

// The literal log texts and settings paths below contain pl_1, so a change here must be made there
// too.
const QString kId = QStringLiteral("pl_1");

QString playerAgent()
{
    return net::user_agent::defaultFor(net::user_agent::Kind::Player);
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot with the same name. The fixtures are
// locals, so each row builds its own.
class TestVlcEngineConfig : public QObject
{
    Q_OBJECT

private slots:
    void builtInOptions();
    void savedOptionsFormatted();
    void userAgentSources_data();
    void userAgentSources();
    void userOptionsRefused_data();
    void userOptionsRefused();
    void playlistOptionPolicy_data();
    void playlistOptionPolicy();
    void headerValuesLoseControlCharacters_data();
    void headerValuesLoseControlCharacters();
    void optionsFromPlaylist();
    void savingKeepsTwentyNonEmptyKeys();
    void settingsStoreClear();
};

void TestVlcEngineConfig::builtInOptions()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    const QStringList expected = {QStringLiteral(":network-caching=1500"),
                                  QStringLiteral(":live-caching=1500"),
                                  QStringLiteral(":http-user-agent=") + playerAgent()};
    // Nothing is saved for this id, so the built-in list applies. An empty id must give the same
    // list.
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId), expected);
    QCOMPARE(VlcEngineConfig::buildMediaOptions(QString()), expected);
    QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Debug,
                         QStringLiteral("user-agent resolved playlist=pl_1 source=user-param value=\"%1\"")
                             .arg(playerAgent())));
    // The built-in list carries the default User-Agent itself. Reading writes nothing.
    QVERIFY(!QSettings().contains(QStringLiteral("lumivex/playlist/pl_1/media/seeded")));
}

void TestVlcEngineConfig::savedOptionsFormatted()
{
    testsupport::TestHome home;
    // Covers the clean-up of names and values: a leading "--" or ":" goes and one ":" is put in
    // front, " 3000 " is trimmed, an empty value leaves the bare name without "=", and a blank
    // name drops the entry. The saved list replaces the built-in one instead of adding to it,
    // which is why live-caching is gone.
    VlcEngineConfig::setMediaParams(kId, {{QStringLiteral("--network-caching"), QStringLiteral(" 3000 ")},
                                          {QStringLiteral(":deinterlace"), QString()},
                                          {QStringLiteral("  "), QStringLiteral("x")}});
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId),
             (QStringList{QStringLiteral(":network-caching=3000"), QStringLiteral(":deinterlace"),
                          QStringLiteral(":http-user-agent=") + playerAgent()}));
    // A saved empty list counts: only the User-Agent remains.
    VlcEngineConfig::setMediaParams(kId, {});
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId),
             QStringList{QStringLiteral(":http-user-agent=") + playerAgent()});
}

// An empty agent column stands for the default player agent, which the test fills in. The forced
// value comes first, then the saved parameter, then the default. Among several saved agents the
// last one counts, so First and Second give Second.
void TestVlcEngineConfig::userAgentSources_data()
{
    QTest::addColumn<QList<VlcParam>>("params");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("source");

    const QList<VlcParam> one = {{QStringLiteral("--http-user-agent"), QStringLiteral("  Mine/1.0  ")}};
    const QList<VlcParam> two = {{QStringLiteral("http-user-agent"), QStringLiteral("First")},
                                 {QStringLiteral(":http-user-agent"), QStringLiteral("Second")}};
    const QList<VlcParam> blank = {{QStringLiteral("http-user-agent"), QString()}};
    QTest::newRow("user param trimmed") << one << QString() << "Mine/1.0"
                                        << "user-param";
    QTest::newRow("later wins") << two << QString() << "Second"
                                << "user-param";
    QTest::newRow("forced wins") << one << "Forced/2"
                                 << "Forced/2"
                                 << "forced";
    QTest::newRow("empty falls through") << blank << QString() << QString() << "default";
}

void TestVlcEngineConfig::userAgentSources()
{
    QFETCH(QList<VlcParam>, params);
    QFETCH(QString, forced);
    QFETCH(QString, agent);
    QFETCH(QString, source);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    if (!forced.isEmpty())
        iptv::forced_ua::store({{}, {}, {}, forced});
    VlcEngineConfig::setMediaParams(kId, params);
    const QString expected = agent.isEmpty() ? playerAgent() : agent;
    // Comparing the whole list also proves that User-Agent parameters are merged: the row with two
    // of them must not yield two options.
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId),
             QStringList{QStringLiteral(":http-user-agent=") + expected});
    QVERIFY(log.contains(
        QStringLiteral("user-agent resolved playlist=pl_1 source=%1 value=\"%2\"").arg(source, expected)));
}

// Names are judged without their prefix and regardless of case, so --sout and SOUT are both
// refused. no-lua passes, so containing "lua" isn't enough for a refusal.
void TestVlcEngineConfig::userOptionsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("passes");
    QTest::newRow("sout") << "--sout" << false;
    QTest::newRow("sout-keep") << ":sout-keep" << false;
    QTest::newRow("lua-intf") << "lua-intf" << false;
    QTest::newRow("extraintf") << "extraintf" << false;
    QTest::newRow("control intf") << "control-intf" << false;
    QTest::newRow("upper case sout") << "SOUT" << false;
    QTest::newRow("network caching") << "network-caching" << true;
    QTest::newRow("no-lua") << "no-lua" << true;
    QTest::newRow("http-referrer") << "http-referrer" << true;
}

void TestVlcEngineConfig::userOptionsRefused()
{
    QFETCH(QString, key);
    QFETCH(bool, passes);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    QCOMPARE(policy::isAllowedFromUser(key), passes);
    VlcEngineConfig::setMediaParams(kId, {{key, QStringLiteral("1")}});
    const QStringList options = VlcEngineConfig::buildMediaOptions(kId);
    // An accepted option plus the User-Agent makes 2; after a refusal only the User-Agent is left,
    // and a warning must be logged.
    QCOMPARE(options.size(), passes ? 2 : 1);
    QCOMPARE(log.contains(QStringLiteral("player"), logger::Severity::Warning,
                          QStringLiteral("media option refused")),
             !passes);
}

// Stricter than the policy for users: network-caching is accepted from a user but not from a
// playlist. The accepted rows are all HTTP header options, with both spellings of referrer.
void TestVlcEngineConfig::playlistOptionPolicy_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("user agent") << ":http-user-agent" << true;
    QTest::newRow("referrer") << "http-referrer" << true;
    QTest::newRow("referer spelling") << "http-referer" << true;
    QTest::newRow("origin") << "--http-origin" << true;
    QTest::newRow("cookie") << "http-cookie" << true;
    QTest::newRow("caching") << "network-caching" << false;
    QTest::newRow("sout") << "sout" << false;
    QTest::newRow("empty") << "" << false;
}

void TestVlcEngineConfig::playlistOptionPolicy()
{
    QFETCH(QString, key);
    QFETCH(bool, allowed);
    QCOMPARE(policy::isAllowedFromPlaylist(key), allowed);
}

// Control characters are removed, not replaced, so the parts close up: "Mine/1\r\nX-Evil: 1"
// becomes "Mine/1X-Evil: 1". A line break kept in a header value could start a new header in the
// request. The rows also cover DEL and U+0085, and a value made up of control characters alone,
// which counts as empty and falls back to the default agent.
void TestVlcEngineConfig::headerValuesLoseControlCharacters_data()
{
    QTest::addColumn<QList<VlcParam>>("params");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QStringList>("options");

    const QString agentPrefix = QStringLiteral(":http-user-agent=");
    QTest::newRow("typed user agent")
        << QList<VlcParam>{{QStringLiteral("http-user-agent"), QStringLiteral("Mine/1\r\nX-Evil: 1")}}
        << QString() << QStringList{agentPrefix + QStringLiteral("Mine/1X-Evil: 1")};
    QTest::newRow("forced user agent") << QList<VlcParam>{} << QStringLiteral("Forced\n/2\x7f")
                                       << QStringList{agentPrefix + QStringLiteral("Forced/2")};
    QTest::newRow("only control characters fall through")
        << QList<VlcParam>{{QStringLiteral("http-user-agent"), QStringLiteral("\r\n\t")}} << QString()
        << QStringList{agentPrefix + playerAgent()};
    QTest::newRow("referrer and cookie")
        << QList<VlcParam>{{QStringLiteral(":http-referrer"),
                            QStringLiteral("http://a.example/\r\nCookie: x")},
                           {QStringLiteral("--http-cookie"), QStringLiteral("k=v\u0085; j=w")}}
        << QString()
        << QStringList{QStringLiteral(":http-referrer=http://a.example/Cookie: x"),
                       QStringLiteral(":http-cookie=k=v; j=w"), agentPrefix + playerAgent()};
}

void TestVlcEngineConfig::headerValuesLoseControlCharacters()
{
    QFETCH(QList<VlcParam>, params);
    QFETCH(QString, forced);
    QFETCH(QStringList, options);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    if (!forced.isEmpty())
        iptv::forced_ua::store({{}, {}, {}, forced});
    VlcEngineConfig::setMediaParams(kId, params);
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId), options);
    // The resolved agent is written to the log, so a line break in it would split one message over
    // several lines.
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
}

void TestVlcEngineConfig::optionsFromPlaylist()
{
    testsupport::LogCapture log;
    const QList<QPair<QString, QString>> fromPlaylist = {
        {QStringLiteral("http-user-agent"), QStringLiteral("Box/1\r\nX-Evil: 1")},
        {QStringLiteral(":http-referrer"), QStringLiteral(" http://r.example/ ")},
        {QStringLiteral("HTTP-Origin"), QStringLiteral("http://o.example")},
        {QStringLiteral("http-cookie"), QStringLiteral("a=b")},
        {QStringLiteral("sout"), QStringLiteral("#file{dst=/tmp/x}")},
        {QStringLiteral("network-caching"), QStringLiteral("1")},
        {QStringLiteral("--lua-intf"), QStringLiteral("x")},
        {QStringLiteral("http-referer"), QStringLiteral("\n")},
        // Header names as the M3U parser stores them.
        {QStringLiteral("Referer"), QStringLiteral("http://r2.example/")},
        {QStringLiteral("origin"), QStringLiteral("http://o2.example")},
        {QStringLiteral("user-agent"), QStringLiteral("Box/2")},
        {QStringLiteral("x-forwarded-for"), QStringLiteral("1.2.3.4")},
    };
    // Twelve entries go in and seven come out. sout, network-caching, --lua-intf and
    // x-forwarded-for are dropped with a message, which makes the 4 counted below. http-referer is
    // an accepted name, but its value is empty after cleaning, so it is left out without one. Bare
    // header names map to their option, as Referer to http-referrer. Repeated names are kept in
    // input order, unlike the merged User-Agent in buildMediaOptions().
    QCOMPARE(policy::optionsFromPlaylist(fromPlaylist),
             (QStringList{QStringLiteral(":http-user-agent=Box/1X-Evil: 1"),
                          QStringLiteral(":http-referrer=http://r.example/"),
                          QStringLiteral(":http-origin=http://o.example"), QStringLiteral(":http-cookie=a=b"),
                          QStringLiteral(":http-referrer=http://r2.example/"),
                          QStringLiteral(":http-origin=http://o2.example"),
                          QStringLiteral(":http-user-agent=Box/2")}));
    QCOMPARE(log.count(QStringLiteral("media option dropped source=playlist")), 4);
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Debug,
                         QStringLiteral("media option dropped source=playlist key=sout")));
}

void TestVlcEngineConfig::savingKeepsTwentyNonEmptyKeys()
{
    testsupport::TestHome home;
    QList<VlcParam> params;
    // Both names are empty once the prefix is gone and must be discarded before the limit is
    // applied. If they took two of the 20 places, the last stored key would be opt-17, not opt-19.
    params.append({QStringLiteral("--"), QStringLiteral("x")});
    params.append({QStringLiteral(":"), QStringLiteral("x")});
    for (int i = 0; i < 25; ++i)
        params.append({QStringLiteral("opt-%1").arg(i), QString::number(i)});
    VlcEngineConfig::setMediaParams(kId, params);
    const auto stored = VlcEngineConfig::mediaParams(kId);
    QCOMPARE(stored.size(), 20);
    QCOMPARE(stored.first().key, QStringLiteral("opt-0"));
    QCOMPARE(stored.last().key, QStringLiteral("opt-19"));
}

void TestVlcEngineConfig::settingsStoreClear()
{
    testsupport::TestHome home;
    {
        // The enclosing scope ends this object before clear() runs, and its destructor writes
        // pending changes out.
        QSettings s;
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/videosettings/eq/enabled"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_2/videosettings/seeded"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/media/seeded"), true);
    }
    // The id is one segment of the settings path. An empty id, or one with path characters, must
    // leave the pl_1 values in place.
    player::settingsstore::clear(QString());
    player::settingsstore::clear(QStringLiteral("../pl_1"));
    QVERIFY(QSettings().contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded")));
    player::settingsstore::clear(kId);
    QSettings s;
    // The whole videosettings group goes, nested eq keys included, while the other playlist and
    // the media group of this one stay.
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded")));
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/eq/enabled")));
    QVERIFY(s.contains(QStringLiteral("lumivex/playlist/pl_2/videosettings/seeded")));
    QVERIFY(s.contains(QStringLiteral("lumivex/playlist/pl_1/media/seeded")));
}

// No widgets or windows are used, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestVlcEngineConfig)
#include "tst_vlcengineconfig.moc"
