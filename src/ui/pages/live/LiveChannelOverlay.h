#pragma once

#include "player/ui/OverlayCard.h"
#include "storage/ContentRecords.h"
#include "storage/EpgProgrammeRow.h"
#include "ui/pages/live/LiveChannelDelegate.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>

#include <functional>

class QGraphicsOpacityEffect;
class QListWidget;
class QListWidgetItem;
class QPropertyAnimation;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace storage {
class PlaylistDb;
}

namespace xui {

class IconButton;
class SearchWorker;
struct OnAirOutcome;

// Item roles of the switcher's category picker rows.
namespace CategoryPickerRole {
enum {
    CountRole = Qt::UserRole + 1,   // channel count as decimal text
    CurrentRole = Qt::UserRole + 2, // bool, the category shown
    IndexRole = Qt::UserRole + 3,   // int, index into the listed categories
};
} // namespace CategoryPickerRole

// The channel switcher over the live player: a card sliding in from the
// player's right edge with the channels of one live category (painted with
// the on-video colours), previous/next category arrows and a category
// picker. Clicking a channel asks the live pane to play it and marks the row
// as connecting; the card stays open. Locked and hidden categories are never
// listed (the database leaves hidden ones out; the lock predicate the pane
// hands over drops locked ones). A child of the player; GUI thread only.
class LiveChannelOverlay : public player::OverlayCard
{
    Q_OBJECT

public:
    static constexpr int kSlideInMs = 200;
    static constexpr int kSlideOutMs = 150;

    LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent);
    ~LiveChannelOverlay() override;

    void openForChannel(int activeStreamId, int categoryId, const QString &categoryName);
    void close() override;
    bool isOpen() const { return m_open; }
    void setActivePlaybackState(LiveChannelDelegate::PlaybackState state);
    void setCategoryLockPredicate(std::function<bool(const storage::CategoryRow &)> predicate);

    // For checks.
    const QList<storage::CategoryRow> &listedCategories() const { return m_categories; }
    int currentCategoryIndex() const { return m_currentCategoryIndex; }
    bool isPickerShown() const { return m_pickerShown; }
    QListWidget *channelList() const { return m_channelList; }
    QListWidget *categoryList() const { return m_categoryList; }
    LiveChannelDelegate *channelDelegate() const { return m_delegate; }
    QPushButton *titleButton() const { return m_titleButton; }
    IconButton *prevButton() const { return m_prevButton; }
    IconButton *nextButton() const { return m_nextButton; }
    QTimer *chunkTimer() { return &m_chunkTimer; }
    QTimer *progressTimer() { return &m_progressTimer; }
    QPropertyAnimation *slideAnimation() const { return m_slide; }
    int activeStreamId() const { return m_activeStreamId; }
    LiveChannelDelegate::PlaybackState activeState() const { return m_activeState; }
    QRect openRect() const { return QRect(m_railX, m_railY, width(), m_railHeight); }

signals:
    void channelActivated(const storage::ContentRow &row);
    void closed();

protected:
    void onHidden() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildHeader(QVBoxLayout *root);
    void buildBody(QVBoxLayout *root);
    void retranslateUi();
    void updateHeader();
    void layoutRail();
    int offRightX() const;
    void reloadCategories();
    int indexOfCategory(int categoryId) const;
    void applyCategory(int index);
    void stepCategory(int step);
    void showCategoryPicker();
    void showChannelList(bool fade);
    void rebuildCategoryList();
    void swapBodyWithFade(QWidget *page);
    void populateChannels(const storage::CategoryRow &category);
    void appendChannel(const storage::ContentRow &row);
    void streamNextChunk();
    void applyActiveHighlight();
    void applyChannelIcon(QListWidgetItem *item, const QImage &image) const;
    void onImageReady(const QString &url, const QImage &image);
    void refreshProgrammes();
    void requestProgrammes();
    void takeProgrammes(const OnAirOutcome &outcome);
    const storage::EpgProgrammeRow *programmeOf(const QString &epgChannelId);
    void tickProgress();
    void onChannelActivated(QListWidgetItem *item);
    void onPickerClicked(QListWidgetItem *item);

    storage::PlaylistDb *m_db = nullptr;
    std::function<bool(const storage::CategoryRow &)> m_lockPredicate;
    QList<storage::CategoryRow> m_categories;
    QHash<int, int> m_categoryCounts;
    int m_currentCategoryIndex = -1;
    int m_activeStreamId = -1;
    LiveChannelDelegate::PlaybackState m_activeState = LiveChannelDelegate::Playing;
    bool m_pickerShown = false;
    bool m_open = false;
    int m_railHeight = 0;
    int m_railY = 0;
    int m_railX = 0;
    IconButton *m_prevButton = nullptr;
    QPushButton *m_titleButton = nullptr;
    IconButton *m_nextButton = nullptr;
    IconButton *m_closeButton = nullptr;
    QStackedWidget *m_bodyStack = nullptr;
    QListWidget *m_channelList = nullptr;
    QListWidget *m_categoryList = nullptr;
    LiveChannelDelegate *m_delegate = nullptr;
    QGraphicsOpacityEffect *m_bodyEffect = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    QList<storage::ContentRow> m_rows;
    QList<storage::ContentRow> m_pendingRows;
    QTimer m_chunkTimer;
    QTimer m_progressTimer;
    // Every channel's programme on air. A large guide takes a few hundred
    // milliseconds to read whole, so a worker reads the table on its own
    // connection; until it arrives each row added reads its own programme.
    QHash<QString, storage::EpgProgrammeRow> m_programmes;
    QSet<QString> m_programmesAbsent;
    bool m_programmesComplete = false;
    quint64 m_programmesGeneration = 0;
    SearchWorker *m_readWorker = nullptr;
    QHash<QString, QList<QListWidgetItem *>> m_pendingIcons;
};

} // namespace xui
