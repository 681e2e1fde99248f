#pragma once

#include <QString>

// Whether a playlist is used through the provider's Xtream Codes API, kept per
// playlist on this machine ("lumivex/playlist/<id>/mode/api_support").
namespace iptv::playlist_mode {

// The stored flag; when none is stored yet the fallback is written and returned.
bool apiSupport(const QString &publicId, bool fallback);
void setApiSupport(const QString &publicId, bool apiSupport);

} // namespace iptv::playlist_mode
