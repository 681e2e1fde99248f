#pragma once

namespace theme {

// Start-up appearance, run once before the language is loaded and before
// any window exists: asks for the widget style "WindowsVista" (ignored where
// the platform has none), reads the theme and accent from the settings,
// starts following the system colour scheme and installs the palette of the
// resolved theme.
void applyApplicationDefaults();

} // namespace theme
