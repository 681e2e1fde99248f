#include "core/thread/OwnedThread.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <utility>

namespace core {

BackgroundWorkId ownThread(QThread *thread, std::function<void()> stop)
{
    if (!thread)
        return 0;
    // The end runs on the thread that deletes the thread object, so the
    // pointer cannot go while it is read.
    const QPointer<QThread> owned(thread);
    const BackgroundWorkId id = addBackgroundWork(
        {BackgroundKind::StopAndWait,
         {},
         [owned, stop = std::move(stop)] {
             if (owned && stop)
                 stop();
         },
         [owned](int remainingMs) { return !owned || owned->wait(QDeadlineTimer(remainingMs)); }});
    QObject::connect(thread, &QObject::destroyed, [id] { removeBackgroundWork(id); });
    return id;
}

} // namespace core
