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

void runRestartQuit()
{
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

bool restartNow(QWidget *toastHost, const QString &failureText, const std::function<bool()> &relaunch)
{
    const bool relaunched = relaunch ? relaunch() : util::restartApplication();
    if (!relaunched) {
        qCWarning(lcSystem).noquote() << QStringLiteral("app restart failed");
        if (toastHost)
            Toast::show(toastHost, failureText, Toast::Warning, 3000);
        return false;
    }
    qApp->setProperty("lumivex/restarting", true);
    QTimer::singleShot(kQuitDelayMs, qApp, &runRestartQuit);
    return true;
}

} // namespace xui::app_restart
