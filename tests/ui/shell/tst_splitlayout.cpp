// The sign-in page's two-panel frame: widths at the window sizes it is shown
// at, the floating corner widget, texts and accent colours.
#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"
#include "support/WindowWait.h"
#include "ui/shell/SplitLayout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using xui::SplitLayout;

namespace {

// Each test builds its own window through SplitFixture, which fills the frame with two features, a
// 300 px form and a corner button, then resizes it, shows it and waits until it is exposed. The
// tests read geometry, texts and pixels back through the frame's accessors, so they check laid-out
// and painted results. Checks that need an event loop turn first use the retrying macros, and the
// plain comparisons after them rely on that wait. The colour scheme is shared by the whole
// process, so it is put back after each test.
struct SplitFixture
{
    SplitLayout split;
    QPushButton *corner = nullptr;

    explicit SplitFixture(QSize size)
    {
        split.setHeroText(QStringLiteral("Your playlists,"), QStringLiteral("anywhere."),
                          QStringLiteral("Body"));
        split.addFeature(QStringLiteral(":/icons/cloud-upload.svg"), QStringLiteral("One"),
                         QStringLiteral("1"));
        split.addFeature(QStringLiteral(":/icons/zap.svg"), QStringLiteral("Two"), QStringLiteral("2"));
        auto *form = new QWidget;
        form->setObjectName(QStringLiteral("Form"));
        // The minimum height gives the otherwise empty form a real extent, so the centring checks
        // have something to measure.
        form->setMinimumHeight(300);
        split.setFormContent(form);
        corner = new QPushButton(QStringLiteral("Theme"));
        split.setFormCornerWidget(corner);
        split.resize(size);
        split.show();
        // A missed exposure only warns; the test goes on and its own comparisons decide the
        // result.
        if (!QTest::qWaitForWindowExposed(&split, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
    }
};

QColor tileFill(const QLabel *tile)
{
    // grab() is not const, hence the cast; it paints the label into a pixmap, so the colour read
    // is the one drawn and not a style property.
    const QImage image = const_cast<QLabel *>(tile)->grab().toImage();
    // Three pixels below the top edge at half width, the sample is meant to hit the tile's fill
    // and not the icon in its middle.
    return image.pixelColor(image.width() / 2, 3);
}

} // namespace

class tst_SplitLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and data row, so the Blue scheme set by accentChange() cannot
    // leak into a later test.
    void cleanup() { theme::previewScheme(theme::scheme::Coral); }

    void panelWidths_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("formWidth");
        // The form panel keeps its 540 px and the hero panel takes the rest,
        // down to windows narrower than the minimum window.
        QTest::newRow("minimum window") << QSize(1200, 680) << 540;
        QTest::newRow("usual window") << QSize(1456, 825) << 540;
        QTest::newRow("largest fit") << QSize(1680, 960) << 540;
        QTest::newRow("narrow: hero shrinks") << QSize(900, 600) << 540;
    }

    void panelWidths()
    {
        QFETCH(QSize, window);
        QFETCH(int, formWidth);
        SplitFixture f(window);
        QTRY_COMPARE(f.split.formPanel()->width(), formWidth);
        // The hero panel gets exactly what is left: 1200 - 540 = 660 px at the minimum window, 900
        // - 540 = 360 px at the narrow one.
        QCOMPARE(f.split.heroPanel()->width(), window.width() - formWidth);
        QVERIFY(f.split.heroPanel()->isVisible());
        QVERIFY(f.split.formColumn()->width() >= 360 && f.split.formColumn()->width() <= 420);
        // The form is centred in its panel.
        auto *form = f.split.findChild<QWidget *>(QStringLiteral("Form"));
        // The form's own geometry is relative to its direct parent, so its top left corner is
        // mapped into the panel before the two are compared.
        const QRect inPanel(form->mapTo(f.split.formPanel(), QPoint()), form->size());
        // One pixel of slack covers integer rounding: a 300 px form in a 680 px panel spans 190 to
        // 489, whose centre is 339, while half the panel is 340.
        QVERIFY(std::abs(inPanel.center().y() - f.split.formPanel()->height() / 2) <= 1);
        QVERIFY(std::abs(inPanel.center().x() - f.split.formPanel()->width() / 2) <= 1);
        // The corner widget floats 18 px from the right and 24 px from the bottom.
        QCOMPARE(f.corner->parentWidget(), f.split.formPanel());
        QCOMPARE(f.corner->size(), f.corner->sizeHint());
        // QRect::right() is left + width - 1, so one is added to get the true edge: 540 - 18 =
        // 522. The same holds for bottom() below.
        QCOMPARE(f.corner->geometry().right() + 1, f.split.formPanel()->width() - 18);
        QCOMPARE(f.corner->geometry().bottom() + 1, f.split.formPanel()->height() - 24);
    }

    void cornerFollowsResizes()
    {
        SplitFixture f(QSize(1200, 680));
        f.split.resize(1500, 900);
        // Only this check waits for the layout. The corner checks after it do not, so the corner
        // has to be placed by the time the hero panel has its 960 px.
        QTRY_COMPARE(f.split.heroPanel()->width(), 1500 - 540);
        QCOMPARE(f.corner->geometry().right() + 1, 540 - 18);
        QCOMPARE(f.corner->geometry().bottom() + 1, 900 - 24);
        // A null widget clears the corner and the accessor then gives null; f.corner is not used
        // after this call.
        f.split.setFormCornerWidget(nullptr);
        QCOMPARE(f.split.formCorner(), nullptr);
    }

    void texts()
    {
        SplitFixture f(QSize(1200, 680));
        // Both heading lines live in one label whose text also carries the accent colour, so the
        // parts are searched for instead of comparing the whole.
        const QString heading = f.split.heroHeading()->text();
        QVERIFY(heading.contains(QStringLiteral("Your playlists,")));
        QVERIFY(heading.contains(QStringLiteral("anywhere.")));
        QCOMPARE(f.split.heroBody()->text(), QStringLiteral("Body"));

        // An empty lead line keeps the heading but takes the body.
        f.split.setHeroText(QString(), QStringLiteral("elsewhere"), QStringLiteral("New body"));
        QCOMPARE(f.split.heroHeading()->text(), heading);
        QCOMPARE(f.split.heroBody()->text(), QStringLiteral("New body"));

        // With two features the valid indexes are 0 and 1; -1 and 2 are the nearest values outside
        // and must leave both titles alone.
        f.split.setFeatureText(-1, QStringLiteral("x"), QStringLiteral("x"));
        f.split.setFeatureText(2, QStringLiteral("x"), QStringLiteral("x"));
        QCOMPARE(f.split.features().at(0).title->text(), QStringLiteral("One"));
        QCOMPARE(f.split.features().at(1).title->text(), QStringLiteral("Two"));
        f.split.setFeatureText(1, QStringLiteral("Deux"), QStringLiteral("2b"));
        QCOMPARE(f.split.features().at(1).title->text(), QStringLiteral("Deux"));
        QCOMPARE(f.split.features().at(1).body->text(), QStringLiteral("2b"));
        QCOMPARE(f.split.features().at(0).iconLabel->size(), QSize(42, 42));
    }

    // A new accent re-colours the heading's second line, the tiles and the
    // icons without new texts.
    void accentChange()
    {
        SplitFixture f(QSize(1200, 680));
        const QString before = f.split.heroHeading()->text();
        // The same label is read before and after the change, so the tile has to be re-coloured in
        // place and not replaced.
        const QLabel *tile = f.split.features().at(0).iconLabel;
        const QColor fillBefore = tileFill(tile);
        const QImage iconBefore = tile->pixmap().toImage();
        // A null image here would let the last comparison pass on an icon that merely loaded late.
        QVERIFY(!iconBefore.isNull());
        QVERIFY(before.contains(QString::fromLatin1(theme::accentPalette().accent()), Qt::CaseInsensitive));

        theme::previewScheme(theme::scheme::Blue);
        QTRY_VERIFY(f.split.heroHeading()->text() != before);
        const QString after = f.split.heroHeading()->text();
        // The palette is asked again here, so this looks for the new accent and not the one found
        // in the old text.
        QVERIFY(after.contains(QString::fromLatin1(theme::accentPalette().accent()), Qt::CaseInsensitive));
        QTRY_VERIFY(tileFill(tile) != fillBefore);
        // QColor's own comparison also covers the colour spec and 16-bit channels; rgb() reduces
        // both sides to the 8 bits a grabbed pixel has.
        QCOMPARE(tileFill(tile).rgb(), theme::toColor(theme::accentPalette().softFill()).rgb());
        QVERIFY(tile->pixmap().toImage() != iconBefore);
    }
};

QTEST_MAIN(tst_SplitLayout)
#include "tst_splitlayout.moc"
