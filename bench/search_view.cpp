// The search and favourites views over a large provider catalogue: 200 000
// movies, 50 000 live channels and 20 000 series. A three-letter search from
// the query to the last chip shown (with the default limit of 100 per kind
// and without a limit), and clear-all of 5000 favourites. The GUI thread's
// event loop is watched throughout.
#include "BrowseBench.h"

#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "ui/pages/browse/BrowseTestSupport.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QApplication>
#include <QEvent>
#include <QLayoutItem>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

using browsebench::StallMeter;

namespace {

// Counts the paint events the window's widgets receive, and which classes.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QElapsedTimer *clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    int windowPaints = 0;
    double firstChipPaintMs = -1; // since the clock's start

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                ++windowPaints;
            if (firstChipPaintMs < 0 && watched->inherits("xui::ResultChip"))
                firstChipPaintMs = m_clock->nsecsElapsed() / 1e6;
        }
        return false;
    }

private:
    const QElapsedTimer *m_clock;
};

constexpr int kMovies = 200000;
constexpr int kLive = 50000;
constexpr int kSeries = 20000;
constexpr int kFavorites = 5000;

void fill(storage::PlaylistDb &db)
{
    QRandomGenerator rng(20261213);
    browsetest::addCategories(db, QStringLiteral("vod"), 1,
                              {QStringLiteral("Films"), QStringLiteral("Classics")});
    browsetest::addCategories(db, QStringLiteral("live"), 2001,
                              {QStringLiteral("News"), QStringLiteral("Sport")});
    browsetest::addCategories(db, QStringLiteral("series"), 3001,
                              {QStringLiteral("Drama"), QStringLiteral("Crime")});
    QList<browsetest::MovieSpec> movies, live, series;
    movies.reserve(kMovies);
    for (int i = 1; i <= kMovies; ++i)
        movies << browsetest::MovieSpec{i,
                                        bench::randomName(rng, i),
                                        QString(),
                                        rng.bounded(100) / 10.0,
                                        1600000000000LL + i,
                                        1 + rng.bounded(2)};
    for (int i = 1; i <= kLive; ++i)
        live << browsetest::MovieSpec{i, bench::randomName(rng, i), QString(), 0, 0, 2001 + rng.bounded(2)};
    for (int i = 1; i <= kSeries; ++i)
        series << browsetest::MovieSpec{i, bench::randomName(rng, i), QString(), 7.0,
                                        0, 3001 + rng.bounded(2)};
    browsetest::addMovies(db, movies);
    browsetest::addLive(db, live);
    browsetest::addSeries(db, series);
}

// Runs one search from the query to its last chip; prints its figures.
void measureSearch(xui::SearchView &view, const QString &query, const QString &name)
{
    StallMeter meter;
    view.searchField()->setText(QString());
    browsebench::pump(100);
    meter.start();
    QElapsedTimer clock;
    PaintCounter paints(&clock);
    clock.start();
    view.searchField()->setText(query);
    view.debounceTimer()->stop(); // the wait for typing to end is not measured
    view.runSearch();
    while (view.pendingChips() > 0 || !view.timingLabel()->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double total = clock.nsecsElapsed() / 1e6;
    // The chips may paint only after the last one is placed.
    QElapsedTimer cap;
    cap.start();
    while (paints.firstChipPaintMs < 0 && cap.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    meter.stop();
    bench::printFigure(qPrintable(name + QStringLiteral("_queries_ms")), view.elapsedMs(), "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_to_first_chip_painted_ms")),
                       paints.firstChipPaintMs, "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_first_chip_painted_after_queries_ms")),
                       paints.firstChipPaintMs - view.elapsedMs(), "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_to_last_chip_ms")), total, "ms");
    meter.print(name);
    bench::printFigure(qPrintable(name + QStringLiteral("_paint_events")), paints.paints, "events");
    bench::printFigure(qPrintable(name + QStringLiteral("_window_paints")), paints.windowPaints, "paints");
    // The movie column's count line, and the chips it holds.
    int chips = 0;
    for (int i = 0; i < view.moviesColumn().list->count(); ++i)
        chips += view.moviesColumn().list->itemAt(i)->widget() != nullptr ? 1 : 0;
    std::printf("%s_movie_label: \"%s\"\n", qPrintable(name),
                qPrintable(view.moviesColumn().countLabel->text()));
    bench::printFigure(qPrintable(name + QStringLiteral("_movie_chips")), chips - 1,
                       "chips"); // less the empty block
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();

    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_search_view")))
        return 1;
    db.setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
    QElapsedTimer filling;
    filling.start();
    fill(db);
    bench::printFigure("fill_270k_items", filling.elapsed(), "ms");

    QWidget window;
    window.resize(1400, 900);
    new xui::LayerHost(&window);
    auto *layout = new QVBoxLayout(&window);
    auto *search = new xui::SearchView(&db, &window);
    layout->addWidget(search);
    window.show();
    browsebench::pump(200);

    QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), 100);
    measureSearch(*search, QStringLiteral("sta"), QStringLiteral("search_sta_limit100"));
    QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), 0);
    measureSearch(*search, QStringLiteral("sta"), QStringLiteral("search_sta_unlimited"));
    QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), 100);

    // Favourites: 5000 movies saved; the tab opened; clear-all confirmed.
    search->hide();
    auto *favorites = new xui::FavoritesView(&db, &window);
    layout->addWidget(favorites);
    {
        const QList<storage::ContentRow> rows =
            db.contentFor(-1, QStringLiteral("movie"), storage::ContentSort::Default, 0, kFavorites);
        for (const storage::ContentRow &row : rows)
            db.addFavorite(row);
    }
    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    favorites->refresh();
    bench::printFigure("favorites_open_5000_ms", clock.nsecsElapsed() / 1e6, "ms");
    // Until the first screens are placed, with the longest stall of the loop
    // on the way.
    while (favorites->isFilling())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bench::printFigure("favorites_open_5000_first_screens_ms", clock.nsecsElapsed() / 1e6, "ms");
    meter.stop();
    meter.print(QStringLiteral("favorites_open"));
    meter.start();
    browsebench::pump(200);

    // Clear-all, confirmed as soon as the question shows. The time the
    // question is up (its own slide in and out) is a person's, not the
    // operation's: the figure is the work before and after it.
    xui::MessageDialog *dialog = nullptr;
    QElapsedTimer whole;
    qint64 askedAt = 0;
    qint64 answeredAt = 0;
    QTimer::singleShot(0, &window, [&] {
        auto *host = xui::LayerHost::forWidget(favorites);
        dialog = host && !host->layers().isEmpty() ? qobject_cast<xui::MessageDialog *>(host->layers().last())
                                                   : nullptr;
        askedAt = whole.nsecsElapsed();
        if (dialog)
            dialog->confirmButton()->click();
    });
    whole.start();
    favorites->moviesColumn().clearButton->click();
    answeredAt = whole.nsecsElapsed();
    meter.stop();
    bench::printFigure("clear_all_5000_including_question_ms", answeredAt / 1e6, "ms");
    bench::printFigure("clear_all_5000_before_question_ms", askedAt / 1e6, "ms");
    bench::printFigure("favorites_left", db.favoritesFor(QStringLiteral("movie")).size(), "rows");
    meter.print(QStringLiteral("favorites"));

    // The work of clear-all without the question, step by step on a fresh set
    // of 5000: the read of what is listed, the one-transaction removal and
    // the refresh of the view.
    {
        const QList<storage::ContentRow> rows =
            db.contentFor(-1, QStringLiteral("movie"), storage::ContentSort::Default, 0, kFavorites);
        for (const storage::ContentRow &row : rows)
            db.addFavorite(row);
        favorites->refresh();
        browsebench::pump(100);
        QElapsedTimer work;
        work.start();
        const QList<storage::ContentRow> listed = db.favoritesFor(QStringLiteral("movie"));
        const double readMs = work.nsecsElapsed() / 1e6;
        work.restart();
        db.removeFavorites(listed);
        const double removeMs = work.nsecsElapsed() / 1e6;
        work.restart();
        favorites->refresh();
        const double refreshMs = work.nsecsElapsed() / 1e6;
        bench::printFigure("clear_all_5000_read_ms", readMs, "ms");
        bench::printFigure("clear_all_5000_remove_transaction_ms", removeMs, "ms");
        bench::printFigure("clear_all_5000_refresh_ms", refreshMs, "ms");
        bench::printFigure("clear_all_5000_work_ms", readMs + removeMs + refreshMs, "ms");
    }
    return 0;
}
