#pragma once

#include <QString>

// Settings keys of one playlist: "lumivex/playlist/<publicId>/<group>/<name>".
// Callers check the identifier (util::acceptPublicId) before building a key.
namespace iptv::playlist_keys {

QString group(const QString &publicId, const char *group);
QString key(const QString &publicId, const char *group, const char *name);

} // namespace iptv::playlist_keys
