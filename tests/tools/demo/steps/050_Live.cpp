// The live tab of the demo's Xtream playlist: the channels of the first
// category, one of them playing in the pane's own player, the programme on
// air from the provider's guide. Until the playlist page reaches it, the
// step loads the playlist in a session of the tour's and builds the live
// pane on it, doing the page's part (the playback request of the chosen
// row) the way the page will.
#include "tour/Tour.h"

#include "DemoAccount.h"
#include "DemoServices.h"

#include "player/video/VideoSurface.h"
#include "session/PlaylistSession.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LivePane.h"

#include <QTest>

namespace {

void live(tour::Tour &tour)
{
    app::PlaylistSession *session = tour.openPlaylist(demo::DemoPlaylist::Xtream);
    QVERIFY2(session, "the demo Xtream playlist did not load with its guide");
    const QList<storage::CategoryRow> categories = session->database()->categoriesFor(QStringLiteral("live"));
    QCOMPARE(categories.size(), tour.services().provider().catalogue().spec().liveCategories);

    auto pane = std::make_unique<xui::LivePane>(session->database());
    pane->resize(1280, 800);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    QObject::connect(pane.get(), &xui::LivePane::contentSelected, pane.get(),
                     [&](const storage::ContentRow &row) {
                         player::PlaybackContext context;
                         context.url = session->buildStreamUrl(row, app::StreamKind::Live);
                         context.title = row.name;
                         context.kind = 0;
                         pane->playInlinePreview(context, row);
                     });
    pane->renderCategory(categories.first());
    // No page empty that should have data: the category's channels are listed.
    QTRY_VERIFY(pane->channelList()->count() > 0);

    const QRect first = pane->channelList()->visualItemRect(pane->channelList()->item(0));
    // A person's double click: a press and release, then the second click.
    QTest::mouseClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE_WITH_TIMEOUT(pane->inlinePlayer()->state(), player::Player::Playing, 20000);
    const QString still = tour::look::movingPictures(pane->inlinePlayer()->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("050-live"), pane.get())));
    pane->releasePlayback();
}

tour::Registration step({50, QStringLiteral("live"), live});

} // namespace
