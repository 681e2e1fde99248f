// A long season's detail page in the real main window: the demo's provider
// with series of one season of 250 episodes (each with its own thumbnail),
// signed in and synced; then a click on a series poster in the series tab,
// as a person does. Recorded from the click until the season's last card is
// built and the window has settled: the longest GUI event (drawing and not
// apart), each event of 50 ms or more named on stderr, and the time to the
// first painted episode card and to the complete season. Goal: no GUI event
// of 50 ms or more.
//
// Usage: season_window [--episodes N] [--runs N]
//        (under xvfb-run or scripts/test-launch with QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "DemoApp.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "WindowBench.h"
#include "kit/widgets/SegmentedControl.h"
#include "support/TestHome.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/detail/DetailSeriesPanel.h"
#include "ui/shell/TotpDialog.h"

#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStackedWidget>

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
    return QTest::qWaitFor(done, timeoutMs);
}

int fail(const char *what)
{
    std::fprintf(stderr, "season_window: %s\n", what);
    return 1;
}

int argument(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

xui::DetailPage *expandedDetail(xui::PlaylistDetailPage *page)
{
    for (const auto &overlay : page->detailOverlays()) {
        if (overlay.mode == xui::PlaylistDetailPage::DetailMode::Expanded)
            return overlay.page;
    }
    return nullptr;
}

struct Run
{
    double longest = -1;
    double longestDrawing = -1;
    double longestCpu = -1; // the GUI thread's own processor time, the wait for a core left out
    int over = 0;
    int overCpu = 0;
    double firstCardMs = -1;
    double completeMs = -1;
    int windowPaints = 0;     // repaints of the window from the click until it settled
    double windowPaintMs = 0; // their summed wall time
};

// Opens the series at `row` of the series grid and records until its season is complete.
bool openSeries(xui::PlaylistDetailPage *page, int row, Run *run)
{
    xui::GridPane *pane = page->browser()->seriesGrid();
    const QModelIndex index = pane->proxy()->index(row, 0);
    pane->grid()->scrollTo(index);
    QTest::qWait(300);
    const QRect rect = pane->grid()->visualRect(index);
    QElapsedTimer clock;
    timing()->startRecording();
    const qint64 startNs = timing()->nowNs();
    clock.start();
    QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {}, rect.center());
    xui::DetailSeriesPanel *series = nullptr;
    const bool opened = waitFor(
        [&] {
            xui::DetailPage *detail = expandedDetail(page);
            series = detail ? detail->contentPanel()->seriesPanel() : nullptr;
            if (!series)
                return false;
            for (xui::DetailEpisodeCard *card : series->findChildren<xui::DetailEpisodeCard *>()) {
                if (card->isVisible() && run->firstCardMs < 0)
                    run->firstCardMs = double(clock.elapsed());
            }
            return run->firstCardMs >= 0 && !series->seasonKeys().isEmpty() &&
                   series->isSeasonComplete(series->seasonKeys().first());
        },
        60000);
    if (!opened)
        return false;
    run->completeMs = double(clock.elapsed());
    // The window settles: the last batch's layout and repaint, thumbnails arriving.
    QTest::qWait(1500);
    timing()->stopRecording();
    run->longest = 0;
    run->longestDrawing = 0;
    run->longestCpu = 0;
    for (const windowbench::TimedEvent &e : timing()->events()) {
        if (e.startNs < startNs)
            continue;
        double &slot = e.drawing ? run->longestDrawing : run->longest;
        slot = std::max(slot, e.ms());
        run->longestCpu = std::max(run->longestCpu, e.cpuMs);
        run->overCpu += e.cpuMs >= 50 ? 1 : 0;
        if (!e.what.isEmpty()) {
            ++run->over;
            std::fprintf(stderr, "season: %.1f ms %s\n", e.ms(), e.what.constData());
        }
    }
    for (const windowbench::TimedEvent &f : timing()->frames()) {
        if (f.startNs < startNs)
            continue;
        ++run->windowPaints;
        run->windowPaintMs += f.ms();
        if (qEnvironmentVariableIsSet("SEASON_TRACE_FRAMES"))
            std::fprintf(stderr, "frame at %.0f ms: %.1f ms (own %.1f ms)\n",
                         double(f.startNs - startNs) / 1e6, f.ms(), f.ownMs());
    }
    QTest::keyClick(expandedDetail(page), Qt::Key_Escape);
    return waitFor([&] { return !expandedDetail(page); }, 10000);
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    TimingApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail("run on an X server (xvfb-run -a or scripts/test-launch with QT_QPA_PLATFORM=xcb)");
    const int episodes = argument(app.arguments(), QStringLiteral("--episodes"), 250);
    const int runs = argument(app.arguments(), QStringLiteral("--runs"), 3);
    bench::quietDemoProcess();

    demo::DemoCatalogueSize size;
    size.series = 40;
    size.seriesCategories = 2;
    size.seasonsPerSeries = 1;
    size.episodesPerSeason = episodes;
    demo::DemoServices services(home.path(), home.path() + QStringLiteral("/clips"), size);
    if (!services.prepareClips())
        return fail("the demo's clips could not be made (is ffmpeg installed?)");
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);

    AppWindow window;
    window.setQuitFunction([] {});
    window.resize(1600, 1000);
    demo::app::prefillSignIn(&window);
    app.frameWindow = &window;
    xui::PlaylistDetailPage *page = bench::openDemoPlaylist(window, "season_window");
    if (!page)
        return 1;
    xui::CategoryBrowserView *view = page->browser();
    xui::SegmentedControl *tabs = view->tabControl();
    QWidget *anchor = tabs->buttonForValue(QStringLiteral("series"));
    if (!anchor)
        return fail("no series tab");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, anchor->geometry().center());
    xui::GridPane *pane = view->seriesGrid();
    if (!waitFor([&] { return pane->proxy()->rowCount() > runs && pane->grid()->isVisible(); }, 20000))
        return fail("no series grid");
    QTest::qWait(1000);

    bench::printFigure("season_episodes", episodes, "count");
    QList<double> longest, drawing, cpu, firstCard, complete, paints, paintMs;
    int over = 0;
    int overCpu = 0;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!openSeries(page, i, &run))
            return fail("the series did not open");
        longest << run.longest;
        drawing << run.longestDrawing;
        firstCard << run.firstCardMs;
        complete << run.completeMs;
        over += run.over;
        overCpu += run.overCpu;
        cpu << run.longestCpu;
        paints << run.windowPaints;
        paintMs << run.windowPaintMs;
    }
    bench::printFigure("season_longest_gui_event_median", windowbench::quantile(longest, 0.5), "ms");
    bench::printFigure("season_longest_gui_event_max", windowbench::quantile(longest, 1.0), "ms");
    bench::printFigure("season_longest_window_paint_median", windowbench::quantile(drawing, 0.5), "ms");
    bench::printFigure("season_events_over_50ms", over, "count");
    bench::printFigure("season_longest_gui_event_cpu_median", windowbench::quantile(cpu, 0.5), "ms");
    bench::printFigure("season_events_over_50ms_cpu", overCpu, "count");
    bench::printFigure("season_window_paints_median", windowbench::quantile(paints, 0.5), "count");
    bench::printFigure("season_window_paint_time_median", windowbench::quantile(paintMs, 0.5), "ms");
    bench::printFigure("season_click_to_first_card_median", windowbench::quantile(firstCard, 0.5), "ms");
    bench::printFigure("season_click_to_complete_median", windowbench::quantile(complete, 0.5), "ms");
    return 0;
}
