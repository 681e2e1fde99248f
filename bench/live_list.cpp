// The live pane's channel list on a large playlist: 200k live channels in
// 3000 categories (one of them holding 20k) with a guide of 2M programmes for
// 10k channels. Times showing the big category's first rows, each 30-row
// tick, reading the all-channels page at offset 199k, and one filter
// keystroke on all channels (a search of the whole playlist). The first rows
// and the keystroke show their first 50 rows at once; the rest of the
// category (read by the worker) or of the matches follows, timed apart, with
// the longest time the GUI thread spends away from its loop meanwhile.
#include "storage/GuideOnAir.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteStatement.h"
#include "storage/SyncWorker.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LivePane.h"

#include "BenchSupport.h"
#include "BrowseBench.h"

#include "support/TestHome.h"
#include "ui/pages/live/LiveTestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

using storage::PlaylistDb;

namespace {

void report(const QString &name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    QRandomGenerator rng(4242);

    PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_live")))
        return 1;
    db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
    const int channels = 200000;
    const int bigCategory = 5001; // provider id of the 20k category
    {
        storage::SyncWorker worker;
        worker.attach(db.dbPath());
        QList<storage::CategoryRow> cats;
        for (int i = 0; i < 3000; ++i)
            cats.append({0, 5001 + i, QStringLiteral("live"), QStringLiteral("Live %1").arg(i), i});
        worker.replaceCategoriesForType(QStringLiteral("live"), cats);
        QList<storage::LiveStreamRow> live;
        live.reserve(channels);
        for (int i = 1; i <= channels; ++i) {
            storage::LiveStreamRow r;
            r.streamId = i;
            r.num = i;
            r.name = bench::randomName(rng, i);
            r.streamIcon = QStringLiteral("http://127.0.0.1:9/logo/%1.png").arg(i % 5000);
            r.epgChannelId = QStringLiteral("ch%1.tv").arg(i % 10000);
            r.categoryIds = QList<int>{i <= 20000 ? bigCategory : 5002 + rng.bounded(2999)};
            live << r;
        }
        worker.insertLiveStreams(live).waitForFinished();
        worker.releaseConnection().waitForFinished();
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        QSqlDatabase side =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_live_guide"));
        side.setDatabaseName(db.dbPath());
        side.open();
        side.transaction();
        {
            storage::SqliteStatement insert(
                side, QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, "
                                     "stop_utc, title, description) VALUES (?, ?, ?, ?, ?)"));
            for (int c = 0; c < 10000; ++c) {
                const QString channel = QStringLiteral("ch%1.tv").arg(c);
                qint64 start = now - 100 * 1800 - rng.bounded(1800);
                for (int p = 0; p < 200; ++p) {
                    insert.add(channel);
                    insert.add(start);
                    insert.add(start + 1800);
                    insert.add(QStringLiteral("Programme %1").arg(p));
                    insert.add(QStringLiteral("About programme %1").arg(p));
                    insert.exec();
                    start += 1800;
                }
            }
        }
        storage::guide_on_air::rebuild(side);
        side.commit();
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_live_guide"));

    storage::CategoryRow big;
    for (const storage::CategoryRow &c : db.categoriesFor(QStringLiteral("live"))) {
        if (c.xtreamId == bigCategory)
            big = c;
    }

    xui::LivePane pane(&db);
    pane.resize(1280, 760);
    QList<double> firstRows, rests, ticks, pages, keystrokes, searchRests;
    // The longest time the GUI thread spends away from its loop while the
    // rest of the category (or of the filter's matches) arrives: what a
    // person feels, whichever thread reads.
    QList<double> restBusy, searchRestBusy;
    browsebench::StallMeter meter;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        pane.renderCategory(big);
        firstRows << timer.nsecsElapsed() / 1e6;
        // The rest of the category arrives after the first rows.
        timer.restart();
        meter.start();
        while (!pane.chunkTimer()->isActive())
            QCoreApplication::processEvents();
        meter.stop();
        rests << timer.nsecsElapsed() / 1e6;
        restBusy << meter.cpuMs();
        livetest::hold(pane.chunkTimer());
        for (int t = 0; t < 20 && livetest::tick(pane.chunkTimer()); ++t) {
            timer.restart();
            livetest::tick(pane.chunkTimer());
            ticks << timer.nsecsElapsed() / 1e6;
        }
        pane.clearBrowseState();

        // The page the all-channels list reads at offset 199k (the pane asks
        // exactly this when scrolled that far).
        timer.restart();
        const QList<storage::ContentRow> page =
            db.contentFor(-1, QStringLiteral("live"), storage::ContentSort(0), 199000, 1000);
        pages << timer.nsecsElapsed() / 1e6;
        if (page.size() != 1000)
            return 2;

        storage::CategoryRow all;
        all.id = -1;
        pane.renderCategory(all);
        auto *search = static_cast<QLineEdit *>(pane.searchField());
        timer.restart();
        search->setText(round % 2 ? QStringLiteral("riv") : QStringLiteral("sto"));
        keystrokes << timer.nsecsElapsed() / 1e6;
        timer.restart();
        meter.start();
        while (!pane.chunkTimer()->isActive())
            QCoreApplication::processEvents();
        meter.stop();
        searchRests << timer.nsecsElapsed() / 1e6;
        searchRestBusy << meter.cpuMs();
        pane.clearBrowseState();
    }
    report(QStringLiteral("live_list_category_20k_first_rows"), medianOf(firstRows), "ms");
    report(QStringLiteral("live_list_category_20k_rest_next_turn"), medianOf(rests), "ms");
    // The first render reads the guide on a connection that has not read it
    // yet: what a person meets on a freshly opened playlist.
    report(QStringLiteral("live_list_category_20k_rest_next_turn_first"), rests.first(), "ms");
    report(QStringLiteral("live_list_filter_rest_next_turn_first"), searchRests.first(), "ms");
    report(QStringLiteral("live_list_category_20k_rest_gui_busy_max"), medianOf(restBusy), "ms");
    report(QStringLiteral("live_list_category_20k_rest_gui_busy_max_first"), restBusy.first(), "ms");
    report(QStringLiteral("live_list_filter_rest_gui_busy_max"), medianOf(searchRestBusy), "ms");
    report(QStringLiteral("live_list_filter_keystroke_all_channels_first"), keystrokes.first(), "ms");
    report(QStringLiteral("live_list_chunk_tick_30_rows"), medianOf(ticks), "ms");
    report(QStringLiteral("live_list_all_channels_page_at_199k"), medianOf(pages), "ms");
    report(QStringLiteral("live_list_filter_keystroke_all_channels"), medianOf(keystrokes), "ms");
    report(QStringLiteral("live_list_filter_rest_next_turn"), medianOf(searchRests), "ms");
    return 0;
}
