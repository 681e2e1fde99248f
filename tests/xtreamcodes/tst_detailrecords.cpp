/*
 * Feeds JSON bodies, from fixture files or written inline, through the decoding and mapping code
 * for movies and series, and checks both the resulting records and the problems reported on the
 * way. A body is decoded, shaped into an object or a list of objects, then handed to a mapper,
 * with one ParseContext passed through all the steps so that its warnings build up in the order
 * they occur. The tests compare those warnings as ordered "code@path" lists, so a change in the
 * order in which fields are read can fail a test even when the records stay the same. Strict mode
 * is checked separately, where a problem is thrown as a ParseError.
 */
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/SeriesMapper.h"
#include "xtreamcodes/records/VodMapper.h"

#include "support/ParseWarnings.h"
#include "support/TestData.h"

#include <QTest>

using namespace xtreamcodes;
using testsupport::codesAndPaths;

namespace {

// Start of every warning path. The tests pass the same root to the decoder and to the mappers, so
// the expected paths read as one tree, such as "$[1].category_id" for a list and "$.info.rating"
// for an object.
const QString kRoot = QStringLiteral("$");

QByteArray fixture(const char *name)
{
    return testsupport::testData("xtreamcodes", name);
}

// Decodes and shapes a list answer. Both steps report into the caller's context, and since the
// result is an argument of the mapper call, their warnings precede the mapper's own.
QList<QJsonObject> listFrom(const QByteArray &body, ParseContext &context)
{
    return ResponseNormalizer::expectObjectList(ResponseNormalizer::decodeJsonBody(body, context, kRoot),
                                                context, kRoot);
}

// Counterpart of listFrom for answers that are a single object. A body of another shape does not
// stop a non-strict parse: "[]" adds "invalid_map@$" and the mapper then finds its blocks missing.
QJsonObject objectFrom(const QByteArray &body, ParseContext &context)
{
    return ResponseNormalizer::expectObject(ResponseNormalizer::decodeJsonBody(body, context, kRoot), context,
                                            kRoot);
}

// Midnight UTC on the given day, the value the mappers are expected to give for a date without a
// time. Naming UTC keeps the comparisons independent of the time zone of the machine running the
// tests.
QDateTime utcDate(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// 14 November 2023, 22:13:20 UTC. Shared by the movie and series tests as the expected moment for
// their time stamps.
const QDateTime kAdded = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

} // namespace

// Qt Test runs each private slot as a test, except that a slot named like another plus "_data"
// supplies its rows. Such a pair must keep matching names. A failed QCOMPARE or QVERIFY leaves the
// slot at once, so the size checks placed before indexing also keep the later lines from reading
// past the end of a list.
class TestDetailRecords : public QObject
{
    Q_OBJECT

private slots:
    void movieListFixture()
    {
        ParseContext context;
        const QList<VodItem> items =
            VodMapper::itemsFromList(listFrom(fixture("vod_streams.json"), context), context, kRoot);
        QCOMPARE(items.size(), 3);
        const VodItem &road = items[0];
        QCOMPARE(road.streamId, 123);
        QCOMPARE(road.num, 1);
        QCOMPARE(road.name, QStringLiteral("The Long Road (2019)"));
        QCOMPARE(road.title, QStringLiteral("The Long Road"));
        QCOMPARE(road.year, QStringLiteral("2019"));
        QCOMPARE(road.rating, 7.4);
        QCOMPARE(road.rating5based, 3.7);
        QCOMPARE(road.added, kAdded);
        QCOMPARE(road.categoryId, 10);
        QCOMPARE(road.containerExtension, QStringLiteral("mkv"));
        QVERIFY(!road.customSid);

        const VodItem &night = items[1];
        QCOMPARE(night.year, QStringLiteral("2021")); // a number becomes its text
        QVERIFY(!night.rating);                       // empty text: silent
        QCOMPARE(night.rating5based, 0.0);
        // The single category is unreadable, which is the first warning expected below, yet the
        // list of categories on the next line is still filled. One bad field costs neither its
        // neighbours nor the whole item.
        QVERIFY(!night.categoryId);
        QCOMPARE(night.categoryIds, (QList<int>{10, 11}));
        QCOMPARE(night.customSid, QStringLiteral("5"));

        QVERIFY(!items[2].year);
        QVERIFY(!items[2].title);
        QCOMPARE(items[2].added, QDateTime(QDate(2019, 5, 1), QTime(20, 0), Qt::UTC));

        // The comparison covers the complete list, so an unexpected extra warning fails the test
        // as surely as a missing one. The index in each path is the item's position: [1] is the
        // item called night above, [2] the third one.
        QCOMPARE(codesAndPaths(context),
                 (QStringList{"invalid_int@$[1].category_id", "invalid_double@$[2].rating"}));
    }

    void movieDetailFixture()
    {
        ParseContext context;
        const VodInfo info =
            VodMapper::infoFromMap(objectFrom(fixture("vod_info.json"), context), context, kRoot);
        const VodInfo::Info &i = info.info;
        QCOMPARE(i.tmdbId, 550);
        QCOMPARE(i.kinopoiskUrl, QString());
        // The fixture's release date aliases disagree, as the warning expected at the end shows,
        // but a date is still chosen. A conflict is reported without discarding the value.
        QCOMPARE(i.releaseDate, utcDate(2019, 5, 1));
        QCOMPARE(i.episodeRunTime, 0);
        QCOMPARE(i.cast, i.actors);
        QCOMPARE(i.mpaaRating, QStringLiteral("PG-13"));
        QCOMPARE(i.backdropPath, QList<QString>{"https://image.example.org/w1280/road_bd.jpg"});
        // The length is checked as a number and as text: 5400 seconds is 90 minutes, which agrees
        // with "01:30:00".
        QCOMPARE(i.durationSecs, 5400);
        QCOMPARE(i.duration, QStringLiteral("01:30:00"));
        QCOMPARE(i.bitrate, 4500);
        QCOMPARE(i.rating, 7.4);
        QCOMPARE(i.subtitles, (QList<QString>{"en", "fr"}));

        const VodInfo::MovieData &m = info.movieData;
        QCOMPARE(m.streamId, 123);
        QCOMPARE(m.name, QStringLiteral("The Long Road (2019)"));
        QCOMPARE(i.name, QStringLiteral("The Long Road")); // each block keeps its own
        QCOMPARE(m.added, kAdded);
        QCOMPARE(m.categoryIds, QList<int>{10});
        QVERIFY(!m.customSid);

        QCOMPARE(codesAndPaths(context), QStringList{"alias_conflict@$.info.releasedate"});
    }

    // Rows for movieDetailShapes. Values are streamed in the order the columns are added, and
    // their types must match those named in QFETCH. Several rows hold two faults at once, because
    // only then does the warning list reveal which step ran first.
    void movieDetailShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("movieDataRead");
        // A block of the wrong type is reported as invalid, not as missing, and the other block is
        // still read: the text "9" is accepted as a stream id, so the last column is true.
        QTest::newRow("info an empty array") << QByteArray(R"({"info":[],"movie_data":{"stream_id":"9"}})")
                                             << QStringList{"invalid_map@$.info"} << true;
        QTest::newRow("no movie_data") << QByteArray(R"({"info":{"name":"x"}})")
                                       << QStringList{"missing_object_field@$.movie_data"} << false;
        // Null counts as absent, so this gives the same code and path as the row without the key.
        QTest::newRow("null movie_data") << QByteArray(R"({"info":{},"movie_data":null})")
                                         << QStringList{"missing_object_field@$.movie_data"} << false;
        // The missing movie_data is reported ahead of the bad tmdb_id inside info. Both blocks
        // must therefore be fetched before the fields of either are read.
        QTest::newRow("both blocks before the info fields")
            << QByteArray(R"({"info":{"tmdb_id":"x"}})")
            << QStringList{"missing_object_field@$.movie_data", "invalid_int@$.info.tmdb_id"} << false;
        QTest::newRow("info block first")
            << QByteArray(R"({"movie_data":5})")
            << QStringList{"missing_object_field@$.info", "invalid_map@$.movie_data"} << false;
        // The body puts movie_data first, yet the info fault is expected first. Order comes from
        // the mapper, not from the text of the answer.
        QTest::newRow("info fields before movie_data fields")
            << QByteArray(R"({"movie_data":{"stream_id":9,"year":[]},"info":{"rating":"high"}})")
            << QStringList{"invalid_double@$.info.rating", "invalid_string@$.movie_data.year"} << true;
        // One wrong answer type gives three warnings: the root is rejected first, then each of the
        // two blocks is looked for and not found.
        QTest::newRow("empty array answer") << QByteArray("[]")
                                            << QStringList{"invalid_map@$", "missing_object_field@$.info",
                                                           "missing_object_field@$.movie_data"}
                                            << false;
        // The date is converted when its turn among the fields comes, after tmdb_id. Together with
        // the next row this separates two steps: choosing between the aliases happens before the
        // block's fields are read, converting the chosen value happens later.
        QTest::newRow("release date coerced at its place in the fields")
            << QByteArray(R"({"info":{"releaseDate":"n/a","tmdb_id":"x"},"movie_data":{"stream_id":9}})")
            << QStringList{"invalid_int@$.info.tmdb_id", "invalid_datetime@$.info.releaseDate"} << true;
        QTest::newRow("conflict before the block's fields")
            << QByteArray(
                   R"({"info":{"kinopoisk_url":[],"release_date":"2019-05-01","releasedate":"2019-05-02"},"movie_data":{"stream_id":9}})")
            << QStringList{"alias_conflict@$.info.releasedate", "invalid_string@$.info.kinopoisk_url"}
            << true;
    }
    void movieDetailShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, warnings);
        QFETCH(bool, movieDataRead);
        ParseContext context;
        const VodInfo info = VodMapper::infoFromMap(objectFrom(body, context), context, kRoot);
        QCOMPARE(codesAndPaths(context), warnings);
        // Each row whose movie_data is an object gives it a readable stream_id, so the presence of
        // that id shows whether the block reached the record.
        QCOMPARE(info.movieData.streamId.has_value(), movieDataRead);
    }

    void movieDetailStrict()
    {
        ParseContext context;
        // Must be set before the body is decoded and mapped. The info block is present and empty,
        // which is accepted, so the absent movie_data is what raises the error.
        context.options.strict = 1;
        const QJsonObject object = objectFrom(R"({"info":{}})", context);
        try {
            VodMapper::infoFromMap(object, context, kRoot);
            // Reached only if the mapper returns normally. Without it, a strict parse that
            // tolerated the missing block would pass unnoticed.
            QFAIL("no ParseError");
        } catch (const ParseError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Expected object field is missing."));
        }
    }

    void seriesListFixture()
    {
        ParseContext context;
        const QList<SeriesItem> items =
            SeriesMapper::itemsFromList(listFrom(fixture("series.json"), context), context, kRoot);
        QCOMPARE(items.size(), 2);
        const SeriesItem &h = items[0];
        QCOMPARE(h.seriesId, 42);
        QCOMPARE(h.releaseDate, utcDate(2020, 3, 1));
        QCOMPARE(h.lastModified, kAdded);
        QCOMPARE(h.rating, 8.0);
        QCOMPARE(h.episodeRunTime, 45);
        QCOMPARE(h.backdropPath, QList<QString>{"https://image.example.org/hl_bd.jpg"});
        QCOMPARE(h.categoryIds, QList<int>{20});

        const SeriesItem &q = items[1];
        QCOMPARE(q.year, QStringLiteral("2018"));
        // This item's aliases conflict, as the first warning below records, and the chosen date
        // still arrives in the record.
        QCOMPARE(q.releaseDate, utcDate(2020, 3, 1));
        QVERIFY(!q.plot);
        QVERIFY(!q.episodeRunTime);
        QCOMPARE(q.backdropPath, QList<QString>{});
        QCOMPARE(codesAndPaths(context),
                 (QStringList{"alias_conflict@$[1].releasedate", "invalid_double@$[1].rating_5based"}));
    }

    // Rows for the three spellings of the release date key: release_date, releasedate and
    // releaseDate. Each object is wrapped in a one-element list by the test, hence the "[0]" in
    // the paths.
    void seriesReleaseAliases_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("camel case only")
            << QByteArray(R"({"releaseDate":"2020-03-01"})") << utcDate(2020, 3, 1) << QStringList{};
        // A null under the preferred key is passed over and the next spelling supplies the date.
        // It does not count as a disagreement, so no warning is expected.
        QTest::newRow("null first") << QByteArray(R"({"release_date":null,"releasedate":"2021-01-01"})")
                                    << utcDate(2021, 1, 1) << QStringList{};
        QTest::newRow("equal values")
            << QByteArray(R"({"release_date":"2021-01-01","releaseDate":"2021-01-01"})")
            << utcDate(2021, 1, 1) << QStringList{};
        // release_date wins, giving 1 March, and the warning path names the spelling that lost.
        // Differing by one day is enough; the equal values in the row above stay silent.
        QTest::newRow("conflict") << QByteArray(R"({"release_date":"2020-03-01","releasedate":"2020-03-02"})")
                                  << utcDate(2020, 3, 1) << QStringList{"alias_conflict@$[0].releasedate"};
        // The value was found under releasedate, but a failed conversion is reported under
        // releaseDate. The path names the field's fixed spelling, not the key actually present.
        QTest::newRow("bad value under another key") << QByteArray(R"({"releasedate":"soon"})") << QDateTime()
                                                     << QStringList{"invalid_datetime@$[0].releaseDate"};
    }
    void seriesReleaseAliases()
    {
        QFETCH(QByteArray, object);
        QFETCH(QDateTime, expected);
        QFETCH(QStringList, warnings);
        ParseContext context;
        const QList<SeriesItem> items =
            SeriesMapper::itemsFromList(listFrom("[" + object + "]", context), context, kRoot);
        QCOMPARE(items.size(), 1);
        // value_or turns an absent date into a null QDateTime, which lets rows without a usable
        // date share the same column type as the others.
        QCOMPARE(items[0].releaseDate.value_or(QDateTime()), expected);
        QCOMPARE(codesAndPaths(context), warnings);
    }

    void seriesDetailFixture()
    {
        ParseContext context;
        const SeriesInfo info =
            SeriesMapper::infoFromMap(objectFrom(fixture("series_info.json"), context), context, kRoot);

        QVERIFY(info.seasons);
        QCOMPARE(info.seasons->size(), 2); // the number between them is dropped
        QCOMPARE(info.seasons->at(0).airDate, utcDate(2020, 3, 1));
        QCOMPARE(info.seasons->at(0).id, 9001);
        QCOMPARE(info.seasons->at(0).voteAverage, 7.5);
        QCOMPARE(info.seasons->at(1).seasonNumber, 2);
        QVERIFY(!info.seasons->at(1).airDate);
        QVERIFY(!info.seasons->at(1).overview);

        QCOMPARE(info.info.name, QStringLiteral("Harbour Lights"));
        QCOMPARE(info.info.releaseDate, utcDate(2020, 3, 1));
        QCOMPARE(info.info.episodeRunTime, 45);

        QVERIFY(info.episodes);
        QCOMPARE(info.episodes->size(), 3);
        QVERIFY(info.episodes->contains(QStringLiteral("10"))); // kept though empty
        // value() also returns an empty list for a key that does not exist, so this line means
        // something only together with the contains() check before it.
        QCOMPARE(info.episodes->value(QStringLiteral("10")).size(), 0);

        const QList<Episode> first = info.episodes->value(QStringLiteral("1"));
        QCOMPARE(first.size(), 2);
        const Episode &pilot = first[0];
        QCOMPARE(pilot.id, 7001);
        QCOMPARE(pilot.episodeNum, 1);
        QCOMPARE(pilot.containerExtension, QStringLiteral("mp4"));
        QVERIFY(!pilot.info.tmdbId);
        QCOMPARE(pilot.info.releaseDate, utcDate(2020, 3, 1));
        QCOMPARE(pilot.info.durationSecs, 2700);
        QCOMPARE(pilot.info.bitrate, 3200);
        QCOMPARE(pilot.info.rating, 7.9);
        QCOMPARE(pilot.info.width, 1920);
        QCOMPARE(pilot.info.height, 1080);
        QCOMPARE(pilot.subtitles, QList<QString>{});
        QCOMPARE(pilot.added, QDateTime::fromSecsSinceEpoch(1700000100, Qt::UTC));

        const Episode &second = first[1];
        QCOMPARE(second.info.releaseDate, utcDate(2020, 3, 8));
        QCOMPARE(second.info.durationSecs, 2650);
        // The video block of this episode is not an object, so its sizes are absent, while the
        // duration beside it in info is still read.
        QVERIFY(!second.info.width);
        // Two season numbers, each from its own object.
        QCOMPARE(second.season, 1);
        QCOMPARE(second.info.season, 2);

        const QList<Episode> later = info.episodes->value(QStringLiteral("2"));
        QCOMPARE(later.size(), 1);
        QCOMPARE(later[0].id, 7003);
        // Here the whole info block is of the wrong type. The episode stays in the list with its
        // id and season, and only the values from info are absent.
        QVERIFY(!later[0].info.durationSecs);
        QCOMPARE(later[0].season, 2);

        // Kept seasons are numbered among themselves; keys walk in text order (1, 10, 2).
        QCOMPARE(codesAndPaths(context),
                 (QStringList{"invalid_map@$.seasons[1]", "invalid_double@$.seasons[1].vote_average",
                              "invalid_map@$.episodes.1[1].info.video", "invalid_map@$.episodes.2[0].info"}));
    }

    // Rows for seriesDetailShapes. The seasons column is the number kept after unusable entries
    // are dropped, and the keys column shows which episode groups survive and how many episodes
    // each holds.
    void seriesDetailShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("seasons");
        QTest::addColumn<QStringList>("keys"); // episode keys with their counts, "key:count", sorted
        QTest::newRow("empty parts") << QByteArray(R"({"seasons":[],"info":{},"episodes":{}})")
                                     << QStringList{} << 0 << QStringList{};
        // Absent seasons and episodes give no warning and end as empty containers. The next row
        // shows that info is different: its absence is reported.
        QTest::newRow("info only") << QByteArray(R"({"info":{}})") << QStringList{} << 0 << QStringList{};
        QTest::newRow("no info") << QByteArray(R"({"seasons":[]})")
                                 << QStringList{"missing_object_field@$.info"} << 0 << QStringList{};
        QTest::newRow("episodes as array of arrays")
            << QByteArray(R"({"info":{},"episodes":[[{"id":1}],[{"id":2}]]})")
            << QStringList{"invalid_map@$.episodes"} << 0 << QStringList{};
        // An empty array is a valid list of seasons, so it stays silent, but info and episodes
        // must be objects and each gets a warning.
        QTest::newRow("all parts empty arrays")
            << QByteArray(R"({"seasons":[],"info":[],"episodes":[]})")
            << QStringList{"invalid_map@$.info", "invalid_map@$.episodes"} << 0 << QStringList{};
        QTest::newRow("empty array answer")
            << QByteArray("[]") << QStringList{"invalid_map@$", "missing_object_field@$.info"} << 0
            << QStringList{};
        // A lone object where a list is expected is wrapped into a list of one, giving "3:1". The
        // warning records the change but the episode is not lost.
        QTest::newRow("season as one episode object")
            << QByteArray(R"({"info":{},"episodes":{"3":{"id":"30","title":"x"}}})")
            << QStringList{"single_object_list_normalized@$.episodes.3"} << 0 << QStringList{"3:1"};
        // Text cannot be turned into a list, yet the key remains with no episodes, giving "4:0".
        QTest::newRow("season as text")
            << QByteArray(R"({"info":{},"episodes":{"4":"none"}})")
            << QStringList{"invalid_list@$.episodes.4"} << 0 << QStringList{"4:0"};
        // An unreadable id does not remove the episode: both entries under "1" are counted.
        QTest::newRow("two episodes and an empty season")
            << QByteArray(R"({"info":{},"episodes":{"1":[{"id":"a"},{"id":2}],"2":[]}})")
            << QStringList{"invalid_int@$.episodes.1[0].id"} << 0 << QStringList{"1:2", "2:0"};
        QTest::newRow("season as one object")
            << QByteArray(R"({"seasons":{"name":"S1","season_number":"x"},"info":{}})")
            << QStringList{"single_object_list_normalized@$.seasons",
                           "invalid_int@$.seasons[0].season_number"}
            << 1 << QStringList{};
        // Both warnings say seasons[0] but mean different entries. The number 1 is rejected at its
        // position in the answer, 0. The object at position 1 then becomes the first kept season,
        // so its bad id is reported at index 0 as well.
        QTest::newRow("number then season")
            << QByteArray(R"({"seasons":[1,{"id":"x"}],"info":{}})")
            << QStringList{"invalid_map@$.seasons[0]", "invalid_int@$.seasons[0].id"} << 1 << QStringList{};
        // Only the width is reported. The height "1080" is text too, but it reads as a number and
        // passes silently.
        QTest::newRow("video sizes")
            << QByteArray(
                   R"({"info":{},"episodes":{"1":[{"info":{"video":{"width":"wide","height":"1080"}}}]}})")
            << QStringList{"invalid_int@$.episodes.1[0].info.video.width"} << 0 << QStringList{"1:1"};
    }
    void seriesDetailShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, warnings);
        QFETCH(int, seasons);
        QFETCH(QStringList, keys);
        ParseContext context;
        const SeriesInfo info = SeriesMapper::infoFromMap(objectFrom(body, context), context, kRoot);
        QCOMPARE(codesAndPaths(context), warnings);
        // Both containers must be present in every row, even when the answer had no such part. The
        // check also has to come before they are dereferenced below.
        QVERIFY(info.seasons && info.episodes);
        QCOMPARE(info.seasons->size(), seasons);
        QStringList gotKeys;
        for (auto it = info.episodes->cbegin(); it != info.episodes->cend(); ++it)
            gotKeys << it.key() + QLatin1Char(':') + QString::number(it.value().size());
        // Sorting makes the comparison independent of the container's own iteration order, so the
        // rows list their keys in text order.
        gotKeys.sort();
        QCOMPARE(gotKeys, keys);
    }

    void seriesDetailStrict()
    {
        ParseContext context;
        context.options.strict = 1;
        // The empty seasons and info are acceptable even in strict mode, so the parse gets as far
        // as episodes, where an array is not allowed. The path check below confirms that this part
        // raised the error.
        const QJsonObject object = objectFrom(R"({"seasons":[],"info":{},"episodes":[]})", context);
        try {
            SeriesMapper::infoFromMap(object, context, kRoot);
            QFAIL("no ParseError");
        } catch (const ParseError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Expected an object/map value."));
            QCOMPARE(error.warning().path, QStringLiteral("$.episodes"));
        }

        // The same body with a fresh context, which is not strict, must return normally and record
        // one warning at the path the exception carried.
        ParseContext collecting;
        SeriesMapper::infoFromMap(objectFrom(R"({"seasons":[],"info":{},"episodes":[]})", collecting),
                                  collecting, kRoot);
        QCOMPARE(codesAndPaths(collecting), QStringList{"invalid_map@$.episodes"});
    }
};

// Provides main() with a core application and no GUI, so the tests need no display. The moc output
// is included after it because the Q_OBJECT class is defined in a source file rather than a
// header.
QTEST_GUILESS_MAIN(TestDetailRecords)
#include "tst_detailrecords.moc"
