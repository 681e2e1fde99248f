#pragma once

#include <QtGlobal>

class QWidget;

// Window helpers the player's windows ask for by their macOS names: hiding
// the Dock and menu bar, a floating window on every Space, a non-activating
// panel, and remembering and re-activating the application that was in front
// before this one. This desktop has none of these as separate calls: the
// picture-in-picture window gets its stay-on-top and no-focus behaviour from
// Qt window flags and attributes, and the front-most application is this one
// whenever one of its windows is active. So the calls keep their signatures,
// do the nearest thing that exists here (window flags) or log that there is
// nothing to do. GUI thread only.
namespace mac {

// Nothing to hide on this desktop; logged.
void setDockAndMenuBarHidden(bool hidden);
// Keeps the window above normal windows through Qt::WindowStaysOnTopHint
// (the flag is set or cleared; a shown window gets the change in place and
// stays mapped, it is never hidden and shown again). Nothing for a null
// widget.
void setAlwaysOnTop(QWidget *widget, bool onTop);
// Makes a tool window one that never takes focus (Qt::WindowDoesNotAcceptFocus
// and Qt::WA_ShowWithoutActivating; a shown window, again, in place); any
// other window is left alone. Windows that are panels from the start, as the
// picture-in-picture window is, are created with these and this changes
// nothing.
void makeNonActivatingPanel(QWidget *widget);
// Starts watching which application is in front, once per process.
void trackFrontmostApp();
// Activates the application remembered as front-most, when there is one.
void restoreFrontmostApp();

// For tests: how many watchers trackFrontmostApp installed (0 or 1), and the
// process id remembered as front-most (0 when none).
int frontmostObserverCount();
qint64 lastFrontmostProcess();
// What the watcher does when an application becomes active: remembers it
// unless it is this process or no process at all.
void onApplicationActivated(qint64 processId);

} // namespace mac
