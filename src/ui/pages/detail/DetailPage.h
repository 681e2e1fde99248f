#pragma once

#include "player/ui/PlaybackBadgeRow.h"
#include "player/ui/PlaybackContext.h"
#include "player/ui/Player.h"
#include "storage/ContentRecords.h"
#include "xtreamcodes/records/SeriesInfo.h"
#include "xtreamcodes/records/VodInfo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;
class QVariantAnimation;

namespace app {
class PlaylistSession;
}

namespace xui {

class Button;
class DetailContentPanel;
class DetailNowPlayingPanel;
class FavoriteButton;
class GradientDivider;
class IconButton;
class NowPlayingIndicator;
class ProgressBar;
class Text;

// The page that shows one movie or series of the open playlist: its
// information on the left, a player of its own on the right with the title's
// actions under it, a header with back, minimise and close. The playlist page
// makes one per detail overlay, hands it the session, opens titles in it and
// shrinks it to a compact pill that keeps playing.
//
// Owned by the playlist page; GUI thread only. Every open raises `generation`;
// replies, image waits, timers and deferred steps of an older open compare
// the value they captured and do nothing. Watch progress follows the title
// handed to the player (playingType / playingId), not the title shown, so a
// player that sits in the fullscreen or picture-in-picture window keeps saving
// to its own title after another one was opened here.
class DetailPage : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Movie = 0, Series = 1 };
    enum PageError { MovieDetailsUnavailable = 1, NotConnected = 2 };

    // Waits of loading and revealing; tests replace them so that nothing
    // sleeps. elapsedMs: milliseconds since the open (empty: the page's
    // QElapsedTimer); schedule: run `step` after `ms` (empty: a single-shot
    // timer bound to the page).
    struct Timings
    {
        int minimumLoadingMs = 500;
        int coverWaitMs = 900;
        std::function<qint64()> elapsedMs;
        std::function<void(int ms, std::function<void()> step)> schedule;
    };

    explicit DetailPage(QWidget *parent = nullptr);
    // A page of which only the header rows and the content panel are built:
    // each buildNextPart() builds one part more (the player, then the
    // wiring), so that a caller can spread the construction over turns of
    // the event loop. Nothing but buildNextPart() and completeBuild() may be
    // called before isBuilt().
    static DetailPage *createInParts(QWidget *parent);
    // Builds the next part; true while parts remain after it.
    bool buildNextPart();
    void completeBuild();
    bool isBuilt() const { return m_partsBuilt >= kPartCount; }
    ~DetailPage() override;

    void setTimings(const Timings &timings);
    void setSession(app::PlaylistSession *session);
    app::PlaylistSession *session() const { return m_session; }

    void openMovie(const storage::ContentRow &row);
    void openSeries(const storage::ContentRow &row);
    void setCompact(bool compact);
    void stopPlayback();
    bool isPlaybackActive() const;
    void syncPlayerSlotGeometry();
    void requestClose();
    void setMinimizeButtonActive(bool active);
    void replayMinimizeButtonAnimation();

    player::Player *player() const { return m_player; }
    Kind kind() const { return m_kind; }

    // Playback entry points (also reached from the player's signals).
    void playMovie();
    void startMoviePlayback(double positionSecs, bool autoResume);
    void playFromPoster();
    void replayCurrent();
    void requestPlayEpisode(const xtreamcodes::Episode &episode, bool fromStart);

    // Watch progress.
    void persistWatchProgress();
    void onUserSeeked(double positionSecs);
    void clearWatchProgressForPlaying();
    void clearWatchHistoryForOpen();

    // Actions that open a window or a dialog.
    void openTrailer();
    void openStreamInfo();
    void openScenePreview(int count);

    // What tests and the playlist page read.
    bool isCompact() const { return m_compact; }
    bool isMinimizeActive() const { return m_minimizeActive; }
    quint64 generation() const { return m_generation; }
    int staticError() const { return m_staticError; }
    QString playingType() const { return m_playingType; }
    int playingId() const { return m_playingId; }
    int playingSeriesId() const { return m_playingSeriesId; }
    int currentEpisodeId() const { return m_currentEpisodeId; }
    QString lastUrl() const { return m_lastUrl; }
    QString lastTitle() const { return m_lastTitle; }
    QString trailerUrl() const { return m_trailerUrl; }
    const player::PlaybackContext &lastContext() const { return m_lastContext; }
    DetailContentPanel *contentPanel() const { return m_contentPanel; }
    DetailNowPlayingPanel *nowPlayingPanel() const { return m_nowPlayingPanel; }
    QStackedWidget *stack() const { return m_stack; }
    QWidget *loadingPage() const { return m_loadingPage; }
    QWidget *errorPage() const { return m_errorPage; }
    QWidget *contentPage() const { return m_contentPage; }
    Text *errorText() const { return m_errorText; }
    QWidget *playerHost() const { return m_playerHost; }
    QWidget *compactHeader() const { return m_compactHeader; }
    Text *compactTitle() const { return m_compactTitle; }
    Text *compactSubtitle() const { return m_compactSubtitle; }
    ProgressBar *compactProgress() const { return m_compactProgress; }
    QLabel *miniCover() const { return m_miniCover; }
    player::PlaybackBadgeRow *badgeRow() const { return m_badgeRow; }
    Button *trailerButton() const { return m_trailerButton; }
    IconButton *minimizeButton() const { return m_minimizeButton; }
    IconButton *clearHistoryButton() const { return m_clearHistoryButton; }
    IconButton *scenePreviewButton() const { return m_scenePreviewButton; }
    IconButton *streamInfoButton() const { return m_streamInfoButton; }
    IconButton *sleepButton() const { return m_sleepButton; }
    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    QTimer *saveTimer() const { return m_saveTimer; }

signals:
    void backRequested();
    void minimizeRequested();
    void restoreRequested();
    void pillMoved();
    void playbackStarting();
    void fullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void favoritesChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct InParts
    {
    };
    // The player host, then the wiring.
    static constexpr int kPartCount = 2;

    DetailPage(QWidget *parent, InParts);
    void finishBuild();

    // Structure (DetailPage.cpp).
    void buildChrome();
    void buildHeaderRow(QLayout *pageLayout);
    void buildCompactHeader(QLayout *pageLayout);
    void buildStack(QLayout *pageLayout);
    void buildPlayerHost();
    void connectEverything();
    void applyPageBackground();
    void retranslateUi();
    void onPlayerStateChanged(player::Player::PlaybackState state);
    void updateDetailPlayerSize();
    void positionTrailerButton();
    bool playerInHost() const;
    QColor secondaryIconColor() const;
    QColor accentColor() const;

    // Loading and reveal (DetailPageLoading.cpp).
    void resetForOpen(const storage::ContentRow &row, Kind kind);
    void showLoading();
    void showStaticError(PageError error);
    void showErrorState(const QString &message);
    void completeLoadingAfterMinimum(quint64 gen, std::function<void()> then);
    void revealWhenCoverReady(quint64 gen, const QString &coverUrl);
    void showContent();
    void settleContentGeometry();
    void fadeInContentPanel();
    void finishRevealFade();
    void renderVodInfo(const xtreamcodes::VodInfo &info);
    void renderSeriesInfo(const xtreamcodes::SeriesInfo &info);
    void setupMoviePoster(const xtreamcodes::VodInfo &info);
    void setupSeriesPoster(const xtreamcodes::SeriesInfo &info);
    void applyPosterFromUrl(const QString &url);
    void applyCoverFromUrl(const QString &url);
    qint64 elapsedSinceOpen() const;
    void schedule(int ms, std::function<void()> step);

    // Playback (DetailPagePlayback.cpp).
    void beginPlayback(const player::PlaybackContext &context);
    void feedEpisodePlaylist(const xtreamcodes::SeriesInfo &info);
    void toggleFavorite();
    void refreshFavoriteVisual();
    void refreshSleepButton();
    void onSleepTimerFired();
    double storedResumeSeconds(const QString &type, int id) const;
    void showSceneCountMenu();
    void showUrlBuildFailure(const QString &name);

    // Watch progress (DetailPageProgress.cpp).
    void applyMovieProgressFromDb();
    void applySeriesProgressFromDb();
    void updateWatchDisplay(qint64 position, qint64 duration);
    void setMovieWatchDisplay(qint64 position, qint64 duration);
    void clearPlayingProgress(bool logForgotten);
    void onPlaybackEnded();
    bool resumeSwitchOn() const;
    QString publicId() const;

    // Compact pill (DetailPageCompact.cpp).
    void updateCompactProgress();
    void updateCompactNowPlaying();
    void refreshMiniCover();
    void updateMiniCover();
    void hideMinimizeButton();
    void showMinimizeButtonAnimated();
    bool handlePillEvent(QEvent *event);

    Kind m_kind = Movie;
    app::PlaylistSession *m_session = nullptr;
    Timings m_timings;
    quint64 m_generation = 0;
    QElapsedTimer m_loadClock;
    int m_staticError = 0;
    QMetaObject::Connection m_posterConnection;
    QMetaObject::Connection m_coverConnection;
    QImage m_posterImage;
    QImage m_coverImage;
    std::optional<xtreamcodes::SeriesInfo> m_seriesInfo;
    QHash<int, xtreamcodes::Episode> m_episodesById;
    QHash<int, QString> m_seasonNameByEpisode;
    int m_currentEpisodeId = 0;
    QString m_playingType;
    int m_playingId = 0;
    int m_playingSeriesId = 0;
    qint64 m_movieDurationSecs = 0;
    qint64 m_savedPositionSecs = 0;
    qint64 m_savedDurationSecs = 0;
    QString m_lastUrl;
    QString m_lastTitle;
    player::PlaybackContext m_lastContext;
    QString m_trailerUrl;
    bool m_compact = false;
    bool m_pillDragging = false;
    QPoint m_pressPos;
    QPoint m_pressGlobalPos;
    bool m_minimizeActive = false;
    QTimer *m_saveTimer = nullptr;
    QTimer *m_compactProgressTimer = nullptr;
    QGraphicsOpacityEffect *m_revealEffect = nullptr;
    QPropertyAnimation *m_revealAnimation = nullptr;
    QVariantAnimation *m_minimizeSlideAnimation = nullptr;
    QPropertyAnimation *m_minimizeFadeAnimation = nullptr;

    QWidget *m_headerRow = nullptr;
    IconButton *m_backButton = nullptr;
    QWidget *m_minimizeSlot = nullptr;
    IconButton *m_minimizeButton = nullptr;
    IconButton *m_closeButton = nullptr;
    QWidget *m_compactHeader = nullptr;
    QLabel *m_miniCover = nullptr;
    NowPlayingIndicator *m_nowPlayingIndicator = nullptr;
    Text *m_compactTitle = nullptr;
    Text *m_compactSubtitle = nullptr;
    ProgressBar *m_compactProgress = nullptr;
    IconButton *m_restoreButton = nullptr;
    IconButton *m_compactCloseButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_loadingPage = nullptr;
    Text *m_loadingText = nullptr;
    QWidget *m_errorPage = nullptr;
    Text *m_errorText = nullptr;
    QWidget *m_contentPage = nullptr;
    DetailContentPanel *m_contentPanel = nullptr;
    int m_partsBuilt = 0;
    QWidget *m_playerHost = nullptr;
    player::Player *m_player = nullptr;
    DetailNowPlayingPanel *m_nowPlayingPanel = nullptr;
    player::PlaybackBadgeRow *m_badgeRow = nullptr;
    GradientDivider *m_divider = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    IconButton *m_clearHistoryButton = nullptr;
    IconButton *m_scenePreviewButton = nullptr;
    IconButton *m_streamInfoButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    Button *m_trailerButton = nullptr;
};

} // namespace xui
