/*
 * Fills a playlist database with small known sets of movies, series and channels and checks the
 * listings, counts and category maps that PlaylistDb reads from it. Each test, and each data row,
 * gets its own home, an open PlaylistDb marked as a provider playlist, and a SideConnection to the
 * same file for rows and checks that should not pass through PlaylistDb. Rows name categories by
 * provider id, and so do the hidden sets, while provider listings are asked for by categories.id;
 * the tests keep the two apart.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QRandomGenerator>

#include <QTest>
#include <algorithm>

using storage::ContentSort;
using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// Builds a movie row; an empty added or rating stays unset and is stored as NULL. The categories
// are provider ids, not categories.id.
storage::VodStreamRow movie(int id, int num, const QString &name, std::optional<qint64> added,
                            std::optional<double> rating, QList<int> cats)
{
    storage::VodStreamRow r;
    r.streamId = id;
    r.num = num;
    r.name = name;
    r.added = added;
    r.rating = rating;
    r.categoryIds = cats;
    return r;
}

// Keeps the order of the rows, so comparing the result checks the sort as well as the contents.
QList<int> idsOf(const QList<storage::ContentRow> &rows)
{
    QList<int> ids;
    for (const auto &r : rows)
        ids << r.id;
    return ids;
}

// Categories with provider ids; returns the categories.id of each by provider id.
QHash<int, int> addCategories(SideConnection &side, const QString &type, const QList<int> &xtreamIds)
{
    QHash<int, int> ids;
    int sort = 0;
    for (int x : xtreamIds) {
        QSqlQuery q(side.db());
        q.prepare(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        q.addBindValue(x);
        q.addBindValue(type);
        q.addBindValue(QStringLiteral("%1 %2").arg(type).arg(x));
        q.addBindValue(sort++);
        q.exec();
        // The row id given by SQLite need not equal the provider id, so callers look it up here
        // before asking for a category's page.
        ids.insert(x, q.lastInsertId().toInt());
    }
    return ids;
}

} // namespace

// Holds one test per reading rule. The three members are rebuilt around each test, so hidden sets
// and rows do not leak from one to the next.
class ContentPagesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The order matters: the home comes first, and the side connection needs the path of a
    // database that is already open.
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("pages")));
        // Provider listings are the default here; m3uPlaylistReadsChannels() overwrites this value
        // to get channel listings.
        QVERIFY(m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream")));
        m_side.reset(new SideConnection(m_db->dbPath()));
    }

    void cleanup()
    {
        // Goes back in the reverse order of init(), so both connections to the file are closed
        // before the home is released.
        m_side.reset();
        m_db.reset();
        m_home.reset();
    }

    // Reads on an object that was never opened give empty results and zero counts, and do so
    // quietly: nothing is captured under "database".
    void closedDatabaseReadsNothing()
    {
        PlaylistDb closed;
        testsupport::LogCapture log;
        QVERIFY(closed.categoriesFor(QStringLiteral("live")).isEmpty());
        QVERIFY(closed.contentFor(0, QStringLiteral("movie"), ContentSort::Default, 0, 10).isEmpty());
        QCOMPARE(closed.contentCountFor(0, QStringLiteral("movie")), 0);
        QVERIFY(closed.categoryContentCountsFor(QStringLiteral("vod")).isEmpty());
        QCOMPARE(closed.contentCount(), 0);
        QCOMPARE(closed.contentCountsByType().live, 0);
        QVERIFY(log.messages(QStringLiteral("database")).isEmpty());
    }

    // Being in one hidden category is enough to drop an item from the listing of everything, even
    // if it is in a visible one too. Movie 1 is in 10 and 20, movie 2 in 10, movie 3 in none, so
    // hiding 20 leaves 2 and 3.
    void hiddenCategoryLeavesItemsOutOfAll()
    {
        const auto cats = addCategories(*m_side, QStringLiteral("vod"), {10, 20});
        QVERIFY(m_db->insertVodStreamsBatch({movie(1, 1, QStringLiteral("Both"), {}, {}, {10, 20}),
                                             movie(2, 2, QStringLiteral("Visible"), {}, {}, {10}),
                                             movie(3, 3, QStringLiteral("Unlinked"), {}, {}, {})}));
        PlaylistDb::ParentalHidden hidden;
        hidden.xtreamKind = true;
        // This is the provider id, while the pages below are asked for by cats.value(10), a
        // categories.id.
        hidden.hiddenMovie = {20};
        m_db->setParentalHidden(hidden);

        // Both 0 and -1 ask for all categories.
        for (int all : {0, -1}) {
            QCOMPARE(idsOf(m_db->contentFor(all, QStringLiteral("movie"), ContentSort::Default, 0, 0)),
                     QList<int>({2, 3}));
            QCOMPARE(m_db->contentCountFor(all, QStringLiteral("movie")), 2);
        }
        const auto visiblePage =
            m_db->contentFor(cats.value(10), QStringLiteral("movie"), ContentSort::Default, 0, 0);
        // The page of a single category is not filtered: movie 1 shows here although 20 is hidden.
        QCOMPARE(idsOf(visiblePage), QList<int>({1, 2}));
        // Movie 1 has two categories; the row carries the one that was asked for.
        QCOMPARE(visiblePage.first().categoryId, cats.value(10));
        QCOMPARE(m_db->contentCountFor(cats.value(10), QStringLiteral("movie")), 2);
        // A locked category works the same way.
        hidden.hiddenMovie.clear();
        // The hidden set was emptied first, so the lock alone has to drop movies 1 and 2, leaving
        // the unlinked 3.
        hidden.lockedMovie = {10};
        m_db->setParentalHidden(hidden);
        QCOMPARE(idsOf(m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 0, 0)),
                 QList<int>({3}));
        // Per-category counts carry no hidden condition.
        const auto counts = m_db->categoryContentCountsFor(QStringLiteral("vod"));
        QCOMPARE(counts.value(cats.value(10)), 2);
        QCOMPARE(counts.value(cats.value(20)), 1);
        // Kept between calls, they follow a link written by another
        // connection and one written through this object.
        QVERIFY(m_side->exec(QStringLiteral(
            "INSERT INTO content_categories (type, xtream_id, category_id) VALUES ('movie', 3, 20)")));
        QCOMPARE(m_db->categoryContentCountsFor(QStringLiteral("vod")).value(cats.value(20)), 2);
        // Movie 4 joins category 20 after movie 3 did, so its count goes from 1 to 2 to 3; a kept
        // map that missed either write would show an older number.
        QVERIFY(m_db->insertVodStreamsBatch({[] {
            storage::VodStreamRow r;
            r.streamId = 4;
            r.name = QStringLiteral("four");
            r.categoryIds = QList<int>{20};
            return r;
        }()}));
        QCOMPARE(m_db->categoryContentCountsFor(QStringLiteral("vod")).value(cats.value(20)), 3);
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM vod_streams WHERE stream_id = 4")));
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM content_categories WHERE xtream_id IN (3, 4) "
                                            "AND category_id = 20")));
        // With the links of movies 3 and 4 gone, the map must equal the one first read, so
        // removals made by another connection are followed too.
        QCOMPARE(m_db->categoryContentCountsFor(QStringLiteral("vod")), counts);
        // A hidden category without items leaves nothing out, at any offset.
        hidden.lockedMovie.clear();
        // No movie is linked to 99, so the condition is in force but matches nothing.
        hidden.hiddenMovie = {99};
        m_db->setParentalHidden(hidden);
        QCOMPARE(idsOf(m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 0, 0)),
                 QList<int>({1, 2, 3}));
        QCOMPARE(idsOf(m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 1, 5)),
                 QList<int>({2, 3}));
        // Not a provider state: nothing is left out of provider listings.
        hidden.hiddenMovie = {20};
        // The same set {20} dropped movie 1 above; without xtreamKind it is ignored and the count
        // is back to 3.
        hidden.xtreamKind = false;
        m_db->setParentalHidden(hidden);
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("movie")), 3);
    }

    // Checks that counts, whole listings, pages and the per-category map agree with one another on
    // data nobody worked out by hand. No expected number is written down; each result is held
    // against another way of getting it.
    void countsMatchPagesOnRandomData()
    {
        // The global generator is seeded afresh in each run, so a failure may not come back with
        // the same data.
        auto *rng = QRandomGenerator::global();
        const QList<int> provider = {1, 2, 3, 4, 5, 6, 7, 8};
        const auto vod = addCategories(*m_side, QStringLiteral("vod"), provider);
        const auto live = addCategories(*m_side, QStringLiteral("live"), provider);
        const auto ser = addCategories(*m_side, QStringLiteral("series"), provider);
        QList<storage::VodStreamRow> movies;
        QList<storage::LiveStreamRow> channels;
        QList<storage::SeriesRow> shows;
        for (int i = 1; i <= 400; ++i) {
            QList<int> cats;
            // Gives 0 to 3 draws, so some items have no category. A draw can repeat, and an item
            // naming a category twice must still count once there.
            const int n = rng->bounded(4);
            for (int k = 0; k < n; ++k)
                cats << provider.at(rng->bounded(provider.size()));
            movies << movie(i, rng->bounded(50), QStringLiteral("m%1").arg(rng->bounded(100)), {}, {}, cats);
            storage::LiveStreamRow l;
            l.streamId = i;
            l.categoryIds = cats;
            channels << l;
            storage::SeriesRow s;
            s.seriesId = i;
            s.categoryIds = cats;
            shows << s;
        }
        QVERIFY(m_db->insertVodStreamsBatch(movies));
        QVERIFY(m_db->insertLiveStreamsBatch(channels));
        QVERIFY(m_db->insertSeriesBatch(shows));

        // Round 0 hides nothing and round 5 makes five draws per kind, repeats included. Movies
        // and series go through the hidden lists, channels through the locked one.
        for (int round = 0; round < 6; ++round) {
            PlaylistDb::ParentalHidden h;
            h.xtreamKind = true;
            for (int k = 0; k < round; ++k) {
                h.hiddenMovie << provider.at(rng->bounded(provider.size()));
                h.lockedLive << provider.at(rng->bounded(provider.size()));
                h.hiddenSeries << provider.at(rng->bounded(provider.size()));
            }
            m_db->setParentalHidden(h);
            const QList<std::pair<QString, QHash<int, int>>> kinds = {{QStringLiteral("movie"), vod},
                                                                      {QStringLiteral("live"), live},
                                                                      {QStringLiteral("series"), ser}};
            for (const auto &[kind, categories] : kinds) {
                // A limit of 0 means no limit, so this is the full listing that the pages are
                // compared with.
                const auto all = m_db->contentFor(0, kind, ContentSort::AddedNewest, 0, 0);
                QCOMPARE(m_db->contentCountFor(0, kind), all.size());
                // Pages of 13 put together hold every row of the listing once
                // (compared as sorted ids: rows with equal sort keys may come
                // in either order).
                QList<int> paged;
                // The bound runs one page past the end: with 400 rows the offsets reach 403, where
                // the page must be empty and add nothing.
                for (int offset = 0; offset < all.size() + 13; offset += 13)
                    paged << idsOf(m_db->contentFor(0, kind, ContentSort::AddedNewest, offset, 13));
                QList<int> whole = idsOf(all);
                std::sort(paged.begin(), paged.end());
                std::sort(whole.begin(), whole.end());
                QCOMPARE(paged, whole);
                // Movies are "movie" as content but "vod" as a category type; the other kinds use
                // one word for both.
                const QString categoryType = kind == QLatin1String("movie") ? QStringLiteral("vod") : kind;
                const auto perCategory = m_db->categoryContentCountsFor(categoryType);
                // Iterating a QHash yields its values, so these are categories.id and not provider
                // ids.
                for (int categoryId : categories) {
                    const int count = m_db->contentCountFor(categoryId, kind);
                    // The limit -1 also means no limit. Neither number is filtered by the hidden
                    // set, which is why both can match the per-category map in every round.
                    QCOMPARE(count, m_db->contentFor(categoryId, kind, ContentSort::NameAsc, 0, -1).size());
                    // The per-category map agrees, and has no entry for an empty category.
                    QCOMPARE(perCategory.value(categoryId, 0), count);
                    QCOMPARE(perCategory.contains(categoryId), count > 0);
                }
                QVERIFY(perCategory.size() <= categories.size());
            }
        }
    }

    // The sorts are given as plain numbers, which pins the numeric values of ContentSort as well
    // as the orders.
    void movieSortsVerbatim_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("expected");
        // id: num, name, added, rating
        // 1: 3 "b" 100 5.0 | 2: 1 "c" NULL 9.0 | 3: 2 "a" 300 NULL | 4: 1 "a" 100 5.0
        QTest::newRow("default") << 0 << QList<int>{4, 2, 3, 1};
        // NULL counts as the lowest value: movie 2 is last here and first under "added oldest".
        // Movies 4 and 1 tie at 100, and 4 comes first in both directions.
        QTest::newRow("added newest") << 1 << QList<int>{3, 4, 1, 2};
        QTest::newRow("added oldest") << 2 << QList<int>{2, 4, 1, 3};
        QTest::newRow("rating high") << 3 << QList<int>{2, 4, 1, 3};
        QTest::newRow("rating low") << 4 << QList<int>{3, 4, 1, 2};
        QTest::newRow("name asc") << 5 << QList<int>{4, 3, 1, 2};
        // Only the name is reversed. The two movies called "a" keep 4 (num 1) before 3 (num 2), as
        // in the ascending order.
        QTest::newRow("name desc") << 6 << QList<int>{2, 1, 4, 3};
        // A number that is no known sort falls back to the default order, by num and then name.
        QTest::newRow("outside the range") << 42 << QList<int>{4, 2, 3, 1};
    }

    void movieSortsVerbatim()
    {
        QFETCH(int, sort);
        QFETCH(QList<int>, expected);
        QVERIFY(m_db->insertVodStreamsBatch(
            {movie(1, 3, QStringLiteral("b"), 100, 5.0, {}), movie(2, 1, QStringLiteral("c"), {}, 9.0, {}),
             movie(3, 2, QStringLiteral("a"), 300, {}, {}), movie(4, 1, QStringLiteral("a"), 100, 5.0, {})}));
        // The cast lets numbers outside the enum through, which the last data row relies on.
        const auto rows = m_db->contentFor(0, QStringLiteral("movie"), static_cast<ContentSort>(sort), 0, 0);
        QCOMPARE(idsOf(rows), expected);
        const auto noRating =
            std::find_if(rows.cbegin(), rows.cend(), [](const auto &r) { return r.id == 3; });
        // A rating stored as NULL is read as 0.0, so a row cannot tell "unrated" from a rating of
        // zero.
        QCOMPARE(noRating->rating, 0.0);
        QCOMPARE(noRating->added, 300);
    }

    // The expected lists are the same as for movies, but the date is last_modified, or
    // release_date where that is NULL. Series 1 thus counts as 100 and ties with series 4, whose
    // release of 900 is ignored.
    void seriesSortsVerbatim_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("expected");
        // id: num, name, last_modified, release_date, rating
        // 1: 3 "b" NULL 100 5.0 | 2: 1 "c" NULL NULL 9.0 | 3: 2 "a" 300 50 NULL | 4: 1 "a" 100 900 5.0
        QTest::newRow("default") << 0 << QList<int>{4, 2, 3, 1};
        QTest::newRow("added newest") << 1 << QList<int>{3, 4, 1, 2};
        QTest::newRow("added oldest") << 2 << QList<int>{2, 4, 1, 3};
        QTest::newRow("rating high") << 3 << QList<int>{2, 4, 1, 3};
        QTest::newRow("rating low") << 4 << QList<int>{3, 4, 1, 2};
        QTest::newRow("name asc") << 5 << QList<int>{4, 3, 1, 2};
        QTest::newRow("name desc") << 6 << QList<int>{2, 1, 4, 3};
        // Covers a number below the range, where the movie rows cover one above it.
        QTest::newRow("outside the range") << -1 << QList<int>{4, 2, 3, 1};
    }

    void seriesSortsVerbatim()
    {
        QFETCH(int, sort);
        QFETCH(QList<int>, expected);
        auto show = [](int id, int num, const QString &name, std::optional<qint64> modified,
                       std::optional<qint64> released, std::optional<double> rating) {
            storage::SeriesRow s;
            s.seriesId = id;
            s.num = num;
            s.name = name;
            s.lastModified = modified;
            s.releaseDate = released;
            s.rating = rating;
            return s;
        };
        QVERIFY(m_db->insertSeriesBatch(
            {show(1, 3, QStringLiteral("b"), {}, 100, 5.0), show(2, 1, QStringLiteral("c"), {}, {}, 9.0),
             show(3, 2, QStringLiteral("a"), 300, 50, {}), show(4, 1, QStringLiteral("a"), 100, 900, 5.0)}));
        const auto rows = m_db->contentFor(0, QStringLiteral("series"), static_cast<ContentSort>(sort), 0, 0);
        QCOMPARE(idsOf(rows), expected);
        // The page of one category follows the same order.
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (9, 'series', 'all')")));
        // Links are written with the provider id 9, as the batch inserts do, and not with the id
        // of the row just added.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) "
                                            "SELECT 'series', series_id, 9 FROM series")));
        // The page needs categories.id, so it is read back; this is the one series category in the
        // file.
        const int category = m_db->categoriesFor(QStringLiteral("series")).value(0).id;
        QCOMPARE(
            idsOf(m_db->contentFor(category, QStringLiteral("series"), static_cast<ContentSort>(sort), 0, 0)),
            expected);
    }

    // A release date stands in only when last_modified is missing. Series 1 has 50 and 900 and
    // counts as 50, series 2 has only 70, series 3 has neither. Were the later date taken, 1 would
    // come first under "newest".
    void seriesSortByModifiedThenRelease()
    {
        auto show = [](int id, int num, std::optional<qint64> modified, std::optional<qint64> released) {
            storage::SeriesRow s;
            s.seriesId = id;
            s.num = num;
            s.name = QStringLiteral("s%1").arg(id);
            s.lastModified = modified;
            s.releaseDate = released;
            return s;
        };
        QVERIFY(m_db->insertSeriesBatch({show(1, 1, 50, 900), show(2, 2, {}, 70), show(3, 3, {}, {})}));
        const auto rows = m_db->contentFor(0, QStringLiteral("series"), ContentSort::AddedNewest, 0, 0);
        QCOMPARE(idsOf(rows), QList<int>({2, 1, 3}));
        // The row's added value is the date used for sorting, with 0 when there is none.
        QCOMPARE(rows.at(0).added, 70);
        QCOMPARE(rows.at(1).added, 50);
        QCOMPARE(rows.at(2).added, 0);
        QCOMPARE(rows.at(0).seriesId, 2);
        QCOMPARE(rows.at(0).kind, QStringLiteral("series"));
        // With no date at all a series sorts lowest, so 3 now leads.
        QCOMPARE(idsOf(m_db->contentFor(0, QStringLiteral("series"), ContentSort::AddedOldest, 0, 0)),
                 QList<int>({3, 1, 2}));
    }

    void limitAndOffset()
    {
        QList<storage::VodStreamRow> rows;
        // All names are equal, so num alone decides the order.
        for (int i = 1; i <= 150; ++i)
            rows << movie(i, i, QStringLiteral("m"), {}, {}, {});
        QVERIFY(m_db->insertVodStreamsBatch(rows));

        auto page = m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 100, 10);
        QCOMPARE(page.size(), 10);
        QCOMPARE(page.first().num, 101);
        QCOMPARE(page.first().id, 101);
        QCOMPARE(page.last().num, 110);

        // Zero and negative limits both switch paging off, and the offset then skips no rows.
        for (int limit : {0, -5}) {
            page = m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 20, limit);
            QCOMPARE(page.size(), 150); // no LIMIT: every row from the first
            QCOMPARE(page.first().id, 1);
            // The num of a listed movie is its place counted from the offset, not the stored num:
            // movie 1 was stored with 1 and reads as 20 + 1 = 21.
            QCOMPARE(page.first().num, 21);
        }
        // A negative offset is taken as 0.
        page = m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, -7, 5);
        QCOMPARE(idsOf(page), QList<int>({1, 2, 3, 4, 5}));
        QVERIFY(m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 200, 10).isEmpty());
        // In a provider playlist an unknown kind gives an empty page and a count of 0; a channel
        // playlist answers it with its channels instead.
        QVERIFY(m_db->contentFor(0, QStringLiteral("radio"), ContentSort::Default, 0, 10).isEmpty());
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("radio")), 0);
    }

    void liveRowsCarryArchiveAndSource()
    {
        auto ch = [](int id, std::optional<int> archive) {
            storage::LiveStreamRow r;
            r.streamId = id;
            r.num = id;
            r.name = QStringLiteral("c%1").arg(id);
            r.tvArchive = archive;
            // This tests whether a value is present, not whether it is nonzero, so channels 2 and
            // 3 get a duration of 3 as well and only channel 4 has none.
            r.tvArchiveDuration = archive ? std::optional<int>(3) : std::nullopt;
            r.epgChannelId = QStringLiteral("e%1").arg(id);
            if (id == 1)
                r.directSource = QStringLiteral("http://direct/1");
            return r;
        };
        // The four values cover on, off, negative and unset; only 1 may read as having an archive.
        QVERIFY(m_db->insertLiveStreamsBatch({ch(1, 1), ch(2, 0), ch(3, -1), ch(4, {})}));
        const auto rows = m_db->contentFor(0, QStringLiteral("live"), ContentSort::NameDesc, 0, 0);
        QCOMPARE(idsOf(rows), QList<int>({1, 2, 3, 4})); // live ignores the sort
        QVERIFY(rows.at(0).tvArchive);
        QCOMPARE(rows.at(0).tvArchiveDuration, 3);
        QCOMPARE(rows.at(0).directSource, std::optional<QString>(QStringLiteral("http://direct/1")));
        QCOMPARE(rows.at(0).epgChannelId, QStringLiteral("e1"));
        for (int i = 1; i < 4; ++i)
            QVERIFY(!rows.at(i).tvArchive);
        // A missing direct source stays without a value and does not become an empty string.
        QVERIFY(!rows.at(1).directSource.has_value());
        // The unset duration reads as 0.
        QCOMPARE(rows.at(3).tvArchiveDuration, 0);
    }

    void categoriesAndTotals()
    {
        // Inserted out of order on purpose for the check: sort_index decides first, which puts -1
        // ahead, and the name settles the tie between Alpha and Zeta. The vod category must not
        // show among the live ones.
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES "
                           "(1, 'live', 'Zeta', 0), (2, 'live', 'Alpha', 0), (3, 'live', 'First', -1), "
                           "(4, 'vod', 'Film', 0)")));
        const auto cats = m_db->categoriesFor(QStringLiteral("live"));
        QCOMPARE(cats.size(), 3);
        QCOMPARE(cats.at(0).name, QStringLiteral("First"));
        QCOMPARE(cats.at(1).name, QStringLiteral("Alpha"));
        QCOMPARE(cats.at(2).name, QStringLiteral("Zeta"));
        QCOMPARE(cats.at(0).xtreamId, 3);
        QCOMPARE(cats.at(0).type, QStringLiteral("live"));
        QCOMPARE(cats.at(0).sortIndex, -1);

        QVERIFY(m_db->insertVodStreamsBatch({movie(1, 1, QStringLiteral("a"), {}, {}, {4})}));
        // A row with nothing filled in still counts as one channel, but belongs to no category.
        QVERIFY(m_db->insertLiveStreamsBatch({storage::LiveStreamRow{}}));
        const auto counts = m_db->contentCountsByType();
        QCOMPARE(counts.live, 1);
        QCOMPARE(counts.vod, 1);
        QCOMPARE(counts.series, 0);
        QCOMPARE(counts.liveCategories, 3);
        QCOMPARE(counts.vodCategories, 1);
        QCOMPARE(m_db->contentCount(), 2);
        // Categories without items have no entry.
        const auto perCategory = m_db->categoryContentCountsFor(QStringLiteral("live"));
        // Three live categories exist, yet the single channel is linked to none of them, so the
        // map is empty.
        QVERIFY(perCategory.isEmpty());
        QVERIFY(m_db->categoryContentCountsFor(QString()).isEmpty());
        QVERIFY(m_db->categoryContentCountsFor(QStringLiteral("radio")).isEmpty());
    }

    void m3uPlaylistReadsChannels()
    {
        QVERIFY(m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("m3u")));
        // The ids are set by hand because channels point straight at categories.id; there is no
        // provider id between them.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO categories (id, type, name, sort_index) VALUES "
                                            "(1, 'live', 'News', 0), (2, 'live', 'Sport', 1)")));
        auto ch = [](int cat, int sort, const QString &name) {
            storage::M3uChannelRow r;
            r.categoryId = cat;
            r.sortIndex = sort;
            r.name = name;
            r.url = QStringLiteral("http://m/") + name;
            r.tvgLogo = QStringLiteral("logo");
            r.tvgId = QStringLiteral("tvg.") + name;
            return r;
        };
        // Written with n2 ahead of n1, so ids follow the writing order (n2 is 1, n1 is 2) while
        // the listing follows sortIndex: 2, 1, 3, 4.
        QVERIFY(m_db->insertM3uChannelsBatch({ch(1, 2, QStringLiteral("n2")), ch(1, 1, QStringLiteral("n1")),
                                              ch(2, 3, QStringLiteral("s1")),
                                              ch(0, 4, QStringLiteral("nogroup"))}));
        const auto live = m_db->contentFor(0, QStringLiteral("live"), ContentSort::Default, 0, 0);
        QCOMPARE(live.size(), 4);
        QCOMPARE(live.at(0).name, QStringLiteral("n1"));
        // Here num is the row's own id and not its place in the listing, unlike for movies.
        QCOMPARE(live.at(0).num, live.at(0).id);
        QCOMPARE(live.at(0).id, 2); // second row written
        QCOMPARE(live.at(0).categoryId, 1);
        QCOMPARE(live.at(0).url, QStringLiteral("http://m/n1"));
        QCOMPARE(live.at(0).icon, QStringLiteral("logo"));
        QCOMPARE(live.at(0).epgChannelId, QStringLiteral("tvg.n1"));
        QCOMPARE(live.at(3).categoryId, 0);
        for (const QString &kind :
             {QStringLiteral("movie"), QStringLiteral("series"), QStringLiteral("other")}) {
            // A channel playlist has one listing: the kind asked for and the sort are both
            // ignored, and rows always report "live".
            const auto rows = m_db->contentFor(0, kind, ContentSort::NameDesc, 0, 0);
            QCOMPARE(idsOf(rows), idsOf(live));
            QCOMPARE(rows.first().kind, QStringLiteral("live"));
            QCOMPARE(m_db->contentCountFor(0, kind), 4);
        }
        QCOMPARE(m_db->contentCountFor(1, QStringLiteral("live")), 2);
        QCOMPARE(idsOf(m_db->contentFor(2, QStringLiteral("live"), ContentSort::Default, 0, 0)),
                 QList<int>({3}));

        // A hidden group leaves its channels out; channels without a group stay.
        PlaylistDb::ParentalHidden h;
        h.hiddenM3u = {1};
        // Hidden and locked groups add up: group 1 drops two channels and group 2 one, so only the
        // channel without a group is left.
        h.lockedM3u = {2};
        m_db->setParentalHidden(h);
        QCOMPARE(idsOf(m_db->contentFor(0, QStringLiteral("live"), ContentSort::Default, 0, 0)),
                 QList<int>({4}));
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), 1);
        // A provider state leaves nothing out of channel listings.
        h.xtreamKind = true;
        m_db->setParentalHidden(h);
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), 4);

        // The category type is ignored too, and channels without a group are counted under the key
        // 0.
        const auto counts = m_db->categoryContentCountsFor(QStringLiteral("anything"));
        QCOMPARE(counts.value(1), 2);
        QCOMPARE(counts.value(2), 1);
        QCOMPARE(counts.value(0), 1);
    }

    // Compares the SQL text itself, so a change in spacing or wording fails here even if the
    // condition means the same. An empty string means that no condition is needed.
    void hiddenConditionTexts()
    {
        PlaylistDb::ParentalHidden h;
        h.xtreamKind = true;
        QCOMPARE(PlaylistDb::xtreamHiddenExprFor(h, QStringLiteral("live"), QStringLiteral("ls.stream_id")),
                 QString());
        // The same category is both hidden and locked; the two lists are merged and 7 appears
        // once.
        h.hiddenLive = {7};
        h.lockedLive = {7};
        QCOMPARE(PlaylistDb::xtreamHiddenExprFor(h, QStringLiteral("live"), QStringLiteral("ls.stream_id")),
                 QStringLiteral(
                     "ls.stream_id NOT IN (SELECT xtream_id FROM content_categories WHERE type = 'live' "
                     "AND category_id IN (7))"));
        QCOMPARE(PlaylistDb::m3uHiddenExprFor(h, QStringLiteral("category_id")), QString());
        h.xtreamKind = false;
        h.hiddenM3u = {3};
        // The IS NULL part keeps channels without a group: in SQL, NULL NOT IN (3) is NULL rather
        // than true, which would drop them.
        QCOMPARE(PlaylistDb::m3uHiddenExprFor(h, QStringLiteral("category_id")),
                 QStringLiteral("(category_id IS NULL OR category_id NOT IN (3))"));
        QCOMPARE(PlaylistDb::xtreamHiddenExprFor(h, QStringLiteral("live"), QStringLiteral("x")), QString());
    }

    // A SELECT left unfinished holds a read transaction on the file, and a truncating checkpoint
    // cannot complete while a reader still uses the log. The results of the reads are thrown away;
    // what matters is what they leave open.
    void pageReadsLeaveNoStatementOpen()
    {
        QList<storage::VodStreamRow> rows;
        for (int i = 1; i <= 300; ++i)
            rows << movie(i, i, QStringLiteral("m%1").arg(i), {}, {}, {1});
        QVERIFY(m_db->insertVodStreamsBatch(rows));
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (1, 'vod', 'c')")));
        m_db->contentFor(0, QStringLiteral("movie"), ContentSort::Default, 0, 10);
        m_db->contentFor(1, QStringLiteral("movie"), ContentSort::Default, 0, 10);
        m_db->contentCountFor(0, QStringLiteral("movie"));
        m_db->categoryContentCountsFor(QStringLiteral("vod"));
        m_db->categoriesFor(QStringLiteral("vod"));
        PlaylistDb::ParentalHidden hidden;
        hidden.xtreamKind = true;
        // With a hidden set in force the listing and the count run with the extra condition, so
        // that form of the queries is covered as well.
        hidden.hiddenMovie = {1};
        m_db->setParentalHidden(hidden);
        m_db->contentFor(0, QStringLiteral("movie"), ContentSort::NameDesc, 100, 10);
        m_db->contentCountFor(0, QStringLiteral("movie"));
        m_db->searchContent(QStringLiteral("m1"), QStringLiteral("movie"), -1);
        m_db->favoritesFor(QStringLiteral("movie"));
        m_db->isFavorite(QStringLiteral("movie"), 1);
        m_db->watchProgress(QStringLiteral("movie"), 1);
        m_db->currentProgrammesForAllChannels(100);
        m_db->programmesFor(QStringLiteral("ch"), 0, 100);
        m_db->epgMeta();
        m_db->lastFullSyncAt();
        // A writer's truncating checkpoint is not blocked by a reader on the GUI connection.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('x', 'y')")));
        const auto result = m_side->rows(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QCOMPARE(result.value(0).value(0).toInt(), 0); // not busy
    }

private:
    // Declared in the order init() fills them, so members still set at destruction also go in
    // reverse, with the home last.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(ContentPagesTest)
#include "tst_contentpages.moc"
