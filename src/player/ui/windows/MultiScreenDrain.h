#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace player {

class MultiScreenTile;

// The background drain of the multi-screen window: tiles that left the window
// after a standby close wait here and are shut down one per turn of the event
// loop, so no synchronous engine stop runs while the user watches. The queue
// and its holder (a hidden, never shown widget that parents the waiting tiles
// and is the context of the drain steps) live until the process ends. GUI
// thread only.
class MultiScreenDrain
{
public:
    // Re-parents each tile to the holder, hides it and queues it; oldest first.
    static void enqueue(const QList<MultiScreenTile *> &tiles);
    // Posts one drain step when a live tile waits at the head of the queue.
    static void schedule();
    // Shuts down every waiting tile at once, in queue order, and empties the
    // queue; steps already posted then find nothing to do.
    static void flush();
    // Tiles still waiting (dead references included).
    static int pending();
    static QWidget *holder();
    // Once `lastTile` (the last tile of the window) is destroyed, the heap
    // pages its players, textures and buffers left free go back to the
    // system (on a pool thread): the engines' own trims run before the tiles
    // and their widgets are deleted.
    static void returnMemoryOnceGone(QObject *lastTile);

private:
    static void step();
};

} // namespace player
