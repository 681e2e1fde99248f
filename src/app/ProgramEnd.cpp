#include "app/ProgramEnd.h"

#include "app/QuitSignals.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "core/thread/BackgroundWork.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QPointer>

namespace app {

int runUntilQuit(QApplication &application, std::unique_ptr<AppWindow> window)
{
    QPointer<AppWindow> target = window.get();
    if (!quit_signals::install(window.get(), [target](int signal) {
            qCInfo(lcSystem).noquote()
                << QStringLiteral("quit requested by %1").arg(QLatin1String(quit_signals::nameOf(signal)));
            // As the tray's quit: no hiding to the tray and no question.
            if (target)
                target->performQuit();
            else
                QCoreApplication::quit();
        })) {
        qCWarning(lcSystem) << "quit signals unavailable a log-out ends the program without its end";
    }

    const int result = application.exec();

    qCInfo(lcSystem) << "shutting down";
    window.reset();
    // One call: what the person saved last is written first (normally
    // milliseconds: an import gives way at once), then picture decodes, old
    // players still stopping and retired workers are stopped, all within one
    // bound; what still runs after it ends with the process, before the
    // application object's destructor would wait for it.
    core::endBackgroundWorkOrExit(result);
    logger::shutdown();
    return result;
}

} // namespace app
