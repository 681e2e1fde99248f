/*
 * Reads a server's remembered port from an ini file, tries to move the running server to it, and
 * writes back the port the server ends up on for the next start.
 */
#include "DemoPorts.h"

#include "support/HttpServer.h"

#include <QDir>
#include <QSettings>

namespace demo {

DemoPorts::DemoPorts(const QString &home)
    : m_file(home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral("ports.ini")))
{}

QString DemoPorts::settle(const QString &name, const QString &shownName, testsupport::HttpServer &server)
{
    if (m_file.isEmpty() || !server.isListening())
        return {};
    QSettings stored(m_file, QSettings::IniFormat);
    const QString key = QStringLiteral("ports/") + name;
    bool ok = false;
    const uint wanted = stored.value(key).toUInt(&ok);
    QString notice;
    // The range check comes before the cast to quint16, which would turn 70000 into 4464. A
    // missing or unreadable entry skips the move and counts as a first run.
    if (ok && wanted > 0 && wanted <= 65535 && !server.moveToPort(quint16(wanted))) {
        notice = QStringLiteral("Port %1 of the %2 is taken by another program; it uses port %3 from now on.")
                     .arg(wanted)
                     .arg(shownName)
                     .arg(server.port());
    }
    stored.setValue(key, server.port());
    stored.sync();
    return notice;
}

} // namespace demo
