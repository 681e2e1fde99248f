/*
 * Checks how provider items and playlist channels are turned into database rows, and how batches
 * of such rows are stored. The conversion tests call the converters alone and need no database.
 * The storage tests open a PlaylistDb under a TestHome, insert batches through it, and then read
 * the file through a SideConnection, so they see the stored values themselves. The side connection
 * is made after the store is open, because it takes its path from there.
 */
#include "StorageTestUtil.h"

#include "core/m3u/Channel.h"
#include "storage/CatalogueConverters.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "xtreamcodes/records/LiveStreamItem.h"
#include "xtreamcodes/records/SeriesItem.h"
#include "xtreamcodes/records/VodItem.h"

#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// A row with the least a test needs: id, name and the single category 1. The optional columns stay
// unset, so a test sets just what it looks at.
storage::LiveStreamRow liveRow(int id, const QString &name)
{
    storage::LiveStreamRow r;
    r.streamId = id;
    r.name = name;
    r.categoryId = 1;
    return r;
}

} // namespace

// The storage tests share the playlist id "rows" and several read or count whole tables, so each
// makes its own TestHome before it opens the store. Rows left by another test would break those
// counts.
class CatalogueRowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void liveConversion()
    {
        xtreamcodes::LiveStreamItem item;
        item.num = 4;
        item.name = QStringLiteral("News");
        item.streamId = 77;
        // The item holds a date and the row holds milliseconds, so 1700000000 seconds must come
        // out as 1700000000000.
        item.added = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        item.customSid = 12;
        item.tvArchive = 1;
        item.categoryIds = QList<int>{0, 5, -1};
        const auto row = storage::toLiveRow(item);
        QCOMPARE(row.streamId, 77);
        QCOMPARE(row.num, std::optional<int>(4));
        QCOMPARE(row.added, std::optional<qint64>(1700000000000));
        // The text keeps the list as the provider sent it, with 0 and -1 in place. Such ids are
        // left out only when the category links are written.
        QCOMPARE(row.categoryIdsJson, std::optional<QString>(QStringLiteral("[0,5,-1]")));
        QCOMPARE(row.customSid, std::optional<int>(12));
        QVERIFY(!row.streamIcon.has_value());
        // The single category is not filled from the list; it stays unset when the item has none.
        QVERIFY(!row.categoryId.has_value());

        // An item without an id becomes a row with id 0, the key that itemsWithoutIdShareKeyZero()
        // stores under.
        QCOMPARE(storage::toLiveRow(xtreamcodes::LiveStreamItem{}).streamId, 0);
    }

    void vodAndSeriesConversion()
    {
        xtreamcodes::VodItem vod;
        vod.streamId = 9;
        vod.rating = 7.5;
        vod.customSid = QStringLiteral("abc");
        vod.categoryIds = QList<int>{};
        const auto v = storage::toVodRow(vod);
        QCOMPARE(v.rating, std::optional<double>(7.5));
        QCOMPARE(v.customSid, std::optional<QString>(QStringLiteral("abc")));
        QVERIFY(!v.categoryIdsJson.has_value()); // empty list: unset, never "[]"

        xtreamcodes::SeriesItem series;
        series.seriesId = 3;
        series.backdropPath = QList<QString>{};
        // The date is built from 5000 milliseconds and must come back as 5000, with no rounding to
        // seconds or scaling.
        series.lastModified = QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC);
        auto s = storage::toSeriesRow(series);
        QCOMPARE(s.seriesId, 3);
        QVERIFY(!s.backdropPathsJson.has_value());
        QCOMPARE(s.lastModified, std::optional<qint64>(5000));
        // The order of the paths is kept, and the slashes are written unescaped.
        series.backdropPath = QList<QString>{QStringLiteral("http://a/1.jpg"), QStringLiteral("b")};
        s = storage::toSeriesRow(series);
        QCOMPARE(s.backdropPathsJson, std::optional<QString>(QStringLiteral("[\"http://a/1.jpg\",\"b\"]")));
    }

    void jsonTexts()
    {
        QVERIFY(!storage::categoryIdsToJson(std::nullopt).has_value());
        QCOMPARE(storage::categoryIdsToJson(QList<int>{12, 34}),
                 std::optional<QString>(QStringLiteral("[12,34]")));
        // An empty map gives an empty text and not "{}". The M3U rows rely on this kind of empty
        // text to stand for an absent value.
        QCOMPARE(storage::stringMapToJson({}), QString());
        // QHash has no fixed order of iteration, so the converter has to sort the keys to give the
        // same text for the same map. The keys go in unsorted here to show that.
        QHash<QString, QString> map;
        map.insert(QStringLiteral("zeta"), QStringLiteral("1"));
        map.insert(QStringLiteral("beta"), QStringLiteral("2"));
        map.insert(QStringLiteral("alpha"), QStringLiteral("x y"));
        QCOMPARE(storage::stringMapToJson(map),
                 QStringLiteral("{\"alpha\":\"x y\",\"beta\":\"2\",\"zeta\":\"1\"}"));
    }

    void m3uConversion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("live") << 1 << QStringLiteral("live");
        QTest::newRow("movie") << 2 << QStringLiteral("movie");
        QTest::newRow("series") << 3 << QStringLiteral("series");
        QTest::newRow("radio") << 4 << QStringLiteral("radio");
        // 0 and a number outside the known kinds, such as 9, both give "unknown", so the column
        // gets a readable text for either.
        QTest::newRow("unrecognised") << 0 << QStringLiteral("unknown");
        QTest::newRow("outside") << 9 << QStringLiteral("unknown");
    }

    void m3uConversion()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        playlist::Channel ch;
        ch.title = QStringLiteral("Radio 1");
        ch.url = QStringLiteral("http://r/1");
        ch.kind = kind;
        ch.groupTitle = QStringLiteral("G");
        ch.kodiProps.insert(QStringLiteral("b"), QStringLiteral("2"));
        ch.kodiProps.insert(QStringLiteral("a"), QStringLiteral("1"));
        // The first two arguments are the category and the position within the playlist, in that
        // order; different numbers are used so that a swap would show.
        const auto row = storage::toM3uRow(6, 2, ch);
        // The converter leaves the id at 0, since no row has been stored yet.
        QCOMPARE(row.id, 0);
        QCOMPARE(row.categoryId, 6);
        QCOMPARE(row.sortIndex, 2);
        QCOMPARE(row.name, ch.title);
        QCOMPARE(row.kind, text);
        QCOMPARE(row.kodiPropsJson, QStringLiteral("{\"a\":\"1\",\"b\":\"2\"}"));
        QCOMPARE(row.extrasJson, QString());
    }

    // The store is never opened here. An empty batch succeeds all the same, as there is nothing to
    // write, while a batch with a row must report failure.
    void emptyAndClosedBatches()
    {
        PlaylistDb db;
        QVERIFY(db.insertLiveStreamsBatch({}));
        QVERIFY(db.insertVodStreamsBatch({}));
        QVERIFY(db.insertSeriesBatch({}));
        QVERIFY(db.insertM3uChannelsBatch({}));
        QVERIFY(!db.insertLiveStreamsBatch({liveRow(1, QStringLiteral("a"))}));
        QVERIFY(!db.insertM3uChannelsBatch({storage::M3uChannelRow{}}));
    }

    void upsertKeepsIdAndNullsUnsetColumns()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("rows")));
        storage::LiveStreamRow full = liveRow(100, QStringLiteral("Crème TV"));
        full.num = 3;
        full.streamIcon = QStringLiteral("http://i/1.png");
        full.epgChannelId = QStringLiteral("creme.fr");
        full.tvArchive = 1;
        // One usable id between two that must not become links. The column keeps all three, but
        // content_categories gets a row for 5 alone, and the single category 1 from liveRow() is
        // not added either.
        full.categoryIds = QList<int>{0, 5, -1};
        // The list and its text are separate fields of the row: the links come from the list, the
        // column from the text. A row built by hand must set both.
        full.categoryIdsJson = storage::categoryIdsToJson(full.categoryIds);
        QVERIFY(db.insertLiveStreamsBatch({liveRow(99, QStringLiteral("other")), full}));

        SideConnection side(db.dbPath());
        // The row's own id is remembered to show that the second insert updates the row in place.
        // Deleting and inserting it again could give it a new id and break whatever refers to the
        // old one.
        const int rowId =
            side.scalar(QStringLiteral("SELECT id FROM live_streams WHERE stream_id = 100")).toInt();
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT category_ids_json FROM live_streams WHERE stream_id = 100"))
                .toString(),
            QStringLiteral("[0,5,-1]"));
        // The folded name is lower case without accents, so "Crème TV" becomes "creme tv".
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM live_streams WHERE stream_id = 100"))
                     .toString(),
                 QStringLiteral("creme tv"));
        QCOMPARE(
            side.rows(QStringLiteral("SELECT category_id FROM content_categories WHERE xtream_id = 100")),
            QList<QVariantList>({{5}}));

        // Same stream id, but only the name is set. The update must overwrite the old values with
        // NULL and not keep them, or a value the provider has dropped would stay for good.
        storage::LiveStreamRow sparse;
        sparse.streamId = 100;
        sparse.name = QStringLiteral("Renamed");
        QVERIFY(db.insertLiveStreamsBatch({sparse}));
        QCOMPARE(side.scalar(QStringLiteral("SELECT id FROM live_streams WHERE stream_id = 100")).toInt(),
                 rowId);
        const auto row =
            side.rows(
                    QStringLiteral("SELECT name, num, stream_icon, epg_channel_id, tv_archive, "
                                   "category_ids_json, folded_name FROM live_streams WHERE stream_id = 100"))
                .value(0);
        QCOMPARE(row.at(0).toString(), QStringLiteral("Renamed"));
        // Positions 1 to 5 are num to category_ids_json, all filled by the first insert. Positions
        // 0 and 6, the two names, are checked apart.
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(row.at(i).isNull(), qPrintable(QString::number(i)));
        QCOMPARE(row.at(6).toString(), QStringLiteral("renamed"));
        // No category any more: the old links are gone.
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories WHERE xtream_id = 100"))
                     .toInt(),
                 0);
    }

    void movieLinksFallBackToTheSingleCategory()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("rows")));
        storage::VodStreamRow m;
        m.streamId = 5;
        m.name = QStringLiteral("Film");
        // An empty list counts as no list, so the link comes from the single category 7.
        m.categoryIds = QList<int>{};
        m.categoryId = 7;
        QVERIFY(db.insertVodStreamsBatch({m}));
        SideConnection side(db.dbPath());
        QVERIFY(side.scalar(QStringLiteral("SELECT category_ids_json FROM vod_streams")).isNull());
        QCOMPARE(side.rows(QStringLiteral("SELECT type, category_id FROM content_categories")),
                 QList<QVariantList>({{QStringLiteral("movie"), 7}}));
        // Category 0 means none. Storing the same movie again must also remove its link to 7, so
        // the count goes from one to zero.
        m.categoryId = 0;
        QVERIFY(db.insertVodStreamsBatch({m}));
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 0);

        storage::SeriesRow s;
        s.seriesId = 8;
        // Each id of the list gets its own link, here two. The type column keeps them apart from
        // links of movies and live streams.
        s.categoryIds = QList<int>{3, 4};
        QVERIFY(db.insertSeriesBatch({s}));
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories WHERE type = 'series'"))
                     .toInt(),
                 2);
        // The series has no name. toString() gives an empty text for NULL too, so this does not
        // tell which of the two is stored.
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM series")).toString(), QString());
    }

    // Id 0 is a key like any other: later rows replace earlier ones, both within a batch and
    // across batches. "first" gives way to "second", and that to "third", leaving one row.
    void itemsWithoutIdShareKeyZero()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("rows")));
        QVERIFY(db.insertLiveStreamsBatch(
            {liveRow(0, QStringLiteral("first")), liveRow(0, QStringLiteral("second"))}));
        QVERIFY(db.insertLiveStreamsBatch({liveRow(0, QStringLiteral("third"))}));
        SideConnection side(db.dbPath());
        QCOMPARE(side.rows(QStringLiteral("SELECT stream_id, name FROM live_streams")),
                 QList<QVariantList>({{0, QStringLiteral("third")}}));
    }

    void failedRowRollsTheWholeBatchBack()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("rows")));
        // Stream 500 is there so that the failing batch has an existing row to update, not only
        // new ones to insert.
        QVERIFY(db.insertLiveStreamsBatch(
            {liveRow(1, QStringLiteral("kept")), liveRow(500, QStringLiteral("old"))}));
        SideConnection side(db.dbPath());
        // The trigger is stored in the file, so it also fires for the store's own connection.
        // ABORT undoes only the failing statement and leaves the transaction open; the rows before
        // it go away only if the store rolls back.
        QVERIFY(
            side.exec(QStringLiteral("CREATE TRIGGER fail_row BEFORE INSERT ON live_streams "
                                     "WHEN NEW.stream_id = 1500 BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        const auto before = side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id"));
        const auto linksBefore =
            side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY xtream_id"));

        // 1000 rows with ids 1001 to 2000, so the forced failure at 1500 comes in the middle, with
        // 499 rows written before it.
        QList<storage::LiveStreamRow> batch;
        for (int i = 1001; i <= 2000; ++i)
            batch << liveRow(i, QStringLiteral("n%1").arg(i));
        batch[0] = liveRow(500, QStringLiteral("changed")); // an update before the failure
        // Must exist before the failing insert, or the message would be logged without being
        // captured.
        testsupport::LogCapture log;
        QVERIFY(!db.insertLiveStreamsBatch(batch));
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Error,
                             QStringLiteral("insert live_streams failed error=")));
        // Whole rows are compared: a partial rollback would show as "changed" on stream 500 or as
        // extra rows from 1002 on.
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id")), before);
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY xtream_id")),
                 linksBefore);

        // The connection is usable afterwards.
        QVERIFY(db.insertLiveStreamsBatch({liveRow(3, QStringLiteral("after"))}));
    }

    void m3uRowsStoreAbsentValuesAsNull()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("rows")));
        storage::M3uChannelRow row;
        row.name = QStringLiteral("Ch Ü");
        row.url = QStringLiteral("http://x/1");
        row.kind = QStringLiteral("live");
        // Season 0 is stored as NULL, the same as a season that was never set.
        row.seasonNumber = 0;
        QVERIFY(db.insertM3uChannelsBatch({row, row}));
        SideConnection side(db.dbPath());
        const auto stored =
            side.rows(QStringLiteral("SELECT category_id, sort_index, duration, season_number, tvg_id, "
                                     "extras_json, folded_name FROM m3u_channels ORDER BY id"));
        QCOMPARE(stored.size(), 2); // plain inserts, no conflict clause
        QVERIFY(stored.at(0).at(0).isNull());
        QCOMPARE(stored.at(0).at(1), QVariant(0));
        QVERIFY(!stored.at(0).at(2).isNull());
        QCOMPARE(stored.at(0).at(2).toDouble(), 0.0);
        QVERIFY(stored.at(0).at(3).isNull());
        QVERIFY(stored.at(0).at(4).isNull());
        QVERIFY(stored.at(0).at(5).isNull());
        QCOMPARE(stored.at(0).at(6).toString(), QStringLiteral("ch u"));
    }
};

QTEST_GUILESS_MAIN(CatalogueRowsTest)
#include "tst_cataloguerows.moc"
