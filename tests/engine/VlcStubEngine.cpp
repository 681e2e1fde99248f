// A stand-in engine library for loader tests: it exports every libVLC name
// the player resolves as an empty function. Each build of it hides one name
// through its linker version script, to act as an engine that lacks it.
#include "engine/vlc/VlcFunctionList.h"

#define LUMIVEX_VLC_STUB(name)                                                                               \
    extern "C" __attribute__((visibility("default"))) void name() {}
LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_STUB)
#undef LUMIVEX_VLC_STUB
