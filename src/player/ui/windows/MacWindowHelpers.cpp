#include "player/ui/windows/MacWindowHelpers.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QWidget>

namespace mac {

namespace {

// The two process-wide values of the helpers, GUI thread only.
bool frontmostObserver = false;
qint64 lastFrontmostApp = 0;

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
    const bool has = widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (has == onTop)
        return;
    const bool wasVisible = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a flag hides a shown window; show it again without taking focus.
    if (wasVisible) {
        const bool noActivate = widget->testAttribute(Qt::WA_ShowWithoutActivating);
        widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget->show();
        widget->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

void makeNonActivatingPanel(QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return;
    if ((widget->windowFlags() & Qt::WindowType_Mask) != Qt::Tool)
        return;
    widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    const bool wasVisible = widget->isVisible();
    widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    if (wasVisible)
        widget->show();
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
