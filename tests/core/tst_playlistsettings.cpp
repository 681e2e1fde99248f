/*
 * Exercises the settings stored for one playlist: connection, guide, cache and mode, each in a
 * group of its own under lumivex/playlist and the playlist id. The tests call the load, save, seed
 * and clear functions and then look at the raw keys, because the areas differ in what they write.
 * Saving a connection removes most keys that hold no value, while saving the guide writes them
 * all, and seeding a connection takes over just two fields. The last test passes ids that name no
 * usable playlist and expects the settings file to stay the same byte for byte.
 */
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "core/config/PlaylistMode.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <climits>

using namespace testsupport;

namespace {

// The id is also written out in conn() and in the raw keys of the tests, so it cannot be changed
// here alone.
const QString kId = QStringLiteral("pl1");

// Gives the full key of a connection setting of pl1: ua_epg becomes
// lumivex/playlist/pl1/connection/ua_epg.
QString conn(const char *name)
{
    return QStringLiteral("lumivex/playlist/pl1/connection/") + QLatin1String(name);
}

// A file that cannot be opened reads as empty, so a caller that compares two readings has to make
// sure the first one was not empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own TestHome and can therefore start from settings without any keys.
class tst_PlaylistSettings : public QObject
{
    Q_OBJECT

private slots:
    void connectionDefaults();
    void connectionSaveWritesOrRemovesPerKey();
    void connectionLoadOrSeedSeedsOnlyFormatAndHost();
    void connectionClearKeepsOtherGroups();
    void epgSaveWritesEveryKey();
    void epgLoadOrSeedKeepsStoredValues();
    void epgDefaultsAndTypes();
    void cacheRoundTripAndSeed();
    void apiSupportSeedsOnce();
    void noPlaylistTouchesNothing_data();
    void noPlaylistTouchesNothing();
};

void tst_PlaylistSettings::connectionDefaults()
{
    TestHome home;
    const auto s = iptv::connection_config::load(kId);
    QCOMPARE(s.streamFormat, QStringLiteral("ts"));
    QCOMPARE(s.hostSource, QStringLiteral("input"));
    QVERIFY(s.uaXtream.isEmpty() && s.uaEpg.isEmpty() && s.uaImages.isEmpty() && s.uaPlayer.isEmpty());
    QCOMPARE(s.timeoutXtream, 0);
    QCOMPARE(s.timeoutEpg, 0);
    QCOMPARE(s.timeoutImages, 0);
    QCOMPARE(s.allowInvalidCerts, false);
    // A plain load stores nothing, unlike loadOrSeed. The defaults above come from the code and
    // not from keys written on the way.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_PlaylistSettings::connectionSaveWritesOrRemovesPerKey()
{
    TestHome home;
    iptv::connection_config::Settings s;
    s.streamFormat = QStringLiteral("m3u8");
    s.hostSource = QString();
    s.uaXtream = QStringLiteral("X/1");
    s.uaEpg = QStringLiteral("E/1");
    s.uaImages = QStringLiteral("I/1");
    s.uaPlayer = QStringLiteral("P/1");
    s.timeoutXtream = 5;
    s.timeoutEpg = 6;
    s.timeoutImages = 7;
    s.allowInvalidCerts = true;
    iptv::connection_config::save(kId, s);
    QCOMPARE(iptv::connection_config::load(kId).uaEpg, QStringLiteral("E/1"));
    QCOMPARE(QSettings().value(conn("timeout_images")).toInt(), 7);
    QCOMPARE(QSettings().value(conn("allow_invalid_certs")).toBool(), true);

    s.uaEpg.clear();
    s.timeoutImages = 0;
    // A negative timeout is handled like 0: its key, which held 6 after the first save, is
    // removed.
    s.timeoutEpg = -4;
    s.allowInvalidCerts = false;
    iptv::connection_config::save(kId, s);
    QSettings q;
    // The first save had written these four keys, so their absence shows that save removes old
    // values and does not merely skip empty ones.
    QVERIFY(!q.contains(conn("ua_epg")));
    QVERIFY(!q.contains(conn("timeout_images")));
    QVERIFY(!q.contains(conn("timeout_epg")));
    QVERIFY(!q.contains(conn("allow_invalid_certs")));
    QCOMPARE(q.value(conn("ua_xtream")).toString(), QStringLiteral("X/1"));
    QCOMPARE(q.value(conn("timeout_xtream")).toInt(), 5);
    // Format and host source are written as they are, even when empty.
    QVERIFY(q.contains(conn("host_source")));
    QCOMPARE(q.value(conn("host_source")).toString(), QString());
    QCOMPARE(q.value(conn("stream_format")).toString(), QStringLiteral("m3u8"));

    const auto back = iptv::connection_config::load(kId);
    QCOMPARE(back.uaEpg, QString());
    QCOMPARE(back.timeoutImages, 0);
    // The key exists with an empty text, so load returns the empty text and not the default input.
    // The default applies when the key is missing.
    QCOMPARE(back.hostSource, QString());
}

void tst_PlaylistSettings::connectionLoadOrSeedSeedsOnlyFormatAndHost()
{
    TestHome home;
    // Stores the format alone, so one call of loadOrSeed shows both cases: compat wins over the
    // seed's m3u8, and the missing host source is taken from the seed and stored.
    QSettings().setValue(conn("stream_format"), QStringLiteral("compat"));
    iptv::connection_config::Settings seed;
    seed.streamFormat = QStringLiteral("m3u8");
    seed.hostSource = QStringLiteral("api");
    seed.uaXtream = QStringLiteral("Seed/1");
    seed.timeoutEpg = 9;
    seed.allowInvalidCerts = true;
    const auto s = iptv::connection_config::loadOrSeed(kId, seed);
    QCOMPARE(s.streamFormat, QStringLiteral("compat"));
    QCOMPARE(s.hostSource, QStringLiteral("api"));
    // The seed's other fields are dropped, both in the result and in the store: the timeout of 9
    // comes back as 0. A caller that wants them kept has to use save.
    QCOMPARE(s.uaXtream, QString());
    QCOMPARE(s.timeoutEpg, 0);
    QCOMPARE(s.allowInvalidCerts, false);
    QSettings q;
    QCOMPARE(q.value(conn("stream_format")).toString(), QStringLiteral("compat"));
    QCOMPARE(q.value(conn("host_source")).toString(), QStringLiteral("api"));
    QVERIFY(!q.contains(conn("ua_xtream")));
    QVERIFY(!q.contains(conn("timeout_epg")));
    QVERIFY(!q.contains(conn("allow_invalid_certs")));
}

void tst_PlaylistSettings::connectionClearKeepsOtherGroups()
{
    TestHome home;
    iptv::connection_config::Settings c;
    c.uaEpg = QStringLiteral("E");
    iptv::connection_config::save(kId, c);
    // A key the Settings type does not know. It has to vanish too, so clear must remove the whole
    // group and not a list of known names.
    QSettings().setValue(conn("unknown_future_key"), 1);
    // Saving plain defaults is enough to create the guide and cache groups, which the list of
    // remaining groups below relies on.
    guide::epg_config::save(kId, {});
    iptv::cache_config::save(kId, {});
    iptv::playlist_mode::setApiSupport(kId, true);
    iptv::connection_config::save(QStringLiteral("pl2"), c);

    iptv::connection_config::clear(kId);
    QSettings q;
    QVERIFY(q.childKeys().isEmpty());
    q.beginGroup(QStringLiteral("lumivex/playlist/pl1"));
    // A group shows up here as long as it holds a key. One survivor, such as the unknown key,
    // would bring connection back into the list.
    QCOMPARE(q.childGroups(),
             (QStringList{QStringLiteral("cache"), QStringLiteral("epg"), QStringLiteral("mode")}));
    q.endGroup();
    QCOMPARE(iptv::connection_config::load(QStringLiteral("pl2")).uaEpg, QStringLiteral("E"));
}

void tst_PlaylistSettings::epgSaveWritesEveryKey()
{
    TestHome home;
    guide::epg_config::Settings s;
    // An empty address is stored as well. Here an empty or default value does not remove its key,
    // in contrast to most connection settings.
    s.url.clear();
    guide::epg_config::save(kId, s);
    QSettings q;
    q.beginGroup(QStringLiteral("lumivex/playlist/pl1/epg"));
    QCOMPARE(q.childKeys().size(), 7);
    QVERIFY(q.contains(QStringLiteral("url")));
    QCOMPARE(q.value(QStringLiteral("url")).toString(), QString());
    // The default offset goes into the store as it is and has to survive the way through text and
    // back to int.
    QCOMPARE(q.value(QStringLiteral("tz_offset_minutes")).toInt(), INT_MIN);
}

void tst_PlaylistSettings::epgLoadOrSeedKeepsStoredValues()
{
    TestHome home;
    QSettings().setValue(QStringLiteral("lumivex/playlist/pl1/epg/source"), QStringLiteral("external"));
    guide::epg_config::Settings seed;
    seed.source = QStringLiteral("internal");
    seed.refreshHours = 12;
    seed.enabled = false;
    // Seeding works key by key: the stored source stays external, while refresh hours and the
    // enabled flag come from the seed and are written at once.
    const auto s = guide::epg_config::loadOrSeed(kId, seed);
    QCOMPARE(s.source, QStringLiteral("external"));
    QCOMPARE(s.refreshHours, 12);
    QCOMPARE(s.enabled, false);
    QSettings q;
    QCOMPARE(q.value(QStringLiteral("lumivex/playlist/pl1/epg/source")).toString(),
             QStringLiteral("external"));
    QCOMPARE(q.value(QStringLiteral("lumivex/playlist/pl1/epg/refresh_hours")).toInt(), 12);
    QCOMPARE(q.value(QStringLiteral("lumivex/playlist/pl1/epg/enabled")).toBool(), false);
    // The seed left this field at its default, yet it is stored too. After seeding, later changes
    // to the built-in defaults no longer reach this playlist.
    QVERIFY(q.contains(QStringLiteral("lumivex/playlist/pl1/epg/tz_offset_minutes")));
}

void tst_PlaylistSettings::epgDefaultsAndTypes()
{
    TestHome home;
    const auto d = guide::epg_config::load(kId);
    QCOMPARE(d.source, QStringLiteral("internal"));
    QCOMPARE(d.refreshHours, 6);
    QCOMPARE(d.shiftHours, 0);
    QCOMPARE(d.enabled, true);
    QCOMPARE(d.showOnCards, true);
    QCOMPARE(d.tzOffsetMinutes, INT_MIN);
    // A text that is no number reads as 0, not as the default.
    QSettings().setValue(QStringLiteral("lumivex/playlist/pl1/epg/refresh_hours"), QStringLiteral("soon"));
    QCOMPARE(guide::epg_config::load(kId).refreshHours, 0);
    guide::epg_config::clear(kId);
    // Shows two things: clear removed the key set by hand, and the two loads before it wrote none
    // of their own.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_PlaylistSettings::cacheRoundTripAndSeed()
{
    TestHome home;
    QCOMPARE(iptv::cache_config::load(kId).refreshHours, 24);
    iptv::cache_config::Settings seed;
    seed.refreshHours = -2; // not clamped here
    seed.silentSync = true;
    const auto s = iptv::cache_config::loadOrSeed(kId, seed);
    QCOMPARE(s.refreshHours, -2);
    // Reads the store again, so the seed was saved and not just handed back.
    QCOMPARE(iptv::cache_config::load(kId).silentSync, true);
    iptv::cache_config::Settings changed;
    changed.refreshOnEveryOpen = true;
    // Saves the whole set, not the one field that was changed: refreshHours goes from -2 back to
    // 24 and silentSync from true to false. To change a single field, load the settings first and
    // save them with the change.
    iptv::cache_config::save(kId, changed);
    const auto back = iptv::cache_config::load(kId);
    QCOMPARE(back.refreshHours, 24);
    QCOMPARE(back.refreshOnEveryOpen, true);
    QCOMPARE(back.silentSync, false);
    iptv::cache_config::clear(kId);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_PlaylistSettings::apiSupportSeedsOnce()
{
    TestHome home;
    // Despite reading like a getter, this call stores its second argument when the key is missing.
    // The first caller therefore decides: false is stored here, and the true passed two lines down
    // has no effect. Afterwards setApiSupport is the way to change it.
    QCOMPARE(iptv::playlist_mode::apiSupport(kId, false), false);
    QVERIFY(QSettings().contains(QStringLiteral("lumivex/playlist/pl1/mode/api_support")));
    QCOMPARE(iptv::playlist_mode::apiSupport(kId, true), false);
    iptv::playlist_mode::setApiSupport(kId, true);
    QCOMPARE(iptv::playlist_mode::apiSupport(kId, false), true);
}

void tst_PlaylistSettings::noPlaylistTouchesNothing_data()
{
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<bool>("warns");
    // The empty id is turned away without a message; the other rows must log one.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << true;
    QTest::newRow("dots") << QStringLiteral("..") << true;
    QTest::newRow("blank") << QStringLiteral("a b") << true;
    QTest::newRow("too long") << QString(65, QLatin1Char('a')) << true;
    // A letter outside ASCII is refused as well, although pl alone would pass.
    QTest::newRow("unicode") << QStringLiteral("pl\u00e9") << true;
}

void tst_PlaylistSettings::noPlaylistTouchesNothing()
{
    QFETCH(QString, publicId);
    QFETCH(bool, warns);
    TestHome home;
    {
        // The inner block ends the life of this object, which writes its values to the file before
        // the bytes are read below.
        QSettings s;
        s.setValue(QStringLiteral("ui/keep"), 1);
        // Values of another playlist, so a refused id that reached beyond its own group would show
        // up in the comparison.
        s.setValue(QStringLiteral("lumivex/playlist/a/connection/ua_epg"), QStringLiteral("E"));
        s.setValue(QStringLiteral("lumivex/playlist/a/epg/source"), QStringLiteral("external"));
    }
    const QString file = home.settingsFile();
    const QByteArray before = fileBytes(file);
    QVERIFY(!before.isEmpty());

    LogCapture log;
    iptv::connection_config::Settings c;
    c.uaEpg = QStringLiteral("X");
    iptv::connection_config::save(publicId, c);
    iptv::connection_config::clear(publicId);
    QCOMPARE(iptv::connection_config::load(publicId).uaEpg, QString());
    // With a refused id the seed comes back whole, user agent included. For a valid id the same
    // call would drop that field, as the seeding test above shows.
    QCOMPARE(iptv::connection_config::loadOrSeed(publicId, c).uaEpg, QStringLiteral("X"));
    guide::epg_config::Settings e;
    e.source = QStringLiteral("seeded");
    guide::epg_config::save(publicId, e);
    guide::epg_config::clear(publicId);
    QCOMPARE(guide::epg_config::load(publicId).source, QStringLiteral("internal"));
    QCOMPARE(guide::epg_config::loadOrSeed(publicId, e).source, QStringLiteral("seeded"));
    iptv::cache_config::save(publicId, {});
    iptv::cache_config::clear(publicId);
    QCOMPARE(iptv::cache_config::loadOrSeed(publicId, {}).refreshHours, 24);
    // The fallback is returned but not stored, since there is no playlist to store it for.
    QCOMPARE(iptv::playlist_mode::apiSupport(publicId, true), true);
    iptv::playlist_mode::setApiSupport(publicId, false);

    QCOMPARE(fileBytes(file), before);
    // Compares in both directions: the refused ids have to log the message, and the empty id must
    // not.
    QCOMPARE(log.contains(QStringLiteral("invalid public id refused")), warns);
}

// The test class is defined in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_GUILESS_MAIN(tst_PlaylistSettings)
#include "tst_playlistsettings.moc"
