#include "app/RestartRefusal.h"

#include "core/log/LogCategories.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace app {

QString previousStillRunningText(const QString &program, int patienceMs)
{
    return QStringLiteral("%1 did not restart: the copy that asked for the restart is still running "
                          "after %2 seconds. Close it (or end it from the system monitor), then start "
                          "%1 again.")
        .arg(program)
        .arg(patienceMs / 1000);
}

void reportPreviousStillRunning(const QString &program, int patienceMs)
{
    const QString text = previousStillRunningText(program, patienceMs);
    qCWarning(lcSystem).noquote() << QStringLiteral("restart previous instance never ended not starting");
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    // A restart started from the window has no terminal: say it on the
    // desktop too. Platforms without a screen have nobody to click it.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::warning(nullptr, program, text);
}

} // namespace app
