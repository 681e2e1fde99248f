/*
 * Checks the EmptyState panel and the GuidanceArrow hint by building a widget in each test,
 * changing it through its setters and reading back labels, tones and rendered pixels. Expected
 * colours come from the theme's current roles, not from fixed values, and inkOf turns an icon
 * label into one colour to compare with them. The theme selection is shared by the whole process,
 * so cleanup puts it back to light after each test. Render counts are compared as differences, so
 * the number of renders made during construction does not matter.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/Text.h"
#include "support/WindowWait.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

using namespace xui;

namespace {

// The colour of the most opaque pixel of a label's pixmap.
QRgb inkOf(const QLabel *label)
{
    // Antialiased edges are only partly opaque, so the pixel with the highest alpha gives the
    // truest tint. The strict comparison keeps the first pixel among equals. A null or fully
    // transparent pixmap leaves the starting value, which comes back as opaque black.
    const QImage image = label->pixmap().toImage();
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > best.alpha())
                best = image.pixelColor(x, y);
    // rgb() sets alpha to 255, as it does on the expected colours, so the comparisons ignore how
    // opaque the icon is.
    return best.rgb();
}

} // namespace

class tst_EmptyState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, so a test that switches to
    // dark cannot change the colours the next one sees.
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("iconSide");
        QTest::addColumn<int>("titleVariant");
        QTest::addColumn<int>("subtitleVariant");
        QTest::newRow("small") << 0 << 48 << int(Text::Variant::TitleMedium)
                               << int(Text::Variant::BodyMedium);
        QTest::newRow("medium") << 1 << 56 << int(Text::Variant::HeadlineSmall)
                                << int(Text::Variant::BodyMedium);
        QTest::newRow("large") << 2 << 64 << int(Text::Variant::HeadlineMedium)
                               << int(Text::Variant::BodyLarge);
        // 9 is cast straight to EmptyState::Size in sizes(). It has to give the same result as
        // value 1: a 56 px icon with HeadlineSmall over BodyMedium.
        QTest::newRow("unknown is medium")
            << 9 << 56 << int(Text::Variant::HeadlineSmall) << int(Text::Variant::BodyMedium);
    }

    void sizes()
    {
        QFETCH(int, size);
        QFETCH(int, iconSide);
        QFETCH(int, titleVariant);
        QFETCH(int, subtitleVariant);
        EmptyState state(QStringLiteral(":/icons/search-x.svg"), QStringLiteral("Nothing"),
                         QStringLiteral("Hint"), EmptyState::Size(size));
        QCOMPARE(state.iconLabel()->size(), QSize(iconSide, iconSide));
        QCOMPARE(int(state.titleLabel()->variant()), titleVariant);
        QCOMPARE(int(state.subtitleLabel()->variant()), subtitleVariant);
        QCOMPARE(state.titleLabel()->tone(), Text::Tone::Secondary);
        QCOMPARE(state.subtitleLabel()->tone(), Text::Tone::Tertiary);
        QVERIFY(state.titleLabel()->wordWrap());
    }

    void largeWithoutSubtitle()
    {
        EmptyState state(QStringLiteral(":/icons/search-x.svg"), QStringLiteral("No results"), QString(),
                         EmptyState::Size::Large);
        QCOMPARE(state.iconLabel()->size(), QSize(64, 64));
        QCOMPARE(state.titleLabel()->font().pixelSize(), ui::type::headlineMedium().pixelSize());
        // A null subtitle at construction means no label at all, so callers have to check
        // subtitleLabel() for null. The recursive child count of 1 is the title alone, and it has
        // to stay 1 after setSubtitle, which does not create the label later.
        QVERIFY(!state.subtitleLabel());
        QCOMPARE(state.findChildren<Text *>().size(), 1);
        state.setSubtitle(QStringLiteral("ignored"));
        QCOMPARE(state.findChildren<Text *>().size(), 1);
    }

    void iconIsTintedTertiary()
    {
        EmptyState state(QStringLiteral(":/icons/tv.svg"), QStringLiteral("t"), QString(),
                         EmptyState::Size::Small);
        QCOMPARE(inkOf(state.iconLabel()), theme::toColor(theme::roles()->textTertiary).rgb());
        // Setting the path already shown must not render again, while a different path must cost
        // exactly one more render.
        const int renders = state.iconRenderCount();
        state.setIcon(QStringLiteral(":/icons/tv.svg"));
        QCOMPARE(state.iconRenderCount(), renders);
        state.setIcon(QStringLiteral(":/icons/film.svg"));
        QCOMPARE(state.iconRenderCount(), renders + 1);
    }

    void videoCanvasIsNeutralAndOneWay()
    {
        EmptyState state(QStringLiteral(":/icons/tv.svg"), QStringLiteral("No channels"),
                         QStringLiteral("Pick one"), EmptyState::Size::Medium);
        // The switch takes no argument, so there is no way back through it. Calling it again must
        // leave the render count unchanged.
        state.setOnVideoCanvas();
        QVERIFY(state.isOnVideoCanvas());
        QCOMPARE(state.titleLabel()->tone(), Text::Tone::Neutral);
        QCOMPARE(state.subtitleLabel()->tone(), Text::Tone::Neutral);
        QCOMPARE(inkOf(state.iconLabel()), theme::toColor(theme::roles()->textNeutral).rgb());
        const int renders = state.iconRenderCount();
        state.setOnVideoCanvas();
        QCOMPARE(state.iconRenderCount(), renders);
        // The expected colour is read again after the theme change, so the check is that the icon
        // stays on textNeutral and does not fall back to the tertiary tint.
        theme::previewThemeSelection(QStringLiteral("dark"));
        QCOMPARE(inkOf(state.iconLabel()), theme::toColor(theme::roles()->textNeutral).rgb());
    }

    void guidanceArrow()
    {
        GuidanceArrow arrow(QStringLiteral("Start here"));
        arrow.resize(300, 140);
        arrow.show();
        // Qt holds back resize events for a hidden widget until it is shown, so label sizes and
        // positions are read only after exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&arrow, testsupport::kWindowWaitMs));
        QVERIFY(arrow.testAttribute(Qt::WA_TransparentForMouseEvents));
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(arrow.graphicsEffect());
        // A failed QVERIFY returns from the test, which keeps the opacity check below from using a
        // null pointer.
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.55);
        QCOMPARE(arrow.arrowLabel()->size(), QSize(75, 78));
        // QRect::right() is left + width - 1, hence the extra 1: in a 300 px wide widget the
        // arrow's last column is 291, which leaves 8 px free to its right.
        QCOMPARE(arrow.arrowLabel()->geometry().right(), arrow.width() - 1 - 8);
        QCOMPARE(arrow.captionLabel()->variant(), Text::Variant::TitleMedium);
        QCOMPARE(arrow.captionLabel()->tone(), Text::Tone::Tertiary);

        // The picture is the resource arrow upside down: the resource's
        // arrow head (lower right) is at the upper right here.
        const QImage image = arrow.arrowLabel()->pixmap().toImage();
        // Black is arbitrary here, as only the alpha of the two images is compared.
        const QImage source =
            svg::tinted(QStringLiteral(":/icons/short-arrow.svg"), Qt::black, QSize(75, 78)).toImage();
        const int h = image.height();
        // Samples a grid instead of every pixel and mirrors only the rows: with a height of 78,
        // row 0 is compared with source row 77 and row 7 with row 70, while x stays the same. A
        // plain rotation by 180 degrees would therefore not pass for an asymmetric picture.
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < image.width(); x += 5)
                QCOMPARE(image.pixelColor(x, y).alpha() > 0, source.pixelColor(x, h - 1 - y).alpha() > 0);

        arrow.setText(QStringLiteral("Next"));
        QCOMPARE(arrow.captionLabel()->text(), QStringLiteral("Next"));
    }
};

QTEST_MAIN(tst_EmptyState)
#include "tst_emptystate.moc"
