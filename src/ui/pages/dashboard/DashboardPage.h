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
    const QList<ApiClient::Playlist> &listedPlaylists() const { return playlists; }
    bool isStartupLogoVisible() const;
    bool isAddDialogOpen() const { return addDialogOpen; }
    double fabTurn() const { return fabAngle; }
    int lastFailureKind() const { return lastErrorKind; }
    xui::PlaylistCarousel *playlistCarousel() const { return carousel; }
    QWidget *contentWidget() const { return content; }
    QWidget *loadingPaneWidget() const { return loadingPane; }
    QWidget *listPaneWidget() const { return listPane; }
    QWidget *emptyPaneWidget() const { return emptyPane; }
    QWidget *errorPaneWidget() const { return errorPane; }
    QWidget *startupLogoWidget() const { return startupLogo; }
    xui::Text *loadingText() const { return loadingLabel; }
    xui::Text *subtitleText() const { return subtitleLabel; }
    xui::Text *countText() const { return countLabel; }
    QLabel *sectionTitleLabel() const { return sectionTitle; }
    xui::Text *errorTitleText() const { return errorTitle; }
    xui::Text *errorBodyText() const { return errorBody; }
    xui::Button *retryButtonWidget() const { return retryButton; }
    xui::Button *offlineButtonWidget() const { return offlineButton; }
    xui::IconButton *listRefreshButtonWidget() const { return listRefreshButton; }
    xui::IconButton *emptyRefreshButtonWidget() const { return emptyRefreshButton; }
    xui::EmptyState *emptyStateWidget() const { return emptyState; }
    QPushButton *addButton() const { return fab; }
    xui::AttentionBeacon *beaconWidget() const { return beacon; }
    xui::GuidanceArrow *guidanceArrowWidget() const { return guidanceArrow; }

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

    ApiClient *api = nullptr;
    QWidget *content = nullptr;

    QWidget *loadingPane = nullptr;
    xui::Spinner *loadingSpinner = nullptr;
    xui::Text *loadingLabel = nullptr;

    QWidget *listPane = nullptr;
    QLabel *sectionTitle = nullptr;
    xui::Text *subtitleLabel = nullptr;
    xui::PlaylistCarousel *carousel = nullptr;
    xui::Text *countLabel = nullptr;
    xui::IconButton *listRefreshButton = nullptr;

    QWidget *emptyPane = nullptr;
    xui::EmptyState *emptyState = nullptr;
    xui::IconButton *emptyRefreshButton = nullptr;

    QWidget *errorPane = nullptr;
    QLabel *errorIcon = nullptr;
    xui::Text *errorTitle = nullptr;
    xui::Text *errorBody = nullptr;
    xui::Button *retryButton = nullptr;
    xui::Button *offlineButton = nullptr;

    QList<ApiClient::Playlist> playlists;
    QList<ApiClient::Playlist> pendingPlaylists;
    bool renderPending = false;
    bool scrollToEndPending = false;
    bool firstShownEmitted = false;

    int lastErrorKind = ApiClient::Error::BackendError;
    QString lastErrorMessage;
    bool lastErrorRetryable = false;
    int maintenanceShown = 0;

    QWidget *startupLogo = nullptr;
    QLabel *startupLogoLabel = nullptr;
    QPointer<QGraphicsOpacityEffect> startupLogoEffect;
    QPushButton *fab = nullptr;
    QPixmap fabPixmap;
    double fabAngle = 0.0;
    QVariantAnimation *fabSpin = nullptr;
    bool addDialogOpen = false;
    xui::AttentionBeacon *beacon = nullptr;
    xui::GuidanceArrow *guidanceArrow = nullptr;
};
