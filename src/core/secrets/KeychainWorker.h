#pragma once

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

// The system keychain side of the secret store. Keychain calls can take long
// (a locked keyring asks the user, a stuck service answers late or never), so
// they run one after another on a thread of their own, never on the caller's:
// writes and removals are handed over and the caller goes on; a read answers
// through a future. Each call waits at most the job time-out; a call that
// found no answer is abandoned, and until it ends the keychain counts as
// failing, so no later call can overtake it inside the keychain library.
//
// What the keychain cannot take is kept in the private file (secrets::file)
// with a log line: a value that could not be written there. Every removal
// leaves a mark in the file (the keychain's report of a deletion cannot be
// trusted: a locked keyring reports one it did not carry out), so a removed
// key is never read back from the keychain. A value or mark in the file is
// always the newest state, since every successful keychain write drops it.
namespace secrets::keychain {

// A read as the keychain side saw it: ok is false when the keychain failed
// (the value then is only what the file held).
struct ReadResult
{
    bool ok = false;
    std::optional<QString> value;
};

// settle runs on the worker as soon as the read is done, before the future
// finishes; it turns the keychain's answer into the caller's.
QFuture<std::optional<QString>> read(const QString &service, const QString &key,
                                     std::function<std::optional<QString>(const ReadResult &)> settle);
void write(const QString &service, const QString &key, const QString &value);
void remove(const QString &service, const QString &key);

// Waits until everything handed over so far is done; false on time-out.
bool waitForIdle(int timeoutMs);

// The time one keychain call may take before it is abandoned (10 s).
void setJobTimeout(int ms);
int jobTimeout();

} // namespace secrets::keychain
