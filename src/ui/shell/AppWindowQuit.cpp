// How the main window closes: hiding to the tray, the quit question, the
// ordered shutdown of every player, the quit for a restart, and the way back
// to the sign-in page on sign-out or an expired session.
#include "ui/shell/AppWindow.h"
#include "ui/shell/AppWindowKeysAndHelpers.h"

#include "core/log/LogCategories.h"
#include "kit/layers/MessageDialog.h"
#include "kit/platform/WindowChrome.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/CloseDecision.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/PlayerShutdown.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/settings/GeneralSettings.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QSystemTrayIcon>

namespace {

constexpr int kTrayMessageMs = 4000;

void pumpEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QList<std::shared_ptr<ShellPlayer>> AppWindow::findPlayers()
{
    return m_playerFinder(this);
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings;
    shell::CloseInputs inputs;
    inputs.closeToTray = xui::general_settings::value(settings, xui::SettingsDialog::kCloseToTrayKey, false);
    inputs.confirmBeforeQuit =
        xui::general_settings::value(settings, xui::SettingsDialog::kConfirmBeforeQuitKey, true);
    inputs.restarting = qApp->property("lumivex/restarting").toBool();
    inputs.updating = qApp->property("lumivex/updating").toBool();
    inputs.quitRequested = m_quitRequested;
    inputs.trayAvailable = m_trayIcon && m_trayIcon->isVisible();
    inputs.onMainPages = onMainPages();

    switch (shell::decideClose(inputs)) {
    case shell::CloseAction::HideToTray: {
        event->ignore();
        qCInfo(lcUi) << "tray hiding window";
        m_hiddenToTray = true;
        setProperty(app_window::kTrayHideProperty, true);
        // A fullscreen player comes back to its page; picture-in-picture stays.
        if (m_moves->isFullscreenActive()) {
            m_moves->clearPendingPip();
            m_moves->exitFullscreen();
        }
        const auto players = findPlayers();
        shell::suspendPlayersForTrayHide(app_window::rawPlayers(players));
        win_chrome::flushCompositor();
        hide();
        if (!m_trayMessageShown) {
            m_trayIcon->showMessage(tr("Still running in the notification area"),
                                    tr("Right-click the tray icon to quit."), QSystemTrayIcon::NoIcon,
                                    kTrayMessageMs);
            m_trayMessageShown = true;
        }
        return;
    }
    case shell::CloseAction::ConfirmQuit:
        if (!xui::MessageDialog::confirm(this, tr("Quit Lumivex Player"),
                                         tr("Are you sure you want to quit?"), xui::MessageDialog::Warning,
                                         tr("Quit"), tr("Stay"))) {
            event->ignore();
            return;
        }
        break;
    case shell::CloseAction::Quit:
        break;
    }

    // Nothing of the start-up may begin now: the shutdown below lets queued
    // work run, and an update offer shown there would hold the quit.
    m_cascade->stop();
    saveWindowState(settings);
    // Every moved player comes home first, so that the search below the
    // window finds it and its page gets it back in its place.
    m_moves->setQuitting(true);
    m_moves->bringPlayersHome();
    player::MultiScreenWindow::closeSingleton();
    // The playlist page may not ask anything of a window that is quitting
    // while the shutdown lets queued work run.
    if (m_playlistPage)
        QObject::disconnect(m_playlistPage, nullptr, this, nullptr);
    {
        const auto players = findPlayers();
        shell::shutdownAllPlayers(app_window::rawPlayers(players), pumpEventsWithoutInput,
                                  [] { win_chrome::flushCompositor(); });
    }
    if (m_playlistPage) {
        qCInfo(lcPlaylists) << "quit releasing playlist session";
        m_playlistPage->releaseActivePlaylist();
    }
    if (m_sidebar)
        m_sidebar->closeDrawer();
    if (m_lastStepOnScreen)
        m_lastStepOnScreen();
    QWidget::closeEvent(event);
    if (!m_quitRequested && event->isAccepted())
        m_quit();
}

void AppWindow::quitFromTray()
{
    qCInfo(lcUi) << "tray quit requested";
    performQuit();
}

void AppWindow::performQuit()
{
    m_quitRequested = true;
    close();
    m_quit();
}

void AppWindow::quitForRestart()
{
    qApp->setProperty("lumivex/restarting", true);
    close();
}

void AppWindow::onLogoutRequested()
{
    qCInfo(lcAuth) << "signing out";
    m_api->logout();
    returnToLogin();
}

void AppWindow::onSessionInvalidated()
{
    qCWarning(lcAuth) << "session expired";
    m_api->clearAccessToken();
    ApiClient::clearCachedUser();
    returnToLogin();
}

void AppWindow::returnToLogin()
{
    m_moves->bringPlayersHome();
    m_chromeBar->setSyncActive(false);
    // The next account must not see this one's playlists in the switcher or
    // the side menu.
    m_chromeBar->setPlaylists({}, -1);
    if (m_sidebar) {
        m_sidebar->closeDrawer();
        m_sidebar->setPlaylistsActionVisible(false);
    }
    player::MultiScreenWindow::closeSingleton();
    if (m_playlistPage)
        m_playlistPage->releaseActivePlaylist();
    m_cascade->resetForSignIn();
    m_loginPage->prepareForReturn();
    navigateStackTo(m_loginPage);
    enforceWindowMinimum();
}
