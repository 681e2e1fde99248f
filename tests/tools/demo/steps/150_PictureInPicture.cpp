// Picture-in-picture: a channel double-clicked in the live list plays in the
// pane; the player's picture-in-picture button moves it into the small
// floating window, where it keeps playing with moving pictures while the
// pane holds its place. Escape in the small window brings it home.
#include "tour/Tour.h"

#include "kit/widgets/IconButton.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/video/VideoSurface.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/PlayerMoves.h"

#include <QTest>

namespace {

void pictureInPicture(tour::Tour &tour)
{
    player::Player *player = tour.playChannel(1);
    QVERIFY2(player, "the second channel did not start");

    // The pointer over the player shows its controls; then the button.
    player->showChrome();
    player::PlayerChromeWidgets *chrome = player::PlayerChromeWidgets::of(player);
    QVERIFY(chrome && chrome->controlBar());
    xui::IconButton *pip = chrome->controlBar()->pipButton();
    QVERIFY(pip);
    QTRY_VERIFY_WITH_TIMEOUT(pip->isVisible(), 5000);
    QTest::mouseClick(pip, Qt::LeftButton);
    PlayerMoves *moves = tour.window()->playerMoves();
    QTRY_VERIFY_WITH_TIMEOUT(moves->isPipActive() && moves->pipWindow() && moves->pipWindow()->isVisible(),
                             10000);
    QWidget *window = moves->pipWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
    QVERIFY(player->window() == window);
    const QString still = tour::look::movingPictures(player->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    QString wrong = tour.lookAt(QStringLiteral("150-pip-window"), window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The page keeps the player's place while it floats.
    wrong = tour.lookAt(QStringLiteral("150-pip-page"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!moves->isPipActive(), 10000);
    QTRY_VERIFY(player->window() == tour.window());
    QCOMPARE(player->state(), player::Player::Playing);
}

tour::Registration step({150, QStringLiteral("picture-in-picture"), pictureInPicture});

} // namespace
