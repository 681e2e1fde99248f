#pragma once

#include <QString>

#include <optional>

namespace secrets {

// Secrets at rest (the parental password, the account-service token): kept in
// the system's secret store (Secret Service through QtKeychain), or, where no
// secret service runs (headless machines), in a file of mode 0600 inside the
// application-data folder (mode 0700). Calls are synchronous and may be made
// from any thread; a keychain call waits in a local event loop.
class SecretStore
{
public:
    enum class Backend { Keychain, File };

    // Which store this process uses; decided once, quickly, without waiting
    // for a bus that is not there.
    static Backend backend();

    // The stored value, or nothing when the key is absent or cannot be read.
    static std::optional<QString> read(const QString &key);
    // Stores a value; false when it could not be stored anywhere.
    static bool write(const QString &key, const QString &value);
    // Removes the key; true when it is gone afterwards.
    static bool remove(const QString &key);

    // Reads a secret that earlier versions kept in clear under a settings key:
    // a value found there moves into the store and leaves the settings file.
    // Returns the secret, or an empty text when there is none.
    static QString readMigrating(const QString &key, const QString &settingsKey);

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
};

} // namespace secrets
