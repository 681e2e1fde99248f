/*
 * Supplies the SQL text that creates and upgrades a playlist database, without running any of it.
 * The core is an ordered list of migration steps, each a list of statements that builds on the
 * tables, columns and indexes left by the steps before it. Beside it stand indexes, tables and
 * clean-up statements that carry no step number. The supplementary indexes use columns in their
 * final form, so they belong after the last step. Each list is built once and handed out by
 * constant reference.
 */
#include "storage/SchemaMigrations.h"

#include "storage/GuideOnAir.h"

namespace storage::schema {

namespace {

// Steps 3 and 8 loop over this list, so an added name changes both of them. A table that step 1
// does not create would make the ALTER TABLE of step 3 fail.
const QStringList kContentTables = {QStringLiteral("live_streams"), QStringLiteral("vod_streams"),
                                    QStringLiteral("series"), QStringLiteral("m3u_channels")};

// Shared by steps 1 and 6, which differ only in table name and uniqueness rule; a change to the
// columns here alters both. The constraint goes last, after a comma, so it must not be empty.
// Movies have the type 'vod' here, but 'movie' in content_categories and favorites.
QString categoriesTable(const QString &tableName, const QString &uniqueConstraint)
{
    return QStringLiteral("CREATE TABLE %1 ("
                          "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                          "xtream_id INTEGER, "
                          "type TEXT NOT NULL CHECK (type IN ('live', 'vod', 'series')), "
                          "name TEXT NOT NULL, "
                          "parent_id INTEGER NOT NULL DEFAULT 0, "
                          "sort_index INTEGER NOT NULL DEFAULT 0, "
                          "%2)")
        .arg(tableName, uniqueConstraint);
}

// The generated folded-name expression of step 3: a handful of Turkish and
// German letters replaced, then SQLite's ASCII-only lower().
QString step3FoldExpression()
{
    // Both cases of each letter are listed because SQLite's built-in lower() changes only A to Z
    // and would leave a capital such as Ş as it is.
    static const char16_t *pairs[][2] = {
        {u"Ş", u"s"}, {u"ş", u"s"}, {u"Ğ", u"g"}, {u"ğ", u"g"}, {u"İ", u"i"}, {u"ı", u"i"},
        {u"Ç", u"c"}, {u"ç", u"c"}, {u"Ö", u"o"}, {u"ö", u"o"}, {u"Ü", u"u"}, {u"ü", u"u"},
    };
    QString expr = QStringLiteral("name");
    for (const auto &pair : pairs) {
        // Each round wraps the expression so far in another call: REPLACE(name,'Ş','s') becomes
        // REPLACE(REPLACE(name,'Ş','s'),'ş','s'), and so on to twelve levels. With the outer
        // lower(), 'Çağ' ends up as 'cag'.
        expr = QStringLiteral("REPLACE(%1,'%2','%3')")
                   .arg(expr, QString::fromUtf16(pair[0]), QString::fromUtf16(pair[1]));
    }
    return QStringLiteral("lower(%1)").arg(expr);
}

// A step's number is its place in the list counted from 1, so the entry at index 5 is step 6.
// Inserting or reordering entries would shift those numbers and break statements that rely on
// earlier steps.
QList<QStringList> buildSteps()
{
    QList<QStringList> steps;

    // Step 1 creates the base tables. Provider rows are unique by their provider id, while
    // playlist channels have no unique column besides id, so the same URL may occur twice. Only
    // m3u_channels.category_id is a foreign key to categories(id); the category_id columns of the
    // provider tables are plain numbers. The primary key of content_categories lets a link exist
    // once.
    steps.append(QStringList{
        QStringLiteral("CREATE TABLE schema_version ("
                       "version INTEGER NOT NULL PRIMARY KEY, "
                       "applied_at INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE meta ("
                       "key TEXT NOT NULL PRIMARY KEY, "
                       "value TEXT)"),
        categoriesTable(QStringLiteral("categories"), QStringLiteral("UNIQUE (type, name)")),
        QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
        QStringLiteral("CREATE TABLE live_streams ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "stream_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "stream_type TEXT, "
                       "stream_icon TEXT, "
                       "epg_channel_id TEXT, "
                       "added INTEGER, "
                       "category_id INTEGER, "
                       "category_ids_json TEXT, "
                       "custom_sid INTEGER, "
                       "tv_archive INTEGER, "
                       "direct_source TEXT, "
                       "tv_archive_duration INTEGER)"),
        QStringLiteral("CREATE INDEX idx_live_streams_name ON live_streams(name)"),
        QStringLiteral("CREATE TABLE vod_streams ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "stream_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "title TEXT, "
                       "year TEXT, "
                       "stream_type TEXT, "
                       "stream_icon TEXT, "
                       "rating REAL, "
                       "rating_5based REAL, "
                       "added INTEGER, "
                       "category_id INTEGER, "
                       "category_ids_json TEXT, "
                       "container_extension TEXT, "
                       "custom_sid TEXT, "
                       "direct_source TEXT)"),
        QStringLiteral("CREATE INDEX idx_vod_streams_name ON vod_streams(name)"),
        QStringLiteral("CREATE TABLE series ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "series_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "title TEXT, "
                       "year TEXT, "
                       "stream_type TEXT, "
                       "cover TEXT, "
                       "plot TEXT, "
                       "cast TEXT, "
                       "director TEXT, "
                       "genre TEXT, "
                       "release_date INTEGER, "
                       "last_modified INTEGER, "
                       "rating REAL, "
                       "rating_5based REAL, "
                       "backdrop_paths_json TEXT, "
                       "youtube_trailer TEXT, "
                       "episode_run_time INTEGER, "
                       "category_id INTEGER)"),
        QStringLiteral("CREATE INDEX idx_series_name ON series(name)"),
        QStringLiteral("CREATE TABLE m3u_channels ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "category_id INTEGER REFERENCES categories(id) ON DELETE SET NULL, "
                       "sort_index INTEGER NOT NULL DEFAULT 0, "
                       "duration REAL, "
                       "name TEXT, "
                       "url TEXT, "
                       "kind TEXT, "
                       "season_number INTEGER, "
                       "episode_number INTEGER, "
                       "tvg_id TEXT, "
                       "tvg_name TEXT, "
                       "tvg_logo TEXT, "
                       "tvg_chno TEXT, "
                       "tvg_shift TEXT, "
                       "tvg_language TEXT, "
                       "tvg_country TEXT, "
                       "tvg_url TEXT, "
                       "group_title TEXT, "
                       "ext_grp TEXT, "
                       "extras_json TEXT, "
                       "http_user_agent TEXT, "
                       "http_referrer TEXT, "
                       "http_cookie TEXT, "
                       "http_headers_json TEXT, "
                       "kodi_props_json TEXT)"),
        QStringLiteral("CREATE INDEX idx_m3u_channels_category ON m3u_channels(category_id)"),
        QStringLiteral("CREATE INDEX idx_m3u_channels_name ON m3u_channels(name)"),
        QStringLiteral("CREATE TABLE content_categories ("
                       "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                       "xtream_id INTEGER NOT NULL, "
                       "category_id INTEGER NOT NULL, "
                       "PRIMARY KEY (type, xtream_id, category_id))"),
        QStringLiteral("CREATE INDEX idx_content_categories_lookup ON content_categories(type, category_id)"),
    });

    // Step 2. A favourite is identified by type and provider id and carries its own name and icon.
    // It has no foreign key to the content tables, so deleting a stream row leaves it in place.
    steps.append(QStringList{
        QStringLiteral("CREATE TABLE favorites ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                       "xtream_id INTEGER NOT NULL, "
                       "name TEXT NOT NULL DEFAULT '', "
                       "icon_url TEXT NOT NULL DEFAULT '', "
                       "added_at INTEGER NOT NULL DEFAULT 0, "
                       "UNIQUE (type, xtream_id))"),
        QStringLiteral("CREATE INDEX idx_favorites_type ON favorites(type)"),
        QStringLiteral("CREATE INDEX idx_favorites_added ON favorites(added_at DESC)"),
    });

    QStringList step3;
    const QString fold = step3FoldExpression();
    for (const QString &table : kContentTables) {
        // The column must be VIRTUAL, because SQLite cannot add a STORED generated column with
        // ALTER TABLE. Its value is computed when read, and the index created next keeps the
        // results for lookups.
        step3 << QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT GENERATED ALWAYS AS (%2) VIRTUAL")
                     .arg(table, fold);
        step3 << QStringLiteral("CREATE INDEX idx_%1_folded ON %1(folded_name)").arg(table);
    }
    steps.append(step3);

    // Step 4. stop_utc may be NULL, so a programme can have an unknown end. One index finds the
    // programmes of a channel by start time, the other finds them by start time across channels.
    steps.append(QStringList{
        QStringLiteral("CREATE TABLE epg_programmes ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "channel_id TEXT NOT NULL, "
                       "start_utc INTEGER NOT NULL, "
                       "stop_utc INTEGER, "
                       "title TEXT, "
                       "description TEXT)"),
        QStringLiteral(
            "CREATE INDEX idx_epg_programmes_channel_start ON epg_programmes(channel_id, start_utc)"),
        QStringLiteral("CREATE INDEX idx_epg_programmes_start ON epg_programmes(start_utc)"),
    });

    // Step 5 replaces the channel index with one that also holds stop_utc. Lookups by channel and
    // start work as before, and a query that needs just these three columns can be answered from
    // the index alone.
    steps.append(QStringList{
        QStringLiteral("DROP INDEX IF EXISTS idx_epg_programmes_channel_start"),
        QStringLiteral("CREATE INDEX idx_epg_programmes_channel_start_stop ON epg_programmes(channel_id, "
                       "start_utc, stop_utc)"),
    });

    // Step 6 changes uniqueness from name to provider id. SQLite cannot alter a table's UNIQUE
    // constraint, so the table is rebuilt. Ids are copied because m3u_channels refers to them. OR
    // IGNORE skips rows that clash under the new key: of two 'live' rows with xtream_id 7 one
    // survives, while rows with a NULL xtream_id never clash.
    steps.append(QStringList{
        categoriesTable(QStringLiteral("categories_v6"), QStringLiteral("UNIQUE (type, xtream_id)")),
        QStringLiteral(
            "INSERT OR IGNORE INTO categories_v6 (id, xtream_id, type, name, parent_id, sort_index) "
            "SELECT id, xtream_id, type, name, parent_id, sort_index FROM categories"),
        QStringLiteral("DROP TABLE categories"),
        QStringLiteral("ALTER TABLE categories_v6 RENAME TO categories"),
        QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
    });

    // Step 7. The type is part of the key, so movie 12 and episode 12 keep separate positions. The
    // index on series_id finds the saved episodes of one series.
    steps.append(QStringList{
        QStringLiteral("CREATE TABLE watch_progress ("
                       "type TEXT NOT NULL CHECK (type IN ('movie', 'episode')), "
                       "xtream_id INTEGER NOT NULL, "
                       "series_id INTEGER NOT NULL DEFAULT 0, "
                       "position_secs INTEGER NOT NULL DEFAULT 0, "
                       "duration_secs INTEGER NOT NULL DEFAULT 0, "
                       "updated_at INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (type, xtream_id))"),
        QStringLiteral("CREATE INDEX idx_watch_progress_series ON watch_progress(series_id)"),
    });

    QStringList step8;
    for (const QString &table : kContentTables) {
        // The index has to go first, since SQLite refuses to drop a column that an index uses.
        step8 << QStringLiteral("DROP INDEX idx_%1_folded").arg(table);
        step8 << QStringLiteral("ALTER TABLE %1 DROP COLUMN folded_name").arg(table);
        // folded_name returns as an ordinary column, which the bind functions can write with the
        // result of foldName; a generated column accepts no inserted value. Rows already in the
        // table hold NULL here until something fills them.
        step8 << QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT").arg(table);
        step8 << QStringLiteral("CREATE INDEX idx_%1_folded ON %1(folded_name)").arg(table);
    }
    steps.append(step8);

    // Step 9. SQLite adds a NOT NULL column only with a non-null default, which the existing
    // favourites then take.
    steps.append(QStringList{
        QStringLiteral("ALTER TABLE favorites ADD COLUMN url TEXT NOT NULL DEFAULT ''"),
    });

    return steps;
}

// One index per sort order of the movie and series pages (and the fixed live
// order), each ending in the item id so that skipping a large OFFSET and the
// hidden-category test read the index alone (the default order, which search
// also uses, carries the folded name too); and a covering index of the
// category links by category, which serves category pages and the
// hidden-category sub-select.
QStringList buildSupplementaryIndexes()
{
    QStringList indexes;
    // Adds the item id to what idx_content_categories_lookup covers, so the items of a category
    // come from the index without touching the table. The primary key has the item before the
    // category and serves the opposite lookup.
    indexes << QStringLiteral("CREATE INDEX IF NOT EXISTS idx_content_categories_category_item "
                              "ON content_categories(type, category_id, xtream_id)");
    indexes << QStringLiteral("CREATE INDEX IF NOT EXISTS idx_live_streams_order ON live_streams(num, name, "
                              "stream_id, folded_name)");

    // The suffix completes the index name and the columns become its key list. Both are pasted
    // into the SQL as they are.
    struct SortIndex
    {
        const char *suffix;
        const char *columns;
    };
    // SQLite uses an index on an expression only when the query contains the same expression, so
    // COALESCE(added, 0) must be written alike in the ORDER BY. It sorts NULL as 0. Only the first
    // key is descending in the _desc entries; scanning the ascending index backwards would reverse
    // num and name too, hence separate indexes.
    const SortIndex movieSorts[] = {
        {"order_default", "num, name, stream_id, folded_name"},
        {"order_added_desc", "COALESCE(added, 0) DESC, num, name, stream_id"},
        {"order_added_asc", "COALESCE(added, 0), num, name, stream_id"},
        {"order_rating_desc", "COALESCE(rating, 0) DESC, num, name, stream_id"},
        {"order_rating_asc", "COALESCE(rating, 0), num, name, stream_id"},
        {"order_name_asc", "name, num, stream_id"},
        {"order_name_desc", "name DESC, num, stream_id"},
    };
    for (const auto &sort : movieSorts) {
        // IF NOT EXISTS compares names only. If a column list changes under the same suffix, a
        // database that already has the index keeps the old one, so a changed list needs a new
        // suffix.
        indexes << QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_%1 ON vod_streams(%2)")
                       .arg(QLatin1String(sort.suffix), QLatin1String(sort.columns));
    }
    // The date of a series is last_modified, else release_date, else 0: NULL and 500 sort as 500,
    // two NULLs as 0. A stored last_modified of 0 counts as a value and hides the release date.
    const SortIndex seriesSorts[] = {
        {"order_default", "num, name, series_id, folded_name"},
        {"order_added_desc", "COALESCE(last_modified, release_date, 0) DESC, num, name, series_id"},
        {"order_added_asc", "COALESCE(last_modified, release_date, 0), num, name, series_id"},
        {"order_rating_desc", "COALESCE(rating, 0) DESC, num, name, series_id"},
        {"order_rating_asc", "COALESCE(rating, 0), num, name, series_id"},
        {"order_name_asc", "name, num, series_id"},
        {"order_name_desc", "name DESC, num, series_id"},
    };
    for (const auto &sort : seriesSorts) {
        indexes << QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_%1 ON series(%2)")
                       .arg(QLatin1String(sort.suffix), QLatin1String(sort.columns));
    }
    return indexes;
}

} // namespace

// Built on the first call and kept for the life of the program. It reads kContentTables, so
// another unit's static initialiser must not call it.
const QList<QStringList> &migrationSteps()
{
    static const QList<QStringList> steps = buildSteps();
    return steps;
}

// These need the finished schema: the default-order indexes name folded_name, which steps 3 and 8
// provide. Each statement can run again without effect.
const QStringList &supplementaryIndexes()
{
    static const QStringList indexes = buildSupplementaryIndexes();
    return indexes;
}

const QStringList &supplementaryTables()
{
    return guide_on_air::createStatements();
}

// Both statements may be repeated, as a missing table or key is no error. The DELETE does need the
// meta table from step 1.
const QStringList &retiredStatements()
{
    static const QStringList statements = {
        // The per-channel programme bounds the on-air read used before its slots.
        QStringLiteral("DROP TABLE IF EXISTS epg_channel_spans"),
        QStringLiteral("DELETE FROM meta WHERE key = 'epg_spans_top_id'"),
    };
    return statements;
}

} // namespace storage::schema
