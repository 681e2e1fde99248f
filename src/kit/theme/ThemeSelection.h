#pragma once

#include "kit/theme/AccentScheme.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace theme {

// The user's theme and accent choice, the active record that follows from
// it, and the live restyle of the running interface. GUI thread only.
//
// Settings: "ui/theme" (a theme key or "system"), "ui/theme_mode" (older
// form, read once for migration), "ui/color_scheme" (an accent key).

inline constexpr char kSystemSelection[] = "system";
inline constexpr char kThemeKey[] = "ui/theme";
inline constexpr char kThemeModeKey[] = "ui/theme_mode";
inline constexpr char kColorSchemeKey[] = "ui/color_scheme";

// Reads "ui/theme" (migrating "ui/theme_mode" when it is empty) into the
// selection; an unknown key becomes "system". Repaints nothing.
void applyThemeFromSettings();
// Reads "ui/color_scheme" into the current scheme (unknown: coral).
void applySchemeFromSettings();

// A theme key or "system".
QString themeSelection();
scheme::Id currentScheme();

// Applies a selection live without storing it; an unknown selection counts
// as "system". The same selection again does nothing at all.
void previewThemeSelection(const QString &selection);
// previewThemeSelection, then stores the selection in force (always writes).
void setThemeSelection(const QString &selection);
// Applies an accent scheme live without storing it. The restyle runs from
// the event loop just after the call returns.
void previewScheme(scheme::Id id);
// previewScheme, then stores the key of the current scheme.
void setScheme(scheme::Id id);

// Resolves the active record from the selection (and the system scheme
// under "system") and installs the application palette.
void applyResolvedTheme();
// Turns updates off on every visible top-level widget; returns them so the
// caller can turn updates back on once all listeners ran.
QList<QPointer<QWidget>> freezeTopLevels();
// True only while a preview re-applies the palette.
bool isApplyingTheme();

namespace detail {
// Connects the system colour-scheme handler once per process.
void hookSystemColorScheme();
} // namespace detail

} // namespace theme
