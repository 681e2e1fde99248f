#include "core/parental/IdentityLists.h"

#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace parental::identity_lists {
namespace {

// Shorter lists are searched as they are.
constexpr qsizetype kSetThreshold = 16;

QString listKey(const char *root, const QString &publicId, bool api)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(root), publicId, api ? QStringLiteral("api") : QStringLiteral("m3u"));
}

// Sets built from the stored lists, so that a check over a long list costs a
// hash look-up. Each set keeps the list it was built from: Qt's lists share
// their data until one is changed, and the kept copy holds that data alive, so
// a stored list that still shares it is the very same, unchanged list. Any
// write, through whatever settings object, stores a list of its own and the
// set is rebuilt; a check can never answer from an older list.
struct BuiltSet
{
    QStringList source;
    QSet<QString> members;
};

struct SetCache
{
    QMutex mutex;
    QHash<QString, BuiltSet> sets;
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
    const QStringList stored = config::cachedSetting(key).toStringList();
    if (stored.size() < kSetThreshold)
        return stored.contains(identity);
    SetCache &c = setCache();
    QMutexLocker lock(&c.mutex);
    BuiltSet &built = c.sets[key];
    if (!built.source.isSharedWith(stored)) {
        built.source = stored;
        built.members = QSet<QString>(stored.cbegin(), stored.cend());
    }
    return built.members.contains(identity);
}

void set(const char *root, const QString &publicId, bool api, const QString &identity, bool present)
{
    if (publicId.isEmpty() || identity.isEmpty())
        return;
    if (!util::acceptPublicId(publicId, root))
        return;
    const QString key = listKey(root, publicId, api);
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

void setMany(const char *root, const QString &publicId, bool api, const QStringList &identities, bool present)
{
    if (publicId.isEmpty() || identities.isEmpty())
        return;
    if (!util::acceptPublicId(publicId, root))
        return;
    const QString key = listKey(root, publicId, api);
    QSettings s;
    const QStringList stored = s.value(key).toStringList();
    QSet<QString> members(stored.cbegin(), stored.cend());
    QStringList next;
    if (present) {
        next = stored;
        for (const QString &identity : identities) {
            if (!identity.isEmpty() && !members.contains(identity)) {
                members.insert(identity);
                next.append(identity);
            }
        }
    } else {
        const QSet<QString> drop(identities.cbegin(), identities.cend());
        for (const QString &identity : stored) {
            if (!drop.contains(identity))
                next.append(identity);
        }
    }
    if (next == stored)
        return; // already as wanted: nothing is written
    if (next.isEmpty())
        s.remove(key);
    else
        s.setValue(key, next);
}

QStringList list(const char *root, const QString &publicId, bool api)
{
    if (!util::acceptPublicId(publicId, root))
        return {};
    return QSettings().value(listKey(root, publicId, api)).toStringList();
}

void clearRoot(const char *root)
{
    QSettings s;
    s.remove(QLatin1String(root));
}

void clearPlaylist(const char *root, const QString &publicId)
{
    if (!util::acceptPublicId(publicId, root))
        return;
    QSettings s;
    s.remove(QStringLiteral("%1/%2").arg(QLatin1String(root), publicId));
}

} // namespace parental::identity_lists
