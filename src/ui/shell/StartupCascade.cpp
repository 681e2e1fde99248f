/*
 * Sequences startup through a set of flags: pages are built ahead in small timed steps while the
 * startup is masked, then the profile and the playlists are requested. The host does the actual
 * work, and this class decides when. beginMasked() has to come first, because pre-warming, the
 * network start and a halt all do nothing unless the masked flag is set. A pending version check
 * holds the network back, a forced update blocks it, and a softer update shows its dialog only
 * after the playlists are listed.
 */
#include "ui/shell/StartupCascade.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "ui/shell/VersionCompare.h"

StartupCascade::StartupCascade(StartupHost *host, Scheduler scheduler, QString runningVersion)
    : m_host(host)
    , m_runningVersion(std::move(runningVersion))
{
    // A step that comes due after the stop does nothing.
    m_schedule = [this, schedule = std::move(scheduler)](int delayMs, std::function<void()> step) {
        // The stop flag is read when the step comes due, not when it is queued. The queued
        // function holds this object's pointer, so the cascade must still exist at that moment.
        schedule(delayMs, [this, step = std::move(step)] {
            if (!m_stopped)
                step();
        });
    };
}

void StartupCascade::beginMasked()
{
    m_maskedStartup = true;
}

// Queues the pre-warm at most once per sign-in; resetForSignIn() opens it again.
void StartupCascade::schedulePrewarm()
{
    if (!m_maskedStartup || m_prewarmScheduled)
        return;
    m_prewarmScheduled = true;
    m_schedule(kPrewarmDelayMs, [this] { runPrewarm(); });
}

void StartupCascade::runPrewarm()
{
    qCInfo(lcSystem) << "startup masked pre-warm playlist detail";
    if (m_prewarmRunning)
        return;
    if (m_host->hasPlaylistPage()) {
        // A second sign-in: the page was built by the first one.
        m_host->completePlaylistPage();
        finishPrewarm();
        return;
    }
    // Set before queuing, so that another runPrewarm() during the chain returns at once.
    // finishPrewarm() clears it at every exit.
    m_prewarmRunning = true;
    m_schedule(0, [this] { stepShell(); });
}

void StartupCascade::stepShell()
{
    // The page may have been built between queuing and running this step; the rest of the chain is
    // then skipped.
    if (m_host->hasPlaylistPage()) {
        finishPrewarm();
        return;
    }
    m_host->buildPlaylistPage();
    m_schedule(kPrewarmStepMs, [this] { stepBrowser(); });
}

// The next step is queued only from the host's callback, so the chain waits for the browser to be
// built, however long that takes. If the page has gone by now, the pre-warm ends early but still
// goes on to the reveal.
void StartupCascade::stepBrowser()
{
    if (!m_host->hasPlaylistPage()) {
        finishPrewarm();
        return;
    }
    m_host->buildPlaylistBrowser([this] { m_schedule(kPrewarmStepMs, [this] { stepDetailPage(); }); });
}

void StartupCascade::stepDetailPage()
{
    if (!m_host->hasPlaylistPage()) {
        finishPrewarm();
        return;
    }
    m_host->buildDetailPageAndWarmPlayer([this] { m_schedule(kPrewarmStepMs, [this] { stepSettings(); }); });
}

void StartupCascade::stepSettings()
{
    // resetForSignIn() does not clear this flag, so a later sign-in does not build the settings
    // dialog again.
    if (m_settingsBuilt) {
        finishPrewarm();
        return;
    }
    m_settingsBuilt = true;
    m_host->buildSettingsDialog([this] { finishPrewarm(); });
}

// Common end of all pre-warm paths, complete or cut short. The masked flag is tested here and
// again when the reveal comes due, because startNetwork() or halt() may clear it in between; the
// logo is then not faded from here.
void StartupCascade::finishPrewarm()
{
    m_prewarmRunning = false;
    qCDebug(lcSystem) << "pre-warm complete";
    if (m_maskedStartup)
        m_schedule(kPrewarmStepMs, [this] { revealAfterPrewarm(); });
}

void StartupCascade::revealAfterPrewarm()
{
    if (m_maskedStartup)
        m_host->fadeOutStartupLogo();
}

// Starts the account requests once per sign-in. The order of the tests matters: when the version
// check is still pending, the method leaves the masked flag set and only notes the delay, so that
// resumeDeferredNetwork() can call it again and pass the same guards.
void StartupCascade::startNetwork()
{
    if (m_stopped)
        return;
    if (m_startupHalted) {
        qCInfo(lcSystem) << "startup connection lost network start skipped";
        return;
    }
    if (!m_maskedStartup || m_networkStarted)
        return;
    if (m_forcedUpdate) {
        qCInfo(lcUpdate) << "startup network blocked forced update";
        return;
    }
    if (m_versionCheckPending) {
        m_networkDeferred = true;
        qCInfo(lcUpdate) << "startup waiting version check pending";
        return;
    }
    // Both flags change before the host is called, so a nested call to startNetwork() returns
    // early.
    m_maskedStartup = false;
    m_networkStarted = true;
    qCInfo(lcSystem) << "startup fetching account and playlists";
    m_host->fetchProfile();
    if (!m_modalStackWarmed) {
        m_modalStackWarmed = true;
        m_host->warmModalStack();
    }
}

// Acts only if startNetwork() was held back earlier. Callers clear the pending check first;
// otherwise startNetwork() would just defer itself again.
void StartupCascade::resumeDeferredNetwork()
{
    if (m_startupHalted) {
        qCInfo(lcSystem) << "startup connection lost not resuming network";
        return;
    }
    if (m_forcedUpdate || !m_networkDeferred)
        return;
    m_networkDeferred = false;
    qCInfo(lcUpdate) << "version check settled resuming network";
    startNetwork();
}

// Settles the version check. For a newer, unforced version it stores the update, marks the dialog
// as pending and lets the network go on; onPlaylistsListed() later queues the dialog. For a forced
// one it returns without resuming.
void StartupCascade::onVersionFetched(const ApiClient::AppUpdate &update)
{
    if (m_stopped)
        return;
    m_versionCheckPending = false;
    if (!update.enabled) {
        qCInfo(lcUpdate) << "version check updater disabled skipping";
        resumeDeferredNetwork();
        return;
    }
    if (!shell::isNewerVersion(update.latest, m_runningVersion)) {
        qCInfo(lcUpdate).noquote()
            << QStringLiteral("version check up to date version=%1").arg(m_runningVersion);
        resumeDeferredNetwork();
        return;
    }
    // The first newer version is the one kept; later answers change neither the stored update nor
    // the dialog state.
    if (m_newerVersionSeen) {
        resumeDeferredNetwork();
        return;
    }
    m_newerVersionSeen = true;
    qCInfo(lcUpdate).noquote() << QStringLiteral("version check newer current=%1 latest=%2 force=%3")
                                      .arg(m_runningVersion, update.latest,
                                           update.force ? QStringLiteral("true") : QStringLiteral("false"));
    m_pendingUpdate = update;
    m_updateDialogPending = true;
    if (update.force) {
        m_forcedUpdate = true;
        qCInfo(lcUpdate) << "version check force gating all activity";
        m_host->showUpdateGate();
        // If the window is not visible yet, the dialog stays pending and onWindowShown() queues
        // it.
        if (m_updateDialogPending && m_host->isWindowVisible()) {
            m_updateDialogPending = false;
            m_host->showUpdateDialog(m_pendingUpdate);
        }
        // The network stays blocked for the rest of the run.
        return;
    }
    qCInfo(lcUpdate) << "version check soft update deferring dialog";
    resumeDeferredNetwork();
}

// A failed check counts as settled, so an unreachable update service does not hold up startup.
void StartupCascade::onVersionFailed(const QString &message)
{
    qCWarning(lcUpdate).noquote()
        << QStringLiteral("version check failed resuming startup error=%1").arg(util::logValue(message));
    m_versionCheckPending = false;
    resumeDeferredNetwork();
}

void StartupCascade::halt(bool maintenance)
{
    // Takes effect only during the masked phase; once startNetwork() has gone through, a backend
    // report no longer halts anything. Clearing the masked flag also keeps a pre-warm still in
    // progress from fading the logo.
    if (m_stopped || m_startupHalted || !m_maskedStartup)
        return;
    m_startupHalted = true;
    m_maskedStartup = false;
    m_networkStarted = true;
    m_versionCheckPending = false;
    m_networkDeferred = false;
    if (maintenance)
        qCWarning(lcSystem) << "startup backend maintenance halting cascade";
    else
        qCWarning(lcSystem) << "startup backend unreachable halting cascade";
    m_host->showStartupFailure(maintenance);
}

void StartupCascade::onBackendUnreachable()
{
    halt(false);
}

void StartupCascade::onBackendMaintenance()
{
    halt(true);
}

void StartupCascade::onProfileFetched()
{
    if (m_stopped)
        return;
    // A repeated profile fetch within the same sign-in does not list the playlists again.
    if (m_playlistsRequested)
        return;
    m_playlistsRequested = true;
    m_host->listPlaylists();
}

void StartupCascade::onPlaylistsListed()
{
    if (m_updateDialogPending && !m_pendingUpdate.force)
        m_schedule(kUpdateDialogDelayMs, [this] { maybeShowUpdateDialog(); });
}

void StartupCascade::onWindowShown()
{
    if (m_updateDialogPending && m_pendingUpdate.force)
        m_schedule(0, [this] { maybeShowUpdateDialog(); });
}

// With the window hidden, the update stays pending for a later attempt. The flag is cleared before
// the dialog is shown, so a second queued call finds nothing to do.
void StartupCascade::maybeShowUpdateDialog()
{
    if (!m_updateDialogPending || !m_host->isWindowVisible())
        return;
    m_updateDialogPending = false;
    m_host->showUpdateDialog(m_pendingUpdate);
}

// Clears only the per-sign-in flags. A forced update, a halt and the already built settings dialog
// carry over, and beginMasked() must run again before the next pre-warm.
void StartupCascade::resetForSignIn()
{
    m_playlistsRequested = false;
    m_maskedStartup = false;
    m_prewarmScheduled = false;
    m_networkStarted = false;
}
