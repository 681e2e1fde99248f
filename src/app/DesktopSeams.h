#pragma once

namespace app {

// Installs the desktop's services for the areas that do not link the GUI
// module: the URL opener (QDesktopServices), the display lister (the screens
// of the GUI application) and the subtitle font list (the font pickers'
// families). Call once the application object exists.
void installDesktopSeams();

} // namespace app
