#include "kit/theme/ThemeSelection.h"
#include "ui/settings/SubtitlePreview.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

using namespace xui;

namespace {

// Height in pixels of the rows that hold text-coloured pixels.
int inkHeight(const QImage &image, const QColor &ink)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - ink.red()) < 8 && qAbs(c.green() - ink.green()) < 8 &&
                qAbs(c.blue() - ink.blue()) < 8) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// Width in pixels between the leftmost and rightmost pixels at least half
// covered by magenta text on a light surface (green below half).
int inkWidth(const QImage &image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() < 128 && c.red() > 200 && c.blue() > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? 0 : right - left + 1;
}

// Ink width of the sample line filled as a path in the widget's font at `px`.
int referenceInk(const QFont &base, int px, const QColor &ink)
{
    QImage image(900, 104, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white); // edges blend as they do on the preview's light surface
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font = base;
    font.setPixelSize(px);
    QPainterPath path;
    path.addText(QPointF(10, 80), font, QStringLiteral("This is a subtitle preview"));
    painter.fillPath(path, ink);
    painter.end();
    return inkWidth(image);
}

} // namespace

class tst_SubtitlePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void pixelSize_data()
    {
        QTest::addColumn<int>("rel");
        QTest::addColumn<int>("px");
        QTest::newRow("16") << 16 << 23;
        QTest::newRow("20") << 20 << 18;
        QTest::newRow("18") << 18 << 20;
        QTest::newRow("12") << 12 << 30;
        QTest::newRow("8") << 8 << 45;
        QTest::newRow("0") << 0 << 46;
        QTest::newRow("1") << 1 << 46;
        QTest::newRow("40") << 40 << 13;
    }
    void pixelSize()
    {
        QFETCH(int, rel);
        QFETCH(int, px);
        QCOMPARE(SubtitlePreview::pixelSizeFor(rel), px);
    }

    void outlineWidthIsAtLeastOnePixel()
    {
        QCOMPARE(SubtitlePreview::outlinePenWidth(2, 23), 1.0);
        QVERIFY(qAbs(SubtitlePreview::outlinePenWidth(6, 45) - 4.59) < 1e-9);
    }

    // Rendered: larger numbers draw smaller text, in the order of the sizes.
    void renderedTextFollowsTheSize()
    {
        SubtitlePreview preview;
        preview.resize(600, 104);
        preview.settings.textColor = QColor(255, 0, 255);
        preview.settings.outlineThickness = 0;
        QList<int> heights;
        for (int rel : {20, 16, 12, 8}) {
            preview.settings.relFontSize = rel;
            heights << inkHeight(preview.grab().toImage(), preview.settings.textColor);
        }
        for (int index = 1; index < heights.size(); ++index)
            QVERIFY2(heights[index] > heights[index - 1], qPrintable(QString::number(heights[index])));
        // The ink of the 45 px line is within the line's own height.
        QVERIFY(heights.last() <= 46 * 1.3);
    }

    // On the rendered image each size draws the line at its own pixel size:
    // the line is as wide as the sample filled at that size, and not as wide
    // as at one pixel more or less.
    void renderedPixelSize_data() { pixelSize_data(); }
    void renderedPixelSize()
    {
        QFETCH(int, rel);
        QFETCH(int, px);
        SubtitlePreview preview;
        preview.resize(900, 104);
        preview.settings.textColor = QColor(255, 0, 255);
        preview.settings.outlineThickness = 0;
        preview.settings.relFontSize = rel;
        const QColor ink = preview.settings.textColor;
        const int drawn = inkWidth(preview.grab().toImage());
        const int atSize = referenceInk(preview.font(), px, ink);
        QVERIFY2(qAbs(drawn - atSize) <= 2, qPrintable(QStringLiteral("%1 vs %2").arg(drawn).arg(atSize)));
        QVERIFY(qAbs(drawn - referenceInk(preview.font(), px + 1, ink)) > 2);
        QVERIFY(qAbs(drawn - referenceInk(preview.font(), px - 1, ink)) > 2);
    }

    void backgroundBoxOnlyWithOpacity()
    {
        SubtitlePreview preview;
        preview.resize(600, 104);
        preview.settings.backgroundColor = QColor(0, 200, 0);
        preview.settings.backgroundOpacity = 0;
        const QColor box(0, 200, 0);
        QCOMPARE(inkHeight(preview.grab().toImage(), box), 0);
        preview.settings.backgroundOpacity = 255;
        const int boxHeight = inkHeight(preview.grab().toImage(), box);
        QVERIFY(boxHeight >= SubtitlePreview::pixelSizeFor(16));
    }
};

QTEST_MAIN(tst_SubtitlePreview)
#include "tst_subtitlepreview.moc"
