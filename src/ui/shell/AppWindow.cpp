#include "ui/shell/AppWindow.h"
#include "ui/shell/AppWindowKeysAndHelpers.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/system/StartupReport.h"
#include "engine/vlc/EnginePreload.h"
#include "kit/KitTheme.h"
#include "kit/layers/LayerHost.h"
#include "kit/platform/AppRestart.h"
#include "kit/platform/WindowChrome.h"
#include "kit/widgets/ScreenshotButton.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/PendingGeometry.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/PlayerWindowHooks.h"
#include "ui/shell/ShellPlayerAdapter.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/TransitionOverlay.h"

#include <QApplication>
#include <QIcon>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The pages' video players draw on OpenGL surfaces, and the first such
// surface below a window switches the whole window to OpenGL composition,
// which re-exposes and repaints all of it in one long event. The start-up
// pre-warm builds the first player while the start-up logo animates; a
// hidden surface of the window's own makes the switch happen before the
// window is first painted instead. Only where the players draw with
// OpenGL: without OpenGL for widgets a surface would leave the window unable
// to paint, and on a software renderer the players paint without it and
// the window never composes (each of its flushes would wait for the
// renderer, with or without a video on screen). The surface has no size, so it never makes an OpenGL context
// of its own (a surface makes one on its first resize to a real size).
void primeOpenGLComposition(QWidget *window)
{
    if (!shell::pending_geometry::composesOpenGL())
        return;
    auto *surface = new QOpenGLWidget(window);
    surface->setObjectName(QStringLiteral("OpenGLCompositionPrimer"));
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->resize(0, 0);
    surface->hide();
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
    // The first player's engine is made during the start-up animation; its
    // plug-ins are read now, on a thread of their own.
    player::engine_preload::start();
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
    // The optional capture button lives in the chrome bar's row: it covers
    // no page, and the drawers and dialogs of the window cover it.
    m_screenshotButton = new xui::ScreenshotButton(m_chromeBar, xui::ScreenshotButton::Placement::InLayout);
    m_screenshotButton->setSide(xui::AppChromeBar::kCaptureSide);
    m_chromeBar->setCaptureButton(m_screenshotButton);
    primeOpenGLComposition(this);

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
    if (event->type() == QEvent::WindowStateChange) {
        trackNormalGeometry(event->type());
        win_chrome::applyTheme(this);
    }
}

bool AppWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange)
        carryStateToNativeWindow();
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        trackNormalGeometry(event->type());
    return handled;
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
        setProperty(app_window::kTrayHideProperty, false);
        win_chrome::applyTheme(this);
        win_chrome::ensurePaintedToScreen(this);
        if (QWidget *page = m_pageStack->currentWidget())
            win_chrome::ensurePaintedToScreen(page);
        win_chrome::flushCompositor();
        qCInfo(lcUi) << "tray restore shell complete";
        QTimer::singleShot(0, this, [this] {
            const auto players = findPlayers();
            shell::resumePlayersAfterTrayShow(app_window::rawPlayers(players));
            win_chrome::flushCompositor();
        });
    }
}
