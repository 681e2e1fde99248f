/*
 * Takes tiles apart gradually. enqueue parks them in one process-wide queue but starts nothing, so
 * the caller follows it with schedule, which posts a step to the holder. Each step shuts down the
 * oldest live tile and schedules the next, until no tile is left. flush works on the same queue
 * and finishes it in one go.
 */
#include "player/ui/windows/MultiScreenDrain.h"

#include "core/log/LogCategories.h"
#include "core/system/FreedMemory.h"
#include "core/util/LogValue.h"
#include "player/ui/windows/MultiScreenTile.h"

#include <QCoreApplication>
#include <QWidget>

namespace player {

namespace {

QList<QPointer<MultiScreenTile>> &queue()
{
    static QList<QPointer<MultiScreenTile>> waiting;
    return waiting;
}

// A tile deleted elsewhere leaves a null QPointer behind. Only nulls at the front are dropped,
// which is enough for step to take a live tile; those further back stay until they reach the head.
void dropDeadHead()
{
    while (!queue().isEmpty() && !queue().constFirst())
        queue().removeFirst();
}

} // namespace

QWidget *MultiScreenDrain::holder()
{
    static QPointer<QWidget> widget;
    if (!widget) {
        widget = new QWidget(nullptr);
        widget->setObjectName(QStringLiteral("MultiScreenDrainHolder"));
        widget->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return widget;
}

void MultiScreenDrain::enqueue(const QList<MultiScreenTile *> &tiles)
{
    for (MultiScreenTile *tile : tiles) {
        // The holder becomes the parent first, so the tile no longer dies with the window it came
        // from.
        tile->setParent(holder());
        tile->hide();
        queue().append(tile);
    }
}

void MultiScreenDrain::schedule()
{
    dropDeadHead();
    if (queue().isEmpty())
        return;
    // A queued call, not a timer: exactly one step per pass of the event loop.
    QMetaObject::invokeMethod(
        holder(), [] { step(); }, Qt::QueuedConnection);
}

void MultiScreenDrain::step()
{
    dropDeadHead();
    if (queue().isEmpty())
        return;
    MultiScreenTile *tile = queue().takeFirst();
    qCDebug(lcPlayer).noquote() << QStringLiteral("background drain name=%1 remaining=%2")
                                       .arg(util::logValue(tile->ticket().name))
                                       .arg(queue().size());
    tile->shutdown();
    // The tile is already out of the queue here, so with three live tiles queued only the third
    // step gets to this call.
    if (queue().isEmpty())
        returnMemoryOnceGone(tile);
    tile->deleteLater();
    schedule();
}

void MultiScreenDrain::returnMemoryOnceGone(QObject *lastTile)
{
    // Queued: the request is made after the tile's destructor has returned,
    // so the trim it starts (or one already waiting) finds its memory free.
    QObject::connect(
        lastTile, &QObject::destroyed, QCoreApplication::instance(), [] { util::returnFreedMemorySoon(); },
        Qt::QueuedConnection);
}

void MultiScreenDrain::flush()
{
    if (queue().isEmpty())
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("background drain flush count=%1").arg(queue().size());
    // The loop walks a copy of an already emptied queue, so a change to the queue during a
    // shutdown cannot disturb it.
    const QList<QPointer<MultiScreenTile>> waiting = queue();
    queue().clear();
    for (const QPointer<MultiScreenTile> &tile : waiting) {
        if (!tile)
            continue;
        tile->shutdown();
        tile->deleteLater();
    }
}

int MultiScreenDrain::pending()
{
    return int(queue().size());
}

} // namespace player
