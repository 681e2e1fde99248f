// The closing side of the multi-screen window: the standby close a user's
// close request starts, the background drain it hands the players to, and the
// immediate close of quitting and signing out.
#include "core/log/LogCategories.h"
#include "player/ui/Player.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/ui/windows/StandbyOverlay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QStackedWidget>
#include <QTimer>

namespace player {

namespace {

// The standby close: 500 ms logo settle, 700 ms hold, 300 ms fade; the window
// empties once the whole 1500 ms have passed.
int &standbyMs()
{
    static int ms = 1500;
    return ms;
}

} // namespace

void MultiScreenWindow::setStandbyDurationForTesting(int ms)
{
    standbyMs() = ms;
}

void MultiScreenWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (m_closing)
        return;
    if (!m_tiles.isEmpty()) {
        m_closing = true;
        qCInfo(lcPlayer).noquote() << QStringLiteral("standby close streams=%1").arg(m_tiles.size());
        beginStandbyClose();
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("window hide (empty)");
    exitTileFullscreen();
    finalizeClose(true);
}

void MultiScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_standby->isHidden())
        m_standby->setGeometry(rect());
    else
        m_standbyPrepare->start();
}

void MultiScreenWindow::hideAllPlayers()
{
    for (MultiScreenTile *tile : std::as_const(m_tiles)) {
        tile->player()->blackOut();
        tile->player()->hide();
    }
}

void MultiScreenWindow::shutdownAllTiles()
{
    for (MultiScreenTile *tile : std::as_const(m_tiles))
        tile->shutdown();
}

void MultiScreenWindow::beginStandbyClose()
{
    exitTileFullscreen();
    hideAllPlayers();
    m_pages->hide();
    m_standby->setGeometry(rect());
    m_standby->setOpacity(1.0);
    m_standby->setLogoScale(1.28);
    m_standby->show();
    m_standby->raise();

    const int total = standbyMs();
    auto *group = new QSequentialAnimationGroup(m_standby);
    auto *settle = new QPropertyAnimation(m_standby, "logoScale", group);
    settle->setDuration(total * 500 / 1500);
    settle->setStartValue(1.28);
    settle->setEndValue(1.0);
    settle->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(settle);
    group->addPause(total * 700 / 1500);
    auto *fade = new QPropertyAnimation(m_standby, "opacity", group);
    fade->setDuration(total * 300 / 1500);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::InCubic);
    group->addAnimation(fade);
    group->start(QAbstractAnimation::DeleteWhenStopped);

    QPointer<MultiScreenWindow> self(this);
    QTimer::singleShot(total, [self] {
        if (self && self->m_closing)
            self->finishStandbyClose();
    });
}

void MultiScreenWindow::finishStandbyClose()
{
    qCInfo(lcPlayer).noquote() << QStringLiteral("standby close finishing streams=%1").arg(m_tiles.size());
    const QList<MultiScreenTile *> taken = m_tiles;
    m_tiles.clear();
    relayout();
    m_closing = false;
    if (!taken.isEmpty()) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("background drain queued count=%1").arg(taken.size());
        MultiScreenDrain::enqueue(taken);
        MultiScreenDrain::schedule();
    }
    finalizeClose(true);
}

void MultiScreenWindow::finalizeClose(bool bringMainWindowForward)
{
    if (!isMaximized())
        saveGeometryNow();
    m_standby->hide();
    m_pages->show();
    hide();
    // After this turn of the event loop: tiles of an immediate close are
    // still being deleted now.
    QTimer::singleShot(0, this, [this] { releaseNativeWindow(); });
    if (!bringMainWindowForward)
        return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String("AppWindow"))
            continue;
        if (widget->isMinimized() || !widget->isVisible())
            widget->showNormal();
        else
            widget->show();
        widget->raise();
        widget->activateWindow();
        break;
    }
}

void MultiScreenWindow::releaseNativeWindow()
{
    // The window is kept for the next use, but what its native window holds
    // is not needed while it is hidden: the backing store's shared image
    // and the OpenGL surface and context the tiles were composed through
    // (with software OpenGL, several images of the window's size).
    if (isVisible() || !testAttribute(Qt::WA_WState_Created) || !findChildren<MultiScreenTile *>().isEmpty())
        return;
    destroy(true, true);
    qCDebug(lcPlayer).noquote() << QStringLiteral("window surface released");
}

void MultiScreenWindow::closeSingleton()
{
    MultiScreenDrain::flush();
    MultiScreenWindow *window = instance();
    if (!window)
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("immediate close streams=%1").arg(window->m_tiles.size());
    window->m_closing = false;
    window->exitTileFullscreen();
    const QList<MultiScreenTile *> taken = window->m_tiles;
    window->m_tiles.clear();
    for (MultiScreenTile *tile : taken) {
        tile->shutdown();
        window->m_grid->removeWidget(tile);
        tile->hide();
        tile->deleteLater();
    }
    window->relayout();
    // Quitting or signing out: a main window hidden to the tray stays hidden.
    window->finalizeClose(false);
}

} // namespace player
