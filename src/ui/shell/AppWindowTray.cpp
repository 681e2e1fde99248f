// The main window in front and in the notification area: bringing it to the
// front, the tray icon with its menu, and the texts of both.
#include "ui/shell/AppWindow.h"

#include "core/log/LogCategories.h"
#include "ui/shell/TransitionOverlay.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

void AppWindow::bringToFront()
{
    // showNormal also lifts the minimized state, which show alone would leave in place.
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
    // Clears only the minimized flag, so a window that was maximized before comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Without a system tray m_trayIcon stays null, which closeEvent reports as trayAvailable false, so
// closing asks instead of hiding. A later call tries again; once the icon exists, it returns at
// once.
void AppWindow::setupTrayIcon()
{
    if (m_trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/logos/app-icon.png")), this);
    m_trayIcon->setToolTip(QStringLiteral("Lumivex Player"));
    // The tray icon does not take ownership of its context menu, so the window is made its parent.
    auto *menu = new QMenu(this);
    // Both actions start without text; retranslateShell fills them in.
    m_trayShowAction = menu->addAction(QString());
    menu->addSeparator();
    m_trayQuitAction = menu->addAction(QString());
    m_trayIcon->setContextMenu(menu);
    connect(m_trayShowAction, &QAction::triggered, this, &AppWindow::showFromTray);
    connect(m_trayQuitAction, &QAction::triggered, this, &AppWindow::quitFromTray);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other reasons, such as the right click that opens the menu, must not raise the window.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showFromTray();
    });
    m_trayIcon->show();
}

// Each part is checked because the tray may be absent.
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
