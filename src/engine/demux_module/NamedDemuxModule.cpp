/*
 * Gives the rest of the program the embedded demux module's bytes and the fixed names it is
 * stored, requested and logged under, and recognises one of its error lines.
 */
#include "engine/demux_module/NamedDemuxModule.h"

#include "engine/demux_module/ContainerChoice.h"

#include <cstring>

// Defined in the source generated from the built module (src/engine/area.cmake).
extern const unsigned char lumivexDemuxModuleBytes[];
extern const unsigned long long lumivexDemuxModuleBytesSize;

namespace player::demux_module {

QByteArrayView bytes()
{
    return QByteArrayView(reinterpret_cast<const char *>(lumivexDemuxModuleBytes),
                          qsizetype(lumivexDemuxModuleBytesSize));
}

QString category()
{
    return QStringLiteral("demux");
}

QString fileName()
{
    return QStringLiteral("liblumivex_demux_plugin.so");
}

QString mediaOption()
{
    return QStringLiteral(":demux=lumivex_demux");
}

const char *logName()
{
    return "lumivex_demux";
}

bool saysUnreadable(const char *format)
{
    // Only the start is compared, so whatever follows the prefix in the format does not matter; a
    // null format gives false.
    return format &&
           std::strncmp(format, LUMIVEX_DEMUX_UNREADABLE, std::strlen(LUMIVEX_DEMUX_UNREADABLE)) == 0;
}

} // namespace player::demux_module
