/*
 * Tests the host that covers a window and shows layers, which act as dialogs inside that window.
 * Showing a layer finds the host through its anchor, moves the layer into the host and puts it on
 * a stack where only the top one is visible. done() takes it out again, reports the result and
 * gives the focus back to where it was. The tests drive this through exec(), show(), keys and
 * mouse events, with a small form as the layer and a button below the host as the content that
 * must stay out of reach.
 */
#include "kit/layers/LayerHost.h"
#include "kit/layers/LayerWidget.h"
#include "support/WindowWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A layer with two line edits and a default button, as dialogs are built.
class FormLayer : public xui::LayerWidget
{
public:
    // The anchor only leads to the host; the layer becomes a child of the host when it is shown.
    explicit FormLayer(QWidget *anchor, bool backdropCloses = false)
        : xui::LayerWidget(anchor)
        , m_backdropCloses(backdropCloses)
    {
        auto *layout = new QVBoxLayout(this);
        handle = new QWidget(this);
        handle->setFixedHeight(40);
        first = new QLineEdit(this);
        last = new QLineEdit(this);
        hiddenDefault = new QPushButton(QStringLiteral("Hidden"), this);
        // A second default button, hidden and outside the layout, placed before the real one so
        // that a search for the first default button would find it. It is hidden explicitly and
        // therefore stays hidden when the layer appears.
        hiddenDefault->setDefault(true);
        hiddenDefault->hide();
        okButton = new QPushButton(QStringLiteral("OK"), this);
        okButton->setDefault(true);
        layout->addWidget(handle);
        layout->addWidget(first);
        layout->addWidget(last);
        layout->addWidget(okButton);
        // Ties the OK button to result 1, so a key that clicks it can be recognised by the result.
        connect(okButton, &QPushButton::clicked, this, [this] { done(1); });
        // Tells the base class which child starts a drag; presses elsewhere in the layer do not
        // move it.
        dragHandle = handle;
    }
    bool closesOnBackdropClick() const override { return m_backdropCloses; }
    // A fixed hint keeps the geometry independent of fonts and style, so tests can compare exact
    // pixels.
    QSize sizeHint() const override { return QSize(hintWidth, 200); }

    // Read when the layer is sized, so a test has to change it before show().
    int hintWidth = 400;
    QWidget *handle = nullptr;
    QLineEdit *first = nullptr;
    QLineEdit *last = nullptr;
    QPushButton *hiddenDefault = nullptr;
    QPushButton *okButton = nullptr;

private:
    bool m_backdropCloses;
};

// A window with content below the host and a host over it.
struct Window
{
    Window(int width = 900, int height = 700)
    {
        top.resize(width, height);
        below = new QPushButton(QStringLiteral("Below"), &top);
        // The button fills the whole window, so a click that got through the host at any point
        // would be counted.
        below->setGeometry(0, 0, width, height);
        // Created after the button, so the host lies above it.
        host = new xui::LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
        // Gives the focus a known place, to which it must return when the last layer closes.
        below->setFocus();
    }
    QWidget top;
    QPushButton *below = nullptr;
    xui::LayerHost *host = nullptr;
};

} // namespace

class tst_LayerHost : public QObject
{
    Q_OBJECT

private slots:
    void execWithoutHostReturnsZeroAndShowsNothing()
    {
        QWidget lonely;
        FormLayer layer(&lonely);
        QSignalSpy finished(&layer, &xui::LayerWidget::finished);
        // Without a host exec() returns at once with 0 and starts no event loop. No finished
        // signal is sent, since nothing was shown.
        QCOMPARE(layer.exec(), 0);
        QVERIFY(!layer.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(xui::LayerHost::forWidget(&lonely), nullptr);
    }

    void resultCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("rejected");
        QTest::newRow("accept") << 1 << 1 << 0;
        QTest::newRow("reject") << 0 << 0 << 1;
        // Only 1 counts as accepted. Other codes emit rejected but still reach the caller
        // unchanged.
        QTest::newRow("other code counts as rejected") << 2 << 0 << 1;
    }

    void resultCodes()
    {
        QFETCH(int, code);
        QFETCH(int, accepted);
        QFETCH(int, rejected);
        Window window;
        FormLayer layer(window.below);
        QSignalSpy finished(&layer, &xui::LayerWidget::finished);
        QSignalSpy acceptedSpy(&layer, &xui::LayerWidget::accepted);
        QSignalSpy rejectedSpy(&layer, &xui::LayerWidget::rejected);
        // exec() blocks, so the close is queued beforehand and runs inside its event loop.
        QTimer::singleShot(0, &layer, [&] {
            QVERIFY(layer.isVisible());
            layer.done(code);
        });
        QCOMPARE(layer.exec(), code);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), code);
        QCOMPARE(acceptedSpy.count(), accepted);
        QCOMPARE(rejectedSpy.count(), rejected);
        QVERIFY(!layer.isVisible());
        // Closing releases the layer from the host, which leaves its ownership with the test.
        QCOMPARE(layer.parentWidget(), nullptr);
        QVERIFY(window.host->layers().isEmpty());
        // An empty host hides itself, so the content below can be used again.
        QVERIFY(window.host->isHidden());
    }

    void secondDoneWhileClosingIsIgnored()
    {
        Window window;
        FormLayer layer(window.below);
        QSignalSpy finished(&layer, &xui::LayerWidget::finished);
        // A handler that closes again while the first close runs is ignored:
        // the first result stands.
        connect(&layer, &xui::LayerWidget::finished, &layer, [&] { layer.done(5); });
        // done(2) emits finished, whose handler above calls done(5) while the first call is still
        // running.
        QTimer::singleShot(0, &layer, [&] { layer.done(2); });
        QCOMPARE(layer.exec(), 2);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 2);
    }

    void showPresentsThroughTheHost()
    {
        Window window;
        FormLayer layer(window.below);
        layer.show();
        // show() alone moves the layer from its anchor into the host; no separate call is needed.
        QCOMPARE(layer.parentWidget(), window.host);
        QVERIFY(layer.isVisible());
        QVERIFY(window.host->isVisible());
        QCOMPARE(window.host->geometry(), window.top.rect());
        // The backdrop is at full strength right after show(), so the test need not wait for a
        // fade.
        QCOMPARE(window.host->scrimLevel(), 1.0);
        QVERIFY(window.host->overlayDimmed());
        layer.done(0);
        QVERIFY(!window.host->overlayDimmed());
    }

    void stackingHidesAndRestoresAndReturnsFocus()
    {
        Window window;
        FormLayer first(window.below);
        FormLayer second(window.below);
        first.show();
        // Chooses the second field on purpose: a layer that merely focused its first field on
        // return would fail below.
        first.last->setFocus();
        second.show();
        QCOMPARE(window.host->layers().size(), 2);
        QVERIFY(first.isHidden());
        QVERIFY(second.isVisible());
        // The focus may be on the layer itself or on one of its children, but not on the covered
        // layer.
        QVERIFY(second.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &second);

        second.show(); // already on top: the stack does not grow
        QCOMPARE(window.host->layers().size(), 2);

        second.done(0);
        QVERIFY(first.isVisible());
        // Closing the upper layer restores the exact field that had the focus when it was covered.
        QCOMPARE(QApplication::focusWidget(), first.last);
        first.done(0);
        QCOMPARE(QApplication::focusWidget(), window.below);
        QVERIFY(window.host->isHidden());
    }

    void destroyedLayerLeavesTheStack()
    {
        Window window;
        auto *layer = new FormLayer(window.below);
        layer->show();
        // Destroys a shown layer without done(). The host must drop it from the stack and hide, or
        // it would keep a dangling pointer.
        delete layer;
        QVERIFY(window.host->layers().isEmpty());
        QVERIFY(window.host->isHidden());
    }

    void hostLayout_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("hintWidth");
        QTest::addColumn<int>("maximumWidth");
        QTest::addColumn<QRect>("expected");
        // The width is 300 - 32 = 268 at x = 16. The height of 200 fits and is centred at (600 -
        // 200) / 2 = 200.
        QTest::newRow("300 px host") << QSize(300, 600) << 500 << QWIDGETSIZE_MAX << QRect(16, 200, 268, 200);
        // The maximum cuts 600 to 560, which leaves (1200 - 560) / 2 = 320 on the left and (800 -
        // 200) / 2 = 300 above.
        QTest::newRow("maximum width 560") << QSize(1200, 800) << 600 << 560 << QRect(320, 300, 560, 200);
    }

    void hostLayout()
    {
        QFETCH(QSize, window);
        QFETCH(int, hintWidth);
        QFETCH(int, maximumWidth);
        QFETCH(QRect, expected);
        Window w(window.width(), window.height());
        FormLayer layer(w.below);
        // Both width settings come before show(), where the host works out the geometry.
        layer.hintWidth = hintWidth;
        layer.setMaximumWidth(maximumWidth);
        layer.show();
        QCOMPARE(layer.geometry(), expected);
    }

    void keyboard()
    {
        Window window;
        FormLayer layer(window.below);
        QSignalSpy finished(&layer, &xui::LayerWidget::finished);
        layer.show();
        layer.first->setFocus();

        // Return clicks the visible enabled default button, not the hidden one.
        QSignalSpy hiddenClicks(layer.hiddenDefault, &QPushButton::clicked);
        QTest::keyClick(layer.first, Qt::Key_Return);
        QCOMPARE(hiddenClicks.count(), 0);
        QCOMPARE(finished.count(), 1);
        // Result 1 comes from the OK button's handler, so Return went through a click and not
        // straight to done().
        QCOMPARE(finished.last().first().toInt(), 1);

        // Escape answers 0.
        layer.show();
        // The same layer object is shown a second time, so closing must leave it reusable.
        layer.first->setFocus();
        QTest::keyClick(layer.first, Qt::Key_Escape);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.last().first().toInt(), 0);
    }

    void tabStaysInside()
    {
        Window window;
        FormLayer layer(window.below);
        layer.show();
        // OK is the last widget in the tab order. Tab wraps to the first field, because the handle
        // takes no focus, and Backtab wraps the other way. Without this the focus would leave for
        // the content below.
        layer.okButton->setFocus();
        QTest::keyClick(layer.okButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), layer.first);
        QTest::keyClick(layer.first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), layer.okButton);
    }

    void backdropClick_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("closes on backdrop") << true;
        QTest::newRow("stays open") << false;
    }

    void backdropClick()
    {
        QFETCH(bool, closes);
        Window window;
        FormLayer layer(window.below, closes);
        QSignalSpy finished(&layer, &xui::LayerWidget::finished);
        QSignalSpy belowClicks(window.below, &QPushButton::clicked);
        layer.show();
        // The layer occupies 400 by 200 px at (250, 250), so (5, 5) hits only the backdrop.
        QTest::mouseClick(window.host, Qt::LeftButton, {}, QPoint(5, 5));
        // Runs queued events first, so a close that is not immediate would still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), closes ? 1 : 0);
        if (closes)
            QCOMPARE(finished.first().first().toInt(), 0);
        // The host keeps the click in both cases, even when it does not close the layer.
        QCOMPARE(belowClicks.count(), 0);
    }

    void noBackdropShowsNoScrim()
    {
        Window window;
        FormLayer layer(window.below);
        // Set before show(), so the layer is presented without dimming from the start.
        layer.setBackdropEnabled(false);
        layer.show();
        QCOMPARE(window.host->scrimLevel(), 0.0);
    }

    void dragStopsAtTheEdgesAndSurvivesShrinking()
    {
        Window window(900, 700);
        FormLayer layer(window.below);
        layer.show();
        // The layer starts centred at (250, 250).
        const QPoint start = layer.pos();
        // A press outside the handle starts no drag.
        QTest::mousePress(&layer, Qt::LeftButton, {}, QPoint(layer.width() / 2, layer.height() - 5));
        QTest::mouseMove(&layer, QPoint(layer.width() / 2 - 100, layer.height() - 5));
        QTest::mouseRelease(&layer, Qt::LeftButton);
        QCOMPARE(layer.pos(), start);
        QVERIFY(!layer.userMoved());

        // The handle is a direct child, so its geometry is already in the layer's coordinates.
        const QPoint grip = layer.handle->geometry().center();
        QTest::mousePress(&layer, Qt::LeftButton, {}, grip);
        // Built by hand to place the pointer far outside the window. The local point stays at the
        // grip, so the drag has to follow the global position. A move names no button itself but
        // reports the left one as held.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip),
                         QPointF(layer.mapToGlobal(grip) - QPoint(2000, 2000)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&layer, &move);
        // 250 - 2000 is far below zero, so both coordinates stop at 0, without the 16 px margin
        // used for centring.
        QCOMPARE(layer.pos(), QPoint(0, 0));
        QMouseEvent far(QEvent::MouseMove, QPointF(grip),
                        QPointF(layer.mapToGlobal(grip) + QPoint(5000, 5000)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&layer, &far);
        // QRect's bottom right is the last pixel inside, so 899 and 699 touch the edges of the 900
        // by 700 host.
        QCOMPARE(layer.geometry().bottomRight(), QPoint(899, 699));
        QTest::mouseRelease(&layer, Qt::LeftButton, {}, grip);
        // This mark tells a later resize to keep the chosen place instead of centring the layer
        // again.
        QVERIFY(layer.userMoved());

        // The window shrinks: the moved layer is pulled in only as far as needed.
        window.top.resize(700, 600);
        QCoreApplication::processEvents();
        // The layer moves from (500, 500) to (300, 400), just enough to fit the smaller window.
        // Centring would have put it at (150, 200).
        QCOMPARE(layer.geometry().bottomRight(), QPoint(699, 599));
    }
};

QTEST_MAIN(tst_LayerHost)
#include "tst_layerhost.moc"
