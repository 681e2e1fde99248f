#pragma once

#include <QString>
#include <QStringList>

namespace util {

// How a new instance is started: inside an application bundle (a folder
// ending in ".app" above the executable) through "/usr/bin/open -n <bundle>
// --args --restart", otherwise the executable itself with "--restart".
struct RestartCommand
{
    QString program;
    QStringList arguments;
    QString workingDirectory; // the executable's folder
};

RestartCommand restartCommand(const QString &executablePath);

// Starts a new instance of the running executable, detached. The caller
// decides about quitting this one. The process id goes to *pid (0 when none or
// after a failure).
bool restartApplication(qint64 *pid = nullptr);

} // namespace util
