/*
 * Ranks the reasons for a close: restart, update or requested quit first, then the tray setting,
 * then the quit question.
 */
#include "ui/shell/CloseDecision.h"

namespace shell {

CloseAction decideClose(const CloseInputs &in)
{
    if (in.restarting || in.updating || in.quitRequested)
        return CloseAction::Quit;
    // From here on confirmBeforeQuit is not consulted.
    if (in.closeToTray) {
        if (in.trayAvailable)
            return CloseAction::HideToTray;
        return CloseAction::ConfirmQuit;
    }
    if (in.confirmBeforeQuit && in.onMainPages)
        return CloseAction::ConfirmQuit;
    return CloseAction::Quit;
}

} // namespace shell
