#pragma once

#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

namespace storage {

// The person's writes that storage::UserWriter has not put in the file yet,
// as the reads of PlaylistDb lay them over what the file holds: a page that
// reads right after a write sees it at once. Each write carries its number
// in the writer's order; settle() forgets every write the writer has ended,
// which a read that starts afterwards finds in the file. GUI thread only.
class PendingUserWrites
{
public:
    void settle(quint64 settledNumber);
    bool isEmpty() const;

    // Favourites ------------------------------------------------------------
    void addFavorite(quint64 number, const ContentRow &row); // row.added: when
    void removeFavorite(quint64 number, const QString &type, int xtreamId);
    void clearFavorites(quint64 number);
    // Whether the item is a favourite by the pending writes; empty when they
    // leave it to the file.
    std::optional<bool> isFavorite(const QString &type, int xtreamId) const;
    // The address of a favourite a pending write adds; empty when none does.
    std::optional<QString> favoriteUrl(const QString &type, int xtreamId) const;
    // Whether a pending clear hides every favourite the file holds.
    bool favoritesCleared() const { return m_favoritesCleared != 0; }
    void applyToKeys(const QString &type, QSet<int> &keys) const;
    // Rows of the file (newest first) with the pending writes laid over them.
    void applyToFavorites(const QString &type, QList<ContentRow> &rows) const;

    // Watch progress --------------------------------------------------------
    void saveProgress(quint64 number, const QString &type, int xtreamId, int seriesId,
                      const WatchProgress &progress);
    void clearProgress(quint64 number, const QString &type, int xtreamId);
    void clearSeriesProgress(quint64 number, int seriesId);
    void clearAllProgress(quint64 number);
    // The progress of an item given what the file holds for it (its progress
    // and series), with the pending writes laid over.
    std::optional<WatchProgress> applyToProgress(const QString &type, int xtreamId,
                                                 const std::optional<WatchProgress> &stored,
                                                 int storedSeriesId) const;
    void applyToSeries(int seriesId, QHash<int, WatchProgress> &stored) const;

    // Meta values -----------------------------------------------------------
    void setMeta(quint64 number, const QString &key, const QString &value);
    std::optional<QString> meta(const QString &key) const;

private:
    using Key = QPair<QString, int>; // kind and id
    struct Favorite
    {
        quint64 number = 0;
        std::optional<ContentRow> row; // empty: removed
    };
    struct Progress
    {
        quint64 number = 0;
        std::optional<WatchProgress> progress; // empty: cleared
        int seriesId = 0;
    };
    struct Meta
    {
        quint64 number = 0;
        QString value;
    };

    QHash<Key, Favorite> m_favorites;
    quint64 m_favoritesCleared = 0; // the number of a pending clear, 0: none
    QHash<Key, Progress> m_progress;
    QHash<int, quint64> m_seriesCleared; // series id -> number of the clear
    quint64 m_progressCleared = 0;
    QHash<QString, Meta> m_meta;
};

} // namespace storage
