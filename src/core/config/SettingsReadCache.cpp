#include "core/config/SettingsReadCache.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include <optional>

#include <sys/stat.h>

namespace config {
namespace {

struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QByteArray &path)
{
    FileStamp s;
    struct stat st;
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    s.mtimeSec = st.st_mtim.tv_sec;
    s.mtimeNsec = st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    return s;
}

struct Cache
{
    QMutex mutex;
    quint64 generation = 0; // bumped by our writers
    quint64 seenGeneration = ~0ULL;
    QByteArray home;
    QByteArray configHome;
    QByteArray filePath;
    FileStamp file;
    quint64 epoch = 1;
    QHash<QString, QVariant> values;
};

Cache &cache()
{
    static Cache c;
    return c;
}

void dropLocked(Cache &c)
{
    c.values.clear();
    ++c.epoch;
}

// Brings the cache up to date with the settings file; the caller holds the mutex.
void refreshLocked(Cache &c)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (c.seenGeneration != c.generation || home != c.home || configHome != c.configHome ||
        c.filePath.isEmpty()) {
        c.home = home;
        c.configHome = configHome;
        c.seenGeneration = c.generation;
        c.filePath = QSettings().fileName().toLocal8Bit();
        c.file = stampOf(c.filePath);
        dropLocked(c);
        return;
    }
    const FileStamp now = stampOf(c.filePath);
    if (!(now == c.file)) {
        c.file = now;
        dropLocked(c);
    }
}

} // namespace

void bumpSettingsGeneration()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    ++c.generation;
}

quint64 settingsEpoch()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    refreshLocked(c);
    return c.epoch;
}

namespace {

QVariant lookupLocked(Cache &c, const QString &key, std::optional<QSettings> &settings)
{
    const auto it = c.values.constFind(key);
    if (it != c.values.constEnd())
        return it.value();
    // Reading under the lock keeps a concurrent bump from being overtaken by a stale value.
    if (!settings)
        settings.emplace();
    const QVariant value = settings->value(key);
    c.values.insert(key, value);
    return value;
}

} // namespace

QVariant cachedSetting(const QString &key)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    refreshLocked(c);
    std::optional<QSettings> settings;
    return lookupLocked(c, key, settings);
}

QList<QVariant> cachedSettings(const QStringList &keys)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    refreshLocked(c);
    std::optional<QSettings> settings;
    QList<QVariant> out;
    out.reserve(keys.size());
    for (const QString &key : keys)
        out << lookupLocked(c, key, settings);
    return out;
}

} // namespace config
