/*
 * Serves rows to a view in growing batches pulled from a source callback, and maps item keys and
 * image URLs back to row numbers so that a change signals single cells. setSource resets the model
 * and loads the first batch; after that the view drives loading through canFetchMore and
 * fetchMore. Both paths end in fetchBatch, which appends rows and fills the two lookup tables.
 * Rows are appended or dropped all together, which keeps the stored row numbers valid.
 */
#include "ui/pages/browse/ContentModel.h"

#include "core/log/LogCategories.h"
#include "imagecache/Service.h"

#include <algorithm>

namespace xui {

ContentModel::ContentModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Passing this as the context ends the connection with the model. The image itself is ignored:
    // the URL is enough to make views read the cell again.
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &, imagecache::Kind) { notifyImageReady(url); });
}

int ContentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool ContentModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_rows.size() < m_total;
}

void ContentModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // The first batch is already counted, so the sizes after 40 run 60, 70, 80, 90, 100 and then
    // stay at 100.
    fetchBatch(std::min(kBatchBase + kBatchStep * m_batchesLoaded, kBatchCap));
}

QVariant ContentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_rows.size())
        return QVariant();
    const storage::ContentRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case NumRole:
        return row.num;
    case IdRole:
        return row.id;
    case KindRole:
        return row.kind;
    case IconRole:
        return row.icon;
    case RatingRole:
        return row.rating;
    case FavoriteRole:
        // The flag comes from the hash, not from the row, and is false until setFavorite stores
        // one. setSource empties the hash, so flags have to be set after it.
        return m_favorites.value(favoriteKey(row.kind, row.id), false);
    case AddedRole:
        return row.added;
    default:
        return QVariant();
    }
}

void ContentModel::resetState()
{
    // Both lookup tables hold positions in m_rows and must be emptied with it. Callers wrap this
    // in a model reset.
    m_rows.clear();
    m_favorites.clear();
    m_rowsByIcon.clear();
    m_rowByKey.clear();
}

void ContentModel::setSource(Source source, int total)
{
    beginResetModel();
    resetState();
    m_source = std::move(source);
    m_total = std::max(total, 0);
    m_batchesLoaded = 0;
    endResetModel();
    // Runs after endResetModel because it announces its rows as an insertion, which must not be
    // nested in a reset.
    fetchBatch(kFirstBatch);
}

void ContentModel::setRows(const QList<storage::ContentRow> &rows)
{
    const int count = int(rows.size());
    // The lambda keeps its own copy of the list, so later changes to the caller's list do not
    // reach the model.
    setSource([rows](int offset, int limit) { return rows.mid(offset, limit); }, count);
}

void ContentModel::clearRows()
{
    if (m_rows.isEmpty() && m_total == 0)
        return;
    beginResetModel();
    resetState();
    m_source = nullptr;
    m_total = 0;
    m_batchesLoaded = 0;
    endResetModel();
}

void ContentModel::fetchBatch(int wanted)
{
    if (!m_source)
        return;
    const int loaded = int(m_rows.size());
    const int remaining = m_total - loaded;
    if (remaining <= 0)
        return;
    const int limit = std::min(wanted, remaining);
    const QList<storage::ContentRow> batch = m_source(loaded, limit);
    if (batch.isEmpty()) {
        // An empty answer to a request for no rows says nothing about the end of the data, so the
        // total is kept then.
        if (wanted >= 1) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("fetchMore empty batch offset=%1 wanted=%2").arg(loaded).arg(limit);
            // The table shrank since it was counted (a sync ran in between):
            // what is loaded is all there is, so the views stop asking.
            m_total = loaded;
        }
        return;
    }
    const int n = int(batch.size());
    beginInsertRows(QModelIndex(), loaded, loaded + n - 1);
    for (int i = 0; i < n; ++i) {
        const storage::ContentRow &row = batch.at(i);
        if (!row.icon.isEmpty())
            m_rowsByIcon.insert(row.icon, loaded + i);
        const QString key = favoriteKey(row.kind, row.id);
        if (!m_rowByKey.contains(key))
            m_rowByKey.insert(key, loaded + i);
        m_rows.append(row);
    }
    // Counted before endInsertRows, whose signal may make a view fetch again at once; that fetch
    // then picks its size from the new count.
    ++m_batchesLoaded;
    endInsertRows();
}

storage::ContentRow ContentModel::rowAt(int i) const
{
    if (i < 0 || i >= m_rows.size())
        return storage::ContentRow();
    return m_rows.at(i);
}

int ContentModel::findIndexByXtreamId(const QString &kind, int id) const
{
    return m_rowByKey.value(favoriteKey(kind, id), -1);
}

void ContentModel::setFavorite(const QString &kind, int id, bool favorite)
{
    // Stored even when the item is not loaded yet: data() finds the flag once its row arrives, and
    // no signal is needed until then.
    m_favorites.insert(favoriteKey(kind, id), favorite);
    const int row = findIndexByXtreamId(kind, id);
    if (row < 0)
        return;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {FavoriteRole});
}

bool ContentModel::isFavorite(const QString &kind, int id) const
{
    return m_favorites.value(favoriteKey(kind, id), false);
}

QString ContentModel::favoriteKey(const QString &kind, int id)
{
    return kind + QLatin1Char('|') + QString::number(id);
}

void ContentModel::notifyImageReady(const QString &url)
{
    if (url.isEmpty())
        return;
    const int loaded = int(m_rows.size());
    // Equal keys are adjacent in a QMultiHash, so starting at the first match visits each row that
    // shares this poster and stops at the next key.
    for (auto it = m_rowsByIcon.constFind(url); it != m_rowsByIcon.cend() && it.key() == url; ++it) {
        if (it.value() < loaded) {
            const QModelIndex cell = index(it.value(), 0);
            emit dataChanged(cell, cell, {IconRole});
        }
    }
}

} // namespace xui
