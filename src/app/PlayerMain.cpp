#include "app/PlayerMain.h"

#include "app/AllocatorSettings.h"
#include "app/AppResources.h"
#include "app/CrashHandler.h"
#include "app/DesktopSeams.h"
#include "app/FfmpegSelfTest.h"
#include "app/InstanceClaim.h"
#include "app/ProgramEnd.h"
#include "app/RestartRefusal.h"
#include "app/SingleInstance.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "core/net/ClientInfo.h"
#include "core/secrets/SecretStore.h"
#include "kit/TextInputMenus.h"
#include "kit/fonts/Fonts.h"
#include "kit/theme/ApplicationDefaults.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QSettings>

#include <clocale>
#include <memory>

namespace app {

namespace {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("lumivex.app"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(net::client::appVersion()));
    // The main window's tray and quit logic end the process, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

bool hasRestartSwitch(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--restart") == 0)
            return true;
    }
    return false;
}

} // namespace

int runPlayer(int argc, char **argv)
{
    app::tuneAllocator();
    util::installCrashHandler();

    // Numbers are written and read the "C" way everywhere, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    QApplication application(argc, argv);
    app::initResources();
    app::installDesktopSeams();
    setApplicationIdentity();
    // The application-data and settings folders hold secrets and the log: owner only.
    secrets::SecretStore::ensurePrivateFolders();

    // Lines go to stderr until this process knows it is the one instance: a
    // second start or the self-test must never empty a running instance's log.
    logger::install(logger::InstallMode::StderrOnly);
    qCInfo(lcSystem) << "starting";

    if (app::ffmpeg_selftest::isRequested()) {
        app::ffmpeg_selftest::run();
        logger::shutdown();
        return 0;
    }

    const bool restarting = hasRestartSwitch(argc, argv);
    bool singleInstance = app::single_instance::isEnabled();
    if (singleInstance && app::single_instance::serverPath().isEmpty()) {
        // Never a shared socket name that someone else could have taken.
        qCWarning(lcSystem)
            << "singleton unavailable no private runtime folder running without single instance";
        singleInstance = false;
    }
    // Held until main returns: its holder is the one instance of this user.
    app::InstanceClaim claim;

    // The log file is opened (and emptied) only once no other instance owns it.
    bool logFileFree = true;
    if (restarting) {
        qCInfo(lcSystem) << "restart waiting for singleton release";
        const int attempts = app::single_instance::kRestartAttempts;
        const bool serverReleased = app::single_instance::waitForRelease(attempts) < attempts;
        bool previousEnded = serverReleased;
        if (singleInstance) {
            // The previous instance holds the claim until its process ends,
            // which may be long after its server went (players stopping,
            // windows closing): this start waits for that end, never beside it.
            switch (claim.claimAfterRestart()) {
            case app::InstanceClaim::Handover::TookOver:
                previousEnded = true;
                break;
            case app::InstanceClaim::Handover::Free:
                break;
            case app::InstanceClaim::Handover::StillHeld:
                app::reportPreviousStillRunning(QCoreApplication::applicationName(),
                                                app::InstanceClaim::kRestartPatienceMs);
                logger::shutdown();
                return 1;
            case app::InstanceClaim::Handover::Unavailable:
                qCWarning(lcSystem) << "singleton lock unavailable running without single instance";
                singleInstance = false;
                break;
            }
        }
        if (!previousEnded) {
            // Something still answers on the server and nothing says the
            // previous instance ended: start, but leave its log file alone.
            logFileFree = false;
            qCWarning(lcSystem) << "restart previous instance still running log stays on stderr";
        }
    } else if (singleInstance) {
        switch (claim.claimOrForward()) {
        case app::InstanceClaim::Outcome::Claimed:
            break;
        case app::InstanceClaim::Outcome::Forwarded:
            qCInfo(lcSystem) << "existing instance found forwarding activation";
            logger::shutdown();
            return 0;
        case app::InstanceClaim::Outcome::Unanswered:
            qCWarning(lcSystem) << "singleton holder not answering running without single instance";
            singleInstance = false;
            break;
        case app::InstanceClaim::Outcome::Unavailable:
            qCWarning(lcSystem) << "singleton lock unavailable running without single instance";
            singleInstance = false;
            break;
        }
    }

    // Another process may still write app.log (single instance off, or a
    // holder that never answered): then this one keeps a log of its own.
    if (logFileFree)
        logger::openFile();

    theme::applyApplicationDefaults();
    i18n::load(QSettings().value(QLatin1String(i18n::kLanguageKey), i18n::systemDefaultCode()).toString());
    ui::fonts::initialize();
    xui::installTextInputMenus();

    auto window = std::make_unique<AppWindow>();
    if (singleInstance) {
        QPointer<AppWindow> target = window.get();
        app::single_instance::listen(window.get(), [target] {
            if (target)
                target->bringToFront();
        });
    }

    window->show();
    qCInfo(lcSystem) << "ready";

    return runUntilQuit(application, std::move(window));
}

} // namespace app
