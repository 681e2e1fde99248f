#include "engine/vout_module/DirectOutputModule.h"

// Defined in the source generated from the built module (src/engine/area.cmake).
extern const unsigned char lumivexVoutModuleBytes[];
extern const unsigned long long lumivexVoutModuleBytesSize;

namespace player::vout_module {

QByteArrayView bytes()
{
    return QByteArrayView(reinterpret_cast<const char *>(lumivexVoutModuleBytes),
                          qsizetype(lumivexVoutModuleBytesSize));
}

QString category()
{
    return QStringLiteral("video_output");
}

QString fileName()
{
    return QStringLiteral("liblumivex_vout_plugin.so");
}

} // namespace player::vout_module
