/*
 * Pins down what the win_chrome functions do to real windows: the client size query, the forced
 * paint with the event processing it involves, and a group of hooks that must leave the window as
 * it was. Most tests show a window and wait for its exposure first, so that the effects of showing
 * it don't mix with those of the call under test.
 */
#include "kit/platform/WindowChrome.h"
#include "support/WindowWait.h"

#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The glib event dispatcher hands queued window-system input to a source of
// its own that a plain processEvents() may leave alone, which would hide
// whether input was excluded on purpose. The Unix dispatcher delivers it on
// every pass, so this test runs on that one.
void useUnixEventDispatcher()
{
    qputenv("QT_NO_GLIB", "1");
}
// Runs during static initialisation, ahead of main(). The variable must be set before the
// application object exists, because Qt picks its event dispatcher while creating that object.
Q_CONSTRUCTOR_FUNCTION(useUnixEventDispatcher)

// Counts its paint events and key presses.
class ProbeWidget : public QWidget
{
public:
    int paints = 0;
    int keyPresses = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
    void keyPressEvent(QKeyEvent *) override { ++keyPresses; }
};

// Snapshot of widget properties that a hook could disturb. The initialiser in of() is positional,
// so its order must match the members. A new member must also be added to operator==, or a change
// in it goes unnoticed.
struct WindowState
{
    Qt::WindowFlags flags;
    QRect geometry;
    bool visible = false;
    qreal opacity = 1.0;
    Qt::WindowStates states;

    static WindowState of(const QWidget &w)
    {
        return {w.windowFlags(), w.geometry(), w.isVisible(), w.windowOpacity(), w.windowState()};
    }
    bool operator==(const WindowState &o) const
    {
        return flags == o.flags && geometry == o.geometry && visible == o.visible && opacity == o.opacity &&
               states == o.states;
    }
};

} // namespace

class tst_WindowChrome : public QObject
{
    Q_OBJECT

private slots:
    void nativeClientSize();
    void ensurePaintedToScreenPaintsAtOnce();
    void ensurePaintedToScreenRunsQueuedWork();
    void ensurePaintedToScreenLeavesUserInput();
    void ensurePaintedToScreenWithoutWidget();
    void noOpHooksLeaveWindowUntouched();
};

void tst_WindowChrome::nativeClientSize()
{
    QCOMPARE(win_chrome::nativeClientSize(nullptr), QSize(-1, -1));
    QVERIFY(!win_chrome::nativeClientSize(nullptr).isValid());

    QWidget window;
    window.resize(640, 360);
    auto *layout = new QVBoxLayout(&window);
    auto *inner = new QWidget;
    // innermost is in no layout, so its own size doesn't follow the window. Getting 640 x 360 for
    // it shows that the query answers for the top-level window.
    auto *innermost = new QWidget(inner);
    layout->addWidget(inner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

    QCOMPARE(win_chrome::nativeClientSize(&window), QSize(640, 360));
    QCOMPARE(win_chrome::nativeClientSize(inner), QSize(640, 360));
    QCOMPARE(win_chrome::nativeClientSize(innermost), QSize(640, 360));

    // No events are processed in between, so the new size must be reported straight after
    // resize().
    window.resize(300, 200);
    QCOMPARE(win_chrome::nativeClientSize(innermost), QSize(300, 200));
}

void tst_WindowChrome::ensurePaintedToScreenPaintsAtOnce()
{
    ProbeWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    // Drains paints left over from showing the window, so that the increase checked below comes
    // from the call under test.
    QCoreApplication::processEvents();
    const int before = window.paints;

    win_chrome::ensurePaintedToScreen(&window);

    QVERIFY(window.paints > before);
}

void tst_WindowChrome::ensurePaintedToScreenRunsQueuedWork()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    bool ran = false;
    // A queued call waits until events are processed, so ran is true below only if
    // ensurePaintedToScreen() processes them before it returns.
    QMetaObject::invokeMethod(
        &window, [&ran] { ran = true; }, Qt::QueuedConnection);

    win_chrome::ensurePaintedToScreen(&window);

    QVERIFY(ran);
}

void tst_WindowChrome::ensurePaintedToScreenLeavesUserInput()
{
    ProbeWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    // A key press goes to the focus widget of the active window. Without focus the count would
    // stay 0 for the wrong reason, and the final check for 1 would fail.
    window.activateWindow();
    window.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window, testsupport::kWindowWaitMs));
    QWindow *handle = window.windowHandle();
    QVERIFY(handle);

    // A key press that arrived from the window system but has not been
    // delivered yet.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));

    win_chrome::ensurePaintedToScreen(&window);
    QCOMPARE(window.keyPresses, 0);

    // The next ordinary pass of the event loop delivers it.
    QCoreApplication::processEvents();
    QCOMPARE(window.keyPresses, 1);
}

void tst_WindowChrome::ensurePaintedToScreenWithoutWidget()
{
    bool ran = false;
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&ran] { ran = true; }, Qt::QueuedConnection);

    win_chrome::ensurePaintedToScreen(nullptr);

    // Nothing at all happens without a widget, not even event processing.
    QVERIFY(!ran);
    // Shows that the queued call was still pending, not lost.
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

void tst_WindowChrome::noOpHooksLeaveWindowUntouched()
{
    QWidget window;
    window.setGeometry(40, 50, 320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    const WindowState before = WindowState::of(window);

    win_chrome::install(&window);
    win_chrome::applyTheme(&window);
    win_chrome::setCaptionColor(&window, QColor(Qt::red));
    win_chrome::setOverlayDimmed(&window, true);
    win_chrome::cloak(&window, true);
    win_chrome::disableTransitions(&window);
    win_chrome::restoreTransitions(&window);
    win_chrome::flushCompositor();
    win_chrome::setTopmost(&window, true);
    // Lets changes that a hook may have queued take effect before the comparison.
    QCoreApplication::processEvents();

    QVERIFY(WindowState::of(window) == before);
    // The comparison alone would also pass if the flag had been set before the hooks ran.
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Every hook accepts an absent widget.
    win_chrome::install(nullptr);
    win_chrome::applyTheme(nullptr);
    win_chrome::setCaptionColor(nullptr, QColor());
    win_chrome::setOverlayDimmed(nullptr, false);
    win_chrome::cloak(nullptr, false);
    win_chrome::disableTransitions(nullptr);
    win_chrome::restoreTransitions(nullptr);
    win_chrome::setTopmost(nullptr, false);
}

QTEST_MAIN(tst_WindowChrome)
#include "tst_windowchrome.moc"
