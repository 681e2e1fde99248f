// The series tab and a series' detail page, opened by a click on the first
// poster: the information, the season selector and the episodes of the
// first season as cards. Escape closes the page.
#include "tour/Tour.h"

#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/StatusOverlays.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/detail/DetailSeriesInfoPanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"

#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>

namespace {

void seriesDetail(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("series")));
    xui::GridPane *pane = tour.browser()->seriesGrid();
    QTRY_VERIFY_WITH_TIMEOUT(pane->model()->rowCount() > 0 && pane->grid()->isVisible(), 10000);
    QString wrong = tour.lookAt(QStringLiteral("090-series-grid"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    const QRect first = pane->grid()->visualRect(pane->proxy()->index(0, 0));
    QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {}, first.center());
    auto expanded = [page] {
        for (const auto &overlay : page->detailOverlays()) {
            if (overlay.mode == xui::PlaylistDetailPage::DetailMode::Expanded)
                return overlay.page;
        }
        return static_cast<xui::DetailPage *>(nullptr);
    };
    QTRY_VERIFY_WITH_TIMEOUT(expanded(), 10000);
    xui::DetailPage *detail = expanded();
    QCOMPARE(detail->kind(), xui::DetailPage::Series);
    QTRY_VERIFY_WITH_TIMEOUT(detail->stack()->currentWidget() == detail->contentPage(), 15000);
    xui::DetailSeriesPanel *series = detail->contentPanel()->seriesPanel();
    // The demo's series have seasons and each season its episodes.
    QTRY_VERIFY_WITH_TIMEOUT(!series->seasonKeys().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!series->findChildren<xui::DetailEpisodeCard *>().isEmpty(), 15000);
    QVERIFY(!series->infoPanel()->titleLabel()->text().isEmpty());
    // The player shows the backdrop with its play button, not the empty player's logo over it.
    player::PlayerChromeWidgets *chrome = player::PlayerChromeWidgets::of(detail->player());
    QTRY_VERIFY_WITH_TIMEOUT(chrome->posterOverlay()->isVisible(), 10000);
    QVERIFY(!chrome->idleLogo()->isVisible());
    wrong = tour.lookAt(QStringLiteral("095-series-detail"), nullptr, detail);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!expanded(), 10000);
}

tour::Registration step({90, QStringLiteral("series-detail"), seriesDetail});

} // namespace
