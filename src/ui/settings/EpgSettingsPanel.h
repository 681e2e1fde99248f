#pragma once

#include "core/config/EpgConfig.h"
#include "ui/settings/AccountRows.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class GappedComboBox;
class IconButton;
class ProgressBar;
class Section;
class SegmentedControl;
class Text;
class TextField;
class ToggleSwitch;

// The "EPG settings" tab: the state of the playlist's guide cache (a live
// status chip, last and next update, what is cached, a manual refresh that
// turns into Cancel while a run is going), the guide settings in two cards
// that save on their own, and the device clock to judge the time-zone choice.
// Built once by the account view and reused for every playlist; the guide
// manager and database are borrowed. The cached counts come from what the
// import kept in the guide meta, so nothing here counts the programme table.
class EpgSettingsPanel : public QWidget
{
    Q_OBJECT

public:
    // Chip states, in the order the chip tests them.
    enum ChipState { ChipIdle = 0, ChipDownloading = 1, ChipWriting = 2, ChipFailed = 3, ChipUpToDate = 4 };
    // What the guide manager reported last.
    enum Activity { Idle = 0, Downloading = 1, Writing = 2, Failed = 3 };
    static constexpr int kRetrySeconds = 60;

    explicit EpgSettingsPanel(QWidget *parent = nullptr);

    void setContext(const QString &publicId, bool apiSupport);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void retranslateUi();

    void restoreProgramGuideDefaults();
    void saveProgramGuide();
    void restoreDisplayDefaults();
    void saveDisplay();

    // The update rows, the refresh button and the chip, read again.
    void refreshUpdateRows();
    void refreshChip();

    // "UTC+05:30" for a local offset of that many seconds east of UTC.
    static QString utcOffsetText(int offsetSecs);
    // A provider guide address with its password hidden, for showing.
    static QString maskedGuideUrl(const QString &url);

    // Parts the tests and the demo drive.
    Text *chipText() const { return m_chipText; }
    QLabel *chipDot() const { return m_chipDot; }
    int chipState() const { return m_chipState; }
    int retryCountdown() const { return m_retryCountdown; }
    QTimer *chipTimer() const { return m_chipTimer; }
    QTimer *clockTimer() const { return m_clockTimer; }
    Text *lastUpdateValue() const { return m_lastUpdate; }
    Text *nextUpdateValue() const { return m_nextUpdate; }
    Text *cachedValue() const { return m_cached; }
    Text *deviceClock() const { return m_clockLine; }
    Button *refreshButton() const { return m_refreshButton; }
    ProgressBar *progressBar() const { return m_progress; }
    ToggleSwitch *enableSwitch() const { return m_enable; }
    SegmentedControl *sourceControl() const { return m_source; }
    QWidget *sourceRow() const { return m_sourceRow; }
    TextField *urlField() const { return m_url; }
    Text *urlRowTitle() const { return m_rows[UrlRow].label; }
    QAction *revealAction() const { return m_reveal; }
    GappedComboBox *refreshCombo() const { return m_refreshCombo; }
    QWidget *shiftStepper() const { return m_shiftStepper; }
    QPushButton *shiftMinus() const { return m_shiftMinus; }
    QPushButton *shiftPlus() const { return m_shiftPlus; }
    QLabel *shiftLabel() const { return m_shiftLabel; }
    int shiftHours() const { return m_shiftHours; }
    ToggleSwitch *nowPlayingSwitch() const { return m_nowPlaying; }
    GappedComboBox *timeZoneCombo() const { return m_tzCombo; }
    const account::CardSaveFooter &guideFooter() const { return m_guideFooter; }
    const account::CardSaveFooter &displayFooter() const { return m_displayFooter; }
    bool isBusy() const { return m_busy; }

signals:
    void configChanged();

public slots:
    void tickDeviceClock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum Row {
        ManualRefreshRow,
        EnableRow,
        SourceRow,
        UrlRow,
        RefreshRow,
        ShiftRow,
        NowPlayingRow,
        TimeDisplayRow,
        RowCount
    };
    struct RowTexts
    {
        Text *label = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void buildUpdatesCard(QVBoxLayout *layout);
    QWidget *buildStatusChipRow(QWidget *card);
    void buildEpgCard(QVBoxLayout *layout);
    QWidget *buildShiftStepper();
    void buildDisplayCard(QVBoxLayout *layout);
    GappedComboBox *makeCombo();
    void fillRefreshCombo();
    void fillTimeZoneCombo();
    void fillSourceSegments();

    QString selectedSource() const;
    int selectedRefreshHours() const;
    void setShift(int hours);
    void applyEnabledRows(bool enabled);
    void syncUrlField();
    void applyUrlTexts();
    void updateRevealIcon();
    void checkProgramGuide();
    void checkDisplay();
    void setBusy(bool busy, const QString &message = QString());
    void applyRefreshButton();
    void onRefreshClicked();
    void tickChip();
    void connectManager();

    void onStarted();
    void onProgress(qint64 received, qint64 total);
    void onSaveProgress(int done, int total);
    void onCompleted();
    void onFailed(const QString &message);
    void onCanceled();
    void onPeriodicTick();

    QString m_publicId;
    bool m_apiSupport = true;
    bool m_loading = false;
    guide::epg_config::Settings m_saved;
    QString m_customUrl;
    int m_shiftHours = 0;
    QPointer<guide::EpgManager> m_manager;
    QPointer<storage::PlaylistDb> m_db;
    bool m_busy = false;
    int m_activity = Idle;
    int m_chipState = -1;
    int m_retryCountdown = kRetrySeconds;
    QString m_lastMessage;
    bool m_revealed = false;

    Section *m_updatesCard = nullptr;
    Section *m_guideCard = nullptr;
    Section *m_displayCard = nullptr;
    QLabel *m_chipDot = nullptr;
    Text *m_chipText = nullptr;
    QTimer *m_chipTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    Text *m_lastUpdateLabel = nullptr;
    Text *m_nextUpdateLabel = nullptr;
    Text *m_cachedLabel = nullptr;
    Text *m_lastUpdate = nullptr;
    Text *m_nextUpdate = nullptr;
    Text *m_cached = nullptr;
    Button *m_refreshButton = nullptr;
    ProgressBar *m_progress = nullptr;
    ToggleSwitch *m_enable = nullptr;
    SegmentedControl *m_source = nullptr;
    QWidget *m_sourceRow = nullptr;
    QWidget *m_urlRow = nullptr;
    TextField *m_url = nullptr;
    QAction *m_reveal = nullptr;
    GappedComboBox *m_refreshCombo = nullptr;
    QWidget *m_shiftStepper = nullptr;
    QPushButton *m_shiftMinus = nullptr;
    QPushButton *m_shiftPlus = nullptr;
    QLabel *m_shiftLabel = nullptr;
    ToggleSwitch *m_nowPlaying = nullptr;
    GappedComboBox *m_tzCombo = nullptr;
    Text *m_clockLine = nullptr;
    RowTexts m_rows[RowCount];
    account::CardSaveFooter m_guideFooter;
    account::CardSaveFooter m_displayFooter;
};

} // namespace xui
