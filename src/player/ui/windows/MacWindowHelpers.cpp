#include "player/ui/windows/MacWindowHelpers.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace mac {

namespace {

// The two process-wide values of the helpers, GUI thread only.
bool frontmostObserver = false;
qint64 lastFrontmostApp = 0;

// Sets or clears one window flag. QWidget::setWindowFlags re-creates a shown
// window: it is withdrawn and mapped again a few milliseconds later, and a
// window manager may drop that second map, leaving the window unmapped for
// good. So a shown window keeps its native window and only has the flags
// applied to it in place (the X11 platform updates the window's hints and
// states where it stands); a hidden one takes them the usual way and shows
// with them.
void changeWindowFlag(QWidget *widget, Qt::WindowType flag, bool on)
{
    const Qt::WindowFlags old = widget->windowFlags();
    const Qt::WindowFlags wanted = on ? old | flag : old & ~Qt::WindowFlags(flag);
    if (wanted == old)
        return;
    QWindow *window = widget->windowHandle();
    if (!widget->isVisible() || !window) {
        widget->setWindowFlags(wanted);
        return;
    }
    widget->overrideWindowFlags(wanted);
    window->setFlags(wanted);
}

} // namespace

void setDockAndMenuBarHidden(bool hidden)
{
    qCDebug(lcPlayer).noquote() << QStringLiteral("dock and menu bar hidden=%1 (nothing to do here)")
                                       .arg(hidden ? QStringLiteral("true") : QStringLiteral("false"));
}

void setAlwaysOnTop(QWidget *widget, bool onTop)
{
    if (!widget || !widget->isWindow())
        return;
    changeWindowFlag(widget, Qt::WindowStaysOnTopHint, onTop);
}

void makeNonActivatingPanel(QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return;
    if ((widget->windowFlags() & Qt::WindowType_Mask) != Qt::Tool)
        return;
    widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    changeWindowFlag(widget, Qt::WindowDoesNotAcceptFocus, true);
}

void trackFrontmostApp()
{
    if (frontmostObserver)
        return;
    // Nothing tells this process which other application is in front; the
    // watcher is the state of having asked, and onApplicationActivated is
    // what it would run.
    frontmostObserver = true;
    qCDebug(lcPlayer).noquote() << QStringLiteral("front-most application tracking on (own windows only)");
}

void onApplicationActivated(qint64 processId)
{
    if (processId <= 0 || processId == QCoreApplication::applicationPid())
        return;
    lastFrontmostApp = processId;
}

void restoreFrontmostApp()
{
    if (lastFrontmostApp == 0)
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral(
                                       "restore front-most application pid=%1 (left to the window manager)")
                                       .arg(lastFrontmostApp);
}

int frontmostObserverCount()
{
    return frontmostObserver ? 1 : 0;
}

qint64 lastFrontmostProcess()
{
    return lastFrontmostApp;
}

} // namespace mac
