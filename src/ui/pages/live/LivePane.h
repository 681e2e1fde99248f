#pragma once

#include "player/ui/PlaybackBadgeRow.h"
#include "player/ui/PlaybackContext.h"
#include "player/ui/Player.h"
#include "storage/ContentRecords.h"
#include "storage/EpgProgrammeRow.h"
#include "ui/pages/live/LiveChannelDelegate.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QListWidgetItem;
class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace xui {

namespace pane_chrome {
class GutterListWidget;
}
class Badge;
class EmptyState;
class EpgGuideDrawer;
class EpgNowNextStrip;
class SearchWorker;
struct OnAirOutcome;
struct SearchOutcome;
class FavoriteButton;
class GradientDivider;
class GradientLineEdit;
class IconButton;
class LatencyBadge;
class LiveChannelOverlay;
class Text;

// The live-TV pane of the category browser. Left: a search field over the
// channels of the chosen live category, or of every live channel page by
// page. Right: the inline preview player with the bound channel's title,
// now/next strip, state badges and favourite, guide and sleep-timer buttons.
// Choosing a channel binds it and emits contentSelected; the playlist page
// builds the playback request and hands it back through playInlinePreview.
// Reads the first rows of a list from the open playlist's database on the
// GUI thread; the rest of a large category and the programme on air of every
// channel are read by a worker on its own connection. Long lists fill in
// chunks of 30 rows per 16 ms tick after the first 50.
class LivePane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstRows = 50;
    static constexpr int kChunkRows = 30;
    static constexpr int kChunkMs = 16;
    static constexpr int kProgressMs = 60000;
    static constexpr int kAllPageSize = 1000;

    LivePane(storage::PlaylistDb *db, QWidget *parent = nullptr);
    ~LivePane() override;

    // Left column (browser operations).
    QWidget *searchField() const;
    void renderCategory(const storage::CategoryRow &category);
    void clearList();
    void showEmptyState();
    void setListEnabled(bool enabled);
    void refreshFavorites();
    void setShowEpgOnCards(bool show);
    void refreshLiveEpg();
    void revealChannel(int streamId);
    void reset();
    void clearBrowseState();

    // The channel the player column is bound to, kept across a rebuild of
    // the rows (a background sync replaces them while the video plays on).
    struct BoundChannel
    {
        storage::ContentRow row;
        bool active = false; // its row carries the playback state
        bool previewStopped = false;
    };
    BoundChannel boundChannel() const;
    // After reset(): binds the channel again, found by its stream id among
    // the new rows; only when it is gone does the pane stay idle.
    void rebindChannel(const BoundChannel &bound);

    // Player column (browser operations).
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void stopInlinePreview();
    void releasePlayback();
    void warmupInlinePlayer();
    void setSettingsScope(const QString &scope);
    void setEpgGuideDrawer(EpgGuideDrawer *drawer);
    void setCategoryLockPredicate(std::function<bool(const storage::CategoryRow &)> predicate);
    void syncPlayerSlotGeometry();

    // Read access for the browser and for checks.
    player::Player *inlinePlayer() const { return m_player; }
    pane_chrome::GutterListWidget *channelList() const { return m_list; }
    LiveChannelDelegate *channelDelegate() const { return m_delegate; }
    EpgNowNextStrip *nowNextStrip() const { return m_strip; }
    LatencyBadge *latencyBadge() const { return m_latencyBadge; }
    LiveChannelOverlay *channelOverlay() const { return m_overlay; }
    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    IconButton *guideButton() const { return m_guideButton; }
    IconButton *sleepButton() const { return m_sleepButton; }
    Text *titleLabel() const { return m_titleLabel; }
    Badge *catchupBadge() const { return m_catchupBadge; }
    QWidget *playerColumn() const { return m_playerColumn; }
    QWidget *leftColumn() const { return m_leftColumn; }
    QTimer *chunkTimer() { return &m_chunkTimer; }
    QTimer *progressTimer() { return &m_progressTimer; }
    const QList<storage::ContentRow> &appendedRows() const { return m_rows; }
    int pendingRowCount() const { return int(m_pendingRows.size()); }
    int pendingIconUrlCount() const { return int(m_pendingIcons.size()); }
    int allLoaded() const { return m_allLoaded; }
    int allTotal() const { return m_allTotal; }
    bool isAllPaging() const { return m_allPaging; }
    const storage::ContentRow &boundRow() const { return m_currentRow; }
    int activeStreamId() const { return m_activeStreamId; }
    bool isPreviewStopped() const { return m_previewStopped; }
    QString searchPlaceholder() const;
    int reservedInfoHeight() const;
    // Test hook: the clock the pane reads "now" from (UTC seconds).
    void setClockForTesting(std::function<qint64()> clock);

    // The row state a player state maps to; Idle maps to None.
    static LiveChannelDelegate::PlaybackState rowStateFor(player::Player::PlaybackState state);
    static const char *rowStateLogName(LiveChannelDelegate::PlaybackState state);

signals:
    void contentSelected(const storage::ContentRow &row);
    void multiScreenRequested(const storage::ContentRow &row);
    void streamInfoRequested(const storage::ContentRow &row);
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void timeshiftSeekRequested(qint64 targetUtcSec);
    void goLiveRequested();
    void favoritesChanged();
    void playbackActiveChanged(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Left column.
    void buildLeftColumn();
    void renderLiveAll();
    void fetchNextLiveAllBatch(int count);
    void onScrollValueChanged(int value);
    void renderContent(const QList<storage::ContentRow> &rows);
    void resetLiveListState();
    void streamNextLiveChunk();
    void appendLiveChannel(const storage::ContentRow &row);
    void beginFavoriteKeysBatch();
    void applyLiveIcon(QListWidgetItem *item, const QImage &image) const;
    void clearLiveIconPending();
    void onImageReady(const QString &url, const QImage &image);
    void onFilterChanged(const QString &text);
    void onItemActivated(QListWidgetItem *item);
    void refreshCurrentEpgCache();
    void useLazyEpgCache();
    void requestOnAirTable();
    std::optional<storage::EpgProgrammeRow> programmeOnAir(const QString &epgChannelId);
    void showFirstRows(const QList<storage::ContentRow> &first, int total);
    void completeCategoryRows();
    void takeCategoryRows(const QList<storage::ContentRow> &rows);
    void revealAwaitedChannel();
    void takeOnAirTable(const OnAirOutcome &outcome);
    void searchLiveHere();
    void takeLiveSearch(const SearchOutcome &outcome);
    SearchWorker *readWorker();
    void completeLiveSearch();
    void refreshLiveChannelProgrammes();
    void applyProgrammesToRows(const QHash<QString, storage::EpgProgrammeRow> &onAir);
    void tickLiveProgressBars();
    bool tryRevealNow(int streamId);
    void updateLiveSearchPlaceholder(int count);
    void retranslateUi();
    bool matchesFilter(const storage::ContentRow &row) const;
    void suspendListUpdates();
    void resumeListUpdates();
    qint64 nowUtc() const;

    // Player column.
    void buildPlayerColumn();
    void bindLiveRow(const storage::ContentRow &row);
    void updateInlinePlayerSize();
    void reapplyActiveLiveIcon();
    void updateNowNextEpg();
    void updateEpgGuideButton();
    void openEpgGuideForCurrent();
    void onPlayerStateChanged(player::Player::PlaybackState state);
    void onChannelListRequested();
    void ensureChannelOverlay();
    void activateChannelFromOverlay(const storage::ContentRow &row);
    void onFavoriteToggled();
    void refreshSleepButton();
    void onSleepTimerFired();
    void setAuxiliaryModal(bool active);
    bool channelHasGuide(const storage::ContentRow &row);

    // Context menu.
    void onContextMenuRequested(const QPoint &pos);

    storage::PlaylistDb *m_db = nullptr;
    std::function<qint64()> m_clock;

    // Left column.
    QWidget *m_leftColumn = nullptr;
    GradientLineEdit *m_searchEdit = nullptr;
    QStackedWidget *m_listStack = nullptr;
    pane_chrome::GutterListWidget *m_list = nullptr;
    LiveChannelDelegate *m_delegate = nullptr;
    EmptyState *m_emptyState = nullptr;
    QTimer m_chunkTimer;
    QTimer m_progressTimer;
    QList<storage::ContentRow> m_pendingRows;
    QList<storage::ContentRow> m_rows;
    QList<storage::ContentRow> m_categoryRows;
    storage::CategoryRow m_currentCategory;
    QString m_filterText;
    int m_allLoaded = 0;
    int m_allTotal = 0;
    bool m_allPaging = false;
    bool m_showEpgOnCards = true;
    QHash<QString, storage::EpgProgrammeRow> m_programmes;
    // False while the table holds only what single reads found (the first
    // rows of a render); the deferred rest of the render loads it whole.
    bool m_programmesComplete = true;
    QSet<QString> m_programmesAbsent;
    // Reads the whole on-air table and the rest of a category off the GUI
    // thread; made on first use.
    SearchWorker *m_readWorker = nullptr;
    // Counts changes of the table, so an older answer of the worker is dropped.
    quint64 m_programmesGeneration = 0;
    // A programme shown in the list ended: the rows take the worker's next
    // on-air table when it arrives.
    bool m_rowsAwaitOnAir = false;
    quint64 m_rowsAwaitGeneration = 0;
    // The rendered category's rows are all in m_categoryRows.
    bool m_categoryRowsComplete = true;
    // The worker's read of the rest of the rendered category whose answer is
    // awaited (0: none), counted by m_categoryReads; the category's size; a
    // channel to reveal once the answer is in (0: none).
    quint64 m_categoryReadAwaited = 0;
    quint64 m_categoryReads = 0;
    int m_categoryTotal = 0;
    int m_revealAwaited = 0;
    // Counts renders, so deferred completions of an older one do nothing.
    quint64 m_renderGeneration = 0;
    QString m_searchedText;
    // Counts the worker's searches of all channels, and the render each was
    // asked for, so an older answer is dropped.
    int m_liveSearchGeneration = 0;
    quint64 m_liveSearchRender = 0;
    QSet<int> m_favoriteIds;
    QHash<QString, QList<QListWidgetItem *>> m_pendingIcons;
    int m_channelCount = 0;
    int m_updatesSuspended = 0;

    // Player column.
    QWidget *m_playerColumn = nullptr;
    player::Player *m_player = nullptr;
    Text *m_titleLabel = nullptr;
    Badge *m_catchupBadge = nullptr;
    LatencyBadge *m_latencyBadge = nullptr;
    EpgNowNextStrip *m_strip = nullptr;
    player::PlaybackBadgeRow *m_badgeRow = nullptr;
    GradientDivider *m_divider = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    IconButton *m_guideButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    EpgGuideDrawer *m_drawer = nullptr;
    LiveChannelOverlay *m_overlay = nullptr;
    std::function<bool(const storage::CategoryRow &)> m_lockPredicate;
    storage::ContentRow m_currentRow;
    // Where a catch-up replay of the bound channel began (UTC seconds), 0
    // while it plays live: the now/next strip names the programme of that
    // moment, the one being replayed, not the one on air.
    qint64 m_replayStartUtc = 0;
    int m_activeStreamId = -1;
    bool m_previewStopped = false;
};

} // namespace xui
