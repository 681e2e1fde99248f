/*
 * Relaunches the program and ends this instance after a delay. Two replaceable callbacks, held in
 * function-local statics, decide how the new instance starts and how this one quits; restartNow
 * uses the first at once and the second from a timer.
 */
#include "kit/platform/AppRestart.h"

#include "core/log/LogCategories.h"
#include "core/util/Restart.h"
#include "kit/layers/Toast.h"

#include <QCoreApplication>
#include <QTimer>

namespace xui::app_restart {

namespace {

std::function<void()> &restartQuit()
{
    static std::function<void()> quit;
    return quit;
}

std::function<bool()> &installedRelaunch()
{
    static std::function<bool()> relaunch;
    return relaunch;
}

void runRestartQuit()
{
    // Looked up when the timer fires, so a quit installed during the delay still counts.
    if (const std::function<void()> &quit = restartQuit())
        quit();
    else
        QCoreApplication::quit();
}

} // namespace

void setRestartQuit(std::function<void()> quit)
{
    restartQuit() = std::move(quit);
}

void setRelaunch(std::function<bool()> relaunch)
{
    installedRelaunch() = std::move(relaunch);
}

bool restartNow(QWidget *toastHost, const QString &failureText, const std::function<bool()> &relaunch)
{
    const std::function<bool()> &installed = installedRelaunch();
    const bool relaunched = relaunch ? relaunch() : installed ? installed() : util::restartApplication();
    if (!relaunched) {
        qCWarning(lcSystem).noquote() << QStringLiteral("app restart failed");
        if (toastHost)
            Toast::show(toastHost, failureText, Toast::Warning, 3000);
        // Leaves before the mark and the timer, so a failed relaunch keeps this instance running.
        return false;
    }
    qApp->setProperty("lumivex/restarting", true);
    QTimer::singleShot(kQuitDelayMs, qApp, &runRestartQuit);
    return true;
}

} // namespace xui::app_restart
