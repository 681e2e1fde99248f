// Search in the real main window: the window signs in with the demo account,
// opens the demo's Xtream playlist, plays a live channel in the live pane (so
// the window holds a video picture), grows the playlist to 270k items
// (200k movies, 50k channels, 20k series) and opens the search tab. A person
// then types a word; from the moment the typing pause ends (the debounce's
// timeout) the figures are: the first result chip painted, the first window
// flush that carries it (the results on screen), the last chip placed, and the
// longest event the GUI thread handled meanwhile. The first search of the
// playlist (its names copied into memory first) and a second one are
// reported apart.
// Goals: results on screen within 100 ms of the debounce's end, no GUI event
// over 50 ms.
//
// Usage: search_first   (run on an X server: QT_QPA_PLATFORM=xcb, e.g. under
// scripts/test-launch or xvfb-run)

#include "BenchSupport.h"
#include "DemoApp.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "player/ui/Player.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "ui/pages/browse/BrowseTestSupport.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Watches the GUI thread from a moment on: the longest outermost event, when
// the first result chip is painted and when the window flush that carries
// it ends.
class WatchingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    void startWatch()
    {
        m_clock.start();
        m_watching = true;
        longestMs = 0;
        longestWhat.clear();
        firstChipPaintMs = -1;
        chipOnScreenMs = -1;
        windowFlushes = 0;
        m_chipPainted = false;
    }
    void stopWatch() { m_watching = false; }
    double sinceStartMs() const { return m_clock.nsecsElapsed() / 1e6; }

    double longestMs = 0;
    QByteArray longestWhat;
    double firstChipPaintMs = -1;
    double chipOnScreenMs = -1;
    int windowFlushes = 0;

    // The watch starts when this object gets its timer event, before any
    // slot of its timeout runs.
    QObject *startOn = nullptr;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver == startOn && event->type() == QEvent::Timer && QThread::currentThread() == thread())
            startWatch();
        if (!m_watching || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && firstChipPaintMs < 0 && receiver->inherits("xui::ResultChip")) {
            firstChipPaintMs = sinceStartMs();
            m_chipPainted = true;
        }
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        const bool windowFlush = type == QEvent::UpdateRequest && receiver->isWidgetType() &&
                                 static_cast<QWidget *>(receiver)->isWindow();
        QElapsedTimer t;
        t.start();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = t.nsecsElapsed() / 1e6;
        if (ms > longestMs) {
            longestMs = ms;
            longestWhat =
                QByteArray(receiver->metaObject()->className()) + " event " + QByteArray::number(type);
        }
        if (windowFlush)
            ++windowFlushes;
        if (windowFlush && m_chipPainted && chipOnScreenMs < 0)
            chipOnScreenMs = sinceStartMs();
        return result;
    }

private:
    QElapsedTimer m_clock;
    bool m_watching = false;
    bool m_chipPainted = false;
    int m_depth = 0;
};

int fail(const char *what)
{
    std::fprintf(stderr, "search_first: %s\n", what);
    return 1;
}

bool clickTab(xui::CategoryBrowserView *view, const QString &value, xui::CategoryBrowserView::Type type)
{
    xui::SegmentedControl *tabs = view->tabControl();
    QWidget *anchor = tabs->buttonForValue(value);
    if (!anchor)
        return false;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, anchor->geometry().center());
    return QTest::qWaitFor(
        [&] {
            QWidget *pane = view->pane(type);
            return view->currentType() == type && pane && pane->isVisible();
        },
        10000);
}

// 270k items beside the demo's own, under ids the demo does not use.
bool grow(storage::PlaylistDb &db)
{
    QRandomGenerator rng(20261213);
    browsetest::addCategories(db, QStringLiteral("vod"), 900001, {QStringLiteral("Bench films")});
    browsetest::addCategories(db, QStringLiteral("live"), 910001, {QStringLiteral("Bench channels")});
    browsetest::addCategories(db, QStringLiteral("series"), 920001, {QStringLiteral("Bench shows")});
    QList<browsetest::MovieSpec> movies, live, series;
    for (int i = 1; i <= 200000; ++i)
        movies << browsetest::MovieSpec{1000000 + i, bench::randomName(rng, i), {}, 0, 0, 900001};
    for (int i = 1; i <= 50000; ++i)
        live << browsetest::MovieSpec{1000000 + i, bench::randomName(rng, i), {}, 0, 0, 910001};
    for (int i = 1; i <= 20000; ++i)
        series << browsetest::MovieSpec{1000000 + i, bench::randomName(rng, i), {}, 0, 0, 920001};
    return browsetest::addMovies(db, movies) && browsetest::addLive(db, live) &&
           browsetest::addSeries(db, series);
}

// Types `word` into the field as a person does and measures from the end of
// the typing pause; prints the figures under `name`.
bool measure(WatchingApplication &app, xui::SearchView *view, const QString &word, const QString &name)
{
    auto *field = view->searchField();
    field->clear();
    QTest::qWait(300);
    field->setFocus();
    app.startOn = view->debounceTimer();
    QTest::keyClicks(field, word, Qt::NoModifier, 60);
    const bool done = QTest::qWaitFor(
        [&] { return view->isSearched() && view->pendingChips() == 0 && view->timingLabel()->isVisible(); },
        30000);
    const double lastChip = app.sinceStartMs();
    const int flushes = app.windowFlushes;
    const bool onScreen = QTest::qWaitFor([&] { return app.chipOnScreenMs >= 0; }, 5000);
    app.stopWatch();
    app.startOn = nullptr;
    if (!done || !onScreen)
        return false;
    bench::printFigure(qPrintable(name + QStringLiteral("_queries_ms")), double(view->elapsedMs()), "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_first_chip_painted_ms")), app.firstChipPaintMs,
                       "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_results_on_screen_ms")), app.chipOnScreenMs, "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_last_chip_placed_ms")), lastChip, "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_gui_longest_event_ms")), app.longestMs, "ms");
    bench::printFigure(qPrintable(name + QStringLiteral("_window_flushes_to_last_chip")), double(flushes),
                       "flushes");
    std::fprintf(stderr, "search_first: %s longest event %s\n", qPrintable(name),
                 app.longestWhat.constData());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    WatchingApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail("run on an X server (QT_QPA_PLATFORM=xcb)");
    bench::quietDemoProcess();

    demo::DemoServices services(home.path(), home.path() + QStringLiteral("/clips"));
    if (!services.prepareClips())
        return fail("the demo's clips could not be made");
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    AppWindow window;
    window.setQuitFunction([] {});
    demo::app::prefillSignIn(&window);
    xui::PlaylistDetailPage *page = bench::openDemoPlaylist(window, "search_first");
    if (!page)
        return fail("the demo playlist did not open");
    xui::CategoryBrowserView *browser = page->browser();

    // A channel playing in the live pane, as before a person turns to search.
    using Type = xui::CategoryBrowserView::Type;
    if (!clickTab(browser, QStringLiteral("live"), Type::Live))
        return fail("no live tab");
    xui::LivePane *pane = browser->livePane();
    auto *list = pane->channelList();
    if (!QTest::qWaitFor([&] { return list->count() > 0; }, 20000))
        return fail("no channels");
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return pane->inlinePlayer()->state() == player::Player::Playing; }, 45000))
        return fail("the channel did not play");

    storage::PlaylistDb *db = page->playlistSession()->database();
    if (!db || !grow(*db))
        return fail("the playlist could not be grown");
    if (!clickTab(browser, QStringLiteral("search"), Type::Search))
        return fail("no search tab");
    xui::SearchView *view = browser->searchView();
    if (!view)
        return fail("no search view");

    if (!measure(app, view, QStringLiteral("sta"), QStringLiteral("search_first_in_window")) ||
        !measure(app, view, QStringLiteral("riv"), QStringLiteral("search_second_in_window")))
        return fail("a search did not finish");
    pane->releasePlayback();
    return 0;
}
