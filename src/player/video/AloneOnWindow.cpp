#include "player/video/AloneOnWindow.h"

#include <QRegion>
#include <QWidget>

namespace player {
namespace {

// Whether a child of `parent` stacked above `from` (all of them, for none)
// is shown over `area` (in the parent's coordinates). Children are clipped
// to their parent, so a child that misses the area hides nothing of its own
// children there.
bool coveredByChildren(const QWidget *parent, const QWidget *from, const QRect &area)
{
    bool above = from == nullptr;
    for (const QObject *object : parent->children()) {
        if (object == from) {
            above = true;
            continue;
        }
        const auto *child = qobject_cast<const QWidget *>(object);
        if (above && child && !child->isWindow() && child->isVisible() && child->geometry().intersects(area))
            return true;
    }
    return false;
}

bool drawnAsIs(const QWidget *widget)
{
    return !widget->graphicsEffect() && widget->mask().isEmpty();
}

} // namespace

bool aloneOnWindow(const QWidget *widget, const QRect &area)
{
    if (area.isEmpty() || !widget->isVisible() || !drawnAsIs(widget) || !widget->rect().contains(area) ||
        coveredByChildren(widget, nullptr, area))
        return false;
    QRect inParent = area;
    for (const QWidget *child = widget; !child->isWindow(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        inParent.translate(child->pos());
        if (!parent || !drawnAsIs(parent) || !parent->rect().contains(inParent) ||
            coveredByChildren(parent, child, inParent))
            return false;
    }
    return true;
}

} // namespace player
