/*
 * Looks for signs of a session bus in the environment first and connects only when there is one.
 */
#include "core/system/SessionBus.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QtGlobal>

namespace platform {

bool sessionBusAvailable()
{
    bool addressKnown = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    if (!addressKnown) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Without the emptiness check, an unset variable would lead to a lookup of "/bus" in the
        // root folder.
        addressKnown = !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
    }
    if (!addressKnown)
        return false;
    return QDBusConnection::sessionBus().isConnected();
}

} // namespace platform
