/*
 * Checks what PlaylistDb::searchContent returns for movies, series, live streams and M3U channels:
 * which names a typed text matches, in what order, with which category names, and how limits and
 * parental filters shorten the list. init() gives every test a database holding the same nine
 * movies and four categories, the movies written through PlaylistDb and the categories through a
 * second connection to the same file. Expected lists rely on the stored num values, so changing a
 * movie in init() shifts the results of several tests. One test compares search with a plain SQL
 * statement over about six thousand movies, and the last one mixes writes from both connections
 * with searches.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// Builds a movie row. The two category arguments stay apart because search treats them
// differently: cats become links, cat is the movie's own category id, which counts only when no
// link gives a name.
storage::VodStreamRow movie(int id, int num, const QString &name, QList<int> cats = {},
                            std::optional<int> cat = {})
{
    storage::VodStreamRow r;
    r.streamId = id;
    r.num = num;
    r.name = name;
    // The icon is derived from the id, so a test can tell that a result carries the icon of its
    // own row: movie 4 must come back with "icon4".
    r.streamIcon = QStringLiteral("icon%1").arg(id);
    // With no categories given, the field keeps its default instead of being assigned an empty
    // list.
    if (!cats.isEmpty())
        r.categoryIds = cats;
    r.categoryId = cat;
    return r;
}

// Keeps the order of the rows, so comparing the returned list checks the sorting as well as the
// matches.
QStringList namesOf(const QList<storage::ContentRow> &rows)
{
    QStringList names;
    for (const auto &r : rows)
        names << r.name;
    return names;
}

} // namespace

class ContentSearchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and again for each data row, so what one test
    // inserts or filters does not reach the next.
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("search")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream")));
        // The second connection needs the path of the open database, so it can only be made after
        // open() has succeeded.
        m_side.reset(new SideConnection(m_db->dbPath()));
        // Id 1 exists both as a "vod" and as a "live" category. A lookup by id alone could name a
        // movie "Live one", so the type has to be part of it.
        QVERIFY(
            m_side->exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES "
                                        "(1, 'vod', 'Drama'), (2, 'vod', 'Hidden'), (3, 'vod', 'Comedy'), "
                                        "(1, 'live', 'Live one')")));
        // The ids run from 1 to 9 but num follows another order: movie 5 has num 1 and movie 1 has
        // num 5. A result sorted by id would therefore fail. Movie 2 has only its own category id,
        // movie 9 has two links, and movies 3 to 8 have no category at all.
        QVERIFY(m_db->insertVodStreamsBatch({
            movie(1, 5, QStringLiteral("Crème Brûlée"), {1}),
            movie(2, 4, QStringLiteral("Creme Brulee"), {}, 3),
            movie(3, 3, QStringLiteral("100% Hits")),
            movie(4, 2, QStringLiteral("100 Hits")),
            movie(5, 1, QStringLiteral("a_b")),
            movie(6, 6, QStringLiteral("axb")),
            movie(7, 7, QStringLiteral("back\\slash")),
            movie(8, 8, QStringLiteral("backslash")),
            movie(9, 9, QStringLiteral("Crème in hidden"), {1, 2}),
        }));
    }

    // Releases in the reverse order of init(): the second connection goes before the database it
    // reads, and the test home last.
    void cleanup()
    {
        m_side.reset();
        m_db.reset();
        m_home.reset();
    }

    // Unquoted text is compared in a folded form without case, accents or outer blanks, so all
    // three spellings find the same three movies. Their num values 4, 5 and 9 give the order.
    void foldedSearchIgnoresCaseAndAccents()
    {
        for (const QString &q :
             {QStringLiteral("creme"), QStringLiteral("CRÈME"), QStringLiteral("  crEme  ")}) {
            const auto rows = m_db->searchContent(q, QStringLiteral("movie"), -1);
            QCOMPARE(namesOf(rows), QStringList({"Creme Brulee", "Crème Brûlée", "Crème in hidden"}));
        }
    }

    // Text in double quotes is a phrase compared with the name as written. Straight and curly
    // quotes count alike, blanks next to the quotes are dropped, and the case of ASCII letters is
    // still ignored.
    void quotedSearchMatchesThePlainName_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("straight") << QStringLiteral("\"Crème\"");
        QTest::newRow("curly") << QStringLiteral("\u201CCrème\u201D");
        QTest::newRow("blanks inside") << QStringLiteral("\"  Crème \"");
        QTest::newRow("ascii case") << QStringLiteral("\"cRème\"");
    }

    void quotedSearchMatchesThePlainName()
    {
        QFETCH(QString, query);
        // "Creme Brulee" must be missing here although the unquoted search finds it: its plain "e"
        // does not match the "è" of the phrase.
        QCOMPARE(namesOf(m_db->searchContent(query, QStringLiteral("movie"), -1)),
                 QStringList({"Crème Brûlée", "Crème in hidden"}));
    }

    // A quoted phrase of blanks only would leave nothing to look for. The whole text, quotes
    // included, is then searched as ordinary text and finds the one name that contains it.
    void quotesAroundBlanksSearchAsText()
    {
        QVERIFY(m_db->insertVodStreamsBatch({movie(20, 20, QStringLiteral("say \"  \" twice"))}));
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("\"  \""), QStringLiteral("movie"), -1)),
                 QStringList({"say \"  \" twice"}));
    }

    // The characters with a special meaning in SQL LIKE have to be found as themselves. Unescaped,
    // "%" or "_" would match all nine movies instead of one.
    void wildcardsMatchLiterally_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percent") << QStringLiteral("%") << QStringList{"100% Hits"};
        QTest::newRow("underscore") << QStringLiteral("_") << QStringList{"a_b"};
        QTest::newRow("backslash") << QStringLiteral("\\") << QStringList{"back\\slash"};
        // Escaping must hold for the quoted form too. As a wildcard, the percent sign would let
        // "100 Hits" match as well, since that name also contains a zero.
        QTest::newRow("quoted percent") << QStringLiteral("\"0%\"") << QStringList{"100% Hits"};
        // An empty list is expected because no name contains this text; the row count checked in
        // the test shows that it did not run as a statement.
        QTest::newRow("sql text") << QStringLiteral("'; DROP TABLE vod_streams; --") << QStringList{};
    }

    void wildcardsMatchLiterally()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // Capturing starts before the search. An empty result could also come from a failed
        // statement, and only the log tells the two apart.
        testsupport::LogCapture log;
        QCOMPARE(namesOf(m_db->searchContent(query, QStringLiteral("movie"), -1)), expected);
        QVERIFY(!log.contains(QStringLiteral("searchContent failed")));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), 9);
    }

    void limitAndNumbering()
    {
        // A limit of -1 returns all matches, 0 returns none. The five names with an "h" are the
        // two "Hits", the two slashes and "Crème in hidden".
        QCOMPARE(m_db->searchContent(QStringLiteral("h"), QStringLiteral("movie"), -1).size(), 5);
        QVERIFY(m_db->searchContent(QStringLiteral("h"), QStringLiteral("movie"), 0).isEmpty());
        const auto two = m_db->searchContent(QStringLiteral("h"), QStringLiteral("movie"), 2);
        QCOMPARE(namesOf(two), QStringList({"100 Hits", "100% Hits"})); // by num
        // The num of a result is its place in the list, counted from 1, not the stored one: these
        // two movies are stored with num 2 and 3.
        QCOMPARE(two.at(0).num, 1);
        QCOMPARE(two.at(1).num, 2);
        QCOMPARE(two.at(0).kind, QStringLiteral("movie"));
        QCOMPARE(two.at(0).id, 4);
        QCOMPARE(two.at(0).icon, QStringLiteral("icon4"));
        // A movie without a category reports id 0.
        QCOMPARE(two.at(0).categoryId, 0);
        // Text made of blanks finds nothing instead of everything, and an unknown kind gives an
        // empty list.
        QVERIFY(m_db->searchContent(QStringLiteral("   "), QStringLiteral("movie"), -1).isEmpty());
        QVERIFY(m_db->searchContent(QStringLiteral("creme"), QStringLiteral("radio"), -1).isEmpty());
    }

    // The folded "brul" finds movies 2 and 1, in that order by num. Movie 2 has no link and falls
    // back to its own category id 3; movie 1 has only a link, to category 1.
    void categoryNameFromLinkElseCategoryId()
    {
        const auto rows = m_db->searchContent(QStringLiteral("brul"), QStringLiteral("movie"), -1);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).name, QStringLiteral("Creme Brulee"));
        QCOMPARE(rows.at(0).categoryName, QStringLiteral("Comedy")); // from category_id
        QCOMPARE(rows.at(1).categoryName, QStringLiteral("Drama"));  // from its link
        // Only movie 4 matches, since "100% Hits" has a percent sign before the blank. It has
        // neither link nor category id, so the name stays empty.
        QCOMPARE(m_db->searchContent(QStringLiteral("100 hits"), QStringLiteral("movie"), -1)
                     .value(0)
                     .categoryName,
                 QString());
    }

    void seriesAndLive()
    {
        storage::SeriesRow s;
        s.seriesId = 40;
        s.name = QStringLiteral("Straße Show");
        s.cover = QStringLiteral("cover");
        QVERIFY(m_db->insertSeriesBatch({s}));
        // Folding turns "ß" into "ss", which is why "strasse" finds "Straße Show".
        const auto series = m_db->searchContent(QStringLiteral("strasse"), QStringLiteral("series"), 10);
        QCOMPARE(series.size(), 1);
        QCOMPARE(series.at(0).seriesId, 40);
        // A series has a cover instead of a stream icon, and search hands it out in the same icon
        // field.
        QCOMPARE(series.at(0).icon, QStringLiteral("cover"));
        storage::LiveStreamRow l;
        l.streamId = 50;
        l.name = QStringLiteral("İSTANBUL TV");
        l.categoryIds = QList<int>{1};
        QVERIFY(m_db->insertLiveStreamsBatch({l}));
        // The dotted capital "İ" has to fold to a plain "i" for this to match.
        const auto live = m_db->searchContent(QStringLiteral("istanbul"), QStringLiteral("live"), 10);
        QCOMPARE(live.size(), 1);
        // Category id 1 means "Live one" here and "Drama" for a movie, so the lookup goes by the
        // kind searched.
        QCOMPARE(live.at(0).categoryName, QStringLiteral("Live one"));
        QCOMPARE(live.at(0).seriesId, 0);
    }

    void lockedAndHiddenCategoriesAreLeftOut()
    {
        PlaylistDb::ParentalHidden filter;
        filter.xtreamKind = true;
        // Movie 9 is linked to categories 1 and 2. One hidden link is enough to leave it out, even
        // though the other category is visible.
        filter.hiddenMovie = {2};
        m_db->setParentalHidden(filter);
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("creme"), QStringLiteral("movie"), -1)),
                 QStringList({"Creme Brulee", "Crème Brûlée"}));

        // The filter handed in decides, whatever the held state says.
        m_db->setParentalHidden({});
        PlaylistDb::ParentalHidden locked;
        locked.xtreamKind = true;
        // Locking category 1 removes movie 1 and also movie 9, which is linked to it too. Movie 2
        // stays because it belongs to category 3.
        locked.lockedMovie = {1};
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("creme"), QStringLiteral("movie"), -1, locked)),
                 QStringList({"Creme Brulee"}));
        // Without a filter argument the held state counts again. It was emptied above, so all
        // three movies return, which also shows that a filter passed to one search is not kept.
        QCOMPARE(m_db->searchContent(QStringLiteral("creme"), QStringLiteral("movie"), -1).size(), 3);
    }

    void m3uPlaylistSearchesChannels()
    {
        QVERIFY(m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("m3u")));
        // For M3U playlists a channel refers to the category's own id column, so no xtream_id is
        // given here.
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (id, type, name) VALUES (100, 'live', 'Kids')")));
        storage::M3uChannelRow a;
        a.name = QStringLiteral("Cartoon Crème");
        a.url = QStringLiteral("http://m/1");
        a.tvgLogo = QStringLiteral("logo");
        a.categoryId = 100;
        a.sortIndex = 2;
        // The copy shares url and logo with the first channel. Its lower sortIndex must bring it
        // to the front although it comes second in the batch.
        storage::M3uChannelRow b = a;
        b.name = QStringLiteral("Crème loose");
        // A category id of 0 stands for no category, hence the empty category name expected below.
        b.categoryId = 0;
        b.sortIndex = 1;
        QVERIFY(m_db->insertM3uChannelsBatch({a, b}));
        // init() stored three movies that match "creme", yet with the playlist kind "m3u" only the
        // live search gives results.
        for (const QString &kind : {QStringLiteral("movie"), QStringLiteral("series")})
            QVERIFY(m_db->searchContent(QStringLiteral("creme"), kind, -1).isEmpty());
        const auto rows = m_db->searchContent(QStringLiteral("creme"), QStringLiteral("live"), -1);
        QCOMPARE(namesOf(rows), QStringList({"Crème loose", "Cartoon Crème"}));
        QCOMPARE(rows.at(1).categoryName, QStringLiteral("Kids"));
        QCOMPARE(rows.at(1).categoryId, 100);
        QCOMPARE(rows.at(1).url, QStringLiteral("http://m/1"));
        // The num of an M3U channel is its row id, unlike the running number checked for movies
        // above.
        QCOMPARE(rows.at(1).num, rows.at(1).id);
        QCOMPARE(rows.at(0).categoryName, QString());

        PlaylistDb::ParentalHidden locked;
        // Locking group 100 takes out only its own channel; the one without a category belongs to
        // no group and stays.
        locked.lockedM3u = {100};
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("creme"), QStringLiteral("live"), -1, locked)),
                 QStringList({"Crème loose"}));
    }

    // A catalogue shaped like a provider's: thousands of movies whose names
    // share words (so a short text finds thousands), with zero, one or two
    // category links (some to categories that do not exist) or only a
    // category id of their own. Whatever the number of results, search gives
    // exactly the rows, order and category names of the plain statement with
    // its two category sub-selects per row.
    void resultsMatchThePlainStatement_data()
    {
        // The query is what a user types. Column and pattern are the same search written by hand
        // for the plain statement, so each row must keep the three in step.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("hideComedy");
        // "riv" is part of both "river" and "drive". Of the 49 word pairs, 24 contain at least one
        // of these, which gives nearly three thousand matches.
        QTest::newRow("thousands of results")
            << QStringLiteral("riv") << QStringLiteral("folded_name") << QStringLiteral("%riv%") << false;
        QTest::newRow("thousands of results, a category hidden")
            << QStringLiteral("riv") << QStringLiteral("folded_name") << QStringLiteral("%riv%") << true;
        // Matches names whose second word is "king" and whose number is 4 or 40 to 49.
        QTest::newRow("dozens of results") << QStringLiteral("king 4") << QStringLiteral("folded_name")
                                           << QStringLiteral("%king 4%") << false;
        QTest::newRow("upper-case letters typed") << QStringLiteral("KING 4") << QStringLiteral("folded_name")
                                                  << QStringLiteral("%king 4%") << true;
        // In SQL this pattern reads %50\%%: the escaped percent sign is literal, the last one is
        // the wildcard.
        QTest::newRow("literal percent")
            << QStringLiteral("50%") << QStringLiteral("folded_name") << QStringLiteral("%50\\%%") << false;
        QTest::newRow("literal underscore and backslash")
            << QStringLiteral("a_\\b") << QStringLiteral("folded_name") << QStringLiteral("%a\\_\\\\b%")
            << false;
        // A quoted phrase is compared with the name column, not the folded one, so the pattern
        // keeps its accent and capital.
        QTest::newRow("phrase as typed")
            << QStringLiteral("\"Crème\"") << QStringLiteral("name") << QStringLiteral("%Crème%") << false;
    }

    void resultsMatchThePlainStatement()
    {
        QFETCH(QString, query);
        QFETCH(QString, column);
        QFETCH(QString, pattern);
        QFETCH(bool, hideComedy);
        const QStringList words = {QStringLiteral("river"), QStringLiteral("king"),  QStringLiteral("Crème"),
                                   QStringLiteral("50%"),   QStringLiteral("a_\\b"), QStringLiteral("night"),
                                   QStringLiteral("drive")};
        QList<storage::VodStreamRow> movies;
        // Ids start at 10 to stay clear of the nine movies from init(), which remain in the table
        // and are searched along with these.
        for (int i = 10; i < 6000; ++i) {
            // The two indexes walk through all pairs of words and the number runs from 0 to 96.
            // For i = 10 the name is "50% king 10".
            const QString name = words.at(i % 7) + QLatin1Char(' ') + words.at((i / 7) % 7) +
                                 QStringLiteral(" %1").arg(i % 97);
            // Remainders 0 and 4 leave the movie without links, so its own category id, if it has
            // one, must supply the name.
            QList<int> links;
            if (i % 5 == 1)
                links = {3};
            else if (i % 5 == 2)
                links = {9, 1}; // 9 names no category: the next link counts
            else if (i % 5 == 3)
                links = {3, 1};
            std::optional<int> own;
            if (i % 3 == 0)
                own = i % 2 ? 1 : 8; // 8 names no category
            // The division gives neighbours the same num: 10 and 11 both get 6995. Their names
            // differ in the number at the end, so sorting by num and then name leaves no ties, and
            // the row-by-row comparison has one right order.
            movies << movie(i, 7000 - i / 2, name, links, own);
        }
        QVERIFY(m_db->insertVodStreamsBatch(movies));
        if (hideComedy) {
            PlaylistDb::ParentalHidden hidden;
            hidden.xtreamKind = true;
            // Category 3 reaches these movies through links only, never as their own id, so the
            // plain statement can express the same filter by looking at the links alone.
            hidden.hiddenMovie << 3;
            m_db->setParentalHidden(hidden);
        }

        const QList<storage::ContentRow> rows = m_db->searchContent(query, QStringLiteral("movie"), -1);
        QSqlQuery plain(m_side->db());
        plain.setForwardOnly(true);
        // The statement takes the name from a link first and from the movie's own category id
        // otherwise. Column name and filter cannot be bound as values, so they are inserted as
        // text, while the pattern is bound. The inner join skips links to categories that do not
        // exist.
        QVERIFY(plain.prepare(
            QStringLiteral("SELECT t.stream_id, t.name, t.stream_icon, COALESCE("
                           "(SELECT cat.name FROM content_categories cc INNER JOIN categories cat "
                           "ON cat.xtream_id = cc.category_id AND cat.type = 'vod' "
                           "WHERE cc.type = 'movie' AND cc.xtream_id = t.stream_id LIMIT 1), "
                           "(SELECT name FROM categories WHERE xtream_id = t.category_id AND type = 'vod' "
                           "LIMIT 1)) AS cat_name FROM vod_streams t WHERE t.%1 LIKE ? ESCAPE '\\' %2"
                           "ORDER BY t.num, t.name LIMIT -1")
                .arg(column, hideComedy ? QStringLiteral("AND t.stream_id NOT IN (SELECT xtream_id FROM "
                                                         "content_categories WHERE type = 'movie' AND "
                                                         "category_id = 3) ")
                                        : QString())));
        plain.addBindValue(pattern);
        QVERIFY(plain.exec());
        int n = 0;
        while (plain.next()) {
            // Stops with a clear message before at() would read past the end of the list.
            QVERIFY2(n < rows.size(), "search found fewer rows");
            const storage::ContentRow &row = rows.at(n++);
            // n has already been raised, so it equals the place counted from 1.
            QCOMPARE(row.num, n);
            QCOMPARE(row.id, plain.value(0).toInt());
            QCOMPARE(row.name, plain.value(1).toString());
            QCOMPARE(row.icon, plain.value(2).toString());
            // A NULL from the statement becomes an empty string, which is also what search reports
            // for a movie without a category name.
            QCOMPARE(row.categoryName, plain.value(3).toString());
        }
        // The loop only notices missing rows; this notices extra ones. The next check keeps the
        // test from passing when both sides are empty.
        QCOMPARE(rows.size(), n);
        QVERIFY(n > 0);
    }

    // Search keeps a copy of the names between searches; a change by another
    // connection or by its own is found by the next search.
    void searchSeesEveryChangeOfTheCatalogue()
    {
        // This first search fills the copy, so the later ones can tell whether it is renewed.
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("movie"), -1)),
                 QStringList({"back\\slash", "backslash"}));
        // The insert bypasses PlaylistDb, so it has to supply folded_name itself. Unquoted search
        // compares with that column.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO vod_streams (stream_id, num, name, folded_name) "
                                            "VALUES (20, 10, 'Slash Side', 'slash side')")));
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("movie"), -1)),
                 QStringList({"back\\slash", "backslash", "Slash Side"}));
        QVERIFY(m_db->insertVodStreamsBatch({movie(21, 11, QStringLiteral("Slash Own"))}));
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("movie"), -1)),
                 QStringList({"back\\slash", "backslash", "Slash Side", "Slash Own"}));
        // An update leaves the number of rows as it was, so a copy checked by row count alone
        // would still show the old name.
        QVERIFY(m_side->exec(QStringLiteral(
            "UPDATE vod_streams SET name = 'Gone', folded_name = 'gone' WHERE stream_id = 20")));
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("movie"), -1)),
                 QStringList({"back\\slash", "backslash", "Slash Own"}));
        // Another kind keeps a copy of its own.
        QVERIFY(m_side->exec(QStringLiteral(
            "INSERT INTO series (series_id, num, name, folded_name) VALUES (1, 1, 'Slash', 'slash')")));
        QCOMPARE(namesOf(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("series"), -1)),
                 QStringList({"Slash"}));
        QCOMPARE(m_db->searchContent(QStringLiteral("slash"), QStringLiteral("movie"), 0).size(), 0);
    }

private:
    // Members are destroyed in reverse order of declaration, which matches the order in cleanup().
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(ContentSearchTest)
#include "tst_contentsearch.moc"
