#include "ui/kit/theme/ThemeSelection.h"
#include "ui/settings/SubtitlePreview.h"

#include <QImage>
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
