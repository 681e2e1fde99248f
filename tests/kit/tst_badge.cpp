/*
 * Checks three small pill widgets: the general badge, the rating badge built on the same geometry,
 * and the chip that shows watch progress. Badge sizes, colours and painting are also reachable
 * through static functions that need no widget, and the tests cover both ways. Expected colours
 * are read from the active theme, so a test that switches themes has to do so before it reads the
 * roles. The drawing tests render into an image and probe single pixels or columns, while the chip
 * tests follow its animation from a new position to rest.
 */
#include "kit/KitTheme.h"
#include "kit/fonts/Fonts.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/WatchProgressChip.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

using namespace xui;

class tst_Badge : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and data row, so the rows that preview dark themes leave the light one
    // for the tests that follow.
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    // Width: text + 20 (+ 18 more for the icon); height: the font's height or
    // the 14 px icon, whichever is larger, + 8.
    void contentSize_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("8 px font, no icon") << 8 << false;
        QTest::newRow("8 px font, icon keeps 14") << 8 << true;
        QTest::newRow("20 px font, icon") << 20 << true;
    }

    void contentSize()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, withIcon);
        QFont font = ui::fonts::get(pixelSize);
        const QFontMetricsF metrics(font);
        const QString text = QStringLiteral("Live");
        const QSizeF size = Badge::contentSize(text, Badge::Variant::Danger, font, withIcon);
        // Subtracting the text's own advance leaves just the fixed part, so the check holds for
        // whatever font the machine provides: 20 without an icon, 20 + 18 = 38 with one.
        QCOMPARE(size.width() - metrics.horizontalAdvance(text), withIcon ? 38.0 : 20.0);
        const double expectedHeight = std::max(metrics.height(), withIcon ? 14.0 : 0.0) + 8;
        QCOMPARE(size.height(), expectedHeight);
        // A literal number backs up the formula above: an 8 px font is lower than the 14 px icon,
        // so the height is 14 + 8 = 22.
        if (pixelSize == 8 && withIcon)
            QCOMPARE(size.height(), 22.0);
        // The variant does not change the size.
        QCOMPARE(Badge::contentSize(text, Badge::Variant::Neutral, font, withIcon), size);
    }

    void widgetSizeFollowsTextAndIcon()
    {
        Badge badge(QStringLiteral("New"), Badge::Variant::Accent);
        const QSize plain = badge.sizeHint();
        QCOMPARE(badge.minimumSizeHint(), plain);
        badge.setIcon(QStringLiteral(":/icons/star.svg"));
        QCOMPARE(badge.sizeHint().width(), plain.width() + 18);
        QVERIFY(!badge.iconPixmap().isNull());
        // An empty name takes the icon away again.
        badge.setIcon(QString());
        QVERIFY(badge.iconPixmap().isNull());
        // Maximum lets a layout squeeze the pill but not stretch it beyond its text.
        QCOMPARE(badge.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(badge.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void nullPainterPaintsNothing()
    {
        // There is nothing to compare: the test passes by returning, as any use of the null
        // painter would crash.
        Badge::paintContent(nullptr, QRectF(0, 0, 40, 20), QStringLiteral("x"), Badge::Variant::Info,
                            ui::type::labelSmall(), nullptr);
        RatingBadge::paintAt(nullptr, QPointF(), 7.0);
    }

    // Every status badge is filled with its soft token and outlined with its
    // border token, read through the rgba-aware conversion (translucent in
    // the dark themes).
    void variantColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("variant");
        for (const QString &key :
             {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("midnight")}) {
            // Variants 0 and 1 are left out because they have no entry in the tables the test
            // compares with.
            for (int v : {2, 3, 4, 5, 6})
                QTest::newRow(qPrintable(QStringLiteral("%1 variant %2").arg(key).arg(v))) << key << v;
        }
    }

    void variantColours()
    {
        QFETCH(QString, theme);
        QFETCH(int, variant);
        // Must come before the roles and accent tokens are read, since the expected strings belong
        // to whichever theme is active at that moment.
        theme::previewThemeSelection(theme);
        const theme::Theme *t = theme::roles();
        // Both arrays are indexed by the variant's number, so their order has to follow the
        // enumerators. The null entries for 0 and 1 are not reached, as the rows start at 2.
        const char *fills[] = {nullptr,      nullptr,     kit::accentSoft(), t->successBg,
                               t->warningBg, t->dangerBg, t->infoBg};
        const char *borders[] = {nullptr,          nullptr,          kit::accentSoftStrong(),
                                 t->successBorder, t->warningBorder, t->dangerBorder,
                                 t->infoBorder};
        const Badge::Colors colors = Badge::colorsFor(Badge::Variant(variant));
        QCOMPARE(colors.fill, theme::toColor(fills[variant]));
        QCOMPARE(colors.border, theme::toColor(borders[variant]));
        // Two strings that both failed to parse would give equal invalid colours and pass the
        // comparison above, so validity is checked separately.
        QVERIFY(colors.fill.isValid());
        // Variant 2 takes its fill from the accent tokens and is left out of the translucency
        // check; 3 to 6 use the theme's own status colours.
        if (theme == QLatin1String("dark") && variant >= 3)
            QVERIFY(colors.fill.alpha() < 255);
    }

    void contrastAndUnknownVariants()
    {
        const theme::Theme *t = theme::roles();
        const Badge::Colors contrast = Badge::colorsFor(Badge::Variant::Contrast);
        // Zero alpha means that this variant shows no outline.
        QCOMPARE(contrast.border.alpha(), 0);
        // QColor keeps alpha in 16 bits, so 0.85 does not come back exactly; QCOMPARE allows for
        // such small differences between floats.
        QCOMPARE(contrast.text.alphaF(), 0.85f);
        // A number outside the enumerators gets the plain hover fill and secondary text.
        const Badge::Colors unknown = Badge::colorsFor(Badge::Variant(42));
        QCOMPARE(unknown.fill, theme::toColor(t->fillHover));
        QCOMPARE(unknown.text, theme::toColor(t->textSecondary));
    }

    void paintedBadgeUsesItsFill()
    {
        Badge badge(QStringLiteral("Success"), Badge::Variant::Success);
        badge.resize(badge.sizeHint());
        const QImage image = badge.grab().toImage();
        // 6 px from the left is past the outline but still in the padding before the text, and
        // half the height is away from the rounded corners, so the pixel shows the bare fill.
        const QColor centreLeft = image.pixelColor(6, image.height() / 2);
        QCOMPARE(centreLeft.rgb(), theme::toColor(theme::roles()->successBg).rgb());
    }

    // Right to left the icon leads from the right edge and the text follows
    // it leftwards, so the two never overlap.
    void rightToLeftMirrorsIconAndText()
    {
        Badge badge(QStringLiteral("API"), Badge::Variant::Success);
        badge.setIcon(QStringLiteral(":/icons/star.svg"));
        badge.resize(badge.sizeHint());
        // Lists the x positions where something other than the fill is drawn. A pixel counts when
        // its red, green and blue differences add up to more than 90, so faint antialiased edges
        // are skipped: 30 + 30 + 30 does not count, 40 + 30 + 25 does. Leaving a column at its
        // first hit keeps the list ascending and free of duplicates, which the use of first() and
        // last() relies on.
        const auto inkColumns = [](const QImage &image, const QColor &fill) {
            QList<int> columns;
            for (int x = 4; x < image.width() - 4; ++x) { // inside the pill's border
                // Only the middle half of the height is scanned, which keeps the top and bottom
                // outline out. For a height of 22 that is rows 5 to 15.
                for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                            std::abs(c.blue() - fill.blue()) >
                        90) {
                        columns.append(x);
                        break;
                    }
                }
            }
            return columns;
        };
        const QColor fill = theme::toColor(theme::roles()->successBg);
        badge.setLayoutDirection(Qt::RightToLeft);
        const QList<int> both = inkColumns(badge.grab().toImage(), fill);
        // The icon alone, at the same size: it sits at the right edge.
        Badge iconOnly(QString(), Badge::Variant::Success);
        iconOnly.setIcon(QStringLiteral(":/icons/star.svg"));
        iconOnly.setLayoutDirection(Qt::RightToLeft);
        // Both badges need the same width, or their column numbers could not be compared.
        iconOnly.resize(badge.size());
        const QList<int> icon = inkColumns(iconOnly.grab().toImage(), fill);
        // Has to come before first() and last(), which must not be called on an empty list.
        QVERIFY(!icon.isEmpty());
        QVERIFY2(
            icon.first() > badge.width() / 2,
            qPrintable(QStringLiteral("%1 %2 %3").arg(icon.first()).arg(icon.last()).arg(badge.width())));
        // Every other inked column (the text) lies left of the icon.
        for (int column : both) {
            if (!icon.contains(column))
                QVERIFY2(column < icon.first(), qPrintable(QString::number(column)));
        }
    }

    void ratingFormat_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("text");
        // One decimal is kept even for whole numbers, and 9.96 rounds up to 10.0, one character
        // wider than the other ratings.
        QTest::newRow("6.84") << 6.84 << QStringLiteral("\u2605 6.8");
        QTest::newRow("8") << 8.0 << QStringLiteral("\u2605 8.0");
        QTest::newRow("9.96 rounds up") << 9.96 << QStringLiteral("\u2605 10.0");
    }

    void ratingFormat()
    {
        QFETCH(double, rating);
        QFETCH(QString, text);
        QCOMPARE(RatingBadge::format(rating), text);
    }

    void ratingShowsFirstPositiveValue_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<double>("fallback");
        QTest::addColumn<QString>("shown"); // empty: hidden
        // The fallback is used only when the rating is not above zero, and the badge hides when
        // neither value is.
        QTest::newRow("rating wins") << 7.2 << 5.0 << QStringLiteral("\u2605 7.2");
        QTest::newRow("fallback when 0") << 0.0 << 6.4 << QStringLiteral("\u2605 6.4");
        QTest::newRow("hidden when neither") << -1.0 << 0.0 << QString();
    }

    void ratingShowsFirstPositiveValue()
    {
        QFETCH(double, rating);
        QFETCH(double, fallback);
        QFETCH(QString, shown);
        QWidget host;
        auto *badge = new RatingBadge(&host);
        // isVisible() is true only if every parent is visible too, so without a shown host the
        // rows that expect a visible badge would fail. The host owns the badge and deletes it.
        host.show();
        badge->setRating(rating, fallback);
        QCOMPARE(badge->isVisible(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(badge->text(), shown);
    }

    void ratingPillSizeAndDelegatePainting()
    {
        const QFont font = ui::type::labelSmall();
        // An unrated item gives an invalid size, which a caller can tell apart from a real pill
        // before reserving room for it.
        QCOMPARE(RatingBadge::sizeFor(0, font), QSizeF(-1, -1));
        QCOMPARE(RatingBadge::sizeFor(7.5, font),
                 Badge::contentSize(RatingBadge::format(7.5), Badge::Variant::Neutral, font, false));

        QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope destroys the painter, and so ends painting, before the image is
            // read.
            QPainter painter(&image);
            RatingBadge::paintAt(&painter, QPointF(10, 5), 0.0);
        }
        // The image started fully transparent, so zero alpha at a point a drawn pill would cover
        // shows that a rating of 0 paints nothing.
        QCOMPARE(image.pixelColor(30, 15).alpha(), 0);
        {
            QPainter painter(&image);
            const QPainter::RenderHints before = painter.renderHints();
            RatingBadge::paintAt(&painter, QPointF(10, 5), 7.5);
            // The painter's hints are left as they were.
            QCOMPARE(painter.renderHints(), before);
        }
        // The pill starts at x 10, so x 14 is in its left padding, ahead of the star.
        QCOMPARE(image.pixelColor(14, 15).rgb(), theme::toColor(theme::roles()->ratingBadgeBg).rgb());
    }

    void watchChipLabelAndTarget()
    {
        WatchProgressChip chip;
        // 3725 s is 1 * 3600 + 2 * 60 + 5, hence 01:02:05, and 3725 / 7200 is about 0.517. Label
        // and target change at once, while the shown progress is still catching up through the
        // animation.
        chip.setWatch(3725, 7200);
        QCOMPARE(chip.label(), QStringLiteral("01:02:05"));
        QVERIFY(qAbs(chip.targetProgress() - 0.517) < 0.001);
        QCOMPARE(chip.animation()->state(), QAbstractAnimation::Running);
        QCOMPARE(chip.animation()->duration(), 320);
        QCOMPARE(chip.animation()->easingCurve().type(), QEasingCurve::OutCubic);
        QTRY_VERIFY(chip.animation()->state() == QAbstractAnimation::Stopped);
        QVERIFY(qAbs(chip.shownProgress() - 3725.0 / 7200) < 1e-9);
        // The same call again starts no animation.
        chip.setWatch(3725, 7200);
        QCOMPARE(chip.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(chip.size(), chip.sizeHint());
        // Mouse events pass through the chip to whatever lies beneath it.
        QVERIFY(chip.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void watchFraction_data()
    {
        QTest::addColumn<qlonglong>("position");
        QTest::addColumn<qlonglong>("duration");
        QTest::addColumn<double>("fraction");
        // A zero duration gives 0 instead of a division by zero. The other results are held
        // between 0 and 1: 9000 / 7200 = 1.25 becomes 1, and -5 / 120 becomes 0.
        QTest::newRow("no duration") << 50LL << 0LL << 0.0;
        QTest::newRow("beyond the end") << 9000LL << 7200LL << 1.0;
        QTest::newRow("half") << 60LL << 120LL << 0.5;
        QTest::newRow("negative position") << -5LL << 120LL << 0.0;
    }

    void watchFraction()
    {
        QFETCH(qlonglong, position);
        QFETCH(qlonglong, duration);
        QFETCH(double, fraction);
        QCOMPARE(WatchProgressChip::fractionFor(position, duration), fraction);
    }

    void watchChipSizeHint()
    {
        WatchProgressChip chip;
        chip.setWatch(59, 100);
        const QFontMetrics metrics(chip.font());
        // Hours and minutes are written even when they are zero, so 59 s takes the full eight
        // characters, and 36 px are added around them.
        QCOMPARE(chip.sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("00:00:59")) + 36);
        // The content is at least 12 px high, with 8 px added: a font height of 12 or less gives
        // 20, and 16 gives 24.
        QCOMPARE(chip.sizeHint().height(), metrics.height() < 13 ? 20 : metrics.height() + 8);
    }
};

QTEST_MAIN(tst_Badge)
#include "tst_badge.moc"
