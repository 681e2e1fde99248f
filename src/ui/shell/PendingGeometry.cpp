#include "ui/shell/PendingGeometry.h"

#include "player/video/VideoDrawing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QOpenGLWidget>
#include <QResizeEvent>
#include <QWidget>

namespace shell::pending_geometry {
namespace {

// A surface drawn with OpenGL, whose first resize makes its context. A player
// that paints without OpenGL is settled like any widget.
bool isSurface(const QWidget *widget)
{
    return qobject_cast<const QOpenGLWidget *>(widget) != nullptr && composesOpenGL();
}

bool hasOwnPending(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_PendingMoveEvent) || widget->testAttribute(Qt::WA_PendingResizeEvent);
}

// The widget's own pending move, then its resize, each once.
void deliverOwn(QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent move(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &move);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

bool subtreeHasPending(const QWidget *widget)
{
    if (isSurface(widget))
        return false;
    if (hasOwnPending(widget))
        return true;
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType() && subtreeHasPending(static_cast<const QWidget *>(child)))
            return true;
    }
    return false;
}

// The parent first: its resize lays out its children, which may make new
// pending geometry of theirs. The children are read after that, from the
// live list (a handler may add or delete one), as QWidget::show reads them.
void deliverSubtree(QWidget *widget)
{
    if (isSurface(widget))
        return;
    deliverOwn(widget);
    for (qsizetype i = 0; i < widget->children().size(); ++i) {
        QObject *child = widget->children().at(i);
        if (child->isWidgetType())
            deliverSubtree(static_cast<QWidget *>(child));
    }
}

// A surface with a resize to a real size still to come: the first one makes
// its context, a later one its framebuffer at the new size.
bool isWaiting(const QOpenGLWidget *surface)
{
    return surface->testAttribute(Qt::WA_PendingResizeEvent) && !surface->size().isEmpty();
}

QOpenGLWidget *firstWaiting(QWidget *root)
{
    if (!root || !composesOpenGL())
        return nullptr;
    const auto surfaces = root->findChildren<QOpenGLWidget *>();
    for (QOpenGLWidget *surface : surfaces) {
        if (isWaiting(surface))
            return surface;
    }
    return nullptr;
}

} // namespace

bool composesOpenGL()
{
    return player::videoDrawsWithOpenGL();
}

bool deliverRoots(const QList<QWidget *> &roots, int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    for (QWidget *root : roots) {
        if (clock.elapsed() >= budgetMs)
            break;
        if (root && subtreeHasPending(root))
            deliverSubtree(root);
    }
    return hasPending(roots);
}

bool hasPending(const QList<QWidget *> &roots)
{
    for (const QWidget *root : roots) {
        if (root && subtreeHasPending(root))
            return true;
    }
    return false;
}

bool initializeNextSurface(QWidget *root)
{
    if (QOpenGLWidget *surface = firstWaiting(root))
        deliverOwn(surface);
    return hasWaitingSurface(root);
}

bool hasWaitingSurface(QWidget *root)
{
    return firstWaiting(root) != nullptr;
}

} // namespace shell::pending_geometry
