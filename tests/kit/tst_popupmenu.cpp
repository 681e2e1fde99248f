/*
 * Checks the popup menu and its item buttons by geometry, by colour getters and by the pixels they
 * paint. PopupMenuBase paints a card inside an 8 px shadow margin and creates MenuItemButton rows
 * through addItem; other tests build the buttons directly, without a menu. The painting tests fix
 * an item at 180x34, render it into a transparent image and look for ink by alpha, so they hold
 * for whatever font is installed as long as the text keeps to its area.
 */
#include "kit/KitTheme.h"
#include "kit/layers/PopupMenuBase.h"

#include <QTest>

#include <utility>

using namespace xui;

class tst_PopupMenu : public QObject
{
    Q_OBJECT

private slots:
    void shadowRings_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("alpha");
        // Opacity per shadow ring, indexed by n - 1: ring 1 gives 14, ring 6 gives 1, and rings 7
        // and 8 have faded to 0.
        const int expected[] = {14, 10, 7, 5, 3, 1, 0, 0};
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("ring %d", n) << n << expected[n - 1];
    }

    void shadowRings()
    {
        QFETCH(int, ring);
        QFETCH(int, alpha);
        QCOMPARE(PopupMenuBase::shadowAlpha(ring), alpha);
    }

    void sizesAndCard()
    {
        PopupMenuBase menu(QStringLiteral("TestMenu"), 176);
        menu.addItem(QString(), QStringLiteral("Open"));
        menu.addDivider();
        menu.addSpacer();
        menu.addItem(QString(), QStringLiteral("Remove"), true);
        menu.show();
        // The 176 asked for is the card's minimum width; the shadow adds 8 px on both sides, so
        // 176 + 16 = 192.
        QVERIFY(menu.width() >= 192);
        QCOMPARE(menu.cardRect(), QRect(8, 8, menu.width() - 16, menu.height() - 16));
        QVERIFY(menu.windowFlags() & Qt::Popup);
        // Closing the menu must not delete it: this one lives on the stack, and a delete on close
        // would free memory that was not allocated with new.
        QVERIFY(!menu.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(menu.objectName(), QStringLiteral("TestMenu"));
        // The card is painted inside the shadow margin in the card colour.
        const QImage image = menu.grab().toImage();
        // The card's last row is height - 9, since 8 px of shadow lie below it. Row height - 10 is
        // therefore just inside the card, while (1, 1) further down is in the outer shadow corner.
        QCOMPARE(image.pixelColor(menu.width() / 2, menu.height() - 10),
                 kit::color(theme::roles()->surfaceCard));
        QVERIFY(image.pixelColor(1, 1).alpha() < 20);
    }

    void itemColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        const theme::Theme *t = theme::roles();
        const QString none = QStringLiteral("transparent");
        QTest::newRow("normal") << int(MenuItemButton::Normal) << true << QString(t->textPrimary) << none;
        QTest::newRow("destructive") << int(MenuItemButton::Destructive) << true << QString(t->danger)
                                     << none;
        QTest::newRow("current") << int(MenuItemButton::Current) << true << QString(kit::accent())
                                 << QString(kit::accentSoft());
        QTest::newRow("disabled") << int(MenuItemButton::Normal) << false << QString(t->textDisabled) << none;
        // Disabling overrides the kind for the text colour alone: a disabled current item keeps
        // the soft accent behind it.
        QTest::newRow("disabled current") << int(MenuItemButton::Current) << false << QString(t->textDisabled)
                                          << QString(kit::accentSoft());
    }

    void itemColours()
    {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        MenuItemButton item(QString(), QStringLiteral("Entry"), MenuItemButton::Kind(kind));
        item.setEnabled(enabled);
        QCOMPARE(item.foregroundColor(), theme::toColor(foreground.toUtf8().constData()));
        // A transparent background is judged by its alpha alone, as the red, green and blue of an
        // invisible colour carry no meaning.
        if (background == QLatin1String("transparent"))
            QCOMPARE(item.backgroundColor().alpha(), 0);
        else
            QCOMPARE(item.backgroundColor(), theme::toColor(background.toUtf8().constData()));
    }

    void currentItemHasNoPointer()
    {
        MenuItemButton current(QString(), QStringLiteral("Now"), MenuItemButton::Current);
        MenuItemButton normal(QString(), QStringLiteral("Other"), MenuItemButton::Normal);
        QCOMPARE(current.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(normal.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(normal.focusPolicy(), Qt::NoFocus);
        QVERIFY(normal.minimumHeight() >= 34);
    }

    void disablingRecoloursTheIcon()
    {
        // Registers the compiled-in test icons explicitly. Resources linked from a static library
        // are not registered by themselves, and the icon path would then find nothing.
        Q_INIT_RESOURCE(kit_test_icons);
        MenuItemButton item(QStringLiteral(":/kit-test/square.svg"), QStringLiteral("Entry"),
                            MenuItemButton::Normal);
        // Samples one pixel inside the square. rgb() leaves the alpha out, so the comparison is
        // about the tint and not about how opaque the icon is.
        const QColor before = item.iconPixmap().toImage().pixelColor(8, 8);
        QCOMPARE(before.rgb(), kit::color(theme::roles()->textPrimary).rgb());
        item.setEnabled(false);
        QCOMPARE(item.iconPixmap().toImage().pixelColor(8, 8).rgb(),
                 kit::color(theme::roles()->textDisabled).rgb());
    }

    void longTextIsElidedBeforeTheEdge()
    {
        PopupMenuBase menu(QStringLiteral("TestMenu"), 176);
        MenuItemButton *item = menu.addItem(QString(), QString(200, QLatin1Char('W')));
        // Both calls are needed: the fixed width keeps a layout from widening the item for its 200
        // letters, and the resize applies the tested size at once, without waiting for a layout
        // pass.
        item->setFixedWidth(180);
        item->resize(180, 34);
        QImage image(180, 34, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the widget's background out, so a pixel
        // with alpha above 0 comes from the item's own painting.
        item->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Nothing is drawn in the last 8 px; text starts at x 28.
        for (int x = 172; x < 180; ++x)
            for (int y = 0; y < 34; ++y)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        bool inkBefore28 = false;
        for (int x = 0; x < 28; ++x)
            for (int y = 0; y < 34; ++y)
                inkBefore28 |= image.pixelColor(x, y).alpha() > 0;
        QVERIFY(!inkBefore28); // no icon path: nothing left of the text
    }

    // The item's start is on the layout's side: in a right-to-left layout the
    // icon sits at the right end and the text ends just left of it.
    void itemStartsAtTheLayoutsSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void itemStartsAtTheLayoutsSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        PopupMenuBase menu(QStringLiteral("TestMenu"), 176);
        // Set before addItem; the next check confirms that the item takes the direction over from
        // the menu.
        menu.setLayoutDirection(direction);
        MenuItemButton *item = menu.addItem(QStringLiteral(":/icons/check.svg"), QStringLiteral("Sports"));
        QCOMPARE(item->layoutDirection(), direction);
        QVERIFY(!item->iconPixmap().isNull());
        item->setFixedWidth(180);
        item->resize(180, 34);
        QImage image(180, 34, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        item->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The columns with ink, from the start side of the layout.
        const auto inkIn = [&image](int from, int to) {
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixelColor(x, y).alpha() > 0)
                        return true;
            return false;
        };
        // Turns a range measured from the start side into image columns. In a right-to-left layout
        // the icon's 8 to 24 becomes 180 - 24 = 156 to 180 - 8 = 172; the ends swap so that from
        // stays below to.
        const auto mirrored = [&](int from, int to) {
            return direction == Qt::LeftToRight ? std::pair{from, to} : std::pair{180 - to, 180 - from};
        };
        const auto [iconFrom, iconTo] = mirrored(8, 24);
        const auto [gapFrom, gapTo] = mirrored(0, 8);
        const auto [textFrom, textTo] = mirrored(28, 60);
        // The far 60 px must stay empty, which holds only while the word is narrower than 120 - 28
        // = 92 px. A longer label would fail here with correct alignment.
        const auto [farFrom, farTo] = mirrored(120, 180);
        QVERIFY2(inkIn(iconFrom, iconTo), "no icon at the start");
        QVERIFY2(!inkIn(gapFrom, gapTo), "ink before the icon");
        QVERIFY2(inkIn(textFrom, textTo), "no text after the icon");
        QVERIFY2(!inkIn(farFrom, farTo), "ink at the far end");
    }
};

QTEST_MAIN(tst_PopupMenu)
#include "tst_popupmenu.moc"
