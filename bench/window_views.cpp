// The browsing views measured in the real main window, where every repaint
// also draws the window's other parts and, where the window shows it, the
// video widget (the "*_video_shown" figures say where it shows): the demo's
// loopback provider with a large catalogue (by default 30 000 channels,
// 220 000 movies and 20 000 series, a guide of 72 programmes per channel,
// 2.16M in all), signed in, synced and its guide imported through the
// program's own paths; then the program started again (a new main window on
// the same home) and the playlist opened from its stored database, as a
// person does the next day. In that window, under an X server:
//   live: the open to the first painted rows of the live list, a channel
//         playing in the pane's player (a clip made by ffmpeg), another
//         category chosen (its first painted rows), and the list scrolled by
//         the wheel while the video plays;
//   grid: a large movie category scrolled by the wheel;
//   search: words typed, from the end of the fixed 700 ms debounce to the
//         first result painted and to the last chip placed, the first search
//         on the connection and a later one.
// Frames are the repaints of the whole window: per wheel step the time from
// the step to the end of the first repaint that began after it. Every GUI
// event of 50 ms or more is named on stderr (receiver, event, the nested
// events that took its time). Goals: no GUI event over 50 ms; results within
// 100 ms of the debounce's end.
//
// Usage: window_views [--live N] [--movies N] [--series N]
//        (under xvfb-run or scripts/test-launch with QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "DemoApp.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "WindowBench.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SegmentedControl.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "support/TestHome.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LivePane.h"
#include "ui/settings/PlaybackPreferences.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>
#include <memory>

using windowbench::TimingApplication;

namespace {

TimingApplication *timing()
{
    return static_cast<TimingApplication *>(QCoreApplication::instance());
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void pump(int ms)
{
    waitFor([] { return false; }, ms);
}

void figure(const QString &name, double value, const char *unit)
{
    bench::printFigure(qPrintable(name), value, unit);
}

// The longest events of the recording since `fromNs`, drawing and not apart,
// and every event over the limit named on stderr under the phase's name.
void reportEvents(const QString &phase, qint64 fromNs = 0)
{
    double longest = 0;
    double longestDrawing = 0;
    int over = 0;
    int overCpu = 0;
    for (const windowbench::TimedEvent &e : timing()->events()) {
        if (e.startNs < fromNs)
            continue;
        (e.drawing ? longestDrawing : longest) = std::max(e.drawing ? longestDrawing : longest, e.ms());
        overCpu += e.cpuMs >= 50 ? 1 : 0;
        if (!e.what.isEmpty()) {
            ++over;
            std::fprintf(stderr, "%s: %.1f ms %s\n", qPrintable(phase), e.ms(), e.what.constData());
        }
    }
    figure(phase + QStringLiteral("_longest_gui_event"), longest, "ms");
    figure(phase + QStringLiteral("_longest_window_paint"), longestDrawing, "ms");
    figure(phase + QStringLiteral("_events_over_50ms"), over, "count");
    // Those that also kept the thread's processor busy for 50 ms: the work itself, not a wait for a core.
    figure(phase + QStringLiteral("_events_over_50ms_cpu"), overCpu, "count");
}

int fail(const char *what)
{
    std::fprintf(stderr, "window_views: %s\n", what);
    return 1;
}

xui::CategoryBrowserView *browserOf(AppWindow &window)
{
    xui::PlaylistDetailPage *page = window.playlistPage();
    return page ? page->browser() : nullptr;
}

// Clicks the browser's type tab ("live", "vod", "search") and waits until its pane shows.
bool clickTab(xui::CategoryBrowserView *view, const QString &value, xui::CategoryBrowserView::Type type)
{
    xui::SegmentedControl *tabs = view->tabControl();
    QWidget *anchor = tabs->buttonForValue(value);
    if (!anchor)
        return false;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, anchor->geometry().center());
    return waitFor(
        [&] {
            QWidget *pane = view->pane(type);
            return view->currentType() == type && pane && view->paneStack()->currentWidget() == pane &&
                   pane->isVisible();
        },
        10000);
}

// Clicks the row of the category list at `row` as a person does.
void clickCategoryRow(xui::CategoryBrowserView *view, int row)
{
    QListWidget *list = view->categoryList();
    list->scrollToItem(list->item(row));
    pump(100);
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The row of the first real category (not "All") other than the current one.
int otherCategoryRow(xui::CategoryBrowserView *view, int skip = 0)
{
    QListWidget *list = view->categoryList();
    for (int row = 0; row < list->count(); ++row) {
        const storage::CategoryRow *match = nullptr;
        const int id = list->item(row)->data(xui::CategoryBrowserView::CategoryIdRole).toInt();
        for (const storage::CategoryRow &c : view->categories()) {
            if (c.id == id)
                match = &c;
        }
        if (!match || id <= 0 || id == view->currentCategory().id)
            continue;
        if (skip-- == 0)
            return row;
    }
    return -1;
}

bool fetchGuide(AppWindow &window)
{
    xui::PlaylistDetailPage *page = window.playlistPage();
    if (!page || !page->playlistSession())
        return false;
    guide::EpgManager *epg = page->playlistSession()->epg();
    bool completed = false;
    bool failed = false;
    // The connections end with this call: they write to its own variables.
    QObject context;
    QObject::connect(epg, &guide::EpgManager::completed, &context, [&] { completed = true; });
    QObject::connect(epg, &guide::EpgManager::failed, &context, [&] { failed = true; });
    if (!epg->isFetchInFlight())
        epg->forceRefresh();
    return waitFor([&] { return completed || failed; }, 600000) && !failed;
}

// Whether the window shows a video widget now.
bool videoShown(xui::LivePane *pane)
{
    QWidget *video = pane->inlinePlayer()->surface()->renderWidget();
    return video && video->isVisible() && !video->visibleRegion().isEmpty();
}

// Turns the wheel `steps` notches over `target` (a view's viewport), one
// notch when the frame of the one before is on screen and at least 16 ms
// after it; the time from each notch to the end of the first window repaint
// that began after it. Prints median, p95 and max as "<name>_frame_*".
void scrollByWheel(const QString &name, QAbstractScrollArea *area, int steps)
{
    QWidget *target = area->viewport();
    const QPoint pos = target->rect().center();
    QList<double> frameMs;
    int missed = 0;
    const int startValue = area->verticalScrollBar()->value();
    timing()->startRecording();
    const qint64 begin = timing()->nowNs();
    for (int i = 0; i < steps; ++i) {
        const qint64 at = timing()->nowNs();
        QWheelEvent wheel(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        double took = -1;
        waitFor(
            [&] {
                for (const windowbench::TimedEvent &f : timing()->frames()) {
                    if (f.startNs >= at) {
                        took = double(f.endNs - at) / 1e6;
                        return true;
                    }
                }
                return false;
            },
            2000);
        if (took < 0)
            ++missed;
        else
            frameMs.append(took);
        while (timing()->nowNs() - at < 16000000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    pump(300);
    timing()->stopRecording();
    QList<double> paints;
    QList<double> flushes;
    for (const windowbench::TimedEvent &f : timing()->frames()) {
        paints.append(f.ms());
        flushes.append(f.ownMs());
    }
    figure(name + QStringLiteral("_steps"), steps, "count");
    // In the scroll bar's own units: pixels for the grid, rows for a list that scrolls by item.
    figure(name + QStringLiteral("_scroll_bar_moved"), area->verticalScrollBar()->value() - startValue,
           "units");
    figure(name + QStringLiteral("_frame_median"), windowbench::quantile(frameMs, 0.5), "ms");
    figure(name + QStringLiteral("_frame_p95"), windowbench::quantile(frameMs, 0.95), "ms");
    figure(name + QStringLiteral("_frame_max"), windowbench::quantile(frameMs, 1.0), "ms");
    figure(name + QStringLiteral("_frames_missed"), missed, "count");
    figure(name + QStringLiteral("_window_paint_median"), windowbench::quantile(paints, 0.5), "ms");
    figure(name + QStringLiteral("_window_paint_p95"), windowbench::quantile(paints, 0.95), "ms");
    figure(name + QStringLiteral("_window_paints"), paints.size(), "count");
    // The share of a repaint outside the widgets' own paint events.
    figure(name + QStringLiteral("_window_flush_median"), windowbench::quantile(flushes, 0.5), "ms");
    reportEvents(name, begin);
}

// Types `word` into the search field as a person does and measures from the
// moment the debounce timer fires to the end of the first window repaint
// that painted a result chip, and to the last chip placed.
bool measureSearch(const QString &name, xui::SearchView *view, const QString &word)
{
    view->searchField()->setText(QString());
    pump(1500);
    qint64 firedNs = -1;
    qint64 chipPaintedNs = -1;
    bool chipPaintInEvent = false;
    QObject *debounce = view->debounceTimer();
    // Chip paints are sent inside the window's repaint: a filter sees them,
    // the repaint's end is when they are on screen.
    struct ChipPaints : QObject
    {
        bool *flag;
        explicit ChipPaints(bool *f)
            : flag(f)
        {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->inherits("xui::ResultChip"))
                *flag = true;
            return false;
        }
    } chipPaints(&chipPaintInEvent);
    qApp->installEventFilter(&chipPaints);
    timing()->observer = [&](QObject *receiver, QEvent *event, bool before) {
        if (before) {
            chipPaintInEvent = false;
            if (receiver == debounce && event->type() == QEvent::Timer && firedNs < 0)
                firedNs = timing()->nowNs();
        } else if (chipPaintInEvent && firedNs >= 0 && chipPaintedNs < 0) {
            chipPaintedNs = timing()->nowNs();
        }
    };
    timing()->startRecording();
    view->searchField()->setFocus();
    QTest::keyClicks(view->searchField(), word);
    const bool placed = waitFor(
        [&] { return firedNs >= 0 && view->isSearched() && view->pendingChips() == 0 && chipPaintedNs >= 0; },
        30000);
    const qint64 placedNs = timing()->nowNs();
    pump(300);
    timing()->stopRecording();
    timing()->observer = nullptr;
    qApp->removeEventFilter(&chipPaints);
    if (!placed) {
        std::fprintf(stderr, "window_views: the search for %s did not finish\n", qPrintable(word));
        return false;
    }
    figure(name + QStringLiteral("_queries"), double(view->elapsedMs()), "ms");
    figure(name + QStringLiteral("_debounce_end_to_first_result_painted"),
           double(chipPaintedNs - firedNs) / 1e6, "ms");
    figure(name + QStringLiteral("_debounce_end_to_last_chip_placed"), double(placedNs - firedNs) / 1e6,
           "ms");
    reportEvents(name, firedNs);
    return true;
}

struct Sizes
{
    int live = 30000;
    int movies = 220000;
    int series = 20000;
};

Sizes sizesFrom(const QStringList &args)
{
    Sizes sizes;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--live"))
            sizes.live = std::max(100, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--movies"))
            sizes.movies = std::max(100, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--series"))
            sizes.series = std::max(10, args[i + 1].toInt());
    }
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    TimingApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail("run on an X server (xvfb-run -a or scripts/test-launch with QT_QPA_PLATFORM=xcb)");
    const Sizes sizes = sizesFrom(app.arguments());
    bench::quietDemoProcess();

    // Large categories: 30 of live channels, 20 of movies.
    demo::DemoCatalogueSize size;
    size.liveChannels = sizes.live;
    size.liveCategories = 30;
    size.movies = sizes.movies;
    size.movieCategories = 20;
    size.series = sizes.series;
    size.seriesCategories = 20;
    size.seasonsPerSeries = 1;
    size.episodesPerSeason = 2;
    demo::DemoServices services(home.path(), home.path() + QStringLiteral("/clips"), size);
    if (!services.prepareClips())
        return fail("the demo's clips could not be made (is ffmpeg installed?)");
    figure(QStringLiteral("items"), sizes.live + sizes.movies + sizes.series, "count");
    figure(QStringLiteral("programmes"), double(sizes.live) * 72, "count");

    // A returning user: no first-run welcome over the window.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    // The default limit of results per kind.
    QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), 100);

    // The first day: signed in, the playlist synced and its guide imported.
    {
        auto window = std::make_unique<AppWindow>();
        window->setQuitFunction([] {});
        window->resize(1600, 1000);
        demo::app::prefillSignIn(window.get());
        QElapsedTimer load;
        load.start();
        if (!bench::openDemoPlaylist(*window, "window_views", 900000))
            return 1;
        figure(QStringLiteral("setup_sync_to_browser"), double(load.elapsed()), "ms");
        load.restart();
        if (!fetchGuide(*window))
            return fail("the guide was not imported");
        figure(QStringLiteral("setup_guide_import"), double(load.elapsed()), "ms");
        // The live tab is the one the next open restores.
        xui::CategoryBrowserView *view = browserOf(*window);
        if (!clickTab(view, QStringLiteral("live"), xui::CategoryBrowserView::Live))
            return fail("no live tab");
        pump(500);
        window->quitFromTray();
        pump(300);
    }
    pump(300);

    // The next day: the program started again, the playlist opened from its
    // database on a new connection, the live list first.
    auto window = std::make_unique<AppWindow>();
    window->setQuitFunction([] {});
    window->resize(1600, 1000);
    demo::app::prefillSignIn(window.get());
    app.frameWindow = window.get();
    QElapsedTimer sinceClick;
    qint64 clickNs = 0;
    bool listPainted = false;
    qint64 listPaintedNs = -1;
    bool recordingOpen = false;
    app.observer = [&](QObject *, QEvent *, bool before) {
        if (!recordingOpen && sinceClick.isValid()) {
            recordingOpen = true;
            clickNs = app.nowNs();
            app.startRecording();
        }
        if (before || listPaintedNs >= 0 || !listPainted)
            return;
        listPaintedNs = app.nowNs();
    };
    // The live list's rows painted: a paint of its viewport with rows in it.
    struct ListPaints : QObject
    {
        AppWindow *window;
        bool *painted;
        ListPaints(AppWindow *w, bool *p)
            : window(w)
            , painted(p)
        {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (*painted || event->type() != QEvent::Paint)
                return false;
            xui::CategoryBrowserView *view = browserOf(*window);
            if (view && view->livePane() && watched == view->livePane()->channelList()->viewport() &&
                view->livePane()->channelList()->count() > 0)
                *painted = true;
            return false;
        }
    } listPaints(window.get(), &listPainted);
    qApp->installEventFilter(&listPaints);
    if (!bench::openDemoPlaylist(*window, "window_views", 120000, &sinceClick))
        return fail("the stored playlist did not open");
    xui::CategoryBrowserView *view = browserOf(*window);
    if (!waitFor([&] { return listPaintedNs >= 0; }, 30000))
        return fail("the live list did not paint");
    figure(QStringLiteral("open_stored_to_live_rows_painted"), double(listPaintedNs - clickNs) / 1e6, "ms");
    // What follows the first rows (the programmes on air, the rest of the
    // category) runs in the next turns.
    pump(3000);
    app.stopRecording();
    app.observer = nullptr;
    qApp->removeEventFilter(&listPaints);
    reportEvents(QStringLiteral("open_stored"), clickNs);

    xui::LivePane *pane = view->livePane();
    xui::pane_chrome::GutterListWidget *channels = pane->channelList();
    if (!waitFor([&] { return channels->count() > 0; }, 20000))
        return fail("no channels listed");

    // A channel playing in the pane's player after a person's double click.
    {
        const QRect first = channels->visualItemRect(channels->item(0));
        bool framed = false;
        QObject context; // ends the connection with this block
        QObject::connect(pane->inlinePlayer(), &player::Player::framePresented, &context,
                         [&] { framed = true; });
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, first.center());
        if (!waitFor([&] { return pane->inlinePlayer()->state() == player::Player::Playing && framed; },
                     60000))
            return fail("the channel did not play");
        pump(1000);
    }
    figure(QStringLiteral("live_video_shown"), videoShown(pane) ? 1 : 0, "bool");
    // The imported guide is read: the programme on air shows under the video.
    figure(QStringLiteral("live_programme_on_air_shown"),
           waitFor([&] { return pane->nowNextStrip()->current().valid; }, 10000) ? 1 : 0, "bool");

    // Another live category: the click to its first painted rows.
    {
        const int row = otherCategoryRow(view);
        if (row < 0)
            return fail("no other live category");
        qint64 paintedNs = -1;
        bool rowsPainted = false;
        struct Paints : QObject
        {
            QWidget *viewport;
            QListWidget *list;
            bool *painted;
            Paints(QListWidget *l, bool *p)
                : viewport(l->viewport())
                , list(l)
                , painted(p)
            {}
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && watched == viewport && list->count() > 0)
                    *painted = true;
                return false;
            }
        } paints(channels, &rowsPainted);
        const QList<storage::ContentRow> before = pane->appendedRows();
        qApp->installEventFilter(&paints);
        app.startRecording();
        const qint64 clickAt = app.nowNs();
        bool armed = false;
        app.observer = [&](QObject *, QEvent *, bool beforeEvent) {
            if (beforeEvent) {
                rowsPainted = false;
                return;
            }
            if (armed && rowsPainted && paintedNs < 0)
                paintedNs = app.nowNs();
        };
        clickCategoryRow(view, row);
        armed = true;
        // The rows of the new category are in once the list's first row changed.
        waitFor(
            [&] {
                return paintedNs >= 0 && !pane->appendedRows().isEmpty() &&
                       (before.isEmpty() || pane->appendedRows().first().id != before.first().id);
            },
            20000);
        pump(2000);
        app.stopRecording();
        app.observer = nullptr;
        qApp->removeEventFilter(&paints);
        figure(QStringLiteral("live_category_click_to_rows_painted"),
               paintedNs < 0 ? -1 : double(paintedNs - clickAt) / 1e6, "ms");
        figure(QStringLiteral("live_category_channels"), channels->count(), "rows");
        reportEvents(QStringLiteral("live_category"), clickAt);
    }
    figure(QStringLiteral("live_scroll_video_shown"), videoShown(pane) ? 1 : 0, "bool");
    scrollByWheel(QStringLiteral("live_scroll"), channels, 120);

    // The movie grid: a large category scrolled by the wheel.
    if (view != browserOf(*window))
        std::fprintf(stderr, "window_views: the browser was made again (%p, was %p)\n",
                     static_cast<void *>(browserOf(*window)), static_cast<void *>(view));
    if (!clickTab(view, QStringLiteral("vod"), xui::CategoryBrowserView::Vod))
        return fail("no movies tab");
    {
        const int row = otherCategoryRow(view);
        if (row >= 0)
            clickCategoryRow(view, row);
        xui::GridPane *grid = view->movieGrid();
        if (!waitFor([&] { return grid->model()->rowCount() > 0 && grid->grid()->isVisible(); }, 20000))
            return fail("the movie grid shows nothing");
        pump(2000);
        figure(QStringLiteral("grid_category_movies"),
               view->currentCategory().id > 0 ? sizes.movies / 20 : -1, "count");
        figure(QStringLiteral("grid_video_shown"), videoShown(pane) ? 1 : 0, "bool");
        scrollByWheel(QStringLiteral("grid_scroll"), grid->grid(), 150);
    }

    // Search: the first on the connection, then another word.
    if (!clickTab(view, QStringLiteral("search"), xui::CategoryBrowserView::Search))
        return fail("no search tab");
    pump(500);
    figure(QStringLiteral("search_video_shown"), videoShown(pane) ? 1 : 0, "bool");
    if (!measureSearch(QStringLiteral("search_first"), view->searchView(), QStringLiteral("Family")))
        return 1;
    if (!measureSearch(QStringLiteral("search_again"), view->searchView(), QStringLiteral("Nature")))
        return 1;

    window->quitFromTray();
    pump(300);
    return 0;
}
