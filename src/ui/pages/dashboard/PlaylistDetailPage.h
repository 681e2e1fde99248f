#pragma once

#include "backend/ApiClient.h"
#include "player/ui/PlaybackContext.h"
#include "player/ui/Player.h"
#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncDiff.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <list>

class QLabel;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace app {
class PlaylistSession;
}

namespace xui {

class Button;
class BackButton;
class CategoryBrowserView;
class DetailPage;
class Link;
class ProgressBar;
class Text;

// The page of the one opened playlist: owns the playlist's session, shows its
// loading progress, failures and the summary of a finished sync, hosts the
// category browser, routes every play request of the browser and floats the
// movie and series detail pages over itself. The main window creates one page
// and reuses it for every playlist. GUI thread only.
class PlaylistDetailPage : public QWidget
{
    Q_OBJECT
public:
    enum class Phase { Loading = 0, Error = 1, Browser = 2, Summary = 4 };
    enum class DetailMode { Closed = 0, Expanded = 1, Minimized = 2 };

    struct DetailOverlay
    {
        DetailPage *page = nullptr;
        QWidget *backdrop = nullptr;
        DetailMode mode = DetailMode::Closed;
        bool pillMoved = false;
        QPoint pillPos{-1, -1};
    };

    // The inputs of the last sync summary, kept for re-translation and the
    // details dialog.
    struct SummaryInputs
    {
        storage::PlaylistDb::ContentCountsByType before;
        storage::PlaylistDb::ContentCountsByType after;
        storage::SyncContentDiff diff;
        qint64 elapsedMs = 0;
        bool isXtreamKind = false;
    };

    // What a multi-screen request hands to the multi-screen window: 0 added,
    // 1 already playing, 2 full or failed. Empty: multi-screen is not offered.
    struct MultiScreenRequest
    {
        QString url;
        QString name;
        QString playlist;
        QString settingsScope;
        QStringList mediaOptions;
    };
    using MultiScreenSink = std::function<int(const MultiScreenRequest &)>;
    using StreamCountSource = std::function<int()>;
    // Runs the stream-information dialog for a URL and a title over the page.
    using StreamProbeRunner = std::function<void(QWidget *parent, const QString &url, const QString &title)>;

    // The multi-screen window's tile limit, as the page states it in its toasts.
    static constexpr int kMultiScreenLimit = 4;

    explicit PlaylistDetailPage(ApiClient *apiClient, QWidget *parent = nullptr);
    ~PlaylistDetailPage() override;

    // The widget that parents and bounds the detail overlays; the page itself
    // while unset.
    QWidget *overlayHost = nullptr;

    void ensureFullyBuilt();
    void buildBrowser();
    // Builds the browser one part per call (see CategoryBrowserView::
    // createInParts); true while parts remain. buildBrowser() completes a
    // browser begun this way.
    bool buildBrowserPart();
    void buildDetailPage();
    // Builds the first detail overlay one part per call (see DetailPage::
    // createInParts); true while parts remain. Opening a detail completes an
    // overlay begun this way.
    bool buildDetailPagePart();
    void warmupPlayer();
    // The two halves of warmupPlayer(): the browser's inline player, then the
    // detail overlay's.
    void warmupBrowserPlayer();
    void warmupOverlayPlayer();
    bool isFullyBuilt() const;
    void prewarmPanes();
    void setPrevalidatedSession(const xtreamcodes::GeneralInformation &info);
    void setPlaylist(const ApiClient::Playlist &playlist, bool apiSupport);
    void releaseActivePlaylist();
    void releaseCacheBindings(const QString &publicId);
    // The provider account information kept by the session.
    xtreamcodes::GeneralInformation session() const;

    // The multi-screen window and the stream information dialog, replaceable
    // (tests answer in their place).
    void setMultiScreenSink(MultiScreenSink sink, StreamCountSource count);
    void setStreamProbeRunner(StreamProbeRunner runner);

    // Read access for the main window and tests.
    app::PlaylistSession *playlistSession() const { return m_session; }
    CategoryBrowserView *browser() const { return m_browser; }
    Phase phase() const { return m_phase; }
    bool isSettled() const { return m_settled; }
    bool isSilentSyncActive() const { return m_silentSyncActive; }
    const storage::ContentRow &lastLiveRow() const { return m_lastLiveRow; }
    const std::list<DetailOverlay> &detailOverlays() const { return m_overlays; }
    QStackedWidget *contentStack() const { return m_stack; }
    QWidget *loadingPane() const { return m_loadingPane; }
    QWidget *errorPane() const { return m_errorPane; }
    QWidget *summaryPane() const { return m_summaryPane; }
    Text *phaseTitle() const { return m_phaseTitle; }
    ProgressBar *progressBar() const { return m_progressBar; }
    QLabel *progressLine() const { return m_progressLine; }
    QLabel *updatingLine() const { return m_updatingLine; }
    Text *errorMessage() const { return m_errorMessage; }
    QLabel *errorTechnical() const { return m_errorTechnical; }
    Button *tryAgainButton() const { return m_tryAgainButton; }
    Button *cancelButton() const { return m_cancelButton; }
    Text *summarySubtitle() const { return m_summarySubtitle; }
    QVBoxLayout *summaryRows() const { return m_summaryRows; }
    QLabel *summarySentence() const { return m_summarySentence; }
    Link *viewDetailsLink() const { return m_viewDetailsLink; }
    Text *summaryNote() const { return m_summaryNote; }
    Button *continueButton() const { return m_continueButton; }
    QTimer *parseTimer() const { return m_parseTimer; }

    // Playlist page helpers (also driven by tests).
    void setPhase(Phase phase);
    void markLoadSettled();
    void markSyncStarted();
    void enterBrowser();
    void showError(const QString &message, const QString &technical);
    void retryLastFailed();
    void retranslateUi();
    void setPhaseTitle(const QString &title);
    void setProgressIndeterminate(const QString &subtitle);
    void setProgressDeterminate(int current, int total, const QString &subtitle);
    void onSyncProgress(const QString &phase, int current, int total);
    void onWorkerPhaseChanged(const QString &title);

    // Playback routing.
    void handleContentSelected(const storage::ContentRow &row);
    void playLiveRow(const storage::ContentRow &row);
    void playRowInMultiScreen(const storage::ContentRow &row);
    void showStreamProbe(const storage::ContentRow &row);
    void onTimeshiftSeekRequested(qint64 targetUtcSec);
    void onGoLiveRequested();
    void playCatchup(const storage::ContentRow &channel, qint64 startUtc);

    // Detail overlays.
    DetailOverlay &acquireOverlay();
    // The backdrop and the page of an overlay (the page complete or in
    // parts), then the page's session and signals once it is complete.
    void createOverlayWidgets(DetailOverlay &overlay, bool inParts);
    void wireOverlay(DetailOverlay &overlay);
    void showDetailExpanded(DetailOverlay &overlay);
    void minimizeDetail(DetailOverlay &overlay);
    void restoreDetail(DetailOverlay &overlay);
    void closeDetail(DetailOverlay &overlay);
    void closeAllDetails();
    void onOverlayPlaybackStarting(DetailOverlay &overlay);
    void layoutDetailOverlays();
    QRect detailExpandedRect() const;
    QRect detailMinimizedRect(int slot) const;
    int minimizedSlotOf(const DetailOverlay &overlay) const;
    void animateDetailTo(DetailOverlay &overlay, const QRect &rect, DetailMode mode);

    // Sync summary.
    void presentSyncSummary(const storage::PlaylistDb::ContentCountsByType &before,
                            const storage::PlaylistDb::ContentCountsByType &after,
                            const storage::SyncContentDiff &diff, qint64 elapsedMs, bool isXtreamKind);
    QWidget *buildSummaryRow(const QString &iconPath, const QString &label, const QString &totalText,
                             const storage::SyncTypeDiff &diff);
    QString buildChangesSentence(const storage::SyncContentDiff &diff, bool isXtreamKind) const;
    void openSyncDetailsDialog();

Q_SIGNALS:
    void backToListRequested();
    void allTabsBrowsed();
    void loadSettled();
    void syncStarted();
    void silentSyncActiveChanged(bool active);
    void logoutRequested();
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void pipDismissRequested(player::Player *player);
    void pipDismissExceptRequested(player::Player *keep);
    // "Show app logs" on the error pane: the main window opens the log viewer.
    void appLogsRequested();

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectSession();
    void buildLoadingPane();
    void buildErrorPane();
    void buildSummaryPane();
    void onParseTick();
    void onSilentSyncFinished(const storage::SyncContentDiff &diff);
    void onSessionFailed(const QString &message, const QString &technical);
    void onAccountEpgConfigChanged();
    void acquireFirstOverlayIfNeeded();
    QWidget *host() const;
    void showToast(const QString &text, int variant);
    void adoptBrowser(CategoryBrowserView *browser);
    void openDetailFor(const storage::ContentRow &row);
    // Steps 1 to 5 of a summary: rows, subtitle, sentence, link and note.
    void fillSummary(const SummaryInputs &inputs);

    app::PlaylistSession *m_session = nullptr;
    Phase m_phase = Phase::Loading;
    std::list<DetailOverlay> m_overlays;
    // The first overlay while it is built in parts; moves into m_overlays
    // once complete.
    DetailOverlay m_overlayInParts;
    storage::ContentRow m_lastLiveRow;
    QTimer *m_parseTimer = nullptr;
    bool m_settled = false;
    bool m_apiSupport = false;
    qint64 m_parseBytes = 0;
    QElapsedTimer m_parseClock;
    bool m_silentSyncActive = false;
    bool m_summaryShown = false;
    SummaryInputs m_lastSummary;
    CategoryBrowserView *m_browser = nullptr;
    // A browser being built in parts; becomes m_browser once complete.
    CategoryBrowserView *m_browserInParts = nullptr;
    MultiScreenSink m_multiScreenSink;
    StreamCountSource m_multiScreenCount;
    StreamProbeRunner m_streamProbeRunner;

    QWidget *m_content = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_loadingPane = nullptr;
    QWidget *m_errorPane = nullptr;
    QWidget *m_summaryPane = nullptr;
    Text *m_phaseTitle = nullptr;
    ProgressBar *m_progressBar = nullptr;
    QLabel *m_progressLine = nullptr;
    Button *m_cancelButton = nullptr;
    QLabel *m_updatingLine = nullptr;
    QLabel *m_errorIcon = nullptr;
    Text *m_errorTitle = nullptr;
    Text *m_errorMessage = nullptr;
    QLabel *m_errorTechnical = nullptr;
    BackButton *m_backButton = nullptr;
    Button *m_tryAgainButton = nullptr;
    Link *m_logsLink = nullptr;
    Text *m_summaryTitle = nullptr;
    Text *m_summarySubtitle = nullptr;
    QVBoxLayout *m_summaryRows = nullptr;
    QLabel *m_summarySentence = nullptr;
    Link *m_viewDetailsLink = nullptr;
    Text *m_summaryNote = nullptr;
    Button *m_continueButton = nullptr;
};

} // namespace xui
