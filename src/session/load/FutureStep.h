#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <exception>
#include <stdexcept>
#include <utility>

// Continuations of futures for the session's load steps. Each step runs on the
// receiver's thread through a watcher owned by the receiver, so a receiver
// that is destroyed first simply never sees the step (no continuation bound
// to a dead context).
namespace app::load {

// Calls done(future) once the future has finished.
template <typename T, typename Done> void whenFinished(const QFuture<T> &future, QObject *receiver, Done done)
{
    auto *watcher = new QFutureWatcher<T>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         done(watcher->future());
                     });
    watcher->setFuture(future);
}

// For a request's future: onValue with its result (moved out of the future), onError with the exception
// that ended it; a future cancelled without an exception (its client was
// disposed of) runs neither.
template <typename T, typename OnValue, typename OnError>
void whenAnswered(const QFuture<T> &future, QObject *receiver, OnValue onValue, OnError onError)
{
    whenFinished(future, receiver,
                 [onValue = std::move(onValue), onError = std::move(onError)](QFuture<T> done) mutable {
                     if (done.resultCount() > 0) {
                         onValue(done.takeResult());
                         return;
                     }
                     try {
                         done.waitForFinished(); // rethrows the exception that ended the request
                     } catch (const std::exception &error) {
                         onError(error);
                     } catch (...) {
                         onError(std::runtime_error("request failed"));
                     }
                 });
}

} // namespace app::load
