// Multi-screen: back on the live tab, "Play in Multi Screen" from the menu of
// four channels fills the multi-screen window with four tiles, each with
// moving pictures; it opens beside the channel list, which stays free.
// Closing the window stops them.
#include "tour/Tour.h"

#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/video/VideoSurface.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LivePane.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Adds the channels one at a time and waits for the stream count after each, then checks the
// tiles, the moving pictures and the shutdown on the filled window.
void multiScreen(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    xui::LivePane *pane = tour.browser()->livePane();
    // The list may still be filling; the loop below takes items 0 to 3, and item() gives null for
    // a row that does not exist.
    QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->count() >= 4, 10000);
    for (int row = 0; row < 4; ++row) {
        const QRect rect = pane->channelList()->visualItemRect(pane->channelList()->item(row));
        // The menu entry is looked up by its translated text, so the context and source string
        // here must match those the menu uses.
        QVERIFY(tour::chooseFromContextMenu(
            pane->channelList()->viewport(), rect.center(),
            QCoreApplication::translate("xui::LivePane", "Play in Multi Screen")));
        // Row 0 waits for one stream and row 3 for four, so a channel that adds none fails at its
        // own row.
        QTRY_COMPARE_WITH_TIMEOUT(player::MultiScreenWindow::streamCount(), row + 1, 10000);
        // The window stays in front of the main one: it leaves the list the
        // next channels are picked from free.
        if (row == 0) {
            player::MultiScreenWindow *opened = player::MultiScreenWindow::instance();
            QVERIFY(QTest::qWaitForWindowExposed(opened, testsupport::kWindowWaitMs));
            const QWidget *list = pane->channelList();
            // The list's corner is mapped to the screen because frameGeometry() is in screen
            // coordinates as well; that one includes the title bar and borders.
            const QRect listOnScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
            QVERIFY2(!opened->frameGeometry().intersects(listOnScreen),
                     qPrintable(QStringLiteral("window %1,%2 %3x%4 over the list %5,%6 %7x%8")
                                    .arg(opened->frameGeometry().x())
                                    .arg(opened->frameGeometry().y())
                                    .arg(opened->frameGeometry().width())
                                    .arg(opened->frameGeometry().height())
                                    .arg(listOnScreen.x())
                                    .arg(listOnScreen.y())
                                    .arg(listOnScreen.width())
                                    .arg(listOnScreen.height())));
        }
    }
    player::MultiScreenWindow *window = player::MultiScreenWindow::instance();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
    QCOMPARE(window->tiles().size(), 4);
    QList<QWidget *> videos;
    for (player::MultiScreenTile *tile : window->tiles()) {
        // Each tile gets its own 30 seconds, and the pictures are compared only after all four are
        // playing.
        QTRY_COMPARE_WITH_TIMEOUT(tile->player()->state(), player::Player::Playing, 30000);
        videos.append(tile->player()->surface()->renderWidget());
    }
    const QString still = tour::look::movingPictures(videos);
    QVERIFY2(still.isEmpty(), qPrintable(still));
    const QString wrong = tour.lookAt(QStringLiteral("140-multi-screen"), window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    window->close();
    // Closing may destroy the window or just hide it, and both are accepted. The instance is asked
    // for afresh because the earlier pointer may be dangling by now.
    QTRY_VERIFY_WITH_TIMEOUT(
        !player::MultiScreenWindow::instance() || !player::MultiScreenWindow::instance()->isVisible(), 10000);
    // A hidden window could still hold streams, so their end is checked separately.
    QTRY_COMPARE_WITH_TIMEOUT(player::MultiScreenWindow::streamCount(), 0, 10000);
}

tour::Registration step({140, QStringLiteral("multi-screen"), multiScreen});

} // namespace
