#pragma once

// What the kit's widgets read of the theme module, gathered in one place: the
// active record's tokens, the accent palette of the current scheme, colour
// conversion, style-sheet registration and the type scale.

#include "ui/kit/ThemeStandIn.h"

#include <QColor>
#include <QString>

namespace xui::kit {

// The palette that the active theme gives for the current accent scheme.
inline theme::AccentPalette accentPalette()
{
    return theme::currentAccent();
}

inline const char *accent()
{
    return accentPalette().accent;
}
inline const char *accentHover()
{
    return accentPalette().hover;
}
inline const char *accentPressed()
{
    return accentPalette().pressed;
}
inline const char *accentSoft()
{
    return accentPalette().soft;
}
inline const char *accentSoftStrong()
{
    return accentPalette().softStrong;
}
inline const char *accentFocusRing()
{
    return accentPalette().focusRing;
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace xui::kit
