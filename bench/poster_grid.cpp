// The movie grid over a catalogue of 100 000 titles with posters from a
// loopback server: paging the whole catalogue in, scrolling from top to
// bottom in 200 steps while posters arrive and are cooked, and toggling a
// heart with 20 000 rows loaded. The GUI thread's event loop is watched
// throughout: its longest gap is the worst stall a user would feel.
#include "BrowseBench.h"

#include "imagecache/Service.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "ui/pages/browse/BrowseTestSupport.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/PosterGridView.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

using browsebench::StallMeter;

namespace {

constexpr int kMovies = 100000;
constexpr int kCategories = 200;
constexpr int kSteps = 200;
constexpr int kStepMs = 40;
constexpr int kHeartRows = 20000;

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    testsupport::HttpServer server;
    browsetest::servePosters(server, QSize(240, 360));

    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_poster_grid")))
        return 1;
    db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
    QStringList names;
    for (int c = 0; c < kCategories; ++c)
        names << QStringLiteral("Category %1").arg(c);
    browsetest::addCategories(db, QStringLiteral("vod"), 1, names);
    {
        QRandomGenerator rng(20261213);
        QList<browsetest::MovieSpec> movies;
        movies.reserve(kMovies);
        for (int i = 1; i <= kMovies; ++i)
            movies << browsetest::MovieSpec{i,
                                            bench::randomName(rng, i),
                                            browsetest::posterUrl(server, i),
                                            rng.bounded(100) / 10.0,
                                            1600000000000LL + rng.bounded(100000000) * 1000LL,
                                            1 + rng.bounded(kCategories)};
        QElapsedTimer fill;
        fill.start();
        browsetest::addMovies(db, movies);
        bench::printFigure("fill_100k_movies", fill.elapsed(), "ms");
    }

    QWidget window;
    window.resize(1600, 1000);
    auto *layout = new QVBoxLayout(&window);
    auto *pane = new xui::GridPane(&db, xui::BrowseType::Vod, &window);
    layout->addWidget(pane);
    window.show();
    browsebench::pump(100);

    StallMeter meter;
    // Opening the All row: count, first batch, favourites, first posters.
    QElapsedTimer open;
    open.start();
    pane->showSpinner(true);
    pane->setCategoryContext(-1);
    pane->setContent({});
    pane->dismissSpinner();
    bench::printFigure("open_all_100k_ms", open.nsecsElapsed() / 1e6, "ms");

    xui::ContentModel *model = pane->model();
    xui::PosterGridView *grid = pane->grid();
    if (qEnvironmentVariableIsSet("BENCH_NODYN"))
        pane->proxy()->setDynamicSortFilter(false);
    if (qEnvironmentVariableIsSet("BENCH_LISTMODE")) {
        grid->setViewMode(QListView::ListMode);
        grid->setFlow(QListView::LeftToRight);
        grid->setWrapping(true);
        grid->setResizeMode(QListView::Adjust);
        grid->setMovement(QListView::Static);
    }

    // Paging the whole catalogue in, batch by batch as scrolling asks.
    {
        double worst = 0;
        double total = 0;
        int batches = 0;
        bool heartDone = false;
        while (model->canFetchMore(QModelIndex())) {
            QElapsedTimer t;
            t.start();
            model->fetchMore(QModelIndex());
            const double ms = t.nsecsElapsed() / 1e6;
            worst = std::max(worst, ms);
            total += ms;
            ++batches;
            if (!heartDone && model->rowCount() >= kHeartRows) {
                heartDone = true;
                // Heart toggles with 20 000 rows loaded: the model's own
                // toggle and the pane's refresh from the database.
                const int row = kHeartRows / 2;
                const storage::ContentRow item = model->rowAt(row);
                // The item's cell is on screen, as when a person toggles it.
                const QModelIndex cell = pane->proxy()->mapFromSource(model->index(row, 0));
                grid->scrollTo(cell);
                browsebench::pump(200);
                QElapsedTimer toggle;
                toggle.start();
                db.addFavorite(item);
                bench::printFigure("heart_db_write_ms", toggle.nsecsElapsed() / 1e6, "ms");
                toggle.restart();
                model->setFavorite(item.kind, item.id, true);
                grid->viewport()->repaint(grid->visualRect(cell));
                bench::printFigure("heart_toggle_20k_rows_ms", toggle.nsecsElapsed() / 1e6, "ms");
                db.removeFavorite(item.kind, item.id);
                toggle.restart();
                pane->refreshFavorites();
                grid->viewport()->repaint(grid->visualRect(cell));
                bench::printFigure("heart_refresh_20k_rows_ms", toggle.nsecsElapsed() / 1e6, "ms");
            }
        }
        bench::printFigure("page_in_batches", batches, "batches");
        bench::printFigure("page_in_batch_worst_ms", worst, "ms");
        bench::printFigure("page_in_batch_mean_ms", batches ? total / batches : 0, "ms");
        bench::printFigure("rows_loaded", model->rowCount(), "rows");
        // The database's share of a batch: one page of 100 at a shallow and a
        // deep offset, in the grid's default order.
        for (int offset : {0, 50000, 99900}) {
            const double ms = bench::medianMs(5, [&] {
                db.contentFor(-1, QStringLiteral("movie"), storage::ContentSort::AddedNewest, offset, 100);
            });
            bench::printFigure(qPrintable(QStringLiteral("db_page100_offset%1_ms").arg(offset)), ms, "ms");
        }
    }
    browsebench::pump(300);

    // Scrolling top to bottom in 200 steps, 40 ms apart, while the posters
    // of each stop download, decode and are cooked.
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(0);
    browsebench::pump(300);
    meter.start();
    QElapsedTimer scroll;
    scroll.start();
    for (int step = 1; step <= kSteps; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / kSteps));
        browsebench::pump(kStepMs);
    }
    const double scrollMs = scroll.nsecsElapsed() / 1e6;
    // The last stop's posters settle.
    browsebench::pump(1500);
    meter.stop();
    meter.print(QStringLiteral("scroll_200_steps"));
    // One whole repaint of the grid at rest, its posters cooked: the cost
    // every scroll step pays at least (the median of 21).
    {
        QList<double> repaints;
        const int rounds = qEnvironmentVariableIntValue("BENCH_REPAINTS") > 0
                               ? qEnvironmentVariableIntValue("BENCH_REPAINTS")
                               : 21; // more for a profile of painting alone
        for (int i = 0; i < rounds; ++i) {
            const double before = bench::threadCpuSeconds();
            grid->viewport()->repaint();
            repaints << (bench::threadCpuSeconds() - before) * 1e3;
        }
        std::sort(repaints.begin(), repaints.end());
        bench::printFigure("repaint_settled_grid_ms", repaints.at(repaints.size() / 2), "ms");
    }
    bench::printFigure("scroll_200_steps_busiest_at_step", meter.busiestAtMs() / scrollMs * kSteps, "step");
    bench::printFigure("scroll_200_steps_total_ms", scrollMs, "ms");
    bench::printFigure("posters_cooked_at_end", pane->delegate()->cookedPosterCount(), "posters");
    bench::printFigure("poster_requests_pending_at_end", pane->delegate()->pendingCount(), "requests");
    bench::printFigure("poster_requests_served", server.requestCount(), "requests");
    return 0;
}
