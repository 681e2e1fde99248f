// The main window's side of the playlist list: the dashboard's signals, the
// playlist switcher of the chrome bar, opening a playlist and the cache and
// settings actions of a playlist card's menu.
#include "ui/shell/AppWindow.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "session/maintenance/PlaylistMaintenance.h"
#include "storage/PlaylistDb.h"
#include "ui/kit/layers/MessageDialog.h"
#include "ui/kit/layers/Toast.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/Sidebar.h"

namespace {
constexpr int kToastMs = 3000;
} // namespace

void AppWindow::connectDashboard()
{
    connect(m_chromeBar, &xui::AppChromeBar::switchPlaylistRequested, m_dashboardPage,
            &DashboardPage::openPlaylistById);
    connect(m_dashboardPage, &DashboardPage::logoutRequested, this, &AppWindow::onLogoutRequested);
    connect(m_dashboardPage, &DashboardPage::reloadCacheRequested, this,
            &AppWindow::reloadPlaylistCache);
    connect(m_dashboardPage, &DashboardPage::deleteCacheRequested, this,
            &AppWindow::deletePlaylistCache);
    connect(m_dashboardPage, &DashboardPage::deleteSettingsRequested, this,
            &AppWindow::deletePlaylistSettings);
    connect(m_dashboardPage, &DashboardPage::playlistCacheOrphaned, this,
            &AppWindow::removeOrphanedCache);
    connect(m_dashboardPage, &DashboardPage::playlistOpened, this, &AppWindow::onPlaylistOpened);
}

void AppWindow::onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &account)
{
    openPlaylistStep(playlist, apiSupport, account);
}

void AppWindow::openPlaylistStep(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &account)
{
    Q_UNUSED(apiSupport);
    Q_UNUSED(account);
    if (m_sidebar)
        m_sidebar->setPlaylistsActionVisible(true);
    m_chromeBar->setPlaylists(m_dashboardPage->playlistEntries(), playlist.id);
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("playlist opened name=%1").arg(util::logValue(playlist.name));
}

void AppWindow::reloadPlaylistCache(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("reloading cache publicId=%1").arg(util::logValue(publicId));
    releaseCacheBindings(publicId);
    if (!app::playlist_maintenance::clearCache(playlistId, publicId, true)) {
        xui::Toast::show(this,
                         tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                         xui::Toast::Warning, kToastMs);
        return;
    }
    m_dashboardPage->openPlaylistById(playlistId);
}

namespace {

// The Yes/No question before a cache or settings deletion.
bool confirmDeletion(QWidget *window, const QString &title, const QString &message)
{
    xui::MessageDialog dialog(window);
    dialog.setWindowTitle(title);
    dialog.setVariant(xui::MessageDialog::Warning);
    dialog.setMessage(message);
    dialog.setMessageRichText(true); // the line break of our own texts
    dialog.setButtons(xui::MessageDialog::YesNo);
    dialog.setConfirmLabel(AppWindow::tr("Yes"));
    dialog.setCancelLabel(AppWindow::tr("No"));
    return dialog.exec() == 1;
}

} // namespace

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

void AppWindow::removeOrphanedCache(const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    releaseCacheBindings(publicId);
    storage::PlaylistDb::removeDbFile(publicId);
}

void AppWindow::releaseCacheBindings(const QString &publicId)
{
    Q_UNUSED(publicId); // the playlist page, once built, lets go of its database here
}
