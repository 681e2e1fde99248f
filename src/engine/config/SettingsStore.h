#pragma once

#include "engine/config/MediaSettings.h"

#include <QString>

// Per-playlist video settings of the player, kept under
// "lumivex/playlist/<publicId>/videosettings". A fresh settings object per
// call, no state of its own; GUI thread. An empty or refused identifier
// loads the defaults and saves or clears nothing.
namespace player::settingsstore {

MediaSettings defaults();
// The saved record, or the defaults when the group was never saved ("seeded").
MediaSettings load(const QString &publicId);
// Writes every field and marks the group saved.
void save(const QString &publicId, const MediaSettings &settings);
// Removes the playlist's video settings; nothing for an empty or refused identifier.
void clear(const QString &publicId);

} // namespace player::settingsstore
