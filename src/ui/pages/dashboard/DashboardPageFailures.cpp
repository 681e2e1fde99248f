// What the dashboard shows when its playlist list cannot be loaded, the retry
// with a server fail-over, and the offline mode that lists the cached copy.
#include "ui/pages/dashboard/DashboardPage.h"

#include "core/log/LogCategories.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
#include "ui/kit/widgets/AttentionBeacon.h"
#include "ui/kit/widgets/Button.h"
#include "ui/kit/widgets/GuidanceArrow.h"
#include "ui/kit/widgets/IconButton.h"
#include "ui/kit/widgets/Text.h"
#include "ui/pages/dashboard/ListFailureText.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QPushButton>

#include <memory>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void DashboardPage::onPlaylistsFailed(const ApiClient::Error &err)
{
    renderPending = false;
    stopRefreshSpinners();
    carousel->setEnabled(true);
    qCWarning(lcPlaylists).noquote() << QStringLiteral("load failed retryable=%1 http=%2 xBackend=%3")
                                            .arg(flag(dashboard_failure::isRetryable(err.kind)))
                                            .arg(err.httpStatus)
                                            .arg(flag(err.fromBackend));
    if (err.kind == ApiClient::Error::Maintenance) {
        lastErrorKind = ApiClient::Error::Maintenance;
        lastErrorMessage = err.displayMessage();
        lastErrorRetryable = true;
        showMaintenanceError();
        return;
    }
    const dashboard_failure::Text text = dashboard_failure::forKind(err.kind, err.displayMessage());
    lastErrorKind = err.kind;
    lastErrorMessage = err.displayMessage();
    lastErrorRetryable = text.retryable;
    showError(text.title, text.message, text.retryable);
}

void DashboardPage::showMaintenanceError()
{
    qCWarning(lcPlaylists).noquote() << QStringLiteral("backend maintenance showing error screen");
    maintenanceShown = 1;
    // The screen remembers what it is, so a language change re-titles it and
    // keeps "Try again".
    lastErrorKind = ApiClient::Error::Maintenance;
    lastErrorRetryable = true;
    const dashboard_failure::Text text = dashboard_failure::forKind(ApiClient::Error::Maintenance, QString());
    showError(text.title, text.message, true);
}

void DashboardPage::showConnectionError()
{
    qCWarning(lcPlaylists).noquote() << QStringLiteral("backend unreachable showing error screen");
    maintenanceShown = 0;
    lastErrorKind = ApiClient::Error::Unreachable;
    lastErrorRetryable = true;
    const dashboard_failure::Text text = dashboard_failure::forKind(ApiClient::Error::Unreachable, QString());
    showError(text.title, text.message, true);
}

void DashboardPage::retry()
{
    showLoading();
    emit loadingStarted();
    if (maintenanceShown == 1) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("retry maintenance same server");
        api->fetchMe();
        api->listPlaylists();
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("retry running failover");
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(api, &ApiClient::failoverReady, this, [this, connection](bool ok) {
        QObject::disconnect(*connection);
        qCInfo(lcPlaylists).noquote() << QStringLiteral("failover complete ok=%1").arg(flag(ok));
        if (!ok) {
            showConnectionError();
            return;
        }
        api->fetchMe();
        api->listPlaylists();
    });
    api->failover();
}

void DashboardPage::enterOfflineMode()
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("offline mode cached playlists");
    app::OfflineMode::instance()->setActive(true);
    playlists = app::playlist_list_cache::load();
    resolveModes(playlists);
    if (playlists.isEmpty()) {
        showEmpty();
        applyOfflineGating();
        return;
    }
    pendingPlaylists = playlists;
    renderPending = true;
    renderPendingPlaylists();
}

void DashboardPage::applyOfflineGating()
{
    const bool offline = app::OfflineMode::instance()->isActive();
    if (offline)
        calmFabGuidance();
    fab->setVisible(!offline && !(listPane->isHidden() && emptyPane->isHidden()));
    if (!offline)
        positionFab();
    listRefreshButton->setEnabled(!offline);
    emptyRefreshButton->setEnabled(!offline);
    if (offline) {
        subtitleLabel->setText(tr("Offline mode. Showing your saved playlists from cache."));
        subtitleLabel->setTone(xui::Text::Tone::Warning);
    } else {
        subtitleLabel->setText(tr("Manage and switch between your saved sources."));
        subtitleLabel->setTone(xui::Text::Tone::Secondary);
    }
}

void DashboardPage::applyCachedErrorText()
{
    if (errorPane->isHidden())
        return;
    const dashboard_failure::Text text = dashboard_failure::forKind(lastErrorKind, lastErrorMessage);
    errorTitle->setText(text.title);
    errorBody->setText(text.message);
    retryButton->setVisible(lastErrorRetryable);
}
