// Scenes of the detail pages' reusable pieces: episode cards in their states
// and the now-playing block under the player.
#include "Gallery.h"

#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailNowPlayingPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Fills one scene with four episode cards on the left and a now-playing panel on the right.
// sample() supplies complete episodes that differ only in id, number and title, so differences
// between the cards come from the state set on them afterwards. One card gets an almost empty
// episode instead, to show the layout without data.
xtreamcodes::Episode sample(int id, int number, const QString &title)
{
    xtreamcodes::Episode e;
    e.id = id;
    e.episodeNum = number;
    e.title = title;
    e.season = 2;
    // 2730 seconds are 45 minutes and 30 seconds.
    e.info.durationSecs = 2730;
    e.info.height = 1080;
    e.info.releaseDate = QDateTime(QDate(2019, 5, 1), QTime(0, 0), Qt::UTC);
    e.info.plot =
        QStringLiteral("The keepers argue about the new light, and a boat that should not be out in "
                       "this weather is seen rounding the point just before midnight.");
    return e;
}

void buildDetail(gallery::Stage &stage)
{
    auto *layout = new QHBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(28);

    QWidget *cards =
        gallery::column(stage.page(), QStringLiteral("Episode cards: plain, watched, playing, no data"));
    auto *plain =
        new DetailEpisodeCard(sample(1, 1, QStringLiteral("Chapter 1: The Keeper")), QString(), cards);
    auto *watched =
        new DetailEpisodeCard(sample(2, 2, QStringLiteral("Chapter 2: Low Tide at Night")), QString(), cards);
    // The second value repeats durationSecs from sample(), so the two must change together. 1260
    // of 2730 is about 46 percent, a partly watched episode.
    watched->setWatchProgress(1260, 2730);
    auto *playing =
        new DetailEpisodeCard(sample(3, 3, QStringLiteral("Chapter 3: The Boat")), QString(), cards);
    playing->setPlaying(true, false);
    // Only the id is set; title, plot and the other fields keep their defaults.
    xtreamcodes::Episode bare;
    bare.id = 4;
    auto *empty = new DetailEpisodeCard(bare, QString(), cards);
    for (DetailEpisodeCard *card : {plain, watched, playing, empty}) {
        card->setFixedWidth(520);
        cards->layout()->addWidget(card);
    }
    // Top alignment keeps the column at its own height instead of stretching it down the page.
    layout->addWidget(cards, 0, Qt::AlignTop);

    QWidget *now = gallery::column(stage.page(), QStringLiteral("Now playing"));
    auto *panel = new DetailNowPlayingPanel(now);
    panel->setPanelWidth(300);
    // The season label is passed separately from the episode and has to agree with the season set
    // in sample().
    panel->setEpisode(sample(5, 5, QStringLiteral("Chapter 5: Storm Warning")), QStringLiteral("Season 2"));
    now->layout()->addWidget(panel);
    layout->addWidget(now, 0, Qt::AlignTop);
    layout->addStretch(1);
}

gallery::Registration detail({QStringLiteral("detail-episodes"), buildDetail, 100});

} // namespace
