#pragma once

#include "backend/ApiClient.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVariantAnimation;

namespace xui {
class AttentionBeacon;
class Button;
class EmptyState;
class GuidanceArrow;
class IconButton;
class PlaylistCarousel;
class Spinner;
class Text;
} // namespace xui

// The page the main window shows after sign-in: the account's cloud playlists
// as cards in a carousel, in exactly one of four panes (loading, list, empty,
// error). It keeps the last listed playlists (for the window's playlist
// switcher and for opening a playlist by id) and an offline copy of them,
// explains a failed list and offers a retry and an offline mode, checks a
// provider account before an API playlist opens, and adds, edits and deletes
// playlists through the account-service client. A start-up logo cover hides
// it while the window warms up. The main window creates it once and owns it;
// the client is the window's and is never deleted here. GUI thread only.
class DashboardPage : public QWidget
{
    Q_OBJECT

public:
    DashboardPage(ApiClient *api, QWidget *parent = nullptr);

    // Panes and list.
    void showLoading();
    void startLoading();
    void showCarousel();
    void showEmpty();
    void showError(const QString &title, const QString &message, bool retryable);
    void renderPendingPlaylists();
    void triggerRefresh();
    void setListRefreshBusy(bool busy);
    void stopRefreshSpinners();
    void resolveCachedModesFromLocalStore();
    const ApiClient::Playlist *findById(int id) const;
    void updateSectionTitle();
    void updateCountLabel(int count);
    void retranslateUi();
    static xui::IconButton *createRefreshButton(QWidget *parent, int side);

    // Failures, retry and offline mode.
    void showMaintenanceError();
    void showConnectionError();
    void retry();
    void enterOfflineMode();
    void applyOfflineGating();
    void applyCachedErrorText();

    // Start-up logo and the add button.
    void showStartupLogo();
    void fadeOutStartupLogo();
    void hideStartupLogo();
    void updateStartupLogoGeometry();
    void positionFab();
    void spinFab(double angle);
    void applyFabIcon();
    void calmFabGuidance();

    // Opening a playlist.
    void openPlaylistById(int id);
    bool unlockIfNeeded(const ApiClient::Playlist &playlist, const QString &context);
    void validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist);
    void presentValidationDialog(const ApiClient::Playlist &playlist, const xtreamcodes::UserInfo &userInfo);
    QList<std::pair<int, QString>> playlistEntries() const;

    // State and parts, for the main window's checks and for tests.
    const QList<ApiClient::Playlist> &listedPlaylists() const { return m_playlists; }
    bool isStartupLogoVisible() const;
    bool isAddDialogOpen() const { return m_addDialogOpen; }
    double fabTurn() const { return m_fabAngle; }
    int lastFailureKind() const { return m_lastErrorKind; }
    xui::PlaylistCarousel *playlistCarousel() const { return m_carousel; }
    QWidget *contentWidget() const { return m_content; }
    QWidget *loadingPaneWidget() const { return m_loadingPane; }
    QWidget *listPaneWidget() const { return m_listPane; }
    QWidget *emptyPaneWidget() const { return m_emptyPane; }
    QWidget *errorPaneWidget() const { return m_errorPane; }
    QWidget *startupLogoWidget() const { return m_startupLogo; }
    xui::Text *loadingText() const { return m_loadingLabel; }
    xui::Text *subtitleText() const { return m_subtitleLabel; }
    xui::Text *countText() const { return m_countLabel; }
    QLabel *sectionTitleLabel() const { return m_sectionTitle; }
    xui::Text *errorTitleText() const { return m_errorTitle; }
    xui::Text *errorBodyText() const { return m_errorBody; }
    xui::Button *retryButtonWidget() const { return m_retryButton; }
    xui::Button *offlineButtonWidget() const { return m_offlineButton; }
    xui::IconButton *listRefreshButtonWidget() const { return m_listRefreshButton; }
    xui::IconButton *emptyRefreshButtonWidget() const { return m_emptyRefreshButton; }
    xui::EmptyState *emptyStateWidget() const { return m_emptyState; }
    QPushButton *addButton() const { return m_fab; }
    xui::AttentionBeacon *beaconWidget() const { return m_beacon; }
    xui::GuidanceArrow *guidanceArrowWidget() const { return m_guidanceArrow; }

signals:
    void loadingStarted();
    void startupLogoFadedOut();
    void logoutRequested();
    void playlistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                        const xtreamcodes::GeneralInformation &session);
    void reloadCacheRequested(int playlistId, const QString &publicId);
    void deleteCacheRequested(int playlistId, const QString &publicId);
    void deleteSettingsRequested(int playlistId, const QString &publicId);
    void playlistCacheOrphaned(const QString &publicId);
    void playlistListEmptyDetected();
    void firstPlaylistsShown();

public slots:
    void onPlaylistsListed(const QList<ApiClient::Playlist> &listed);
    void onPlaylistsFailed(const ApiClient::Error &err);
    void onCardClicked(int id);
    void onAddPlaylist();
    void onEditRequested(int id);
    void onDeleteRequested(int id);
    void onDeleteSettingsRequested(int id, const QString &publicId);
    void onPlaylistCreated(const ApiClient::Playlist &playlist);
    void onPlaylistUpdated(const ApiClient::Playlist &playlist);
    void onPlaylistDeleted(int id);
    void onPlaylistDeleteFailed(int id, const ApiClient::Error &err);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildPanes();
    void buildStartupOverlays();
    void connectSignals();
    void hidePanesForSwitch();
    bool refuseWhileOffline();
    void finishValidation(const ApiClient::Playlist &playlist, int id, qint64 startedMs,
                          const std::function<void()> &step);
    void resolveModes(QList<ApiClient::Playlist> &list) const;
    bool askParentalPassword(const ApiClient::Playlist &playlist);

    ApiClient *m_api = nullptr;
    QWidget *m_content = nullptr;

    QWidget *m_loadingPane = nullptr;
    xui::Spinner *m_loadingSpinner = nullptr;
    xui::Text *m_loadingLabel = nullptr;

    QWidget *m_listPane = nullptr;
    QLabel *m_sectionTitle = nullptr;
    xui::Text *m_subtitleLabel = nullptr;
    xui::PlaylistCarousel *m_carousel = nullptr;
    xui::Text *m_countLabel = nullptr;
    xui::IconButton *m_listRefreshButton = nullptr;

    QWidget *m_emptyPane = nullptr;
    xui::EmptyState *m_emptyState = nullptr;
    xui::IconButton *m_emptyRefreshButton = nullptr;

    QWidget *m_errorPane = nullptr;
    QLabel *m_errorIcon = nullptr;
    xui::Text *m_errorTitle = nullptr;
    xui::Text *m_errorBody = nullptr;
    xui::Button *m_retryButton = nullptr;
    xui::Button *m_offlineButton = nullptr;

    QList<ApiClient::Playlist> m_playlists;
    QList<ApiClient::Playlist> m_pendingPlaylists;
    bool m_renderPending = false;
    bool m_scrollToEndPending = false;
    bool m_firstShownEmitted = false;

    int m_lastErrorKind = ApiClient::Error::BackendError;
    QString m_lastErrorMessage;
    bool m_lastErrorRetryable = false;
    int m_maintenanceShown = 0;

    QWidget *m_startupLogo = nullptr;
    QLabel *m_startupLogoLabel = nullptr;
    QPointer<QGraphicsOpacityEffect> m_startupLogoEffect;
    QPushButton *m_fab = nullptr;
    QPixmap m_fabPixmap;
    double m_fabAngle = 0.0;
    QVariantAnimation *m_fabSpin = nullptr;
    bool m_addDialogOpen = false;
    xui::AttentionBeacon *m_beacon = nullptr;
    xui::GuidanceArrow *m_guidanceArrow = nullptr;
};
