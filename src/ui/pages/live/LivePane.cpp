// The live pane's frame and its left column: the channel list of a category
// or of every live channel, filled in chunks, with the search filter,
// favourite marks, programme lines, reveal and the clearing operations.
#include "ui/pages/live/LivePane.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/GradientLineEdit.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/LiveChannelRole.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xui {

using namespace LiveChannelRole;

namespace {

bool hasDirectSource(const storage::ContentRow &row)
{
    return row.directSource && !row.directSource->trimmed().isEmpty();
}

} // namespace

LivePane::LivePane(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildLeftColumn();
    buildPlayerColumn();

    layout->addWidget(m_leftColumn);
    layout->addSpacing(16);
    layout->addWidget(m_playerColumn, 4);

    m_chunkTimer.setInterval(kChunkMs);
    connect(&m_chunkTimer, &QTimer::timeout, this, &LivePane::streamNextLiveChunk);
    m_progressTimer.setInterval(kProgressMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &LivePane::tickLiveProgressBars);
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &image) { onImageReady(url, image); });

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    QMetaObject::invokeMethod(
        this, [this] { updateInlinePlayerSize(); }, Qt::QueuedConnection);
}

LivePane::~LivePane() = default;

void LivePane::buildLeftColumn()
{
    m_searchEdit = new GradientLineEdit(this);
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setPlaceholderText(tr("Search live channels"));
    m_searchEdit->setLeadingSearchIcon(14);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setFont(ui::type::bodyMedium());
    theme::applyThemedStyleSheet(m_searchEdit, [] {
        return QStringLiteral(
                   "QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                   "transparent;  color: %1;}")
            .arg(QString::fromUtf8(theme::roles()->textPrimary))
            .arg(6)
            .arg(4);
    });
    connect(m_searchEdit, &QLineEdit::textChanged, this, &LivePane::onFilterChanged);

    m_list = new pane_chrome::GutterListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_delegate = new LiveChannelDelegate(m_list);
    m_delegate->view = m_list;
    m_list->setItemDelegate(m_delegate);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->viewport()->installEventFilter(this);
    theme::applyThemedStyleSheet(m_list, [] {
        return QStringLiteral("QListWidget { background: transparent; border: none; outline: none; }"
                              "QListWidget::item { background: transparent; }"
                              "QListWidget::item:selected { background: transparent; }") +
               theme::subtleScrollbarQss();
    });
    theme::connectAppearance(m_list, [this] { m_list->viewport()->update(); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListWidget::customContextMenuRequested, this, &LivePane::onContextMenuRequested);
    connect(m_list, &QListWidget::itemActivated, this, &LivePane::onItemActivated);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &LivePane::onScrollValueChanged);

    m_listStack = new QStackedWidget(this);
    m_listStack->setAttribute(Qt::WA_TranslucentBackground);
    m_listStack->addWidget(m_list);
    auto *emptyPage = new QWidget(m_listStack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(12);
    emptyLayout->addStretch();
    m_emptyState = new EmptyState(QStringLiteral(":/icons/tv.svg"), QString(), QString(),
                                  EmptyState::Size::Medium, emptyPage);
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_listStack->addWidget(emptyPage);
    m_listStack->setCurrentIndex(0);

    m_leftColumn = new QWidget(this);
    auto *left = new QVBoxLayout(m_leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(8);
    left->addWidget(m_searchEdit);
    left->addWidget(m_listStack, 1);
    m_leftColumn->setFixedWidth(308);
}

QWidget *LivePane::searchField() const
{
    return m_searchEdit;
}

void LivePane::setClockForTesting(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

qint64 LivePane::nowUtc() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

void LivePane::suspendListUpdates()
{
    if (m_updatesSuspended++ == 0)
        m_list->setUpdatesEnabled(false);
}

void LivePane::resumeListUpdates()
{
    if (m_updatesSuspended > 0 && --m_updatesSuspended == 0)
        m_list->setUpdatesEnabled(true);
}

bool LivePane::matchesFilter(const storage::ContentRow &row) const
{
    const QString needle = m_filterText.trimmed();
    return needle.isEmpty() || row.name.contains(needle, Qt::CaseInsensitive);
}

void LivePane::renderCategory(const storage::CategoryRow &category)
{
    m_currentCategory = category;
    m_searchedText.clear();
    if (category.id == -1) {
        renderLiveAll();
        return;
    }
    m_allPaging = false;
    if (!m_db) {
        renderContent({});
        return;
    }
    if (!m_filterText.trimmed().isEmpty()) {
        renderContent(m_db->contentFor(category.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1));
        return;
    }
    // A big category shows its first rows from a short read at once; the
    // whole category and the guide table follow one event-loop turn later.
    const QList<storage::ContentRow> first =
        m_db->contentFor(category.id, QStringLiteral("live"), storage::ContentSort(0), 0, kFirstRows);
    const int total = first.size() < kFirstRows ? int(first.size())
                                                : m_db->contentCountFor(category.id, QStringLiteral("live"));
    showFirstRows(first, total);
    if (total > first.size()) {
        m_categoryRowsComplete = false;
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

// The rest of a category shown by its first rows: every row kept for the
// filter, the guide table loaded whole, the remaining rows queued.
void LivePane::completeCategoryRows()
{
    if (m_categoryRowsComplete || !m_db || m_currentCategory.id == -1)
        return;
    const int shown = int(m_rows.size());
    m_categoryRows =
        m_db->contentFor(m_currentCategory.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
    m_categoryRowsComplete = true;
    requestOnAirTable();
    m_pendingRows = m_categoryRows.mid(shown);
    if (!m_pendingRows.isEmpty())
        m_chunkTimer.start();
    reapplyActiveLiveIcon();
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
        const QList<storage::ContentRow> first =
            m_db->searchContent(needle, QStringLiteral("live"), kFirstRows);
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
    updateNowNextEpg();
    m_progressTimer.start();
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
    refreshCurrentEpgCache();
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
    bool hasProgramme = false;
    if (m_showEpgOnCards && !row.epgChannelId.isEmpty()) {
        const std::optional<storage::EpgProgrammeRow> onAir = programmeOnAir(row.epgChannelId);
        if (onAir && !onAir->title.isEmpty()) {
            item->setData(ProgrammeTitleRole, onAir->title);
            item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(onAir->startUtc));
            item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(onAir->stopUtc.value_or(0)));
            hasProgramme = true;
        }
    }
    item->setData(HasProgrammeRole, hasProgramme);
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
    if (!m_categoryRowsComplete && m_db)
        m_categoryRows =
            m_db->contentFor(m_currentCategory.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
    m_categoryRowsComplete = true;
    renderContent(m_categoryRows);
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

void LivePane::refreshCurrentEpgCache()
{
    ++m_programmesGeneration;
    m_programmesComplete = true;
    m_programmesAbsent.clear();
    if (!m_showEpgOnCards || !m_db)
        m_programmes.clear();
    else
        m_programmes = m_db->currentProgrammesForAllChannels(nowUtc());
}

// Until the whole table is read, each channel's programme on air is read on
// its own (a handful of rows costs less than the table of every channel).
void LivePane::useLazyEpgCache()
{
    ++m_programmesGeneration;
    m_programmes.clear();
    m_programmesAbsent.clear();
    m_programmesComplete = !m_showEpgOnCards || !m_db;
}

// The table of every channel's programme on air, read by the worker on its
// own connection: a large guide takes a few hundred milliseconds to read.
// Until it arrives each row shown reads its own programme as with the first
// rows; a database without a file of its own is read here.
void LivePane::requestOnAirTable()
{
    if (!m_showEpgOnCards || !m_db || m_db->dbPath().isEmpty()) {
        refreshCurrentEpgCache();
        return;
    }
    if (m_programmesComplete)
        useLazyEpgCache();
    if (!m_onAirWorker) {
        m_onAirWorker = new SearchWorker(this);
        connect(m_onAirWorker, &SearchWorker::onAirRead, this, [this](const OnAirOutcome &outcome) {
            if (outcome.generation != m_programmesGeneration || m_programmesComplete)
                return; // the table changed meanwhile
            if (!outcome.ok) {
                refreshCurrentEpgCache();
                return;
            }
            m_programmes = outcome.programmes;
            m_programmesAbsent.clear();
            m_programmesComplete = true;
        });
    }
    m_onAirWorker->readOnAir(m_db->dbPath(), m_programmesGeneration, nowUtc());
}

std::optional<storage::EpgProgrammeRow> LivePane::programmeOnAir(const QString &epgChannelId)
{
    const auto it = m_programmes.constFind(epgChannelId);
    if (it != m_programmes.cend())
        return *it;
    if (m_programmesComplete || m_programmesAbsent.contains(epgChannelId) || !m_db)
        return std::nullopt;
    const std::optional<storage::EpgProgrammeRow> read = m_db->currentProgrammeFor(epgChannelId, nowUtc());
    if (read)
        m_programmes.insert(epgChannelId, *read);
    else
        m_programmesAbsent.insert(epgChannelId);
    return read;
}

void LivePane::refreshLiveChannelProgrammes()
{
    if (!m_list || !m_db)
        return;
    if (m_list->count() == 0) {
        m_progressTimer.stop();
        return;
    }
    if (m_showEpgOnCards) {
        const QHash<QString, storage::EpgProgrammeRow> current =
            m_db->currentProgrammesForAllChannels(nowUtc());
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem *item = m_list->item(i);
            const QString id = item->data(EpgChannelIdRole).toString();
            const auto it = id.isEmpty() ? current.cend() : current.constFind(id);
            if (it != current.cend() && !it->title.isEmpty()) {
                item->setData(HasProgrammeRole, true);
                item->setData(ProgrammeTitleRole, it->title);
                item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(it->startUtc));
                item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(it->stopUtc.value_or(0)));
            } else {
                item->setData(HasProgrammeRole, false);
                item->setData(ProgrammeTitleRole, QString());
                item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(0));
                item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(0));
            }
        }
        m_list->viewport()->update();
        if (!m_progressTimer.isActive())
            m_progressTimer.start();
    } else {
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem *item = m_list->item(i);
            item->setData(HasProgrammeRole, false);
            item->setData(ProgrammeTitleRole, QString());
            item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(0));
            item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(0));
        }
        m_list->viewport()->update();
        m_progressTimer.stop();
    }
}

void LivePane::tickLiveProgressBars()
{
    if (!m_list)
        return;
    const qint64 now = nowUtc();
    bool reloaded = false;
    for (int i = 0; i < m_list->count(); ++i) {
        const qint64 stop = m_list->item(i)->data(ProgrammeStopRole).toLongLong();
        if (stop > 0 && stop <= now) {
            refreshLiveChannelProgrammes();
            reloaded = true;
            break;
        }
    }
    if (!reloaded)
        m_list->viewport()->update();
    updateNowNextEpg();
}

void LivePane::setShowEpgOnCards(bool show)
{
    if (show == m_showEpgOnCards)
        return;
    m_showEpgOnCards = show;
    refreshLiveChannelProgrammes();
}

void LivePane::refreshLiveEpg()
{
    refreshLiveChannelProgrammes();
    updateNowNextEpg();
    updateEpgGuideButton();
    if (m_currentRow.num != 0 && m_drawer && m_drawer->isOpen())
        m_drawer->openFor(m_currentRow);
}

void LivePane::refreshFavorites()
{
    if (!m_list || !m_db)
        return;
    const QSet<int> keys = m_db->favoriteKeys(QStringLiteral("live"));
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setData(FavoriteRole, keys.contains(item->data(StreamIdRole).toInt()));
    }
    m_list->viewport()->update();
    if (m_currentRow.id > 0 && m_favoriteButton)
        m_favoriteButton->setFavorite(m_db->isFavorite(m_currentRow.kind, m_currentRow.id));
}

void LivePane::revealChannel(int streamId)
{
    if (streamId <= 0 || !m_list)
        return;
    if (tryRevealNow(streamId))
        return;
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

QString LivePane::searchPlaceholder() const
{
    return m_searchEdit->placeholderText();
}

void LivePane::updateLiveSearchPlaceholder(int count)
{
    m_channelCount = count;
    m_searchEdit->setPlaceholderText(count < 1 ? tr("Search live channels")
                                               : tr("Search in %n live channels", nullptr, count));
}

// Clearing the items also forgets the logos waiting for them, so a logo that
// arrives later never reaches an item that is gone.
void LivePane::clearList()
{
    ++m_renderGeneration;
    clearLiveIconPending();
    if (m_list)
        m_list->clear();
}

void LivePane::showEmptyState()
{
    m_listStack->setCurrentIndex(1);
    m_playerColumn->hide();
    m_searchEdit->setEnabled(false);
    updateLiveSearchPlaceholder(0);
}

void LivePane::setListEnabled(bool enabled)
{
    m_listStack->setCurrentIndex(0);
    m_playerColumn->show();
    m_searchEdit->setEnabled(enabled);
}

void LivePane::clearBrowseState()
{
    ++m_renderGeneration;
    m_categoryRowsComplete = true;
    m_searchedText.clear();
    m_chunkTimer.stop();
    m_progressTimer.stop();
    m_pendingRows.clear();
    clearLiveIconPending();
    if (m_list)
        m_list->clear();
    m_categoryRows.clear();
    m_rows.clear();
    {
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->clear();
    }
    m_filterText.clear();
    if (m_currentRow.id >= 1)
        qCDebug(lcUi()).noquote() << QStringLiteral("browse cleared keeping now-playing name=%1")
                                         .arg(util::logValue(m_currentRow.name));
}

bool LivePane::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && m_delegate && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QModelIndex index =
                m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_delegate->setPressedRow(index.isValid() ? index.row() : -1);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
            m_delegate->setPressedRow(-1);
            break;
        default:
            break;
        }
    }
    if (watched == m_playerColumn && event->type() == QEvent::Resize)
        updateInlinePlayerSize();
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
