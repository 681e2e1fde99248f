#pragma once

#include <QString>

namespace util {

// A playlist's public identifier names its settings group, its database file
// and its lists. It comes from the account service, so it is accepted only in
// the plain form [A-Za-z0-9_-]{1,64}: nothing else may become part of a
// settings key or a path.
bool isValidPublicId(const QString &publicId);

// Checks a non-empty identifier before it is used in a settings key and writes
// one warning (category "playlists", naming `where`) when it is refused. An
// empty identifier means "no playlist" and is refused silently.
bool acceptPublicId(const QString &publicId, const char *where);

} // namespace util
