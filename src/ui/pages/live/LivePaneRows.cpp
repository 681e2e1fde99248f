// The live pane's channel list: the rows of a category or of every live
// channel, the first ones at once and the rest in chunks, the search filter,
// channel logos, activation and reveal.
#include "ui/pages/live/LivePane.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LiveProgrammeData.h"

#include <QScrollBar>

namespace xui {

using namespace LiveChannelRole;

namespace {

bool hasDirectSource(const storage::ContentRow &row)
{
    return row.directSource && !row.directSource->trimmed().isEmpty();
}

} // namespace

bool LivePane::matchesFilter(const storage::ContentRow &row) const
{
    const QString needle = m_filterText.trimmed();
    return needle.isEmpty() || row.name.contains(needle, Qt::CaseInsensitive);
}

void LivePane::renderCategory(const storage::CategoryRow &category)
{
    m_currentCategory = category;
    m_searchedText.clear();
    m_categoryReadAwaited = 0;
    m_revealAwaited = 0;
    if (category.id == -1) {
        renderLiveAll();
        return;
    }
    m_allPaging = false;
    if (!m_db) {
        renderContent({});
        return;
    }
    // A big category shows its first rows (or their matches of the filter)
    // from a short read at once; the whole category and the guide table
    // follow from the worker.
    const QList<storage::ContentRow> first =
        m_db->contentFor(category.id, QStringLiteral("live"), storage::ContentSort(0), 0, kFirstRows);
    const int total = first.size() < kFirstRows ? int(first.size())
                                                : m_db->contentCountFor(category.id, QStringLiteral("live"));
    m_categoryTotal = total;
    if (m_filterText.trimmed().isEmpty()) {
        showFirstRows(first, total);
    } else {
        m_categoryRowsComplete = total <= first.size();
        renderContent(first);
        updateLiveSearchPlaceholder(total);
    }
    if (total > first.size()) {
        m_categoryRowsComplete = false;
        if (!m_db->dbPath().isEmpty()) {
            m_categoryReadAwaited = ++m_categoryReads;
            readWorker()->readCategory(m_db->dbPath(), m_categoryReadAwaited, category.id,
                                       QStringLiteral("live"), m_db->parentalHidden());
            return;
        }
        // A database without a file of its own is read here.
        const quint64 generation = m_renderGeneration;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_renderGeneration)
                completeCategoryRows();
        });
    }
}

// The first rows of a render, with the programme on air read for them alone.
void LivePane::showFirstRows(const QList<storage::ContentRow> &first, int total)
{
    m_categoryRows = first;
    m_categoryRowsComplete = true;
    resetLiveListState();
    updateLiveSearchPlaceholder(total);
    useLazyEpgCache();
    beginFavoriteKeysBatch();
    for (const storage::ContentRow &row : first)
        appendLiveChannel(row);
    resumeListUpdates();
    if (m_showEpgOnCards && !m_progressTimer.isActive())
        m_progressTimer.start();
    updateNowNextEpg();
    reapplyActiveLiveIcon();
}

// The rest of a category shown by its first rows, read here: for a database
// without a file of its own, or when the worker could not read the file.
void LivePane::completeCategoryRows()
{
    if (m_categoryRowsComplete || !m_db || m_currentCategory.id == -1)
        return;
    takeCategoryRows(
        m_db->contentFor(m_currentCategory.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1));
}

// Every row of the category shown by its first rows: kept for the filter,
// the guide table read whole, the rows after the first ones that the filter
// keeps queued behind the ones still to be placed.
void LivePane::takeCategoryRows(const QList<storage::ContentRow> &rows)
{
    const qsizetype known = m_categoryRows.size();
    m_categoryRows = rows;
    m_categoryRowsComplete = true;
    requestOnAirTable();
    for (qsizetype i = known; i < rows.size(); ++i) {
        if (matchesFilter(rows.at(i)))
            m_pendingRows.append(rows.at(i));
    }
    if (!m_pendingRows.isEmpty())
        m_chunkTimer.start();
    reapplyActiveLiveIcon();
}

// A channel asked to be revealed while the rest of its category was still
// being read by the worker: revealed now that the rows are in.
void LivePane::revealAwaitedChannel()
{
    if (const int streamId = std::exchange(m_revealAwaited, 0))
        revealChannel(streamId);
}

// Every live channel. Without a filter the list pages through the playlist
// 1000 rows at a time as it is scrolled; with one, the whole playlist is
// searched, so a match beyond the pages already read is found too: the
// first matches show at once, the rest follow one event-loop turn later.
void LivePane::renderLiveAll()
{
    if (!m_list || !m_db)
        return;
    resetLiveListState();
    resumeListUpdates();
    m_allTotal = m_db->contentCountFor(-1, QStringLiteral("live"));
    m_allLoaded = 0;
    updateLiveSearchPlaceholder(m_allTotal);
    const QString needle = m_filterText.trimmed();
    m_searchedText.clear();
    if (needle.isEmpty()) {
        requestOnAirTable();
        m_allPaging = true;
        fetchNextLiveAllBatch(kAllPageSize);
    } else {
        m_allPaging = false;
        useLazyEpgCache();
        m_searchedText = needle;
        if (m_db->dbPath().isEmpty()) {
            searchLiveHere();
        } else {
            // The worker finds every match on its own connection (the first
            // search of a playlist also copies every name there).
            SearchRequest request;
            request.generation = ++m_liveSearchGeneration;
            request.query = needle;
            request.limit = -1;
            request.filter = m_db->parentalHidden();
            request.kinds = QStringList{QStringLiteral("live")};
            m_liveSearchRender = m_renderGeneration;
            readWorker()->search(m_db->dbPath(), request);
        }
    }
    updateNowNextEpg();
    m_progressTimer.start();
}

// The first matches of the filter of all channels read here, the rest one
// event-loop turn later: for a database without a file of its own, or when
// the worker could not read the file.
void LivePane::searchLiveHere()
{
    const QList<storage::ContentRow> first =
        m_db->searchContent(m_searchedText, QStringLiteral("live"), kFirstRows);
    beginFavoriteKeysBatch();
    suspendListUpdates();
    for (const storage::ContentRow &row : first)
        appendLiveChannel(row);
    resumeListUpdates();
    if (first.size() == kFirstRows) {
        const quint64 generation = m_renderGeneration;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_renderGeneration)
                completeLiveSearch();
        });
    }
}

// Every match of the filter of all channels, found by the worker: the first
// rows at once, the rest by the chunk timer.
void LivePane::takeLiveSearch(const SearchOutcome &outcome)
{
    if (outcome.generation != m_liveSearchGeneration || m_liveSearchRender != m_renderGeneration ||
        m_currentCategory.id != -1 || m_searchedText.isEmpty() || !m_rows.isEmpty())
        return; // another render or another text has taken over
    if (!outcome.ok) {
        searchLiveHere();
        return;
    }
    const int first = int(std::min<qsizetype>(kFirstRows, outcome.live.size()));
    beginFavoriteKeysBatch();
    suspendListUpdates();
    for (int i = 0; i < first; ++i)
        appendLiveChannel(outcome.live.at(i));
    resumeListUpdates();
    if (outcome.live.size() > first) {
        requestOnAirTable();
        m_pendingRows = outcome.live.mid(first);
        m_chunkTimer.start();
    }
    updateNowNextEpg();
}

void LivePane::completeLiveSearch()
{
    if (!m_db || m_currentCategory.id != -1 || m_searchedText.isEmpty())
        return;
    const QList<storage::ContentRow> all = m_db->searchContent(m_searchedText, QStringLiteral("live"), -1);
    requestOnAirTable();
    m_pendingRows = all.mid(m_rows.size());
    if (!m_pendingRows.isEmpty())
        m_chunkTimer.start();
}

void LivePane::fetchNextLiveAllBatch(int count)
{
    if (!m_allPaging || !m_list || !m_db || m_allLoaded >= m_allTotal)
        return;
    const QList<storage::ContentRow> page =
        m_db->contentFor(-1, QStringLiteral("live"), storage::ContentSort(0), m_allLoaded,
                         std::min(count, m_allTotal - m_allLoaded));
    if (page.isEmpty()) {
        m_allPaging = false;
        return;
    }
    beginFavoriteKeysBatch();
    suspendListUpdates();
    for (const storage::ContentRow &row : page) {
        if (matchesFilter(row))
            appendLiveChannel(row);
    }
    resumeListUpdates();
    m_allLoaded += int(page.size());
}

void LivePane::onScrollValueChanged(int value)
{
    QScrollBar *bar = m_list->verticalScrollBar();
    if (m_allPaging && bar->maximum() > 0 && double(value) / double(bar->maximum()) >= 0.85 &&
        m_allLoaded < m_allTotal)
        fetchNextLiveAllBatch(kAllPageSize);
}

void LivePane::renderContent(const QList<storage::ContentRow> &rows)
{
    if (!m_list)
        return;
    m_categoryRows = rows;
    resetLiveListState();
    updateLiveSearchPlaceholder(int(rows.size()));
    QList<storage::ContentRow> matches;
    if (m_filterText.trimmed().isEmpty()) {
        matches = rows;
    } else {
        for (const storage::ContentRow &row : rows) {
            if (matchesFilter(row))
                matches.append(row);
        }
    }
    // The rows placed read their own programme until the worker's table of
    // every channel is in; a category still being read asks for the table
    // when its rows are.
    useLazyEpgCache();
    if (m_categoryRowsComplete)
        requestOnAirTable();
    beginFavoriteKeysBatch();
    const int first = int(std::min<qsizetype>(kFirstRows, matches.size()));
    for (int i = 0; i < first; ++i)
        appendLiveChannel(matches.at(i));
    resumeListUpdates();
    m_pendingRows.append(matches.mid(first));
    if (m_showEpgOnCards && !m_progressTimer.isActive())
        m_progressTimer.start();
    if (!m_pendingRows.isEmpty())
        m_chunkTimer.start();
    updateNowNextEpg();
    reapplyActiveLiveIcon();
}

void LivePane::resetLiveListState()
{
    ++m_renderGeneration;
    m_chunkTimer.stop();
    m_progressTimer.stop();
    m_pendingRows.clear();
    clearLiveIconPending();
    if (!m_list)
        return;
    suspendListUpdates();
    m_list->clear();
    m_list->verticalScrollBar()->setValue(0);
    m_rows.clear();
    m_delegate->setPressedRow(-1);
    m_delegate->clearActiveChannel();
}

void LivePane::streamNextLiveChunk()
{
    if (!m_list || m_pendingRows.isEmpty()) {
        m_chunkTimer.stop();
        return;
    }
    beginFavoriteKeysBatch();
    suspendListUpdates();
    const int take = int(std::min<qsizetype>(kChunkRows, m_pendingRows.size()));
    for (int i = 0; i < take; ++i)
        appendLiveChannel(m_pendingRows.at(i));
    m_pendingRows.remove(0, take);
    resumeListUpdates();
    if (m_pendingRows.isEmpty())
        m_chunkTimer.stop();
}

void LivePane::appendLiveChannel(const storage::ContentRow &row)
{
    if (!m_list)
        return;
    auto *item = new QListWidgetItem(row.name);
    item->setData(NumRole, row.num);
    item->setData(StreamIdRole, row.id);
    item->setData(IconUrlRole, row.icon);
    item->setData(EpgChannelIdRole, row.epgChannelId);
    item->setData(FavoriteRole, m_favoriteIds.contains(row.id));
    item->setData(DirectSourceRole, hasDirectSource(row));
    std::optional<storage::EpgProgrammeRow> onAir;
    if (m_showEpgOnCards && !row.epgChannelId.isEmpty())
        onAir = programmeOnAir(row.epgChannelId);
    setProgrammeOnAir(item, onAir ? &*onAir : nullptr);
    m_list->addItem(item);
    m_rows.append(row);
    if (!row.icon.isEmpty()) {
        imagecache::Service *cache = imagecache::Service::instance();
        const QImage image = cache->tryGet(row.icon, imagecache::Kind::Icon);
        if (image.isNull()) {
            m_pendingIcons[row.icon].append(item);
            cache->fetch(row.icon, imagecache::Kind::Icon);
        } else {
            applyLiveIcon(item, image);
        }
    }
}

void LivePane::beginFavoriteKeysBatch()
{
    m_favoriteIds = m_db ? m_db->favoriteKeys(QStringLiteral("live")) : QSet<int>();
}

void LivePane::applyLiveIcon(QListWidgetItem *item, const QImage &image) const
{
    if (item && !image.isNull())
        item->setData(LogoRole, image);
}

void LivePane::clearLiveIconPending()
{
    m_pendingIcons.clear();
}

void LivePane::onImageReady(const QString &url, const QImage &image)
{
    const auto it = m_pendingIcons.find(url);
    if (it == m_pendingIcons.end())
        return;
    const QList<QListWidgetItem *> items = it.value();
    m_pendingIcons.erase(it);
    if (image.isNull())
        return;
    for (QListWidgetItem *item : items) {
        if (m_list && m_list->row(item) >= 0)
            applyLiveIcon(item, image);
    }
}

void LivePane::onFilterChanged(const QString &text)
{
    m_filterText = text;
    if (m_currentCategory.id == -1) {
        renderLiveAll();
        return;
    }
    // While the worker reads the rest of the category the filter runs over
    // the rows known so far; the matches among the rest are added when the
    // answer comes.
    if (!m_categoryRowsComplete && m_db && m_categoryReadAwaited == 0) {
        m_categoryRows =
            m_db->contentFor(m_currentCategory.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
        m_categoryRowsComplete = true;
    }
    renderContent(m_categoryRows);
    if (!m_categoryRowsComplete)
        updateLiveSearchPlaceholder(m_categoryTotal);
}

void LivePane::onItemActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    const int num = item->data(NumRole).toInt();
    for (const storage::ContentRow &row : std::as_const(m_rows)) {
        if (row.num != num)
            continue;
        qCInfo(lcPlayer()).noquote()
            << QStringLiteral("channel opened name=%1").arg(util::logValue(row.name));
        bindLiveRow(row);
        const storage::ContentRow copy = row;
        QTimer::singleShot(0, this, [this, copy] { emit contentSelected(copy); });
        return;
    }
}

void LivePane::revealChannel(int streamId)
{
    if (streamId <= 0 || !m_list)
        return;
    if (tryRevealNow(streamId))
        return;
    if (!m_categoryRowsComplete && m_categoryReadAwaited != 0) {
        // The worker is reading the rest of the category: the channel is
        // revealed when its answer is in.
        m_revealAwaited = streamId;
        qCInfo(lcUi()).noquote() << QStringLiteral("reveal awaits the category xtreamId=%1").arg(streamId);
        return;
    }
    if (!m_categoryRowsComplete)
        completeCategoryRows();
    else if (m_currentCategory.id == -1 && !m_searchedText.isEmpty() && m_pendingRows.isEmpty() &&
             m_rows.size() == kFirstRows)
        completeLiveSearch();
    if (m_pendingRows.isEmpty())
        return;
    qCInfo(lcUi()).noquote() << QStringLiteral("reveal flush up to xtreamId=%1").arg(streamId);
    beginFavoriteKeysBatch();
    suspendListUpdates();
    while (!m_pendingRows.isEmpty()) {
        const storage::ContentRow row = m_pendingRows.takeFirst();
        appendLiveChannel(row);
        if (row.id == streamId)
            break;
    }
    resumeListUpdates();
    if (m_pendingRows.isEmpty())
        m_chunkTimer.stop();
    tryRevealNow(streamId);
}

bool LivePane::tryRevealNow(int streamId)
{
    if (!m_list || m_list->count() == 0)
        return false;
    int num = 0;
    for (const storage::ContentRow &row : std::as_const(m_rows)) {
        if (row.id == streamId) {
            num = row.num;
            break;
        }
    }
    if (num == 0)
        return false;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->data(NumRole).toInt() == num) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            qCInfo(lcUi()).noquote() << QStringLiteral("channel revealed xtreamId=%1").arg(streamId);
            return true;
        }
    }
    return false;
}

} // namespace xui
