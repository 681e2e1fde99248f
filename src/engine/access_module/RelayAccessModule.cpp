#include "engine/access_module/RelayAccessModule.h"

#include "engine/access_module/PlayerReader.h"

#include <QFile>

#include <dlfcn.h>

// Defined in the source generated from the built module (src/engine/area.cmake).
extern const unsigned char lumivexAccessModuleBytes[];
extern const unsigned long long lumivexAccessModuleBytesSize;

namespace player::access_module {

QByteArrayView bytes()
{
    return QByteArrayView(reinterpret_cast<const char *>(lumivexAccessModuleBytes),
                          qsizetype(lumivexAccessModuleBytesSize));
}

QString category()
{
    return QStringLiteral("access");
}

QString fileName()
{
    return QStringLiteral("liblumivex_access_plugin.so");
}

const char *logName()
{
    return "lumivex_access";
}

bool attachReader(const QString &pluginPath)
{
    const QString path = pluginPath + QLatin1Char('/') + category() + QLatin1Char('/') + fileName();
    if (!QFile::exists(path))
        return false;
    // The same file libVLC loads the module from, so the same module: kept
    // loaded for the life of the process, as libVLC keeps its own.
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    auto set = reinterpret_cast<lumivex_access_set_reader_fn>(::dlsym(handle, LUMIVEX_ACCESS_SET_READER));
    if (!set)
        return false;
    set(lumivex_player_reader());
    return true;
}

} // namespace player::access_module
