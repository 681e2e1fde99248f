/*
 * Collects facts about the program, the system and the displays on the calling thread, lists the
 * network interfaces on a pool thread, then logs everything together. One Info value carries the
 * facts: logSystemStartupInfo fills it, gatherNetwork extends a copy, and the watcher's finished
 * signal passes the result to report. That last step also refreshes the cached names that cpuName
 * and primaryGpuName return. The text helpers depend on their arguments alone.
 */
#include "core/system/StartupReport.h"

#include "core/log/LogCategories.h"
#include "core/system/DisplayFacts.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QtConcurrent>

#include <cmath>

namespace util {
namespace {

// Facts of one report; the pool job fills the network part of its own copy.
struct Info
{
    QString appVersion;
    QString os;
    QString arch;
    QString cpu;
    // 0 means unknown: report then leaves out the memory line.
    quint64 memoryTotalMb = 0;
    quint64 memoryAvailableMb = 0;
    QStringList gpus;
    QString firewall;
    QString antivirus;
    QStringList network;
    QStringList displays;
    QString runMode;
    bool elevated = false;
    QString config;
};

// Written by report and read by cpuName without a lock, so both belong on the same thread.
QString &cpuCache()
{
    static QString s;
    return s;
}

QString &gpuCache()
{
    static QString s;
    return s;
}

Info gatherNetwork(Info info)
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QStringList addresses;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            // An interface with only IPv6 addresses ends up with an empty list, so networkText
            // returns an empty line and the interface is left out.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses << entry.ip().toString();
        }
        const QString line = startup_report::networkText(iface.humanReadableName(), addresses);
        if (!line.isEmpty())
            info.network << line;
    }
    return info;
}

void report(const Info &info)
{
    // Both names are replaced with each report; one without an adapter clears the earlier name.
    cpuCache() = info.cpu;
    gpuCache() = info.gpus.isEmpty() ? QString() : info.gpus.first();

    QStringList lines;
    lines << QStringLiteral("app version=%1 config=%2").arg(info.appVersion, info.config);
    lines << QStringLiteral("os=%1 arch=%2").arg(info.os, info.arch);
    if (!info.cpu.isEmpty())
        lines << QStringLiteral("cpu=%1").arg(info.cpu);
    if (info.memoryTotalMb != 0)
        lines << QStringLiteral("memory total=%1MB available=%2MB")
                     .arg(info.memoryTotalMb)
                     .arg(info.memoryAvailableMb);
    if (info.gpus.isEmpty())
        lines << QStringLiteral("gpu=unknown");
    for (const QString &gpu : info.gpus)
        lines << QStringLiteral("gpu=%1").arg(gpu);
    if (!info.firewall.isEmpty())
        lines << QStringLiteral("firewall %1").arg(info.firewall);
    lines << QStringLiteral("antivirus=%1")
                 .arg(info.antivirus.isEmpty() ? QStringLiteral("none") : info.antivirus);
    for (const QString &n : info.network)
        lines << QStringLiteral("network %1").arg(n);
    for (const QString &d : info.displays)
        lines << QStringLiteral("display %1").arg(d);
    lines << QStringLiteral("run mode=%1 elevated=%2")
                 .arg(info.runMode, info.elevated ? QStringLiteral("true") : QStringLiteral("false"));
    for (const QString &line : lines)
        qCInfo(lcSystem).noquote() << line;
}

} // namespace

namespace startup_report {

// For example, "DP-1", 2560, 1440, 1.25 and 59.94 give "DP-1 2560x1440 dpr=1.25 hz=60".
QString displayText(const QString &name, int width, int height, double devicePixelRatio, double refreshRate)
{
    // One pass, so a "%2" inside a screen's name stays as it is.
    return QStringLiteral("%1 %2x%3 dpr=%4 hz=%5")
        .arg(name.isEmpty() ? QStringLiteral("display") : name, QString::number(width),
             QString::number(height), QString::number(devicePixelRatio, 'g', 3),
             QString::number(qint64(std::lround(refreshRate))));
}

QString networkText(const QString &interfaceName, const QStringList &ipv4Addresses)
{
    if (ipv4Addresses.isEmpty())
        return {};
    return QStringLiteral("%1 ip=%2").arg(interfaceName, ipv4Addresses.join(QLatin1Char(',')));
}

QString runMode(const QString &programFiles, const QString &executableDir)
{
    // Every path starts with the empty string, so without the first check an unset variable would
    // give "installed".
    if (!programFiles.isEmpty() && executableDir.startsWith(programFiles, Qt::CaseInsensitive))
        return QStringLiteral("installed");
    return QStringLiteral("portable");
}

} // namespace startup_report

void logSystemStartupInfo(QObject *context)
{
    Info info;
    info.appVersion = QCoreApplication::applicationVersion();
    info.os = QSysInfo::prettyProductName();
    info.arch = QSysInfo::currentCpuArchitecture();
    // Listed here and not in the pool job, because the lister runs on the thread that asks and
    // screens belong to the GUI thread.
    const QList<desktop::DisplayFacts> displays = desktop::listDisplays();
    for (const desktop::DisplayFacts &d : displays) {
        info.displays << startup_report::displayText(d.name, d.width, d.height, d.devicePixelRatio,
                                                     d.refreshRate);
    }
    info.runMode = startup_report::runMode(QString::fromLocal8Bit(qgetenv("ProgramFiles")),
                                           QCoreApplication::applicationDirPath());
    info.config = QStringLiteral("release");

    // As a child of this object the watcher is destroyed with it, and the handler goes too; a
    // parent must live on the calling thread.
    QObject *parent = context ? context : QCoreApplication::instance();
    auto *watcher = new QFutureWatcher<Info>(parent);
    // Connected before setFuture, so that a job that ends quickly cannot finish before the handler
    // is in place.
    QObject::connect(watcher, &QFutureWatcher<Info>::finished, watcher, [watcher]() {
        report(watcher->result());
        // The watcher is still delivering its own signal here, so its deletion waits for the event
        // loop.
        watcher->deleteLater();
    });
    // The job gets its own copy of info, since the local is gone once this function returns.
    watcher->setFuture(QtConcurrent::run(gatherNetwork, info));
}

QString cpuName()
{
    return cpuCache();
}

QString primaryGpuName()
{
    return gpuCache();
}

} // namespace util
