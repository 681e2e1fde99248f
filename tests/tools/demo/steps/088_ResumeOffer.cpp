// The resume offer: a movie played a while into its clip (a few minutes
// long, so the position is kept) and closed; opened and played again, the
// player asks "Continue watching?" with the progress made, and Continue goes
// on from there.
#include "tour/Tour.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/StatusOverlays.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/detail/WatchProgressRules.h"

#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>

namespace {

// The movie of this place in the grid, its detail page opened with a click
// and its play button pressed; the page, or null.
xui::DetailPage *playMovie(tour::Tour &tour, xui::PlaylistDetailPage *page, int index)
{
    xui::GridPane *pane = tour.browser()->movieGrid();
    if (!tour::waitFor([&] { return pane->proxy()->rowCount() > index && pane->grid()->isVisible(); }, 10000))
        return nullptr;
    const QRect rect = pane->grid()->visualRect(pane->proxy()->index(index, 0));
    QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {}, rect.center());
    xui::DetailPage *detail = nullptr;
    if (!tour::waitFor(
            [&] {
                for (const auto &overlay : page->detailOverlays()) {
                    if (overlay.mode == xui::PlaylistDetailPage::DetailMode::Expanded)
                        detail = overlay.page;
                }
                return detail && detail->stack()->currentWidget() == detail->contentPage();
            },
            15000))
        return nullptr;
    player::PlayerPosterOverlay *poster = player::PlayerChromeWidgets::of(detail->player())->posterOverlay();
    if (!tour::waitFor([&] { return poster->isVisible(); }, 10000))
        return nullptr;
    QTest::mouseClick(poster, Qt::LeftButton, {}, poster->rect().center());
    return detail;
}

// Escape while the movie plays asks whether to stop; the person confirms.
bool closePlaying(xui::PlaylistDetailPage *page, xui::DetailPage *detail)
{
    const auto answered = tour::onNextLayer<xui::MessageDialog>(
        [](xui::MessageDialog *question) { QTest::mouseClick(question->confirmButton(), Qt::LeftButton); });
    QTest::keyClick(detail, Qt::Key_Escape);
    return tour::waitFor([&] { return *answered; }, 20000) &&
           tour::waitFor(
               [&] {
                   return std::all_of(page->detailOverlays().cbegin(), page->detailOverlays().cend(),
                                      [](const auto &overlay) {
                                          return overlay.mode == xui::PlaylistDetailPage::DetailMode::Closed;
                                      });
               },
               10000);
}

void resumeOffer(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("vod")));

    // The second movie: the first one is the movie-detail step's.
    xui::DetailPage *detail = playMovie(tour, page, 1);
    QVERIFY2(detail, "the movie's detail page did not open");
    player::Player *player = detail->player();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), player::Player::Playing, 45000);
    // The demo's films are minutes long: a position the program keeps.
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() >= 60 && player->isSeekFinite(), 20000);
    // The skip button over the picture, pressed until well past the first half minute.
    const double wanted = xui::watch_rules::kMinimumPosition + 15;
    player::SeekSkipButton *skip = player::PlayerChromeWidgets::of(player)->skipForwardButton();
    QVERIFY(skip);
    for (int press = 0; press < 20 && player->position() < wanted; ++press) {
        const double before = player->position();
        player->showChrome();
        QTRY_VERIFY_WITH_TIMEOUT(skip->isVisible(), 5000);
        QTest::mouseClick(skip, Qt::LeftButton, {}, skip->rect().center());
        tour::waitFor([&] { return player->position() > before + 1; }, 5000);
    }
    QVERIFY2(player->position() >= wanted, qPrintable(QStringLiteral("at %1 s").arg(player->position())));
    const double reached = player->position();
    QVERIFY(closePlaying(page, detail));

    // The same movie again: the offer to go on.
    detail = playMovie(tour, page, 1);
    QVERIFY2(detail, "the movie's detail page did not open again");
    player = detail->player();
    player::ResumeOverlay *offer = player::PlayerChromeWidgets::of(player)->resumeOverlay();
    QTRY_VERIFY_WITH_TIMEOUT(offer->isVisible(), 45000);
    QVERIFY(offer->position() >= xui::watch_rules::kMinimumPosition);
    QVERIFY(offer->position() <= reached + 1);
    QVERIFY(offer->duration() >= 60);
    const QString wrong = tour.lookAt(QStringLiteral("088-resume-offer"), nullptr, detail);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    const double resumeAt = offer->position();
    QTest::mouseClick(offer->continueButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!offer->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player->position() >= resumeAt - 2, 20000);
    QVERIFY(closePlaying(page, detail));
}

tour::Registration step({88, QStringLiteral("resume-offer"), resumeOffer});

} // namespace
