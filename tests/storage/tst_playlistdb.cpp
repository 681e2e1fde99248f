/*
 * Checks the life of a playlist's SQLite file under PlaylistDb: how an identifier becomes a path,
 * and how the file is created, migrated, shared between objects and deleted. Each test sets up its
 * own TestHome before it touches a database, so no test sees another's files. PlaylistDb does the
 * work, a SideConnection then reads the file independently, and LogCapture shows which path the
 * code took where the result alone would not. The migration tests build a file at an older
 * version, open it and compare its schema with that of a freshly created one.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "storage/SchemaMigrations.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// Rebuilds the name under which PlaylistDb registers its connection with Qt, so the tests can look
// it up or check that it is gone. It holds the address of the object, so two objects with the same
// identifier get different names. The format has to stay the same as the one PlaylistDb uses.
QString connectionNameOf(const PlaylistDb &db, const QString &publicId)
{
    return QStringLiteral("iptv_playlist_%1_%2").arg(publicId).arg(reinterpret_cast<quintptr>(&db));
}

// The schema objects of a file as SQLite keeps them, name -> sql.
QMap<QString, QString> schemaOf(const QString &path)
{
    // The type is part of the key, as in "table:categories" or "index:idx_series_name". Objects
    // named sqlite_ are left out, as SQLite makes those for itself. The map sorts by key, so two
    // files compare equal whatever order their objects were created in.
    SideConnection side(path);
    QMap<QString, QString> out;
    for (const auto &row : side.rows(QStringLiteral("SELECT type || ':' || name, sql FROM sqlite_master "
                                                    "WHERE name NOT LIKE 'sqlite_%' ORDER BY name")))
        out.insert(row.at(0).toString(), row.at(1).toString());
    return out;
}

QStringList columnsOf(SideConnection &side, const QString &table)
{
    QStringList out;
    for (const auto &row : side.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        QString text = row.at(1).toString() + QLatin1Char(' ') + row.at(2).toString();
        if (row.at(3).toInt())
            text += QStringLiteral(" notnull");
        // The default comes back as the SQL text of the declaration, so an empty string appears as
        // two quotes: default=''. NULL means that the column declares none.
        if (!row.at(4).isNull())
            text += QStringLiteral(" default=") + row.at(4).toString();
        out << text;
    }
    return out;
}

// The index names a file must have at the current version. tableTextsAreExact() fails both when
// one of these is absent and when the file has an index that is neither here nor among the
// supplementary ones, so a new schema index has to be added here and to the map in
// schemaIsAsSpecified().
const QStringList kSchemaIndexes = {"idx_categories_type",
                                    "idx_live_streams_name",
                                    "idx_vod_streams_name",
                                    "idx_series_name",
                                    "idx_m3u_channels_category",
                                    "idx_m3u_channels_name",
                                    "idx_content_categories_lookup",
                                    "idx_favorites_type",
                                    "idx_favorites_added",
                                    "idx_epg_programmes_start",
                                    "idx_epg_programmes_channel_start_stop",
                                    "idx_watch_progress_series",
                                    "idx_live_streams_folded",
                                    "idx_vod_streams_folded",
                                    "idx_series_folded",
                                    "idx_m3u_channels_folded"};

// Creates the file or cuts an existing one down to a single byte. A QVERIFY that fails in here
// marks the test as failed but returns only from this helper, so the caller carries on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

// There is no init() here: every test declares its TestHome before its PlaylistDb. C++ destroys
// locals in reverse order, so the database is gone before its folder is, and new tests should keep
// to that order.
class PlaylistDbTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pathsFollowTheIdentifier()
    {
        testsupport::TestHome home;
        QCOMPARE(PlaylistDb::dbPathFor(QString()), QString());
        // Letters, digits, underscore and hyphen are accepted and go into the file name unchanged.
        QCOMPARE(PlaylistDb::dbPathFor(QStringLiteral("ab_C-9")),
                 home.dataDir() + QStringLiteral("/playlists/ab_C-9.sqlite"));
        // Identifiers that could leave the folder or are too long name no file.
        QCOMPARE(PlaylistDb::dbPathFor(QStringLiteral("../evil")), QString());
        QCOMPARE(PlaylistDb::dbPathFor(QStringLiteral("a b")), QString());
        // The limit is 64 characters: 65 name no file, and the next line shows that 64 still do.
        QCOMPARE(PlaylistDb::dbPathFor(QString(65, QLatin1Char('a'))), QString());
        QVERIFY(!PlaylistDb::dbPathFor(QString(64, QLatin1Char('a'))).isEmpty());
        // Asking for a path has no side effect; the folder is not created by it.
        QVERIFY(!QFileInfo::exists(home.dataDir() + QStringLiteral("/playlists")));
    }

    void openRefusesAnInvalidIdentifier()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        PlaylistDb db;
        QVERIFY(!db.open(1, QStringLiteral("../../outside")));
        QVERIFY(!db.isOpen());
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Warning,
                             QStringLiteral("open refused")));
        // The refusal comes before the folder is made, so a rejected identifier leaves no trace on
        // disk.
        QVERIFY(!QFileInfo::exists(home.dataDir() + QStringLiteral("/playlists")));
        // Where the identifier would have led: from playlists, two steps up and then
        // outside.sqlite, which is one step above the data folder.
        QVERIFY(!QFileInfo::exists(home.dataDir() + QStringLiteral("/../outside.sqlite")));
    }

    void removeDbFile()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        // An empty identifier returns false without a log line, whereas an invalid one, tested
        // further down, is refused with a message.
        QVERIFY(!PlaylistDb::removeDbFile(QString()));
        QVERIFY(log.messages(QStringLiteral("database")).isEmpty());

        // Missing file: success.
        QVERIFY(PlaylistDb::removeDbFile(QStringLiteral("nothere")));
        // The message is the same as for a real deletion, because the result is the same: after
        // the call there is no such file.
        QVERIFY(log.contains(QStringLiteral("cache file deleted path=\"%1\"")
                                 .arg(PlaylistDb::dbPathFor(QStringLiteral("nothere")))));

        // A file with its companions.
        QDir().mkpath(home.dataDir() + QStringLiteral("/playlists"));
        const QString path = PlaylistDb::dbPathFor(QStringLiteral("p1"));
        // One-byte files are enough, since deletion goes by name and does not look inside. The
        // -wal and -shm files are the ones SQLite keeps beside a database in WAL mode, so they
        // have to go together with it.
        touch(path);
        touch(path + QStringLiteral("-wal"));
        touch(path + QStringLiteral("-shm"));
        QVERIFY(PlaylistDb::removeDbFile(QStringLiteral("p1")));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));

        // An invalid identifier touches nothing, even where a file matches.
        const QString outside = home.dataDir() + QStringLiteral("/victim.sqlite");
        // "../victim" taken from the playlists folder would lead exactly to this file, so its
        // survival shows that the identifier was rejected and not merely that nothing was found.
        touch(outside);
        QVERIFY(!PlaylistDb::removeDbFile(QStringLiteral("../victim")));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(log.contains(QStringLiteral("cache file delete refused")));

        // A directory in the file's place cannot be removed: false after the retries.
        const QString dirPath = PlaylistDb::dbPathFor(QStringLiteral("isdir"));
        QVERIFY(QDir().mkpath(dirPath));
        QVERIFY(!PlaylistDb::removeDbFile(QStringLiteral("isdir")));
        // The directory bears the full name of the database file, isdir.sqlite, so it meets the
        // deletion at the very path it works on, and it is left in place.
        QVERIFY(QFileInfo(dirPath).isDir());
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Warning,
                             QStringLiteral("cache file delete failed path=\"%1\"").arg(dirPath)));
    }

    void freshFileGetsEveryVersion()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        // Lower bound for the applied_at stamps checked below, taken before the file exists.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        PlaylistDb db;
        QVERIFY(db.open(7, QStringLiteral("fresh")));
        QVERIFY(db.isOpen());
        QCOMPARE(db.dbPath(), PlaylistDb::dbPathFor(QStringLiteral("fresh")));
        // A new file counts as version 0 and goes through the same steps as an old one; there is
        // no separate way of creating the current schema.
        QVERIFY(log.contains(QStringLiteral("migrating schema from=0 to=9")));
        QVERIFY(log.contains(QStringLiteral("opened path=%1 schema=v9").arg(db.dbPath())));

        SideConnection side(db.dbPath());
        const auto versions =
            side.rows(QStringLiteral("SELECT version, applied_at FROM schema_version ORDER BY version"));
        // One row per step, numbered 1 to 9 without gaps, so the table is a record of each step
        // and not just of the latest version.
        QCOMPARE(versions.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(versions.at(i).at(0).toInt(), i + 1);
            const qint64 stamp = versions.at(i).at(1).toLongLong();
            QVERIFY(stamp >= before && stamp <= QDateTime::currentMSecsSinceEpoch());
        }
        // WAL mode is stored in the file itself, which is why a different connection can see it.
        QCOMPARE(side.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

        // The GUI connection runs with foreign keys on.
        QSqlDatabase conn = QSqlDatabase::database(connectionNameOf(db, QStringLiteral("fresh")), false);
        // The lookup passes false so that it does not open the connection itself: it has to be
        // open already. Foreign keys are a setting of each connection and not of the file, so the
        // side connection could not answer this question.
        QVERIFY(conn.isOpen());
        QSqlQuery q(conn);
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void schemaIsAsSpecified()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("schema")));
        SideConnection side(db.dbPath());

        // The lists fix the order of the columns as well as their types, so a column inserted in
        // the middle fails the test even if its declaration is right.
        QCOMPARE(columnsOf(side, QStringLiteral("schema_version")),
                 QStringList({"version INTEGER notnull", "applied_at INTEGER notnull"}));
        QCOMPARE(columnsOf(side, QStringLiteral("meta")), QStringList({"key TEXT notnull", "value TEXT"}));
        QCOMPARE(
            columnsOf(side, QStringLiteral("categories")),
            QStringList({"id INTEGER notnull", "xtream_id INTEGER", "type TEXT notnull", "name TEXT notnull",
                         "parent_id INTEGER notnull default=0", "sort_index INTEGER notnull default=0"}));
        QCOMPARE(columnsOf(side, QStringLiteral("live_streams")),
                 QStringList({"id INTEGER notnull", "stream_id INTEGER notnull", "num INTEGER", "name TEXT",
                              "stream_type TEXT", "stream_icon TEXT", "epg_channel_id TEXT", "added INTEGER",
                              "category_id INTEGER", "category_ids_json TEXT", "custom_sid INTEGER",
                              "tv_archive INTEGER", "direct_source TEXT", "tv_archive_duration INTEGER",
                              "folded_name TEXT"}));
        QCOMPARE(columnsOf(side, QStringLiteral("vod_streams")),
                 QStringList({"id INTEGER notnull", "stream_id INTEGER notnull", "num INTEGER", "name TEXT",
                              "title TEXT", "year TEXT", "stream_type TEXT", "stream_icon TEXT",
                              "rating REAL", "rating_5based REAL", "added INTEGER", "category_id INTEGER",
                              "category_ids_json TEXT", "container_extension TEXT", "custom_sid TEXT",
                              "direct_source TEXT", "folded_name TEXT"}));
        QCOMPARE(columnsOf(side, QStringLiteral("series")), QStringList({"id INTEGER notnull",
                                                                         "series_id INTEGER notnull",
                                                                         "num INTEGER",
                                                                         "name TEXT",
                                                                         "title TEXT",
                                                                         "year TEXT",
                                                                         "stream_type TEXT",
                                                                         "cover TEXT",
                                                                         "plot TEXT",
                                                                         "cast TEXT",
                                                                         "director TEXT",
                                                                         "genre TEXT",
                                                                         "release_date INTEGER",
                                                                         "last_modified INTEGER",
                                                                         "rating REAL",
                                                                         "rating_5based REAL",
                                                                         "backdrop_paths_json TEXT",
                                                                         "youtube_trailer TEXT",
                                                                         "episode_run_time INTEGER",
                                                                         "category_id INTEGER",
                                                                         "folded_name TEXT"}));
        QCOMPARE(columnsOf(side, QStringLiteral("m3u_channels")),
                 QStringList({"id INTEGER notnull",
                              "category_id INTEGER",
                              "sort_index INTEGER notnull default=0",
                              "duration REAL",
                              "name TEXT",
                              "url TEXT",
                              "kind TEXT",
                              "season_number INTEGER",
                              "episode_number INTEGER",
                              "tvg_id TEXT",
                              "tvg_name TEXT",
                              "tvg_logo TEXT",
                              "tvg_chno TEXT",
                              "tvg_shift TEXT",
                              "tvg_language TEXT",
                              "tvg_country TEXT",
                              "tvg_url TEXT",
                              "group_title TEXT",
                              "ext_grp TEXT",
                              "extras_json TEXT",
                              "http_user_agent TEXT",
                              "http_referrer TEXT",
                              "http_cookie TEXT",
                              "http_headers_json TEXT",
                              "kodi_props_json TEXT",
                              "folded_name TEXT"}));
        QCOMPARE(
            columnsOf(side, QStringLiteral("content_categories")),
            QStringList({"type TEXT notnull", "xtream_id INTEGER notnull", "category_id INTEGER notnull"}));
        // The id here has no "notnull", unlike in most other tables, because its declaration says
        // only INTEGER PRIMARY KEY.
        QCOMPARE(columnsOf(side, QStringLiteral("favorites")),
                 QStringList({"id INTEGER", "type TEXT notnull", "xtream_id INTEGER notnull",
                              "name TEXT notnull default=''", "icon_url TEXT notnull default=''",
                              "added_at INTEGER notnull default=0", "url TEXT notnull default=''"}));
        QCOMPARE(columnsOf(side, QStringLiteral("epg_programmes")),
                 QStringList({"id INTEGER notnull", "channel_id TEXT notnull", "start_utc INTEGER notnull",
                              "stop_utc INTEGER", "title TEXT", "description TEXT"}));
        QCOMPARE(
            columnsOf(side, QStringLiteral("watch_progress")),
            QStringList({"type TEXT notnull", "xtream_id INTEGER notnull",
                         "series_id INTEGER notnull default=0", "position_secs INTEGER notnull default=0",
                         "duration_secs INTEGER notnull default=0", "updated_at INTEGER notnull default=0"}));

        const auto schema = schemaOf(db.dbPath());
        // Uniqueness goes by the provider's id, so two categories of a type may have the same
        // name. Rows whose xtream_id is NULL do not collide either, as SQLite treats NULLs in a
        // UNIQUE constraint as different from each other.
        QVERIFY(schema.value(QStringLiteral("table:categories"))
                    .contains(QStringLiteral("UNIQUE (type, xtream_id)")));
        // Deleting a category leaves its channels in place without a group. It takes effect only
        // on connections with foreign keys switched on, which freshFileGetsEveryVersion() checks.
        QVERIFY(schema.value(QStringLiteral("table:m3u_channels"))
                    .contains(QStringLiteral("REFERENCES categories(id) ON DELETE SET NULL")));
        QVERIFY(!schema.contains(QStringLiteral("table:categories_v6")));
        // The map is searched for the whole key, so the longer name
        // idx_epg_programmes_channel_start_stop, which must exist, does not count as a match.
        QVERIFY(!schema.contains(QStringLiteral("index:idx_epg_programmes_channel_start")));
        // No generated column survives step 8.
        QVERIFY(!schema.value(QStringLiteral("table:live_streams")).contains(QStringLiteral("GENERATED")));
        const QMap<QString, QString> indexes = {
            {"idx_categories_type", "CREATE INDEX idx_categories_type ON categories(type)"},
            {"idx_live_streams_name", "CREATE INDEX idx_live_streams_name ON live_streams(name)"},
            {"idx_vod_streams_name", "CREATE INDEX idx_vod_streams_name ON vod_streams(name)"},
            {"idx_series_name", "CREATE INDEX idx_series_name ON series(name)"},
            {"idx_m3u_channels_category",
             "CREATE INDEX idx_m3u_channels_category ON m3u_channels(category_id)"},
            {"idx_m3u_channels_name", "CREATE INDEX idx_m3u_channels_name ON m3u_channels(name)"},
            {"idx_content_categories_lookup",
             "CREATE INDEX idx_content_categories_lookup ON content_categories(type, category_id)"},
            {"idx_favorites_type", "CREATE INDEX idx_favorites_type ON favorites(type)"},
            {"idx_favorites_added", "CREATE INDEX idx_favorites_added ON favorites(added_at DESC)"},
            {"idx_epg_programmes_start",
             "CREATE INDEX idx_epg_programmes_start ON epg_programmes(start_utc)"},
            {"idx_epg_programmes_channel_start_stop", "CREATE INDEX idx_epg_programmes_channel_start_stop ON "
                                                      "epg_programmes(channel_id, start_utc, stop_utc)"},
            {"idx_watch_progress_series",
             "CREATE INDEX idx_watch_progress_series ON watch_progress(series_id)"},
            {"idx_live_streams_folded", "CREATE INDEX idx_live_streams_folded ON live_streams(folded_name)"},
            {"idx_vod_streams_folded", "CREATE INDEX idx_vod_streams_folded ON vod_streams(folded_name)"},
            {"idx_series_folded", "CREATE INDEX idx_series_folded ON series(folded_name)"},
            {"idx_m3u_channels_folded", "CREATE INDEX idx_m3u_channels_folded ON m3u_channels(folded_name)"},
        };
        // A missing index yields an empty string and so fails the comparison too. This loop does
        // not notice extra indexes; tableTextsAreExact() does.
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
            QCOMPARE(schema.value(QStringLiteral("index:") + it.key()), it.value());
        // Nothing in the schema changes data behind a statement's back or hides a table behind a
        // view.
        QCOMPARE(side.scalar(QStringLiteral(
                                 "SELECT COUNT(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"))
                     .toInt(),
                 0);
    }

    void tableTextsAreExact()
    {
        // The CREATE TABLE texts SQLite keeps for a fresh file after steps 1
        // to 9 (the renamed categories table is quoted by SQLite itself).
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("texts")));
        // SQLite keeps the text of a CREATE statement as it was written, so even a changed space
        // in a migration step shows up here. The pieces of each literal are joined by the compiler
        // into one line.
        const QMap<QString, QString> expected = {
            {"categories",
             "CREATE TABLE \"categories\" (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, xtream_id INTEGER, "
             "type TEXT NOT NULL CHECK (type IN ('live', 'vod', 'series')), name TEXT NOT NULL, parent_id "
             "INTEGER NOT NULL DEFAULT 0, sort_index INTEGER NOT NULL DEFAULT 0, UNIQUE (type, xtream_id))"},
            {"content_categories",
             "CREATE TABLE content_categories (type TEXT NOT NULL CHECK (type IN ('live', 'movie', "
             "'series')), "
             "xtream_id INTEGER NOT NULL, category_id INTEGER NOT NULL, PRIMARY KEY (type, xtream_id, "
             "category_id))"},
            {"epg_programmes",
             "CREATE TABLE epg_programmes (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, channel_id TEXT "
             "NOT "
             "NULL, start_utc INTEGER NOT NULL, stop_utc INTEGER, title TEXT, description TEXT)"},
            {"favorites",
             "CREATE TABLE favorites (id INTEGER PRIMARY KEY AUTOINCREMENT, type TEXT NOT NULL CHECK (type "
             "IN "
             "('live', 'movie', 'series')), xtream_id INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '', "
             "icon_url TEXT NOT NULL DEFAULT '', added_at INTEGER NOT NULL DEFAULT 0, url TEXT NOT NULL "
             "DEFAULT '', UNIQUE (type, xtream_id))"},
            {"live_streams",
             "CREATE TABLE live_streams (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, stream_id INTEGER "
             "NOT "
             "NULL UNIQUE, num INTEGER, name TEXT, stream_type TEXT, stream_icon TEXT, epg_channel_id TEXT, "
             "added INTEGER, category_id INTEGER, category_ids_json TEXT, custom_sid INTEGER, tv_archive "
             "INTEGER, direct_source TEXT, tv_archive_duration INTEGER, folded_name TEXT)"},
            {"m3u_channels",
             "CREATE TABLE m3u_channels (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, category_id INTEGER "
             "REFERENCES categories(id) ON DELETE SET NULL, sort_index INTEGER NOT NULL DEFAULT 0, duration "
             "REAL, name TEXT, url TEXT, kind TEXT, season_number INTEGER, episode_number INTEGER, tvg_id "
             "TEXT, tvg_name TEXT, tvg_logo TEXT, tvg_chno TEXT, tvg_shift TEXT, tvg_language TEXT, "
             "tvg_country TEXT, tvg_url TEXT, group_title TEXT, ext_grp TEXT, extras_json TEXT, "
             "http_user_agent TEXT, http_referrer TEXT, http_cookie TEXT, http_headers_json TEXT, "
             "kodi_props_json TEXT, folded_name TEXT)"},
            {"meta", "CREATE TABLE meta (key TEXT NOT NULL PRIMARY KEY, value TEXT)"},
            {"schema_version", "CREATE TABLE schema_version (version INTEGER NOT NULL PRIMARY KEY, "
                               "applied_at INTEGER NOT NULL)"},
            {"series",
             "CREATE TABLE series (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, series_id INTEGER NOT NULL "
             "UNIQUE, num INTEGER, name TEXT, title TEXT, year TEXT, stream_type TEXT, cover TEXT, plot "
             "TEXT, "
             "cast TEXT, director TEXT, genre TEXT, release_date INTEGER, last_modified INTEGER, rating "
             "REAL, "
             "rating_5based REAL, backdrop_paths_json TEXT, youtube_trailer TEXT, episode_run_time INTEGER, "
             "category_id INTEGER, folded_name TEXT)"},
            {"vod_streams",
             "CREATE TABLE vod_streams (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, stream_id INTEGER NOT "
             "NULL UNIQUE, num INTEGER, name TEXT, title TEXT, year TEXT, stream_type TEXT, stream_icon "
             "TEXT, "
             "rating REAL, rating_5based REAL, added INTEGER, category_id INTEGER, category_ids_json TEXT, "
             "container_extension TEXT, custom_sid TEXT, direct_source TEXT, folded_name TEXT)"},
            {"watch_progress",
             "CREATE TABLE watch_progress (type TEXT NOT NULL CHECK (type IN ('movie', 'episode')), "
             "xtream_id "
             "INTEGER NOT NULL, series_id INTEGER NOT NULL DEFAULT 0, position_secs INTEGER NOT NULL DEFAULT "
             "0, duration_secs INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL DEFAULT 0, PRIMARY "
             "KEY "
             "(type, xtream_id))"},
        };
        SideConnection side(db.dbPath());
        QMap<QString, QString> actual;
        // Reads the tables only, without SQLite's own such as sqlite_sequence, which appears
        // because of AUTOINCREMENT.
        for (const auto &row : side.rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = "
                                                        "'table' AND name NOT LIKE 'sqlite_%'")))
            actual.insert(row.at(0).toString(), row.at(1).toString());
        // Beside them only the extra read tables, created with IF NOT EXISTS.
        for (const QString &sql : storage::schema::supplementaryTables()) {
            // The fixed prefix is also what makes the next line work: split at spaces, CREATE,
            // TABLE, IF, NOT and EXISTS are fields 0 to 4, so field 5 is the table's name. That
            // needs a space after the name in each of these texts.
            QVERIFY(sql.startsWith(QStringLiteral("CREATE TABLE IF NOT EXISTS ")));
            // remove() returns how many entries it took out. A result of 1 shows that the extra
            // table exists, and taking it out leaves only the tables that have to match the
            // expected list.
            QVERIFY(actual.remove(sql.section(QLatin1Char(' '), 5, 5)) == 1);
        }
        // Comes before the loop because the loop walks the expected names only; a table nobody
        // expected would otherwise go unnoticed.
        QCOMPARE(actual.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(actual.value(it.key()), it.value());

        // Every index is one of the schema's or one of the extra read indexes,
        // which a file gets with IF NOT EXISTS once it is at version 9.
        QStringList extra;
        for (const QString &sql : storage::schema::supplementaryIndexes()) {
            QVERIFY(sql.startsWith(QStringLiteral("CREATE INDEX IF NOT EXISTS ")));
            extra << sql.section(QLatin1Char(' '), 5, 5);
        }
        // First direction: each index in the file has to be known. The loop after it checks the
        // other direction, that each schema index is present. An index name that fails is printed,
        // since the condition alone would not tell which one it was.
        for (const auto &row : side.rows(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'"))) {
            const QString name = row.at(0).toString();
            QVERIFY2(kSchemaIndexes.contains(name) || extra.contains(name), qPrintable(name));
        }
        for (const QString &name : kSchemaIndexes)
            QVERIFY2(
                side.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                            {name})
                    .isValid(),
                qPrintable(name));
    }

    void migratesFromEveryOlderVersion_data()
    {
        // One row for each version below the current one: with version 9 that is v1 to v8. Raising
        // kCurrentVersion adds a row by itself, but the 9s written out in the tests have to be
        // changed by hand.
        QTest::addColumn<int>("from");
        for (int v = 1; v < storage::schema::kCurrentVersion; ++v)
            QTest::addRow("v%d", v) << v;
    }

    void migratesFromEveryOlderVersion()
    {
        QFETCH(int, from);
        testsupport::TestHome home;

        // Reference: a file created fresh by this program.
        {
            // Opened in a block of its own, so the object is destroyed before the schema is read.
            // Comparing with a file made by the same code means that the test needs no schema of
            // its own.
            PlaylistDb fresh;
            QVERIFY(fresh.open(1, QStringLiteral("reference")));
        }
        const auto expected = schemaOf(PlaylistDb::dbPathFor(QStringLiteral("reference")));

        // SQLite creates a file but not its folder, and here the side connection comes before any
        // PlaylistDb has opened the old file.
        QDir().mkpath(home.dataDir() + QStringLiteral("/playlists"));
        const QString path = PlaylistDb::dbPathFor(QStringLiteral("old"));
        {
            // The block ends the side connection before PlaylistDb opens the file, so no second
            // connection is there to hold a lock during the migration.
            SideConnection side(path);
            QVERIFY(side.buildAtVersion(from));
            // Some content an older program stored, with a group category.
            QVERIFY(side.exec(QStringLiteral(
                "INSERT INTO categories (id, xtream_id, type, name) VALUES (5, NULL, 'live', 'News')")));
            // Neither this row nor the next one gives a folded_name. The accents make sure that
            // opening the file fills it by real folding and not by copying or lowercasing alone.
            // The category id 5 is not what a renumbered table would give its first row, which
            // would be 1.
            QVERIFY(side.exec(QStringLiteral(
                "INSERT INTO m3u_channels (category_id, name, url) VALUES (5, 'Çanal Ünü', 'http://a/1')")));
            QVERIFY(side.exec(
                QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (10, 'Crème TV')")));
        }

        testsupport::LogCapture log;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("old")));
        QVERIFY(log.contains(QStringLiteral("migrating schema from=%1 to=9").arg(from)));
        QVERIFY(log.contains(QStringLiteral("opened path=%1 schema=v9").arg(path)));
        // Closed first, so that the comparison sees the file as the migration left it and no
        // longer shares it with the object under test.
        db.close();

        // Covers the SQL text of each table and index, not only their names: a file upgraded from
        // any version has to end up exactly like a new one.
        QCOMPARE(schemaOf(path), expected);
        SideConnection side(path);
        QCOMPARE(side.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 9);
        // version is the primary key, so nine rows with a highest value of 9 mean that the steps
        // the old file already had were kept and only the later ones were added.
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), 9);
        // Category ids survive the rebuild, so channels keep their group.
        QCOMPARE(side.scalar(QStringLiteral("SELECT category_id FROM m3u_channels")).toInt(), 5);
        // Folding turns 'Çanal Ünü' into "canal unu": lower case and without the marks on the
        // letters.
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM m3u_channels")).toString(),
                 QStringLiteral("canal unu"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM live_streams")).toString(),
                 QStringLiteral("creme tv"));
    }

    void fileAtCurrentVersionRunsNoMigration()
    {
        testsupport::TestHome home;
        {
            // The first open brings the file up to the current version. The log capture starts
            // after this block, so the migration message of this open cannot be mistaken for one
            // of the second.
            PlaylistDb db;
            QVERIFY(db.open(1, QStringLiteral("p")));
        }
        testsupport::LogCapture log;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("p")));
        QVERIFY(!log.contains(QStringLiteral("migrating schema")));
        QVERIFY(log.contains(QStringLiteral("schema=v9")));
    }

    void failedStepLeavesTheOldVersion()
    {
        testsupport::TestHome home;
        QDir().mkpath(home.dataDir() + QStringLiteral("/playlists"));
        const QString path = PlaylistDb::dbPathFor(QStringLiteral("broken"));
        {
            SideConnection side(path);
            // Starts three steps before the one that fails, so steps 6 and 7 have already done
            // their work when step 8 stops.
            QVERIFY(side.buildAtVersion(5));
            QVERIFY(side.exec(
                QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (3, 'vod', 'Drama')")));
            // Step 8 drops this index; without it the step fails.
            QVERIFY(side.exec(QStringLiteral("DROP INDEX idx_live_streams_folded")));
        }
        testsupport::LogCapture log;
        PlaylistDb db;
        QVERIFY(!db.open(1, QStringLiteral("broken")));
        QVERIFY(!db.isOpen());
        // A failed open leaves the object as if it had never been opened: no path, and no
        // connection registered with Qt either.
        QVERIFY(db.dbPath().isEmpty());
        QVERIFY(!QSqlDatabase::contains(connectionNameOf(db, QStringLiteral("broken"))));
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Error,
                             QStringLiteral("migration failed version=v8")));

        SideConnection side(path);
        // 5 and not 7: the steps that did succeed are undone together with the failed one, so the
        // file is never left between two versions.
        QCOMPARE(side.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 5);
        const QString categoriesSql =
            side.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'categories'")).toString();
        // The categories table still has the uniqueness rule of version 5, by type and name. A
        // file whose rebuild had been kept would have (type, xtream_id) here.
        QVERIFY(categoriesSql.contains(QStringLiteral("UNIQUE (type, name)")));
        // This table comes in with a step after version 5, so its absence is a second sign that
        // the whole run was rolled back.
        QVERIFY(!side.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'watch_progress'"))
                     .isValid());
        QCOMPARE(side.scalar(QStringLiteral("SELECT name FROM categories")).toString(),
                 QStringLiteral("Drama"));
    }

    void openTwiceWithTheSameIdentifierKeepsTheConnection()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("same")));
        QVERIFY(db.open(2, QStringLiteral("same")));
        // The second call succeeded with a different playlist id but opened nothing: while a file
        // is open, the same identifier is enough to count as already open.
        QCOMPARE(log.count(QStringLiteral("opened path=")), 1);
        QVERIFY(QSqlDatabase::contains(connectionNameOf(db, QStringLiteral("same"))));

        // Another identifier closes the first file and opens the second.
        QVERIFY(db.open(2, QStringLiteral("other")));
        QCOMPARE(db.dbPath(), PlaylistDb::dbPathFor(QStringLiteral("other")));
        // The connection of the former file has to disappear from Qt's registry as well; otherwise
        // each change of playlist would leave one more behind.
        QVERIFY(!QSqlDatabase::contains(connectionNameOf(db, QStringLiteral("same"))));

        // An invalid playlist id closes the open one (the same identifier
        // would be served by the open file without looking at the id).
        QVERIFY(!db.open(0, QStringLiteral("third")));
        // After a failed open the former playlist is not open any more either, so a caller cannot
        // go on using it as if nothing had happened.
        QVERIFY(!db.isOpen());
        QVERIFY(!QSqlDatabase::contains(connectionNameOf(db, QStringLiteral("other"))));

        // Reopening after close works, also for another playlist.
        QVERIFY(db.open(3, QStringLiteral("same")));
        db.close();
        QVERIFY(!db.isOpen());
        // The path is cleared together with the connection, so a non-empty dbPath() goes with an
        // open database.
        QVERIFY(db.dbPath().isEmpty());
    }

    void twoObjectsShareOneFile()
    {
        testsupport::TestHome home;
        PlaylistDb a;
        PlaylistDb b;
        QVERIFY(a.open(1, QStringLiteral("shared")));
        QVERIFY(b.open(1, QStringLiteral("shared")));
        // Qt replaces a registered connection when another is added under the same name, so
        // without the address in the name opening b would take the connection away from a.
        QVERIFY(connectionNameOf(a, QStringLiteral("shared")) !=
                connectionNameOf(b, QStringLiteral("shared")));
        QVERIFY(a.setMetaValue(QStringLiteral("k"), QStringLiteral("v")));
        // The value is visible through the other object's connection at once, which means that
        // setMetaValue() has committed it by the time it returns.
        QCOMPARE(b.getMetaValue(QStringLiteral("k")), QStringLiteral("v"));
    }

    void backfillFillsNullFoldedNames()
    {
        testsupport::TestHome home;
        {
            // Brings the file to the current version first. The second open then has no migration
            // to run, so the names filled in below come from a step that open() performs on
            // current files too.
            PlaylistDb db;
            QVERIFY(db.open(1, QStringLiteral("bf")));
        }
        const QString path = PlaylistDb::dbPathFor(QStringLiteral("bf"));
        {
            SideConnection side(path);
            QVERIFY(side.exec(
                QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (1, 'ÉLAN Vital')")));
            QVERIFY(side.exec(QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (2, NULL)")));
            // Folding 'Kept' would give "kept", so the different value shows whether rows that
            // already have a folded name are left alone.
            QVERIFY(side.exec(QStringLiteral(
                "INSERT INTO series (series_id, name, folded_name) VALUES (3, 'Kept', 'untouched')")));
            QVERIFY(side.exec(QStringLiteral("INSERT INTO m3u_channels (name) VALUES ('Straße')")));
        }
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("bf")));
        SideConnection side(path);
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT folded_name FROM vod_streams WHERE stream_id = 1")).toString(),
            QStringLiteral("elan vital"));
        const QVariant nullName =
            side.scalar(QStringLiteral("SELECT folded_name FROM vod_streams WHERE stream_id = 2"));
        // toString() gives an empty string for NULL as well, so this check comes first to tell the
        // two apart. A NULL name is folded to an empty text, and the row no longer counts as
        // unfilled at the next open.
        QVERIFY(!nullName.isNull());
        QCOMPARE(nullName.toString(), QString());
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM series")).toString(),
                 QStringLiteral("untouched"));
        // The sharp s becomes two letters, so a folded name can be longer than the original.
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM m3u_channels")).toString(),
                 QStringLiteral("strasse"));
        // Both rows of the table count here: the one with a name and the one without.
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams WHERE folded_name IS NULL")).toInt(),
            0);
    }
};

// Runs the tests with a QCoreApplication, without a display. The class is declared in this source
// file, so the moc output has to be included below it for the slots to be found.
QTEST_GUILESS_MAIN(PlaylistDbTest)
#include "tst_playlistdb.moc"
