// The main window as the host of the masked start-up: the logo fade, the
// profile and playlist requests, the modal stack warm-up, the update gate and
// dialog and the start-up failure page.
#include "ui/shell/AppWindow.h"

#include "kit/platform/ModalStackWarmup.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/dialogs/UpdateGatePage.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QTimer>

#include <utility>

namespace {
// The pause between two parts of one pre-warm step: one turn of the loop.
// A timer, not a posted call: a posted call would run in the same pass as
// the part before it, ahead of the start-up logo's own due timers.
constexpr int kPrewarmTurnMs = 1;
} // namespace

void AppWindow::runPrewarmParts(QList<PrewarmPart> parts, StepDone done)
{
    if (parts.isEmpty()) {
        done();
        return;
    }
    bool more = false;
    {
        StartupStepScope step(this, parts.first().step);
        more = parts.first().run();
    }
    if (!more)
        parts.removeFirst();
    if (parts.isEmpty()) {
        done();
        return;
    }
    QTimer::singleShot(kPrewarmTurnMs, this,
                       [this, parts = std::move(parts), done = std::move(done)]() mutable {
                           runPrewarmParts(std::move(parts), std::move(done));
                       });
}

// The settings dialog one pane per turn; the window keeps it once built.
void AppWindow::buildSettingsDialog(StepDone done)
{
    runPrewarmParts({{"settings dialog",
                      [this] {
                          if (m_settingsDialog)
                              return false;
                          if (!m_settingsInParts) {
                              m_settingsInParts = xui::SettingsDialog::createInParts(this);
                              return true;
                          }
                          if (m_settingsInParts->buildNextPart())
                              return true;
                          m_settingsDialog = std::exchange(m_settingsInParts, nullptr);
                          return false;
                      }}},
                    std::move(done));
}

void AppWindow::fadeOutStartupLogo()
{
    StartupStepScope step(this, "logo fade");
    if (m_dashboardPage)
        m_dashboardPage->fadeOutStartupLogo();
}

void AppWindow::fetchProfile()
{
    m_api->fetchMe();
}

void AppWindow::listPlaylists()
{
    m_api->listPlaylists();
}

void AppWindow::warmModalStack()
{
    StartupStepScope step(this, "modal stack");
    platform::warmModalStack(this);
}

void AppWindow::showUpdateGate()
{
    if (!m_updateGatePage) {
        m_updateGatePage = new UpdateGatePage(m_content);
        m_pageStack->addWidget(m_updateGatePage);
    }
    navigateStackTo(m_updateGatePage);
}

void AppWindow::showUpdateDialog(const ApiClient::AppUpdate &update)
{
    // The dialog runs as a layer over the window and is deleted once it has
    // closed; a forced offer never closes until the installer takes over.
    auto *dialog = new xui::UpdateDialog(update, this);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::showStartupFailure(bool maintenance)
{
    ensureDashboard();
    if (m_cascade->forcedUpdate()) {
        showUpdateGate();
        return;
    }
    navigateStackTo(m_dashboardPage);
    if (maintenance)
        m_dashboardPage->showMaintenanceError();
    else
        m_dashboardPage->showConnectionError();
}
