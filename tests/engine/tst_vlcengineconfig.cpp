/*
 * Checks how saved and playlist-supplied settings become the option strings handed to libVLC, and
 * how the engine version, its folder and its log threshold are chosen. A typical test writes
 * through the VlcEngineConfig setters or straight into QSettings, then compares the complete list
 * built from it, so a changed order or an extra entry fails as surely as a wrong value. Per-stream
 * options carry a ":" prefix and engine arguments "--", whatever prefix the key was saved with.
 * What is refused, dropped or resolved is also checked through the captured log. The calls are
 * static and their state lives in the settings, so tests that touch settings create a TestHome
 * first.
 */
#include "core/config/ForcedUserAgents.h"
#include "core/net/UserAgent.h"
#include "engine/config/MediaOptionPolicy.h"
#include "engine/config/SettingsStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QSettings>
#include <QTest>

using player::VlcEngineConfig;
using player::VlcParam;
namespace policy = player::media_option_policy;

namespace {

// The log and settings checks below spell this id out as pl_1, so changing it means changing those
// strings too.
const QString kId = QStringLiteral("pl_1");

// Asks the same source for the default agent that the expected lists rely on, so a changed default
// text does not break the tests.
QString playerAgent()
{
    return net::user_agent::defaultFor(net::user_agent::Kind::Player);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A test with rows runs once per row, so the TestHome it creates is new for each row
// and nothing saved by one row reaches the next.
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
    void selectedVersion_data();
    void selectedVersion();
    void availableVersionsDescending();
    void engineFolderOnlyForFoundVersions_data();
    void engineFolderOnlyForFoundVersions();
    void logThresholds_data();
    void logThresholds();
    void freshGlobalOptionsWriteNothing();
    void connectTimeoutMigrationRunsOnce_data();
    void connectTimeoutMigrationRunsOnce();
    void instanceArgsOrder();
    void instanceArgsRefuseUnsafeUserKeys();
};

// With nothing saved, the built-in list comes out in a fixed order: the two caching options, then
// the User-Agent.
void TestVlcEngineConfig::builtInOptions()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    const QStringList expected = {QStringLiteral(":network-caching=1500"),
                                  QStringLiteral(":live-caching=1500"),
                                  QStringLiteral(":http-user-agent=") + playerAgent()};
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId), expected);
    // An empty playlist id is valid input and gets the same built-in list.
    QCOMPARE(VlcEngineConfig::buildMediaOptions(QString()), expected);
    QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Debug,
                         QStringLiteral("user-agent resolved playlist=pl_1 source=user-param value=\"%1\"")
                             .arg(playerAgent())));
    // The built-in list carries the default User-Agent itself. Reading writes nothing.
    QVERIFY(!QSettings().contains(QStringLiteral("lumivex/playlist/pl_1/media/seeded")));
}

// A saved list replaces the built-in one instead of being merged with it: live-caching is gone
// from the result although nobody removed it. The User-Agent is the exception and is appended at
// the end when the list has none.
void TestVlcEngineConfig::savedOptionsFormatted()
{
    testsupport::TestHome home;
    // One entry for each formatting rule: "--network-caching" with " 3000 " becomes
    // ":network-caching=3000", an empty value leaves a bare ":deinterlace" without an equals sign,
    // and a key of spaces only drops the entry, value and all.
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

// The order of precedence is the forced agent, then the last non-empty one among the saved
// options, then the default. The source column is the word expected in the log line.
void TestVlcEngineConfig::userAgentSources_data()
{
    QTest::addColumn<QList<VlcParam>>("params");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("source");

    const QList<VlcParam> one = {{QStringLiteral("--http-user-agent"), QStringLiteral("  Mine/1.0  ")}};
    const QList<VlcParam> two = {{QStringLiteral("http-user-agent"), QStringLiteral("First")},
                                 {QStringLiteral(":http-user-agent"), QStringLiteral("Second")}};
    // A saved but empty User-Agent counts as none, so the default is used and the log says
    // "default", not "user-param".
    const QList<VlcParam> blank = {{QStringLiteral("http-user-agent"), QString()}};
    QTest::newRow("user param trimmed") << one << QString() << "Mine/1.0"
                                        << "user-param";
    QTest::newRow("later wins") << two << QString() << "Second"
                                << "user-param";
    QTest::newRow("forced wins") << one << "Forced/2"
                                 << "Forced/2"
                                 << "forced";
    // The empty agent column stands for the default agent, which the test fills in.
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
    // Only the last of the four stored fields is set, and it is the one that reaches the player's
    // options. It is stored before the options are built, since it must override the saved list.
    if (!forced.isEmpty())
        iptv::forced_ua::store({{}, {}, {}, forced});
    VlcEngineConfig::setMediaParams(kId, params);
    const QString expected = agent.isEmpty() ? playerAgent() : agent;
    // Comparing the whole list shows that the option appears once, even when two saved entries or
    // a saved and a forced agent compete.
    QCOMPARE(VlcEngineConfig::buildMediaOptions(kId),
             QStringList{QStringLiteral(":http-user-agent=") + expected});
    QVERIFY(log.contains(
        QStringLiteral("user-agent resolved playlist=pl_1 source=%1 value=\"%2\"").arg(source, expected)));
}

// Keys are judged without their prefix and in any letter case. For most rows the key alone
// decides; demux also depends on its value.
void TestVlcEngineConfig::userOptionsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("passes");
    QTest::newRow("sout") << "--sout"
                          << "1" << false;
    QTest::newRow("sout-keep") << ":sout-keep"
                               << "1" << false;
    QTest::newRow("lua-intf") << "lua-intf"
                              << "1" << false;
    QTest::newRow("extraintf") << "extraintf"
                               << "1" << false;
    QTest::newRow("control intf") << "control-intf"
                                  << "1" << false;
    QTest::newRow("upper case sout") << "SOUT"
                                     << "1" << false;
    QTest::newRow("control") << "--control"
                             << "http" << false;
    QTest::newRow("demux dump writer") << "demux"
                                       << "dump" << false;
    // The value is read as a comma-separated list of modules: "any,DUMP" is refused because one of
    // its names is dump, in whatever case, while "avformat" below passes.
    QTest::newRow("demux dump writer any case") << ":Demux"
                                                << "any,DUMP" << false;
    QTest::newRow("demuxdump file") << "demuxdump-file"
                                    << "/tmp/copy.ts" << false;
    QTest::newRow("demuxdump append") << "demuxdump-append"
                                      << "1" << false;
    QTest::newRow("demux other module") << "demux"
                                        << "avformat" << true;
    QTest::newRow("network caching") << "network-caching"
                                     << "1" << true;
    // Switching Lua off is allowed although lua-intf is refused, so the rule cannot simply look
    // for "lua" anywhere in a key.
    QTest::newRow("no-lua") << "no-lua"
                            << "1" << true;
    QTest::newRow("http-referrer") << "http-referrer"
                                   << "1" << true;
}

// Checks the rule directly and then through the built options, so a policy that is right but no
// longer applied while building would fail here.
void TestVlcEngineConfig::userOptionsRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, passes);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    QCOMPARE(policy::isAllowedFromUser(key, value), passes);
    VlcEngineConfig::setMediaParams(kId, {{key, value}});
    const QStringList options = VlcEngineConfig::buildMediaOptions(kId);
    // The User-Agent is always appended, so an accepted option gives two entries and a refused one
    // leaves a single entry.
    QCOMPARE(options.size(), passes ? 2 : 1);
    QCOMPARE(log.contains(QStringLiteral("player"), logger::Severity::Warning,
                          QStringLiteral("media option refused")),
             !passes);
}

// Playlists get a short list of allowed request headers, much narrower than what the user may set:
// network-caching passes from the user but not from a playlist. An empty key is refused as well.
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

// Control characters are removed, not replaced by spaces, and the text on both sides closes up:
// "Mine/1", a line break and "X-Evil: 1" become "Mine/1X-Evil: 1". The value therefore stays on
// one line and cannot begin a second header.
void TestVlcEngineConfig::headerValuesLoseControlCharacters_data()
{
    QTest::addColumn<QList<VlcParam>>("params");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QStringList>("options");

    const QString agentPrefix = QStringLiteral(":http-user-agent=");
    QTest::newRow("typed user agent")
        << QList<VlcParam>{{QStringLiteral("http-user-agent"), QStringLiteral("Mine/1\r\nX-Evil: 1")}}
        << QString() << QStringList{agentPrefix + QStringLiteral("Mine/1X-Evil: 1")};
    // The forced agent goes through the same cleaning, which covers DEL (0x7f) as well as the
    // characters below a space.
    QTest::newRow("forced user agent") << QList<VlcParam>{} << QStringLiteral("Forced\n/2\x7f")
                                       << QStringList{agentPrefix + QStringLiteral("Forced/2")};
    // Cleaning comes before the test for emptiness: a value made only of control characters ends
    // up empty and falls back to the default, instead of sending an empty User-Agent.
    QTest::newRow("only control characters fall through")
        << QList<VlcParam>{{QStringLiteral("http-user-agent"), QStringLiteral("\r\n\t")}} << QString()
        << QStringList{agentPrefix + playerAgent()};
    // U+0085, a line break outside ASCII, is removed too. The saved options keep their order and
    // the appended User-Agent comes last.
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
    // The resolved User-Agent is written to the log, so a line break left in it would split a log
    // entry in two.
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
}

// Of twelve entries seven become options, in their original order. Plain header names are mapped
// to the libVLC option, so both "Referer" and "http-referrer" give ":http-referrer=". Repeated
// headers are not merged: each accepted entry yields its own option, the later one behind the
// earlier.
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
    QCOMPARE(policy::optionsFromPlaylist(fromPlaylist),
             (QStringList{QStringLiteral(":http-user-agent=Box/1X-Evil: 1"),
                          QStringLiteral(":http-referrer=http://r.example/"),
                          QStringLiteral(":http-origin=http://o.example"), QStringLiteral(":http-cookie=a=b"),
                          QStringLiteral(":http-referrer=http://r2.example/"),
                          QStringLiteral(":http-origin=http://o2.example"),
                          QStringLiteral(":http-user-agent=Box/2")}));
    // Five entries yield no option, yet only four are logged as dropped: sout, network-caching,
    // lua-intf and x-forwarded-for. The http-referer entry has an allowed key, but its lone
    // newline is cleaned down to nothing, and it is left out without such a line.
    QCOMPARE(log.count(QStringLiteral("media option dropped source=playlist")), 4);
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Debug,
                         QStringLiteral("media option dropped source=playlist key=sout")));
}

// Keys that are empty once their prefix is gone are discarded before the limit of twenty is
// applied. If "--" and ":" took up places, the last stored key would be opt-17 instead of opt-19.
// Entries past the limit are cut from the end.
void TestVlcEngineConfig::savingKeepsTwentyNonEmptyKeys()
{
    testsupport::TestHome home;
    QList<VlcParam> params;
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

// Clearing removes one playlist's video settings, nested groups such as eq included, and leaves
// other playlists and the same playlist's media options alone.
void TestVlcEngineConfig::settingsStoreClear()
{
    testsupport::TestHome home;
    {
        // The inner block ends this object before clear() runs, so the checks afterwards read
        // through new QSettings objects.
        QSettings s;
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/videosettings/eq/enabled"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_2/videosettings/seeded"), true);
        s.setValue(QStringLiteral("lumivex/playlist/pl_1/media/seeded"), true);
    }
    // An empty id must not widen the removal to every playlist, and an id with path parts must not
    // reach pl_1 by a detour. Both calls have to leave the seeded keys in place.
    player::settingsstore::clear(QString());
    player::settingsstore::clear(QStringLiteral("../pl_1"));
    QVERIFY(QSettings().contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded")));
    player::settingsstore::clear(kId);
    QSettings s;
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/seeded")));
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/eq/enabled")));
    QVERIFY(s.contains(QStringLiteral("lumivex/playlist/pl_2/videosettings/seeded")));
    QVERIFY(s.contains(QStringLiteral("lumivex/playlist/pl_1/media/seeded")));
}

// Three or four numeric parts are accepted; a single part, five parts, a suffix or a path are not.
// Versions beginning with 4 are turned down even when well formed. Each rejected text gives the
// default version, not an error.
void TestVlcEngineConfig::selectedVersion_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing stored") << QVariant() << "3.0.23";
    QTest::newRow("stored") << QVariant("3.0.21") << "3.0.21";
    QTest::newRow("four parts") << QVariant("3.0.21.1") << "3.0.21.1";
    QTest::newRow("4.x line") << QVariant("4.0.0") << "3.0.23";
    QTest::newRow("starts with 4") << QVariant("42.1") << "3.0.23";
    QTest::newRow("path") << QVariant("../../tmp/x") << "3.0.23";
    QTest::newRow("one part") << QVariant("3") << "3.0.23";
    QTest::newRow("five parts") << QVariant("3.0.1.2.3") << "3.0.23";
    QTest::newRow("suffix") << QVariant("3.0.23-git") << "3.0.23";
}

void TestVlcEngineConfig::selectedVersion()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, selected);
    testsupport::TestHome home;
    // An invalid QVariant marks the row where nothing is written, so the default is reached with
    // no stored key at all.
    if (stored.isValid())
        VlcEngineConfig::setSelectedVersion(stored.toString());
    QCOMPARE(VlcEngineConfig::selectedVersion(), selected);
}

// The list joins the versions found under all roots with the selected one, without duplicates,
// sorted downwards.
void TestVlcEngineConfig::availableVersionsDescending()
{
    testsupport::TestHome home;
    const QString root = home.path() + QStringLiteral("/engine");
    const QString second = home.path() + QStringLiteral("/prefix-engine");
    VlcEngineConfig::setEngineRootsOverride({root, second});
    // Without any engine folder the selected version stands alone.
    QCOMPARE(VlcEngineConfig::availableVersions(), QStringList{QStringLiteral("3.0.23")});

    // 3.0.23 lies in both roots but is listed once, and the upper-case VLC- prefix counts. The
    // folder "vlc-.." has the prefix but no version behind it, and "other" lacks the prefix, so
    // neither is listed.
    for (const QString &dir : {root + "/vlc-3.0.23", root + "/VLC-3.0.3", second + "/vlc-2.2.8",
                               second + "/vlc-3.0.23", root + "/vlc-../x", root + "/other"})
        QVERIFY(QDir().mkpath(dir));
    QFile(root + "/vlc-9.9.9").open(QIODevice::WriteOnly); // a file, not a folder
    // No folder exists for 3.0.21; it appears in the list only because it is selected.
    VlcEngineConfig::setSelectedVersion(QStringLiteral("3.0.21"));
    // Character order, not numeric: 3.0.3 sorts above 3.0.23.
    QCOMPARE(VlcEngineConfig::availableVersions(), (QStringList{"3.0.3", "3.0.23", "3.0.21", "2.2.8"}));
    // The override is set by a static call and does not end with this method, so it is taken back
    // for the tests that follow.
    VlcEngineConfig::setEngineRootsOverride({});
}

void TestVlcEngineConfig::engineFolderOnlyForFoundVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("folder"); // relative to the test home; empty: the system engine
    QTest::newRow("first root") << "3.0.23"
                                << "/engine/vlc-3.0.23";
    QTest::newRow("second root") << "2.2.8"
                                 << "/prefix/vlc-2.2.8";
    // A well-formed version without a folder gives an empty path and does not fall back to the
    // installed 3.0.23. Only text that is no version at all is replaced by the default.
    QTest::newRow("no folder") << "3.0.21"
                               << "";
    // A stored text that is no version never becomes a path: the default
    // version is used instead.
    QTest::newRow("not a version") << "../../vlc-3.0.21"
                                   << "/engine/vlc-3.0.23";
}

void TestVlcEngineConfig::engineFolderOnlyForFoundVersions()
{
    QFETCH(QString, version);
    QFETCH(QString, folder);
    testsupport::TestHome home;
    VlcEngineConfig::setEngineRootsOverride({home.path() + "/engine", home.path() + "/prefix"});
    QVERIFY(QDir().mkpath(home.path() + "/engine/vlc-3.0.23/plugins"));
    QVERIFY(QDir().mkpath(home.path() + "/prefix/vlc-2.2.8/plugins"));
    // This folder has a fitting name but lies beside the two roots, not in one of them. No row
    // expects it as a result.
    QVERIFY(QDir().mkpath(home.path() + "/vlc-3.0.23"));
    {
        // Written straight to the settings key instead of through setSelectedVersion(), so the
        // reading side meets the text exactly as given, path parts included.
        QSettings s;
        s.setValue(QStringLiteral("player/vlc_version"), version);
    }
    const QString expected = folder.isEmpty() ? QString() : home.path() + folder;
    QCOMPARE(VlcEngineConfig::currentEngineDir(), expected);
    // Without an engine folder the plug-in path must be empty too; a bare "/plugins" would point
    // at the root of the file system.
    QCOMPARE(VlcEngineConfig::currentPluginPath(), folder.isEmpty() ? QString() : expected + "/plugins");
    VlcEngineConfig::setEngineRootsOverride({});
}

// The threshold falls as the setting rises, which fits a cut-off on libVLC's severities, where
// debug is 0, warning 3 and error 4; 99 lies above them all. Settings outside 0 to 3 are pulled to
// the nearest end: 9 becomes 3 and -2 becomes 0.
void TestVlcEngineConfig::logThresholds_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("threshold");
    QTest::newRow("off") << 0 << 0 << 99;
    QTest::newRow("errors") << 1 << 1 << 4;
    QTest::newRow("warnings") << 2 << 2 << 3;
    QTest::newRow("everything") << 3 << 3 << 0;
    QTest::newRow("above") << 9 << 3 << 0;
    QTest::newRow("below") << -2 << 0 << 99;
}

void TestVlcEngineConfig::logThresholds()
{
    QFETCH(int, set);
    QFETCH(int, stored);
    QFETCH(int, threshold);
    testsupport::TestHome home;
    VlcEngineConfig::setLogLevel(set);
    // Reads the raw key to show that the value is limited when it is saved, not merely when it is
    // read back.
    QCOMPARE(QSettings().value(QStringLiteral("player/vlc_log_level")).toInt(), stored);
    QCOMPARE(VlcEngineConfig::logLevel(), stored);
    QCOMPARE(VlcEngineConfig::logThreshold(), threshold);
}

// Reading the defaults must not save them or mark the time-out migration as done. The eleven
// entries correspond to the eleven built-in arguments compared in instanceArgsOrder().
void TestVlcEngineConfig::freshGlobalOptionsWriteNothing()
{
    testsupport::TestHome home;
    QCOMPARE(VlcEngineConfig::globalParams(), VlcEngineConfig::defaultGlobalParams());
    QCOMPARE(VlcEngineConfig::globalParams().size(), 11);
    QVERIFY(QSettings().allKeys().isEmpty());
}

// A saved list without a connect time-out gets ipv4-timeout=5000 at its end. One that has it under
// either prefix is left as it is, with its own 900 and its prefix, so the search for the key has
// to ignore prefixes.
void TestVlcEngineConfig::connectTimeoutMigrationRunsOnce_data()
{
    QTest::addColumn<QString>("timeoutKey");
    QTest::addColumn<QList<VlcParam>>("expected");
    const VlcParam caching{QStringLiteral("network-caching"), QStringLiteral("800")};
    QTest::newRow("absent") << QString()
                            << QList<VlcParam>{caching,
                                               {QStringLiteral("ipv4-timeout"), QStringLiteral("5000")}};
    QTest::newRow("dashes") << "--ipv4-timeout"
                            << QList<VlcParam>{caching,
                                               {QStringLiteral("--ipv4-timeout"), QStringLiteral("900")}};
    QTest::newRow("colon") << ":ipv4-timeout"
                           << QList<VlcParam>{caching,
                                              {QStringLiteral(":ipv4-timeout"), QStringLiteral("900")}};
}

void TestVlcEngineConfig::connectTimeoutMigrationRunsOnce()
{
    QFETCH(QString, timeoutKey);
    QFETCH(QList<VlcParam>, expected);
    testsupport::TestHome home;
    QList<VlcParam> saved = {{QStringLiteral("network-caching"), QStringLiteral("800")}};
    if (!timeoutKey.isEmpty())
        saved.append({timeoutKey, QStringLiteral("900")});
    // Saving alone must not mark the migration as done; it is the first read below that runs it.
    VlcEngineConfig::setGlobalParams(saved);

    testsupport::LogCapture log;
    QCOMPARE(VlcEngineConfig::globalParams(), expected);
    QCOMPARE(log.count(QStringLiteral("global params seeded ipv4-timeout=5000")),
             timeoutKey.isEmpty() ? 1 : 0);
    // The mark is set in every row, also where the time-out was already there and nothing was
    // added.
    QVERIFY(QSettings().value(QStringLiteral("player/vlc_global_ipv4_seeded")).toBool());
    // The list as written back, and no second run: a list saved later without
    // the time-out keeps it out.
    QCOMPARE(VlcEngineConfig::globalParams(), expected);
    VlcEngineConfig::setGlobalParams({{QStringLiteral("no-osd"), QString()}});
    QCOMPARE(VlcEngineConfig::globalParams(), (QList<VlcParam>{{QStringLiteral("no-osd"), QString()}}));
    // Matches the shorter text, so a second seeding with any value would raise the count above the
    // one from the first read.
    QCOMPARE(log.count(QStringLiteral("global params seeded")), timeoutKey.isEmpty() ? 1 : 0);
}

// Saved global options replace the built-in arguments as a whole, and the subtitle arguments
// follow after them.
void TestVlcEngineConfig::instanceArgsOrder()
{
    testsupport::TestHome home;
    const QStringList builtIn = {"--ignore-config",
                                 "--intf=dummy",
                                 "--no-osd",
                                 "--no-video-title-show",
                                 "--no-sub-autodetect-file",
                                 "--no-lua",
                                 "--no-metadata-network-access",
                                 "--no-interact",
                                 "--no-snapshot-preview",
                                 "--no-http-reconnect",
                                 "--ipv4-timeout=5000"};
    QCOMPARE(VlcEngineConfig::buildInstanceArgs(), builtIn);

    // Covers trimming of keys and values, a ":" prefix turned into "--", and a value of spaces
    // only that leaves a bare "--no-osd". As the list has its own ipv4-timeout, the migration has
    // nothing to add.
    VlcEngineConfig::setGlobalParams({{QStringLiteral(" --network-caching "), QStringLiteral(" 900 ")},
                                      {QStringLiteral(":no-osd"), QStringLiteral("  ")},
                                      {QStringLiteral("ipv4-timeout"), QStringLiteral("1000")}});
    // This switch alone adds the seven freetype arguments; none of their values is saved here, so
    // the defaults appear. Colours are plain decimal numbers: 16777215 is 0xFFFFFF.
    QSettings().setValue(QStringLiteral("player/subtitles/custom_enabled"), true);
    QCOMPARE(VlcEngineConfig::buildInstanceArgs(),
             (QStringList{"--network-caching=900", "--no-osd", "--ipv4-timeout=1000",
                          "--freetype-rel-fontsize=16", "--freetype-color=16777215", "--freetype-opacity=255",
                          "--freetype-outline-thickness=4", "--freetype-outline-color=0",
                          "--freetype-outline-opacity=255", "--freetype-background-opacity=0"}));
}

// Engine arguments are filtered entry by entry, and a refused one does not discard the rest. intf
// is judged by its value: "dummy" passes and "http" does not. Nine entries go in, two come out,
// and each of the other seven leaves one line in the log.
void TestVlcEngineConfig::instanceArgsRefuseUnsafeUserKeys()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    VlcEngineConfig::setGlobalParams({{QStringLiteral("intf"), QStringLiteral("dummy")},
                                      {QStringLiteral("--sout"), QStringLiteral("#file{dst=/tmp/x}")},
                                      {QStringLiteral("lua-config"), QStringLiteral("x")},
                                      {QStringLiteral("extraintf"), QStringLiteral("http")},
                                      {QStringLiteral("intf"), QStringLiteral("http")},
                                      {QStringLiteral("control"), QStringLiteral("http")},
                                      {QStringLiteral("demux"), QStringLiteral("dump")},
                                      {QStringLiteral("demuxdump-file"), QStringLiteral("/tmp/copy.ts")},
                                      {QStringLiteral("ipv4-timeout"), QStringLiteral("5000")}});
    QCOMPARE(VlcEngineConfig::buildInstanceArgs(), (QStringList{"--intf=dummy", "--ipv4-timeout=5000"}));
    QCOMPARE(log.count(QStringLiteral("engine option refused key=")), 7);
}

// Runs on a QCoreApplication, without a GUI or a display: these tests only read and write
// settings, folders and strings.
QTEST_GUILESS_MAIN(TestVlcEngineConfig)
#include "tst_vlcengineconfig.moc"
