// Moves of an embedded player between its page, fullscreen and
// picture-in-picture: the remembered place, the placeholder that holds it,
// the direct moves between the two windows, and Escape over the floating one.
#include "player/ui/windows/MacWindowHelpers.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/shell/PlayerMoves.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A player stand-in that can say it has drawn a frame.
class FramePlayer : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    // Nothing in this class emits it; the cover test emits it by hand at the moment a frame should
    // have arrived.
    void framePresented();
};

// Covers are windows of their own, so the search goes through the application's top-level widgets
// and not through the children of the main window. A cover that is hidden but not deleted yet
// counts as gone.
QList<QWidget *> returnCovers()
{
    QList<QWidget *> covers;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("FullscreenReturnCover") && widget->isVisible())
            covers.append(widget);
    }
    return covers;
}

// A main window whose page holds three layout items: a label at index 0, the player at 1 and
// another widget at 2. With the player in the middle, centred and with its own size limits, a
// return to the wrong index or a lost limit shows up in checkAtHome().
struct Page
{
    QWidget main;
    // The layout makes page a child of main although both are plain members. Members are destroyed
    // in reverse order, so page goes first and takes itself off main; declared the other way
    // round, main would delete a member it does not own.
    QWidget page;
    QVBoxLayout *layout = nullptr;
    QWidget *player = nullptr;
    QWidget *other = nullptr;
    PlayerMoves *moves = nullptr;

    Page()
    {
        main.resize(1200, 680);
        auto *mainLayout = new QVBoxLayout(&main);
        mainLayout->addWidget(&page);
        layout = new QVBoxLayout(&page);
        layout->addWidget(new QLabel(QStringLiteral("Channel list"), &page));
        player = new FramePlayer(&page);
        player->setObjectName(QStringLiteral("Player"));
        player->setMinimumSize(320, 180);
        player->setMaximumSize(960, 540);
        layout->addWidget(player, 0, Qt::AlignHCenter);
        other = new QWidget(&page);
        other->setFixedSize(200, 120);
        layout->addWidget(other);
        moves = new PlayerMoves(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, testsupport::kWindowWaitMs));
    }

    // Counts only what the layout holds, so a placeholder already taken out and waiting for
    // deletion is not counted. Spacers and nested layouts give a null widget and are passed over.
    int placeholders() const
    {
        int count = 0;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *widget = layout->itemAt(i)->widget();
            if (widget && widget->objectName() == QLatin1String("InlinePlayerPlaceholder"))
                ++count;
        }
        return count;
    }

    // The full picture of a player that is back: parent, index, alignment, both size limits, and
    // no placeholder left over.
    void checkAtHome()
    {
        // deleteLater() normally waits for an event loop, and a test body may not return to one
        // between a move and its checks. Delivering the deferred deletions here makes their
        // results visible at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(player->parentWidget(), &page);
        QCOMPARE(layout->indexOf(player), 1);
        QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignHCenter);
        QCOMPARE(player->minimumSize(), QSize(320, 180));
        QCOMPARE(player->maximumSize(), QSize(960, 540));
        QCOMPARE(placeholders(), 0);
        // Label, player and other. The total also catches a leftover item that placeholders()
        // would not recognise by name.
        QCOMPARE(layout->count(), 3);
    }
};

} // namespace

// Each test builds its own Page, so places and windows start anew. A return cover is a separate
// top-level window and can outlast the test that raised it.
class TestPlayerMoves : public QObject
{
    Q_OBJECT

private slots:
    void fullscreenAndBackRestoresThePlace()
    {
        Page p;
        p.moves->toggleFullscreen(p.player);
        QVERIFY(p.moves->isFullscreenActive());
        QCOMPARE(p.player->window(), p.moves->fullscreenWindow());
        QCOMPARE(p.placeholders(), 1);
        // The placeholder takes over the player's own index, so the widgets after it keep theirs
        // while the player is away.
        QCOMPARE(p.layout->indexOf(p.moves->fullscreenSlot().placeholder), 1);
        // A second player's toggle does nothing while one is fullscreen.
        p.moves->toggleFullscreen(p.other);
        QCOMPARE(p.other->parentWidget(), &p.page);
        p.moves->toggleFullscreen(p.player);
        QVERIFY(!p.moves->isFullscreenActive());
        p.checkAtHome();
    }

    void pipThenFullscreenThenExitEndsInPipWithOnePlaceholder()
    {
        Page p;
        p.moves->requestPip(p.player);
        QVERIFY(p.moves->isPipActive());
        QCOMPARE(p.placeholders(), 1);
        // No fullscreen from the page while in picture-in-picture.
        p.moves->toggleFullscreen(p.other);
        QVERIFY(!p.moves->isFullscreenActive());

        // The player goes from one window to the other without touching the page. The count of one
        // below shows that the placeholder left on the page is kept and no second one is added.
        p.moves->pipToFullscreen();
        QVERIFY(p.moves->isFullscreenActive());
        QVERIFY(!p.moves->isPipActive());
        QCOMPARE(p.placeholders(), 1);
        QCOMPARE(p.player->window(), p.moves->fullscreenWindow());

        // Fullscreen was entered from picture-in-picture, so leaving it leads back there and not
        // to the page; exitPip() is the step that brings the player home.
        p.moves->exitFullscreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.moves->isPipActive());
        QVERIFY(!p.moves->isFullscreenActive());
        QCOMPARE(p.placeholders(), 1);
        QCOMPARE(p.player->window(), p.moves->pipWindow());

        p.moves->exitPip();
        p.checkAtHome();
    }

    void fullscreenThenPipThenExitRestoresIndexAlignmentAndLimits()
    {
        Page p;
        p.moves->toggleFullscreen(p.player);
        p.moves->requestPip(p.player);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.moves->isPipActive());
        QVERIFY(!p.moves->isFullscreenActive());
        QVERIFY(!p.moves->fullscreenWindow());
        QCOMPARE(p.placeholders(), 1);
        QCOMPARE(p.layout->indexOf(p.moves->pipSlot().placeholder), 1);
        // Asking again for the player that is already floating ends picture-in-picture, so this
        // call works as the way back.
        p.moves->requestPip(p.player);
        p.checkAtHome();
    }

    // Going from fullscreen straight into picture-in-picture gives the front
    // back to the application that had it before; entering picture-in-picture
    // from the page does not.
    void fullscreenToPipRestoresTheFrontmostApplication()
    {
        // Reports process 1 as the application that came to the front; the log line expected
        // further down must carry the same number.
        mac::onApplicationActivated(1);
        Page p;
        testsupport::LogCapture log;
        p.moves->requestPip(p.player);
        // This check has to come before the fullscreen route: the capture keeps everything logged
        // since it was made, so a later look could not tell which of the two moves wrote the line.
        QVERIFY(!log.contains(QStringLiteral("restore front-most application")));
        p.moves->exitPip();
        p.moves->toggleFullscreen(p.player);
        p.moves->requestPip(p.player);
        QVERIFY(p.moves->isPipActive());
        QVERIFY(log.contains(QStringLiteral("restore front-most application pid=1")));
        p.moves->exitPip();
        p.checkAtHome();
    }

    // Coming back from fullscreen, a cover in the video backdrop hides the
    // player's place until the player draws there (or at most 240 ms); not
    // while the window is hidden to the tray or the application quits.
    void fullscreenReturnIsCoveredUntilThePlayerDraws_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("covered");
        QTest::newRow("player draws") << "draws" << true;
        QTest::newRow("no frame comes") << "silent" << true;
        QTest::newRow("hidden to the tray") << "tray" << false;
        QTest::newRow("quitting") << "quitting" << false;
    }
    void fullscreenReturnIsCoveredUntilThePlayerDraws()
    {
        QFETCH(QString, state);
        QFETCH(bool, covered);
        // Covers of earlier moves are gone within their longest wait.
        QTRY_VERIFY(returnCovers().isEmpty());
        Page p;
        p.moves->toggleFullscreen(p.player);
        // Taken while the player is still fullscreen, because the placeholder leaves the page on
        // the way back. Global coordinates are needed to compare with the cover, which is a window
        // itself.
        const QRect place(p.moves->fullscreenSlot().placeholder->mapToGlobal(QPoint(0, 0)),
                          p.moves->fullscreenSlot().placeholder->size());
        if (state == "tray")
            p.main.setProperty("xui/trayHide", true);
        if (state == "quitting")
            p.moves->setQuitting(true);
        p.moves->toggleFullscreen(p.player);
        // The player is back in its layout even while the cover is up; the cover delays only what
        // is seen, not the move.
        p.checkAtHome();
        const QList<QWidget *> covers = returnCovers();
        QCOMPARE(covers.size(), covered ? 1 : 0);
        if (!covered)
            return;
        QCOMPARE(covers.first()->geometry(), place);
        QVERIFY(covers.first()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        if (state == "draws") {
            // A direct emit runs its slots before it returns, so the cover must be gone on the
            // next line without any waiting.
            emit static_cast<FramePlayer *>(p.player)->framePresented();
            QVERIFY(returnCovers().isEmpty());
        } else {
            QTRY_VERIFY(returnCovers().isEmpty());
        }
    }

    // Builds the state in which leaving fullscreen would lead back to the floating window, then
    // checks that bringPlayersHome() clears that intention along with both windows.
    void bringingPlayersHomeNeverContinuesIntoPip()
    {
        Page p;
        p.moves->toggleFullscreen(p.player);
        p.moves->requestPip(p.player);
        p.moves->pipToFullscreen();
        QVERIFY(p.moves->pipAfterFullscreen());
        // Another playlist opens, or the user goes back to the list.
        p.moves->bringPlayersHome();
        QVERIFY(!p.moves->isPipActive());
        QVERIFY(!p.moves->isFullscreenActive());
        QVERIFY(!p.moves->pipAfterFullscreen());
        p.checkAtHome();
    }

    void escapeEndsPipOnlyWithThePointerOverIt()
    {
        Page p;
        p.moves->requestPip(p.player);
        QWidget *pip = p.moves->pipWindow();
        QVERIFY(QTest::qWaitForWindowExposed(pip, testsupport::kWindowWaitMs));

        // Escape goes to the main window both times, so the place of the pointer is the only
        // difference between the two halves. The wait makes sure that the floating window does not
        // happen to lie over this corner.
        QCursor::setPos(p.main.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(!pip->geometry().contains(QCursor::pos()));
        QTest::keyClick(&p.main, Qt::Key_Escape);
        QVERIFY(p.moves->isPipActive());

        QCursor::setPos(pip->geometry().center());
        QTRY_VERIFY(pip->geometry().contains(QCursor::pos()));
        QTest::keyClick(&p.main, Qt::Key_Escape);
        QVERIFY(!p.moves->isPipActive());
        p.checkAtHome();
    }

    void aDestroyedPageLeavesThePlayerToItsWindow()
    {
        Page p;
        // This page is separate from the one in p and has no parent, so the test can delete it
        // while p.moves and its main window live on.
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        auto *player = new QWidget(page);
        layout->addWidget(player);
        p.moves->requestPip(player);
        // Guarded pointers turn null when their object is destroyed, which lets the last checks
        // ask about deleted widgets.
        QPointer<QWidget> guard = player;
        QPointer<QWidget> window = p.moves->pipWindow();
        delete page; // the player lives in the floating window meanwhile
        QVERIFY(guard);
        p.moves->exitPip();
        QVERIFY(!p.moves->isPipActive());
        // With no page to return to, the player stays a child of the floating window, which still
        // exists here because its deletion is deferred.
        QCOMPARE(guard->parentWidget(), window.data());
        // The player goes with the window it stayed in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!guard);
    }
};

QTEST_MAIN(TestPlayerMoves)
#include "tst_playermoves.moc"
