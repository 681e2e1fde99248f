#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace player::gui_thread {

// Runs `call(object)` on the GUI thread (a queued call on the application
// object) unless the object is destroyed by then. Safe from any thread while
// the object is alive when post is called.
template <typename T, typename F> void post(T *object, F call)
{
    QPointer<T> guard(object);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, call = std::move(call)]() mutable {
            if (guard)
                call(guard.data());
        },
        Qt::QueuedConnection);
}

} // namespace player::gui_thread
