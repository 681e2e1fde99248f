#pragma once

#include "backend/ApiClient.h"

#include <functional>

// What the start-up sequence asks of the window it runs in. The window builds
// pages and dialogs and talks to the account service; the sequence only
// decides when. Pages that do not exist yet report so and the steps skip them.
class StartupHost
{
public:
    // Called once a build step has run all its parts (which the host may
    // spread over several turns of the event loop).
    using StepDone = std::function<void()>;

    virtual ~StartupHost() = default;

    virtual bool hasPlaylistPage() const = 0;
    // Builds the playlist page hidden in the page stack and wires it.
    virtual void buildPlaylistPage() = 0;
    // Completes an existing playlist page's build and wires it (once).
    virtual void completePlaylistPage() = 0;
    virtual void buildPlaylistBrowser(StepDone done) = 0;
    virtual void buildDetailPageAndWarmPlayer(StepDone done) = 0;
    virtual void buildSettingsDialog(StepDone done) = 0;
    // Fades the dashboard's start-up logo; the window calls
    // StartupCascade::startNetwork when the fade has ended.
    virtual void fadeOutStartupLogo() = 0;
    virtual void fetchProfile() = 0;
    virtual void listPlaylists() = 0;
    virtual void warmModalStack() = 0;
    // Makes the update gate the current page.
    virtual void showUpdateGate() = 0;
    virtual bool isWindowVisible() const = 0;
    virtual void showUpdateDialog(const ApiClient::AppUpdate &update) = 0;
    // Shows the dashboard's connection (or maintenance) error instead of the logo.
    virtual void showStartupFailure(bool maintenance) = 0;
};

// The masked start-up of the main window: while the dashboard shows its logo
// the heavy pages are built one step per timer tick (the host may split a
// step into parts of their own turns; the next step follows the last part),
// then the logo fades and
// the profile and the playlist list are fetched. The version check runs in
// parallel and must have answered before the network starts; a forced update
// blocks the network for the rest of the run. Timers go through the given
// scheduler so that tests can drive the sequence with their own clock. GUI
// thread only.
class StartupCascade
{
public:
    // Runs the callback after the delay in milliseconds (0: on the next turn).
    using Scheduler = std::function<void(int delayMs, std::function<void()> step)>;

    static constexpr int kPrewarmDelayMs = 100;
    static constexpr int kPrewarmStepMs = 50;
    static constexpr int kUpdateDialogDelayMs = 600;

    StartupCascade(StartupHost *host, Scheduler scheduler, QString runningVersion);

    // The user is known (a stored token or a finished sign-in): the logo masks
    // the dashboard from now on.
    void beginMasked();
    // Schedules the pre-warm once per masked start-up (first paint, sign-in).
    void schedulePrewarm();
    // The logo has faded: fetch the profile unless something holds the start.
    void startNetwork();
    // The version check.
    void versionCheckStarted() { m_versionCheckPending = true; }
    void onVersionFetched(const ApiClient::AppUpdate &update);
    void onVersionFailed(const QString &message);
    // The account service during the masked start-up.
    void onBackendUnreachable();
    void onBackendMaintenance();
    void onBackendReachable() { m_startupHalted = false; }
    void onProfileFetched();
    void onPlaylistsListed();
    // The window was shown: a forced update found while hidden shows its dialog now.
    void onWindowShown();
    // Back on the sign-in page: the next sign-in runs the sequence again.
    void resetForSignIn();
    // The window is quitting: every step still scheduled does nothing from
    // now on, nor does an answer still on its way that would reach the host.
    // The quit lets queued work run while its players shut down; a step that
    // showed the update offer there would hold the quit in the offer's own
    // event loop.
    void stop() { m_stopped = true; }
    void maybeShowUpdateDialog();

    bool maskedStartup() const { return m_maskedStartup; }
    bool prewarmScheduled() const { return m_prewarmScheduled; }
    bool prewarmRunning() const { return m_prewarmRunning; }
    bool networkStarted() const { return m_networkStarted; }
    bool versionCheckPending() const { return m_versionCheckPending; }
    bool networkDeferred() const { return m_networkDeferred; }
    bool startupHalted() const { return m_startupHalted; }
    bool newerVersionSeen() const { return m_newerVersionSeen; }
    bool forcedUpdate() const { return m_forcedUpdate; }
    bool updateDialogPending() const { return m_updateDialogPending; }
    bool playlistsRequested() const { return m_playlistsRequested; }
    const ApiClient::AppUpdate &pendingUpdate() const { return m_pendingUpdate; }

private:
    void runPrewarm();
    void stepShell();
    void stepBrowser();
    void stepDetailPage();
    void stepSettings();
    void finishPrewarm();
    void revealAfterPrewarm();
    void resumeDeferredNetwork();
    void halt(bool maintenance);

    StartupHost *m_host;
    Scheduler m_schedule;
    QString m_runningVersion;
    ApiClient::AppUpdate m_pendingUpdate;
    bool m_maskedStartup = false;
    bool m_prewarmScheduled = false;
    bool m_prewarmRunning = false;
    bool m_networkStarted = false;
    bool m_versionCheckPending = false;
    bool m_networkDeferred = false;
    bool m_startupHalted = false;
    bool m_newerVersionSeen = false;
    bool m_forcedUpdate = false;
    bool m_updateDialogPending = false;
    bool m_modalStackWarmed = false;
    bool m_playlistsRequested = false;
    bool m_settingsBuilt = false;
    bool m_stopped = false;
};
