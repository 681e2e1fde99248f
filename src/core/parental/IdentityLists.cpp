#include "core/parental/IdentityLists.h"

#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace parental::identity_lists {
namespace {

QString listKey(const char *root, const QString &publicId, bool api)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(root), publicId, api ? QStringLiteral("api") : QStringLiteral("m3u"));
}

// Sets built from the stored lists, valid for one settings epoch.
struct SetCache
{
    QMutex mutex;
    quint64 epoch = 0;
    QHash<QString, QSet<QString>> sets;
};

SetCache &setCache()
{
    static SetCache c;
    return c;
}

} // namespace

bool contains(const char *root, const QString &publicId, bool api, const QString &identity)
{
    if (publicId.isEmpty() || identity.isEmpty())
        return false;
    if (!util::acceptPublicId(publicId, root))
        return false;
    const QString key = listKey(root, publicId, api);
    const quint64 epoch = config::settingsEpoch();
    SetCache &c = setCache();
    QMutexLocker lock(&c.mutex);
    if (c.epoch != epoch) {
        c.sets.clear();
        c.epoch = epoch;
    }
    auto it = c.sets.constFind(key);
    if (it == c.sets.constEnd()) {
        const QStringList stored = config::cachedSetting(key).toStringList();
        it = c.sets.insert(key, QSet<QString>(stored.cbegin(), stored.cend()));
    }
    return it->contains(identity);
}

void set(const char *root, const QString &publicId, bool api, const QString &identity, bool present)
{
    if (publicId.isEmpty() || identity.isEmpty())
        return;
    if (!util::acceptPublicId(publicId, root))
        return;
    const QString key = listKey(root, publicId, api);
    {
        QSettings s;
        QStringList stored = s.value(key).toStringList();
        const bool has = stored.contains(identity);
        if (present == has)
            return; // already as wanted: nothing is written
        if (present)
            stored.append(identity);
        else
            stored.removeAll(identity);
        if (stored.isEmpty())
            s.remove(key);
        else
            s.setValue(key, stored);
    }
    config::bumpSettingsGeneration();
}

QStringList list(const char *root, const QString &publicId, bool api)
{
    if (!util::acceptPublicId(publicId, root))
        return {};
    return QSettings().value(listKey(root, publicId, api)).toStringList();
}

void clearRoot(const char *root)
{
    {
        QSettings s;
        s.remove(QLatin1String(root));
    }
    config::bumpSettingsGeneration();
}

void clearPlaylist(const char *root, const QString &publicId)
{
    if (!util::acceptPublicId(publicId, root))
        return;
    {
        QSettings s;
        s.remove(QStringLiteral("%1/%2").arg(QLatin1String(root), publicId));
    }
    config::bumpSettingsGeneration();
}

} // namespace parental::identity_lists
