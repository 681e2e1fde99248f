/*
 * Feeds wheel and pointer events to the viewport of a scroll area and checks how SmoothScroller
 * turns them into an animated move of the vertical bar. A wheel step sets a target, the animation
 * carries the bar there, and further steps build on the target. Area holds the window, the
 * scroller and a counter behind the scroller's event filter; the tests send events through it,
 * check the state at once and call settle() before they read the final position.
 */
#include "kit/widgets/SmoothScroller.h"
#include "support/WindowWait.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace xui;

namespace {

// Counts the pointer events that reach the viewport.
class PointerCounter : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove)
            ++seen;
        return false;
    }
};

// A scroll area 200 px high over 2000 px of content, with a scroller.
struct Area
{
    Area()
    {
        // setWidget() below takes ownership of the content.
        auto *content = new QWidget;
        content->setFixedSize(180, 2000);
        area.setWidget(content);
        area.resize(200, 200);
        // Lists that show hover track the pointer.
        area.viewport()->setMouseTracking(true);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area, testsupport::kWindowWaitMs));
        // Installed first, so it sees only what the scroller lets through.
        area.viewport()->installEventFilter(&counter);
        scroller = SmoothScroller::install(&area);
    }

    QScrollBar *bar() const { return area.verticalScrollBar(); }

    // Sends a wheel event to the viewport; returns whether it was accepted.
    bool wheel(int dy, QPoint pixelDelta = {}, int dx = 0)
    {
        QWheelEvent event(QPointF(50, 50), area.viewport()->mapToGlobal(QPointF(50, 50)), pixelDelta,
                          QPoint(dx, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Cleared first, so that a true result comes from the handling of the event and not from
        // its initial state.
        event.setAccepted(false);
        QCoreApplication::sendEvent(area.viewport(), &event);
        return event.isAccepted();
    }

    // Retries while the event loop runs. It also passes at once if no animation was started.
    void settle() { QTRY_COMPARE(scroller->animation()->state(), QAbstractAnimation::Stopped); }

    // Declared before area, so it is destroyed after the viewport it filters.
    PointerCounter counter;
    QScrollArea area;
    SmoothScroller *scroller = nullptr;
};

} // namespace

class tst_SmoothScroller : public QObject
{
    Q_OBJECT

private slots:
    void installNeedsAnArea()
    {
        QVERIFY(!SmoothScroller::install(nullptr));
        SmoothScroller::scrollTo(nullptr, 10, 100);
    }

    // A delta of 120 stands for 90 pixels, or 0.75 pixels a unit, with the sign turned round: -40
    // gives 30. For -1 the 0.75 is cut to 0.
    void stepTarget_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        QTest::newRow("a notch down") << -120 << 90;
        QTest::newRow("a notch up") << 120 << -90;
        QTest::newRow("high resolution 40") << -40 << 30;
        QTest::newRow("1 truncates to nothing") << -1 << 0;
    }

    void stepTarget()
    {
        QFETCH(int, delta);
        QFETCH(int, moved);
        QCOMPARE(SmoothScroller::stepTarget(500, delta) - 500, moved);
    }

    void notchGlides()
    {
        Area a;
        QVERIFY(a.wheel(-120));
        QCOMPARE(a.scroller->target(), 90);
        QVERIFY(a.scroller->isScrolling());
        QCOMPARE(a.scroller->animation()->duration(), 220);
        a.settle();
        QCOMPARE(a.bar()->value(), 90);
        QVERIFY(!a.scroller->isScrolling());
    }

    // The event is accepted although 0.75 pixels truncate to no move; if it were passed on, the
    // area would handle it by itself.
    void tinyDeltaIsConsumedWithoutMoving()
    {
        Area a;
        QVERIFY(a.wheel(-1));
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(a.scroller->animation()->state(), QAbstractAnimation::Stopped);
    }

    // The second notch starts from the target, not from where the bar is: 90 + 90 = 180. Counted
    // from the bar, which has hardly moved, it would end near 90.
    void twoNotchesAimTwice()
    {
        Area a;
        a.wheel(-120);
        a.wheel(-120);
        QCOMPARE(a.scroller->target(), 180);
        QCOMPARE(a.scroller->animation()->endValue().toInt(), 180);
        a.settle();
        QCOMPARE(a.bar()->value(), 180);
    }

    // The target of 0 - 90 is held at 0, so there is nothing to animate, yet the event is still
    // accepted.
    void topOfTheRange()
    {
        Area a;
        QVERIFY(a.wheel(120));
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(a.scroller->animation()->state(), QAbstractAnimation::Stopped);
    }

    // The scroller leaves a wheel event alone if it has no vertical angle or carries a pixel
    // delta. The trackpad case has an ordinary notch as well, so it is the pixel delta that
    // decides.
    void otherWheelsPassThrough()
    {
        Area a;
        a.wheel(0, {}, -120); // horizontal only
        QCOMPARE(a.scroller->animation()->state(), QAbstractAnimation::Stopped);
        a.wheel(-120, QPoint(0, -30)); // trackpad: the area scrolls by itself
        QCOMPARE(a.scroller->animation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(a.bar()->value() > 0);
    }

    void wheelContinuesFromADraggedBar()
    {
        Area a;
        // A bar moved by other means takes the target with it; with a stale target of 0 the next
        // notch would jump back to 90 instead of going on to 790.
        a.bar()->setValue(700);
        QCOMPARE(a.scroller->target(), 700);
        a.wheel(-120);
        QCOMPARE(a.scroller->target(), 790);
        a.settle();
        QCOMPARE(a.bar()->value(), 790);
    }

    void hoverIsHeldBackWhileScrolling()
    {
        Area a;
        a.wheel(-240);
        QVERIFY(a.scroller->isScrolling());
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(a.area.viewport(), &move);
        QHoverEvent hover(QEvent::HoverMove, QPointF(10, 10), QPointF(10, 10), QPointF(9, 9));
        QCoreApplication::sendEvent(a.area.viewport(), &hover);
        // Both events were sent while the glide was running, so neither may reach the counter.
        // After settling, the same move gets through.
        QCOMPARE(a.counter.seen, 0);
        a.settle();
        QCoreApplication::sendEvent(a.area.viewport(), &move);
        QCOMPARE(a.counter.seen, 1);
    }

    void scrollTo()
    {
        Area a;
        // 5000 lies beyond the 2000 pixel content, so the target is held at the bar's maximum.
        SmoothScroller::scrollTo(&a.area, 5000, 100);
        QCOMPARE(a.scroller->target(), a.bar()->maximum());
        a.settle();
        QCOMPARE(a.bar()->value(), a.bar()->maximum());

        QScrollArea plain;
        auto *content = new QWidget;
        content->setFixedSize(100, 1000);
        plain.setWidget(content);
        plain.resize(120, 100);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain, testsupport::kWindowWaitMs));
        // This area has no scroller installed, so the bar is set at once and there is nothing to
        // wait for.
        SmoothScroller::scrollTo(&plain, 300, 100);
        QCOMPARE(plain.verticalScrollBar()->value(), 300);
    }
};

QTEST_MAIN(tst_SmoothScroller)
#include "tst_smoothscroller.moc"
