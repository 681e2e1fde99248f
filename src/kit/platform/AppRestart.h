#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one way the program restarts itself, for every "Restart now": start
// the new instance, mark this one as restarting (the application property
// "lumivex/restarting") and end it 200 ms later through the restart quit the
// main window installs. That quit brings floating players home and closes the
// picture-in-picture and multi-screen windows before the event loop ends; a
// bare event-loop quit would be refused by those windows and leave two copies
// running. GUI thread only.
namespace xui::app_restart {

inline constexpr int kQuitDelayMs = 200;

// How this instance ends for a restart; the main window installs its own.
// Without one (or after an empty one), the event loop is asked to quit.
void setRestartQuit(std::function<void()> quit);

// How the new instance is started, for a program that starts differently
// from the player (the demo keeps its folder); empty restores the default,
// util::restartApplication.
void setRelaunch(std::function<bool()> relaunch);

// Starts the new instance with relaunch (default: the one set with
// setRelaunch, else util::restartApplication).
// On success marks the restart, runs the restart quit kQuitDelayMs later and
// returns true. On failure logs "app restart failed", shows failureText as a
// warning toast over toastHost for 3000 ms and returns false.
bool restartNow(QWidget *toastHost, const QString &failureText, const std::function<bool()> &relaunch = {});

} // namespace xui::app_restart
