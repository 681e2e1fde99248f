#pragma once

#include "engine/vlc/VlcApi.h"

#include <QByteArray>

#include <array>

namespace player::vlc_loader {

// Opens one library the way dlopen does; tests pass a counting wrapper.
using LibraryOpener = void *(*)(const char *path, int flags);

// File names of the engine's two libraries on this platform.
const char *coreLibraryName();
const char *vlcLibraryName();

// How many times the pair of libraries is opened before the load gives up.
inline constexpr int kOpenAttempts = 3;

// Opens the engine's core library, then libVLC itself (RTLD_NOW |
// RTLD_GLOBAL), from `engineDir`, or by bare name through the loader's search
// when `engineDir` is empty; tries the pair up to three times while libVLC
// does not open; then resolves every function of the table by name. True when
// all required entries were found; the entries found stay filled either way.
// The libraries are never closed.
bool loadVlcApi(VlcApi &api, const QByteArray &engineDir, LibraryOpener opener = nullptr);

// Which entries of the table are present, in resolution order.
std::array<bool, vlc_api::kFunctionCount> presence(const VlcApi &api);

// Whether every required entry is present.
bool hasRequired(const VlcApi &api);

} // namespace player::vlc_loader
