// Page, count and backfill timings of the playlist database on a large
// provider catalogue: 200k movies, 50k live channels, 20k series in 2000
// categories of which 50 are hidden.
#include "storage/FoldName.h"
#include "storage/PlaylistDb.h"

#include "BenchSupport.h"

#include "support/TestHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

using storage::ContentSort;
using storage::PlaylistDb;

namespace {

// The figure names below spell these sizes out by hand: 200000 + 50000 + 20000 rows give
// "fill_270k", and the deep page offsets of 150000, 45000 and 15000 lie inside these counts.
// Changing a constant means changing those labels and offsets with it.
constexpr int kMovies = 200000;
constexpr int kLive = 50000;
constexpr int kSeries = 20000;
constexpr int kVodCategories = 1000;
constexpr int kLiveCategories = 500;
constexpr int kSeriesCategories = 500;

// Draws provider category ids from base to base + count - 1, the same numbering that main() writes
// into the categories table. With base 2001 and count 500 the result lies in 2001..2500. One item
// in four on average gets a second id, so 200000 movies carry about 250000 links.
QList<int> randomCategories(QRandomGenerator &rng, int base, int count)
{
    // The second draw is independent of the first, so a list can hold the same id twice.
    QList<int> ids{base + rng.bounded(count)};
    if (rng.bounded(4) == 0)
        ids << base + rng.bounded(count);
    return ids;
}

void report(const QString &name, double value, const char *unit)
{
    // Flushed line by line, so that a finished figure shows at once even when the output goes to a
    // pipe and later steps take long.
    std::printf("%s: %.2f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    // The fixed seed gives the same draws on each run, which keeps figures comparable. Adding or
    // removing a draw shifts all the data generated after it.
    QRandomGenerator rng(20261212);

    PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_playlist_db")))
        return 1;
    db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));

    // Categories: provider ids 1..1000 vod, 2001..2500 live, 3001..3500 series.
    {
        // The categories are written through a second connection to the same file. The block makes
        // the handle and the query go out of scope before removeDatabase(), which otherwise warns
        // that the connection is still in use.
        QSqlDatabase side =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_side"));
        side.setDatabaseName(db.dbPath());
        side.open();
        // One transaction for all 2000 inserts; without it SQLite would commit each row by itself.
        side.transaction();
        QSqlQuery q(side);
        q.prepare(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        // Values are bound by position, so the four calls must follow the column order of the
        // INSERT. Row i gets provider id base + i, a name such as "vod 7" and sort index i.
        auto add = [&](int base, int count, const QString &type) {
            for (int i = 0; i < count; ++i) {
                q.addBindValue(base + i);
                q.addBindValue(type);
                q.addBindValue(QStringLiteral("%1 %2").arg(type).arg(i));
                q.addBindValue(i);
                q.exec();
            }
        };
        add(1, kVodCategories, QStringLiteral("vod"));
        add(2001, kLiveCategories, QStringLiteral("live"));
        add(3001, kSeriesCategories, QStringLiteral("series"));
        side.commit();
        q.finish();
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_side"));

    // The clock runs while the rows are generated as well as while they are inserted, so the
    // figure includes the random names and the list building.
    QElapsedTimer fill;
    fill.start();
    {
        QList<storage::VodStreamRow> movies;
        movies.reserve(kMovies);
        for (int i = 1; i <= kMovies; ++i) {
            storage::VodStreamRow r;
            r.streamId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.streamIcon = QStringLiteral("http://img.example/%1.jpg").arg(i);
            // About nine movies in ten get a date; the others keep the field's default, so the
            // date sorts also meet rows without one. The LL factor makes the product 64-bit:
            // 99999999 * 1000 would not fit an int.
            if (rng.bounded(10))
                r.added = 1600000000000LL + rng.bounded(100000000) * 1000LL;
            // Four in five movies are rated, in steps of 0.1 from 0.0 to 9.9. Some 160000 rated
            // rows share 100 values, about 1600 each, so the rating sorts have long runs of ties
            // to order.
            if (rng.bounded(5))
                r.rating = rng.bounded(100) / 10.0;
            r.containerExtension = QStringLiteral("mkv");
            r.categoryIds = randomCategories(rng, 1, kVodCategories);
            movies << r;
        }
        db.insertVodStreamsBatch(movies);
    }
    {
        QList<storage::LiveStreamRow> live;
        for (int i = 1; i <= kLive; ++i) {
            storage::LiveStreamRow r;
            r.streamId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.epgChannelId = QStringLiteral("ch%1.tv").arg(i);
            r.categoryIds = randomCategories(rng, 2001, kLiveCategories);
            live << r;
        }
        db.insertLiveStreamsBatch(live);
    }
    {
        QList<storage::SeriesRow> series;
        for (int i = 1; i <= kSeries; ++i) {
            storage::SeriesRow r;
            r.seriesId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            if (rng.bounded(3))
                r.lastModified = 1600000000000LL + rng.bounded(100000000) * 1000LL;
            if (rng.bounded(2))
                r.releaseDate = 1500000000000LL + rng.bounded(100000000) * 1000LL;
            r.rating = rng.bounded(100) / 10.0;
            r.categoryIds = randomCategories(rng, 3001, kSeriesCategories);
            series << r;
        }
        db.insertSeriesBatch(series);
    }
    report(QStringLiteral("fill_270k_rows_gui_batches"), fill.elapsed(), "ms");

    // Hidden ids are spread over each range: movies 1, 34, 67 up to 958, live 2001 to 2451, series
    // 3001 to 3451. That is 30 + 10 + 10 = 50 categories. They are set before the first timing, so
    // the page and count calls below run with them in place.
    PlaylistDb::ParentalHidden hidden;
    hidden.xtreamKind = true;
    for (int i = 0; i < 30; ++i)
        hidden.hiddenMovie << 1 + i * 33;
    for (int i = 0; i < 10; ++i) {
        hidden.hiddenLive << 2001 + i * 50;
        hidden.hiddenSeries << 3001 + i * 50;
    }
    db.setParentalHidden(hidden);

    const QList<std::pair<ContentSort, QString>> sorts = {
        {ContentSort::Default, QStringLiteral("default")},
        {ContentSort::AddedNewest, QStringLiteral("added_newest")},
        {ContentSort::AddedOldest, QStringLiteral("added_oldest")},
        {ContentSort::RatingHigh, QStringLiteral("rating_high")},
        {ContentSort::RatingLow, QStringLiteral("rating_low")},
        {ContentSort::NameAsc, QStringLiteral("name_asc")},
        {ContentSort::NameDesc, QStringLiteral("name_desc")},
    };
    double worstPage = 0;
    for (const auto &entry : sorts) {
        // A plain variable, not a structured binding: clang before C++20's
        // relaxed rules cannot capture those in the timing lambdas.
        const ContentSort sort = entry.first;
        const QString &name = entry.second;
        // The same page is asked for at the start and three quarters into the catalogue, so a cost
        // that grows with the number of skipped rows shows up as a gap between the two figures.
        for (int offset : {0, 150000}) {
            const double ms =
                bench::medianMs(5, [&] { db.contentFor(0, QStringLiteral("movie"), sort, offset, 60); });
            report(QStringLiteral("movies_page60_%1_offset%2").arg(name).arg(offset), ms, "ms");
            worstPage = std::max(worstPage, ms);
        }
        for (int offset : {0, 15000}) {
            const double ms =
                bench::medianMs(5, [&] { db.contentFor(0, QStringLiteral("series"), sort, offset, 60); });
            report(QStringLiteral("series_page60_%1_offset%2").arg(name).arg(offset), ms, "ms");
            worstPage = std::max(worstPage, ms);
        }
    }
    for (int offset : {0, 45000}) {
        const double ms = bench::medianMs(
            5, [&] { db.contentFor(0, QStringLiteral("live"), ContentSort::Default, offset, 60); });
        report(QStringLiteral("live_page60_offset%1").arg(offset), ms, "ms");
        worstPage = std::max(worstPage, ms);
    }
    {
        // The row id is read back from the database instead of being worked out from the provider
        // numbers. Categories are asked for as "vod" while their content is asked for as "movie";
        // the two words are not interchangeable in these calls.
        const int categoryId = db.categoriesFor(QStringLiteral("vod")).value(500).id;
        const double ms = bench::medianMs(
            5, [&] { db.contentFor(categoryId, QStringLiteral("movie"), ContentSort::NameAsc, 0, 60); });
        report(QStringLiteral("movies_category_page60"), ms, "ms");
        worstPage = std::max(worstPage, ms);
    }
    report(QStringLiteral("worst_page"), worstPage, "ms");

    // Collects the slowest result of the three loops that follow, including the recounts after a
    // change.
    double worstCount = 0;
    for (const QString &kind : {QStringLiteral("movie"), QStringLiteral("live"), QStringLiteral("series")}) {
        const double ms = bench::medianMs(5, [&] { db.contentCountFor(0, kind); });
        report(QStringLiteral("count_all_%1").arg(kind), ms, "ms");
        worstCount = std::max(worstCount, ms);
    }
    for (const QString &type : {QStringLiteral("vod"), QStringLiteral("live"), QStringLiteral("series")}) {
        const double ms = bench::medianMs(5, [&] { db.categoryContentCountsFor(type); });
        report(QStringLiteral("category_counts_%1").arg(type), ms, "ms");
        worstCount = std::max(worstCount, ms);
    }
    // The counts above are kept between calls until the file changes; the
    // first call after a change counts every link again.
    for (const QString &type : {QStringLiteral("vod"), QStringLiteral("live"), QStringLiteral("series")}) {
        QList<double> times;
        for (int touch = 0; touch < 5; ++touch) {
            // Writes a different value each round, 0 to 4, and does so before the clock starts:
            // the write makes the next call a first call after a change, but its own cost stays
            // out of the figure.
            db.setMetaValue(QStringLiteral("bench_touch"), QString::number(touch));
            QElapsedTimer first;
            first.start();
            db.categoryContentCountsFor(type);
            times << first.nsecsElapsed() / 1e6;
        }
        std::sort(times.begin(), times.end());
        // With five sorted samples, index 5 / 2 = 2 is the middle one.
        const double ms = times.at(times.size() / 2);
        report(QStringLiteral("category_counts_%1_after_change").arg(type), ms, "ms");
        worstCount = std::max(worstCount, ms);
    }
    report(QStringLiteral("worst_count"), worstCount, "ms");

    // Backfill: 270k content rows plus 30k channels lose their folded names.
    {
        // Added only now, after the page and count timings, so those ran on the 270000 provider
        // rows alone.
        QList<storage::M3uChannelRow> channels;
        for (int i = 1; i <= 30000; ++i) {
            storage::M3uChannelRow r;
            r.name = bench::randomName(rng, i);
            r.url = QStringLiteral("http://m/%1").arg(i);
            r.sortIndex = i;
            channels << r;
        }
        db.insertM3uChannelsBatch(channels);
    }
    // The path is taken while the database is open, as the side connection and the final copy need
    // it after close().
    const QString path = db.dbPath();
    db.close();
    {
        QSqlDatabase side =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_side2"));
        side.setDatabaseName(path);
        side.open();
        QSqlQuery q(side);
        // Clearing the column is what gives the next open its backfill work.
        for (const char *table : {"live_streams", "vod_streams", "series", "m3u_channels"})
            q.exec(QStringLiteral("UPDATE %1 SET folded_name = NULL").arg(QLatin1String(table)));
        q.finish();
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_side2"));
    {
        // Times the folding by itself on as many names as the backfill has rows, so the two
        // figures can be set against each other. The names are made before the clock starts.
        QStringList names;
        for (int i = 0; i < 300000; ++i)
            names << bench::randomName(rng, i);
        QElapsedTimer foldTimer;
        foldTimer.start();
        // Summing the sizes and testing the sum uses the result of each call, so the optimiser has
        // no ground to drop the loop. Sizes are not negative, so the early return is not taken.
        qsizetype total = 0;
        for (const QString &name : names)
            total += storage::foldName(name).size();
        report(QStringLiteral("fold_300k_names"), foldTimer.elapsed(), "ms");
        if (total < 0)
            return 2;
    }
    QElapsedTimer backfill;
    backfill.start();
    // Opened with the same arguments as at the start, so it meets the rows just cleared; the
    // figure covers the entire open, not the folding alone.
    db.open(1, QStringLiteral("bench_playlist_db"));
    report(QStringLiteral("open_with_backfill_300k_rows"), backfill.elapsed(), "ms");

    // For looking at query plans by hand: keep a copy of the file.
    const QString keep = qEnvironmentVariable("LUMIVEX_BENCH_KEEP_DB");
    if (!keep.isEmpty()) {
        db.close();
        // QFile::copy() does not overwrite, so a copy left by an earlier run has to go first. The
        // database is closed before its file is copied.
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    return 0;
}
