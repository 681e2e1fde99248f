#pragma once

#include <QString>

// Per-playlist video settings of the player, kept under
// "lumivex/playlist/<publicId>/videosettings".
namespace player::settingsstore {

// Removes the playlist's video settings; nothing for an empty or refused identifier.
void clear(const QString &publicId);

} // namespace player::settingsstore
