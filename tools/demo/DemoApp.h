#pragma once

#include <QString>

class AppWindow;

namespace demo {
class DemoServices;
}

// Setting up the demo program around the real main window.
namespace demo::app {

// Points the program's folders (settings, data, cache, runtime) at a private
// demo home, so the demo never touches a person's own settings, playlists or
// secret store. Call before the application object exists. Returns the
// folder, or an empty string when it cannot be made.
QString prepareHome(const QString &folder);

// Empties a demo home prepared by prepareHome of what earlier runs stored
// (sign-in, playlists, settings, favourites, positions, logs), keeping its
// clips and its runtime folder (where the claim of the copy that calls this
// lives), and makes the private folders again. Only the copy that holds the
// home's claim may call it. False when something could not be removed.
bool forgetEarlierRuns(const QString &home);

// Where a demo home keeps the clips its streams play.
QString clipsFolder(const QString &home);

// Makes the clips that are missing, with a progress line on the terminal.
// False when one could not be made.
bool prepareClips(DemoServices &services);

// The steps the shipping program takes once the application object exists:
// identity, private folders, log, theme, language, fonts. The log goes to
// stderr until logger::openFile(), which a copy calls once the demo home is
// its own (its log is in the demo home).
void setUpApplication();

// Starts this program again, detached, for "Restart now": on the same demo
// home with "--restart" (the new copy waits for this one to end), and
// "--offline" when this run has it. False when it could not start.
bool relaunch(const QString &home, bool offline);

// Fills the sign-in page with the demo account, now and whenever the window
// returns to it (sign-out clears the password).
void prefillSignIn(AppWindow *window);

} // namespace demo::app
