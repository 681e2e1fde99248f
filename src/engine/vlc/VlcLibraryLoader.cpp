/*
 * Opens the engine's two libraries with dlopen and fills a VlcApi table with the addresses dlsym
 * finds. One macro list, LUMIVEX_VLC_FUNCTIONS, drives both the resolving and the presence check,
 * so the two keep the same entries in the same order. Success is judged from the filled table:
 * loadVlcApi ends in hasRequired, which reads what presence reports.
 */
#include "engine/vlc/VlcLibraryLoader.h"

#include <dlfcn.h>

namespace player::vlc_loader {
namespace {

void *openWithDl(const char *path, int flags)
{
    return ::dlopen(path, flags);
}

QByteArray libraryPath(const QByteArray &engineDir, const char *name)
{
    // A name without a slash makes dlopen search the system's library paths; a folder such as
    // "/opt/e" gives "/opt/e/libvlc.so.5", and only that file is tried.
    return engineDir.isEmpty() ? QByteArray(name) : engineDir + '/' + name;
}

} // namespace

const char *coreLibraryName()
{
#ifdef Q_OS_MACOS
    return "libvlccore.dylib";
#else
    return "libvlccore.so.9";
#endif
}

const char *vlcLibraryName()
{
#ifdef Q_OS_MACOS
    return "libvlc.dylib";
#else
    return "libvlc.so.5";
#endif
}

bool loadVlcApi(VlcApi &api, const QByteArray &engineDir, LibraryOpener opener)
{
    if (!opener)
        opener = openWithDl;
    const QByteArray corePath = libraryPath(engineDir, coreLibraryName());
    const QByteArray vlcPath = libraryPath(engineDir, vlcLibraryName());
    // libvlc needs its core library; opening the core first from the same
    // folder makes the engine's own copy the one libvlc binds to.
    for (int attempt = 0; attempt < kOpenAttempts && !api.vlcHandle; ++attempt) {
        api.coreHandle = opener(corePath.constData(), RTLD_NOW | RTLD_GLOBAL);
        api.vlcHandle = opener(vlcPath.constData(), RTLD_NOW | RTLD_GLOBAL);
    }
    if (!api.vlcHandle)
        return false;

// dlsym gives null for a name the library lacks, so a missing optional function leaves its entry
// null and callers must test it before use.
#define LUMIVEX_VLC_RESOLVE(name)                                                                            \
    api.name = reinterpret_cast<decltype(api.name)>(::dlsym(api.vlcHandle, #name));
    LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_RESOLVE)
#undef LUMIVEX_VLC_RESOLVE

    return hasRequired(api);
}

std::array<bool, vlc_api::kFunctionCount> presence(const VlcApi &api)
{
    return {
#define LUMIVEX_VLC_PRESENT(name) api.name != nullptr,
        LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_PRESENT)
#undef LUMIVEX_VLC_PRESENT
    };
}

bool hasRequired(const VlcApi &api)
{
    const auto present = presence(api);
    // This relies on the required functions standing first in LUMIVEX_VLC_FUNCTIONS: an optional
    // one placed among them would become mandatory.
    for (int i = 0; i < VlcApi::kRequiredCount; ++i) {
        if (!present[i])
            return false;
    }
    return true;
}

} // namespace player::vlc_loader
