// Scene of the dashboard's playlist cards: an API and an M3U playlist, a
// locked one, one under the provider-account check and one being deleted,
// with the card menu open.
#include "Gallery.h"

#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistMenu.h"

#include <QGridLayout>
#include <QTimer>

using namespace xui;

namespace {

ApiClient::Playlist sample(int id, const QString &name, bool api, const QString &notes, bool locked)
{
    ApiClient::Playlist p;
    p.id = id;
    // No database of these ids exists, so the cards read "Never synced".
    p.publicId = QStringLiteral("gallery_sample_%1").arg(id);
    p.name = name;
    p.apiSupport = api;
    p.notes = notes;
    if (locked)
        p.lockPassword = QStringLiteral("1234");
    return p;
}

void buildCards(gallery::Stage &stage)
{
    auto *grid = new QGridLayout(stage.page());
    grid->setContentsMargins(40, 36, 40, 36);
    grid->setHorizontalSpacing(24);
    const QList<ApiClient::Playlist> playlists = {
        sample(1, QStringLiteral("Living room"), true, QStringLiteral("Shared with the family"), false),
        sample(2, QStringLiteral("Sports & Events"), false, QString(), true),
        sample(3, QStringLiteral("Movies night"), true, QString(), false),
    };
    QList<PlaylistCard *> cards;
    for (int i = 0; i < playlists.size(); ++i) {
        auto *card = new PlaylistCard(stage.page());
        card->setObjectName(QStringLiteral("card-%1").arg(i + 1));
        card->setPlaylist(playlists[i]);
        grid->addWidget(card, 0, i, Qt::AlignTop);
        cards.append(card);
    }
    grid->setRowStretch(1, 1);
    cards[1]->setDeleting(true);
    cards[2]->setValidating(true);
    // The menu of the first card, open under its button once it is placed.
    QTimer::singleShot(0, cards[0], [card = cards[0], &stage] {
        card->showMenu();
        stage.adopt(card->menu());
    });
}

gallery::Registration cards({QStringLiteral("playlist-cards"), buildCards, 400});

} // namespace
