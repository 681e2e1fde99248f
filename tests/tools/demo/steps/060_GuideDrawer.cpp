// The programme guide of the playing channel (the first one, started here
// unless it plays): the guide button beside the player opens the drawer over
// the right edge with the day tabs and today's programmes, the one on air
// marked. Escape closes it again.
#include "tour/Tour.h"

#include "kit/widgets/IconButton.h"
#include "kit/widgets/SegmentedControl.h"
#include "player/ui/Player.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgProgrammeModel.h"
#include "ui/pages/live/LivePane.h"

#include <QListView>
#include <QTest>

namespace {

void guideDrawer(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    xui::CategoryBrowserView *browser = tour.browser();
    xui::LivePane *pane = browser->livePane();
    if (pane->inlinePlayer()->state() != player::Player::Playing)
        QVERIFY2(tour.playChannel(0), "the first channel did not start");
    QVERIFY2(tour.fetchGuide(), "the guide was not fetched");
    xui::EpgGuideDrawer *drawer = browser->guideDrawer();
    QVERIFY(drawer);
    QTRY_VERIFY_WITH_TIMEOUT(pane->guideButton()->isVisible(), 10000);
    QTest::mouseClick(pane->guideButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(drawer->isOpen() && !drawer->isSliding() && drawer->isShowingList(), 10000);
    QCOMPARE(drawer->channel().id, pane->boundRow().id);
    // Yesterday to a week ahead: several day tabs, and today's programmes.
    QVERIFY(drawer->dayTabs()->segments().size() >= 3);
    QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->airingRow() >= 0, 10000);
    const QString wrong = tour.lookAt(QStringLiteral("060-guide-drawer"), nullptr, drawer);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QTest::keyClick(drawer, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!drawer->isOpen() && !drawer->isSliding(), 10000);
    pane->releasePlayback();
}

tour::Registration step({60, QStringLiteral("guide-drawer"), guideDrawer});

} // namespace
