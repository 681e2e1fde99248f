#include "player/ui/windows/FullscreenWindow.h"

#include "kit/platform/WindowChrome.h"
#include "kit/platform/WindowManager.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"
#include "player/ui/windows/MacWindowHelpers.h"

#include <QCloseEvent>

namespace player {

FullscreenWindow::FullscreenWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FullscreenWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, theme::toColor(theme::roles()->videoBg));
    setPalette(pal);
}

FullscreenWindow::~FullscreenWindow() = default;

void FullscreenWindow::setContent(QWidget *content)
{
    m_content = content;
    if (content)
        content->setGeometry(0, 0, width(), height());
}

void FullscreenWindow::setVisible(bool visible)
{
    // The state goes with the first map: the window manager then places the
    // window over the whole screen its geometry lies on, above any panel,
    // before it appears.
    if (visible && !isVisible() && !windowState().testFlag(Qt::WindowFullScreen) &&
        win_manager::supportsFullscreenState())
        setWindowState(windowState() | Qt::WindowFullScreen);
    QWidget::setVisible(visible);
}

void FullscreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    mac::setDockAndMenuBarHidden(true);
}

void FullscreenWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    mac::setDockAndMenuBarHidden(false);
}

void FullscreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(0, 0, width(), height());
}

void FullscreenWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

void FullscreenWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        win_chrome::setTopmost(this, isActiveWindow());
}

} // namespace player
