#pragma once

#include "backend/ApiClient.h"
#include "ui/shell/InputQuiet.h"
#include "ui/shell/NormalGeometry.h"
#include "ui/shell/StartupCascade.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LoginWindow;
class PageStack;
class PlayerMoves;
class QAction;
class QSettings;
class QSystemTrayIcon;
class ShellPlayer;
class UpdateGatePage;

class DashboardPage;

namespace xui {
class AppChromeBar;
class LayerHost;
class PlaylistDetailPage;
class SettingsDialog;
class Sidebar;
class ScreenshotButton;
class SpeedTestDialog;
class TransitionOverlay;
} // namespace xui

// The application's one main window: the chrome bar over the page stack
// (sign-in, dashboard, update gate), the side menu, the switching cover and
// the tray icon. It decides the first page from the stored account token,
// runs the masked start-up (pre-warm, version check, profile and playlist
// list), fits itself to the screen, hides to the tray or quits in order, and
// takes the user back to the sign-in page on sign-out or an expired session.
// Pages ask; only this window changes the current page. GUI thread only.
class AppWindow : public QWidget, private StartupHost
{
    Q_OBJECT

public:
    static constexpr const char *kRunningVersion = "4.2.0";

    explicit AppWindow(QWidget *parent = nullptr);
    ~AppWindow() override;

    void bringToFront();
    void showFromTray();
    void restoreDefaultWindowLayout();
    QSize effectiveMinimumSize() const;
    void enforceWindowMinimum();
    QSize minimumSizeHint() const override;
    void resizeAndCenter(QSize clientSize);
    void navigateStackTo(QWidget *page);
    void syncChromeBarVisibility();
    QRect playerScreenGeometry() const;
    void retranslateShell();
    void quitFromTray();
    void performQuit();
    // Quits for a restart: marks the application as restarting and closes the
    // window, so that the ordered quit runs (no tray, no question). Every
    // "Restart now" ends the instance here (see app_restart::restartNow).
    void quitForRestart();
    void returnToLogin();

    // How the window finds the video players below it when it quits or hides
    // to the tray: by default every player::Player in its widget tree, in tree
    // order. Tests put recording players in their place; an empty finder
    // restores the default.
    using PlayerFinder = std::function<QList<std::shared_ptr<ShellPlayer>>(QWidget *root)>;
    void setPlayerFinder(PlayerFinder finder);
    // Told when each step of the masked start-up begins and ends (playlist
    // page, browser, browser panes, detail page, player warm-up, detail
    // player warm-up, settings dialog, page geometry, video surfaces, logo
    // fade, modal stack); a step built in parts over several turns is told
    // once per part. The start-up benchmark measures the steps through it.
    using StartupStepObserver = std::function<void(const char *step, bool begin)>;
    void setStartupStepObserver(StartupStepObserver observer) { m_stepObserver = std::move(observer); }
    // The step that ends the event loop (tests observe it instead).
    void setQuitFunction(std::function<void()> quit) { m_quit = std::move(quit); }
    // The last step of a quit while the window is still on screen: its
    // players have stopped and its playlist has been let go, so every write
    // the person made is posted. The program's end asks there, over this
    // window, what it must ask the person before it ends.
    void setLastStepOnScreen(std::function<void()> step) { m_lastStepOnScreen = std::move(step); }
    // Delays of the automatic review prompt: the first try after the tabs
    // were browsed, the wait between tries, and how long the person's hand
    // must have rested before it shows (tests set them).
    void setReviewPromptDelays(int firstMs, int retryMs, int quietMs = kReviewQuietMs)
    {
        m_reviewFirstDelayMs = firstMs;
        m_reviewRetryDelayMs = retryMs;
        m_reviewQuietMs = quietMs;
    }
    // The page whose full browse earns the review prompt (the playlist page).
    void setReviewPromptPage(QWidget *page) { m_reviewPage = page; }

    // Read access for the entry point and for tests.
    ApiClient *apiClient() const { return m_api; }
    PageStack *pageStack() const { return m_pageStack; }
    LoginWindow *loginPage() const { return m_loginPage; }
    DashboardPage *dashboardPage() const { return m_dashboardPage; }
    UpdateGatePage *updateGatePage() const { return m_updateGatePage; }
    xui::Sidebar *sidebar() const { return m_sidebar; }
    xui::AppChromeBar *chromeBar() const { return m_chromeBar; }
    xui::TransitionOverlay *transitionOverlay() const { return m_transitionOverlay; }
    xui::SpeedTestDialog *speedTestDialog() const { return m_speedTestDialog; }
    xui::ScreenshotButton *screenshotButton() const { return m_screenshotButton; }
    xui::SettingsDialog *settingsDialog() const { return m_settingsDialog; }
    xui::PlaylistDetailPage *playlistPage() const { return m_playlistPage; }
    bool reviewPromptedThisRun() const { return m_reviewPromptedThisRun; }
    bool legacyImportChecked() const { return m_legacyImportChecked; }
    QWidget *contentWidget() const { return m_content; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    PlayerMoves *playerMoves() const { return m_moves; }
    const StartupCascade &cascade() const { return *m_cascade; }
    // Whether the stored account token was read and the first page chosen.
    bool firstPageChosen() const { return m_firstPageChosen; }
    bool isHiddenToTray() const { return m_hiddenToTray; }
    bool trayMessageShown() const { return m_trayMessageShown; }
    bool geometryRestored() const { return m_geometryRestored; }

public slots:
    void onSignedIn(const ApiClient::UserFull &user);
    void onLogoutRequested();
    void onSessionInvalidated();
    void onMeFetched(const ApiClient::UserFull &user);
    void onAppVersionFetched(const ApiClient::AppUpdate &update);
    // A page's player asks to go fullscreen (or back), or into picture-in-picture.
    void onInlinePlayerFullscreenToggleRequested(QWidget *player);
    void onPipRequested(QWidget *player);
    // Side-menu entries and the offers the window makes on its own.
    void openSpeedTest();
    void openSettings();
    void openAppearanceSettings();
    void openReportIssue();
    void openReview();
    void maybeAutoPromptReview();
    // The first-run welcome (after the first show) and the offer to import
    // the accounts of the earlier desktop application (when the playlist
    // list comes back empty; connect the dashboard's empty-list signal here).
    void maybeShowWelcome();
    void maybeShowLegacyImport();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // StartupHost
    bool hasPlaylistPage() const override { return m_playlistPage != nullptr; }
    void buildPlaylistPage() override;
    void completePlaylistPage() override;
    void buildPlaylistBrowser(StepDone done) override;
    void buildDetailPageAndWarmPlayer(StepDone done) override;
    void buildSettingsDialog(StepDone done) override;
    void fadeOutStartupLogo() override;
    void fetchProfile() override;
    void listPlaylists() override;
    void warmModalStack() override;
    void showUpdateGate() override;
    bool isWindowVisible() const override { return isVisible(); }
    void showUpdateDialog(const ApiClient::AppUpdate &update) override;
    void showStartupFailure(bool maintenance) override;

    // One part of a pre-warm step, reported to the step observer under the
    // step's name; it returns true when it has more to do in a later turn.
    struct PrewarmPart
    {
        const char *step;
        std::function<bool()> run;
    };
    // Runs the parts in order, one call per turn of the event loop, then
    // `done` (in the turn of the last part).
    void runPrewarmParts(QList<PrewarmPart> parts, StepDone done);
    // The settings dialog, built at once or completed when the pre-warm began it.
    void ensureSettingsDialog();
    // Where the logo fade's parts deliver pending geometry: each page, then
    // the rest of the window.
    QList<QWidget *> pendingGeometryRoots();

    void chooseFirstPage(const QString &token);
    void restoreStoredGeometry();
    // Gives a native window made anew the state (maximized, minimized) the
    // window has, and in a state its size and place as a window.
    void carryStateToNativeWindow();
    // Gives the native window made anew, once mapped, the window's state;
    // nothing when it was replaced since.
    void giveStateToNativeWindow(QWindow *native, Qt::WindowStates states);
    // The window's size and place as a window, kept while it is maximized or
    // full screen (see shell::NormalGeometry), else Qt's own.
    QRect geometryAsWindow() const;
    // Writes the window's state for the next start: maximized or not, its
    // normal geometry and its screen.
    void saveWindowState(QSettings &settings) const;
    // Keeps the window's normal geometry up to date on a move, a resize or
    // a change of state (see shell::NormalGeometry).
    void trackNormalGeometry(QEvent::Type type);
    void applyInitialFrameAwareFit();
    void setupTrayIcon();
    void ensureDashboard();
    void enterDashboard();
    void returnToDashboard();
    void connectDashboard();
    void ensurePlaylistDetail();
    void attachDetailPageSignals();
    void reloadPlaylistCache(int playlistId, const QString &publicId);
    void deletePlaylistCache(int playlistId, const QString &publicId);
    void deletePlaylistSettings(int playlistId, const QString &publicId);
    void removeOrphanedCache(const QString &publicId);
    // Lets go of the open playlist's hold on that playlist's cache, so it can
    // be cleared or deleted while it is the open one.
    void releaseCacheBindings(const QString &publicId);
    void onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                          const xtreamcodes::GeneralInformation &account);
    void openPlaylistStep(const ApiClient::Playlist &playlist, bool apiSupport,
                          const xtreamcodes::GeneralInformation &account);
    void raiseAfterBrowserSignIn();
    void applyWindowPalette();
    void revealOnFirstPaint();
    QList<std::shared_ptr<ShellPlayer>> findPlayers();
    bool onMainPages() const;
    std::optional<QRect> windowScreenArea() const;
    void connectSideMenuActions();
    void tryShowAutoReview(int attempt);
    bool reviewPromptMomentOk() const;
    bool reviewPromptClosedForGood() const;

    // Reports one start-up step to the observer for as long as it lives.
    class StartupStepScope
    {
    public:
        StartupStepScope(const AppWindow *window, const char *step)
            : m_observer(window->m_stepObserver)
            , m_step(step)
        {
            if (m_observer)
                m_observer(m_step, true);
        }
        ~StartupStepScope()
        {
            if (m_observer)
                m_observer(m_step, false);
        }
        StartupStepScope(const StartupStepScope &) = delete;
        StartupStepScope &operator=(const StartupStepScope &) = delete;

    private:
        const StartupStepObserver &m_observer;
        const char *m_step;
    };

    ApiClient *m_api = nullptr;
    QWidget *m_content = nullptr;
    xui::AppChromeBar *m_chromeBar = nullptr;
    PageStack *m_pageStack = nullptr;
    LoginWindow *m_loginPage = nullptr;
    DashboardPage *m_dashboardPage = nullptr;
    xui::Sidebar *m_sidebar = nullptr;
    UpdateGatePage *m_updateGatePage = nullptr;
    xui::LayerHost *m_layerHost = nullptr;
    xui::TransitionOverlay *m_transitionOverlay = nullptr;
    xui::ScreenshotButton *m_screenshotButton = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QAction *m_trayShowAction = nullptr;
    QAction *m_trayQuitAction = nullptr;
    std::unique_ptr<StartupCascade> m_cascade;
    PlayerMoves *m_moves = nullptr;
    std::function<void()> m_quit;
    std::function<void()> m_lastStepOnScreen;
    PlayerFinder m_playerFinder;
    StartupStepObserver m_stepObserver;
    QSize m_frameMargins{0, 0};

    bool m_firstPageChosen = false;
    bool m_firstPaintDone = false;
    bool m_revealed = false;
    bool m_firstShowDone = false;
    bool m_geometryRestored = false;
    shell::NormalGeometry m_normalGeometry;
    bool m_quitRequested = false;
    bool m_hiddenToTray = false;
    bool m_trayMessageShown = false;

    xui::SpeedTestDialog *m_speedTestDialog = nullptr;
    xui::SettingsDialog *m_settingsDialog = nullptr;
    // The settings dialog while the pre-warm builds it in parts.
    xui::SettingsDialog *m_settingsInParts = nullptr;
    xui::PlaylistDetailPage *m_playlistPage = nullptr;
    bool m_detailSignalsAttached = false;
    QPointer<QWidget> m_reviewPage;
    bool m_reviewPromptedThisRun = false;
    bool m_welcomeChecked = false;
    bool m_legacyImportChecked = false;
    int m_reviewFirstDelayMs = 10000;
    int m_reviewRetryDelayMs = 8000;
    // The prompt waits for a pause in the person's clicks and keys, so that
    // it never appears under a click meant for the page.
    static constexpr int kReviewQuietMs = 3000;
    int m_reviewQuietMs = kReviewQuietMs;
    shell::InputQuiet *m_inputQuiet = nullptr;
};
