// The fullscreen host window: its flags and backdrop, content that fills it
// through every resize, and a close from the system that only asks.
#include "player/ui/windows/FullscreenWindow.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

using player::FullscreenWindow;

// Each test creates its own window on the stack, so content parented to it is destroyed with it.
// Resizes are checked right after the call, which works because a shown widget gets its resize
// event synchronously.
class TestFullscreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        FullscreenWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("FullscreenWindow"));
        QVERIFY(w.isWindow());
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // With this attribute off, the window does not count when Qt decides whether closing the
        // last window ends the application.
        QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(w.autoFillBackground());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
    }

    void contentFillsTheWindowThroughResizes()
    {
        FullscreenWindow w;
        w.setGeometry(0, 0, 1920, 1080);
        auto *content = new QWidget(&w);
        // Deliberately not the window's size: the window was sized before the content was handed
        // over, so setContent() itself has to fit it without waiting for a resize.
        content->setGeometry(10, 10, 100, 100);
        w.setContent(content);
        QCOMPARE(content->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(content->parentWidget(), &w);
        w.show();
        w.resize(1280, 720);
        QCOMPARE(content->geometry(), QRect(0, 0, 1280, 720));
        // Cleared: resizes leave the old widget alone.
        w.setContent(nullptr);
        w.resize(800, 600);
        QCOMPARE(content->geometry(), QRect(0, 0, 1280, 720));
    }

    void closeFromTheSystemOnlyAsks()
    {
        FullscreenWindow w;
        w.resize(800, 600);
        w.show();
        QSignalSpy close(&w, &FullscreenWindow::closeRequested);
        // close() returns false when the close event is ignored; the window stays up and the
        // signal leaves the decision to its listener.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(close.count(), 1);
    }

    void showingAndHidingToggleTheDesktopBars()
    {
        testsupport::LogCapture log;
        // The rule must be in place before show(), or the debug message is not logged. Filter
        // rules are process-wide, hence the reset at the end.
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        FullscreenWindow w;
        w.resize(800, 600);
        w.show();
        QVERIFY(log.contains(QStringLiteral("dock and menu bar hidden=true")));
        w.hide();
        QVERIFY(log.contains(QStringLiteral("dock and menu bar hidden=false")));
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_MAIN(TestFullscreenWindow)
#include "tst_fullscreenwindow.moc"
