/*
 * Checks toast notifications on two levels: the pure geometry functions against fixed pixel
 * values, and live toasts on a real host widget. The live tests follow one life cycle, from the
 * slide-in to rest at the bottom centre, then a fade that ends in deletion. A toast deletes
 * itself, so tests that outlast it hold a QPointer, while tests that need it to stay pass a 60000
 * ms timeout.
 */
#include "kit/layers/Toast.h"
#include "kit/layers/ToastGeometry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_Toast : public QObject
{
    Q_OBJECT

private slots:
    // The toast may be as wide as the host less 48, capped at 480, and 86 of that is not text. A
    // 400 px host gives 352 and a text box of 266, a 2000 px host hits the cap and gives 394, and
    // for 100 the text box stops at 0 instead of going negative. Height is the text height plus 24
    // but at least 42, so 15 gives 42 and 40 gives 64.
    void geometry_data()
    {
        QTest::addColumn<int>("hostWidth");
        QTest::addColumn<QSize>("text");
        QTest::addColumn<int>("textBox");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one short line") << 800 << QSize(100, 15) << 394 << QSize(186, 42);
        QTest::newRow("tall text") << 800 << QSize(300, 40) << 394 << QSize(386, 64);
        QTest::newRow("400 px host wraps at 266, at most 352 wide")
            << 400 << QSize(266, 36) << 266 << QSize(352, 60);
        QTest::newRow("wide host capped at 528") << 2000 << QSize(394, 18) << 394 << QSize(480, 42);
        QTest::newRow("tiny host") << 100 << QSize(0, 0) << 0 << QSize(52, 42);
    }

    void geometry()
    {
        QFETCH(int, hostWidth);
        QFETCH(QSize, text);
        QFETCH(int, textBox);
        QFETCH(QSize, size);
        QCOMPARE(toast_geometry::textBoxWidth(hostWidth), textBox);
        const toast_geometry::Layout layout = toast_geometry::layoutFor(hostWidth, text);
        QCOMPARE(layout.size, size);
        const int textHeight = size.height() - 24;
        QCOMPARE(layout.icon, QRect(16, 12, 18, 18));
        QCOMPARE(layout.close, QRect(size.width() - 32, (size.height() - 16) / 2, 16, 16));
        // The text rectangle is one pixel wider than the measured text: text 100 wide makes a
        // toast of 186, and 186 - 85 = 101.
        QCOMPARE(layout.text, QRect(41, 12, size.width() - 85, textHeight));
    }

    void restingPosition()
    {
        // Centred across: (800 - 186) / 2 = 307. The gap below is 40: 600 - 42 - 40 = 518.
        QCOMPARE(toast_geometry::restingPosition(QSize(800, 600), QSize(186, 42)), QPoint(307, 518));
    }

    void nothingForEmptyTextOrNoHost()
    {
        QWidget host;
        host.resize(600, 400);
        QCOMPARE(Toast::show(&host, QStringLiteral("   "), Toast::Info, 3000), nullptr);
        QCOMPARE(Toast::show(nullptr, QStringLiteral("Saved."), Toast::Info, 3000), nullptr);
        QVERIFY(host.findChildren<Toast *>().isEmpty());
    }

    void slidesInAndRestsAtTheBottomCentre()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        Toast *toast =
            Toast::show(&host, QStringLiteral("  Watch history cleared.  "), Toast::Success, 60000);
        QVERIFY(toast);
        QCOMPARE(toast->text(), QStringLiteral("Watch history cleared."));
        QCOMPARE(toast->height(), 42);
        const QPoint rest = toast_geometry::restingPosition(host.size(), toast->size());
        QVERIFY(toast->isSliding());
        QVERIFY(toast->y() > rest.y());
        QTRY_VERIFY(!toast->isSliding());
        QCOMPARE(toast->pos(), rest);

        // The host grows: the toast moves to its new resting place.
        host.resize(1000, 700);
        QCoreApplication::processEvents();
        QCOMPARE(toast->pos(), toast_geometry::restingPosition(host.size(), toast->size()));
    }

    void clickDuringSlideFadesFromWhereItIs()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        QPointer<Toast> toast = Toast::show(&host, QStringLiteral("Saved."), Toast::Info, 60000);
        QVERIFY(toast->isSliding());
        // (5, 5) lies outside the icon and close rectangles, so a left click on the bare body must
        // be enough to dismiss.
        QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(toast->isLeaving());
        QVERIFY(!toast->isSliding());
        const QPoint where = toast->pos();
        QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(5, 5)); // nothing more
        QCOMPARE(toast->pos(), where);
        QTRY_VERIFY(toast.isNull()); // deleted after the fade
    }

    void timeoutDeletesIt()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        QPointer<Toast> toast = Toast::show(&host, QStringLiteral("Saved."), Toast::Warning, 10);
        // The host is still alive here, so a null pointer means the toast removed itself.
        QTRY_VERIFY(toast.isNull());
    }

    void rightClickDoesNotDismiss()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        Toast *toast = Toast::show(&host, QStringLiteral("Saved."), Toast::Error, 60000);
        QTest::mouseClick(toast, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!toast->isLeaving());
    }
};

QTEST_MAIN(tst_Toast)
#include "tst_toast.moc"
