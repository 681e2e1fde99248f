// A movie's detail page, opened by a click on its poster: the information on
// the left, the backdrop in the player on the right. A click on the backdrop's
// play button plays the movie from the demo provider with moving pictures;
// the heart puts it in the favourites. Escape closes the page after the
// question whether to stop the movie.
#include "tour/Tour.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/Text.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/StatusOverlays.h"
#include "player/video/VideoSurface.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailMovieInfoPanel.h"
#include "ui/pages/detail/DetailMoviePanel.h"
#include "ui/pages/detail/DetailPage.h"

#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>

namespace {

void movieDetail(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("vod")));
    QTRY_VERIFY_WITH_TIMEOUT(tour.browser()->movieGrid()->model()->rowCount() > 0 &&
                                 tour.browser()->movieGrid()->grid()->isVisible(),
                             10000);
    xui::PosterGridView *grid = tour.browser()->movieGrid()->grid();
    const QRect first = grid->visualRect(tour.browser()->movieGrid()->proxy()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_VERIFY_WITH_TIMEOUT(!page->detailOverlays().empty() &&
                                 page->detailOverlays().front().mode ==
                                     xui::PlaylistDetailPage::DetailMode::Expanded,
                             10000);
    xui::DetailPage *detail = page->detailOverlays().front().page;
    QTRY_VERIFY_WITH_TIMEOUT(detail->stack()->currentWidget() == detail->contentPage(), 15000);
    QCOMPARE(detail->kind(), xui::DetailPage::Movie);
    xui::DetailMovieInfoPanel *info = detail->contentPanel()->moviePanel()->infoPanel();
    QTRY_VERIFY_WITH_TIMEOUT(!info->plotLabel()->text().isEmpty(), 10000);

    // The backdrop's play button.
    player::Player *player = detail->player();
    player::PlayerPosterOverlay *poster = player::PlayerChromeWidgets::of(player)->posterOverlay();
    QTRY_VERIFY_WITH_TIMEOUT(poster->isVisible(), 10000);
    // The backdrop alone: the empty player's logo stays away.
    QVERIFY(!player::PlayerChromeWidgets::of(player)->idleLogo()->isVisible());
    QTest::mouseClick(poster, Qt::LeftButton, {}, poster->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), player::Player::Playing, 45000);
    const QString still = tour::look::movingPictures(player->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));

    xui::FavoriteButton *heart = detail->favoriteButton();
    QTRY_VERIFY(heart->isEnabled() && heart->isVisible());
    // (The favourites step may have marked it already.)
    if (!heart->isFavorite())
        QTest::mouseClick(heart, Qt::LeftButton);
    QTRY_VERIFY(heart->isFavorite());
    const QString wrong = tour.lookAt(QStringLiteral("080-movie-detail"), nullptr, detail);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Closing while it plays asks first; the person confirms.
    const auto answered = tour::onNextLayer<xui::MessageDialog>([&](xui::MessageDialog *question) {
        const QString looks = tour.lookAt(QStringLiteral("085-movie-close-question"), nullptr, question);
        QVERIFY2(looks.isEmpty(), qPrintable(looks));
        QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
    });
    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        page->detailOverlays().front().mode == xui::PlaylistDetailPage::DetailMode::Closed, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!detail->isPlaybackActive(), 10000);
}

tour::Registration step({80, QStringLiteral("movie-detail"), movieDetail});

} // namespace
