/*
 * Turns settings into the twelve floats of the block, each setter writing only its own slots.
 * Nothing here takes a lock; VideoFrameStore calls the setters with its mutex held.
 */
#include "player/video/PictureAdjust.h"

namespace player {
namespace {

// Red from V, green from U, green from V, blue from U of each standard's
// YCbCr-to-RGB matrix.
constexpr std::array<float, 4> kBt601 = {1.402f, 0.344f, 0.714f, 1.772f};
constexpr std::array<float, 4> kBt709 = {1.5748f, 0.1873f, 0.4681f, 1.8556f};
constexpr std::array<float, 4> kBt2020 = {1.4746f, 0.1646f, 0.5714f, 1.8814f};

} // namespace

std::array<float, 12> PictureAdjust::initial()
{
    // Multipliers start at a neutral 1 with the adjustment switched off; the range starts as
    // limited and the matrix as BT.709.
    return {1.0f,      1.0f,      1.0f,      0.0f, //
            1.0f,      0.0f,      0.0f,      0.0f, //
            kBt709[0], kBt709[1], kBt709[2], kBt709[3]};
}

std::array<float, 4> PictureAdjust::matrixFor(const QString &colorSpace)
{
    if (colorSpace == QLatin1String("601"))
        return kBt601;
    if (colorSpace == QLatin1String("2020"))
        return kBt2020;
    return kBt709;
}

std::array<float, 4> PictureAdjust::matrixForSize(int width, int height)
{
    // Either test is enough: 1280x536 gets BT.709 by its width, while 720x576 gets BT.601 because
    // 576 rows are not more than 576.
    return width >= 1280 || height > 576 ? kBt709 : kBt601;
}

bool PictureAdjust::isFullRange(const QString &colorRange)
{
    return colorRange == QLatin1String("full");
}

void PictureAdjust::setColor(const QString &colorSpace, const QString &colorRange)
{
    block[5] = isFullRange(colorRange) ? 1.0f : 0.0f;
    setMatrix(matrixFor(colorSpace));
}

void PictureAdjust::setMatrix(const std::array<float, 4> &m)
{
    // The matrix is the third vector, so m[0] to m[3] land in block[8] to block[11].
    for (int i = 0; i < 4; ++i)
        block[8 + i] = m[i];
}

void PictureAdjust::setOption(int option, double value)
{
    const float v = static_cast<float>(value);
    switch (option) {
    case Contrast:
        block[1] = v;
        break;
    case Brightness:
        block[0] = v;
        break;
    case Saturation:
        block[2] = v;
        break;
    case Gamma:
        block[4] = v;
        break;
    default:
        break;
    }
}

} // namespace player
