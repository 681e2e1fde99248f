#pragma once

namespace app {

// Installs the desktop's services for the areas that do not link the GUI
// module: the URL opener (QDesktopServices) and the display lister (the
// screens of the GUI application). Call once the application object exists.
void installDesktopSeams();

} // namespace app
