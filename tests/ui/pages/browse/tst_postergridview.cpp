// The poster grid: columns and card sizes per width, the warmed range, the
// press-and-release activation, wheel steps, hover animations and loading
// more rows near the end.
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/PosterGridView.h"

#include "BrowseTestSupport.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using storage::ContentRow;
using xui::ContentModel;
using xui::PosterDelegate;
using xui::PosterGridView;

namespace {

// The rows have no icon, so painting the grid makes no image requests. The numbers run from 1, so
// the row at index i has number i + 1; the loading test uses this to check the order.
QList<ContentRow> movies(int count)
{
    QList<ContentRow> rows;
    for (int i = 0; i < count; ++i) {
        ContentRow row;
        row.num = i + 1;
        row.kind = QStringLiteral("movie");
        row.id = i + 1;
        row.name = QStringLiteral("Movie %1").arg(i + 1);
        rows << row;
    }
    return rows;
}

// A shown view with its model and delegate. The member order matters: members are destroyed in
// reverse, so the view goes first, while the model and the delegate it points to still exist.
struct Grid
{
    ContentModel model;
    PosterDelegate delegate;
    PosterGridView view;

    // The view is shown with an empty model. Tests set their rows afterwards and then wait for the
    // cards to be laid out before they use any positions.
    explicit Grid(int width, int height = 700)
    {
        view.setPosterDelegate(&delegate);
        view.setModel(&model);
        view.resize(width, height);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, testsupport::kWindowWaitMs));
    }
};

} // namespace

// Layout and warm-up arithmetic is tested through static functions, without a view. The other
// tests build a Grid of their own and drive it with real events and scroll positions.
class tst_PosterGridView : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;

private Q_SLOTS:
    // The rows fit one calculation: 9 pixels are taken off the width, the rest is divided by the
    // columns for the cell width, and the remainder becomes the left margin. For 908 that is 899 /
    // 5 = 179, remainder 4. The card is 12 narrower (167), its height is one and a half times its
    // width rounded down (250), and the cell adds 16 to that (266).
    void cardLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QSize>("card");
        QTest::addColumn<int>("left");
        QTest::newRow("1000") << 1000 << 5 << QSize(198, 295) << QSize(186, 279) << 1;
        QTest::newRow("908") << 908 << 5 << QSize(179, 266) << QSize(167, 250) << 4;
        QTest::newRow("1920") << 1920 << 10 << QSize(191, 284) << QSize(179, 268) << 1;
        QTest::newRow("180") << 180 << 1 << QSize(171, 254) << QSize(159, 238) << 0;
        QTest::newRow("179") << 179 << 1 << QSize(170, 253) << QSize(158, 237) << 0;
        // Too narrow for any card: the card is held at 1 x 1 and the cell is that plus the inset
        // of 12 x 16.
        QTest::newRow("tiny") << 3 << 1 << QSize(13, 17) << QSize(1, 1) << 0;
    }

    void cardLayout()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(QSize, cell);
        QFETCH(QSize, card);
        QFETCH(int, left);
        const auto layout = PosterGridView::cardLayoutFor(width);
        QVERIFY(layout.valid);
        QCOMPARE(layout.columns, columns);
        QCOMPARE(layout.cell, cell);
        QCOMPARE(layout.card, card);
        QCOMPARE(layout.leftMargin, left);
        // A width of 0 has no layout, and the result says so in its valid flag instead of giving
        // made-up sizes.
        QVERIFY(!PosterGridView::cardLayoutFor(0).valid);
    }

    void viewAppliesTheLayout()
    {
        Grid grid(1000);
        grid.model.setRows(movies(30));
        // The view's own width includes its scroll bar; lay out for a
        // viewport-plus-margins width of exactly 1000.
        const int chrome = grid.view.width() - grid.view.viewport()->width() -
                           grid.view.gridMargins().left() - grid.view.gridMargins().right();
        // Adding back what the scroll bar and frame take leaves 1000 for the grid, so the sizes
        // must match the "1000" row of the layout table.
        grid.view.resize(1000 + chrome, 700);
        QTRY_COMPARE(grid.view.cardSize(), QSize(186, 279));
        QCOMPARE(grid.view.gridSize(), QSize(198, 295));
        // 1 + 5 x 198 + 8 = 999, so five columns fit into 1000 with a pixel to spare and a sixth
        // cannot.
        QCOMPARE(grid.view.gridMargins(), QMargins(1, 0, 8, 0));
        QCOMPARE(grid.delegate.cellSize(), QSize(198, 295));
        QCOMPARE(grid.delegate.cardInset(), QSize(12, 16));
        // Five cards in the first row, the sixth starts the second.
        QCOMPARE(grid.view.visualRect(grid.model.index(4, 0)).top(), 0);
        QVERIFY(grid.view.visualRect(grid.model.index(5, 0)).top() >= 295);
    }

    // The range reaches 900 pixels beyond the viewport both ways, and end is one past the last
    // item. At 2000 the first line is (2000 - 900) / 266 = 4, so item 20, and the end is 5 x (3500
    // / 266 + 1) = 70. At 500 the start would be negative and is held at 0.
    void warmupRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        // 5 columns of 179 x 266 cells in a 900 x 600 viewport, 1000 rows.
        QTest::newRow("top") << 0 << 0 << 5 * ((0 + 600 + 900) / 266 + 1);
        QTest::newRow("500") << 500 << 0 << 5 * ((500 + 600 + 900) / 266 + 1);
        QTest::newRow("2000") << 2000 << 4 * 5 << 5 * ((2000 + 600 + 900) / 266 + 1);
        // 1000 items fill 200 lines, 53200 pixels in all. A position beyond that holds both ends
        // at the item count, which gives an empty range instead of indexes past the model.
        QTest::newRow("end clamps") << 60000 << 1000 << 1000;
    }

    void warmupRange()
    {
        QFETCH(int, value);
        QFETCH(int, first);
        QFETCH(int, end);
        const auto range = PosterGridView::warmupRange(1000, 900, 600, value, QSize(179, 266));
        QCOMPARE(range.first, first);
        QCOMPARE(range.end, end);
    }

    void pressAndReleaseOnTheSameCardActivates()
    {
        Grid grid(1000);
        grid.model.setRows(movies(12));
        // The click points come from the card rectangles, which are not valid until the view has
        // laid out the new rows.
        QTRY_VERIFY(grid.view.visualRect(grid.model.index(1, 0)).isValid());
        QSignalSpy activated(&grid.view, &PosterGridView::itemActivated);
        const QPoint a = grid.view.visualRect(grid.model.index(0, 0)).center();
        const QPoint b = grid.view.visualRect(grid.model.index(1, 0)).center();

        QTest::mousePress(grid.view.viewport(), Qt::LeftButton, {}, a);
        // Letting go over another card cancels the click: neither the pressed card nor the one
        // under the pointer is activated.
        QTest::mouseRelease(grid.view.viewport(), Qt::LeftButton, {}, b);
        QCOMPARE(activated.count(), 0);

        QTest::mousePress(grid.view.viewport(), Qt::LeftButton, {}, a);
        QTest::mouseRelease(grid.view.viewport(), Qt::LeftButton, {}, a);
        QCOMPARE(activated.count(), 1);
        // The signal's first argument is the index of the card, here the first row.
        QCOMPARE(activated.at(0).at(0).toModelIndex().row(), 0);

        // Right button: nothing.
        QTest::mousePress(grid.view.viewport(), Qt::RightButton, {}, a);
        QTest::mouseRelease(grid.view.viewport(), Qt::RightButton, {}, a);
        QCOMPARE(activated.count(), 1);
    }

    void wheelNotchScrolls78()
    {
        Grid grid(1000, 500);
        grid.model.setRows(movies(200));
        // The model hands out its rows in batches, so setRows alone does not make all 200
        // available. Two more batches make the grid tall enough to scroll well past the positions
        // used below.
        grid.model.fetchMore(QModelIndex());
        grid.model.fetchMore(QModelIndex());
        QTRY_VERIFY(grid.view.verticalScrollBar()->maximum() > 500);
        grid.view.verticalScrollBar()->setValue(300);
        const QPoint at = grid.view.viewport()->rect().center();
        QWheelEvent down(at, grid.view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // One notch is an angle delta of 120, and a negative one moves down: 300 + 78 = 378. The
        // value is read right after the event, so the step has to be applied at once and not by an
        // animation.
        QApplication::sendEvent(grid.view.viewport(), &down);
        QCOMPARE(grid.view.verticalScrollBar()->value(), 378);
        QWheelEvent up(at, grid.view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.view.viewport(), &up);
        QCOMPARE(grid.view.verticalScrollBar()->value(), 300);
        // A horizontal wheel is the base class's: the vertical position stays.
        QWheelEvent side(at, grid.view.viewport()->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.view.viewport(), &side);
        QCOMPARE(grid.view.verticalScrollBar()->value(), 300);
    }

    void hoverAnimatesBetweenCards()
    {
        Grid grid(1000);
        grid.model.setRows(movies(12));
        QTRY_VERIFY(grid.view.visualRect(grid.model.index(1, 0)).isValid());
        const QModelIndex a = grid.model.index(0, 0);
        const QModelIndex b = grid.model.index(1, 0);
        // The hover index and the cursor change with the move itself, while the progress climbs
        // over time and has to be waited for.
        QTest::mouseMove(grid.view.viewport(), grid.view.visualRect(a).center());
        QCOMPARE(grid.view.hoverIndex(), QPersistentModelIndex(a));
        QCOMPARE(grid.view.viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTRY_COMPARE(grid.view.hoverProgress(a), 1.0);
        // The view passes its progress on to the delegate, which is what paints the ring; the two
        // values must agree.
        QCOMPARE(grid.delegate.cellProgress(a), 1.0);

        QTest::mouseMove(grid.view.viewport(), grid.view.visualRect(b).center());
        // Long enough for both animations to have started, and short enough to catch the first
        // card before it is back at 0.
        QTest::qWait(60);
        // Both animate at once: A falling, B rising.
        QVERIFY(grid.view.hoverProgress(a) < 1.0);
        QVERIFY(grid.view.hoverProgress(b) > 0.0);
        // A finished animation is removed from the view, and the delegate's value for the card is
        // back at exactly 0, so the card paints as idle again.
        QTRY_VERIFY(!grid.view.hasCellAnimation(a));
        QCOMPARE(grid.delegate.cellProgress(a), 0.0);

        QEvent leave(QEvent::Leave);
        // The event goes to the view itself and not to its viewport. It ends the hover and resets
        // the cursor at once, while the second card still fades out.
        QApplication::sendEvent(&grid.view, &leave);
        QVERIFY(!grid.view.hoverIndex().isValid());
        QCOMPARE(grid.view.viewport()->cursor().shape(), Qt::ArrowCursor);
        QTRY_VERIFY(!grid.view.hasCellAnimation(b));
    }

    void nearTheEndLoadsMore()
    {
        Grid grid(1000, 600);
        QList<ContentRow> rows = movies(1000);
        grid.model.setRows(rows);
        // The first batch: 40 of the 1000 rows.
        QCOMPARE(grid.model.rowCount(), 40);
        QTRY_VERIFY(grid.view.verticalScrollBar()->maximum() > 0);
        QScrollBar *bar = grid.view.verticalScrollBar();
        // A little way down: nothing more is read.
        bar->setValue(bar->maximum() / 4);
        // Three times the 40 ms delay, so a load started at a quarter of the way down would have
        // shown by now.
        QTest::qWait(120);
        QCOMPARE(grid.model.rowCount(), 40);
        // At 95 % one batch comes 40 ms after the scroll stops, then more while
        // the position stays at 90 % or beyond.
        bar->setValue(bar->maximum() * 95 / 100);
        // Further batches may follow the first, so the test asks for more than 40 rows and not for
        // an exact number.
        QTRY_VERIFY(grid.model.rowCount() > 40);
        // The new rows continue where the first batch stopped: index 40 holds number 41, with none
        // skipped or repeated at the join.
        QCOMPARE(grid.model.rowAt(40).num, 41);
    }
};

// The application is made before the test and its views, and outlives them.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_PosterGridView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_postergridview.moc"
