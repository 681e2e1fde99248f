// The live tab of the demo's Xtream playlist, opened by the step before: the
// channels of the first category, one of them playing in the pane's own
// player after a person's double click, with moving pictures.
#include "tour/Tour.h"

#include "player/video/VideoSurface.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"

#include <QTest>

namespace {

void live(tour::Tour &tour)
{
    xui::PlaylistDetailPage *page = tour.window()->playlistPage();
    QVERIFY2(page && page->browser(), "the playlist page was not opened by the dashboard step");
    xui::LivePane *pane = page->browser()->livePane();
    QVERIFY(pane);
    // No page empty that should have data: the category's channels are listed.
    QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->count() > 0, 10000);

    const QRect first = pane->channelList()->visualItemRect(pane->channelList()->item(0));
    // A person's double click: a press and release, then the second click.
    QTest::mouseClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE_WITH_TIMEOUT(pane->inlinePlayer()->state(), player::Player::Playing, 20000);
    const QString still = tour::look::movingPictures(pane->inlinePlayer()->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("050-live"))));
    pane->releasePlayback();
}

tour::Registration step({50, QStringLiteral("live"), live});

} // namespace
