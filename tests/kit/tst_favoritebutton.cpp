/*
 * Checks that FavoriteButton shows a favourite state it is given and reports clicks without
 * changing that state itself. Each test drives a button that is never shown, through its setters
 * or simulated clicks, and reads back text, tooltip, style sheet and icon. Icons are compared
 * pixel by pixel with hearts drawn by the svg helpers under the same theme. Because that theme is
 * shared by the process, cleanup returns it to light after each test.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/FavoriteButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

QImage iconImage(const QPushButton &button)
{
    // Asks for the pixmap at the button's own icon size, so the reference heart has to be drawn at
    // that size too: 18 px by default, 20 px in iconOnly().
    return button.icon().pixmap(button.iconSize()).toImage();
}

bool sameImage(const QImage &a, const QImage &b)
{
    // QImage's equality is false when the formats differ, even for the same picture, so both sides
    // are brought to one format first.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_FavoriteButton : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void clickOnlyReports()
    {
        FavoriteButton button;
        QSignalSpy spy(&button, &FavoriteButton::favoriteToggled);
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));
        QCOMPARE(button.toolTip(), QStringLiteral("Add to favorites"));
        // The click emits the signal once, but the state, text and heart stay as they were.
        // Whoever handles the signal has to call setFavorite for the button to change.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!button.isFavorite());
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));
        QVERIFY(sameImage(iconImage(button), svg::favoriteHeartOutline(QSize(18, 18)).toImage()));

        button.setFavorite(true);
        QCOMPARE(button.text(), QStringLiteral(" Saved"));
        QCOMPARE(button.toolTip(), QStringLiteral("Remove from favorites"));
        QVERIFY(sameImage(iconImage(button), svg::favoriteHeartFilled(QSize(18, 18)).toImage()));
        QCOMPARE(button.minimumHeight(), 32);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(button.styleSheet().contains(QStringLiteral("padding: 0 20px;")));
    }

    void placeholderMode()
    {
        FavoriteButton button;
        QSignalSpy spy(&button, &FavoriteButton::favoriteToggled);
        button.setPlaceholder(QStringLiteral("Unavailable"));
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.text(), QStringLiteral("Unavailable"));
        QVERIFY(button.icon().isNull());
        QVERIFY(button.toolTip().isEmpty());
        // Qt does not pass mouse clicks to a disabled widget, so no signal may arrive while the
        // placeholder is shown.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        // The same state still refreshes, and the placeholder stays.
        const int refreshes = button.refreshCount();
        button.setFavorite(false);
        QCOMPARE(button.refreshCount(), refreshes + 1);
        QCOMPARE(button.text(), QStringLiteral("Unavailable"));
        // The text is worked out again from the favourite state, which is still false, so it
        // returns to " Favorite" and clicks are reported again.
        button.clearPlaceholder();
        QVERIFY(button.isEnabled());
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void iconOnly()
    {
        FavoriteButton button;
        // 36 is the side of the square button and 20 that of the icon. The radius is half the
        // side, 36 / 2 = 18, which makes the button a circle.
        button.setIconOnly(true, 36, 20);
        QCOMPARE(button.size(), QSize(36, 36));
        QCOMPARE(button.iconSize(), QSize(20, 20));
        QVERIFY(button.text().isEmpty());
        QCOMPARE(button.toolTip(), QStringLiteral("Add to favorites"));
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 18px;")));
        QVERIFY(sameImage(iconImage(button), svg::favoriteHeartOutline(QSize(20, 20)).toImage()));
        // Switching it off again brings the text back but keeps the round look.
        button.setIconOnly(false, 36, 20);
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 18px;")));
        QCOMPARE(button.size(), QSize(36, 36));
    }

    void heartFollowsTheTheme()
    {
        FavoriteButton button;
        const QImage light = iconImage(button);
        // No setter is called between the two pictures, so the difference shows that the button
        // redraws its heart on its own when the theme changes.
        theme::previewThemeSelection(QStringLiteral("dark"));
        const QImage dark = iconImage(button);
        QVERIFY(!sameImage(light, dark));
        QVERIFY(sameImage(dark, svg::favoriteHeartOutline(QSize(18, 18)).toImage()));
    }
};

QTEST_MAIN(tst_FavoriteButton)
#include "tst_favoritebutton.moc"
