#include "core/secrets/SecretStore.h"

#include "core/log/LogCategories.h"
#include "core/system/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <atomic>

namespace secrets {
namespace {

constexpr int kKeychainWaitMs = 10000;
constexpr QFileDevice::Permissions kPrivateDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// -1: not decided yet; otherwise the Backend value.
std::atomic<int> g_backend{-1};

QMutex &fileMutex()
{
    static QMutex m;
    return m;
}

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
    for (const char *name : {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"}) {
        const QDBusReply<bool> reply = bus->isServiceRegistered(QString::fromLatin1(name));
        if (reply.isValid() && reply.value())
            return true;
    }
    return false;
}

void makePrivateDir(const QString &path)
{
    if (path.isEmpty())
        return;
    QDir().mkpath(path);
    QFile::setPermissions(path, kPrivateDir);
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
    QMutexLocker lock(&mutex);
    if (doneFor == both)
        return;
    doneFor = both;
    SecretStore::ensurePrivateFolders();
}

// Runs a keychain job to its end; false when it did not finish in time.
bool runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(kKeychainWaitMs);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

QJsonObject readFile()
{
    QFile f(SecretStore::fallbackFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool writeFile(const QJsonObject &all)
{
    const QString path = SecretStore::fallbackFilePath();
    makePrivateDir(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcSystem) << "secret store file cannot be opened";
        return false;
    }
    f.setPermissions(kPrivateFile);
    f.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
    if (!f.commit()) {
        qCWarning(lcSystem) << "secret store file cannot be written";
        return false;
    }
    QFile::setPermissions(path, kPrivateFile);
    return true;
}

std::optional<QString> fileRead(const QString &key)
{
    QMutexLocker lock(&fileMutex());
    const QJsonObject all = readFile();
    const auto it = all.constFind(key);
    if (it == all.constEnd() || !it->isString())
        return std::nullopt;
    return it->toString();
}

bool fileWrite(const QString &key, const QString &value)
{
    QMutexLocker lock(&fileMutex());
    QJsonObject all = readFile();
    all.insert(key, value);
    return writeFile(all);
}

bool fileRemove(const QString &key)
{
    QMutexLocker lock(&fileMutex());
    QJsonObject all = readFile();
    if (!all.contains(key))
        return true;
    all.remove(key);
    return writeFile(all);
}

std::optional<QString> keychainRead(const QString &key, bool *failed)
{
    QKeychain::ReadPasswordJob job(serviceName());
    job.setKey(key);
    if (!runJob(job)) {
        *failed = true;
        return std::nullopt;
    }
    if (job.error() == QKeychain::NoError)
        return job.textData();
    *failed = job.error() != QKeychain::EntryNotFound;
    return std::nullopt;
}

bool keychainWrite(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(serviceName());
    job.setKey(key);
    job.setTextData(value);
    return runJob(job) && job.error() == QKeychain::NoError;
}

bool keychainRemove(const QString &key)
{
    QKeychain::DeletePasswordJob job(serviceName());
    job.setKey(key);
    return runJob(job) && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
}

} // namespace

SecretStore::Backend SecretStore::backend()
{
    int b = g_backend.load();
    if (b < 0) {
        const Backend found = secretServiceRunning() ? Backend::Keychain : Backend::File;
        int expected = -1;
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

QString SecretStore::fallbackFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/secrets.json");
}

std::optional<QString> SecretStore::read(const QString &key)
{
    if (key.isEmpty())
        return std::nullopt;
    ensureFoldersOnce();
    if (backend() == Backend::Keychain) {
        bool failed = false;
        if (auto value = keychainRead(key, &failed))
            return value;
        if (failed)
            qCWarning(lcSystem) << "secret store: keychain read failed, trying the private file";
    }
    // Also where a keychain runs: a value written by an earlier headless run.
    return fileRead(key);
}

bool SecretStore::write(const QString &key, const QString &value)
{
    if (key.isEmpty())
        return false;
    ensureFoldersOnce();
    if (backend() == Backend::Keychain) {
        if (keychainWrite(key, value)) {
            fileRemove(key); // no stale copy stays behind
            return true;
        }
        qCWarning(lcSystem) << "secret store: keychain write failed, using the private file";
    }
    return fileWrite(key, value);
}

bool SecretStore::remove(const QString &key)
{
    if (key.isEmpty())
        return false;
    ensureFoldersOnce();
    bool ok = true;
    if (backend() == Backend::Keychain)
        ok = keychainRemove(key);
    return fileRemove(key) && ok;
}

QString SecretStore::readMigrating(const QString &key, const QString &settingsKey)
{
    const std::optional<QString> stored = read(key);
    QSettings settings;
    if (!settingsKey.isEmpty() && settings.contains(settingsKey)) {
        const QString legacy = settings.value(settingsKey).toString();
        if (stored) {
            settings.remove(settingsKey); // the store already holds the secret
        } else if (legacy.isEmpty()) {
            settings.remove(settingsKey);
        } else if (write(key, legacy)) {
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

bool SecretStore::equals(const QString &a, const QString &b)
{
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

void SecretStore::ensurePrivateFolders()
{
    makePrivateDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    makePrivateDir(QFileInfo(QSettings().fileName()).absolutePath());
}

} // namespace secrets
