#pragma once

#include "storage/ContentRecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMultiHash>

#include <functional>

namespace xui {

// The list model behind every poster grid: rows of storage::ContentRow read
// lazily, batch by batch, from a source function with a known total, a
// favourite flag per item, and a repaint of the cells whose poster the shared
// image cache has just delivered. It never touches the database itself: the
// grid pane hands it a source that does. Owned by its pane; GUI thread only
// (the source runs synchronously inside fetchBatch).
class ContentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Item roles; the numbers are fixed because the views and the sort proxy
    // use them.
    enum Role : int {
        NumRole = Qt::UserRole + 1, // 257
        IdRole,                     // 258
        KindRole,                   // 259
        NameRole,                   // 260
        IconRole,                   // 261
        RatingRole,                 // 262
        FavoriteRole,               // 263
        AddedRole,                  // 264
    };

    using Source = std::function<QList<storage::ContentRow>(int offset, int limit)>;

    static constexpr int kFirstBatch = 40;
    static constexpr int kBatchBase = 50;
    static constexpr int kBatchStep = 10;
    static constexpr int kBatchCap = 100;

    explicit ContentModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

    // Replaces the source (forgetting rows, favourites and the icon index)
    // and loads the first batch of 40 rows. A negative total counts as 0.
    void setSource(Source source, int total);
    // Serves a list already in memory, still batch by batch.
    void setRows(const QList<storage::ContentRow> &rows);
    // Forgets everything; signals no reset when there was nothing.
    void clearRows();
    // Appends the next batch of at most `wanted` rows from the source.
    void fetchBatch(int wanted);

    // A copy of a loaded row, or a default row (number 0) out of range.
    storage::ContentRow rowAt(int i) const;
    int findIndexByXtreamId(const QString &kind, int id) const;
    void setFavorite(const QString &kind, int id, bool favorite);
    bool isFavorite(const QString &kind, int id) const;
    static QString favoriteKey(const QString &kind, int id);
    void notifyImageReady(const QString &url);

    int total() const { return m_total; }
    int batchesLoaded() const { return m_batchesLoaded; }
    bool hasSource() const { return bool(m_source); }

private:
    void resetState();

    Source m_source;
    int m_total = 0;
    QList<storage::ContentRow> m_rows;
    QHash<QString, bool> m_favorites;
    QMultiHash<QString, int> m_rowsByIcon;
    // Favourite key of a loaded row to the first loaded row with that key, so
    // a heart toggle finds its cell without a scan of every loaded row.
    QHash<QString, int> m_rowByKey;
    int m_batchesLoaded = 0;
};

} // namespace xui
