#pragma once

#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"

#include <QColor>
#include <QString>

// The colours drawn over the video, by what the player uses them for. The
// theme keeps them as its on-video tokens, whose values are the same in every
// theme; only the accent (and the text on it) follows the user's choice.
// Each call reads the theme in force now, so callers never keep a colour.
namespace player::tok {

inline const theme::Theme *t()
{
    return theme::roles();
}

inline QString icon()
{
    return QString::fromLatin1(t()->overlayText);
}
inline QString warning()
{
    return QString::fromLatin1(t()->overlayActive);
}
inline QString iconDisabled()
{
    return QString::fromLatin1(t()->overlayIconDisabled);
}
inline QString scrim()
{
    return QString::fromLatin1(t()->overlayChromeBg);
}
inline QString track()
{
    return QString::fromLatin1(t()->overlayTrack);
}
inline QString handle()
{
    return QString::fromLatin1(t()->overlayHandle);
}
inline QString handleShadow()
{
    return QString::fromLatin1(t()->overlayHandleShadow);
}
inline QString shade()
{
    return QString::fromLatin1(t()->overlayBase);
}
inline QString bubble()
{
    return QString::fromLatin1(t()->overlayBubbleBg);
}
inline QString textPrimary()
{
    return QString::fromLatin1(t()->overlayTextStrong);
}
inline QString textSecondary()
{
    return QString::fromLatin1(t()->overlayTextSecondary);
}
inline QString textCaption()
{
    return QString::fromLatin1(t()->overlayTextTertiary);
}
inline QString textMuted()
{
    return QString::fromLatin1(t()->overlayTextFaint);
}
inline QString timeText()
{
    return QString::fromLatin1(t()->overlayTextHigh);
}
inline QString hoverFill()
{
    return QString::fromLatin1(t()->overlayHover);
}
inline QString pressedFill()
{
    return QString::fromLatin1(t()->overlayBorder);
}
inline QString divider()
{
    return QString::fromLatin1(t()->overlayFillHover);
}
inline QString selectionFill()
{
    return QString::fromLatin1(t()->overlayFillStrong);
}
inline QString scrollHandle()
{
    return QString::fromLatin1(t()->overlayScrollHandle);
}
inline QString scrollHandleHover()
{
    return QString::fromLatin1(t()->overlayScrollHandleHover);
}
inline QString castBackdrop()
{
    return QString::fromLatin1(t()->overlayPanelBg);
}
inline QString statusGreen()
{
    return QString::fromLatin1(t()->overlayGreen);
}
inline QString statusBlue()
{
    return QString::fromLatin1(t()->overlayBlue);
}
inline QString statusRose()
{
    return QString::fromLatin1(t()->overlayRose);
}
inline QString statusYellow()
{
    return QString::fromLatin1(t()->overlayYellow);
}
inline QString statusRed()
{
    return QString::fromLatin1(t()->overlayRed);
}
inline QString statusGrey()
{
    return QString::fromLatin1(t()->overlayGrey);
}
inline QString videoBackground()
{
    return QString::fromLatin1(t()->videoBg);
}
inline QString textOnAccent()
{
    return QString::fromLatin1(t()->textOnAccent);
}

// A token text as a colour (the rgba form included).
inline QColor c(const QString &token)
{
    return theme::toColor(token.toLatin1().constData());
}

// The accent of the current scheme for the theme in force.
inline QColor accent()
{
    return theme::toColor(t()->accentFor(theme::currentScheme()).accent());
}

} // namespace player::tok
