#pragma once

#include <QFont>

// The named type scale: every text style of the interface comes from these
// presets (pixel sizes, never points). Each call returns a copy of a cached
// font.
namespace ui::type {

QFont displayLarge();
QFont displayMedium();
QFont displaySmall();
QFont headlineLarge();
QFont headlineMedium();
QFont headlineSmall();
QFont titleLarge();
QFont titleMedium();
QFont titleSmall();
QFont titleStrong();
QFont bodyLarge();
QFont bodyMedium();
QFont bodySmall();
QFont labelLarge();
QFont labelMedium();
QFont labelSmall();
QFont labelSmallStrong();
QFont labelMicro();
QFont caption();
QFont captionSmall();
QFont micro();
QFont overline();
QFont overlineLarge();
QFont code();
QFont codeSmall();
QFont labelMediumTabular();
QFont labelLargeTabular();

// A copy with the pixel size (and an absolute letter spacing) multiplied by
// `factor`; the font unchanged for a factor of 1 or a font without a pixel
// size.
QFont scaled(const QFont &font, double factor);

} // namespace ui::type
