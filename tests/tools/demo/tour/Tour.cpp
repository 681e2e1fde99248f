/*
 * Drives the real main window through the demo inside the test process and records what it shows
 * as pictures. Steps register themselves during static initialisation, and steps() hands them out
 * sorted to whoever runs the walk. One Tour owns the demo home, the claim on it, the loopback
 * services, the window and an optional session, and these are built and torn down in a fixed order
 * because the later ones use the earlier. The navigation methods build on one another:
 * playChannel() goes through openDemoTv(), which goes through ensureSignedIn(), and progress is
 * polled with waitFor() while events keep running. Pictures are taken in both themes, and the
 * functions in `look` judge them by counting pixels or measuring label texts.
 */
#include "Tour.h"

#include "DemoApp.h"
#include "DemoServices.h"

#include "app/InstanceClaim.h"

#include "core/i18n/Language.h"
#include "core/log/Logger.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/SegmentedControl.h"
#include "player/ui/Player.h"
#include "player/video/VlcVideoWidget.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace tour {

namespace {

QList<Step> &registry()
{
    // A static inside the function is built on first use. Registration objects in other source
    // files append to it before main(), in an order between files that C++ leaves open, so a plain
    // global list might not exist yet.
    static QList<Step> list;
    return list;
}

// The tour's catalogue: the demo's shape at a size that syncs quickly in CI.
demo::DemoCatalogueSize tourSize()
{
    demo::DemoCatalogueSize size;
    size.liveChannels = 600;
    size.liveCategories = 24;
    size.movies = 160;
    size.movieCategories = 10;
    size.series = 40;
    size.seriesCategories = 6;
    return size;
}

} // namespace

Registration::Registration(Step step)
{
    registry().append(std::move(step));
}

QList<Step> steps()
{
    QList<Step> list = registry();
    // Sorts a copy, so the registry keeps its own order. Two steps with the same number stay in
    // the order they registered, which between files is not defined; distinct numbers keep the
    // walk predictable.
    std::stable_sort(list.begin(), list.end(),
                     [](const Step &a, const Step &b) { return a.order < b.order; });
    return list;
}

QString Tour::home() const
{
    return m_home->path();
}

namespace {

// The clips are made once for every test program of the build: they are
// the same for every run.
QString clipsFolder()
{
    return QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-clips");
}

} // namespace

// Runs once from the constructor and again from startAgain(), so only what belongs to one running
// instance goes here. The home is claimed first, then the services start on it, and the window
// comes last, when the services it talks to exist.
void Tour::startDemo()
{
    m_claim = std::make_unique<app::InstanceClaim>();
    m_claim->claimOrForward(0);
    m_quitAsked = false;
    m_services = std::make_unique<demo::DemoServices>(m_home->path(), clipsFolder(), tourSize());
    m_window = std::make_unique<AppWindow>();
    // Quitting only sets a flag: a real quit would end the test process, and the step decides
    // itself when to call endInstance(). The lambda holds `this`, so the window must not outlive
    // the Tour.
    m_window->setQuitFunction([this] { m_quitAsked = true; });
    demo::app::prefillSignIn(m_window.get());
}

// Until startAgain() has run, window() is null and services() must not be called, since it
// dereferences an empty pointer. Pointers taken earlier from the window, the services or the
// session are dangling after this.
void Tour::endInstance()
{
    settle(200);
    // The session goes before the window because it was built on the window's API client.
    m_session.reset();
    m_window.reset();
    // Lets work posted by the window's destruction, such as deferred deletes, run while the
    // services still exist.
    settle(100);
    m_services.reset();
    m_claim.reset();
}

// The theme, language, log and clips are not set up again: they were set for the whole process in
// the constructor and outlast an instance.
void Tour::startAgain()
{
    startDemo();
    m_window->show();
}

Tour::Tour()
    : m_home(std::make_unique<testsupport::TestHome>())
{
    // Chosen before startDemo() builds the window, so the sign-in data of the run goes to files
    // and not to the desktop's key store.
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    // The run's log, as the demo keeps it: the log viewer shows its lines.
    logger::install(logger::InstallMode::StderrOnly);
    logger::openFile();
    // No sound card in CI: the engine plays audio into nothing.
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    // The same walk in another language (German for long words, Arabic for
    // right to left) when the run names one.
    if (!language().isEmpty())
        i18n::load(language());
    // Every clip exists before the first play, as the demo makes them
    // before its window opens.
    m_clipsReady = demo::DemoClips(clipsFolder()).prepare();
    // The tour walks a returning user's screens: no first-run welcome.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    // Comes after the settings above because the window reads its texts and the first-run flag
    // from them; a language loaded later would find widgets already made.
    startDemo();
    // Light is the resting theme between steps: shot() takes its first picture without setting a
    // theme and relies on this.
    theme::previewThemeSelection(QStringLiteral("light"));
    QDir().mkpath(folder());
}

Tour::~Tour()
{
    // The members are released by hand, in the same order as in endInstance(), so that the log is
    // still open while they shut down. The home is left to the member destruction that follows
    // this body, when nothing uses it any more.
    m_session.reset();
    m_window.reset();
    m_services.reset();
    m_claim.reset();
    logger::shutdown();
}

QString Tour::language()
{
    return qEnvironmentVariable("LUMIVEX_TOUR_LANGUAGE");
}

QString Tour::folder()
{
    const QString base = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-screens");
    // A run with the language "de" writes to demo-screens-de, so runs in several languages do not
    // overwrite each other's pictures.
    return language().isEmpty() ? base : base + u'-' + language();
}

void Tour::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The body runs at least once, so settle(0) still handles what is pending. The 20 ms cap keeps
    // a steady stream of events from holding one pass far beyond the requested time.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() does not carry out deleteLater() for objects released at this loop
        // level, so those deletes are sent explicitly. Without this, closed widgets would pile up
        // and still be found by searches over all widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

namespace {

// A popup menu is a top-level window of its own, so grabbing the target leaves it out; it is
// painted on afterwards. A popup at (500, 300) over a target whose corner is at (400, 100) on the
// screen lands at (100, 200) in the picture.
QImage capture(QWidget *target)
{
    Tour::settle(350);
    QImage image = target->grab().toImage();
    QPainter painter(&image);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The target's own window is skipped because a target inside a popup is already in the
        // picture.
        if (top != target->window() && top->isVisible() && qobject_cast<xui::PopupMenuBase *>(top))
            painter.drawPixmap(top->pos() - target->mapToGlobal(QPoint(0, 0)), top->grab());
    }
    return image;
}

bool save(const QImage &image, const QString &theme, const QString &name)
{
    const QString folder = QDir(Tour::folder()).filePath(theme);
    return QDir().mkpath(folder) && image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

QImage Tour::shot(const QString &name, QWidget *widget)
{
    QWidget *target = widget ? widget : m_window.get();
    // Both pictures are taken and the light theme is back before anything is written, so a failed
    // write does not leave the window dark for the next step.
    const QImage light = capture(target);
    theme::previewThemeSelection(QStringLiteral("dark"));
    const QImage dark = capture(target);
    theme::previewThemeSelection(QStringLiteral("light"));
    settle(100);
    if (!save(light, QStringLiteral("light"), name) || !save(dark, QStringLiteral("dark"), name))
        return {};
    return light;
}

QList<QImage> Tour::shotEach(const QStringList &names, const std::function<void(int)> &show, QWidget *widget)
{
    QWidget *target = widget ? widget : m_window.get();
    QList<QImage> light;
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::previewThemeSelection(theme);
        for (int i = 0; i < names.size(); ++i) {
            // With three names this is called six times: 0, 1, 2 in light, then 0, 1, 2 in dark.
            // So show() must be able to bring a state again after the others have been shown.
            show(i);
            const QImage image = capture(target);
            if (!save(image, theme, names.at(i)))
                return {};
            if (theme == QLatin1String("light"))
                light.append(image);
        }
    }
    theme::previewThemeSelection(QStringLiteral("light"));
    settle(100);
    return light;
}

app::PlaylistSession *Tour::openPlaylist(demo::DemoPlaylist which)
{
    // The spy is connected before the request goes out, so an answer that comes quickly is still
    // counted. The same order is kept for the session's signals below.
    QSignalSpy listed(m_window->apiClient(), &ApiClient::playlistsListed);
    m_window->apiClient()->listPlaylists();
    if (!waitFor([&] { return !listed.isEmpty(); }, 10000))
        return nullptr;
    std::optional<ApiClient::Playlist> playlist;
    for (const ApiClient::Playlist &p : listed.last().first().value<QList<ApiClient::Playlist>>()) {
        if (p.publicId == demo::publicIdOf(which))
            playlist = p;
    }
    if (!playlist)
        return nullptr;

    // Assigning the new session directly would build it while the old one still lives. Resetting
    // first means two sessions do not overlap, and it makes a pointer from an earlier call invalid
    // even if this load fails.
    m_session.reset();
    m_session = std::make_unique<app::PlaylistSession>(m_window->apiClient());
    app::PlaylistSession::Timings timings;
    timings.pauseMs = 1;
    // The requested pause is ignored and the next step is queued for the next turn of the event
    // loop. The load runs without waiting but still lets events through between its steps.
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    m_session->setTimings(timings);
    // The guide is fetched at once instead of a while after the load.
    m_session->epg()->setTimings({200, 600000});
    QSignalSpy finished(m_session.get(), &app::PlaylistSession::finished);
    QSignalSpy failed(m_session.get(), &app::PlaylistSession::failed);
    QSignalSpy guide(m_session->epg(), &guide::EpgManager::completed);
    QSignalSpy guideFailed(m_session->epg(), &guide::EpgManager::failed);
    m_session->open(*playlist, playlist->apiSupport);
    // Either signal ends the wait, so a failed load is reported at once instead of after the full
    // minute.
    if (!waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 60000) || !failed.isEmpty())
        return nullptr;
    // The guide may finish while the wait above is still running; its spies were connected before
    // open(), so this wait then returns immediately.
    if (!waitFor([&] { return !guide.isEmpty() || !guideFailed.isEmpty(); }, 60000) || !guideFailed.isEmpty())
        return nullptr;
    return m_session.get();
}

bool Tour::openSideMenu()
{
    // Invokes the request directly instead of clicking the bar's button. The wait also covers the
    // slide, because a click on an item that is still moving could miss it.
    m_window->chromeBar()->menuRequested();
    return waitFor([this] { return m_window->sidebar()->isOpen() && !m_window->sidebar()->isSliding(); },
                   5000);
}

bool Tour::ensureSignedIn()
{
    if (!m_window->isVisible()) {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get(), testsupport::kWindowWaitMs))
            return false;
    }
    // The page showing before this point is not final, so testing for the sign-in page earlier
    // could skip the sign-in.
    if (!waitFor([this] { return m_window->firstPageChosen(); }, 20000))
        return false;
    if (m_window->sidebar() && m_window->sidebar()->isOpen()) {
        m_window->sidebar()->closeDrawer();
        waitFor([this] { return !m_window->sidebar()->isOpen() && !m_window->sidebar()->isSliding(); }, 5000);
    }
    LoginWindow *login = m_window->loginPage();
    if (login && currentPage(m_window.get()) == login) {
        // The results of this wait and of the drawer's wait are not checked: the last wait
        // decides, and it fails if the sign-in page is still showing. When another page already
        // shows, that wait succeeds at once.
        waitFor([&] { return login->submitButton()->isEnabled(); }, 10000);
        QTest::mouseClick(login->submitButton(), Qt::LeftButton);
    }
    return waitFor([&] { return currentPage(m_window.get()) != login; }, 20000);
}

bool Tour::fetchGuide()
{
    xui::PlaylistDetailPage *page = playlistPage();
    if (!page || !page->playlistSession())
        return false;
    guide::EpgManager *epg = page->playlistSession()->epg();
    QSignalSpy completed(epg, &guide::EpgManager::completed);
    QSignalSpy failed(epg, &guide::EpgManager::failed);
    // A fetch already under way is joined rather than started twice. The spies are connected
    // before this test, so its end is counted too.
    if (!epg->isFetchInFlight())
        epg->forceRefresh();
    return waitFor([&] { return !completed.isEmpty() || !failed.isEmpty(); }, 90000) && failed.isEmpty();
}

xui::PlaylistDetailPage *Tour::openDemoTv(QString *why)
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return static_cast<xui::PlaylistDetailPage *>(nullptr);
    };
    if (!ensureSignedIn())
        return fail(QStringLiteral("the demo account is not signed in"));
    xui::PlaylistDetailPage *page = m_window->playlistPage();
    // A window already in the browser skips the dashboard entirely and goes straight to closing
    // detail pages, which keeps repeated calls from steps cheap.
    const bool browsing = page && currentPage(m_window.get()) == page &&
                          page->phase() == xui::PlaylistDetailPage::Phase::Browser && page->browser();
    if (!browsing) {
        DashboardPage *dashboard = m_window->dashboardPage();
        if (!dashboard || !waitFor([&] { return currentPage(m_window.get()) == dashboard; }, 20000))
            return fail(QStringLiteral("neither the playlist page nor the dashboard shows"));
        if (!waitFor([&] { return !dashboard->playlistCarousel()->cardList().isEmpty(); }, 20000))
            return fail(QStringLiteral("the dashboard lists no playlist"));
        // The first card is taken without looking at its name, so this relies on Demo TV being
        // first in the carousel.
        xui::PlaylistCard *demoTv = dashboard->playlistCarousel()->cardList().first();
        QTest::mouseClick(demoTv, Qt::LeftButton, {}, demoTv->rect().center());
        if (!waitFor(
                [&] {
                    // Read again on every poll, since the page may not exist until the click has
                    // opened it. Both phases end the wait: a playlist may stop at its summary or
                    // go straight to its browser.
                    page = m_window->playlistPage();
                    return page && currentPage(m_window.get()) == page &&
                           (page->phase() == xui::PlaylistDetailPage::Phase::Summary ||
                            page->phase() == xui::PlaylistDetailPage::Phase::Browser);
                },
                90000))
            return fail(QStringLiteral("Demo TV did not load"));
        if (page->phase() == xui::PlaylistDetailPage::Phase::Summary)
            page->continueButton()->click();
        if (!waitFor(
                [&] { return page->phase() == xui::PlaylistDetailPage::Phase::Browser && page->browser(); },
                20000))
            return fail(QStringLiteral("Demo TV did not enter its browser"));
    }
    // Detail pages left open by a step before are closed without a question.
    QList<QPointer<xui::DetailPage>> open;
    // The open pages are gathered before any is closed, because closing one can change the list
    // being walked. QPointer turns null if a page is deleted meanwhile, and the next loop skips
    // it.
    for (const auto &overlay : page->detailOverlays()) {
        if (overlay.mode != xui::PlaylistDetailPage::DetailMode::Closed)
            open.append(overlay.page);
    }
    for (const QPointer<xui::DetailPage> &detail : open) {
        if (!detail)
            continue;
        detail->stopPlayback();
        QTest::keyClick(detail, Qt::Key_Escape);
    }
    // With no overlays the condition is true at once, so nothing is lost when no detail page was
    // open.
    if (!waitFor(
            [&] {
                return std::all_of(page->detailOverlays().cbegin(), page->detailOverlays().cend(),
                                   [](const auto &overlay) {
                                       return overlay.mode == xui::PlaylistDetailPage::DetailMode::Closed;
                                   });
            },
            10000))
        return fail(QStringLiteral("a detail page stays open"));
    return page;
}

player::Player *Tour::playChannel(int row)
{
    if (!openDemoTv() || !clickTab(QStringLiteral("live")))
        return nullptr;
    xui::LivePane *pane = browser()->livePane();
    // Rows count from 0, so row 5 needs at least six channels. The list fills after the tab shows,
    // hence the wait.
    if (!waitFor([&] { return pane->channelList()->count() > row; }, 20000))
        return nullptr;
    // The rectangle is in the viewport's coordinates, so the clicks go to the viewport and not to
    // the list. Nothing here scrolls, so the row has to be one that is in view.
    const QRect rect = pane->channelList()->visualItemRect(pane->channelList()->item(row));
    // A person's double click: a press and release, then the second click.
    QTest::mouseClick(pane->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(pane->channelList()->viewport(), Qt::LeftButton, {}, rect.center());
    player::Player *player = pane->inlinePlayer();
    if (!waitFor([&] { return player->state() == player::Player::Playing; }, 45000))
        return nullptr;
    return player;
}

bool Tour::favouriteChannel(int row)
{
    if (!openDemoTv() || !clickTab(QStringLiteral("live")))
        return false;
    xui::LivePane *pane = browser()->livePane();
    if (!waitFor([&] { return pane->channelList()->count() > row; }, 20000))
        return false;
    const QRect rect = pane->channelList()->visualItemRect(pane->channelList()->item(row));
    storage::PlaylistDb *db = playlistPage()->playlistSession()->database();
    if (!db)
        return false;
    // Success is read from the database and not from the menu: with 3 stored favourites, the click
    // has worked once there are more than 3.
    const qsizetype before = db->favoriteKeys(QStringLiteral("live")).size();
    // Translated in the context the live pane uses, so the comparison with the menu's texts also
    // holds when the tour runs in another language. Both must change together with the texts in
    // the pane.
    const QString add = QCoreApplication::translate("xui::LivePane", "Add to favorites");
    const QString remove = QCoreApplication::translate("xui::LivePane", "Remove from favorites");
    // The menu offers one of the two: adding is only needed when it offers that.
    QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(),
                            pane->channelList()->viewport()->mapToGlobal(rect.center()));
    QCoreApplication::sendEvent(pane->channelList()->viewport(), &event);
    xui::MenuItemButton *found = nullptr;
    waitFor(
        [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *button = qobject_cast<xui::MenuItemButton *>(widget);
                if (button && button->isVisible() && (button->text() == add || button->text() == remove))
                    found = button;
            }
            return found != nullptr;
        },
        5000);
    if (!found)
        return false;
    // The channel is a favourite already. The menu is closed without choosing, as a click would
    // take the mark away and an open menu would cover the next step.
    if (found->text() == remove) {
        QTest::keyClick(found->window(), Qt::Key_Escape);
        waitFor([&] { return !found->isVisible(); }, 5000);
        return true;
    }
    QTest::mouseClick(found, Qt::LeftButton);
    return waitFor([&] { return db->favoriteKeys(QStringLiteral("live")).size() > before; }, 10000);
}

QString Tour::lookAt(const QString &name, QWidget *widget, QWidget *textRoot)
{
    // The checks go from the picture to the texts and the first failure is the one reported. The
    // labels are measured after shot() has returned, with the layout settled and the light theme
    // back.
    const QImage picture = shot(name, widget);
    if (picture.isNull())
        return QStringLiteral("%1: the picture was not written").arg(name);
    if (!look::hasContent(picture))
        return QStringLiteral("%1: the picture is one flat colour").arg(name);
    QWidget *root = textRoot ? textRoot : (widget ? widget : m_window.get());
    const QStringList cut = look::cutTexts(root);
    if (!cut.isEmpty())
        return QStringLiteral("%1: cut texts: %2").arg(name, cut.join(QStringLiteral("; ")));
    return {};
}

xui::PlaylistDetailPage *Tour::playlistPage() const
{
    return m_window->playlistPage();
}

xui::CategoryBrowserView *Tour::browser() const
{
    return m_window->playlistPage() ? m_window->playlistPage()->browser() : nullptr;
}

bool Tour::clickTab(const QString &value)
{
    xui::CategoryBrowserView *view = browser();
    if (!view)
        return false;
    xui::SegmentedControl *tabs = view->tabControl();
    QWidget *anchor = tabs->buttonForValue(value);
    if (!anchor)
        return false;
    // The click goes to the control, and the button only supplies the position. Its geometry is
    // relative to its parent, so this holds as long as the buttons are direct children of the
    // control.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, anchor->geometry().center());
    // The position in this list is cast to the browser's Type, so "vod" becomes value 1. The order
    // must match that enum, and a new tab needs its value added here at the matching place.
    static const QStringList values{QStringLiteral("live"),   QStringLiteral("vod"),
                                    QStringLiteral("series"), QStringLiteral("favorites"),
                                    QStringLiteral("search"), QStringLiteral("account")};
    const auto type = xui::CategoryBrowserView::Type(values.indexOf(value));
    return waitFor(
        [&] {
            // The type, the stacked widget and the visibility must all agree, so a picture taken
            // after this does not show the previous tab or a pane still missing.
            QWidget *pane = view->pane(type);
            return view->currentType() == type && pane && view->paneStack()->currentWidget() == pane &&
                   pane->isVisible();
        },
        10000);
}

bool chooseFromContextMenu(QWidget *target, const QPoint &pos, const QString &item)
{
    // The menu event is sent directly, without a mouse press before it. The item is found by its
    // exact visible text, so callers must pass it in the language of the run.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QCoreApplication::sendEvent(target, &event);
    xui::MenuItemButton *found = nullptr;
    waitFor(
        [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *button = qobject_cast<xui::MenuItemButton *>(widget);
                if (button && button->isVisible() && button->text() == item)
                    found = button;
            }
            return found != nullptr;
        },
        5000);
    if (!found)
        return false;
    QTest::mouseClick(found, Qt::LeftButton);
    return true;
}

QWidget *currentPage(const AppWindow *window)
{
    return window->pageStack()->currentWidget();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // Events run between the checks, which is what lets network answers and animations make the
    // condition true. A condition that already holds returns without waiting.
    return QTest::qWaitFor(condition, timeoutMs);
}

QString Tour::liveUrl(int channelIndex) const
{
    // The first call fills %1 to %3 in one pass and the second puts the stream id into %4. The id
    // comes from the catalogue and is not the channel index itself.
    return QStringLiteral("%1/live/%2/%3/%4.ts")
        .arg(m_services->provider().base(), demo::kProviderUser, demo::kProviderPassword)
        .arg(m_services->provider().catalogue().liveStreamId(channelIndex));
}

namespace look {

namespace {

template <typename Fn> double sampledShare(const QImage &image, Fn test)
{
    if (image.isNull())
        return 0;
    // The grid is about 64 by 64 whatever the size: 1280 by 800 gives steps of 20 and 12, so 64
    // columns and 67 rows. A picture smaller than 64 pixels gets a step of at least 1, without
    // which the loops would not advance.
    const int stepX = std::max(1, image.width() / 64);
    const int stepY = std::max(1, image.height() / 64);
    int hits = 0;
    int total = 0;
    for (int y = 0; y < image.height(); y += stepY) {
        for (int x = 0; x < image.width(); x += stepX) {
            hits += test(x, y) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? double(hits) / total : 0;
}

} // namespace

QImage onScreen(QWidget *widget)
{
    QWidget *window = widget->window();
    // The grab takes its rectangle relative to the window, so the widget's corner is mapped there
    // first.
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

double darkShare(const QImage &image)
{
    // The grey value runs from 0 to 255: a pixel of (20, 20, 20) counts as dark, one of (24, 24,
    // 24) does not. A null picture has a share of 0, so it does not count as dark.
    return sampledShare(image, [&](int x, int y) { return qGray(image.pixel(x, y)) < 24; });
}

double changedShare(const QImage &a, const QImage &b)
{
    // Pictures of different sizes count as wholly changed. The test also keeps the reads from `b`
    // inside its bounds, since both are read at positions taken from `a`.
    if (a.size() != b.size())
        return 1;
    return sampledShare(a, [&](int x, int y) {
        const QRgb p = a.pixel(x, y);
        const QRgb q = b.pixel(x, y);
        // The three colour differences are added: 10 in each channel makes 30 and is ignored as
        // noise, 31 in total counts as a change.
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) >
               30;
    });
}

bool hasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    // A page that drew nothing is the flat colour of its corner; any title,
    // icon or item is some pixels of another colour. Every pixel counts:
    // thin text falls between the samples of a grid.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The conversion above makes every pixel one 32-bit QRgb, which the cast of the scan lines
    // below depends on.
    const QRgb corner = rgb.pixel(0, 0);
    qint64 other = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            other += line[x] != corner ? 1 : 0;
    }
    // At 1280 by 800 the limit is 512, so 513 differing pixels are needed. Below 2000 pixels it
    // rounds down to 0 and a single one is enough. The product is taken in 64 bits so a very large
    // picture cannot overflow.
    return other > qint64(rgb.width()) * rgb.height() / 2000;
}

QString movingPictures(QWidget *videoWidget)
{
    return movingPictures(QList<QWidget *>{videoWidget});
}

QString movingPictures(const QList<QWidget *> &videoWidgets)
{
    QList<player::VlcVideoWidget *> videos;
    for (QWidget *widget : videoWidgets) {
        auto *video = qobject_cast<player::VlcVideoWidget *>(widget);
        if (!video)
            return QStringLiteral("no video widget");
        videos.append(video);
    }
    // Playing is reported before the first picture reaches the screen, and a
    // busy machine shows the next one late: each video is watched until it
    // showed a picture that is not black and then another one, for as long
    // as a loaded machine may need, not for a fixed window.
    constexpr int kDeadlineMs = 60000;
    // Both lists share the index of `videos`. A video with no first picture is waiting for one
    // that is not black, one with a first picture is waiting for a change, and one marked moved is
    // not looked at again.
    QList<QImage> first(videos.size());
    QList<bool> moved(videos.size(), false);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kDeadlineMs &&
           std::any_of(moved.cbegin(), moved.cend(), [](bool done) { return !done; })) {
        Tour::settle(250);
        for (int i = 0; i < videos.size(); ++i) {
            if (moved.at(i))
                continue;
            const QImage now = videos.at(i)->grabPicture();
            // A mostly black picture neither becomes the first one nor counts as a change, so a
            // video cutting to black does not pass as moving.
            if (darkShare(now) > 0.5)
                continue;
            // Later pictures are compared with the first and not with the one just before, so slow
            // motion adds up until it is noticed. On a full grid of 4096 samples, 0.002 means at
            // least 9 changed ones.
            if (first.at(i).isNull())
                first[i] = now;
            // A clip's running clock and its moving square change a few per cent.
            else if (changedShare(first.at(i), now) >= 0.002)
                moved[i] = true;
        }
    }
    // Only the first failing video is reported, numbered from 1. A missing first picture is told
    // apart from a still one, since the first means nothing was drawn and the second that playback
    // stalled.
    for (int i = 0; i < videos.size(); ++i) {
        const QString which = videos.size() > 1 ? QStringLiteral("video %1: ").arg(i + 1) : QString();
        if (first.at(i).isNull())
            return which +
                   QStringLiteral("the video area stayed mostly black for %1 s").arg(kDeadlineMs / 1000);
        if (!moved.at(i))
            return which + QStringLiteral("the picture did not move in %1 s").arg(kDeadlineMs / 1000);
    }
    return {};
}

QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = label->text();
        // Wrapped texts and texts with line breaks are left out, because their total length says
        // nothing about the width they need.
        if (!label->isVisibleTo(root) || label->wordWrap() || text.isEmpty() ||
            text.contains(QLatin1Char('\n')))
            continue;
        // Follows how QLabel itself decides on rich text. The markup is then removed before
        // measuring, so "<b>Live</b>" is measured as "Live" and its tags do not make it look too
        // wide.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString shown = text;
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            shown = document.toPlainText();
        }
        const int needs = label->fontMetrics().horizontalAdvance(shown);
        // A label 100 px wide inside, with a margin of 2 and an indent of 10, has 86 px. One more
        // pixel is tolerated below for rounding, so a text of 87 px passes and one of 88 px is
        // reported.
        const int has = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (needs > has + 1)
            cut.append(QStringLiteral("%1 (needs %2 px, has %3 px)").arg(shown).arg(needs).arg(has));
    }
    return cut;
}

} // namespace look

} // namespace tour
