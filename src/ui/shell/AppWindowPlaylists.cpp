// The main window's side of the playlist list: the dashboard's signals, the
// playlist switcher of the chrome bar, opening a playlist and the cache and
// settings actions of a playlist card's menu.
#include "ui/shell/AppWindow.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "session/maintenance/PlaylistMaintenance.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/TransitionOverlay.h"
#include "ui/shell/logs/LogsDialog.h"

#include "ui/shell/AppChromeBar.h"
#include "ui/shell/Sidebar.h"
#include <QTimer>

namespace {
constexpr int kToastMs = 3000;
// How long the "Switching" cover shows before another playlist loads.
constexpr int kSwitchCoverMs = 500;
} // namespace

// Runs its body once: later calls find m_playlistPage set and return, so every opening can reach
// it through ensurePlaylistDetail.
void AppWindow::buildPlaylistPage()
{
    if (m_playlistPage)
        return;
    // Sits below the guard, so a repeated call that builds nothing opens no start-up step.
    StartupStepScope step(this, "playlist page");
    m_playlistPage = new xui::PlaylistDetailPage(m_api, m_pageStack);
    m_playlistPage->overlayHost = m_content;
    m_pageStack->addWidget(m_playlistPage);
    setReviewPromptPage(m_playlistPage);
}

// The pre-warm builds one large part per turn of the event loop, so the
// start-up logo keeps animating between them: the browser's frame, its live
// pane, its other panes, then the account pane; the detail page, the warm-up
// of the browser's player, then that of the detail page's player. A page the
// user opens before the pre-warm is through completes what is left at once
// (PlaylistDetailPage::buildBrowser).
void AppWindow::buildPlaylistBrowser(StepDone done)
{
    // A part that returns true is run again in a later turn, so the browser is built piece by
    // piece until buildBrowserPart returns false. The panes part returns false at once and so runs
    // a single time. Without a page both parts return false and done is still called, which keeps
    // the step from hanging.
    runPrewarmParts({{"browser", [this] { return m_playlistPage && m_playlistPage->buildBrowserPart(); }},
                     {"browser panes",
                      [this] {
                          if (m_playlistPage)
                              m_playlistPage->prewarmPanes();
                          return false;
                      }}},
                    std::move(done));
}

// Works like buildPlaylistBrowser. If buildDetailPagePart returns true twice and then false, it
// takes three turns, the two warm-ups take one each, and done follows the fifth in the same turn.
void AppWindow::buildDetailPageAndWarmPlayer(StepDone done)
{
    runPrewarmParts(
        {{"detail page", [this] { return m_playlistPage && m_playlistPage->buildDetailPagePart(); }},
         {"player warm-up",
          [this] {
              // Each part checks the page for itself, because it runs in a later turn than the
              // call that queued it.
              if (m_playlistPage)
                  m_playlistPage->warmupBrowserPlayer();
              return false;
          }},
         {"detail player warm-up",
          [this] {
              if (m_playlistPage)
                  m_playlistPage->warmupOverlayPlayer();
              return false;
          }}},
        std::move(done));
}

void AppWindow::completePlaylistPage()
{
    ensurePlaylistDetail();
}

// The order matters: the page must exist before the unchecked call on it, and its signals are
// attached last. Creating and attaching both guard against a repeat, so each opened playlist can
// pass through here.
void AppWindow::ensurePlaylistDetail()
{
    buildPlaylistPage();
    m_playlistPage->ensureFullyBuilt();
    attachDetailPageSignals();
}

// The flag keeps the connections single; a second pass would make every handler run twice for one
// signal. A call before the page exists leaves the flag false, so a later call still connects. The
// receiver matters too: closeEvent cuts whatever is connected to this window, lambdas with this as
// context included, while the links to the overlay and the chrome bar stay.
void AppWindow::attachDetailPageSignals()
{
    if (!m_playlistPage || m_detailSignalsAttached)
        return;
    m_detailSignalsAttached = true;
    xui::PlaylistDetailPage *page = m_playlistPage;
    connect(page, &xui::PlaylistDetailPage::backToListRequested, this, &AppWindow::returnToDashboard);
    // The cover raised by onPlaylistOpened is taken down from the page's side, either when the
    // load settles or, at once, when a sync starts.
    connect(page, &xui::PlaylistDetailPage::loadSettled, m_transitionOverlay,
            &xui::TransitionOverlay::hideOverlay);
    connect(page, &xui::PlaylistDetailPage::syncStarted, m_transitionOverlay,
            &xui::TransitionOverlay::hideImmediately);
    connect(page, &xui::PlaylistDetailPage::silentSyncActiveChanged, m_chromeBar,
            &xui::AppChromeBar::setSyncActive);
    connect(page, &xui::PlaylistDetailPage::logoutRequested, this, &AppWindow::onLogoutRequested);
    connect(page, &xui::PlaylistDetailPage::inlineFullscreenToggleRequested, this,
            [this](player::Player *player) { onInlinePlayerFullscreenToggleRequested(player); });
    connect(page, &xui::PlaylistDetailPage::pipRequested, this,
            [this](player::Player *player) { onPipRequested(player); });
    // The two dismiss requests are opposites. With player A in picture-in-picture, this one ends
    // it only when it names A.
    connect(page, &xui::PlaylistDetailPage::pipDismissRequested, this, [this](player::Player *player) {
        if (m_moves->isPipActive() && m_moves->pipSlot().player == static_cast<QWidget *>(player))
            m_moves->exitPip();
    });
    // With A in picture-in-picture, a request to keep A changes nothing, and one to keep B sends A
    // home. A null keep matches no player.
    connect(page, &xui::PlaylistDetailPage::pipDismissExceptRequested, this, [this](player::Player *keep) {
        if (m_moves->isPipActive() && m_moves->pipSlot().player != static_cast<QWidget *>(keep))
            m_moves->exitPip();
    });
    connect(page, &xui::PlaylistDetailPage::allTabsBrowsed, this, &AppWindow::maybeAutoPromptReview);
    connect(page, &xui::PlaylistDetailPage::appLogsRequested, this, [] { xui::LogsDialog::showSingleton(); });
}

// Needs the chrome bar and the dashboard to exist already. No flag guards it as in
// attachDetailPageSignals, so it must run once per window. The switcher hands its choice to the
// dashboard, and the window opens a playlist only when playlistOpened arrives.
void AppWindow::connectDashboard()
{
    connect(m_chromeBar, &xui::AppChromeBar::switchPlaylistRequested, m_dashboardPage,
            &DashboardPage::openPlaylistById);
    connect(m_dashboardPage, &DashboardPage::logoutRequested, this, &AppWindow::onLogoutRequested);
    connect(m_dashboardPage, &DashboardPage::reloadCacheRequested, this, &AppWindow::reloadPlaylistCache);
    connect(m_dashboardPage, &DashboardPage::deleteCacheRequested, this, &AppWindow::deletePlaylistCache);
    connect(m_dashboardPage, &DashboardPage::deleteSettingsRequested, this,
            &AppWindow::deletePlaylistSettings);
    connect(m_dashboardPage, &DashboardPage::playlistCacheOrphaned, this, &AppWindow::removeOrphanedCache);
    connect(m_dashboardPage, &DashboardPage::playlistOpened, this, &AppWindow::onPlaylistOpened);
    connect(m_dashboardPage, &DashboardPage::playlistListEmptyDetected, this,
            &AppWindow::maybeShowLegacyImport);
}

// Coming from the dashboard, the playlist opens within this call. With the playlist page current,
// the cover shows first and openPlaylistStep follows 500 ms later; without an overlay the switch
// is immediate as well.
void AppWindow::onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &account)
{
    // Another playlist replacing the open one: the "Switching" cover first.
    const bool isSwitch = m_playlistPage && m_pageStack->currentWidget() == m_playlistPage;
    if (isSwitch && m_transitionOverlay) {
        // Set on every switch, since the content area may have changed size since the last one.
        m_transitionOverlay->setGeometry(m_content->rect());
        m_transitionOverlay->showOverlay();
        // The arguments are captured by value because the caller's references may be gone when the
        // timer fires. With this as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(kSwitchCoverMs, this, [this, playlist, apiSupport, account] {
            openPlaylistStep(playlist, apiSupport, account);
        });
        return;
    }
    openPlaylistStep(playlist, apiSupport, account);
}

void AppWindow::openPlaylistStep(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &account)
{
    // A player in picture-in-picture or fullscreen comes home first, and a
    // pending move into picture-in-picture is dropped.
    m_moves->clearPendingPip();
    m_moves->bringPlayersHome();
    // May create the page, so it has to precede every use of m_playlistPage below.
    ensurePlaylistDetail();
    // The playlist that was open is let go before the new one is set, and the account is handed
    // over before setPlaylist so that it is in place when the playlist arrives.
    m_playlistPage->releaseActivePlaylist();
    m_playlistPage->setPrevalidatedSession(account);
    m_playlistPage->setPlaylist(playlist, apiSupport);
    navigateStackTo(m_playlistPage);
    if (m_sidebar)
        m_sidebar->setPlaylistsActionVisible(true);
    // Refills the switcher on each opening with the dashboard's current entries and the opened id;
    // returnToLogin empties it again with an id of -1.
    m_chromeBar->setPlaylists(m_dashboardPage->playlistEntries(), playlist.id);
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("playlist opened name=%1").arg(util::logValue(playlist.name));
}

// Clears the cache without asking and then opens the playlist again through the dashboard. An
// empty publicId names no cache, so nothing happens.
void AppWindow::reloadPlaylistCache(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("reloading cache publicId=%1").arg(util::logValue(publicId));
    // The page must let go of the cache before it is cleared, since a cache still in use is what
    // makes the clearing fail.
    releaseCacheBindings(publicId);
    if (!app::playlist_maintenance::clearCache(playlistId, publicId, true)) {
        xui::Toast::show(this,
                         tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                         xui::Toast::Warning, kToastMs);
        return;
    }
    // Reached only after a successful clear; on failure the toast is all the user gets and no
    // playlist is opened.
    m_dashboardPage->openPlaylistById(playlistId);
}

namespace {

// The Yes/No question before a cache or settings deletion.
bool confirmDeletion(QWidget *window, const QString &title, const QString &message)
{
    // exec blocks until the user has answered, so the callers can act on the result directly.
    xui::MessageDialog dialog(window);
    dialog.setWindowTitle(title);
    dialog.setVariant(xui::MessageDialog::Warning);
    // The message is read as rich text, so a playlist name added to one would have to be escaped
    // first.
    dialog.setMessage(message);
    dialog.setMessageRichText(true); // the line break of our own texts
    dialog.setButtons(xui::MessageDialog::YesNo);
    // A free function has no tr of its own; these labels belong to the translation context of
    // AppWindow.
    dialog.setConfirmLabel(AppWindow::tr("Yes"));
    dialog.setCancelLabel(AppWindow::tr("No"));
    // Only a result of 1 counts as Yes; any other way out of the dialog keeps the data.
    return dialog.exec() == 1;
}

} // namespace

// Unlike reloadPlaylistCache it asks first and does not open the playlist afterwards. The bindings
// are released only after a Yes, so a cancelled question leaves the page untouched.
void AppWindow::deletePlaylistCache(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    if (!confirmDeletion(
            this, tr("Delete cache"),
            tr("Delete the local cache for this playlist?<br>This clears channels, movies, series and "
               "the program guide (EPG), which are re-downloaded the next time you open it. Your "
               "favorites and settings are kept."))) {
        qCDebug(lcPlaylists).noquote() << QStringLiteral("cache delete cancelled");
        return;
    }
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("deleting local cache publicId=%1").arg(util::logValue(publicId));
    releaseCacheBindings(publicId);
    if (app::playlist_maintenance::clearCache(playlistId, publicId, false))
        xui::Toast::show(
            this,
            tr("The cache for this playlist has been cleared. Open it to fetch fresh data from the "
               "server."),
            xui::Toast::Info, kToastMs);
    else
        xui::Toast::show(this,
                         tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                         xui::Toast::Warning, kToastMs);
}

// Follows the steps of deletePlaylistCache. The cache bindings are released here too, although the
// cached content stays, because a cache in use can also block the removal of settings.
void AppWindow::deletePlaylistSettings(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    if (!confirmDeletion(
            this, tr("Delete settings"),
            tr("Delete your saved settings for this playlist?<br>This removes favorites, watch history, "
               "parental locks, and player, EPG and connection preferences. The cached content is kept. "
               "EPG and stream settings cannot be restored from the server."))) {
        qCDebug(lcPlaylists).noquote() << QStringLiteral("settings delete cancelled");
        return;
    }
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("deleting settings publicId=%1").arg(util::logValue(publicId));
    releaseCacheBindings(publicId);
    if (app::playlist_maintenance::clearSettings(playlistId, publicId))
        xui::Toast::show(this, tr("Your settings for this playlist have been removed."), xui::Toast::Info,
                         kToastMs);
    else
        xui::Toast::show(
            this, tr("Could not remove the settings. The cache may still be in use. Try again in a moment."),
            xui::Toast::Warning, kToastMs);
}

// Runs without a question or a toast. The page lets go of the cache first, so that it does not
// hold the file being removed.
void AppWindow::removeOrphanedCache(const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    releaseCacheBindings(publicId);
    storage::PlaylistDb::removeDbFile(publicId);
}

// The dashboard's cache actions can arrive before the playlist page has been built; then there are
// no bindings to release.
void AppWindow::releaseCacheBindings(const QString &publicId)
{
    if (m_playlistPage)
        m_playlistPage->releaseCacheBindings(publicId);
}
