// The demo program: the real main window against loopback stand-ins of the
// account service and of an Xtream Codes provider, with a demo account, so
// the player can be tried on a machine that reaches neither.
//
// Usage: lumivex-demo [--fresh] [--offline] [--home <folder>]
//   --fresh    forget what earlier demo runs stored (sign-in, playlists,
//              settings, favourites, positions); the clips stay. Refused
//              while a copy of the demo runs on the same demo home
//   --offline  the account service cannot be reached, to try offline mode
//   --home     where the demo keeps its settings, data, ports and clips
//              (default: demo-home in the build folder)
//   --restart  given by "Restart now": wait for the copy that asked for the
//              restart to end before taking its ports
#include "DemoApp.h"
#include "DemoServices.h"

#include "app/AllocatorSettings.h"
#include "app/InstanceClaim.h"
#include "app/ProgramEnd.h"
#include "app/RestartRefusal.h"
#include "app/SingleInstance.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "kit/platform/AppRestart.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

QString argumentAfter(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

bool hasSwitch(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

// One demo per demo home: its ports, settings and playlists belong to one
// running copy. A second start shows the running one; a restarted one waits
// until the copy that asked for the restart has ended (and let go of its
// ports), so the ports are never taken for new ones by a copy of itself.
// False when this process must end; *exitCode says with what.
bool claimTheHome(::app::InstanceClaim &claim, bool restarting, bool fresh, int *exitCode)
{
    if (restarting) {
        std::printf("  Waiting for the previous copy of the demo to end\n");
        std::fflush(stdout);
        switch (claim.claimAfterRestart()) {
        case ::app::InstanceClaim::Handover::TookOver:
        case ::app::InstanceClaim::Handover::Free:
            return true;
        case ::app::InstanceClaim::Handover::StillHeld:
            ::app::reportPreviousStillRunning(QStringLiteral("The Lumivex Player demo"),
                                              ::app::InstanceClaim::kRestartPatienceMs);
            *exitCode = 1;
            return false;
        case ::app::InstanceClaim::Handover::Unavailable:
            break;
        }
    } else {
        switch (claim.claimOrForward()) {
        case ::app::InstanceClaim::Outcome::Claimed:
            return true;
        case ::app::InstanceClaim::Outcome::Forwarded:
            if (fresh) {
                // What --fresh would forget belongs to the copy that runs.
                std::fprintf(stderr, "lumivex-demo: --fresh is refused: the demo already runs on this demo "
                                     "folder and its window comes to the front. Quit it first to start "
                                     "afresh.\n");
                *exitCode = 1;
                return false;
            }
            std::printf("lumivex-demo: the demo already runs on this demo folder; its window comes to the "
                        "front.\n");
            *exitCode = 0;
            return false;
        case ::app::InstanceClaim::Outcome::Unanswered:
            std::fprintf(stderr, "lumivex-demo: another copy of the demo holds this demo folder but does not "
                                 "answer; end it, or start with --home <another folder>.\n");
            *exitCode = 1;
            return false;
        case ::app::InstanceClaim::Outcome::Unavailable:
            break;
        }
    }
    std::fprintf(stderr, "lumivex-demo: the demo folder's lock file cannot be made in %s\n",
                 qPrintable(::app::single_instance::claimLockPath()));
    *exitCode = 1;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator as the player sets it up, before any thread starts.
    ::app::tuneAllocator();
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    if (hasSwitch(argc, argv, "--help") || hasSwitch(argc, argv, "-h")) {
        std::printf("Usage: lumivex-demo [--fresh] [--offline] [--home <folder>]\n"
                    "  --fresh          forget what earlier demo runs stored (sign-in, playlists,\n"
                    "                   settings, favourites, positions); the clips stay; refused\n"
                    "                   while the demo runs on the same folder\n"
                    "  --offline        the account service cannot be reached: try offline mode\n"
                    "                   (\"Continue offline\" on the dashboard) after one run online\n"
                    "  --home <folder>  where the demo keeps its settings, data, ports and clips\n"
                    "                   (default: demo-home in the build folder)\n");
        return 0;
    }

    const bool restarting = hasSwitch(argc, argv, "--restart");
    const bool offline = hasSwitch(argc, argv, "--offline");
    // A restart continues the same demo: never forget what it stored.
    const bool fresh = !restarting && hasSwitch(argc, argv, "--fresh");
    QString home = argumentAfter(argc, argv, "--home");
    if (home.isEmpty())
        home = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-home");
    home = demo::app::prepareHome(home);
    if (home.isEmpty()) {
        std::fprintf(stderr, "lumivex-demo: the demo folder cannot be made\n");
        return 1;
    }

    QApplication application(argc, argv);

    // Held until main returns, after the servers and the window are gone.
    // Taken before anything reads or forgets the demo home: a copy that
    // runs on it keeps its files.
    ::app::InstanceClaim claim;
    int exitCode = 0;
    if (!claimTheHome(claim, restarting, fresh, &exitCode))
        return exitCode;
    if (fresh && !demo::app::forgetEarlierRuns(home)) {
        std::fprintf(stderr, "lumivex-demo: what earlier runs stored in %s cannot be removed\n",
                     qPrintable(home));
        return 1;
    }
    demo::app::setUpApplication();
    // The log of the demo home is emptied only by the copy that holds it.
    logger::openFile();

    demo::DemoServices services(home, demo::app::clipsFolder(home));
    if (!services.isRunning()) {
        std::fprintf(stderr, "lumivex-demo: the loopback servers could not start\n");
        return 1;
    }
    if (offline)
        services.makeAccountServiceUnreachable();
    for (const QString &line : services.banner())
        std::printf("%s\n", qPrintable(line));
    std::printf("  Demo folder      %s\n", qPrintable(home));
    if (offline)
        std::printf(
            "  Offline          the account service cannot be reached: choose \"Continue offline\"\n");
    for (const QString &notice : services.portNotices())
        std::printf("  Note: %s\n", qPrintable(notice));
    std::fflush(stdout);
    // Every clip is made before the window opens, once per demo home: no
    // play waits for ffmpeg.
    if (!demo::app::prepareClips(services))
        std::fprintf(stderr, "lumivex-demo: some clips could not be made; their streams do not play\n");

    // "Restart now" starts the demo again on the same home (and the same
    // offline choice), never the player and never with --fresh.
    xui::app_restart::setRelaunch([home, offline] { return demo::app::relaunch(home, offline); });

    auto window = std::make_unique<AppWindow>();
    demo::app::prefillSignIn(window.get());
    QPointer<AppWindow> target = window.get();
    ::app::single_instance::listen(window.get(), [target] {
        if (target)
            target->bringToFront();
    });
    window->show();
    qCInfo(lcSystem) << "ready";

    // The player's own end: the quit signals, the person's writes, the
    // bounded wait for background work, then the log.
    return ::app::runUntilQuit(application, std::move(window));
}
