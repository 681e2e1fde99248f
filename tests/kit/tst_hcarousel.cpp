/*
 * Tests a horizontal strip of cards with an arrow at either side, from the pure scroll calculation
 * up to the animated widget. Arrow clicks and ensureVisible() set an end value on one shared
 * animation, which moves the scroll bar, and the arrows take their enabled state from the scroll
 * position. Tests therefore wait for exposure and a non-zero scroll range first, and let the
 * animation stop before they compare positions.
 */
#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/HCarousel.h"
#include "kit/widgets/IconButton.h"
#include "support/WindowWait.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace xui;

namespace {

// The fixed size keeps the layout from squeezing cards to fit, so enough of them overflow the
// viewport. The card has no parent until a carousel takes it.
QWidget *card(int width = 150)
{
    auto *widget = new QWidget;
    widget->setFixedSize(width, 80);
    return widget;
}

// Runs the event loop until the scroll animation stops. Before that the scroll bar holds an
// intermediate value.
void settle(HCarousel &carousel)
{
    QTRY_COMPARE(carousel.scrollAnimation()->state(), QAbstractAnimation::Stopped);
}

} // namespace

class tst_HCarousel : public QObject
{
    Q_OBJECT

private slots:
    // A card from x to x + w counts as visible when it keeps 8 px to both ends of the range v to v
    // + vw. Otherwise the target is the smallest scroll that restores those 8 px.
    void ensureVisibleTarget_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("vw");
        QTest::addColumn<int>("target"); // -1: no scroll
        QTest::newRow("visible with 8 to spare") << 108 << 100 << 100 << 300 << -1;
        // The right edge is 250 + 142 = 392, exactly 400 - 8, so the limit itself still counts as
        // visible.
        QTest::newRow("exactly 8 px at the right") << 250 << 142 << 100 << 300 << -1;
        QTest::newRow("partly hidden left") << 120 << 100 << 200 << 300 << 112;
        // The card is fully in view but only 7 px from the left end, so the target is 107 - 8 =
        // 99.
        QTest::newRow("just inside the left margin") << 107 << 50 << 100 << 300 << 99;
        // The right edge plus margin is 500 + 150 + 8 = 658, and 658 - 300 gives 358.
        QTest::newRow("hidden right") << 500 << 150 << 100 << 300 << 358;
    }

    void ensureVisibleTarget()
    {
        QFETCH(int, x);
        QFETCH(int, w);
        QFETCH(int, v);
        QFETCH(int, vw);
        QFETCH(int, target);
        const std::optional<int> result = HCarousel::ensureVisibleTarget(x, w, v, vw);
        // An empty result means that no scroll is needed, which the table writes as -1. It differs
        // from a target of 0, which is a real position.
        QCOMPARE(result.has_value(), target >= 0);
        if (result)
            QCOMPARE(*result, target);
    }

    void cardsThatFitDisableBothArrows()
    {
        HCarousel carousel;
        carousel.resize(600, 100);
        carousel.addCard(card());
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel, testsupport::kWindowWaitMs));
        // With nothing to scroll the arrows are disabled but stay visible.
        QVERIFY(carousel.leftArrow()->isVisible());
        QVERIFY(!carousel.leftArrow()->isEnabled());
        QVERIFY(!carousel.rightArrow()->isEnabled());
    }

    void arrowsFollowTheScrollPosition()
    {
        HCarousel carousel;
        carousel.resize(500, 100);
        // Eight cards of 150 px need at least 1200 px, far more than the 500 px carousel.
        for (int i = 0; i < 8; ++i)
            carousel.addCard(card());
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel, testsupport::kWindowWaitMs));
        QTRY_VERIFY(carousel.scrollBar()->maximum() > 0);
        QVERIFY(!carousel.leftArrow()->isEnabled());
        QVERIFY(carousel.rightArrow()->isEnabled());
        // Moves the scroll bar directly, without an arrow, so the arrows have to react to the
        // position and not to their own clicks.
        carousel.scrollBar()->setValue(carousel.scrollBar()->maximum());
        QVERIFY(carousel.leftArrow()->isEnabled());
        QVERIFY(!carousel.rightArrow()->isEnabled());
        QCOMPARE(carousel.leftArrow()->size(), QSize(32, 32));
        QCOMPARE(carousel.leftArrow()->chrome(), IconButton::Chrome::Outlined);
    }

    void quickClicksAddUp()
    {
        HCarousel carousel;
        carousel.resize(500, 100);
        for (int i = 0; i < 12; ++i)
            carousel.addCard(card());
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel, testsupport::kWindowWaitMs));
        // The range must exceed 480, or the two clicks below would be cut off at the end.
        QTRY_VERIFY(carousel.scrollBar()->maximum() > 480);
        carousel.rightArrow()->click();
        carousel.rightArrow()->click();
        // Each click adds 240 px. The second one counts from the pending target of 240, not from
        // the position reached so far, so the end value is 480 even before the animation has
        // moved.
        QCOMPARE(carousel.scrollAnimation()->endValue().toInt(), 480);
        settle(carousel);
        QCOMPARE(carousel.scrollBar()->value(), 480);
        // Never beyond the end.
        for (int i = 0; i < 20; ++i)
            carousel.rightArrow()->click();
        settle(carousel);
        QCOMPARE(carousel.scrollBar()->value(), carousel.scrollBar()->maximum());
    }

    void ensureVisibleScrolls()
    {
        HCarousel carousel;
        carousel.resize(500, 100);
        QList<QWidget *> cards;
        for (int i = 0; i < 10; ++i) {
            cards.append(card());
            carousel.addCard(cards.last());
        }
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel, testsupport::kWindowWaitMs));
        QTRY_VERIFY(carousel.scrollBar()->maximum() > 0);
        const int viewport = carousel.scrollArea()->viewport()->width();

        // The second card is already in view with its margin, so no animation starts and the
        // position stays at 0.
        carousel.ensureVisible(cards.at(1));
        QCOMPARE(carousel.scrollAnimation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(carousel.scrollBar()->value(), 0);

        carousel.ensureVisible(cards.at(6));
        settle(carousel);
        // Card positions are relative to the scrolled content, so the visible right end is the
        // scroll value plus the viewport width. The card stops 8 px before it.
        QCOMPARE(cards.at(6)->x() + cards.at(6)->width(), carousel.scrollBar()->value() + viewport - 8);

        carousel.ensureVisible(cards.at(2));
        settle(carousel);
        // Scrolling back aligns the other side: the card's left edge ends 8 px after the start of
        // the viewport.
        QCOMPARE(cards.at(2)->x() - carousel.scrollBar()->value(), 8);

        // A widget that was never added and a null pointer are both ignored and start no scroll.
        QWidget stranger;
        carousel.ensureVisible(&stranger);
        carousel.ensureVisible(nullptr);
        QCOMPARE(carousel.scrollAnimation()->state(), QAbstractAnimation::Stopped);
    }

    void cardsKeepTheirOrderBeforeTheStretch()
    {
        HCarousel carousel;
        carousel.addCard(nullptr);
        // The null card adds nothing. The single item is the stretch that the layout holds from
        // the start.
        QCOMPARE(carousel.trackLayout()->count(), 1);
        QWidget *first = card();
        QWidget *second = card();
        carousel.addCard(first);
        carousel.addCard(second);
        QCOMPARE(carousel.trackLayout()->itemAt(0)->widget(), first);
        QCOMPARE(carousel.trackLayout()->itemAt(1)->widget(), second);
        // New cards go in before the stretch, so it remains the last item.
        QVERIFY(carousel.trackLayout()->itemAt(2)->spacerItem());
    }

    void clearCards()
    {
        HCarousel carousel;
        carousel.resize(300, 100);
        // A guarded pointer becomes null when the card is destroyed, which lets the test observe
        // the deletion.
        QPointer<QWidget> old = card();
        carousel.addCard(old);
        for (int i = 0; i < 6; ++i)
            carousel.addCard(card());
        carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carousel, testsupport::kWindowWaitMs));
        QTRY_VERIFY(carousel.scrollBar()->maximum() > 0);
        carousel.scrollBar()->setValue(100);
        carousel.clearCards();
        QCOMPARE(carousel.scrollBar()->value(), 0);
        // Polled because the card may be deleted only once the event loop runs.
        QTRY_VERIFY(old.isNull());
        QWidget *next = card();
        carousel.addCard(next);
        QCOMPARE(carousel.trackLayout()->itemAt(0)->widget(), next);
        // The new card plus the stretch: clearing removes the cards but keeps the stretch.
        QCOMPARE(carousel.trackLayout()->count(), 2);
    }

    void languageChangeRetitlesArrows()
    {
        HCarousel carousel;
        QCOMPARE(carousel.leftArrow()->toolTip(), QStringLiteral("Scroll left"));
        QCOMPARE(carousel.rightArrow()->toolTip(), QStringLiteral("Scroll right"));
        // Blanking the tooltip first proves that the signal sets it again, since the language
        // itself does not change here.
        carousel.leftArrow()->setToolTip(QString());
        emit i18n::notifier()->languageChanged();
        QCOMPARE(carousel.leftArrow()->toolTip(), QStringLiteral("Scroll left"));
    }

    void trailingInset()
    {
        HCarousel carousel;
        carousel.setTrailingInset(24);
        // Only the right margin changes; the order is left, top, right, bottom.
        QCOMPARE(carousel.layout()->contentsMargins(), QMargins(0, 0, 24, 0));
    }
};

QTEST_MAIN(tst_HCarousel)
#include "tst_hcarousel.moc"
