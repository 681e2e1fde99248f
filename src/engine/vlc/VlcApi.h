#pragma once

#include "engine/vlc/VlcFunctionList.h"

#include <vlc/vlc.h>

#include <array>
#include <cstddef>

namespace player {

// The libVLC function table of one controller. libVLC is never linked into
// the program: the engine libraries are opened at run time and each function
// is looked up by name into this record. An entry is null when the loaded
// engine lacks that name; callers test an optional entry before they use it.
// Once loaded, the entries never change, so any thread may read them.
struct VlcApi
{
    // Handles of the two engine libraries (never closed: the engine stays
    // loaded for the life of the process).
    void *coreHandle = nullptr;
    void *vlcHandle = nullptr;

#define LUMIVEX_VLC_ENTRY(name) decltype(&::name) name = nullptr;
    LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_ENTRY)
#undef LUMIVEX_VLC_ENTRY

    // How many entries, from the first, must be present for a usable engine.
    // The table holds no call that opens a local path: the player opens
    // network streams only.
    static constexpr int kRequiredCount = 15;
};

namespace vlc_api {

#define LUMIVEX_VLC_COUNT(name) +1
inline constexpr int kFunctionCount = 0 LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_COUNT);
#undef LUMIVEX_VLC_COUNT

// The function names in resolution order.
inline constexpr std::array<const char *, kFunctionCount> kFunctionNames = {
#define LUMIVEX_VLC_NAME(name) #name,
    LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_NAME)
#undef LUMIVEX_VLC_NAME
};

} // namespace vlc_api
} // namespace player
