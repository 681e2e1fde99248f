#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace storage {

// One added or removed item of a sync.
struct SyncChangeEntry
{
    QString name;
    QString group; // M3U channels only
};

} // namespace storage

// Two texts that move by their pointers: a long change list grows in place.
Q_DECLARE_TYPEINFO(storage::SyncChangeEntry, Q_RELOCATABLE_TYPE);

namespace storage {

// The change of one content kind; both lists sorted by name in natural order.
struct SyncTypeDiff
{
    QList<SyncChangeEntry> added;
    QList<SyncChangeEntry> removed;
};

// The change of one whole load.
struct SyncContentDiff
{
    SyncTypeDiff live;
    SyncTypeDiff movies;
    SyncTypeDiff series;
    SyncTypeDiff m3uChannels;
    SyncTypeDiff m3uCategories;

    int totalChangeCount() const;
    bool hasChanges() const { return totalChangeCount() > 0; }
    // Whether the entries are few enough to be listed one by one (1..2000).
    bool isWithinDetailLimit() const { return quint32(totalChangeCount()) - 1u < 2000u; }
};

// What the URL diff knows of one M3U channel (the value of a map keyed by URL).
struct M3uChannelIdentity
{
    QString name;
    QString group;
};

// Comparisons of the stored state (before) with the state about to be written
// (after). Only keys are compared; texts come from the side holding the key.
SyncTypeDiff diffByXtreamIds(const QHash<int, QString> &before, const QHash<int, QString> &after);
SyncTypeDiff diffByUrls(const QHash<QString, M3uChannelIdentity> &before,
                        const QHash<QString, M3uChannelIdentity> &after);
SyncTypeDiff diffByCategoryNames(const QSet<QString> &before, const QSet<QString> &after);

// The id comparison without its sort, and the sort of both lists on its own:
// together the same as diffByXtreamIds, for a caller that sorts while it does
// other work.
SyncTypeDiff diffByXtreamIdsUnsorted(const QHash<int, QString> &before, const QHash<int, QString> &after);
void sortByNaturalNames(SyncTypeDiff &diff);

} // namespace storage

Q_DECLARE_METATYPE(storage::SyncContentDiff)
