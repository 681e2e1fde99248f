/*
 * Stores secrets by key, either in the private file or in the system keychain, as decided once for
 * the process. File calls finish before they return. Keychain calls are queued on the worker,
 * while Remembered holds the newest state this process knows, so reads can answer from memory
 * without waiting. A read that does go to the keychain passes through Remembered::settle, which
 * prefers any change made since it was asked. The migrating reads add a last step that moves an
 * old plain settings value into the store.
 */
#include "core/secrets/SecretStore.h"

#include "core/log/LogCategories.h"
#include "core/secrets/KeychainWorker.h"
#include "core/secrets/SecretFile.h"
#include "core/system/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include <sodium.h>

#include <atomic>

namespace secrets {
namespace {

// -1: not decided yet; otherwise the Backend value.
std::atomic<int> g_backend{-1};

// Keychain entries are filed under this name, so changing it would leave the saved ones out of
// reach.
QString serviceName()
{
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Lumivex Player") : app;
}

bool secretServiceRunning()
{
    if (!platform::sessionBusAvailable())
        return false;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    // One registered name is enough. This asks only what is on the bus now and starts no service.
    for (const char *name : {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"}) {
        const QDBusReply<bool> reply = bus->isServiceRegistered(QString::fromLatin1(name));
        if (reply.isValid() && reply.value())
            return true;
    }
    return false;
}

// The private folders are made (or narrowed) on the first use of the store
// for each pair of folders, so that they are private before any secret or
// setting of this user is written, whoever calls first.
void ensureFoldersOnce()
{
    static QMutex mutex;
    static QString doneFor;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString configDir = QFileInfo(QSettings().fileName()).absolutePath();
    const QString both = dataDir + QLatin1Char('\n') + configDir;
    // Held until the folders are done, so a second thread cannot go on to write before they are
    // private. ensurePrivateFolders() must not come back here: the mutex is not recursive.
    QMutexLocker lock(&mutex);
    if (doneFor == both)
        return;
    doneFor = both;
    SecretStore::ensurePrivateFolders();
}

// What this process knows of keychain values: set by every write and removal
// at the moment of the call, and by reads. Each change of a key counts up its
// version, so a read that was asked before a write never puts back the older
// value it found.
class Remembered
{
public:
    // The outer optional says whether anything is known, the inner one what it is. Empty outside
    // means the keychain must be asked; a set outer with an empty inner means the key is known to
    // have no value.
    std::optional<std::optional<QString>> lookup(const QString &key)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }

    quint64 version(const QString &key)
    {
        QMutexLocker lock(&m_mutex);
        return m_versions.value(key);
    }

    void set(const QString &key, const std::optional<QString> &value)
    {
        QMutexLocker lock(&m_mutex);
        m_values.insert(key, value);
        // Counted under the same lock as the value, so settle() cannot see one without the other.
        ++m_versions[key];
    }

    // The answer of a read asked at version askedAt.
    std::optional<QString> settle(const QString &key, quint64 askedAt, const keychain::ReadResult &result)
    {
        QMutexLocker lock(&m_mutex);
        // Example: a read is asked at version 0, then a write makes it 1 before the worker
        // answers. 1 is not 0, so the written value is returned and the keychain's answer is
        // dropped.
        if (m_versions.value(key) != askedAt)
            return m_values.value(key); // changed meanwhile: the newer state wins
        // A failed read is not remembered, so the next one asks the keychain again. The version
        // stays as it is, since a read changes nothing.
        if (result.ok)
            m_values.insert(key, result.value);
        return result.value;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_values.clear();
    }

private:
    QMutex m_mutex;
    QHash<QString, std::optional<QString>> m_values;
    QHash<QString, quint64> m_versions;
};

Remembered &remembered()
{
    static Remembered instance;
    return instance;
}

std::optional<QString> fileValue(const QString &key)
{
    const file::Entry entry = file::read(key);
    if (entry.state == file::State::Value)
        return entry.value;
    return std::nullopt;
}

QFuture<std::optional<QString>> askKeychain(const QString &key)
{
    // Taken before the read is queued. Taken afterwards, it could already include a write that the
    // read did not see.
    const quint64 askedAt = remembered().version(key);
    return keychain::read(serviceName(), key, [key, askedAt](const keychain::ReadResult &result) {
        return remembered().settle(key, askedAt, result);
    });
}

// The legacy settings value, once the store's own answer is known.
QString settleLegacy(const QString &key, const QString &settingsKey, const std::optional<QString> &stored)
{
    QSettings settings;
    if (!settingsKey.isEmpty() && settings.contains(settingsKey)) {
        const QString legacy = settings.value(settingsKey).toString();
        // The store's value wins over the settings value, even when the two differ.
        if (stored) {
            settings.remove(settingsKey); // the store already holds the secret
        } else if (legacy.isEmpty()) {
            settings.remove(settingsKey);
        } else if (SecretStore::write(key, legacy)) {
            settings.remove(settingsKey);
            qCInfo(lcSystem) << "secret moved from settings to the secret store";
            return legacy;
        } else {
            // Kept where it was rather than lost; tried again on the next read.
            return legacy;
        }
    }
    return stored.value_or(QString());
}

} // namespace

SecretStore::Backend SecretStore::backend()
{
    int b = g_backend.load();
    if (b < 0) {
        const Backend found = secretServiceRunning() ? Backend::Keychain : Backend::File;
        int expected = -1;
        // Only the first decision is kept. If another thread decided in between, the exchange
        // fails and the load below takes up that thread's choice, so all callers use one backend.
        g_backend.compare_exchange_strong(expected, int(found));
        b = g_backend.load();
        if (Backend(b) == Backend::File && found == Backend::File)
            qCInfo(lcSystem) << "secret store: no secret service, using the private file";
    }
    return Backend(b);
}

void SecretStore::setBackendForTesting(Backend backend)
{
    g_backend.store(int(backend));
}

void SecretStore::forgetRememberedForTesting()
{
    remembered().clear();
}

void SecretStore::setKeychainTimeoutForTesting(int ms)
{
    keychain::setJobTimeout(ms);
}

QString SecretStore::fallbackFilePath()
{
    return file::path();
}

std::optional<QString> SecretStore::read(const QString &key)
{
    if (key.isEmpty())
        return std::nullopt;
    ensureFoldersOnce();
    if (backend() == Backend::File)
        return fileValue(key);
    if (const auto known = remembered().lookup(key))
        return *known;
    // Blocks until the worker has done this read and whatever was queued before it. Never call it
    // on the worker thread, which would then wait for itself.
    QFuture<std::optional<QString>> answer = askKeychain(key);
    answer.waitForFinished();
    return answer.result();
}

void SecretStore::readAsync(const QString &key, QObject *context,
                            std::function<void(const std::optional<QString> &)> done)
{
    // Queued even when the answer is at hand, so done never runs inside readAsync(). It runs on
    // the thread of context, and not at all if context is destroyed first.
    auto deliver = [context, done](const std::optional<QString> &value) {
        QMetaObject::invokeMethod(
            context, [done, value] { done(value); }, Qt::QueuedConnection);
    };
    if (key.isEmpty()) {
        deliver(std::nullopt);
        return;
    }
    ensureFoldersOnce();
    if (backend() == Backend::File) {
        deliver(fileValue(key));
        return;
    }
    if (const auto known = remembered().lookup(key)) {
        deliver(*known);
        return;
    }
    // A child of context, so it goes when context does and done is then not called. Qt wants
    // parent and child on one thread: call this from the thread context lives on.
    auto *watcher = new QFutureWatcher<std::optional<QString>>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    // Set after the connect, so that an answer that is already there is not missed.
    watcher->setFuture(askKeychain(key));
}

bool SecretStore::write(const QString &key, const QString &value)
{
    if (key.isEmpty())
        return false;
    ensureFoldersOnce();
    if (backend() == Backend::File)
        return file::write(key, value);
    // Remembered before it is queued: a read right after this call gets the new value at once.
    // True below means handed over to the worker, not yet stored.
    remembered().set(key, value);
    keychain::write(serviceName(), key, value);
    return true;
}

bool SecretStore::remove(const QString &key)
{
    if (key.isEmpty())
        return false;
    ensureFoldersOnce();
    if (backend() == Backend::File)
        return file::drop(key);
    // Remembered as known to be absent, so later reads answer without asking the keychain.
    remembered().set(key, std::nullopt);
    keychain::remove(serviceName(), key);
    return true;
}

QString SecretStore::readMigrating(const QString &key, const QString &settingsKey)
{
    return settleLegacy(key, settingsKey, read(key));
}

void SecretStore::readMigratingAsync(const QString &key, const QString &settingsKey, QObject *context,
                                     std::function<void(const QString &)> done)
{
    // The legacy step runs where readAsync() delivers, on the thread of context. done gets an
    // empty string when neither place holds a secret.
    readAsync(key, context, [key, settingsKey, done](const std::optional<QString> &stored) {
        done(settleLegacy(key, settingsKey, stored));
    });
}

bool SecretStore::waitForPendingWork(int timeoutMs)
{
    // File calls are complete when they return, so only the keychain can have work pending.
    return backend() == Backend::File || keychain::waitForIdle(timeoutMs);
}

bool SecretStore::equals(const QString &a, const QString &b)
{
    // A static, so libsodium is set up once, on the first compare, even with several threads
    // calling.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    // Hashing first gives two inputs of one length, so the compare says nothing
    // about where or whether the lengths differ.
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    unsigned char ha[crypto_generichash_BYTES];
    unsigned char hb[crypto_generichash_BYTES];
    crypto_generichash(ha, sizeof ha, reinterpret_cast<const unsigned char *>(ua.constData()),
                       size_t(ua.size()), nullptr, 0);
    crypto_generichash(hb, sizeof hb, reinterpret_cast<const unsigned char *>(ub.constData()),
                       size_t(ub.size()), nullptr, 0);
    return sodium_memcmp(ha, hb, sizeof ha) == 0;
}

// Also narrows folders that exist already. Both paths are worked out anew on each call.
void SecretStore::ensurePrivateFolders()
{
    file::makePrivateDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    file::makePrivateDir(QFileInfo(QSettings().fileName()).absolutePath());
}

} // namespace secrets
