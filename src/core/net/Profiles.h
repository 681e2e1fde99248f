#pragma once

#include "core/net/Profile.h"

#include <QString>

// The request profiles of the five kinds. Each call reads the settings anew,
// so a change of a playlist's connection settings or of the forced values
// applies to the next request. Pass the playlist's public identifier, or an
// empty text when there is no playlist context.
namespace net::profiles {

Profile app();
Profile xtream(const QString &publicId);
Profile epg(const QString &publicId);
Profile images(const QString &publicId);
Profile player(const QString &publicId);

} // namespace net::profiles
