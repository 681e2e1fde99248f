#pragma once

#include "backend/ApiClient.h"

#include <QString>

namespace testsupport {

// A playlist of the person's account as the account service lists it: the
// session and the pages only read its public id (which names the cache file),
// its name and its address.
inline ApiClient::Playlist playlistAt(const QString &url, const QString &publicId,
                                      const QString &name = QStringLiteral("Demo"), int id = 1)
{
    ApiClient::Playlist p;
    p.id = id;
    p.publicId = publicId;
    p.name = name;
    p.url = url;
    return p;
}

} // namespace testsupport
