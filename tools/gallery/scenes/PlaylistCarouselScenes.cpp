// Scene of the dashboard's playlist carousel with more cards than fit, so
// both arrows show.
#include "Gallery.h"

#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QVBoxLayout>

using namespace xui;

namespace {

// Fills the carousel with five playlists in one call, after the whole list is built. The large
// margins above and below keep the strip in the middle of the page.
void buildCarousel(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(0, 120, 0, 120);
    auto *carousel = new PlaylistCarousel(stage.page());
    carousel->setObjectName(QStringLiteral("carousel"));
    QList<ApiClient::Playlist> playlists;
    const QStringList names = {QStringLiteral("Living room"), QStringLiteral("Kids"),
                               QStringLiteral("News 24"), QStringLiteral("Documentaries"),
                               QStringLiteral("Anime")};
    for (int i = 0; i < names.size(); ++i) {
        ApiClient::Playlist p;
        p.id = i + 1;
        p.publicId = QStringLiteral("gallery_strip_%1").arg(i + 1);
        p.name = names[i];
        // Alternates the two playlist kinds: indexes 0, 2 and 4 have API support, 1 and 3 do not.
        p.apiSupport = i % 2 == 0;
        playlists.append(p);
    }
    carousel->setPlaylists(playlists);
    layout->addWidget(carousel);
}

// Hands the build function to the gallery under the scene's name, as nothing else here calls it.
gallery::Registration carousel({QStringLiteral("playlist-carousel"), buildCarousel, 300});

} // namespace
