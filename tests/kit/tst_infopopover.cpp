/*
 * Tests a bubble that explains a control, either attached to a button or shown directly at an
 * anchor. The pure placement calculation is tested with fixed rectangles first, then the same
 * distances are checked on a real screen. The window includes a transparent shadow margin of 10 px
 * on each side, so visible edges are always 10 px inside its geometry. Popovers opened by a button
 * delete themselves on closing, which is why tests look them up among the top-level widgets.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/InfoPopover.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace xui;

namespace {

QList<InfoPopover *> openPopovers()
{
    QList<InfoPopover *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Closed popovers can remain in the list until they are deleted, so only visible ones
        // count.
        if (auto *popover = qobject_cast<InfoPopover *>(widget); popover && popover->isVisible())
            open.append(popover);
    }
    return open;
}

// Long enough to need more than two lines even at the default width of 320 px.
const QString kLong = QStringLiteral(
    "Uses the graphics card to decode video, which saves power and keeps the picture smooth. Turn it off "
    "when the picture shows green blocks, stays black or stutters on this computer.");

} // namespace

class tst_InfoPopover : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (InfoPopover *popover : openPopovers())
            popover->close();
        // Closing only schedules the deletion. Sending the deferred deletes here removes the
        // popovers before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shadowAlphas()
    {
        const int expected[] = {18, 14, 11, 8, 6, 4, 2, 1, 0, 0};
        // Steps count from 1, the array from 0. The alpha falls from 18 to 0 and stays there for
        // the last two steps.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(InfoPopover::shadowAlpha(n), expected[n - 1]);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("position");
        // A bubble of 220 x 100 including its 10 px shadow margins.
        QTest::newRow("centred below")
            << QRect(400, 100, 20, 20) << QPoint(410 - 100 - 10, 100 + 20 + 6 - 10);
        // At x = -2 the visible bubble starts at 8, so the window itself may leave the available
        // area.
        QTest::newRow("left edge") << QRect(0, 100, 20, 20) << QPoint(-2, 116);
        QTest::newRow("right edge") << QRect(980, 100, 20, 20) << QPoint(999 - 220 + 2, 116);
        // Below the anchor the visible part would run from 786 to 866, past 800. Above it ends at
        // 754, again 6 px from the anchor.
        QTest::newRow("bottom flips above") << QRect(400, 760, 20, 20) << QPoint(300, 760 + 14 - 100 - 10);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QPoint, position);
        const QRect available(0, 0, 1000, 800);
        const QPoint at = InfoPopover::placement(anchor, QSize(220, 100), available, true);
        QCOMPARE(at, position);
        if (anchor.right() > 900) // 9 px from the available area's right edge
            QCOMPARE(available.right() - (at.x() + 220 - 10 - 1), 9);
        if (anchor.top() > 700) // the bubble's last row is 7 px above the anchor
            QCOMPARE(anchor.top() - (at.y() + 100 - 10), 6);
        // With no screen area nothing is flipped or limited, so even the low anchor keeps its
        // bubble below. QRect::bottom() is the last row inside, hence the + 1.
        QCOMPARE(InfoPopover::placement(anchor, QSize(220, 100), QRect(), false).y(),
                 anchor.bottom() + 1 + 6 - 10);
    }

    void attachOnceShowsTheLatestText()
    {
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("i"), &window);
        button->setGeometry(20, 20, 24, 24);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        InfoPopover::attachToButton(button, QStringLiteral("  first  "));
        // Attaching again replaces the text, and both texts are trimmed.
        InfoPopover::attachToButton(button, QStringLiteral("second "));
        QCOMPARE(button->property("_xuiInfoPopoverText").toString(), QStringLiteral("second"));
        button->click();
        const QList<InfoPopover *> open = openPopovers();
        // A single popover shows that the second call did not connect the click a second time.
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->text(), QStringLiteral("second"));
        QVERIFY(open.first()->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(open.first()->objectName(), QStringLiteral("InfoPopover"));
        InfoPopover::attachToButton(nullptr, QStringLiteral("x"));
    }

    void blankTextOpensNothing()
    {
        QWidget window;
        auto *button = new QPushButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // Trimming leaves nothing, so the click has no text to show.
        InfoPopover::attachToButton(button, QStringLiteral("   "));
        button->click();
        QVERIFY(openPopovers().isEmpty());
    }

    void wrapsAtTheMaximumWidth_data()
    {
        QTest::addColumn<int>("maxWidth");
        // Zero is the table's mark for leaving the maximum width unset.
        QTest::newRow("default 320") << 0;
        QTest::newRow("200") << 200;
    }

    void wrapsAtTheMaximumWidth()
    {
        QFETCH(int, maxWidth);
        QWidget anchor;
        anchor.resize(20, 20);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor, testsupport::kWindowWaitMs));
        InfoPopover popover;
        if (maxWidth > 0)
            popover.setMaxWidth(maxWidth);
        popover.setText(kLong);
        popover.showAt(&anchor);
        const int limit = maxWidth > 0 ? maxWidth : 320;
        QCOMPARE(popover.label()->width(), limit);
        QVERIFY(popover.label()->height() > 2 * popover.label()->fontMetrics().height());
        // The label is surrounded by 52 px in total, of which 20 are the two shadow margins: 320
        // becomes 372.
        QCOMPARE(popover.width(), limit + 52);
        // This popover lives on the stack, so it must not delete itself when closed.
        QVERIFY(!popover.testAttribute(Qt::WA_DeleteOnClose));
    }

    void showAtKeepsInsideTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget anchor;
        // The bottom right corner forces both corrections at once, the shift to the left and the
        // flip above.
        anchor.setGeometry(screen.right() - 30, screen.bottom() - 30, 20, 20);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor, testsupport::kWindowWaitMs));
        InfoPopover popover;
        popover.setText(kLong);
        popover.showAt(&anchor);
        // The window system may place the anchor elsewhere than requested, so its real position is
        // read back.
        const QPoint anchorTop = anchor.mapToGlobal(QPoint(0, 0));
        QCOMPARE(popover.geometry().right() - 10, screen.right() - 9);
        QCOMPARE(popover.geometry().bottom() + 1 - 10, anchorTop.y() - 6);
        popover.showAt(nullptr);
    }
};

QTEST_MAIN(tst_InfoPopover)
#include "tst_infopopover.moc"
