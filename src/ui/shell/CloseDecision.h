#pragma once

// What closing the main window does, from the settings and the window's state.
namespace shell {

struct CloseInputs
{
    bool closeToTray = false;      // "general/close_to_tray"
    bool confirmBeforeQuit = true; // "general/confirm_before_quit"
    bool restarting = false;       // application property "lumivex/restarting"
    bool updating = false;         // application property "lumivex/updating"
    bool quitRequested = false;    // tray quit or programmatic quit under way
    bool trayAvailable = false;    // a tray icon exists and is visible
    bool onMainPages = false;      // the dashboard or the playlist page is current
};

enum class CloseAction {
    HideToTray,  // keep running in the notification area
    ConfirmQuit, // ask, then quit when confirmed
    Quit,        // quit at once
};

// A restart or an update never hides and never asks; a tray quit never asks.
// Where hiding was wanted but no tray exists, the user is asked before the
// program ends, since the window would otherwise vanish for good.
CloseAction decideClose(const CloseInputs &in);

} // namespace shell
