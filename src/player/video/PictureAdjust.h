#pragma once

#include <QString>

#include <array>

namespace player {

// The CPU copy of the fragment shader's uniform block "Adjust": three
// four-float vectors in std140 order (48 bytes).
//   bcs: brightness, contrast, saturation, adjustment on (1) / off (0)
//   gam: gamma, full range (1) / limited (0), unused, unused
//   mat: red from V, green from U, green from V, blue from U
struct PictureAdjust
{
    // libVLC's numbers for the picture adjustments the player sends.
    enum Option { Contrast = 1, Brightness = 2, Hue = 3, Saturation = 4, Gamma = 5 };

    std::array<float, 12> block = initial();

    static std::array<float, 12> initial();
    // Coefficients of the colour standard named by the "render/color_space"
    // setting: exactly "601" or "2020"; anything else is BT.709.
    static std::array<float, 4> matrixFor(const QString &colorSpace);
    // Only the exact text "full" of "render/color_range" selects full range.
    static bool isFullRange(const QString &colorRange);
    // The standard of a picture that names none, by its size as players
    // choose it: BT.709 from 1280 pixels wide or more than 576 rows (HD),
    // BT.601 below (SD).
    static std::array<float, 4> matrixForSize(int width, int height);

    void setColor(const QString &colorSpace, const QString &colorRange);
    void setMatrix(const std::array<float, 4> &m);
    void setEnabled(bool on) { block[3] = on ? 1.0f : 0.0f; }
    // Stores the value of one adjustment, unclamped; hue and unknown options
    // change nothing.
    void setOption(int option, double value);

    bool enabled() const { return block[3] > 0.5f; }
    bool fullRange() const { return block[5] > 0.5f; }
    float brightness() const { return block[0]; }
    float contrast() const { return block[1]; }
    float saturation() const { return block[2]; }
    float gamma() const { return block[4]; }
    std::array<float, 4> matrix() const { return {block[8], block[9], block[10], block[11]}; }
};

} // namespace player
