// Read timings beyond pages: search across the three kinds, favourites and the
// current programme of every guide channel, on a catalogue of 200k movies,
// 50k live channels and 20k series in 2000 categories (50 hidden) with a guide
// of 2M programmes for 10k channels.
#include "storage/GuideOnAir.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteStatement.h"
#include "storage/SyncWorker.h"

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
#include <functional>
#include <iterator>

using storage::PlaylistDb;

namespace {

void report(const QString &name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

// Median thread CPU time of `runs` runs: on a machine shared with builds the
// wall-clock median also counts the time the thread waited for a core.
double medianCpuMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        const double before = bench::threadCpuSeconds();
        work();
        times << (bench::threadCpuSeconds() - before) * 1000.0;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    QRandomGenerator rng(777);

    PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_reads")))
        return 1;
    db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));

    {
        storage::SyncWorker worker;
        worker.attach(db.dbPath());
        QList<storage::CategoryRow> vodCats, liveCats, seriesCats;
        for (int i = 0; i < 1000; ++i)
            vodCats.append({0, 1 + i, QStringLiteral("vod"), QStringLiteral("Movies %1").arg(i), i});
        for (int i = 0; i < 500; ++i) {
            liveCats.append({0, 2001 + i, QStringLiteral("live"), QStringLiteral("Live %1").arg(i), i});
            seriesCats.append({0, 3001 + i, QStringLiteral("series"), QStringLiteral("Series %1").arg(i), i});
        }
        worker.replaceCategoriesForType(QStringLiteral("vod"), vodCats);
        worker.replaceCategoriesForType(QStringLiteral("live"), liveCats);
        worker.replaceCategoriesForType(QStringLiteral("series"), seriesCats);

        QList<storage::VodStreamRow> movies;
        for (int i = 1; i <= 200000; ++i) {
            storage::VodStreamRow r;
            r.streamId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.streamIcon = QStringLiteral("http://img.example/%1.jpg").arg(i);
            r.categoryIds = QList<int>{1 + rng.bounded(1000)};
            movies << r;
        }
        QList<storage::LiveStreamRow> live;
        for (int i = 1; i <= 50000; ++i) {
            storage::LiveStreamRow r;
            r.streamId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.epgChannelId = QStringLiteral("ch%1.tv").arg(i % 10000);
            r.categoryIds = QList<int>{2001 + rng.bounded(500)};
            live << r;
        }
        QList<storage::SeriesRow> series;
        for (int i = 1; i <= 20000; ++i) {
            storage::SeriesRow r;
            r.seriesId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.categoryIds = QList<int>{3001 + rng.bounded(500)};
            series << r;
        }
        worker.insertVodStreams(movies);
        worker.insertLiveStreams(live);
        auto last = worker.insertSeries(series);
        last.waitForFinished();
        worker.releaseConnection().waitForFinished();
    }

    // Guide: 10k channels x 200 programmes around now, 2M in all, written as
    // the guide import writes them. Most programmes run 30 minutes; others
    // 15 to 120, some channels fill the day with 24-hour blocks, a few end on
    // a programme without a stop, and some list two programmes at once.
    const qint64 now = 1765500000;
    const int guideChannels = 10000;
    const int perChannel = 200;
    {
        QSqlDatabase side =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_guide"));
        side.setDatabaseName(db.dbPath());
        side.open();
        QSqlQuery(side).exec(QStringLiteral("PRAGMA cache_size = -131072"));
        QElapsedTimer fill;
        fill.start();
        side.transaction();
        {
            storage::SqliteStatement insert(
                side, QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, "
                                     "stop_utc, title, description) VALUES (?, ?, ?, ?, ?)"));
            static const int minutes[] = {30, 30, 30, 30, 15, 45, 60, 60, 90, 120};
            for (int c = 0; c < guideChannels; ++c) {
                const QString channel = QStringLiteral("ch%1.tv").arg(c);
                const bool dayBlocks = c % 100 == 7;
                const bool openEnd = c % 250 == 3;
                const bool overlaps = c % 50 == 11;
                qint64 start = now - (dayBlocks ? 100 : 90) * 1800 - rng.bounded(1800);
                for (int p = 0; p < perChannel; ++p) {
                    const qint64 length =
                        dayBlocks ? 86400 : 60LL * minutes[rng.bounded(int(std::size(minutes)))];
                    insert.add(channel);
                    insert.add(start);
                    if (openEnd && p == perChannel - 1)
                        insert.addNull();
                    else
                        insert.add(start + length);
                    insert.add(QStringLiteral("Programme %1").arg(p));
                    insert.add(QStringLiteral("About programme %1 on %2").arg(p).arg(channel));
                    insert.exec();
                    if (overlaps && p % 3 == 0) {
                        // A second listing of the hour, starting with it or within it.
                        insert.add(channel);
                        insert.add(start + (p % 2 ? 0 : 600));
                        insert.add(start + length + 900);
                        insert.add(QStringLiteral("Also on %1").arg(p));
                        insert.add(QString());
                        insert.exec();
                    }
                    start += length;
                }
            }
        }
        const qint64 fillMs = fill.elapsed();
        report(QStringLiteral("guide_fill_2M_programmes"), fillMs, "ms");
        // What the import adds for the on-air read: the on-air slots.
        QElapsedTimer onAirTimer;
        onAirTimer.start();
        if (!storage::guide_on_air::rebuild(side))
            return 1;
        report(QStringLiteral("guide_on_air_rebuild"), onAirTimer.elapsed(), "ms");
        report(QStringLiteral("guide_on_air_share_of_fill"), 100.0 * onAirTimer.elapsed() / fillMs, "%");
        side.commit();
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_guide"));

    PlaylistDb::ParentalHidden hidden;
    hidden.xtreamKind = true;
    for (int i = 0; i < 30; ++i)
        hidden.hiddenMovie << 1 + i * 33;
    for (int i = 0; i < 10; ++i) {
        hidden.lockedLive << 2001 + i * 50;
        hidden.hiddenSeries << 3001 + i * 50;
    }
    db.setParentalHidden(hidden);

    const QStringList kinds = {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")};
    for (const QString &query : {QStringLiteral("riv"), QStringLiteral("cre"), QStringLiteral("xyz")}) {
        for (int limit : {-1, 500}) {
            int found = 0;
            const double ms = bench::medianMs(5, [&] {
                found = 0;
                for (const QString &kind : kinds)
                    found += int(db.searchContent(query, kind, limit).size());
            });
            report(QStringLiteral("search_3kinds_%1_limit%2").arg(query).arg(limit), ms, "ms");
            report(QStringLiteral("search_3kinds_%1_limit%2_cpu").arg(query).arg(limit),
                   medianCpuMs(5,
                               [&] {
                                   for (const QString &kind : kinds)
                                       db.searchContent(query, kind, limit);
                               }),
                   "ms");
            report(QStringLiteral("search_3kinds_%1_limit%2_results").arg(query).arg(limit), found, "rows");
        }
    }

    // The first search on a connection that has not searched yet (the search
    // builds its own copy of the names first). The window's searches run on
    // the search worker, which takes the copy at the first keystroke
    // (prepareSearch) while the field waits 700 ms for the typing to stop:
    // the copy's goal is to be done within that pause, the search after it
    // that of a warm search. The GUI thread pays neither.
    {
        QList<double> prepareMs, afterMs;
        for (int i = 0; i < 3; ++i) {
            PlaylistDb fresh;
            if (!fresh.open(1, QStringLiteral("bench_reads")))
                return 1;
            fresh.setParentalHidden(hidden);
            QElapsedTimer clock;
            clock.start();
            fresh.prepareSearch();
            prepareMs << clock.nsecsElapsed() / 1e6;
            clock.restart();
            for (const QString &kind : kinds)
                fresh.searchContent(QStringLiteral("riv"), kind, 500);
            afterMs << clock.nsecsElapsed() / 1e6;
        }
        std::sort(prepareMs.begin(), prepareMs.end());
        std::sort(afterMs.begin(), afterMs.end());
        report(QStringLiteral("search_prepare_new_connection"), prepareMs.at(1), "ms");
        report(QStringLiteral("search_3kinds_riv_limit500_after_prepare"), afterMs.at(1), "ms");
    }
    {
        QList<double> firstSearchMs;
        for (int i = 0; i < 3; ++i) {
            PlaylistDb fresh;
            if (!fresh.open(1, QStringLiteral("bench_reads")))
                return 1;
            fresh.setParentalHidden(hidden);
            QElapsedTimer first;
            first.start();
            for (const QString &kind : kinds)
                fresh.searchContent(QStringLiteral("riv"), kind, 500);
            firstSearchMs << first.nsecsElapsed() / 1e6;
        }
        std::sort(firstSearchMs.begin(), firstSearchMs.end());
        report(QStringLiteral("search_3kinds_riv_limit500_new_connection"), firstSearchMs.at(1), "ms");
        report(QStringLiteral("search_3kinds_riv_limit500_new_connection_goal"), 50, "ms");
    }

    // Where the time of an unlimited search goes, kind by kind.
    for (const QString &kind : kinds) {
        report(QStringLiteral("search_riv_limit-1_%1").arg(kind),
               bench::medianMs(5, [&] { db.searchContent(QStringLiteral("riv"), kind, -1); }), "ms");
    }

    for (int i = 0; i < 500; ++i) {
        storage::ContentRow row;
        row.kind = QStringLiteral("movie");
        row.id = 1 + rng.bounded(200000);
        row.name = QStringLiteral("fav %1").arg(i);
        db.addFavorite(row);
    }
    report(QStringLiteral("favorites_500_movies"),
           bench::medianMs(5, [&] { db.favoritesFor(QStringLiteral("movie")); }), "ms");

    // The programme on air of every channel. First a read that keeps nothing
    // of an earlier one: on a freshly opened connection that has read the
    // guide of a day before (so the file's guide pages have been visited, but
    // none of the programmes now on air), and on a connection that has never
    // read the guide. Then the same read again (a repaint or a keystroke of
    // the live list), and one read a minute later for an hour (its minute tick).
    int channels = 0;
    QList<double> firstMs;
    QList<double> coldMs;
    for (int i = 0; i < 5; ++i) {
        PlaylistDb fresh;
        if (!fresh.open(1, QStringLiteral("bench_reads")))
            return 1;
        QElapsedTimer cold;
        cold.start();
        fresh.currentProgrammesForAllChannels(now - 86400 - i * 7);
        coldMs << cold.nsecsElapsed() / 1e6;
        QElapsedTimer first;
        first.start();
        channels = int(fresh.currentProgrammesForAllChannels(now + i * 7).size());
        firstMs << first.nsecsElapsed() / 1e6;
    }
    std::sort(firstMs.begin(), firstMs.end());
    std::sort(coldMs.begin(), coldMs.end());
    report(QStringLiteral("current_programme_all_channels"), firstMs.at(firstMs.size() / 2), "ms");
    report(QStringLiteral("current_programme_all_channels_found"), channels, "channels");
    report(QStringLiteral("current_programme_all_channels_new_connection"), coldMs.at(coldMs.size() / 2),
           "ms");
    // The live list makes this read on the GUI thread after its first rows:
    // the goal of any GUI event.
    report(QStringLiteral("current_programme_all_channels_new_connection_goal"), 50, "ms");
    db.currentProgrammesForAllChannels(now);
    {
        // The first read again, counting only the thread's own processor time.
        PlaylistDb fresh;
        if (!fresh.open(1, QStringLiteral("bench_reads")))
            return 1;
        fresh.currentProgrammesForAllChannels(now - 86400);
        report(QStringLiteral("current_programme_all_channels_cpu"),
               medianCpuMs(1, [&] { fresh.currentProgrammesForAllChannels(now); }), "ms");
    }
    report(QStringLiteral("current_programme_all_channels_repeat"),
           bench::medianMs(5, [&] { db.currentProgrammesForAllChannels(now); }), "ms");
    QList<double> tickMs;
    for (int minute = 1; minute <= 60; ++minute) {
        QElapsedTimer tick;
        tick.start();
        db.currentProgrammesForAllChannels(now + 60 * minute);
        tickMs << tick.nsecsElapsed() / 1e6;
    }
    std::sort(tickMs.begin(), tickMs.end());
    report(QStringLiteral("current_programme_all_channels_minute_tick_median"), tickMs.at(tickMs.size() / 2),
           "ms");
    report(QStringLiteral("current_programme_all_channels_minute_tick_max"), tickMs.last(), "ms");
    report(QStringLiteral("current_programme_one_channel"),
           bench::medianMs(5, [&] { db.currentProgrammeFor(QStringLiteral("ch42.tv"), now); }), "ms");
    report(QStringLiteral("programmes_one_channel_day"),
           bench::medianMs(5, [&] { db.programmesFor(QStringLiteral("ch42.tv"), now - 43200, now + 43200); }),
           "ms");
    // For looking at query plans by hand: keep a copy of the file.
    const QString keep = qEnvironmentVariable("LUMIVEX_BENCH_KEEP_DB");
    if (!keep.isEmpty()) {
        const QString path = db.dbPath();
        db.close();
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    return 0;
}
