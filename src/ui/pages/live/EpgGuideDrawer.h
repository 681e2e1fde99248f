#pragma once

#include "kit/layers/SlideOverDrawer.h"
#include "storage/ContentRecords.h"

#include <QDate>
#include <functional>

class QGraphicsOpacityEffect;
class QListView;
class QPropertyAnimation;
class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EpgProgrammeDelegate;
class EpgProgrammeModel;
class HCarousel;
class IconButton;
class SegmentedControl;
class Spinner;
class Text;

// The programme guide of one live channel: a drawer over the right edge of
// its host with day tabs and the selected day's programmes, the one on air
// marked, and a play button on programmes that can be played back as
// catch-up (archive flag set, start within the last 24 hours). The category
// browser owns one; the live pane opens it for a channel and re-opens it in
// place when the channel or the guide changes. Reads the playlist database
// synchronously on the GUI thread.
class EpgGuideDrawer : public SlideOverDrawer
{
    Q_OBJECT

public:
    enum class GuideEmpty : int { None = 0, NoEpgId = 1, NotReady = 2, NoDayProgrammes = 3 };

    static constexpr qint64 kCatchupWindowSecs = 86400;
    static constexpr int kLoadDelayMs = 300;

    explicit EpgGuideDrawer(QWidget *parent);
    ~EpgGuideDrawer() override;

    void setDb(storage::PlaylistDb *db);
    void setEpgShiftHours(int hours);
    void openFor(const storage::ContentRow &channel);

    // For checks and the browser.
    int epgShiftHours() const { return m_shiftHours; }
    const storage::ContentRow &channel() const { return m_channel; }
    GuideEmpty emptyReason() const { return m_emptyReason; }
    QString emptyText() const;
    bool isShowingList() const;
    bool isLoadingPage() const;
    SegmentedControl *dayTabs() const { return m_tabs; }
    QListView *programmeList() const { return m_list; }
    EpgProgrammeModel *model() const { return m_model; }
    EpgProgrammeDelegate *programmeDelegate() const { return m_delegate; }
    int hoveredCatchupRow() const { return m_hoverRow; }
    // Test hook: the clock the guide reads "now" from (UTC seconds).
    void setClockForTesting(std::function<qint64()> clock);

    // The label of a day tab: "Yesterday", "Today", "Tomorrow" or the date
    // as "ddd, MMM d" in the interface language.
    static QString dayLabelFor(const QDate &day, const QDate &today);
    static QString guideEmptyMessage(GuideEmpty reason);

signals:
    void catchupRequested(const storage::ContentRow &channel, qint64 startUtc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onDrawerOpened();
    void retranslateUi();
    void followLayoutDirection();
    void rebuildDayTabs();
    void onDayPicked(const QVariant &value);
    void renderDay(qint64 dayStartUtc);
    void showEmpty(GuideEmpty reason);
    void swapContentWithFade(std::function<void()> change);
    int catchupRowAt(const QPoint &viewportPos) const;
    qint64 nowUtc() const;

    storage::PlaylistDb *m_db = nullptr;
    storage::ContentRow m_channel;
    int m_shiftHours = 0;
    int m_hoverRow = -1;
    GuideEmpty m_emptyReason = GuideEmpty::None;
    std::function<qint64()> m_clock;

    Text *m_caption = nullptr;
    Text *m_channelName = nullptr;
    IconButton *m_closeButton = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_loadingPage = nullptr;
    QWidget *m_contentPage = nullptr;
    Spinner *m_spinner = nullptr;
    HCarousel *m_carousel = nullptr;
    SegmentedControl *m_tabs = nullptr;
    QStackedWidget *m_content = nullptr;
    QListView *m_list = nullptr;
    EpgProgrammeModel *m_model = nullptr;
    EpgProgrammeDelegate *m_delegate = nullptr;
    Text *m_emptyText = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPropertyAnimation *m_fade = nullptr;
};

} // namespace xui
