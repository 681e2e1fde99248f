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
    if (m_content)
        m_content->removeEventFilter(this);
    m_content = content;
    if (!content)
        return;
    content->installEventFilter(this);
    fillWithContent();
}

void FullscreenWindow::fillWithContent()
{
    if (!m_content || m_content->parentWidget() != this)
        return;
    // The content fills the window whatever limits its page gave it.
    const QSize size = this->size();
    if (m_content->minimumWidth() > size.width() || m_content->minimumHeight() > size.height())
        m_content->setMinimumSize(0, 0);
    if (m_content->maximumWidth() < size.width() || m_content->maximumHeight() < size.height())
        m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_content->geometry() != rect())
        m_content->setGeometry(rect());
}

bool FullscreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Whoever resizes the content (its page laying out its old place, a
    // late layout pass), it fills the window again.
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fillWithContent();
    return QWidget::eventFilter(watched, event);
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
    // The window may have taken its size while hidden, before or after the
    // content came.
    fillWithContent();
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
    fillWithContent();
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
    else if (event->type() == QEvent::WindowStateChange)
        fillWithContent();
}

} // namespace player
