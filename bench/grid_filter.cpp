// The reads behind a typed filter and a closed search, measured on the GUI
// thread over a playlist of 270k items (200k movies, 50k live channels, 20k
// series): each run opens a fresh connection, as a newly opened playlist has,
// so the first filter pays for whatever it reads. For every case the figures
// are the longest stretch the GUI thread spent without returning to its
// event loop (wall and own CPU time) and the time until the answer is shown.
//   grid_all_row:      the movie grid's All row, a filter typed (the first
//                      search of the connection copies the names)
//   grid_category:     the movie grid in a category of 100k movies, a filter
//                      typed (the whole category read once)
//   live_filtered:     the live pane with filter text, a category of 25k
//                      channels chosen
//   live_reveal:       the live pane, a category of 25k channels chosen and a
//                      channel near its end revealed before its rows are in
//   search_close:      the search view closed while its worker copies the
//                      names (only the close itself is timed)
// Medians of 3 runs. Goal: no GUI stretch over 50 ms.
//
// Usage: grid_filter   (run on an X server: QT_QPA_PLATFORM=xcb, e.g. under
// scripts/test-launch or xvfb-run; the live pane holds a video widget)

#include "BenchSupport.h"
#include "BrowseBench.h"
#include "kit/widgets/GradientLineEdit.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "ui/pages/browse/BrowseTestSupport.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMovies = 200000;
constexpr int kBigMovieCategory = 100000;
constexpr int kChannels = 50000;
constexpr int kBigLiveCategory = 25000;
constexpr int kSeries = 20000;
constexpr int kRuns = 3;
const QString kPublicId = QStringLiteral("bench_grid_filter");

struct Figures
{
    std::vector<double> stall;
    std::vector<double> busy;
    std::vector<double> shown;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void print(const char *name, const Figures &figures)
{
    const QByteArray prefix(name);
    bench::printFigure((prefix + "_gui_stall_max").constData(), median(figures.stall), "ms");
    bench::printFigure((prefix + "_gui_busy_max").constData(), median(figures.busy), "ms");
    if (!figures.shown.empty())
        bench::printFigure((prefix + "_shown").constData(), median(figures.shown), "ms");
}

// Runs `act` with the GUI thread watched, then the event loop until `done`.
bool measure(Figures &figures, const std::function<void()> &act, const std::function<bool()> &done)
{
    browsebench::StallMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    act();
    const bool ok = QTest::qWaitFor(done, 60000);
    const double shown = clock.nsecsElapsed() / 1e6;
    browsebench::pump(20);
    meter.stop();
    figures.stall.push_back(meter.wallMs());
    figures.busy.push_back(meter.cpuMs());
    figures.shown.push_back(shown);
    return ok;
}

std::unique_ptr<storage::PlaylistDb> openFresh()
{
    auto db = std::make_unique<storage::PlaylistDb>();
    if (!db->open(1, kPublicId))
        return nullptr;
    return db;
}

int fail(const char *what)
{
    std::fprintf(stderr, "grid_filter: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    testsupport::TestHome home;

    int bigMovies = 0;
    int bigLive = 0;
    int smallLive = 0;
    {
        storage::PlaylistDb db;
        if (!db.open(1, kPublicId))
            return fail("cannot open the playlist");
        db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
        const QList<int> movieCategories = browsetest::addCategories(
            db, QStringLiteral("vod"), 1, {QStringLiteral("Big"), QStringLiteral("Other")});
        const QList<int> liveCategories = browsetest::addCategories(
            db, QStringLiteral("live"), 100, {QStringLiteral("Big live"), QStringLiteral("Small live")});
        browsetest::addCategories(db, QStringLiteral("series"), 200, {QStringLiteral("Shows")});
        bigMovies = movieCategories.value(0);
        bigLive = liveCategories.value(0);
        smallLive = liveCategories.value(1);
        QRandomGenerator rng(20261213);
        QList<browsetest::MovieSpec> movies;
        for (int i = 1; i <= kMovies; ++i)
            movies << browsetest::MovieSpec{i,
                                            bench::randomName(rng, i),
                                            {},
                                            rng.bounded(100) / 10.0,
                                            1600000000000LL + i * 1000LL,
                                            i <= kBigMovieCategory ? 1 : 2};
        QList<browsetest::MovieSpec> channels;
        for (int i = 1; i <= kChannels; ++i)
            channels << browsetest::MovieSpec{i, bench::randomName(rng, i),        {}, 0,
                                              0, i <= kBigLiveCategory ? 100 : 101};
        QList<browsetest::MovieSpec> series;
        for (int i = 1; i <= kSeries; ++i)
            series << browsetest::MovieSpec{i, bench::randomName(rng, i), {}, 5.0, 0, 200};
        if (!browsetest::addMovies(db, movies) || !browsetest::addLive(db, channels) ||
            !browsetest::addSeries(db, series))
            return fail("cannot fill the playlist");
    }

    QWidget window;
    window.resize(1600, 1000);
    auto *layout = new QVBoxLayout(&window);
    window.show();
    browsebench::pump(100);

    const QString text = QStringLiteral("star");
    std::unique_ptr<storage::PlaylistDb> reference = openFresh();
    if (!reference)
        return fail("cannot open the playlist");
    const int allRowExpected = int(
        reference->searchContent(text, QStringLiteral("movie"), xui::GridPane::kAllRowSearchLimit).size());
    int categoryExpected = 0;
    for (const storage::ContentRow &row :
         reference->contentFor(bigMovies, QStringLiteral("movie"), storage::ContentSort::AddedNewest, 0, -1))
        categoryExpected += row.name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
    int liveExpected = 0;
    for (const storage::ContentRow &row :
         reference->contentFor(bigLive, QStringLiteral("live"), storage::ContentSort::Default, 0, -1))
        liveExpected += row.name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
    const storage::CategoryRow bigLiveRow = [&] {
        for (const storage::CategoryRow &row : reference->categoriesFor(QStringLiteral("live"))) {
            if (row.id == bigLive)
                return row;
        }
        return storage::CategoryRow();
    }();
    const storage::CategoryRow smallLiveRow = [&] {
        for (const storage::CategoryRow &row : reference->categoriesFor(QStringLiteral("live"))) {
            if (row.id == smallLive)
                return row;
        }
        return storage::CategoryRow();
    }();
    reference.reset();

    Figures allRow, category, liveFiltered, liveReveal, searchClose;
    for (int run = 0; run < kRuns; ++run) {
        // The grid's All row and a big category, each on a fresh connection.
        for (const int categoryId : {-1, bigMovies}) {
            std::unique_ptr<storage::PlaylistDb> db = openFresh();
            auto *pane = new xui::GridPane(db.get(), xui::BrowseType::Vod, &window);
            layout->addWidget(pane);
            pane->setCategoryContext(categoryId);
            pane->setContent({});
            browsebench::pump(50);
            const int expected = categoryId == -1 ? allRowExpected : categoryExpected;
            if (!measure(
                    categoryId == -1 ? allRow : category, [&] { pane->searchField()->setText(text); },
                    [&] { return pane->model()->total() == expected; }))
                return fail("the grid's filter never showed its rows");
            delete pane;
        }

        // The live pane: a big category chosen with filter text typed.
        {
            std::unique_ptr<storage::PlaylistDb> db = openFresh();
            auto *pane = new xui::LivePane(db.get(), &window);
            layout->addWidget(pane);
            pane->renderCategory(smallLiveRow);
            static_cast<QLineEdit *>(pane->searchField())->setText(text);
            browsebench::pump(50);
            if (!measure(
                    liveFiltered, [&] { pane->renderCategory(bigLiveRow); },
                    [&] { return pane->channelList()->count() == liveExpected; }))
                return fail("the live pane never showed the category's matches");
            delete pane;
        }

        // The live pane: a reveal before the rest of the category is in.
        {
            std::unique_ptr<storage::PlaylistDb> db = openFresh();
            auto *pane = new xui::LivePane(db.get(), &window);
            layout->addWidget(pane);
            browsebench::pump(50);
            const int target = kBigLiveCategory - 10;
            if (!measure(
                    liveReveal,
                    [&] {
                        pane->renderCategory(bigLiveRow);
                        pane->revealChannel(target);
                    },
                    [&] {
                        QListWidgetItem *item = pane->channelList()->currentItem();
                        return item && item->data(xui::LiveChannelRole::StreamIdRole).toInt() == target;
                    }))
                return fail("the live pane never revealed the channel");
            delete pane;
        }

        // The search view closed while its worker copies the names.
        {
            std::unique_ptr<storage::PlaylistDb> db = openFresh();
            auto *view = new xui::SearchView(db.get(), &window);
            layout->addWidget(view);
            browsebench::pump(50);
            view->searchField()->setText(text); // the worker starts copying
            browsebench::pump(5);
            QElapsedTimer clock;
            clock.start();
            delete view;
            const double ms = clock.nsecsElapsed() / 1e6;
            searchClose.stall.push_back(ms);
            searchClose.busy.push_back(ms);
            browsebench::pump(400); // the retired worker ends
        }
    }
    print("grid_all_row", allRow);
    print("grid_category", category);
    print("live_filtered", liveFiltered);
    print("live_reveal", liveReveal);
    print("search_close", searchClose);
    return 0;
}
