/*
 * Paints list rows through PolishedListDelegate into plain images over white and judges them by
 * their pixels, then checks the geometry and settings of the list widgets themselves. paintRow()
 * builds the style option by hand, so pill, count and lock can be tested without showing a window.
 * The colour helpers turn a translucent theme colour into the opaque one expected on white and
 * count the pixels that match. The theme is state shared by the whole process: tests that switch
 * it look the colours up again afterwards, and cleanup() puts the light theme back.
 */
#include "kit/KitTheme.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/PolishedListDelegate.h"

#include <QListWidget>
#include <QPainter>
#include <QTest>

using namespace xui;
using namespace xui::pane_chrome;

namespace {

// Reads the palette of the current theme at the moment of the call, so it has to be called again
// after a theme switch.
QColor accentAt80()
{
    QColor c = theme::toColor(theme::accentPalette().accent());
    c.setAlphaF(0.8f);
    return c;
}

// Paints one row of `height` px and `width` px into an image over white.
QImage paintRow(PolishedListDelegate &delegate, QListWidget &list, int row, int width, int height,
                QStyle::State extra)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // initFrom() fills state, rectangle, palette and font from the viewport, so it must come
    // before the assignments below. State is replaced rather than added to, which keeps the
    // viewport's own flags out of the painted row.
    option.initFrom(list.viewport());
    option.widget = &list;
    option.rect = QRect(0, 0, width, height);
    option.state = QStyle::State_Enabled | extra;
    option.features |= QStyleOptionViewItem::HasDisplay;
    delegate.paint(&painter, option, list.model()->index(row, 0));
    painter.end();
    return image;
}

// Compares channel by channel, ignores alpha and includes the tolerance itself: with 6, a red of
// 131 matches 125 to 137. This absorbs rounding differences in the blend.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QColor over(const QColor &top)
{
    // Source-over on white.
    const double a = top.alphaF();
    // Adding 0.5 before the cut to int rounds to the nearest value. A channel of 100 at 80 percent
    // opacity becomes 100 * 0.8 + 255 * 0.2 = 131.
    return QColor(int(top.red() * a + 255 * (1 - a) + 0.5), int(top.green() * a + 255 * (1 - a) + 0.5),
                  int(top.blue() * a + 255 * (1 - a) + 0.5));
}

// Rows (top..bottom) in column x that carry the pill colour.
int pillHeight(const QImage &image, int x, const QColor &expected)
{
    // Counts matching pixels without asking that they be adjacent. The column must miss the text
    // and icons, because ink on top of the pill would lower the count.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += near(image.pixelColor(x, y), over(expected)) ? 1 : 0;
    return count;
}

} // namespace

class tst_CategoryListWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed, so a
    // test that left the dark theme on does not colour the next one.
    void cleanup()
    {
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Coral);
        QCoreApplication::processEvents();
    }

    void gutterLeavesEightPixels()
    {
        GutterListWidget list;
        list.setFrameShape(QFrame::NoFrame);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testsupport::kWindowWaitMs));
        // right() is the last column inside the rectangle, hence the extra 1: a 300 px list has
        // its last column at 299, and the viewport must end kGutter columns before it. Frame and
        // scroll bar are off, so only the gutter can take width.
        QCOMPARE(list.viewport()->geometry().right(), list.width() - 1 - GutterListWidget::kGutter);
        QCOMPARE(list.viewport()->geometry().left(), 0);
        QCOMPARE(list.viewport()->geometry().height(), list.height());
    }

    // The rows fit an inset of (height - 34) / 2 in whole numbers, but at least 2, above and
    // below. A 39 px row gives 5 / 2 = 2 and a pill of 35; a 30 px row would go negative, so 2
    // applies and leaves 26.
    void pillInset_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pill");
        QTest::newRow("40 px row, inset 3") << 40 << 34;
        QTest::newRow("39 px row, minimum inset") << 39 << 35;
        QTest::newRow("30 px row, minimum inset") << 30 << 26;
        QTest::newRow("50 px row, inset 8") << 50 << 34;
    }
    void pillInset()
    {
        QFETCH(int, height);
        QFETCH(int, pill);
        QListWidget list;
        list.addItem(QStringLiteral("News"));
        PolishedListDelegate delegate(&list);
        const QImage selected = paintRow(delegate, list, 0, 240, height, QStyle::State_Selected);
        // Probe a column inside the pill, right of the text.
        QCOMPARE(pillHeight(selected, 200, accentAt80()), pill);
        // Column 2 lies left of the pill, so the pill must be inset at the side as well.
        QVERIFY(!near(selected.pixelColor(2, height / 2), over(accentAt80())));

        const QImage hovered = paintRow(delegate, list, 0, 240, height, QStyle::State_MouseOver);
        QCOMPARE(pillHeight(hovered, 200, theme::toColor(theme::roles()->rowTint)), pill);

        // The hovered row of the selected item keeps the accent pill.
        const QImage both =
            paintRow(delegate, list, 0, 240, height, QStyle::State_Selected | QStyle::State_MouseOver);
        QCOMPARE(pillHeight(both, 200, accentAt80()), pill);

        // With neither state flag set no pill may appear, so this pixel has to be exactly white,
        // without tolerance.
        const QImage idle = paintRow(delegate, list, 0, 240, height, {});
        QCOMPARE(idle.pixelColor(12, height / 2), QColor(Qt::white));
    }

    void countReserve_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("text");
        // An invalid QVariant means that there is no count, which differs from a count of 0: zero
        // is still shown and takes space.
        QTest::newRow("no count") << QVariant() << false << QString();
        QTest::newRow("zero") << QVariant(0) << false << QStringLiteral("0");
        QTest::newRow("grouped") << QVariant(12345) << false << QLocale().toString(12345);
        QTest::newRow("locked only") << QVariant() << true << QString();
        QTest::newRow("locked with count") << QVariant(7) << true << QStringLiteral("7");
    }
    void countReserve()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, locked);
        QFETCH(QString, text);
        const int advance = QFontMetrics(ui::type::labelSmall()).horizontalAdvance(text);
        // A count takes its text width plus 16 px and a lock takes 22 px, and the two add up. A
        // locked row with count 7 reserves the width of "7" plus 38. Without a count the 16 px go
        // too.
        const int expected = (count.isValid() ? advance + 16 : 0) + (locked ? 22 : 0);
        QCOMPARE(PolishedListDelegate::rightReserve(count, locked), expected);
        if (count.isValid())
            QCOMPARE(PolishedListDelegate::countText(count), text);
    }

    void countDrawnAtRightAndNameElidedEarlier()
    {
        // Digit grouping follows the default locale, so it is fixed here to make 12345 come out as
        // "12,345".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QListWidget list;
        const QString longName = QStringLiteral("International news and documentaries from everywhere");
        list.addItem(longName);
        list.addItem(longName);
        list.item(1)->setData(CategoryCountRole, 12345);
        PolishedListDelegate delegate(&list);
        const QImage without = paintRow(delegate, list, 0, 260, 40, {});
        const QImage with = paintRow(delegate, list, 1, 260, 40, {});
        // Ink right of the count's start only where the count is drawn.
        const QFontMetricsF metrics(ui::type::labelSmall());
        // The last column of a 260 px row is 259 and the count ends 12 px before it, so its left
        // edge is that point minus the text width.
        const int countLeft = int(259 - 12 - metrics.horizontalAdvance(QStringLiteral("12,345")));
        auto inkIn = [](const QImage &image, int x0, int x1) {
            int ink = 0;
            for (int x = x0; x <= x1; ++x)
                for (int y = 0; y < image.height(); ++y)
                    ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
            return ink;
        };
        QVERIFY(inkIn(with, countLeft, 259 - 12) > 0);
        QCOMPARE(inkIn(without, 259 - 10, 259), 0);
        // The name stops before the reserved space: nothing between the elided
        // name and the count.
        const int reserve = PolishedListDelegate::rightReserve(12345, false);
        // The reserve is 16 px plus the text width while the count starts 12 px plus the text
        // width from the edge, which leaves a gap of about 4 px. The strip stops 2 px short of the
        // count to allow for rounding and antialiasing. The row without a count must have ink in
        // the same strip, which proves that the name was long enough to reach it.
        QCOMPARE(inkIn(with, 259 - reserve, countLeft - 2), 0);
        QVERIFY(inkIn(without, 259 - reserve, countLeft - 2) > 0);
        QLocale::setDefault(QLocale::c());
    }

    void lockFollowsTheme()
    {
        QListWidget list;
        list.addItem(QStringLiteral("Adults"));
        list.item(0)->setData(CategoryLockRole, 1);
        PolishedListDelegate delegate(&list);
        // For a 240 x 40 row this is the square from (212, 13) to (224, 25): 27 px in from the
        // last column, and centred on row 19.
        const QRect lockRect(240 - 1 - 27, (0 + 39) / 2 - 6, 13, 13);
        // Returns the darkest colour found in the lock square, or white when nothing was drawn
        // there.
        auto lockInk = [&](const QImage &image) {
            QColor darkest(Qt::white);
            for (int y = lockRect.top(); y <= lockRect.bottom(); ++y)
                for (int x = lockRect.left(); x <= lockRect.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.lightness() < darkest.lightness())
                        darkest = c;
                }
            return darkest;
        };
        const QImage light = paintRow(delegate, list, 0, 240, 40, {});
        const QColor lightInk = lockInk(light);
        QVERIFY(lightInk != QColor(Qt::white));
        // Nothing outside the 13 px square at the right.
        QCOMPARE(light.pixelColor(lockRect.right() + 3, 20), QColor(Qt::white));

        theme::previewThemeSelection(QStringLiteral("dark"));
        QCoreApplication::processEvents();
        // The delegate is the one built under the light theme, so it must pick up the new colour
        // by itself. paintRow() still fills with white, so a difference comes from the lock and
        // not from the background.
        const QImage dark = paintRow(delegate, list, 0, 240, 40, {});
        QVERIFY(lockInk(dark) != lightInk);

        // Selected rows take the on-accent colour (white on the accent pill).
        const QImage selected = paintRow(delegate, list, 0, 240, 40, QStyle::State_Selected);
        // The centre pixel may show the lock or the pill behind it, so both a light colour and one
        // near the accent pass.
        const QColor centre = selected.pixelColor(lockRect.center());
        QVERIFY(centre.lightness() > 200 || near(centre, over(accentAt80()), 40));
    }

    // The delegate is both installed on the list and parented to it, so the list deletes it and
    // callers must not.
    void setupAppliesTheLook()
    {
        GutterListWidget list;
        PolishedListDelegate *delegate = setupCategoryList(&list);
        QCOMPARE(list.itemDelegate(), delegate);
        QCOMPARE(delegate->parent(), &list);
        QCOMPARE(list.focusPolicy(), Qt::NoFocus);
        QVERIFY(list.hasMouseTracking());
        QCOMPARE(list.iconSize(), QSize(16, 16));
        QVERIFY(list.uniformItemSizes());
        QCOMPARE(list.frameShape(), QFrame::NoFrame);
        QCOMPARE(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(list.contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(!list.viewport()->autoFillBackground());
        QVERIFY(list.styleSheet().startsWith(QStringLiteral("QListWidget {  background: transparent;")));
        QVERIFY(list.styleSheet().contains(QStringLiteral("padding: 8px 12px;  color: %1;")
                                               .arg(QString::fromUtf8(theme::roles()->textPrimary))));
        // The sheet holds the text colour as a literal value, so it has to be rebuilt on a theme
        // change. roles() is read again below to get the dark value.
        theme::previewThemeSelection(QStringLiteral("dark"));
        QCoreApplication::processEvents();
        QVERIFY(list.styleSheet().contains(QString::fromUtf8(theme::roles()->textPrimary)));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included here, after the
// class definition.
QTEST_MAIN(tst_CategoryListWidgets)
#include "tst_categorylistwidgets.moc"
