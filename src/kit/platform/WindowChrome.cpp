#include "kit/platform/WindowChrome.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace win_chrome {

void install(QWidget *) {}

void applyTheme(QWidget *) {}

void setCaptionColor(QWidget *, const QColor &) {}

void setOverlayDimmed(QWidget *, bool) {}

void cloak(QWidget *, bool) {}

void disableTransitions(QWidget *) {}

void restoreTransitions(QWidget *) {}

void flushCompositor() {}

void setTopmost(QWidget *, bool) {}

QSize nativeClientSize(QWidget *widget)
{
    if (!widget)
        return QSize(-1, -1);
    return widget->window()->size();
}

void ensurePaintedToScreen(QWidget *widget)
{
    if (!widget)
        return;
    widget->repaint();
    // Queued work (layout, updates, deferred calls) runs now; clicks and key
    // presses wait for the normal event loop so nothing is triggered twice.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace win_chrome
