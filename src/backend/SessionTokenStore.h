#pragma once

#include <QString>

#include <functional>

class QObject;

// Where the bearer token of the account service rests between runs: the
// system secret store, never the settings file. A token that an earlier run
// left in the settings moves to the secret store on the first read.
namespace backend::session_token {

QString read();
// As read(), without blocking the calling thread: done runs on the context's
// thread, unless the context is gone by then.
void readAsync(QObject *context, std::function<void(const QString &)> done);
void write(const QString &token);
// Sign-out and a refused session: the token is gone from every store, and a
// copy a locked or silent keychain kept is never read back.
void remove();

} // namespace backend::session_token
