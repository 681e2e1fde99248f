/*
 * Checks what clearing a playlist's cache and clearing its settings remove, and above all what
 * they must leave alone. Before each test, init() creates a database through PlaylistDb, closes it
 * and fills both the file and QSettings with a row or key for each kind of data the tests look at.
 * A test then makes one of the two calls and inspects both stores again. Database checks go
 * through a connection separate from the code under test, so they see only what was really
 * committed to the file.
 */
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "session/maintenance/PlaylistMaintenance.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <climits>

namespace pm = app::playlist_maintenance;

namespace {

const QString kId = QStringLiteral("pl1");

// A connection of the test's own to the playlist file.
class Side
{
public:
    // The object's address is part of the connection name, because Qt keeps connections in a
    // registry shared by the process: two live Side objects under one name would replace each
    // other's connection.
    explicit Side(const QString &path)
        : m_name(QStringLiteral("maint_side_%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Side()
    {
        // The false keeps database() from opening the connection again just to close it. The
        // handle is a temporary that dies with this statement, so removeDatabase() finds no handle
        // still in use.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }
    // Gives an invalid QVariant when the query fails and also when it returns no row. isNull() is
    // true for both, and that is how the tests recognise a deleted meta key.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    int count(const QString &table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }

private:
    QString m_name;
};

// Puts one row in each table the tests count, so every later count is plainly 1 (kept) or 0
// (cleared). A failing QVERIFY leaves only this helper: the test is marked as failed, but init()
// runs on.
void fillDatabase(const QString &path)
{
    Side side(path);
    QVERIFY(
        side.exec(QStringLiteral("INSERT INTO categories (type, name, sort_index) VALUES ('live', 'G', 0)")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO m3u_channels (name, url) VALUES ('A', 'http://h/a.ts')")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'L')")));
    QVERIFY(side.exec(QStringLiteral(
        "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES ('c', 1, 2, 't')")));
    // The meta rows cover three cases: guide keys that follow keepEpg, the sync stamp that goes
    // with the cache, and 'name', which has to survive.
    QVERIFY(side.exec(
        QStringLiteral("INSERT INTO meta (key, value) VALUES ('epg_status', 'complete'), "
                       "('epg_content_hash', 'abc'), ('last_full_sync_at', '123'), ('name', 'N')")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at, url) VALUES "
                                     "('live', 1, 'A', 1, 'http://h/a.ts')")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id, position_secs, "
                                     "duration_secs) VALUES ('movie', 5, 10, 100)")));
}

// Each value differs from the default that a test expects after clearing: 3 against 24 for the
// cache hours, 12 against 6 for the guide hours, 2 against 0 for the shift and 60 against INT_MIN
// for the time zone. Equal values would let a test pass without anything having been removed.
void fillSettings(const QString &id)
{
    iptv::cache_config::Settings cache;
    cache.refreshHours = 3;
    iptv::cache_config::save(id, cache);
    guide::epg_config::Settings epg;
    epg.refreshHours = 12;
    epg.shiftHours = 2;
    epg.tzOffsetMinutes = 60;
    guide::epg_config::save(id, epg);
    QSettings s;
    s.setValue(QStringLiteral("lumivex/playlist/%1/connection/user_agent").arg(id), QStringLiteral("UA"));
    s.setValue(QStringLiteral("lumivex/playlist/%1/videosettings/deinterlace").arg(id), true);
    s.setValue(QStringLiteral("parental/locks/%1").arg(id), QStringList{QStringLiteral("live:1")});
    s.setValue(QStringLiteral("category_hide/list/%1").arg(id), QStringList{QStringLiteral("live:2")});
    // Belongs to a different playlist. It shows that clearing one id does not reach into its
    // neighbours.
    s.setValue(QStringLiteral("lumivex/playlist/other/cache/refresh_hours"), 7);
}

// QSettings has no empty groups, so a group exists exactly when some key lies below it, at
// whatever depth.
bool hasGroup(const QString &group)
{
    QSettings s;
    s.beginGroup(group);
    return !s.allKeys().isEmpty();
}

bool hasKey(const QString &key)
{
    return QSettings().contains(key);
}

} // namespace

class TestPlaylistMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clearCache_data();
    void clearCache();
    void clearSettingsKeepsContent();
    void emptyPublicIdTouchesNothing();
    void unopenableDatabaseStillLosesSettings();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    QString m_path;
};

void TestPlaylistMaintenance::init()
{
    // The home is made before the database is opened and the settings are written, and it lives
    // until cleanup(), so it is in place for the whole test.
    m_home = std::make_unique<testsupport::TestHome>();
    storage::PlaylistDb db;
    QVERIFY(db.open(1, kId));
    // The path is read while the database is open and kept for the tests, which open their own
    // connections to it. The database is closed before the rows are added.
    m_path = db.dbPath();
    db.close();
    fillDatabase(m_path);
    fillSettings(kId);
}

void TestPlaylistMaintenance::cleanup()
{
    m_home.reset();
}

void TestPlaylistMaintenance::clearCache_data()
{
    QTest::addColumn<bool>("keepEpg");
    QTest::newRow("keep guide") << true;
    QTest::newRow("drop guide") << false;
}

void TestPlaylistMaintenance::clearCache()
{
    QFETCH(bool, keepEpg);
    QVERIFY(pm::clearCache(1, kId, keepEpg));
    Side side(m_path);
    QCOMPARE(side.count(QStringLiteral("m3u_channels")), 0);
    QCOMPARE(side.count(QStringLiteral("live_streams")), 0);
    QCOMPARE(side.count(QStringLiteral("categories")), 0);
    QVERIFY(side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'")).isNull());
    // The guide's rows and its status key have to go together or stay together; a status of
    // 'complete' over an empty guide would be a contradiction.
    QCOMPARE(side.count(QStringLiteral("epg_programmes")), keepEpg ? 1 : 0);
    QCOMPARE(side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'epg_status'")).isNull(),
             !keepEpg);
    // Favourites, progress and other meta survive.
    QCOMPARE(side.count(QStringLiteral("favorites")), 1);
    QCOMPARE(side.count(QStringLiteral("watch_progress")), 1);
    QCOMPARE(side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'name'")).toString(),
             QStringLiteral("N"));
    // Only the cache settings group goes.
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/pl1/cache")));
    // fillSettings() stored 3, so reading 24 here proves that the key is gone and load() fell back
    // to its default.
    QCOMPARE(iptv::cache_config::load(kId).refreshHours, 24);
    QVERIFY(hasGroup(QStringLiteral("lumivex/playlist/pl1/epg")));
    QVERIFY(hasGroup(QStringLiteral("lumivex/playlist/pl1/connection")));
    QVERIFY(hasKey(QStringLiteral("lumivex/playlist/other/cache/refresh_hours")));
}

void TestPlaylistMaintenance::clearSettingsKeepsContent()
{
    QVERIFY(pm::clearSettings(1, kId));
    Side side(m_path);
    QCOMPARE(side.count(QStringLiteral("favorites")), 0);
    QCOMPARE(side.count(QStringLiteral("watch_progress")), 0);
    QCOMPARE(side.count(QStringLiteral("m3u_channels")), 1);
    QCOMPARE(side.count(QStringLiteral("epg_programmes")), 1);
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/pl1/connection")));
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/pl1/epg")));
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/pl1/videosettings")));
    QVERIFY(!hasKey(QStringLiteral("parental/locks/pl1")));
    QVERIFY(!hasKey(QStringLiteral("category_hide/list/pl1")));
    QVERIFY(hasGroup(QStringLiteral("lumivex/playlist/pl1/cache"))); // kept
    // With the stored 12, 2 and 60 removed, load() gives the defaults again. INT_MIN is the offset
    // of a playlist that has none set.
    const guide::epg_config::Settings epg = guide::epg_config::load(kId);
    QCOMPARE(epg.refreshHours, 6);
    QCOMPARE(epg.shiftHours, 0);
    QCOMPARE(epg.tzOffsetMinutes, INT_MIN);
}

void TestPlaylistMaintenance::emptyPublicIdTouchesNothing()
{
    // Takes the joined key names before the calls. Both calls must report false for an empty id
    // and leave this list as it was; an id that is empty must not turn into a prefix matching
    // every playlist.
    const QString before = [] {
        QSettings s;
        return s.allKeys().join(u',');
    }();
    QVERIFY(!pm::clearCache(1, QString(), false));
    QVERIFY(!pm::clearSettings(1, QString()));
    QSettings s;
    QCOMPARE(s.allKeys().join(u','), before);
}

void TestPlaylistMaintenance::unopenableDatabaseStillLosesSettings()
{
    const QString id = QStringLiteral("broken");
    // Settings are written for an id that has no database yet, since init() made one only for kId.
    fillSettings(id);
    const QString path = storage::PlaylistDb::dbPathFor(id);
    QVERIFY(!path.isEmpty());
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be: SQLite cannot open it
    // Both calls return false because the database part fails, yet the settings part is still
    // carried out. A caller may therefore not read false as "nothing was changed".
    QVERIFY(!pm::clearCache(2, id, true));
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/broken/cache")));
    QVERIFY(!pm::clearSettings(2, id));
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/broken/connection")));
    QVERIFY(!hasGroup(QStringLiteral("lumivex/playlist/broken/epg")));
    QVERIFY(!hasKey(QStringLiteral("parental/locks/broken")));
    QVERIFY(!hasKey(QStringLiteral("category_hide/list/broken")));
}

QTEST_GUILESS_MAIN(TestPlaylistMaintenance)
#include "tst_playlistmaintenance.moc"
