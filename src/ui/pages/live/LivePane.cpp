// The live pane's frame and its left column: building them, the clock, the
// search field's placeholder, favourite marks and the clearing operations.
// The rows of the list are filled in LivePaneRows.cpp, their programme lines
// in LivePaneProgrammes.cpp.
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
#include "ui/pages/live/LiveChannelRole.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xui {

using namespace LiveChannelRole;

// Both build calls must come before the layout calls, because they create the column widgets added
// there. The left column has a fixed width, so the player column takes whatever the pane gains or
// loses in width. The two timers only get their interval and slot here; neither is started.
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
    // Queued, so the size is worked out from the event loop after the constructor has returned,
    // not from the geometry the widgets have while being built. With the pane as context object,
    // the call is dropped if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { updateInlinePlayerSize(); }, Qt::QueuedConnection);
}

LivePane::~LivePane() = default;

// Creates the worker on the first call and returns the same one afterwards. The early return also
// keeps the signals connected just once; a second set of connections would deliver each answer
// twice. The pane owns the worker as its parent.
SearchWorker *LivePane::readWorker()
{
    if (m_readWorker)
        return m_readWorker;
    m_readWorker = new SearchWorker(this);
    connect(m_readWorker, &SearchWorker::onAirRead, this, &LivePane::takeOnAirTable);
    connect(m_readWorker, &SearchWorker::finished, this, &LivePane::takeLiveSearch);
    connect(m_readWorker, &SearchWorker::categoryRead, this, [this](const CategoryRowsOutcome &outcome) {
        // An answer counts only if its generation is the awaited one: with 5 awaited, a late
        // answer 4 is dropped. clearList and clearBrowseState set the awaited number to 0, which
        // turns away an answer still under way.
        if (m_categoryReadAwaited == 0 || outcome.generation != m_categoryReadAwaited ||
            m_categoryRowsComplete)
            return; // another category, a cleared list, or the rows were read here meanwhile
        m_categoryReadAwaited = 0;
        // A failed read falls back to completeCategoryRows instead of leaving the list short. The
        // reveal comes after both branches, since the channel it waits for may be among the rows
        // just added.
        if (!outcome.ok)
            completeCategoryRows();
        else
            takeCategoryRows(outcome.rows);
        revealAwaitedChannel();
    });
    return m_readWorker;
}

// Builds the search field above a two-page stack: page 0 is the channel list, page 1 the empty
// state. showEmptyState and setListEnabled switch by these indexes, so the order of the addWidget
// calls on the stack matters.
void LivePane::buildLeftColumn()
{
    m_searchEdit = new GradientLineEdit(this);
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setPlaceholderText(tr("Search live channels"));
    m_searchEdit->setLeadingSearchIcon(14);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setFont(ui::type::bodyMedium());
    // Each arg() replaces the lowest-numbered marker left, so the colour goes to %1 although that
    // marker stands last in the text; 6 and 4 then give "padding: 6px 4px".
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
    // Lets the view assume that all items have the same size, which spares it measuring each one
    // in a long list. A delegate returning different row heights would break the layout.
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
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // goes there; eventFilter compares against the same object.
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

// UTC seconds from the injected clock if one is set, otherwise from the system.
qint64 LivePane::nowUtc() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

// Calls nest through a counter. Two suspends take it from 0 to 2 and only the first turns painting
// off; of the two resumes, only the one reaching 0 turns it on again. Every suspend therefore
// needs its resume.
void LivePane::suspendListUpdates()
{
    if (m_updatesSuspended++ == 0)
        m_list->setUpdatesEnabled(false);
}

void LivePane::resumeListUpdates()
{
    // The test for a positive count comes first, so a surplus resume changes nothing and the
    // counter can't go negative.
    if (m_updatesSuspended > 0 && --m_updatesSuspended == 0)
        m_list->setUpdatesEnabled(true);
}

// Reads the favourite ids in one query and matches them to the rows by stream id, so the rows need
// neither a rebuild nor a query each.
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
    // The bound channel need not be in the list at the moment, so its button is set from its own
    // lookup. An id of 0 or less means no channel is bound.
    if (m_currentRow.id > 0 && m_favoriteButton)
        m_favoriteButton->setFavorite(m_db->isFavorite(m_currentRow.kind, m_currentRow.id));
}

QString LivePane::searchPlaceholder() const
{
    return m_searchEdit->placeholderText();
}

// A count below 1 gives the general wording; otherwise %n takes the number and selects the
// translation's plural form.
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
    // Raising the generation disarms deferred work of the previous render. The row lists, the
    // filter and the timers stay as they are; clearBrowseState resets those too.
    ++m_renderGeneration;
    m_categoryReadAwaited = 0;
    m_revealAwaited = 0;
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

// Leaves the empty state whatever the argument: the list page and the player column are shown
// again even for false. The flag only decides whether the search field accepts input.
void LivePane::setListEnabled(bool enabled)
{
    m_listStack->setCurrentIndex(0);
    m_playerColumn->show();
    m_searchEdit->setEnabled(enabled);
}

// Drops all browsing state but leaves the bound channel and its player alone, so a video can play
// on while the list is empty. The timers stop before the rows they work on are cleared.
void LivePane::clearBrowseState()
{
    ++m_renderGeneration;
    m_categoryReadAwaited = 0;
    m_revealAwaited = 0;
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
        // Without the blocker, clearing the text would emit textChanged and run onFilterChanged in
        // the middle of the reset. As that slot is skipped, m_filterText has to be cleared by hand
        // below.
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->clear();
    }
    m_filterText.clear();
    if (m_currentRow.id >= 1)
        qCDebug(lcUi()).noquote() << QStringLiteral("browse cleared keeping now-playing name=%1")
                                         .arg(util::logValue(m_currentRow.name));
}

// Only observes: it tracks the pressed row for the delegate and the player column's size, then
// passes the event to the base class, so the list still handles its own clicks.
bool LivePane::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && m_delegate && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // The event position is already in viewport coordinates, as indexAt expects. A press
            // between or below the rows gives an invalid index, stored as -1 for no pressed row.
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
