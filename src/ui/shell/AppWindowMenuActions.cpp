// The main window's answers to the side menu (speed test, issue report,
// review), the first-run welcome, the offer to import the accounts of the
// earlier desktop application and the automatic review prompt after a
// playlist was browsed.
#include "ui/shell/AppWindow.h"

#include "core/legacy/LegacyImport.h"
#include "core/log/LogCategories.h"
#include "kit/layers/LayerHost.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "session/offline/OfflineMode.h"
#include "ui/dialogs/ReportIssueDialog.h"
#include "ui/dialogs/ReviewDialog.h"
#include "ui/dialogs/SpeedTestDialog.h"
#include "ui/shell/LegacyImportDialog.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/shell/logs/LogsDialog.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <utility>

namespace {

constexpr char kDeclinesKey[] = "review/auto_prompt_declines";
constexpr char kLegacyPromptedKey[] = "import/legacy_prompted";
constexpr int kMostDeclines = 2; // a third dismissal stops the prompt for good
constexpr int kLastAttempt = 2;

bool offline()
{
    return app::OfflineMode::instance()->isActive();
}

} // namespace

void AppWindow::connectSideMenuActions()
{
    connect(m_sidebar, &xui::Sidebar::settingsTriggered, this, &AppWindow::openSettings);
    connect(m_sidebar, &xui::Sidebar::appearanceTriggered, this, &AppWindow::openAppearanceSettings);
    connect(m_sidebar, &xui::Sidebar::speedTestTriggered, this, &AppWindow::openSpeedTest);
    connect(m_sidebar, &xui::Sidebar::multiScreenTriggered, this, [] {
        qCDebug(lcPlayer).noquote() << QStringLiteral("multi screen opening");
        player::MultiScreenWindow::showSingleton();
    });
    connect(m_sidebar, &xui::Sidebar::reportIssueTriggered, this, &AppWindow::openReportIssue);
    connect(m_sidebar, &xui::Sidebar::rateAppTriggered, this, &AppWindow::openReview);
    connect(m_sidebar, &xui::Sidebar::logsTriggered, this, [] {
        qCDebug(lcUi).noquote() << QStringLiteral("logs viewer opening");
        xui::LogsDialog::showSingleton();
    });
}

void AppWindow::ensureSettingsDialog()
{
    // Built once (by the start-up pre-warm or the first use) and kept.
    if (m_settingsDialog)
        return;
    if (m_settingsInParts) {
        m_settingsInParts->completeBuild();
        m_settingsDialog = std::exchange(m_settingsInParts, nullptr);
        return;
    }
    m_settingsDialog = new xui::SettingsDialog(this);
}

void AppWindow::openSettings()
{
    qCDebug(lcUi).noquote() << QStringLiteral("settings dialog opening");
    ensureSettingsDialog();
    m_settingsDialog->exec();
}

void AppWindow::openAppearanceSettings()
{
    qCDebug(lcUi).noquote() << QStringLiteral("settings appearance pane opening");
    ensureSettingsDialog();
    m_settingsDialog->openPane(xui::SettingsDialog::Appearance);
    m_settingsDialog->exec();
}

void AppWindow::openSpeedTest()
{
    qCDebug(lcUi).noquote() << QStringLiteral("speed test dialog opening");
    // Built once and kept, so a second opening shows the last result.
    if (!m_speedTestDialog)
        m_speedTestDialog = new xui::SpeedTestDialog(this);
    m_speedTestDialog->exec();
}

void AppWindow::openReportIssue()
{
    qCDebug(lcUi).noquote() << QStringLiteral("report dialog opening");
    auto *dialog = new xui::ReportIssueDialog(m_api, this);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::openReview()
{
    qCDebug(lcUi).noquote() << QStringLiteral("review dialog opening");
    auto *dialog = new xui::ReviewDialog(m_api, this);
    dialog->exec();
    dialog->deleteLater();
}

bool AppWindow::reviewPromptClosedForGood() const
{
    QSettings settings;
    return settings.value(QString::fromLatin1(xui::ReviewDialog::kSubmittedKey), false).toBool() ||
           settings.value(QString::fromLatin1(kDeclinesKey), 0).toInt() > kMostDeclines;
}

void AppWindow::maybeAutoPromptReview()
{
    if (m_reviewPromptedThisRun || offline() || m_cascade->updateDialogPending() ||
        reviewPromptClosedForGood())
        return;
    // Watches the person's input from now on: the first try comes seconds
    // later, longer than the quiet it asks for.
    if (!m_inputQuiet)
        m_inputQuiet = new shell::InputQuiet(this);
    QTimer::singleShot(m_reviewFirstDelayMs, this, [this] { tryShowAutoReview(0); });
}

bool AppWindow::reviewPromptMomentOk() const
{
    if (offline() || m_cascade->updateDialogPending() || m_cascade->forcedUpdate())
        return false;
    if (!m_reviewPage || !m_reviewPage->isVisible() || !isActiveWindow())
        return false;
    // Not while a button is held or right after a click or a key: the
    // prompt would take the click meant for the page under it.
    if (m_inputQuiet && !m_inputQuiet->quietFor(m_reviewQuietMs))
        return false;
    // No dialog layer over the window.
    const xui::LayerHost *host = xui::LayerHost::forWidget(const_cast<AppWindow *>(this));
    return !host || !host->isVisible();
}

void AppWindow::tryShowAutoReview(int attempt)
{
    if (m_reviewPromptedThisRun || reviewPromptClosedForGood())
        return;
    if (!reviewPromptMomentOk()) {
        if (attempt < kLastAttempt)
            QTimer::singleShot(m_reviewRetryDelayMs, this,
                               [this, attempt] { tryShowAutoReview(attempt + 1); });
        else
            qCInfo(lcUi).noquote() << QStringLiteral("auto review prompt skipped no suitable moment");
        return;
    }
    m_reviewPromptedThisRun = true;
    qCInfo(lcUi).noquote() << QStringLiteral("auto review prompt showing");
    auto *dialog = new xui::ReviewDialog(m_api, this);
    dialog->exec();
    dialog->deleteLater();

    QSettings settings;
    if (settings.value(QString::fromLatin1(xui::ReviewDialog::kSubmittedKey), false).toBool())
        return;
    const int declines = settings.value(QString::fromLatin1(kDeclinesKey), 0).toInt() + 1;
    settings.setValue(QString::fromLatin1(kDeclinesKey), declines);
    qCInfo(lcUi).noquote() << QStringLiteral("auto review prompt dismissed declines=%1").arg(declines);
}

void AppWindow::maybeShowWelcome()
{
    if (m_welcomeChecked)
        return;
    m_welcomeChecked = true;
    if (xui::WelcomeDialog::isOnboardingDone())
        return;
    qCInfo(lcUi).noquote() << QStringLiteral("onboarding showing welcome dialog");
    // Whether onboarding counts as done afterwards is the dialog's business.
    auto *dialog = new xui::WelcomeDialog(this);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::maybeShowLegacyImport()
{
    if (m_legacyImportChecked)
        return;
    // Offline nothing can be created: the offer stays open for a later,
    // online empty list.
    if (offline())
        return;
    QSettings settings;
    if (settings.value(QString::fromLatin1(kLegacyPromptedKey), false).toBool() ||
        !iptv::legacy_import::hasImportableAccounts()) {
        m_legacyImportChecked = true;
        return;
    }
    const QList<iptv::legacy_import::LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    m_legacyImportChecked = true;
    if (accounts.isEmpty())
        return;
    settings.setValue(QString::fromLatin1(kLegacyPromptedKey), true);
    settings.sync();
    qCInfo(lcUi).noquote() << QStringLiteral("legacy import: prompting for") << accounts.size()
                           << QStringLiteral("account(s)");

    QTimer::singleShot(0, this, [this, accounts] {
        auto *dialog = new xui::LegacyImportDialog(m_api, accounts, this);
        int succeeded = 0;
        connect(dialog, &xui::LegacyImportDialog::importsCompleted, this,
                [&succeeded](int created, int) { succeeded = created; });
        dialog->exec();
        // The dialog's own count covers every playlist it saw created, so the
        // list is reloaded whenever one exists, whatever ended the dialog.
        succeeded = qMax(succeeded, dialog->succeeded());
        dialog->deleteLater();
        if (succeeded > 0 && m_api)
            m_api->listPlaylists();
    });
}
