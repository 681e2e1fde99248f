// What the dashboard shows when its playlist list cannot be loaded, the retry
// with a server fail-over, and the offline mode that lists the cached copy.
#include "ui/pages/dashboard/DashboardPage.h"

#include "core/log/LogCategories.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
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

// Ends a list request that failed. The pending render, the spinners and the carousel are reset
// before the kind of failure is looked at, so both branches below leave the page ready for another
// attempt.
void DashboardPage::onPlaylistsFailed(const ApiClient::Error &err)
{
    m_renderPending = false;
    stopRefreshSpinners();
    m_carousel->setEnabled(true);
    qCWarning(lcPlaylists).noquote() << QStringLiteral("load failed retryable=%1 http=%2 xBackend=%3")
                                            .arg(flag(dashboard_failure::isRetryable(err.kind)))
                                            .arg(err.httpStatus)
                                            .arg(flag(err.fromBackend));
    // Maintenance has its own screen because showMaintenanceError() also sets m_maintenanceShown,
    // which makes the next retry() stay on the same server.
    if (err.kind == ApiClient::Error::Maintenance) {
        m_lastErrorKind = ApiClient::Error::Maintenance;
        m_lastErrorMessage = err.displayMessage();
        m_lastErrorRetryable = true;
        showMaintenanceError();
        return;
    }
    const dashboard_failure::Text text = dashboard_failure::forKind(err.kind, err.displayMessage());
    // Kind, message and retryable flag are kept so that applyCachedErrorText() can build the same
    // screen again without a new failure.
    m_lastErrorKind = err.kind;
    m_lastErrorMessage = err.displayMessage();
    m_lastErrorRetryable = text.retryable;
    showError(text.title, text.message, text.retryable);
}

void DashboardPage::showMaintenanceError()
{
    qCWarning(lcPlaylists).noquote() << QStringLiteral("backend maintenance showing error screen");
    // Read by retry(): 1 means asking the same server again, 0 means running the fail-over first.
    m_maintenanceShown = 1;
    // The screen remembers what it is, so a language change re-titles it and
    // keeps "Try again".
    m_lastErrorKind = ApiClient::Error::Maintenance;
    m_lastErrorRetryable = true;
    const dashboard_failure::Text text = dashboard_failure::forKind(ApiClient::Error::Maintenance, QString());
    showError(text.title, text.message, true);
}

// Also the end of a fail-over that found no server. It resets m_maintenanceShown, so pressing
// retry on this screen runs the fail-over again.
void DashboardPage::showConnectionError()
{
    qCWarning(lcPlaylists).noquote() << QStringLiteral("backend unreachable showing error screen");
    m_maintenanceShown = 0;
    m_lastErrorKind = ApiClient::Error::Unreachable;
    m_lastErrorRetryable = true;
    const dashboard_failure::Text text = dashboard_failure::forKind(ApiClient::Error::Unreachable, QString());
    showError(text.title, text.message, true);
}

// Shows the loading pane first and then takes one of two routes. After maintenance it repeats the
// account and list requests directly; otherwise it waits for failoverReady and sends them only if
// that reports success.
void DashboardPage::retry()
{
    showLoading();
    emit loadingStarted();
    if (m_maintenanceShown == 1) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("retry maintenance same server");
        m_api->fetchMe();
        m_api->listPlaylists();
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("retry running failover");
    // The handler has to disconnect itself, but its handle exists only once connect() has
    // returned. The shared pointer lets the lambda hold a place that is filled in afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_api, &ApiClient::failoverReady, this, [this, connection](bool ok) {
        // Disconnecting first makes this a one-time handler. Without it, each earlier retry would
        // answer the next fail-over as well and send its own pair of requests.
        QObject::disconnect(*connection);
        qCInfo(lcPlaylists).noquote() << QStringLiteral("failover complete ok=%1").arg(flag(ok));
        if (!ok) {
            showConnectionError();
            return;
        }
        m_api->fetchMe();
        m_api->listPlaylists();
    });
    // Called after connect(), so the answer is caught even if the signal is emitted during this
    // call.
    m_api->failover();
}

// Replaces the list with the cached copy. Offline mode is switched on first, because
// applyOfflineGating() and the opening of playlists read that state.
void DashboardPage::enterOfflineMode()
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("offline mode cached playlists");
    app::OfflineMode::instance()->setActive(true);
    m_playlists = app::playlist_list_cache::load();
    resolveModes(m_playlists);
    // With nothing cached, the empty pane is shown before the gating runs, since the gating looks
    // at which pane is hidden.
    if (m_playlists.isEmpty()) {
        showEmpty();
        applyOfflineGating();
        return;
    }
    m_pendingPlaylists = m_playlists;
    m_renderPending = true;
    renderPendingPlaylists();
}

void DashboardPage::applyOfflineGating()
{
    const bool offline = app::OfflineMode::instance()->isActive();
    if (offline)
        calmFabGuidance();
    // The add button needs both conditions: online, and the list or empty pane showing. On the
    // loading or error pane both of those are hidden, so the button is hidden too, even when
    // online.
    m_fab->setVisible(!offline && !(m_listPane->isHidden() && m_emptyPane->isHidden()));
    if (!offline)
        positionFab();
    m_listRefreshButton->setEnabled(!offline);
    m_emptyRefreshButton->setEnabled(!offline);
    // Both branches set text and tone, so calling this again after offline mode ends restores the
    // normal subtitle.
    if (offline) {
        m_subtitleLabel->setText(tr("Offline mode. Showing your saved playlists from cache."));
        m_subtitleLabel->setTone(xui::Text::Tone::Warning);
    } else {
        m_subtitleLabel->setText(tr("Manage and switch between your saved sources."));
        m_subtitleLabel->setTone(xui::Text::Tone::Secondary);
    }
}

void DashboardPage::applyCachedErrorText()
{
    // isHidden() tells whether the pane itself was hidden, so the texts are still updated when the
    // pane is the current one but the page around it is not on screen.
    if (m_errorPane->isHidden())
        return;
    const dashboard_failure::Text text = dashboard_failure::forKind(m_lastErrorKind, m_lastErrorMessage);
    m_errorTitle->setText(text.title);
    m_errorBody->setText(text.message);
    m_retryButton->setVisible(m_lastErrorRetryable);
}
