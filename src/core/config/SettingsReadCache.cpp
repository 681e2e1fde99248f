#include "core/config/SettingsReadCache.h"

#include "core/util/FileStamp.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSettings>

#include <memory>

namespace config {
namespace {

// What decides which file a default settings object opens.
struct StoreIdentity
{
    QByteArray home;
    QByteArray configHome;
    QString organization;
    QString application;
    int format = -1;

    bool operator==(const StoreIdentity &) const = default;

    static StoreIdentity current()
    {
        StoreIdentity id;
        id.home = qgetenv("HOME");
        id.configHome = qgetenv("XDG_CONFIG_HOME");
        id.organization = QCoreApplication::organizationName();
        id.application = QCoreApplication::applicationName();
        id.format = int(QSettings::defaultFormat());
        return id;
    }
};

struct Reader
{
    QMutex mutex; // guards everything below; QSettings objects are not thread-safe
    StoreIdentity identity;
    // Only ever read from (and synced), so it never posts events to itself
    // and may be used from any thread under the mutex.
    std::unique_ptr<QSettings> settings;
    QByteArray filePath;
    util::FileStamp file;
};

// Deliberately never destroyed: readers may still run while static objects
// are torn down at process exit.
Reader &reader()
{
    static Reader *r = new Reader;
    return *r;
}

// Makes the reader current; the caller holds the mutex.
QSettings &currentLocked(Reader &r)
{
    const StoreIdentity identity = StoreIdentity::current();
    if (!r.settings || !(identity == r.identity)) {
        r.settings = std::make_unique<QSettings>();
        r.identity = identity;
        r.filePath = QFile::encodeName(r.settings->fileName());
        r.file = util::fileStampOf(r.filePath);
        return *r.settings;
    }
    const util::FileStamp now = util::fileStampOf(r.filePath);
    if (!(now == r.file)) {
        // Written by another process (or flushed by this one): reload.
        r.settings->sync();
        r.file = util::fileStampOf(r.filePath);
    }
    return *r.settings;
}

} // namespace

QVariant cachedSetting(const QString &key)
{
    Reader &r = reader();
    QMutexLocker lock(&r.mutex);
    return currentLocked(r).value(key);
}

QList<QVariant> cachedSettings(const QStringList &keys)
{
    Reader &r = reader();
    QMutexLocker lock(&r.mutex);
    const QSettings &settings = currentLocked(r);
    QList<QVariant> out;
    out.reserve(keys.size());
    for (const QString &key : keys)
        out << settings.value(key);
    return out;
}

} // namespace config
