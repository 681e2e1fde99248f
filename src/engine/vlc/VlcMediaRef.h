#pragma once

#include "engine/vlc/VlcApi.h"

#include <memory>

namespace player {

// libVLC 3 counts the references to a media with plain reads and writes, no
// atomics and no lock. It changes that count itself on the threads of every
// player that holds the media: the player's input thread when the stream's
// state changes, and whichever thread stops or releases the player (a stop
// takes a reference for the time it marks the media stopped). A change made
// by the program on another thread at the same moment can be lost, and the
// media is then freed while a player still points at it.
//
// So the program holds exactly one libVLC reference per media and shares it
// through this handle, whose own count is atomic: copies cost libVLC
// nothing. Each player that is given the media keeps a copy until that
// player is released (or given another media on the same thread), so the
// reference goes back to libVLC only when no player holds the media any more
// and nothing else can change its count.
using VlcMediaRef = std::shared_ptr<libvlc_media_t>;

// Takes over the reference `media` came with; null stays null. The release
// entry is copied: the engine libraries are never unloaded.
inline VlcMediaRef adoptVlcMedia(const VlcApi &api, libvlc_media_t *media)
{
    if (!media)
        return {};
    return VlcMediaRef(media, [release = api.libvlc_media_release](libvlc_media_t *m) {
        if (release)
            release(m);
    });
}

} // namespace player
