#include "ui/shell/AppWindow.h"

#include "ui/dialogs/UpdateDialog.h"
#include "ui/dialogs/UpdateGatePage.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/system/StartupReport.h"
#include "kit/KitTheme.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/platform/AppRestart.h"
#include "kit/platform/ModalStackWarmup.h"
#include "kit/platform/WindowChrome.h"
#include "kit/widgets/ScreenshotButton.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/CloseDecision.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/PlayerShutdown.h"
#include "ui/shell/PlayerWindowHooks.h"
#include "ui/shell/ShellPlayerAdapter.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/TransitionOverlay.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/settings/GeneralSettings.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");
constexpr const char *kTrayHideProperty = "xui/trayHide";
constexpr int kTrayMessageMs = 4000;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void pumpEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QList<ShellPlayer *> rawPlayers(const QList<std::shared_ptr<ShellPlayer>> &players)
{
    QList<ShellPlayer *> raw;
    raw.reserve(players.size());
    for (const auto &player : players)
        raw.append(player.get());
    return raw;
}

} // namespace

void AppWindow::setPlayerFinder(PlayerFinder finder)
{
    m_playerFinder = finder ? std::move(finder) : PlayerFinder(shell::findShellPlayers);
}

AppWindow::AppWindow(QWidget *parent)
    : QWidget(parent)
    , m_quit([] { QCoreApplication::quit(); })
    , m_playerFinder(shell::findShellPlayers)
{
    m_api = new ApiClient(this);
    // The cascade reaches this window through its private host interface.
    StartupHost *host = this;
    m_cascade = std::make_unique<StartupCascade>(
        host,
        [this](int delayMs, std::function<void()> step) {
            QTimer::singleShot(delayMs, this, std::move(step));
        },
        QString::fromLatin1(kRunningVersion));

    // Every "Restart now" ends this instance through the window's own quit,
    // which closes the floating player windows that would refuse a bare one.
    xui::app_restart::setRestartQuit([self = QPointer<AppWindow>(this)] {
        if (self)
            self->quitForRestart();
        else
            QCoreApplication::quit();
    });

    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Lumivex Player"));
    setWindowIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    setMinimumSize(effectiveMinimumSize());

    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    applyWindowPalette();
    theme::connectAppearance(this, [this] { applyWindowPalette(); });

    // Invisible until the first paint, so that no half-built frame shows.
    setWindowOpacity(0.0);
    win_chrome::install(this);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("AppContent"));
    outer->addWidget(m_content);
    auto *inner = new QVBoxLayout(m_content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    m_chromeBar = new xui::AppChromeBar(m_content);
    m_chromeBar->hide();
    m_pageStack = new PageStack(m_content);
    inner->addWidget(m_chromeBar, 0);
    inner->addWidget(m_pageStack, 1);

    m_loginPage = new LoginWindow(m_api, m_pageStack);
    m_pageStack->addWidget(m_loginPage);

    m_moves = new PlayerMoves(this);
    installPlayerWindowHooks(m_moves);
    m_layerHost = new xui::LayerHost(m_content);
    m_transitionOverlay = new xui::TransitionOverlay(QString(), m_content);
    m_transitionOverlay->hide();
    // The optional capture button floats over every page, so it is a child of
    // the window itself and stays above its siblings.
    m_screenshotButton = new xui::ScreenshotButton(this);
    m_screenshotButton->raise();

    connect(m_loginPage, &LoginWindow::signedIn, this, &AppWindow::onSignedIn);
    connect(m_api, &ApiClient::sessionInvalidated, this, &AppWindow::onSessionInvalidated);
    connect(m_api, &ApiClient::meFetched, this, &AppWindow::onMeFetched);
    connect(m_api, &ApiClient::googleSignInBrowserCompleted, this, &AppWindow::raiseAfterBrowserSignIn);
    connect(m_api, &ApiClient::appVersionFetched, this, &AppWindow::onAppVersionFetched);
    connect(m_api, &ApiClient::appVersionFailed, this,
            [this](const ApiClient::Error &error) { m_cascade->onVersionFailed(error.displayMessage()); });
    connect(m_api, &ApiClient::backendUnreachable, this, [this] { m_cascade->onBackendUnreachable(); });
    connect(m_api, &ApiClient::backendMaintenance, this, [this] { m_cascade->onBackendMaintenance(); });
    connect(m_api, &ApiClient::backendReachable, this, [this] { m_cascade->onBackendReachable(); });
    connect(m_api, &ApiClient::playlistsListed, this, [this] { m_cascade->onPlaylistsListed(); });

    m_cascade->versionCheckStarted();
    connect(
        m_api, &ApiClient::startupServerReady, this, [this] { m_api->fetchAppVersion(); },
        Qt::SingleShotConnection);
    m_api->resolveStartupServer();

    // The first page depends on the account token, kept in the secret store;
    // the keychain is asked without blocking and the window stays invisible
    // until the answer has chosen the page.
    if (!m_api->accessToken().isEmpty()) {
        chooseFirstPage(m_api->accessToken());
    } else {
        ApiClient::readStoredAccessToken(this, [this](const QString &token) { chooseFirstPage(token); });
    }

    restoreStoredGeometry();
    setupTrayIcon();
    setMinimumSize(effectiveMinimumSize());
    retranslateShell();
    i18n::connectLanguage(this, [this] { retranslateShell(); });
}

AppWindow::~AppWindow() = default;

void AppWindow::applyWindowPalette()
{
    QPalette palette = this->palette();
    const QColor background = xui::kit::color(theme::roles()->bgApp);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
    }
    setPalette(palette);
}

void AppWindow::chooseFirstPage(const QString &token)
{
    if (m_firstPageChosen)
        return;
    m_firstPageChosen = true;
    if (m_cascade->forcedUpdate()) {
        showUpdateGate();
    } else if (!token.isEmpty()) {
        m_api->setAccessToken(token);
        ensureDashboard();
        navigateStackTo(m_dashboardPage);
        m_dashboardPage->showStartupLogo();
        m_cascade->beginMasked();
        if (m_firstPaintDone)
            m_cascade->schedulePrewarm();
    } else {
        navigateStackTo(m_loginPage);
    }
    if (m_firstPaintDone)
        revealOnFirstPaint();
}

// ---- geometry --------------------------------------------------------------

std::optional<QRect> AppWindow::windowScreenArea() const
{
    QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

QSize AppWindow::effectiveMinimumSize() const
{
    return shell::fit::minimumClientSize(windowScreenArea(), m_frameMargins);
}

void AppWindow::enforceWindowMinimum()
{
    setMinimumSize(effectiveMinimumSize());
}

QSize AppWindow::minimumSizeHint() const
{
    return effectiveMinimumSize();
}

void AppWindow::resizeAndCenter(QSize clientSize)
{
    resize(clientSize);
    const auto area = windowScreenArea();
    if (!area)
        return;
    move(shell::fit::centredTopLeft(*area, clientSize, m_frameMargins));
}

void AppWindow::restoreStoredGeometry()
{
    QSettings settings;
    const QByteArray bytes = settings.value(kGeometryKey).toByteArray();
    const bool maximized = settings.value(kMaximizedKey, false).toBool();
    if (!bytes.isEmpty() && restoreGeometry(bytes)) {
        m_geometryRestored = true;
        if (QScreen *screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            if (shell::fit::needsRecentre(available, geometry().topLeft())) {
                QRect moved = geometry();
                moved.moveCenter(available.center());
                move(moved.topLeft());
            }
        }
        // Maximising a window that is not shown yet is lost on some
        // platforms: it is done from the event loop, after show.
        if (maximized)
            QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
        return;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    resizeAndCenter(shell::fit::initialClientSize(primary ? std::optional<QSize>(primary->availableSize())
                                                          : std::nullopt));
}

void AppWindow::applyInitialFrameAwareFit()
{
    const auto area = windowScreenArea();
    if (!area)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    m_frameMargins = QSize(std::max(0, frame.width()), std::max(0, frame.height()));
    const QSize minimum = effectiveMinimumSize();
    setMinimumSize(minimum);
    qCDebug(lcUi).noquote() << QStringLiteral(
                                   "window fit probe screen=%1 frame=%2 min=%3 restored=%4 maximized=%5")
                                   .arg(sizeText(area->size()), sizeText(m_frameMargins), sizeText(minimum),
                                        boolText(m_geometryRestored), boolText(isMaximized()));
    if (isMaximized())
        return;
    const QSize fitted = shell::fit::fittedClientSize(size(), *area, m_frameMargins);
    if (fitted != size())
        resize(fitted);
    if (m_geometryRestored)
        return;
    move(shell::fit::centredTopLeft(*area, fitted, m_frameMargins));
    const QRect frameGeom = frameGeometry();
    qCDebug(lcUi).noquote() << QStringLiteral("window fit applied client=%1 frameGeom=%2,%3 %4")
                                   .arg(sizeText(fitted))
                                   .arg(frameGeom.x())
                                   .arg(frameGeom.y())
                                   .arg(sizeText(frameGeom.size()));
}

void AppWindow::restoreDefaultWindowLayout()
{
    if (isMaximized())
        showNormal();
    m_geometryRestored = false;
    const QScreen *primary = QGuiApplication::primaryScreen();
    resizeAndCenter(shell::fit::initialClientSize(primary ? std::optional<QSize>(primary->availableSize())
                                                          : std::nullopt));
    setMinimumSize(effectiveMinimumSize());
    QSettings settings;
    settings.remove(kGeometryKey);
    settings.remove(kMaximizedKey);
    settings.sync();
    raise();
    activateWindow();
}

QRect AppWindow::playerScreenGeometry() const
{
    if (QScreen *screen = this->screen())
        return screen->geometry();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->geometry();
    return geometry();
}

// ---- pages -----------------------------------------------------------------

void AppWindow::navigateStackTo(QWidget *page)
{
    if (!page || !m_pageStack)
        return;
    m_pageStack->setCurrentWidget(page);
    syncChromeBarVisibility();
}

void AppWindow::syncChromeBarVisibility()
{
    if (m_chromeBar && m_pageStack)
        m_chromeBar->setVisible(m_pageStack->currentWidget() != m_loginPage);
}

bool AppWindow::onMainPages() const
{
    QWidget *current = m_pageStack->currentWidget();
    return current && (current == m_dashboardPage || current == m_playlistPage);
}

void AppWindow::ensureDashboard()
{
    if (m_dashboardPage)
        return;
    m_dashboardPage = new DashboardPage(m_api, m_pageStack);
    m_pageStack->addWidget(m_dashboardPage);

    m_sidebar = new xui::Sidebar(m_content);
    m_sidebar->setPlaylistsActionVisible(false);
    connect(m_sidebar, &xui::Sidebar::playlistsTriggered, this, &AppWindow::returnToDashboard);
    connect(m_sidebar, &xui::Sidebar::logoutTriggered, this, &AppWindow::onLogoutRequested);
    connectSideMenuActions();
    connect(m_api, &ApiClient::meFetched, m_sidebar, &xui::Sidebar::setUser);
    const ApiClient::UserFull cached = ApiClient::cachedUser();
    if (cached.id != 0)
        m_sidebar->setUser(cached);

    connect(m_dashboardPage, &DashboardPage::startupLogoFadedOut, this,
            [this] { m_cascade->startNetwork(); });
    connect(m_chromeBar, &xui::AppChromeBar::menuRequested, m_sidebar, &xui::Sidebar::openDrawer);
    connect(m_chromeBar, &xui::AppChromeBar::exitPlaylistRequested, this, &AppWindow::returnToDashboard);
    connectDashboard();
}

void AppWindow::enterDashboard()
{
    navigateStackTo(m_dashboardPage);
    enforceWindowMinimum();
}

void AppWindow::returnToDashboard()
{
    // A player goes back to its page, never on into picture-in-picture.
    m_moves->bringPlayersHome();
    if (!m_dashboardPage)
        return;
    navigateStackTo(m_dashboardPage);
    if (m_sidebar)
        m_sidebar->setPlaylistsActionVisible(false);
    m_chromeBar->setSyncActive(false);
    m_chromeBar->setPlaylists({}, -1);
}

void AppWindow::onSignedIn(const ApiClient::UserFull &user)
{
    qCInfo(lcAuth).noquote() << QStringLiteral("signed in email=%1").arg(user.email);
    ensureDashboard();
    if (m_sidebar)
        m_sidebar->setUser(user);
    if (m_cascade->forcedUpdate()) {
        // A required update holds the whole run: never a dashboard that
        // would wait for a network start that cannot come.
        showUpdateGate();
        return;
    }
    enterDashboard();
    m_cascade->beginMasked();
    m_dashboardPage->showStartupLogo();
    m_cascade->schedulePrewarm();
}

void AppWindow::onMeFetched(const ApiClient::UserFull &user)
{
    if (m_sidebar)
        m_sidebar->setUser(user);
    m_cascade->onProfileFetched();
}

void AppWindow::onAppVersionFetched(const ApiClient::AppUpdate &update)
{
    m_cascade->onVersionFetched(update);
}

void AppWindow::onInlinePlayerFullscreenToggleRequested(QWidget *player)
{
    m_moves->toggleFullscreen(player);
}

void AppWindow::onPipRequested(QWidget *player)
{
    m_moves->requestPip(player);
}

// ---- start-up host ---------------------------------------------------------

void AppWindow::fadeOutStartupLogo()
{
    StartupStepScope step(this, "logo fade");
    if (m_dashboardPage)
        m_dashboardPage->fadeOutStartupLogo();
}

void AppWindow::fetchProfile()
{
    m_api->fetchMe();
}

void AppWindow::listPlaylists()
{
    m_api->listPlaylists();
}

void AppWindow::warmModalStack()
{
    StartupStepScope step(this, "modal stack");
    platform::warmModalStack(this);
}

void AppWindow::showUpdateGate()
{
    if (!m_updateGatePage) {
        m_updateGatePage = new UpdateGatePage(m_content);
        m_pageStack->addWidget(m_updateGatePage);
    }
    navigateStackTo(m_updateGatePage);
}

void AppWindow::showUpdateDialog(const ApiClient::AppUpdate &update)
{
    // The dialog runs as a layer over the window and is deleted once it has
    // closed; a forced offer never closes until the installer takes over.
    auto *dialog = new xui::UpdateDialog(update, this);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::showStartupFailure(bool maintenance)
{
    ensureDashboard();
    if (m_cascade->forcedUpdate()) {
        showUpdateGate();
        return;
    }
    navigateStackTo(m_dashboardPage);
    if (maintenance)
        m_dashboardPage->showMaintenanceError();
    else
        m_dashboardPage->showConnectionError();
}

// ---- events ----------------------------------------------------------------

void AppWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_firstPaintDone)
        return;
    m_firstPaintDone = true;
    QTimer::singleShot(0, this, [this] { util::logSystemStartupInfo(this); });
    m_cascade->schedulePrewarm();
    revealOnFirstPaint();
}

void AppWindow::revealOnFirstPaint()
{
    if (m_revealed || !m_firstPageChosen)
        return;
    m_revealed = true;
    QTimer::singleShot(0, this, [this] { setWindowOpacity(1.0); });
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_transitionOverlay && !m_transitionOverlay->isHidden())
        m_transitionOverlay->setGeometry(QRect(QPoint(0, 0), m_content->size()));
}

void AppWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        win_chrome::applyTheme(this);
}

void AppWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        applyInitialFrameAwareFit();
        QTimer::singleShot(0, this, &AppWindow::maybeShowWelcome);
    }
    m_cascade->onWindowShown();
    if (m_hiddenToTray) {
        m_hiddenToTray = false;
        setProperty(kTrayHideProperty, false);
        win_chrome::applyTheme(this);
        win_chrome::ensurePaintedToScreen(this);
        if (QWidget *page = m_pageStack->currentWidget())
            win_chrome::ensurePaintedToScreen(page);
        win_chrome::flushCompositor();
        qCInfo(lcUi) << "tray restore shell complete";
        QTimer::singleShot(0, this, [this] {
            const auto players = findPlayers();
            shell::resumePlayersAfterTrayShow(rawPlayers(players));
            win_chrome::flushCompositor();
        });
    }
}

// ---- front, tray -----------------------------------------------------------

void AppWindow::bringToFront()
{
    if (isMinimized() || !isVisible())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    qCInfo(lcUi) << "window brought to front";
}

void AppWindow::showFromTray()
{
    bringToFront();
}

void AppWindow::raiseAfterBrowserSignIn()
{
    qCInfo(lcAuth) << "oauth browser step complete raising app";
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void AppWindow::setupTrayIcon()
{
    if (m_trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/logos/app-icon.png")), this);
    m_trayIcon->setToolTip(QStringLiteral("Lumivex Player"));
    auto *menu = new QMenu(this);
    m_trayShowAction = menu->addAction(QString());
    menu->addSeparator();
    m_trayQuitAction = menu->addAction(QString());
    m_trayIcon->setContextMenu(menu);
    connect(m_trayShowAction, &QAction::triggered, this, &AppWindow::showFromTray);
    connect(m_trayQuitAction, &QAction::triggered, this, &AppWindow::quitFromTray);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showFromTray();
    });
    m_trayIcon->show();
}

void AppWindow::retranslateShell()
{
    if (m_trayIcon)
        m_trayIcon->setToolTip(QStringLiteral("Lumivex Player"));
    if (m_trayShowAction)
        m_trayShowAction->setText(tr("Show Lumivex Player"));
    if (m_trayQuitAction)
        m_trayQuitAction->setText(tr("Quit"));
    if (m_transitionOverlay)
        m_transitionOverlay->setOverlayText(tr("Switching"));
}

// ---- close, quit, sign-out -------------------------------------------------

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
        setProperty(kTrayHideProperty, true);
        // A fullscreen player comes back to its page; picture-in-picture stays.
        if (m_moves->isFullscreenActive()) {
            m_moves->clearPendingPip();
            m_moves->exitFullscreen();
        }
        const auto players = findPlayers();
        shell::suspendPlayersForTrayHide(rawPlayers(players));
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

    settings.setValue(kMaximizedKey, isMaximized());
    if (!isMaximized())
        settings.setValue(kGeometryKey, saveGeometry());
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
        shell::shutdownAllPlayers(rawPlayers(players), pumpEventsWithoutInput,
                                  [] { win_chrome::flushCompositor(); });
    }
    if (m_playlistPage) {
        qCInfo(lcPlaylists) << "quit releasing playlist session";
        m_playlistPage->releaseActivePlaylist();
    }
    if (m_sidebar)
        m_sidebar->closeDrawer();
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
