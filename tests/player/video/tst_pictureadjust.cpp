/*
 * Checks the values behind the picture adjustment: the state it starts in, the matrix and range
 * chosen from a stream's colour names, and the numbered options for brightness, contrast,
 * saturation and gamma. The two table-driven tests take their rows from the matching _data()
 * functions and build a new PictureAdjust for each row, so no row depends on another.
 */
#include "player/video/PictureAdjust.h"

#include <QTest>

using namespace player;

using Matrix = std::array<float, 4>;
// Lets the matrix be a test data column. The alias is needed because the comma in
// std::array<float, 4> would split the macro's argument.
Q_DECLARE_METATYPE(Matrix)

class PictureAdjustTest : public QObject
{
    Q_OBJECT

private slots:
    void startsNeutralWithBt709Limited();
    void colourSettings_data();
    void colourSettings();
    void adjustOptions_data();
    void adjustOptions();
};

namespace {
// Arrays are compared with plain ==, without tolerance, so these have to equal the class's own
// floats exactly.
const Matrix kBt601 = {1.402f, 0.344f, 0.714f, 1.772f};
const Matrix kBt709 = {1.5748f, 0.1873f, 0.4681f, 1.8556f};
const Matrix kBt2020 = {1.4746f, 0.1646f, 0.5714f, 1.8814f};
} // namespace

void PictureAdjustTest::startsNeutralWithBt709Limited()
{
    const PictureAdjust a;
    QVERIFY(!a.enabled());
    QVERIFY(!a.fullRange());
    QCOMPARE(a.brightness(), 1.0f);
    QCOMPARE(a.contrast(), 1.0f);
    QCOMPARE(a.saturation(), 1.0f);
    QCOMPARE(a.gamma(), 1.0f);
    QCOMPARE(a.matrix(), kBt709);
    // The block is what the shader's std140 "Adjust" reads: 48 bytes.
    QCOMPARE(sizeof(a.block), size_t(48));
}

void PictureAdjustTest::colourSettings_data()
{
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("range");
    QTest::addColumn<Matrix>("matrix");
    QTest::addColumn<bool>("full");
    QTest::newRow("601 full") << "601"
                              << "full" << kBt601 << true;
    QTest::newRow("709 limited") << "709"
                                 << "limited" << kBt709 << false;
    QTest::newRow("2020 absent range") << "2020" << QString() << kBt2020 << false;
    // Only the exact lower-case "full" gives full range; any other spelling tried here, or none,
    // is limited.
    QTest::newRow("capital Full is limited") << "601"
                                             << "Full" << kBt601 << false;
    QTest::newRow("unknown space is 709") << "240m"
                                          << "full" << kBt709 << true;
    QTest::newRow("padded 601 is 709") << " 601"
                                       << "full" << kBt709 << true;
    QTest::newRow("empty space is 709") << ""
                                        << "" << kBt709 << false;
}

void PictureAdjustTest::colourSettings()
{
    QFETCH(QString, space);
    QFETCH(QString, range);
    QFETCH(Matrix, matrix);
    QFETCH(bool, full);
    PictureAdjust a;
    // Without this, the "709 limited" row would pass even if setColor() did nothing, as that is
    // the starting state.
    a.setColor(QStringLiteral("2020"), QStringLiteral("full")); // something else first
    a.setColor(space, range);
    QCOMPARE(a.matrix(), matrix);
    QCOMPARE(a.fullRange(), full);
}

void PictureAdjustTest::adjustOptions_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<float>>("bcsg"); // brightness, contrast, saturation, gamma after
    // Each row sets one option on a neutral object, so at most one of the four values may leave
    // 1.0.
    QTest::newRow("contrast") << 1 << 1.5 << QList<float>{1.0f, 1.5f, 1.0f, 1.0f};
    QTest::newRow("brightness") << 2 << 0.25 << QList<float>{0.25f, 1.0f, 1.0f, 1.0f};
    QTest::newRow("hue ignored") << 3 << 90.0 << QList<float>{1.0f, 1.0f, 1.0f, 1.0f};
    QTest::newRow("saturation") << 4 << 0.0 << QList<float>{1.0f, 1.0f, 0.0f, 1.0f};
    QTest::newRow("gamma unclamped") << 5 << 0.0 << QList<float>{1.0f, 1.0f, 1.0f, 0.0f};
    QTest::newRow("out of range kept") << 1 << 7.0 << QList<float>{1.0f, 7.0f, 1.0f, 1.0f};
    QTest::newRow("unknown option") << 9 << 3.0 << QList<float>{1.0f, 1.0f, 1.0f, 1.0f};
}

void PictureAdjustTest::adjustOptions()
{
    QFETCH(int, option);
    QFETCH(double, value);
    QFETCH(QList<float>, bcsg);
    PictureAdjust a;
    a.setOption(option, value);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<float>{a.brightness(), a.contrast(), a.saturation(), a.gamma()}), bcsg);
    // Values never switch the adjustment on by themselves.
    QVERIFY(!a.enabled());
}

QTEST_GUILESS_MAIN(PictureAdjustTest)
#include "tst_pictureadjust.moc"
