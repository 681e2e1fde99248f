#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace secrets {

// Secrets at rest (the parental password, the account-service token): kept in
// the system's secret store (Secret Service through QtKeychain), or, where no
// secret service runs (headless machines), in a file of mode 0600 inside the
// application-data folder (mode 0700).
//
// Keychain calls never run on the caller's thread (see keychain::). Writes and
// removals return at once: the store remembers the new state for this process
// and hands the keychain work to its worker, which keeps order and logs every
// fall-back to the file. A read is answered from what the store already knows;
// otherwise readAsync answers later without blocking, while read() waits for
// the worker (bounded by the keychain time-out): GUI code uses readAsync.
class SecretStore
{
public:
    enum class Backend { Keychain, File };

    // Which store this process uses; decided once, quickly, without waiting
    // for a bus that is not there.
    static Backend backend();

    // The stored value, or nothing when the key is absent or cannot be read.
    static std::optional<QString> read(const QString &key);
    // As read(), answered on the context's thread (call it there) without
    // blocking; nothing is called once the context is gone.
    static void readAsync(const QString &key, QObject *context,
                          std::function<void(const std::optional<QString> &)> done);
    // Stores a value; false when the key is empty or the private file (the
    // store in use without a keychain) could not be written. With a keychain
    // the outcome is logged by the worker.
    static bool write(const QString &key, const QString &value);
    // Removes the key; with the file store, true when it is gone afterwards.
    // With a keychain, the key is also marked removed in the private file, so
    // a copy the keychain failed to delete is never read again.
    static bool remove(const QString &key);

    // Reads a secret that earlier versions kept in clear under a settings key:
    // a value found there moves into the store and leaves the settings file.
    // Returns the secret, or an empty text when there is none.
    static QString readMigrating(const QString &key, const QString &settingsKey);
    static void readMigratingAsync(const QString &key, const QString &settingsKey, QObject *context,
                                   std::function<void(const QString &)> done);

    // Waits until the keychain work handed over so far is done (at once with
    // the file store); false when it did not end in time.
    static bool waitForPendingWork(int timeoutMs);

    // Compares two secrets in constant time (independent of where they differ
    // and of their lengths).
    static bool equals(const QString &a, const QString &b);

    // Creates the application-data folder and the settings folder with mode 0700
    // (and narrows them to 0700 when they exist). The store does this itself on
    // its first use for the current folders; start-up may call it earlier.
    static void ensurePrivateFolders();

    // The fallback file (for tests and diagnostics).
    static QString fallbackFilePath();

    // Forces the backend for tests; nothing resets the detection otherwise.
    static void setBackendForTesting(Backend backend);
    // Forgets what the store remembers of keychain values, so the next read
    // asks the keychain again (tests that change the keychain behind it).
    static void forgetRememberedForTesting();
    // The time one keychain call may take (10 s by default).
    static void setKeychainTimeoutForTesting(int ms);
};

} // namespace secrets
