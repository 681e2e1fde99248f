#include "storage/SyncDiff.h"

#include "storage/NaturalOrder.h"

#include <algorithm>

namespace storage {

namespace {

// Natural name order; the locale's collator cannot be used for this (its
// numeric mode is ignored under the "C" locale the program runs with).
void sortByNaturalName(QList<SyncChangeEntry> &entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const SyncChangeEntry &a, const SyncChangeEntry &b) { return naturalLess(a.name, b.name); });
}

} // namespace

int SyncContentDiff::totalChangeCount() const
{
    qint32 total = 0;
    for (const SyncTypeDiff *d : {&live, &movies, &series, &m3uChannels, &m3uCategories})
        total += qint32(d->added.size()) + qint32(d->removed.size());
    return total;
}

SyncTypeDiff diffByXtreamIds(const QHash<int, QString> &before, const QHash<int, QString> &after)
{
    SyncTypeDiff diff;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append({it.value(), QString()});
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append({it.value(), QString()});
    }
    sortByNaturalName(diff.added);
    sortByNaturalName(diff.removed);
    return diff;
}

SyncTypeDiff diffByUrls(const QHash<QString, M3uChannelIdentity> &before,
                        const QHash<QString, M3uChannelIdentity> &after)
{
    SyncTypeDiff diff;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append({it.value().name, it.value().group});
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append({it.value().name, it.value().group});
    }
    sortByNaturalName(diff.added);
    sortByNaturalName(diff.removed);
    return diff;
}

SyncTypeDiff diffByCategoryNames(const QSet<QString> &before, const QSet<QString> &after)
{
    SyncTypeDiff diff;
    for (const QString &name : after) {
        if (!before.contains(name))
            diff.added.append({name, QString()});
    }
    for (const QString &name : before) {
        if (!after.contains(name))
            diff.removed.append({name, QString()});
    }
    sortByNaturalName(diff.added);
    sortByNaturalName(diff.removed);
    return diff;
}

} // namespace storage
