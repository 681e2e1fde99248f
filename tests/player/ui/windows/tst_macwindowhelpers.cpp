// The window helpers known by their macOS names, as they work here: a
// floating window through the stay-on-top flag, a non-activating panel
// through the no-focus flag on tool windows only, one front-most watcher per
// process, and a remembered application that is never this one.
#include "player/ui/windows/MacWindowHelpers.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

class TestMacWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void nullWidgetsAreIgnored()
    {
        mac::setAlwaysOnTop(nullptr, true);
        mac::makeNonActivatingPanel(nullptr);
    }

    void alwaysOnTopSetsAndClearsTheFlagOfAShownWindow()
    {
        QWidget w(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        w.resize(200, 100);
        w.show();
        mac::setAlwaysOnTop(&w, true);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QVERIFY(!w.testAttribute(Qt::WA_ShowWithoutActivating));
        mac::setAlwaysOnTop(&w, false);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
    }

    void alwaysOnTopLeavesChildWidgetsAlone()
    {
        QWidget parent;
        auto *child = new QWidget(&parent);
        mac::setAlwaysOnTop(child, true);
        QVERIFY(!child->isWindow());
        QVERIFY(!child->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void nonActivatingPanelOnlyForToolWindows()
    {
        QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        tool.resize(200, 100);
        tool.show();
        mac::makeNonActivatingPanel(&tool);
        QVERIFY(tool.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(tool.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(tool.isVisible());

        QWidget normal(nullptr, Qt::Window);
        const Qt::WindowFlags before = normal.windowFlags();
        mac::makeNonActivatingPanel(&normal);
        QCOMPARE(normal.windowFlags(), before);
        QVERIFY(!normal.testAttribute(Qt::WA_ShowWithoutActivating));
    }

    void frontmostTracking()
    {
        // Nothing remembered yet: restoring does nothing.
        QCOMPARE(mac::lastFrontmostProcess(), qint64(0));
        mac::restoreFrontmostApp();
        mac::trackFrontmostApp();
        mac::trackFrontmostApp();
        QCOMPARE(mac::frontmostObserverCount(), 1);
        // This process never replaces the remembered application.
        mac::onApplicationActivated(4242);
        mac::onApplicationActivated(QCoreApplication::applicationPid());
        mac::onApplicationActivated(0);
        QCOMPARE(mac::lastFrontmostProcess(), qint64(4242));
        mac::restoreFrontmostApp();
        QCOMPARE(mac::lastFrontmostProcess(), qint64(4242));
        mac::onApplicationActivated(77);
        QCOMPARE(mac::lastFrontmostProcess(), qint64(77));
    }
};

QTEST_MAIN(TestMacWindowHelpers)
#include "tst_macwindowhelpers.moc"
