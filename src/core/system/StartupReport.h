#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace util {

// Writes the start-up system report (version, system, displays, network
// interfaces, run mode) into the log, category "system". The displays are
// those of the installed lister (core/system/DisplayFacts.h). Returns at once: the
// network interfaces are listed on the global thread pool and the lines are
// written on the calling thread afterwards, unless the context object (the
// application object when none is given) is gone by then.
void logSystemStartupInfo(QObject *context = nullptr);

// The processor and primary graphics adapter names of the last finished
// report; empty on this platform.
QString cpuName();
QString primaryGpuName();

namespace startup_report {

// "<name or 'display'> <w>x<h> dpr=<ratio, 3 significant digits> hz=<rounded rate>"
QString displayText(const QString &name, int width, int height, double devicePixelRatio, double refreshRate);
// "<interface> ip=<a>,<b>"; empty when there is no IPv4 address.
QString networkText(const QString &interfaceName, const QStringList &ipv4Addresses);
// "installed" when the executable's folder lies under ProgramFiles (any case), else "portable".
QString runMode(const QString &programFiles, const QString &executableDir);

} // namespace startup_report
} // namespace util
