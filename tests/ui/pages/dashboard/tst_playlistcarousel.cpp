// The playlist carousel: placing the cards, reusing them across list updates,
// the arrows, scrolling, and removing a card with the animated relayout.
#include "kit/widgets/IconButton.h"
#include "ui/pages/dashboard/CarouselGeometry.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using xui::PlaylistCard;
using xui::PlaylistCarousel;
namespace geometry = xui::carousel_geometry;

namespace {

// Turns bare ids into full playlists. Name and public id follow from the id, so a check can spell
// out "pl_8" for id 8. An id given twice is kept twice, which the duplicate check relies on.
QList<ApiClient::Playlist> playlists(const QList<int> &ids)
{
    QList<ApiClient::Playlist> list;
    for (int id : ids) {
        ApiClient::Playlist p;
        p.id = id;
        p.name = QStringLiteral("Playlist %1").arg(id);
        p.publicId = QStringLiteral("pl_%1").arg(id);
        list.append(p);
    }
    return list;
}

// A carousel whose viewport is exactly `viewport` (margins 8 and two 44 px
// arrows with 16 px spacing take 136 px when the arrows show).
struct Strip
{
    // The window owns the carousel as its child, so the carousel goes with the strip and needs no
    // delete.
    QWidget window;
    PlaylistCarousel *carousel;

    explicit Strip(QSize viewport)
    {
        carousel = new PlaylistCarousel(&window);
        window.show();
        // The viewport gets its fixed size before the carousel is resized. The extra 200 px leave
        // room for the 136 px of margins, arrows and spacing, so showing the arrows does not
        // squeeze the viewport and every expected x can be worked out from the given width.
        carousel->scroller()->viewport()->setFixedSize(viewport);
        carousel->resize(viewport.width() + 200, viewport.height());
    }
};

// Runs what deleteLater() has queued. The deletions are sent explicitly because processEvents()
// called outside a running event loop may leave them waiting.
void drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class tst_PlaylistCarousel : public QObject
{
    Q_OBJECT

private slots:
    void layoutTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<int>("trackWidth");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y");
        // With no cards the content is 0 wide, so x0 is half of 1000. Taking one gap off anyway (0
        // x 260 - 20) would give 510.
        QTest::newRow("none") << 0 << QSize(1000, 328) << 1000 << 500 << 24;
        // Three cards take 3 x 260 - 20 = 760 px, which leaves (1000 - 760) / 2 = 120 on either
        // side.
        QTest::newRow("three fit") << 3 << QSize(1000, 328) << 1000 << 120 << 24;
        // Five cards take 1280 px and no longer fit, so the track grows to 1280 + 24 = 1304 and
        // the first card starts at the 12 px edge instead of being centred.
        QTest::newRow("five overflow") << 5 << QSize(1000, 328) << 1304 << 12 << 24;
        QTest::newRow("low viewport") << 2 << QSize(800, 200) << 800 << 150 << 0;
    }

    void layoutTable()
    {
        QFETCH(int, count);
        QFETCH(QSize, viewport);
        QFETCH(int, trackWidth);
        QFETCH(int, x0);
        QFETCH(int, y);
        const geometry::Layout layout = geometry::layoutFor(count, 240, viewport);
        QCOMPARE(layout.track, QSize(trackWidth, viewport.height()));
        QCOMPARE(layout.x0, x0);
        QCOMPARE(layout.y, y);
        // The step is the card width of 240 plus a gap of 20, whether or not the cards fit.
        QCOMPARE(layout.step, 260);
    }

    void interpolation_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<double>("t");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("halfway right") << QPoint(10, 0) << QPoint(270, 0) << 0.5 << QPoint(140, 0);
        // The offset is rounded, not the position: half of -11 is -5.5, which becomes -6, and 11 -
        // 6 = 5. Rounding the position 5.5 would give 6.
        QTest::newRow("half away from zero") << QPoint(11, 0) << QPoint(0, 0) << 0.5 << QPoint(5, 0);
        QTest::newRow("end") << QPoint(11, 4) << QPoint(0, 24) << 1.0 << QPoint(0, 24);
    }

    void interpolation()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, target);
        QFETCH(double, t);
        QFETCH(QPoint, expected);
        QCOMPARE(geometry::interpolate(start, target, t), expected);
    }

    // The third card stands two steps after the first: 120 + 2 x 260 = 640. As the track is just
    // as wide as the viewport there is nothing to scroll, and both arrows are hidden.
    void threeCardsAreCentred()
    {
        Strip strip(QSize(1000, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3}));
        const QList<PlaylistCard *> &cards = strip.carousel->cardList();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards[0]->pos(), QPoint(120, 24));
        QCOMPARE(cards[2]->pos(), QPoint(640, 24));
        QCOMPARE(strip.carousel->trackWidget()->width(), 1000);
        QVERIFY(strip.carousel->leftArrowButton()->isHidden());
        QVERIFY(strip.carousel->rightArrowButton()->isHidden());
    }

    // When the track is wider than the viewport both arrows show, and their enabled state tells
    // which way there is room: at position 0 the left one is disabled but stays in place.
    void fiveCardsScroll()
    {
        Strip strip(QSize(1000, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3, 4, 5}));
        QCOMPARE(strip.carousel->trackWidget()->width(), 1304);
        QCOMPARE(strip.carousel->cardList().first()->pos(), QPoint(12, 24));
        QVERIFY(!strip.carousel->leftArrowButton()->isHidden());
        QVERIFY(!strip.carousel->rightArrowButton()->isHidden());
        QVERIFY(!strip.carousel->leftArrowButton()->isEnabled());
        QVERIFY(strip.carousel->rightArrowButton()->isEnabled());
    }

    void emptyListLeavesNothing()
    {
        Strip strip(QSize(900, 328));
        strip.carousel->setPlaylists(playlists({1, 2}));
        strip.carousel->setPlaylists({});
        // Replaced cards are deleted later, so they would still be found among the track's
        // children without this.
        drain();
        QVERIFY(strip.carousel->cardList().isEmpty());
        QVERIFY(strip.carousel->trackWidget()->findChildren<PlaylistCard *>().isEmpty());
        QCOMPARE(strip.carousel->trackWidget()->width(), 900);
        QVERIFY(strip.carousel->leftArrowButton()->isHidden());
    }

    void reorderReusesCardsAndDropsLeftovers()
    {
        Strip strip(QSize(1200, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3}));
        // Copied by value, so the old order is still there to compare with after the next update.
        const QList<PlaylistCard *> before = strip.carousel->cardList();
        QPointer<PlaylistCard> dropped = before[1];

        strip.carousel->setPlaylists(playlists({3, 1}));
        const QList<PlaylistCard *> after = strip.carousel->cardList();
        QCOMPARE(after.size(), 2);
        // Cards follow the playlist id, not the place in the list: id 3 was third and is now
        // first, with the same widget.
        QCOMPARE(after[0], before[2]);
        QCOMPARE(after[1], before[0]);
        QVERIFY(after[0]->pos().x() < after[1]->pos().x());
        // The card of the playlist no longer listed goes on the next turn.
        QVERIFY(dropped);
        drain();
        QVERIFY(!dropped);

        // A new playlist gets a new card relaying every signal.
        strip.carousel->setPlaylists(playlists({3, 1, 8}));
        PlaylistCard *fresh = strip.carousel->cardForId(8);
        QVERIFY(fresh);
        QVERIFY(fresh != after[0] && fresh != after[1]);
        QSignalSpy clicked(strip.carousel, &PlaylistCarousel::cardClicked);
        QSignalSpy edit(strip.carousel, &PlaylistCarousel::editRequested);
        QSignalSpy reload(strip.carousel, &PlaylistCarousel::reloadCacheRequested);
        QSignalSpy cache(strip.carousel, &PlaylistCarousel::deleteCacheRequested);
        QSignalSpy settings(strip.carousel, &PlaylistCarousel::deleteSettingsRequested);
        QSignalSpy remove(strip.carousel, &PlaylistCarousel::deleteRequested);
        // Emitted on the card itself. A count of exactly 1 on the carousel shows both that the
        // signal is relayed and that it is connected only once.
        emit fresh->clicked(8);
        emit fresh->editRequested(8);
        emit fresh->reloadCacheRequested(8, QStringLiteral("pl_8"));
        emit fresh->deleteCacheRequested(8, QStringLiteral("pl_8"));
        emit fresh->deleteSettingsRequested(8, QStringLiteral("pl_8"));
        emit fresh->deleteRequested(8);
        for (QSignalSpy *spy : {&clicked, &edit, &reload, &cache, &settings, &remove})
            QCOMPARE(spy->size(), 1);
        QCOMPARE(reload.at(0).at(1).toString(), QStringLiteral("pl_8"));
    }

    // An existing card serves one entry per update: the first 4 takes it and the second 4 gets a
    // new one. Looking up the id then returns the first of the two, and an unknown id returns
    // null.
    void duplicateIdsGetTwoCards()
    {
        Strip strip(QSize(1200, 328));
        strip.carousel->setPlaylists(playlists({4}));
        PlaylistCard *original = strip.carousel->cardList().first();
        strip.carousel->setPlaylists(playlists({4, 4}));
        const QList<PlaylistCard *> cards = strip.carousel->cardList();
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0], original);
        QVERIFY(cards[1] != original);
        QCOMPARE(strip.carousel->cardForId(4), original);
        QCOMPARE(strip.carousel->cardForId(99), nullptr);
    }

    void arrowsScrollFromTheRunningTarget()
    {
        Strip strip(QSize(1000, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3, 4, 5, 6}));
        QScrollBar *bar = strip.carousel->scroller()->horizontalScrollBar();
        // Six cards: a track of 6 x 260 - 20 + 24 in a viewport of 1000.
        QCOMPARE(bar->maximum(), 564);
        QCOMPARE(bar->value(), 0);

        // A click on the left arrow at the start does nothing.
        strip.carousel->scrollBy(-260);
        QCOMPARE(strip.carousel->scrollAnimator()->state(), QAbstractAnimation::Stopped);

        strip.carousel->rightArrowButton()->click();
        strip.carousel->rightArrowButton()->click();
        // The second click adds its 260 to the target of the running animation, 260 + 260 = 520.
        // Counting from the bar's value, which has hardly moved by then, would lose the first
        // click.
        QCOMPARE(strip.carousel->scrollAnimator()->endValue().toInt(), 520);
        strip.carousel->rightArrowButton()->click();
        // The third click would reach 780 and is cut to the bar's maximum.
        QCOMPARE(strip.carousel->scrollAnimator()->endValue().toInt(), 564);
        QTRY_COMPARE(bar->value(), 564);
        QVERIFY(!strip.carousel->rightArrowButton()->isEnabled());
        QVERIFY(strip.carousel->leftArrowButton()->isEnabled());
    }

    void scrollToEndGoesThereNextTurn()
    {
        Strip strip(QSize(1000, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3, 4, 5, 6, 7}));
        QScrollBar *bar = strip.carousel->scroller()->horizontalScrollBar();
        strip.carousel->scrollToEnd();
        // Still at the start right after the call: the jump waits for the event loop, so a caller
        // must not read the position at once.
        QCOMPARE(bar->value(), 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    void removeCardAnimatesTheRest()
    {
        Strip strip(QSize(1200, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3}));
        QPointer<PlaylistCard> removed = strip.carousel->cardForId(2);
        PlaylistCard *last = strip.carousel->cardForId(3);

        // An unknown id is ignored and does not even create the relayout animation.
        strip.carousel->removeCard(99);
        QVERIFY(!strip.carousel->relayoutAnimator());

        strip.carousel->removeCard(2);
        // The card leaves the list and is hidden at once, while the object lives on until the
        // deferred delete. Its neighbours slide meanwhile: card 3 goes from 220 + 2 x 260 = 740 to
        // 610.
        QCOMPARE(strip.carousel->cardList().size(), 2);
        QVERIFY(removed && removed->isHidden());
        QVERIFY(strip.carousel->relayoutAnimator());
        // Two cards of 240 in 1200: x0 = (1200 - 500) / 2.
        const QPoint target(350 + 260, 24);
        QTRY_COMPARE(last->pos(), target);
        drain();
        QVERIFY(!removed);
    }

    void cardDeletedDuringAnimationIsSkipped()
    {
        Strip strip(QSize(1200, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3}));
        strip.carousel->removeCard(1);
        QPointer<PlaylistCard> victim = strip.carousel->cardForId(3);
        PlaylistCard *survivor = strip.carousel->cardForId(2);
        // Deleted directly in mid-animation, so the remaining steps have to notice that this card
        // is gone and still bring card 2 to its place.
        delete victim.data();
        QVERIFY(!victim);
        QTRY_COMPARE(strip.carousel->relayoutAnimator()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(survivor->pos(), QPoint(350, 24));
    }

    void removingTheLastCardEmptiesTheTrack()
    {
        Strip strip(QSize(1000, 328));
        strip.carousel->setPlaylists(playlists({1, 2, 3, 4, 5}));
        QVERIFY(!strip.carousel->leftArrowButton()->isHidden());
        // No event runs between these calls, so each removal meets the relayout begun by the one
        // before it. The last one leaves no card to move, yet the animation must still come to a
        // stop.
        for (int id : {1, 2, 3, 4, 5})
            strip.carousel->removeCard(id);
        QVERIFY(strip.carousel->cardList().isEmpty());
        QTRY_COMPARE(strip.carousel->relayoutAnimator()->state(), QAbstractAnimation::Stopped);
        QVERIFY(strip.carousel->leftArrowButton()->isHidden());
        QVERIFY(strip.carousel->rightArrowButton()->isHidden());
    }
};

// The application object has to exist before any widget is built. The result of qExec is 0 when
// every check passed and becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_PlaylistCarousel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playlistcarousel.moc"
