#include "storage/SyncDiff.h"

#include "storage/NaturalOrder.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace storage {

namespace {

// Natural name order; the locale's collator cannot be used for this (its
// numeric mode is ignored under the "C" locale the program runs with). Keys are
// computed once per entry into one buffer, and their first eight bytes are
// kept as a number that settles most comparisons without touching the buffer,
// so a first sync of 200k titles sorts quickly.
void sortByNaturalName(QList<SyncChangeEntry> &entries)
{
    if (entries.size() < 2)
        return;
    struct Keyed
    {
        quint64 prefix; // first eight key bytes, big-endian, zero-padded
        quint32 offset;
        quint32 length;
        qsizetype index;
    };
    std::string arena;
    arena.reserve(size_t(entries.size()) * 24);
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const size_t offset = arena.size();
        appendNaturalSortKey(entries.at(i).name, arena);
        const size_t length = arena.size() - offset;
        quint64 prefix = 0;
        for (size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < length ? quint8(arena[offset + b]) : 0u);
        keyed.push_back({prefix, quint32(offset), quint32(length), i});
    }
    const char *base = arena.data();
    std::sort(keyed.begin(), keyed.end(), [&entries, base](const Keyed &a, const Keyed &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const quint32 common = std::min(a.length, b.length);
        if (common > 8) {
            if (const int c = std::memcmp(base + a.offset + 8, base + b.offset + 8, common - 8))
                return c < 0;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return QString::compare(entries.at(a.index).name, entries.at(b.index).name, Qt::CaseSensitive) < 0;
    });
    QList<SyncChangeEntry> sorted;
    sorted.reserve(entries.size());
    for (const Keyed &k : keyed)
        sorted.append(std::move(entries[k.index]));
    entries = std::move(sorted);
}

// Sorts both lists; two long lists are sorted at the same time, the added
// one on a helper thread (the entries are plain values, each list is touched
// by one thread only).
void sortBoth(SyncTypeDiff &diff)
{
    constexpr qsizetype kParallelFrom = 20000;
    if (diff.added.size() >= kParallelFrom && diff.removed.size() >= kParallelFrom) {
        std::thread helper([&diff] { sortByNaturalName(diff.added); });
        sortByNaturalName(diff.removed);
        helper.join();
        return;
    }
    sortByNaturalName(diff.added);
    sortByNaturalName(diff.removed);
}

} // namespace

int SyncContentDiff::totalChangeCount() const
{
    qint32 total = 0;
    for (const SyncTypeDiff *d : {&live, &movies, &series, &m3uChannels, &m3uCategories})
        total += qint32(d->added.size()) + qint32(d->removed.size());
    return total;
}

SyncTypeDiff diffByXtreamIdsUnsorted(const QHash<int, QString> &before, const QHash<int, QString> &after)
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
    return diff;
}

void sortByNaturalNames(SyncTypeDiff &diff)
{
    sortBoth(diff);
}

SyncTypeDiff diffByXtreamIds(const QHash<int, QString> &before, const QHash<int, QString> &after)
{
    SyncTypeDiff diff = diffByXtreamIdsUnsorted(before, after);
    sortBoth(diff);
    return diff;
}

SyncTypeDiff diffByUrls(const QHash<QString, M3uChannelIdentity> &before,
                        const QHash<QString, M3uChannelIdentity> &after)
{
    SyncTypeDiff diff;
    // At least this many keys are new (or gone): the whole list of a first
    // import is sized at once, and a list is never sized beyond its entries.
    diff.added.reserve(std::max<qsizetype>(0, after.size() - before.size()));
    diff.removed.reserve(std::max<qsizetype>(0, before.size() - after.size()));
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append({it.value().name, it.value().group});
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append({it.value().name, it.value().group});
    }
    sortBoth(diff);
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
    sortBoth(diff);
    return diff;
}

} // namespace storage
