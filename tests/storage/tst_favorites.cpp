/*
 * Checks how PlaylistDb stores favourites and watch progress: adding, ordering, removing and
 * clearing them, completing them with category names or channel fields, and leaving out those in
 * locked or hidden categories. Every test starts with an empty database and goes through
 * PlaylistDb, while a second connection to the same file writes catalogue rows with plain SQL,
 * counts what was really stored, or makes deletes fail. Favourites are identified by kind and id
 * together, progress likewise, with episodes also tied to a series. Where a call can fail, the
 * tests look at its return value and often at the log too.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QTest>
#include <QThread>

using storage::ContentRow;
using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// Builds a favourite as a caller would hand it in. The url matters for M3U channels and is a null
// string otherwise.
ContentRow item(const QString &kind, int id, const QString &name, const QString &url = QString())
{
    ContentRow row;
    row.kind = kind;
    row.id = id;
    row.name = name;
    row.icon = QStringLiteral("icon%1").arg(id);
    row.url = url;
    return row;
}

// Keeps the order of the rows, so a comparison also checks which favourite is on top.
QList<int> idsOf(const QList<ContentRow> &rows)
{
    QList<int> ids;
    for (const auto &r : rows)
        ids << r.id;
    return ids;
}

} // namespace

class FavoritesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Unlike a real playlist, the database gets no kind and no catalogue here; tests that need
    // categories or channels insert them.
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("fav")));
        m_side.reset(new SideConnection(m_db->dbPath()));
    }

    void cleanup()
    {
        // The second connection is closed before the database, and the test home goes last.
        m_side.reset();
        m_db.reset();
        m_home.reset();
    }

    void closedDatabase()
    {
        // This object was never opened. Writes must report false and reads must come back empty,
        // so callers need no check of their own before asking.
        PlaylistDb closed;
        QVERIFY(!closed.isFavorite(QStringLiteral("live"), 1));
        QVERIFY(closed.favoriteKeys(QStringLiteral("live")).isEmpty());
        QVERIFY(!closed.addFavorite(item(QStringLiteral("live"), 1, QStringLiteral("a"))));
        QVERIFY(!closed.removeFavorite(QStringLiteral("live"), 1));
        QVERIFY(!closed.clearFavorites());
        QVERIFY(closed.favoritesFor(QStringLiteral("live")).isEmpty());
        QVERIFY(!closed.watchProgress(QStringLiteral("movie"), 1).has_value());
        QVERIFY(!closed.saveWatchProgress(QStringLiteral("movie"), 1, 0, 5, 10));
        QVERIFY(!closed.clearWatchProgress(QStringLiteral("movie"), 1));
        QVERIFY(!closed.clearAllWatchProgress());
    }

    // Favourites are listed newest first. Adding a stored one again replaces its row and gives it
    // a new time stamp instead of making a second entry.
    void addingAgainMovesToTheTop()
    {
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("Old"))));
        QThread::msleep(3); // distinct millisecond stamps
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 2, QStringLiteral("New"))));
        auto rows = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(idsOf(rows), QList<int>({2, 1}));
        // num is the place in the list, counted from 1, and so changes when the order does.
        QCOMPARE(rows.at(0).num, 1);
        QCOMPARE(rows.at(1).num, 2);
        // Without this pause the renewed stamp of movie 1 could equal that of movie 2, and the
        // order would not be certain.
        QThread::msleep(3);
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("Old renamed"))));
        rows = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(idsOf(rows), QList<int>({1, 2}));
        // Adding again also takes over the new name, so a title changed by the provider is
        // corrected.
        QCOMPARE(rows.at(0).name, QStringLiteral("Old renamed"));
        // Two rows after three adds show that the repeated one was not stored twice.
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 2);
        QVERIFY(m_db->isFavorite(QStringLiteral("movie"), 1));
        // Movie 1 does not make live channel 1 a favourite: the kind is part of the key.
        QVERIFY(!m_db->isFavorite(QStringLiteral("live"), 1));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("movie")), QSet<int>({1, 2}));
    }

    void nullTextsAreStoredEmpty()
    {
        // A null QString would normally be bound as SQL NULL. Name, icon and url are all null in
        // this row and must arrive as empty texts.
        ContentRow row = item(QStringLiteral("live"), 9, QString());
        row.icon = QString();
        QVERIFY(m_db->addFavorite(row));
        const auto stored =
            m_side->rows(QStringLiteral("SELECT name, icon_url, url FROM favorites")).value(0);
        for (const QVariant &v : stored) {
            // Both checks are needed, because toString() gives an empty string for NULL as well.
            QVERIFY(!v.isNull());
            QCOMPARE(v.toString(), QString());
        }
        QVERIFY(m_db->addFavorite(
            item(QStringLiteral("live"), 10, QStringLiteral("m3u"), QStringLiteral("http://u/1"))));
        const auto rows = m_db->favoritesFor(QStringLiteral("live"));
        // Looks the row up by id because the two favourites were added without a pause, so their
        // order is not fixed.
        const auto withUrl =
            std::find_if(rows.cbegin(), rows.cend(), [](const auto &r) { return r.id == 10; });
        QVERIFY(withUrl != rows.cend());
        QCOMPARE(withUrl->url, QStringLiteral("http://u/1"));
    }

    // An add needs a kind and an id other than 0, and a refused one leaves no row behind. Removing
    // is more lenient about the id: 0 gives true, while an empty kind still gives false.
    void argumentChecks()
    {
        QVERIFY(!m_db->addFavorite(item(QStringLiteral("movie"), 0, QStringLiteral("zero"))));
        QVERIFY(!m_db->addFavorite(item(QString(), 3, QStringLiteral("no kind"))));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 0);
        QVERIFY(m_db->removeFavorite(QStringLiteral("movie"), 0));
        QVERIFY(!m_db->removeFavorite(QString(), 1));
        QVERIFY(m_db->favoritesFor(QString()).isEmpty());
        testsupport::LogCapture log;
        // "radio" is neither empty nor paired with id 0, but it is not a known kind. Here the
        // failure is also written to the log.
        QVERIFY(!m_db->addFavorite(item(QStringLiteral("radio"), 3, QStringLiteral("bad kind"))));
        QVERIFY(log.contains(QStringLiteral("addFavorite failed error=")));
    }

    void categoryNamesAndHiddenFilter()
    {
        // Id 7 is used for a "vod" and a "series" category, so the right name is found only if the
        // type is compared as well.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES "
                                            "(7, 'vod', 'Movies seven'), (7, 'series', 'Series seven'), "
                                            "(8, 'vod', 'Locked films')")));
        // Favourites 1 and 2 get one movie category each and favourite 3 none, so every filter
        // below has a row to remove and one to keep.
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) VALUES "
                           "('movie', 1, 7), ('movie', 2, 8), ('series', 5, 7)")));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("linked"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 2, QStringLiteral("locked"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 3, QStringLiteral("unlinked"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("series"), 5, QStringLiteral("show"))));

        auto movies = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(movies.size(), 3);
        // Takes movies by reference and does not check for the end of the list, so it may only be
        // asked for ids known to be in it.
        const auto byId = [&](int id) {
            return *std::find_if(movies.cbegin(), movies.cend(), [id](const auto &r) { return r.id == id; });
        };
        QCOMPARE(byId(1).categoryName, QStringLiteral("Movies seven")); // a "vod" category
        QCOMPARE(byId(3).categoryName, QString());
        // Only a series favourite carries a series id, which equals its own id; for movies it is
        // 0.
        QCOMPARE(byId(1).seriesId, 0);
        const auto series = m_db->favoritesFor(QStringLiteral("series"));
        QCOMPARE(series.value(0).categoryName, QStringLiteral("Series seven"));
        QCOMPARE(series.value(0).seriesId, 5);

        PlaylistDb::ParentalHidden filter;
        filter.xtreamKind = true;
        // Favourite 2 is linked to category 8 and drops out. The unlinked favourite 3 cannot be
        // caught by any category.
        filter.lockedMovie = {8};
        m_db->setParentalHidden(filter);
        movies = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(movies.size(), 2);
        QVERIFY(!idsOf(movies).contains(2));
        // An explicit filter wins over the held state.
        QCOMPARE(m_db->favoritesFor(QStringLiteral("movie"), PlaylistDb::ParentalHidden{}).size(), 3);
        filter.lockedMovie.clear();
        // The held state still locks category 8. If both filters were applied, only favourite 3
        // would be left; two rows show that the given filter replaces the held one and brings
        // favourite 2 back.
        filter.hiddenMovie = {7};
        QCOMPARE(idsOf(m_db->favoritesFor(QStringLiteral("movie"), filter)).size(), 2);
    }

    void m3uFavouritesOfLockedGroupsAreLeftOut()
    {
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (id, type, name) VALUES (50, 'live', 'Adult')")));
        // A favourite points to its channel by row id, and the channel knows the group. Channel 2
        // has a NULL group, which must not count as locked.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO m3u_channels (id, category_id, name, url) VALUES "
                                            "(1, 50, 'locked', 'http://a'), (2, NULL, 'free', 'http://b')")));
        QVERIFY(m_db->addFavorite(
            item(QStringLiteral("live"), 1, QStringLiteral("locked"), QStringLiteral("http://a"))));
        QVERIFY(m_db->addFavorite(
            item(QStringLiteral("live"), 2, QStringLiteral("free"), QStringLiteral("http://b"))));
        PlaylistDb::ParentalHidden filter;
        // M3U groups have a list of their own in the filter, holding the categories' own ids
        // instead of provider ids.
        filter.lockedM3u = {50};
        QCOMPARE(idsOf(m_db->favoritesFor(QStringLiteral("live"), filter)), QList<int>({2}));
    }

    // A favourite carries kind, id and name only; playing it takes the
    // channel's guide id and archive fields from the stored channel.
    void liveRowsCompletedFromTheChannel()
    {
        QVERIFY(m_side->exec(QStringLiteral(
            "INSERT INTO live_streams (stream_id, name, epg_channel_id, tv_archive, tv_archive_duration) "
            "VALUES (4, 'News', 'news.test', 1, 3)")));
        ContentRow chosen = item(QStringLiteral("live"), 4, QStringLiteral("News"));
        // The num is set by hand to show that filling in the channel fields leaves values already
        // in the row alone.
        chosen.num = 1;
        const ContentRow full = m_db->withLiveChannelFields(chosen);
        QCOMPARE(full.epgChannelId, QStringLiteral("news.test"));
        QVERIFY(full.tvArchive);
        QCOMPARE(full.tvArchiveDuration, 3);
        QCOMPARE(full.name, QStringLiteral("News"));
        QCOMPARE(full.num, 1);
        // Not stored, not live, or no id: the row as given.
        QCOMPARE(
            m_db->withLiveChannelFields(item(QStringLiteral("live"), 5, QStringLiteral("x"))).epgChannelId,
            QString());
        // Id 4 does exist as a live stream, so this shows that the kind is looked at and not just
        // the id.
        QCOMPARE(
            m_db->withLiveChannelFields(item(QStringLiteral("movie"), 4, QStringLiteral("x"))).epgChannelId,
            QString());
        QCOMPARE(
            m_db->withLiveChannelFields(item(QStringLiteral("live"), 0, QStringLiteral("x"))).epgChannelId,
            QString());

        // An M3U playlist: the channel row of that id, its tvg-id and group.
        m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("m3u"));
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (id, type, name) VALUES (60, 'live', 'Local')")));
        // This channel has the same id 4 as the live stream above, which is still stored. Getting
        // "local.test" and not "news.test" proves that the playlist kind decides which table is
        // read.
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO m3u_channels (id, category_id, name, url, tvg_id) VALUES "
                           "(4, 60, 'Local One', 'http://a', 'local.test')")));
        const ContentRow channel =
            m_db->withLiveChannelFields(item(QStringLiteral("live"), 4, QStringLiteral("x")));
        QCOMPARE(channel.epgChannelId, QStringLiteral("local.test"));
        QCOMPARE(channel.categoryId, 60);
    }

    // The same id is stored under two kinds. Removing names one of them, while clearing takes no
    // kind and must empty the whole table.
    void clearFavorites()
    {
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("a"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("live"), 1, QStringLiteral("b"))));
        QVERIFY(m_db->removeFavorite(QStringLiteral("movie"), 1));
        QVERIFY(!m_db->isFavorite(QStringLiteral("movie"), 1));
        QVERIFY(m_db->clearFavorites());
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 0);
    }

    void watchProgress()
    {
        QVERIFY(!m_db->watchProgress(QStringLiteral("movie"), 4).has_value());
        // The arguments are kind, id, series id, position and duration in seconds; a movie passes
        // 0 as its series id.
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 4, 0, 100, 7200));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 4, 0, 250, 7200));
        // The second save overwrote the first, so one row remains with the later position of 250.
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 1);
        const auto p = m_db->watchProgress(QStringLiteral("movie"), 4);
        QVERIFY(p.has_value());
        QCOMPARE(p->positionSecs, 250);
        QCOMPARE(p->durationSecs, 7200);

        // Episodes 11 and 12 belong to series 3 and episode 13 to series 4, so asking for series 3
        // must give two entries.
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 11, 3, 10, 1500));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 12, 3, 20, 1500));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 13, 4, 30, 1500));
        const auto series = m_db->watchProgressForSeries(3);
        QCOMPARE(series.size(), 2);
        // The result is keyed by episode id, not by series or position in a list.
        QCOMPARE(series.value(12).positionSecs, 20);
        QVERIFY(m_db->watchProgressForSeries(0).isEmpty());

        testsupport::LogCapture log;
        // Progress belongs to movies and episodes. A series as such has none, so this kind is
        // refused and logged.
        QVERIFY(!m_db->saveWatchProgress(QStringLiteral("series"), 3, 0, 1, 2));
        QVERIFY(log.contains(QStringLiteral("saveWatchProgress failed error=")));
        QVERIFY(!m_db->saveWatchProgress(QStringLiteral("movie"), 0, 0, 1, 2));

        QVERIFY(m_db->clearWatchProgressForSeries(3));
        // Series 999 has no progress, but clearing it still succeeds and writes its log line.
        // Together with series 3 that makes the two lines counted next.
        QVERIFY(m_db->clearWatchProgressForSeries(999));
        QCOMPARE(log.count(QStringLiteral("watch progress cleared series=")), 2);
        // Series id 0 is what movies are saved with, so it is refused here instead of being
        // treated as a series.
        QVERIFY(!m_db->clearWatchProgressForSeries(0));
        QVERIFY(m_db->watchProgressForSeries(3).isEmpty());

        QVERIFY(m_db->clearWatchProgress(QStringLiteral("movie"), 4));
        QVERIFY(m_db->clearWatchProgress(QStringLiteral("movie"), 4)); // nothing left: still true
        QVERIFY(!m_db->clearWatchProgress(QStringLiteral("movie"), 0));
        // Episode 13 of series 4 has survived the clears above, so this call really has something
        // to delete.
        QVERIFY(m_db->clearAllWatchProgress());
        QVERIFY(log.contains(QStringLiteral("watch history cleared")));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 0);
    }

    void failedClearsReportFalse()
    {
        // The trigger below runs once per deleted row. Without a stored row the deletes would
        // touch nothing and succeed.
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 4, 0, 100, 7200));
        // Aborting from a trigger makes the delete itself fail, which reaches the error paths
        // while the database stays open and readable.
        QVERIFY(m_side->exec(QStringLiteral("CREATE TRIGGER keep_progress BEFORE DELETE ON watch_progress "
                                            "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        testsupport::LogCapture log;
        QVERIFY(!m_db->clearWatchProgress(QStringLiteral("movie"), 4));
        QVERIFY(!m_db->clearAllWatchProgress());
        QVERIFY(log.contains(QStringLiteral("clearWatchProgress failed error=")));
        QVERIFY(log.contains(QStringLiteral("clearAllWatchProgress failed error=")));
        // The success message must not appear after a failed clear, or the log would contradict
        // the return value.
        QVERIFY(!log.contains(QStringLiteral("watch history cleared")));
        // The aborted deletes have left the saved position in place.
        QVERIFY(m_db->watchProgress(QStringLiteral("movie"), 4).has_value());
    }

private:
    // Declared so that destruction, which runs from last to first, closes the second connection
    // before the database and the home.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(FavoritesTest)
#include "tst_favorites.moc"
