/*
 * Holds the open playlist's identifier in one shared object; a refused identifier is stored as
 * empty, and the signal fires only on a real change.
 */
#include "ui/kit/imagecache/Service.h"

#include "core/util/PublicId.h"

namespace imagecache {

Service *Service::instance()
{
    static Service service;
    return &service;
}

void Service::setActivePlaylist(const QString &publicId)
{
    const QString next =
        util::acceptPublicId(publicId, "imagecache::setActivePlaylist") ? publicId : QString();
    if (next == m_activePlaylist)
        return;
    m_activePlaylist = next;
    Q_EMIT activePlaylistChanged(m_activePlaylist);
}

} // namespace imagecache
