/*
 * Runs platform::warmModalStack and checks the dialog it shows: one show per call, a transparent
 * 1x1 tool window far off screen, and nothing left once the call returns. The dialog lives and
 * dies inside that blocking call, so a test cannot look at it afterwards. ShowWatcher therefore
 * filters the application's events and copies the dialog's properties at its Show event; a test
 * builds the watcher before the call and reads it after. Two tests also use the onShow hook to
 * queue work that runs inside the modal loop, and LogCapture counts the completion messages.
 */
#include "kit/platform/ModalStackWarmup.h"

#include "support/LogCapture.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Watches the application for the warm-up dialog being shown and records how
// it looked at that moment.
class ShowWatcher : public QObject
{
public:
    // A filter on the application object sees events on their way to other objects, which is how a
    // dialog created inside warmModalStack can be reached without a pointer to it.
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    // Guarded pointer: it turns null when the dialog is destroyed, and the isNull() checks after
    // the call rely on that.
    QPointer<QDialog> dialog;
    int shows = 0;
    // For comparison only: in ownerDestroyedDuringRun the window behind this pointer is deleted
    // before the call returns.
    QWidget *parent = nullptr;
    Qt::WindowFlags flags;
    bool showWithoutActivating = false;
    // Starts outside the 0 to 1 range of a window's opacity, so a 0.0 found later must have been
    // read from a dialog.
    qreal opacity = -1;
    QSize size;
    QSize minimumSize;
    QSize maximumSize;
    QPoint position;
    bool modal = false;
    std::function<void()> onShow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *shown = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && shown) {
            ++shows;
            dialog = shown;
            parent = shown->parentWidget();
            flags = shown->windowFlags();
            showWithoutActivating = shown->testAttribute(Qt::WA_ShowWithoutActivating);
            opacity = shown->windowOpacity();
            size = shown->size();
            minimumSize = shown->minimumSize();
            maximumSize = shown->maximumSize();
            position = shown->pos();
            modal = shown->isModal();
            if (onShow)
                onShow();
        }
        // The event is passed on, so the dialog goes on showing as it would without the watcher.
        return false;
    }
};

int visibleDialogs()
{
    int count = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            ++count;
    return count;
}

} // namespace

class tst_ModalStackWarmup : public QObject
{
    Q_OBJECT

private slots:
    void withoutWidget();
    void ownedByTopLevelWindow();
    void ownerDestroyedDuringRun();
    void keepsActiveWindow();
};

void tst_ModalStackWarmup::withoutWidget()
{
    testsupport::LogCapture log;
    ShowWatcher watcher;

    platform::warmModalStack(nullptr);

    QCOMPARE(watcher.shows, 1);
    QCOMPARE(watcher.parent, nullptr);
    // The mask strips hint bits such as FramelessWindowHint, which would make a plain comparison
    // with Qt::Tool fail.
    QCOMPARE(watcher.flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(watcher.flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(watcher.showWithoutActivating);
    QCOMPARE(watcher.opacity, 0.0);
    QCOMPARE(watcher.size, QSize(1, 1));
    QCOMPARE(watcher.minimumSize, QSize(1, 1));
    QCOMPARE(watcher.maximumSize, QSize(1, 1));
    QCOMPARE(watcher.position, QPoint(-32000, -32000));
    QVERIFY(watcher.modal);

    // Ran to completion and was destroyed before returning.
    QVERIFY(watcher.dialog.isNull());
    QCOMPARE(visibleDialogs(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QVERIFY(log.contains(QStringLiteral("system"), logger::Severity::Debug,
                         QStringLiteral("modal stack warmup complete")));
    QCOMPARE(log.count(QStringLiteral("modal stack warmup complete")), 1);
}

void tst_ModalStackWarmup::ownedByTopLevelWindow()
{
    QWidget window;
    window.resize(400, 300);
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QWidget;
    auto *inner = new QWidget(panel);
    // Until here panel has no parent; adding it to the layout makes window its parent, and so the
    // top level of inner as well.
    layout->addWidget(panel);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, testsupport::kWindowWaitMs));

    testsupport::LogCapture log;
    ShowWatcher watcher;

    platform::warmModalStack(inner);

    QCOMPARE(watcher.shows, 1);
    // The owner is the top-level window, although the call was given a widget two levels below it.
    QCOMPARE(watcher.parent, &window);
    QVERIFY(watcher.dialog.isNull());
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
    QCOMPARE(visibleDialogs(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window.isVisible());
    QCOMPARE(window.size(), QSize(400, 300));
    QCOMPARE(log.count(QStringLiteral("modal stack warmup complete")), 1);

    // A second warm-up behaves the same (nothing left over from the first).
    platform::warmModalStack(&window);
    QCOMPARE(watcher.shows, 2);
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
    QCOMPARE(log.count(QStringLiteral("modal stack warmup complete")), 2);
}

void tst_ModalStackWarmup::ownerDestroyedDuringRun()
{
    // The owner window may close while the warm-up's modal loop runs; the
    // dialog goes with it and the warm-up still returns cleanly.
    QPointer<QWidget> window = new QWidget;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));

    testsupport::LogCapture log;
    ShowWatcher watcher;
    // The deletion is queued because onShow runs within the show event, where deleting the window
    // would destroy the dialog in the middle of being shown. The dialog's own event loop picks the
    // call up. Capturing window by reference works because warmModalStack blocks while that loop
    // runs.
    watcher.onShow = [&window] {
        QMetaObject::invokeMethod(
            qApp, [&window] { delete window.data(); }, Qt::QueuedConnection);
    };

    platform::warmModalStack(window);

    QVERIFY(window.isNull());
    QVERIFY(watcher.dialog.isNull());
    QCOMPARE(visibleDialogs(), 0);
    QCOMPARE(log.count(QStringLiteral("modal stack warmup complete")), 1);
}

void tst_ModalStackWarmup::keepsActiveWindow()
{
    // Needs a platform that honours showing without activation: CTest runs
    // this test on X11.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("the offscreen platform activates every window it shows");

    QWidget window;
    window.resize(400, 300);
    auto *inner = new QWidget(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, testsupport::kWindowWaitMs));

    ShowWatcher watcher;
    QWidget *activeDuringRun = nullptr;
    // Tells "no active window" apart from "the queued check did not run"; both would leave
    // activeDuringRun null.
    bool checkedDuringRun = false;
    watcher.onShow = [&] {
        // Queued before the dialog's own accept, so it runs inside the modal loop.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                checkedDuringRun = true;
                activeDuringRun = QApplication::activeWindow();
            },
            Qt::QueuedConnection);
    };

    platform::warmModalStack(inner);

    QVERIFY(checkedDuringRun);
    QCOMPARE(activeDuringRun, &window);
    QCOMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QGuiApplication::focusWindow(), window.windowHandle());
}

QTEST_MAIN(tst_ModalStackWarmup)
#include "tst_modalstackwarmup.moc"
