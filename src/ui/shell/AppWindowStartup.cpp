// The main window as the host of the masked start-up: the logo fade, the
// profile and playlist requests, the modal stack warm-up, the update gate and
// dialog and the start-up failure page.
#include "ui/shell/AppWindow.h"

#include "kit/platform/ModalStackWarmup.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/dialogs/UpdateGatePage.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/PendingGeometry.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QTimer>

#include <memory>

#include <utility>

namespace {
// The pause between two parts of one pre-warm step: one turn of the loop.
// A timer, not a posted call: a posted call would run in the same pass as
// the part before it, ahead of the start-up logo's own due timers.
constexpr int kPrewarmTurnMs = 1;
// How long one turn of the pre-warm may go on delivering pending geometry
// before it begins another page: a page takes a few milliseconds, so most
// turns take several pages.
constexpr int kGeometryTurnBudgetMs = 10;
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

// The fade's frames draw the logo through an opacity effect, and the first
// of them (QWidget::render) would deliver every move and resize still
// pending in the window: those of the pages and dialogs the pre-warm built
// hidden, and the first resize of each video surface, which makes its OpenGL
// context and framebuffer. They are delivered first, a few pages per turn,
// then one surface per turn, so that a page later opens with its geometry in
// place. The window's first frame after new surfaces costs more than any
// other (its composition takes them in), so it is drawn in a turn of its own
// too, and the fade begins in the next.
void AppWindow::fadeOutStartupLogo()
{
    auto surfacesMade = std::make_shared<bool>(false);
    runPrewarmParts({{"page geometry",
                      [this] {
                          return shell::pending_geometry::deliverRoots(pendingGeometryRoots(),
                                                                       kGeometryTurnBudgetMs);
                      }},
                     {"video surfaces",
                      [this, surfacesMade] {
                          if (!shell::pending_geometry::hasWaitingSurface(this))
                              return false;
                          *surfacesMade = true;
                          return shell::pending_geometry::initializeNextSurface(this);
                      }},
                     {"video surfaces",
                      [this, surfacesMade] {
                          if (*surfacesMade && m_dashboardPage && m_dashboardPage->isVisible())
                              m_dashboardPage->repaint(QRect(0, 0, 1, 1));
                          return false;
                      }}},
                    [this] {
                        QTimer::singleShot(kPrewarmTurnMs, this, [this] {
                            StartupStepScope step(this, "logo fade");
                            if (m_dashboardPage)
                                m_dashboardPage->fadeOutStartupLogo();
                        });
                    });
}

QList<QWidget *> AppWindow::pendingGeometryRoots()
{
    QList<QWidget *> roots = m_pageStack->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The rest of the window, its child dialogs included.
    roots.append(this);
    return roots;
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
