#pragma once

// What the kit's widgets read of the theme module, gathered in one place: the
// active record's tokens, the accent palette of the current scheme, colour
// conversion, style-sheet registration, icons and the type scale.

#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace xui::kit {

// A function that returns a token's colour text in the theme in force when it
// is called (theme::surface::card and the like).
using TokenFunction = QString (*)();

inline const char *accent()
{
    return theme::accentPalette().accent();
}
inline const char *accentHover()
{
    return theme::accentPalette().hover();
}
inline const char *accentPressed()
{
    return theme::accentPalette().pressed();
}
inline const char *accentSoft()
{
    return theme::accentPalette().softFill();
}
inline const char *accentSoftStrong()
{
    return theme::accentPalette().softFillStrong();
}
inline const char *accentFocusRing()
{
    return theme::accentPalette().focusRing();
}

// A token's colour text as a colour (reads the rgba form too).
inline QColor color(const char *token)
{
    return theme::toColor(token);
}

// A token's colour text for insertion into a style sheet.
inline QString qss(const char *token)
{
    return QString::fromUtf8(token);
}

// The painter hints every kit painter switches on.
inline void setKitRenderHints(QPainter &painter)
{
    ui::enableSmoothHints(painter);
}

} // namespace xui::kit
