#pragma once

class QWidget;

namespace platform {

// Runs one invisible modal dialog to completion so the first real modal run
// (a message box, a file dialog) does not pay for setting up the modal event
// loop and dialog machinery while the user waits. The dialog is a 1 by 1
// pixel, fully transparent tool window far outside every screen, owned by the
// widget's top-level window (none when no widget is given); it accepts itself
// right after it has been shown and is destroyed before this returns. Logs
// "modal stack warmup complete". GUI thread only; the main window calls it
// once during its start-up pre-warm.
void warmModalStack(QWidget *widget = nullptr);

} // namespace platform
