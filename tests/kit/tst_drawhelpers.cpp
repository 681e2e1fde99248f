/*
 * Checks drawing helpers by rendering into pixmaps and reading single pixels back, with no stored
 * reference pictures. The sample points follow from the geometry passed in, so changing a size,
 * margin or offset means working them out again. Colour parsing, line elision and initials are
 * compared as plain values. The platform colour scheme and the light theme are fixed once before
 * the first test, and the badge test, which previews Teal, goes back to Coral at its end.
 */
#include "kit/draw/Avatar.h"
#include "kit/draw/ElideMultiline.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/draw/RoundedFit.h"
#include "kit/draw/Shadows.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemePlatform.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"
#include "support/WindowWait.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

QPixmap solid(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Counts its paint events.
class PaintProbe : public QWidget
{
public:
    using QWidget::QWidget;
    // Raised on each paint event; a test sets it back to 0 once the first painting is over.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        // Fills the whole widget with white, so that the widget can be told apart from the shadow
        // around it.
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

class DrawHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, so that expected theme colours do not depend on the
    // desktop's light or dark setting.
    void initTestCase()
    {
        theme::platform::setColorSchemeOverrideForTesting(theme::platform::ColorScheme::Light);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void colourTextsAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("rgba") << "rgba(0, 0, 0, 0.45)" << true << QColor::fromRgbF(0, 0, 0, 0.45f);
        QTest::newRow("rgba tight") << "rgba(242,244,247,0.70)" << true
                                    << QColor::fromRgbF(242 / 255.f, 244 / 255.f, 247 / 255.f, 0.70f);
        QTest::newRow("rgb") << "rgb(10, 20, 30)" << true << QColor(10, 20, 30);
        // The word before the parenthesis is not checked; three or four numbers between
        // parentheses are what counts, and blanks around them are allowed.
        QTest::newRow("word ignored") << "foo( 1 ,2, 3 )" << true << QColor(1, 2, 3);
        // Eight digits are read as alpha, red, green, blue, so 46 is the alpha and not the red
        // value.
        QTest::newRow("argb hex") << "#46000000" << true << QColor(0, 0, 0, 0x46);
        QTest::newRow("rgb hex") << "#3B82F6" << true << QColor(0x3B, 0x82, 0xF6);
        QTest::newRow("named") << "red" << true << QColor(Qt::red);
        QTest::newRow("two parts") << "rgba(1, 2)" << false << QColor();
        QTest::newRow("reversed parentheses") << ")1,2,3(" << false << QColor();
    }

    void colourTextsAreRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, colour);
        // The temporary byte array lives until the end of the statement, so the pointer is valid
        // for the duration of the call.
        const QColor read = theme::toColor(text.toUtf8().constData());
        QCOMPARE(read.isValid(), valid);
        if (!valid)
            return;
        QCOMPARE(read.rgb(), colour.rgb());
        // 0.003 is less than one step of an 8-bit alpha (1 / 255 is about 0.0039), so it only
        // absorbs rounding.
        QVERIFY(qAbs(read.alphaF() - colour.alphaF()) < 0.003);
    }

    void guardRestoresTheHints()
    {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::RenderHints(), true);
        // Switched off first so that hints enabled inside the block would show up afterwards if
        // they were not restored.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const QPainter::RenderHints before = painter.renderHints();
        {
            // Restores the hints in its destructor, at the closing brace, so the comparison has to
            // follow the block.
            ui::RenderHintsGuard guard(&painter);
            ui::enableSmoothHints(painter);
            QVERIFY(painter.renderHints().testFlag(QPainter::SmoothPixmapTransform));
        }
        QCOMPARE(painter.renderHints(), before);
        QVERIFY(!painter.renderHints().testFlag(QPainter::Antialiasing));
        // A null painter must be accepted both when the guard is created and when it is destroyed.
        ui::RenderHintsGuard nothing(nullptr);
    }

    void softShadowIsBlurredAndOffset()
    {
        const QColor colour(33, 38, 54, 200);
        // The 100 x 60 shape gets 20 px on each side, giving 140 x 100. Its centre would be (70,
        // 50), and the offset of 6 moves it to (70, 56), which is sampled below.
        const QPixmap shadow = shadow::roundedRectShadow(100, 60, 12, 10, 6, 20, colour);
        QCOMPARE(shadow.size(), QSize(140, 100));
        const QImage image = shadow.toImage();
        // Solid under the middle of the shape, fading out beyond its edge,
        // empty in the corners; the offset pushes it down.
        QVERIFY(qAlpha(image.pixel(70, 56)) > 150);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Rows 16 and 84 are both 34 away from row 50. Without the offset their alpha would be
        // equal, so the difference shows the downward shift.
        const int above = qAlpha(image.pixel(70, 16));
        const int below = qAlpha(image.pixel(70, 84));
        QVERIFY2(below > above, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
        QVERIFY(qAlpha(image.pixel(70, 96)) < qAlpha(image.pixel(70, 56)));
    }

    void cachedShadowBlendsIdleAndHover_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QColor>("margin");
        QTest::newRow("idle") << 0.0 << QColor(255, 0, 0);
        QTest::newRow("hover") << 1.0 << QColor(0, 0, 255);
        // Idle at half opacity over black, then hover at half opacity over that.
        QTest::newRow("half") << 0.5 << QColor(64, 0, 128);
    }

    void cachedShadowBlendsIdleAndHover()
    {
        QFETCH(double, progress);
        // For the half row, red falls from 255 to 128 over black and then to 64 under the hover
        // layer, which adds 128 of blue.
        QFETCH(QColor, margin);
        QWidget parent;
        parent.resize(100, 100);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        parent.setPalette(palette);
        // Gives the half-transparent shadow a known black ground to blend with; the expected
        // margin colours depend on it.
        parent.setAutoFillBackground(true);
        auto *card = new PaintProbe(&parent);
        card->setGeometry(20, 20, 60, 60);
        auto *effect = new shadow::CachedShadow;
        // The pixmaps are 80 px wide for a card of 60, leaving the 10 px margin on each side that
        // is passed as the last argument.
        effect->setShadows(solid(QSize(80, 80), Qt::red), solid(QSize(80, 80), Qt::blue), 10);
        effect->setHoverProgress(progress);
        // The widget takes ownership of the effect, so the test does not delete it.
        card->setGraphicsEffect(effect);
        QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 60, 60)), QRectF(-10, -10, 80, 80));
        QCOMPARE(effect->property("hoverProgress").toDouble(), progress);

        const QImage image = parent.grab().toImage();
        // The shadow covers columns 10 to 89 and the card 20 to 79, so column 15 shows the shadow
        // alone. A difference of 2 per channel allows for blending round-off.
        const QColor ring = image.pixelColor(15, 50);
        QVERIFY2(qAbs(ring.red() - margin.red()) <= 2 && qAbs(ring.blue() - margin.blue()) <= 2,
                 qPrintable(ring.name()));
        // The widget itself is drawn on top.
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
    }

    void sameHoverProgressRepaintsOnce()
    {
        QWidget parent;
        parent.resize(100, 100);
        auto *card = new PaintProbe(&parent);
        card->setGeometry(20, 20, 60, 60);
        auto *effect = new shadow::CachedShadow;
        effect->setShadows(solid(QSize(80, 80), Qt::red), solid(QSize(80, 80), Qt::blue), 10);
        card->setGraphicsEffect(effect);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, testsupport::kWindowWaitMs));
        QCoreApplication::processEvents();
        // The paints caused by showing the window are done by now, so the counter covers just
        // those that follow from the progress changes.
        card->paints = 0;

        effect->setHoverProgress(0.5);
        QTRY_COMPARE(card->paints, 1);
        effect->setHoverProgress(0.5);
        // Gives a wrongly scheduled repaint the chance to happen before the count is compared.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(card->paints, 1);
    }

    void roundedFitCoversAndRoundsTheCorners()
    {
        // A null picture still yields a pixmap of the requested size: 40 x 30 at a pixel ratio of
        // 2 is 80 x 60 device pixels, all of it expected to be usable as a transparent
        // placeholder.
        const QPixmap empty = image_utils::roundedFit(QImage(), 40, 30, 6, 2.0);
        QCOMPARE(empty.size(), QSize(80, 60));
        QCOMPARE(empty.deviceIndependentSize(), QSizeF(40, 30));
        QCOMPARE(empty.toImage().pixelColor(40, 30).alpha(), 0);

        // A wide picture: red left third, green middle, blue right third.
        QImage wide(300, 100, QImage::Format_RGB32);
        QPainter painter(&wide);
        painter.fillRect(0, 0, 100, 100, Qt::red);
        painter.fillRect(100, 0, 100, 100, Qt::green);
        painter.fillRect(200, 0, 100, 100, Qt::blue);
        // The painter must be finished before the image it paints on is handed over.
        painter.end();

        // Covering 50 x 50 scales the picture by one half to 150 x 50, and the centred crop keeps
        // columns 50 to 99, exactly the green third.
        const QImage fitted = image_utils::roundedFit(wide, 50, 50, 10, 1.0).toImage();
        QCOMPARE(fitted.size(), QSize(50, 50));
        // Scaled to cover 50 x 50 and cropped in the centre: only green shows.
        QCOMPARE(fitted.pixelColor(25, 25), QColor(Qt::green));
        QCOMPARE(fitted.pixelColor(3, 25), QColor(Qt::green));
        // With a corner radius of 10 the outermost pixel lies outside the rounded shape.
        QCOMPARE(fitted.pixelColor(0, 0).alpha(), 0);
    }

    void elisionKeepsWholeLinesAndElidesTheRest()
    {
        const QFont font = ui::type::bodyMedium();
        const QString words =
            QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
        // The width is measured from three whole words in the same font, so the line breaks can be
        // foretold whatever font is installed.
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("alpha beta gamma"));
        const QString longText = words + QLatin1Char(' ') + words;

        const QString three = text_utils::elideMultiline(longText, font, width, 3);
        const QStringList lines = three.split(QLatin1Char('\n'));
        // The limit of 3 counts the whole lines; the shortened rest follows as a fourth.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(lines.last()) <= width);
        QVERIFY(longText.startsWith(lines.first()));

        const QString shortText = QStringLiteral("alpha beta gamma delta");
        // Two lines are within the limit, so there is no ellipsis, and the blank at the break is
        // replaced by the newline.
        QCOMPARE(text_utils::elideMultiline(shortText, font, width, 3),
                 QStringLiteral("alpha beta gamma\ndelta"));
    }

    void elisionLeavesTheTextAloneWithoutRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("no lines") << 100 << 0;
        QTest::newRow("no width") << 0 << 3;
        QTest::newRow("negative") << -5 << -1;
    }

    void elisionLeavesTheTextAloneWithoutRoom()
    {
        QFETCH(int, width);
        QFETCH(int, lines);
        const QString text = QStringLiteral("some text that would wrap");
        // Without usable room the text comes back unchanged, neither wrapped nor shortened.
        QCOMPARE(text_utils::elideMultiline(text, ui::type::bodyMedium(), width, lines), text);
        QCOMPARE(text_utils::elideMultiline(QString(), ui::type::bodyMedium(), 100, 3), QString());
    }

    void initials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("both names") << "ada"
                                    << "lovelace"
                                    << "a@b.c"
                                    << "AL";
        // Blanks around a name are ignored, and the e-mail address is not used as long as one name
        // is present.
        QTest::newRow("first only, blanks") << "  ada"
                                            << ""
                                            << "x@y.z"
                                            << "A";
        QTest::newRow("last only") << ""
                                   << " byron"
                                   << ""
                                   << "B";
        // A name made only of blanks counts as empty, so the first letter of the address is taken.
        QTest::newRow("e-mail") << " "
                                << ""
                                << "grace@navy.mil"
                                << "G";
        // With nothing to take a letter from, a question mark is the result.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "?";
    }

    void initials()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        QCOMPARE(avatar::computeInitials(first, last, email), initials);
    }

    void initialsBadgeIsAnAccentDisc()
    {
        theme::previewScheme(theme::scheme::Teal);
        QCoreApplication::processEvents();
        const QImage badge = avatar::initialsPixmap(QStringLiteral("AL"), 40).toImage();
        QCOMPARE(badge.size(), QSize(40, 40));
        QCOMPARE(badge.pixelColor(0, 0).alpha(), 0);
        // The disc has its centre at (20, 20) and a radius of 20, so (4, 20) is inside it but
        // still to the left of the letters.
        QCOMPARE(badge.pixelColor(4, 20), theme::toColor(theme::accentPalette().accent()));
        // The initials are drawn in the text-on-accent colour somewhere inside.
        bool textSeen = false;
        // The exact place of the letters depends on the font, so the middle of the badge is
        // searched until one fully white pixel is found.
        for (int x = 8; x < 32 && !textSeen; ++x)
            for (int y = 10; y < 30 && !textSeen; ++y)
                textSeen = badge.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(textSeen);
        theme::previewScheme(theme::scheme::Coral);
        QCoreApplication::processEvents();
    }

    void circleCropShowsTheMiddleOfThePicture()
    {
        QImage tall(100, 300, QImage::Format_RGB32);
        tall.fill(Qt::red);
        // The unnamed painter is destroyed at the end of the statement, which finishes the
        // painting before the image is read.
        QPainter(&tall).fillRect(0, 100, 100, 100, Qt::green);
        // The width of 100 becomes 30, so the picture scales to 30 x 90, and the middle 30 rows
        // come from source rows 100 to 199, the green band.
        const QImage circle = avatar::circleCroppedPixmap(tall, 30).toImage();
        QCOMPARE(circle.size(), QSize(30, 30));
        QCOMPARE(circle.pixelColor(15, 15), QColor(Qt::green));
        // Close to the upper edge and still green: a picture squeezed into the circle as a whole
        // would show red here.
        QCOMPARE(circle.pixelColor(15, 2), QColor(Qt::green));
        QCOMPARE(circle.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(DrawHelpersTest)
#include "tst_drawhelpers.moc"
