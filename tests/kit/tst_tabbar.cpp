/*
 * Checks how TabBar lays out its tabs, selects one and moves the indicator line under it. Tab
 * rectangles come from the labels or from an even share of the width, and the indicator rectangle
 * is derived from the tab's. A selection by click changes the index and emits at once while the
 * indicator slides after it; setTabs() places the indicator directly and emits nothing. Tests that
 * need real clicks, hover or a running slide show the bar first.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/TabBar.h"
#include "support/WindowWait.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

QPoint centreOf(const QRect &rect)
{
    // For a 36 pixel high tab this gives y = 17, well clear of the indicator at the bottom.
    return rect.center();
}

} // namespace

class tst_TabBar : public QObject
{
    Q_OBJECT

private slots:
    void emptyBarDoesNothing()
    {
        TabBar bar;
        QSignalSpy spy(&bar, &TabBar::currentChanged);
        QCOMPARE(bar.height(), 36);
        QVERIFY(!bar.indicatorRect().isValid());
        // Index 0 does not exist without tabs, so the call is ignored and the index stays at -1,
        // which stands for no selection.
        bar.setCurrentIndex(0, false);
        QCOMPARE(spy.count(), 0);
        bar.setTabs({});
        QCOMPARE(bar.currentIndex(), -1);
    }

    void setTabsSelectsFirstWithoutSignal()
    {
        TabBar bar;
        QSignalSpy spy(&bar, &TabBar::currentChanged);
        bar.resize(400, 36);
        bar.setTabs({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        QCOMPARE(bar.currentIndex(), 0);
        // The indicator has to be in place right away; the first selection does not slide in.
        QCOMPARE(bar.indicatorRect(), bar.indicatorRectForTab(0));
        QCOMPARE(bar.indicatorAnimation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(spy.count(), 0);
    }

    void packedTabWidthIsLabelPlus36()
    {
        TabBar bar;
        bar.setTabs({QStringLiteral("Overview"), QStringLiteral("Added")});
        // Measured with the bar's own font, since label widths differ between platforms.
        const QFontMetrics metrics(bar.font());
        const int first = metrics.horizontalAdvance(QStringLiteral("Overview"));
        const int second = metrics.horizontalAdvance(QStringLiteral("Added"));
        QCOMPARE(bar.tabRect(0), QRect(0, 0, first + 36, 36));
        QCOMPARE(bar.tabRect(1), QRect(first + 36, 0, second + 36, 36));
        // Two tabs with 36 pixels of padding each add 72 to the labels.
        QCOMPARE(bar.sizeHint(), QSize(first + second + 72, 36));
        // An index past the last tab gives a null rectangle.
        QCOMPARE(bar.tabRect(2), QRect());
        // The indicator is the bottom 2 pixels of the tab.
        QCOMPARE(bar.indicatorRectForTab(1), QRect(first + 36, 34, second + 36, 2));
    }

    // Each tab gets the width divided by the count, rounded down, and the last one takes the rest:
    // 10 / 4 = 2, so three tabs of 2 leave 10 - 6 = 4.
    void stretchedTabsShareTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("301 by 3") << 301 << 3 << QList<int>{100, 100, 101};
        QTest::newRow("300 by 3") << 300 << 3 << QList<int>{100, 100, 100};
        QTest::newRow("10 by 4") << 10 << 4 << QList<int>{2, 2, 2, 4};
    }

    void stretchedTabsShareTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QList<int>, widths);
        TabBar bar;
        bar.setDistribution(TabBar::Distribution::Stretched);
        QList<QString> labels;
        for (int i = 0; i < count; ++i)
            labels.append(QStringLiteral("Tab %1").arg(i));
        bar.setTabs(labels);
        // Resized after the tabs are set, so the layout has to follow the resize.
        bar.resize(width, 36);
        int x = 0;
        for (int i = 0; i < count; ++i) {
            QCOMPARE(bar.tabRect(i), QRect(x, 0, widths.at(i), 36));
            x += widths.at(i);
        }
        // The rounding may leave no gap at the right end.
        QCOMPARE(x, width);
    }

    void clickSelectsAndSlides()
    {
        TabBar bar;
        bar.setTabs({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        bar.resize(bar.sizeHint());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testsupport::kWindowWaitMs));
        QSignalSpy spy(&bar, &TabBar::currentChanged);

        // Tab 0 is already current, so clicking it is no change. The right button selects nothing
        // on any tab.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar.tabRect(0)));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(&bar, Qt::RightButton, {}, centreOf(bar.tabRect(2)));
        QCOMPARE(spy.count(), 0);

        QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar.tabRect(2)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 2);
        QCOMPARE(bar.currentIndex(), 2);
        // The index has changed already while the line is still on its way.
        QCOMPARE(bar.indicatorAnimation()->state(), QAbstractAnimation::Running);
        QCOMPARE(bar.indicatorAnimation()->duration(), 220);
        QTRY_COMPARE(bar.indicatorRect(), bar.indicatorRectForTab(2));
    }

    void resizeDuringSlideLetsItFinish()
    {
        TabBar bar;
        bar.setDistribution(TabBar::Distribution::Stretched);
        bar.setTabs({QStringLiteral("A"), QStringLiteral("B")});
        bar.resize(200, 36);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testsupport::kWindowWaitMs));
        bar.setCurrentIndex(1, true);
        QCOMPARE(bar.indicatorAnimation()->state(), QAbstractAnimation::Running);
        bar.resize(400, 36);
        QCOMPARE(bar.indicatorAnimation()->state(), QAbstractAnimation::Running);
        // The slide keeps the end worked out for a width of 200, where tab 1 starts at 100; at 400
        // it would start at 200. The resize must not cut the slide short.
        QCOMPARE(bar.indicatorAnimation()->endValue().toRect(), QRect(100, 34, 100, 2));
        QTRY_COMPARE(bar.indicatorAnimation()->state(), QAbstractAnimation::Stopped);
        // With no slide running, a resize moves the indicator directly: half of 600 is 300.
        bar.resize(600, 36);
        QCOMPARE(bar.indicatorRect(), QRect(300, 34, 300, 2));
    }

    void hoverFollowsThePointer()
    {
        TabBar bar;
        bar.setTabs({QStringLiteral("One"), QStringLiteral("Two")});
        bar.resize(bar.sizeHint());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testsupport::kWindowWaitMs));
        QTest::mouseMove(&bar, centreOf(bar.tabRect(1)));
        QTRY_COMPARE(bar.hoverIndex(), 1);
        // Sent by hand, so the result does not depend on where the real pointer is.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&bar, &leave);
        QCOMPARE(bar.hoverIndex(), -1);
    }

    void barHeightMovesTheIndicator()
    {
        TabBar bar;
        bar.setTabs({QStringLiteral("One")});
        bar.setBarHeight(44);
        QCOMPARE(bar.height(), 44);
        // The line keeps its 2 pixels at the bottom: 44 - 2 = 42.
        QCOMPARE(bar.indicatorRect().top(), 42);
    }
};

QTEST_MAIN(tst_TabBar)
#include "tst_tabbar.moc"
