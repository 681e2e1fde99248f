/*
 * Maps named text styles to a pixel size, weight and feature, fetched from the shared font cache
 * through preset. Styles with letter spacing adjust their own copy, and scaled derives a resized
 * font from a given one.
 */
#include "kit/fonts/TypeScale.h"

#include "kit/fonts/Fonts.h"

#include <algorithm>
#include <cmath>

namespace ui::type {

namespace {

using ui::fonts::Bold;
using ui::fonts::Feature;
using ui::fonts::Regular;
using ui::fonts::Semibold;
using ui::fonts::Weight;

QFont preset(int px, Weight weight, Feature feature = ui::fonts::None)
{
    return ui::fonts::get(px, weight, feature);
}

// Takes the font by value, so the spacing is set on a copy and the cached font keeps its own.
QFont spaced(QFont font, qreal pixels)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    return font;
}

bool nearlyOne(double factor)
{
    return std::abs(factor - 1.0) <= 1e-12 * std::max(1.0, std::abs(factor));
}

} // namespace

QFont displayLarge()
{
    return preset(40, Bold);
}
QFont displayMedium()
{
    return preset(32, Bold);
}
QFont displaySmall()
{
    return preset(28, Bold);
}
QFont headlineLarge()
{
    return preset(24, Semibold);
}
QFont headlineMedium()
{
    return preset(20, Semibold);
}
QFont headlineSmall()
{
    return preset(18, Semibold);
}
QFont titleLarge()
{
    return preset(16, Semibold);
}
QFont titleMedium()
{
    return preset(15, Semibold);
}
QFont titleSmall()
{
    return preset(14, Semibold);
}
QFont titleStrong()
{
    return preset(16, Bold);
}
QFont bodyLarge()
{
    return preset(15, Regular);
}
QFont bodyMedium()
{
    return preset(13, Regular);
}
QFont bodySmall()
{
    return preset(12, Regular);
}
QFont labelLarge()
{
    return preset(13, Semibold);
}
QFont labelMedium()
{
    return preset(12, Semibold);
}
QFont labelSmall()
{
    return preset(11, Semibold);
}
QFont labelSmallStrong()
{
    return preset(11, Bold);
}
QFont labelMicro()
{
    return preset(10, Semibold);
}
QFont caption()
{
    return preset(11, Regular);
}
QFont captionSmall()
{
    return preset(10, Regular);
}
QFont micro()
{
    return preset(9, Regular);
}
QFont overline()
{
    return spaced(preset(11, Bold), 0.6);
}
QFont overlineLarge()
{
    return spaced(preset(12, Bold), 0.2);
}
QFont code()
{
    return preset(13, Regular, ui::fonts::Monospace);
}
QFont codeSmall()
{
    return preset(12, Regular, ui::fonts::Monospace);
}
// ui::fonts::build treats Tabular like None, so this font matches labelMedium and differs only in
// its cache key.
QFont labelMediumTabular()
{
    return preset(12, Semibold, ui::fonts::Tabular);
}
QFont labelLargeTabular()
{
    return preset(13, Semibold, ui::fonts::Tabular);
}

QFont scaled(const QFont &font, double factor)
{
    QFont copy = font;
    // A font sized in points reports a pixel size of -1 and is returned unchanged.
    if (nearlyOne(factor) || font.pixelSize() <= 0)
        return copy;
    // 13 px at 1.25 gives 16.25 and so 16; the lower bound of 1 matters because Qt refuses a pixel
    // size of 0.
    copy.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    // Absolute spacing is in pixels and has to grow with the text: 0.6 at factor 1.5 becomes 0.9.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        copy.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * factor);
    return copy;
}

} // namespace ui::type
