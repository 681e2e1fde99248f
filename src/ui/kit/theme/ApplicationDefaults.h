#pragma once

namespace theme {

// Application-wide appearance defaults, applied once by start-up after the
// single-instance check and before the language is loaded: asks for the
// widget style "WindowsVista" (ignored where the platform has no style of
// that name). Reports no failure.
void applyApplicationDefaults();

} // namespace theme
