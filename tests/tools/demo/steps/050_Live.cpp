// The live tab of the demo's Xtream playlist: the channels of the first
// category, one of them playing in the pane's own player after a person's
// double click, with moving pictures, the programme on air under it, and the
// channel added to the favourites from its menu.
#include "tour/BadgeLook.h"
#include "tour/Tour.h"

#include "kit/draw/RenderHintsGuard.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/SegmentedControl.h"
#include "player/video/VideoSurface.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LivePane.h"
#include "ui/pages/live/LiveTokens.h"
#include "ui/shell/AppWindow.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

void live(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    QVERIFY2(tour.fetchGuide(), "the guide was not fetched");
    xui::LivePane *pane = page->browser()->livePane();
    QVERIFY(pane);
    // No page empty that should have data: the category's channels are listed.
    QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->count() > 0, 10000);

    const QRect first = pane->channelList()->visualItemRect(pane->channelList()->item(0));
    // A person's double click: a press and release, then the second click.
    QTest::mouseClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE_WITH_TIMEOUT(pane->inlinePlayer()->state(), player::Player::Playing, 45000);
    // The browser's first tab leads (at the right, right to left), and the
    // open latency reads as a number and its unit in every direction.
    const auto &segments = page->browser()->tabControl()->segments();
    QCOMPARE(segments.at(0).rect.x() > segments.at(1).rect.x(), page->isRightToLeft());
    xui::LatencyBadge *badge = pane->latencyBadge();
    QTRY_VERIFY_WITH_TIMEOUT(badge->isVisible() && badge->text().endsWith(QLatin1String(" ms")), 10000);
    QVERIFY2(tour::look::badgeReadsLeftToRight(badge), qPrintable(badge->text()));
    const QString still = tour::look::movingPictures(pane->inlinePlayer()->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    // The demo guide covers every channel: the programme on air and the next.
    QTRY_VERIFY_WITH_TIMEOUT(pane->nowNextStrip()->current().valid, 10000);
    QVERIFY(pane->nowNextStrip()->next().valid);
    const QString wrong = tour.lookAt(QStringLiteral("050-live"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The playing channel into the favourites, from its menu.
    QVERIFY(tour::chooseFromContextMenu(pane->channelList()->viewport(), first.center(),
                                        QCoreApplication::translate("xui::LivePane", "Add to favorites")));
    QTRY_VERIFY(pane->favoriteButton()->isFavorite());
}

tour::Registration step({50, QStringLiteral("live"), live});

} // namespace
