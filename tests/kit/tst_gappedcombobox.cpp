/*
 * Checks GappedComboBox in three areas: where its popup opens, how item icons follow the theme,
 * and how its themed surface reacts to hover. The position rule is first tested as plain
 * arithmetic through popupPosition, then with real windows near the top and the bottom of the
 * screen. Icon tests take pictures before and after a theme switch, and cleanup restores the light
 * theme that all tests share. Tests that need a window on screen wait for its exposure before they
 * open the popup or grab pixels.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/GappedComboBox.h"
#include "support/WindowWait.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QTest>

using namespace xui;

namespace {

QImage iconImage(const GappedComboBox &box, int index)
{
    // One fixed format lets the pictures be compared directly, since QImage treats different
    // formats as unequal.
    return box.itemIcon(index).pixmap(box.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_GappedComboBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void popupIsAlwaysAList()
    {
        GappedComboBox box;
        // A hint of 0 makes Qt open a drop-down list below the field instead of a menu laid over
        // it. The position tests below depend on that.
        QCOMPARE(box.style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, &box), 0);
        QCOMPARE(box.style()->styleHint(QStyle::SH_ComboBox_UseNativePopup, nullptr, &box), 0);
    }

    void popupPosition_data()
    {
        QTest::addColumn<QPoint>("box");
        QTest::addColumn<bool>("haveScreen");
        QTest::addColumn<QPoint>("position");
        // Below the field means 100 + 32 + 4 = 136, and the popup ends at 336, well inside the 800
        // px screen.
        QTest::newRow("below with the gap") << QPoint(100, 100) << true << QPoint(100, 136);
        // Below would start at 736 and end at 936, past 800, so the popup goes above: its bottom
        // sits at 700 - 4 = 696 and its top at 496.
        QTest::newRow("above near the bottom") << QPoint(100, 700) << true << QPoint(100, 696 - 200);
        // Without a screen there is no edge to test against, so the same field keeps the position
        // below, 700 + 36 = 736.
        QTest::newRow("no screen: below") << QPoint(100, 700) << false << QPoint(100, 736);
    }

    void popupPosition()
    {
        QFETCH(QPoint, box);
        QFETCH(bool, haveScreen);
        QFETCH(QPoint, position);
        QCOMPARE(GappedComboBox::popupPosition(box, 32, 4, 200, QRect(0, 0, 1000, 800), haveScreen),
                 position);
    }

    void shownPopupSitsUnderTheField()
    {
        QWidget window;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(screen.left() + 10, screen.top() + 10, 220, 60);
        auto *box = new GappedComboBox(&window);
        box->gap = 4;
        box->setGeometry(10, 10, 180, 32);
        for (int i = 0; i < 4; ++i)
            box->addItem(QStringLiteral("Item %1").arg(i));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        box->showPopup();
        // The view sits inside a container that QComboBox creates, and this container is the popup
        // window. Position and mask therefore have to be read from it, not from the view.
        QWidget *container = box->view()->parentWidget();
        QTRY_VERIFY(container->isVisible());
        // 36 is the field height of 32 plus the gap of 4.
        QCOMPARE(container->pos().y(), box->mapToGlobal(QPoint(0, 0)).y() + 36);
        QCOMPARE(container->pos().x(), box->mapToGlobal(QPoint(0, 0)).x());
        // QWidget::mask() is empty unless one was set, so this shows that the popup window is
        // clipped to a shape.
        QVERIFY(!container->mask().isEmpty());
        QCOMPARE(box->view()->frameShape(), QFrame::NoFrame);
        box->hidePopup();
    }

    void shownPopupFlipsAboveAtTheBottom()
    {
        QWidget window;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The field's top lands 50 px above the last screen row. A popup below would start 36 px
        // lower, with only about 14 px left for six items, so it has to flip.
        window.setGeometry(screen.left() + 10, screen.bottom() - 60, 220, 50);
        auto *box = new GappedComboBox(&window);
        box->gap = 4;
        box->setGeometry(10, 10, 180, 32);
        for (int i = 0; i < 6; ++i)
            box->addItem(QStringLiteral("Item %1").arg(i));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        box->showPopup();
        QWidget *container = box->view()->parentWidget();
        QTRY_VERIFY(container->isVisible());
        // Above the field the gap lies between the popup's bottom edge and the field's top, so the
        // popup's own height is part of the sum.
        QCOMPARE(container->pos().y() + container->height(), box->mapToGlobal(QPoint(0, 0)).y() - 4);
        box->hidePopup();
    }

    void tintedIconsFollowTheTheme()
    {
        GappedComboBox box;
        // The three items cover the cases: a tinted icon whose path is kept in kTintedIconRole so
        // it can be drawn again, a plain icon that a theme change must leave alone, and an empty
        // path that gives no icon before or after the change.
        box.addIconItem(QStringLiteral(":/icons/sun.svg"), QStringLiteral("Light"));
        box.addPlainIconItem(QStringLiteral(":/icons/moon.svg"), QStringLiteral("Plain"));
        box.addIconItem(QString(), QStringLiteral("None"));
        QVERIFY(box.itemIcon(2).isNull());
        QCOMPARE(box.itemData(0, GappedComboBox::kTintedIconRole).toString(),
                 QStringLiteral(":/icons/sun.svg"));
        const QImage tintedLight = iconImage(box, 0);
        const QImage plainLight = iconImage(box, 1);
        theme::previewThemeSelection(QStringLiteral("dark"));
        QVERIFY(iconImage(box, 0) != tintedLight);
        // The expected icon is built after the switch, so textSecondary is already the dark
        // theme's colour.
        QCOMPARE(iconImage(box, 0),
                 GappedComboBox::tintedIcon(QStringLiteral(":/icons/sun.svg"),
                                            theme::toColor(theme::roles()->textSecondary), box.iconSize())
                     .pixmap(box.iconSize())
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(iconImage(box, 1), plainLight);
        QVERIFY(box.itemIcon(2).isNull());
    }

    void tintedIconCoversTheModes()
    {
        const QIcon icon =
            GappedComboBox::tintedIcon(QStringLiteral(":/icons/sun.svg"), Qt::red, QSize(16, 16));
        QVERIFY(!icon.isNull());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
            QVERIFY(!icon.pixmap(QSize(16, 16), mode, QIcon::On).isNull());
        QVERIFY(GappedComboBox::tintedIcon(QString(), Qt::red, QSize(16, 16)).isNull());
    }

    void themedSurfaceHover()
    {
        QWidget window;
        auto *box = new GappedComboBox(&window);
        box->addItem(QStringLiteral("16:9"));
        box->setGeometry(0, 0, 160, 32);
        // The first colour is the fill at rest and the second the fill under the mouse. The grabs
        // below tell them apart.
        box->setThemedSurface(Qt::darkBlue, Qt::darkGreen, Qt::gray, Qt::red, Qt::white, 8);
        QVERIFY(box->hasThemedSurface());
        QVERIFY(box->testAttribute(Qt::WA_Hover));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // Qt sets this attribute when the pointer enters or leaves a widget. Setting it by hand
        // makes the result independent of where the real pointer is, and grab() paints at once, so
        // no waiting is needed.
        box->setAttribute(Qt::WA_UnderMouse, false);
        // The point (20, 16) is halfway down the 32 px field and clear of the corners rounded by 8
        // px, so it shows the fill and not the border.
        QCOMPARE(box->grab().toImage().pixelColor(20, 16).rgb(), QColor(Qt::darkBlue).rgb());
        box->setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(box->grab().toImage().pixelColor(20, 16).rgb(), QColor(Qt::darkGreen).rgb());
    }
};

QTEST_MAIN(tst_GappedComboBox)
#include "tst_gappedcombobox.moc"
