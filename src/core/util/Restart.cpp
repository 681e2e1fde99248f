/*
 * Works out the command for a new instance from the executable's path, then starts it detached and
 * reports its process id.
 */
#include "core/util/Restart.h"
#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace util {

RestartCommand restartCommand(const QString &executablePath)
{
    RestartCommand cmd;
    const QFileInfo exe(executablePath);
    cmd.workingDirectory = exe.absolutePath();

    QDir dir(cmd.workingDirectory);
    // Climbs from the executable's folder: for /Apps/Player.app/Contents/MacOS/player it passes
    // MacOS and Contents and stops at Player.app. Without a bundle it ends at the root, or where
    // cdUp() fails.
    while (!dir.absolutePath().endsWith(QStringLiteral(".app")) && !dir.isRoot()) {
        if (!dir.cdUp())
            break;
    }
    if (dir.absolutePath().endsWith(QStringLiteral(".app"))) {
        cmd.program = QStringLiteral("/usr/bin/open");
        // With -n, open starts another instance although this one still runs; what follows --args
        // goes to the new program.
        cmd.arguments = {QStringLiteral("-n"), dir.absolutePath(), QStringLiteral("--args"),
                         QStringLiteral("--restart")};
    } else {
        cmd.program = exe.absoluteFilePath();
        cmd.arguments = {QStringLiteral("--restart")};
    }
    return cmd;
}

bool restartApplication(qint64 *pid)
{
    const RestartCommand cmd = restartCommand(QCoreApplication::applicationFilePath());
    qint64 started = 0;
    const bool ok = QProcess::startDetached(cmd.program, cmd.arguments, cmd.workingDirectory, &started);
    if (!ok) {
        qCCritical(lcSystem).noquote()
            << QStringLiteral("startDetached failed program=%1").arg(util::logValue(cmd.program));
        // Reset so that the caller gets 0 after a failure, whatever the call left here.
        started = 0;
    }
    if (pid)
        *pid = started;
    return ok;
}

} // namespace util
