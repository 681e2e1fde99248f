#pragma once

// The theme tokens the live views paint with, by the names they carry in the
// live views' own vocabulary, mapped onto the kit's token record. Colours are
// read at each call, so a theme or accent change shows at the next paint.

#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"

#include <QColor>

namespace xui::live_tokens {

inline QColor color(const char *text)
{
    return theme::toColor(text);
}
inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

inline QColor accent()
{
    return color(theme::accentPalette().accent());
}
inline QColor accentSoft()
{
    return color(theme::accentPalette().softFill());
}
inline QColor companion()
{
    return color(theme::accentPalette().companion());
}

// Application surface.
inline QColor textPrimary()
{
    return color(theme::roles()->textPrimary);
}
inline QColor textSecondary()
{
    return color(theme::roles()->textSecondary);
}
inline QColor textTertiary()
{
    return color(theme::roles()->textTertiary);
}
inline QColor textOnAccent()
{
    return color(theme::roles()->textOnAccent);
}
inline QColor surfaceMuted()
{
    return color(theme::roles()->surfaceMuted);
}
inline QColor borderStrong()
{
    return color(theme::roles()->borderStrong);
}
inline QColor errorText()
{
    return color(theme::roles()->dangerText);
}
inline QColor infoSolid()
{
    return color(theme::roles()->info);
}
inline QColor hoverOverlay()
{
    return color(theme::roles()->stateHover);
}
inline QColor pressedOverlay()
{
    return color(theme::roles()->statePressed);
}
inline QColor progressTrack()
{
    return color(theme::roles()->track);
}
inline int airingWashAlpha()
{
    return theme::roles()->nowWashAlpha;
}

// Over the video: the same values in every theme.
inline QColor overlayText()
{
    return color(theme::roles()->overlayTextStrong);
}
inline QColor overlayTextSecondary()
{
    return color(theme::roles()->overlayTextSecondary);
}
inline QColor overlayTextMuted()
{
    return color(theme::roles()->overlayTextFaint);
}
inline QColor overlayTrack()
{
    return color(theme::roles()->overlayTrack);
}
inline QColor overlayHover()
{
    return color(theme::roles()->overlayHover);
}
inline QColor overlayPressed()
{
    return color(theme::roles()->overlayBorder);
}
inline QColor overlayActiveFill()
{
    return color(theme::roles()->overlayFill);
}
inline QColor overlayDivider()
{
    return color(theme::roles()->overlayFillHover);
}
inline QColor playerHighlight()
{
    return color(theme::roles()->overlayActive);
}

} // namespace xui::live_tokens
