// A demo live channel playing in the player. No page reaches the player
// yet, so the step builds the player widget a live page uses and hands it
// the channel's URL as a page would; the live page's own step takes over
// once that page exists.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/video/VideoSurface.h"

#include <QSignalSpy>
#include <QTest>

namespace {

void livePlayer(tour::Tour &tour)
{
    demo::DemoProvider &provider = tour.services().provider();
    const int channel = provider.firstChannelsOfFirstCategory(1).value(0);
    // The clip is made before the clock of the first frame starts.
    QVERIFY(!provider.liveClipOf(channel).isEmpty());

    auto player = std::make_unique<player::Player>(player::Player::Config::makeForLivePreview());
    player::PlayerChromeWidgets::install(player.get());
    player->resize(960, 540);
    player->setDisplayMode(player::Player::Embedded);
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));

    QSignalSpy frames(player.get(), &player::Player::framePresented);
    player::PlaybackContext context;
    context.url = tour.liveUrl(channel);
    context.title = provider.catalogue().liveName(channel);
    context.kind = 0;
    player->play(context);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), player::Player::Playing, 10000);

    // Moving pictures: two grabs a little apart differ and are not black.
    const QString still = tour::look::movingPictures(player->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    QVERIFY(provider.standIn().http().requestCount(QStringLiteral("/live/%1/%2/%3.ts")
                                                       .arg(demo::kProviderUser, demo::kProviderPassword)
                                                       .arg(provider.catalogue().liveStreamId(channel))) >=
            1);

    player->showChrome();
    QVERIFY(!tour.shot(QStringLiteral("900-live-player"), player.get()).isNull());
    player->shutdownEngine();
}

tour::Registration step({900, QStringLiteral("live-player"), livePlayer});

} // namespace
