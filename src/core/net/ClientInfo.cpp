/*
 * Constant strings for version, system and device; a system neither macOS nor Windows counts as
 * linux.
 */
#include "core/net/ClientInfo.h"

#include <QtGlobal>

namespace net::client {

const char *appVersion()
{
    return "4.2.0";
}

const char *osName()
{
#if defined(Q_OS_MACOS)
    return "macos";
#elif defined(Q_OS_WIN)
    return "windows";
#else
    return "linux";
#endif
}

const char *deviceType()
{
    return "desktop";
}

} // namespace net::client
